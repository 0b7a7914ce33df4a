#pragma once

class CTimeChartFigure;

// The value scale of a chart from the range of the values it draws.
namespace TimeChartScale {

// The parts whose Auto flag is set, from the drawn range over the chart's
// height: pitch, sub-pitch, top and bottom. Nothing is set for a range that is
// not a positive number (no data, all values equal): the stored scale stays.
// With `topAtZero` a range wholly at or below 0 tops out at 0.
void ApplyAutoScale(CTimeChartFigure& chart, double max, double min, bool topAtZero = false);

// Where the ends of a fine scale stop.
struct FineEnds {
    bool topAtZero = false;    // a range wholly at or below 0 tops out at 0
    bool bottomAtZero = false; // a range wholly at or above 0 starts at 0
    bool wholeStep = false;    // each end a whole tick beyond the range, also from a tick
};

// As ApplyAutoScale with the finer constants (pitch from 0.001, sub-ticks from
// a pitch of 0.005, ends within 99999.999), the ends as `ends` says.
void ApplyFineAutoScale(CTimeChartFigure& chart, double max, double min, FineEnds ends);
// With `fromZero` (bars) a range wholly above 0 starts at 0 and one wholly
// below ends at 0.
void ApplyFineAutoScale(CTimeChartFigure& chart, double max, double min, bool fromZero);

// The whole scale at once, whatever the Auto flags and also for an empty
// range, with the finer constants a laid-out data sheet uses.
void LayoutFromRange(CTimeChartFigure& chart, double max, double min);

} // namespace TimeChartScale
