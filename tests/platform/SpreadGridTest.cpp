/*
 * Checks the grid's text storage, then drives the grid widget through calls, keys and mouse
 * clicks. The two random storage tests repeat their changes on plain lists and compare row by row.
 * Widget tests mostly start from FilledGrid, place the cursor with SetCol and SetRow, apply a
 * setting or action there, and read results back through Cell, the view's model or signal spies.
 * Grid columns and rows count from 1, with 0 for headers and -1 for a whole range, while the store
 * and the view's model count from 0. Settings and cursor positions carry over between steps, so
 * the order within a test matters.
 */
#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadTextStore.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace {

// A shown grid of `cols` x `rows` whose cell (c, r) reads "r-c".
std::unique_ptr<SpreadGrid> FilledGrid(int32_t cols, int32_t rows)
{
    auto grid = std::make_unique<SpreadGrid>();
    grid->SetMaxCols(cols);
    grid->SetMaxRows(rows);
    for (int32_t r = 1; r <= rows; ++r)
        for (int32_t c = 1; c <= cols; ++c)
            grid->SetText(c, r, QStringLiteral("%1-%2").arg(r).arg(c));
    grid->resize(500, 300);
    grid->show();
    grid->activateWindow();
    // Qt has no focus widget while none of its windows is active, so the key tests depend on this
    // wait. It is an EXPECT because a gtest ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    return grid;
}

// Gives the tests the inner view for keys, clicks and model queries. Its indexes are row first and
// from 0: grid cell (col 4, row 2) is index(1, 3).
QTableView* ViewOf(SpreadGrid& grid)
{
    return grid.findChild<QTableView*>();
}

// Types as a user does: the first key opens the cell's editor, which then has the focus.
void Type(QTableView* view, const QString& text)
{
    for (QChar c : text) {
        // Looked up again for each character because the focus moves on the way: for "abc" the
        // view gets the "a", which opens the editor, and the editor gets "b" and "c". toLatin1
        // limits the text to Latin-1 characters.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : view;
        QTest::keyClick(target, c.toLatin1());
    }
}

QString Cell(const SpreadGrid& grid, int32_t col, int32_t row)
{
    // The bool from GetText is dropped here. Where a cell's being outside the grid matters, call
    // GetText itself, as the header test does.
    QString value;
    grid.GetText(col, row, value);
    return value;
}

} // namespace

TEST(SpreadTextStore, KeepsWhatItIsGivenAcrossEncodingsAndMoves)
{
    // Random writes of Latin-1, Japanese, empty and long texts against a plain list.
    SpreadTextStore store;
    // 700 is no multiple of the 64-row block: ten blocks take rows 0 to 639 and the last one is
    // only partly used.
    store.SetRowCount(700);
    std::vector<QString> expected(700);
    // A fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 rng(20240501);
    // The mix makes rows change between empty, one-byte and wider characters, and between short
    // texts and ones of 500 characters and more. "é" lies outside ASCII but still within Latin-1.
    const QString samples[] = {QString(), QStringLiteral("1"), QStringLiteral("12.345"), QStringLiteral("孔内水位"),
                               QStringLiteral("é"), QString(600, u'x'), QString(501, u'観')};
    for (int i = 0; i < 5000; ++i) {
        const int32_t row = int32_t(rng() % 700);
        const QString& text = samples[rng() % std::size(samples)];
        // The step number makes each written text differ, so a stale text or one from a
        // neighbouring row cannot pass for the right one. Empty samples stay empty to exercise
        // erasing a row.
        store.SetText(row, text + (text.isEmpty() ? QString() : QString::number(i)));
        expected[size_t(row)] = text.isEmpty() ? QString() : text + QString::number(i);
    }
    store.MoveRows(10, 100, 50); // overlapping
    // Rows 10 to 109 go to 50 to 149, so 50 to 109 are both source and target. The list copies the
    // source out before blanking it, otherwise the overlap would be lost; rows 10 to 49 end up
    // empty.
    std::vector<QString> moved(expected.begin() + 10, expected.begin() + 110);
    std::fill(expected.begin() + 10, expected.begin() + 110, QString());
    std::copy(moved.begin(), moved.end(), expected.begin() + 50);
    for (int32_t r = 0; r < 700; ++r) {
        ASSERT_EQ(store.Text(r), expected[size_t(r)]) << r;
        ASSERT_EQ(store.IsEmpty(r), expected[size_t(r)].isEmpty()) << r;
    }

    // Cuts the store inside its third block, after rows 128 and 129. The last used row must then
    // be found among the rows that remain.
    store.SetRowCount(130);
    int32_t last = -1;
    for (int32_t r = 0; r < 130; ++r)
        if (!expected[size_t(r)].isEmpty())
            last = r;
    EXPECT_EQ(store.LastUsedRow(), last);
    store.SetRowCount(700);
    // Growing back to 700 must bring up empty rows, not the texts that were there before the cut.
    EXPECT_TRUE(store.Text(650).isEmpty());
    EXPECT_TRUE(store.Text(699).isEmpty());
    store.Clear();
    // -1 stands for no text at all, as 0 would mean that the first row is used.
    EXPECT_EQ(store.LastUsedRow(), -1);
}

