#include "reports/water/WaterLRptModule.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>

namespace WaterLRptModule {

namespace {

WaterListTable table;

int32_t ReadingCount(const WaterGaugeRecord& gauge)
{
    return int32_t(std::clamp<int64_t>(gauge.PointCount, 0, int64_t(gauge.Points.size())));
}

// Higher water: the larger elevation, or the smaller depth.
bool Higher(double a, double b)
{
    return table.LevelKind == 1 ? a > b : a < b;
}

// Keeps the level when it is strictly better by the daily kind (0 higher, 1 lower water).
inline void Keep(double& level, double& date, double candidate, double candidateDate)
{
    const bool better = table.DailyKind == 0 ? Higher(candidate, level) : Higher(level, candidate);
    if (level == MissingValue || better) {
        level = candidate;
        date = candidateDate;
    }
}

// std::floor and std::nearbyint without the library calls, for every reading:
// a date converts to a whole number exactly, and adding 1.5 x 2^52 rounds a
// number below 2^51 in size to a whole one the same way, to even.
double WholeBelow(double x)
{
    if (!(std::fabs(x) < 4.0e18))
        return std::floor(x);
    const double whole = double(int64_t(x));
    return whole > x ? whole - 1 : whole;
}

double NearestWhole(double x)
{
    constexpr double Shift = 6755399441055744.0;
    if (!(std::fabs(x) < 2251799813685248.0))
        return std::nearbyint(x);
    return (x + Shift) - Shift;
}

// The clock hour of a date as its text shows it (the time rounded to the second).
int HourOf(double date)
{
    const double seconds = NearestWhole((date - WholeBelow(date)) * 86400.0);
    // A whole number of seconds from 0 to 86400: the integer quotient is the hour.
    return std::clamp(int(seconds) / 3600, 0, 23);
}

void CountTickedGauges()
{
    table.TickedCount = 0;
    bool timed = false;
    for (size_t i = 0; i < table.WaterListRows.size(); ++i) {
        if (table.WaterListRows[i].Ticked != -1)
            continue;
        ++table.TickedCount;
        if (i < WaterModule::WaterRecords.size() && WaterModule::WaterRecords[i].InputInterval != 0)
            timed = true;
    }
    table.TimeNote = (timed ? 1 : 0) + (table.DailyKind == 2 ? 2 : 0);
}

// The best reading of each clock hour of one day, before the day takes the
// best of its hours.
struct DayHours {
    std::array<double, 24> Levels;
    std::array<double, 24> Dates;
    DayHours() { Reset(); }
    void Reset()
    {
        Levels.fill(MissingValue);
        Dates.fill(NoDate);
    }
};

// Takes one usable reading into its day.
inline void TakeReading(WaterListDay& day, DayHours& hours, bool daily, double level, double date)
{
    day.HasData = -1;
    if (table.DailyKind == 2) {
        day.Level = day.ReadingCount == 0 ? level : day.Level + level;
        ++day.ReadingCount;
        day.LevelDate = date;
    } else if (daily) {
        Keep(day.Level, day.LevelDate, level, date);
    } else {
        const int h = HourOf(date);
        Keep(hours.Levels[size_t(h)], hours.Dates[size_t(h)], level, date);
    }
}

// Once a day has all its readings: its date, and its level from its hours or its mean.
void FinishDay(WaterListDay& day, const DayHours& hours)
{
    day.DayDate = table.StartDate + day.Index;
    if (table.DailyKind == 2) {
        if (day.ReadingCount > 0)
            day.Level /= day.ReadingCount;
        return;
    }
    for (int h = 0; h < 24; ++h)
        if (hours.Levels[size_t(h)] != MissingValue)
            Keep(day.Level, day.LevelDate, hours.Levels[size_t(h)], hours.Dates[size_t(h)]);
}

// The usable readings of a gauge in the period, each with its level and day index.
template <class Take>
void ForEachUsableReading(const WaterGaugeRecord& gauge, double elevation, Take&& take)
{
    const int32_t count = ReadingCount(gauge);
    for (int32_t k = 0; k < count; ++k) {
        const ObservationPoint& point = gauge.Points[size_t(k)];
        if (!(point.date < table.EndDate + 1 - 0.00001) || point.value == MissingValue ||
            point.date < table.StartDate)
            continue;
        double level = WaterModule::AdjustWaterLevel(gauge.PipeType, point.value, gauge.Header.PipeHeight);
        if (table.LevelKind == 1)
            level = elevation - level;
        const double offset = point.date - table.StartDate;
        // Not before the period's start: the conversion is the floor.
        int32_t d = int32_t(offset);
        if (offset - d > 0.999999)
            ++d;
        if (!take(d, level, point.date))
            return;
    }
}

// Readings in date order keep each day's together: one pass appends the days
// as they come. False, with the row's days undone, on a reading of an earlier day.
bool CollectDaysInOrder(WaterListRow& row, const WaterGaugeRecord& gauge, double elevation)
{
    const bool daily = gauge.InputInterval == 0;
    DayHours hours;
    bool inOrder = true;
    ForEachUsableReading(gauge, elevation, [&](int32_t d, double level, double date) {
        if (row.Days.empty() || row.Days.back().Index < d) {
            if (!row.Days.empty()) {
                FinishDay(row.Days.back(), hours);
                hours.Reset();
            }
            row.Days.push_back(WaterListDay{.Index = d});
        } else if (row.Days.back().Index != d) {
            inOrder = false;
            return false;
        }
        TakeReading(row.Days.back(), hours, daily, level, date);
        return true;
    });
    if (!inOrder) {
        row.Days.clear();
        return false;
    }
    if (!row.Days.empty())
        FinishDay(row.Days.back(), hours);
    return true;
}

// Readings out of date order: each day gathers its readings wherever they are.
void CollectDaysByIndex(WaterListRow& row, const WaterGaugeRecord& gauge, double elevation)
{
    const bool daily = gauge.InputInterval == 0;
    std::map<int32_t, std::pair<WaterListDay, DayHours>> days;
    ForEachUsableReading(gauge, elevation, [&](int32_t d, double level, double date) {
        auto& [day, hours] = days.try_emplace(d, WaterListDay{.Index = d}, DayHours{}).first->second;
        TakeReading(day, hours, daily, level, date);
        return true;
    });
    row.Days.reserve(days.size());
    for (auto& [d, entry] : days) {
        FinishDay(entry.first, entry.second);
        row.Days.push_back(entry.first);
    }
}

void CollectReadings()
{
    const size_t n = std::min(table.WaterListRows.size(), WaterModule::WaterRecords.size());
    for (size_t i = 0; i < n; ++i) {
        WaterListRow& row = table.WaterListRows[i];
        const WaterGaugeRecord& gauge = WaterModule::WaterRecords[i];
        const double elevation = gauge.Header.Position.Elevation;
        if (row.Unreadable || (table.LevelKind == 1 && elevation == MissingValue))
            continue;
        if (!CollectDaysInOrder(row, gauge, elevation))
            CollectDaysByIndex(row, gauge, elevation);
    }
}

void FindExtremes()
{
    for (WaterListRow& row : table.WaterListRows) {
        double largest = MissingValue, smallest = MissingValue;
        std::vector<int32_t> largestDays, smallestDays;
        for (const WaterListDay& day : row.Days) {
            if (day.Level == MissingValue)
                continue;
            const int32_t d = day.Index;
            if (largestDays.empty() || day.Level > largest) {
                largest = day.Level;
                largestDays = {d};
            } else if (day.Level == largest) {
                largestDays.push_back(d);
            }
            if (smallestDays.empty() || day.Level < smallest) {
                smallest = day.Level;
                smallestDays = {d};
            } else if (day.Level == smallest) {
                smallestDays.push_back(d);
            }
        }
        const bool elevation = table.LevelKind == 1;
        row.MaxLevel = elevation ? largest : smallest;
        row.MaxDays = elevation ? largestDays : smallestDays;
        row.MinLevel = elevation ? smallest : largest;
        row.MinDays = elevation ? smallestDays : largestDays;
        row.MaxDayCount = int32_t(row.MaxDays.size());
        row.MinDayCount = int32_t(row.MinDays.size());
    }
}

void CalcAverages()
{
    for (WaterListRow& row : table.WaterListRows) {
        row.AvgLevel = MissingValue;
        double sum = 0;
        const WaterListDay* first = nullptr;
        const WaterListDay* previous = nullptr;
        for (const WaterListDay& day : row.Days) {
            if (day.HasData != -1 || day.Level == MissingValue)
                continue;
            if (!first) {
                first = &day;
                sum = day.Level;
            } else {
                const double gap = std::floor(day.DayDate - previous->DayDate - 1);
                sum += gap * (previous->Level + day.Level) / 2 + day.Level;
            }
            previous = &day;
        }
        if (!first)
            continue;
        const double span = std::floor(previous->DayDate - first->DayDate + 1);
        if (span > 0)
            row.AvgLevel = TsSheetFrame::RoundByText(sum / span, table.Decimals);
    }
}

// The union of the ticked rows' days, merged row by row as each is in order.
void CountTickedDataDays()
{
    std::vector<int32_t> days, merged, rowDays;
    for (const WaterListRow& row : table.WaterListRows) {
        if (row.Ticked != -1)
            continue;
        rowDays.clear();
        for (const WaterListDay& day : row.Days)
            if (day.HasData == -1)
                rowDays.push_back(day.Index);
        merged.clear();
        merged.reserve(days.size() + rowDays.size());
        std::set_union(days.begin(), days.end(), rowDays.begin(), rowDays.end(), std::back_inserter(merged));
        days.swap(merged);
    }
    table.TickedDataDays = std::move(days);
    table.DataDayCount = int32_t(table.TickedDataDays.size());
}

QString KindWord()
{
    static const QString words[] = {QStringLiteral("最高水位"), QStringLiteral("最低水位"), QStringLiteral("平均水位")};
    return words[std::clamp<int>(table.DailyKind, 0, 2)];
}

} // namespace

const WaterListDay* WaterListRow::Day(int32_t d) const
{
    const auto it = std::lower_bound(Days.begin(), Days.end(), d,
                                     [](const WaterListDay& day, int32_t index) { return day.Index < index; });
    return it == Days.end() || it->Index != d ? nullptr : &*it;
}

WaterListTable& Table()
{
    return table;
}

void PrepareDataList()
{
    table.DayCount = int64_t(std::floor(table.EndDate - table.StartDate)) + 1;
    table.WaterListRows.assign(WaterModule::WaterRecords.size(), WaterListRow{});
    table.TickedDataDays.clear();
    table.TickedCount = 0;
    table.DataDayCount = 0;
}

void ClearDataList()
{
    table.WaterListRows.clear();
    table.WaterListRows.shrink_to_fit();
    table.TickedDataDays.clear();
    table.TickedDataDays.shrink_to_fit();
}

void CalcDataList()
{
    // A row prepared earlier is computed afresh from the gauges as they are now.
    for (WaterListRow& row : table.WaterListRows) {
        row.Days.clear();
        row.MaxDays.clear();
        row.MinDays.clear();
    }
    CountTickedGauges();
    CollectReadings();
    FindExtremes();
    CalcAverages();
    CountTickedDataDays();
}

QString GetLevelNote()
{
    return QStringLiteral("(出力する水位は観測日ごとの") + KindWord() + QStringLiteral("です)");
}

QString GetListLevelNote()
{
    return QStringLiteral("(一覧表に出力される水位は、観測日ごとの") + KindWord() + QStringLiteral("データに基づきます)");
}

int64_t ListRowPages(int64_t dataDays, int32_t first)
{
    return TsSheetFrame::PageCount(dataDays, first, 50);
}

int64_t ListColumnGroups(int64_t ticked)
{
    return ticked <= 0 ? 0 : (ticked + 3) / 4;
}

int32_t ListFirstRows(bool withLowest)
{
    return withLowest ? 40 : 42;
}

int64_t ListPages(int64_t dataDays, int64_t ticked, bool summaryOnly, bool withLowest)
{
    if (summaryOnly)
        return TsSheetFrame::PageCount(ticked, SummaryFirstRows, 50);
    return std::max<int64_t>(ListColumnGroups(ticked) * ListRowPages(dataDays, ListFirstRows(withLowest)), 1);
}

void BuildDataList(PrintDocument& control, int16_t left, int16_t top, QWidget* owner)
{
    if (table.SummaryOnly)
        BuildMaxListPages(control, left, top, table.ListStyle == 1);
    else
        BuildListPages(control, left, top, owner, table.ListStyle == 1);
}

} // namespace WaterLRptModule
