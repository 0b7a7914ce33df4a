#pragma once

// Typing into a spreadsheet grid as the user does: the active cell is chosen,
// the first key opens its editor (which then has the focus), Enter ends the edit.

#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTest>

namespace GridTyping {

inline QString CellText(const SpreadGrid& grid, int32_t row, int32_t col)
{
    QString text;
    grid.GetText(col, row, text);
    return text;
}

inline void Activate(SpreadGrid& grid, int32_t row, int32_t col)
{
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetAction(SpreadActionActiveCell);
    grid.setFocus();
}

// Types into the widget with the focus; characters beyond ASCII arrive as an
// input method would send them.
inline void Type(const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }
}

// Enter; the editor closes through the event loop.
inline void Enter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

// A mouse click on a cell, as the user ticks a box, presses a button cell or
// picks the cell.
inline void ClickCell(SpreadGrid& grid, int32_t row, int32_t col)
{
    auto* view = grid.findChild<QTableView*>();
    if (!view)
        return;
    const QModelIndex index = view->model()->index(row - 1, col - 1);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

inline void TypeEnter(SpreadGrid& grid, int32_t row, int32_t col, const QString& text)
{
    Activate(grid, row, col);
    Type(text);
    Enter();
}

} // namespace GridTyping
