// What the flow-meter chart draws on a recording screen view: frame, title and
// unit, the automatic scale, gaps, daily points at noon, the zero and month
// lines, an empty period, legend and partner, and when the screen recording
// is replayed or drawn anew.
#include "FlowMeterChartTestSupport.h"

#include "drawing/SaveDXFModule.h"

#include <cmath>
#include <set>

namespace {

// Strokes are compared as text, "x1 y1 x2 y2" in pixels. The title column spans 0 to 200, the plot
// 200 to 800 and the legend 800 to 1000, so the 60 days of the period take ten pixels each.
class CFigFlowMeterDrawTest : public FlowMeterChartTest {
protected:
    // A chart over the test view with a fixed scale of 0 to 100: a flow v lies
    // at pixel row 1000 - 10 v; day d of a daily flow meter at column 205 + 10 d.
    static std::unique_ptr<CFigFlowMeter> FixedChart()
    {
        auto chart = std::make_unique<CFigFlowMeter>();
        PlaceInView(*chart);
        // With these flags on, drawing would compute a scale from the flows and overwrite the
        // fixed one, and the pixel rows in the tests would no longer hold.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 100.0;
        chart->DataYMin = 0.0;
        chart->MePitch = 20.0;
        chart->MeSubPitch = 0.0;
        return chart;
    }
    void DrawChart(CFigure& chart)
    {
        // Strokes would otherwise pile up from one drawing to the next, and a check that something
        // is absent could fail on an older stroke.
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
    // The match is exact and has a direction: the same line drawn from its other end is not found.
    bool Drew(const char* stroke) const { return Strokes().contains(QString::fromLatin1(stroke)); }
    std::string AllStrokes() const { return Strokes().join('|').toStdString(); }
    // The columns of the full-height vertical strokes strictly inside the plot area.
    std::set<int> VerticalsInPlot() const
    {
        std::set<int> columns;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            // The limits leave out the plot's own edges at 200 and 800, which run the full height
            // too. Strokes on the same column count once.
            if (p[0] == p[2] && p[1] == QLatin1String("0") && p[3] == QLatin1String("1000") && p[0].toInt() > 200
                && p[0].toInt() < 800)
                columns.insert(p[0].toInt());
        }
        return columns;
    }
};

TEST_F(CFigFlowMeterDrawTest, TheFrameTitleUnitAndScaleNumbers)
{
    AddFlowMeter(QStringLiteral("F-1"), {{1, 20.0}, {2, 30.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("F-1"));
    DrawChart(*chart);
    // The four sides of the box, then the two lines that part the title and legend columns from
    // the plot.
    for (const char* side : {"0 0 1000 0", "0 1000 1000 1000", "0 0 0 1000", "1000 0 1000 1000", "200 0 200 1000",
                             "800 0 800 1000"})
        EXPECT_TRUE(Drew(side)) << side;
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("流量計"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("（Ｌ／ｍｉｎ）"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("80"))) << texts.toStdString();
    // Day 1 lies at 205 + 10 = 215 and flow 20 at 1000 - 200 = 800; day 2 with flow 30 gives 225
    // and 700.
    EXPECT_TRUE(Drew("215 800 225 700")) << AllStrokes();
}

// The flows go in on consecutive days from day 0; the four numbers on the last line are what the
// drawing must set on the chart.
struct ScaleCase {
    int16_t drawStyle;
    std::vector<double> flows;
    double pitch, subPitch, top, bottom;
};

TEST_F(CFigFlowMeterDrawTest, TheAutomaticScaleFollowsTheFlows)
{
    // In style 0 the flows 10 to 40 get a pitch of 10 and one pitch of room at both ends, 50 and
    // 0. The flows 0 and 40 reach down to -20 in style 0 but stop at 0 in style 1. The small pitch
    // is a fifth of the large one throughout.
    const ScaleCase cases[] = {
        {0, {10.0, 25.0, 40.0}, 10.0, 2.0, 50.0, 0.0},
        {0, {0.0, 40.0}, 20.0, 4.0, 60.0, -20.0},
        {1, {0.0, 40.0}, 20.0, 4.0, 60.0, 0.0},
        {1, {-40.0, -10.0}, 10.0, 2.0, 0.0, -40.0},
        // Flows all above the range's starting values keep their own bottom.
        {0, {12000.0, 15000.0}, 1000.0, 200.0, 16000.0, 11000.0},
        {0, {-15000.0, -12000.0}, 1000.0, 200.0, -12000.0, -15000.0},
    };
    for (const ScaleCase& c : cases) {
        // Table and names are emptied together so that "F-1" is the only flow meter in each case.
        FlowMeterModule::ResizeFlowMeterTable(0);
        OpenGenba.NameList[KindFlowMeter].clear();
        std::vector<std::pair<double, double>> readings;
        for (size_t i = 0; i < c.flows.size(); ++i)
            readings.emplace_back(double(i), c.flows[i]);
        // A missing reading must stay out of the range; taken as a flow, it would shift the scale.
        readings.emplace_back(9.0, MissingValue);
        AddFlowMeter(QStringLiteral("F-1"), readings);
        // A chart as constructed, not FixedChart, so that its scale is automatic.
        CFigFlowMeter chart;
        chart.DrawStyle = c.drawStyle;
        chart.SetData(0, QStringLiteral("F-1"));
        DrawChart(chart);
        SCOPED_TRACE(c.flows.front());
        EXPECT_DOUBLE_EQ(chart.MePitch, c.pitch);
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, c.subPitch);
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.top);
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.bottom);
    }
}

