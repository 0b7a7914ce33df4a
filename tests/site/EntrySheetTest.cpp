/*
 * Drives an EntrySheet over a real SpreadGrid and compares three things after each action: the
 * readings in FakeEntryTable, the text in the cells and the messages shown. The fixture puts one
 * empty record, T-1, in the global table; a test fills it, calls Open to build the sheet and show
 * the window, then types, selects or pastes. Readings written straight into the record reach the
 * cells only through Open, Refill or SetRow. Grid rows count from 1 and readings from 0, so row r
 * shows Points[r - 1].
 */
#include "EmptySiteTest.h"
#include "FakeEntryRecord.h"
#include "GridTyping.h"

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntrySheet.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The result is dereferenced unchecked, so the parts must form a real date. A day is 1.0, which
// makes D(2024, 3, 3, 12) equal to D(2024, 3, 3) + 0.5.
double D(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}

// A tiltmeter-like kind: five date columns, two values of one decimal, a comment.
EntryKind FakeKind()
{
    EntryKind kind;
    kind.caption = QStringLiteral("試験計");
    kind.formKind = 4;
    kind.enterKind = 4;
    // The date takes grid columns 1 to 5 (year, month, day, then the time of day), which puts the
    // values in columns 6 and 7 and the comment in 8. The cell numbers in the tests rest on this
    // layout.
    kind.dateCols = 5;
    kind.columns = DateColumns(5);
    // The 0 here and the 1 below are the value numbers handed to the record traits, where 0 is A
    // and 1 is B. The two limits reappear in the text of the refusal messages.
    kind.columns.push_back(ValueColumn(QStringLiteral("N-S値"), 7.5, 0, -99999.9, 99999.9, 5, 1));
    kind.columns.push_back(ValueColumn(QStringLiteral("E-W値"), 7.5, 1, -99999.9, 99999.9, 5, 1));
    kind.columns.push_back(CommentColumn(24));
    return kind;
}

class EntrySheetTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // Format 1 shows the year with four digits, as the expected cell texts need.
        OpenGenba.DateFormat = 1;
        OpenGenba.StartDate = D(2020, 1, 1);
        FakeEntryTable.assign(1, FakeEntryRecordData{});
        FakeEntryTable[0].Name = QStringLiteral("T-1");
        // The setting is global and outlives the test, so it is saved here and put back in
        // TearDown. Index 4 is the enterKind of FakeKind.
        savedDirection = ProgramSettings.EnterDirection[4];
        ProgramSettings.EnterDirection[4] = 0;
        owner = std::make_unique<QWidget>();
        owner->setProperty("Tag", QStringLiteral("1"));
        // The owner widget is the grid's Qt parent and deletes it, so this plain pointer is valid
        // only until owner is reset.
        grid = new SpreadGrid(owner.get());
        owner->resize(700, 400);
        grid->resize(700, 400);
    }

    void TearDown() override
    {
        // The sheet was built on references to the grid and the owner, so it goes before them.
        sheet.reset();
        owner.reset();
        FakeEntryTable.clear();
        ProgramSettings.EnterDirection[4] = savedDirection;
        // The clipboard belongs to the whole application; text left on it would reach the next
        // test that pastes.
        QGuiApplication::clipboard()->clear();
        EmptySiteTest::TearDown();
    }

    FakeEntryRecordData& Rec() { return FakeEntryTable[0]; }

    // Readings dated from `first` a day apart, values i + 0.5 and -i, comments "c<i>".
    void Fill(int32_t count, double first = D(2024, 3, 1))
    {
        Rec().PointCount = count;
        // One blank reading is kept behind the counted ones, as the record's Resize does: Fill(3)
        // makes four elements, Fill(0) none.
        Rec().Points.assign(size_t(count) + (count > 0 ? 1 : 0), FakeEntryPoint{});
        for (int32_t i = 0; i < count; ++i)
            Rec().Points[size_t(i)] = {first + i, i + 0.5, -double(i), QStringLiteral("c%1").arg(i)};
    }

    // The record's InpType is read here for locking, so a test sets it beforehand. On a second
    // call the new sheet is built before the assignment destroys the old one; a test that opens
    // repeatedly resets sheet first.
    void Open()
    {
        sheet = std::make_unique<EntrySheet>(*grid, FakeKind(), std::make_unique<PointsEntryRecord<FakeEntryTraits>>(
                                                                     QStringLiteral("T-1")),
                                             *owner);
        sheet->SetUpGrid();
        sheet->LockByInterval(Rec().InpType);
        sheet->Refill();
        owner->show();
        owner->activateWindow();
        // Keyboard focus takes effect only in an active window, so the activation is awaited
        // before the grid is given the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(owner.get()));
        grid->setFocus();
    }

    QString Cell(int32_t row, int32_t col) const { return GridTyping::CellText(*grid, row, col); }
    void Activate(int32_t row, int32_t col) { GridTyping::Activate(*grid, row, col); }
    // Types into the cell as the user does, then Enter.
    void TypeEnter(int32_t row, int32_t col, const QString& text) { GridTyping::TypeEnter(*grid, row, col, text); }

    // Takes the row first while SetSelection takes the column first. A column of -1 selects whole
    // rows, and a row of -1 whole columns.
    void Select(int32_t row, int32_t col, int32_t row2, int32_t col2) { grid->SetSelection(col, row, col2, row2); }

    std::unique_ptr<QWidget> owner;
    SpreadGrid* grid = nullptr;
    std::unique_ptr<EntrySheet> sheet;
    int16_t savedDirection = 1;
};

