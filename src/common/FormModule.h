#pragma once

#include <Qt>

#include <cstdint>

class QEvent;
class QLineEdit;
class QWidget;

// Helpers over a form or one of its controls, and the program's keyboard
// convention of data entry: Up moves the focus to the previous control in tab
// order, Down and Enter to the next, and a text box selects its whole text when
// it gets the focus.
namespace FormModule {

// Centres the window on its screen (the whole screen, not its work area),
// kept inside the screen's available area.
void CenterForm(QWidget* form);

// Once the events pending now are handled (so that the click that gave the focus
// cannot undo it): unless the box is read-only, removes leading blanks, puts the
// caret at 0 and selects the whole text.
void SelectAllOnFocus(QLineEdit* box);

// Whether a focus event tells of the keys moving between controls: not of
// their window losing the activation or taking it back (another program or
// window in front, the main window minimised and restored), nor of a menu
// opening over them and closing. Only such a move selects a box's text or
// takes what it holds: coming back, the box is as the user left it.
bool FocusMoved(const QEvent& event);

// Check state of a 16-bit flag: checked for any non-zero flag.
Qt::CheckState BoolToCheck(int16_t flag);
// True for checked and partly checked.
bool CheckToBool(Qt::CheckState value);

// Give the focus to the next (previous) control of the form's tab order that can
// take it (tab stop, enabled, visible), wrapping around. Nothing when no control
// can take it.
void FocusNext(QWidget* form);
void FocusPrevious(QWidget* form);

// The convention's key handling: Up calls FocusPrevious, Down and Enter call
// FocusNext, on the form; true when the key was one of them and is consumed.
bool NavigateByKey(QWidget* form, int key);

// Wires the convention into one input control: its Up, Down and Enter keys move
// the focus on its window, and a text box selects its text as the focus moves
// into it (FocusMoved).
void UseEntryConvention(QWidget* control);

} // namespace FormModule