TEST_F(CFigFlowMeterDrawTest, WithoutReadingsTheScaleStaysAndTheRangeIsTheEmptyOne)
{
    AddFlowMeter(QStringLiteral("F-1"), {{1, MissingValue}});
    CFigFlowMeter chart;
    chart.SetData(0, QStringLiteral("F-1"));
    // A name that no flow meter has; it must count as no data, just like the missing reading of
    // the first series.
    chart.SetData(1, QStringLiteral("無い計器"));
    chart.DataYMax = 70.0;
    double max = 0.0;
    double min = 0.0;
    EXPECT_FALSE(chart.GetDataRange(max, min));
    // The maximum lies below the minimum. A caller must check the returned false before it uses
    // the two as a range.
    EXPECT_EQ(max, -9999.999);
    EXPECT_EQ(min, 9999.999);
    DrawChart(chart);
    EXPECT_EQ(chart.DataYMax, 70.0);
    EXPECT_EQ(chart.MePitch, 10.0);
    // The layout step must leave the scale alone as well, not just the drawing.
    chart.GetLayoutFromGraph();
    EXPECT_EQ(chart.DataYMax, 70.0) << "no data computes no scale";
}

TEST_F(CFigFlowMeterDrawTest, AMissingReadingBreaksTheLineOnlyWhenAsked)
{
    AddFlowMeter(QStringLiteral("F-1"), {{5, MissingValue}, {10, 50.0}, {20, MissingValue}, {30, 70.0}});
    // Rule 0 joins day 10 (305, 500) to day 30 (505, 300) across the missing day 20; rule 1 leaves
    // the gap open.
    for (const int16_t rule : {0, 1}) {
        auto chart = FixedChart();
        chart->SetData(0, QStringLiteral("F-1"));
        chart->SetLMark(0, 1);
        chart->LineKessokuType = rule;
        DrawChart(*chart);
        SCOPED_TRACE(rule);
        EXPECT_EQ(Drew("305 500 505 300"), rule == 0) << AllStrokes();
        // Column 255 is day 5, whose missing reading must not serve as a starting point under
        // either rule.
        for (const QString& stroke : Strokes())
            EXPECT_FALSE(stroke.startsWith(QStringLiteral("255 "))) << "nothing from the missing first reading";
    }
}

