// The list of all water-level gauges: the work table's day values, extremes
// and averages, and the pages of the day-by-day and summary layouts.

#include "TemplateMarks.h"
#include "WaterReportFixture.h"

#include "PageTexts.h"

#include "RandomReadings.h"

#include "reports/water/WaterLRptModule.h"
#include "reports/water/detail/WorkbookNameFit.h"
#include "reports/water/detail/WorkbookNameType.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace {

using WaterLRptModule::Table;
using WaterLRptModule::WaterListDay;
using WaterLRptModule::WaterListRow;

class WaterListTest : public WaterReportFixture {
protected:
    // The list over days 0..days-1 of the chart's first day, every gauge ticked.
    void Prepare(int days, int16_t levelKind = 0, int16_t dailyKind = 0)
    {
        auto& t = Table();
        t.StartDate = ChartRecordingView::Day0;
        t.EndDate = ChartRecordingView::Day0 + days - 1;
        WaterLRptModule::PrepareDataList();
        for (auto& row : t.WaterListRows)
            row.Ticked = -1;
        t.LevelKind = levelKind;
        t.DailyKind = dailyKind;
        t.Decimals = 2;
        t.SummaryOnly = false;
        t.ListStyle = 0;
    }
    void Print()
    {
        PrintModule::PrintSheetByTitle(doc, QStringLiteral("孔内水位一覧表"), QString(), nullptr);
    }
    int Count(int page, const QString& text) const { return int(TextsOn(doc, page).count(text)); }
    PrintDocument doc;
};

TEST_F(WaterListTest, DayValuesByKindLevelAndOffset)
{
    struct Case {
        int16_t levelKind, dailyKind;
        double level;
    };
    const Case cases[] = {{0, 0, 2.85}, {0, 1, 3.20}, {1, 0, 97.15}, {1, 1, 96.80}, {0, 2, 3.025}};
    for (const Case& c : cases) {
        ClearWater();
        const int32_t i = AddWater(QStringLiteral("B-1"), {{1.25, 3.20}, {1.5, 2.85}});
        Gauge(i).Header.Position.Elevation = 100.0;
        Prepare(3, c.levelKind, c.dailyKind);
        WaterLRptModule::CalcDataList();
        const auto* day = Table().WaterListRows[0].Day(1);
        ASSERT_NE(day, nullptr);
        EXPECT_NEAR(day->Level, c.level, 1e-9) << c.levelKind << c.dailyKind;
        EXPECT_EQ(Table().WaterListRows[0].Day(0), nullptr) << "a day without readings takes no room";
    }
    // The level offset, as a depth and as an elevation.
    for (const int16_t kind : {0, 1}) {
        ClearWater();
        WaterGaugeRecord& gauge = Gauge(AddWater(QStringLiteral("B-1"), {{0, 2.0}}));
        gauge.PipeType = 1;
        gauge.Header.PipeHeight = 0.5;
        gauge.Header.Position.Elevation = 100.0;
        Prepare(1, kind);
        WaterLRptModule::CalcDataList();
        EXPECT_DOUBLE_EQ(Table().WaterListRows[0].Day(0)->Level, kind == 0 ? 2.5 : 97.5);
    }
    // Without an elevation a gauge has no elevations at all.
    ClearWater();
    AddWater(QStringLiteral("B-1"), {{0, 2.0}});
    Prepare(1, 1);
    WaterLRptModule::CalcDataList();
    EXPECT_EQ(Table().WaterListRows[0].MaxDayCount, 0);
    EXPECT_EQ(Table().WaterListRows[0].AvgLevel, MissingValue);
}

TEST_F(WaterListTest, ThePeriodEndsAndTheDaysAroundMidnight)
{
    const double second = 1.0 / 86400;
    AddWater(QStringLiteral("B-1"), {{0, 1.0}, {2 - second, 2.0}, {3 - 0.5 * second, 3.0}, {1 - 0.0000005, 4.0}}, 2);
    Prepare(3);
    WaterLRptModule::CalcDataList();
    const auto& row = Table().WaterListRows[0];
    EXPECT_DOUBLE_EQ(row.Day(0)->Level, 1.0) << "00:00 of the first day";
    EXPECT_DOUBLE_EQ(row.Day(1)->Level, 2.0) << "23:59:59 of a day";
    ASSERT_NE(row.Day(1), nullptr);
    EXPECT_EQ(row.Day(2), nullptr) << "half a second before the end is past it";
    EXPECT_NE(row.Day(1)->Level, 4.0) << "just before midnight counts for the next day, with a higher level there";
    EXPECT_EQ(Table().DataDayCount, 2);
}

