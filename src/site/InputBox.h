#pragma once

#include <QString>

class QWidget;

// Asks for one line of text in a small modal box with a prompt above the text
// box. False on Cancel or the close box, with `text` left as it was; true on
// OK, with `text` as typed (not trimmed).
bool InputBox(QWidget* owner, const QString& prompt, const QString& title, QString& text);
