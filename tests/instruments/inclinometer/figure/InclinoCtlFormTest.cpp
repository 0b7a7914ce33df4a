// The inclinometer figure settings, driven as a user drives them: choosing the
// inclinometer, the checks of the boxes, the options that enable one another,
// the survey-date grid with its sub-dialogs, and what OK and Cancel leave.

#include "DepthProfileCtlGrid.h"
#include "EmptySiteTest.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "document/ColFigure.h"
#include "document/DrawingCheckDataCopier_.h"
#include "document/dates/CopyUndrawListForm.h"
#include "document/dates/TermRangeForm.h"
#include "document/depthprofile/HistogramPatternForm.h"
#include "document/soil/HistogramMakingForm.h"
#include "drawing/FontStyleForm.h"
#include "drawing/frmIndivStyleEdit.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/figure/InclinoCtlForm.h"
#include "instruments/inclinometer/figure/InclinoCtlHooks.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

using DepthProfileCtlGrid::CellText;
using DepthProfileCtlGrid::ClickCell;
using DepthProfileCtlGrid::DrawnRows;
using DepthProfileCtlGrid::MarkedRows;

// Survey i is dated CtlDay0 + i, and grid rows count from 1, so row r shows the date CtlDay0 + r -
// 1; row 2 is 2020/06/19.
constexpr double CtlDay0 = 44000; // 2020-06-18

// Fixture for tests that build inclinometer records and a figure in memory, open the settings on
// that figure, act inside the modal dialog, and then compare the figure and the records with what
// OK or Cancel should leave. The records are shared static state, and a test's Combo1 entries
// follow the order of its AddInclino calls.
class InclinoCtlFormTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // Records left by an earlier test would shift the indexes of Combo1 and of InclinoRecords
        // that the tests rely on, so the list starts empty.
        InclinoModule::InclinoRecords.clear();
    }
    void TearDown() override
    {
        // A test may install a hook that captures its own locals by reference. Those are gone by
        // now, so the hook is dropped before anything can call it again.
        InclinoCtlHooks::ShowCasingTiltCorrection = nullptr;
        InclinoModule::InclinoRecords.clear();
        EmptySiteTest::TearDown();
    }

    // An inclinometer with `surveys` surveys one day apart from CtlDay0, rows
    // at 1 to 3 m, the given drill depth.
    static int32_t AddInclino(const QString& name, int32_t surveys, double drill)
    {
        // The index, not the record, is handed back to the caller, who uses it to look the record
        // up again after the dialog has closed.
        const int32_t g = InclinoModule::NewInclinoGauge(name);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
        record.Header.Name = name;
        record.Header.DrillDepth = drill;
        record.Loaded = true;
        for (int32_t i = 0; i < surveys; ++i) {
            InclinoSurvey s;
            s.SurveyDate = CtlDay0 + i;
            // The row arrays must have their three entries before the loop below writes to indexes
            // 0 to 2.
            InclinoModule::ResizeSurveyRows(s, 3);
            for (int32_t r = 0; r < 3; ++r) {
                s.Depth[size_t(r)] = r + 1;
                // The X reading equals the survey number, so surveys differ from one another:
                // survey 0 reads 0 in all rows, survey 2 reads 2.
                s.X0[size_t(r)] = i;
                s.X180[size_t(r)] = 0;
                s.Y0[size_t(r)] = 0;
                s.Y180[size_t(r)] = 0;
            }
            record.Surveys.push_back(s);
        }
        // The count is held apart from the vector and has to agree with Surveys.size().
        record.SurveyCount = surveys;
        return g;
    }
    // Makes a figure 150 mm tall with a 20 mm title band, which leaves 130 mm for the depth axis.
    // The scales expected in the tests come from that: a range of 35 m gives 130 / 35 = 3.7143 mm
    // per metre. An empty name makes a figure that has no inclinometer yet.
    static std::unique_ptr<CFigInclino> Figure(const QString& name)
    {
        auto f = std::make_unique<CFigInclino>();
        f->SetHeight(150);
        f->SiHeight = 20;
        f->fileName = name;
        return f;
    }
    // Writes the figure out as it would be saved. Comparing the bytes from before and after a
    // dialog catches a change in any field that is written, without naming the fields.
    static QByteArray Bytes(const CFigInclino& f)
    {
        BinaryWriter out;
        f.FileSave(out, 0, QStringLiteral("7.03.000"));
        return out.TakeData();
    }
    // Opens the settings of the figure; `user` acts inside and closes them.
    static bool Edit(CFigInclino& f, std::function<void(InclinoCtlForm&)> user)
    {
        // The action is registered before ShowInDirect, because that call does not return until
        // the dialog closes. `user` therefore has to end with an accepted OK or with Cancel. The
        // result is true for OK and false for Cancel.
        OnNextModal<InclinoCtlForm>(std::move(user));
        InclinoCtlForm form;
        return form.ShowInDirect(f);
    }
    static void Choose(QComboBox* combo, int entry) { ChooseEntry(combo, entry); }
    // A click on the box itself, not on the empty width a layout gave it.
    static void Tick(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
};

