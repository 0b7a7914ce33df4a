#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class PicExplorer;
class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

// Every menu item of the main window by its form name ("mnuGenbaSave",
// "mnuPopupTreeUp", "mnuDataNewFromXMLsub(2)" for an element of a control
// array), the two toolbars, and the rules that enable, show and re-caption
// them for the site tree's selection.
//
// An item runs the handler connected to it. An item with no handler belongs
// to a window or command that is not part of the program yet: it is shown
// with its caption and shortcut but stays disabled whatever the rules say.
// A tree pop-up entry that repeats a main-menu command runs that item's
// handler, and toolbar buttons run their items' handlers, so both follow it.
// A check mark changes only through the item's handler: a click does not
// switch it by itself.
//
// Building the ~650 items costs as much as a tenth of opening a large site, so
// the main window of each site takes the run's one set (ForWindow) and gives
// it back when it goes (Release): every state, caption and check mark returns
// to the table's, and every handler goes with the window that connected it.
class MainMenus : public QObject {
    Q_OBJECT
public:
    class Wiring;

    // Builds the menu bar of `window`, Toolbar1 (added to the window), and the
    // hidden menus: the tree pop-up, the grid edit menu and the graph menu.
    // Toolbar2 is made but placed by the tree pane. Owned by the window.
    explicit MainMenus(QMainWindow* window);
    ~MainMenus() override;

    // Puts the run's set on `window`, built on first use, as a fresh build
    // would stand; while another window holds it, `window` gets a set of its
    // own. The window connects its commands while the answer lives; its end
    // applies every item's state once.
    [[nodiscard]] static Wiring ForWindow(QMainWindow& window);
    // The window the menu bar and the toolbars are on; nullptr once released.
    QMainWindow* Window() const;
    // Takes the menu bar and Toolbar1 back from the window, with the window's
    // own Toolbar1 widgets and every handler and callback the window set;
    // Toolbar2 stays in the window's tree pane, cut off: nothing here reaches
    // the window after.
    void Release();
    // Adds a widget of the window's own right of Toolbar1's buttons; it stays
    // the window's and leaves Toolbar1 with it.
    QAction* AddWindowWidget(QWidget* widget);

    // nullptr for a name that is no item.
    QAction* Item(const QString& name) const;
    // The handler the item runs; also makes an item with a rule-on state enabled.
    void Connect(const QString& name, std::function<void()> handler);
    // While one lives, the items' states wait for its end to follow what was
    // connected: a window that connects all its commands at once applies them once.
    class Wiring {
    public:
        explicit Wiring(MainMenus& menus);
        ~Wiring();
        Wiring(const Wiring&) = delete;
        Wiring& operator=(const Wiring&) = delete;
        MainMenus& Menus() const { return menus_; }

    private:
        MainMenus& menus_;
    };
    // Runs the item's handler as a click would; false when it has none or the
    // rules have it off. A hidden item runs too (the help button's item is hidden).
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

    // The move items and Toolbar2's move buttons for the item's place within
    // its kind; nothing changes for an item that is not found.
    void ChangeUpDownMenu(const QString& folderKey, const QString& name);
    // Toolbar2's item buttons: true while a leaf is selected.
    void ChangeTreeToolbar(bool leafSelected);
    // Hides the copy items that are never shown.
    void HideCopyMenus();
    // Switches the XML caution check; the item's check mark follows.
    void mnuXMLmoji_Click();
    // A click on a toolbar button by its 1-based place; separators and places
    // outside the row do nothing.
    void Toolbar1_ButtonClick(int index);
    void Toolbar2_ButtonClick(int index);

    // Set by the main window: the tree pop-up's new-instrument and new-weather
    // entries preset the dialog's kind from the selected folder first.
    std::function<void()> PresetNewItemKind;
    // Toolbar2 buttons 10 and 11; they are on from the first rule pass after
    // it is set.
    std::function<void(bool expanded)> ExpandAllNodes;
    // Toolbar2 gives the focus back to the tree after some buttons.
    std::function<void()> FocusTree;
    // Set by the main window: asked before any item, button or pop-up entry
    // runs its command, as a spreadsheet ends a cell edit first; false stops it.
    std::function<bool()> BeforeCommand;

private:
    struct ItemState {
        QAction* action = nullptr;
        bool isMenu = false;
        bool isSubmenu = false;
        bool isSeparator = false;
        // The rule state: what the tables and the rules say.
        bool on = true;
        std::function<void()> handler = {};
        // A tree pop-up entry that runs this main-menu item's command.
        QString runs = {};
        bool presetKind = false;
        // Owned elsewhere (the grid edit menu): listed, never re-wired.
        bool external = false;
        // The table's caption and starting flags, restored for each window.
        QString caption = {};
        unsigned flags = 0;
    };

    MainMenus();
    void PutOn(QMainWindow& window);
    // Every item, button and callback as the table starts them; the enabled
    // states wait for ApplyAll.
    void ResetStates();
    void BuildMenus();
    void BuildToolbar1();
    void BuildToolbar2();
    void AddGridEditItems();
    ItemState* State(const QString& name);
    const ItemState* State(const QString& name) const;
    // Whether a click has a command to run.
    bool HasCommand(const QString& name) const;
    // Whether any entry of the menu or of its submenus has one.
    bool MenuHasCommand(const QMenu& menu) const;
    // The state the rules give the item.
    bool RuleOn(const ItemState& item) const;
    // Runs the item's command (its own handler or the main-menu item's); false without one.
    bool Invoke(const QString& name);
    // Whether a command may run now (BeforeCommand).
    bool MayRun() const;
    void SetOn(const QString& name, bool on);
    void SetShown(const QString& name, bool shown);
    void SetToolbar1On(int index, bool on);
    void SetToolbar2On(int index, bool on);
    // The action follows its rule state and whether a command is there.
    void ApplyState(ItemState& item);
    void ApplyAll();
    bool Toolbar2HasCommand(int index) const;
    // The first visible new-item entry of the tree pop-up; empty when none is.
    QString FirstVisibleNewItemEntry() const;
    void SetViewCaption(const QString& caption);

    QPointer<QMainWindow> window_;
    int wiring_ = 0;
    // The states wait for the end of the wiring.
    bool applyPending_ = false;
    std::map<QString, ItemState> items_;
    std::map<QString, QMenu*> menus_;
    QMenu* popupTree_ = nullptr;
    QMenu* graphMenu_ = nullptr;
    // The bar holds the top menus, the pop-ups and the graph menu too.
    QPointer<QMenuBar> menuBar_;
    QPointer<QToolBar> toolbar1_;
    // The window's own, placed by its tree pane, which then owns it.
    QPointer<QToolBar> toolbar2_;
    std::vector<QPointer<QAction>> windowWidgets_;
    // Places 1 to n at 0 to n-1, separators included, with their rule states.
    std::vector<QAction*> toolbar1Buttons_;
    std::vector<bool> toolbar1On_;
    std::vector<QString> toolbar1Items_;
    std::vector<QAction*> toolbar2Buttons_;
    std::vector<bool> toolbar2On_;
};