TEST_F(CFigFlowMeterDrawTest, DailyReadingsStandAtNoonAndHourlyOnesAtTheirTime)
{
    AddFlowMeter(QStringLiteral("F-1"), {{10, 10.0}, {20, 20.0}});
    // The last argument is the input interval. With 1, a reading dated day 10 stands at 200 + 100
    // = 300; the daily one stands half a day, five pixels, further right at 305.
    AddFlowMeter(QStringLiteral("F-2"), {{10, 30.0}, {20, 40.0}}, 1);
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("F-1"));
    chart->SetData(1, QStringLiteral("F-2"));
    chart->SetLStyle(1, 0);
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 900 405 800")) << AllStrokes();
    EXPECT_TRUE(Drew("300 700 400 600")) << AllStrokes();
}

TEST_F(CFigFlowMeterDrawTest, ZeroAndGridLines)
{
    auto chart = FixedChart();
    // Twenty units over 1000 rows make 50 rows a unit, so 0 lies at row 500 and 5 at row 250.
    chart->DataYMax = 10.0;
    chart->DataYMin = -10.0;
    chart->MePitch = 5.0;
    chart->LColorG0 = 4;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("200 500 800 500")) << "the zero line even with DrawG0 off " << AllStrokes();

    chart->DataYMin = 0.0;
    DrawChart(*chart);
    // With the bottom at 0 the zero would fall on the frame. Row 500 now means a flow of 5, and
    // the grid is still off.
    EXPECT_FALSE(Drew("200 500 800 500")) << "no zero line when 0 is an end";

    chart->DataYMin = -10.0;
    chart->DrawG1 = true;
    DrawChart(*chart);
    // Two strokes are needed here: the zero line alone would hide a grid that leaves out its line
    // at 0.
    EXPECT_GE(Strokes().count(QStringLiteral("200 500 800 500")), 2) << "a grid line at 0 as well " << AllStrokes();
    EXPECT_TRUE(Drew("200 250 800 250"));
}

TEST_F(CFigFlowMeterDrawTest, MonthLinesFallOnTheChosenMonths)
{
    // From 15 March 2024 for a year: lines every three months from April.
    graph.DateStart = Day0 - 17.0;
    graph.DateEnd = graph.DateStart + 365.0;
    auto chart = FixedChart();
    chart->DrawG2 = true;
    // Start 1 and pitch 3 select January, April, July and October.
    chart->LPitchG2 = 3;
    chart->LStartG2 = 1;
    DrawChart(*chart);
    std::set<int> expected;
    for (const auto& [year, month] : {std::pair{2024, 4}, {2024, 7}, {2024, 10}, {2025, 1}}) {
        const double day = double(OleDate::DayNumber(year, month, 1));
        // The year is spread over 600 pixels: 1 April is 17 days after the start, 17 * 600 / 365 =
        // 27.9, which puts its line at column 228.
        expected.insert(int(std::lround(200.0 + (day - graph.DateStart) * 600.0 / 365.0)));
    }
    EXPECT_EQ(VerticalsInPlot(), expected) << AllStrokes();

    // A pitch of no months draws no line and never divides by it.
    chart->LPitchG2 = 0;
    DrawChart(*chart);
    EXPECT_TRUE(VerticalsInPlot().empty());
}

