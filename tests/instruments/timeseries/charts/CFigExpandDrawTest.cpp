// What the extensometer chart draws on a recording screen view: frame, words,
// series lines across gaps, legend and end labels, the automatic scale, and
// when the screen recording is replayed or drawn anew.
#include "ChartTestSupport.h"

namespace {

// Tests enter readings with AddExpand, draw a chart through DrawChart, and then compare what the
// surface recorded. Strokes() lists each line as "x1 y1 x2 y2" in tenths of a millimetre with y
// counted downwards, so a point at x = 21.5 mm, y = -45 mm reads "215 450". Texts() is one joined
// string, so a match on two words also checks that they follow each other.
class CFigExpandDrawTest : public ChartTest {
protected:
    // A chart over the test view with a fixed scale of -10 to 10: value v lies
    // at y = -50 + 5 v mm; day d (daily, noon) at x = 20.5 + d mm.
    std::unique_ptr<CFigExpand> FixedChart()
    {
        auto chart = std::make_unique<CFigExpand>();
        PlaceInView(*chart);
        // All four automatic flags must be off, or a draw would replace the limits and pitches set
        // below, and the coordinates expected by the tests would no longer hold.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 10.0;
        chart->DataYMin = -10.0;
        chart->MePitch = 5.0;
        chart->MeSubPitch = 1.0;
        return chart;
    }
    void DrawChart(CFigure& chart)
    {
        // Without clearing, strokes of an earlier draw would remain, and the checks that a line is
        // gone would fail.
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
};

TEST_F(CFigExpandDrawTest, DifferenceReadingsAreSummedAndAGapBreaksTheLineOnlyWhenAsked)
{
    // The last argument 0 marks the readings as differences, to be summed: 1, then 1 + 2 = 3, then
    // 3 + 0.5 = 3.5. The missing day adds nothing to the sum.
    AddExpand(QStringLiteral("S-1"), {{1, 1.0}, {2, MissingValue}, {3, 2.0}, {4, 0.5}}, 0);
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("S-1"));
    DrawChart(*chart);
    // Drawn values 1, 3 and 3.5 at days 1, 3 and 4.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 450 235 350"))) << Strokes().join('|').toStdString();
    EXPECT_TRUE(Strokes().contains(QStringLiteral("235 350 245 325")));

    // Type 1 drops only the segment across the missing day; the sum still carries over it, so day
    // 3 stays at 350.
    chart->LineKessokuType = 1;
    DrawChart(*chart);
    EXPECT_FALSE(Strokes().contains(QStringLiteral("215 450 235 350"))) << "the gap breaks the line";
    EXPECT_TRUE(Strokes().contains(QStringLiteral("235 350 245 325")));
}

TEST_F(CFigExpandDrawTest, CumulativeReadingsAreDrawnAsTheyAre)
{
    // The same readings with 1 as last argument are totals already. Day 3 lies at -50 + 5 x 2 =
    // -40 mm (400) and day 4 at -47.5 mm (475), where summing gave 350 and 325.
    AddExpand(QStringLiteral("S-1"), {{1, 1.0}, {2, MissingValue}, {3, 2.0}, {4, 0.5}}, 1);
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("S-1"));
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 450 235 400"))) << Strokes().join('|').toStdString();
    EXPECT_TRUE(Strokes().contains(QStringLiteral("235 400 245 475")));
}

TEST_F(CFigExpandDrawTest, AReferenceDateStartsTheLineAtZero)
{
    // Change of 8 a day after, the reference a quarter of the way: base 2, so
    // the first drawn value is 6, joined to 0 at the reference date.
    AddExpand(QStringLiteral("S-1"), {{1, 4.0}, {2, 8.0}}, 0);
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("S-1"));
    chart->DateStd = Day0 + 1.25;
    DrawChart(*chart);
    // The reference date lies at 20.5 + 1.25 = 21.75 mm, rounded to 218, and zero at 500. The
    // value 6 on day 2 lies at -50 + 30 = -20 mm, hence 200.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("218 500 225 200"))) << Strokes().join('|').toStdString();
}

