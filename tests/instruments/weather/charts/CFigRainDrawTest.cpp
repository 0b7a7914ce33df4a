// What the rain chart draws on a recording screen view: bars by input
// interval or user width, value labels, the effective-rainfall line, the frame
// range, month lines, the automatic scale, a missing gauge, settings that
// would divide by zero, the screen recording, the information text and the
// data period.
#include "WeatherChartTestSupport.h"

#include "common/LocaleDate.h"
#include "drawing/Vector.h"
#include "instruments/weather/RainRptModule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

// Command codes of the recorded drawing.
constexpr int16_t RecordedLine = 9;
// A bar takes two consecutive entries of this code: the first holds the left edge and the base,
// the second the right edge and the top.
constexpr int16_t RecordedBar = 11;

// End points in mm of the sheet, y growing upwards. For a line these are its two ends, for a bar
// two opposite corners.
struct Segment {
    double x1, y1, x2, y2;
};

class CFigRainDrawTest : public WeatherChartTest {
protected:
    // The chart finds its readings by this name alone, and the match is exact: with a trailing
    // space it finds no gauge.
    const QString gauge = QStringLiteral("R-1");

    // A rain chart over the test view with a fixed scale of 0 to 100 mm: a
    // rainfall v stands at y = -100 + v mm; day d starts at x = 20 + d mm.
    std::unique_ptr<CFigRain> FixedChart()
    {
        auto chart = std::make_unique<CFigRain>();
        PlaceInView(*chart);
        chart->SetfileName(gauge);
        // With these switches on, drawing would replace the scale below by one worked out from the
        // largest reading, and the expected heights would no longer hold.
        chart->AutoDataYMax = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 100.0;
        chart->DataYMin = 0.0;
        chart->MePitch = 50.0;
        chart->MeSubPitch = 10.0;
        chart->HStyle = 0;
        return chart;
    }
    // Draws on the recording screen and gives what the pass recorded.
    const CDrawCache& Recorded(CFigRain& chart)
    {
        // The switch has to be on before the draw, and the old recording gone, or the pass could
        // replay earlier content. The result refers to the chart's own cache, so the next draw or
        // clear of the same chart changes what the caller holds.
        UseDrawingCache = true;
        chart.CacheClear();
        DrawChart(chart);
        return chart.Cache();
    }
    static std::vector<Segment> Recorded(const CDrawCache& cache, int16_t command)
    {
        std::vector<Segment> found;
        const auto& entries = cache.Entries();
        // Writing the bound as i + 1 keeps an empty cache from wrapping the unsigned index and
        // leaves room for the partner entry.
        for (size_t i = 0; i + 1 < entries.size(); ++i) {
            if (entries[i].cmd == command && entries[i + 1].cmd == command) {
                found.push_back({entries[i].x, entries[i].y, entries[i + 1].x, entries[i + 1].y});
                // Steps over the second entry of the pair. Four bar entries in a row then give two
                // bars, not three with a false one made from the end of the first and the start of
                // the second.
                ++i;
            }
        }
        return found;
    }
};

struct WidthCase {
    const char* what;
    int16_t interval;
    double readingTime; // day offset of the reading
    bool userWidth;
    double left, right; // bar x in mm
};