TEST_F(InclinoCtlFormTest, ANewFigureOpensWithNothingChosenAndOkAsksForTheData)
{
    AddInclino(QStringLiteral("B-1"), 3, 30);
    auto f = Figure(QString());
    const QByteArray before = Bytes(*f);
    // With no name in the figure nothing is selected, although B-1 is in the list, and the
    // controls that need an inclinometer stay disabled.
    EXPECT_FALSE(Edit(*f, [&](InclinoCtlForm& d) {
        EXPECT_EQ(d.Combo1->currentIndex(), -1);
        EXPECT_EQ(d.Combo1->count(), 1);
        for (QLineEdit* box : {d.Text2, d.Text3, d.txtMePitch, d.txtMeSubPitch})
            EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
        QWidget* const idle[] = {d.vaSpread1,          d.CommandPatChoice, d.CommandMakeHist, d.CheckHoseiKeisan,
                                 d.CommandHoseiKeisan, d.FrameSetDate,     d.Text2,           d.Check3};
        for (QWidget* w : idle)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        SaveShot(d, QStringLiteral("InclinoCtlFormEmpty"));
        // Leaves the data tab, so that the check after OK shows the refusal bringing the user back
        // to tab 0, where the inclinometer is chosen.
        d.TabStrip1->setCurrentIndex(1);
        Press(d, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("作図データを設定してください。")});
        EXPECT_EQ(d.TabStrip1->currentIndex(), 0);
        EXPECT_TRUE(d.isVisible());
        Press(d, QStringLiteral("CANCELButton"));
    }));
    // The refused OK must not have written part of the settings into the figure before Cancel.
    EXPECT_EQ(Bytes(*f), before);
}

TEST_F(InclinoCtlFormTest, ChoosingAnInclinometerProposesItsDepthRangeAndStartsTheGridAfresh)
{
    AddInclino(QStringLiteral("A-0"), 2, 10);
    AddInclino(QStringLiteral("B-1"), 4, 30);
    // The figure starts on A-0 with its own range, a reference date in row 2 and a style in row 1,
    // so that each of these can be seen to go when B-1, entry 1 of the list, is chosen.
    auto f = Figure(QStringLiteral("A-0"));
    f->DrawDepth = 25;
    f->AutoMePitch = -1;
    f->AutoMeSubPitch = -1;
    f->ListDateStandard.Add(CtlDay0 + 1);
    classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(CtlDay0));
    style->PDAtDate = CtlDay0;
    style->PINtLineColor = 4;
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        // The figure's own range and reference date stand at opening.
        EXPECT_EQ(d.Text2->text(), QStringLiteral("25.0"));
        EXPECT_EQ(MarkedRows(*d.vaSpread1), std::vector<int32_t>{2});
        EXPECT_FALSE(d.vaSpread1->Picture(InclinoCtlForm::ColorColumn, 1).isNull());
        Choose(d.Combo1, 1);
        // Choosing B-1, drilled to 30 m, proposes 35 m and not the 25 m the figure had. Text3
        // follows from it: 130 mm / 35 m = 3.7143.
        EXPECT_EQ(d.Text2->text(), QStringLiteral("35.0"));
        EXPECT_EQ(d.Text3->text(), QStringLiteral("3.7143"));
        EXPECT_EQ(d.txtMePitch->text(), QStringLiteral("5.00"));
        EXPECT_EQ(d.txtMeSubPitch->text(), QStringLiteral("1.00"));
        EXPECT_EQ(d.Text4->text(), QStringLiteral("B-1"));
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 2, 3, 4}));
        // The mark does not stay in row 2, where A-0 had it; it returns to the first survey of the
        // new inclinometer, and the individual styles are dropped from the dialog's list.
        EXPECT_EQ(MarkedRows(*d.vaSpread1), std::vector<int32_t>{1});
        EXPECT_EQ(d.PCLsIndivStyleList.PINtCount(), 0);
        EXPECT_EQ(CellText(*d.vaSpread1, 2, InclinoCtlForm::DateColumn), QStringLiteral("2020/06/19"));
        EXPECT_EQ(CellText(*d.vaSpread1, 2, InclinoCtlForm::CoefficientColumn), QStringLiteral("1.00"));
        SaveShot(d, QStringLiteral("InclinoCtlFormData"));
        d.TabStrip1->setCurrentIndex(1);
        SaveShot(d, QStringLiteral("InclinoCtlFormWhole"));
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->fileName, QStringLiteral("B-1"));
    EXPECT_EQ(f->DrawDepth, 35.0);
    EXPECT_EQ(f->MePitch, 5.0);
    EXPECT_EQ(f->KoName, QStringLiteral("B-1"));
    // The dialog's fresh start reaches the figure as well: the old reference date CtlDay0 + 1 is
    // replaced, not joined, by the first survey.
    EXPECT_EQ(f->ListDateStandard.count(), 1);
    EXPECT_EQ(f->ListDateStandard.Item(1), CtlDay0);
    EXPECT_EQ(f->PCLsIndivStyleList.PINtCount(), 0);

    // A figure without a range takes the drill depth.
    auto g = Figure(QStringLiteral("B-1"));
    g->DrawDepth = 0;
    // Opening is not choosing: here the 30 m drill depth is shown as it is, while choosing the
    // same inclinometer from the list above proposed 35 m.
    EXPECT_FALSE(Edit(*g, [](InclinoCtlForm& d) {
        EXPECT_EQ(d.Text2->text(), QStringLiteral("30.0"));
        Press(d, QStringLiteral("CANCELButton"));
    }));
    // The proposed range lives in the box alone, so Cancel leaves the stored 0.
    EXPECT_EQ(g->DrawDepth, 0.0);
}

