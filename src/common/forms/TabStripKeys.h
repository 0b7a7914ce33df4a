#pragma once

#include <QEvent>

class QObject;

// A tab strip takes the keys before it shows another page, as a click on any
// other control takes them: pressed with the mouse, its wheel turned, or its
// tab widget switched by Ctrl+Tab or Ctrl+Shift+Tab. What is being typed in
// the box the keys leave is checked as leaving it does, before the page it
// lies on is hidden; where the check refuses it or gives the keys back to the
// box, the input shows no other page.
namespace TabStripKeys {

// Gives a tab strip the keys ahead of an input that would show another page;
// true where the input is to go no further.
bool TakeKeysFirst(QObject& receiver, QEvent& event);

// The same for any input: the program's watch of the keys asks it of every
// event before any control hears of it, so that all others pass at the cost
// of their type's test.
inline bool HeldBack(QObject& receiver, QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        return TakeKeysFirst(receiver, event);
    default:
        return false;
    }
}

} // namespace TabStripKeys