TEST_F(CFigRainDrawTest, ABarIsADayAnHourOrAMinuteWideOrTheUsersWidth)
{
    // A daily bar starts at its reading, while hourly and minute bars end at theirs. At 1 mm a
    // day, a minute reading at day 10.5 ends at x = 20 + 10.5 = 30.5 and starts 0.0416 / 60 mm
    // before it.
    const WidthCase cases[] = {
        {"daily: the whole day", 0, 10.0, false, 30.0, 31.0},
        {"hourly: 0.0416 day up to the reading", 1, 10.0 + 10.0 / 24.0, false, 30.0 + 10.0 / 24.0 - 0.0416,
         30.0 + 10.0 / 24.0},
        {"by the minute", 2, 10.5, false, 30.5 - 0.0416 / 60.0, 30.5},
        {"user width 1 day: centred on the reading", 0, 10.0, true, 29.5, 30.5},
        {"user width on an hourly gauge, after the hour's shift", 1, 10.5, true, 29.0, 30.0},
        {"another interval: no width", 3, 10.0, false, 30.0, 30.0},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetReadings(7, gauge, {{c.readingTime, 30.0}}, c.interval);
        auto chart = FixedChart();
        chart->BarWidthUserCheck = c.userWidth;
        const std::vector<Segment> bars = Recorded(Recorded(*chart), RecordedBar);
        // An assertion, not an expectation, because the lines below index the first bar.
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(bars[0].x1, c.left, 1e-9);
        EXPECT_NEAR(bars[0].x2, c.right, 1e-9);
        EXPECT_DOUBLE_EQ(bars[0].y1, -100.0);
        EXPECT_DOUBLE_EQ(bars[0].y2, -70.0);
    }

    // On the screen: left side, top and right side of the daily bar, no base.
    SetReadings(7, gauge, {{10.0, 30.0}});
    auto chart = FixedChart();
    // Draws straight to the surface this time. Its strokes count ten units to the mm with y
    // downwards, so the corner at (30, -70) mm reads as 300 700.
    UseDrawingCache = false;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("300 1000 300 700")) << AllStrokes();
    EXPECT_TRUE(Drew("300 700 310 700"));
    EXPECT_TRUE(Drew("310 700 310 1000"));
    EXPECT_FALSE(Drew("300 1000 310 1000"));
}

TEST_F(CFigRainDrawTest, ReadingsNotToDrawAndBarsOutsideThePlotDrawNothing)
{
    SetReadings(7, gauge, {{3.0, MissingValue}, {5.0, 10.0}, {70.0, 10.0}, {-2.0, 10.0}});
    WeatherGaugeRecord& g = Gauge(7, gauge);
    // These two points bypass SetReadings, one because it has no date at all, so the record's
    // separate PointCount must be brought into line with the vector afterwards.
    g.Points.push_back({NoDate, 40.0, {}});
    g.Points.push_back({Day0 + 8.0, 20.0, {}});
    g.PointCount = int32_t(g.Points.size());
    auto chart = FixedChart();
    ColDate undrawn;
    // An undrawn date is matched with the date of a reading, here the one on day 8, which would
    // otherwise stand inside the plot at x = 28.
    undrawn.Add(Day0 + 8.0);
    chart->SetLstDateUndraw(std::move(undrawn));
    const std::vector<Segment> bars = Recorded(Recorded(*chart), RecordedBar);
    ASSERT_EQ(bars.size(), 1u) << "only day 5: missing, undated, undrawn and outside left out";
    EXPECT_DOUBLE_EQ(bars[0].x1, 25.0);
}

TEST_F(CFigRainDrawTest, ValueLabelsStandOverBarsAboveTheThresholdOnly)
{
    // The chart's default threshold is 80 mm and the comparison is strict: 80.0 gets no label,
    // 85.5 and 150.0 do.
    SetReadings(7, gauge, {{10.0, 80.0}, {20.0, 85.5}, {30.0, 150.0}});
    auto chart = FixedChart();
    const CDrawCache& cache = Recorded(*chart);
    ASSERT_NE(cache.Texts(), nullptr);
    ASSERT_EQ(cache.Texts()->size(), 2u) << "a value equal to the threshold gets none";
    const CDrawCacheText& label = cache.Texts()->at(0);
    EXPECT_EQ(label.Text, QStringLiteral("85.5"));
    EXPECT_EQ(label.Cmd, 2);
    // The label is centred on its bar: day 20 runs from x = 40 to 41. Its y is the bar's top plus
    // 2 mm.
    EXPECT_DOUBLE_EQ(label.X, 40.5);
    EXPECT_DOUBLE_EQ(label.Y, -100.0 + 85.5 + 2.0);
    EXPECT_DOUBLE_EQ(cache.Texts()->at(1).Y, -100.0 + 150.0 + 2.0) << "above the frame, as the bar";
    EXPECT_TRUE(Texts().contains(QStringLiteral("85.5")));

    chart->CanDrawRainfallNumber = false;
    // This draw refills the cache that the label above refers to, so the checks on the label have
    // to come first. A pass without labels may leave either no text list or an empty one.
    const CDrawCache& none = Recorded(*chart);
    EXPECT_TRUE(none.Texts() == nullptr || none.Texts()->empty());
}

