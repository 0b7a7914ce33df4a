#pragma once

#include "common/Values.h"
#include "document/timechart/TimeChartSeries.h"

// The drawn value of each reading in turn, as TimeChartSeries::DrawnPoints
// gives them: value - base for cumulative readings, else the running sum from
// -base; a reading counts when its value is present and its date not before
// the reference date.
class TimeChartDrawnValues {
public:
    TimeChartDrawnValues(bool cumulative, double base, double dateStd)
        : cumulative_(cumulative), base_(base), dateStd_(dateStd), sum_(-base)
    {
    }

    TimeChartLinePoint Next(double date, double value)
    {
        TimeChartLinePoint p;
        p.date = date;
        p.counts = value != MissingValue && !(date < dateStd_);
        if (p.counts) {
            if (cumulative_) {
                p.value = value - base_;
            } else {
                sum_ += value;
                p.value = sum_;
            }
        }
        return p;
    }

private:
    bool cumulative_;
    double base_;
    double dateStd_;
    double sum_;
};
