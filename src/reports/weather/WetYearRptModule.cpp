#include "reports/weather/WetYearRptModule.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "instruments/weather/WeatherModule.h"
#include "print/PrintModule.h"
#include "reports/ReportPeriod.h"

#include <cmath>

namespace WetYearRptModule {

namespace {

int16_t kind_ = 7;
YearMonth from_;
YearMonth to_;
double startDate_ = NoDate;
std::vector<WetYearMonth> table_;

const WeatherGaugeRecord* YearGauge()
{
    const int32_t index = WeatherModule::FindWeatherGauge(kind_, PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return nullptr;
    return &WeatherModule::WeatherRecords[size_t(index)];
}

void AddTo(double& sum, double value)
{
    sum = sum == MissingValue ? value : sum + value;
}

} // namespace

int16_t WetYearKind() { return kind_; }
YearMonth WetYearFrom() { return from_; }
YearMonth WetYearTo() { return to_; }
double WetYearStartDate() { return startDate_; }
const std::vector<WetYearMonth>& WetYearTable() { return table_; }

void PrepareYearReport(int16_t kind)
{
    kind_ = kind;
    from_.Year = MissingInt16;
    startDate_ = NoDate;
    table_.assign(12, WetYearMonth{});
}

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

double StartOfYear(int32_t year, int16_t month)
{
    return OleDate::FromParts(year, month, 1).value_or(NoDate);
}

void ComputeYearReport()
{
    const WeatherGaugeRecord* gauge = YearGauge();
    if (!gauge || gauge->PointCount <= 0 || table_.size() != 12)
        return;
    DistributeReadings();
    if (gauge->InputInterval != 0)
        SumHoursToDays();
    ComputeMonthStats();
    if (gauge->InputInterval != 0)
        ComputeHourMax();
}

void DistributeReadings()
{
    const WeatherGaugeRecord* gauge = YearGauge();
    const auto start = OleDate::ToParts(startDate_);
    if (!gauge || !start || table_.size() != 12)
        return;
    const int32_t base = start->year * 12 + start->month;
    // Readings outside the report year are passed over by their day number
    // alone: a report of many years reads each reading's calendar date once.
    const double end = StartOfYear(start->year + 1, int16_t(start->month));
    const size_t count = std::min(size_t(std::max(gauge->PointCount, 0)), gauge->Points.size());
    for (size_t i = 0; i < count; ++i) {
        const ObservationPoint& p = gauge->Points[i];
        if (p.value == MissingValue || p.date == NoDate || p.date < startDate_ - 1 || (end != NoDate && p.date >= end + 1))
            continue;
        const auto parts = OleDate::ToParts(p.date);
        if (!parts)
            continue;
        const int32_t m = parts->year * 12 + parts->month - base;
        if (m < 0 || m >= 12)
            continue;
        WetYearDay& day = table_[size_t(m)].Days[size_t(parts->day - 1)];
        day.HasData = -1;
        if (gauge->InputInterval == 0) {
            AddTo(day.DayValue, p.value);
        } else {
            AddTo(day.Hours[size_t(std::clamp(parts->hour, 0, 23))], p.value);
        }
    }
}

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
        double early = 0, mid = 0, late = 0, sum = 0;
        int16_t d1 = 0, d10 = 0, d30 = 0;
        bool any = false;
        for (int n = 1; n <= 31; ++n) {
            const double v = month.Days[size_t(n - 1)].DayValue;
            if (v == MissingValue)
                continue;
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

MonthColumnTexts MonthTexts(int i, int16_t interval)
{
    MonthColumnTexts t;
    const WetYearMonth& m = table_.at(size_t(i));
    const auto number = [](double v) { return TypeModule::FormatNumberOrBlank(v, MissingValue, 5, 4, 1); };
    const auto integer = [](int16_t v) { return TypeModule::FormatIntOrBlank(v, MissingInt16, 5, 4); };
    const bool western = CurrentDateFormat == 1 || CurrentDateFormat == 2;
    int n = from_.Month + i;
    if (n > 12)
        n -= 12;
    t.month = QStringLiteral("%1月").arg(n);
    const auto start = OleDate::ToParts(startDate_);
    if (start && (i == 0 || n == 1)) {
        const double yearDate = i == 0 ? startDate_ : StartOfYear(start->year + 1, 1) + 30;
        t.month = TypeModule::FormatDateSpacedOrBlank(yearDate, NoDate, western ? 32 : 34) + QLatin1Char(' ') + t.month;
    }
    for (size_t d = 0; d < 31; ++d)
        t.days[d] = number(m.Days[d].DayValue);
    t.dayMax = number(m.DayMax);
    t.maxDay = integer(m.DayMaxDay);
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
    const double end = StartOfYear(start->year + 1, int16_t(start->month)) - 1;
    const int16_t kind = CurrentDateFormat == 1 || CurrentDateFormat == 2 ? 2 : 4;
    return TypeModule::FormatDateSpacedOrBlank(startDate_, NoDate, kind) + QStringLiteral("～") +
           TypeModule::FormatDateSpacedOrBlank(end, NoDate, kind);
}

bool NeedsTieNote(int16_t interval)
{
    for (const WetYearMonth& m : table_)
        if (m.DayMaxCount > 1 || (interval != 0 && m.HourMaxCount > 1))
            return true;
    return false;
}

} // namespace WetYearRptModule
