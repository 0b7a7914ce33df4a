// What the snow depth and snow melt charts draw on a recording screen view:
// frame, title and unit, bars and their hatch, the line joined or broken across
// a missing reading, month lines, the automatic scale, a missing gauge, and
// when the screen recording is replayed or drawn anew.
#include "WeatherChartTestSupport.h"

#include <algorithm>
#include <functional>

namespace {

// Draws the snow charts on a recording surface and compares the recorded strokes and texts with
// positions worked out by hand. AddGauge supplies the readings, FixedChart builds a chart that
// finds them by gauge name, and after DrawChart the helpers pick out text cells or strokes,
// written as x1 y1 x2 y2 in pixels. Ten pixels make a millimetre and the usual 60-day period gives
// one millimetre a day, so a stroke can be computed from day and reading. The second fixture adds
// the drawing cache and compares replayed strokes with freshly drawn ones.
class CFigSnowDrawTest : public WeatherChartSiteTest {
protected:
    // A chart over the test view with a fixed scale of 0 to 100: a value v lies
    // at y = -100 + v mm (pixel 1000 - 10 v); day d at x = 20 + d mm.
    template <class Chart = CFigSnow>
    std::unique_ptr<Chart> FixedChart(const QString& gauge = QStringLiteral("S-1"))
    {
        auto chart = std::make_unique<Chart>();
        PlaceInView(*chart);
        chart->SetfileName(gauge);
        // With a flag left on, drawing computes that member anew and overwrites the fixed value
        // set below.
        chart->AutoDataYMax = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 100.0;
        chart->DataYMin = 0.0;
        chart->MePitch = 50.0;
        chart->MeSubPitch = 10.0;
        return chart;
    }
    // The middle height in pixels of the first character cell drawn for `c`; -1 for none.
    double CellCentreY(QChar c) const
    {
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("DrawTextInCell") && call.text.contains(c) && call.args.size() == 4)
                return (call.args[1] + call.args[3]) / 2.0;
        }
        return -1.0;
    }
    // Vertical strokes over the whole height other than the frame sides and dividers.
    int MonthLineCount() const
    {
        // A month line at x = 200 or 800 cannot be told from the column divider there, so it is
        // not counted. The period starts on the first of April, whose line would be at 200.
        int count = 0;
        for (const QString& s : Strokes()) {
            const QStringList p = s.split(' ');
            const int x = p[0].toInt();
            if (p[2].toInt() == x && std::min(p[1].toInt(), p[3].toInt()) == 0 &&
                std::max(p[1].toInt(), p[3].toInt()) == 1000 && x != 0 && x != 200 && x != 800 && x != 1000)
                ++count;
        }
        return count;
    }
    // The strokes drawn right of the value axis, without the frame sides, the
    // column dividers and the month lines that span the whole height.
    QStringList InnerStrokes() const
    {
        // A bar appears here as three strokes, its sides and its top, because a stroke along the
        // bottom at y = 1000 is left out. A reading of 100 would lose all three, since they would
        // look like the frame, so counted bars need smaller values.
        QStringList inner;
        for (const QString& s : Strokes()) {
            const QStringList p = s.split(' ');
            const int x1 = p[0].toInt(), y1 = p[1].toInt(), x2 = p[2].toInt(), y2 = p[3].toInt();
            const bool fullHeight = std::min(y1, y2) == 0 && std::max(y1, y2) == 1000;
            const bool topOrBottom = y1 == y2 && (y1 == 0 || y1 == 1000);
            if (!fullHeight && !topOrBottom && std::max(x1, x2) > 200)
                inner << s;
        }
        return inner;
    }
};

TEST_F(CFigSnowDrawTest, WithoutAGaugeTheFrameTitleAndUnitOnlyAndTheSavedScaleStays)
{
    for (const bool melt : {false, true}) {
        SCOPED_TRACE(melt ? "snow melt" : "snow depth");
        std::unique_ptr<CSnowChartFigure> chart;
        if (melt)
            chart = FixedChart<CFigMeltSnow>(QStringLiteral("none"));
        else
            chart = FixedChart<CFigSnow>(QStringLiteral("none"));
        // The automatic maximum is on, so 130 would be replaced if a scale were computed without a
        // gauge.
        chart->AutoDataYMax = true;
        chart->DataYMax = 130.0;
        chart->DataYMin = 5.0;
        DrawChart(*chart);
        for (const char* side : {"0 0 1000 0", "0 1000 1000 1000", "0 0 0 1000", "1000 0 1000 1000", "200 0 200 1000",
                                 "800 0 800 1000"})
            EXPECT_TRUE(Drew(side)) << side << " " << AllStrokes();
        const QString texts = Texts();
        EXPECT_TRUE(texts.contains(melt ? QStringLiteral("融雪量") : QStringLiteral("積雪量"))) << texts.toStdString();
        EXPECT_TRUE(texts.contains(melt ? QStringLiteral("（ｍｍ）") : QStringLiteral("（ｃｍ）"))) << texts.toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("5"))) << "no value axis " << texts.toStdString();
        EXPECT_EQ(chart->DataYMax, 130.0) << "the scale of no gauge is never saved";
        EXPECT_EQ(chart->DataYMin, 5.0);
    }
}

