/*
 * Turns a position on a sheet's time axis into a date by searching year, month, day, hour and
 * minute in turn. Each stage steps forward while the position lies right of the next unit's first
 * moment, and the date found so far sets where the next, finer stage begins. Positions outside the
 * axis and periods without length are answered before the search.
 */
#include "document/CDrawInfo.h"

#include "common/OleDate.h"
#include "document/detail/GraphDateSeconds.h"

#include <optional>

namespace {

// The time axis of a frame: where each date lies, and whether a boundary date
// may still be stepped over by a position.
class TimeAxis {
public:
    // Divides by the period's length, so the caller must rule out an empty or reversed period
    // first.
    TimeAxis(const CGraphInfo& frame, double x)
        : start_(GraphDateSeconds(frame.DateStart)),
          length_(GraphDateSeconds(frame.DateEnd) - start_),
          left_(frame.WidthTitle()),
          scale_((frame.WidthTotal() - frame.WidthLegend() - frame.WidthTitle()) / length_),
          x_(x)
    {
    }

    // The boundary lies before the period end and the position strictly right of it.
    bool Passes(const std::optional<double>& boundary) const
    {
        if (!boundary)
            return false;
        const double s = GraphDateSeconds(*boundary) - start_;
        return s < length_ && x_ > left_ + scale_ * s;
    }
    // The later of the period start and a date.
    DateTimeParts LaterOfStart(const DateTimeParts& startParts, const std::optional<double>& date) const
    {
        // As long as the search is still in the start's own year or month, the date passed in can
        // precede the start, and the start's parts win. For a start on 10 May, 1 January of that
        // year makes the month search begin at May.
        if (!date || GraphDateSeconds(*date) < start_)
            return startParts;
        return *OleDate::ToParts(*date);
    }

private:
    double start_;
    double length_;
    double left_;
    double scale_;
    double x_;
};

} // namespace

double CDrawInfo::calcDate(const double& xClick) const
{
    const CGraphInfo& frame = *graphInfo_;
    if (xClick <= frame.WidthTitle())
        return frame.DateStart;
    if (xClick >= frame.WidthTotal() - frame.WidthLegend())
        return frame.DateEnd;
    const std::optional<DateTimeParts> startParts = OleDate::ToParts(frame.DateStart);
    if (!startParts || !(GraphDateSeconds(frame.DateEnd) > GraphDateSeconds(frame.DateStart)))
        return frame.DateStart;

    // With a 20 mm title, a 100 mm axis and 100 days from 1 January, x = 35.01 lies 15.01 days in
    // and gives 16 January, 00:14.
    const TimeAxis axis(frame, xClick);
    int year = startParts->year;
    while (year < OleDate::MaxYear && axis.Passes(OleDate::FromParts(year + 1, 1, 1)))
        ++year;

    DateTimeParts r = axis.LaterOfStart(*startParts, OleDate::FromParts(year, 1, 1));
    int month = r.month;
    while (month < 12 && axis.Passes(OleDate::FromParts(year, month + 1, 1)))
        ++month;

    r = axis.LaterOfStart(*startParts, OleDate::FromParts(year, month, 1));
    int day = r.day;
    while (day < OleDate::DaysInMonth(year, month) && axis.Passes(OleDate::FromParts(year, month, day + 1)))
        ++day;

    r = axis.LaterOfStart(*startParts, OleDate::FromParts(year, month, day));
    int hour = r.hour;
    while (hour < 23 && axis.Passes(OleDate::FromParts(year, month, day, hour + 1)))
        ++hour;

    r = axis.LaterOfStart(*startParts, OleDate::FromParts(year, month, day, hour));
    int minute = r.minute;
    while (minute < 59 && axis.Passes(OleDate::FromParts(year, month, day, hour, minute + 1)))
        ++minute;

    return OleDate::FromParts(year, month, day, hour, minute).value_or(frame.DateStart);
}