TEST_F(CFigRainDrawTest, TheFrameRangeCutsBarsAndLabelsAtTheTop)
{
    // A frame of 50 mm for 100 mm of rain in the lower half of the view.
    SetReadings(7, gauge, {{10.0, 150.0}});
    auto chart = FixedChart();
    // The base stays at y = -100 and the frame now ends at -50, so 1 mm of rain takes 0.5 mm of
    // paper. 150 mm of rain then reaches -100 + 75 = -25.
    chart->SetHeight(50.0);
    std::vector<Segment> bars = Recorded(Recorded(*chart), RecordedBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].y2, -25.0) << "rises above the frame";

    // With the range switched on the bar's top is held at the frame's upper edge, and the label
    // follows the cut top, not the value.
    chart->PBLnDrawFrameRange = true;
    const CDrawCache& cut = Recorded(*chart);
    bars = Recorded(cut, RecordedBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_DOUBLE_EQ(bars[0].y2, -50.0);
    ASSERT_NE(cut.Texts(), nullptr);
    EXPECT_DOUBLE_EQ(cut.Texts()->at(0).Y, -48.0) << "2 mm above the frame";
}

TEST_F(CFigRainDrawTest, TheEffectiveRainfallLineRunsThroughTheDayMiddlesAndBreaksOverZero)
{
    // Rain on days 10 and 11 only; a 5-day window lets the line fall back to 0.
    SetReadings(7, gauge, {{10.0, 40.0}, {11.0, 20.0}, {40.0, 0.0}});
    auto chart = FixedChart();
    chart->DrawJKRain = true;
    chart->RDays = 5.0;
    chart->CanDrawRainfallNumber = false;
    const std::vector<Segment> line = Recorded(Recorded(*chart), RecordedLine);
    ASSERT_FALSE(line.empty());

    // The expected heights come from the report module, so the request has to repeat the chart's
    // settings. Alpha is not set on the chart, which makes its default of 0.9 part of this test.
    // The table must be prepared before it is computed.
    EffectiveRainRequest request;
    request.GaugeName = gauge;
    request.Alpha = 0.9;
    request.RDays = 5;
    request.DateStart = Day0;
    request.DateEnd = Day0 + 60.0;
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    // Turns an x on the sheet into that day's row. For x = 30.5 the floor of 10.5 gives day 10,
    // and FirstIndex is added because the sheet's first day need not be row 0.
    const auto effectiveOn = [&](double x) {
        const int day = int(std::floor(x - 20.0));
        return table.Rows.at(size_t(day + table.FirstIndex)).EffectiveRain;
    };

    EXPECT_DOUBLE_EQ(line.front().x1, 29.5) << "from the dry day before the rain";
    EXPECT_DOUBLE_EQ(line.front().y1, -100.0);
    // A segment is drawn when at least one of its ends is above zero. The first and last ones
    // therefore touch the base line, while dry days in a row leave a gap.
    for (const Segment& s : line) {
        EXPECT_DOUBLE_EQ(s.x2 - s.x1, 1.0);
        EXPECT_DOUBLE_EQ(s.x1 - std::floor(s.x1), 0.5) << "at the middle of a day";
        EXPECT_TRUE(s.y1 > -100.0 || s.y2 > -100.0) << "no segment of zero rainfall at " << s.x1;
        EXPECT_NEAR(s.y1, -100.0 + effectiveOn(s.x1), 1e-9);
        EXPECT_NEAR(s.y2, -100.0 + effectiveOn(s.x2), 1e-9);
    }
    EXPECT_DOUBLE_EQ(line.back().y2, -100.0) << "back to zero, then a gap";
    // x = 40 is day 20, so the line has ended long before the dry reading on day 40.
    EXPECT_LT(line.back().x2, 40.0);

    // Minute readings draw their bars but never a line.
    SetReadings(7, gauge, {{10.0, 40.0}, {11.0, 20.0}}, 2);
    EXPECT_TRUE(Recorded(Recorded(*chart), RecordedLine).empty());
    // Reads the cache filled by the draw on the line before, so bars and missing line are judged
    // from the same pass.
    EXPECT_EQ(Recorded(chart->Cache(), RecordedBar).size(), 2u);
}

