#pragma once

#include "analysis/regression/detail/ARWSteps.h"

#include "common/ObservationPoint.h"
#include "common/Values.h"

#include <QString>

#include <cmath>

#include <cstdint>
#include <vector>

// The instrument stores a regression reads, by its series kind
// (RegressionKindIndex): lookups by name, reading counts, data terms and the
// value of a reading at a date. Indexes are positions in the kind's table.
namespace ARWReadings {

// How a kind's date search compares a reading's date with the one asked.
enum class DateMatch {
    Near,   // within 1E-6 day
    Exact,  // the same value
    Second, // the same date and time to the second
};

// Negative when the reading lies before the date asked, 0 when it matches.
template <DateMatch M>
inline int Compare(double reading, double wanted)
{
    // Every comparison matches a date with itself.
    if (reading == wanted)
        return 0;
    if constexpr (M == DateMatch::Near) {
        return std::fabs(reading - wanted) < 1E-6 ? 0 : reading < wanted ? -1 : 1;
    } else if constexpr (M == DateMatch::Exact) {
        return reading < wanted ? -1 : 1;
    } else {
        // Dates on the calendar (not negative, where the time of day counts
        // the other way) more than two seconds apart order as their seconds
        // do; only closer ones need taking apart.
        if (reading >= 0 && wanted >= 0 && reading < 1E7 && wanted < 1E7) {
            const double gap = wanted - reading;
            if (gap > 2.0 / 86400)
                return -1;
            if (gap < -2.0 / 86400)
                return 1;
        }
        const int64_t a = ARWSteps::Seconds(reading);
        const int64_t b = ARWSteps::Seconds(wanted);
        return a == b ? 0 : a < b ? -1 : 1;
    }
}


// A reading's date, whichever list it comes from.
template <class Point>
inline double DateOf(const Point& point)
{
    if constexpr (requires { point.Date; })
        return point.Date;
    else
        return point.date;
}

// Hands each ascending date its reading (take(i, c), c = -1 when none) in one
// walk over the readings, which checks on the way that the dated readings are
// in date order (undated ones passed over): every reading is looked at once,
// by the walk or after its last date. False as soon as one is out of order;
// what was handed then is to be handed again by the kind's own search.
template <DateMatch M, class Point, class Take>
bool WalkInDateOrder(const Point* points, int32_t count, const std::vector<double>& dates, Take&& take)
{
    double previous = NoDate;
    const auto inOrder = [&](double date) {
        if (date == NoDate)
            return true;
        if (date < previous)
            return false;
        previous = date;
        return true;
    };
    int32_t c = 0;
    for (size_t i = 0; i < dates.size(); ++i) {
        const double wanted = dates[i];
        if (wanted == NoDate) {
            take(i, -1);
            continue;
        }
        // The commonest case first: the next reading dated on the step itself.
        if (c < count && wanted >= 0 && DateOf(points[c]) == wanted && wanted >= previous) {
            previous = wanted;
            take(i, c++);
            continue;
        }
        int32_t found = -1;
        while (c < count) {
            const double date = DateOf(points[c]);
            const int order = date == NoDate ? -1 : Compare<M>(date, wanted);
            if (order > 0)
                break;
            if (order == 0) {
                found = c;
                // On the calendar the next date asked lies an hour or a day
                // later, past this reading: it is passed now rather than
                // compared again there.
                if (wanted >= 0) {
                    if (!inOrder(date))
                        return false;
                    ++c;
                }
                break;
            }
            if (!inOrder(date))
                return false;
            ++c;
        }
        take(i, found);
    }
    for (; c < count; ++c)
        if (!inOrder(DateOf(points[c])))
            return false;
    return true;
}

template <class Point, class Take>
bool WalkInDateOrder(DateMatch match, const Point* points, int32_t count, const std::vector<double>& dates,
                     Take&& take)
{
    switch (match) {
    case DateMatch::Near: return WalkInDateOrder<DateMatch::Near>(points, count, dates, take);
    case DateMatch::Exact: return WalkInDateOrder<DateMatch::Exact>(points, count, dates, take);
    default: return WalkInDateOrder<DateMatch::Second>(points, count, dates, take);
    }
}

// Present values of a series: gaps between the first and the last would be
// filled by the samplers.
struct Presence {
    int64_t First = -1;
    int64_t Last = -1;
    int64_t Count = 0;

