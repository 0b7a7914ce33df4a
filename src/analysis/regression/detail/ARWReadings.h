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

// Where a walk over readings in date order stands after a date: the next
// reading to look at, the reading found for the date (-1 none, -2 a reading
// out of date order) and the date of the last reading passed.
struct SeekResult {
    int32_t Next;
    int32_t Found;
    double Previous;
};

// Whether a reading dated `date` keeps the date order after `previous`, the
// date of the last dated reading passed, which it then becomes; an undated
// one is passed over.
inline bool KeepsDateOrder(double date, double& previous)
{
    if (date == NoDate)
        return true;
    if (date < previous)
        return false;
    previous = date;
    return true;
}

// The walk's search from reading `c` for the date `wanted`, `previous` the
// date of the last reading passed: every reading before the date is passed
// (and checked to be in date order, undated ones passed over), and one that
// matches it is found (and, on the calendar, passed too: the next date asked
// lies an hour or a day later).
template <DateMatch M, class Point>
SeekResult SeekAs(const Point* points, int32_t count, int32_t c, double previous, double wanted)
{
    if (wanted == NoDate)
        return {c, -1, previous};
    const auto inOrder = [&](double date) { return KeepsDateOrder(date, previous); };
    int32_t found = -1;
    while (c < count) {
        const double date = DateOf(points[c]);
        const int order = date == NoDate ? -1 : Compare<M>(date, wanted);
        if (order > 0)
            break;
        if (order == 0) {
            found = c;
            if (wanted >= 0) {
                if (!inOrder(date))
                    return {c, -2, previous};
                ++c;
            }
            break;
        }
        if (!inOrder(date))
            return {c, -2, previous};
        ++c;
    }
    return {c, found, previous};
}

// Out of line: the walks mostly find the next reading on the date itself,
// and the search's own registers would crowd their loops.
template <class Point>
[[gnu::noinline]] SeekResult Seek(DateMatch match, const Point* points, int32_t count, int32_t c, double previous,
                                  double wanted)
{
    switch (match) {
    case DateMatch::Near: return SeekAs<DateMatch::Near>(points, count, c, previous, wanted);
    case DateMatch::Exact: return SeekAs<DateMatch::Exact>(points, count, c, previous, wanted);
    default: return SeekAs<DateMatch::Second>(points, count, c, previous, wanted);
    }
}

// One walk over an instrument's readings handing ascending dates their
// readings, which checks on the way that the dated readings are in date order
// (undated ones passed over). Next(date) is the reading of the next date asked
// (-1 when none); once a reading is out of order Failed() holds and no more
// are found. Finish() checks the readings after the last date asked and tells
// whether every reading was in order. Used as a local, its state stays in
// registers: only the search out of line sees it, by value.
template <class Point>
class DateOrderCursor {
public:
    DateOrderCursor(DateMatch match, const Point* points, int32_t count)
        : points_(points), count_(count), match_(match)
    {
    }

    [[gnu::always_inline]] int32_t Next(double wanted)
    {
        // The commonest case first: the next reading dated on the step itself.
        if (TakesOnDate(wanted)) {
            previous_ = wanted;
            return c_++;
        }
        const SeekResult at = Seek(match_, points_, count_, c_, previous_, wanted);
        c_ = at.Next;
        previous_ = at.Previous;
        if (at.Found == -2) [[unlikely]] {
            failed_ = true;
            // Nothing more is found: the walk's results are of no use.
            c_ = count_;
            return -1;
        }
        return at.Found;
    }

    bool Failed() const { return failed_; }

    // For a walk that takes a stretch of steps itself: whether the next
    // reading is taken on the date `wanted` by its own date, as Next takes it
    // (the commonest case: the next reading dated on the step, in order);
    // the next reading and how many are left; and the `taken` readings from
    // the next on handed to the dates ascending to `last`, each dated on its
    // own.
    [[gnu::always_inline]] bool TakesOnDate(double wanted) const
    {
        return c_ < count_ && wanted >= 0 && DateOf(points_[c_]) == wanted && wanted >= previous_;
    }
    const Point* NextReading() const { return points_ + c_; }
    int32_t Left() const { return count_ - c_; }
    void Took(int32_t taken, double last)
    {
        c_ += taken;
        previous_ = last;
    }

    bool Finish()
    {
        if (failed_)
            return false;
        for (; c_ < count_; ++c_)
            if (!KeepsDateOrder(DateOf(points_[c_]), previous_))
                return false;
        return true;
    }

private:
    const Point* points_;
    int32_t count_;
    int32_t c_ = 0;
    double previous_ = NoDate;
    DateMatch match_;
    bool failed_ = false;
};

// Hands each ascending date its reading (take(i, c), c = -1 when none) in one
// walk over the readings (DateOrderCursor). False when one is out of order;
// what was handed then (from that reading on, no reading) is to be handed
// again by the kind's own search.
template <class Point, class Take>
bool WalkInDateOrder(DateMatch match, const Point* points, int32_t count, const std::vector<double>& dates,
                     Take&& take)
{
    DateOrderCursor<Point> cursor(match, points, count);
    const size_t steps = dates.size();
    const double* wanted = dates.data();
    for (size_t i = 0; i < steps; ++i)
        take(i, cursor.Next(wanted[i]));
    return cursor.Finish();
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