TEST(SpreadTextStore, MovesAndClearsBlocksWithinAndAcrossStores)
{
    // Random moves and clears of ranges, aligned with the 64-row blocks or not,
    // overlapping or not, within one store and between two, checked against plain
    // lists. A move vacates all its source rows; rows past the target's end are dropped.
    constexpr int32_t rows = 1000;
    // Each store has its own expected list at the same index, so s and t below choose the store
    // and its list together.
    SpreadTextStore stores[2];
    std::vector<QString> expected[2];
    std::mt19937 rng(20241217);
    const QString samples[] = {QString(), QStringLiteral("12.345"), QStringLiteral("2024/05/01"),
                               QStringLiteral("孔内水位"), QString(600, u'x'), QString(501, u'観')};
    for (int s = 0; s < 2; ++s) {
        stores[s].SetRowCount(rows);
        expected[s].resize(rows);
        for (int32_t r = 0; r < rows; ++r) {
            const QString& text = samples[rng() % std::size(samples)];
            expected[s][size_t(r)] = text.isEmpty() ? QString() : text + QString::number(r);
            stores[s].SetText(r, expected[s][size_t(r)]);
        }
    }
    // Picks a number from 0 to limit, the edge values 63, 64 and 65 coming up often. The limit
    // must be above 0 because of the remainder; from is at most 999, so rows - from is at least 1.
    const auto pick = [&rng](int32_t limit) {
        // Mostly block-sized and larger ranges, sometimes a few rows.
        const int32_t values[] = {0, 1, 63, 64, 65, 128, 200, 500};
        return std::min(rng() % 2 ? values[rng() % std::size(values)] : int32_t(rng() % uint32_t(limit)), limit);
    };
    for (int step = 0; step < 300; ++step) {
        const int s = int(rng() % 2);
        // About one move in three goes to the other store, the rest stay within one.
        const int t = rng() % 3 == 0 ? 1 - s : s;
        const int32_t from = pick(rows - 1);
        // Limited by the rows left after from, so the source range never runs past the end. The
        // target has no such limit: to + count may exceed 1000. A count of 0 is possible too and
        // must change nothing.
        const int32_t count = pick(rows - from);
        const int32_t to = pick(rows - 1);
        if (rng() % 4 == 0) {
            stores[s].ClearRows(from, count);
            std::fill(expected[s].begin() + from, expected[s].begin() + from + count, QString());
        } else {
            SpreadTextStore::MoveRows(stores[s], from, count, stores[t], to);
            // Moving a range onto itself is expected to change nothing, so the lists stay as they
            // are and this step goes without a comparison.
            if (s == t && from == to)
                continue;
            // Copied before the source is blanked, since source and target may overlap in the same
            // list.
            const std::vector<QString> moved(expected[s].begin() + from, expected[s].begin() + from + count);
            std::fill(expected[s].begin() + from, expected[s].begin() + from + count, QString());
            // With to = 900 and count = 200 the first 100 texts land on rows 900 to 999 and the
            // other 100 are dropped, though their source rows are vacated all the same.
            for (int32_t i = 0; i < count && to + i < rows; ++i)
                expected[t][size_t(to + i)] = moved[size_t(i)];
        }
        // Both stores are compared, whichever ones the step used, so a change that reaches the
        // wrong store is caught. ASSERT stops at the first difference, because later steps build
        // on this state.
        for (int u = 0; u < 2; ++u) {
            int32_t last = -1;
            for (int32_t r = 0; r < rows; ++r) {
                ASSERT_EQ(stores[u].Text(r), expected[u][size_t(r)]) << "step " << step << " store " << u << " row " << r;
                ASSERT_EQ(stores[u].IsEmpty(r), expected[u][size_t(r)].isEmpty()) << step << " " << r;
                if (!expected[u][size_t(r)].isEmpty())
                    last = r;
            }
            ASSERT_EQ(stores[u].LastUsedRow(), last) << step;
        }
    }
}

TEST(SpreadTextStore, StaysNearTheTextsOwnSize)
{
    // Dense Latin-1 rows, dense Japanese rows, and one text every 64 rows, after a fill row by row.
    const struct {
        QString text;
        int32_t step;
    } cases[] = {{QStringLiteral("12.345"), 1}, {QStringLiteral("孔内水位"), 1}, {QStringLiteral("2024/05/01"), 64}};
    for (const auto& c : cases) {
        SpreadTextStore store;
        // 64000 rows make exactly 1000 blocks of 64, so the sparse case puts one text into each
        // block.
        store.SetRowCount(64000);
        size_t textBytes = 0;
        for (int32_t r = 0; r < 64000; r += c.step) {
            store.SetText(r, c.text);
            // QString::size counts UTF-16 units of two bytes, so this is what the bare texts take
            // in a QString.
            textBytes += size_t(c.text.size()) * 2;
        }
        // Called before measuring, so that the limits apply to the squeezed store. Dense "12.345"
        // has 768,000 text bytes and may take 1,536,000. The sparse dates have only 20,000, so
        // they are allowed 3 bytes for each of the 64,000 rows on top: 212,000.
        store.Squeeze();
        // A block holding any text keeps its row offsets: some 3 bytes a row, which
        // only a sparse column notices.
        if (c.step == 1)
            EXPECT_LE(store.StorageBytes(), 2 * textBytes) << c.text.toStdString();
        else
            EXPECT_LE(store.StorageBytes(), textBytes + 3 * 64000) << c.text.toStdString();
    }
}

