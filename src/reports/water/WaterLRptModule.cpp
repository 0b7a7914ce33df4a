#include "reports/water/WaterLRptModule.h"

#include "common/ReadAhead.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/water/WaterModule.h"
#include "reports/timeseries/TsSheetFrame.h"

#include <algorithm>
#include <array>
#include <bit>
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

// What a pass over one gauge's readings needs of the table and the gauge,
// taken once: the loop over the readings then reads nothing else.
struct ReadingRule {
    double Start = 0;
    // Readings from here on are past the period's last day.
    double End = 0;
    bool Elevations = false;
    double Elevation = 0;
    bool PipeOffset = false;
    double PipeHeight = 0;
    int16_t DailyKind = 0;
    // Daily readings: no hour takes its best first.
    bool Daily = false;
    // The better level is the larger one: the higher elevation, or the lower
    // water by depth (see Keep).
    bool Larger = false;
};

ReadingRule RuleOf(const WaterGaugeRecord& gauge, double elevation)
{
    ReadingRule rule;
    rule.Start = table.StartDate;
    rule.End = table.EndDate + 1 - 0.00001;
    rule.Elevations = table.LevelKind == 1;
    rule.Elevation = elevation;
    rule.PipeOffset = gauge.PipeType != 0;
    rule.PipeHeight = gauge.Header.PipeHeight;
    rule.DailyKind = table.DailyKind;
    rule.Daily = gauge.InputInterval == 0;
    // Kind 0 keeps the higher water (the larger elevation, the smaller
    // depth), any other kind the lower.
    rule.Larger = (table.DailyKind == 0) == rule.Elevations;
    return rule;
}

// Keeps the level when it is unset or the candidate is strictly better.
inline void Keep(double& level, double& date, double candidate, double candidateDate, bool larger)
{
    const bool better = larger ? candidate > level : candidate < level;
    if (level == MissingValue || better) {
        level = candidate;
        date = candidateDate;
    }
}

