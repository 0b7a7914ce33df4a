#pragma once

// The date dialog that a button of a window opens, answered as the user
// answers it.

#include "WindowDriving.h"

#include "document/dates/DateForm.h"

// Presses the window's button; its date dialog answers `date` with OK.
inline void PickDateThrough(QWidget& window, const char* button, double date)
{
    OnNextModal<DateForm>([date](DateForm& calendar) {
        calendar.SysDate = date;
        Press(calendar, QStringLiteral("ComOK"));
    });
    Press(window, QString::fromLatin1(button));
}