TEST_F(CFigRainDrawTest, AnHourlyLineStandsAtTheHours)
{
    // Six days over the 60 mm plot: an hour is 10 / 24 mm.
    graph.DateEnd = Day0 + 6.0;
    SetReadings(7, gauge, {{1.0 + 3.0 / 24.0, 5.0}}, 1);
    auto chart = FixedChart();
    chart->DrawJKRain = true;
    chart->CanDrawRainfallNumber = false;
    // Unlike the daily line, the points lie on the hour itself and not half an interval later. The
    // rain at 03:00 of day 1 is at x = 20 + 1.125 * 10 = 31.25, and the line starts one hour
    // earlier at about 30.83.
    const std::vector<Segment> line = Recorded(Recorded(*chart), RecordedLine);
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(line.front().x1, 20.0 + (1.0 + 2.0 / 24.0) * 10.0, 1e-9) << "the dry hour before the rain";
    EXPECT_NEAR(line.front().x2, 20.0 + (1.0 + 3.0 / 24.0) * 10.0, 1e-9);
    EXPECT_GT(line.front().y2, -100.0);
}

TEST_F(CFigRainDrawTest, MonthLinesStandOnTheChosenMonthStarts)
{
    // 1 April to 31 May: 1 May lies 30 days in, at x = 50 mm.
    SetReadings(7, gauge, {{10.0, 5.0}});
    auto chart = FixedChart();
    chart->DrawMonthLine = true;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("500 0 500 1000")) << AllStrokes();

    // The pitch counts months from January, so a pitch of 3 passes over 1 May although the sheet
    // contains it.
    chart->LPitchG2 = 3; // January, April, July, October
    DrawChart(*chart);
    EXPECT_FALSE(Drew("500 0 500 1000"));

    // The pitch goes back to 1 first, so that the line's absence is due to the switch alone.
    chart->LPitchG2 = 1;
    chart->DrawMonthLine = false;
    DrawChart(*chart);
    EXPECT_FALSE(Drew("500 0 500 1000"));
}

struct ScaleCase {
    const char* what;
    double largest;
    bool autoPitch;
    double pitch;
    double dataMax, mePitch, meSubPitch;
};

TEST_F(CFigRainDrawTest, TheAutomaticScaleComesFromTheLargestReading)
{
    // The top is the first multiple of the pitch strictly above the largest reading. 100 is itself
    // a multiple of 50, so the top is 150; 3.0 / 0.4 is 7.5, so the eighth tick gives 3.2. From a
    // pitch of 0.5 on the sub-pitch is a fifth of it, below that 0.
    const ScaleCase cases[] = {
        {"the next tick strictly above", 100.0, false, 50.0, 150.0, 50.0, 10.0},
        {"all readings 0", 0.0, true, 50.0, 0.1, 0.1, 0.0},
        {"capped", 12000.0, false, 1000.0, 9999.9, 1000.0, 200.0},
        {"no sub-ticks below a pitch of 0.5", 3.0, false, 0.4, 3.2, 0.4, 0.0},
        {"a fifth from 0.5 on", 3.0, false, 0.5, 3.5, 0.5, 0.1},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Readings outside the drawn period count too.
        SetReadings(7, gauge, {{-400.0, c.largest}, {5.0, c.largest / 2.0}, {6.0, MissingValue}});
        // Made directly and not by FixedChart, which would switch off the automatic scale. Drawing
        // writes the scale it found back into the chart, where the checks read it.
        CFigRain chart;
        PlaceInView(chart);
        chart.SetfileName(gauge);
        chart.AutoMePitch = c.autoPitch;
        chart.MePitch = c.pitch;
        DrawChart(chart);
        EXPECT_NEAR(chart.DataYMax, c.dataMax, 1e-9);
        EXPECT_NEAR(chart.MePitch, c.mePitch, 1e-9);
        EXPECT_NEAR(chart.MeSubPitch, c.meSubPitch, 1e-9);
    }

    // Without readings the stored scale is drawn and kept.
    SetReadings(7, gauge, {});
    CFigRain empty;
    PlaceInView(empty);
    empty.SetfileName(gauge);
    empty.DataYMax = 70.0;
    DrawChart(empty);
    EXPECT_EQ(empty.DataYMax, 70.0);
    EXPECT_EQ(empty.MePitch, 50.0);
    EXPECT_TRUE(Texts().contains(QStringLiteral("（ｍｍ）"))) << "the gauge's unit " << Texts().toStdString();
}

