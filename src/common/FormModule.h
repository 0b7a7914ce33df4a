#pragma once

#include <Qt>

#include <cstdint>

class QEvent;
class QLineEdit;
class QWidget;

// Helpers over a form or one of its controls, and the program's keyboard
// convention of data entry: Up moves the focus to the previous control in tab
// order, Down and Enter to the next, and a text box selects its whole text as
// the user's own move brings the keys into it; the keys coming back to it
// leave it as the user left it.
namespace FormModule {

// Centres the window on its screen (the whole screen, not its work area),
// kept inside the screen's available area.
void CenterForm(QWidget* form);

// Once the events pending now are handled (so that the click that gave the focus
// cannot undo it): unless the box is read-only or the keys have moved on from
// it by then, removes leading blanks, puts the caret at 0 and selects the
// whole text.
void SelectAllOnFocus(QLineEdit* box);

// Whether a focus event tells of the user's own move of the keys. Into a
// control: a click, Tab, Shift+Tab, a mnemonic, or the program moving them
// within its window (the entry order's keys, the first box of a window newly
// opened), a document window of the main window's area counting as a window
// of its own. Out of a control: to another control of its top-level window,
// another document window's among them. None of these is a move: a menu or a
// pop-up opened and closed, the program or the window left and come back to
// (another program, a message box, a dialog, the main window minimised and
// restored), a document window brought back (from the tree, by Ctrl+Tab or
// its title bar), the keys handed on inside a window going out of sight, and
// the keys given back to a window they were in (GiveKeysBack). Only such a
// move selects a box's text or takes what it holds: coming back, the box is
// as the user left it, its selection too.
bool FocusMoved(const QEvent& event);

// Whether the keys, just come into `now`, another control of `control`'s
// top-level window, are taken from `control` for good, though they went
// elsewhere in between (a menu, another window): by the user's own move, or
// by the program outside `control`'s document window. The keys coming back
// through a menu, handed on inside `control`'s window or given back to it are
// not, nor is any move while `control`'s window is away (minimised, hidden).
bool MovedOnFrom(const QWidget& control, const QWidget& now);

// Gives the keys back to a control of a window the user comes back to: no
// entry into it, nor a leaving of the control they pass from. A window that
// never had the keys is entered as by any other move of the program.
void GiveKeysBack(QWidget& control);

// The program gives the keys to a control whose value it has just refused:
// the control is entered anew, a box with its whole text selected, whether
// its window has the activation now or takes it back later (as the warning
// closes), and whether or not the keys were still in it. Where the program
// has no active window then, the control's window asks for the activation.
void EnterAnew(QWidget& control);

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
// the focus on its window, and a text box selects its text as the user's own
// move brings the keys into it (FocusMoved).
void UseEntryConvention(QWidget* control);
// The convention's selection alone: the box selects its whole text as the
// user's own move brings the keys into it.
void SelectAllOnEntry(QLineEdit* box);

} // namespace FormModule
