// The column input dialog driven as a user drives it: typing into the grid,
// picking symbols, the buttons beside the grid, the symbol picker, OK and Cancel.
#include "GridTyping.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "common/BinaryWriter.h"
#include "common/Values.h"
#include "document/soil/CHistogramFigure.h"
#include "document/soil/HistogramMakingForm.h"
#include "drawing/FontStyleForm.h"
#include "drawing/PatternFolder.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

using GridTyping::CellText;

// The tests share one `column`, which `Run` opens in a fresh dialog, and `boxes`, which records
// the message boxes the dialog shows and answers them. A test prepares the column, plays clicks
// and keys in a callback while the dialog is open, and then reads the column to see what OK stored
// or Cancel left alone. The callback has to end by closing the dialog, and replies for Yes/No
// questions must be put in `boxes.answers` before the click that asks.
class HistogramMakingFormTest : public ::testing::Test {
protected:
    // The pattern folder is set through a static call, so it outlives the fixture; `TearDown`
    // empties it again to keep later tests from inheriting it.
    void SetUp() override { PatternFolder::SetPath(QStringLiteral(TERVIX_PATTERN_DIR)); }
    void TearDown() override { PatternFolder::SetPath({}); }

    // Opens the dialog on `column` and plays the user's actions in it; the
    // actions must close it (or a failure is reported).
    bool Run(const std::function<void(HistogramMakingForm&, SpreadGrid&)>& user, double boringDepth = MissingValue)
    {
        // A new form for each call means that two `Run` calls in one test are linked only by what
        // is stored in `column`, not by anything left in the widgets.
        HistogramMakingForm form;
        // The dialog works on the fixture's own column through this pointer, so an OK shows up in
        // `column` directly. `EditColumn`, in contrast, is tested with its own copying.
        form.SetHistogramData = &column;
        form.BoringDepth = boringDepth;
        // An ASSERT that fails inside the callback returns from the callback only. The dialog is
        // then still open, because the closing click at its end was skipped.
        ExecWith(form, [&] { user(form, *Child<SpreadGrid>(form, QStringLiteral("vasPost"))); });
        return form.DialogOK;
    }

    static void Click(QWidget& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }

    // Moves the active cell with a click, as the user leaves a cell.
    static void ClickCell(SpreadGrid& grid, int32_t row, int32_t col)
    {
        // Rows and columns count from 1 in the grid calls and from 0 in the Qt model, so row 2,
        // column 3 becomes index (1, 2).
        auto* view = grid.findChild<QTableView*>();
        const QModelIndex cell = view->model()->index(row - 1, col - 1);
        // The click goes to a position in the viewport, so the cell has to be scrolled into sight
        // before its rectangle is taken.
        view->scrollTo(cell);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        // Handles what the click left in the event queue, so the caller's checks see the finished
        // move.
        QApplication::processEvents();
    }

    // "書式設定": the next colour of the list, confirmed.
    static void ChooseNextColour(HistogramMakingForm& form)
    {
        // Registered before the click on "CmdFont": that click opens a modal dialog and does not
        // return until the dialog is closed, so a later registration would come too late.
        OnNextModal<FontStyleForm>([](FontStyleForm& font) {
            auto* colour = Child<QComboBox>(font, QStringLiteral("ExCombo1"));
            colour->setFocus();
            // One Down moves the list a single entry on. Starting from the colour of an untouched
            // column, the result stored by OK is colour 1.
            QTest::keyClick(colour, Qt::Key_Down);
            Click(font, "CommandOK");
        });
        Click(form, "CmdFont");
    }

    // Opens the list of a symbol cell with F2, as the user does.
    static QComboBox* OpenList(SpreadGrid& grid, int32_t row)
    {
        // Column 2 holds the symbol; column 1 is the depth and column 3 the name.
        GridTyping::Activate(grid, row, 2);
        QTest::keyClick(grid.findChild<QTableView*>(), Qt::Key_F2);
        // The grid may own more than one combo box, so the opened list is recognised by being
        // visible.
        for (QComboBox* list : grid.findChildren<QComboBox*>()) {
            if (list->isVisible())
                return list;
        }
        // This reports the failure without ending the test, so callers must check the result for
        // null before sending keys to it.
        ADD_FAILURE() << "no list opened in row " << row;
        return nullptr;
    }

