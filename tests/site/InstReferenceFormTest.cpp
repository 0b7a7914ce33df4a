/*
 * Exercises InstReferenceForm, a dialog that shows a list of maker and instrument names in a grid
 * and returns the chosen text. Most tests fill LocalInstRef, open the dialog and work its buttons
 * and cells. The dialog edits this list of its own, and DialogOK, ReceiveText and LastSetIndex
 * give the result. ReferToList wraps the same steps around the program-wide InstRefData, which
 * takes the changes only on OK. Grid rows and columns count from 1 and list rows from 0, so grid
 * row 5 is list row 4.
 */
#include "site/InstReferenceForm.h"

#include "WindowDriving.h"

#include "EmptySiteTest.h"

#include "files/CInstReferenceData.h"
#include "files/InstrumentKind.h"
#include "platform/grid/SpreadGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Rows "m<i>" / "i<i>", with the recently used rows given.
CInstReferenceBase NumberedRefList(int32_t rows, std::initializer_list<int32_t> slotValues = {}, int32_t last = -1)
{
    CInstReferenceBase list;
    // The rows must exist before names can be put into them.
    list.SetDimension(true, rows);
    for (int32_t i = 0; i < rows; ++i)
        list.SetMakerInstName(i, QStringLiteral("m%1").arg(i), QStringLiteral("i%1").arg(i));
    // Slots are filled in the order given: {4, 1} puts row 4 in slot 0 and row 1 in slot 1. Slot 0
    // is the most recent use.
    int32_t slot = 0;
    for (int32_t value : slotValues)
        list.SetNearUseIndex(slot++, value);
    list.LastSetIndex = last;
    return list;
}

// Reads the makers from the list, for comparison with GridMakers, which reads them from the grid;
// the two must agree after each change of rows.
QStringList RefMakers(const CInstReferenceBase& list)
{
    QStringList makers;
    for (int32_t i = 0; i < list.InstCount(); ++i)
        makers << list.MakerName(i);
    return makers;
}

} // namespace

// Keeps one form per test and reaches its controls by object name. Tests that need a second, fresh
// dialog create their own.
class InstReferenceFormTest : public EmptySiteTest {
protected:
    void TearDown() override
    {
        // InstRefData is shared by the whole program, and some tests fill or change it, so it is
        // emptied before the base class tears down.
        InstRefData.InitData();
        EmptySiteTest::TearDown();
    }

    SpreadGrid* Grid() { return Child<SpreadGrid>(form, QStringLiteral("InstSpread")); }
    // The grid wraps a table view, and mouse and key events have to go to that view to reach the
    // cells.
    QTableView* View() { return Grid()->findChild<QTableView*>(); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(form, QString::fromLatin1(name)); }
    QCheckBox* ShowNear() { return Child<QCheckBox>(form, QStringLiteral("CheckShowNear")); }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
    // On its box: the check box is wider than its text.
    void ClickShowNear() { QTest::mouseClick(ShowNear(), Qt::LeftButton, {}, QPoint(8, ShowNear()->height() / 2)); }

    // Takes the column first, then the row, both from 1. Column 1 is the maker and column 2 the
    // instrument name.
    QString Cell(int32_t col, int32_t row)
    {
        QString text;
        Grid()->GetText(col, row, text);
        return text;
    }
    // Includes rows hidden by the filter; VisibleRows leaves those out.
    QStringList GridMakers()
    {
        QStringList makers;
        for (int32_t r = 1; r <= Grid()->MaxRows(); ++r)
            makers << Cell(1, r);
        return makers;
    }
    QList<int32_t> VisibleRows()
    {
        QList<int32_t> rows;
        for (int32_t r = 1; r <= Grid()->MaxRows(); ++r)
            if (!Grid()->RowHidden(r))
                rows << r;
        return rows;
    }
    // Turns the grid's numbering into the model's, which starts at 0, and clicks the middle of the
    // cell. The row must be in view and not hidden, since otherwise there is no cell under that
    // point.
    void ClickCell(int32_t col, int32_t row)
    {
        const QPoint at = View()->visualRect(View()->model()->index(row - 1, col - 1)).center();
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, at);
    }
    // Types into the active cell without ending the edit.
    void TypeInCell(const QString& text)
    {
        View()->setFocus();
        // The first character opens an editor that takes the focus, so the receiver is looked up
        // again for each character. Sending them all to the view would miss the editor.
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : View();
            TypeText(target, QString(c));
        }
    }

    void Open(const CInstReferenceBase& list, int32_t kind, std::function<void()> user)
    {
        // The form gets its own copy, so a test can later build the same list again and compare it
        // with what the form holds.
        form.LocalInstRef.CopyData(list);
        form.InstKind = kind;
        ExecWith(form, std::move(user));
    }

    InstReferenceForm form;
};

