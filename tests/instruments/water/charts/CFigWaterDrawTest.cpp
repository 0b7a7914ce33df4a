// What the water-level chart draws on a recording screen view: frame, unit and
// scale numbers, levels as depth or elevation, gaps, the frame range, labels
// and legend, the partner and depth-figure cases, the automatic scale, and when
// the screen recording is replayed or drawn anew.
#include "WaterChartTestSupport.h"

#include "document/CDrawInfo.h"
#include "files/GenbaRecord.h"
#include "files/ItemModule.h"

namespace {

class CFigWaterDrawTest : public WaterChartTest {
protected:
    // A depth chart over the test view with a fixed scale of 0 to -10 m: a
    // level L lies at y = -10 L mm; day d of a daily instrument at x = 20.5 + d mm.
    std::unique_ptr<CFigWater> FixedChart()
    {
        auto chart = std::make_unique<CFigWater>();
        PlaceInView(*chart);
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 0.0;
        chart->DataYMin = -10.0;
        chart->MePitch = 5.0;
        chart->MeSubPitch = 1.0;
        return chart;
    }
    void DrawChart(CFigure& chart)
    {
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
    bool Drew(const char* stroke) const { return Strokes().contains(QString::fromLatin1(stroke)); }
    std::string AllStrokes() const { return Strokes().join('|').toStdString(); }
};

TEST_F(CFigWaterDrawTest, TheFrameTitleUnitAndDepthNumbers)
{
    AddWater(QStringLiteral("W-1"), {{1, 2.0}, {2, 3.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("W-1"));
    chart->MePitch = 2.0; // numbers 2 to 8 between the ends
    DrawChart(*chart);
    for (const char* side : {"0 0 1000 0", "0 1000 1000 1000", "0 0 0 1000", "1000 0 1000 1000", "200 0 200 1000",
                             "800 0 800 1000"})
        EXPECT_TRUE(Drew(side)) << side;
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("孔内水位")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（ｍ）"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("8"))) << "depths read as positive numbers " << texts.toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("-"))) << texts.toStdString();

    chart->DrawStyle = 1;
    chart->DataYMax = 100.0;
    chart->DataYMin = 90.0;
    Gauge(0).Header.Position.Elevation = 100.0;
    DrawChart(*chart);
    EXPECT_TRUE(Texts().contains(QStringLiteral("98"))) << "elevations as they are " << Texts().toStdString();
}

TEST_F(CFigWaterDrawTest, LevelsAreDrawnAsDepthOrAsElevationAfterThePipeHeight)
{
    const int32_t w = AddWater(QStringLiteral("W-1"), {{10, 2.5}, {20, 4.5}});
    Gauge(w).PipeType = 1;
    Gauge(w).Header.PipeHeight = 0.5; // levels 3 and 5 m
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("W-1"));
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 300 405 500")) << AllStrokes();

    chart->DrawStyle = 1;
    chart->DataYMax = 100.0;
    chart->DataYMin = 90.0;
    Gauge(w).Header.Position.Elevation = 100.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 300 405 500")) << "97 and 95 m on a scale of 90 to 100 " << AllStrokes();

    double max = 0.0;
    double min = 0.0;
    EXPECT_TRUE(chart->GetDataRange(max, min));
    EXPECT_EQ(max, 97.0);
    EXPECT_EQ(min, 95.0);

    // Without an elevation the instrument has no height to draw at.
    Gauge(w).Header.Position.Elevation = MissingValue;
    EXPECT_FALSE(chart->GetDataRange(max, min));
    DrawChart(*chart);
    EXPECT_FALSE(Drew("305 300 405 500"));
}

TEST_F(CFigWaterDrawTest, AnHourlyReadingOnTheLeftEdgeStartsTheLineWithoutAMark)
{
    AddWater(QStringLiteral("W-1"), {{0, 1.0}, {10, 2.0}, {20, 3.0}}, 1);
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("W-1"));
    DrawChart(*chart);
    EXPECT_TRUE(Drew("200 100 300 200")) << AllStrokes();
    EXPECT_TRUE(Drew("300 200 400 300"));
}

struct GapCase {
    int16_t lineRule;
    bool joined;
};

TEST_F(CFigWaterDrawTest, AMissingReadingBreaksTheLineOnlyWhenAsked)
{
    // Missing values and readings of no date are both gaps; a gap first makes no segment.
    const int32_t w = AddWater(QStringLiteral("W-1"), {{5, MissingValue}, {10, 1.0}, {20, MissingValue}, {30, 3.0}});
    Gauge(w).Points.push_back({0.0, 2.0, {}});
    Gauge(w).Points.push_back({Day0 + 40, 4.0, {}});
    Gauge(w).PointCount = 6;
    for (const GapCase c : {GapCase{0, true}, GapCase{1, false}}) {
        auto chart = FixedChart();
        chart->SetData(0, QStringLiteral("W-1"));
        chart->LineKessokuType = c.lineRule;
        DrawChart(*chart);
        SCOPED_TRACE(c.lineRule);
        EXPECT_EQ(Drew("305 100 505 300"), c.joined) << AllStrokes();
        EXPECT_EQ(Drew("505 300 605 400"), c.joined);
        for (const QString& stroke : Strokes())
            EXPECT_FALSE(stroke.startsWith(QStringLiteral("255 "))) << "nothing from the missing first reading";
    }
}

TEST_F(CFigWaterDrawTest, TheFrameRangeCutsLinesAndLeavesOutMarksBeyondIt)
{
    // A frame of 50 mm for 10 m in the upper half of the view: level L at y = -5 L mm.
    AddWater(QStringLiteral("W-1"), {{10, 5.0}, {20, 15.0}});
    auto chart = FixedChart();
    chart->SetBottom(-50.0);
    chart->SetHeight(50.0);
    chart->SetData(0, QStringLiteral("W-1"));
    chart->SetLMark(0, 2);
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 250 405 750")) << "beyond the frame, inside the view " << AllStrokes();

    chart->PBLnDrawFrameRange = true;
    const size_t before = surface.Calls().size();
    DrawChart(*chart);
    EXPECT_TRUE(Drew("305 250 355 500")) << "cut at the frame's bottom " << AllStrokes();
    EXPECT_LT(surface.Calls().size(), before) << "the mark below the frame is left out";
}

TEST_F(CFigWaterDrawTest, WithoutALegendColumnTheSeriesAreLabelledAtTheirEnds)
{
    graph.SetWidthLegend(0.0);
    AddWater(QStringLiteral("W-1"), {{10, 1.0}, {20, 2.0}});
    AddWater(QStringLiteral("<W-2>隣の現場"), {{50, 1.0}, {70, 2.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("W-1"));
    chart->SetData(1, QStringLiteral("<W-2>隣の現場"));
    DrawChart(*chart);
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ｗ－１"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ｗ－２"))) << "another site's item by its name alone";
    EXPECT_FALSE(texts.contains(QStringLiteral("隣の現場")));

