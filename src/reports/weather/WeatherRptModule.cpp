/*
 * Computes the weather calculation sheet in one work table shared by the whole module, so only one
 * sheet can be in progress at a time. PrepareCalcSheet sizes the table, SetRowSelected enters the
 * ticks, and CalcSheetValues derives group marks, running totals and period statistics, each step
 * using the one before. SheetLines then turns the ticked rows into printed lines, and
 * SheetPageCount turns those into pages. The gauge and the period come from the global state of
 * PrintModule. The functions at the end supply captions, units and coordinate texts.
 */
#include "reports/weather/WeatherRptModule.h"

#include "common/MathModule.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "instruments/weather/WeatherModule.h"
#include "print/PrintHeader.h"
#include "print/PrintModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <algorithm>
#include <cmath>

namespace WeatherRptModule {

namespace {

using namespace TsSheetFrame;

constexpr int32_t FirstPageLines = 40;
constexpr int32_t OtherPageLines = 50;

WeatherSheetTable table;

// Searches again on every call, by PrintItemName and table.Kind, so both must be set first and no
// pointer is kept between the steps.
const WeatherGaugeRecord* Gauge()
{
    const int32_t index = WeatherModule::FindWeatherGauge(table.Kind, PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return nullptr;
    return &WeatherModule::WeatherRecords[size_t(index)];
}

int32_t ReadingCount(const WeatherGaugeRecord& gauge)
{
    return int32_t(std::min<int64_t>(std::max(gauge.PointCount, 0), int64_t(gauge.Points.size())));
}

// The print period as row indexes of the table; first > last when there is none.
std::pair<int32_t, int32_t> Period()
{
    const WeatherPrintSettings& s = PrintModule::WeatherPrintSetting;
    // The pair 0 and -1 makes a loop from first to last run zero times, so callers need no check
    // of their own.
    if (table.RowCount <= 0 || s.StartIndex < 0 || s.EndIndex < 0)
        return {0, -1};
    // The settings may reach past the table: with 20 rows, a period of 5 to 30 becomes 5 to 19.
    return {std::min(s.StartIndex, table.RowCount - 1), std::min(s.EndIndex, table.RowCount - 1)};
}

bool Ticked(const WeatherSheetRow& row) { return row.Selected != 0; }

// Months are numbered through the years, so the same month of two years never shares a key:
// December 2023 gives 24288 and January 2024 gives 24289. A date that cannot be split gets the
// smallest integer, a key of its own.
int32_t GroupKey(double date, bool perYear)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return std::numeric_limits<int32_t>::min();
    return perYear ? parts->year : parts->year * 12 + parts->month;
}

} // namespace

const WeatherSheetTable& SheetTable() { return table; }

void PrepareCalcSheet(int16_t kind)
{
    // Must come first, as Gauge searches by this kind.
    table.Kind = kind;
    const WeatherGaugeRecord* gauge = Gauge();
    table.RowCount = gauge ? ReadingCount(*gauge) : 0;
    table.PeriodMax = MissingValue;
    table.PeriodMean = MissingValue;
    table.PeriodMaxDate = NoDate;
    // Marks the count as not yet made, unlike a counted 0. Being negative, it also makes
    // CalcPeriodStats stop early.
    table.SelectedCount = WeatherSheetTable::NotCounted;
    table.Rows.assign(size_t(table.RowCount), WeatherSheetRow{});
}

void SetRowSelected(int16_t flag, int32_t index)
{
    // An index outside the table is ignored; any flag other than 0 counts as a tick.
    if (index >= 0 && index < table.RowCount)
        table.Rows[size_t(index)].Selected = flag;
}

void CalcSheetValues()
{
    const WeatherGaugeRecord* gauge = Gauge();
    if (!gauge || ReadingCount(*gauge) <= 0 || table.RowCount <= 0)
        return;
    // The order is fixed: the totals need the group marks set by FillSheetRows, and the statistics
    // need both the selected count and the filled rows.
    CountSelectedRows();
    FillSheetRows();
    CalcCumulative();
    CalcPeriodStats();
}

void CountSelectedRows()
{
    const auto [first, last] = Period();
    int32_t count = 0;
    for (int32_t i = first; i <= last; ++i)
        count += Ticked(table.Rows[size_t(i)]) ? 1 : 0;
    table.SelectedCount = count;
}

// Copies the readings into the rows, then marks where each group of ticked rows begins and ends. A
// group is a run of ticked rows with the same month or year; unticked rows between them do not
// break it.
void FillSheetRows()
{
    const WeatherGaugeRecord* gauge = Gauge();
    if (!gauge)
        return;
    const int32_t readings = ReadingCount(*gauge);
    for (int32_t i = 0; i < table.RowCount; ++i) {
        WeatherSheetRow& row = table.Rows[size_t(i)];
        // The table keeps the size it was prepared with; if the gauge has fewer readings by now,
        // the remaining rows become undated and without a value.
        if (i < readings) {
            row.Date = gauge->Points[size_t(i)].date;
            row.Value = gauge->Points[size_t(i)].value;
        } else {
            row.Date = NoDate;
            row.Value = MissingValue;
        }
        row.GroupMark = WeatherMarkNone;
    }
    if (table.Kind == KindTemperature)
        return;
    const auto [first, last] = Period();
    const bool perYear = PrintModule::WeatherPrintSetting.SumUnit != 0;
    WeatherSheetRow* previous = nullptr;
    int32_t previousKey = 0;
    // Whether a row ends its group is known only at the next ticked row or after the loop. Ticks
    // on 30 January, 31 January and 1 February are first marked First, Inner, First; closing turns
    // them into First, Last, Sole.
    const auto close = [](WeatherSheetRow& row) {
        row.GroupMark = row.GroupMark == WeatherMarkFirst ? WeatherMarkSole : WeatherMarkLast;
    };
    for (int32_t i = first; i <= last; ++i) {
        WeatherSheetRow& row = table.Rows[size_t(i)];
        if (!Ticked(row))
            continue;
        const int32_t key = GroupKey(row.Date, perYear);
        if (!previous) {
            row.GroupMark = WeatherMarkFirst;
        } else if (key == previousKey) {
            row.GroupMark = WeatherMarkInner;
        } else {
            row.GroupMark = WeatherMarkFirst;
            close(*previous);
        }
        previous = &row;
        previousKey = key;
    }
    if (previous)
        close(*previous);
}

void CalcCumulative()
{
    if (table.Kind == KindTemperature) {
        // Each change is taken from the latest usable reading, ticked or not: 10, missing, 12.5
        // give 0, missing, 2.5.
        const WeatherSheetRow* previous = nullptr;
        for (WeatherSheetRow& row : table.Rows) {
            row.Cumulative = MissingValue;
            if (row.Date == NoDate || row.Value == MissingValue)
                continue;
            row.Cumulative = previous ? row.Value - previous->Value : 0.0;
            previous = &row;
        }
        return;
    }
    // Points to the row holding the latest running total. Starting at row 0 keeps it from being
    // null inside the loop.
    WeatherSheetRow* last = table.Rows.empty() ? nullptr : &table.Rows[0];
    for (WeatherSheetRow& row : table.Rows) {
        if (row.Date == NoDate) {
            row.Cumulative = MissingValue;
            continue;
        }
        switch (row.GroupMark) {
        case WeatherMarkFirst:
        case WeatherMarkSole:
            row.Cumulative = row.Value;
            last = &row;
            break;
        case WeatherMarkInner:
        case WeatherMarkLast:
            // A gap does not end the sum, because last stays on the row before it: 5, missing, 3
            // give 5, missing, 8. If the group's first value is missing, the sum starts at the
            // next one present.
            if (row.Value == MissingValue) {
                row.Cumulative = MissingValue;
                break;
            }
            row.Cumulative = last->Cumulative == MissingValue ? row.Value : last->Cumulative + row.Value;
            last = &row;
            break;
        // Rows that are unticked or outside the period carry no mark and get no total.
        default:
            row.Cumulative = MissingValue;
            break;
        }
    }
}

void CalcPeriodStats()
{
    table.PeriodMax = MissingValue;
    table.PeriodMean = MissingValue;
    table.PeriodMaxDate = NoDate;
    if (table.SelectedCount <= 0)
        return;
    const auto [first, last] = Period();
    int64_t n = 0;
    double sum = 0;
    double firstDated = NoDate, lastDated = NoDate;
    for (int32_t i = first; i <= last; ++i) {
        const WeatherSheetRow& row = table.Rows[size_t(i)];
        // The dates are taken before the tick filter, so unticked rows at the ends of the period
        // still widen the span used for the mean.
        if (row.Date != NoDate) {
            if (firstDated == NoDate)
                firstDated = row.Date;
            lastDated = row.Date;
        }
        if (!Ticked(row) || row.Value == MissingValue)
            continue;
        ++n;
        sum += row.Value;
        // The first value must be taken unconditionally, as PeriodMax still holds the missing
        // marker. Equal maxima keep the earlier row's date.
        if (n == 1 || row.Value > table.PeriodMax) {
            table.PeriodMax = row.Value;
            table.PeriodMaxDate = row.Date;
        }
    }
    if (n == 0) {
        table.PeriodMax = MissingValue;
        table.PeriodMaxDate = NoDate;
        return;
    }
    // The calendar days between the period's first and last dated readings: an
    // undated end row would count the days back to the year 100.
    const double days = firstDated == NoDate ? 0 : std::floor(lastDated - firstDated + 1);
    // Divides by the days or the number of values, whichever is larger. Ten readings adding up to
    // 45 in a period from 1 to 30 March give 45 / 30 = 1.5, while 48 hourly readings over two days
    // are divided by 48.
    table.PeriodMean = RoundByText(sum / std::max(days, double(n)), 2);
}

void ClearSheetValues()
{
    table.Rows.clear();
    table.Rows.shrink_to_fit();
    // With no rows Period is empty and SetRowSelected ignores every index until the table is
    // prepared again.
    table.RowCount = 0;
}

std::vector<WeatherSheetLine> SheetLines()
{
    std::vector<WeatherSheetLine> lines;
    const auto [first, last] = Period();
    double saved = 0;
    for (int32_t i = first; i <= last; ++i) {
        const WeatherSheetRow& row = table.Rows[size_t(i)];
        if (!Ticked(row))
            continue;
        lines.push_back({i, false, MissingValue});
        if (table.Kind == KindTemperature)
            continue;
        // Keeps the latest total present, so a group running 5, 8, missing still totals 8. The
        // first row of a group overwrites it even when missing, or the previous group's total
        // would carry over.
        if (row.GroupMark == WeatherMarkFirst || row.GroupMark == WeatherMarkSole || row.Cumulative != MissingValue)
            saved = row.Cumulative;
        if (row.GroupMark == WeatherMarkLast || row.GroupMark == WeatherMarkSole)
            lines.push_back({i, true, saved});
    }
    return lines;
}

int64_t SheetPageCount(const std::vector<WeatherSheetLine>& lines)
{
    const int64_t count = int64_t(lines.size());
    int64_t pages = PageCount(count, FirstPageLines, OtherPageLines);
    // With 36 ticked rows in 4 months there are 40 lines, which fill the first page; if the period
    // goes on after the last ticked row, the result is 2 pages instead of 1. The test for count
    // also protects lines.back().
    if (table.Kind != KindTemperature && count > 0 && count == FirstPageLines + OtherPageLines * (pages - 1) &&
        lines.back().Row < Period().second)
        ++pages;
    return pages;
}

int64_t CalcSheetPages()
{
    // Leaves the computed values in the table; the ticks must have been entered before.
    CalcSheetValues();
    return SheetPageCount(SheetLines());
}

QString KindName(int16_t kind)
{
    switch (kind) {
    case 8: return QStringLiteral("積雪量");
    case 9: return QStringLiteral("融雪量");
    case 10: return QStringLiteral("気温");
    default: return QStringLiteral("降水量");
    }
}

QString MaxTitle(int16_t kind)
{
    return kind == KindTemperature ? QStringLiteral("最高気温") : QStringLiteral("最大") + KindName(kind);
}

QString MeanTitle(int16_t kind)
{
    return QStringLiteral("平均") + KindName(kind);
}

QString CumulativeTitle(int16_t kind)
{
    return kind == KindTemperature ? QStringLiteral("前回気温差") : QStringLiteral("累積") + KindName(kind);
}

QString RateUnit(int16_t kind, const QString& unit, int16_t interval)
{
    if (kind == KindTemperature)
        return QStringLiteral("(%1)").arg(unit);
    // Both texts are put in by one arg call, so a percent sign followed by a digit inside the unit
    // is not taken for a placeholder.
    return QStringLiteral("(%1%2)").arg(unit, interval != 0 ? QStringLiteral("/時") : QStringLiteral("/日"));
}

QString TotalUnit(const QString& unit)
{
    return QStringLiteral("(%1)").arg(unit);
}

QStringList SheetLiteralKeys()
{
    return TsSheetFrame::UserTextKeys() << QStringLiteral("strWeatherName") << QStringLiteral("strKansokuName");
}

WeatherCoordTexts CoordTexts(const WeatherPrintSettings& s)
{
    if (s.CoordType != 1) {
        const auto metres = [](double v) {
            return TypeModule::FormatNumberOrBlank(v, MissingValue, 0, 4, 3) + QStringLiteral("  m");
        };
        return {QStringLiteral("Ｘ"), metres(s.CoordX), QStringLiteral("Ｙ"), metres(s.CoordY)};
    }
    // One decision serves both angles so that they look alike: with 30 and 12.5 seconds both are
    // written in the fractional form.
    const bool whole = MathModule::IsWholeNumber(s.LatSec) && MathModule::IsWholeNumber(s.LonSec);
    const auto angle = [whole](int16_t deg, int16_t min, double sec) {
        // The conversion brings a missing value back to exactly MissingInt16, which the formatter
        // compares with.
        const QString seconds = whole ? TypeModule::FormatIntOrBlank(int16_t(std::nearbyint(sec)), MissingInt16, 2, 2)
                                      : TypeModule::FormatNumberOrBlank(sec, MissingInt16, 2, 2, 4);
        return TypeModule::FormatIntOrBlank(deg, MissingInt16, 3, 3) + QStringLiteral("度") +
               TypeModule::FormatIntOrBlank(min, MissingInt16, 2, 2) + QStringLiteral("分") + seconds +
               QStringLiteral("秒");
    };
    return {QStringLiteral("北緯"), angle(s.LatDeg, s.LatMin, s.LatSec), QStringLiteral("東経"),
            angle(s.LonDeg, s.LonMin, s.LonSec)};
}

} // namespace WeatherRptModule