TEST_F(CFigRainDrawTest, AMissingGaugeDrawsTheFrameAndKeepsTheSavedScale)
{
    SetReadings(7, gauge, {{10.0, 30.0}});
    auto chart = FixedChart();
    chart->SetfileName(QStringLiteral("S-1")); // a snow depth gauge, not a rain gauge
    // Values that differ from the other tests' scale, so that an overwritten maximum or minimum
    // shows.
    chart->DataYMax = 120.0;
    chart->DataYMin = 10.0;
    UseDrawingCache = true;
    DrawChart(*chart);
    EXPECT_EQ(chart->DataYMax, 120.0) << "the scale of no data is never stored";
    EXPECT_EQ(chart->DataYMin, 10.0);
    EXPECT_FALSE(chart->Cache().IsCache()) << "nothing recorded";
    EXPECT_TRUE(Drew("0 0 1000 0")) << "the frame " << AllStrokes();
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("降水量")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（ｍｍ）")));
    // Ticks count from the scale's minimum: 10 + 50 = 60. That number appears only if the axis was
    // drawn on the saved scale, as it is once the gauge is found again below.
    EXPECT_FALSE(texts.contains(QStringLiteral("60"))) << "no scale numbers " << texts.toStdString();
    EXPECT_TRUE(chart->GetInfoOnPoint(view, graph, 0.0, Vector{30.0, -50.0}).isEmpty());

    // Found again, the chart draws on its saved scale.
    chart->SetfileName(gauge);
    DrawChart(*chart);
    EXPECT_TRUE(chart->Cache().IsCache());
    EXPECT_TRUE(Texts().contains(QStringLiteral("60")));
}

// The change is made after the common settings and just before drawing. A plain function pointer
// is enough because the lambdas capture nothing.
struct ZeroCase {
    const char* what;
    void (*set)(CFigRain&, CGraphInfo&);
};

