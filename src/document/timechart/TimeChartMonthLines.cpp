#include "document/timechart/TimeChartMonthLines.h"

#include "common/OleDate.h"
#include "drawing/DrawDC.h"

#include <cmath>

namespace {

double MonthLineSeconds(double from, double to)
{
    return std::floor((to - from) * 86400.0 + 1e-6);
}

} // namespace

namespace TimeChartMonthLines {

std::vector<double> LineDates(double dateStart, double dateEnd, int16_t pitch, int16_t start)
{
    std::vector<double> dates;
    const double span = MonthLineSeconds(dateStart, dateEnd);
    if (pitch < 1 || !(span > 0.0) || !std::isfinite(span))
        return dates;
    const auto parts = OleDate::ToParts(dateStart);
    if (!parts)
        return dates;
    int month = parts->month;
    int year = parts->year + (month == 12 ? 1 : 0);
    int nextMonth = month == 12 ? 1 : month + 1;
    for (;;) {
        const double d = double(OleDate::DayNumber(year, nextMonth, 1));
        if (!(MonthLineSeconds(dateStart, d) < span))
            break;
        if (start == (month % pitch) + 1)
            dates.push_back(d);
        month = nextMonth;
        if (++nextMonth > 12) {
            nextMonth = 1;
            ++year;
        }
    }
    return dates;
}

void Draw(CViewInfo& view, double rate, double dateStart, double dateEnd, double xl, double xr, double yTop,
          double yBottom, int16_t pitch, int16_t start, int16_t pattern, int16_t thickness, int16_t colour)
{
    const std::vector<double> dates = LineDates(dateStart, dateEnd, pitch, start);
    if (dates.empty())
        return;
    const double scale = (xr - xl) / MonthLineSeconds(dateStart, dateEnd);
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thickness, colour));
    for (const double d : dates) {
        const double x = xl + MonthLineSeconds(dateStart, d) * scale;
        DrawDC::DrawLine(view, pattern, rate, x, yTop, x, yBottom);
    }
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

} // namespace TimeChartMonthLines