    graph.SetWidthLegend(20.0);
    DrawChart(*chart);
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｗ－１"))) << "legend rows instead";
    EXPECT_TRUE(Drew("820 60 970 60")) << "the first sample line two text heights below the top " << AllStrokes();
}

TEST_F(CFigWaterDrawTest, MonthLinesFallOnTheChosenMonths)
{
    graph.DateEnd = Day0 + 365.0 * 3;
    auto chart = FixedChart();
    chart->DrawG2 = true;
    chart->LPitchG2 = 12;
    chart->LStartG2 = 4;
    DrawChart(*chart);
    int vertical = 0;
    for (const QString& stroke : Strokes()) {
        const QStringList p = stroke.split(' ');
        if (p[0] == p[2] && p[1] == QLatin1String("0") && p[3] == QLatin1String("1000") && p[0].toInt() > 200
            && p[0].toInt() < 800)
            ++vertical;
    }
    EXPECT_EQ(vertical, 2) << "1 April 2025 and 2026; the period starts on 1 April 2024 " << AllStrokes();
}

TEST_F(CFigWaterDrawTest, AsTheWaterPartnerOfADepthFigureItDrawsBelowTheHostsBand)
{
    AddWater(QStringLiteral("W-1"), {{15, 1.0}, {30, 2.0}}, 1);
    CFigWater chart;
    chart.SetBottom(-100.0);
    chart.SetHeight(50.0);
    chart.IsSharedByT = true;
    chart.SiHeight = 10.0;
    chart.AutoDataYMax = chart.AutoDataYMin = false;
    chart.DataYMax = 0.0;
    chart.DataYMin = -4.0;
    chart.DrawG2 = true;
    chart.SetData(0, QStringLiteral("W-1"));
    graph.DateEnd = Day0 + 90.0;
    DrawChart(chart);
    EXPECT_EQ(chart.Height(), 50.0);
    // 40 mm for 4 m: level 1 at -70 mm, level 2 at -80 mm; 1 May (day 30) from -60 mm down.
    EXPECT_TRUE(Drew("300 700 400 800")) << AllStrokes();
    EXPECT_TRUE(Drew("400 600 400 1000")) << AllStrokes();
    EXPECT_FALSE(Texts().contains(QStringLiteral("孔内水位"))) << "no frame, title or scale of its own";

    chart.DataYMin = 0.0;
    DrawChart(chart);
    EXPECT_EQ(chart.Height(), 50.0) << "given back also when nothing could be placed";

    // A band taller than the chart leaves no room, and nothing is drawn upside down.
    chart.DataYMin = -4.0;
    chart.SiHeight = 60.0;
    DrawChart(chart);
    EXPECT_EQ(chart.Height(), 50.0);
    EXPECT_FALSE(Drew("300 700 400 800"));
    for (const QString& stroke : Strokes())
        EXPECT_FALSE(stroke.startsWith(QStringLiteral("300 "))) << stroke.toStdString();
}

TEST_F(CFigWaterDrawTest, AHostDrawsItsPartnerFirstAndSplitsTheLegendColumn)
{
    AddWater(QStringLiteral("W-1"), {{10, 1.0}});
    AddWater(QStringLiteral("W-2"), {{10, 2.0}});
    auto host = FixedChart();
    host->SetData(0, QStringLiteral("W-1"));
    auto partner = FixedChart();
    partner->SetData(0, QStringLiteral("W-2"));
    host->SetFigShare(std::move(partner));
    graph.LegendSplit = false;
    DrawChart(*host);
    EXPECT_TRUE(graph.LegendSplit);
    EXPECT_TRUE(Drew("100 0 100 1000")) << "the host's axis in the middle of the title column " << AllStrokes();
    EXPECT_TRUE(Drew("900 0 900 1000")) << "the divider of the legend halves";
    EXPECT_TRUE(Drew("920 60 1000 60")) << "the partner's legend in the right half, cut at the view " << AllStrokes();
    EXPECT_TRUE(Drew("820 60 970 60")) << "the host's in the left";
}

struct ScaleCase {
    int16_t drawStyle;
    std::vector<double> levels;
    double pitch, subPitch, top, bottom;
};

TEST_F(CFigWaterDrawTest, TheAutomaticScaleFollowsTheLevels)
{
    const ScaleCase cases[] = {
        {0, {1.2, 7.8, 4.0}, 2.0, 0.4, 0.0, -8.0},  // all below ground: the scale starts at the ground
        {0, {-0.5, 3.0}, 0.5, 0.1, 1.0, -3.0},      // above ground: the next pitch strictly above
        {1, {3.0, 5.0}, 0.5, 0.1, 97.5, 94.5},      // elevation 100
    };
    for (const ScaleCase& c : cases) {
        WaterModule::WaterRecords.clear();
        OpenGenba.NameList[KindWater].clear();
        std::vector<std::pair<double, double>> readings;
        for (size_t i = 0; i < c.levels.size(); ++i)
            readings.emplace_back(double(i), c.levels[i]);
        Gauge(AddWater(QStringLiteral("W-1"), readings)).Header.Position.Elevation = 100.0;
        CFigWater chart;
        PlaceInView(chart);
        chart.DrawStyle = c.drawStyle;
        chart.SetData(0, QStringLiteral("W-1"));
        DrawChart(chart);
        SCOPED_TRACE(c.top);
        EXPECT_DOUBLE_EQ(chart.MePitch, c.pitch);
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, c.subPitch);
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.top);
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.bottom);

        CFigWater layout;
        PlaceInView(layout);
        layout.DrawStyle = c.drawStyle;
        layout.SetData(0, QStringLiteral("W-1"));
        layout.AutoDataYMax = false;
        layout.GetLayoutFromGraph();
        EXPECT_DOUBLE_EQ(layout.MePitch, c.pitch) << "whatever the Auto flags";
        EXPECT_DOUBLE_EQ(layout.DataYMax, c.drawStyle == 0 && c.top == 0.0 ? c.pitch : c.top)
            << "always snapped upwards";
    }
}

