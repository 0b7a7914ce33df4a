// What the temperature chart draws on a recording screen view: frame, title,
// unit and scale numbers, the line joined or broken across gaps, the 0 °C line,
// month lines, the automatic scale and its limits, a missing gauge, settings
// that would divide by zero, the partner, and when the screen recording is
// replayed or drawn anew.
#include "WeatherChartTestSupport.h"

#include <cmath>

namespace {

class CFigTempDrawTest : public WeatherChartSiteTest {
protected:
    // A chart over the test view with a fixed scale of -50 to 50 °C: a value v
    // lies at y = 500 - 10 v px; day d of a daily gauge at x = 205 + 10 d px.
    static std::unique_ptr<CFigTemp> FixedChart(const QString& gauge = QStringLiteral("T-1"))
    {
        auto chart = std::make_unique<CFigTemp>();
        PlaceInView(*chart);
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 50.0;
        chart->DataYMin = -50.0;
        chart->MePitch = 10.0;
        chart->MeSubPitch = 2.0;
        chart->SetfileName(gauge);
        return chart;
    }
    int Times(const char* stroke) const { return int(Strokes().count(QString::fromLatin1(stroke))); }
    // Vertical strokes over the whole chart height strictly inside the plot.
    int MonthLines() const
    {
        int lines = 0;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            if (p[0] == p[2] && p[1] == QLatin1String("0") && p[3] == QLatin1String("1000") && p[0].toInt() > 200
                && p[0].toInt() < 800)
                ++lines;
        }
        return lines;
    }
};

TEST_F(CFigTempDrawTest, TheFrameTitleUnitScaleAndLine)
{
    AddTemp(QStringLiteral("T-1"), {{10, 10.0}, {20, -10.0}});
    auto chart = FixedChart();
    DrawChart(*chart);
    for (const char* side : {"0 0 1000 0", "0 1000 1000 1000", "0 0 0 1000", "1000 0 1000 1000", "200 0 200 1000",
                             "800 0 800 1000"})
        EXPECT_TRUE(Drew(side)) << side << " " << AllStrokes();
    EXPECT_TRUE(Drew("305 400 405 600")) << AllStrokes();
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("気温"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("（℃）"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("-20"))) << "values below zero as they are " << texts.toStdString();

    // An hourly gauge plots at the exact time, a daily one at midday.
    AddTemp(QStringLiteral("H-1"), {{10, 10.0}, {11, -10.0}}, 1);
    chart->SetfileName(QStringLiteral("H-1"));
    DrawChart(*chart);
    EXPECT_TRUE(Drew("300 400 310 600")) << AllStrokes();
}

struct GapCase {
    int16_t lineRule;
    bool joined;
};

TEST_F(CFigTempDrawTest, AMissingReadingBreaksTheLineOnlyWhenAskedAndAnUndrawnDateNever)
{
    // A missing value and a reading of no date are both gaps; a gap first draws nothing.
    AddTemp(QStringLiteral("T-1"), {{5, MissingValue}, {10, 10.0}, {20, MissingValue}, {30, -10.0}});
    Temp(QStringLiteral("T-1")).Points.push_back({NoDate, 5.0, {}});
    Temp(QStringLiteral("T-1")).Points.push_back({Day0 + 40, 0.0, {}});
    Temp(QStringLiteral("T-1")).PointCount = 6;
    for (const GapCase c : {GapCase{0, true}, GapCase{1, false}}) {
        SCOPED_TRACE(c.lineRule);
        auto chart = FixedChart();
        chart->LineKessokuType = c.lineRule;
        DrawChart(*chart);
        EXPECT_EQ(Drew("305 400 505 600"), c.joined) << AllStrokes();
        EXPECT_EQ(Drew("505 600 605 500"), c.joined) << AllStrokes();
        for (const QString& stroke : Strokes())
            EXPECT_FALSE(stroke.startsWith(QStringLiteral("255 "))) << "nothing from the missing first reading";

        // A left-out date passes the line straight on, also where its reading is missing.
        ColDate undrawn;
        undrawn.Add(Day0 + 20);
        chart->SetLstDateUndraw(std::move(undrawn));
        DrawChart(*chart);
        EXPECT_TRUE(Drew("305 400 505 600")) << AllStrokes();
        EXPECT_EQ(Drew("505 600 605 500"), c.joined) << "the reading of no date still counts";
    }

    // A single present reading draws no line.
    AddTemp(QStringLiteral("ONE"), {{10, 10.0}});
    AddTemp(QStringLiteral("NONE"), {});
    auto one = FixedChart(QStringLiteral("ONE"));
    DrawChart(*one);
    const QStringList single = Strokes();
    auto none = FixedChart(QStringLiteral("NONE"));
    DrawChart(*none);
    EXPECT_EQ(single, Strokes());
}

