#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The program's modal message boxes, titled with the program title unless a box
// names its own. Tests (and anything that must not block) replace the handler
// that shows them.
namespace MessageBoxes {

enum class Icon { None, Information, Warning, Critical, Question };

// The form of one box. An empty title stands for the program title; NoButton as
// the default button leaves the choice to Qt.
struct Box {
    QString text{};
    QString title{};
    Icon icon = Icon::None;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Sees every box with its title filled in, and answers for the user.
using Handler = std::function<QMessageBox::StandardButton(QWidget* parent, const Box& box)>;

// Shows the box and returns the button the user chose.
QMessageBox::StandardButton Show(QWidget* parent, Box box);
QMessageBox::StandardButton Show(QWidget* parent, const QString& text, Icon icon,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                 QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// Replaces how boxes are shown; an empty handler restores the real boxes.
void SetHandler(Handler handler);

QString ProgramTitle();
void SetProgramTitle(const QString& title);

} // namespace MessageBoxes
