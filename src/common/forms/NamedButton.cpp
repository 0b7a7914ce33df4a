/*
 * Turns auto-default off explicitly, because a QPushButton inside a QDialog otherwise has it on
 * from the start.
 */
#include "common/forms/NamedButton.h"

#include <QPushButton>

namespace FormModule {

QPushButton* NamedButton(QWidget* parent, const QString& caption, const char* name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace FormModule