TEST_F(InclinoCtlFormTest, TheReferenceHeaderStandsInOneLineOnceTheColumnIsReset)
{
    AddInclino(QStringLiteral("B-1"), 3, 30);
    // Joins the two header lines with '|', so one comparison shows both the texts and the line
    // they stand in; a trailing '|' means the second line is empty.
    const auto header = [](const InclinoCtlForm& d) {
        return d.vaSpread1->ColHeaderText(InclinoCtlForm::ReferenceColumn, 0) + u'|' +
               d.vaSpread1->ColHeaderText(InclinoCtlForm::ReferenceColumn, 1);
    };
    auto f = Figure(QString());
    EXPECT_FALSE(Edit(*f, [&](InclinoCtlForm& d) {
        // No inclinometer is chosen yet, so the column has not been reset and still carries its
        // initial header.
        EXPECT_EQ(header(d), QStringLiteral("基準日|設定")) << "two lines until the first reset";
        Choose(d.Combo1, 0);
        EXPECT_EQ(header(d), QStringLiteral("基準日 設定|"));
        Press(d, QStringLiteral("CANCELButton"));
    }));
    // A figure of the inclinometer opens with its reference dates shown under the one-line header.
    auto g = Figure(QStringLiteral("B-1"));
    // CtlDay0 + 2 is the third survey, hence the mark expected in row 3.
    g->ListDateStandard.Add(CtlDay0 + 2);
    EXPECT_FALSE(Edit(*g, [&](InclinoCtlForm& d) {
        EXPECT_EQ(header(d), QStringLiteral("基準日 設定|"));
        EXPECT_EQ(MarkedRows(*d.vaSpread1), std::vector<int32_t>{3});
        Press(d, QStringLiteral("CANCELButton"));
    }));
}

// The cases run in one open dialog and build on one another. The refused entries for a box come
// before its accepted one, so `shown` can be the value from opening: 3.7143 for Text3 until 4 is
// accepted. Accepted cases leave `tab` at 0, which is not looked at for them.
TEST_F(InclinoCtlFormTest, ABoxThatFailsItsCheckSaysItsRangeOnItsTabAndShowsTheOldValueAgain)
{
    AddInclino(QStringLiteral("B-1"), 3, 30);
    auto f = Figure(QStringLiteral("B-1"));
    f->DrawDepth = 35;
    f->AutoMePitch = -1;
    struct Case {
        const char* box;
        const char* typed;
        QString message; // empty: accepted
        int tab;
        const char* shown;
    };
    const Case cases[] = {
        {"Text2", "", QStringLiteral("\r入力範囲(0.1～200.0)"), 1, "35.0"},
        {"Text2", "200.5", QStringLiteral("値が有効範囲にありません。\r入力範囲(0.1～200.0)"), 1, "35.0"},
        {"Text3", "0.005", QStringLiteral("0.01mm 以上に設定してください。"), 1, "3.7143"},
        {"Text7", "141", QStringLiteral("値が有効範囲にありません。\r入力範囲(0.1～140.0)"), 1, "20.0"},
        {"TextMakeFig", "2.5", QStringLiteral("値の精度が有効ではありません。\r入力範囲(1～999)"), 0, "1"},
        {"TextMakeFig", "0", QStringLiteral("値が有効範囲にありません。\r入力範囲(1～999)"), 0, "1"},
        {"TextMakeFig", "1000", QStringLiteral("値が有効範囲にありません。\r入力範囲(1～999)"), 0, "1"},
        {"TextMakeFig", "3", {}, 0, "3"},
        {"Text3", "4", {}, 0, "4.0000"},
        {"Text5", "20", {}, 0, "20.0"},
        {"txtMePitch", "0.00", {}, 0, "0.00"},
    };
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + " " + c.typed);
            messages.clear();
            auto* box = Child<QLineEdit>(d, QString::fromLatin1(c.box));
            QWidget* dataPage = d.TabStrip1->widget(0);
            // The box must be on the visible page to take the typing, so its page is brought to
            // the front first; a box outside page 0 is taken to be on page 1.
            d.TabStrip1->setCurrentWidget(dataPage->isAncestorOf(box) ? dataPage : d.TabStrip1->widget(1));
            TypeInto(box, QString::fromLatin1(c.typed));
            // The check runs when the box loses the focus, so another box on the same page is
            // clicked: Text6 for TextMakeFig, Text5 for Text7, and Text7 for the rest. Clicking
            // the box under test would keep the focus in it.
            ClickInto(box == d.TextMakeFig ? static_cast<QWidget*>(d.Text6) : d.Text7 == box ? d.Text5 : d.Text7);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(messages.isEmpty());
            } else {
                // Comparing the whole list also catches a second message for the same entry.
                EXPECT_EQ(messages, QStringList{c.message});
                EXPECT_EQ(d.TabStrip1->currentIndex(), c.tab);
            }
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        }
        // Text3 = 4 mm per metre over 130 mm gave 32.5 m.
        EXPECT_EQ(d.Text2->text(), QStringLiteral("32.5"));
        // A pitch typed by hand turned the automatic pitch off.
        EXPECT_FALSE(d.Check3->isChecked());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->DrawDepth, 32.5);
    EXPECT_EQ(f->DrawFigFromDateStd, 3);
    // A pitch of 0 is accepted and stored as typed; the automatic flag falls to 0 with it.
    EXPECT_EQ(f->MePitch, 0.0);
    EXPECT_EQ(f->AutoMePitch, 0);
    EXPECT_DOUBLE_EQ(f->MoveRate, 1.0);
}

