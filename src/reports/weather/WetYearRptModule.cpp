/*
 * Sorts a gauge's readings into a table of twelve months by days and hours, works out the monthly
 * statistics and turns them into the texts of the report. One report is held at a time in the
 * variables of this namespace. The order of calls is PrepareYearReport, the setters for year,
 * month and start date, ComputeYearReport, and then the text functions, which read the finished
 * table. For several years, a YearReportRun kept alive around the calls sorts the readings once
 * and hands each year its part.
 */
#include "reports/weather/WetYearRptModule.h"

#include "common/DatePartsWalk.h"
#include "common/OleDate.h"
#include "common/ReadAhead.h"
#include "common/TypeModule.h"
#include "instruments/weather/WeatherModule.h"
#include "print/PrintModule.h"
#include "reports/ReportPeriod.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace WetYearRptModule {

namespace {

int16_t kind_ = 7;
YearMonth from_;
YearMonth to_;
// The sorting and the headings go by this date and not by from_, so both have to be set to match.
double startDate_ = NoDate;
// Has twelve entries between PrepareYearReport and ClearYearReport. Entry 0 is the start month of
// the report year, which need not be January.
std::vector<WetYearMonth> table_;

// The pointer leads into WeatherRecords and holds as long as that vector is not changed. Null
// means that no gauge matches the kind and the print item name.
const WeatherGaugeRecord* YearGauge()
{
    const int32_t index = WeatherModule::FindWeatherGauge(kind_, PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return nullptr;
    return &WeatherModule::WeatherRecords[size_t(index)];
}

// The missing mark stands for "nothing added yet", so the first value replaces it: 2.5 and then
// 1.0 give 2.5 and 3.5.
void AddTo(double& sum, double value)
{
    sum = sum == MissingValue ? value : sum + value;
}

// A report year as DistributeReadings takes it: from its start date to the
// start of the next, and its first month counted from year 0.
struct DistributedYear {
    double Start = NoDate;
    // Stays NoDate when the next year's start cannot be formed; the year then has no upper bound
    // by date.
    double End = NoDate;
    // Year * 12 + month, so April 2020 is 24244 and the months of two dates can be subtracted
    // directly.
    int32_t FirstMonth = 0;
};

std::optional<DistributedYear> YearFrom(double startDate)
{
    const auto start = OleDate::ToParts(startDate);
    if (!start)
        return std::nullopt;
    return DistributedYear{startDate, StartOfYear(start->year + 1, int16_t(start->month)), start->year * 12 + start->month};
}

// Takes the smaller of the stated count and the points really held, and a negative count as zero,
// so the loops stay inside the array.
int32_t ReadingCount(const WeatherGaugeRecord& gauge)
{
    return int32_t(std::min(size_t(std::max(gauge.PointCount, 0)), gauge.Points.size()));
}

// Takes each reading into the table of its report year, in the order kept:
// for every year the readings that DistributeReadings of that year alone
// takes, in one pass for them all. The years follow one another; tables[k]
// is year k's.
void Distribute(const WeatherGaugeRecord& gauge, const std::vector<DistributedYear>& years,
                const std::vector<std::vector<WetYearMonth>*>& tables)
{
    if (years.empty())
        return;
    // Readings outside the years are passed over by their day number alone.
    const double from = years.front().Start - 1;
    const double end = years.back().End;
    const ObservationPoint* const points = gauge.Points.data();
    const int32_t count = ReadingCount(gauge);
    const bool daily = gauge.InputInterval == 0;
    DatePartsWalk walk;
    for (int32_t i = 0; i < count; ++i) {
        ReadAhead(points, i, count);
        const ObservationPoint& p = points[i];
        // The bounds are a day wider than the years on both sides. This is a quick first sieve;
        // the month numbers below decide which year a reading belongs to.
        if (p.value == MissingValue || p.date == NoDate || p.date < from || (end != NoDate && p.date >= end + 1))
            continue;
        const auto parts = walk.Parts(p.date);
        if (!parts)
            continue;
        // For a run from April 2020, a reading in January 2022 gives 24265 - 24244 = 21, which is
        // year 1 and, further down, month 9 of that year. Negative values must be refused before
        // the division, because -1 / 12 is 0 and would pass as the first year.
        const int32_t months = parts->year * 12 + parts->month - years.front().FirstMonth;
        if (months < 0 || size_t(months / 12) >= years.size())
            continue;
        const size_t k = size_t(months / 12);
        // The year's own bounds, as its distribution alone passes readings over.
        const DistributedYear& year = years[k];
        if (p.date < year.Start - 1 || (year.End != NoDate && p.date >= year.End + 1))
            continue;
        const int32_t m = parts->year * 12 + parts->month - year.FirstMonth;
        if (m < 0 || m >= 12)
            continue;
        WetYearDay& day = (*tables[k])[size_t(m)].Days[size_t(parts->day - 1)];
        // Later steps test this flag against 0, so -1 simply means that the day has a reading.
        day.HasData = -1;
        // Daily gauges write the day value directly. Others add to the hour of the reading, so
        // several readings within one hour are summed, and SumHoursToDays makes the day value
        // later.
        if (daily)
            AddTo(day.DayValue, p.value);
        else
            AddTo(day.Hours[size_t(std::clamp(parts->hour, 0, 23))], p.value);
    }
}

// A table as PrepareYearReport leaves it, which a year of a run replaces.
bool IsPrepared(const std::vector<WetYearMonth>& table)
{
    // Compares with a fresh month, so that a table that already holds readings or results is not
    // overwritten by a run's copy.
    const WetYearMonth blank;
    return table.size() == 12 && std::all_of(table.begin(), table.end(), [&](const WetYearMonth& m) {
               return std::all_of(m.Days.begin(), m.Days.end(),
                                  [](const WetYearDay& d) {
                                      return d.HasData == 0 && d.DayValue == MissingValue &&
                                             std::all_of(d.Hours.begin(), d.Hours.end(),
                                                         [](double h) { return h == MissingValue; });
                                  }) &&
                      m.DayMax == blank.DayMax && m.DayMaxDay == blank.DayMaxDay && m.DayMaxCount == blank.DayMaxCount &&
                      m.HourMax == blank.HourMax && m.HourMaxDay == blank.HourMaxDay &&
                      m.HourMaxHour == blank.HourMaxHour && m.HourMaxCount == blank.HourMaxCount &&
                      m.EarlySum == blank.EarlySum && m.MidSum == blank.MidSum && m.LateSum == blank.LateSum &&
                      m.MonthSum == blank.MonthSum && m.Days1mm == blank.Days1mm && m.Days10mm == blank.Days10mm &&
                      m.Days30mm == blank.Days30mm;
           });
}

// The run that DistributeReadings asks. Runs may nest: each one remembers the run before it and
// puts it back when it ends.
YearReportRun* activeRun = nullptr;

} // namespace

int16_t WetYearKind() { return kind_; }
YearMonth WetYearFrom() { return from_; }
YearMonth WetYearTo() { return to_; }
double WetYearStartDate() { return startDate_; }
const std::vector<WetYearMonth>& WetYearTable() { return table_; }

// Starts a blank table for the kind. The from month and the to date are kept, which the loop over
// several years depends on.
void PrepareYearReport(int16_t kind)
{
    kind_ = kind;
    from_.Year = MissingInt16;
    startDate_ = NoDate;
    table_.assign(12, WetYearMonth{});
}

// After this the table no longer has twelve months, so ComputeYearReport and DistributeReadings do
// nothing until the next PrepareYearReport.
void ClearYearReport()
{
    table_.clear();
    table_.shrink_to_fit();
}

void SetFromYear(int16_t year) { from_.Year = year; }
void SetFromMonth(int16_t month) { from_.Month = month; }
void SetToYear(int16_t year) { to_.Year = year; }
void SetToMonth(int16_t month) { to_.Month = month; }
void SetStartDate(double date) { startDate_ = date; }

int32_t ReportYears()
{
    return ReportPeriod::Years(from_.Year, from_.Month, to_.Year);
}

// Gives the first day of the month, or NoDate if year and month form no date.
double StartOfYear(int32_t year, int16_t month)
{
    return OleDate::FromParts(year, month, 1).value_or(NoDate);
}

// Runs the steps in the order they depend on each other. Without a gauge, readings or a prepared
// table it leaves everything as it was, and a prepared table then prints blank.
void ComputeYearReport()
{
    const WeatherGaugeRecord* gauge = YearGauge();
    if (!gauge || gauge->PointCount <= 0 || table_.size() != 12)
        return;
    DistributeReadings();
    // The month statistics read the day values, which for a gauge with an interval exist only
    // after this sum.
    if (gauge->InputInterval != 0)
        SumHoursToDays();
    ComputeMonthStats();
    if (gauge->InputInterval != 0)
        ComputeHourMax();
}

// Fills the table from the active run if that has this year, and otherwise by a pass of its own.
// Readings are added to what the table holds, so a second call without PrepareYearReport in
// between would count them twice.
void DistributeReadings()
{
    const WeatherGaugeRecord* gauge = YearGauge();
    const std::optional<DistributedYear> year = YearFrom(startDate_);
    if (!gauge || !year || table_.size() != 12)
        return;
    if (activeRun)
        if (const std::vector<WetYearMonth>* distributed = activeRun->Distributed(kind_, *gauge, startDate_))
            if (IsPrepared(table_)) {
                // A copy, because the following steps write sums and statistics into the table
                // while the run's own stays as sorted.
                table_ = *distributed;
                return;
            }
    Distribute(*gauge, {*year}, {&table_});
}

// Makes itself the active run and sorts the readings of consecutive years at once. The kind and
// the print item name must be set beforehand. Without a gauge it holds no years, and
// DistributeReadings falls back to its own pass.
YearReportRun::YearReportRun(int32_t first, int16_t month, int32_t years) : previous_(activeRun)
{
    activeRun = this;
    const WeatherGaugeRecord* gauge = YearGauge();
    if (!gauge)
        return;
    kind_ = WetYearKind();
    // These values identify the readings that were sorted; Distributed compares them before it
    // hands out a table.
    gauge_ = gauge;
    points_ = gauge->Points.data();
    count_ = ReadingCount(*gauge);
    interval_ = gauge->InputInterval;
    std::vector<DistributedYear> distributed;
    for (int32_t k = 0; k < years; ++k) {
        const double start = StartOfYear(first + k, month);
        const std::optional<DistributedYear> year = start == NoDate ? std::nullopt : YearFrom(start);
        // Stops at the first year that cannot be formed, so the years stay without gaps and
        // starts_ and tables_ keep the same indices.
        if (!year)
            break;
        distributed.push_back(*year);
        starts_.push_back(start);
    }
    // Gets its full size before the pointers below are taken, since growing it later could move
    // the tables away from them.
    tables_.assign(distributed.size(), std::vector<WetYearMonth>(12));
    std::vector<std::vector<WetYearMonth>*> targets;
    for (std::vector<WetYearMonth>& table : tables_)
        targets.push_back(&table);
    Distribute(*gauge, distributed, targets);
}

YearReportRun::~YearReportRun()
{
    activeRun = previous_;
}

// Gives the sorted table for a start date, or null if the gauge's data differs from what was
// sorted or the year is not in the run. The pointer is good while the run lives.
const std::vector<WetYearMonth>* YearReportRun::Distributed(int16_t kind, const WeatherGaugeRecord& gauge,
                                                            double startDate) const
{
    if (kind != kind_ || &gauge != gauge_ || gauge.Points.data() != points_ || ReadingCount(gauge) != count_ ||
        gauge.InputInterval != interval_)
        return nullptr;
    // Comparing the dates exactly works for dates from StartOfYear, because the same year and
    // month give the same number.
    const auto at = std::find(starts_.begin(), starts_.end(), startDate);
    return at == starts_.end() ? nullptr : &tables_[size_t(at - starts_.begin())];
}

// Adds the hours onto the day value, so it must run once per table, with the day values still
// missing.
void SumHoursToDays()
{
    for (WetYearMonth& month : table_)
        for (WetYearDay& day : month.Days) {
            if (day.HasData == 0)
                continue;
            for (const double hour : day.Hours)
                if (hour != MissingValue)
                    AddTo(day.DayValue, hour);
        }
}

void ComputeMonthStats()
{
    for (WetYearMonth& month : table_) {
        double max = MissingValue;
        int16_t maxDay = MissingInt16, maxCount = 0;
        // The ten-day sums take days 1 to 10, 11 to 20 and 21 to the end of the month.
        double early = 0, mid = 0, late = 0, sum = 0;
        int16_t d1 = 0, d10 = 0, d30 = 0;
        bool any = false;
        for (int n = 1; n <= 31; ++n) {
            const double v = month.Days[size_t(n - 1)].DayValue;
            if (v == MissingValue)
                continue;
            // The first value is taken whatever its size, so the missing mark is not compared as a
            // number. On a tie the later day is kept: 30 on days 8 and 20 gives day 20 and a count
            // of 2.
            if (!any || v > max) {
                max = v;
                maxDay = int16_t(n);
                maxCount = 1;
            } else if (v == max) {
                maxDay = int16_t(n);
                ++maxCount;
            }
            any = true;
            (n <= 10 ? early : n <= 20 ? mid : late) += v;
            sum += v;
            // A day falls into one class at most: 30 counts in the top one, 29.95 in the middle
            // one, 9.95 in the lowest and 0.05 in none.
            if (v >= 30)
                ++d30;
            else if (v >= 10)
                ++d10;
            else if (v >= 0.1)
                ++d1;
        }
        month.DayMax = max;
        month.DayMaxDay = maxDay;
        month.DayMaxCount = maxCount;
        // A month without values keeps the sums and counts of a blank month. Once it has a value,
        // a ten-day part without readings shows a sum of 0.
        if (any) {
            month.EarlySum = early;
            month.MidSum = mid;
            month.LateSum = late;
            month.MonthSum = sum;
            month.Days1mm = d1;
            month.Days10mm = d10;
            month.Days30mm = d30;
        }
    }
}

// Finds the highest hour total of each month, going by the clock hours 0 to 23 and not by a
// sliding sixty minutes. As with the days, the latest of equal hours is kept and the count tells
// of the tie.
void ComputeHourMax()
{
    for (WetYearMonth& month : table_) {
        double max = MissingValue;
        int16_t day = MissingInt16, hour = MissingInt16, count = 0;
        for (int n = 1; n <= 31; ++n) {
            const WetYearDay& d = month.Days[size_t(n - 1)];
            if (d.HasData == 0)
                continue;
            for (int h = 0; h < 24; ++h) {
                const double v = d.Hours[size_t(h)];
                if (v == MissingValue)
                    continue;
                if (count == 0 || v > max) {
                    max = v;
                    day = int16_t(n);
                    hour = int16_t(h);
                    count = 1;
                } else if (v == max) {
                    day = int16_t(n);
                    hour = int16_t(h);
                    ++count;
                }
            }
        }
        month.HourMax = max;
        month.HourMaxDay = day;
        month.HourMaxHour = hour;
        month.HourMaxCount = count;
    }
}

// Turns one month of the computed table into texts. Index i counts from the start month, and at()
// throws if the table has been cleared.
MonthColumnTexts MonthTexts(int i, int16_t interval)
{
    MonthColumnTexts t;
    const WetYearMonth& m = table_.at(size_t(i));
    const auto number = [](double v) { return TypeModule::FormatNumberOrBlank(v, MissingValue, 5, 4, 1); };
    const auto integer = [](int16_t v) { return TypeModule::FormatIntOrBlank(v, MissingInt16, 5, 4); };
    const bool western = CurrentDateFormat == 1 || CurrentDateFormat == 2;
    // With a start in April, i = 9 gives 13 and so January.
    int n = from_.Month + i;
    if (n > 12)
        n -= 12;
    t.month = QStringLiteral("%1月").arg(n);
    const auto start = OleDate::ToParts(startDate_);
    // The year is put before the first column and before January, where it changes. A January that
    // is not the first column lies in the year after the start, and its year text is taken from
    // the 31st of that month.
    if (start && (i == 0 || n == 1)) {
        const double yearDate = i == 0 ? startDate_ : StartOfYear(start->year + 1, 1) + 30;
        t.month = TypeModule::FormatDateSpacedOrBlank(yearDate, NoDate, western ? 32 : 34) + QLatin1Char(' ') + t.month;
    }
    for (size_t d = 0; d < 31; ++d)
        t.days[d] = number(m.Days[d].DayValue);
    t.dayMax = number(m.DayMax);
    t.maxDay = integer(m.DayMaxDay);
    // The star marks a maximum reached on more than one day; an empty text stays without it.
    if (!t.maxDay.isEmpty() && m.DayMaxCount > 1)
        t.maxDay += QStringLiteral("＊");
    t.early = number(m.EarlySum);
    t.mid = number(m.MidSum);
    t.late = number(m.LateSum);
    t.sum = number(m.MonthSum);
    const auto days = [&](int16_t v) {
        const QString s = integer(v);
        return s.isEmpty() ? s : s + QStringLiteral(" 日");
    };
    t.days1 = days(m.Days1mm);
    t.days10 = days(m.Days10mm);
    t.days30 = days(m.Days30mm);
    // Daily readings have no hours, so dashes are shown. A gauge with an interval but no readings
    // in the month leaves both texts empty.
    if (interval == 0) {
        t.hourMax = t.maxHour = QStringLiteral("────");
    } else if (m.HourMaxCount > 0) {
        t.maxHour = TypeModule::FormatIntOrBlank(m.HourMaxDay, MissingInt16, 4, 4) + QLatin1Char('/') +
                    QString::number(m.HourMaxHour);
        if (m.HourMaxCount > 1)
            t.maxHour += QStringLiteral("＊");
        t.hourMax = number(m.HourMax);
    }
    return t;
}

QString PeriodText()
{
    const auto start = OleDate::ToParts(startDate_);
    if (!start)
        return {};
    // The day before the next report year starts: a start on 1 April 2020 ends on 31 March 2021.
    const double end = StartOfYear(start->year + 1, int16_t(start->month)) - 1;
    const int16_t kind = CurrentDateFormat == 1 || CurrentDateFormat == 2 ? 2 : 4;
    return TypeModule::FormatDateSpacedOrBlank(startDate_, NoDate, kind) + QStringLiteral("～") +
           TypeModule::FormatDateSpacedOrBlank(end, NoDate, kind);
}

// Tells whether a star was set in some column, so it must run after ComputeYearReport. Ties
// between hours do not count for daily gauges, whose hour texts are dashes.
bool NeedsTieNote(int16_t interval)
{
    for (const WetYearMonth& m : table_)
        if (m.DayMaxCount > 1 || (interval != 0 && m.HourMaxCount > 1))
            return true;
    return false;
}

} // namespace WetYearRptModule