    // Layers of 1 m each with a standard symbol and a name.
    void FillColumn(int16_t count)
    {
        // Layer i reaches from i to i + 1 m and is named after its grid row, so slot 0 is "名1".
        // The symbol ids start at 60 and repeat after 100 layers: slot 99 gets id 159, the name
        // "名100" and the lower depth 100.
        for (int16_t i = 0; i < count; ++i) {
            column.SetUpperDepth(i, i);
            column.SetLowerDepth(i, i + 1.0);
            column.SetSoilId(i, 60 + i % 100);
            column.SetSoilName(i, QStringLiteral("名%1").arg(i + 1));
        }
    }

    // Turns the column into the bytes that would be saved. Comparing two such arrays notices a
    // change in any field the file format holds, without the tests naming the fields one by one.
    QByteArray Saved() const
    {
        BinaryWriter writer;
        column.FileSave(writer, 0, QStringLiteral("7.03.000"));
        return writer.TakeData();
    }

    CHistogramFigure column;
    RecordedMessageBoxes boxes;
};

// Slot 2 has no depth and is dropped, so slot 3 becomes row 3 of the grid and returns to slot 2 of
// the column. The grid holds only lower depths, which means the upper ones are rebuilt on OK from
// the layer above.
TEST_F(HistogramMakingFormTest, TheUsedLayersArePackedAndStoredBackInOrder)
{
    // Layers 0, 1 and 3 used; layer 3 began below the end of layer 1.
    const double lower[] = {1.5, 3.0, MissingValue, 7.25};
    const int32_t soil[] = {51, 72, 0, 210};
    for (int16_t i = 0; i < 4; ++i) {
        // Layer 3 starts at 5.0 although layer 1 ends at 3.0. After OK its upper depth is 3.0, so
        // the gap is closed and the 5.0 is not kept.
        column.SetUpperDepth(i, i == 3 ? 5.0 : i);
        column.SetLowerDepth(i, lower[i]);
        column.SetSoilId(i, soil[i]);
        column.SetSoilName(i, QStringLiteral("層%1").arg(i));
    }
    column.TextFont.Color = 5;

    const bool ok = Run(
        [](HistogramMakingForm& form, SpreadGrid& grid) {
            EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("TxtKussaku"))->text(), QStringLiteral("12.50"));
            EXPECT_EQ(grid.DataRowCnt(), 3);
            EXPECT_EQ(CellText(grid, 1, 1), QStringLiteral("1.50"));
            EXPECT_EQ(CellText(grid, 1, 2), QStringLiteral("土質|砂"));
            EXPECT_EQ(CellText(grid, 3, 1), QStringLiteral("7.25"));
            EXPECT_EQ(CellText(grid, 3, 2), QStringLiteral("全地連 その他|方解石脈"));
            EXPECT_EQ(CellText(grid, 3, 3), QStringLiteral("層3"));
            Click(form, "cmdOK");
        },
        12.5);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(column.HistMaxIndex(), 2);
    const double upper[] = {0.0, 1.5, 3.0};
    const double stored[] = {1.5, 3.0, 7.25};
    const int32_t ids[] = {51, 72, 210};
    for (int16_t i = 0; i < 3; ++i) {
        EXPECT_EQ(column.UpperDepth(i), upper[i]) << i;
        EXPECT_EQ(column.LowerDepth(i), stored[i]) << i;
        EXPECT_EQ(column.soilId(i), ids[i]) << i;
    }
    EXPECT_EQ(column.SoilName(2), QStringLiteral("層3"));
    // Slot 3 held a layer before the packing. It has to be emptied, or the old layer would remain
    // behind the new end of the column.
    EXPECT_EQ(column.UpperDepth(3), MissingValue);
    EXPECT_EQ(column.TextFont.Color, 5) << "the working font is stored";
}