// Checks the caption and contents for each kind first, then that a long list opens scrolled to the
// row chosen last.
TEST_F(InstReferenceFormTest, OpensOnTheKindsListAtTheLastChosenRow)
{
    // Fills the program's lists with their built-in entries, none of which counts as recently
    // used.
    InstRefData.InitDefinisionMaking();
    struct Case {
        int32_t kind;
        const char* caption;
    };
    // KindInclino has no list of its own and therefore an empty caption. ListOfKind gives null for
    // it, so the loop shows the water-level list instead of dereferencing the null.
    const Case cases[] = {{KindWater, "(孔内水位)"}, {KindDist, "(パイプ式歪計)"}, {KindTilt, "(地盤傾斜計)"},
                          {KindExpand, "(地盤伸縮計)"}, {KindInclino, ""}};
    for (const Case& c : cases) {
        InstReferenceForm shown;
        CInstReferenceBase* list = InstRefData.ListOfKind(c.kind);
        shown.LocalInstRef.CopyData(list ? *list : InstRefData.InstWaterRef);
        shown.InstKind = c.kind;
        ExecWith(shown, [&] {
            EXPECT_EQ(shown.windowTitle(), QStringLiteral("計器情報の参照"));
            EXPECT_EQ(Child<QLabel>(shown, QStringLiteral("LabelShowKind"))->text(), QString::fromUtf8(c.caption));
            auto* check = Child<QCheckBox>(shown, QStringLiteral("CheckShowNear"));
            EXPECT_FALSE(check->isEnabled()) << "no row recently used";
            auto* grid = Child<SpreadGrid>(shown, QStringLiteral("InstSpread"));
            EXPECT_EQ(grid->MaxRows(), shown.LocalInstRef.InstCount());
            QString header;
            // Row 0 is the header row.
            grid->GetText(2, 0, header);
            EXPECT_EQ(header, QStringLiteral("計器名称"));
            if (c.kind == KindWater)
                SaveShot(shown, QStringLiteral("InstReferenceForm"));
            QTest::keyClick(&shown, Qt::Key_Escape);
        });
        EXPECT_FALSE(shown.DialogOK);
    }

    Open(NumberedRefList(40, {3}, 30), KindTilt, [this] {
        EXPECT_TRUE(ShowNear()->isEnabled());
        EXPECT_FALSE(ShowNear()->isChecked());
        // LastSetIndex 30 counts from 0, so the active grid row is 31; the model index below is 30
        // again.
        EXPECT_EQ(Grid()->ActiveRow(), 31);
        EXPECT_EQ(Grid()->ActiveCol(), 1);
        const QRect cell = View()->visualRect(View()->model()->index(30, 0));
        // Row 31 of 40 must be scrolled into view completely, not just made active.
        EXPECT_TRUE(View()->viewport()->rect().contains(cell)) << "the last choice is in view";
        Click("CommandCancel");
    });
}

