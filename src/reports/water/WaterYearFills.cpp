// The values of the annual and monthly reports: the day cells of a report
// year and the hour cells of a month by the basis, and each row's summary. A
// report run fills all its years or months in one pass over the gauge's
// readings, each period taking the readings its own fill takes, in the order
// they are kept; a fill of one of them then takes the run's values.

#include "reports/water/WaterYearRptModule.h"

#include "common/OleDate.h"
#include "common/ReadAhead.h"
#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"
#include "reports/water/WaterPrintedGauge.h"
#include "reports/water/WaterReportState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace WaterYearRptModule {

namespace {

using Rows = std::vector<WaterReportRow>;

// std::nearbyint without the library call, for every reading of a fill:
// adding 1.5 x 2^52 rounds a number below 2^51 in size to a whole one the same
// way, to even, and taking it off again is exact.
double NearestWhole(double x)
{
    constexpr double Shift = 6755399441055744.0;
    if (!(std::fabs(x) < 2251799813685248.0))
        return std::nearbyint(x);
    return (x + Shift) - Shift;
}

Rows ClearedRows(int rows, int cells)
{
    Rows cleared(static_cast<size_t>(rows));
    for (WaterReportRow& row : cleared)
        row.Cells.assign(size_t(cells), WaterReportCell{});
    return cleared;
}

void Clear(WaterReportData& data, int rows, int cells)
{
    data.Rows = ClearedRows(rows, cells);
    data.StartYear = -32768;
    data.StartDate = NoDate;
}

// Rows as a clearing leaves them, which is where every fill of a run starts.
bool IsCleared(const Rows& rows, size_t count, size_t cells)
{
    const WaterReportRow blank;
    const WaterReportCell empty;
    return rows.size() == count && std::all_of(rows.begin(), rows.end(), [&](const WaterReportRow& row) {
               return row.Cells.size() == cells && row.HighLevel == blank.HighLevel && row.HighDate == blank.HighDate &&
                      row.LowLevel == blank.LowLevel && row.LowDate == blank.LowDate && row.Total == blank.Total &&
                      row.Count == blank.Count &&
                      std::all_of(row.Cells.begin(), row.Cells.end(), [&](const WaterReportCell& cell) {
                          return cell.Value == empty.Value && cell.Count == empty.Count && cell.Date == empty.Date;
                      });
           });
}

using WaterReports::ReadingCount;

const WaterGaugeRecord* Gauge() { return WaterReports::PrintedGauge(); }

// A filled cell takes the reading by the basis; the average is the monthly table's alone.
void UpdateByBasis(WaterReportCell& cell, double v, double date, bool averaging, int16_t basis)
{
    switch (basis) {
    case WaterReports::BasisAverage:
        if (averaging) {
            cell.Value = (cell.Value * cell.Count + v) / (cell.Count + 1);
            ++cell.Count;
            cell.Date = date;
        }
        break;
    case WaterReports::BasisSpecifiedTime:
        if (IsNearerToSpecifiedTime(date, cell.Date)) {
            cell.Value = v;
            cell.Date = date;
        }
        break;
    default:
        break;
    }
}

// Called for every reading of a fill: the empty cell and the two extremes are
// decided here, the rest by the basis above.
inline void Update(WaterReportCell& cell, double v, double date, bool averaging, int16_t basis)
{
    if (cell.Count == -32768) {
        cell = {v, 1, date};
    } else if (basis == WaterReports::BasisHighest) {
        if (v <= cell.Value) {
            cell.Value = v;
            cell.Date = date;
        }
    } else if (basis == WaterReports::BasisLowest) {
        if (v >= cell.Value) {
            cell.Value = v;
            cell.Date = date;
        }
    } else {
        UpdateByBasis(cell, v, date, averaging, basis);
    }
}

void Summarise(WaterReportRow& row)
{
    row.Total = MissingValue;
    row.Count = -32768;
    const int16_t method = WaterReports::AverageMethod;
    int first = -1, previous = -1;
    double previousValue = 0;
    for (int k = 0; k < int(row.Cells.size()); ++k) {
        const WaterReportCell& cell = row.Cells[size_t(k)];
        if (cell.Count == -32768 || cell.Value == MissingValue)
            continue;
        const double v = cell.Value;
        if (row.HighLevel == MissingValue || v <= row.HighLevel) {
            row.HighLevel = v;
            row.HighDate = cell.Date;
        }
        if (row.LowLevel == MissingValue || v >= row.LowLevel) {
            row.LowLevel = v;
            row.LowDate = cell.Date;
        }
        if (method == WaterReports::AveragePlain) {
            row.Total = first < 0 ? v : row.Total + v;
            row.Count = first < 0 ? 1 : row.Count + 1;
        } else if (method == WaterReports::AverageTimeWeighted) {
            row.Total = first < 0 ? v : row.Total + v + (previousValue + v) * (k - previous - 1) / 2;
            if (first < 0)
                first = k;
            row.Count = k - first + 1;
        }
        if (first < 0)
            first = k;
        previous = k;
        previousValue = v;
    }
}

// Runs fill(basis), the basis a constant where it is one of the extremes: a
// pass then decides every reading inline, without a call.
template <class Fill>
void WithBasis(int16_t basis, Fill&& fill)
{
    if (basis == WaterReports::BasisHighest)
        fill(std::integral_constant<int16_t, WaterReports::BasisHighest>{});
    else if (basis == WaterReports::BasisLowest)
        fill(std::integral_constant<int16_t, WaterReports::BasisLowest>{});
    else
        fill(basis);
}

void SummariseAll(Rows& rows)
{
    for (WaterReportRow& row : rows)
        Summarise(row);
}

// A report year or month as its own fill measures it: the day it starts on,
// the day after it, and its length in seconds.
struct FillPeriod {
    double First = 0;
    double End = 0;
    double Seconds = 0;
};

// Where dates fall among periods that follow one another: the periods whose
// own test holds a date, its time rounded to the second. Readings kept in
// date order stay in one period for long: the walk keeps the last one found.
class PeriodWalk {
public:
    struct Hit {
        size_t Period = 0;
        int64_t Seconds = 0;
    };