TEST_F(CFigFlowMeterDrawTest, AnEmptyPeriodDrawsNoSeries)
{
    AddFlowMeter(QStringLiteral("F-1"), {{0, 10.0}, {1, 20.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("F-1"));
    chart->SetLMark(0, 2);
    chart->DrawG2 = true;
    // An end equal to the start and one before it: neither gives a length by which dates could be
    // placed.
    for (const double length : {0.0, -5.0}) {
        graph.DateEnd = graph.DateStart + length;
        DrawChart(*chart);
        EXPECT_TRUE(Drew("200 0 200 1000")) << "the frame still";
        EXPECT_TRUE(VerticalsInPlot().empty());
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            // Frame and month lines run straight across or down, so a stroke that changes both
            // column and row would belong to the series.
            EXPECT_FALSE(p[0] != p[2] && p[1] != p[3]) << "no sloping series stroke " << stroke.toStdString();
        }
    }
}

TEST_F(CFigFlowMeterDrawTest, LegendRowsOrEndLabels)
{
    AddFlowMeter(QStringLiteral("F-1"), {{10, 10.0}, {20, 20.0}});
    // Day 70 lies beyond the 60 days of the period, so this series runs out of the plot on the
    // right.
    AddFlowMeter(QStringLiteral("<F-2>隣の現場"), {{50, 10.0}, {70, 20.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("F-1"));
    // Places 1 and 2 stay empty and take no legend row: the series at place 3 gets the second row.
    chart->SetData(3, QStringLiteral("<F-2>隣の現場"));
    chart->SetLStyle(3, 0);
    DrawChart(*chart);
    EXPECT_TRUE(Drew("820 60 970 60")) << "the first row two text heights below the top " << AllStrokes();
    // A text height is 30 pixels here: the first row lies at 2 * 30 = 60, the next at 60 + 36 =
    // 96.
    EXPECT_TRUE(Drew("820 96 970 96")) << "the next 1.2 text heights lower";
    // Just the part in angle brackets is shown, in full-width characters.
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｆ－２")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("隣の現場")));

    // Without a legend column the names have to go elsewhere, so they are written at the lines.
    graph.SetWidthLegend(0.0);
    DrawChart(*chart);
    EXPECT_FALSE(Drew("820 60 970 60"));
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｆ－１"))) << "labels at the lines' ends";
}

TEST_F(CFigFlowMeterDrawTest, APartnerSharesTheColumnsAndTheSheetsFlagsGoBack)
{
    AddFlowMeter(QStringLiteral("F-1"), {{10, 10.0}});
    AddFlowMeter(QStringLiteral("F-2"), {{10, 20.0}});
    auto host = FixedChart();
    host->SetData(0, QStringLiteral("F-1"));
    auto partner = FixedChart();
    partner->SetData(0, QStringLiteral("F-2"));
    // The host owns its partner from here on, and the local pointer is empty.
    host->SetFigShare(std::move(partner));
    // Drawing may change both flags while it runs but has to restore what it found. They are tried
    // as false here and as true below, since a drawing that simply reset them to false would pass
    // the first round.
    graph.LegendSplit = false;
    CadJoinSegments = false;
    DrawChart(*host);
    EXPECT_TRUE(Drew("100 0 100 1000")) << "the host's axis in the middle of the title column " << AllStrokes();
    EXPECT_TRUE(Drew("900 0 900 1000")) << "the divider of the legend halves";
    // The partner's sample starts 20 pixels right of the divider at 900, as the host's does from
    // 800, and ends at the edge of the box at 1000.
    EXPECT_TRUE(Drew("920 60 1000 60")) << "the partner's legend in the right half " << AllStrokes();
    EXPECT_TRUE(Drew("820 60 970 60")) << "the host's in the left";
    EXPECT_FALSE(graph.LegendSplit) << "the next figure on the sheet sees the flag as it was";
    EXPECT_FALSE(CadJoinSegments);
    graph.LegendSplit = true;
    CadJoinSegments = true;
    DrawChart(*host);
    EXPECT_TRUE(graph.LegendSplit);
    EXPECT_TRUE(CadJoinSegments);
    CadJoinSegments = false;
}

TEST_F(CFigFlowMeterDrawTest, AScreenDrawsADenseSeriesAsItsPixelColumnsShowIt)
{
    // 60,000 readings over the 60 days: a thousand a day on 10 pixels a day.
    std::vector<std::pair<double, double>> readings;
    for (int i = 0; i < 60000; ++i)
        readings.emplace_back(i / 1000.0, 50.0 + 40.0 * std::sin(i * 0.37));
    AddFlowMeter(QStringLiteral("F-1"), readings, 3);
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("F-1"));
    DrawChart(*chart);
    // The period covers 600 pixel columns with 100 readings to each. The upper bound is 2500
    // strokes for 60,000 readings, and the lower one asks for at least one per column on average.
    EXPECT_LE(Strokes().size(), 4 * 600 + 100) << "at most four points a pixel column, and the frame";
    EXPECT_GE(Strokes().size(), 600);
}

TEST_F(CFigFlowMeterDrawTest, TheScreenReplaysItsRecordingOnlyWhileNothingItWasDrawnFromChanged)
{
    const int32_t f1 = AddFlowMeter(QStringLiteral("F-1"), {{10, 10.0}, {20, 20.0}});
    AddFlowMeter(QStringLiteral("F-2"), {{10, 50.0}, {20, 60.0}});
    // Each change, made to the chart on screen and to one drawn afresh: the
    // screen shows what the fresh chart draws.
    struct Change {
        const char* what;
        // Plain function pointers, so a change captures nothing and can be made in the same way to
        // either chart.
        void (*apply)(CFigFlowMeter&, CGraphInfo&);
    };
    const Change changes[] = {
        {"another flow meter named", [](CFigFlowMeter& c, CGraphInfo&) { c.SetData(0, QStringLiteral("F-2")); }},
        {"a line setting", [](CFigFlowMeter& c, CGraphInfo&) { c.SetLStyle(0, 2); }},
        {"the box", [](CFigFlowMeter& c, CGraphInfo&) { c.SetHeight(50.0); }},
        {"the period", [](CFigFlowMeter&, CGraphInfo& g) { g.DateEnd = g.DateStart + 30.0; }},
        {"the input interval", [](CFigFlowMeter&, CGraphInfo&) { Meter(0).InputInterval = 1; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Sets up view and graph anew, so that a shortened period does not carry over into the
        // next round.
        SetUpView();
        UseDrawingCache = true;
        auto chart = FixedChart();
        chart->SetData(0, QStringLiteral("F-1"));
        DrawChart(*chart);
        // Without a recording, the second drawing would be an ordinary one and prove nothing about
        // replaying.
        ASSERT_TRUE(chart->Cache().IsCache());
        const QStringList first = Strokes();
        DrawChart(*chart);
        EXPECT_EQ(Strokes(), first) << "replayed as recorded";

        change.apply(*chart, graph);
        DrawChart(*chart);
        const QStringList shown = Strokes();
        // The comparison chart has to be drawn without the cache, from the data as they are now.
        UseDrawingCache = false;
        auto fresh = FixedChart();
        fresh->SetData(0, QStringLiteral("F-1"));
        // The graph and the flow meter are shared and changed already. Making the change twice
        // does no harm, as each one sets a fixed value.
        change.apply(*fresh, graph);
        DrawChart(*fresh);
        EXPECT_EQ(shown, Strokes());
        // The change must be visible at all; otherwise a stale replay would also equal the fresh
        // drawing.
        EXPECT_NE(shown, first);
    }

    // Readings entered and the window closed: the counter moves.
    Meter(f1).InputInterval = 0;
    SetUpView();
    UseDrawingCache = true;
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("F-1"));
    DrawChart(*chart);
    // Goes in before the blank spare, which must stay last; the count is raised by hand to match,
    // giving 3 readings in a list of 4.
    Meter(f1).Points.insert(Meter(f1).Points.begin() + 2, {Day0 + 30, 30.0, {}});
    Meter(f1).PointCount = 3;
    // Tells the chart that the readings differ from those it recorded. Writing to Points directly
    // does not move the counter, so without this line the old recording could be replayed.
    ++Meter(f1).Revision;
    DrawChart(*chart);
    // The new piece runs from day 20 with flow 20 to day 30 with flow 30.
    EXPECT_TRUE(Drew("405 800 505 700")) << AllStrokes();
    chart->CacheClear();
    EXPECT_FALSE(chart->Cache().IsCache());
}

} // namespace