TEST_F(HistogramMakingFormTest, TheDepthsAreCheckedOnOk)
{
    // Both fields are pasted as text; an empty string leaves that cell empty.
    struct Row {
        const char* depth;
        const char* name;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        QString message;
        // The row, counted from 1, that the dialog must make active when it refuses the OK.
        int32_t activeRow;
    };
    // In the first case rows 2 and 3 are both too shallow, yet only row 2 is reported: the check
    // runs from the top and stops at the first bad row. Equal depths are refused too, since such a
    // layer would have no thickness.
    const Case cases[] = {
        {"the user on a later bad row", {{"5", ""}, {"4", ""}, {"3", ""}}, QStringLiteral("2層目の入力深度が矛盾しています。"), 2},
        {"row 4 holds only a name",
         {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"", "d"}},
         QStringLiteral("4層目の深度が入力されていません。"),
         4},
        {"equal depths", {{"5", ""}, {"5", ""}}, QStringLiteral("2層目の入力深度が矛盾しています。"), 2},
        {"a shallower row below", {{"3.00", ""}, {"2.00", ""}}, QStringLiteral("2層目の入力深度が矛盾しています。"), 2},
        {"a row in use below an empty row", {{"1", "a"}, {"", ""}, {"3", "c"}},
         QStringLiteral("2層目の深度が入力されていません。"), 2},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty column and no recorded boxes, so neither a layer nor a
        // message from the case before can affect it.
        column.InitData();
        boxes.boxes.clear();
        const QByteArray before = Saved();
        const bool ok = Run([&c](HistogramMakingForm& form, SpreadGrid& grid) {
            // Pasted, so that no leaving check runs before OK.
            QString clip;
            // Tabs part the columns and a line end closes each row. The empty middle field is the
            // symbol, so the row {"1", "a"} becomes 1, two tabs and a.
            for (const Row& row : c.rows)
                clip += QStringLiteral("%1\t\t%2\r\n").arg(QLatin1String(row.depth), QLatin1String(row.name));
            QGuiApplication::clipboard()->setText(clip);
            GridTyping::Activate(grid, 1, 1);
            // The block is pasted from the active cell, which is why cell (1, 1) is activated just
            // before.
            Click(form, "CmdPaste");
            GridTyping::Activate(grid, 3, 1); // the user stays on row 3's depth
            Click(form, "cmdOK");
            EXPECT_TRUE(form.isVisible()) << c.what;
            // The active cell was on row 3 before the OK, and no case expects row 3, so this
            // passes only if the dialog itself moved to the bad row.
            EXPECT_EQ(grid.ActiveRow(), c.activeRow) << c.what;
            EXPECT_EQ(grid.ActiveCol(), 1) << c.what;
            Click(form, "cmdCancel");
        });
        EXPECT_FALSE(ok) << c.what;
        // Compares the whole list, so a second message, for a later bad row or on Cancel, would
        // fail here.
        EXPECT_EQ(boxes.Texts(), QStringList{c.message}) << c.what;
        // Ends the test if no box was recorded, because the next line reads the first one.
        ASSERT_FALSE(boxes.boxes.empty());
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(Saved(), before) << c.what << ": Cancel leaves the column";
    }
}

