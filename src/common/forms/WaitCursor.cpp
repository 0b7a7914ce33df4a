#include "common/forms/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursor::WaitCursor() : set_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (set_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    if (set_)
        QGuiApplication::restoreOverrideCursor();
}
