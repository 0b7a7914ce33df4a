#pragma once

#include <Qt>

#include <cstdint>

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
// the focus on its window, and a text box selects its text on getting the focus.
void UseEntryConvention(QWidget* control);

// A text box of the entry windows, named like the form's control and wide
// enough for `chars` digits, following the convention.
QLineEdit* EntryBox(QWidget* parent, const char* name, int chars);
// Read-only boxes show the button face, as locked boxes do.
void ShowReadOnly(QLineEdit* box, bool readOnly);

} // namespace FormModule
