/*
 * Keeps the settings and data of the annual and monthly gauge reports and drives their printing
 * one period at a time. The settings are file-level values behind accessors, so the dialog must
 * store the period before a builder reads it. Each printing loop clears the table, moves the start
 * date on, prints the pages and starts a new page between periods. The workbook builders share the
 * same data, month arithmetic and label texts.
 */
#include "reports/water/WaterYearRptModule.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "platform/printdoc/PrintDocument.h"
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
} // namespace

// The Count test covers both the unset negative default and 0, so there is no division by zero. A
// total of 30 over 4 values gives 7.5.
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

// A tie goes to the candidate. In the annual report with 12:00 specified (720), a candidate at
// 12:30 (750) replaces a kept 11:30 (690), both being 30 minutes away. The other branch compares
// the minute within the hour alone.
bool IsNearerToSpecifiedTime(double candidate, double kept)
{
    if (reportKind == WaterReports::ReportYear) {
        const int target = specifiedHour * 60 + specifiedMinute;
        return std::abs(MinutesOfDay(candidate) - target) <= std::abs(MinutesOfDay(kept) - target);
    }
    return std::abs(MinuteOfHour(candidate) - specifiedMinute) <= std::abs(MinuteOfHour(kept) - specifiedMinute);
}

// Swaps a leading zero for a space so that the width stays at two: "05" becomes " 5", while "12"
// is returned unchanged.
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
    // The extra space before a one-digit hour keeps the labels equally long: " ( 9:05)" and "
    // (12:05)".
    return (parts->hour >= 10 ? QStringLiteral(" (") : QStringLiteral(" ( ")) + QString::number(parts->hour) +
           QLatin1Char(':') + minute + QLatin1Char(')');
}

QString LevelText(double value, int16_t decimals)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 5, 4, decimals);
}

double MonthStart(int year, int month, int months)
{
    // Months are counted from year 0, so the division carries over year ends: November 2023 plus 3
    // is 24289, which gives year 2024, remainder 1, hence February.
    const int index = year * 12 + (month - 1) + months;
    return double(OleDate::DayNumber(index / 12, index % 12 + 1, 1));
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
    const int first = yearData.StartYear;
    // Worked out before the loop, which overwrites StartYear. With 0 report years, last is below
    // first and nothing is printed.
    const int last = first + ReportYears() - 1;
    const ReportRun run(WaterReports::ReportYear, first, yearData.StartMonth, last - first + 1);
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
    const int n = ReportMonths() - 1;
    // Copies of the first month, because the loop overwrites both fields. Counting offset i from
    // the changed fields would skip months: from November 2023, the third pass would give February
    // 2024 instead of January.
    const int16_t year = monthData.StartYear, month = monthData.StartMonth;
    const ReportRun run(WaterReports::ReportMonth, year, month, n + 1);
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
