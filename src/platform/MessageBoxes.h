#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The program's modal message boxes, titled with the program title. Tests (and
// anything that must not block) replace the handler that shows them.
namespace MessageBoxes {

enum class Icon { Information, Warning, Critical, Question };

using Handler = std::function<QMessageBox::StandardButton(QWidget* parent, const QString& text, Icon icon,
                                                          QMessageBox::StandardButtons buttons)>;

// Shows the box and returns the button the user chose.
QMessageBox::StandardButton Show(QWidget* parent, const QString& text, Icon icon,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Replaces how boxes are shown; an empty handler restores the real boxes.
void SetHandler(Handler handler);

QString ProgramTitle();
void SetProgramTitle(const QString& title);

} // namespace MessageBoxes
