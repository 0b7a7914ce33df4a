#pragma once

#include "platform/MessageBoxes.h"

#include <QObject>

#include <functional>

class QLineEdit;
class QString;
class QWidget;

// What the user is still typing in an entry window (a cell whose editor is
// open, a box the caret has not left) reaches the records only once the cell
// or the box is left. The saves, the print commands and every way out take it
// first, so that nothing typed is lost and the site is known to have changed.
// A value that its check refuses stops the command that took it: the user has
// been told, the caret is back where the value was, and may correct it.
namespace PendingEntry {

// Calls `left` whenever the user moves the caret from `box` to another
// control (FormModule::FocusMoved), and when Take finds the box's text not
// taken yet. A menu or another window taking the keys (a message box, a
// dialog, another program) has not left the box:
// its text stays there for the user to go on, and Take still finds it; the
// keys coming back to the box's window anywhere else leave it.
void WhenLeft(QLineEdit& box, std::function<void()> left);
// The same for a member of the window: not once the window is being destroyed,
// when the box loses the focus for good.
template <class Form>
void WhenLeft(Form& form, QLineEdit& box, void (Form::*left)())
{
    QObject* window = &form;
    WhenLeft(box, [window, left] {
        if (Form* shown = qobject_cast<Form*>(window))
            (shown->*left)();
    });
}

// Tells the user why a typed value was refused. Every check run on leaving a
// cell or a box refuses through here, so that Take knows of it. The input
// that took the caret away reaches nothing more (RefusedInput).
void Refuse(QWidget* owner, const QString& text, MessageBoxes::Icon icon = MessageBoxes::Icon::Warning);

// Ends the open cell edits of the window's grids and takes the text of its box
// with the caret, as leaving them does. False when a value was refused: the
// command that asked must stop.
[[nodiscard]] bool Take(QWidget& window);
// Take for every open entry window, up to the first refusal, which is told alone.
[[nodiscard]] bool TakeAll();
// Before the window shows its records again: the open cell edits, and the
// boxes the user changed since they were last taken. A box showing what the
// records held is left to the redisplay. False when a value was refused.
bool TakeTyped(QWidget& window);

// Whether the user is in the middle of typing: a cell editor is open in an
// entry window, the caret is in an entry box (or will be, once its window is
// active again) with text, or in any other text box or item editor with text. A message box shown now would take
// the activation from under the user's fingers.
bool IsTyping();

} // namespace PendingEntry
