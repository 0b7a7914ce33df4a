#pragma once

#include <cstdint>
#include <vector>

class CViewInfo;

// The vertical lines of a chart on the first day of chosen months.
namespace TimeChartMonthLines {

// Where the lines of one draw may fall: the plot across (xl to xr, paper mm),
// the part of the paper the target shows across, and the paper width of one
// device unit. A line closer than one unit to the last one drawn is left out,
// so a draw never holds more lines than the shown plot has device units.
struct Plot {
    double xl = 0.0;
    double xr = 0.0;
    double visibleLeft = 0.0;
    double visibleRight = 0.0;
    double unit = 0.0;
};

// The first-of-month dates strictly inside the period that get a line and fall
// on the shown part of the plot: a month start gets one when `start` equals
// (number of the month before it mod `pitch`) + 1. None for a pitch below 1, a
// start no month can give, a period of no whole second, a plot of no width or
// a unit that is not positive. Only months of the calendar's years are walked,
// from the first one shown, so a period of any length costs at most one step
// per month shown.
std::vector<double> LineDates(double dateStart, double dateEnd, int16_t pitch, int16_t start, const Plot& plot);

// Draws them from yTop to yBottom, placed over xl..xr by whole seconds, in the
// pattern, thickness and colour given (the view's pen is put back). Each line
// is clipped to the view before it is dashed.
void Draw(CViewInfo& view, double rate, double dateStart, double dateEnd, double xl, double xr, double yTop,
          double yBottom, int16_t pitch, int16_t start, int16_t pattern, int16_t thickness, int16_t colour);

} // namespace TimeChartMonthLines
