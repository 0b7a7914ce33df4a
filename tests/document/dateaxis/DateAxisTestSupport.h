#pragma once

#include "common/OleDate.h"

// The date of calendar parts, for the date-axis tests.
inline double At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}