    void Add(int64_t at)
    {
        if (First < 0)
            First = at;
        Last = at;
        ++Count;
    }
    bool Any() const { return Count > 0; }
    bool Gapless() const { return Count == 0 || Last - First + 1 == Count; }
};

// How the readings of an instrument are walked and, out of date order,
// searched: how a date matches, how many of them count (the stored count,
// within those held) and the kind's own date search (none without a record).
struct ReadingSearch {
    DateMatch Match = DateMatch::Exact;
    int32_t Count = 0;
    int32_t (*Find)(double date, int32_t index) = nullptr;
};

// The readings `points` of the instrument at `index` handed to the ascending
// dates (take(i, c), c = -1 when none): in one walk when they are in date
// order; else, once `restart` has set back what was handed, by the kind's own
// search date by date.
template <class Point, class Take, class Restart>
void EachReading(const Point* points, const ReadingSearch& search, int32_t index, const std::vector<double>& dates,
                 Take&& take, Restart&& restart)
{
    if (WalkInDateOrder(search.Match, points, search.Count, dates, take))
        return;
    restart();
    for (size_t i = 0; i < dates.size(); ++i)
        take(i, dates[i] == NoDate || !search.Find ? -1 : search.Find(dates[i], index));
}

// The search of the instrument of the kind at `index`.
ReadingSearch SearchOf(int16_t kind, int32_t index);

// The same for the instrument of the kind at `index` whose readings are
// `points`.
template <class Point, class Take, class Restart>
void EachReading(int16_t kind, int32_t index, const Point* points, const std::vector<double>& dates, Take&& take,
                 Restart&& restart)
{
    EachReading(points, SearchOf(kind, index), index, dates, take, restart);
}

// Water level, anchor load, flow, other series, snow or temperature: the
// kinds of one value per reading.
bool IsSingleValueKind(int16_t kind);

// "実効雨量" ... "気温"; kind 6 is always "その他時系列".
QString KindName(int16_t kind);
// The instrument of exactly that name (loaded on first use); -1 when none.
int32_t Find(int16_t kind, const QString& name);
int32_t Count(int16_t kind, int32_t index);
// The record's change counter; 0 when there is no record at `index`.
int32_t Revision(int16_t kind, int32_t index);
// The settings of the record that turn its stored readings into regressed or
// drawn ones without an edit of the readings (level offset, coefficient,
// value mode, input interval); empty when there is no record at `index`.
std::vector<double> ReadingSettings(int16_t kind, int32_t index);
void DataTerm(int16_t kind, int32_t index, double& first, double& last);
// For each of the ascending dates, the reading dated on it as the kind's own
// date search finds it (water level within 1E-6 day; anchor load, flow and
// other series the same value; weather, tilt and extension at the
// instrument's input interval), -1 where there is none. Readings in date
// order are matched in one walk; others are searched date by date.
std::vector<int32_t> PointsAt(int16_t kind, int32_t index, const std::vector<double>& dates);
// The values of a single-value kind's readings on the ascending dates (water
// level with its level offset when the record asks for it, other series times
// its coefficient); MissingValue where there is none or it has no value.
// `values` is filled anew (its room kept) in the same walk. Without
// `levelOffset` the water level is taken as stored.
void ValuesAt(int16_t kind, int32_t index, const std::vector<double>& dates, std::vector<double>& values,
              bool levelOffset = true);

// The readings of a single-value kind as they are stored, for a walk of
// its own: the points, how many count, how a date matches and how a value
// is read (a water level with its level offset when the record asks for it,
// an other series times its coefficient).
struct SingleValueReadings {
    enum AdjustKind { None, AddOffset, Scale };
    const ObservationPoint* Points = nullptr;
    int32_t Count = 0;
    DateMatch Match = DateMatch::Exact;
    AdjustKind Adjust = None;
    double By = 0;

    // A stored value `v` read with the adjustment `A` by `by`.
    template <AdjustKind A>
    static double Adjusted(double v, double by)
    {
        if (v == MissingValue || A == None)
            return v;
        return A == AddOffset ? v + by : v * by;
    }

    double ValueAt(int32_t c) const
    {
        const double v = Points[c].value;
        switch (Adjust) {
        case AddOffset: return Adjusted<AddOffset>(v, By);
        case Scale: return Adjusted<Scale>(v, By);
        default: return v;
        }
    }
};

// The readings of the water level, anchor load, flow, other series, snow or
// temperature instrument at `index`; false for another kind or no record.
bool SingleValues(int16_t kind, int32_t index, SingleValueReadings& readings);

} // namespace ARWReadings