TEST_F(CFigExpandDrawTest, TheFrameTitleUnitAndDirectionWordsFollowTheStyle)
{
    auto chart = FixedChart();
    AddExpand(QStringLiteral("S-1"), {{1, 1.0}});
    chart->SetData(0, QStringLiteral("S-1"));
    DrawChart(*chart);
    const QStringList strokes = Strokes();
    // The first four are the sides of the 100 mm box; the uprights at 20 and 80 mm bound the plot
    // area, which leaves 20 mm on either side for scale and legend.
    for (const char* side : {"0 0 1000 0", "0 1000 1000 1000", "0 0 0 1000", "1000 0 1000 1000", "200 0 200 1000",
                             "800 0 800 1000"})
        EXPECT_TRUE(strokes.contains(QString::fromLatin1(side))) << side;
    EXPECT_TRUE(Texts().contains(QStringLiteral("地盤伸縮量")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("（ｍｍ）")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("引張圧縮"))) << Texts().toStdString();

    chart->DrawStyle = 2;
    DrawChart(*chart);
    EXPECT_TRUE(Texts().contains(QStringLiteral("圧縮引張"))) << "the words change places, the line does not";
}

TEST_F(CFigExpandDrawTest, ANewChartWithoutInstrumentsDrawsOnlyItsFrameAndKeepsItsScale)
{
    CFigExpand chart;
    PlaceInView(chart);
    // No record was added under this name, so the slot is filled but has no readings from which a
    // scale could be taken.
    chart.SetData(0, QStringLiteral("無い計器"));
    DrawChart(chart);
    EXPECT_EQ(chart.DataYMax, 0.0);
    EXPECT_EQ(chart.DataYMin, 0.0);
    EXPECT_EQ(chart.MePitch, 10.0);
    EXPECT_TRUE(Texts().contains(QStringLiteral("地盤伸縮量")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("引張"))) << "no arrows or words for a scale of 0 to 0";
    EXPECT_FALSE(Texts().contains(QStringLiteral("無い計器"))) << "no legend row";
}

// One row holds the largest reading and the scale expected at two stages: after Draw, and after
// GetLayoutFromGraph is called on the same chart. The stages can differ: for 0.37 the pitch goes
// from 0.1 to 0.05, and the bottom follows from -0.1 to -0.05.
struct ScaleCase {
    double max;
    double pitch, subPitch, top, bottom;              // at draw time
    double layoutPitch, layoutSub, layoutTop, layoutBottom; // GetLayoutFromGraph
};

TEST_F(CFigExpandDrawTest, TheAutomaticScaleFollowsTheDrawnRange)
{
    const ScaleCase cases[] = {
        {7.3, 1.0, 0.2, 8.0, -1.0, 1.0, 0.2, 8.0, -1.0},
        {0.37, 0.1, 0.0, 0.4, -0.1, 0.05, 0.01, 0.4, -0.05},
    };
    ExpandGaugeRecord& gauge = AddExpand(QStringLiteral("S-1"), {});
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.max);
        // The first reading is 0, so the drawn range is 0 to c.max. In these rows the top is the
        // next multiple of the pitch (7.3 gives 8) and the bottom lies one pitch below zero.
        // PointCount leaves out the empty element at the end.
        gauge.Points = {{Day0 + 1, 0.0, {}}, {Day0 + 2, c.max, {}}, {}};
        gauge.PointCount = 2;
        // A new chart for each case keeps the scale found for one range from carrying over to the
        // next.
        CFigExpand chart; // 200 mm high
        chart.SetData(0, QStringLiteral("S-1"));
        chart.Draw(view, graph, 1.0);
        EXPECT_DOUBLE_EQ(chart.MePitch, c.pitch);
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, c.subPitch);
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.top);
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.bottom);
        chart.GetLayoutFromGraph();
        EXPECT_DOUBLE_EQ(chart.MePitch, c.layoutPitch);
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, c.layoutSub);
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.layoutTop);
        EXPECT_DOUBLE_EQ(chart.DataYMin, c.layoutBottom);
    }
}

