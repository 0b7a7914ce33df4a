/*
 * Runs the grid helpers against a real, shown SpreadGrid and checks cells, selection, clipboard
 * and messages. The fixture fills the grid with texts that name their own position, so a wrong row
 * or column shows in the value itself. The helpers work on three separate things: the current cell
 * set by SetRow and SetCol, the active cell that takes the keys, and the selected block. In a
 * block, -1 stands for whole rows or columns.
 */
#include "common/FormModuleGrid.h"
#include "common/OleDate.h"
#include "common/SpreadConst.h"
#include "common/SpreadLib.h"
#include "common/basCommon.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

// A shown grid of `cols` x `rows` whose cell (c, r) reads "r-c", with message
// boxes caught instead of shown.
class SpreadConstGridTest : public ::testing::Test {
protected:
    // Each box is recorded and answered with OK at once, so no test waits for a user. Both lists
    // start empty because every test gets its own fixture.
    void SetUp() override
    {
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.push_back(box.text);
            boxes.push_back(box);
            return QMessageBox::Ok;
        });
    }
    // The handler holds a pointer to this fixture and must be gone before the fixture is
    // destroyed.
    void TearDown() override { MessageBoxes::SetHandler({}); }

    // Replaces any earlier grid, so a reference from a previous call is dead afterwards. SetText
    // takes the column first while the text puts the row first: column 3 of row 5 reads "5-3".
    SpreadGrid& Grid(int32_t cols, int32_t rows)
    {
        grid = std::make_unique<SpreadGrid>();
        grid->SetMaxCols(cols);
        grid->SetMaxRows(rows);
        for (int32_t r = 1; r <= rows; ++r)
            for (int32_t c = 1; c <= cols; ++c)
                grid->SetText(c, r, QStringLiteral("%1-%2").arg(r).arg(c));
        grid->show();
        grid->activateWindow();
        // Focus and key tests need an active window, and activation arrives asynchronously from
        // the window system.
        EXPECT_TRUE(QTest::qWaitForWindowActive(grid.get()));
        return *grid;
    }

    // Column first, like the grid's own calls and unlike the SpreadConst helpers, which take the
    // row first.
    QString Cell(int32_t col, int32_t row) const
    {
        QString value;
        grid->GetText(col, row, value);
        return value;
    }

    std::unique_ptr<SpreadGrid> grid;
    QStringList messages;
    std::vector<MessageBoxes::Box> boxes;
};

TEST_F(SpreadConstGridTest, CellTextLeavesTheCursorWhereItWas)
{
    SpreadGrid& g = Grid(4, 6);
    g.SetRow(2);
    g.SetCol(1);
    // Row 5, column 3. The helper has to move the current cell to read it, or get at it another
    // way, but must leave row 2, column 1 current.
    EXPECT_EQ(SpreadConst::GetCellText(g, 5, 3), QStringLiteral("5-3"));
    SpreadConst::SetCellText(g, 6, 4, QStringLiteral("新"));
    EXPECT_EQ(Cell(4, 6), QStringLiteral("新"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.ActiveRow(), 1); // reading and writing never activate the cell
}

TEST_F(SpreadConstGridTest, ActiveCellStepsStopAtTheEdges)
{
    SpreadGrid& g = Grid(3, 4);
    struct Case {
        int32_t row, col;
        void (*move)(SpreadGrid&);
        int32_t wantRow, wantCol;
    };
    // Each move is tried once with room to step and once at the edge, where the cell must stay put
    // without wrapping to the next row or column.
    const Case cases[] = {
        {2, 2, SpreadConst::MoveActiveColLeft, 2, 1},  {2, 1, SpreadConst::MoveActiveColLeft, 2, 1},
        {2, 2, SpreadConst::MoveActiveColRight, 2, 3}, {2, 3, SpreadConst::MoveActiveColRight, 2, 3},
        {3, 2, SpreadConst::MoveActiveRowDown, 4, 2},  {4, 2, SpreadConst::MoveActiveRowDown, 4, 2},
    };
    for (const Case& c : cases) {
        SpreadConst::ActivateCell(g, c.row, c.col);
        c.move(g);
        EXPECT_EQ(g.ActiveRow(), c.wantRow) << c.row << "," << c.col;
        EXPECT_EQ(g.ActiveCol(), c.wantCol) << c.row << "," << c.col;
    }
    // Activating a cell also has to leave the keyboard focus in the table, so that typing goes to
    // the cell.
    EXPECT_TRUE(g.findChild<QTableView*>()->hasFocus());
}

TEST_F(SpreadConstGridTest, ClearingKeepsLockedCellsAndHeaders)
{
    SpreadGrid& g = Grid(4, 5);
    g.SetText(2, 0, QStringLiteral("値"));
    g.SetCol(2);
    // Row -1 with column 2 makes the lock apply to the whole column.
    g.SetRow(-1);
    g.SetLock(true);
    // Rows 2 to 3 and columns 2 to 4. Column 2 is locked and keeps its text, so only columns 3 and
    // 4 are emptied.
    SpreadConst::ClearUnlockedCells(g, 2, 2, 3, 4);
    EXPECT_EQ(Cell(2, 2), QStringLiteral("2-2"));
    EXPECT_EQ(Cell(2, 3), QStringLiteral("3-2"));
    for (int32_t r = 2; r <= 3; ++r)
        for (int32_t c = 3; c <= 4; ++c)
            EXPECT_EQ(Cell(c, r), QString()) << c << "," << r;
    EXPECT_EQ(Cell(1, 2), QStringLiteral("2-1"));
    // Unlike the single cell helpers, this one leaves the current cell on the last cell of the
    // block, row 3, column 4.
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 4);

    SpreadConst::ClearAllText(g);
    // No data row is left, so this call empties the locked column too; only the header in row 0
    // survives.
    EXPECT_EQ(g.DataRowCnt(), 0);
    EXPECT_EQ(Cell(2, 0), QStringLiteral("値"));
}