TEST_F(CFigTempDrawTest, ASegmentIsCutAtThePlotAndOnesOutsideItAreLeftOut)
{
    AddTemp(QStringLiteral("EMPTY"), {});
    auto empty = FixedChart(QStringLiteral("EMPTY"));
    DrawChart(*empty);
    const qsizetype frame = Strokes().size();

    AddTemp(QStringLiteral("T-1"), {{-20, 0.0}, {-10, 10.0}, {-5, 0.0}, {5, 10.0}, {70, 0.0}, {80, 10.0}});
    auto chart = FixedChart();
    DrawChart(*chart);
    EXPECT_TRUE(Drew("200 455 255 400")) << "from the plot's left edge on " << AllStrokes();
    EXPECT_TRUE(Drew("255 400 800 484")) << "and the next one cut at its right edge " << AllStrokes();
    EXPECT_EQ(Strokes().size(), frame + 2) << AllStrokes();
}

struct ZeroLineCase {
    double max, min;
    bool g0, g1;
    int atZero; // strokes over the plot at 0 °C
    const char* zeroStroke;
};

TEST_F(CFigTempDrawTest, TheZeroLineIsDrawnOnlyWhereTheScaleSpansZero)
{
    AddTemp(QStringLiteral("T-1"), {{10, 1.0}});
    const ZeroLineCase cases[] = {
        {50, -50, true, false, 1, "200 500 800 500"},
        {50, -50, true, true, 1, "200 500 800 500"}, // the grid leaves its 0 line to the 0 °C line
        {50, -50, false, true, 1, "200 500 800 500"},
        {50, -50, false, false, 0, "200 500 800 500"},
        {50, 0, true, false, 0, "200 1000 800 1000"}, // on the bottom edge
        {0, -50, true, false, 0, "200 0 800 0"},      // on the top edge
    };
    for (const ZeroLineCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " " << c.min << " " << c.g0 << c.g1);
        auto chart = FixedChart();
        chart->DataYMax = c.max;
        chart->DataYMin = c.min;
        chart->DrawG0 = c.g0;
        chart->DrawG1 = c.g1;
        chart->LColorG0 = 5;
        DrawChart(*chart);
        EXPECT_EQ(Times(c.zeroStroke), c.atZero) << AllStrokes();
        if (c.g1 && c.min < 0) {
            EXPECT_TRUE(Drew("200 400 800 400")) << "a grid line at 10 °C";
        }
    }
}

TEST_F(CFigTempDrawTest, MonthLinesFallOnTheChosenMonthsAndNeverOnTheLastDay)
{
    auto chart = FixedChart();
    chart->DrawMonthLine = true;
    graph.DateEnd = Day0 + 365.0;
    chart->LPitchG2 = 3;
    chart->LStartG2 = 2;
    DrawChart(*chart);
    EXPECT_EQ(MonthLines(), 4) << "1 May, 1 August, 1 November, 1 February " << AllStrokes();

    graph.DateEnd = Day0 + 61.0; // 1 June
    chart->LPitchG2 = 1;
    chart->LStartG2 = 1;
    DrawChart(*chart);
    EXPECT_EQ(MonthLines(), 1) << AllStrokes();
    EXPECT_TRUE(Drew("495 0 495 1000")) << "1 May only " << AllStrokes();
}

struct TempScaleCase {
    std::vector<double> values;
    double fixedPitch; // 0: automatic
    double pitch, subPitch, top, bottom;
};