TEST(EntrySheetRows, RowAllowanceGrowsInThousandsWithHalvesToEven)
{
    // The expected rows equal readings + 1000 rounded to thousands, a half going to the even one:
    // 1500 gives 2.5 and so 2000, while 2500 gives 3.5 and so 4000.
    const std::pair<int32_t, int32_t> cases[] = {{0, 1000},    {499, 1000},  {500, 2000}, {1499, 2000},
                                                 {1500, 2000}, {1501, 3000}, {2500, 4000}};
    for (const auto& [readings, rows] : cases)
        EXPECT_EQ(EntrySheet::RowAllowance(readings), rows) << readings;
}

TEST_F(EntrySheetTest, RefillWritesEveryReadingInItsRowAndLocksTimesFinerThanTheInterval)
{
    Fill(3);
    // A missing value has to appear as an empty cell, not as a number; this is column 7 of row 2.
    Rec().Points[1].B = MissingValue;
    Open();
    EXPECT_EQ(grid->MaxRows(), 1000);
    EXPECT_EQ(grid->MaxCols(), 8);
    const QStringList row2{"2024", "03", "02", "", "", "1.5", "", "c1"};
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(Cell(2, c), row2[c - 1]) << c;
    // Refilling leaves the active cell on the last reading, here the third.
    EXPECT_EQ(grid->ActiveRow(), 3);
    // Lock answers for the cell chosen by SetCol and SetRow. With InpType 0 the hour column is
    // locked and the day column stays open; row 1 remains chosen for the second check.
    grid->SetCol(4);
    grid->SetRow(1);
    EXPECT_TRUE(grid->Lock());
    grid->SetCol(3);
    EXPECT_FALSE(grid->Lock());
}

TEST_F(EntrySheetTest, ADayTypedUnderAReadingIsCompletedToTheNextLaterDate)
{
    Fill(1, D(2024, 3, 10));
    Open();
    // Year and month are blank in row 2, so they come from the reading above. 5 March would lie
    // before 10 March, hence 5 April. Row 2 is directly below the last reading, so the entry also
    // adds a reading.
    TypeEnter(2, 3, QStringLiteral("5"));
    ASSERT_EQ(Rec().PointCount, 2);
    EXPECT_EQ(Rec().Points[1].Date, D(2024, 4, 5));
    EXPECT_EQ(Cell(2, 1), "2024");
    EXPECT_EQ(Cell(2, 2), "04");
    EXPECT_EQ(Cell(2, 3), "05");
    EXPECT_TRUE(messages.isEmpty());
    // Direction 0 of a daily series: down the day column.
    EXPECT_EQ(grid->ActiveRow(), 3);
    EXPECT_EQ(grid->ActiveCol(), 3);
}

