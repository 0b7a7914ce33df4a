// The multi-layer entry window driven by keys and clicks over a gauge "M1"
// (drilled 20 m) in memory.

#include "DepthFormFixture.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "document/dates/DateForm.h"
#include "document/dates/DateRangeForm.h"
#include "instruments/multilayer/entry/StratumForm.h"
#include "instruments/water/WaterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryFormHooks.h"

#include "../MultiLayerFixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using GridTyping::CellText;

// Both texts are the first part of a refusal message. The tests append "\r入力範囲(...)" with the
// permitted range, so a check covers the reason and the limits together.
const QString Precision = QStringLiteral("値の精度が有効ではありません。");
const QString OutOfRange = QStringLiteral("値が有効範囲にありません。");

// Every test uses gauge record 0. Surveys and header values go into the record first, then Open()
// shows the form on them, then Unlock() if the test edits depths. The order matters because the
// window reads the record when it opens and locks the depths if it finds a survey.
class StratumFormTest : public DepthFormFixture<StratumForm, MultiLayerFixture, 3> {
protected:
    void SetUp() override
    {
        DepthFormFixture::SetUp();
        // The index comes from the module, but the rest of the class assumes it is 0, because
        // Rec() without an argument reads Entry(0).
        const int32_t index = StratumModule::NewStratumGauge(QStringLiteral("M1"));
        // The drilled depth is the upper limit for typed depths, which is why the messages below
        // read "-9.99～20.00".
        Rec(index).Header.DrillDepth = 20;
        // With 1 the form labels the readings 累積; with 0 it labels them 前回差. The opening test
        // checks both.
        Rec(index).Header.ValueMode = 1;
        Rec(index).Loaded = true;
    }

    static StratumGaugeRecord& Rec() { return Entry(0); }
    static StratumGaugeRecord& Rec(int32_t index) { return Entry(index); }

    // A survey at the date with `rows` rows: depth 0.5 (r + 1), value r + 0.5.
    static void AddSurvey(double date, int32_t rows, const QString& remark = {})
    {
        // Pairs of depth and value, so row index 2 gives 0.5 * 3 = 1.5 and 2.5.
        std::vector<std::pair<double, double>> cells;
        for (int32_t r = 0; r < rows; ++r)
            cells.emplace_back(0.5 * (r + 1), r + 0.5);
        StratumGaugeRecord& record = Rec();
        // Surveys carries one spare element behind the real ones. It has to come off before the
        // push, or it would end up between two surveys and be counted as one.
        if (!record.Surveys.empty())
            record.Surveys.pop_back(); // the spare
        record.Surveys.push_back(MakeSurvey(date, cells, remark));
        // Counted before the new spare is added, which keeps Surveys.size() == SurveyCount + 1.
        // The survey is appended without sorting, so callers add dates in ascending order.
        record.SurveyCount = int32_t(record.Surveys.size());
        record.Surveys.emplace_back();
    }

    // The paired water-level gauge of the same name.
    static WaterGaugeRecord& AddWater(std::vector<ObservationPoint> points)
    {
        // This header flag goes with the water gauge. Tests that don't call AddWater leave it
        // unset and find the level box Text1 hidden.
        Rec().Header.WaterObserve = -1;
        // The pairing is by name, so this has to be the name the stratum gauge was given in SetUp.
        const int32_t w = WaterModule::NewWaterGauge(QStringLiteral("M1"));
        WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(w)];
        gauge.Loaded = true;
        // Three digits set the precision of the level box: 1.75 is shown as "1.750" and a typed
        // "1.2345" is refused.
        gauge.Header.DecimalDigits = 3;
        gauge.Points = std::move(points);
        // PointCount is kept separately from the vector, so a test that pushes points afterwards
        // must update it too. The returned reference points into WaterRecords and is invalid once
        // that container is cleared.
        gauge.PointCount = int32_t(gauge.Points.size());
        return gauge;
    }

    void Open(const QString& name = QStringLiteral("M1")) { Show(new StratumForm(name, 1)); }

    // Looks the survey up by CurrentDate at each call, so it follows the form as it browses. There
    // must be a survey on that date, so it can't be used on an emptied gauge.
    StratumSurvey& Shown() { return Rec().Surveys[size_t(StratumModule::FindSurveyAtDate(Rec().CurrentDate, 0))]; }
    // Copies the first RowCount entries, the rows in use. Being a copy, the result can be held and
    // compared after later edits.
    std::vector<double> Depths() { return {Shown().Depth.begin(), Shown().Depth.begin() + Shown().RowCount}; }
    std::vector<double> Values() { return {Shown().Value.begin(), Shown().Value.begin() + Shown().RowCount}; }
    // For use after opening on a survey, when Check1 is ticked. The click toggles the box, so a
    // second call would lock the depths again. The ASSERT leaves this helper alone; the calling
    // test continues after a failure.
    void Unlock()
    {
        ClickBox(form->Check1);
        ASSERT_FALSE(form->Check1->isChecked());
    }
};

