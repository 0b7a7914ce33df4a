#pragma once

#include <QSize>

class QMessageBox;
class QScrollArea;

// The scroll area that takes in the text of a message box too large for its
// room: the box keeps its title, icon and buttons in view and lays itself out
// as always, around a text cut to what the room leaves.
namespace MessageTextArea {

// The box's text area while its text is in one; null otherwise.
QScrollArea* Of(const QMessageBox& box);

// Puts the box's text into a scroll area cut so that the box takes no more
// than `inner`, or, called again, cuts the area to the new `inner`. False for a
// box whose text and layout are not where Qt keeps them.
bool Fit(QMessageBox& box, QSize inner);

// Puts the text back into the box's layout where it was.
void Unfit(QMessageBox& box);

} // namespace MessageTextArea