TEST_F(CFigTempDrawTest, TheAutomaticScaleFollowsTheReadingsWithinPlusMinus99point9)
{
    const TempScaleCase cases[] = {
        {{3.2, 28.7}, 0, 10.0, 2.0, 30.0, 0.0},       // nothing below 0: the scale starts at 0
        {{30.0, -10.0}, 10, 10.0, 2.0, 40.0, -10.0},  // a multiple on top is raised, one below stays
        {{5.0, -12.5}, 10, 10.0, 2.0, 10.0, -20.0},
        {{-3.0, -8.0}, 10, 10.0, 2.0, 0.0, -10.0},    // all below 0: the scale ends at 0
        {{95.3, -95.0}, 10, 10.0, 2.0, 99.9, -99.9},  // held at the limits
        {{1.0, 1.5}, 0, 0.2, 0.0, 1.6, 0.0},          // no sub-ticks below a pitch of 0.5
    };
    for (const TempScaleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.values.front() << " " << c.values.back());
        WeatherModule::WeatherRecords.clear();
        OpenGenba.NameList[CWeatherChartFigure::TempKind].clear();
        std::vector<std::pair<double, double>> readings;
        for (size_t i = 0; i < c.values.size(); ++i)
            readings.emplace_back(double(i), c.values[i]);
        AddTemp(QStringLiteral("T-1"), readings);
        CFigTemp chart;
        chart.SetBottom(-50.0);
        chart.SetfileName(QStringLiteral("T-1"));
        if (c.fixedPitch > 0) {
            chart.AutoMePitch = false;
            chart.MePitch = c.fixedPitch;
        }
        DrawChart(chart);
        EXPECT_DOUBLE_EQ(chart.MePitch, c.pitch);
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, c.subPitch);
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.top);
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.bottom);
    }

    // A narrower scale set by hand draws readings beyond it above the top, as far as the view goes.
    AddTemp(QStringLiteral("HOT"), {{10, 10.0}, {20, 40.0}});
    auto chart = FixedChart(QStringLiteral("HOT"));
    chart->SetBottom(-80.0);
    chart->SetHeight(40.0); // -20..20 over -80..-40 mm: 1 mm per °C, 0 at -60 mm
    chart->DataYMax = 20.0;
    chart->DataYMin = -20.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 500 405 200")) << AllStrokes();
}

// The range starts just outside the gauge's own bounds, so readings beyond
// them (bounds narrowed after they were taken) widen it by the bound they
// passed; bounds that are no range stand in for those of a new gauge.
TEST_F(CFigTempDrawTest, TheAutomaticScaleStartsFromJustOutsideTheGaugesBounds)
{
    struct BoundsCase {
        double scaleMin, scaleMax;
        std::vector<double> values;
        double pitch, top, bottom;
    };
    const BoundsCase cases[] = {
        {-30.0, 20.0, {45.0, 50.0}, 10.0, 60.0, 0.0},     // 21 to 50 sets the pitch, not 45 to 50
        {-20.0, 30.0, {-45.0, -50.0}, 10.0, 0.0, -50.0},  // -50 to -21
        {-99.9, 99.9, {20.0, 25.0}, 2.0, 26.0, 0.0},      // within the bounds: the readings alone
        {MissingValue, MissingValue, {20.0, 25.0}, 2.0, 26.0, 0.0},
        {40.0, -40.0, {20.0, 25.0}, 2.0, 26.0, 0.0},
    };
    for (const BoundsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scaleMin << " " << c.scaleMax << " " << c.values.front());
        WeatherModule::WeatherRecords.clear();
        OpenGenba.NameList[CWeatherChartFigure::TempKind].clear();
        AddTemp(QStringLiteral("T-1"), {{0.0, c.values[0]}, {1.0, c.values[1]}});
        WeatherGaugeRecord& gauge = WeatherModule::WeatherRecords.back();
        gauge.ScaleMin = c.scaleMin;
        gauge.ScaleMax = c.scaleMax;
        CFigTemp chart;
        chart.SetBottom(-50.0);
        chart.SetfileName(QStringLiteral("T-1"));
        DrawChart(chart);
        EXPECT_DOUBLE_EQ(chart.MePitch, c.pitch);
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.top);
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.bottom);
        EXPECT_LE(chart.DataYMin, chart.DataYMax);
    }
}