    explicit PeriodWalk(const std::vector<FillPeriod>& periods) : periods_(periods)
    {
        if (periods.empty())
            return;
        from_ = periods.front().First - Edge;
        to_ = periods.back().End + Edge;
        Enter(0);
    }

    // Whether a date is more than the edge within the last period found,
    // where that period's test holds it and no other's does.
    bool Inside(double date) const { return date >= inside_ && date < outside_; }
    size_t Period() const { return p_; }
    // The seconds of such a date from its period's first: NearestWhole
    // without its test of size.
    int64_t Seconds(double date) const
    {
        constexpr double Shift = 6755399441055744.0;
        return int64_t(((date - first_) * 86400.0 + Shift) - Shift);
    }

    // Any date: the periods that hold it, with its seconds in each; how many.
    int Place(double date, std::array<Hit, 3>& hits)
    {
        if (periods_.empty() || !(date >= from_ && date < to_))
            return 0;
        if (!(date >= periods_[p_].First && date < periods_[p_].End)) {
            const auto after = std::upper_bound(periods_.begin(), periods_.end(), date,
                                                [](double d, const FillPeriod& period) { return d < period.First; });
            Enter(after == periods_.begin() ? 0 : size_t(after - periods_.begin()) - 1);
        }
        int found = 0;
        const auto test = [&](size_t p) {
            const double seconds = NearestWhole((date - periods_[p].First) * 86400.0);
            if (seconds >= 0 && seconds < periods_[p].Seconds)
                hits[size_t(found++)] = {p, int64_t(seconds)};
        };
        test(p_);
        if (date < inside_ && p_ > 0)
            test(p_ - 1);
        if (date >= outside_ && p_ + 1 < periods_.size())
            test(p_ + 1);
        return found;
    }

private:
    // Far beyond any rounding of a date to its second: only a date this near
    // a period's edge may belong to the period beside it.
    static constexpr double Edge = 2.0 / 86400;

    void Enter(size_t p)
    {
        p_ = p;
        first_ = periods_[p].First;
        inside_ = first_ + Edge;
        outside_ = periods_[p].End - Edge;
    }

