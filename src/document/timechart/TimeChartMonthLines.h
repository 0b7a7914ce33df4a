#pragma once

#include <cstdint>
#include <vector>

class CViewInfo;

// The vertical lines of a chart on the first day of chosen months.
namespace TimeChartMonthLines {

// The first-of-month dates strictly inside the period that get a line: a month
// start gets one when `start` equals (number of the month before it mod
// `pitch`) + 1. None for a pitch below 1 or a period of no whole second.
std::vector<double> LineDates(double dateStart, double dateEnd, int16_t pitch, int16_t start);

// Draws them from yTop to yBottom, placed over xl..xr by whole seconds, in the
// pattern, thickness and colour given (the view's pen is put back).
void Draw(CViewInfo& view, double rate, double dateStart, double dateEnd, double xl, double xr, double yTop,
          double yBottom, int16_t pitch, int16_t start, int16_t pattern, int16_t thickness, int16_t colour);

} // namespace TimeChartMonthLines
