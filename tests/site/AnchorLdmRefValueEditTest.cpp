/*
 * Drives the anchor load dialog through ShowForm with key events sent to its grid, and compares
 * the array of loads before and after. Show queues the user's actions with OnNextModal before
 * ShowForm opens the dialog, so they run while it is up. Cell and TypeValue count columns and rows
 * from one, so grid row r stands for loads[r - 1]. The loads are compared after Show has returned,
 * because they are written back on OK and left alone on Cancel or close.
 */
#include "site/AnchorLdmRefValueEdit.h"

#include "WindowDriving.h"

#include "common/Values.h"
#include "platform/grid/SpreadGrid.h"

#include <QTableView>

#include <array>

#include <gtest/gtest.h>

namespace {

using Loads = std::array<double, AnchorLdmRefValueEdit::LoadCount>;

// Reads the text the cell displays, not the number behind it: a load of 12.3456 is read as
// "12.346" and an unset one as an empty string.
QString Cell(AnchorLdmRefValueEdit& form, int32_t col, int32_t row)
{
    QString text;
    Child<SpreadGrid>(form, QStringLiteral("spreadValue"))->GetText(col, row, text);
    return text;
}

// Types into the value cell of the row as a user does: F2 opens the cell,
// its text is replaced, Return ends the edit.
void TypeValue(AnchorLdmRefValueEdit& form, int32_t row, const QString& text)
{
    auto* grid = Child<SpreadGrid>(form, QStringLiteral("spreadValue"));
    // The column and row come first because the action that follows applies to them; F2 then edits
    // the active cell.
    grid->SetCol(3);
    grid->SetRow(row);
    grid->SetAction(SpreadActionActiveCell);
    auto* view = grid->findChild<QTableView*>();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_F2);
    // The editor exists only after F2, so it is found through the focus and not by name.
    QWidget* editor = QApplication::focusWidget();
    // Select-all and Backspace clear the old text first, so an empty `text` really commits an
    // emptied cell.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

// Runs ShowForm over the loads with `user` acting in the dialog.
bool Show(Loads& loads, std::function<void(AnchorLdmRefValueEdit&)> user)
{
    // Must come before ShowForm, which does not return until the dialog has closed.
    OnNextModal<AnchorLdmRefValueEdit>(user);
    return AnchorLdmRefValueEdit::ShowForm(nullptr, loads);
}

} // namespace

TEST(AnchorLdmRefValueEdit, ShowsTheLoadsAndTakesTheShownTextsBackAfterOk)
{
    // Holds both unset loads and a zero, so the test can tell them apart: MissingValue shows as an
    // empty cell, 0.0 as "0.000".
    Loads loads = {MissingValue, 12.3456, -250.0, 1000.0, MissingValue, 0.0};
    const bool ok = Show(loads, [](AnchorLdmRefValueEdit& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("アンカー荷重計の諸元"));
        const QStringList names = {"設計アンカー力", "許容アンカー力", "テンドンの極限荷重", "テンドンの降伏荷重",
                                   "テンドンの極限引抜き力", "定着時緊張力"};
        const QStringList symbols = {"Td", "Ta", "Tus", "Tys", "Tug", "Pt"};
        const QStringList values = {"", "12.346", "-250.000", "1000.000", "", "0.000"};
        for (int32_t r = 1; r <= 6; ++r) {
            EXPECT_EQ(Cell(form, 1, r), names[r - 1]);
            EXPECT_EQ(Cell(form, 2, r), symbols[r - 1]);
            EXPECT_EQ(Cell(form, 3, r), values[r - 1]);
        }
        auto* grid = Child<SpreadGrid>(form, QStringLiteral("spreadValue"));
        EXPECT_EQ(grid->ActiveCol(), 3);
        EXPECT_EQ(grid->ActiveRow(), 1);
        EXPECT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
        SaveShot(form, QStringLiteral("AnchorLdmRefValueEdit"));

        TypeValue(form, 1, QStringLiteral("500.5"));
        TypeValue(form, 5, QStringLiteral("-9999.999"));
        // Out of range, and not a number: the cell keeps what it showed.
        TypeValue(form, 4, QStringLiteral("10000"));
        TypeValue(form, 6, QStringLiteral("abc"));
        EXPECT_EQ(Cell(form, 3, 1), QStringLiteral("500.500"));
        EXPECT_EQ(Cell(form, 3, 4), QStringLiteral("1000.000"));
        EXPECT_EQ(Cell(form, 3, 6), QStringLiteral("0.000"));
        // An emptied load keeps its value; the names cannot be typed over.
        TypeValue(form, 3, QString());
        EXPECT_EQ(Cell(form, 3, 3), QString());
        grid->SetCol(1);
        grid->SetRow(2);
        grid->SetAction(SpreadActionActiveCell);
        QTest::keyClick(grid->findChild<QTableView*>(), Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        EXPECT_EQ(Cell(form, 1, 2), QStringLiteral("許容アンカー力"));
        Press(form, QStringLiteral("cmdOk"));
    });
    EXPECT_TRUE(ok);
    // 12.3456 comes back as the 12.346 the cell showed.
    EXPECT_EQ(loads, (Loads{500.5, 12.346, -250.0, 1000.0, -9999.999, 0.0}));
}

TEST(AnchorLdmRefValueEdit, CancelOrTheCloseBoxLeavesTheLoadsAsHandedIn)
{
    const Loads handedIn = {MissingValue, 12.3456, MissingValue, MissingValue, MissingValue, 3.0};
    Loads loads = handedIn;
    EXPECT_FALSE(Show(loads, [](AnchorLdmRefValueEdit& form) {
        // The typed value is already in the grid when Cancel is pressed, so the check proves that
        // edits do not reach the loads as they are made.
        TypeValue(form, 1, QStringLiteral("1"));
        Press(form, QStringLiteral("cmdCancel"));
    }));
    EXPECT_EQ(loads, handedIn);
    EXPECT_FALSE(Show(loads, [](AnchorLdmRefValueEdit& form) {
        TypeValue(form, 2, QStringLiteral("2"));
        form.close();
    }));
    EXPECT_EQ(loads, handedIn);
    // Unset loads left empty come back unset.
    EXPECT_TRUE(Show(loads, [](AnchorLdmRefValueEdit& form) { Press(form, QStringLiteral("cmdOk")); }));
    // OK without any typing still takes the shown text back: 12.3456 becomes 12.346, while 3.0 is
    // unchanged by its three decimals.
    EXPECT_EQ(loads, (Loads{MissingValue, 12.346, MissingValue, MissingValue, MissingValue, 3.0}));
}