TEST_F(WaterListTest, ExtremesAveragesAndNotes)
{
    // Days 1 and 4 at 2.00 and 5.00: (2 + 2 x 3.5 + 5) / 4.
    AddWater(QStringLiteral("B-1"), {{1, 2.0}, {4, 5.0}});
    // Equal highest water on days 3 and 9.
    AddWater(QStringLiteral("B-2"), {{3, 1.0}, {5, 2.0}, {9, 1.0}}, 1);
    // Daily averages of timed readings.
    AddWater(QStringLiteral("B-3"), {{0.1, 1.0}, {0.2, 2.0}, {0.3, 4.0}}, 2);
    Prepare(10);
    WaterLRptModule::CalcDataList();
    const auto& rows = Table().WaterListRows;
    EXPECT_DOUBLE_EQ(rows[0].AvgLevel, 3.5);
    EXPECT_EQ(rows[1].MaxDays, std::vector<int32_t>({3, 9}));
    EXPECT_EQ(rows[1].MinDays, std::vector<int32_t>({5}));
    EXPECT_EQ(Table().TimeNote, 1);
    EXPECT_EQ(Table().TickedCount, 3);

    Prepare(10, 0, 2);
    Table().WaterListRows[0].Ticked = 0;
    Table().WaterListRows[1].Ticked = 0;
    WaterLRptModule::CalcDataList();
    const auto* day = Table().WaterListRows[2].Day(0);
    EXPECT_NEAR(day->Level, 7.0 / 3, 1e-12);
    EXPECT_EQ(day->ReadingCount, 3);
    EXPECT_DOUBLE_EQ(day->LevelDate, ChartRecordingView::Day0 + 0.3);
    EXPECT_EQ(Table().TimeNote, 3);
    EXPECT_EQ(Table().DataDayCount, 1) << "only the ticked gauges' days";
    EXPECT_EQ(WaterLRptModule::GetLevelNote(), QStringLiteral("(出力する水位は観測日ごとの平均水位です)"));
    EXPECT_EQ(WaterLRptModule::GetListLevelNote(),
              QStringLiteral("(一覧表に出力される水位は、観測日ごとの平均水位データに基づきます)"));

    // Hourly readings: the higher of one hour, the earlier of equal hours.
    ClearWater();
    AddWater(QStringLiteral("B-1"), {{0.25, 3.0}, {0.26, 2.0}, {0.5, 2.0}}, 2);
    Prepare(1);
    WaterLRptModule::CalcDataList();
    EXPECT_DOUBLE_EQ(Table().WaterListRows[0].Day(0)->LevelDate, ChartRecordingView::Day0 + 0.26);
}

// A gauge's readings in date order are gathered day after day in one pass,
// out of order day by day wherever they lie: the two give the same table.
TEST_F(WaterListTest, ReadingsOutOfDateOrderGiveTheSameDays)
{
    std::vector<std::pair<double, double>> readings;
    for (int k = 0; k < 120; ++k)
        readings.push_back({k * 0.1 + 0.01 * (k % 3), 2.0 + 0.25 * ((k * 7) % 5)});
    for (const int16_t dailyKind : {0, 1, 2}) {
        std::vector<WaterListRow> rows;
        std::vector<std::vector<int32_t>> dataDays;
        for (const bool ordered : {true, false}) {
            ClearWater();
            auto shown = readings;
            if (!ordered)
                std::reverse(shown.begin(), shown.end());
            AddWater(QStringLiteral("B-1"), shown, 2);
            Prepare(14, 0, dailyKind);
            WaterLRptModule::CalcDataList();
            rows.push_back(Table().WaterListRows[0]);
            dataDays.push_back(Table().TickedDataDays);
        }
        ASSERT_EQ(rows[0].Days.size(), 12u) << dailyKind;
        ASSERT_EQ(rows[1].Days.size(), rows[0].Days.size()) << dailyKind;
        for (size_t i = 0; i < rows[0].Days.size(); ++i) {
            const WaterListDay& a = rows[0].Days[i];
            const WaterListDay& b = rows[1].Days[i];
            EXPECT_EQ(a.Index, b.Index) << dailyKind;
            EXPECT_NEAR(a.Level, b.Level, dailyKind == 2 ? 1e-12 : 0) << dailyKind << " day " << a.Index;
            EXPECT_EQ(a.ReadingCount, b.ReadingCount) << dailyKind;
            if (dailyKind != 2) {
                EXPECT_DOUBLE_EQ(a.LevelDate, b.LevelDate) << dailyKind << " day " << a.Index;
            }
            EXPECT_EQ(rows[0].Day(a.Index), &rows[0].Days[i]);
        }
        EXPECT_EQ(rows[0].MaxDays, rows[1].MaxDays) << dailyKind;
        EXPECT_EQ(rows[0].MinDays, rows[1].MinDays) << dailyKind;
        EXPECT_NEAR(rows[0].AvgLevel, rows[1].AvgLevel, 1e-9) << dailyKind;
        EXPECT_EQ(dataDays[0], dataDays[1]) << dailyKind;
        EXPECT_EQ(rows[0].Day(12), nullptr) << "past the last reading";
    }
}

