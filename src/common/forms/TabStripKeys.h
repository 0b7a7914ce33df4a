#pragma once

// A tab strip takes the keys before it shows another page, as a click on any
// other control takes them: pressed with the mouse, its wheel turned, or its
// tab widget switched by Ctrl+Tab or Ctrl+Shift+Tab. What is being typed in
// the box the keys leave is checked as leaving it does, before the page it
// lies on is hidden; where the check refuses it or gives the keys back to the
// box, the input shows no other page.
namespace TabStripKeys {

// Watches the program's input from now on; watching twice is watching once.
void Watch();

} // namespace TabStripKeys
