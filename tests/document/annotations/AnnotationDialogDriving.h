/*
 * Looks up a child control by its object name in the given form, then returns it or sends it real
 * mouse and key input, so a test reaches the same slots as a user.
 */
#pragma once

// Finding and working the controls of the annotation add dialogs by name.

#include "WindowDriving.h"

#include "common/forms/DoubleInput.h"

#include <QAbstractButton>

namespace AnnotationDialog {

inline QLineEdit* Box(QWidget& form, const char* name)
{
    return Child<QLineEdit>(form, QString::fromLatin1(name));
}

inline QComboBox* Combo(QWidget& form, const char* name)
{
    return Child<QComboBox>(form, QString::fromLatin1(name));
}

inline void Click(QWidget& form, const char* name)
{
    QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
}

inline void TypeNumber(QWidget& form, const char* name, const QString& typed)
{
    // The typing goes to the line edit inside the DoubleInput.
    TypeInto(Child<DoubleInput>(form, QString::fromLatin1(name))->findChild<QLineEdit*>(), typed);
}

} // namespace AnnotationDialog