// The days of one gauge as the list defines them, written plainly: each
// usable reading goes to its day (a day starts 0.0864 s early) and a timed one
// to its clock hour (the time rounded to the second); an hour keeps its first
// best reading and the day the first best of its hours in hour order, or the
// day takes the mean of its readings.
std::vector<WaterListDay> PlainDays(const WaterGaugeRecord& gauge, double start, double end, int16_t levelKind,
                                    int16_t dailyKind)
{
    struct Hour {
        double level = MissingValue, date = NoDate;
    };
    struct Day {
        WaterListDay day;
        std::array<Hour, 24> hours;
    };
    const bool larger = (dailyKind == 0) == (levelKind == 1);
    const auto keep = [larger](double& level, double& date, double candidate, double when) {
        if (level == MissingValue || (larger ? candidate > level : candidate < level)) {
            level = candidate;
            date = when;
        }
    };
    std::map<int32_t, Day> days;
    const int32_t n = std::clamp<int32_t>(gauge.PointCount, 0, int32_t(gauge.Points.size()));
    for (int32_t k = 0; k < n; ++k) {
        const ObservationPoint& p = gauge.Points[size_t(k)];
        if (!(p.date < end + 1 - 0.00001) || p.value == MissingValue || p.date < start)
            continue;
        double level = gauge.PipeType != 0 ? p.value + gauge.Header.PipeHeight : p.value;
        if (levelKind == 1)
            level = gauge.Header.Position.Elevation - level;
        const double offset = p.date - start;
        int32_t d = int32_t(offset);
        if (offset - d > 0.999999)
            ++d;
        WaterListDay& day = days[d].day;
        day.Index = d;
        day.HasData = -1;
        if (dailyKind == 2) {
            day.Level = day.ReadingCount == 0 ? level : day.Level + level;
            ++day.ReadingCount;
            day.LevelDate = p.date;
        } else if (gauge.InputInterval == 0) {
            keep(day.Level, day.LevelDate, level, p.date);
        } else {
            const int hour = std::min(int(std::nearbyint((p.date - std::floor(p.date)) * 86400)) / 3600, 23);
            keep(days[d].hours[size_t(hour)].level, days[d].hours[size_t(hour)].date, level, p.date);
        }
    }
    std::vector<WaterListDay> plain;
    for (auto& [d, entry] : days) {
        WaterListDay& day = entry.day;
        day.DayDate = start + d;
        if (dailyKind == 2 && day.ReadingCount > 0)
            day.Level /= day.ReadingCount;
        if (dailyKind != 2)
            for (const Hour& hour : entry.hours)
                if (hour.level != MissingValue)
                    keep(day.Level, day.LevelDate, hour.level, hour.date);
        plain.push_back(day);
    }
    return plain;
}

// The list gathers each gauge's days in one pass, taking a day's timed
// readings as they come while they keep to date order within one calendar
// day: on random gauges, in and out of date order, with periods from midnight
// and from noon and levels that compare as no number, its days are the plain
// computation's to the last bit.
TEST_F(WaterListTest, EveryDayIsThePlainComputationsToTheLastBit)
{
    std::mt19937 rng(58);
    const double day0 = ChartRecordingView::Day0;
    for (const ReadingOrder order : {ReadingOrder::Dated, ReadingOrder::Shuffled, ReadingOrder::Swapped}) {
        ClearWater();
        for (int g = 0; g < 6; ++g) {
            WaterGaugeRecord& gauge = Gauge(WaterModule::NewWaterGauge(QStringLiteral("B-%1").arg(g + 1)));
            gauge.InputInterval = int16_t(g % 3);
            gauge.PipeType = int16_t(g % 2);
            gauge.Header.PipeHeight = 0.35;
            gauge.Header.Position.Elevation = 100.0 + g;
            const double step = g % 3 == 0 ? 1.0 : g % 3 == 1 ? 1.0 / 24 : 1.0 / 144;
            gauge.Points = RandomReadings(rng, g % 3 == 0 ? 300 : 3000, day0, step, order);
            // A value that is no number, and one whose elevation is the missing marker.
            gauge.Points[gauge.Points.size() / 3].value = std::nan("");
            gauge.Points[gauge.Points.size() / 2].value = 1e308;
            gauge.PointCount = int32_t(gauge.Points.size()) - (g == 4 ? 5 : 0);
        }
        const std::pair<double, double> periods[] = {{day0 + 2, day0 + 25}, {day0 - 3, day0 + 400}, {day0 + 1.5, day0 + 30.2}};
        for (const auto& [start, end] : periods)
            for (const int16_t levelKind : {0, 1})
                for (const int16_t dailyKind : {0, 1, 2}) {
                    Prepare(1, levelKind, dailyKind);
                    Table().StartDate = start;
                    Table().EndDate = end;
                    WaterLRptModule::CalcDataList();
                    for (size_t g = 0; g < WaterModule::WaterRecords.size(); ++g) {
                        const auto plain = PlainDays(Gauge(int32_t(g)), start, end, levelKind, dailyKind);
                        const auto& days = Table().WaterListRows[g].Days;
                        ASSERT_EQ(days.size(), plain.size()) << g << " " << start << " " << levelKind << dailyKind;
                        for (size_t i = 0; i < days.size(); ++i) {
                            const WaterListDay& a = days[i];
                            const WaterListDay& b = plain[i];
                            EXPECT_TRUE(a.Index == b.Index && a.HasData == b.HasData && SameBits(a.Level, b.Level) &&
                                        SameBits(a.DayDate, b.DayDate) && SameBits(a.LevelDate, b.LevelDate) &&
                                        a.ReadingCount == b.ReadingCount)
                                << "gauge " << g << " day " << b.Index << " from " << start << " kinds " << levelKind
                                << dailyKind << ": " << a.Level << " at " << a.LevelDate << ", plainly " << b.Level
                                << " at " << b.LevelDate;
                        }
                    }
                }
    }
}

TEST_F(WaterListTest, DayPagesPerColumnGroup)
{
    struct Case {
        int days, gauges;
        bool lowest;
        int pages;
    };
    const Case cases[] = {{42, 1, false, 1}, {43, 1, false, 2}, {92, 1, false, 2}, {93, 1, false, 3},
                          {40, 1, true, 1},  {41, 1, true, 2},  {45, 5, false, 4}};
    for (const Case& c : cases) {
        ClearWater();
        for (int g = 0; g < c.gauges; ++g)
            AddWater(QStringLiteral("B-%1").arg(g + 1), Daily(c.days, 1.0 + g));
        Prepare(c.days + 10);
        Table().ListStyle = c.lowest ? 1 : 0;
        Print();
        ASSERT_EQ(doc.PageCount(), c.pages) << c.days << " days, " << c.gauges << " gauges";
        EXPECT_EQ(Count(c.pages, QStringLiteral("%1/%1").arg(c.pages)), 1);
        EXPECT_TRUE(Table().WaterListRows.empty()) << "the builder releases its table";
        if (c.days == 43) {
            EXPECT_EQ(Count(2, QStringLiteral("2024/ 5/13")), 1) << "the 43rd day alone on page 2";
        }
    }
    // 45 days, five gauges: the second group's two pages, the last only blank rows.
    EXPECT_EQ(Count(3, QStringLiteral("B-5")), 1);
    EXPECT_EQ(Count(4, QStringLiteral("2024/ 4/ 1")), 0);
    EXPECT_EQ(Count(4, QStringLiteral("B-5")), 1) << "the top band names the group's gauges";
}