    const std::vector<FillPeriod>& periods_;
    double from_ = 0, to_ = 0;
    size_t p_ = 0;
    double first_ = 0, inside_ = HUGE_VAL, outside_ = -HUGE_VAL;
};

// Calls put(p, seconds, date, v) for each usable reading in the order kept
// and each period p that holds it: the readings and the test that a fill of
// that period alone takes.
template <class Put>
void ForEachReadingOfPeriods(const WaterGaugeRecord& gauge, const std::vector<FillPeriod>& periods, Put&& put)
{
    PeriodWalk walk(periods);
    // What the loop reads of the gauge, taken once: the cells it writes cannot alias them.
    const ObservationPoint* const points = gauge.Points.data();
    const int32_t n = ReadingCount(gauge);
    const int16_t pipeType = gauge.PipeType;
    const double pipeHeight = gauge.Header.PipeHeight;
    for (int32_t i = 0; i < n; ++i) {
        ReadAhead(points, i, n);
        const double date = points[i].date;
        const double value = points[i].value;
        if (date == NoDate || value == MissingValue)
            continue;
        const double v = WaterModule::AdjustWaterLevel(pipeType, value, pipeHeight);
        if (!std::isfinite(v))
            continue;
        if (walk.Inside(date)) {
            put(walk.Period(), walk.Seconds(date), date, v);
            continue;
        }
        std::array<PeriodWalk::Hit, 3> hits;
        const int found = walk.Place(date, hits);
        for (int k = 0; k < found; ++k)
            put(hits[size_t(k)].Period, hits[size_t(k)].Seconds, date, v);
    }
}

// The month from day 1 of (year, month) as the monthly fill of that start measures it.
std::optional<FillPeriod> MonthPeriod(double startDate)
{
    const auto start = OleDate::ToParts(startDate);
    if (!start)
        return std::nullopt;
    const double first = std::floor(startDate);
    const int64_t limit = int64_t(OleDate::DaysInMonth(start->year, start->month)) * 86400;
    return FillPeriod{first, first + double(limit / 86400), double(limit)};
}

// The hour cells of each month: rows[p] are month p's 31 day rows.
void FillHourCells(const WaterGaugeRecord& gauge, const std::vector<FillPeriod>& months, const std::vector<Rows*>& rows)
{
    WithBasis(GetReportBasis(), [&](auto basis) {
        // The hour cell of the reading before: readings in date order stay in one for long.
        size_t period = std::numeric_limits<size_t>::max();
        int64_t hourStart = 0, hourEnd = 0;
        WaterReportCell* cell = nullptr;
        ForEachReadingOfPeriods(gauge, months, [&](size_t p, int64_t seconds, double date, double v) {
            if (p != period || seconds < hourStart || seconds >= hourEnd) {
                const int64_t hour = seconds / 3600;
                period = p;
                hourStart = hour * 3600;
                hourEnd = hourStart + 3600;
                cell = &(*rows[p])[size_t(hour / 24)].Cells[size_t(hour % 24)];
            }
            Update(*cell, v, date, true, basis);
        });
    });
}

// The day cells of each report year from day 1 of (year, month): rows[k] are
// year k's twelve month rows.
void FillDayCells(const WaterGaugeRecord& gauge, int year, int month, const std::vector<Rows*>& rows)
{
    std::vector<FillPeriod> years;
    // Whole days from each year's first to the first of each of its months and of the month after it.
    std::vector<std::array<int64_t, 13>> firstDays;
    for (size_t k = 0; k < rows.size(); ++k) {
        std::array<double, 13> bounds{};
        for (int m = 0; m <= 12; ++m)
            bounds[size_t(m)] = MonthStart(year, month, int(12 * k) + m);
        years.push_back({bounds[0], bounds[12], (bounds[12] - bounds[0]) * 86400.0});
        std::array<int64_t, 13>& days = firstDays.emplace_back();
        for (int m = 0; m <= 12; ++m)
            days[size_t(m)] = int64_t(bounds[size_t(m)] - bounds[0]);
    }
    WithBasis(GetReportBasis(), [&](auto basis) {
        // The day cell of the reading before, by its seconds from its year's
        // first; the month is found from the last reading's, as readings in
        // date order keep to one month for long.
        size_t period = std::numeric_limits<size_t>::max();
        int m = 0;
        int64_t dayStart = 0, dayEnd = 0;
        WaterReportCell* cell = nullptr;
        ForEachReadingOfPeriods(gauge, years, [&](size_t p, int64_t whole, double date, double v) {
            if (p != period || whole < dayStart || whole >= dayEnd) {
                const std::array<int64_t, 13>& days = firstDays[p];
                // A whole number of seconds: the integer quotient is the floor of the day.
                const int64_t day = whole / 86400;
                if (day < days[size_t(m)] || day >= days[size_t(m) + 1])
                    m = int(std::upper_bound(days.begin(), days.end(), day) - days.begin()) - 1;
                if (m < 0 || m > 11) {
                    m = 0;
                    period = std::numeric_limits<size_t>::max();
                    return;
                }
                period = p;
                dayStart = day * 86400;
                dayEnd = dayStart + 86400;
                cell = &(*rows[p])[size_t(m)].Cells[size_t(day - days[size_t(m)])];
            }
            Update(*cell, v, date, false, basis);
        });
    });
}

// The `count` months from day 1 of (year, month), each as its monthly fill
// measures it; a month outside the calendar takes no reading, as its fill does.
std::vector<FillPeriod> MonthsOf(int year, int month, int count)
{
    std::vector<FillPeriod> months;
    for (int i = 0; i < count; ++i) {
        const double first = MonthStart(year, month, i);
        months.push_back(MonthPeriod(first).value_or(FillPeriod{first, MonthStart(year, month, i + 1), 0}));
    }
    return months;
}

// The monthly tables of `count` months from day 1 of (year, month), filled and summarised.
std::vector<Rows> FilledMonths(const WaterGaugeRecord& gauge, int year, int month, int count)
{
    const std::vector<FillPeriod> months = MonthsOf(year, month, count);
    std::vector<Rows> tables(months.size(), ClearedRows(31, 24));
    std::vector<Rows*> targets;
    for (Rows& table : tables)
        targets.push_back(&table);
    FillHourCells(gauge, months, targets);
    for (Rows& table : tables)
        SummariseAll(table);
    return tables;
}

// The annual average: each day's value is the mean of its hourly means,
// formed in the monthly tables of the report year's twelve months.
void TakeHourlyMeans(Rows& year, const std::vector<Rows>& months, size_t firstMonth)
{
    for (size_t i = 0; i < 12 && firstMonth + i < months.size(); ++i)
        for (size_t d = 0; d < 31; ++d) {
            const WaterReportRow& day = months[firstMonth + i][d];
            WaterReportCell& cell = year[i].Cells[d];
            if (day.Count != -32768 && day.Count != 0) {
                cell.Value = day.Total / day.Count;
                cell.Count = 1;
            } else {
                cell.Value = day.Total;
            }
        }
}

// The monthly table that an annual average leaves behind: that of the report
// year's last month, its rows let go.
void LeaveLastMonth(int year, int month)
{
    WaterReportData& data = MonthReportData();
    Clear(data, 31, 24);
    data.StartDate = MonthStart(year, month, 11);
    const auto last = OleDate::ToParts(data.StartDate);
    data.StartYear = int16_t(last ? last->year : 0);
    data.StartMonth = int16_t(last ? last->month : 1);
    data.Decimals = YearReportData().Decimals;
    data.Rows.clear();
}

// The values of the run in progress, if any.
ReportRun::Values* activeRun = nullptr;

} // namespace

