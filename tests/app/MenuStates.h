/*
 * Flattens the menus into text lines in a fixed order, the table's named entries, then the two
 * toolbars, then the graph menu, so that two results can be compared as plain string lists.
 */
#pragma once

#include "app/mainframe/MainMenuTable.h"
#include "app/mainframe/MainMenus.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

// What a user can see of every item and button of the main window's menus:
// caption, shortcut, shown, enabled, check mark and tips, one line each.
inline QStringList MenuStates(const MainMenus& menus)
{
    QStringList lines;
    const auto line = [&lines](const QString& name, const QAction* action) {
        // The four flags run together as digits in the order shown, enabled, checkable, checked:
        // 1100 is a visible, enabled item that takes no check mark. An action without a shortcut
        // leaves that field empty between its bars.
        lines << name + QLatin1Char('|') + action->text() + QLatin1Char('|') + action->shortcut().toString() +
                     QLatin1Char('|') + QString::number(action->isVisible()) + QString::number(action->isEnabled()) +
                     QString::number(action->isCheckable()) + QString::number(action->isChecked()) +
                     QLatin1Char('|') + action->toolTip() + QLatin1Char('|') + action->statusTip();
    };
    for (const MainMenuTable::Entry& entry : MainMenuTable::Entries()) {
        const QString name = QString::fromUtf8(entry.name);
        // Items are looked up by name, so an entry without one gets no line.
        if (!name.isEmpty())
            line(name, menus.Item(name));
    }
    // Buttons count from 1, so the last index equals the table's size.
    for (int index = 1; index <= int(MainMenuTable::Toolbar1Buttons().size()); ++index)
        line(QStringLiteral("Toolbar1_%1").arg(index), menus.Toolbar1Button(index));
    for (int index = 1; index <= int(MainMenuTable::Toolbar2Buttons().size()); ++index)
        line(QStringLiteral("Toolbar2_%1").arg(index), menus.Toolbar2Button(index));
    // The graph menu is a menu and not an item, so only its enabled state is told, as 1 or 0.
    lines << QStringLiteral("graph menu %1").arg(menus.GraphMenu()->isEnabled());
    return lines;
}