TEST_F(InclinoCtlFormTest, TheMarkSizeIsClampedAndTheOptionsEnableOneAnother)
{
    AddInclino(QStringLiteral("B-1"), 3, 30);
    auto f = Figure(QStringLiteral("B-1"));
    f->AccumFromBottom = 0;
    f->bDeltaLastSurvey = 0;
    f->AutoMePitch = -1;
    f->MePitch = 2.5;
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        // The steps run in order on one box, each starting from the value the last one left. Typed
        // 5 is cut to 2.0, and a step up stays there; 0 is raised to 0.1, and a step down stays
        // there; a step up then gives 0.2. Text that is no number ends at 0.1 too, and none of
        // this raises a message.
        struct Mark {
            const char* typed;
            int step; // 0 typed, 1 up, -1 down
            const char* shown;
        } marks[] = {{"5", 0, "2.0"}, {"", 1, "2.0"}, {"0", 0, "0.1"}, {"", -1, "0.1"},
                     {"", 1, "0.2"},  {"x", 0, "0.1"}, {"1.25", 0, "1.3"}};
        for (const Mark& m : marks) {
            if (m.step == 0) {
                TypeInto(d.TextMarkSize, QString::fromLatin1(m.typed));
                ClickInto(d.Text6);
            } else {
                QTest::mouseClick(m.step > 0 ? d.UpDownMarkSizeUp : d.UpDownMarkSizeDown, Qt::LeftButton);
            }
            EXPECT_EQ(d.TextMarkSize->text(), QString::fromLatin1(m.shown)) << m.typed << m.step;
        }
        EXPECT_TRUE(messages.isEmpty());

        // The two options exclude each other. Both flags were set to 0, so the first click turns
        // ChkRuiseki on and locks the other, the second frees it again, and then
        // ChkDeltaLastSurvey locks ChkRuiseki in turn.
        Tick(d.ChkRuiseki);
        EXPECT_FALSE(d.ChkDeltaLastSurvey->isEnabled());
        Tick(d.ChkRuiseki);
        EXPECT_TRUE(d.ChkDeltaLastSurvey->isEnabled());
        Tick(d.ChkDeltaLastSurvey);
        EXPECT_FALSE(d.ChkRuiseki->isEnabled());

        Tick(d.CheckTatesen);
        EXPECT_TRUE(d.ExCombo5[0]->isEnabled());
        Tick(d.CheckYokoLine);
        EXPECT_TRUE(d.ExCombo4[1]->isEnabled());
        Tick(d.CheckGeneralColor);
        // Compared with the box's own state, so the check holds whichever way the box stood before
        // the click.
        EXPECT_EQ(d.ExComboSta->isEnabled(), d.CheckGeneralColor->isChecked());

        // The automatic pitch typed as it stands keeps the box checked.
        d.TabStrip1->setCurrentIndex(1);
        // Retyping the same text passes through the same leave-the-box check as a new pitch, but
        // since the value does not differ the automatic pitch stays on.
        TypeInto(d.txtMePitch, d.txtMePitch->text());
        ClickInto(d.Text7);
        EXPECT_TRUE(d.Check3->isChecked());
        Press(d, QStringLiteral("OKButton"));
    }));
    // The box rounds for display alone: 1.25 is shown as 1.3, yet the figure receives 1.25.
    EXPECT_EQ(f->LSize, 1.25);
    // Flags are stored as -1 for on and 0 for off.
    EXPECT_EQ(f->bDeltaLastSurvey, -1);
    EXPECT_EQ(f->AccumFromBottom, 0);
    EXPECT_EQ(f->isLDrawSightDayLine, -1);
    EXPECT_EQ(f->isL5mLine, -1);
    EXPECT_EQ(f->AutoMePitch, -1);
}