TEST_F(SpreadConstGridTest, CopyOfWholeRowsOrColumnsStopsAtTheGridsEdge)
{
    SpreadGrid& g = Grid(3, 6);
    // Rows 3 to 5 over all columns. The text must hold the three real columns, parted by tabs,
    // with CR LF after each row including the last.
    SpreadConst::SelectBlock(g, 3, -1, 5, -1);
    SpreadConst::CopySelection(g);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("3-1\t3-2\t3-3\r\n4-1\t4-2\t4-3\r\n5-1\t5-2\t5-3\r\n"));
    // Copying turns the -1 in the selection into the real edges, columns 1 to 3.
    EXPECT_EQ(g.SelBlockCol(), 1);
    EXPECT_EQ(g.SelBlockCol2(), 3);

    SpreadConst::SelectBlock(g, -1, 2, -1, 2);
    SpreadConst::CopySelection(g);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1-2\r\n2-2\r\n3-2\r\n4-2\r\n5-2\r\n6-2\r\n"));
}

TEST_F(SpreadConstGridTest, PasteFillsABlockWithOneValueOrSpreadsRows)
{
    SpreadGrid& g = Grid(4, 6);
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    SpreadConst::SelectBlock(g, 2, 1, 4, 2); // 3 rows x 2 columns
    // The result is the number of line breaks in the clipboard text: 0 for a lone "7", 2 for the
    // two ended rows pasted further down.
    EXPECT_EQ(SpreadConst::PasteClipboard(g), 0);
    for (int32_t r = 2; r <= 4; ++r)
        for (int32_t c = 1; c <= 2; ++c)
            EXPECT_EQ(Cell(c, r), QStringLiteral("7"));
    // The cells just right of and just below the block keep their texts, so the fill stops at its
    // edges.
    EXPECT_EQ(Cell(3, 2), QStringLiteral("2-3"));
    EXPECT_EQ(Cell(1, 5), QStringLiteral("5-1"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("貼り付け値が無効な場合は前の入力値に自動的に戻ります"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::None);
    EXPECT_EQ(boxes[0].title, MessageBoxes::ProgramTitle());
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);

    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\r\nc\td\r\n"));
    // One selected cell is only the top left corner here: two rows of two values spread over rows
    // 5 to 6 and columns 3 to 4, ending exactly at the grid's last cell.
    SpreadConst::SelectBlock(g, 5, 3, 5, 3);
    EXPECT_EQ(SpreadConst::PasteClipboard(g), 2);
    EXPECT_EQ(Cell(3, 5), QStringLiteral("a"));
    EXPECT_EQ(Cell(4, 5), QStringLiteral("b"));
    EXPECT_EQ(Cell(3, 6), QStringLiteral("c"));
    EXPECT_EQ(Cell(4, 6), QStringLiteral("d"));

    // One value over whole selected columns reaches every row of the grid.
    QGuiApplication::clipboard()->setText(QStringLiteral("z"));
    SpreadConst::SelectBlock(g, -1, 4, -1, 4);
    SpreadConst::PasteClipboard(g);
    for (int32_t r = 1; r <= 6; ++r)
        EXPECT_EQ(Cell(4, r), QStringLiteral("z"));
}

TEST(SpreadConst, CountsLineBreaks)
{
    // CR LF counts once, and a lone CR or LF counts as well. Text after the last break adds
    // nothing, so "a\r\nb" gives 1.
    const struct {
        const char16_t* text;
        int32_t count;
    } cases[] = {
        {u"", 0}, {u"7", 0}, {u"a\tb", 0}, {u"a\r\n", 1}, {u"a\tb\r\nc\td\r\n", 2},
        {u"a\r\nb", 1}, {u"a\r", 1}, {u"a\nb\n", 2}, {u"\r\n\r\n\r\n", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpreadConst::detail::CountLineBreaks(QString::fromUtf16(c.text)), c.count);
}

TEST_F(SpreadConstGridTest, BlockSelectionIsMoreThanOneCell)
{
    SpreadGrid& g = Grid(3, 3);
    // A -1 counts as many cells, so a whole row or column is a block, while a selection that
    // starts and ends on the same cell is not.
    const struct {
        int32_t row, col, row2, col2;
        bool block;
    } cases[] = {{2, 2, 2, 2, false}, {2, 1, 2, 2, true}, {1, 3, 2, 3, true}, {-1, 2, -1, 2, true}, {2, -1, 2, -1, true}};
    for (const auto& c : cases) {
        SpreadConst::SelectBlock(g, c.row, c.col, c.row2, c.col2);
        EXPECT_EQ(SpreadConst::HasBlockSelection(g), c.block) << c.row << "," << c.col << "," << c.row2 << "," << c.col2;
    }
}

TEST_F(SpreadConstGridTest, CellReadersAndTicks)
{
    SpreadGrid& g = Grid(2, 3);
    // Blank or non-numeric text gives no value instead of 0, so a caller can tell an empty cell
    // from a real zero. Spaces around a number are ignored and an exponent is accepted: "1E3" is
    // 1000.
    const struct {
        const char16_t* text;
        std::optional<double> value;
    } cases[] = {{u"12.5", 12.5}, {u" -3 ", -3.0}, {u"", std::nullopt}, {u"abc", std::nullopt}, {u"1E3", 1000.0}};
    for (const auto& c : cases) {
        g.SetText(1, 1, QString::fromUtf16(c.text));
        EXPECT_EQ(SpreadLib_::Instance().GetDouble(g, 1, 1), c.value) << QString::fromUtf16(c.text).toStdString();
        // The text reader, in contrast, returns the cell unchanged, with its spaces.
        EXPECT_EQ(SpreadLib_::Instance().GetString(g, 1, 1), QString::fromUtf16(c.text));
    }
    EXPECT_EQ(SpreadLib_::Instance().GetDouble(g, 3, 1), std::nullopt);

    // A tick given by the user reads as checked.
    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    g.SetCol(2);
    // Makes the whole of column 2 check boxes, not one cell.
    g.SetRow(-1);
    g.SetCellType(check);
    g.SetText(2, 2, QStringLiteral("0"));
    EXPECT_FALSE(basCommon::IsCellChecked(g, 2, 2));
    // The space key acts on the active cell, so the cell must be activated before the key is sent
    // to the table view.
    SpreadConst::ActivateCell(g, 2, 2);
    QTest::keyClick(g.findChild<QTableView*>(), Qt::Key_Space);
    EXPECT_TRUE(basCommon::IsCellChecked(g, 2, 2));
    EXPECT_FALSE(basCommon::IsCellChecked(g, 3, 2));
}

TEST_F(SpreadConstGridTest, ReadingRangeCopySelectsTheRowsAndReports)
{
    SpreadGrid& g = Grid(3, 20);
    const double first = *OleDate::FromParts(2024, 5, 1, 9, 30, 0);
    const double last = *OleDate::FromParts(2024, 5, 10, 18, 0, 0);
    // The two indexes count from 0 and grid rows from 1, so 0 to 9 selects rows 1 to 10, across
    // all three columns. The last row becomes the active one.
    FormModule::CopyReadingRangeToClipboard(g, first, last, 0, 9, false);
    EXPECT_EQ(g.SelBlockRow(), 1);
    EXPECT_EQ(g.SelBlockRow2(), 10);
    EXPECT_EQ(g.SelBlockCol(), 1);
    EXPECT_EQ(g.SelBlockCol2(), 3);
    EXPECT_EQ(g.ActiveRow(), 10);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("1-1\t1-2\t1-3\r\n")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("10-3\r\n")));
    // The final flag adds the time of day to the message. The dates come from the two arguments,
    // not from the cells, so they stay the same although other rows are copied.
    FormModule::CopyReadingRangeToClipboard(g, first, last, 2, 3, true);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("選択範囲 (観測日：2024/05/01 ～ 2024/05/10) を、クリップボードにコピーしました。"));
    EXPECT_EQ(messages[1],
              QStringLiteral("選択範囲 (観測日：2024/05/01 09:30 ～ 2024/05/10 18:00) を、クリップボードにコピーしました。"));

    FormModule::CopyReadingRangeToClipboard(g, first, last, -1, 9, false);
    FormModule::CopyReadingRangeToClipboard(g, first, last, 0, -1, false);
    // A negative index at either end means there is nothing to copy: no message is added to the
    // two above.
    EXPECT_EQ(messages.size(), 2);
}
