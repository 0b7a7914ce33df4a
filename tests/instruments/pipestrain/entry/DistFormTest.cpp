// The pipe strain gauge entry window driven by keys and clicks over a gauge
// "P1" (drilled 10 m, two directions) in memory.

#include "DepthFormFixture.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "document/dates/DateForm.h"
#include "document/dates/DateRangeForm.h"
#include "files/InstrumentKind.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/entry/DistForm.h"
#include "instruments/water/WaterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"
#include "site/entry/EntryFormHooks.h"
#include "site/entry/SetDepthForm.h"

#include "../../../support/EmptySiteTest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

using GridTyping::CellText;

const QString Precision = QStringLiteral("値の精度が有効ではありません。");
const QString OutOfRange = QStringLiteral("値が有効範囲にありません。");

class DistFormTest : public DepthFormFixture<DistForm, EmptySiteTest, 2> {
protected:
    void SetUp() override
    {
        DepthFormFixture::SetUp();
        DistModule::DistGauges.clear();
        EditFormSlots::Table(EditFormKind::Dist).assign(1, EditFormSlot{});
        DistModule::NewDistGauge(QStringLiteral("P1"));
        Rec().Header.DrillDepth = 10;
        Rec().GaugeLayout = 1;
    }

    void ClearKind() override
    {
        DistModule::DistGauges.clear();
        OpenGenba.NameList[KindDist].clear();
        EditFormSlots::Table(EditFormKind::Dist).clear();
    }

    static DistGaugeRecord& Rec() { return DistModule::DistGauges[0]; }

    // A survey at the date with `rows` rows: depth 0.5 (r + 1), XN r + 1, XR -(r + 1), YN 10 r, YR missing.
    void AddSurvey(double date, int32_t rows)
    {
        DistSurvey survey;
        survey.SurveyDate = date;
        survey.Coefficient = 1.25;
        survey.CoefText1 = QStringLiteral("社");
        survey.CoefText2 = QStringLiteral("型");
        DistModule::ResizeSurveyRows(survey, rows);
        for (int32_t r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.XN[size_t(r)] = r + 1;
            survey.XR[size_t(r)] = -(r + 1);
            survey.YN[size_t(r)] = 10 * r;
        }
        Rec().Surveys.push_back(survey);
        Rec().SurveyCount = int32_t(Rec().Surveys.size());
    }

    void Open(const QString& name = QStringLiteral("P1"))
    {
        auto* made = new DistForm(name);
        made->setProperty("Tag", QStringLiteral("1"));
        EditFormSlots::Table(EditFormKind::Dist)[0] = EditFormSlot{made, false};
        Show(made);
    }

    DistSurvey& Shown() { return Rec().Surveys[size_t(DistModule::FindSurveyAtDate(Rec().CurrentDate, 0))]; }
    std::vector<double> Column(int32_t c)
    {
        const DistSurvey& s = Shown();
        const std::vector<double>* cols[] = {&s.Depth, &s.XN, &s.XR, &s.YN, &s.YR};
        return std::vector<double>(cols[c - 1]->begin(), cols[c - 1]->begin() + s.RowCount);
    }
    bool Locked(int32_t row, int32_t col)
    {
        Grid().SetCol(col);
        Grid().SetRow(row);
        return Grid().Lock();
    }
};