TEST_F(CFigWaterDrawTest, WithoutReadingsTheStoredScaleStaysAndOnlyTheFrameIsDrawn)
{
    for (const int16_t style : {0, 1}) {
        CFigWater chart;
        PlaceInView(chart);
        chart.DrawStyle = style;
        chart.SetData(0, QStringLiteral("無い計器"));
        DrawChart(chart);
        EXPECT_EQ(chart.DataYMax, 50.0);
        EXPECT_EQ(chart.DataYMin, 0.0);
        EXPECT_EQ(chart.MePitch, 10.0);
        EXPECT_TRUE(Texts().contains(QStringLiteral("孔内水位")));
        EXPECT_FALSE(Texts().contains(QStringLiteral("無い計器"))) << "no legend row";
        chart.GetLayoutFromGraph();
        EXPECT_EQ(chart.DataYMax, 50.0) << "no data computes no scale";
        EXPECT_EQ(chart.MePitch, 10.0);
    }
}

TEST_F(CFigWaterDrawTest, TheScreenReplaysItsRecordingUntilTheDataOrSettingsChange)
{
    UseDrawingCache = true;
    const int32_t w = AddWater(QStringLiteral("W-1"), {{10, 1.0}, {20, 2.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("W-1"));
    DrawChart(*chart);
    EXPECT_TRUE(chart->Cache().IsCache());
    const QStringList first = Strokes();
    DrawChart(*chart);
    EXPECT_EQ(Strokes(), first) << "the replay draws the same";

    // Readings entered and the window closed: the counter moves and the chart draws them.
    Gauge(w).Points.push_back({Day0 + 30, 3.0, {}});
    Gauge(w).PointCount = 3;
    ++Gauge(w).Revision;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("405 200 505 300")) << AllStrokes();

    // A setting of the instrument that changes where levels lie, without a new revision.
    Gauge(w).PipeType = 1;
    Gauge(w).Header.PipeHeight = 1.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("405 300 505 400")) << AllStrokes();

    chart->SetlColor(0, 5);
    DrawChart(*chart);
    EXPECT_TRUE(chart->Cache().IsCache());
    chart->CacheClear();
    EXPECT_FALSE(chart->Cache().IsCache());
}

