#pragma once

#include "platform/MessageBoxes.h"

class QString;
class QWidget;

// A value refused as the caret leaves its box stops the whole input that
// moved the caret: the press, its release and double click, the context-menu
// request that follows a right press, or the wheel step reaches nothing, in
// the box's window or another. The press gives the caret away before it
// reaches what was clicked, and its release goes while the warning is up:
// delivered afterwards, it would work what was clicked without ever being let
// go (a button drawn pressed, a list opened, a scroll bar repeating, another
// window's menu or survey changed). A key that moved the caret has done all
// it does, and the user's next input is the user's own.
//
// Every check on leaving a box, in the entry windows and the dialogs alike,
// refuses through here.
class RefusedInput {
public:
    // Watches the window system's input from now on, so that a refusal knows
    // which input moved the caret. Called where a check on leaving is set up,
    // before any input can reach it; watching twice is watching once.
    static void Watch();

    // The input being delivered now. Taken before the check runs: the answer
    // to its warning is input too.
    RefusedInput();

    // After the refusal was told: what is left of the input reaches nothing
    // until the event loop next turns.
    void Stop() const;

    // How many refusals have stopped their inputs: an input that moved the
    // caret and saw the count change was refused.
    static int Count();

    // Tells the user in a warning why the value was refused, and stops the
    // input that moved the caret. The owner's window is the active one again
    // once the warning is answered (TakeActivationBack).
    static void Tell(QWidget* owner, const QString& text, MessageBoxes::Icon icon = MessageBoxes::Icon::Warning);

    // After a refusal's warning: where the program has no active window, the
    // control's window asks for the activation. A warning answered before the
    // window manager gave it the focus leaves the focus where it was, and the
    // window system tells of none coming back.
    static void TakeActivationBack(QWidget& control);

    // Runs a check on leaving a box, `check` answering false once it has told
    // the user; a refusal stops the input that moved the caret.
    template <class Check>
    static bool Checked(Check&& check)
    {
        const RefusedInput input;
        const bool accepted = check();
        if (!accepted)
            input.Stop();
        return accepted;
    }

private:
    bool pointer_ = false;
};