// Three positions are kept apart here: the cursor that SetRow and SetCol move, the active cell
// that the user sees, and the selected block.
TEST(SpreadGrid, CursorActiveCellAndSelectionAreApart)
{
    auto grid = FilledGrid(4, 10);
    grid->SetRow(5);
    grid->SetCol(3);
    // Text() without arguments reads the cell at the cursor.
    EXPECT_EQ(grid->Text(), QStringLiteral("5-3"));
    EXPECT_EQ(grid->ActiveRow(), 1); // the cursor does not move the active cell
    grid->SetAction(SpreadActionActiveCell);
    EXPECT_EQ(grid->ActiveRow(), 5);
    EXPECT_EQ(grid->ActiveCol(), 3);
    // With nothing more selected the selection is the active cell.
    EXPECT_EQ(grid->SelBlockRow(), 5);
    EXPECT_EQ(grid->SelBlockCol2(), 3);

    // The arguments run column, row, column, row: corners (4, 8) and (2, 6) come back sorted as
    // columns 2 to 4 and rows 6 to 8.
    grid->SetSelection(4, 8, 2, 6); // corners in any order
    EXPECT_EQ(grid->SelBlockCol(), 2);
    EXPECT_EQ(grid->SelBlockCol2(), 4);
    EXPECT_EQ(grid->SelBlockRow(), 6);
    EXPECT_EQ(grid->SelBlockRow2(), 8);
    // Selecting a block moves neither the active cell nor the cursor; both stay on row 5.
    EXPECT_EQ(grid->ActiveRow(), 5);
    EXPECT_EQ(grid->Row(), 5);

    // -1 for both columns selects whole rows and is reported back as -1. The view itself holds
    // real cells: 2 rows of 4 columns give 8 indexes.
    grid->SetSelection(-1, 3, -1, 4);
    EXPECT_EQ(grid->SelBlockCol(), -1);
    EXPECT_EQ(grid->SelBlockRow(), 3);
    EXPECT_EQ(ViewOf(*grid)->selectionModel()->selectedIndexes().size(), 8);
}

TEST(SpreadGrid, HeadersWholeRangesAndBlocks)
{
    auto grid = FilledGrid(3, 6);
    // Row 0 holds the column headers and column 0 the row headers. A header without a text of its
    // own shows its letter or number, as "A" and "5" below.
    grid->SetText(2, 0, QStringLiteral("観測日"));
    grid->SetText(0, 4, QStringLiteral("★"));
    EXPECT_EQ(ViewOf(*grid)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("観測日"));
    EXPECT_EQ(ViewOf(*grid)->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("A"));
    EXPECT_EQ(ViewOf(*grid)->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("★"));
    EXPECT_EQ(ViewOf(*grid)->model()->headerData(4, Qt::Vertical).toString(), QStringLiteral("5"));
    QString value;
    // Column 4 and row 7 lie just outside the 3 x 6 grid, and GetText says so by returning false.
    EXPECT_FALSE(grid->GetText(4, 1, value));
    EXPECT_FALSE(grid->GetText(1, 7, value));

    // Block text, clip text and a block move.
    grid->SetRow(2);
    grid->SetCol(1);
    // Row2 and Col2 set the corner opposite the cursor. Clip joins that block's cells with tabs
    // and ends each row, the last one included, with CR LF.
    grid->SetRow2(3);
    grid->SetCol2(2);
    EXPECT_EQ(grid->Clip(), QStringLiteral("2-1\t2-2\r\n3-1\t3-2\r\n"));
    // In block mode SetText writes to the whole block instead of the cursor's cell. Clip, SetClip
    // and the block move below use the block with the mode off.
    grid->SetBlockMode(true);
    grid->SetText(QStringLiteral("x"));
    grid->SetBlockMode(false);
    EXPECT_EQ(grid->Clip(), QStringLiteral("x\tx\r\nx\tx\r\n"));
    // The block is 2 x 2, so the third column and the third line are dropped. The second line has
    // one field only, which leaves the "x" in cell (2, 3) as it was.
    grid->SetClip(QStringLiteral("a\tb\tdropped\r\nc\r\nbeyond\r\n"));
    EXPECT_EQ(grid->Clip(), QStringLiteral("a\tb\r\nc\tx\r\n"));
    EXPECT_EQ(Cell(*grid, 1, 4), QStringLiteral("4-1"));

    // Moves columns 1 to 2, rows 2 to 3 one column right and one row down. Cell (2, 3) is both
    // source and target: its "x" must reach (3, 4) before the "a" from (1, 2) takes its place.
    grid->SetDestCol(2);
    grid->SetDestRow(3);
    grid->SetAction(SpreadActionMoveRange);
    EXPECT_EQ(Cell(*grid, 2, 3), QStringLiteral("a"));
    EXPECT_EQ(Cell(*grid, 3, 3), QStringLiteral("b"));
    EXPECT_EQ(Cell(*grid, 2, 4), QStringLiteral("c"));
    EXPECT_EQ(Cell(*grid, 3, 4), QStringLiteral("x"));
    EXPECT_EQ(Cell(*grid, 1, 2), QString()); // vacated
    EXPECT_EQ(Cell(*grid, 1, 3), QString());

    // Clearing every cell keeps the headers; DataRowCnt follows the texts.
    EXPECT_EQ(grid->DataRowCnt(), 6);
    // Row 6 with column -1 clears that whole row, so the last row with text becomes 5. With the
    // row at -1 as well, the next clear takes all cells but leaves the headers in row 0.
    grid->SetRow(6);
    grid->SetCol(-1);
    grid->SetAction(SpreadActionClear);
    EXPECT_EQ(grid->DataRowCnt(), 5);
    grid->SetRow(-1);
    grid->SetAction(SpreadActionClear);
    EXPECT_EQ(grid->DataRowCnt(), 0);
    EXPECT_EQ(Cell(*grid, 2, 0), QStringLiteral("観測日"));
}