struct ReportRun::Values {
    // What a fill reads besides the cleared table and its start: the run's
    // values serve only fills under the same.
    struct Settings {
        int16_t Kind = 0;
        int16_t Basis = 0;
        int16_t Hour = 0;
        int16_t Minute = 0;
        int16_t Method = 0;
        const WaterGaugeRecord* Gauge = nullptr;
        const ObservationPoint* Points = nullptr;
        int32_t Count = 0;
        bool operator==(const Settings&) const = default;
    };
    static Settings Current(const WaterGaugeRecord& gauge)
    {
        return {GetReportKind(), GetReportBasis(), GetSpecifiedHour(), GetSpecifiedMinute(),
                WaterReports::AverageMethod, &gauge, gauge.Points.data(), ReadingCount(gauge)};
    }

    int16_t Kind = 0;
    // Months from year 0 to the run's first.
    int32_t FirstMonth = 0;
    Settings Filled;
    std::vector<double> Firsts;
    std::vector<Rows> Tables;

    // The table of the period a fill of the start's table would fill; none
    // where the run holds no such period or was filled otherwise.
    const Rows* Of(int16_t kind, double startDate, const WaterGaugeRecord& gauge) const
    {
        const auto start = OleDate::ToParts(startDate);
        if (kind != Kind || !start || !(Current(gauge) == Filled))
            return nullptr;
        const int32_t months = start->year * 12 + start->month - 1 - FirstMonth;
        const int32_t step = Kind == WaterReports::ReportYear ? 12 : 1;
        if (months < 0 || months % step != 0 || size_t(months / step) >= Tables.size())
            return nullptr;
        const size_t p = size_t(months / step);
        // A month's fill measures from the day of its start.
        if (Kind == WaterReports::ReportMonth && std::floor(startDate) != Firsts[p])
            return nullptr;
        return &Tables[p];
    }
};