TEST_F(CFigRainDrawTest, SettingsThatWouldDivideByZeroOrLoopDrawWhatTheyCan)
{
    const ZeroCase cases[] = {
        {"a sheet period of no length", [](CFigRain&, CGraphInfo& g) { g.DateEnd = g.DateStart; }},
        {"a month-line pitch of 0", [](CFigRain& c, CGraphInfo&) { c.LPitchG2 = 0; }},
        {"a negative month-line pitch", [](CFigRain& c, CGraphInfo&) { c.LPitchG2 = -3; }},
        {"a tick pitch of 0", [](CFigRain& c, CGraphInfo&) { c.MePitch = 0.0; }},
        {"a sub-tick pitch of 0", [](CFigRain& c, CGraphInfo&) { c.MeSubPitch = 0.0; }},
        {"font sizes of 0",
         [](CFigRain& c, CGraphInfo&) { c.TiFont.Size = c.MeFont.Size = c.RainfallFont.Size = 0.0; }},
        {"a chart of no height", [](CFigRain& c, CGraphInfo&) { c.SetHeight(0.0); }},
        {"a huge day count", [](CFigRain& c, CGraphInfo&) { c.RDays = 1e12; }},
        {"a negative day count", [](CFigRain& c, CGraphInfo&) { c.RDays = -40000.0; }},
        {"no day count", [](CFigRain& c, CGraphInfo&) { c.RDays = std::numeric_limits<double>::quiet_NaN(); }},
    };
    // A reading on the sheet's first instant lands at 0 times an endless scale.
    SetReadings(7, gauge, {{0.0, 20.0}, {10.0, 90.0}, {11.0, 30.0}});
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may have altered the shared sheet period, so the view is set up anew for each
        // one.
        SetUpView();
        auto chart = FixedChart();
        chart->DrawJKRain = true;
        chart->DrawMonthLine = true;
        chart->DrawG1 = true;
        c.set(*chart, graph);
        // Two draws in each mode: without the cache both go straight to the surface, with it the
        // second one can replay the recording of the first.
        for (const bool cached : {false, true}) {
            UseDrawingCache = cached;
            DrawChart(*chart);
            DrawChart(*chart);
        }
        // An endless or undefined coordinate would turn into a huge integer on its way to the
        // surface. The limit of ten million units is a million mm, far beyond any real position on
        // the sheet.
        for (const SurfaceCall& call : surface.Calls()) {
            for (const int64_t arg : call.args)
                ASSERT_TRUE(arg > -10000000 && arg < 10000000) << call.Describe().toStdString();
        }
        const QString info = chart->GetInfoOnPoint(view, graph, 0.0, Vector{30.0, -50.0});
        EXPECT_FALSE(info.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << info.toStdString();
        EXPECT_FALSE(info.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << info.toStdString();
    }

    // A period of no length places no reading: frame and axis only.
    SetUpView();
    graph.DateEnd = graph.DateStart;
    auto chart = FixedChart();
    chart->DrawJKRain = true;
    const CDrawCache& cache = Recorded(*chart);
    // An empty recording still counts as a recording. This differs from a missing gauge, for which
    // nothing is recorded.
    EXPECT_TRUE(cache.IsCache());
    EXPECT_TRUE(Recorded(cache, RecordedBar).empty());
    EXPECT_TRUE(Recorded(cache, RecordedLine).empty());
    EXPECT_TRUE(Texts().contains(QStringLiteral("50"))) << "the axis " << Texts().toStdString();
}

struct DaysCase {
    double rDays;
    int16_t n;
};

TEST_F(CFigRainDrawTest, TheEffectiveRainfallDaysAreRoundedAndKeptInRange)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The result is kept between
    // 1 and 3650, and a value that is not a number gives 1. The limit matters for the return type
    // too: 40000 does not fit into 16 bits.
    const DaysCase cases[] = {
        {30.0, 30}, {2.5, 2}, {3.5, 4}, {0.4, 1}, {0.0, 1}, {-5.0, 1}, {40000.0, 3650}, {1e300, 3650},
        {std::numeric_limits<double>::quiet_NaN(), 1}, {std::numeric_limits<double>::infinity(), 3650},
    };
    CFigRain chart;
    for (const DaysCase& c : cases) {
        chart.RDays = c.rDays;
        EXPECT_EQ(chart.EffectiveRainDays(), c.n) << c.rDays;
    }
}