TEST(SpreadGrid, LocksAndColoursResolveFromCellToGrid)
{
    auto grid = FilledGrid(3, 4);
    grid->SetLockBackColor(QColor(220, 220, 220));
    // Column 1 with row -1 addresses the whole column. The single cell (1, 2), set afterwards,
    // overrides it.
    grid->SetCol(1);
    grid->SetRow(-1);
    grid->SetLock(true);
    grid->SetRow(2);
    grid->SetLock(false); // one cell of the locked column opened again
    grid->SetCol(3);
    grid->SetRow(4);
    grid->SetBackColor(Qt::yellow);
    grid->SetLock(true);

    const QAbstractItemModel* model = ViewOf(*grid)->model();
    struct Case {
        int32_t col, row;
        bool locked;
        QColor back;
    };
    // The lock colour shows only where a cell is locked and has no colour of its own: (1, 1) is
    // grey, while (3, 4) is locked but keeps its yellow. An unlocked cell without a colour gives
    // an invalid QColor.
    const Case cases[] = {{1, 1, true, QColor(220, 220, 220)}, {1, 2, false, QColor()}, {2, 2, false, QColor()},
                          {3, 4, true, QColor(Qt::yellow)}};
    for (const Case& c : cases) {
        grid->SetCol(c.col);
        grid->SetRow(c.row);
        EXPECT_EQ(grid->Lock(), c.locked) << c.col << "," << c.row;
        EXPECT_EQ(model->data(model->index(c.row - 1, c.col - 1), Qt::BackgroundRole).value<QColor>(), c.back)
            << c.col << "," << c.row;
        EXPECT_EQ(bool(model->flags(model->index(c.row - 1, c.col - 1)) & Qt::ItemIsEditable), !c.locked);
    }
    // A whole-grid setting replaces the narrower ones.
    grid->SetCol(-1);
    grid->SetRow(-1);
    // Cell (3, 4) was locked on its own above and still reads unlocked after this, so the
    // grid-wide setting does more than change a default.
    grid->SetLock(false);
    grid->SetCol(3);
    grid->SetRow(4);
    EXPECT_FALSE(grid->Lock());
}

TEST(SpreadGrid, CopyAndPasteByKeys)
{
    auto grid = FilledGrid(4, 8);
    QTableView* view = ViewOf(*grid);
    view->setFocus();
    grid->SetRow(2);
    grid->SetCol(2);
    grid->SetAction(SpreadActionActiveCell);
    // Shift with the arrows extends the selection from (2, 2) to (3, 3), the 2 x 2 block copied
    // below.
    QTest::keyClick(view, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid->SelBlockCol(), 2);
    EXPECT_EQ(grid->SelBlockCol2(), 3);
    EXPECT_EQ(grid->SelBlockRow2(), 3);
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2-2\t2-3\r\n3-2\t3-3\r\n"));

    // Pasted at the selection's top left, cut off at the grid's edge, locked cells kept.
    grid->SetCol(4);
    grid->SetRow(7);
    grid->SetLock(true);
    grid->SetCol(3);
    // The row is still 7, so the active cell becomes (3, 7) and the paste covers columns 3 to 4
    // and rows 7 to 8, the grid's last corner. The locked cell (4, 7) keeps "7-4" and the three
    // others take their texts.
    grid->SetAction(SpreadActionActiveCell);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(*grid, 3, 7), QStringLiteral("2-2"));
    EXPECT_EQ(Cell(*grid, 4, 7), QStringLiteral("7-4"));
    EXPECT_EQ(Cell(*grid, 3, 8), QStringLiteral("3-2"));
    EXPECT_EQ(Cell(*grid, 4, 8), QStringLiteral("3-3"));

    // Whole rows chosen at the row header report -1 for the columns.
    QHeaderView* rows = view->verticalHeader();
    // The header counts sections from 0, so section 4 is row 5. Aiming at the middle of its height
    // keeps the click off the section borders, where a drag would resize.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(5, rows->sectionViewportPosition(4) + rows->sectionSize(4) / 2));
    EXPECT_EQ(grid->SelBlockCol(), -1);
    EXPECT_EQ(grid->SelBlockRow(), 5);

    // Without the grid's clipboard keys the window decides; a swallowed key does nothing.
    grid->SetAutoClipboard(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged"));
    // KeyDown passes the key by reference, so a handler can change what the grid goes on to do; 0
    // swallows the key.
    QObject::connect(grid.get(), &SpreadGrid::KeyDown, [](int& key, int) {
        if (key == Qt::Key_Down)
            key = 0;
    });
    const int32_t before = grid->ActiveRow();
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(grid->ActiveRow(), before);
}