ReportRun::ReportRun(int16_t kind, int year, int month, int count)
    : values_(std::make_unique<Values>()), previous_(activeRun)
{
    activeRun = values_.get();
    const WaterGaugeRecord* gauge = Gauge();
    if (!gauge || count <= 0 || (kind != WaterReports::ReportYear && kind != WaterReports::ReportMonth))
        return;
    Values& v = *values_;
    v.Kind = kind;
    v.FirstMonth = year * 12 + month - 1;
    v.Filled = Values::Current(*gauge);
    if (kind == WaterReports::ReportMonth) {
        for (const FillPeriod& period : MonthsOf(year, month, count))
            v.Firsts.push_back(period.First);
        v.Tables = FilledMonths(*gauge, year, month, count);
        return;
    }
    v.Tables.assign(size_t(count), ClearedRows(12, 31));
    std::vector<Rows*> targets;
    for (Rows& table : v.Tables)
        targets.push_back(&table);
    FillDayCells(*gauge, year, month, targets);
    if (GetReportBasis() == WaterReports::BasisAverage) {
        const std::vector<Rows> months = FilledMonths(*gauge, year, month, 12 * count);
        for (size_t k = 0; k < v.Tables.size(); ++k)
            TakeHourlyMeans(v.Tables[k], months, 12 * k);
    }
    for (Rows& table : v.Tables)
        SummariseAll(table);
}

ReportRun::~ReportRun()
{
    activeRun = previous_;
}

void ClearYearTable() { Clear(YearReportData(), 12, 31); }
void EraseYearTable() { YearReportData().Rows.clear(); }
void ClearMonthTable() { Clear(MonthReportData(), 31, 24); }
void EraseMonthTable() { MonthReportData().Rows.clear(); }

void FillMonthTable()
{
    WaterReportData& data = MonthReportData();
    const WaterGaugeRecord* gauge = Gauge();
    const std::optional<FillPeriod> month = MonthPeriod(data.StartDate);
    if (!gauge || !month || data.Rows.size() < 31)
        return;
    if (activeRun && IsCleared(data.Rows, 31, 24))
        if (const Rows* filled = activeRun->Of(WaterReports::ReportMonth, data.StartDate, *gauge)) {
            data.Rows = *filled;
            return;
        }
    FillHourCells(*gauge, {*month}, {&data.Rows});
    SummariseAll(data.Rows);
}

void FillYearTable()
{
    WaterReportData& data = YearReportData();
    const WaterGaugeRecord* gauge = Gauge();
    const auto start = OleDate::ToParts(data.StartDate);
    if (!gauge || !start || data.Rows.size() < 12)
        return;
    const bool average = GetReportBasis() == WaterReports::BasisAverage;
    const Rows* filled = nullptr;
    if (activeRun && IsCleared(data.Rows, 12, 31))
        filled = activeRun->Of(WaterReports::ReportYear, data.StartDate, *gauge);
    if (filled) {
        data.Rows = *filled;
    } else {
        FillDayCells(*gauge, start->year, start->month, {&data.Rows});
        if (average)
            TakeHourlyMeans(data.Rows, FilledMonths(*gauge, start->year, start->month, 12), 0);
        SummariseAll(data.Rows);
    }
    if (average)
        LeaveLastMonth(start->year, start->month);
}

} // namespace WaterYearRptModule