TEST_F(StratumFormTest, OpeningShowsTheLatestSurveyWithItsDatesAndTheDepthsLocked)
{
    AddSurvey(Day(2020, 5, 12), 3, QStringLiteral("初回"));
    AddSurvey(Day(2021, 3, 5), 3);
    AddSurvey(Day(2021, 4, 1), 3, QStringLiteral("最新"));
    // Starts on the oldest date, so the next check proves that opening moves to the latest survey
    // and doesn't keep the stored date.
    Rec().CurrentDate = Day(2020, 5, 12);
    Rec().Header.PipeHeight = 0.35;
    Open();
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 4, 1));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M1  (2020/05/12～2021/04/01)"));
    // Two years, 2020 and 2021. Combo2 lists the month-days of the chosen year alone, here 03/05
    // and 04/01, so it also counts 2 although there are three surveys.
    EXPECT_EQ(form->Combo1->count(), 2);
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("2021"));
    EXPECT_EQ(form->Combo2->count(), 2);
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("04/01"));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("累積"));
    EXPECT_EQ(form->Text2->text(), QStringLiteral("最新"));
    EXPECT_EQ(form->PipeHeightEdit->text(), QStringLiteral("0.350"));
    EXPECT_FALSE(form->Text1->isVisible()) << "no paired water level";
    // Command2 steps to the earlier date and Command1 to the later one. On the latest survey there
    // is nothing later, so Command1 is disabled.
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Check1->isChecked());
    EXPECT_FALSE(form->ComDepth->isEnabled());
    EXPECT_EQ(Grid().MaxCols(), 2);
    EXPECT_EQ(Grid().MaxRows(), 1000);
    // Row 2 was made from r = 1: depth 0.5 * 2 = 1.00 with two decimals, value 1 + 0.5 = 1.5 with
    // one.
    EXPECT_EQ(CellText(Grid(), 2, 1), QStringLiteral("1.00"));
    EXPECT_EQ(CellText(Grid(), 2, 2), QStringLiteral("1.5"));
    // Row 4 lies past the three rows of the survey and is blank, although the grid has 1000 rows.
    EXPECT_EQ(CellText(Grid(), 4, 1), QString());
    // Opening moved CurrentDate, and that must not count as a change to the gauge.
    EXPECT_FALSE(Rec().Changed);
    SaveShot(*form, QStringLiteral("StratumForm"));

    // The year list walks to the first month-day of the year, "<" and ">" step.
    ChooseEntry(form->Combo1, 0);
    EXPECT_EQ(Rec().CurrentDate, Day(2020, 5, 12));
    EXPECT_EQ(form->Text2->text(), QStringLiteral("初回"));
    EXPECT_FALSE(form->Command2->isEnabled());
    // The step crosses from 2020 into 2021, so the month-day list has to be refilled for the new
    // year as well.
    Press(*form, QStringLiteral("Command1"));
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 3, 5));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("03/05"));
    EXPECT_FALSE(Rec().Unsaved) << "browsing changes nothing";

    // The depths are locked.
    GridTyping::TypeEnter(Grid(), 1, 1, QStringLiteral("9"));
    // 9 is inside the range up to 20, so the lock is the sole reason for the old 0.5 to remain.
    EXPECT_EQ(Shown().Depth[0], 0.5);

    // A new name comes from the property dialog with the window open.
    Rec().Header.Name = OpenGenba.NameList[KindStratum][0] = QStringLiteral("M2");
    // The name is held in the header, the name list and this property. All three are changed
    // before SetDate() rebuilds the title from them.
    form->setProperty("InfoName", QStringLiteral("M2"));
    form->SetDate();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M2  (2020/05/12～2021/04/01)"));
    EXPECT_EQ(form->InfoName(), QStringLiteral("M2"));
    // Puts the old name back, because the Open() further down looks for "M1".
    Rec().Header.Name = OpenGenba.NameList[KindStratum][0] = QStringLiteral("M1");

    // Differences to the previous survey are named so.
    delete form.data();
    Rec().Header.ValueMode = 0;
    Open();
    EXPECT_EQ(form->Label3->text(), QStringLiteral("前回差"));
}