// Follows the check made when a depth cell is left, which works without OK: 5 below 5 is refused
// and the cursor stays, an emptied cell is accepted, and 7.5 below 5 passes.
TEST_F(HistogramMakingFormTest, LeavingADepthCellChecksItAgainstTheRowAbove)
{
    const bool ok = Run([this](HistogramMakingForm& form, SpreadGrid& grid) {
        GridTyping::TypeEnter(grid, 1, 1, QStringLiteral("5"));
        GridTyping::TypeEnter(grid, 2, 1, QStringLiteral("5"));
        // Leaving for another cell of the same row is enough to start the check.
        ClickCell(grid, 2, 3);
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("2層目の入力深度が矛盾しています。")});
        EXPECT_EQ(grid.ActiveRow(), 2);
        EXPECT_EQ(grid.ActiveCol(), 1) << "the move is cancelled";

        // 0 typed and left empties the cell; Delete on "0.00" too.
        GridTyping::TypeEnter(grid, 2, 1, QStringLiteral("0"));
        ClickCell(grid, 3, 1);
        EXPECT_EQ(CellText(grid, 2, 1), QString());
        // `SetText` takes the column first and then the row, so this fills the depth of row 3.
        // `CellText` and `Activate` take the row first.
        grid.SetText(1, 3, QStringLiteral("0.00"));
        GridTyping::Activate(grid, 3, 1);
        QTest::keyClick(grid.findChild<QTableView*>(), Qt::Key_Delete);
        EXPECT_EQ(CellText(grid, 3, 1), QString());
        // Still the one box from the equal depths: emptying a depth cell raises no message.
        EXPECT_EQ(boxes.boxes.size(), 1u);

        GridTyping::TypeEnter(grid, 2, 1, QStringLiteral("7.5"));
        GridTyping::TypeEnter(grid, 2, 3, QStringLiteral("  砂礫層  "));
        Click(form, "cmdOK");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(column.HistMaxIndex(), 1);
    EXPECT_EQ(column.LowerDepth(1), 7.5);
    EXPECT_EQ(column.soilId(1), 0) << "no symbol chosen";
    EXPECT_EQ(column.SoilName(1), QStringLiteral("砂礫層")) << "blanks around the name go";
}