TEST_F(CFigSnowDrawTest, TheUnitStandsBelowAHorizontalTitleOrInTheLastRowOfAVerticalOne)
{
    auto chart = FixedChart(QStringLiteral("none"));
    DrawChart(*chart);
    // The title at half height (-50 mm), the unit 1.02 title sizes (5.1 mm) lower.
    EXPECT_NEAR(CellCentreY(u'積'), 500.0, 2.0);
    EXPECT_NEAR(CellCentreY(u'ｃ'), 551.0, 2.0);

    chart->TiFont.Direction = 0;
    DrawChart(*chart);
    // Four rows of 25 mm: the title's three characters, then the unit.
    EXPECT_NEAR(CellCentreY(u'積'), 125.0, 2.0);
    // With rows of 250 pixels the centres are 125, 375, 625 and 875, so the third character stands
    // at 625 and the unit in the fourth row.
    EXPECT_NEAR(CellCentreY(u'量'), 625.0, 2.0);
    EXPECT_NEAR(CellCentreY(u'ｃ'), 875.0, 2.0);
}

TEST_F(CFigSnowDrawTest, DailyBarsStartAtTheirDateAndHourlyBarsEndAtTheirTime)
{
    // Day 10 with 40 gives x from 200 + 100 = 300 to 310 and y = 1000 - 400 = 600. The other three
    // readings, one missing, one undated and one below zero, must add no stroke.
    AddGauge(SnowKind, QStringLiteral("S-1"), {{10.0, 40.0}, {11.0, MissingValue}, {NoDate, 30.0}, {0.0, -1.0}});
    AddGauge(SnowKind, QStringLiteral("S-2"), {{0.5, 50.0}}, 1);
    auto chart = FixedChart();
    chart->DrawStyle = 1;
    chart->HStyle = 0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("300 1000 300 600")) << AllStrokes();
    EXPECT_TRUE(Drew("300 600 310 600")) << AllStrokes();
    EXPECT_TRUE(Drew("310 600 310 1000")) << AllStrokes();
    EXPECT_EQ(InnerStrokes().size(), 3) << "one bar; missing and undated readings none "
                                        << InnerStrokes().join('|').toStdString();
    EXPECT_TRUE(Texts().contains(QStringLiteral("50"))) << Texts().toStdString();

    // A sheet of one day, 60 mm: the bar of noon ends there and is 0.0416 day wide.
    chart->SetfileName(QStringLiteral("S-2"));
    graph.DateEnd = graph.DateStart + 1.0;
    DrawChart(*chart);
    // Noon is at 20 + 0.5 * 60 = 50 mm, the end of the bar. Its width is 0.0416 * 60 = 2.5 mm,
    // which puts the start at 47.5 mm, and the reading of 50 gives y = 500.
    EXPECT_TRUE(Drew("475 500 500 500")) << AllStrokes();
    graph.DateEnd = graph.DateStart + 60.0;

    chart->HStyle = 1;
    chart->SetfileName(QStringLiteral("S-1"));
    DrawChart(*chart);
    EXPECT_GT(InnerStrokes().size(), 3) << "horizontal hatch lines inside the bar";
}

TEST_F(CFigSnowDrawTest, TheSnowMeltChartDrawsBarsWhateverItsStyleAndFindsOnlyMeltGauges)
{
    // Same name, different kinds: a lookup by name alone could take the depth gauge, whose bar
    // would have its top from 400 to 410 at y = 200.
    AddGauge(SnowKind, QStringLiteral("A"), {{20.0, 80.0}});
    AddGauge(MeltKind, QStringLiteral("A"), {{10.0, 40.0}});
    for (const int16_t style : {0, 1, 5}) {
        auto chart = FixedChart<CFigMeltSnow>(QStringLiteral("A"));
        chart->DrawStyle = style;
        chart->HStyle = 0;
        DrawChart(*chart);
        EXPECT_TRUE(Drew("300 600 310 600")) << style << " " << AllStrokes();
        EXPECT_FALSE(Drew("400 200 410 200")) << "the snow depth gauge of that name is not drawn";
        EXPECT_TRUE(Texts().contains(QStringLiteral("（ｍｍ）")));
    }
}

