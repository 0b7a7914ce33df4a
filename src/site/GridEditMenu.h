#pragma once

#include "site/EditFormSlots.h"

#include <QPoint>

#include <cstdint>
#include <functional>
#include <optional>

class QMenu;
class SpreadGrid;

// What a data-entry window does with its grid's selected cells.
struct GridEditOps {
    std::function<void(QWidget& window)> Cut;
    std::function<void(QWidget& window)> Copy;
    std::function<void(QWidget& window)> Paste;
    std::function<void(QWidget& window)> Clear;
};

// The one context menu "編集用ポップアップ" that every data-entry grid pops
// up: it passes the chosen command to the window that opened it, and does
// nothing itself (no question, no refresh, no change flag).
namespace GridEditMenu {

enum class Command { Cut, Copy, Paste, Clear };

// The window that opened the menu last: its kind as an instrument kind code
// (the four weather kinds all 7) and its slot in its kind's window table.
inline int16_t formkind = -1;
inline int16_t FormIndex = 0;

// Each window kind sets its grid's operations when its windows are built.
void SetOps(EditFormKind kind, GridEditOps ops);
const GridEditOps& Ops(EditFormKind kind);

// The window kind of a formkind; none for a code outside the table.
std::optional<EditFormKind> WindowKindOf(int16_t formkind);

// Runs the command on the window at FormIndex of formkind's table; a code
// outside the table, an empty slot or an unset operation does nothing.
void Run(Command command);

// The menu, made on first use: 切り取り(&T), コピー(&C), 貼付け(&P), a
// separator and 値のクリア(&D) with their shortcuts.
QMenu& Menu();

// What a window does on a right click in its grid: names itself, leaves only
// copy enabled for an item of another site, and pops the menu up at `at`.
void Popup(int16_t kind, int16_t slot, bool referenced, const QPoint& at);

// The grid keys of the same commands, outside an edit: Delete clears, Ctrl+X
// cuts, Ctrl+C copies and Ctrl+V pastes (an item of another site only copies),
// and Enter lets the arrow keys leave the cell editor again. A key taken is
// set to 0.
void HandleKeyDown(SpreadGrid& grid, int& keyCode, int shift, bool referenced, const GridEditOps& ops,
                   QWidget& window);
// Enables the items for an item of this site or of another one.
void EnableFor(bool referenced);

} // namespace GridEditMenu
