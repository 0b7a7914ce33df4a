/*
 * Provides one edit menu and one key handler shared by the grid windows, with the actual work done
 * by functions each window kind registers through SetOps. Popup records the target in formkind and
 * FormIndex, and Run looks up the window from these when an item is chosen. HandleKeyDown bypasses
 * that lookup, as its caller passes the window and its operations directly.
 */
#include "site/GridEditMenu.h"

#include "platform/grid/SpreadGrid.h"

#include <QAction>
#include <QMenu>

#include <array>

namespace GridEditMenu {

namespace {

// Built at the first call, so SetOps works even while other static objects are still being set up.
// The kind's number is the index and is not range-checked.
std::array<GridEditOps, EditFormKindCount>& OpsTable()
{
    static std::array<GridEditOps, EditFormKindCount> table;
    return table;
}

struct MenuItems {
    QMenu* menu = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* clear = nullptr;
};

// The menu owns the action. The command is captured by value, because the connection outlives this
// call.
QAction* AddItem(QMenu* menu, const QString& caption, const QKeySequence& keys, const char* name, Command command)
{
    QAction* action = menu->addAction(caption);
    action->setShortcut(keys);
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, [command] { Run(command); });
    return action;
}

// The menu is created once at first use and kept. A QMenu needs a running QApplication, so nothing
// may call this earlier.
MenuItems& Items()
{
    static MenuItems items;
    if (!items.menu) {
        items.menu = new QMenu(QStringLiteral("編集用ポップアップ"));
        items.menu->setObjectName(QStringLiteral("mnuPopupEdit"));
        items.cut = AddItem(items.menu, QStringLiteral("切り取り(&T)"), QKeySequence(Qt::CTRL | Qt::Key_X),
                            "mnuPopupEditCut", Command::Cut);
        items.copy = AddItem(items.menu, QStringLiteral("コピー(&C)"), QKeySequence(Qt::CTRL | Qt::Key_C),
                             "mnuPopupEditCopy", Command::Copy);
        items.paste = AddItem(items.menu, QStringLiteral("貼付け(&P)"), QKeySequence(Qt::CTRL | Qt::Key_V),
                              "mnuPopupEditPaste", Command::Paste);
        items.menu->addSeparator();
        items.clear = AddItem(items.menu, QStringLiteral("値のクリア(&D)"), QKeySequence(Qt::Key_Delete),
                              "mnuPopupEditDelete", Command::Clear);
    }
    return items;
}

} // namespace

// Replaces all four operations of the kind together; one left empty makes its command do nothing.
void SetOps(EditFormKind kind, GridEditOps ops)
{
    OpsTable()[size_t(kind)] = std::move(ops);
}

const GridEditOps& Ops(EditFormKind kind)
{
    return OpsTable()[size_t(kind)];
}

// The codes have gaps: 7 gives Weather and 12 gives Gps, while 8 to 11 give no kind and Run then
// does nothing.
std::optional<EditFormKind> WindowKindOf(int16_t kind)
{
    switch (kind) {
    case 0:
        return EditFormKind::Water;
    case 1:
        return EditFormKind::Inclino;
    case 2:
        return EditFormKind::Dist;
    case 3:
        return EditFormKind::Stratum;
    case 4:
        return EditFormKind::Tilt;
    case 5:
        return EditFormKind::Expand;
    case 6:
        return EditFormKind::Other;
    case 7:
        return EditFormKind::Weather;
    case 12:
        return EditFormKind::Gps;
    case 15:
        return EditFormKind::ClinoPole;
    case 16:
        return EditFormKind::AnchorLdm;
    case 17:
        return EditFormKind::FlowMeter;
    default:
        return std::nullopt;
    }
}

// Reads the target when the command fires, so a window closed since the menu opened is noticed by
// its empty slot.
void Run(Command command)
{
    const std::optional<EditFormKind> kind = WindowKindOf(formkind);
    if (!kind)
        return;
    const std::vector<EditFormSlot>& table = EditFormSlots::Table(*kind);
    // FormIndex counts from 1: slot 1 is table[0], and 0 means no window.
    if (FormIndex < 1 || size_t(FormIndex) > table.size())
        return;
    QWidget* window = table[size_t(FormIndex) - 1].Window;
    if (!window)
        return;
    const GridEditOps& ops = Ops(*kind);
    const std::function<void(QWidget&)>* operation = nullptr;
    switch (command) {
    case Command::Cut:
        operation = &ops.Cut;
        break;
    case Command::Copy:
        operation = &ops.Copy;
        break;
    case Command::Paste:
        operation = &ops.Paste;
        break;
    case Command::Clear:
        operation = &ops.Clear;
        break;
    }
    // Calling an empty std::function throws, hence the test.
    if (*operation)
        (*operation)(*window);
}

QMenu& Menu()
{
    return *Items().menu;
}

// The single menu keeps its state between uses, so every item is set each time, on as well as off.
void EnableFor(bool referenced)
{
    MenuItems& items = Items();
    // An item of another site is shown read-only: it can only be copied.
    items.cut->setEnabled(!referenced);
    items.paste->setEnabled(!referenced);
    items.clear->setEnabled(!referenced);
    items.copy->setEnabled(true);
}

void Popup(int16_t kind, int16_t slot, bool referenced, const QPoint& at)
{
    // Set before the menu appears. popup() returns at once, and Run reads both values only later.
    formkind = kind;
    FormIndex = slot;
    EnableFor(referenced);
    Menu().popup(at);
}

// A key handled here is reported back as keyCode 0. For a referenced item Delete, cut and paste
// are used up in the same way but change nothing; copy still works.
void HandleKeyDown(SpreadGrid& grid, int& keyCode, int shift, bool referenced, const GridEditOps& ops,
                   QWidget& window)
{
    auto run = [&window](const std::function<void(QWidget&)>& op) {
        if (op)
            op(window);
    };
    if (keyCode == Qt::Key_Delete) {
        if (!referenced)
            run(ops.Clear);
        keyCode = 0;
    } else if (keyCode == Qt::Key_Return || keyCode == Qt::Key_Enter) {
        // The only branch that leaves keyCode as it is, so the grid still receives Enter.
        grid.SetArrowsExitEditMode(false);
    } else if (shift == 2 && (keyCode == Qt::Key_X || keyCode == Qt::Key_C || keyCode == Qt::Key_V)) {
        // The key is saved first, since clearing keyCode through the reference would lose it for
        // the tests below.
        const int key = keyCode;
        keyCode = 0;
        if (key == Qt::Key_C)
            run(ops.Copy);
        else if (!referenced && key == Qt::Key_X)
            run(ops.Cut);
        else if (!referenced && key == Qt::Key_V)
            run(ops.Paste);
    }
}

} // namespace GridEditMenu