TEST_F(CFigSnowDrawTest, TheLineIsJoinedOrBrokenAcrossAMissingReadingAndRunsPastUndrawnDates)
{
    // The leading missing reading has nothing before it to join. Rule 0 joins day 10 to day 12
    // over the gap and rule 1 leaves that segment out, while the undrawn day 13 does not break the
    // line under either: day 12 goes on to day 14, at x = 200 + 145 = 345 and y = 800. That makes
    // two strokes or one.
    AddGauge(SnowKind, QStringLiteral("S-1"),
             {{8.0, MissingValue}, {10.0, 40.0}, {11.0, MissingValue}, {12.0, 60.0}, {13.0, 10.0}, {14.0, 20.0}});
    auto chart = FixedChart();
    ColDate undrawn;
    undrawn.Add(Day0 + 13.0);
    chart->SetLstDateUndraw(std::move(undrawn));
    const struct {
        int16_t rule;
        bool joined;
    } rules[] = {{0, true}, {1, false}};
    for (const auto& r : rules) {
        SCOPED_TRACE(r.rule);
        chart->LineKessokuType = r.rule;
        DrawChart(*chart);
        // Daily readings stand at noon: day 10 at 30.5 mm.
        EXPECT_EQ(Drew("305 600 325 400"), r.joined) << AllStrokes();
        EXPECT_TRUE(Drew("325 400 345 800")) << "the undrawn day 13 is passed over " << AllStrokes();
        EXPECT_EQ(InnerStrokes().size(), r.joined ? 2 : 1) << InnerStrokes().join('|').toStdString();
    }
}

TEST_F(CFigSnowDrawTest, ASegmentWhollyBesideThePlotIsLeftOutButItsEndCarriesOn)
{
    // Of the four segments, -5 to -2 lies left of the plot and 70 to 80 right of it, so neither is
    // drawn. The line from -2 to 2 still needs the end of the skipped first segment as its start,
    // and 2 to 70 is cut at the right edge.
    AddGauge(SnowKind, QStringLiteral("S-1"), {{-5.0, 10.0}, {-2.0, 20.0}, {2.0, 40.0}, {70.0, 50.0}, {80.0, 60.0}});
    auto chart = FixedChart();
    DrawChart(*chart);
    const QStringList inner = InnerStrokes();
    EXPECT_EQ(inner.size(), 2) << "the segments crossing the plot edges only " << inner.join('|').toStdString();
    for (const QString& s : inner) {
        const QStringList p = s.split(' ');
        EXPECT_GE(p[0].toInt(), 200) << "cut at the plot's left";
        EXPECT_LE(p[2].toInt(), 800) << "cut at the plot's right";
    }
}

TEST_F(CFigSnowDrawTest, MonthLinesStandOnMonthStartsAndABadPitchOrPeriodDrawsNone)
{
    auto chart = FixedChart(QStringLiteral("none"));
    chart->DrawMonthLine = true;
    DrawChart(*chart);
    // 2024-05-01 is day 30 of the period.
    EXPECT_TRUE(Drew("500 0 500 1000")) << AllStrokes();

    chart->LPitchG2 = 12;
    chart->LStartG2 = 5;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("500 0 500 1000")) << "only the first of May";
    // Counted from month 4 in steps of 12, the line belongs to the first of April at the left edge
    // of the plot, and nothing remains at x = 500.
    chart->LStartG2 = 4;
    DrawChart(*chart);
    EXPECT_FALSE(Drew("500 0 500 1000"));

    // A pitch of 0 would never move on from one month to the next, so it has to draw nothing
    // rather than loop.
    chart->LPitchG2 = 0;
    chart->LStartG2 = 1;
    DrawChart(*chart);
    EXPECT_EQ(MonthLineCount(), 0) << AllStrokes();
    chart->LPitchG2 = 1;
    graph.DateEnd = graph.DateStart + 20.0;
    DrawChart(*chart);
    EXPECT_EQ(MonthLineCount(), 0) << "a period inside one month " << AllStrokes();
    graph.DateEnd = graph.DateStart;
    DrawChart(*chart);
    EXPECT_EQ(MonthLineCount(), 0) << AllStrokes();
}

