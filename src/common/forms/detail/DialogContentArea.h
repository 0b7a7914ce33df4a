#pragma once

#include <QSize>

class QDialog;
class QScrollArea;

// The scroll area that takes in the whole content of a dialog too large for
// its room, and gives it back as the dialog hides.
namespace DialogContentArea {

// The dialog's area while its content is in one; null otherwise.
QScrollArea* Of(const QDialog& dialog);

// Moves the dialog's content, its layout and every control in or outside it,
// into a scroll area that fills the dialog. The controls keep their places in
// the content, their stacking, what of them shows, the tab order and the focus.
QScrollArea& Wrap(QDialog& dialog);

// Gives the area at most `inner` and sizes the dialog to what the area then
// asks for, where its layout does not size it.
void Cut(QDialog& dialog, QScrollArea& area, QSize inner);

// Puts the content back into the dialog as it was before Wrap: its own layout,
// its controls' parents, its least and largest size, and the size and place it
// had; the focus and tab order as they are.
void Unwrap(QDialog& dialog);

} // namespace DialogContentArea
