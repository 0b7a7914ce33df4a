#pragma once

#include "common/OleDate.h"

// The day number of a date and time of day.
inline double At(int year, int month, int day, int hour, int minute, int second = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}