TEST_F(CFigExpandDrawTest, LegendRowsAndEndLabelsShowTheItemsOwnName)
{
    AddExpand(QStringLiteral("<S-9>北山"), {{1, 1.0}, {2, 2.0}});
    auto chart = FixedChart();
    // Slot 3 is used with the slots before it empty, yet its legend row is still the first one, at
    // 6 mm below the top.
    chart->SetData(3, QStringLiteral("<S-9>北山"));
    chart->SetLStyle(3, 0);
    DrawChart(*chart);
    // Only the part between the angle brackets is shown, in full-width characters; the rest of the
    // name is left out.
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｓ－９"))) << Texts().toStdString();
    EXPECT_FALSE(Texts().contains(QStringLiteral("北山")));
    // The legend sample runs from x + 2 to x + 17 at Top - 2 x 3 mm.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("820 60 970 60"))) << Strokes().join('|').toStdString();

    // With no legend width there is no room for rows, so the sample stroke must go while the name
    // stays.
    graph.SetWidthLegend(0.0);
    DrawChart(*chart);
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｓ－９"))) << "the name stands at the line's end";
    EXPECT_FALSE(Strokes().contains(QStringLiteral("820 60 970 60")));
}

TEST_F(CFigExpandDrawTest, APeriodOfNoLengthDrawsTheFrameAndNoSeries)
{
    AddExpand(QStringLiteral("S-1"), {{1, 1.0}, {2, 2.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("S-1"));
    // The time axis now spans zero days, and dividing by that span would give no usable x. A "nan"
    // or the smallest 32-bit integer in a stroke would show that such a value reached the surface.
    graph.DateEnd = graph.DateStart;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("0 0 1000 0")));
    for (const QString& stroke : Strokes())
        EXPECT_FALSE(stroke.contains(QStringLiteral("nan")) || stroke.contains(QStringLiteral("-2147483648")));
}

TEST_F(CFigExpandDrawTest, TheRecordingIsReplayedOnlyWhileNothingItWasDrawnFromChanged)
{
    UseDrawingCache = true;
    // Without a last argument the readings are drawn as they are: 1 and 2 lie at 450 and 400. The
    // reference is kept so that the test can change the record behind the chart's back.
    ExpandGaugeRecord& gauge = AddExpand(QStringLiteral("S-1"), {{1, 1.0}, {2, 2.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("S-1"));
    DrawChart(*chart);
    ASSERT_TRUE(chart->Cache().IsCache());
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 450 225 400")));

    // Readings changed without the counter moving: the replay still shows the old line.
    gauge.Points[1].value = 4.0;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 450 225 400")));
    // The entry window raises the counter when it closes.
    ++gauge.Revision;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 450 225 300"))) << Strokes().join('|').toStdString();

    // Moving the chart, a new period or a new scale draws afresh.
    chart->Move(0.0, 10.0);
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 350 225 200"))) << Strokes().join('|').toStdString();
    // The period grows from 60 to 61 days over the same 60 mm. Day 1 at noon is now 2.5 days in,
    // at 20 + 2.5 x 60 / 61 = 22.46 mm (225), and day 2 at 23.44 mm (234).
    graph.DateStart -= 1.0;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("225 350 234 200"))) << Strokes().join('|').toStdString();
    chart->DataYMax = 30.0;
    DrawChart(*chart);
    EXPECT_FALSE(Strokes().contains(QStringLiteral("225 350 234 200")));
}

TEST_F(CFigExpandDrawTest, ARecordingThinnedToTheScreenIsDrawnAfreshAtAnotherZoom)
{
    UseDrawingCache = true;
    std::vector<std::pair<double, double>> readings;
    // The 20,000 readings are 0.003 days apart and so fill the 60-day period. The slow wave and
    // the fast ripple together stay within 6 either way, inside the fixed scale of 10.
    for (int i = 0; i < 20000; ++i)
        readings.emplace_back(i * 0.003, 5.0 * std::sin(i * 0.01) + std::sin(i * 1.3));
    AddExpand(QStringLiteral("S-1"), readings);
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("S-1"));
    DrawChart(*chart);
    ASSERT_TRUE(chart->Cache().IsCache());
    // The size of the recording is the measure here: it stays the same on a replay and changes
    // when the line is thinned for another grid.
    const int32_t recorded = chart->Cache().AryNum();
    EXPECT_LT(recorded, 2 * 4 * 700) << "what the pixel columns show, not 20,000 readings";
    DrawChart(*chart);
    EXPECT_EQ(chart->Cache().AryNum(), recorded) << "the same grid replays";

    // Twice the zoom has twice the columns: the thinned recording would show
    // half of what they can.
    view.Zoom = 2.0;
    surface.Clear();
    // Draw is called directly because DrawChart passes a fixed rate of 1.0, which would not match
    // the new zoom.
    chart->Draw(view, graph, view.rate());
    // A replay would leave the count equal to recorded. The limit is one and a half times, not
    // twice, which leaves slack for parts that do not grow with the columns.
    EXPECT_GT(chart->Cache().AryNum(), recorded * 3 / 2);
}