TEST_F(StratumFormTest, AddedDatesTakeTheirNeighboursDepthsAndAUsedDateIsRefused)
{
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M1"));
    // Without a survey there is nothing to edit, delete or print, so these are disabled. Adding a
    // date remains possible and is the way out of this state.
    for (QWidget* w : std::initializer_list<QWidget*>{form->Combo1, form->Combo2, form->StratumSpread, form->ComDel,
                                                      form->ComDate, form->ComDepth, form->Check1,
                                                      form->ComInsertCell, form->ComDeleteCell, form->ComDeleteRange,
                                                      form->ComPrn, form->Text2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form->ComAdd->isEnabled());
    SaveShot(*form, QStringLiteral("StratumFormEmpty"));

    DateDialogValue = NoDate;
    // The handler is registered before the button is pressed, because the press does not return
    // until the modal calendar has closed.
    OnNextModal<DateForm>([](DateForm& calendar) {
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("多層移動量計の観測日追加"));
        calendar.SysDate = Day(2021, 3, 5);
        Press(calendar, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComAdd"));
    // The calendar took the activation. The form is made active again so that the key presses
    // below reach its grid.
    QApplication::setActiveWindow(form);
    ASSERT_EQ(Rec().SurveyCount, 1);
    EXPECT_EQ(Rec().Surveys[0].RowCount, 0) << "the first survey has no rows";
    EXPECT_TRUE(Rec().Unsaved);
    EXPECT_TRUE(form->StratumSpread->isEnabled());
    EXPECT_FALSE(form->Check1->isChecked()) << "only opening on a survey locks the depths";
    // The reading 4 is there to show that added dates copy depths but not readings: the new
    // surveys must hold MissingValue where this one holds 4.
    GridTyping::TypeEnter(Grid(), 1, 2, QStringLiteral("4"));
    GridTyping::TypeEnter(Grid(), 1, 1, QStringLiteral("1.5"));
    GridTyping::TypeEnter(Grid(), 2, 1, QStringLiteral("3"));

    // After the first: from the one before; before all: from the one after.
    PickDate("ComAdd", Day(2021, 4, 1));
    // This date goes in front of the others, so the surveys are then 2021/01/01, 2021/03/05 and
    // 2021/04/01. Indexes 0 and 2 are the added ones checked in the loop.
    PickDate("ComAdd", Day(2021, 1, 1));
    ASSERT_EQ(Rec().SurveyCount, 3);
    for (int32_t s : {0, 2}) {
        const StratumSurvey& added = Rec().Surveys[size_t(s)];
        ASSERT_EQ(added.RowCount, 2) << s;
        EXPECT_EQ(added.Depth[0], 1.5) << s;
        EXPECT_EQ(added.Depth[1], 3.0) << s;
        EXPECT_EQ(added.Value[0], MissingValue) << s;
    }
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 1, 1));
    EXPECT_EQ(CellText(Grid(), 2, 1), QStringLiteral("3.00"));

    messages.clear();
    PickDate("ComAdd", Day(2021, 3, 5));
    EXPECT_EQ(messages, QStringList{QStringLiteral("その観測日はすでに登録されています。")});
    EXPECT_EQ(Rec().SurveyCount, 3);
    messages.clear();
    // The form is on 2021/01/01. Moving it onto the existing 2021/04/01 is refused with the same
    // message as adding a date twice, and the survey keeps its date.
    PickDate("ComDate", Day(2021, 4, 1));
    EXPECT_EQ(messages, QStringList{QStringLiteral("その観測日はすでに登録されています。")});
    EXPECT_EQ(Rec().Surveys[0].SurveyDate, Day(2021, 1, 1));
}

TEST_F(StratumFormTest, TypedCellsAreCheckedStoredAndShownAsStored)
{
    AddSurvey(Day(2021, 3, 5), 5);
    Open();
    Unlock();
    // The cases run in order on the same survey. Depths take two decimals and readings one; a
    // trailing zero as in "1.230" does not count against the precision, and -9999.9 shows that the
    // limit itself is accepted. A refused entry goes back to the stored value.
    struct Case {
        int32_t row, col;
        QString typed;
        QString message; // empty: accepted
        QString shown;
    } cases[] = {
        {1, 1, QStringLiteral("1.234"), Precision + QStringLiteral("\r入力範囲(-9.99～20.00)"), QStringLiteral("0.50")},
        {1, 1, QStringLiteral("20.5"), OutOfRange + QStringLiteral("\r入力範囲(-9.99～20.00)"), QStringLiteral("0.50")},
        {1, 1, QStringLiteral("1.230"), QString(), QStringLiteral("1.23")},
        {2, 2, QStringLiteral("10000"), OutOfRange + QStringLiteral("\r入力範囲(-9999.9～9999.9)"), QStringLiteral("1.5")},
        {2, 2, QStringLiteral("-2.25"), Precision + QStringLiteral("\r入力範囲(-9999.9～9999.9)"), QStringLiteral("1.5")},
        {2, 2, QStringLiteral("-9999.9"), QString(), QStringLiteral("-9999.9")},
    };
    for (const Case& c : cases) {
        messages.clear();
        GridTyping::TypeEnter(Grid(), c.row, c.col, c.typed);
        // value(0) gives an empty string when the list is empty, so accepted cases are compared
        // with "no message" without a branch.
        EXPECT_EQ(messages.value(0), c.message) << c.typed.toStdString();
        EXPECT_EQ(CellText(Grid(), c.row, c.col), c.shown) << c.typed.toStdString();
    }
    EXPECT_EQ(Shown().Depth[0], 1.23);
    EXPECT_EQ(Shown().Value[1], -9999.9);

    // The same depth written otherwise changes nothing.
    Rec().Unsaved = Rec().Changed = false;
    // Row 5 already holds 0.5 * 5 = 2.5. The comparison is by number and not by text, so the
    // record stays unmarked.
    GridTyping::TypeEnter(Grid(), 5, 1, QStringLiteral("2.5"));
    EXPECT_EQ(CellText(Grid(), 5, 1), QStringLiteral("2.50"));
    EXPECT_FALSE(Rec().Unsaved) << "2.5 over 2.50";
    // A depth above the row before it, or equal to another, stays in its row.
    GridTyping::TypeEnter(Grid(), 5, 1, QStringLiteral("0.5"));
    EXPECT_EQ(Shown().Depth[4], 0.5);

    // A value in row 8 of 5 rows: 8 rows, 6 and 7 empty; clearing it again shortens.
    GridTyping::TypeEnter(Grid(), 8, 2, QStringLiteral("7"));
    ASSERT_EQ(Shown().RowCount, 8);
    // Indexes count from 0: Depth[5] is row 6, Value[6] is row 7 and Value[7] is the typed row 8.
    EXPECT_EQ(Shown().Depth[5], MissingValue);
    EXPECT_EQ(Shown().Value[6], MissingValue);
    EXPECT_EQ(Shown().Value[7], 7);
    GridTyping::Activate(Grid(), 8, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    // Rows 6 and 7 are empty too, so the count falls past them to row 5, the last row with
    // content.
    EXPECT_EQ(Shown().RowCount, 5);
    EXPECT_TRUE(Rec().Unsaved);

    // Without a drilled depth every typed depth is refused.
    Rec().Header.DrillDepth = MissingValue;
    // Sets the grid up again after the header was changed behind the form's back.
    form->SetStratumSpread();
    messages.clear();
    GridTyping::TypeEnter(Grid(), 1, 1, QStringLiteral("1"));
    // There is no upper limit to print, so the range ends after "～".
    EXPECT_EQ(messages.value(0), OutOfRange + QStringLiteral("\r入力範囲(-9.99～)"));
}

TEST_F(StratumFormTest, EnterMovesByTheChosenDirection)
{
    AddSurvey(Day(2021, 3, 5), 5);
    // Row 4 is left without a depth to separate two cases below: after the reading in row 2, Enter
    // goes to the reading in row 3, but after the one in row 3 it stops at the missing depth in
    // row 4.
    Rec().Surveys[0].Depth[3] = MissingValue;
    Open();
    Unlock();
    // Direction 0 moves down within the column. Direction 1 moves across, from depth to reading
    // and then to the next row; in row 1000 there is no next row, so the cursor stays.
    struct Case {
        int16_t direction;
        int32_t row, col;
        int32_t toRow, toCol;
    } cases[] = {
        {0, 3, 2, 4, 2},       {0, 2, 1, 3, 1},       {1, 2, 1, 2, 2},
        {1, 2, 2, 3, 2},       {1, 3, 2, 4, 1},       {1, 1000, 2, 1000, 2},
    };
    for (const Case& c : cases) {
        ProgramSettings.EnterDirection[3] = c.direction;
        GridTyping::TypeEnter(Grid(), c.row, c.col, QStringLiteral("1"));
        EXPECT_EQ(Grid().ActiveRow(), c.toRow) << c.direction << " " << c.row << "," << c.col;
        EXPECT_EQ(Grid().ActiveCol(), c.toCol) << c.direction << " " << c.row << "," << c.col;
    }
}

TEST_F(StratumFormTest, InsertingAndDeletingCellsShiftTheRowsBelow)
{
    AddSurvey(Day(2021, 3, 5), 10);
    Open();
    Unlock();
    const std::vector<double> depths = Depths();
    const std::vector<double> values = Values();
    // Column -1 selects whole rows, here rows 3 and 4, so depths and readings shift together.
    Select(3, -1, 4, -1);
    Press(*form, QStringLiteral("ComInsertCell"));
    ASSERT_EQ(Shown().RowCount, 12);
    EXPECT_EQ(Shown().Depth[2], MissingValue);
    EXPECT_EQ(Shown().Value[3], MissingValue);
    // Two rows went in at index 2, so the old entries from index 2 on now start at index 4, and
    // the old row 10 with depth 5.00 is row 12.
    EXPECT_EQ(std::vector<double>(Shown().Depth.begin() + 4, Shown().Depth.begin() + 12),
              std::vector<double>(depths.begin() + 2, depths.end()));
    EXPECT_EQ(CellText(Grid(), 12, 1), QStringLiteral("5.00"));
    EXPECT_EQ(CellText(Grid(), 3, 2), QString());

    messages.clear();
    Select(3, -1, 4, -1);
    Press(*form, QStringLiteral("ComDeleteCell"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("選択範囲内の値を削除し、上にシフトします。")});
    // Deleting the two inserted blank rows undoes the insert exactly, for both columns.
    EXPECT_EQ(Depths(), depths);
    EXPECT_EQ(Values(), values);
    Select(3, -1, 4, -1);
    Press(*form, QStringLiteral("ComDeleteCell"));
    ASSERT_EQ(Shown().RowCount, 8);
    // Old rows 3 and 4 are gone, so index 2 now holds old row 5, 0.5 * 5 = 2.5. The count is 10 -
    // 2 = 8.
    EXPECT_EQ(Shown().Depth[2], 2.5);
    EXPECT_EQ(CellText(Grid(), 8, 1), QStringLiteral("5.00"));
    EXPECT_EQ(CellText(Grid(), 9, 1), QString());

    // With the depths locked only the readings move.
    ClickBox(form->Check1);
    // The selection covers both columns on purpose: the lock, and not the selection, must keep the
    // depth column still.
    Select(1, 1, 1, 2);
    Press(*form, QStringLiteral("ComInsertCell"));
    EXPECT_EQ(Shown().Depth[0], 0.5);
    EXPECT_EQ(Shown().Value[0], MissingValue);
    EXPECT_EQ(Shown().Value[1], 0.5);

    // An insert that would pass row 1000 does nothing; 991 + 9 reach it exactly.
    Rec().Unsaved = false;
    StratumModule::ResizeSurveyRows(Shown(), 991);
    // Gives row 991 a reading, so that it is in use and an insert would really push content
    // downwards.
    Shown().Value[990] = 1;
    // Ten rows would need 991 + 10 = 1001, one too many, so the count and the unsaved flag stay as
    // they were.
    Select(1, 2, 10, 2);
    Press(*form, QStringLiteral("ComInsertCell"));
    EXPECT_EQ(Shown().RowCount, 991);
    EXPECT_FALSE(Rec().Unsaved);
    Select(1, 2, 9, 2);
    Press(*form, QStringLiteral("ComInsertCell"));
    EXPECT_EQ(Shown().RowCount, 1000);
}

TEST_F(StratumFormTest, PastedTextIsCheckedAndClearingAsksForMoreThanOneCell)
{
    AddSurvey(Day(2021, 3, 5), 3);
    Open();
    Unlock();
    // 300 keeps the old depth; 1.238 is cut to 1.23; letters keep the value; LF alone ends a line too.
    QGuiApplication::clipboard()->setText(QStringLiteral("300\t7.5\r\n1.238\tabc\n4.25\t5\r\n"));
    // Activate gives the grid the keyboard focus that Ctrl+V needs. The paste starts at the
    // selected cell, so the three lines go to rows 2, 3 and 4.
    GridTyping::Activate(Grid(), 2, 1);
    Select(2, 1, 2, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(messages.value(0), QStringLiteral("貼り付け値が無効な場合は前の入力値に自動的に戻ります"));
    // Row 2 keeps 1.0 in place of 300, row 3 becomes 1.23 and row 4 is new with 4.25, which
    // extends the survey from three rows to four.
    EXPECT_EQ(Depths(), (std::vector<double>{0.5, 1.0, 1.23, 4.25}));
    EXPECT_EQ(Values(), (std::vector<double>{0.5, 7.5, 2.5, 5}));
    EXPECT_EQ(CellText(Grid(), 2, 1), QStringLiteral("1.00"));
    EXPECT_EQ(CellText(Grid(), 5, 1), QString()) << "three lines, three rows";

    // A pasted depth above the drilled depth is taken; typed it would not be.
    QGuiApplication::clipboard()->setText(QStringLiteral("250"));
    Select(1, 1, 1, 1);
    form->SpreadPasteStratum();
    EXPECT_EQ(Shown().Depth[0], 250);

    // Rows past row 1000 or a third column are refused whole, with a message.
    const std::vector<double> before = Values();
    for (const QString& text : {QStringLiteral("1\r\n2\r\n3\r\n"), QStringLiteral("1\t2\t3")}) {
        messages.clear();
        QGuiApplication::clipboard()->setText(text);
        // Three lines from row 999 would reach row 1001. The one-line text starts in row 1, so
        // there it is the columns that don't fit: it begins in column 2 and is three wide.
        const int32_t row = text.contains(u'\n') ? 999 : 1;
        Select(row, 2, row, 2);
        form->SpreadPasteStratum();
        EXPECT_EQ(messages, QStringList{QStringLiteral("貼り付ける値が入力欄の範囲(1000行、2列)に収まりません。")});
        EXPECT_EQ(Values(), before);
    }
    // An empty clipboard stores nothing.
    Rec().Unsaved = false;
    QGuiApplication::clipboard()->clear();
    Select(1, 2, 1, 2);
    form->SpreadPasteStratum();
    EXPECT_FALSE(Rec().Unsaved);
    EXPECT_EQ(Values(), before);

    // One cell is cleared at once; two ask first, and Cancel keeps them.
    messages.clear();
    Select(1, 2, 1, 2);
    form->ClearStratumSpread();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Shown().Value[0], MissingValue);
    // The answer given to the next question box. It stays in force until it is set again, hence
    // the Ok before the last clear.
    answer = QMessageBox::Cancel;
    Select(2, 2, 3, 2);
    form->ClearStratumSpread();
    EXPECT_EQ(messages, QStringList{QStringLiteral("選択範囲内の値をクリアします。")});
    EXPECT_EQ(Shown().Value[1], 7.5);
    answer = QMessageBox::Ok;
    // Both cells of row 4 are cleared. With its depth and reading gone, the last row no longer
    // counts and three rows remain.
    Select(4, 1, 4, 2);
    form->ClearStratumSpread();
    EXPECT_EQ(Shown().RowCount, 3) << "the cleared last row goes";
}

TEST_F(StratumFormTest, AnotherSitesGaugeOnlyShowsAndCopies)
{
    // The leading "<" makes the form treat the gauge as another site's. The header and the name
    // list must agree, and the form is opened under the same name.
    Rec().Header.Name = QStringLiteral("<M1");
    OpenGenba.NameList[KindStratum][0] = QStringLiteral("<M1");
    AddSurvey(Day(2021, 3, 5), 3);
    Open(QStringLiteral("<M1"));
    for (QWidget* w : std::initializer_list<QWidget*>{form->ComAdd, form->ComDel, form->ComDate, form->ComDepth,
                                                      form->ComInput, form->ComInsertCell, form->ComDeleteCell,
                                                      form->ComDeleteRange, form->Check1, form->CheckUseFollow})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form->ComLoad->isEnabled());
    EXPECT_TRUE(form->ComPrn->isEnabled());
    // The remark is read-only and not disabled.
    EXPECT_TRUE(form->Text2->isReadOnly());
    SaveShot(*form, QStringLiteral("StratumFormRefer"));
    // "5" differs from the cell's 0.5, so it reveals both failures: a paste would change the cell
    // to 5, and a cut would replace the clipboard text.
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    GridTyping::Activate(Grid(), 1, 2);
    for (Qt::Key key : {Qt::Key_Delete, Qt::Key_V, Qt::Key_X})
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
    EXPECT_EQ(Shown().Value[0], 0.5);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // Trimmed because the check concerns the cell's text and not a line end that copying may add.
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("0.5"));
    EXPECT_FALSE(Rec().Unsaved);
}

