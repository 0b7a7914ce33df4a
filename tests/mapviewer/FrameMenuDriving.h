#pragma once

// The frame's menus as a user opens them: from the menu bar, item by item.

#include "mapviewer/app/CMainFrame.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

inline QMenu* MenuTitled(CMainFrame& frame, const QString& title)
{
    for (QAction* action : frame.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    ADD_FAILURE() << "no menu " << title.toStdString();
    return nullptr;
}

// Opens the menu from the bar as a user does and clicks the item.
inline void ClickMenuItem(CMainFrame& frame, const QString& title, const QString& item)
{
    QMenu* menu = MenuTitled(frame, title);
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(frame.menuBar(), Qt::LeftButton, {},
                      frame.menuBar()->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    for (QAction* action : menu->actions()) {
        if (action->text() == item) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    }
    menu->hide();
    ADD_FAILURE() << "no item " << item.toStdString();
}
