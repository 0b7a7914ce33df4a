#pragma once

// Typing into an entry window's grid as a user does: make a cell active, type
// its text (the first key opens the cell's editor) and end with Enter.

#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTest>

inline QString GridCell(const SpreadGrid& grid, int32_t row, int32_t col)
{
    QString text;
    grid.GetText(col, row, text);
    return text;
}

inline void ActivateGridCell(SpreadGrid& grid, int32_t row, int32_t col)
{
    grid.SetRow(row);
    grid.SetCol(col);
    grid.SetAction(SpreadActionActiveCell);
    grid.setFocus();
}

// Types into the active cell, then Enter; the editor closes through the event loop.
inline void TypeIntoActiveCell(const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(QApplication::focusWidget(), char(ch.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget(), &press);
        }
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
}

inline void TypeIntoGridCell(SpreadGrid& grid, int32_t row, int32_t col, const QString& text)
{
    ActivateGridCell(grid, row, col);
    TypeIntoActiveCell(text);
}

// Puts `text` on the clipboard and pastes it at the cell with Ctrl+V.
inline void PasteIntoGrid(SpreadGrid& grid, int32_t row, int32_t col, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    ActivateGridCell(grid, row, col);
    grid.SetSelection(col, row, col, row);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
}