// The slots hold list rows 4 and 1, which are grid rows 5 and 2. The filter only hides rows, so
// they appear in grid order and not in order of use.
TEST_F(InstReferenceFormTest, TheRecentFilterShowsOnlyRecentlyUsedRows)
{
    Open(NumberedRefList(8, {4, 1}, 4), KindWater, [this] {
        ClickShowNear();
        EXPECT_EQ(VisibleRows(), (QList<int32_t>{2, 5}));
        SaveShot(form, QStringLiteral("InstReferenceForm_Recent"));
        ClickShowNear();
        EXPECT_EQ(VisibleRows(), (QList<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
        Click("CommandCancel");
    });
}

TEST_F(InstReferenceFormTest, DeletingAsksForTheRowAndNoChangesNothing)
{
    Open(NumberedRefList(5, {2}, 2), KindWater, [this] {
        // Grid row 3 is list row 2, the single recently used one, so deleting it also affects the
        // filter.
        ClickCell(2, 3);
        // Sets what the next message box returns, without showing it to anyone.
        answer = QMessageBox::No;
        Click("CommandDelete");
        ASSERT_EQ(boxes.size(), 1u);
        // The row number is padded to two characters, which gives the leading blank.
        EXPECT_EQ(boxes[0].text, QStringLiteral(" 3行目を削除します。\r\nよろしいですか？"));
        EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(GridMakers(), (QStringList{"m0", "m1", "m2", "m3", "m4"}));
        // Compared with a freshly built list, so names, recent slots and last choice must all be
        // untouched after No.
        EXPECT_EQ(form.LocalInstRef, NumberedRefList(5, {2}, 2));
        EXPECT_TRUE(ShowNear()->isEnabled());

        answer = QMessageBox::Yes;
        Click("CommandDelete");
        EXPECT_EQ(GridMakers(), (QStringList{"m0", "m1", "m3", "m4"}));
        EXPECT_EQ(RefMakers(form.LocalInstRef), (QStringList{"m0", "m1", "m3", "m4"}));
        // -1 marks an empty slot. With the only slot emptied, the filter has nothing left to show
        // and is disabled.
        EXPECT_EQ(form.LocalInstRef.NearUseIndex(0), -1);
        EXPECT_FALSE(ShowNear()->isEnabled()) << "no row is recently used any more";
        Click("CommandCancel");
    });

    // The only row is never deleted, and nothing is asked.
    boxes.clear();
    InstReferenceForm single;
    // The list keeps at least one row, so the button must do nothing here, not even ask.
    single.LocalInstRef = NumberedRefList(1);
    ExecWith(single, [&] {
        QTest::mouseClick(Child<QPushButton>(single, QStringLiteral("CommandDelete")), Qt::LeftButton);
        EXPECT_EQ(single.LocalInstRef.InstCount(), 1);
        single.reject();
    });
    EXPECT_TRUE(boxes.empty());
}

// The filter shows one row, and deleting it empties the last slot. Left on, the filter would hide
// all rows, and its disabled box could not be used to bring them back.
TEST_F(InstReferenceFormTest, DeletingTheLastRecentRowUnderTheFilterShowsEveryRowAgain)
{
    answer = QMessageBox::Yes;
    Open(NumberedRefList(6, {3}, 3), KindWater, [this] {
        ClickShowNear();
        ASSERT_EQ(VisibleRows(), (QList<int32_t>{4}));
        ClickCell(1, 4);
        Click("CommandDelete");
        EXPECT_FALSE(ShowNear()->isEnabled());
        EXPECT_FALSE(ShowNear()->isChecked());
        EXPECT_EQ(VisibleRows(), (QList<int32_t>{1, 2, 3, 4, 5}));
        Click("CommandCancel");
    });
}

// Follows m2, which slot 1 points to, through adding, inserting and moving rows. After each change
// the grid and the list must hold the same order, and the slot must still point to m2.
TEST_F(InstReferenceFormTest, RowButtonsChangeTheGridAndTheListTogether)
{
    Open(NumberedRefList(4, {0, 2}, 0), KindWater, [this] {
        Click("CommandAdd");
        EXPECT_EQ(Grid()->ActiveRow(), 5);
        EXPECT_EQ(GridMakers(), (QStringList{"m0", "m1", "m2", "m3", ""}));

        ClickCell(2, 2);
        // The blank row goes in above the active one and becomes active itself, with the column
        // kept.
        Click("CommandInsert");
        EXPECT_EQ(Grid()->ActiveRow(), 2);
        EXPECT_EQ(Grid()->ActiveCol(), 2);
        EXPECT_EQ(GridMakers(), (QStringList{"m0", "", "m1", "m2", "m3", ""}));
        EXPECT_EQ(RefMakers(form.LocalInstRef), GridMakers());
        // m2 was list row 2, and the row inserted above it moves it to 3.
        EXPECT_EQ(form.LocalInstRef.NearUseIndex(1), 3);

        ClickCell(1, 4); // m2
        Click("CommandDataUp");
        EXPECT_EQ(Grid()->ActiveRow(), 3);
        EXPECT_EQ(GridMakers(), (QStringList{"m0", "", "m2", "m1", "m3", ""}));
        // The instrument name moves along with its maker, so whole rows are exchanged, not single
        // cells.
        EXPECT_EQ(Cell(2, 3), QStringLiteral("i2"));
        // One step up and two down take m2 from grid row 4 to 3 and then to 5, which is list row
        // 4.
        Click("CommandDataDown");
        Click("CommandDataDown");
        EXPECT_EQ(Grid()->ActiveRow(), 5);
        EXPECT_EQ(GridMakers(), (QStringList{"m0", "", "m1", "m3", "m2", ""}));
        EXPECT_EQ(RefMakers(form.LocalInstRef), GridMakers());
        EXPECT_EQ(form.LocalInstRef.NearUseIndex(1), 4) << "the slot follows its row";

        // The first row does not move up, nor the last down.
        ClickCell(1, 1);
        Click("CommandDataUp");
        ClickCell(1, 6);
        Click("CommandDataDown");
        EXPECT_EQ(GridMakers(), (QStringList{"m0", "", "m1", "m3", "m2", ""}));
        Click("CommandCancel");
    });
    EXPECT_FALSE(form.DialogOK);
}

// Edits two cells, then makes a third the active one: OK has to keep both texts but return only
// that of the active cell.
TEST_F(InstReferenceFormTest, OkStoresEveryTypedTextAndReturnsTheActiveCell)
{
    Open(NumberedRefList(6, {4}, 4), KindWater, [this] {
        ClickCell(1, 5);
        TypeInCell(QStringLiteral("新メーカー"));
        // Ends the first edit with Enter; the second ends when another cell is clicked. Both ways
        // must reach the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        ClickCell(2, 6);
        TypeInCell(QStringLiteral("typed"));
        // Still being typed when OK is clicked.
        ClickCell(2, 2);
        Click("CommandOK");
    });
    EXPECT_TRUE(form.DialogOK);
    EXPECT_EQ(form.ReceiveText, QStringLiteral("i1"));
    EXPECT_EQ(form.LocalInstRef.MakerName(4), QStringLiteral("新メーカー"));
    EXPECT_EQ(form.LocalInstRef.InstName(5), QStringLiteral("typed"));
    // The chosen row 1 goes to the front of the recent slots and pushes the former first, row 4,
    // to slot 1.
    EXPECT_EQ(form.LocalInstRef.NearUseIndex(0), 1);
    EXPECT_EQ(form.LocalInstRef.NearUseIndex(1), 4);
    EXPECT_EQ(form.LocalInstRef.LastSetIndex, 1);

    // An edit still open when OK is clicked is kept too.
    InstReferenceForm second;
    second.LocalInstRef = NumberedRefList(3);
    ExecWith(second, [&] {
        auto* grid = Child<SpreadGrid>(second, QStringLiteral("InstSpread"));
        auto* view = grid->findChild<QTableView*>();
        // Column and row only name the target; the action that follows makes that cell active.
        // Grid row 3 is list row 2.
        grid->SetCol(1);
        grid->SetRow(3);
        grid->SetAction(SpreadActionActiveCell);
        view->setFocus();
        TypeText(view, QStringLiteral("z"));
        QTest::mouseClick(Child<QPushButton>(second, QStringLiteral("CommandOK")), Qt::LeftButton);
    });
    EXPECT_EQ(second.ReceiveText, QStringLiteral("z"));
    EXPECT_EQ(second.LocalInstRef.MakerName(2), QStringLiteral("z"));
}

// Goes through ReferToList, so it covers the copying into the dialog and back that the other tests
// do by hand.
TEST_F(InstReferenceFormTest, TheProgramsListChangesOnlyAfterOk)
{
    InstRefData.InitDefinisionMaking();
    const CInstReferenceBase before = InstRefData.InstDistRef;

    // Cancel after adding and deleting rows.
    answer = QMessageBox::Yes;
    // The handler must be set up before ReferToList is called, as that call returns only once the
    // dialog is closed.
    OnNextModal<InstReferenceForm>([](InstReferenceForm& dialog) {
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandAdd")), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandDelete")), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandDelete")), Qt::LeftButton);
        // One row added and two deleted leave 8, so the built-in list has 9 rows.
        EXPECT_EQ(dialog.LocalInstRef.InstCount(), 8);
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandCancel")), Qt::LeftButton);
    });
    // No value means that nothing was chosen, and the program's list must equal the copy made
    // before.
    EXPECT_EQ(InstReferenceForm::ReferToList(nullptr, KindDist), std::nullopt);
    EXPECT_EQ(InstRefData.InstDistRef, before);

    // OK on a model with blanks around it: the text comes back trimmed, the list replaced.
    OnNextModal<InstReferenceForm>([](InstReferenceForm& dialog) {
        auto* grid = Child<SpreadGrid>(dialog, QStringLiteral("InstSpread"));
        // Grid row 6 is list row 5, the value expected in LastSetIndex below.
        grid->SetText(2, 6, QStringLiteral("  パイプ歪計(VP) "));
        grid->SetCol(2);
        grid->SetRow(6);
        grid->SetAction(SpreadActionActiveCell);
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("CommandOK")), Qt::LeftButton);
    });
    EXPECT_EQ(InstReferenceForm::ReferToList(nullptr, KindDist), QStringLiteral("パイプ歪計(VP)"));
    EXPECT_EQ(InstRefData.InstDistRef.LastSetIndex, 5);
    // Only the returned text is trimmed; the list keeps the blanks as entered.
    EXPECT_EQ(InstRefData.InstDistRef.InstName(5), QStringLiteral("  パイプ歪計(VP) "));
    // The list of another kind must not take over the choice.
    EXPECT_EQ(InstRefData.InstTiltRef.LastSetIndex, -1);

    // There is no list for this kind, so no value comes back. No handler is set up for this call,
    // because no dialog is expected.
    EXPECT_EQ(InstReferenceForm::ReferToList(nullptr, KindInclino), std::nullopt);
}

// Down, Enter and Tab go forward through the controls and Up goes back, from the check box to the
// grid.
TEST_F(InstReferenceFormTest, KeysMoveThroughTheControlsAndEscapeCancels)
{
    Open(NumberedRefList(3, {1}, 1), KindWater, [this] {
        ShowNear()->setFocus();
        QTest::keyClick(ShowNear(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), Button("CommandAdd"));
        ShowNear()->setFocus();
        QTest::keyClick(ShowNear(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Button("CommandAdd"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Button("CommandInsert"));
        // The focus is put back on the check box before each key, so each move is measured from
        // the same place.
        ShowNear()->setFocus();
        QTest::keyClick(ShowNear(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), View());

        // Enter in the grid moves on in the grid and never closes the dialog.
        QTest::keyClick(View(), Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        QTest::keyClick(View(), Qt::Key_Escape);
        // The first Escape may be used up inside the grid; only if the dialog is still open is a
        // second one sent to the form.
        if (form.isVisible())
            QTest::keyClick(&form, Qt::Key_Escape);
    });
    EXPECT_FALSE(form.DialogOK);
    // Moving about and cancelling must leave names, slots and last choice as they were given.
    EXPECT_EQ(form.LocalInstRef, NumberedRefList(3, {1}, 1));
}