TEST_F(StratumFormTest, RemarksAreCountedInBytesOfTheJapaneseCodePage)
{
    AddSurvey(Day(2021, 3, 5), 1);
    Open();
    // U+3042 takes two bytes in the Japanese code page: 15 of them fill the 30 bytes, 16 need 32
    // and are refused. The order matters, since the refused case expects the 15 characters
    // accepted just before it.
    struct Case {
        QString typed;
        bool accepted;
    } cases[] = {{QString(30, QLatin1Char('a')), true}, {QString(15, QChar(0x3042)), true},
                 {QString(16, QChar(0x3042)), false}};
    for (const Case& c : cases) {
        messages.clear();
        TypeInto(form->Text2, c.typed);
        // Clicking another control takes the focus away from the remark, and that is when the text
        // is checked and stored.
        ClickInto(form->Check1);
        EXPECT_EQ(Shown().Remark, c.accepted ? c.typed : QString(15, QChar(0x3042)));
        EXPECT_EQ(messages.value(0), c.accepted ? QString() : OutOfRange + QStringLiteral("\r入力範囲(半角30文字)"));
    }
    EXPECT_TRUE(Rec().Unsaved);
}

TEST_F(StratumFormTest, TheWaterLevelIsShownAddedOnlyWhenTypedAndLockedWithoutItsGauge)
{
    AddSurvey(Day(2021, 3, 5), 2);
    AddSurvey(Day(2021, 3, 6), 2);
    WaterGaugeRecord& gauge = AddWater({ObservationPoint{Day(2021, 3, 5), 1.25, {}}});
    gauge.PipeType = 1;
    // The box shows the reading plus the pipe height, 1.25 + 0.5 = 1.750, and a typed level is
    // stored the other way round, 3.00 - 0.5 = 2.5.
    gauge.Header.PipeHeight = 0.5;
    Open();
    EXPECT_TRUE(form->Text1->isVisible());
    EXPECT_TRUE(form->Text1->isEnabled());
    EXPECT_EQ(form->Text1->text(), QString()) << "no reading on the latest date";
    // One step back to 2021/03/05, the date that has a reading; Command1 then returns to the date
    // without one.
    Press(*form, QStringLiteral("Command2"));
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1.750"));
    Press(*form, QStringLiteral("Command1"));
    EXPECT_EQ(gauge.PointCount, 1) << "looking at a date adds no reading";
    EXPECT_FALSE(gauge.Unsaved);

    TypeInto(form->Text1, QStringLiteral("3.00"));
    ClickInto(form->Text2);
    ASSERT_EQ(gauge.PointCount, 2);
    EXPECT_EQ(gauge.Points[1].date, Day(2021, 3, 6));
    EXPECT_EQ(gauge.Points[1].value, 2.5);
    EXPECT_TRUE(gauge.Unsaved);
    EXPECT_FALSE(Rec().Unsaved) << "the level is the water gauge's";
    messages.clear();
    TypeInto(form->Text1, QStringLiteral("1000"));
    ClickInto(form->Text2);
    EXPECT_EQ(messages.value(0), OutOfRange + QStringLiteral("\r入力範囲(-99.999～999.999)"));
    messages.clear();
    TypeInto(form->Text1, QStringLiteral("1.2345"));
    ClickInto(form->Text2);
    EXPECT_EQ(messages.value(0), Precision + QStringLiteral("\r入力範囲(-99.999～999.999)"));
    // Neither refused entry touched the reading stored before them.
    EXPECT_EQ(gauge.Points[1].value, 2.5);

    // With the paired gauge gone the rows are still shown and no level can be typed.
    WaterModule::WaterRecords.clear();
    // The records and the name list are emptied together so that no name is left without its
    // record. The gauge reference is dead from here on.
    OpenGenba.NameList[KindWater].clear();
    form->SetDate();
    EXPECT_EQ(CellText(Grid(), 2, 1), QStringLiteral("1.00"));
    EXPECT_FALSE(form->Text1->isEnabled());
    EXPECT_TRUE(form->Text1->text().isEmpty());
}