TEST_F(EntrySheetTest, ValueCellsAreCheckedAsTypedAndARefusalBringsTheOldTextBack)
{
    struct Case {
        QString typed;
        QString message; // empty: accepted
        QString shown;
    };
    // Refusal for precision depends on the value, not on the digits typed: 12.345 needs more than
    // one decimal, but 12.30 is 12.3 and passes. Accepted text is shown again with one decimal, so
    // -7 becomes -7.0.
    const Case cases[] = {
        {"12.345", QStringLiteral("値の精度が有効ではありません。\r入力範囲(-99999.9～99999.9)"), "0.5"},
        {"100000", QStringLiteral("値が有効範囲にありません。\r入力範囲(-99999.9～99999.9)"), "0.5"},
        {"12.30", QString(), "12.3"},
        {"-7", QString(), "-7.0"},
    };
    Fill(2);
    Open();
    for (const Case& c : cases) {
        messages.clear();
        TypeEnter(1, 6, c.typed);
        EXPECT_EQ(Cell(1, 6), c.shown) << c.typed.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << c.typed.toStdString();
            EXPECT_EQ(Rec().Points[0].A, c.shown.toDouble());
        } else {
            ASSERT_EQ(messages.size(), 1) << c.typed.toStdString();
            EXPECT_EQ(messages[0], c.message);
            // After a refusal Enter does not move on; the active cell stays where the text was
            // typed.
            EXPECT_EQ(grid->ActiveRow(), 1);
            EXPECT_EQ(grid->ActiveCol(), 6);
        }
        // Put the first value back for the next case.
        Rec().Points[0].A = 0.5;
        // A was changed behind the sheet's back, so the row is written again to show 0.5 before
        // the next case types over it.
        sheet->SetRow(1, 0);
    }
}

TEST_F(EntrySheetTest, TheKeyFilterKeepsMinusSignsAndPointsWhereANumberHasThem)
{
    Fill(1);
    Open();
    // "1-.5.": the minus after the first digit and the second point are dropped.
    TypeEnter(1, 6, QStringLiteral("1-.5."));
    EXPECT_EQ(Rec().Points[0].A, 1.5);
    // The year cell takes digits only: the minus signs and the point drop out, leaving 2023, and
    // month and day stay as they were.
    TypeEnter(1, 1, QStringLiteral("2-0.2-3"));
    EXPECT_EQ(Rec().Points[0].Date, D(2023, 3, 1));
}

TEST_F(EntrySheetTest, ACommentTakesThirtyBytesOfTheJapaneseCodePage)
{
    Fill(1);
    Open();
    // Each of these characters takes two bytes in the code page, so fifteen fill the 30 bytes
    // exactly and a sixteenth makes 32. Typed text that is too long is refused whole and the old
    // comment stays, whereas pasted text is cut.
    const QString fifteen(15, QChar(u'記'));
    TypeEnter(1, 8, fifteen);
    EXPECT_EQ(Rec().Points[0].Comment, fifteen);
    TypeEnter(1, 8, fifteen + QChar(u'事'));
    EXPECT_EQ(Rec().Points[0].Comment, fifteen);
    EXPECT_EQ(Cell(1, 8), fifteen);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角30文字)"));
}

