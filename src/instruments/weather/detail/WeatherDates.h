#pragma once

#include "common/ObservationPoint.h"

#include <cstdint>
#include <vector>

// How the weather code compares reading dates: exact day numbers for a daily
// gauge, equal to the second (as the dates are shown) for finer intervals.
namespace WeatherDates {

// Whether two dates show the same second; dates outside the years 100 to 9999
// are the same only when equal.
bool SameSecond(double a, double b);

// A comparison of dates against one fixed date under a gauge's interval.
class DateMatcher {
public:
    DateMatcher(double target, int16_t interval);
    bool operator()(double date) const;

private:
    double target_;
    bool exact_;
    bool keyed_;
    int64_t key_ = 0;
};

// A comparison of any two dates under a gauge's interval.
class SameDate {
public:
    explicit SameDate(int16_t interval) : exact_(interval == 0) {}
    bool operator()(double a, double b) const { return exact_ ? a == b : SameSecond(a, b); }

private:
    bool exact_;
};

// The index of the reading at `target` among the first n readings: a plain
// scan below 100 readings, else 50 probes at each end and a bisection over
// the dated readings down to a window of at most 10 that is scanned. -1 when
// none matches. Ends on undated or unsorted readings as well.
int32_t FindReadingAtDate(const ObservationPoint* points, int32_t n, double target, int16_t interval);

// One gauge's readings prepared for many searches by date: each search gives
// what FindReadingAtDate gives, without working out every date's second again.
class ReadingDates {
public:
    ReadingDates(const ObservationPoint* points, int32_t n, int16_t interval);
    int32_t Find(double target) const;

private:
    std::vector<double> dates_;
    std::vector<int64_t> keys_; // the second of each date; NoKey outside the shown years
    bool exact_;
};

} // namespace WeatherDates