TEST_F(DistFormTest, OpeningShowsTheLatestSurveyTheGaugeTypeAndTheLockedColumns)
{
    AddSurvey(Day(2020, 5, 12), 3);
    AddSurvey(Day(2021, 4, 1), 3);
    struct Case {
        int16_t layout;
        QString type;
        bool yLocked;
    } cases[] = {{0, QStringLiteral("1方向 2ゲージ"), true},
                 {1, QStringLiteral("2方向 4ゲージ"), false},
                 {-1, QString(), false}};
    for (const Case& c : cases) {
        Rec().GaugeLayout = c.layout;
        Open();
        EXPECT_EQ(form->Label3->text(), c.type) << c.layout;
        EXPECT_EQ(Locked(2, 4), c.yLocked) << c.layout;
        EXPECT_EQ(Locked(2, 5), c.yLocked) << c.layout;
        EXPECT_FALSE(Locked(2, 3)) << c.layout;
        EXPECT_TRUE(Locked(2, 1)) << "the depths are fixed at opening";
        SaveShot(*form, QStringLiteral("DistForm%1").arg(c.layout + 1));
        delete form.data();
    }
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("パイプ式歪計 - P1  (2020/05/12～2021/04/01)"));
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 4, 1));
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_EQ(CellText(Grid(), 2, 1), QStringLiteral("1.00"));
    EXPECT_EQ(CellText(Grid(), 2, 3), QStringLiteral("-2"));
    EXPECT_EQ(form->Text3->text(), QStringLiteral("1.2500"));
    EXPECT_FALSE(form->ComHelp->isVisible());

    // "<" steps into the year before: the lists follow, ">" comes back.
    Rec().Surveys[0].XN[1] = 77;
    Press(*form, QStringLiteral("Command2"));
    EXPECT_EQ(Rec().CurrentDate, Day(2020, 5, 12));
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("2020"));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("05/12"));
    EXPECT_FALSE(form->Command2->isEnabled());
    EXPECT_TRUE(form->Command1->isEnabled());
    EXPECT_EQ(CellText(Grid(), 2, 2), QStringLiteral("77"));
    Press(*form, QStringLiteral("Command1"));
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("2021"));
    EXPECT_EQ(CellText(Grid(), 2, 2), QStringLiteral("2"));
    EXPECT_FALSE(Rec().Unsaved) << "opening and looking change nothing";
}

TEST_F(DistFormTest, TypedCellsAreCheckedStoredAndShownAsStored)
{
    AddSurvey(Day(2021, 3, 5), 2);
    Open();
    ClickBox(form->Check1);
    ASSERT_FALSE(form->Check1->isChecked());
    struct Case {
        int32_t row, col;
        QString typed;
        QString message; // empty: accepted
        QString shown;
    } cases[] = {
        {1, 1, QStringLiteral("1.234"), Precision + QStringLiteral("\r入力範囲(-9.99～10.00)"), QStringLiteral("0.50")},
        {1, 1, QStringLiteral("12"), OutOfRange + QStringLiteral("\r入力範囲(-9.99～10.00)"), QStringLiteral("0.50")},
        {1, 2, QStringLiteral("12.7"), Precision + QStringLiteral("\r入力範囲(-99999～99999)"), QStringLiteral("1")},
        {4, 1, QStringLiteral("1.5"), QString(), QStringLiteral("1.50")},
        {4, 3, QStringLiteral("-42"), QString(), QStringLiteral("-42")},
    };
    for (const Case& c : cases) {
        messages.clear();
        GridTyping::TypeEnter(Grid(), c.row, c.col, c.typed);
        EXPECT_EQ(messages.value(0), c.message) << c.typed.toStdString();
        EXPECT_EQ(CellText(Grid(), c.row, c.col), c.shown) << c.typed.toStdString();
    }
    ASSERT_EQ(Shown().RowCount, 4);
    EXPECT_EQ(Shown().Depth[3], 1.5);
    EXPECT_EQ(Shown().XR[3], -42);
    EXPECT_EQ(Shown().XN[0], 1);

    // Retyping what is shown marks nothing.
    Rec().Unsaved = false;
    GridTyping::TypeEnter(Grid(), 4, 1, QStringLiteral("1.5"));
    EXPECT_FALSE(Rec().Unsaved);

    // Without a drilled depth every typed depth is refused.
    Rec().Header.DrillDepth = MissingValue;
    form->SetDistSpread();
    messages.clear();
    GridTyping::TypeEnter(Grid(), 1, 1, QStringLiteral("1"));
    EXPECT_EQ(messages.value(0), OutOfRange + QStringLiteral("\r入力範囲(-9.99～)"));
}