TEST_F(CFigSnowDrawTest, ZeroPitchesSizesAndPeriodsDrawWithoutHanging)
{
    AddGauge(SnowKind, QStringLiteral("S-1"), {{10.0, 40.0}, {12.0, 60.0}});
    auto chart = FixedChart();
    chart->DrawG1 = true;
    chart->DrawMonthLine = true;
    // An axis stepped by a pitch of 0 would never reach its maximum. The data line must come out
    // all the same, since the scale of 0 to 100 is untouched.
    chart->MePitch = 0.0;
    chart->MeSubPitch = 0.0;
    chart->MeFont.Size = 0.0;
    chart->TiFont.Size = 0.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 600 325 400")) << AllStrokes();
    chart->TiFont.Direction = 0;
    chart->Title.clear();
    DrawChart(*chart);
    // A period of no days gives no width per day, so the readings have no position and the line is
    // left out.
    graph.DateEnd = graph.DateStart;
    DrawChart(*chart);
    EXPECT_FALSE(Drew("305 600 325 400"));

    // An automatic pitch over a box of no height.
    chart->AutoMePitch = chart->AutoDataYMax = chart->AutoMeSubPitch = true;
    chart->SetHeight(0.0);
    DrawChart(*chart);
    EXPECT_EQ(chart->MePitch, 0.1);
}

TEST_F(CFigSnowDrawTest, TheAutomaticScaleEndsAPitchAboveTheLargestReading)
{
    const int32_t g = AddGauge(SnowKind, QStringLiteral("S-1"), {{10.0, 120.0}, {12.0, 60.0}});
    auto chart = FixedChart();
    chart->AutoDataYMax = true;
    chart->MePitch = 10.0;
    chart->DataYMin = 0.0;
    DrawChart(*chart);
    // 120 is already a multiple of the pitch 10, and the scale still goes one pitch further.
    EXPECT_EQ(chart->DataYMax, 130.0) << "never the largest reading itself";

    // The next pitch above 9999 would be 10000 or more, so this shows 9999.9 as the upper limit of
    // the maximum.
    Gauge(g).Points[0].value = 9999.0;
    DrawChart(*chart);
    EXPECT_EQ(chart->DataYMax, 9999.9);

    chart->AutoMePitch = chart->AutoMeSubPitch = true;
    DrawChart(*chart);
    EXPECT_GT(chart->MePitch, 0.0);
    EXPECT_EQ(chart->MeSubPitch, chart->MePitch / 5.0);
    chart->DataYMin = 7.0;
    DrawChart(*chart);
    EXPECT_EQ(chart->DataYMin, 7.0) << "no minimum is ever computed";

    // Only missing values: the range is (lowest accepted - 1, 0), so no axis and no data.
    Gauge(g).Points = {ObservationPoint{Day0 + 3.0, MissingValue, {}}};
    // PointCount is held apart from the list, so a change to Points has to set it too.
    Gauge(g).PointCount = 1;
    chart->DataYMin = 0.0;
    DrawChart(*chart);
    EXPECT_EQ(chart->DataYMax, -1.0);
    EXPECT_EQ(chart->MePitch, 0.1);
    EXPECT_EQ(chart->MeSubPitch, 0.0);

    // A gauge without readings leaves the scale alone.
    Gauge(g).Points.clear();
    Gauge(g).PointCount = 0;
    chart->DataYMax = 55.0;
    DrawChart(*chart);
    EXPECT_EQ(chart->DataYMax, 55.0);
}

// Runs the same fixture with the drawing cache on and 6 days over the 60 mm plot, so one day is
// 100 pixels wide. These settings come after the base set-up and therefore hold.
class CFigSnowCacheTest : public CFigSnowDrawTest {
protected:
    void SetUp() override
    {
        CFigSnowDrawTest::SetUp();
        UseDrawingCache = true;
        // Ten millimetres a day.
        graph.DateEnd = graph.DateStart + 6.0;
    }
};

TEST_F(CFigSnowCacheTest, AReplayedBarKeepsItsHatchInsideThePlot)
{
    // A daily bar from day -0.5 to 0.5: 15 to 25 mm, of which 20 to 25 lie in the plot.
    AddGauge(SnowKind, QStringLiteral("S-1"), {{-0.5, 40.0}});
    auto chart = FixedChart();
    chart->DrawStyle = 1;
    chart->HStyle = 1;
    chart->MeStyle = chart->MeSubStyle = 0;
    DrawChart(*chart);
    // Without a recording from the first drawing, the second would draw anew and the comparison
    // would prove nothing about replay.
    ASSERT_TRUE(chart->Cache().IsCache());
    const QStringList drawn = InnerStrokes();
    DrawChart(*chart);
    ASSERT_TRUE(chart->Cache().IsCache());
    const QStringList replayed = InnerStrokes();
    EXPECT_GT(replayed.size(), 3) << "outline and hatch";
    for (const QString& s : replayed) {
        const QStringList p = s.split(' ');
        // The plot begins at 200, with one pixel allowed for rounding. An uncut hatch would begin
        // at 150, where the bar starts.
        EXPECT_GE(std::min(p[0].toInt(), p[2].toInt()), 199) << s.toStdString();
    }
    EXPECT_EQ(replayed, drawn);
}

