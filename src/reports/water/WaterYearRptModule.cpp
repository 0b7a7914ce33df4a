#include "reports/water/WaterYearRptModule.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"
#include "reports/ReportPeriod.h"
#include "reports/water/WaterReportState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace WaterYearRptModule {

namespace {

WaterReportData yearData;
WaterReportData monthData;
int16_t reportKind = 0;
int16_t reportBasis = 0;
int16_t specifiedHour = 12;
int16_t specifiedMinute = 0;
// Set by a report run whose gauge's readings it found in date order: a fill
// then visits only the readings of its period. Never kept past the run.
bool readingsInOrder = false;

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

// The readings a fill of [from, to) days need visit.
std::pair<int32_t, int32_t> Window(const WaterGaugeRecord& gauge, int32_t n, double from, double to)
{
    if (!readingsInOrder)
        return {0, n};
    const auto begin = gauge.Points.begin(), end = gauge.Points.begin() + n;
    // A second's rounding either side.
    const auto lo = std::lower_bound(begin, end, from - 1.0 / 86400,
                                     [](const ObservationPoint& p, double d) { return p.date < d; });
    const auto hi = std::lower_bound(lo, end, to + 1.0 / 86400,
                                     [](const ObservationPoint& p, double d) { return p.date < d; });
    return {int32_t(lo - begin), int32_t(hi - begin)};
}

void Clear(WaterReportData& data, int rows, int cells)
{
    data.Rows.assign(size_t(rows), WaterReportRow{});
    for (WaterReportRow& row : data.Rows)
        row.Cells.assign(size_t(cells), WaterReportCell{});
    data.StartYear = -32768;
    data.StartDate = NoDate;
}

const WaterGaugeRecord* Gauge()
{
    const int32_t index = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return nullptr;
    return &WaterModule::WaterRecords[size_t(index)];
}

int32_t ReadingCount(const WaterGaugeRecord& gauge)
{
    return int32_t(std::clamp<int64_t>(gauge.PointCount, 0, int64_t(gauge.Points.size())));
}

// A filled cell takes the reading by the basis; the average is the monthly table's alone.
void UpdateByBasis(WaterReportCell& cell, double v, double date, bool averaging)
{
    switch (reportBasis) {
    case WaterReports::BasisAverage:
        if (averaging) {
            cell.Value = (cell.Value * cell.Count + v) / (cell.Count + 1);
            ++cell.Count;
            cell.Date = date;
        }
        break;
    case WaterReports::BasisHighest:
        if (v <= cell.Value) {
            cell.Value = v;
            cell.Date = date;
        }
        break;
    case WaterReports::BasisLowest:
        if (v >= cell.Value) {
            cell.Value = v;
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
inline void Update(WaterReportCell& cell, double v, double date, bool averaging)
{
    if (cell.Count == -32768) {
        cell = {v, 1, date};
    } else if (reportBasis == WaterReports::BasisHighest) {
        if (v <= cell.Value) {
            cell.Value = v;
            cell.Date = date;
        }
    } else if (reportBasis == WaterReports::BasisLowest) {
        if (v >= cell.Value) {
            cell.Value = v;
            cell.Date = date;
        }
    } else {
        UpdateByBasis(cell, v, date, averaging);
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

// The report value of a reading; none for a missing one.
bool ReportValue(const WaterGaugeRecord& gauge, const ObservationPoint& point, double& v)
{
    if (point.value == MissingValue)
        return false;
    v = WaterModule::AdjustWaterLevel(gauge.PipeType, point.value, gauge.Header.PipeHeight);
    return std::isfinite(v);
}

} // namespace

double WaterReportRow::Average() const
{
    if (Total == MissingValue || Count <= 0)
        return MissingValue;
    return Total / Count;
}

WaterReportData& YearReportData() { return yearData; }
WaterReportData& MonthReportData() { return monthData; }

void SetReportKind(int16_t kind) { reportKind = kind; }
int16_t GetReportKind() { return reportKind; }
void SetReportBasis(int16_t basis) { reportBasis = basis; }
int16_t GetReportBasis() { return reportBasis; }

void SetSpecifiedTime(int16_t hour, int16_t minute)
{
    specifiedHour = hour;
    specifiedMinute = minute;
}

int16_t GetSpecifiedHour() { return specifiedHour; }
int16_t GetSpecifiedMinute() { return specifiedMinute; }

QString GetBasisName()
{
    static const QString names[] = {QStringLiteral("平均水位"), QStringLiteral("最高水位"), QStringLiteral("最低水位"),
                                    QStringLiteral("指定時刻")};
    return reportBasis >= 0 && reportBasis < 4 ? names[reportBasis] : QString();
}

void ClearYearTable() { Clear(yearData, 12, 31); }
void EraseYearTable() { yearData.Rows.clear(); }
void ClearMonthTable() { Clear(monthData, 31, 24); }
void EraseMonthTable() { monthData.Rows.clear(); }

void FillMonthTable()
{
    const WaterGaugeRecord* gauge = Gauge();
    const auto start = OleDate::ToParts(monthData.StartDate);
    if (!gauge || !start || monthData.Rows.size() < 31)
        return;
    const double first = std::floor(monthData.StartDate);
    const int64_t limit = int64_t(OleDate::DaysInMonth(start->year, start->month)) * 86400;
    const auto [from, to] = Window(*gauge, ReadingCount(*gauge), first, first + double(limit / 86400));
    // The hour cell of the reading before: readings in date order stay in one for long.
    int64_t hourStart = 0, hourEnd = 0;
    WaterReportCell* cell = nullptr;
    for (int32_t i = from; i < to; ++i) {
        const ObservationPoint& point = gauge->Points[size_t(i)];
        double v = 0;
        if (point.date == NoDate || !ReportValue(*gauge, point, v))
            continue;
        // Seconds into the month, the time rounded to the second as dates are shown.
        const double offset = NearestWhole((point.date - first) * 86400.0);
        if (!(offset >= 0 && offset < double(limit)))
            continue;
        const int64_t seconds = int64_t(offset);
        if (seconds < hourStart || seconds >= hourEnd) {
            const int64_t hour = seconds / 3600;
            hourStart = hour * 3600;
            hourEnd = hourStart + 3600;
            cell = &monthData.Rows[size_t(hour / 24)].Cells[size_t(hour % 24)];
        }
        Update(*cell, v, point.date, true);
    }
    for (WaterReportRow& row : monthData.Rows)
        Summarise(row);
}

void FillYearTable()
{
    const WaterGaugeRecord* gauge = Gauge();
    const auto start = OleDate::ToParts(yearData.StartDate);
    if (!gauge || !start || yearData.Rows.size() < 12)
        return;
    // The first day of each month of the report year and of the month after it.
    std::array<double, 13> bounds{};
    for (int m = 0; m <= 12; ++m)
        bounds[size_t(m)] = MonthStart(start->year, start->month, m);
    const auto [from, to] = Window(*gauge, ReadingCount(*gauge), bounds[0], bounds[12]);
    // Whole days from the year's first: the month is found from the last
    // reading's, as readings in date order keep to one month for long.
    std::array<int64_t, 13> firstDays{};
    for (int m = 0; m <= 12; ++m)
        firstDays[size_t(m)] = int64_t(bounds[size_t(m)] - bounds[0]);
    const double yearSeconds = (bounds[12] - bounds[0]) * 86400.0;
    int m = 0;
    // The day cell of the reading before, by its seconds from the year's first.
    int64_t dayStart = 0, dayEnd = 0;
    WaterReportCell* cell = nullptr;
    for (int32_t i = from; i < to; ++i) {
        const ObservationPoint& point = gauge->Points[size_t(i)];
        double v = 0;
        if (point.date == NoDate || !ReportValue(*gauge, point, v))
            continue;
        const double seconds = NearestWhole((point.date - bounds[0]) * 86400.0);
        if (!(seconds >= 0 && seconds < yearSeconds))
            continue;
        const int64_t whole = int64_t(seconds);
        if (whole < dayStart || whole >= dayEnd) {
            // A whole number of seconds: the integer quotient is the floor of the day.
            const int64_t day = whole / 86400;
            if (day < firstDays[size_t(m)] || day >= firstDays[size_t(m) + 1])
                m = int(std::upper_bound(firstDays.begin(), firstDays.end(), day) - firstDays.begin()) - 1;
            if (m < 0 || m > 11) {
                m = 0;
                dayStart = dayEnd = 0;
                continue;
            }
            dayStart = day * 86400;
            dayEnd = dayStart + 86400;
            cell = &yearData.Rows[size_t(m)].Cells[size_t(day - firstDays[size_t(m)])];
        }
        Update(*cell, v, point.date, false);
    }
    if (reportBasis == WaterReports::BasisAverage) {
        // Each day's value is the mean of its hourly means, formed in the monthly table.
        for (int i = 0; i < 12; ++i) {
            ClearMonthTable();
            monthData.StartDate = MonthStart(start->year, start->month, i);
            const auto month = OleDate::ToParts(monthData.StartDate);
            monthData.StartYear = int16_t(month ? month->year : 0);
            monthData.StartMonth = int16_t(month ? month->month : 1);
            monthData.Decimals = yearData.Decimals;
            FillMonthTable();
            for (int d = 0; d < 31; ++d) {
                const WaterReportRow& day = monthData.Rows[size_t(d)];
                WaterReportCell& cell = yearData.Rows[size_t(i)].Cells[size_t(d)];
                if (day.Count != -32768 && day.Count != 0) {
                    cell.Value = day.Total / day.Count;
                    cell.Count = 1;
                } else {
                    cell.Value = day.Total;
                }
            }
        }
        EraseMonthTable();
    }
    for (WaterReportRow& row : yearData.Rows)
        Summarise(row);
}

int MinutesOfDay(double date)
{
    const auto parts = OleDate::ToParts(date);
    return parts ? parts->hour * 60 + parts->minute : 0;
}

int MinuteOfHour(double date)
{
    const auto parts = OleDate::ToParts(date);
    return parts ? parts->minute : 0;
}

bool IsNearerToSpecifiedTime(double candidate, double kept)
{
    if (reportKind == WaterReports::ReportYear) {
        const int target = specifiedHour * 60 + specifiedMinute;
        return std::abs(MinutesOfDay(candidate) - target) <= std::abs(MinutesOfDay(kept) - target);
    }
    return std::abs(MinuteOfHour(candidate) - specifiedMinute) <= std::abs(MinuteOfHour(kept) - specifiedMinute);
}

QString PadTwoDigits(const QString& text)
{
    const double value = TypeModule::TextToDoubleOr(text, 0);
    if (value <= 9)
        return QLatin1Char(' ') + QString::number(int64_t(value));
    return text;
}

QString FormatMonthDayLabel(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return {};
    const QString month = QStringLiteral("%1").arg(parts->month, 2, 10, QLatin1Char('0'));
    const QString day = QStringLiteral("%1").arg(parts->day, 2, 10, QLatin1Char('0'));
    return QStringLiteral("(") + PadTwoDigits(month) + QStringLiteral("月") + PadTwoDigits(day) + QStringLiteral("日)");
}

QString FormatTimeLabel(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return {};
    const QString minute = QStringLiteral("%1").arg(parts->minute, 2, 10, QLatin1Char('0'));
    return (parts->hour >= 10 ? QStringLiteral(" (") : QStringLiteral(" ( ")) + QString::number(parts->hour) +
           QLatin1Char(':') + minute + QLatin1Char(')');
}

QString LevelText(double value, int16_t decimals)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 5, 4, decimals);
}

double MonthStart(int year, int month, int months)
{
    const int index = year * 12 + (month - 1) + months;
    return double(OleDate::DayNumber(index / 12, index % 12 + 1, 1));
}

OrderedReadingsRun::OrderedReadingsRun()
{
    readingsInOrder = false;
    const int32_t index = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return;
    const WaterGaugeRecord& g = WaterModule::WaterRecords[size_t(index)];
    const auto end = g.Points.begin() + std::ptrdiff_t(ReadingCount(g));
    readingsInOrder = std::is_sorted(g.Points.begin(), end, [](const ObservationPoint& a, const ObservationPoint& b) {
        return a.date < b.date;
    });
}

OrderedReadingsRun::~OrderedReadingsRun()
{
    readingsInOrder = false;
}

int32_t ReportYears()
{
    return ReportPeriod::Years(yearData.StartYear, yearData.StartMonth, yearData.EndYear);
}

int32_t ReportMonths()
{
    return ReportPeriod::Months(monthData.StartYear, monthData.StartMonth, monthData.EndYear, monthData.EndMonth);
}

void BuildYearReport(PrintDocument& control, int16_t left, int16_t top)
{
    const OrderedReadingsRun ordered;
    const int first = yearData.StartYear;
    const int last = first + ReportYears() - 1;
    for (int y = first; y <= last; ++y) {
        ClearYearTable();
        yearData.StartYear = int16_t(y);
        yearData.StartDate = MonthStart(y, yearData.StartMonth);
        BuildYearReportPages(control, left, top);
        if (y < last)
            control.NewPage();
    }
    EraseYearTable();
}

void BuildMonthReport(PrintDocument& control, int16_t left, int16_t top)
{
    const OrderedReadingsRun ordered;
    const int n = ReportMonths() - 1;
    const int16_t year = monthData.StartYear, month = monthData.StartMonth;
    for (int i = 0; i <= n; ++i) {
        ClearMonthTable();
        monthData.StartDate = MonthStart(year, month, i);
        const auto parts = OleDate::ToParts(monthData.StartDate);
        monthData.StartYear = int16_t(parts ? parts->year : year);
        monthData.StartMonth = int16_t(parts ? parts->month : month);
        BuildMonthReportPages(control, left, top);
        if (i < n)
            control.NewPage();
    }
    EraseMonthTable();
}

} // namespace WaterYearRptModule
