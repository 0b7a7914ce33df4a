#pragma once

#include <functional>

class QLineEdit;
class QWidget;

// What the user is still typing in an entry window (a cell whose editor is
// open, a box the caret has not left) reaches the records only once the cell
// or the box is left. The saves, the print commands and every way out take it
// first, so that nothing typed is lost and the site is known to have changed.
namespace PendingEntry {

// Calls `left` whenever `box` loses the focus, and when Take finds the caret
// in it: a typed remark or level is taken then.
void WhenLeft(QLineEdit& box, std::function<void()> left);

// Whether an open cell edit stays open, with its text and caret, once taken:
// the automatic save runs under the user's fingers and must not end the typing.
enum class OpenEdits { End, GoOn };

// Ends the open cell edits of the window's grids and takes the text of its box
// with the caret, as leaving them does; a refused value is told as then.
void Take(QWidget& window, OpenEdits edits = OpenEdits::End);
// Take for every open entry window.
void TakeAll(OpenEdits edits = OpenEdits::End);

} // namespace PendingEntry