TEST(SpreadGrid, TypingRaisesEditEventsAndRespectsCellTypes)
{
    auto grid = FilledGrid(3, 3);
    // Row -1 gives the cell type to the whole column. The row stays at -1 for the check boxes in
    // column 3.
    grid->SetCol(2);
    grid->SetRow(-1);
    SpreadCellType number;
    number.kind = SpreadCellType::Number;
    number.minimum = -10;
    number.maximum = 10;
    number.decimals = 2;
    grid->SetCellType(number);
    grid->SetCol(3);
    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    grid->SetCellType(check);
    grid->SetText(3, 1, QStringLiteral("0"));

    QTableView* view = ViewOf(*grid);
    view->setFocus();
    QSignalSpy edits(grid.get(), &SpreadGrid::EditMode);
    QSignalSpy changes(grid.get(), &SpreadGrid::Change);

    struct Case {
        int32_t col;
        const char* typed;
        QString result;
    };
    // The cases build on each other. 2.5 is stored with two decimals as "2.50"; then 11, above the
    // maximum of 10, and "x", no number, are refused and the cell keeps that "2.50".
    const Case cases[] = {{1, "abc", QStringLiteral("abc")}, {2, "2.5", QStringLiteral("2.50")},
                          {2, "11", QStringLiteral("2.50")}, {2, "x", QStringLiteral("2.50")}};
    for (const Case& c : cases) {
        grid->SetCol(c.col);
        grid->SetRow(1);
        grid->SetAction(SpreadActionActiveCell);
        Type(view, QString::fromLatin1(c.typed));
        ASSERT_TRUE(grid->IsEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents(); // the editor closes through the event loop
        EXPECT_FALSE(grid->IsEditing());
        EXPECT_EQ(Cell(*grid, c.col, 1), c.result) << c.typed;
    }
    // Four cases raise two notices each, one as the edit begins and one as it ends, so case k has
    // the entries 2k and 2k + 1, and entry 5 is the end of "11". ASSERT protects the indexing
    // below.
    ASSERT_EQ(edits.size(), 8);
    EXPECT_EQ(edits[0][2].toInt(), 1);
    EXPECT_EQ(edits[1][2].toInt(), 0);
    EXPECT_TRUE(edits[1][3].toBool());
    EXPECT_FALSE(edits[5][3].toBool()); // 11 is out of range: nothing changed
    // Only "abc" and "2.5" changed a cell; the refused entries report no change.
    EXPECT_EQ(changes.size(), 2);

    grid->SetCol(3);
    grid->SetRow(1);
    grid->SetAction(SpreadActionActiveCell);
    // A check box takes the space key without opening an editor: "0" turns into "1", with one more
    // change reported.
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(Cell(*grid, 3, 1), QStringLiteral("1"));
    EXPECT_EQ(changes.size(), 3);

    // Arrows leave the cell being edited, or only move the caret.
    grid->SetCol(1);
    grid->SetAction(SpreadActionActiveCell);
    Type(view, QStringLiteral("q"));
    // Down first takes the typed "q" into row 1 and then moves on, so the next typing goes to row
    // 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(grid->ActiveRow(), 2);
    EXPECT_EQ(Cell(*grid, 1, 1), QStringLiteral("q"));
    grid->SetArrowsExitEditMode(false);
    Type(view, QStringLiteral("wz"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(grid->IsEditing());
    // After "wz" the caret stands at 2 and Left puts it at 1. Down neither ends the edit nor moves
    // the active cell, and Escape then throws the text away.
    EXPECT_EQ(grid->SelStart(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Cell(*grid, 1, 2), QStringLiteral("2-1"));
}

// What a save or a closing window takes from a cell still being edited: the
// typed text or the picked entry, the end of the edit reported as leaving does.
TEST(SpreadGrid, EndEditTakesTheOpenEditAsLeavingTheCellDoes)
{
    auto grid = FilledGrid(3, 3);
    SpreadCellType list;
    list.kind = SpreadCellType::ComboBox;
    list.items = {QString(), QStringLiteral("砂"), QStringLiteral("礫")};
    grid->SetCol(3);
    grid->SetRow(-1);
    grid->SetCellType(list);
    // An empty text matches the list's first entry, so one Down later picks the second.
    grid->SetText(3, 2, QString());
    QTableView* view = ViewOf(*grid);
    view->setFocus();
    QSignalSpy edits(grid.get(), &SpreadGrid::EditMode);

    grid->EndEdit();
    EXPECT_TRUE(edits.isEmpty()) << "no edit, nothing to end";

    grid->SetCol(1);
    grid->SetRow(2);
    grid->SetAction(SpreadActionActiveCell);
    Type(view, QStringLiteral("typed"));
    ASSERT_TRUE(grid->IsEditing());
    grid->EndEdit();
    // Checked without running the event loop first: the edit must be over, and its text stored,
    // when EndEdit returns.
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(Cell(*grid, 1, 2), QStringLiteral("typed"));
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(edits[1][0].toInt(), 1);
    EXPECT_EQ(edits[1][1].toInt(), 2);
    EXPECT_EQ(edits[1][2].toInt(), 0);
    EXPECT_TRUE(edits[1][3].toBool());
    EXPECT_EQ(grid->ActiveRow(), 2) << "the active cell stays";
    EXPECT_TRUE(view->hasFocus()) << "the grid keeps the focus";

    // A list cell's edit ends too, its pick kept.
    grid->SetCol(3);
    grid->SetAction(SpreadActionActiveCell);
    QTest::keyClick(view, Qt::Key_F2);
    auto* box = grid->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Down);
    grid->EndEdit();
    // The list box itself goes away only through the event loop, so it runs before the visibility
    // check.
    QApplication::processEvents();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(Cell(*grid, 3, 2), QStringLiteral("砂"));
    ASSERT_EQ(edits.size(), 4);
    EXPECT_EQ(edits[3][2].toInt(), 0);
}

TEST(SpreadGrid, LeaveCellCanKeepTheActiveCell)
{
    auto grid = FilledGrid(3, 3);
    // The handler answers through the cancel reference. The first Right, from column 1 to 2, is
    // let through; the second would enter column 3 and is cancelled, so the active cell stays in
    // column 2.
    QObject::connect(grid.get(), &SpreadGrid::LeaveCell,
                     [](int32_t, int32_t, int32_t newCol, int32_t, bool& cancel) { cancel = newCol == 3; });
    QTableView* view = ViewOf(*grid);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(grid->ActiveCol(), 2);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(grid->ActiveCol(), 2);
}

TEST(SpreadGrid, TenYearsOfMinuteRowsScrollToTheEndAndMoveABlock)
{
    // 5,000,000 rows of eight columns: the last row shown and made active, then a
    // block of 50,000 rows moved down over part of itself and cleared again.
    constexpr int32_t rows = 5000000;
    // The source is rows 4,900,000 to 4,949,999 and the target 4,920,000 to 4,969,999, so 30,000
    // rows belong to both.
    constexpr int32_t from = rows - 100000;
    constexpr int32_t count = 50000;
    constexpr int32_t shift = 20000;
    // Built by hand, since FilledGrid would write a text into each of the 40 million cells.
    SpreadGrid grid;
    grid.SetMaxCols(8);
    // Redrawing stays off during the fill, so that some 100,000 writes do not each notify the
    // view.
    grid.SetReDraw(false);
    grid.SetMaxRows(rows);
    const QString reading = QStringLiteral("12.5");
    for (int32_t r = from; r < from + count; ++r) {
        grid.SetText(1, r, QString::number(r));
        grid.SetText(4, r, reading);
        if (r % 100 == 0)
            grid.SetText(8, r, QStringLiteral("点検%1").arg(r));
    }
    grid.SetReDraw(true);
    grid.resize(500, 300);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    // With fixed sections the header does not measure row contents, which matters at five million
    // rows.
    EXPECT_EQ(ViewOf(grid)->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);

    grid.SetRow(rows);
    grid.SetCol(1);
    grid.SetAction(SpreadActionActiveCell);
    grid.ShowCell(1, rows, 4);
    QApplication::processEvents();
    EXPECT_EQ(grid.ActiveRow(), rows);
    const QScrollBar* bar = ViewOf(grid)->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());

    grid.SetCol(1);
    grid.SetCol2(8);
    grid.SetRow(from);
    // Row2 belongs to the block, hence the - 1.
    grid.SetRow2(from + count - 1);
    grid.SetDestCol(1);
    grid.SetDestRow(from + shift);
    grid.SetAction(SpreadActionMoveRange);
    // The last source row that the target does not cover must be empty after the move.
    EXPECT_EQ(Cell(grid, 1, from + shift - 1), QString());
    // Samples both ends of the block and rows between. from is a multiple of 100 and has a text in
    // column 8; the last row, 4,949,999, is not and must be empty there.
    for (int32_t r : {from, from + 1, from + 999, from + count - 1}) {
        EXPECT_EQ(Cell(grid, 1, r + shift), QString::number(r)) << r;
        EXPECT_EQ(Cell(grid, 4, r + shift), reading) << r;
        EXPECT_EQ(Cell(grid, 8, r + shift), r % 100 == 0 ? QStringLiteral("点検%1").arg(r) : QString()) << r;
    }
    EXPECT_EQ(grid.DataRowCnt(), from + shift + count - 1);

    // Clear takes the block only in block mode. The columns are still 1 to 8 from the move, and
    // the move emptied the old rows, so no text is left afterwards.
    grid.SetBlockMode(true);
    grid.SetRow(from + shift);
    grid.SetRow2(from + shift + count - 1);
    grid.SetAction(SpreadActionClear);
    grid.SetBlockMode(false);
    EXPECT_EQ(grid.DataRowCnt(), 0);
}

TEST(SpreadGrid, RedrawOffSendsNoChangeNotices)
{
    auto grid = FilledGrid(2, 100);
    // The spy starts after the fill, so it counts only what follows.
    QSignalSpy changed(ViewOf(*grid)->model(), &QAbstractItemModel::dataChanged);
    grid->SetReDraw(false);
    for (int32_t r = 1; r <= 100; ++r)
        grid->SetText(1, r, QStringLiteral("v"));
    EXPECT_EQ(changed.size(), 0);
    grid->SetReDraw(true);
    // The hundred writes held back are announced by a single notice when redrawing comes on again.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(Cell(*grid, 1, 100), QStringLiteral("v"));
}

TEST(SpreadGrid, RedrawOnTellsOnlyOfTheRowHeadersWrittenMeanwhile)
{
    // A header told of a range walks every row of it; a grid of millions of rows
    // names only the rows whose header text changed.
    auto grid = FilledGrid(2, 1000);
    QSignalSpy headers(ViewOf(*grid)->model(), &QAbstractItemModel::headerDataChanged);
    grid->SetReDraw(false);
    grid->SetText(1, 10, QStringLiteral("v"));
    grid->SetReDraw(true);
    for (const QList<QVariant>& notice : headers)
        EXPECT_NE(notice.at(0).value<Qt::Orientation>(), Qt::Vertical);
    headers.clear();
    grid->SetReDraw(false);
    // Written in descending order on purpose of range: rows 700 and 5 must come out as one notice
    // for sections 4 to 699, first before last.
    grid->SetText(0, 700, QStringLiteral("七百"));
    grid->SetText(0, 5, QStringLiteral("五"));
    grid->SetReDraw(true);
    int vertical = 0;
    for (const QList<QVariant>& notice : headers) {
        // Notices for the column headers may come as well and are not counted.
        if (notice.at(0).value<Qt::Orientation>() != Qt::Vertical)
            continue;
        ++vertical;
        EXPECT_EQ(notice.at(1).toInt(), 4);
        EXPECT_EQ(notice.at(2).toInt(), 699);
    }
    EXPECT_EQ(vertical, 1);
    EXPECT_EQ(ViewOf(*grid)->model()->headerData(699, Qt::Vertical).toString(), QStringLiteral("七百"));
}

TEST(SpreadGrid, LooksLikeAnEntryGrid)
{
    auto grid = FilledGrid(4, 12);
    grid->SetShadowColor(QColor(200, 255, 160));
    grid->SetGridColor(QColor(160, 160, 160));
    grid->SetLockBackColor(QColor(230, 230, 230));
    grid->SetText(1, 0, QStringLiteral("年"));
    grid->SetText(2, 0, QStringLiteral("値"));
    grid->SetText(3, 0, QStringLiteral("出力"));
    grid->SetText(4, 0, QStringLiteral("設定"));
    grid->SetCol(1);
    grid->SetRow(-1);
    grid->SetLock(true);
    SpreadCellType check;
    check.kind = SpreadCellType::CheckBox;
    // The row is still -1, so the check boxes and then the buttons go to whole columns.
    grid->SetCol(3);
    grid->SetCellType(check);
    SpreadCellType button;
    button.kind = SpreadCellType::Button;
    button.buttonText = QStringLiteral("...");
    grid->SetCol(4);
    grid->SetCellType(button);
    grid->SetText(3, 2, QStringLiteral("1"));
    grid->SetCol(2);
    grid->SetRow(3);
    grid->SetBackColor(QColor(255, 200, 200));
    grid->SetFontBold(true);
    QSignalSpy pressed(grid.get(), &SpreadGrid::ButtonClicked);
    QTableView* view = ViewOf(*grid);
    // Index (1, 3) is the button in column 4 of row 2; a press on it is reported once.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(1, 3)).center());
    EXPECT_EQ(pressed.size(), 1);
    // This fails only if the picture cannot be written; how the grid looks is left to whoever
    // opens the file in the current directory.
    EXPECT_TRUE(grid->grab().save(QDir::currentPath() + "/SpreadGrid.png"));
}

TEST(SpreadGrid, ASingleSelectListHighlightsWholeRowsTakesNoTypingAndFillsItsWidth)
{
    auto grid = FilledGrid(2, 30);
    grid->SetOperationMode(SpreadOperationMode::SingleSelect);
    grid->SetColWidth(2, 60);
    // Column 1 takes the width that column 2 leaves, so together they fill the viewport while
    // column 2 keeps its 60.
    grid->SetFillCol(1);
    QTableView* view = ViewOf(*grid);
    QApplication::processEvents();
    EXPECT_EQ(view->columnWidth(0) + view->columnWidth(1), view->viewport()->width());
    EXPECT_EQ(view->columnWidth(1), 60);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 1)).center());
    EXPECT_EQ(grid->ActiveRow(), 3);
    EXPECT_EQ(view->selectionModel()->selectedIndexes().size(), 2); // the whole row
    // In a normal grid Shift+Down would extend the selection; here it moves the one selected row
    // from 3 to 4, which is why the typing below is checked against cell (2, 4).
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 1); // one row at a time
    QTest::keyClicks(view, QStringLiteral("x"));
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(Cell(*grid, 2, 4), QStringLiteral("4-2"));

    grid->SetColHeadersShow(false);
    grid->SetRowHeadersShow(false);
    EXPECT_FALSE(view->horizontalHeader()->isVisible());
    EXPECT_FALSE(view->verticalHeader()->isVisible());
}