// The figure starts as pattern A with options that patterns B and C do not allow, so that the
// change can be seen to take them away. The order matters: marks and drawn rows are worked through
// in A first, then the dialog goes from A to B and from B to C, and OK writes the outcome.
TEST_F(InclinoCtlFormTest, APatternChangeStartsTheReferenceDatesAfreshAndSetsWhatThePatternAllows)
{
    AddInclino(QStringLiteral("B-1"), 20, 30);
    auto f = Figure(QStringLiteral("B-1"));
    f->DrawStyle = 3;
    f->ShowDate = -1;
    f->isLDrawSightDayLine = -1;
    f->DrawFigFromDateStd = 3;
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        SpreadGrid& grid = *d.vaSpread1;
        // Pattern A: marks toggle, any number of them; the every-3rd selection.
        ClickCell(grid, 5, InclinoCtlForm::ReferenceColumn);
        ClickCell(grid, 12, InclinoCtlForm::ReferenceColumn);
        // Row 1 stands marked at opening because the figure has no reference date of its own; this
        // click takes that mark off and leaves 5 and 12.
        ClickCell(grid, 1, InclinoCtlForm::ReferenceColumn);
        EXPECT_EQ(MarkedRows(grid), (std::vector<int32_t>{5, 12}));
        Press(d, QStringLiteral("CommandMakeFig3"));
        // The step is the 3 from DrawFigFromDateStd, and the count starts again at each mark. From
        // row 5 it goes back to 2 and on to 8 and 11; row 12 is a mark itself, so 15 and 18
        // follow, not 14, 17 and 20.
        EXPECT_EQ(DrawnRows(grid), (std::vector<int32_t>{2, 5, 8, 11, 12, 15, 18}));
        // Every mark removed: the every-N-th controls go.
        ClickCell(grid, 5, InclinoCtlForm::ReferenceColumn);
        ClickCell(grid, 12, InclinoCtlForm::ReferenceColumn);
        EXPECT_FALSE(d.CommandMakeFig3->isEnabled());
        Press(d, QStringLiteral("CommandMakeFig1"));
        EXPECT_EQ(DrawnRows(grid).size(), 20u);
        // Puts a mark somewhere other than row 1, so that the return to row 1 after the pattern
        // change is visible.
        ClickCell(grid, 7, InclinoCtlForm::ReferenceColumn);

        // Has to be registered before CommandPatChoice is pressed, since the press opens the
        // pattern dialog and waits for it to close.
        OnNextModal<HistogramPatternForm>([](HistogramPatternForm& p) {
            QTest::mouseClick(p.Option2[1], Qt::LeftButton, {}, QPoint(8, 8));
            Press(p, QStringLiteral("OKButton"));
        });
        Press(d, QStringLiteral("CommandPatChoice"));
        EXPECT_EQ(d.LabelPatternName->text(), QStringLiteral("パターンB  【姿図】"));
        // The change to B drops the mark in row 7 and marks the first survey. It also falls back
        // from Option1[3], which B does not offer, to Option1[0].
        EXPECT_EQ(MarkedRows(grid), std::vector<int32_t>{1});
        EXPECT_FALSE(d.Option1[3]->isEnabled());
        EXPECT_TRUE(d.Option1[0]->isChecked());
        EXPECT_FALSE(d.Check2->isChecked());
        EXPECT_FALSE(d.CheckTatesen->isEnabled());
        EXPECT_FALSE(d.ExCombo5[0]->isEnabled());
        // Pattern B: one mark only, and a click on it keeps it.
        ClickCell(grid, 4, InclinoCtlForm::ReferenceColumn);
        // The first click moved the mark from row 1 to row 4. In pattern A this second click would
        // remove it; here it must not, as B needs its one reference date.
        ClickCell(grid, 4, InclinoCtlForm::ReferenceColumn);
        EXPECT_EQ(MarkedRows(grid), std::vector<int32_t>{4});

        OnNextModal<HistogramPatternForm>([](HistogramPatternForm& p) {
            QTest::mouseClick(p.Option2[2], Qt::LeftButton, {}, QPoint(8, 8));
            Press(p, QStringLiteral("OKButton"));
        });
        Press(d, QStringLiteral("CommandPatChoice"));
        // B to C leaves the survey-date labels as they were.
        EXPECT_FALSE(d.Check2->isChecked());
        EXPECT_FALSE(d.ChkRuiseki->isEnabled());
        EXPECT_FALSE(d.ChkDeltaLastSurvey->isEnabled());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->DrawPattern, 2);
    EXPECT_EQ(f->DrawStyle, 0);
    EXPECT_EQ(f->ShowDate, 0);
    EXPECT_EQ(f->ListDateStandard.count(), 1);
    // The mark was in row 4 when C was chosen, so the first survey here shows that going from B to
    // C resets the reference date as well.
    EXPECT_EQ(f->ListDateStandard.Item(1), CtlDay0);
    // CommandMakeFig1 had brought back the rows left out by the selection of one in three, and the
    // pattern changes did not leave any out again.
    EXPECT_EQ(f->LstDateUndraw.count(), 0);

    // Pattern C with two marks cannot be written: none can be made, so A with none.
    auto g = Figure(QStringLiteral("B-1"));
    EXPECT_FALSE(Edit(*g, [&](InclinoCtlForm& d) {
        // Takes off the mark that row 1 carries at opening, which leaves no reference date; OK
        // then refuses with a message and the dialog stays open.
        ClickCell(*d.vaSpread1, 1, InclinoCtlForm::ReferenceColumn);
        messages.clear();
        Press(d, QStringLiteral("OKButton"));
        EXPECT_EQ(messages, QStringList{QStringLiteral("観測基準年月日を設定してください。")});
        Press(d, QStringLiteral("CANCELButton"));
    }));
}

TEST_F(InclinoCtlFormTest, IndividualStylesAreSetAndRemovedPerDateAndOnlyGridDatesAreKept)
{
    AddInclino(QStringLiteral("B-1"), 3, 30);
    auto f = Figure(QStringLiteral("B-1"));
    // A style of a date that is no survey any more.
    classlIndivStyle::Member stale = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(CtlDay0 - 5));
    stale->PDAtDate = CtlDay0 - 5;
    const QByteArray before = Bytes(*f);
    // Opens the style dialog from the button in the given row, picks a colour unless it is
    // negative, and leaves by the named button. The inner action is registered before the click
    // for the same reason as in Edit.
    const auto pressStyle = [](InclinoCtlForm& d, int32_t row, const char* button, int colour) {
        OnNextModal<frmIndivStyleEdit>([button, colour](frmIndivStyleEdit& s) {
            if (colour >= 0)
                Child<QComboBox>(s, QStringLiteral("ComboColor"))->setCurrentIndex(colour);
            if (QString::fromLatin1(button) == u"CommandSet")
                SaveShot(s, QStringLiteral("InclinoCtlFormStyle"));
            Press(s, QString::fromLatin1(button));
        });
        ClickCell(*d.vaSpread1, row, InclinoCtlForm::StyleButtonColumn);
        // Lets events left over from the click run, so that the caller looks at the grid and the
        // style list after the style dialog is done.
        QApplication::processEvents();
    };
    // Cancel keeps the figure's list exactly.
    EXPECT_FALSE(Edit(*f, [&](InclinoCtlForm& d) {
        pressStyle(d, 2, "CommandSet", 5);
        EXPECT_FALSE(d.vaSpread1->Picture(InclinoCtlForm::ColorColumn, 2).isNull());
        Press(d, QStringLiteral("cmdIndivStyleBulkUnRegist"));
        // The bulk removal clears the style just set and the stale one too, but in the dialog's
        // own list; Cancel then leaves the figure's bytes unchanged, stale style included.
        EXPECT_EQ(d.PCLsIndivStyleList.PINtCount(), 0);
        Press(d, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(Bytes(*f), before);

    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        pressStyle(d, 1, "CommandCancel", 3); // no style made
        pressStyle(d, 3, "CommandRemove", -1); // nothing to remove
        // The one entry is the stale style from the figure. Cancelling a new style in row 1 added
        // nothing, and removing from row 3, which had none, took nothing away.
        EXPECT_EQ(d.PCLsIndivStyleList.PINtCount(), 1);
        pressStyle(d, 2, "CommandSet", 5);
        pressStyle(d, 3, "CommandSet", 7);
        pressStyle(d, 3, "CommandRemove", -1);
        EXPECT_TRUE(d.vaSpread1->Picture(InclinoCtlForm::ColorColumn, 3).isNull());
        EXPECT_FALSE(d.vaSpread1->Picture(InclinoCtlForm::MarkColumn, 2).isNull());
        SaveShot(d, QStringLiteral("InclinoCtlFormStyles"));
        Press(d, QStringLiteral("OKButton"));
    }));
    // Row 2 is left of the styles set here, as the one in row 3 was removed again, and OK dropped
    // the stale date that matches no grid row. ASSERT stops the test on another count, because the
    // entry is read next; the index counts from 1.
    ASSERT_EQ(f->PCLsIndivStyleList.PINtCount(), 1);
    const classlIndivStyle::Member kept = f->PCLsIndivStyleList.FCLsItemByIndex(1);
    EXPECT_EQ(kept->PDAtDate, CtlDay0 + 1);
    EXPECT_EQ(kept->PINtLineColor, 5);
}