// std::floor without the library call: a date converts to a whole number exactly.
double WholeBelow(double x)
{
    if (!(std::fabs(x) < 4.0e18))
        return std::floor(x);
    const double whole = double(int64_t(x));
    return whole > x ? whole - 1 : whole;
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
// best of its hours. Only the hours that took a reading are visited again.
struct DayHours {
    std::array<double, 24> Levels;
    std::array<double, 24> Dates;
    uint32_t Held = 0;
    // The midnights before and after the last reading: most readings share them with the one before.
    double Midnight = 0;
    double NextMidnight = 1;

    DayHours()
    {
        Levels.fill(MissingValue);
        Dates.fill(NoDate);
    }

    // The clock hour of a date as its text shows it (the time rounded to the second).
    int HourOf(double date)
    {
        if (!(date >= Midnight && date < NextMidnight)) {
            Midnight = WholeBelow(date);
            NextMidnight = Midnight + 1;
        }
        // Seconds from 0 to 86400, rounded to even as std::nearbyint does: adding
        // 1.5 x 2^52 leaves no fraction, and taking it off again is exact.
        constexpr double Shift = 6755399441055744.0;
        const double seconds = ((date - Midnight) * 86400.0 + Shift) - Shift;
        // A whole number of seconds: the integer quotient is the hour.
        return int(std::min(uint32_t(seconds) / 3600, 23u));
    }
};

// The level a reading's value lists as: below ground (see
// WaterModule::AdjustWaterLevel), then as an elevation.
inline double LevelOf(const ReadingRule& rule, double value)
{
    const double depth = rule.PipeOffset ? value + rule.PipeHeight : value;
    return rule.Elevations ? rule.Elevation - depth : depth;
}

// The level of a usable reading of the period; false for any other.
inline bool UsableLevel(const ReadingRule& rule, const ObservationPoint& point, double& level)
{
    if (!(point.date < rule.End) || point.value == MissingValue || point.date < rule.Start)
        return false;
    level = LevelOf(rule, point.value);
    return true;
}

// The day index of a date of the period.
inline int32_t DayIndex(const ReadingRule& rule, double date)
{
    const double offset = date - rule.Start;
    // Not before the period's start: the conversion is the floor.
    int32_t d = int32_t(offset);
    if (offset - d > 0.999999)
        ++d;
    return d;
}

// The level and the day index of a usable reading of the period; false for any other.
inline bool UsableReading(const ReadingRule& rule, const ObservationPoint& point, double& level, int32_t& d)
{
    if (!UsableLevel(rule, point, level))
        return false;
    d = DayIndex(rule, point.date);
    return true;
}

// A date up to which every date of the period from one of day `d` on is of
// day d too, as the day index grows with the date: readings between a day's
// first and this date need not be placed again. Minus infinity where no such
// date is found in a few steps, so that each reading is placed.
double LastDateOfDay(const ReadingRule& rule, int32_t d)
{
    if (d < 0 || d > (1 << 30))
        return -HUGE_VAL;
    double last = rule.Start + d + 0.999999;
    for (int step = 0; step < 8; ++step) {
        if (DayIndex(rule, last) <= d)
            return last;
        last = std::nextafter(last, -HUGE_VAL);
    }
    return -HUGE_VAL;
}

// Takes one usable reading into its day.
inline void TakeReading(const ReadingRule& rule, WaterListDay& day, DayHours& hours, double level, double date)
{
    day.HasData = -1;
    if (rule.DailyKind == 2) {
        day.Level = day.ReadingCount == 0 ? level : day.Level + level;
        ++day.ReadingCount;
        day.LevelDate = date;
    } else if (rule.Daily) {
        Keep(day.Level, day.LevelDate, level, date, rule.Larger);
    } else {
        const int h = hours.HourOf(date);
        Keep(hours.Levels[size_t(h)], hours.Dates[size_t(h)], level, date, rule.Larger);
        hours.Held |= 1u << h;
    }
}

// Once a day has all its readings: its date, and its level from its hours
// or its mean. The hours are left empty for the next day.
void FinishDay(const ReadingRule& rule, WaterListDay& day, DayHours& hours)
{
    day.DayDate = rule.Start + day.Index;
    if (rule.DailyKind == 2) {
        if (day.ReadingCount > 0)
            day.Level /= day.ReadingCount;
        return;
    }
    // In hour order, as the earlier of equal hours is kept.
    for (uint32_t held = hours.Held; held != 0; held &= held - 1) {
        const auto h = size_t(std::countr_zero(held));
        if (hours.Levels[h] != MissingValue)
            Keep(day.Level, day.LevelDate, hours.Levels[h], hours.Dates[h], rule.Larger);
        hours.Levels[h] = MissingValue;
        hours.Dates[h] = NoDate;
    }
    hours.Held = 0;
}

// Readings in date order keep each day's together: one pass appends the days
// as they come. False, with the row's days undone, on a reading of an earlier day.
bool CollectDaysInOrder(WaterListRow& row, const WaterGaugeRecord& gauge, const ReadingRule& shared)
{
    // A copy of its own, which the writes to the days cannot alias.
    const ReadingRule rule = shared;
    const ObservationPoint* const points = gauge.Points.data();
    const int32_t count = ReadingCount(gauge);
    std::vector<WaterListDay>& days = row.Days;
    DayHours hours;
    for (int32_t k = 0; k < count; ++k) {
        ReadAhead(points, k, count);
        double level = 0;
        int32_t d = 0;
        if (!UsableReading(rule, points[k], level, d))
            continue;
        if (days.empty() || days.back().Index < d) {
            if (!days.empty())
                FinishDay(rule, days.back(), hours);
            days.push_back(WaterListDay{.Index = d});
        } else if (days.back().Index != d) {
            days.clear();
            return false;
        }
        TakeReading(rule, days.back(), hours, level, points[k].date);
    }
    if (!days.empty())
        FinishDay(rule, days.back(), hours);
    return true;
}

// The readings after one that the open day took as it came, for as long as
// each is of the period and the day, in date order within its calendar day
// and a plain number: those are taken the same way, in a loop that reads
// nothing else, as most of a day's readings are. Returns the first reading
// left to the whole pass, which decides it as before.
template <bool Larger>
int32_t TakeDatedRun(const ReadingRule& rule, const ObservationPoint* points, int32_t k, int32_t count,
                     double lastDate, double nextMidnight, double& previous, double& level, double& levelDate)
{
    // Past the reading before, below both and up to the day's last date, a
    // date is in the period, the open day and the calendar day of its first.
    const double below = std::min(rule.End, nextMidnight);
    double last = previous;
    for (; k < count; ++k) {
        ReadAhead(points, k, count);
        const double date = points[k].date;
        if (!(date >= last && date < below && date <= lastDate))
            break;
        // Values and levels above the missing marker are plain numbers; the
        // pass decides any other as before.
        const double value = points[k].value;
        if (!(value > MissingValue)) {
            if (value == MissingValue)
                continue;
            break;
        }
        const double reading = LevelOf(rule, value);
        if (!(reading > MissingValue))
            break;
        Keep(level, levelDate, reading, date, Larger);
        last = date;
    }
    previous = last;
    return k;
}

// CollectDaysInOrder for timed readings, each day the best of its hours' bests.
// The readings of a day come in date order within one calendar day as a rule,
// and so their hours in hour order: the first best of the hours' first bests
// is then the first best of the readings, taken as they come without their
// hours. A reading out of that order, or a level that compares as no number
// does, sends its day to the hours apart, gathered again from its first reading.
template <bool Larger>
bool CollectHoursInOrder(WaterListRow& row, const WaterGaugeRecord& gauge, const ReadingRule& shared)
{
    const ReadingRule rule = shared;
    const ObservationPoint* const points = gauge.Points.data();
    const int32_t count = ReadingCount(gauge);
    std::vector<WaterListDay>& days = row.Days;
    DayHours hours;
    // The day being gathered, from reading `first`; none while not open.
    bool open = false;
    int32_t index = 0, first = 0;
    // Dates from the day's first reading to `lastDate` are of the day.
    double firstDate = 0, lastDate = 0;
    bool apart = false;
    double level = MissingValue, levelDate = NoDate;
    // The reading before, and the midnights around the day's first.
    double previous = 0, midnight = 0, nextMidnight = 0;
    const auto close = [&] {
        WaterListDay day{.Index = index, .HasData = -1, .Level = level, .LevelDate = levelDate};
        if (apart)
            FinishDay(rule, day, hours);
        else
            day.DayDate = rule.Start + day.Index;
        days.push_back(day);
    };
    const auto takeApart = [&](double reading, double date) {
        const int h = hours.HourOf(date);
        Keep(hours.Levels[size_t(h)], hours.Dates[size_t(h)], reading, date, Larger);
        hours.Held |= 1u << h;
    };
    for (int32_t k = 0; k < count; ++k) {
        ReadAhead(points, k, count);
        const double date = points[k].date;
        double reading = 0;
        if (!UsableLevel(rule, points[k], reading))
            continue;
        const bool sameDay = open && date >= firstDate && date <= lastDate;
        if (!sameDay && (!open || index != DayIndex(rule, date))) {
            const int32_t d = DayIndex(rule, date);
            if (open && index > d) {
                days.clear();
                return false;
            }
            if (open)
                close();
            open = true;
            index = d;
            first = k;
            firstDate = date;
            lastDate = LastDateOfDay(rule, d);
            apart = false;
            level = MissingValue;
            levelDate = NoDate;
            previous = date;
            midnight = WholeBelow(date);
            nextMidnight = midnight + 1;
        }
        if (apart) {
            takeApart(reading, date);
            continue;
        }
        // NaN, or the missing marker that FinishDay passes over in an hour.
        const bool plain = reading == reading && reading != MissingValue;
        if (plain && date >= previous && date >= midnight && date < nextMidnight) {
            Keep(level, levelDate, reading, date, Larger);
            previous = date;
            k = TakeDatedRun<Larger>(rule, points, k + 1, count, lastDate, nextMidnight, previous, level, levelDate) - 1;
            continue;
        }
        apart = true;
        for (int32_t j = first; j <= k; ++j) {
            double again = 0;
            int32_t same = 0;
            if (UsableReading(rule, points[j], again, same))
                takeApart(again, points[j].date);
        }
        level = MissingValue;
        levelDate = NoDate;
    }
    if (open)
        close();
    return true;
}

// Readings out of date order: each day gathers its readings wherever they are.
void CollectDaysByIndex(WaterListRow& row, const WaterGaugeRecord& gauge, const ReadingRule& rule)
{
    std::map<int32_t, std::pair<WaterListDay, DayHours>> days;
    const int32_t count = ReadingCount(gauge);
    for (int32_t k = 0; k < count; ++k) {
        const ObservationPoint& point = gauge.Points[size_t(k)];
        double level = 0;
        int32_t d = 0;
        if (!UsableReading(rule, point, level, d))
            continue;
        auto& [day, hours] = days.try_emplace(d, WaterListDay{.Index = d}, DayHours{}).first->second;
        TakeReading(rule, day, hours, level, point.date);
    }
    row.Days.reserve(days.size());
    for (auto& [d, entry] : days) {
        FinishDay(rule, entry.first, entry.second);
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
        const ReadingRule rule = RuleOf(gauge, elevation);
        // Each day takes a reading of the period: the days are held at once,
        // not grown and copied while the readings are taken.
        row.Days.reserve(size_t(std::clamp<int64_t>(table.DayCount, 0, ReadingCount(gauge))));
        bool inOrder = false;
        if (rule.DailyKind == 2 || rule.Daily)
            inOrder = CollectDaysInOrder(row, gauge, rule);
        else
            inOrder = rule.Larger ? CollectHoursInOrder<true>(row, gauge, rule) : CollectHoursInOrder<false>(row, gauge, rule);
        if (!inOrder)
            CollectDaysByIndex(row, gauge, rule);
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
