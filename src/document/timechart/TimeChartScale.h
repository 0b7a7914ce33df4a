#pragma once

class CTimeChartFigure;

// The value scale of a chart from the range of the values it draws.
namespace TimeChartScale {

// The parts whose Auto flag is set, from the drawn range over the chart's
// height: pitch, sub-pitch, top and bottom. Nothing is set for a range that is
// not a positive number (no data, all values equal): the stored scale stays.
void ApplyAutoScale(CTimeChartFigure& chart, double max, double min);

// The same with the finer constants of the charts whose values may be small
// (metres, free units): pitch at least 0.001, sub-ticks from a pitch of 0.005,
// ends within 99999.999.
void ApplyFineAutoScale(CTimeChartFigure& chart, double max, double min);

// The whole scale at once, whatever the Auto flags and also for an empty
// range, with the finer constants a laid-out data sheet uses.
void LayoutFromRange(CTimeChartFigure& chart, double max, double min);

} // namespace TimeChartScale
