#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace FormModule {

// A push button named like the form's control, which Enter never presses on
// its own: the dialogs move the focus on Enter instead.
QPushButton* NamedButton(QWidget* parent, const QString& caption, const char* name);

} // namespace FormModule