TEST(SpreadGrid, AReadOnlyGridMovesItsActiveCellButSelectsAndTakesNothing)
{
    auto grid = FilledGrid(3, 4);
    grid->SetOperationMode(SpreadOperationMode::ReadOnly);
    QSignalSpy clicks(grid.get(), &SpreadGrid::Click);
    QTableView* view = ViewOf(*grid);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(2, 1)).center());
    EXPECT_EQ(grid->ActiveRow(), 3);
    EXPECT_EQ(grid->ActiveCol(), 2);
    QHeaderView* header = view->horizontalHeader();
    // A click on a column header is reported with row 0, here as column 1, row 0. It must not
    // select the column either.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 5, 5));
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[1], (QList<QVariant>{1, 0}));
    EXPECT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
    QTest::keyClicks(view, QStringLiteral("x"));
    EXPECT_FALSE(grid->IsEditing());
    EXPECT_EQ(Cell(*grid, 2, 3), QStringLiteral("3-2"));
}

// Two header rows: a cell spans columns, or both rows; the rows below the first
// keep their own texts; clearing leaves the first row's texts and one row per cell.
TEST(SpreadGrid, HeaderRowsWithSpans)
{
    auto grid = FilledGrid(6, 3);
    grid->SetShadowColor(QColor(200, 255, 160));
    // Taken before the second header row is added, as the measure for the taller header.
    const int plainHeight = ViewOf(*grid)->horizontalHeader()->height();
    grid->SetColHeaderRows(2);
    grid->SetColHeaderText(1, 0, QStringLiteral("名前"));
    // The arguments are the first column, the header row from 0, then how many columns and rows
    // are covered: this cell takes both rows of column 1.
    grid->AddColHeaderSpan(1, 0, 1, 2);
    grid->SetColHeaderText(2, 0, QStringLiteral("観測期間"));
    grid->AddColHeaderSpan(2, 0, 2, 1);
    grid->SetColHeaderText(2, 1, QStringLiteral("開始"));
    grid->SetColHeaderText(3, 1, QStringLiteral("終了"));
    grid->SetColHeaderText(4, 0, QStringLiteral("2020年"));
    grid->AddColHeaderSpan(4, 0, 3, 1);
    grid->SetColHeaderText(4, 1, QStringLiteral("上"));
    grid->AddColHeaderSpan(4, 1, 2, 1);
    QApplication::processEvents();
    EXPECT_GT(ViewOf(*grid)->horizontalHeader()->height(), plainHeight * 3 / 2);

    struct Case {
        int32_t col;
        int row;
        int32_t first, span;
        const char* text;
    };
    // Asking for a covered cell gives the first column and width of its span: column 6 in row 0
    // belongs to the cell at 4, three columns wide. Column 6 in row 1 is outside any span, so it
    // answers for itself with width 1 and no text.
    const Case cases[] = {
        {1, 0, 1, 1, "名前"}, {1, 1, 1, 1, "名前"}, {3, 0, 2, 2, "観測期間"}, {3, 1, 3, 1, "終了"},
        {6, 0, 4, 3, "2020年"}, {5, 1, 4, 2, "上"}, {6, 1, 6, 1, ""},
    };
    for (const Case& c : cases) {
        int32_t first = 0;
        EXPECT_EQ(grid->ColHeaderSpan(c.col, c.row, &first), c.span) << c.col << "," << c.row;
        EXPECT_EQ(first, c.first) << c.col << "," << c.row;
        // The first row of the first column is covered by its two-row cell.
        const int textRow = c.col == 1 ? 0 : c.row;
        EXPECT_EQ(grid->ColHeaderText(first, textRow), QString::fromUtf8(c.text)) << c.col << "," << c.row;
    }
    EXPECT_TRUE(grid->grab().save(QDir::currentPath() + "/SpreadGridHeaderRows.png"));

    grid->ClearColHeaderSpans();
    EXPECT_EQ(grid->ColHeaderSpan(5, 0), 1);
    EXPECT_EQ(grid->ColHeaderText(2, 1), QString());
    EXPECT_EQ(grid->ColHeaderText(2, 0), QStringLiteral("観測期間"));
}