TEST_F(InclinoCtlFormTest, CancelLeavesTheFigureAndTheRecordAsTheyWereAndOkDropsTheRecording)
{
    const int32_t g = AddInclino(QStringLiteral("B-1"), 3, 30);
    auto f = Figure(QStringLiteral("B-1"));
    f->LstDateUndraw.Add(CtlDay0 + 2);
    const QByteArray before = Bytes(*f);
    EXPECT_FALSE(Edit(*f, [&](InclinoCtlForm& d) {
        // CtlDay0 + 2 is stored as undrawn, so row 3 is missing from the drawn rows.
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 2}));
        Press(d, QStringLiteral("CommandMakeFig1"));
        TypeInto(d.Text6, QStringLiteral("別の題"));
        // No sheet is being set up: nothing to copy from.
        OnNextModal<CopyUndrawListForm>([](CopyUndrawListForm& copy) {
            SaveShot(copy, QStringLiteral("InclinoCtlFormCopy"));
            Press(copy, QStringLiteral("CancelButton"));
        });
        Press(d, QStringLiteral("CommandOtherGraph"));
        Tick(d.CheckHoseiKeisan);
        Press(d, QStringLiteral("CANCELButton"));
    }));
    // Drawn rows, title and correction flag were all changed in the dialog, so equal bytes show
    // that none of them was written before OK.
    EXPECT_EQ(Bytes(*f), before);
    EXPECT_EQ(f->fileName, QStringLiteral("B-1"));
    const InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
    // The correction flag belongs to the inclinometer's record and not to the figure, so the
    // record is checked separately; a write would also have marked it unsaved.
    EXPECT_EQ(record.CasingTiltCorrection, 0);
    EXPECT_FALSE(record.Unsaved);

    // OK with the correction flag as it was writes nothing into the record.
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        Press(d, QStringLiteral("CommandMakeFig2"));
        Press(d, QStringLiteral("OKButton"));
    }));
    // CommandMakeFig2 leaves out all rows, so the three survey dates are listed as undrawn. That
    // changes the figure alone, and the record keeps its revision.
    EXPECT_EQ(f->LstDateUndraw.count(), 3);
    EXPECT_FALSE(record.Unsaved);
    EXPECT_EQ(record.Revision, 0);
    EXPECT_FALSE(f->DrawCache().IsCache());
}