TEST_F(EntrySheetTest, TextTypedTwoRowsBelowTheReadingsIsRefusedNotLeftOnScreen)
{
    Fill(2);
    Open();
    // With two readings, row 3 is the next free row; row 4 would leave a gap. The typed text has
    // to vanish from the cell as well, or the screen would show a value that no reading holds.
    TypeEnter(4, 6, QStringLiteral("3"));
    EXPECT_EQ(Rec().PointCount, 2);
    EXPECT_EQ(Cell(4, 6), QString());
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(EntrySheetTest, AnEarlierDateTypedMovesItsReadingIntoDateOrderWithTheActiveCell)
{
    Fill(4, D(2024, 3, 1)); // 03-01 .. 03-04
    Open();
    TypeEnter(4, 3, QStringLiteral("1")); // 2024-03-04 becomes 2024-03-01 as typed with its year
    EXPECT_EQ(Rec().PointCount, 4);
    EXPECT_EQ(Rec().Points[0].Date, D(2024, 3, 1));
    // Of two readings with the same date the moved one goes behind the one already there, so the
    // comments now run c0, c3, c1, c2.
    EXPECT_EQ(Rec().Points[1].Date, D(2024, 3, 1));
    EXPECT_EQ(Rec().Points[1].Comment, "c3");
    EXPECT_EQ(Rec().Points[3].Comment, "c2");
    EXPECT_EQ(Cell(2, 8), "c3");
    EXPECT_EQ(Cell(2, 3), "01");
    // The reading moved to row 2; Enter then went on down its column.
    EXPECT_EQ(grid->ActiveRow(), 3);
}

TEST_F(EntrySheetTest, FillDatesContinuesFromTheReadingAboveAndTrimsWhatItDidNotReach)
{
    Fill(2, D(2020, 1, 30)); // 01-30, 01-31
    Open();
    // Four rows below the two readings are selected. With daily readings a step of 1 is one day,
    // so the dates run on from 31 January to 1 to 4 February.
    Select(3, 1, 6, 1);
    sheet->FillDates(1);
    ASSERT_EQ(Rec().PointCount, 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Rec().Points[size_t(2 + i)].Date, D(2020, 2, 1 + i)) << i;
    EXPECT_EQ(Cell(6, 3), "04");

    // Past 2100-12-31 the filling stops, and the readings grown for the rest go again.
    Fill(1, D(2100, 12, 30));
    sheet->Refill();
    // Rows 2 to 5 would make five readings in all, but only 2100-12-31 can still be filled. The
    // three left blank at the end are trimmed, leaving two.
    Select(2, 1, 5, 1);
    sheet->FillDates(1);
    EXPECT_EQ(Rec().PointCount, 2);
    EXPECT_EQ(Rec().Points[1].Date, D(2100, 12, 31));
    EXPECT_EQ(grid->MaxRows(), 1000);
}

TEST_F(EntrySheetTest, FillDatesOnANewInstrumentStartsAtTheSiteStartDate)
{
    // With InpType 2 the step counts minutes: 60 puts the three readings at 0:00, 1:00 and 2:00.
    // There is no reading above to continue from, so the first takes OpenGenba.StartDate.
    Rec().InpType = 2;
    Open();
    Select(1, 1, 3, 1);
    sheet->FillDates(60);
    ASSERT_EQ(Rec().PointCount, 3);
    EXPECT_EQ(Rec().Points[0].Date, D(2020, 1, 1));
    EXPECT_EQ(Rec().Points[2].Date, D(2020, 1, 1, 2));
}

TEST_F(EntrySheetTest, DeleteWithShiftAndInsertMoveTheFlaggedFieldsOnly)
{
    Fill(10);
    Open();
    // Whole rows are selected, so the readings move with all their fields: three go, seven remain,
    // and c5 comes up to index 2.
    Select(3, -1, 5, -1);
    sheet->DeleteWithShift();
    ASSERT_EQ(Rec().PointCount, 7);
    EXPECT_EQ(Rec().Points[2].Comment, "c5");
    EXPECT_EQ(Cell(3, 8), "c5");
    EXPECT_EQ(Cell(8, 8), QString());

    Fill(10);
    sheet->Refill();
    Select(3, 6, 5, 6); // the N-S column alone
    sheet->DeleteWithShift();
    // Only A moved up. Dates and comments still fill the last three readings, so none is trimmed;
    // their A becomes missing instead.
    ASSERT_EQ(Rec().PointCount, 10);
    EXPECT_EQ(Rec().Points[2].A, 5.5);
    EXPECT_EQ(Rec().Points[2].Comment, "c2");
    EXPECT_EQ(Rec().Points[9].A, MissingValue);
    EXPECT_EQ(Cell(3, 6), "5.5");
    EXPECT_EQ(Cell(10, 6), QString());

    Fill(10);
    sheet->Refill();
    Select(3, -1, 5, -1);
    sheet->InsertWithShift();
    // Three blank readings enter at indices 2 to 4 and push c2 to index 5. They stay although
    // blank, because filled readings follow them.
    ASSERT_EQ(Rec().PointCount, 13);
    EXPECT_TRUE(Rec().Points[2].IsBlank());
    EXPECT_TRUE(Rec().Points[4].IsBlank());
    EXPECT_EQ(Rec().Points[5].Comment, "c2");
    EXPECT_EQ(Cell(6, 8), "c2");
    EXPECT_EQ(Cell(3, 8), QString());
    EXPECT_EQ(Cell(13, 8), "c9");
}

TEST_F(EntrySheetTest, ClearingASingleDateCellClearsTheWholeDateAndAskingGuardsABlock)
{
    Fill(3);
    Open();
    // The record holds a date as one number, so it cannot lose the day alone: clearing the day
    // cell empties year and month too. One cell is cleared without asking, and the reading stays
    // because it still has its values and comment.
    Select(2, 3, 2, 3);
    sheet->ClearCells();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Rec().Points[1].Date, NoDate);
    EXPECT_EQ(Cell(2, 1), QString());
    EXPECT_EQ(Rec().Points[1].Comment, "c1");

    // A block of several cells asks first, and Cancel must leave the values as they are.
    answer = QMessageBox::Cancel;
    Select(1, 6, 3, 7);
    sheet->ClearCells();
    EXPECT_EQ(messages.last(), QStringLiteral("選択範囲内の値をクリアします。"));
    EXPECT_EQ(Rec().Points[0].A, 0.5);
    // The last rows cleared whole go from the readings.
    answer = QMessageBox::Ok;
    Select(3, -1, 3, -1);
    sheet->ClearCells();
    EXPECT_EQ(Rec().PointCount, 2);
}