TEST_F(CFigRainDrawTest, TheRecordingIsReplayedOnlyWhileWhatItWasDrawnFromStands)
{
    WeatherGaugeRecord& g = SetReadings(7, gauge, {{10.0, 30.0}});
    auto chart = FixedChart();
    UseDrawingCache = true;
    DrawChart(*chart);
    ASSERT_TRUE(chart->Cache().IsCache());
    // RestoreBarGraph takes both x values before both y values, unlike the order in Segment. The
    // second y is the bar's top.
    const auto barTop = [&] {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        chart->Cache().RestoreBarGraph(x1, x2, y1, y2);
        return y2;
    };
    // Readings changed behind the chart's back: a replay still shows 30 mm.
    g.Points[0].value = 50.0;
    // The point was changed without raising Revision, so the chart cannot notice it and replays.
    // Code that edits readings has to raise that counter for a chart to draw them.
    DrawChart(*chart);
    EXPECT_DOUBLE_EQ(barTop(), -70.0);
    EXPECT_TRUE(Drew("300 700 310 700")) << "replayed " << AllStrokes();

    // The changes add up and none is undone in the loop. The renamed gauge has to stay last,
    // because after it the chart finds no readings and records nothing.
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"the gauge's change counter", [&] { ++g.Revision; }},
        {"the scale", [&] { chart->DataYMax = 200.0; }},
        {"the user width switch", [&] { chart->BarWidthUserCheck = true; }},
        {"the user width", [&] { chart->BarWidthUser = 2.0; }},
        {"the undrawn dates", [&] {
             ColDate undrawn;
             undrawn.Add(Day0 + 30.0);
             chart->SetLstDateUndraw(std::move(undrawn));
         }},
        {"the effective-rainfall switch", [&] { chart->DrawJKRain = true; }},
        {"alpha", [&] { chart->Alpha = 0.5; }},
        {"the day count", [&] { chart->RDays = 10.0; }},
        {"the formula", [&] { chart->PracticalFormulaType = 1; }},
        {"the sheet period", [&] { graph.DateEnd += 1.0; }},
        {"the sheet start", [&] { graph.DateStart -= 1.0; }},
        {"the gauge name", [&] { chart->SetfileName(QStringLiteral("R-1 ")); }},
    };
    double value = 50.0;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Each round gives the reading a new value, so a replay would show the previous height.
        // With the scale at 200, for example, the value 52 must stand at -100 + 52 * 100 / 200 =
        // -74.
        value += 1.0;
        g.Points[0].value = value;
        c.change();
        DrawChart(*chart);
        if (chart->fileName() != gauge)
            EXPECT_FALSE(chart->Cache().IsCache()) << "no gauge of that name";
        else
            EXPECT_DOUBLE_EQ(barTop(), chart->Bottom() + value * chart->Height() / chart->DataYMax) << "drawn anew";
    }

    chart->SetfileName(gauge);
    DrawChart(*chart);
    EXPECT_TRUE(chart->Cache().IsCache());
    // The chart was just recorded again under its proper name, so there is something for the
    // module's function to clear.
    CacheModule::ClearFigureCache(chart.get());
    EXPECT_FALSE(chart->Cache().IsCache());
}

TEST_F(CFigRainDrawTest, ThePartnerIsDrawnFirstAndClearedWithItsHost)
{
    SetReadings(7, gauge, {{10.0, 30.0}});
    auto host = FixedChart();
    auto partner = FixedChart();
    partner->Title = QStringLiteral("別雨量");
    // The host takes ownership of the partner, so the pointer fetched from it below is valid only
    // while the host lives.
    host->SetFigShare(std::move(partner));
    UseDrawingCache = true;
    // Drawing the pair uses up this flag: it is set before the draw and has to be off after it.
    graph.LegendSplit = true;
    DrawChart(*host);
    EXPECT_FALSE(graph.LegendSplit);
    const QString texts = Texts();
    EXPECT_LT(texts.indexOf(QStringLiteral("別雨量")), texts.indexOf(QStringLiteral("降水量")));
    auto* shared = static_cast<CFigRain*>(host->FigShare());
    EXPECT_TRUE(shared->Cache().IsCache());
    host->CacheClear();
    EXPECT_FALSE(shared->Cache().IsCache());
}

TEST_F(CFigRainDrawTest, TheInformationTextGivesTheDateAndTheRainfallAtAPoint)
{
    SetReadings(7, gauge, {{10.0, 30.0}});
    auto chart = FixedChart();
    const QString tenthDay = LocaleDate::StandardDateText(Day0 + 10.0);
    // Day 10 runs from x = 30 to 31 mm; 30 mm of rain stands at y = -70 mm.
    EXPECT_EQ(chart->GetInfoOnPoint(view, graph, 0.0, Vector{30.5, -70.2}),
              QStringLiteral("日付：") + tenthDay + QStringLiteral(", 降水量：30(mm)"));
    EXPECT_EQ(tenthDay, QStringLiteral("2024/04/11"));
    // 1366 days before the sheet's start are 32784 hours, more than 16 bits can count, so the date
    // is left out and only the rainfall remains. 1365 days are 32760 hours and still fit.
    EXPECT_EQ(chart->GetInfoOnPoint(view, graph, 0.0, Vector{20.0 - 1366.0, -70.0}),
              QStringLiteral(", 降水量：30(mm)"))
        << "beyond the hours a 16-bit count holds";
    EXPECT_TRUE(chart->GetInfoOnPoint(view, graph, 0.0, Vector{20.0 - 1365.0, -70.0}).startsWith(QStringLiteral("日付：")));
    // A scale from 10 mm: the height reads from there.
    chart->DataYMin = 10.0;
    // Half the height of a scale from 10 to 100 is 10 + 0.5 * 90 = 55.
    EXPECT_TRUE(chart->GetInfoOnPoint(view, graph, 0.0, Vector{30.5, -50.0}).endsWith(QStringLiteral("：55(mm)")));

    // Maximum and minimum are now equal, so a height stands for no value and the text is empty.
    chart->DataYMax = 10.0;
    EXPECT_TRUE(chart->GetInfoOnPoint(view, graph, 0.0, Vector{30.5, -70.0}).isEmpty()) << "no scale";
}