TEST_F(WaterListTest, MarksUnitsAndHead)
{
    AddWater(QStringLiteral("B-1"), {{0, 2.0}, {1, 1.0}, {3, 1.0}, {4, 3.0}});
    AddWater(QStringLiteral("B-2"), {{2, 5.0}});
    Prepare(5);
    Table().ListStyle = 1;
    PrintModule::WaterPrintHeader.GenbaName = QStringLiteral("北斜面");
    Print();
    const QStringList texts = TextsOn(doc, 1);
    EXPECT_EQ(texts.count(QStringLiteral("▲")), 1) << "only the latest of the highest days";
    EXPECT_EQ(texts.count(QStringLiteral("▼")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("▲▼")), 1) << "B-2's only day is both";
    EXPECT_EQ(texts.count(QStringLiteral("(m)")), 3 * 2 + 2) << "summary units and the first row's";
    EXPECT_EQ(texts.count(QStringLiteral("北斜面")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("地表面下深度")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("2024/ 4/ 1～2024/ 4/ 5")), 1);
    EXPECT_EQ(texts.count(QStringLiteral("    1.00")), 2 + 1) << "two day rows and the highest water";
    EXPECT_EQ(texts.count(QStringLiteral("※ ▲は最高水位、▼は最低水位")), 1);
}

TEST_F(WaterListTest, SummaryPagesOneGaugeARow)
{
    for (const auto& [gauges, pages] : {std::pair{44, 1}, std::pair{45, 2}, std::pair{94, 2}, std::pair{95, 3}}) {
        ClearWater();
        for (int g = 0; g < gauges; ++g)
            AddWater(QStringLiteral("G%1").arg(g + 1), {{0, 1.0}});
        Prepare(1, 1);
        for (auto& g : WaterModule::WaterRecords)
            g.Header.Position.Elevation = 10.0;
        Table().SummaryOnly = true;
        Table().ListStyle = 0;
        Print();
        ASSERT_EQ(doc.PageCount(), pages) << gauges;
        EXPECT_EQ(Count(1, QStringLiteral("水位(標高)     (m)")), 1);
        EXPECT_EQ(Count(1, QStringLiteral("1/%1").arg(pages)), 1) << "in the head band alone";
        EXPECT_EQ(Count(pages, QStringLiteral("%1/%1").arg(pages)), 1);
        EXPECT_EQ(Count(1, QStringLiteral("    9.00 (2024/ 4/ 1)")), std::min(gauges, 44));
    }
    EXPECT_EQ(Count(3, QStringLiteral("G95")), 1);
}

// A text as a page draws it: a box its advance wide and its em tall (the
// Mincho's glyphs stand inside the em below a text's top).
struct DrawnText {
    QString text;
    double size, left, top, right, bottom;
};

// What a page draws: its texts, its vertical and its horizontal lines.
struct PageDrawing {
    std::vector<DrawnText> texts;
    std::vector<PrintDocument::Element> downs, acrosses;

    PageDrawing(const PrintDocument& doc, int page)
    {
        for (const auto& e : doc.Elements(page)) {
            if (e.kind == PrintDocument::ElementKind::Text) {
                const double width = PrintDocument::MeasureWidth(e.fontName, e.fontSize, e.fontBold, e.fontItalic, e.text);
                texts.push_back({e.text, e.fontSize, e.x1, e.y1, e.x1 + width, e.y1 + e.fontSize * 20});
            } else if (e.kind == PrintDocument::ElementKind::Line) {
                (e.x1 == e.x2 ? downs : acrosses).push_back(e);
            }
        }
    }

