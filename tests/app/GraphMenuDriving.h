/*
 * Drives a popped-up menu with real mouse clicks, so that an item counts as reached only where the
 * user would find it.
 */
#pragma once

#include <QAction>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

// Clicks the item where it stands in the popped-up menu, opening its submenu first.
inline void ClickInMenu(QMenu& top, QAction* item)
{
    ASSERT_TRUE(top.isVisible()) << "the graph menu did not pop up";
    QMenu* holder = &top;
    for (QAction* entry : top.actions()) {
        if (entry->menu() && entry->menu()->actions().contains(item)) {
            QTest::mouseClick(&top, Qt::LeftButton, {}, top.actionGeometry(entry).center());
            // The submenu has to be showing before the item's place in it is clicked. Only one
            // level of submenus is searched.
            ASSERT_TRUE(QTest::qWaitFor([&] { return entry->menu()->isVisible(); }, 2000))
                << entry->objectName().toStdString() << " did not open";
            holder = entry->menu();
        }
    }
    QTest::mouseClick(holder, Qt::LeftButton, {}, holder->actionGeometry(item).center());
}