TEST_F(CFigRainDrawTest, TheDataPeriodSpansTheGaugesDatedReadings)
{
    CFigRain chart;
    double start = 0.0;
    double end = 0.0;
    const auto term = [&](const QString& name) {
        chart.SetfileName(name);
        chart.GetDataTerm(start, end);
    };
    // The readings are given out of date order, so the period has to come from the earliest and
    // latest dates, not from the first and last points. The undated point added next must not
    // count.
    SetReadings(7, gauge, {{4.0, 1.0}, {2.0, 3.0}});
    Gauge(7, gauge).Points.push_back({NoDate, 2.0, {}});
    Gauge(7, gauge).PointCount = 3;
    term(gauge);
    EXPECT_EQ(start, Day0 + 2.0);
    EXPECT_EQ(end, Day0 + 4.0);

    // One reading alone would give a period of no length, so the end is moved on by the gauge's
    // interval: an hour here, a day for the daily gauge below.
    SetReadings(7, gauge, {{4.0, 1.0}}, 1);
    term(gauge);
    EXPECT_NEAR(end - start, 1.0 / 24.0, 1e-9) << "a single hourly reading spans an hour";

    SetReadings(10, QStringLiteral("T-1"), {{6.0, -3.0}});
    term(QStringLiteral("T-1"));
    EXPECT_EQ(start, Day0 + 6.0) << "a gauge of any kind by that name";
    EXPECT_EQ(end, Day0 + 7.0);

    SetReadings(7, gauge, {});
    // Both variables still hold the previous gauge's dates, so NoDate here shows that an empty
    // gauge overwrites them.
    term(gauge);
    EXPECT_EQ(start, NoDate);
    term(QStringLiteral("nowhere"));
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
}

TEST_F(CFigRainDrawTest, AHorizontalTitleTooLongForItsColumnRunsFromTheColumnsLeft)
{
    auto chart = FixedChart();
    chart->Title = QStringLiteral("あいうえおかきくけこさし");
    DrawChart(*chart);
    // Twelve 5 mm characters from x = 3 mm on, touching: their centres span 55 mm.
    std::vector<int64_t> xs;
    // The title is drawn one character per call, so a call belongs to it when its text, without
    // the quotes of the log, occurs in the title. The first argument is the x position.
    for (const SurfaceCall& call : surface.Calls()) {
        if ((call.name == QLatin1String("TextOut") || call.name == QLatin1String("DrawTextInCell"))
            && chart->Title.contains(QString(call.text).remove(QLatin1Char('"'))) && !call.args.empty())
            xs.push_back(call.args[0]);
    }
    ASSERT_EQ(xs.size(), 12u);
    const auto [low, high] = std::minmax_element(xs.begin(), xs.end());
    // Twelve centres lie eleven steps of 5 mm apart, which is 550 units; the tolerance is 1.5 mm.
    EXPECT_NEAR(double(*high - *low), 550.0, 15.0);
    // The first character starts at 3 mm and is 5 mm wide, so its centre lies near 5.5 mm, or 55
    // units.
    EXPECT_LT(*low, 60) << "from the left of the title column";
}

} // namespace