TEST_F(CFigSnowCacheTest, TheRecordingIsReplayedOnlyWhileWhatItWasDrawnFromStays)
{
    const int32_t s1 = AddGauge(SnowKind, QStringLiteral("S-1"),
                                {{1.0, 40.0}, {2.0, 60.0}, {3.0, 20.0}, {4.0, MissingValue}, {5.0, 30.0}});
    AddGauge(SnowKind, QStringLiteral("S-2"), {{1.0, 70.0}, {2.0, 10.0}, {3.0, 20.0}, {4.0, 5.0}, {5.0, 30.0}});
    const struct {
        const char* what;
        std::function<void(CFigSnow&)> change;
        // The style the chart is recorded with. The hatch case needs bars from the start, since a
        // change of hatch could not show on a line.
        int16_t drawStyle = 0;
    } changes[] = {
        {"nothing", [](CFigSnow&) {}},
        {"nothing, bars", [](CFigSnow&) {}, 1},
        {"a reading, counted by the gauge's change counter",
         [&](CFigSnow&) {
             // The recording knows a changed reading by the gauge's Revision, so whoever edits a
             // reading has to raise it.
             Gauge(s1).Points[1].value = 90.0;
             ++Gauge(s1).Revision;
         }},
        {"the gauge", [](CFigSnow& c) { c.SetfileName(QStringLiteral("S-2")); }},
        {"the scale", [](CFigSnow& c) { c.DataYMax = 200.0; }},
        {"the undrawn dates",
         [](CFigSnow& c) {
             ColDate undrawn;
             undrawn.Add(Day0 + 2.0);
             c.SetLstDateUndraw(std::move(undrawn));
         }},
        {"the draw style", [](CFigSnow& c) { c.DrawStyle = 1; }},
        {"the bar hatch", [](CFigSnow& c) { c.HStyle = 3; }, 1},
        {"the line rule", [](CFigSnow& c) { c.LineKessokuType = 1; }},
        {"the sheet period", [this](CFigSnow&) { graph.DateStart -= 1.0; }},
        {"the gauge's interval", [&](CFigSnow&) { Gauge(s1).InputInterval = 1; }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Gauge and sheet outlive each case, so what a change may have altered is put back here;
        // the chart itself is new each time.
        Gauge(s1).Points[1].value = 60.0;
        Gauge(s1).InputInterval = 0;
        Gauge(s1).Revision = 0;
        graph.DateStart = Day0;
        auto chart = FixedChart();
        chart->DrawMonthLine = true;
        chart->DrawStyle = c.drawStyle;
        DrawChart(*chart);
        ASSERT_TRUE(chart->Cache().IsCache());
        c.change(*chart);
        DrawChart(*chart);
        const QStringList cached = Strokes();

        // With the cache off the copy cannot draw from a recording, so its strokes are the
        // reference. The cached strokes are taken before this, because Strokes shows the latest
        // drawing.
        UseDrawingCache = false;
        const auto fresh = chart->Copy();
        DrawChart(*fresh);
        UseDrawingCache = true;
        EXPECT_EQ(cached, Strokes()) << "drawn as a chart without a recording draws";
    }
}

TEST_F(CFigSnowCacheTest, ClearingTheCacheDropsThePartnersToo)
{
    AddGauge(SnowKind, QStringLiteral("S-1"), {{1.0, 40.0}});
    AddGauge(MeltKind, QStringLiteral("M-1"), {{2.0, 10.0}});
    auto chart = FixedChart();
    auto melt = FixedChart<CFigMeltSnow>(QStringLiteral("M-1"));
    chart->SetFigShare(std::move(melt));
    DrawChart(*chart);
    auto* partner = static_cast<CFigMeltSnow*>(chart->FigShare());
    ASSERT_TRUE(chart->Cache().IsCache());
    ASSERT_TRUE(partner->Cache().IsCache());
    EXPECT_TRUE(partner->IsShared());
    // One drawing of the host records both charts, each in a cache of its own, so clearing the
    // host's alone would leave the partner replaying old strokes.
    CacheModule::ClearFigureCache(chart.get());
    EXPECT_FALSE(chart->Cache().IsCache());
    EXPECT_FALSE(partner->Cache().IsCache());
}

} // namespace