    // The texts that draw `name`: one, or two one after the other.
    std::vector<size_t> LinesOf(const QString& name) const
    {
        const QString squeezed = QString(name).remove(u' ');
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].text == name)
                return {i};
            if (i + 1 < texts.size() && QString(texts[i].text + texts[i + 1].text).remove(u' ') == squeezed)
                return {i, i + 1};
        }
        return {};
    }

    // The x and half the ink of the vertical lines at `box`'s height, left to right.
    std::vector<std::pair<double, double>> ColumnLines(const DrawnText& box) const
    {
        std::vector<std::pair<double, double>> lines;
        const double middle = (box.top + box.bottom) / 2;
        for (const auto& d : downs)
            if (std::min(d.y1, d.y2) < middle && std::max(d.y1, d.y2) > middle)
                lines.push_back({d.x1, d.penWidth / 2.0});
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// `name` drawn whole in the page's `column` (counted from the left frame):
// on one line or two, at 5 to 10 points, inside the column's lines, crossing
// no rule and over no other text. `asAlways`: on one line at 10 points, at
// the top that its band gives it 60 twips below the rule above, and centred
// between the lines with the (size - 1)^2 / 2 twips the sheets lean right by,
// or `atLeft`, 30 twips right of the left line.
void ExpectNameWhole(const PageDrawing& page, const QString& name, size_t column, bool asAlways, bool atLeft)
{
    SCOPED_TRACE(name.toStdString());
    const std::vector<size_t> lines = page.LinesOf(name);
    ASSERT_FALSE(lines.empty()) << "not drawn whole";
    if (lines.size() == 2) {
        EXPECT_EQ(page.texts[lines[0]].size, page.texts[lines[1]].size);
        EXPECT_GE(page.texts[lines[1]].top, page.texts[lines[0]].bottom);
    }
    for (const size_t i : lines) {
        const DrawnText& box = page.texts[i];
        EXPECT_GE(box.size, 5);
        EXPECT_LE(box.size, 10);
        const auto columnLines = page.ColumnLines(box);
        ASSERT_GT(columnLines.size(), column + 1);
        const auto [leftX, leftInk] = columnLines[column];
        const auto [rightX, rightInk] = columnLines[column + 1];
        EXPECT_GE(box.left, leftX + leftInk);
        EXPECT_LE(box.right, rightX - rightInk);
        double ruleAbove = -1;
        for (const auto& a : page.acrosses) {
            if (std::max(a.x1, a.x2) <= box.left || std::min(a.x1, a.x2) >= box.right)
                continue;
            EXPECT_FALSE(a.y1 + a.penWidth / 2.0 > box.top && a.y1 - a.penWidth / 2.0 < box.bottom)
                << box.text.toStdString() << " crosses the rule at " << a.y1;
            if (a.y1 < box.top)
                ruleAbove = std::max(ruleAbove, a.y1);
        }
        for (size_t j = 0; j < page.texts.size(); ++j) {
            const DrawnText& other = page.texts[j];
            EXPECT_FALSE(j != i && other.left < box.right && box.left < other.right && other.top < box.bottom &&
                         box.top < other.bottom)
                << box.text.toStdString() << " runs into " << other.text.toStdString();
        }
        if (asAlways) {
            EXPECT_EQ(lines.size(), 1u);
            EXPECT_EQ(box.size, 10);
            EXPECT_EQ(box.top, ruleAbove + 60);
            const double width = std::nearbyint(box.right - box.left);
            EXPECT_EQ(box.left, atLeft ? leftX + 30 : std::nearbyint((leftX + rightX - (width - 81)) / 2));
        }
    }
}

// Every gauge's name, short or as long as a name may be, prints whole in its
// column on every page of the four layouts, and a name that one line holds at
// its size prints as it always has.
TEST_F(WaterListTest, EveryNamePrintsWholeBetweenItsColumnsLines)
{
    const QStringList names = {
        QStringLiteral("B-1"),
        QStringLiteral("北側斜面第二工区中"), // nine full-width characters: the most one line holds
        QStringLiteral("北側斜面第二工区中段観"),
        QStringLiteral("北側斜面第二工区中段観測孔ガイド管挿入式孔内傾斜計Ｂ－１号機"),
        QStringLiteral("北側斜面第二工区中段観測孔ガイド管挿入式孔内傾斜計Ｂ－２号機"),
        QStringLiteral("KITA-SHAMEN-DAI2-KOUKU-CHUUDAN-KANSOKUKOU-GUIDE-B1-NO.123456"),
        QStringLiteral("北側斜面 No.1234567 観測孔"),
    };
    ASSERT_EQ(names[5].size(), 60);
    const int fitting = 2;
    for (int g = 0; g < names.size(); ++g)
        AddWater(names[g], Daily(45, 1.0 + g));
    // 45 days: two row pages for each of the two groups of columns.
    struct Layout {
        bool summary, lowest;
        int pages;
    };
    for (const Layout layout : {Layout{false, false, 4}, Layout{false, true, 4}, Layout{true, false, 1},
                                Layout{true, true, 1}}) {
        Prepare(45);
        Table().SummaryOnly = layout.summary;
        Table().ListStyle = layout.lowest ? 1 : 0;
        Print();
        ASSERT_EQ(doc.PageCount(), layout.pages);
        for (int p = 1; p <= layout.pages; ++p) {
            SCOPED_TRACE(QStringLiteral("summary %1, lowest %2, page %3").arg(layout.summary).arg(layout.lowest).arg(p)
                             .toStdString());
            const PageDrawing page(doc, p);
            // A gauge a row of the summary, in its first column; four gauges a
            // page across, after the captions' column.
            const int first = layout.summary || p <= 2 ? 0 : 4;
            const int last = layout.summary || p > 2 ? int(names.size()) : 4;
            for (int g = first; g < last; ++g)
                ExpectNameWhole(page, names[g], layout.summary ? 0 : size_t(g - first + 1), g < fitting,
                                layout.summary);
        }
    }
}

} // namespace