TEST_F(StratumFormTest, AChangedDateKeepsItsRowsAndTakesItsWaterLevelAlongInDateOrder)
{
    // Day n gets n rows and the remark "dn", so a survey can be recognised after its position in
    // the list has changed.
    for (int day = 1; day <= 4; ++day)
        AddSurvey(Day(2024, 5, day), day, QStringLiteral("d%1").arg(day));
    WaterGaugeRecord& gauge = AddWater({});
    for (int day = 1; day <= 4; ++day)
        gauge.Points.push_back(ObservationPoint{Day(2024, 5, day), double(day), {}});
    // The points were pushed straight into the vector, so the count has to be set by hand.
    gauge.PointCount = 4;
    Open();
    Press(*form, QStringLiteral("Command2"));
    Press(*form, QStringLiteral("Command2"));
    ASSERT_EQ(Rec().CurrentDate, Day(2024, 5, 2));

    OnNextModal<DateForm>([](DateForm& calendar) {
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("多層移動量計の観測日変更"));
        calendar.SysDate = Day(2024, 5, 20);
        Press(calendar, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComDate"));
    ASSERT_EQ(Rec().SurveyCount, 4);
    EXPECT_EQ(Rec().Surveys.size(), 5u) << "the spare stays behind the last survey";
    EXPECT_EQ(Rec().Surveys[3].SurveyDate, Day(2024, 5, 20));
    EXPECT_EQ(Rec().Surveys[3].RowCount, 2);
    EXPECT_EQ(Rec().Surveys[3].Remark, QStringLiteral("d2"));
    // 2024/05/03 moved up into the place that 2024/05/02 left, while the moved survey went to the
    // end.
    EXPECT_EQ(Rec().Surveys[1].SurveyDate, Day(2024, 5, 3));
    EXPECT_EQ(Rec().CurrentDate, Day(2024, 5, 20));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("05/20"));
    EXPECT_TRUE(Rec().Unsaved);
    // The level follows, back into date order, and is saved with its gauge.
    ASSERT_EQ(gauge.Points.size(), 4u);
    EXPECT_EQ(gauge.Points[3].date, Day(2024, 5, 20));
    // The value 2 identifies it as the reading that belonged to 2024/05/02. It is shown as 2.000,
    // with no pipe height set in this test.
    EXPECT_EQ(gauge.Points[3].value, 2);
    EXPECT_EQ(gauge.Points[1].date, Day(2024, 5, 3));
    EXPECT_TRUE(gauge.Unsaved);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("2.000"));
}