TEST_F(DistFormTest, EnterWalksTheRowToXrForOneDirectionAndStaysInTheLastCell)
{
    AddSurvey(Day(2021, 3, 5), 5);
    Rec().Surveys[0].Depth[3] = MissingValue;
    struct Case {
        int16_t layout, direction;
        int32_t row, col, toRow, toCol;
    } cases[] = {
        {0, 2, 2, 3, 3, 2},       // XR: the next row's XN, its depth is there
        {0, 2, 3, 3, 4, 1},       // the next row has no depth: to it
        {0, 2, 2, 2, 2, 3},
        {1, 2, 2, 3, 2, 4},       // two directions go on to YN
        {1, 2, 1000, 5, 1000, 5}, // the last cell stays
        {1, 1, 2, 3, 3, 2},
        {1, 0, 2, 3, 3, 3},
    };
    for (const Case& c : cases) {
        Rec().GaugeLayout = c.layout;
        if (!form || (c.layout == 0) != (form->Label3->text() == QStringLiteral("1方向 2ゲージ"))) {
            delete form.data();
            Open();
            ClickBox(form->Check1);
        }
        ProgramSettings.EnterDirection[2] = c.direction;
        GridTyping::TypeEnter(Grid(), c.row, c.col, QStringLiteral("1"));
        EXPECT_EQ(Grid().ActiveRow(), c.toRow) << c.layout << " " << c.direction << " " << c.row << "," << c.col;
        EXPECT_EQ(Grid().ActiveCol(), c.toCol) << c.layout << " " << c.direction << " " << c.row << "," << c.col;
    }
}

