#pragma once

// Walks a window's focus chain as a keyboard user does: Tab pressed on
// whichever control has the focus, with the controls named as they are reached.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace FocusWalk {

// The name a control goes by in a walk: its own, or, for a control that takes
// the focus for its parent (a grid's cells, a tab widget's tab bar), the parent's.
inline QString StopName(const QWidget* w)
{
    while (w && w->objectName().isEmpty() && w->parentWidget() && w->parentWidget()->focusProxy() == w)
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// The controls reached by pressing Tab (with `modifiers`) on the focused
// control, from `start` once round the window: until the focus is back on
// `start`, or after `maxPresses`. A press that keeps the focus where it is (a
// grid going from cell to cell) adds no name.
inline QStringList Round(QWidget* start, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int maxPresses = 200)
{
    // A dialog opened from another may not be the active window yet, and
    // only the active window's controls take the focus.
    QWidget* window = start->window();
    if (!window->isActiveWindow())
        QApplication::setActiveWindow(window);
    start->setFocus(Qt::TabFocusReason);
    const auto atStart = [start](const QWidget* w) { return w == start || (w && start->focusProxy() == w); };
    QStringList stops;
    QWidget* last = QApplication::focusWidget();
    bool left = false;
    for (int press = 0; press < maxPresses && last; ++press) {
        QTest::keyClick(last, Qt::Key_Tab, modifiers);
        QWidget* now = QApplication::focusWidget();
        left = left || !atStart(now);
        if (left && atStart(now))
            break;
        if (now != last)
            stops << StopName(now);
        last = now;
    }
    return stops;
}

// The named controls in the order one round from `start` first reaches them;
// a control never reached is left out, so a comparison shows what is missing.
inline QStringList OrderOf(QWidget* start, const QStringList& names, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QStringList reached;
    for (const QString& stop : Round(start, modifiers)) {
        if (names.contains(stop) && !reached.contains(stop))
            reached << stop;
    }
    return reached;
}

// One round of Tab (with `modifiers`) from `start` reaches the named controls
// in the order of the list.
inline void ExpectTabOrder(QWidget* start, const QStringList& names, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Joined, so that a failure reads as names.
    EXPECT_EQ(OrderOf(start, names, modifiers).join(QLatin1Char(' ')).toStdString(),
              names.join(QLatin1Char(' ')).toStdString())
        << "from " << StopName(start).toStdString();
}

} // namespace FocusWalk
