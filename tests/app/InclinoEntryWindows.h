#pragma once

// The entry window of an inclinometer, opened as a user opens it: a double
// click on its leaf in the site tree of the main window.

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/PicExplorer.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/entry/InclinoForm.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The window, or null when the double click opened none (or more than one).
inline InclinoForm* OpenInclinoFromTree(MainFrame& frame, const QString& name)
{
    PicExplorer& tree = frame.Tree();
    QTreeWidget* view = tree.GenbaTreeView;
    QTreeWidgetItem* leaf = tree.Node(tree.SearthTreeNodes(KindInclino, name));
    EXPECT_NE(leaf, nullptr);
    if (!leaf)
        return nullptr;
    view->scrollToItem(leaf);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
    if (frame.MdiArea().subWindowList().size() != 1)
        return nullptr;
    return qobject_cast<InclinoForm*>(frame.MdiArea().subWindowList().first()->widget());
}