TEST_F(StratumFormTest, DeletingDatesByPeriodMarksTheGaugeAndCanEmptyIt)
{
    for (int day = 1; day <= 4; ++day)
        AddSurvey(Day(2024, 5, day), 1);
    Open();
    answer = QMessageBox::Yes;
    // A period between surveys holds none: nothing changes.
    OnNextModal<DateRangeForm>([](DateRangeForm& dialog) { dialog.reject(); });
    Press(*form, QStringLiteral("ComDeleteRange"));
    // Rejecting the dialog leaves all four surveys and sets no flag.
    EXPECT_EQ(Rec().SurveyCount, 4);
    EXPECT_FALSE(Rec().Unsaved);

    // Ends equal to survey dates go with them.
    DeleteRange(QStringLiteral("2024/05/02"), QStringLiteral("2024/05/03"));
    ASSERT_EQ(Rec().SurveyCount, 2);
    // Two surveys and the spare: deletion keeps the same layout as adding.
    EXPECT_EQ(Rec().Surveys.size(), 3u);
    EXPECT_EQ(Rec().Surveys[1].SurveyDate, Day(2024, 5, 4));
    EXPECT_EQ(Rec().CurrentDate, Day(2024, 5, 4));
    EXPECT_TRUE(Rec().Unsaved) << "the deleted surveys must be saved as gone";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M1  (2024/05/01～2024/05/04)"));

    DeleteRange(QStringLiteral("2024/05/01"), QStringLiteral("2024/05/04"));
    EXPECT_EQ(Rec().SurveyCount, 0);
    EXPECT_EQ(Rec().CurrentDate, -657434.0);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("多層移動量計 - M1"));
    // The form goes back to the state of a gauge opened without surveys, with a plain title, a
    // disabled grid and blank cells.
    EXPECT_FALSE(form->StratumSpread->isEnabled());
    EXPECT_EQ(CellText(Grid(), 1, 1), QString());
}