TEST_F(CFigExpandDrawTest, AChartDrawnBeforeItsReadingsShowsThemOnceTheyAreEntered)
{
    UseDrawingCache = true;
    ExpandGaugeRecord& gauge = AddExpand(QStringLiteral("S-1"), {});
    CFigExpand chart;
    PlaceInView(chart);
    chart.SetData(0, QStringLiteral("S-1"));
    // This first pass finds a record without readings, so the automatic scale stays at 0 to 0 and
    // must not count as settled.
    DrawChart(chart);
    EXPECT_EQ(chart.DataYMax, 0.0);

    gauge.Points = {{Day0 + 1, 1.0, {}}, {Day0 + 2, 2.0, {}}, {}};
    gauge.PointCount = 2;
    ++gauge.Revision;
    DrawChart(chart);
    EXPECT_GT(chart.DataYMax, chart.DataYMin) << "the empty range of the first pass is not kept";
    EXPECT_TRUE(chart.Cache().IsCache());
}

TEST_F(CFigExpandDrawTest, PartnersShareTheBoxMoveAlongAndAreCopied)
{
    auto owner = FixedChart();
    auto partner = std::make_unique<CFigExpand>();
    partner->Title = QStringLiteral("相棒");
    // The owner takes over the partner and gives it its own box, with the frame sides off. The
    // reference below points into the owner and is valid only while the owner keeps this partner.
    owner->SetFigShare(std::move(partner));
    const auto& shared = static_cast<const CFigExpand&>(*owner->FigShare());
    EXPECT_TRUE(shared.IsShared());
    EXPECT_EQ(shared.Bottom(), -100.0);
    EXPECT_FALSE(shared.WriteWaku(1));

    owner->SetHeight(60.0);
    EXPECT_EQ(shared.Height(), 60.0);
    owner->Move(5.0, 7.0);
    EXPECT_EQ(shared.Left(), 5.0) << "a moved chart takes its partner with it";
    // The bottom was -100 and the move adds 7, so the change of height before it left the bottom
    // where it was.
    EXPECT_EQ(shared.Bottom(), -93.0);

    const auto copy = owner->Copy();
    ASSERT_NE(copy->FigShare(), nullptr);
    // The copy must hold a partner of its own; one shared by both charts would move with either.
    EXPECT_NE(copy->FigShare(), owner->FigShare());
    EXPECT_EQ(static_cast<const CFigExpand&>(*copy->FigShare()).Title, QStringLiteral("相棒"));
    EXPECT_EQ(copy->FigShare()->Left(), 5.0);
    // Sides run from 0 to 3 and slots from 0 to 99, so both calls use the first index past the
    // end.
    EXPECT_THROW(owner->WriteWaku(4), std::out_of_range);
    EXPECT_THROW(owner->SetData(100, QStringLiteral("x")), std::out_of_range);
}

TEST_F(CFigExpandDrawTest, TheDataTermCoversThePlottedExtensometers)
{
    AddExpand(QStringLiteral("S-1"), {{5, 1.0}});
    AddExpand(QStringLiteral("S-2"), {{2, 1.0}, {3, 1.0}});
    CFigExpand chart;
    double start = 0.0;
    double end = 0.0;
    // With no slot filled there is no term, which is reported as NoDate in the start.
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    chart.SetData(4, QStringLiteral("S-1"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 5);
    EXPECT_EQ(end, Day0 + 6) << "a single daily reading spans a day";
    // The term is the union over the filled slots: S-2 covers days 2 to 3, so the start moves back
    // to day 2 while S-1 still sets the end at day 6.
    chart.SetData(7, QStringLiteral("S-2"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 2);
    EXPECT_EQ(end, Day0 + 6);
}

} // namespace
