#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>

class PicExplorer;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// Every menu item of the main window by its form name ("mnuGenbaSave",
// "mnuPopupTreeUp", "mnuDataNewFromXMLsub(2)" for an element of a control
// array), the two toolbars, and the rules that enable, show and re-caption
// them for the site tree's selection.
//
// An item runs the handler connected to it. An item with no handler belongs
// to a window or command that is not part of the program yet: it is shown
// with its caption and shortcut but stays disabled whatever the rules say.
class MainMenus : public QObject {
    Q_OBJECT
public:
    // Builds the menu bar of `window`, Toolbar1 (added to the window), and the
    // hidden menus: the tree pop-up, the grid edit menu and the graph menu.
    // Toolbar2 is made but placed by the tree pane.
    explicit MainMenus(QMainWindow* window);

    // nullptr for a name that is no item.
    QAction* Item(const QString& name) const;
    // The handler the item runs; also makes an item with a rule-on state enabled.
    void Connect(const QString& name, std::function<void()> handler);
    // Runs the item's handler as a click would; false when it has none or the
    // item is disabled.
    bool Run(const QString& name);
    // The state the rules gave the item, whether or not it has a handler.
    bool IsOn(const QString& name) const;

    QMenu* PopupTree() const;
    QMenu* PopupEdit() const;
    QMenu* GraphMenu() const;
    QToolBar* Toolbar1() const;
    QToolBar* Toolbar2() const;
    // 1-based places in each toolbar's row, separators counted; nullptr outside it.
    QAction* Toolbar1Button(int index) const;
    QAction* Toolbar2Button(int index) const;

    // The rule set for the tree's selected node.
    void ChangeMainMenu(const PicExplorer& tree);
    // The data-work items for the clicked node's text.
    void SetDataWorkMenu(const PicExplorer& tree, const QString& text);
    // The item kind of the selected leaf; 0 for the root or a folder, -1 for a
    // leaf of any other folder (plan views and cross sections among them).
    static int16_t GetSelectedKind(const PicExplorer& tree);
    // The graph menu follows whether a graph-sheet window is the active child.
    void EnableGraphMenu(bool enabled);

    // Set by the main window: the tree pop-up's new-instrument and new-weather
    // entries preset the dialog's kind from the selected folder first.
    std::function<void()> PresetNewItemKind;
    // Toolbar2 buttons 10 and 11.
    std::function<void(bool expanded)> ExpandAllNodes;
    // Toolbar2 gives the focus back to the tree after some buttons.
    std::function<void()> FocusTree;

private:
    QMainWindow* window_;
    mutable std::map<QString, QAction*> items_;
    QMenu* popupTree_;
    QMenu* popupEdit_;
    QMenu* graphMenu_;
    QToolBar* toolbar1_;
    QToolBar* toolbar2_;
};