TEST_F(DistFormTest, PastedValuesAreCutToTheirDigitsAndTheLockedOnesKept)
{
    AddSurvey(Day(2021, 3, 5), 2);
    Rec().GaugeLayout = 0;
    Open();
    ClickBox(form->Check1);
    // A pasted reading 12.7 stores 12; a depth of 250 past the drilled depth is
    // taken; the Y readings of a one-direction gauge are not; lines end in LF or CR LF.
    QGuiApplication::clipboard()->setText(QStringLiteral("250\t12.7\t3\t4\t5\n9.5\t7\t8\r\n"));
    Select(2, 1, 2, 1);
    GridTyping::Activate(Grid(), 2, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(messages.value(0), QStringLiteral("貼り付け値が無効な場合は前の入力値に自動的に戻ります"));
    ASSERT_EQ(Shown().RowCount, 3);
    EXPECT_EQ(Column(1), (std::vector<double>{0.5, 250, 9.5}));
    EXPECT_EQ(Shown().XN[1], 12);
    EXPECT_EQ(Shown().YN[1], 10) << "the stored Y reading stays";
    EXPECT_EQ(Shown().YN[2], MissingValue);
    EXPECT_EQ(CellText(Grid(), 2, 4), QStringLiteral("10"));

    // An empty clipboard stores nothing; rows past 1000 are refused whole.
    Rec().Unsaved = false;
    QGuiApplication::clipboard()->clear();
    form->SpreadPasteDist();
    EXPECT_FALSE(Rec().Unsaved);
    messages.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n3\r\n"));
    Select(999, 2, 999, 2);
    form->SpreadPasteDist();
    EXPECT_EQ(messages, QStringList{QStringLiteral("貼り付ける値が入力欄の範囲(1000行、5列)に収まりません。")});
    EXPECT_EQ(Shown().RowCount, 3);
}

TEST_F(DistFormTest, InsertingAndDeletingCellsShiftOnlyTheSelectedColumns)
{
    AddSurvey(Day(2021, 3, 5), 10);
    Open();
    const std::vector<double> depths = Column(1);
    const std::vector<double> yn = Column(4);
    Select(3, 2, 4, 3);
    Press(*form, QStringLiteral("ComInsertCell"));
    ASSERT_EQ(Shown().RowCount, 12);
    EXPECT_EQ(Shown().XN[2], MissingValue);
    EXPECT_EQ(Shown().XR[3], MissingValue);
    EXPECT_EQ(Shown().XN[4], 3);
    EXPECT_EQ(Shown().XR[11], -10);
    const std::vector<double> depthsAfter = Column(1);
    const std::vector<double> ynAfter = Column(4);
    EXPECT_EQ(std::vector<double>(depthsAfter.begin(), depthsAfter.begin() + 10), depths);
    EXPECT_EQ(std::vector<double>(ynAfter.begin(), ynAfter.begin() + 10), yn);
    EXPECT_EQ(CellText(Grid(), 12, 3), QStringLiteral("-10"));
    EXPECT_EQ(CellText(Grid(), 3, 2), QString());

    // Deleting rows 3 and 4 again: rows 5 to 12 come up to 3 to 10.
    Select(3, 2, 4, 3);
    Press(*form, QStringLiteral("ComDeleteCell"));
    EXPECT_EQ(messages.value(0), QStringLiteral("選択範囲内の値を削除し、上にシフトします。"));
    EXPECT_EQ(Shown().RowCount, 10);
    EXPECT_EQ(Column(2), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // From the ten rows: 5 to 10 come up to 3 to 8, the depths and Y readings keep all ten.
    Select(3, 2, 4, 3);
    Press(*form, QStringLiteral("ComDeleteCell"));
    EXPECT_EQ(Column(2), (std::vector<double>{1, 2, 5, 6, 7, 8, 9, 10, MissingValue, MissingValue}));
    EXPECT_EQ(Column(1), depths);

    // 995 rows and a selection of 6 rows would pass row 1000; of 5 they fill it.
    DistModule::ResizeSurveyRows(Shown(), 995);
    Shown().XN[994] = 1;
    form->SetDistSpread();
    Select(1, 2, 6, 2);
    Press(*form, QStringLiteral("ComInsertCell"));
    EXPECT_EQ(Shown().RowCount, 995);
    Select(1, 2, 5, 2);
    Press(*form, QStringLiteral("ComInsertCell"));
    EXPECT_EQ(Shown().RowCount, 1000);
    EXPECT_EQ(Shown().XN[999], 1);
}

TEST_F(DistFormTest, AnotherSitesGaugeOnlyCopiesAndItsUseOfPreviousReadingsIsLocked)
{
    Rec().Header.Name = QStringLiteral("<P1");
    OpenGenba.NameList[KindDist][0] = QStringLiteral("<P1");
    AddSurvey(Day(2021, 3, 5), 3);
    Open(QStringLiteral("<P1"));
    for (QWidget* w : std::initializer_list<QWidget*>{form->ComAdd, form->ComDel, form->ComDate, form->ComDepth,
                                                      form->ComInput, form->ComInsertCell, form->ComDeleteCell,
                                                      form->ComDeleteRange, form->Check1, form->CheckUseFollow})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form->ComXML->isEnabled());
    EXPECT_TRUE(form->ComLoad->isEnabled());
    EXPECT_TRUE(form->Text2->isReadOnly());
    GridTyping::Activate(Grid(), 1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown().XN[0], 1);
    EXPECT_FALSE(Rec().Unsaved);
    SaveShot(*form, QStringLiteral("DistFormReferenced"));
}

TEST_F(DistFormTest, RemarksAndWaterLevelsAreChecked)
{
    AddSurvey(Day(2021, 3, 5), 1);
    Rec().Header.WaterObserve = -1;
    const int32_t w = WaterModule::NewWaterGauge(QStringLiteral("P1"));
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(w)];
    gauge.Loaded = true;
    gauge.Header.DecimalDigits = 3;
    Open();
    struct Case {
        QLineEdit* box;
        QString typed;
        QString message; // empty: accepted
    } cases[] = {
        {form->Text2, QString(30, QLatin1Char('a')), QString()},
        {form->Text2, QString(16, QChar(0x3042)), OutOfRange + QStringLiteral("\r入力範囲(半角30文字)")},
        {form->Text1, QStringLiteral("1000"), OutOfRange + QStringLiteral("\r入力範囲(-99.999～999.999)")},
        {form->Text1, QStringLiteral("1.2345"), Precision + QStringLiteral("\r入力範囲(-99.999～999.999)")},
        {form->Text1, QStringLiteral("1.234"), QString()},
    };
    for (const Case& c : cases) {
        messages.clear();
        TypeInto(c.box, c.typed);
        ClickInto(form->Text3);
        EXPECT_EQ(messages.value(0), c.message) << c.typed.toStdString();
    }
    EXPECT_EQ(Shown().Remark, QString(30, QLatin1Char('a')));
    ASSERT_EQ(gauge.PointCount, 1);
    EXPECT_EQ(gauge.Points[0].value, 1.234);

    // With the paired gauge gone the box takes nothing.
    WaterModule::WaterRecords.clear();
    form->SetDate();
    EXPECT_TRUE(form->Text1->isReadOnly());
}