TEST_F(CFigTempDrawTest, WithoutAGaugeTheFrameIsDrawnOnAnEmptyScaleAndTheSavedScaleKept)
{
    // Only a rain gauge has the name.
    WeatherModule::NewRainGauge(QStringLiteral("R-1"));
    CFigTemp chart;
    PlaceInView(chart);
    chart.SetfileName(QStringLiteral("R-1"));
    chart.DataYMax = 40.0;
    chart.DataYMin = -10.0;
    chart.MePitch = 10.0;
    chart.DrawG1 = true;
    chart.DrawMonthLine = true;
    DrawChart(chart);
    EXPECT_EQ(chart.DataYMax, 40.0) << "kept for when the gauge can be read again";
    EXPECT_EQ(chart.DataYMin, -10.0);
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("気温")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（℃）"))) << texts.toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("20"))) << "no scale numbers " << texts.toStdString();
    EXPECT_TRUE(Drew("500 0 500 1000")) << "the month line of 1 May " << AllStrokes();
    EXPECT_FALSE(Drew("200 800 800 800")) << "no grid " << AllStrokes();
}

TEST_F(CFigTempDrawTest, AGaugeWithoutPresentReadingsKeepsTheSavedScale)
{
    AddTemp(QStringLiteral("EMPTY"), {});
    AddTemp(QStringLiteral("MISSING"), {{10, MissingValue}, {20, MissingValue}});
    for (const char* name : {"EMPTY", "MISSING"}) {
        SCOPED_TRACE(name);
        CFigTemp chart;
        PlaceInView(chart);
        chart.SetfileName(QString::fromLatin1(name));
        chart.DataYMax = 40.0;
        chart.DataYMin = -10.0;
        chart.MePitch = 10.0;
        chart.MeSubPitch = 2.0;
        DrawChart(chart);
        EXPECT_EQ(chart.DataYMax, 40.0);
        EXPECT_EQ(chart.DataYMin, -10.0);
        EXPECT_EQ(chart.MePitch, 10.0);
        EXPECT_EQ(chart.MeSubPitch, 2.0);
        // No reading at all: the saved scale is drawn; only missing ones: none is.
        EXPECT_EQ(Texts().contains(QStringLiteral("20")), QLatin1String(name) == QLatin1String("EMPTY"))
            << Texts().toStdString();
    }
}

TEST_F(CFigTempDrawTest, SettingsThatWouldDivideByZeroOrLoopDrawWhatTheyCan)
{
    AddTemp(QStringLiteral("T-1"), {{10, 10.0}, {20, -10.0}});
    const std::function<void(CFigTemp&, CGraphInfo&)> settings[] = {
        [](CFigTemp&, CGraphInfo& g) { g.DateEnd = g.DateStart; },
        [](CFigTemp& c, CGraphInfo&) { c.DrawMonthLine = true; c.LPitchG2 = 0; },
        [](CFigTemp& c, CGraphInfo&) { c.DrawMonthLine = true; c.LPitchG2 = -3; },
        [](CFigTemp& c, CGraphInfo&) { c.MePitch = 0.0; c.MeSubPitch = 0.0; c.DrawG1 = true; },
        [](CFigTemp& c, CGraphInfo&) { c.MePitch = -5.0; c.DrawG1 = true; },
        [](CFigTemp& c, CGraphInfo&) { c.MeFont.Size = 0.0; c.TiFont.Size = 0.0; },
        [](CFigTemp& c, CGraphInfo&) { c.MeFont.Size = 0.0; c.TiFont.Size = 0.0; c.TiFont.Direction = 0; },
        [](CFigTemp& c, CGraphInfo&) { c.Title.clear(); c.TiFont.Direction = 0; },
        [](CFigTemp& c, CGraphInfo&) {
            c.SetHeight(0.0);
            c.AutoDataYMax = c.AutoDataYMin = c.AutoMePitch = c.AutoMeSubPitch = true;
        },
    };
    for (size_t i = 0; i < std::size(settings); ++i) {
        SCOPED_TRACE(i);
        SetUpView();
        auto chart = FixedChart();
        settings[i](*chart, graph);
        DrawChart(*chart);
        for (const double v : {chart->DataYMax, chart->DataYMin, chart->MePitch, chart->MeSubPitch})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(MonthLines(), 0);
    }
    // A period of no length places no reading.
    SetUpView();
    graph.DateEnd = graph.DateStart;
    auto chart = FixedChart();
    DrawChart(*chart);
    for (const QString& stroke : Strokes())
        EXPECT_FALSE(stroke.startsWith(QStringLiteral("305 "))) << stroke.toStdString();
}