TEST_F(StratumFormTest, ClosingRedrawsOnlyAfterAChange)
{
    AddSurvey(Day(2021, 3, 5), 2);
    AddSurvey(Day(2021, 3, 6), 2);
    int redraws = 0;
    // Counts the redraw requests, so that a close without changes can be told from one after
    // changes.
    EntryFormHooks::RedrawSheets = [&redraws] { ++redraws; };
    Open();
    Press(*form, QStringLiteral("ComClose"));
    // Lets the events posted by closing run before the counters are read.
    QApplication::processEvents();
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(Rec().Revision, 0);

    Open();
    ClickBox(form->CheckUseFollow);
    EXPECT_TRUE(Rec().UseFollow);
    messages.clear();
    Press(*form, QStringLiteral("ComDel"));
    // The question appears because the survey has rows. It is answered in favour of deleting, and
    // the form moves to the remaining earlier date.
    EXPECT_EQ(messages.value(0), QStringLiteral("この観測日には、データが存在しています。削除してもよろしいですか？"));
    EXPECT_EQ(Rec().SurveyCount, 1);
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 3, 5));
    Press(*form, QStringLiteral("ComClose"));
    QApplication::processEvents();
    // The follow box and the deletion are two changes, yet closing raises the revision once and
    // redraws once.
    EXPECT_EQ(Rec().Revision, 1);
    EXPECT_EQ(redraws, 1);
}

} // namespace