namespace {

class WaterListWorkbookTest : public WaterListTest {};

TEST_F(WaterListWorkbookTest, DayPagesGroupAfterGroup)
{
    for (int g = 0; g < 5; ++g)
        AddWater(QStringLiteral("B-%1").arg(g + 1), Daily(45, 1.0 + g));
    Prepare(50);
    WaterLRptModule::BuildDataListExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 4u);
    EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("WatList001.xlsx")));
    const QStringList templates = {xls.sheets[0].templateSheet, xls.sheets[1].templateSheet,
                                   xls.sheets[2].templateSheet, xls.sheets[3].templateSheet};
    EXPECT_EQ(templates, QStringList({"1stPage", "OtherPage", "Sub1stPage", "OtherPage"}));
    const auto& first = xls.sheets[0];
    EXPECT_EQ(first.texts.at(QStringLiteral("strKeiki6")), QStringLiteral("B-4"));
    EXPECT_EQ(first.texts.at(QStringLiteral("strMaxWater0")), QStringLiteral("    1.00"));
    EXPECT_EQ(first.texts.at(QStringLiteral("strMaxDate0")), QStringLiteral("2024/ 5/15")) << "the latest highest day";
    EXPECT_EQ(first.columns.at(QStringLiteral("strKansokuBi")).size(), 42);
    EXPECT_EQ(first.columns.at(QStringLiteral("strMark0")).count(QStringLiteral("▲")), 0) << "day 45 is on page 2";
    EXPECT_EQ(xls.sheets[1].columns.at(QStringLiteral("strMark0")).value(2), QStringLiteral("▲"));
    EXPECT_EQ(xls.sheets[1].texts.at(QStringLiteral("strSuii")), QStringLiteral("地表面下深度"));
    const auto& sub = xls.sheets[2];
    EXPECT_EQ(sub.texts.at(QStringLiteral("strKeiki0")), QStringLiteral("B-5"));
    EXPECT_FALSE(sub.texts.count(QStringLiteral("strKeiki2"))) << "an empty column is not named";
    EXPECT_EQ(sub.columns.at(QStringLiteral("strKansokuBi")).count(QString()), 3) << "45 of 48 rows";
    EXPECT_FALSE(xls.sheets[3].texts.count(QStringLiteral("strUnit0"))) << "a page without rows has no units";
    EXPECT_EQ(xls.flashed, 4);
    EXPECT_TRUE(xls.shown);
    EXPECT_TRUE(Table().WaterListRows.empty());
}

TEST_F(WaterListWorkbookTest, SummaryPagesOneGaugeARow)
{
    for (const auto& [gauges, pages] : {std::pair{44, 1}, std::pair{45, 2}, std::pair{95, 3}}) {
        xls = {};
        ClearWater();
        for (int g = 0; g < gauges; ++g)
            AddWater(QStringLiteral("G%1").arg(g + 1), {{0, 1.0}, {1, 2.0}});
        Prepare(2);
        Table().SummaryOnly = true;
        Table().ListStyle = 1;
        WaterLRptModule::BuildDataListExcel(nullptr);
        ASSERT_EQ(int(xls.sheets.size()), pages) << gauges;
        EXPECT_TRUE(xls.files.value(0).endsWith(QStringLiteral("WatList004.xlsx")));
        if (pages == 3) {
            EXPECT_EQ(xls.sheets[2].templateSheet, QStringLiteral("OtherPage"));
        }
        EXPECT_EQ(xls.sheets[0].columns.at(QStringLiteral("strMax")).value(0), QStringLiteral("    1.00 (2024/ 4/ 1)"));
        EXPECT_EQ(xls.sheets[0].columns.at(QStringLiteral("strMin")).value(0), QStringLiteral("    2.00 (2024/ 4/ 2)"));
        EXPECT_EQ(xls.sheets[0].texts.at(QStringLiteral("strSuii")), QStringLiteral("水位(地表面下) (m)"));
    }
    EXPECT_EQ(xls.sheets[2].columns.at(QStringLiteral("strKeiki")).value(0), QStringLiteral("G95"));
    EXPECT_EQ(xls.sheets[2].columns.at(QStringLiteral("strKeiki")).count(QString()), 49);
}

// A name set in a type whose double-byte characters are an em wide, the
// half-width katakana half an em and the other characters `latin` of an em;
// in boxes of the templates' columns, of digits of 7 points as their standard
// font's are here: 110 points of room in the summary's column, 117 in the
// day-by-day list's box of three columns.
WorkbookNameFit::SetName Set(const QString& text, double latin = 0.6)
{
    WorkbookNameFit::SetName set{text, {}};
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        set.ems.push_back(u < 0x80 ? latin : u >= 0xFF61 && u <= 0xFF9F ? 0.5 : 1.0);
    }
    return set;
}

const double ColumnRoom = WorkbookNameFit::TextRoom(16, 7);
const double BoxRoom = WorkbookNameFit::TextRoom(17, 7);
const QString Longest = QStringLiteral("北側斜面第二工区中段観測孔ガイド管挿入式孔内傾斜計Ｂ－１号機");