// A damaged sheet's scale numbers of 10^-6 mm pass the label check with steps
// of 0.0012 mm: 83,333 ticks, numbers and grid lines. Steps closer than a
// device unit draw only the scale's notice, on the chart and on the same chart
// kept in a sheet's annotation list.
TEST_F(CFigWaterDrawTest, NumbersOfAMillionthOfAMillimetreLetNoFlightOfTicksThrough)
{
    AddWater(QStringLiteral("W-1"), {{1, 2.0}, {2, 3.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("W-1"));
    chart->MeFont.Size = 1E-6;
    chart->MePitch = 0.00012;
    chart->MeSubPitch = 0.0;
    chart->DrawG1 = true;
    DrawChart(*chart);
    EXPECT_LE(surface.Calls().size(), 500U);
    EXPECT_TRUE(Texts().contains(QStringLiteral("目盛間隔が狭すぎます"))) << Texts().toStdString();

    CDrawInfo sheet;
    sheet.LstText.Add(std::move(chart));
    view.SetMode(100); // the clipboard picture: the sheet as it lies, 0.1 mm a unit
    surface.Clear();
    sheet.DrawSheet(view, false, false);
    EXPECT_LE(surface.Calls().size(), 500U);
    EXPECT_TRUE(Texts().contains(QStringLiteral("目盛間隔が狭すぎます"))) << Texts().toStdString();
}

} // namespace
