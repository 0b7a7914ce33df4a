#include "document/dateaxis/DateScaleRows.h"

#include "common/ColDate.h"
#include "common/LocaleDate.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "document/detail/GraphDateSeconds.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace DateScaleRows {

namespace {

using Kind = Item::Kind;

constexpr double SecondsPerMinute = 60.0;
constexpr double SecondsPerHour = 3600.0;
constexpr double SecondsPerDay = 86400.0;
constexpr double ReiwaFirstDay = 43586.0; // 2019-05-01
// A number height read from a damaged file (zero, negative, not a number)
// still spaces the boundaries, so a row never walks millions of them.
constexpr double LeastNumberHeight = 0.01;
// No legible row holds more; a longer one (a huge width read from a file) is
// answered with the error text instead of a walk over every boundary.
constexpr double MostBoundaries = 1.0e6;

// Moments are whole seconds from day 0 (1899-12-30 00:00), as the time axes
// count them; a calendar day is a day number.
struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilOfDay(int64_t dayNumber)
{
    // Days from 0000-03-01, counted in 400-year eras of the proleptic calendar.
    const int64_t z = dayNumber - OleDate::DayNumber(1970, 1, 1) + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

int64_t DayOf(double moment)
{
    return int64_t(std::floor(moment / SecondsPerDay));
}

Civil CivilOf(double moment)
{
    return CivilOfDay(DayOf(moment));
}

// Midnight of a calendar day; the month may run past 12.
double MomentOf(int year, int month, int day)
{
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    return double(OleDate::DayNumber(year, month, day)) * SecondsPerDay;
}

int DaysInMonth(int year, int month)
{
    year += (month - 1) / 12;
    month = (month - 1) % 12 + 1;
    return OleDate::DaysInMonth(year, month);
}

double Floor(double moment, double unit)
{
    return std::floor(moment / unit) * unit;
}

// Boundaries of a unit between two moments, as a calendar counts them.
double Boundaries(double from, double to, double unit)
{
    return std::floor(to / unit) - std::floor(from / unit);
}

int HourOf(double moment)
{
    return int((moment - Floor(moment, SecondsPerDay)) / SecondsPerHour);
}

int MinuteOf(double moment)
{
    return int((moment - Floor(moment, SecondsPerHour)) / SecondsPerMinute);
}

int SecondOf(double moment)
{
    return int(moment - Floor(moment, SecondsPerMinute));
}

QString Number(int value)
{
    return QString::number(value);
}

QString TwoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool IsPlaceable(double date)
{
    return OleDate::ToParts(date).has_value();
}

// One row's plan over a period of positive length.
struct Planner {
    Planner(const RowFrame& frame, double start, double end)
        : frame(frame)
        , start(start)
        , end(end)
        , period(end - start)
        , width(frame.x1 - frame.x0)
        , mmPerSecond(width / period)
        , h(std::isfinite(frame.numberHeight) && frame.numberHeight > LeastNumberHeight ? frame.numberHeight
                                                                                          : LeastNumberHeight)
        , ym(frame.yb + (frame.yt - frame.yb) / 2)
    {
    }

    std::vector<Item> items;

    double s(double moment) const { return moment - start; }
    double X(double moment) const { return frame.x0 + mmPerSecond * s(moment); }

    // The error test: a date area narrower than `count` numbers side by side.
    bool TooDense(double count)
    {
        if (width < count * h || count > MostBoundaries) {
            ShowError();
            return true;
        }
        return false;
    }
    void ShowError() { items.push_back({Kind::Error, frame.x0 + width / 2, ym, 0.0, ErrorText}); }

    // Counts of unit boundaries in the period.
    double Months() const
    {
        const Civil a = CivilOf(start);
        const Civil b = CivilOf(end);
        return 12.0 * (b.year - a.year) + (b.month - a.month);
    }
    double Days() const { return Boundaries(start, end, SecondsPerDay); }
    double Hours() const { return Boundaries(start, end, SecondsPerHour); }
    double Minutes() const { return Boundaries(start, end, SecondsPerMinute); }

    // A boundary row: a line at every boundary after `first`, the unit's
    // number centred over its segment when the segment is wide enough, a
    // narrow segment merged into the next one.
    struct Unit {
        double first;                        // start of the unit holding the period's start
        std::function<double(double)> next;  // the boundary after a boundary
        std::function<QString(double)> text; // number of the unit starting at a moment
        std::function<double(double)> room;  // least width, in numbers, to label that unit
        double roomAtEnd;                    // least width of the last segment
        bool lastAtEnd = false;              // the month row: the boundary past the end stands at x1
    };
    void BoundaryRow(const Unit& unit)
    {
        double l = frame.x0;
        double v = start;
        double b = unit.first;
        const double stopAt = unit.lastAtEnd ? period + s(unit.next(unit.first)) : period;
        for (;;) {
            b = unit.next(b);
            if (!(s(b) < stopAt))
                break;
            const double xb = frame.x0 + mmPerSecond * std::min(s(b), period);
            items.push_back({Kind::Boundary, xb, frame.yb, frame.yt, {}});
            if (xb - l >= h * unit.room(v)) {
                items.push_back({Kind::Number, l + (xb - l) / 2, ym, 0.0, unit.text(v)});
                l = xb;
            }
            v = b;
        }
        if (frame.x1 - l >= unit.roomAtEnd * h)
            items.push_back({Kind::Number, l + (frame.x1 - l) / 2, ym, 0.0, unit.text(v)});
    }

    // A tick row: ticks from `r` on, each numbered and ticked when it stands at
    // least one number from the last shown tick, with minor ticks every `u` mm
    // back to that tick; `advance` moves r (and the restart point) on.
    void TickRow(double r, double u, const std::function<void(double& r)>& advance,
                 const std::function<QString(double)>& text)
    {
        double l = frame.x0;
        const double limit = period - h / mmPerSecond;
        const bool minor = u > h / 2;
        bool examined = false;
        double x = frame.x0;
        while (s(r) < limit) {
            x = X(r);
            examined = true;
            if (x - l >= h) {
                items.push_back({Kind::Number, x, ym, 0.0, text(r)});
                items.push_back({Kind::MajorTick, x, frame.yt, frame.yt - 1.0, {}});
                for (int i = 1; minor && x - i * u > l; ++i)
                    items.push_back({Kind::MinorTick, x - i * u, frame.yt, frame.yt - 0.5, {}});
                l = x;
            }
            advance(r);
        }
        // With no tick examined there is no last tick to carry the minor ticks on from.
        for (int i = 0; examined && minor && x + i * u < frame.x1; ++i)
            items.push_back({Kind::MinorTick, x + i * u, frame.yt, frame.yt - 0.5, {}});
    }

    void SurveyDateTicks(const ColDate& dates)
    {
        double l = frame.x0;
        for (int32_t i = 1; i <= dates.count(); ++i) {
            const double d = dates.Item(i);
            const double t = dates.inptype == 0 ? d + 0.5 : d;
            if (!IsPlaceable(d) || !IsPlaceable(t))
                continue;
            const double x = X(GraphDateSeconds(t));
            items.push_back({Kind::MajorTick, x, frame.yt, frame.yt - 1.0, {}});
            if (x - l >= h) {
                items.push_back({Kind::Number, x, ym, 0.0, Number(CivilOf(GraphDateSeconds(d)).day)});
                l = x;
            }
        }
    }

    const RowFrame& frame;
    const double start;
    const double end;
    const double period;
    const double width;
    const double mmPerSecond;
    const double h;
    const double ym;
};

double One(double)
{
    return 1.0;
}

// Month lengths against 31 days; February counts 28 days in every year.
double MonthRoom(double moment)
{
    switch (CivilOf(moment).month) {
    case 2: return 28.0 / 31.0;
    case 4:
    case 6:
    case 9:
    case 11: return 30.0 / 31.0;
    default: return 1.0;
    }
}

void YearRow(Planner& p, const RowFrame& f)
{
    const Civil c = CivilOf(p.start);
    const auto text = [&f](double moment) {
        const int year = CivilOf(moment).year;
        if (!f.eraYears)
            return Number(year);
        return Number(year) + QStringLiteral(" (") + EraYearText(year, f.dateStart, f.dateEnd) + QLatin1Char(')');
    };
    const auto next = [](double b) { return MomentOf(CivilOf(b).year + 1, 1, 1); };
    p.BoundaryRow({MomentOf(c.year, 1, 1), next, text, [](double) { return 2.0; }, 4.0});
}

void MonthRow(Planner& p)
{
    const Civil c = CivilOf(p.start);
    const auto next = [](double b) {
        const Civil m = CivilOf(b);
        return MomentOf(m.year, m.month + 1, 1);
    };
    const auto text = [](double moment) { return Number(CivilOf(moment).month); };
    p.BoundaryRow({MomentOf(c.year, c.month, 1), next, text, MonthRoom, 2.0, true});
}

void DayRow(Planner& p)
{
    const auto text = [](double moment) { return Number(CivilOf(moment).day); };
    p.BoundaryRow({Floor(p.start, SecondsPerDay), [](double b) { return b + SecondsPerDay; }, text, One, 2.0});
}

void HourRow(Planner& p)
{
    const auto text = [](double moment) { return Number(HourOf(moment)); };
    p.BoundaryRow({Floor(p.start, SecondsPerHour), [](double b) { return b + SecondsPerHour; }, text, One, 2.0});
}

void MinuteRow(Planner& p)
{
    const auto text = [](double moment) { return Number(MinuteOf(moment)); };
    p.BoundaryRow(
        {Floor(p.start, SecondsPerMinute), [](double b) { return b + SecondsPerMinute; }, text, One, 2.0});
}

// Ticks every `pitch` fine units within each coarse unit, restarting at every
// coarse boundary.
void EvenTicks(Planner& p, double fine, double coarse, double pitch, double u, const std::function<int(double)>& part)
{
    double n = Floor(p.start, coarse) + coarse;
    p.TickRow(
        Floor(p.start, coarse), u,
        [&n, fine, coarse, pitch](double& r) {
            if (Boundaries(r, n, fine) > pitch) {
                r += pitch * fine;
            } else {
                r = n;
                n += coarse;
            }
        },
        [&part](double moment) { return Number(part(moment)); });
}

// Ticks on the days p, 2p, 3p ... of each month.
void DayTicks(Planner& p, int pitch, double u)
{
    const Civil c = CivilOf(p.start);
    double r = pitch <= DaysInMonth(c.year, c.month) ? MomentOf(c.year, c.month, pitch)
                                                     : MomentOf(c.year, c.month + 1, pitch);
    double n = MomentOf(c.year, c.month + 1, 1);
    p.TickRow(
        r, u,
        [&n, pitch](double& r) {
            if (Boundaries(r, n, SecondsPerDay) > pitch) {
                r += pitch * SecondsPerDay;
                return;
            }
            const Civil m = CivilOf(n);
            if (pitch <= DaysInMonth(m.year, m.month)) {
                r = MomentOf(m.year, m.month, pitch);
                n = MomentOf(m.year, m.month + 1, 1);
            } else {
                r = MomentOf(m.year, m.month + 1, pitch);
                n = MomentOf(m.year, m.month + 2, 1);
            }
        },
        [](double moment) { return Number(CivilOf(moment).day); });
}

bool IsUsablePitch(double pitch)
{
    return std::isfinite(pitch) && pitch >= 1.0;
}

// The checks of a tick row, each answered by the error text: an interval it
// can step by, the density of the coarse boundaries, the length of the walk.
bool TickRowPasses(Planner& p, bool usablePitch, double coarseCount, double fineCount)
{
    if (!usablePitch) {
        p.ShowError();
        return false;
    }
    if (p.TooDense(coarseCount))
        return false;
    if (fineCount > MostBoundaries) {
        p.ShowError();
        return false;
    }
    return true;
}

void PlanTickRow(Planner& p, RowKind kind, double pitch)
{
    switch (kind) {
    case RowKind::DayTicks: {
        // The interval is a day of the month.
        const double day = std::nearbyint(pitch);
        if (TickRowPasses(p, std::isfinite(pitch) && day >= 1.0 && day <= 31.0, p.Months(), p.Days()))
            DayTicks(p, int(day), p.width / p.Days());
        return;
    }
    case RowKind::HourTicks:
        if (TickRowPasses(p, IsUsablePitch(pitch), p.Days(), p.Hours()))
            EvenTicks(p, SecondsPerHour, SecondsPerDay, pitch, p.width / p.Hours(), HourOf);
        return;
    case RowKind::MinuteTicks:
        if (TickRowPasses(p, IsUsablePitch(pitch), p.Hours(), p.Minutes()))
            EvenTicks(p, SecondsPerMinute, SecondsPerHour, pitch, p.width / p.Minutes(), MinuteOf);
        return;
    case RowKind::SecondTicks:
        if (TickRowPasses(p, IsUsablePitch(pitch), p.Minutes(), p.period))
            EvenTicks(p, 1.0, SecondsPerMinute, pitch, p.mmPerSecond, SecondOf);
        return;
    default:
        return;
    }
}

} // namespace

QString Title(RowKind kind)
{
    switch (kind) {
    case RowKind::Year: return QStringLiteral("年");
    case RowKind::Month: return QStringLiteral("月");
    case RowKind::Day:
    case RowKind::DayTicks:
    case RowKind::SurveyDateTicks: return QStringLiteral("日");
    case RowKind::Hour:
    case RowKind::HourTicks: return QStringLiteral("時");
    case RowKind::Minute:
    case RowKind::MinuteTicks: return QStringLiteral("分");
    case RowKind::SecondTicks: return QStringLiteral("秒");
    }
    return {};
}

std::vector<Item> Plan(RowKind kind, const RowFrame& frame, const ColDate& surveyDates)
{
    if (!IsPlaceable(frame.dateStart) || !IsPlaceable(frame.dateEnd))
        return {};
    const double start = GraphDateSeconds(frame.dateStart);
    const double end = GraphDateSeconds(frame.dateEnd);
    Planner p(frame, start, end);

    // A tick row over a period without a coarser boundary shows its plain row.
    if (kind == RowKind::DayTicks && p.Days() < 1)
        kind = RowKind::Day;
    else if (kind == RowKind::HourTicks && p.Days() < 1)
        kind = RowKind::Hour;
    else if (kind == RowKind::MinuteTicks && p.Minutes() < 1)
        kind = RowKind::Minute;

    if (!(end - start > 0.0) || !std::isfinite(p.mmPerSecond))
        return {};
    switch (kind) {
    case RowKind::Year: YearRow(p, frame); break;
    case RowKind::Month:
        if (!p.TooDense(p.Months()))
            MonthRow(p);
        break;
    case RowKind::Day:
        if (!p.TooDense(p.Days()))
            DayRow(p);
        break;
    case RowKind::Hour:
        if (!p.TooDense(p.Hours()))
            HourRow(p);
        break;
    case RowKind::Minute:
        if (!p.TooDense(p.Minutes()))
            MinuteRow(p);
        break;
    case RowKind::SurveyDateTicks: p.SurveyDateTicks(surveyDates); break;
    default: PlanTickRow(p, kind, frame.pitch); break;
    }
    return std::move(p.items);
}

QString EraYearText(int year, double dateStart, double dateEnd)
{
    const double reiwaFirst = ReiwaFirstDay * SecondsPerDay;
    const bool reiwaInPeriod = (IsPlaceable(dateStart) && GraphDateSeconds(dateStart) >= reiwaFirst)
                               || (IsPlaceable(dateEnd) && GraphDateSeconds(dateEnd) - SecondsPerMinute >= reiwaFirst);
    double d = double(OleDate::DayNumber(year, 1, 31));
    if (reiwaInPeriod && year == 2019)
        d = ReiwaFirstDay;
    if (d >= ReiwaFirstDay)
        return QStringLiteral("R ") + TwoDigits(year - 2018);
    return LocaleDate::Format(d, QStringLiteral("g ee"));
}

} // namespace DateScaleRows