TEST(WorkbookNameFit, LinesBreakAsASpreadsheetProgramBreaksThem)
{
    EXPECT_EQ(ColumnRoom, 110);
    EXPECT_EQ(BoxRoom, 117);
    const struct {
        QString name;
        double room, points;
        int lines;
    } cases[] = {
        {QString(), ColumnRoom, 10, 1},
        {QStringLiteral("観測孔ガイド管挿入式"), ColumnRoom, 10, 1},
        {QStringLiteral("観測孔ガイド管挿入式孔"), ColumnRoom, 10, 2}, // as wide as the room: the next line
        {QStringLiteral("北側斜面第二工区孔"), BoxRoom, 10, 1},        // 90 points of 117
        {Longest, BoxRoom, 10, 3},                                     // 11 characters a line
        {Longest, ColumnRoom, 5.5, 2},
        {Longest, ColumnRoom, 5, 2},
        {QStringLiteral("ABCDEFGHIJKLMNOPQR"), ColumnRoom, 10, 1},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRS"), ColumnRoom, 10, 2}, // a word longer than a line
        {QStringLiteral("ABCDEFGH IJKLMNOPQRST"), ColumnRoom, 10, 2}, // the word moves to the next line whole
        {QStringLiteral("ABCDEFGHIJKLMNOPQR "), ColumnRoom, 10, 1},   // the space hangs past the line's end
        {QString(21, u'ｶ'), ColumnRoom, 10, 1},
        {QString(22, u'ｶ'), ColumnRoom, 10, 2},
        // Broken after its hyphens: three lines where its 216 points would fill two.
        {QStringLiteral("SEIBU-JISUBERI-KANSOKU-KOU-No.12-3-B"), ColumnRoom, 10, 3},
        {QString(40, u'A'), ColumnRoom, 5, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkbookNameFit::Lines(Set(c.name), c.room, c.points), c.lines)
            << c.name.toStdString() << " " << c.room << " " << c.points;
}

// Where the lines start, as LibreOffice breaks them: a line full after a
// Japanese character breaks there, even before a closing bracket; one full
// after other text at its last break, which the spreadsheet program's rules
// allow after a hyphen before a digit but not between a letter and an opening
// bracket of full width, inside "No.12" or around a slash before a Japanese
// character; an ideographic space takes its room, and where it cuts a line of
// other text it hangs past the line's end. Characters are laid out at their
// advances in tenths of a point.
TEST(WorkbookNameFit, LinesStartWhereASpreadsheetProgramBreaksThem)
{
    const struct {
        QString name;
        std::vector<qsizetype> starts;
    } cases[] = {
        {QStringLiteral("ABCD EFGHIJKLMNOP-12"), {0, 18}},
        {QStringLiteral("ABCD EFGHIJKLMNOP（北"), {0, 5}},
        {QStringLiteral("北北北北北北北北北北）A"), {0, 10}},
        {QStringLiteral("ABCDEFGHIJKLMNOPQR　ST"), {0, 19}},
        {QStringLiteral("ABCD EFGHIJKLMNo.12"), {0, 5}},
        {QStringLiteral("ABCD EFGHIJKLMNOP/北"), {0, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkbookNameFit::LineStarts(Set(c.name), ColumnRoom, 10), c.starts) << c.name.toStdString();
    // Fifteen characters of 6.94 points lay out in 103.5, not 104.1.
    const WorkbookNameFit::SetName zeds{QString(15, u'Z'), std::vector<double>(15, 0.694)};
    EXPECT_EQ(WorkbookNameFit::Lines(zeds, 104, 10), 1);
    EXPECT_EQ(WorkbookNameFit::Lines(zeds, 103.5, 10), 2) << "a line as wide as its room wraps";
}

TEST(WorkbookNameFit, ARowGrowsToTheLinesOfItsLongestName)
{
    EXPECT_EQ(WorkbookNameFit::RowPoints({}, BoxRoom), 0);
    EXPECT_EQ(WorkbookNameFit::RowPoints({Set(QStringLiteral("B-1")), Set(QStringLiteral("北側斜面第二工区孔"))}, BoxRoom), 0);
    EXPECT_EQ(WorkbookNameFit::RowPoints({Set(QStringLiteral("B-1")), Set(QStringLiteral("北側斜面第二工区中段観測"))}, BoxRoom),
              27);
    EXPECT_EQ(WorkbookNameFit::RowPoints({Set(Longest), Set(QStringLiteral("B-1"))}, BoxRoom), 40.5);
}

TEST(WorkbookNameFit, ANameTooWideTakesTheLargestHalfPointOnOneLineElseOnTwo)
{
    const struct {
        QString name;
        double rowPoints, points;
    } cases[] = {
        {QStringLiteral("B-4"), 15, 0},
        {QStringLiteral("北側斜面第二工区孔"), 15, 0}, // 90 points of 110: as it is
        {QStringLiteral("観測孔ガイド管挿入式孔"), 15, 9.5},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 15, 9},
        {QStringLiteral("東部地すべりブロック観測孔１２"), 15, 7},
        {QStringLiteral("南側斜面第三工区上段観測井戸水位計"), 15, 6},
        {QStringLiteral("SEIBU-JISUBERI-KANSOKU-KOU-No.12-3-B"), 15, 5},
        {Longest, 15, 5.5}, // two lines
        // A row too short for two lines: half the type, the least it takes.
        {Longest, 10, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WorkbookNameFit::ShrunkPoints(Set(c.name), ColumnRoom, c.rowPoints), c.points)
            << c.name.toStdString() << " in a row of " << c.rowPoints;
}

// Measured in the installed fonts: a full-width character of a Windows
// Japanese face is an em of the IPA face of its design, a half-width
// katakana half an em; a column's character is its font's widest digit.
TEST(WorkbookNameType, CharactersMeasureAsTheInstalledFacesSetThem)
{
    const WorkbookNameFit::SetName set = WorkbookNameType(QStringLiteral("ＭＳ 明朝")).Set(QStringLiteral("北Ｂ１ｶ"));
    ASSERT_EQ(set.ems.size(), 4u);
    for (const double em : {set.ems[0], set.ems[1], set.ems[2]})
        EXPECT_NEAR(em, 1, 1e-3);
    EXPECT_NEAR(set.ems[3], 0.5, 1e-3);
    EXPECT_NEAR(WorkbookNameType::DigitPoints(QStringLiteral("IPAGothic"), 11), 5.5, 1e-3);
}

// The writer gives a day-by-day name a box over its gauge's three columns,
// wrapped, only where one line of its own cell cannot hold it, and raises the
// names' row of a group's pages only where a name of the group takes more
// than one line of its box, to the lines it wraps to in the installed fonts.
// Nine full-width characters fill one line of the box: boxed, but the row
// keeps its height.
TEST_F(WaterListWorkbookTest, OnlyNamesTooWideForTheirCellsTakeABoxAndForALineRaiseTheirRow)
{
    const QStringList names = {QStringLiteral("B-1"), Longest, QStringLiteral("B-3"), QStringLiteral("B-4"),
                               QStringLiteral("B-5")};
    for (const QString& name : names)
        AddWater(name, Daily(45));
    Prepare(45);
    WaterLRptModule::BuildDataListExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 4u);
    using Boxes = std::map<std::pair<QString, int>, int>;
    for (size_t p : {0u, 1u}) {
        EXPECT_EQ(xls.sheets[p].rowHeights, (std::map<std::pair<QString, int>, double>{{{QStringLiteral("strKeiki0"), 0}, 40.5}})) << p;
        EXPECT_EQ(xls.sheets[p].wrapped, (Boxes{{{QStringLiteral("strKeiki2"), 0}, 3}})) << p;
    }
    for (size_t p : {2u, 3u}) {
        EXPECT_TRUE(xls.sheets[p].rowHeights.empty()) << p;
        EXPECT_TRUE(xls.sheets[p].wrapped.empty()) << p;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    xls = {};
    ClearWater();
    for (const QString& name : {QStringLiteral("B-1"), QStringLiteral("北側斜面第二工区孔")})
        AddWater(name, Daily(2));
    Prepare(2);
    WaterLRptModule::BuildDataListExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 1u);
    EXPECT_FALSE(xls.calls.contains(QStringLiteral("SetCellRowHeight")));
    EXPECT_EQ(xls.sheets[0].wrapped, (Boxes{{{QStringLiteral("strKeiki2"), 0}, 3}}));
}

// The writer shrinks only the summary's names too wide for their column,
// row by row of the page, and wraps only one that takes two lines or more; it
// raises the row only of a name that half the type sets on more lines than
// the row holds, a half-width name as long as a name may be; a page of names
// that fit asks for no type and no row.
TEST_F(WaterListWorkbookTest, OnlySummaryNamesTooWideForALineTakeASmallerType)
{
    const QStringList named = {QStringLiteral("B-1"), Longest, QStringLiteral("北側斜面第二工区孔"),
                               QStringLiteral("観測孔ガイド管挿入式孔"),
                               QStringLiteral("HOKUBU SHAMEN DAI2 KOUKU CHUUDAN KANSOKUKOU GUIDE-KAN No.123")};
    for (int g = 0; g < 46; ++g)
        AddWater(g < named.size() ? named[g] : QStringLiteral("B-%1").arg(g + 1), Daily(2));
    Prepare(2);
    Table().SummaryOnly = true;
    WaterLRptModule::BuildDataListExcel(nullptr);
    ASSERT_EQ(xls.sheets.size(), 2u);
    std::vector<double> sizes(44, 0.0);
    sizes[1] = 5.5; // on two lines
    sizes[3] = 9.5; // eleven characters, on one line
    sizes[4] = 5;   // on three lines
    using Rows = std::map<std::pair<QString, int>, int>;
    EXPECT_EQ(xls.sheets[0].fontSizes, (std::map<QString, std::vector<double>>{{QStringLiteral("strKeiki"), sizes}}));
    EXPECT_EQ(xls.sheets[0].wrapped, (Rows{{{QStringLiteral("strKeiki"), 1}, 1}, {{QStringLiteral("strKeiki"), 4}, 1}}));
    EXPECT_EQ(xls.sheets[0].rowHeights, (std::map<std::pair<QString, int>, double>{{{QStringLiteral("strKeiki"), 4}, 20.25}}));
    EXPECT_TRUE(xls.sheets[1].fontSizes.empty()) << "the second page's names fit";
    EXPECT_TRUE(xls.sheets[1].wrapped.empty());
    EXPECT_TRUE(xls.sheets[1].rowHeights.empty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(WaterListWorkbookTest, TheTemplatesMarkExactlyTheKeysFilled)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("openpyxl")))
        GTEST_SKIP() << "python3-openpyxl is not installed";
    struct Case {
        const char* file;
        bool summary, lowest;
        int gauges, days;
    };
    // Two full groups and two pages of each: every key of every page is written.
    const Case cases[] = {{"WatList001", false, false, 8, 45}, {"WatList002", false, true, 8, 45},
                          {"WatList003", true, false, 45, 1}, {"WatList004", true, true, 45, 1}};
    for (const Case& c : cases) {
        xls = {};
        ClearWater();
        for (int g = 0; g < c.gauges; ++g)
            AddWater(QStringLiteral("B-%1").arg(g + 1), Daily(c.days, 1.0 + g));
        Prepare(c.days);
        Table().SummaryOnly = c.summary;
        Table().ListStyle = c.lowest ? 1 : 0;
        WaterLRptModule::BuildDataListExcel(nullptr);
        const auto marks = TemplateMarks::MarksOf(QStringLiteral(TERVIX_RESOURCE_DIR "/ExcelFiles/") +
                                                  QLatin1String(c.file) + QStringLiteral(".xlsx"));
        for (const auto& page : xls.sheets) {
            if (page.templateSheet == u"OtherPage" && &page != &xls.sheets[1])
                continue;
            const std::set<QString> filled = TemplateMarks::KeysOf(page);
            const std::set<QString> marked =
                marks.count(page.templateSheet) ? marks.at(page.templateSheet) : std::set<QString>{};
            EXPECT_TRUE(marked == filled) << c.file << " " << page.templateSheet.toStdString() << ": " << marked.size()
                                          << " marked, " << filled.size() << " filled";
        }
    }
}

} // namespace
