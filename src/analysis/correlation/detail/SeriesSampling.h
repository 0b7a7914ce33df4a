#pragma once

#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/ScatterSeriesBuilder.h"
#include "common/Values.h"

#include <cstdint>
#include <vector>

// The sampling procedure that every series sampler shares: the period test,
// the sampled date of a reading by the step, one point per sampled date with
// the readings of that date merged by the pick-up rule, and the change from
// one sampled date to the next.
namespace SeriesSampling {

// How the minute step dates a reading: the level and weather series and the
// depth instruments keep the reading's own time, the other series, anchor
// loads and flow meters cut it to the minute.
enum class MinuteRule { KeepTime, CutToMinute };

// The sampled date of a reading by the step (0 day, 1 hour, 2 minute, 3
// second; any other code keeps the date).
double PlotDateOf(double date, int calcStep, MinuteRule rule);

// The period of a series: from the start day on (NoDate: open), up to the end
// of the end day (NoDate: open), the end day counted whole.
class Period {
public:
    Period(double start, double end);
    bool Contains(double date) const
    {
        return date != NoDate && (start_ == NoDate || date >= start_) && (endLimit_ == NoDate || date < endLimit_);
    }

private:
    double start_;
    double endLimit_;
};

// Collects the readings of one series and gives one point per sampled date in
// ascending date order. Readings may come in any order: the builder finds the
// point of a date without shifting the others, so readings out of date order
// cost a logarithmic search each, not an insertion into the middle.
class SampledPoints {
public:
    SampledPoints(int calcStep, int pickupType, double start, double end, MinuteRule rule);

    // Takes a reading whose values are present; one outside the period is left
    // out. A series of one component carries 0 as its second.
    void Add(double date, double x, double y = 0.0)
    {
        if (period_.Contains(date))
            Put(PlotDateOf(date, calcStep_, rule_), x, y);
    }
    // Takes a reading with its sampled date unchanged, whatever the step.
    void AddUnstepped(double date, double x)
    {
        if (period_.Contains(date))
            Put(date, x, 0.0);
    }

    // The points, the readings of one sampled date merged in the order they
    // came: 0 the largest, 1 the smallest, 2 the mean of each component.
    ColElementScatter Take();

private:
    void Put(double plotDate, double x, double y);

    int calcStep_;
    int pickupType_;
    MinuteRule rule_;
    Period period_;
    ScatterSeriesBuilder builder_;
};

// What a sampler delivers of its points.
enum class Output {
    AsSampled,  // the value of each point
    ChangeOfX,  // X less the X of the point before; 0 for the first
    ChangeOfY,  // the same of Y
    ChangeOfXY, // the length of the change of (X, Y)
};

// Appends to `target` a copy of each point in date order carrying the
// delivered value in DataX and no DataY.
void Deliver(const ColElementScatter& points, Output output, ColElementScatter& target);

} // namespace SeriesSampling
