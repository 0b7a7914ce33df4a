#pragma once

#include <cmath>

// Whole seconds of a date on a straight time line, as the time axes place and
// scale dates. Before day 0 the stored fraction counts forward from midnight
// (-1.25 is 06:00 of day -1), so it is turned round first.
inline double GraphDateSeconds(double date)
{
    double days = date;
    if (date < 0.0) {
        const double day = std::trunc(date);
        days = day + (day - date);
    }
    return std::nearbyint(days * 86400.0);
}