TEST_F(InclinoCtlFormTest, CorrectionDepthsConfirmedInTheCorrectionDialogAreWrittenOnOk)
{
    const int32_t p = AddInclino(QStringLiteral("P"), 3, 30);
    const int32_t q = AddInclino(QStringLiteral("Q"), 2, 30);
    InclinoModule::InclinoRecords[size_t(q)].CasingTiltCorrection = -1;
    // Q has a depth for its first survey alone; the second keeps the missing value, which the
    // comparison further down expects.
    InclinoModule::InclinoRecords[size_t(q)].Surveys[0].CorrectionDepth = 2;
    int calls = 0;
    std::vector<double> seen;
    bool confirm = true;
    // Stands in for the correction dialog. It notes the depths it is given before changing them,
    // one for each survey, and on confirmation overwrites them in place with 1.5 for P or 2.5 for
    // Q. The answer tells the settings whether to keep the edited depths.
    InclinoCtlHooks::ShowCasingTiltCorrection = [&](QWidget*, const QString& name, int16_t method,
                                                    const ColDate& refs, std::vector<double>& depths) {
        ++calls;
        seen = depths;
        EXPECT_EQ(method, 3); // accumulated from the hole bottom
        EXPECT_EQ(refs.count(), 1);
        if (confirm)
            depths.assign(depths.size(), name == u"P" ? 1.5 : 2.5);
        return InclinoCtlHooks::CorrectionAnswer{confirm, false};
    };
    auto f = Figure(QStringLiteral("P"));
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        EXPECT_FALSE(d.CommandHoseiKeisan->isEnabled());
        Tick(d.CheckHoseiKeisan);
        Press(d, QStringLiteral("CommandHoseiKeisan"));
        Press(d, QStringLiteral("CommandHoseiKeisan"));
        // The second opening shows the depths edited in the first.
        EXPECT_EQ(seen, std::vector<double>(3, 1.5));
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(calls, 2);
    const InclinoGaugeRecord& rp = InclinoModule::InclinoRecords[size_t(p)];
    EXPECT_EQ(rp.CasingTiltCorrection, -1);
    EXPECT_EQ(rp.Surveys[2].CorrectionDepth, 1.5);
    EXPECT_TRUE(rp.Unsaved);
    // Two confirmations in the dialog still make one revision, because the record is written once,
    // on OK.
    EXPECT_EQ(rp.Revision, 1);

    // P confirmed, then Q chosen and cancelled: Q keeps its stored depths.
    auto g = Figure(QStringLiteral("P"));
    // P now has its correction flag set from the first part, so the button can be pressed at once
    // without ticking the box.
    EXPECT_TRUE(Edit(*g, [&](InclinoCtlForm& d) {
        confirm = true;
        Press(d, QStringLiteral("CommandHoseiKeisan"));
        Choose(d.Combo1, 1);
        EXPECT_TRUE(d.CheckHoseiKeisan->isChecked());
        confirm = false;
        Press(d, QStringLiteral("CommandHoseiKeisan"));
        // Q's own stored depths are offered, 2 and a missing value, not the 1.5 just confirmed for
        // P: choosing another inclinometer discards the depths edited so far.
        EXPECT_EQ(seen, (std::vector<double>{2, MissingValue}));
        Press(d, QStringLiteral("OKButton"));
    }));
    const InclinoGaugeRecord& rq = InclinoModule::InclinoRecords[size_t(q)];
    EXPECT_EQ(rq.Surveys[0].CorrectionDepth, 2.0);
    EXPECT_FALSE(rq.Unsaved);

    // Clearing the box clears every correction depth.
    EXPECT_TRUE(Edit(*g, [&](InclinoCtlForm& d) {
        Tick(d.CheckHoseiKeisan);
        EXPECT_FALSE(d.CommandHoseiKeisan->isEnabled());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(rq.CasingTiltCorrection, 0);
    EXPECT_EQ(rq.Surveys[0].CorrectionDepth, MissingValue);
    EXPECT_TRUE(rq.Unsaved);

    // Without the correction dialog the button says so; without a reference date it warns.
    InclinoCtlHooks::ShowCasingTiltCorrection = nullptr;
    EXPECT_FALSE(Edit(*g, [&](InclinoCtlForm& d) {
        // Q's flag is 0 after the last OK, so the box has to be ticked again to enable the button.
        Tick(d.CheckHoseiKeisan);
        messages.clear();
        Press(d, QStringLiteral("CommandHoseiKeisan"));
        // Removes the single mark. The second press then warns about the reference date although
        // the hook is still absent, so that check comes before the one for the hook.
        ClickCell(*d.vaSpread1, 1, InclinoCtlForm::ReferenceColumn);
        Press(d, QStringLiteral("CommandHoseiKeisan"));
        EXPECT_EQ(messages, (QStringList{QStringLiteral("観測日別の測定誤差補正はまだ利用できません。"),
                                         QStringLiteral("基準日が設定されていません。\n")}));
        Press(d, QStringLiteral("CANCELButton"));
    }));
}

// 設定コピー offers the other figures of the sheet being set up that show the
// same inclinometer; their undrawn dates are taken, the figure keeps its name
// until OK. 区間選択 draws the surveys of the period chosen.
TEST_F(InclinoCtlFormTest, PlotDatesComeFromAnotherFigureOfTheSheetOrFromAPeriod)
{
    AddInclino(QStringLiteral("A-0"), 2, 10);
    AddInclino(QStringLiteral("B-1"), 4, 30);
    ColFigure sheet;
    // The sheet takes over the figure and returns a plain pointer, which is valid as long as
    // `sheet` lives. The source must be filled before it is moved in below.
    CFigure* edited = sheet.Add(Figure(QStringLiteral("A-0")));
    auto source = Figure(QStringLiteral("B-1"));
    source->LstDateUndraw.Add(CtlDay0 + 1);
    source->LstDateUndraw.Add(CtlDay0 + 3);
    source->LstDateUndraw.Add(CtlDay0 + 100); // no survey of B-1
    sheet.Add(std::move(source));
    // The copy dialog finds the sheet and the place being edited through these static values, so
    // they are set before the settings open.
    DrawingCheckDataCopier_::TargetLstFigure = &sheet;
    DrawingCheckDataCopier_::TargetRowIndex = 10;
    DrawingCheckDataCopier_::TargetColIndex = 1;
    auto& figure = static_cast<CFigInclino&>(*edited);
    EXPECT_FALSE(Edit(figure, [&](InclinoCtlForm& d) {
        // The figure is on A-0 and the source on B-1. Choosing B-1 in the dialog is what makes the
        // source a figure of the same inclinometer and so one that can be copied from.
        Choose(d.Combo1, 1);
        OnNextModal<CopyUndrawListForm>([](CopyUndrawListForm& copy) {
            auto* view = Child<SpreadGrid>(copy, QStringLiteral("FigSpread"))->findChild<QTableView*>();
            const QPoint cell = view->visualRect(view->model()->index(8, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell);
            // The double click takes the figure and closes the copy dialog, so no button is
            // pressed here.
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell);
        });
        Press(d, QStringLiteral("CommandOtherGraph"));
        // The source leaves out CtlDay0 + 1 and + 3, which are rows 2 and 4; + 100 matches no row
        // of the grid and has no effect.
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 3}));
        Press(d, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(figure.fileName, QStringLiteral("A-0")) << "the figure changes only on OK";

    EXPECT_TRUE(Edit(figure, [&](InclinoCtlForm& d) {
        // The cancelled run left the figure on A-0, so B-1 has to be chosen again.
        Choose(d.Combo1, 1);
        // Empties the selection first, so that the four rows drawn afterwards can come from the
        // period alone.
        Press(d, QStringLiteral("CommandMakeFig2"));
        // The period offered runs from the first to the last survey.
        OnNextModal<TermRangeForm>([](TermRangeForm& period) {
            EXPECT_EQ(period.windowTitle(), QStringLiteral("作図期間指定"));
            SaveShot(period, QStringLiteral("InclinoCtlFormPeriod"));
            Press(period, QStringLiteral("CommandOK"));
        });
        Press(d, QStringLiteral("CommandTermDate"));
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 2, 3, 4}));
        Press(d, QStringLiteral("CommandMakeFig2"));
        OnNextModal<TermRangeForm>([](TermRangeForm& period) { Press(period, QStringLiteral("CommandCancel")); });
        Press(d, QStringLiteral("CommandTermDate"));
        // Cancelling the period keeps the selection as it was, here empty, and OK stores all four
        // survey dates as undrawn.
        EXPECT_TRUE(DrawnRows(*d.vaSpread1).empty());
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(figure.fileName, QStringLiteral("B-1"));
    EXPECT_EQ(figure.LstDateUndraw.count(), 4);
    // `sheet` is a local of this test, so the static pointer must not outlive it.
    DrawingCheckDataCopier_::TargetLstFigure = nullptr;
}

// The soil column and the fonts are edited in their own dialogs on working
// copies: Cancel of the settings leaves them, OK takes them.
TEST_F(InclinoCtlFormTest, TheSoilColumnAndTheFontsReachTheFigureOnlyOnOk)
{
    AddInclino(QStringLiteral("B-1"), 2, 30);
    auto f = Figure(QStringLiteral("B-1"));
    // One layer of the soil column, from 0 to 12 m, gives the clearing something to remove.
    f->HistogramData.SetUpperDepth(0, 0);
    f->HistogramData.SetLowerDepth(0, 12);
    f->HistogramData.SetSoilName(0, QStringLiteral("砂"));
    const QByteArray before = Bytes(*f);
    answer = QMessageBox::Yes; // to clearing the column
    // The same edits are made twice, once ended by Cancel and once by OK, so the difference
    // between the two results comes from the closing button. Each inner action is registered just
    // before the press that opens its dialog.
    const auto edit = [](InclinoCtlForm& d) {
        OnNextModal<HistogramMakingForm>([](HistogramMakingForm& column) {
            // The column dialog is given the drill depth of the chosen inclinometer, 30 m.
            EXPECT_EQ(column.BoringDepth, 30.0);
            SaveShot(column, QStringLiteral("InclinoCtlFormSoilColumn"));
            Press(column, QStringLiteral("CmdClear"));
            Press(column, QStringLiteral("cmdOK"));
        });
        Press(d, QStringLiteral("CommandMakeHist"));
        OnNextModal<FontStyleForm>([](FontStyleForm& font) {
            SaveShot(font, QStringLiteral("InclinoCtlFormFont"));
            Child<QComboBox>(font, QStringLiteral("ExCombo1"))->setCurrentIndex(3);
            Press(font, QStringLiteral("CommandOK"));
        });
        Press(d, QStringLiteral("Command2"));
    };
    EXPECT_FALSE(Edit(*f, [&](InclinoCtlForm& d) {
        edit(d);
        Press(d, QStringLiteral("CANCELButton"));
    }));
    EXPECT_EQ(Bytes(*f), before);
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        edit(d);
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_TRUE(f->HistogramData.SoilName(0).isEmpty());
    EXPECT_NE(Bytes(*f), before);
}

// Stored values that would divide by zero or never end leave the dialog
// usable: no drill depth, a figure no taller than its title band, a zero
// displacement scale, a step of 0 from a damaged record.
TEST_F(InclinoCtlFormTest, DegenerateStoredValuesLeaveTheDialogUsable)
{
    // Two ways of having no usable drill depth, a missing value and 0, one for opening and one for
    // choosing from the list.
    AddInclino(QStringLiteral("A-0"), 5, MissingValue);
    AddInclino(QStringLiteral("B-1"), 5, 0);
    auto f = Figure(QStringLiteral("A-0"));
    f->DrawDepth = 0;
    f->MoveRate = 0;
    f->DrawFigFromDateStd = 0;
    // Taking the title band from the height gives 15 - 20 = -5 mm, so no depth scale can be worked
    // out from it.
    f->SetHeight(15); // not taller than the 20 mm title band
    EXPECT_TRUE(Edit(*f, [&](InclinoCtlForm& d) {
        EXPECT_TRUE(d.Text2->text().isEmpty());
        EXPECT_TRUE(d.Text3->text().isEmpty());
        EXPECT_TRUE(d.Text5->text().isEmpty());
        ClickCell(*d.vaSpread1, 3, InclinoCtlForm::ReferenceColumn);
        Press(d, QStringLiteral("CommandMakeFig3"));
        // Row 1 is marked at opening and the click adds row 3. A step of 0 would never move on
        // from a mark; the outcome is that of a step of 1, with all five rows drawn.
        EXPECT_EQ(DrawnRows(*d.vaSpread1), (std::vector<int32_t>{1, 2, 3, 4, 5}));
        Choose(d.Combo1, 1);
        EXPECT_TRUE(d.Text2->text().isEmpty());
        // Run after B-1 was chosen as well, so a division by its drill depth of 0 would show up as
        // inf or nan in one of these boxes.
        for (QLineEdit* box : {d.Text2, d.Text3, d.Text5, d.txtMePitch, d.txtMeSubPitch})
            EXPECT_FALSE(box->text().contains(u"inf") || box->text().contains(u"nan")) << box->text().toStdString();
        Press(d, QStringLiteral("OKButton"));
    }));
    EXPECT_EQ(f->MoveRate, 0.0) << "an empty scale keeps the stored one";
    EXPECT_EQ(f->DrawDepth, 0.0);
}

} // namespace