TEST_F(CFigTempDrawTest, AnOwnerDrawsItsPartnerFirstWithTheAxesSharingTheTitleColumn)
{
    AddTemp(QStringLiteral("T-1"), {{10, 10.0}, {20, -10.0}});
    AddTemp(QStringLiteral("T-2"), {{10, 20.0}, {20, 30.0}});
    auto owner = FixedChart();
    owner->SetFigShare(FixedChart(QStringLiteral("T-2")));
    graph.LegendSplit = true;
    DrawChart(*owner);
    EXPECT_FALSE(graph.LegendSplit);
    EXPECT_TRUE(Drew("100 0 100 1000")) << "the owner's axis in the middle of the title column " << AllStrokes();
    EXPECT_TRUE(Drew("200 0 200 1000")) << "the partner's at the plot's left edge";
    EXPECT_TRUE(Drew("305 400 405 600")) << "the owner's line";
    EXPECT_TRUE(Drew("305 300 405 200")) << "the partner's line";
    const QStringList strokes = Strokes();
    EXPECT_LT(strokes.indexOf(QStringLiteral("305 300 405 200")), strokes.indexOf(QStringLiteral("305 400 405 600")))
        << "the partner first";
}

TEST_F(CFigTempDrawTest, TheScreenReplaysItsRecordingOnlyWhileWhatItWasDrawnFromHolds)
{
    UseDrawingCache = true;
    AddTemp(QStringLiteral("T-1"), {{10, 10.0}, {20, -10.0}, {30, 0.0}});
    auto chart = FixedChart();
    DrawChart(*chart);
    ASSERT_TRUE(chart->Cache().IsCache());
    const QStringList first = Strokes();
    DrawChart(*chart);
    EXPECT_EQ(Strokes(), first) << "the replay draws the same";

    // Readings change in the entry window; the counter moves when it closes.
    Temp(QStringLiteral("T-1")).Points[1].value = 0.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 400 405 600")) << "replayed until the counter moves";
    ++Temp(QStringLiteral("T-1")).Revision;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 400 405 500")) << AllStrokes();

    ColDate undrawn;
    undrawn.Add(Day0 + 20);
    chart->SetLstDateUndraw(std::move(undrawn));
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 400 505 500")) << "a left-out date " << AllStrokes();

    graph.DateStart = Day0 - 10.0;
    graph.DateEnd = Day0 + 50.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("405 400 605 500")) << "another sheet period " << AllStrokes();

    chart->DataYMax = 25.0;
    chart->DataYMin = -25.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("405 300 605 500")) << "another scale " << AllStrokes();

    chart->CacheClear();
    EXPECT_FALSE(chart->Cache().IsCache());
}

TEST_F(CFigTempDrawTest, AScaleThePassComputesAnewIsNotDrawnOverByAnOldRecording)
{
    UseDrawingCache = true;
    AddTemp(QStringLiteral("T-1"), {{10, 10.0}, {20, -10.0}});
    auto chart = FixedChart();
    chart->AutoDataYMax = chart->AutoDataYMin = true;
    DrawChart(*chart);
    ASSERT_EQ(chart->DataYMax, 20.0);
    ASSERT_EQ(chart->DataYMin, -10.0);
    ASSERT_TRUE(chart->Cache().IsCache());

    // A coarser pitch set by hand moves the automatic ends to 20 and -20 °C.
    chart->MePitch = 20.0;
    DrawChart(*chart);
    ASSERT_EQ(chart->DataYMin, -20.0);
    EXPECT_TRUE(Drew("305 250 405 750")) << AllStrokes();
}

} // namespace
