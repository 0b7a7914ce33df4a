#include "FocusWalk.h"

#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using TabCell = std::pair<int32_t, int32_t>; // column, row

// A shown dialog: a box, a 3 x 2 grid, OK and Cancel, in that focus order.
struct TabGridDialog {
    QDialog dialog;
    QLineEdit* before = new QLineEdit(&dialog);
    SpreadGrid* grid = new SpreadGrid(&dialog);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    QPushButton* cancel = new QPushButton(QStringLiteral("キャンセル"), &dialog);

    TabGridDialog()
    {
        before->setObjectName(QStringLiteral("before"));
        grid->setObjectName(QStringLiteral("grid"));
        ok->setObjectName(QStringLiteral("ok"));
        cancel->setObjectName(QStringLiteral("cancel"));
        grid->SetMaxCols(3);
        grid->SetMaxRows(2);
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : std::initializer_list<QWidget*>{before, grid, ok, cancel})
            layout->addWidget(w);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QTableView* View() const { return grid->findChild<QTableView*>(); }
    TabCell Active() const { return {grid->ActiveCol(), grid->ActiveRow()}; }
    void Press(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    }
    // Puts the focus on the grid's cell.
    void FocusCell(int32_t col, int32_t row)
    {
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetCol(col);
        grid->SetRow(row);
        grid->SetAction(SpreadActionActiveCell);
    }
};

} // namespace

TEST(SpreadGridTab, TabWalksTheCellsRowByRowThenLeavesTheGridBothWays)
{
    TabGridDialog d;
    // Forward: row by row, the end of a row going on to the next row.
    d.before->setFocus(Qt::TabFocusReason);
    d.Press();
    ASSERT_EQ(QApplication::focusWidget(), d.View());
    std::vector<TabCell> walked{d.Active()};
    for (int k = 0; k < 5; ++k) {
        d.Press();
        ASSERT_EQ(QApplication::focusWidget(), d.View()) << "press " << k;
        walked.push_back(d.Active());
    }
    EXPECT_EQ(walked, (std::vector<TabCell>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
    d.Press(); // from the last cell out to the next control
    EXPECT_EQ(QApplication::focusWidget(), d.ok);

    // Backward: Shift+Tab comes back to the cell it left, walks to the first and leaves.
    d.Press(Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), d.View());
    EXPECT_EQ(d.Active(), TabCell(3, 2));
    for (int k = 0; k < 5; ++k)
        d.Press(Qt::ShiftModifier);
    EXPECT_EQ(d.Active(), TabCell(1, 1));
    EXPECT_EQ(QApplication::focusWidget(), d.View());
    d.Press(Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), d.before);

    // Once round the dialog both ways, the grid's cells included.
    EXPECT_EQ(FocusWalk::Round(d.before), (QStringList{"grid", "ok", "cancel"}));
    EXPECT_EQ(FocusWalk::Round(d.ok, Qt::ShiftModifier), (QStringList{"grid", "before", "cancel"}));
}

TEST(SpreadGridTab, CtrlTabLeavesFromAnyCellAndAListLeavesAtOnce)
{
    struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        SpreadOperationMode mode;
        const char* reached;
    };
    const Case cases[] = {
        {"Ctrl+Tab", Qt::ControlModifier, SpreadOperationMode::Normal, "ok"},
        {"Ctrl+Shift+Tab", Qt::ControlModifier | Qt::ShiftModifier, SpreadOperationMode::Normal, "before"},
        {"Tab in a list", Qt::NoModifier, SpreadOperationMode::SingleSelect, "ok"},
        {"Shift+Tab in a list", Qt::ShiftModifier, SpreadOperationMode::SingleSelect, "before"},
        {"Tab in a read-only grid", Qt::NoModifier, SpreadOperationMode::ReadOnly, "grid"},
    };
    for (const Case& c : cases) {
        TabGridDialog d;
        d.grid->SetOperationMode(c.mode);
        d.FocusCell(2, 1);
        d.Press(c.modifiers);
        EXPECT_EQ(FocusWalk::StopName(QApplication::focusWidget()), QString::fromLatin1(c.reached)) << c.name;
    }
}

TEST(SpreadGridTab, TabInAnEditorKeepsTheTextAndLeavesOnlyFromTheLastCell)
{
    TabGridDialog d;
    d.FocusCell(2, 2);
    QTest::keyClick(d.View(), Qt::Key_7);
    ASSERT_TRUE(d.grid->IsEditing());
    d.Press(); // on to the last cell, as before
    QString text;
    d.grid->GetText(2, 2, text);
    EXPECT_EQ(text, QStringLiteral("7"));
    EXPECT_EQ(d.Active(), TabCell(3, 2));
    EXPECT_TRUE(d.View()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == d.View());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
    ASSERT_TRUE(d.grid->IsEditing());
    d.Press(); // out of the grid, the typed text kept and no editor left open
    d.grid->GetText(3, 2, text);
    EXPECT_EQ(text, QStringLiteral("8"));
    EXPECT_FALSE(d.grid->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), d.ok);
    EXPECT_EQ(d.Active(), TabCell(3, 2));

    // A list cell's list at the last cell: the pick stays and Tab leaves.
    SpreadCellType list;
    list.kind = SpreadCellType::ComboBox;
    list.items = {QString(), QStringLiteral("砂"), QStringLiteral("礫")};
    d.grid->SetCol(3);
    d.grid->SetRow(2);
    d.grid->SetCellType(list);
    d.grid->SetText(3, 2, QString());
    d.FocusCell(3, 2);
    QTest::keyClick(d.View(), Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Down);
    d.Press();
    d.grid->GetText(3, 2, text);
    EXPECT_EQ(text, QStringLiteral("砂"));
    EXPECT_FALSE(d.grid->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), d.ok);

    // Ctrl+Tab ends an edit in the middle of the grid the same way.
    d.FocusCell(1, 1);
    QTest::keyClick(d.View(), Qt::Key_5);
    ASSERT_TRUE(d.grid->IsEditing());
    d.Press(Qt::ControlModifier);
    d.grid->GetText(1, 1, text);
    EXPECT_EQ(text, QStringLiteral("5"));
    EXPECT_FALSE(d.grid->IsEditing());
    EXPECT_EQ(QApplication::focusWidget(), d.ok);
}