TEST_F(DistFormTest, AddingBeforeAllOthersCopiesTheNextSurveyAndDatesMoveTheirLevels)
{
    AddSurvey(Day(2021, 3, 5), 3);
    Rec().Surveys[0].Remark = QStringLiteral("note");
    Rec().Header.WaterObserve = -1;
    const int32_t w = WaterModule::NewWaterGauge(QStringLiteral("P1"));
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(w)];
    gauge.Loaded = true;
    gauge.Points = {ObservationPoint{Day(2021, 3, 5), 2.5, {}}, ObservationPoint{Day(2021, 3, 8), 3.5, {}}};
    gauge.PointCount = 2;
    Open();
    PickDate("ComAdd", Day(2021, 1, 1));
    ASSERT_EQ(Rec().SurveyCount, 2);
    const DistSurvey& added = Rec().Surveys[0];
    EXPECT_EQ(added.Coefficient, 1.25);
    EXPECT_EQ(added.CoefText1, QStringLiteral("社"));
    EXPECT_EQ(added.CoefText2, QStringLiteral("型"));
    EXPECT_EQ(added.Depth, Rec().Surveys[1].Depth);
    EXPECT_EQ(added.XN[0], MissingValue);
    EXPECT_TRUE(added.Remark.isEmpty());
    EXPECT_EQ(gauge.PointCount, 2) << "looking at the new date adds no level";

    messages.clear();
    PickDate("ComAdd", Day(2021, 3, 5));
    EXPECT_EQ(messages, QStringList{QStringLiteral("その観測日はすでに登録されています。")});

    // 5 March moves to 10 March: its level with it, after the one of 8 March.
    Press(*form, QStringLiteral("Command1"));
    ASSERT_EQ(Rec().CurrentDate, Day(2021, 3, 5));
    PickDate("ComDate", Day(2021, 3, 10));
    EXPECT_EQ(Rec().Surveys[1].SurveyDate, Day(2021, 3, 10));
    EXPECT_EQ(gauge.Points[1].date, Day(2021, 3, 10));
    EXPECT_EQ(gauge.Points[1].value, 2.5);
    EXPECT_TRUE(gauge.Unsaved);
}

TEST_F(DistFormTest, ARangeOverAllSurveysLeavesNoneMarkedAndCloseRedrawsOnlyAfterAChange)
{
    AddSurvey(Day(2024, 5, 1), 1);
    AddSurvey(Day(2024, 5, 2), 1);
    int redraws = 0;
    EntryFormHooks::RedrawSheets = [&redraws] { ++redraws; };
    Open();
    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    EXPECT_EQ(redraws, 0) << "閉じる without a change";
    EXPECT_EQ(Rec().ChangeCount, 0);

    Open();
    answer = QMessageBox::Yes;
    DeleteRange(QStringLiteral("2024/05/01"), QStringLiteral("2024/05/02"));
    EXPECT_EQ(Rec().SurveyCount, 0);
    EXPECT_EQ(Rec().CurrentDate, -657434);
    EXPECT_TRUE(Rec().Unsaved) << "the deletion is saved with the site";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("パイプ式歪計 - P1"));
    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    EXPECT_EQ(Rec().ChangeCount, 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(DistFormTest, TheDepthDialogLaysTheDepthsAndTheWindowShowsThem)
{
    AddSurvey(Day(2021, 3, 5), 3);
    Open();
    ClickBox(form->Check1);
    ASSERT_TRUE(form->ComDepth->isEnabled());
    EditFormSlots::SetRefresh(EditFormKind::Dist, [](QWidget& w) { qobject_cast<DistForm*>(&w)->SetDate(); });
    OnNextModal<SetDepthForm>([](SetDepthForm& dialog) {
        EXPECT_EQ(dialog.Text2->text(), QStringLiteral("10.00"));
        QTest::mouseClick(dialog.Option1[2], Qt::LeftButton);
        SaveShot(dialog, QStringLiteral("SetDepthForm"));
        Press(dialog, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComDepth"));
    EditFormSlots::SetRefresh(EditFormKind::Dist, {});
    ASSERT_EQ(Shown().RowCount, 10);
    EXPECT_EQ(Shown().Depth[9], 10.0);
    EXPECT_EQ(Shown().XN[2], 3) << "the readings stay";
    EXPECT_EQ(CellText(Grid(), 10, 1), QStringLiteral("10.00"));
    EXPECT_TRUE(Rec().Unsaved);
}

} // namespace
