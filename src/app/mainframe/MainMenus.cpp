/*
 * Builds the main window's menu bar and toolbars from the menu arrays and routes clicks, shortcuts
 * and requests by name to the handler connected under an item's name. One set is kept for the run
 * and moves between windows: ForWindow puts it on, Connect adds handlers, and Release takes it off
 * and clears them. An item is enabled when its rule state is on and a command can be found for it;
 * ApplyAll carries that to menus and buttons. Item states live in a map keyed by name, button
 * states in lists ordered by place.
 */
#include "app/mainframe/MainMenus.h"

#include "app/mainframe/MainImage.h"
#include "app/mainframe/MainMenuTable.h"
#include "common/ProgramSettings.h"
#include "site/GridEditMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolBar>
#include <QWidgetAction>

namespace {

// The tables hold UTF-8 bytes, so they are decoded explicitly. An empty literal gives an empty
// string, which callers test with isEmpty().
QString MenuText(const char* utf8) { return QString::fromUtf8(utf8); }

// Toolbar1 holds 23 captioned buttons in groups; narrower gaps keep them all
// in view on a window of 900 pixels.
class CompactToolbarStyle : public QProxyStyle {
public:
    // Two metrics are answered here and the rest go to the base style, so the toolbar otherwise
    // keeps its usual measures.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_ToolBarSeparatorExtent: return 4;
        case PM_ToolBarItemSpacing: return 0;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

// The item's table row has an empty caption, so ResetStates asks for this text instead. A service
// name of X gives 土木情報サービス「X」(&I).
QString InfoServiceCaption()
{
    return QStringLiteral("土木情報サービス「") + ProgramSettings.InfoServiceName + QStringLiteral("」(&I)");
}

// The run's set, while it lasts; it goes before the application does.
MainMenus*& RunMenus()
{
    // Handed out by reference so that callers can replace or clear the pointer itself.
    static MainMenus* menus = nullptr;
    return menus;
}

void DropRunMenus()
{
    delete RunMenus();
    RunMenus() = nullptr;
}

} // namespace

namespace Place = MainMenuTable::Place;

// Builds the parts that outlast a window. Toolbar2 does not exist yet and the item states are
// provisional, so the set is not ready for use until PutOn has run.
MainMenus::MainMenus()
{
    BuildMenus();
    AddGridEditItems();
    BuildToolbar1();
}

// Makes a set that belongs to this window and is not entered in RunMenus. No Wiring scope is open
// to refresh the states later, so that is done at once.
MainMenus::MainMenus(QMainWindow* window) : MainMenus()
{
    setParent(window);
    PutOn(*window);
    ApplyAll();
}

// The widget pointers turn null when a window has already destroyed the widget, so nothing is
// deleted twice.
MainMenus::~MainMenus()
{
    if (RunMenus() == this)
        RunMenus() = nullptr;
    // What a window still holds goes with it as well.
    delete menuBar_.data();
    delete toolbar1_.data();
    // Until the tree pane takes it, the pane's toolbar is ours.
    if (toolbar2_ && !toolbar2_->parent())
        delete toolbar2_.data();
}

// Returns a scope object: handlers connected while it lives lead to one refresh when it ends. The
// run's set is used if it is free; if another window still has it, this window gets an extra set
// that it owns.
MainMenus::Wiring MainMenus::ForWindow(QMainWindow& window)
{
    MainMenus*& kept = RunMenus();
    // A window that went without giving the set back took its bar or toolbars with it.
    if (kept && (!kept->menuBar_ || !kept->toolbar1_))
        DropRunMenus();
    if (!kept) {
        kept = new MainMenus;
        // The static initialiser runs once, so the routine is registered a single time however
        // many sets are built. Qt calls it while the application object is being destroyed.
        static const bool dropAtExit = (qAddPostRoutine(DropRunMenus), true);
        (void)dropAtExit;
    }
    MainMenus* menus = kept;
    if (menus->window_) {
        menus = new MainMenus;
        menus->setParent(&window);
    }
    menus->PutOn(window);
    // Set even if no handler gets connected, so that the states reset by PutOn still reach the
    // menus when the scope ends.
    menus->applyPending_ = true;
    return Wiring(*menus);
}

QMainWindow* MainMenus::Window() const
{
    return window_;
}

// Toolbar2 has to exist before ResetStates, which sizes its on/off states from the buttons. The
// window becomes the parent of the menu bar and Toolbar1 here, which Release undoes.
void MainMenus::PutOn(QMainWindow& window)
{
    window_ = &window;
    BuildToolbar2();
    ResetStates();
    window.setMenuBar(menuBar_);
    // A widget is hidden when its parent changes, as Release does to both, so each must be shown
    // again on its next window.
    menuBar_->show();
    window.addToolBar(toolbar1_);
    toolbar1_->show();
}

// Detaches the set so that the window can be destroyed without taking it along. It must run while
// the window still exists; a second call finds window_ null and returns.
void MainMenus::Release()
{
    if (!window_)
        return;
    // These actions are children of the window, so they leave the kept toolbar before the window
    // goes. A null entry is one that was destroyed earlier.
    for (const QPointer<QAction>& widget : windowWidgets_)
        if (widget)
            toolbar1_->removeAction(widget);
    windowWidgets_.clear();
    // removeToolBar does not change the toolbar's parent, so that is cleared separately; otherwise
    // the window's destructor would delete it, and the menu bar likewise.
    window_->removeToolBar(toolbar1_);
    toolbar1_->setParent(nullptr);
    menuBar_->setParent(nullptr);
    // The pane's toolbar goes with the window; its buttons reach nothing here.
    for (QAction* button : toolbar2Buttons_)
        button->disconnect(this);
    toolbar2Buttons_.clear();
    if (toolbar2_ && !toolbar2_->parent())
        delete toolbar2_.data();
    toolbar2_ = nullptr;
    // Handlers serve the window being left, while the items stay for the next one. The grid edit
    // entries are not this set's to change.
    for (auto& [name, item] : items_)
        if (!item.external)
            item.handler = {};
    PresetNewItemKind = {};
    ExpandAllNodes = {};
    FocusTree = {};
    BeforeCommand = {};
    window_ = nullptr;
}

// Adds the widget behind the table's buttons. It stays out of toolbar1Buttons_, so the places do
// not shift. The action owns the widget and the window owns the action, so a window must be
// attached first.
QAction* MainMenus::AddWindowWidget(QWidget* widget)
{
    auto* action = new QWidgetAction(window_);
    action->setDefaultWidget(widget);
    toolbar1_->addAction(action);
    windowWidgets_.emplace_back(action);
    return action;
}

// Returns the set's own items to their table rows, since an earlier window may have changed texts,
// ticks and visibility. Item states are stored in on but not yet shown; ApplyAll has to follow.
void MainMenus::ResetStates()
{
    for (auto& [name, item] : items_) {
        if (item.external)
            continue;
        QAction* action = item.action;
        item.on = !(item.flags & MainMenuTable::Disabled);
        item.handler = {};
        action->setVisible(!(item.flags & MainMenuTable::Hidden));
        if (item.isSeparator)
            continue;
        action->setText(name == QLatin1String(MainMenuTable::InfoServiceItem) ? InfoServiceCaption() : item.caption);
        // With an empty tool tip Qt falls back to the action's text, so no earlier tip survives.
        action->setToolTip({});
        action->setStatusTip({});
        action->setCheckable(item.flags & MainMenuTable::Checkable);
        // Compared with the whole mask because Checked contains the Checkable bit: flags of 4 give
        // 4 & 12 = 4, which is not zero but not ticked either. setChecked does not emit triggered,
        // so no command runs.
        action->setChecked((item.flags & MainMenuTable::Checked) == MainMenuTable::Checked);
    }
    graphMenu_->setEnabled(false);
    // The XML caution check is a switch of this window's own.
    items_.at(QStringLiteral("mnuXMLmoji")).handler = [this] { mnuXMLmoji_Click(); };
    // This follows the loop, which empties the handlers and unticks the item; the tick now comes
    // from XmlCautionCheck, where 1 means on.
    Item(QStringLiteral("mnuXMLmoji"))->setChecked(XmlCautionCheck == 1);

    const auto buttons1 = MainMenuTable::Toolbar1Buttons();
    for (size_t i = 0; i < buttons1.size(); ++i) {
        toolbar1Buttons_[i]->setVisible(true);
        toolbar1Buttons_[i]->setChecked((buttons1[i].flags & MainMenuTable::Checked) == MainMenuTable::Checked);
        toolbar1On_[i] = !(buttons1[i].flags & MainMenuTable::Disabled);
    }
    for (QAction* button : toolbar2Buttons_)
        button->setVisible(true);
    // NewItem, Expand and Collapse stay on. The places below count from 1, so Place::Delete, which
    // is 2, clears element 1.
    toolbar2On_.assign(toolbar2Buttons_.size(), true);
    // As with no leaf selected until the tree says otherwise.
    for (int button : {Place::Delete, Place::Set, Place::View, Place::Up, Place::Down})
        toolbar2On_[size_t(button) - 1] = false;
    PresetNewItemKind = {};
    ExpandAllNodes = {};
    FocusTree = {};
    BeforeCommand = {};
}

// Creates the entries in one pass and links the pop-up entries in a second. A menu is recorded by
// its menuAction(), so it can be shown or enabled by name through the same calls as an item.
void MainMenus::BuildMenus()
{
    using MainMenuTable::EntryType;
    menuBar_ = new QMenuBar;
    menuBar_->setObjectName(QStringLiteral("MainMenuBar"));
    for (const MainMenuTable::Entry& entry : MainMenuTable::Entries()) {
        const QString name = MenuText(entry.name);
        const QString parentName = MenuText(entry.parent);
        // at() throws if the parent has not been created yet, which enforces parents before
        // children. Separators and items use the pointer unchecked.
        QMenu* parent = parentName.isEmpty() ? nullptr : menus_.at(parentName);
        const QString caption = MenuText(entry.caption);

        QAction* action = nullptr;
        ItemState state;
        switch (entry.type) {
        case EntryType::Menu: {
            // Top menus outside the bar are pop-ups shown by their windows.
            auto* menu = parent ? parent->addMenu(caption) : new QMenu(caption, menuBar_);
            menu->setObjectName(name);
            // A menu outside the bar still has the bar as its parent and is destroyed with it.
            if (!parent && !(entry.flags & MainMenuTable::OffBar))
                menuBar_->addMenu(menu);
            menus_[name] = menu;
            action = menu->menuAction();
            state.isMenu = true;
            state.isSubmenu = parent != nullptr;
            break;
        }
        case EntryType::Separator:
            action = parent->addSeparator();
            state.isSeparator = true;
            break;
        case EntryType::Item:
            action = parent->addAction(caption);
            if (*entry.shortcut)
                action->setShortcut(QKeySequence(MenuText(entry.shortcut), QKeySequence::PortableText));
            break;
        }
        action->setObjectName(name);
        if (entry.flags & MainMenuTable::Checkable) {
            action->setCheckable(true);
            action->setChecked((entry.flags & MainMenuTable::Checked) == MainMenuTable::Checked);
        }
        if (entry.flags & MainMenuTable::Hidden)
            action->setVisible(false);
        // Unnamed separators are finished here; registered, they would all share one empty key.
        if (name.isEmpty())
            continue;
        state.action = action;
        state.caption = caption;
        state.flags = entry.flags;
        if (entry.type == EntryType::Item) {
            // The name is captured, not a handler, so a handler connected or replaced later is
            // found at click time. Clicking a ticked item makes Qt untick it and pass false;
            // setChecked(true) then restores the tick before the command runs. HasCommand is
            // tested first so that MayRun does not ask about an entry with nothing to run.
            connect(action, &QAction::triggered, this, [this, name, action](bool checked) {
                // Qt switches a check mark on a click; here the command decides it.
                if (action->isCheckable())
                    action->setChecked(!checked);
                if (HasCommand(name) && MayRun())
                    Invoke(name);
            });
        }
        items_[name] = std::move(state);
    }
    popupTree_ = menus_.at(QStringLiteral("mnuPopupTree"));
    graphMenu_ = menus_.at(QStringLiteral("mnuGraph"));

    // The link is stored as a name and resolved at each use, so it follows whatever handler the
    // main item has at that moment.
    for (const MainMenuTable::PopupCommand& command : MainMenuTable::PopupCommands()) {
        ItemState& item = items_.at(MenuText(command.popupItem));
        item.runs = MenuText(command.menuItem);
        item.presetKind = command.presetKind;
    }
}

// The grid edit menu is the data-entry windows' own; it is listed here by name
// so that callers find it like every other menu.
void MainMenus::AddGridEditItems()
{
    // The menu is used by reference and not owned. external marks its records: resets, refreshes
    // and Connect leave them alone, and Run triggers their actions directly.
    QMenu& menu = GridEditMenu::Menu();
    items_[menu.objectName()] = ItemState{.action = menu.menuAction(), .isMenu = true, .external = true};
    for (QAction* action : menu.actions()) {
        if (!action->objectName().isEmpty())
            items_[action->objectName()] = ItemState{.action = action, .external = true};
    }
}

void MainMenus::BuildToolbar1()
{
    toolbar1_ = new QToolBar;
    toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar1_->setWindowTitle(QStringLiteral("ツールバー"));
    toolbar1_->setIconSize(QSize(16, 16));
    toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar1_->setMovable(false);
    // setStyle does not take ownership, so the style becomes a child of the toolbar and is
    // destroyed with it.
    auto* compact = new CompactToolbarStyle;
    compact->setParent(toolbar1_);
    toolbar1_->setStyle(compact);
    int index = 0;
    for (const MainMenuTable::Toolbar1Button& button : MainMenuTable::Toolbar1Buttons()) {
        // Raised before use so that the first button is 1, as in the Place constants. Separators
        // use up numbers too.
        ++index;
        QAction* action = nullptr;
        if (!*button.caption) {
            action = toolbar1_->addSeparator();
        } else {
            action = toolbar1_->addAction(MainImage::Picture(button.picture), MenuText(button.caption));
            action->setToolTip(MenuText(button.toolTip));
            if (button.flags & MainMenuTable::Checkable) {
                action->setCheckable(true);
                action->setChecked((button.flags & MainMenuTable::Checked) == MainMenuTable::Checked);
            }
            connect(action, &QAction::triggered, this, [this, index, action](bool checked) {
                // The command keeps the pressed state, as it keeps its item's check mark.
                if (action->isCheckable())
                    action->setChecked(!checked);
                Toolbar1_ButtonClick(index);
            });
        }
        action->setObjectName(QStringLiteral("Toolbar1_%1").arg(index));
        toolbar1Buttons_.push_back(action);
        // A separator adds an empty name, which keeps this list in step with the buttons.
        toolbar1Items_.push_back(MenuText(button.item));
    }
    toolbar1On_.resize(toolbar1Buttons_.size());
}

// Toolbar2 is made for each window and stays in its tree pane: a toolbar with
// a style sheet of its own is styled again, button by button, whenever it moves.
void MainMenus::BuildToolbar2()
{
    // The new toolbar has no parent until the tree pane takes it; up to then Release or the
    // destructor deletes it.
    toolbar2Buttons_.clear();
    toolbar2_ = new QToolBar;
    toolbar2_->setObjectName(QStringLiteral("Toolbar2"));
    toolbar2_->setIconSize(QSize(16, 16));
    toolbar2_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    toolbar2_->setMovable(false);
    int index = 0;
    for (const MainMenuTable::Toolbar2Button& button : MainMenuTable::Toolbar2Buttons()) {
        ++index;
        QAction* action = nullptr;
        if (!*button.toolTip) {
            action = toolbar2_->addSeparator();
        } else {
            // The tool tip doubles as the text that screen readers give.
            action = toolbar2_->addAction(MainImage::Picture(button.picture), MenuText(button.toolTip));
            action->setToolTip(MenuText(button.toolTip));
            connect(action, &QAction::triggered, this, [this, index] { Toolbar2_ButtonClick(index); });
        }
        action->setObjectName(QStringLiteral("Toolbar2_%1").arg(index));
        toolbar2Buttons_.push_back(action);
    }
}

// Null means an unknown name. find is used because [] would insert a blank record.
MainMenus::ItemState* MainMenus::State(const QString& name)
{
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : &found->second;
}

const MainMenus::ItemState* MainMenus::State(const QString& name) const
{
    const auto found = items_.find(name);
    return found == items_.end() ? nullptr : &found->second;
}

QAction* MainMenus::Item(const QString& name) const
{
    const ItemState* item = State(name);
    return item ? item->action : nullptr;
}

// Unknown names and entries that cannot hold a handler are ignored without notice to the caller.
// An empty handler takes the item's own command away, and the item is disabled at the next refresh
// unless a linked item supplies one.
void MainMenus::Connect(const QString& name, std::function<void()> handler)
{
    ItemState* item = State(name);
    if (!item || item->external || item->isMenu || item->isSeparator)
        return;
    item->handler = std::move(handler);
    // Pop-up entries and buttons that run this item's command follow it at once.
    if (wiring_ > 0)
        applyPending_ = true;
    else
        ApplyAll();
}

MainMenus::Wiring::Wiring(MainMenus& menus) : menus_(menus)
{
    // Scopes may nest: the count goes 1, 2, 1, 0 and the refresh waits for 0.
    ++menus_.wiring_;
}

MainMenus::Wiring::~Wiring()
{
    if (--menus_.wiring_ > 0 || !menus_.applyPending_)
        return;
    menus_.applyPending_ = false;
    menus_.ApplyAll();
}

// Needs no visible entry, unlike a click. The result tells whether there was a command to ask for,
// not whether it ran: it is true when MayRun refuses, and false for menus, separators, unknown
// names and items that are off.
bool MainMenus::Run(const QString& name)
{
    const ItemState* item = State(name);
    if (!item || item->isMenu || item->isSeparator)
        return false;
    // These entries have no handler here, so Qt's enabled state decides, and BeforeCommand is not
    // asked on this path.
    if (item->external) {
        if (!item->action->isEnabled())
            return false;
        item->action->trigger();
        return true;
    }
    // By the item's own state: Qt counts a hidden action as disabled, while a
    // hidden item's command can still be asked for (the help button's is).
    if (!RuleOn(*item) || !HasCommand(name))
        return false;
    // A command stopped by a refused value was asked for all the same.
    return !MayRun() || Invoke(name);
}

// For the set's own items this gives the rule state alone, so an item without a command can be on
// here and still be disabled in the menu.
bool MainMenus::IsOn(const QString& name) const
{
    const ItemState* item = State(name);
    if (!item)
        return false;
    return item->external ? item->action->isEnabled() : RuleOn(*item);
}

// mnuPopupTreeEdit starts on, but it runs mnuDataEdit, which starts Disabled, so the pop-up entry
// counts as off until the main item is switched on.
bool MainMenus::RuleOn(const ItemState& item) const
{
    // A pop-up entry that repeats a main-menu command is off with it.
    const ItemState* command = item.runs.isEmpty() ? nullptr : State(item.runs);
    return item.on && (!command || command->on);
}

// The item's own handler comes first; otherwise the question passes along runs, and an item
// without a link ends the search.
bool MainMenus::HasCommand(const QString& name) const
{
    const ItemState* item = State(name);
    if (!item)
        return false;
    if (item->handler)
        return true;
    return !item->runs.isEmpty() && HasCommand(item->runs);
}

// Does not test the rule state or MayRun; callers do. Without its own handler, mnuPopupTreeNewInst
// calls the preset hook and then the handler of mnuDataNewInst. Chosen from the main menu,
// mnuDataNewInst runs without the preset.
bool MainMenus::Invoke(const QString& name)
{
    const ItemState* item = State(name);
    if (!item)
        return false;
    if (item->handler) {
        // A copy: the command may connect a new handler while it runs.
        const std::function<void()> handler = item->handler;
        handler();
        return true;
    }
    // Tested before the preset, so the hook is not called when no command would follow.
    if (item->runs.isEmpty() || !HasCommand(item->runs))
        return false;
    if (item->presetKind && PresetNewItemKind)
        PresetNewItemKind();
    return Invoke(item->runs);
}

bool MainMenus::MayRun() const
{
    return !BeforeCommand || BeforeCommand();
}

// Searches submenus as well and stops at the first entry with a command. Hidden entries and
// entries that are off count too, since neither state is looked at.
bool MainMenus::MenuHasCommand(const QMenu& menu) const
{
    for (const QAction* entry : menu.actions()) {
        if (entry->isSeparator())
            continue;
        if (entry->menu() ? MenuHasCommand(*entry->menu()) : HasCommand(entry->objectName()))
            return true;
    }
    return false;
}

void MainMenus::ApplyState(ItemState& item)
{
    if (item.external || item.isSeparator)
        return;
    // A submenu none of whose entries has a command waits with them; top menus
    // and pop-ups stay open to show what they hold.
    const bool command = item.isSubmenu ? MenuHasCommand(*item.action->menu())
                                        : item.isMenu || HasCommand(item.action->objectName());
    item.action->setEnabled(RuleOn(item) && command);
}

// Buttons follow their own on states, not those of the items they run: switching on mnuDataSet
// does not enable the 設定 button, whose place must be switched on too.
void MainMenus::ApplyAll()
{
    for (auto& [name, item] : items_)
        ApplyState(item);
    for (size_t i = 0; i < toolbar1Buttons_.size(); ++i) {
        if (!toolbar1Items_[i].isEmpty())
            toolbar1Buttons_[i]->setEnabled(toolbar1On_[i] && HasCommand(toolbar1Items_[i]));
    }
    for (size_t i = 0; i < toolbar2Buttons_.size(); ++i) {
        if (!toolbar2Buttons_[i]->isSeparator())
            toolbar2Buttons_[i]->setEnabled(toolbar2On_[i] && Toolbar2HasCommand(int(i) + 1));
    }
}

// Refreshes this item alone. Pop-up entries that run it depend on its state as well, but they show
// the change at their own next refresh, such as ApplyAll.
void MainMenus::SetOn(const QString& name, bool on)
{
    if (ItemState* item = State(name)) {
        item->on = on;
        ApplyState(*item);
    }
}

// Visibility is separate from the rule state. Hiding a new-item entry of the tree pop-up also
// changes what Toolbar2's new button runs.
void MainMenus::SetShown(const QString& name, bool shown)
{
    if (QAction* action = Item(name))
        action->setVisible(shown);
}

// Stores the state without showing it; ApplyAll passes it to the button. Places outside the range
// are ignored.
void MainMenus::SetToolbar1On(int index, bool on)
{
    if (index >= 1 && index <= int(toolbar1On_.size()))
        toolbar1On_[size_t(index) - 1] = on;
}

void MainMenus::SetToolbar2On(int index, bool on)
{
    if (index >= 1 && index <= int(toolbar2On_.size()))
        toolbar2On_[size_t(index) - 1] = on;
}

// Returns an empty name when all the candidates are hidden, which leaves the new button without a
// command.
QString MainMenus::FirstVisibleNewItemEntry() const
{
    for (const char* entry : MainMenuTable::NewItemEntries()) {
        const QString name = MenuText(entry);
        if (Item(name)->isVisible())
            return name;
    }
    return {};
}

// Separators and unknown places end in the default branch.
bool MainMenus::Toolbar2HasCommand(int index) const
{
    switch (index) {
    case Place::NewItem: {
        const QString entry = FirstVisibleNewItemEntry();
        return !entry.isEmpty() && HasCommand(entry);
    }
    case Place::Delete: return HasCommand(QStringLiteral("mnuDataDelete"));
    case Place::Set: return HasCommand(QStringLiteral("mnuDataSet"));
    case Place::View: return HasCommand(QStringLiteral("mnuDataView"));
    case Place::Up: return HasCommand(QStringLiteral("mnuPopupTreeUp"));
    case Place::Down: return HasCommand(QStringLiteral("mnuPopupTreeDown"));
    case Place::Expand:
    case Place::Collapse: return bool(ExpandAllNodes);
    default: return false;
    }
}

void MainMenus::Toolbar1_ButtonClick(int index)
{
    QAction* button = Toolbar1Button(index);
    if (!button || button->isSeparator())
        return;
    // Drawn released before a command opens a modal window.
    toolbar1_->repaint();
    // The caption picks the command, as the row of the table it matches.
    const auto buttons = MainMenuTable::Toolbar1Buttons();
    for (const MainMenuTable::Toolbar1Button& row : buttons) {
        if (*row.caption && button->text() == MenuText(row.caption)) {
            if (HasCommand(MenuText(row.item)) && MayRun())
                Invoke(MenuText(row.item));
            return;
        }
    }
}

void MainMenus::Toolbar2_ButtonClick(int index)
{
    if (toolbar2_)
        toolbar2_->repaint();
    // A command stopped by a refused value gives no focus to the tree either:
    // the caret stays with the value.
    if (index < 1 || index > int(toolbar2Buttons_.size()) || toolbar2Buttons_[size_t(index) - 1]->isSeparator() ||
        !Toolbar2HasCommand(index) || !MayRun())
        return;
    switch (index) {
    case Place::NewItem: {
        const QString entry = FirstVisibleNewItemEntry();
        if (!entry.isEmpty())
            Invoke(entry);
        break;
    }
    case Place::Delete: Invoke(QStringLiteral("mnuDataDelete")); break;
    case Place::Set: Invoke(QStringLiteral("mnuDataSet")); break;
    case Place::View: Invoke(QStringLiteral("mnuDataView")); break;
    case Place::Up:
        // The button's state is kept apart from the pop-up entry's, so the entry's rule is checked
        // here; Toolbar2HasCommand does not look at it.
        if (IsOn(QStringLiteral("mnuPopupTreeUp")))
            Invoke(QStringLiteral("mnuPopupTreeUp"));
        break;
    case Place::Down:
        if (IsOn(QStringLiteral("mnuPopupTreeDown")))
            Invoke(QStringLiteral("mnuPopupTreeDown"));
        break;
    case Place::Expand:
    case Place::Collapse:
        if (ExpandAllNodes)
            ExpandAllNodes(index == Place::Expand);
        break;
    default: return;
    }
    // FocusTree is tested after the command has run, because a command that leads to Release
    // empties it.
    if ((index == Place::NewItem || index == Place::Delete || index == Place::Set) && FocusTree)
        FocusTree();
}

QMenu* MainMenus::PopupTree() const { return popupTree_; }
QMenu* MainMenus::PopupEdit() const { return &GridEditMenu::Menu(); }
QMenu* MainMenus::GraphMenu() const { return graphMenu_; }
QToolBar* MainMenus::Toolbar1() const { return toolbar1_; }
// Null after Release, until PutOn makes the next window's toolbar.
QToolBar* MainMenus::Toolbar2() const { return toolbar2_; }

QAction* MainMenus::Toolbar1Button(int index) const
{
    return index >= 1 && index <= int(toolbar1Buttons_.size()) ? toolbar1Buttons_[size_t(index) - 1] : nullptr;
}

QAction* MainMenus::Toolbar2Button(int index) const
{
    return index >= 1 && index <= int(toolbar2Buttons_.size()) ? toolbar2Buttons_[size_t(index) - 1] : nullptr;
}

// SetOn records the state for later refreshes, and the second call switches the menu widget
// itself.
void MainMenus::EnableGraphMenu(bool enabled)
{
    SetOn(QStringLiteral("mnuGraph"), enabled);
    graphMenu_->setEnabled(enabled);
}

void MainMenus::mnuXMLmoji_Click()
{
    // Flips between 0 and 1: (0 + 1) % 2 = 1 and (1 + 1) % 2 = 0. The click handler has already
    // put the old tick back, so the new one is set here.
    XmlCautionCheck = int16_t((XmlCautionCheck + 1) % 2);
    Item(QStringLiteral("mnuXMLmoji"))->setChecked(XmlCautionCheck == 1);
}