TEST_F(EntrySheetTest, FindRowByDateAndRangeDeletion)
{
    Fill(5, D(2024, 3, 1)); // 03-01 .. 03-05
    Open();
    struct Case {
        double date;
        bool atOrBefore;
        int32_t index;
    };
    // The index counts from 0. With false the search gives the first reading at or after the date,
    // with true the last at or before it: noon of 3 March gives 3 and 2. It is -1 when no reading
    // lies on that side.
    const Case cases[] = {{D(2024, 3, 3), false, 2}, {D(2024, 3, 3, 12), false, 3}, {D(2024, 3, 3, 12), true, 2},
                          {D(2024, 2, 1), true, -1}, {D(2024, 4, 1), false, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(sheet->FindRowByDate(c.date, c.atOrBefore), c.index) << c.date;
    EXPECT_EQ(sheet->LastDate(), D(2024, 3, 5));

    // Both ends belong to the range: 2, 3 and 4 March go, leaving c0 and c4.
    sheet->DeleteRange(D(2024, 3, 2), D(2024, 3, 4));
    ASSERT_EQ(Rec().PointCount, 2);
    EXPECT_EQ(Rec().Points[1].Comment, "c4");
    EXPECT_EQ(Cell(2, 8), "c4");
    EXPECT_EQ(Cell(3, 8), QString());
    EXPECT_GT(Rec().Marks, 0);
}

// A range deletion rewrites only the rows from the range down: the grid must
// end exactly as a full refill would leave it.
TEST_F(EntrySheetTest, RangeDeletionLeavesTheGridAsAFullRefillWould)
{
    struct Case {
        int32_t firstDeleted;
        int32_t deleted;
    };
    // The cases cover the start, the middle and the very end. The last one asks for 300 readings
    // where only 100 follow, so the deletion is held to those and 1500 are left.
    const Case cases[] = {{0, 5}, {700, 200}, {1590, 10}, {1500, 300}};
    for (const Case& c : cases) {
        Fill(1600, D(2024, 1, 1));
        Open();
        ASSERT_EQ(grid->MaxRows(), 3000);
        const double from = Rec().Points[size_t(c.firstDeleted)].Date;
        const double to = Rec().Points[size_t(std::min(c.firstDeleted + c.deleted, 1600) - 1)].Date;
        sheet->DeleteRange(from, to);
        const int32_t left = 1600 - std::min(c.deleted, 1600 - c.firstDeleted);
        ASSERT_EQ(Rec().PointCount, left) << c.firstDeleted;
        EXPECT_EQ(grid->MaxRows(), EntrySheet::RowAllowance(left));
        // The active cell goes to the row where the deletion began. For 1590 that is row 1591, the
        // first one below the remaining readings.
        EXPECT_EQ(grid->ActiveRow(), c.firstDeleted + 1);
        // The cells are saved before Refill overwrites them. The loop runs through all 1600 former
        // rows, so text left behind below the shortened series would show up too.
        std::vector<QString> shown;
        for (int32_t r = 1; r <= 1600; ++r)
            for (int32_t col = 1; col <= 8; ++col)
                shown.push_back(Cell(r, col));
        sheet->Refill();
        size_t k = 0;
        for (int32_t r = 1; r <= 1600; ++r)
            for (int32_t col = 1; col <= 8; ++col, ++k)
                ASSERT_EQ(shown[k], Cell(r, col)) << "deleted from " << c.firstDeleted << ", row " << r << ", col " << col;
        sheet.reset();
    }
}

TEST_F(EntrySheetTest, CopyPutsTheCellsOnTheClipboardAsTabsAndLineBreaks)
{
    // Format 3 writes the year in the Japanese era, 2024 being R06. The copy takes the text as
    // shown, so the date format changes what lands on the clipboard.
    OpenGenba.DateFormat = 3;
    Fill(2, D(2024, 3, 1));
    Open();
    Select(1, -1, 2, -1);
    sheet->Copy();
    // The unused time cells still give empty fields, which keeps the columns in place, and the
    // last line ends with a break too. B of the first reading is -0.0 but is shown without a sign.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("R06\t03\t01\t\t\t0.5\t0.0\tc0\r\nR06\t03\t02\t\t\t1.5\t-1.0\tc1\r\n"));
}

TEST_F(EntrySheetTest, PastedValuesAreCutToTheColumnsDecimalsAndOutOfRangeKeepsTheOld)
{
    Fill(3);
    Open();
    // Pasted decimals are cut, not rounded: 12.39 becomes 12.3, though typing it would be refused.
    // One selected cell is enough, as the block spreads down from it. The message comes once for
    // the whole paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("12.3456\r\n12.39\r\n100000\r\n"));
    Select(1, 6, 1, 6);
    sheet->Paste();
    EXPECT_EQ(Rec().Points[0].A, 12.3);
    EXPECT_EQ(Rec().Points[1].A, 12.3);
    EXPECT_EQ(Rec().Points[2].A, 2.5);
    EXPECT_EQ(Cell(3, 6), "2.5");
    EXPECT_EQ(Cell(1, 6), "12.3");
    EXPECT_EQ(messages, QStringList{QStringLiteral("貼り付け値が無効な場合は前の入力値に自動的に戻ります")});
}

TEST_F(EntrySheetTest, APasteTakesOnlyTheCellsItWrote)
{
    Rec().InpType = 1;
    Fill(3);
    Rec().Points[2].Date = D(2024, 3, 3, 5, 30); // finer than the hourly cells show
    Open();
    QGuiApplication::clipboard()->setText(QStringLiteral("7.7\t8.8\r\n"));
    Select(1, 6, 1, 6);
    sheet->Paste();
    EXPECT_EQ(Rec().Points[0].A, 7.7);
    EXPECT_EQ(Rec().Points[0].B, 8.8);
    // The paste wrote only row 1. Had it read the dates back from all rows, this one would have
    // lost its 30 minutes, which the hourly cells do not show.
    EXPECT_EQ(Rec().Points[2].Date, D(2024, 3, 3, 5, 30));
    EXPECT_EQ(Rec().PointCount, 3);
}

TEST_F(EntrySheetTest, PastedRowsBelowTheReadingsMakeReadingsInDateOrderWithCommentsCut)
{
    Fill(2, D(2024, 3, 10));
    Open();
    // In bytes this is 2 + 28 + 2 = 32. The cut to 30 drops the last character whole.
    const QString longComment = QStringLiteral("あ") + QString(28, QChar(u'x')) + QStringLiteral("い");
    QGuiApplication::clipboard()->setText(
        QStringLiteral("2024\t03\t05\t\t\t1.0\t2.0\t%1\r\n2024\t03\t20\t\t\t3.0\t4.0\tok\r\n").arg(longComment));
    Select(3, 1, 3, 1);
    sheet->Paste();
    ASSERT_EQ(Rec().PointCount, 4);
    // 03-05 goes before the readings of 03-10 and 03-11.
    EXPECT_EQ(Rec().Points[0].Date, D(2024, 3, 5));
    EXPECT_EQ(Rec().Points[0].Comment, QStringLiteral("あ") + QString(28, QChar(u'x')));
    EXPECT_EQ(Rec().Points[3].Date, D(2024, 3, 20));
    EXPECT_EQ(Cell(1, 3), "05");
    EXPECT_EQ(Cell(2, 8), "c0");
}

TEST_F(EntrySheetTest, AnEmptyClipboardChangesNothingAndOneValueOverWholeColumnsAsks)
{
    Fill(3);
    Open();
    QGuiApplication::clipboard()->setText(QString());
    // Column 6 is selected over its full height. An empty clipboard must return before the
    // question is asked, or a message would appear here.
    Select(-1, 6, -1, 6);
    sheet->Paste();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Rec().PointCount, 3);
    EXPECT_EQ(Rec().Points[0].A, 0.5);

    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    answer = QMessageBox::Cancel;
    sheet->Paste();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(Rec().PointCount, 3);
    EXPECT_EQ(Rec().Points[0].A, 0.5);
}

TEST_F(EntrySheetTest, BlankCellsPastedOverEveryReadingEmptyTheReadings)
{
    Fill(2);
    Open();
    // Seven tabs make eight empty fields, one for each column, so both readings become blank in
    // every field and are trimmed away.
    QGuiApplication::clipboard()->setText(QStringLiteral("\t\t\t\t\t\t\t\r\n\t\t\t\t\t\t\t\r\n"));
    Select(1, 1, 1, 1);
    sheet->Paste();
    EXPECT_EQ(Rec().PointCount, 0);
    EXPECT_EQ(grid->MaxRows(), 1000);
    EXPECT_GT(Rec().Marks, 0);
}

TEST_F(EntrySheetTest, CutClearsTheCopiedValuesWithoutShifting)
{
    Fill(3);
    Open();
    Select(2, 6, 2, 6);
    sheet->Cut();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1.5\r\n"));
    // Only the value goes: date, B and comment keep the reading, and the 2.5 below does not move
    // up.
    EXPECT_EQ(Rec().Points[1].A, MissingValue);
    EXPECT_EQ(Rec().PointCount, 3);
    EXPECT_EQ(Cell(2, 6), QString());
}

} // namespace
