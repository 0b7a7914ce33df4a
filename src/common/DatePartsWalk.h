#pragma once

#include "common/OleDate.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

// OleDate::ToParts for the dates of a series, most of them on the day of the
// date before: the calendar date of the last day is kept, so that a date of
// the same day costs no calendar arithmetic. Every answer is ToParts' own.
class DatePartsWalk {
public:
    std::optional<DateTimeParts> Parts(double date)
    {
        if (!(date > First && date < End))
            return std::nullopt;
        // As ToParts: the day toward zero, the time rounded half away from
        // zero to the second (the whole part exact, one more from a half).
        int64_t day = int64_t(date);
        const double x = std::fabs(date - double(day)) * 86400.0;
        int64_t seconds = int64_t(x);
        if (x - double(seconds) >= 0.5)
            ++seconds;
        if (seconds >= 86400) {
            seconds -= 86400;
            ++day;
        }
        if (day != day_)
            Enter(day);
        if (!calendar_)
            return std::nullopt;
        DateTimeParts p = *calendar_;
        p.hour = int(seconds / 3600);
        p.minute = int(seconds / 60 % 60);
        p.second = int(seconds % 60);
        return p;
    }

private:
    void Enter(int64_t day);

    // The dates ToParts takes lie between these.
    static const double First;
    static const double End;
    int64_t day_ = std::numeric_limits<int64_t>::min();
    std::optional<DateTimeParts> calendar_;
};