// A list cell opens its list to pick from: a pick sets the cell's text, ends the
// edit and is reported; typed or pasted texts that are no entry are refused.
TEST(SpreadGrid, ListCellsTakeOnlyTheirEntries)
{
    auto grid = FilledGrid(3, 4);
    SpreadCellType list;
    list.kind = SpreadCellType::ComboBox;
    // The bar is part of the entry's text: a cell holds the whole string, such as "土質|砂".
    list.items = {QString(), QStringLiteral("土質|砂"), QStringLiteral("土質|礫")};
    grid->SetCol(2);
    grid->SetRow(-1);
    grid->SetCellType(list);
    grid->SetText(2, 1, QString());
    QSignalSpy picks(grid.get(), &SpreadGrid::ComboSelChange);
    QSignalSpy changes(grid.get(), &SpreadGrid::Change);

    QTableView* view = ViewOf(*grid);
    view->setFocus();
    grid->SetCol(2);
    grid->SetRow(1);
    grid->SetAction(SpreadActionActiveCell);
    QTest::keyClick(view, Qt::Key_F2);
    auto* box = grid->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentIndex(), 0);
    // Down sets the cell's text at once, while the editor is still open. That raises one pick and
    // one change, and Enter later must not report the change again.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(Cell(*grid, 2, 1), QStringLiteral("土質|砂"));
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0][0].toInt(), 2);
    EXPECT_EQ(picks[0][1].toInt(), 1);
    EXPECT_EQ(changes.size(), 1);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents(); // the editor closes through the event loop
    EXPECT_FALSE(box->isVisible()) << "the list is closed";
    EXPECT_EQ(changes.size(), 1) << "Enter ends the edit without another change";

    // An open list shows the cell's entry.
    QTest::keyClick(view, Qt::Key_F2);
    box = nullptr;
    // The closed editor may still be among the grid's children until Qt deletes it, so the visible
    // box is looked for instead of the first one.
    for (QComboBox* open : grid->findChildren<QComboBox*>())
        box = open->isVisible() ? open : box;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentIndex(), 1);
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();

    // Two lines for rows 2 and 3. The first is an entry and is taken; the second is none, so row 3
    // keeps "3-2".
    QGuiApplication::clipboard()->setText(QStringLiteral("土質|礫\r\nなにか\r\n"));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(*grid, 2, 2), QStringLiteral("土質|礫"));
    EXPECT_EQ(Cell(*grid, 2, 3), QStringLiteral("3-2")) << "no entry: the cell keeps its text";
}
