#pragma once

#include "common/ObservationPoint.h"

#include <cstdint>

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

// Answers what FindReadingAtDate answers for a run of rising dates, such as
// the rows of a table, by walking the readings once alongside them. Where the
// search's answer depends on the order it probes in (several readings at one
// second, readings out of date order, dates before day 1 or near the end of
// the shown years, a date below the one before), it asks the search itself.
// The readings must stay unchanged while the walk is in use.
class ReadingWalk {
public:
    ReadingWalk(const ObservationPoint* points, int32_t n, int16_t interval);
    int32_t Find(double target);

private:
    const ObservationPoint* points_;
    int32_t n_;
    int16_t interval_;
    bool exact_;
    bool inOrder_;      // every reading undated or in the walked range, the dated ones in date order
    int32_t next_ = 0;  // the readings before it all lie well before the last target
    double last_;
};

} // namespace WeatherDates
