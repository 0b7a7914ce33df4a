/*
 * Finds the month starts that get a vertical line and draws them dashed across a chart. Draw
 * builds the Plot from the view, LineDates picks the dates by walking month by month from the left
 * shown edge, and Draw then turns each date back into an x. Both steps place a date by whole
 * seconds from the period's start, so the line is drawn at the x for which it was chosen.
 */
#include "document/timechart/TimeChartMonthLines.h"

#include "common/OleDate.h"
#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int16_t MonthLinesCadViewKind = 50;
constexpr double SecondsPerDay = 86400.0;

double MonthLineSeconds(double from, double to)
{
    // The small addition keeps a span that rounding leaves just under a whole second, such as
    // 86399.9999999, from losing that second to the floor.
    return std::floor((to - from) * SecondsPerDay + 1e-6);
}

// Whether the month before some month start gives `start`: otherwise no line is
// ever drawn and the months need no walking.
bool SomeMonthMatches(int16_t pitch, int16_t start)
{
    // A pitch of 3 yields only the starts 1, 2 and 3, so a start of 4 matches no month. The pitch
    // must be at least 1 here, as it divides.
    for (int month = 1; month <= 12; ++month) {
        if (start == month % pitch + 1)
            return true;
    }
    return false;
}

// Year and month of a date: the calendar's first month for any date before it,
// a year past the calendar for any date after it (or no number).
void MonthOf(double date, int& year, int& month)
{
    year = OleDate::MaxYear + 1;
    month = 1;
    if (date < double(OleDate::DayNumber(OleDate::MinYear, 1, 1))) {
        year = OleDate::MinYear;
        return;
    }
    if (const auto parts = OleDate::ToParts(date)) {
        year = parts->year;
        month = parts->month;
    }
}

} // namespace

namespace TimeChartMonthLines {

std::vector<double> LineDates(double dateStart, double dateEnd, int16_t pitch, int16_t start, const Plot& plot)
{
    std::vector<double> dates;
    const double span = MonthLineSeconds(dateStart, dateEnd);
    // The pitch is tested first because SomeMonthMatches divides by it. The negated comparisons
    // also turn away a span that is not a number.
    if (pitch < 1 || !SomeMonthMatches(pitch, start) || !(span > 0.0) || !std::isfinite(span))
        return dates;
    const double scale = (plot.xr - plot.xl) / span;
    if (!(scale > 0.0) || !std::isfinite(scale) || !(plot.unit > 0.0) || !std::isfinite(plot.unit))
        return dates;
    const double left = std::max(plot.xl, plot.visibleLeft);
    const double right = std::min(plot.xr, plot.visibleRight);
    if (!(left <= right))
        return dates;
    const auto dateAtX = [&](double x) { return dateStart + (x - plot.xl) / scale / SecondsPerDay; };
    const double mostLines = std::floor((right - left) / plot.unit) + 1.0;

    int year = 0;
    int month = 0;
    MonthOf(dateAtX(left), year, month);
    // Minus infinity lets the first matching month pass the spacing test.
    double lastX = -std::numeric_limits<double>::infinity();
    while (year <= OleDate::MaxYear) {
        const double d = double(OleDate::DayNumber(year, month, 1));
        const double s = MonthLineSeconds(dateStart, d);
        const double x = plot.xl + s * scale;
        // A month start exactly at the period's end gets no line, just as s > 0 below leaves out
        // one at its start.
        if (!(s < span) || x > right)
            break;
        const int monthBefore = month == 1 ? 12 : month - 1;
        const bool spaced = x - lastX >= plot.unit;
        // With pitch 3 and start 1 the month before must be a multiple of 3, which gives lines in
        // January, April, July and October.
        if (s > 0.0 && x >= left && spaced && start == monthBefore % pitch + 1) {
            dates.push_back(d);
            lastX = x;
            if (double(dates.size()) >= mostLines)
                break;
        }
        // A date more than 31 days after this month start lies in a later month, so the jump
        // always moves forward. Past the calendar MonthOf gives a year that ends the loop.
        if (!spaced && dateAtX(lastX + plot.unit) > d + 31.0) {
            // Months that would land within a unit of the last line are passed over at once.
            MonthOf(dateAtX(lastX + plot.unit), year, month);
            continue;
        }
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return dates;
}

void Draw(CViewInfo& view, double rate, double dateStart, double dateEnd, double xl, double xr, double yTop,
          double yBottom, int16_t pitch, int16_t start, int16_t pattern, int16_t thickness, int16_t colour)
{
    Plot plot{xl, xr, xl, xr, DrawDC::DeviceUnitLength(view, rate)};
    // In this one view kind the whole plot counts as shown; elsewhere only the view's width on
    // paper does.
    if (view.Mode() != MonthLinesCadViewKind) {
        plot.visibleLeft = view.Left;
        plot.visibleRight = view.Left + view.Width * rate;
    }
    const std::vector<double> dates = LineDates(dateStart, dateEnd, pitch, start, plot);
    if (dates.empty())
        return;
    // A date in the list means LineDates found a positive span, so this never divides by zero.
    const double scale = (xr - xl) / MonthLineSeconds(dateStart, dateEnd);
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour));
    for (const double d : dates) {
        const double x = xl + MonthLineSeconds(dateStart, d) * scale;
        DrawDC::DrawClippedLine(view, pattern, rate, x, yTop, x, yBottom);
    }
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

} // namespace TimeChartMonthLines