// A picked symbol writes its name into column 3 and replaces what was typed there. Removing the
// symbol does not undo this, so row 2 ends with the name "砂" and symbol id 0.
TEST_F(HistogramMakingFormTest, PickingASymbolNamesTheLayer)
{
    const bool ok = Run([](HistogramMakingForm& form, SpreadGrid& grid) {
        GridTyping::TypeEnter(grid, 1, 1, QStringLiteral("2"));
        GridTyping::TypeEnter(grid, 2, 1, QStringLiteral("4"));
        GridTyping::TypeEnter(grid, 2, 3, QStringLiteral("自分の名"));
        // The list of row 2's symbol cell, from the blank entry to id 72 ("砂"), position 13.
        QComboBox* list = OpenList(grid, 2);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < 13; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        // Lets the chosen entry reach the cells before they are read.
        QApplication::processEvents();
        EXPECT_EQ(CellText(grid, 2, 2), QStringLiteral("全地連  土質 |砂"));
        EXPECT_EQ(CellText(grid, 2, 3), QStringLiteral("砂")) << "the typed name is replaced";

        // Delete in a symbol cell leaves the row without a symbol.
        GridTyping::Activate(grid, 2, 2);
        QTest::keyClick(grid.findChild<QTableView*>(), Qt::Key_Delete);
        EXPECT_EQ(CellText(grid, 2, 2), QString());
        list = OpenList(grid, 1);
        ASSERT_NE(list, nullptr);
        // One step from the blank entry reaches position 1 of the list, which is id 60, "盛土".
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        Click(form, "cmdOK");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(column.soilId(0), 60);
    EXPECT_EQ(column.SoilName(0), QStringLiteral("盛土"));
    EXPECT_EQ(column.soilId(1), 0);
    EXPECT_EQ(column.SoilName(1), QStringLiteral("砂"));
}

// Each tab of the picker has its own list, and the button takes the symbol from the tab in front.
// The chosen symbol goes to the active row, whichever of its columns is active.
TEST_F(HistogramMakingFormTest, ThePickerSetsTheSymbolOfItsTab)
{
    const bool ok = Run([](HistogramMakingForm& form, SpreadGrid& grid) {
        auto* show = Child<QCheckBox>(form, QStringLiteral("chkShow"));
        // Measured before the box is ticked, as ticking it widens the dialog to show the picker.
        const int narrow = form.width();
        QTest::mouseClick(show, Qt::LeftButton);
        EXPECT_GT(form.width(), narrow + 200);
        auto* tabs = Child<QTabWidget>(form, QStringLiteral("TabSample"));
        EXPECT_EQ(tabs->currentIndex(), 0);
        SaveShot(form, QStringLiteral("soil-column-dialog-wide"));

        struct Case {
            int tab;
            const char* list;
            const char16_t* name;
            int32_t row;
            const char16_t* entry;
        };
        // "マサ" occurs in two lists and stands for a different symbol in each: id 43 from tab 1 and
        // id 7 from tab 2. A lookup by name alone could not pass both cases.
        const Case cases[] = {
            {1, "vasSample1", u"マサ", 1, u"土質|マサ"},
            {2, "vasSample2", u"マサ", 2, u" 岩  |マサ"},
            {0, "vasSample3", u"礫岩", 3, u"全地連 堆積岩|礫岩"},
        };
        for (const Case& c : cases) {
            tabs->setCurrentIndex(c.tab);
            auto* list = Child<QTableWidget>(form, QString::fromLatin1(c.list));
            const auto found = list->findItems(QString::fromUtf16(c.name), Qt::MatchExactly);
            // Exactly one match is required before `found[0]` is used below.
            ASSERT_EQ(found.size(), 1) << c.list;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found[0]).center());
            if (c.tab == 2)
                SaveShot(form, QStringLiteral("soil-column-dialog-rock-tab"));
            GridTyping::Activate(grid, c.row, 1);
            Click(form, "CommandSetPattern");
            EXPECT_EQ(CellText(grid, c.row, 2), QString::fromUtf16(c.entry)) << c.list;
            EXPECT_EQ(CellText(grid, c.row, 3), QString::fromUtf16(c.name)) << c.list;
            EXPECT_EQ(CellText(grid, c.row, 1), QString()) << "the depth is not touched";
            // Gives the rows the depths 1, 2 and 3 after the check that the picker left them
            // empty. Without depths the OK at the end would be refused.
            grid.SetText(1, c.row, QString::number(c.row));
        }

        // The group buttons bring their first row to the top of the standard list.
        tabs->setCurrentIndex(0);
        auto* standard = Child<QTableWidget>(form, QStringLiteral("vasSample3"));
        Click(form, "zenGroup3");
        // The list has no blank entry and counts from 0, so row 62 is the symbol that stands at
        // position 63 in the drop-down order.
        EXPECT_EQ(standard->currentRow(), 62);
        EXPECT_EQ(standard->item(62, 0)->text(), QStringLiteral("かんらん岩"));
        EXPECT_EQ(standard->rowAt(0), 62);
        EXPECT_EQ(standard->item(62, 0)->background().color(), QColor(255, 255, 192));
        Click(form, "cmdOK");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(column.soilId(0), 43);
    EXPECT_EQ(column.soilId(1), 7);
    EXPECT_EQ(column.soilId(2), 94);

    // Opened again: the stored layers, narrow, tab 1.
    Run([](HistogramMakingForm& form, SpreadGrid& grid) {
        EXPECT_FALSE(Child<QCheckBox>(form, QStringLiteral("chkShow"))->isChecked());
        EXPECT_FALSE(Child<QTabWidget>(form, QStringLiteral("TabSample"))->isVisible());
        EXPECT_EQ(CellText(grid, 2, 2), QStringLiteral(" 岩  |マサ"));
        SaveShot(form, QStringLiteral("soil-column-dialog"));
        Click(form, "cmdCancel");
    });
}

// The lower depths go from 1, 2, 3, 4, 5 to 1, 2, 4, 5 by the delete, and to 1, 1.5, 2, 4, 5 by
// the insert and the typed depth.
TEST_F(HistogramMakingFormTest, RowsAreInsertedAndDeleted)
{
    FillColumn(5);
    const bool ok = Run([this](HistogramMakingForm& form, SpreadGrid& grid) {
        GridTyping::Activate(grid, 3, 1);
        // The replies are used in this order: the first click on delete is declined, the second
        // confirmed.
        boxes.answers = {QMessageBox::No, QMessageBox::Yes};
        Click(form, "CmdRowDelete");
        EXPECT_EQ(grid.DataRowCnt(), 5) << "No deletes nothing";
        Click(form, "CmdRowDelete");
        EXPECT_EQ(boxes.Texts(), QStringList(2, QStringLiteral(" 3層目を削除します。\nよろしいですか？")));
        EXPECT_EQ(boxes.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(grid.DataRowCnt(), 4);
        EXPECT_EQ(CellText(grid, 3, 3), QStringLiteral("名4"));

        GridTyping::Activate(grid, 2, 1);
        Click(form, "CmdRowInsert");
        EXPECT_EQ(grid.DataRowCnt(), 5);
        EXPECT_EQ(CellText(grid, 2, 3), QString());
        EXPECT_EQ(CellText(grid, 3, 3), QStringLiteral("名2"));
        // The inserted row is empty and has used rows below it, so it needs a depth between 1.0
        // and 2.0 or OK would refuse it.
        GridTyping::TypeEnter(grid, 2, 1, QStringLiteral("1.5"));
        Click(form, "cmdOK");
    });
    ASSERT_TRUE(ok);
    const double lower[] = {1.0, 1.5, 2.0, 4.0, 5.0};
    for (int16_t i = 0; i < 5; ++i)
        EXPECT_EQ(column.LowerDepth(i), lower[i]) << i;
    EXPECT_EQ(column.HistMaxIndex(), 4);
}

// An insert would push row 100 out of the grid: it is refused and row 100 stays.
TEST_F(HistogramMakingFormTest, AnInsertWithRow100InUseIsRefused)
{
    // Fills the grid to its last row, so that there is no free row for an insert to use up.
    FillColumn(100);
    const bool ok = Run([this](HistogramMakingForm& form, SpreadGrid& grid) {
        GridTyping::Activate(grid, 10, 1);
        Click(form, "CmdRowInsert");
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("100層目にデータが入力されているため、行を挿入できません。")});
        EXPECT_EQ(CellText(grid, 100, 3), QStringLiteral("名100"));
        EXPECT_EQ(CellText(grid, 10, 3), QStringLiteral("名10"));
        Click(form, "cmdOK");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(column.HistMaxIndex(), 99);
    EXPECT_EQ(column.LowerDepth(99), 100.0);
    EXPECT_EQ(column.UpperDepth(99), 99.0);
    EXPECT_EQ(column.UpperDepth(100), MissingValue) << "the slot past the last layer";
}

// "クリア" answered No keeps the rows and the chosen font; Yes empties the grid.
TEST_F(HistogramMakingFormTest, ClearAsksAndNoKeepsEverything)
{
    FillColumn(3);
    column.TextFont.Color = 7;
    const bool ok = Run([this](HistogramMakingForm& form, SpreadGrid& grid) {
        boxes.answers = {QMessageBox::No};
        Click(form, "CmdClear");
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("柱状図の入力データをすべてクリアします。\nよろしいですか？")});
        EXPECT_EQ(grid.DataRowCnt(), 3);
        Click(form, "cmdOK");
    });
    ASSERT_TRUE(ok);
    EXPECT_EQ(column.TextFont.Color, 7) << "No keeps the font";
    EXPECT_EQ(column.HistMaxIndex(), 2);

    // Forgets the question of the first dialog, so that the count below covers the second one
    // only.
    boxes.boxes.clear();
    Run([this](HistogramMakingForm& form, SpreadGrid& grid) {
        boxes.answers = {QMessageBox::Yes};
        // Starts away from the first cell, so that finding the cursor at (1, 1) afterwards shows
        // that clearing moved it there.
        GridTyping::Activate(grid, 3, 2);
        Click(form, "CmdClear");
        EXPECT_EQ(grid.DataRowCnt(), 0);
        EXPECT_EQ(grid.ActiveRow(), 1);
        EXPECT_EQ(grid.ActiveCol(), 1);
        Click(form, "CmdClear");
        EXPECT_EQ(boxes.boxes.size(), 1u) << "an empty grid asks nothing";
        Click(form, "cmdCancel");
    });
    EXPECT_EQ(column.HistMaxIndex(), 2) << "Cancel keeps the column";
}

// OK on an empty grid empties the column and gives it the default font, even
// after another font was chosen.
TEST_F(HistogramMakingFormTest, OkOnAnEmptyGridEmptiesTheColumn)
{
    FillColumn(4);
    const bool ok = Run([this](HistogramMakingForm& form, SpreadGrid& grid) {
        boxes.answers = {QMessageBox::Yes};
        Click(form, "CmdClear");
        EXPECT_EQ(grid.DataRowCnt(), 0);
        // Chosen after the clearing, so the default font found at the end comes from OK on an
        // empty grid and not from the clear button.
        ChooseNextColour(form);
        Click(form, "cmdOK");
    });
    ASSERT_TRUE(ok);
    // The highest index is -1 when the column has no layers.
    EXPECT_EQ(column.HistMaxIndex(), -1);
    EXPECT_EQ(column.TextFont, CFontParam());
}

// The chosen font is what OK stores; Cancel and the window's close box keep
// the column as it was.
TEST_F(HistogramMakingFormTest, TheFontIsStoredOnlyByOk)
{
    FillColumn(2);
    const QByteArray before = Saved();
    EXPECT_FALSE(Run([&](HistogramMakingForm& form, SpreadGrid&) {
        ChooseNextColour(form);
        Click(form, "cmdCancel");
    }));
    EXPECT_FALSE(Run([&](HistogramMakingForm& form, SpreadGrid&) {
        ChooseNextColour(form);
        // Closing the window without a button counts as Cancel: `DialogOK` stays false.
        form.close();
    }));
    EXPECT_EQ(Saved(), before);

    EXPECT_TRUE(Run([&](HistogramMakingForm& form, SpreadGrid&) {
        ChooseNextColour(form);
        Click(form, "cmdOK");
    }));
    // One step from the column's first colour. Had either of the two abandoned choices been kept,
    // the step would have started further down the list.
    EXPECT_EQ(column.TextFont.Color, 1);
    EXPECT_EQ(column.HistMaxIndex(), 1);
}

// The road of a depth figure's settings dialog: a copy is edited and copied back on OK.
TEST_F(HistogramMakingFormTest, EditColumnCopiesBackOnlyOnOk)
{
    FillColumn(3);
    // `EditColumn` runs its own modal dialog, so the user's actions have to be registered before
    // it is called.
    OnNextModal<HistogramMakingForm>([](HistogramMakingForm& form) {
        auto* grid = Child<SpreadGrid>(form, QStringLiteral("vasPost"));
        GridTyping::TypeEnter(*grid, 1, 3, QStringLiteral("表層"));
        Click(form, "cmdCancel");
    });
    EXPECT_FALSE(HistogramMakingForm::EditColumn(column, 3.0));
    EXPECT_EQ(column.SoilName(0), QStringLiteral("名1"));

    OnNextModal<HistogramMakingForm>([](HistogramMakingForm& form) {
        EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("TxtKussaku"))->text(), QStringLiteral("3.00"));
        auto* grid = Child<SpreadGrid>(form, QStringLiteral("vasPost"));
        GridTyping::TypeEnter(*grid, 1, 3, QStringLiteral("表層"));
        Click(form, "cmdOK");
    });
    EXPECT_TRUE(HistogramMakingForm::EditColumn(column, 3.0));
    EXPECT_EQ(column.SoilName(0), QStringLiteral("表層"));
}

TEST_F(HistogramMakingFormTest, TabLeavesTheSymbolListAtOnce)
{
    Run([](HistogramMakingForm& form, SpreadGrid&) {
        QTest::mouseClick(Child<QCheckBox>(form, QStringLiteral("chkShow")), Qt::LeftButton);
        auto* list = Child<QTableWidget>(form, QStringLiteral("vasSample3"));
        // Qt gives the keyboard focus to a widget only in the active window, so the dialog is made
        // active before `setFocus`.
        QApplication::setActiveWindow(&form);
        list->setFocus(Qt::TabFocusReason);
        list->setCurrentCell(0, 0);
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), list) << "a list of whole rows is left with one Tab";
        // The key is sent straight to the list, which therefore receives it although the focus has
        // moved on.
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->currentRow(), 1) << "the arrow keys still choose within it";
        Click(form, "cmdCancel");
    });
}
