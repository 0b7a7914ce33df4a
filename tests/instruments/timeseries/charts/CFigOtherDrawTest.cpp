// What the other-series chart draws on a recording screen view: lines with
// the coefficient, reference date and sum, gaps, bars with hatches, the
// automatic scale, frame, title and unit, legend, partner and the recording.
#include "ChartTestSupport.h"

namespace {

// Fixture for the drawing tests of CFigOther. Tests compare strokes as exact pixel texts, so they
// depend on the fixed scale below and on the view of ChartTest, where the plot runs from x 200 to
// 800.
class CFigOtherDrawTest : public ChartTest {
protected:
    // A chart over the test view with a fixed scale of -10 to 10: value v lies
    // at pixel y 500 - 50 v; day d at pixel x 200 + 10 d (daily points at noon).
    std::unique_ptr<CFigOther> FixedChart()
    {
        auto chart = std::make_unique<CFigOther>();
        PlaceInView(*chart);
        // With an automatic flag left on, drawing would replace the scale below. Twenty units over
        // 1000 pixels give the 50 pixels a unit used in the expected strokes.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 10.0;
        chart->DataYMin = -10.0;
        chart->MePitch = 5.0;
        chart->MeSubPitch = 1.0;
        chart->SetData(0, QStringLiteral("R-1"));
        return chart;
    }
    // Empties the surface, so that a stroke from an earlier draw cannot satisfy or spoil a later
    // check.
    void DrawChart(CFigure& chart)
    {
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
    // Looks for a whole stroke as "x1 y1 x2 y2". The direction counts: a line drawn from its other
    // end is a different text.
    bool Drew(const char* stroke) const { return Strokes().contains(QString::fromLatin1(stroke)); }
    std::string AllStrokes() const { return Strokes().join('|').toStdString(); }
};

TEST_F(CFigOtherDrawTest, ValuesTakeTheCoefficientAndAGapBreaksTheLineOnlyWhenAsked)
{
    // With the coefficient 2 the readings become 2, 4 and 3, at y 400, 300 and 350. Day 2 is
    // missing, so the first line spans from x 215 to 235.
    AddOther(QStringLiteral("R-1"), {{1, 1.0}, {2, MissingValue}, {3, 2.0}, {4, 1.5}}, 0, 2.0);
    auto chart = FixedChart();
    DrawChart(*chart);
    EXPECT_TRUE(Drew("215 400 235 300")) << AllStrokes();
    EXPECT_TRUE(Drew("235 300 245 350"));

    chart->LineKessokuType = 1;
    DrawChart(*chart);
    EXPECT_FALSE(Drew("215 400 235 300")) << "the gap breaks the line";
    EXPECT_TRUE(Drew("235 300 245 350")) << "and it resumes after the lone mark";
}

// One reference date with a stroke that must appear and one that must not.
struct OtherReferenceCase {
    const char* what;
    double dateStd;       // day offset from Day0
    bool accumulate;
    const char* first;    // the first stroke drawn
    const char* notDrawn; // a stroke that must not be there ("" none)
};

TEST_F(CFigOtherDrawTest, TheReferenceDateStartsTheLineAtItsValueOrAtZero)
{
    // Halfway between 2 and 4 the line starts at 3, y 350, at x 200 + 15 + 5 = 220. Summed, the
    // totals run 2, 6, 12, with 4 at the halfway point; the line starts at 0 and reaches 6 - 4 =
    // 2, y 400, on day 2. On a reading the sum restarts at 0 there and the next value is 12 - 6 =
    // 6, y 200.
    const OtherReferenceCase cases[] = {
        // Readings 2, 4, 6 on days 1, 2, 3 at x 215, 225, 235; daily, so the
        // reference date is shifted by half a day too.
        {"between readings", 1.5, false, "220 350 225 300", "215 400 225 300"},
        {"between readings, summed", 1.5, true, "220 500 225 400", "215 400 225 300"},
        {"on a reading", 2.0, false, "225 300 235 200", "215 400 225 300"},
        {"on a reading, summed", 2.0, true, "225 500 235 200", "215 400 225 300"},
        {"before every reading, summed", 0.2, true, "207 500 215 400", ""},
    };
    AddOther(QStringLiteral("R-1"), {{1, 2.0}, {2, 4.0}, {3, 6.0}});
    for (const OtherReferenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new chart for each case, so that no setting is carried over from the one before.
        auto chart = FixedChart();
        chart->DateStd = Day0 + c.dateStd;
        chart->IsAccum = c.accumulate;
        DrawChart(*chart);
        EXPECT_TRUE(Drew(c.first)) << AllStrokes();
        if (*c.notDrawn) {
            EXPECT_FALSE(Drew(c.notDrawn));
        }
    }

    // After the last reading nothing of the series is drawn; before every
    // reading without a sum there is no start point.
    auto after = FixedChart();
    after->DateStd = Day0 + 10.0;
    DrawChart(*after);
    EXPECT_FALSE(Drew("215 400 225 300"));
    EXPECT_FALSE(Drew("225 300 235 200"));
    auto before = FixedChart();
    // Without a sum the value at the date would have to lie between two readings, and there is
    // none before it. The line therefore begins at the first reading.
    before->DateStd = Day0 + 0.2;
    DrawChart(*before);
    EXPECT_FALSE(Drew("207 500 215 400"));
    EXPECT_TRUE(Drew("215 400 225 300"));
}

TEST_F(CFigOtherDrawTest, BarsRiseFromZeroSumUpAndCarryTheirHatch)
{
    // Day 70 lies past the 60 days of the plot, at x 900, and tests that nothing of the series
    // reaches into the legend column.
    AddOther(QStringLiteral("R-1"), {{1, 4.0}, {2, -2.0}, {70, 1.0}});
    auto chart = FixedChart();
    chart->DrawStyle = 1;
    chart->SetHStyle(0, 0);
    DrawChart(*chart);
    // Daily bars from midnight to midnight: the top of the first, the bottom of the second.
    EXPECT_TRUE(Drew("210 500 210 300")) << AllStrokes();
    EXPECT_TRUE(Drew("210 300 220 300"));
    EXPECT_TRUE(Drew("220 600 230 600")) << "a negative value hangs down";

    // The running totals are 4, 2 and 3, so the second bar now rises to y 400 instead of hanging
    // down.
    chart->IsAccum = true;
    chart->SetHStyle(0, 1);
    // Counted before the next draw clears the surface; it is the number of strokes without a
    // hatch.
    const int plain = int(Strokes().size());
    DrawChart(*chart);
    EXPECT_TRUE(Drew("220 400 230 400")) << "the second bar shows the running total 2";
    EXPECT_GT(int(Strokes().size()), plain + 4) << "horizontal hatch lines";
    for (const QString& stroke : Strokes()) {
        const QStringList p = stroke.split(' ');
        // Picks the horizontal strokes of bars and hatches. The lower bound on y leaves out the
        // top of the frame and the legend samples, and 1000 is the bottom of the frame; these may
        // pass x 800.
        if (p[1] == p[3] && p[1].toDouble() > 200.0 && p[1] != QLatin1String("1000")) {
            EXPECT_LE(p[2].toDouble(), 800.0) << "nothing past the plot's right: " << stroke.toStdString();
        }
    }
}

TEST_F(CFigOtherDrawTest, AReferenceBarStandsAtTheReferenceDateAndHourlyBarsAreAnHourWide)
{
    AddOther(QStringLiteral("R-1"), {{1, 2.0}, {2, 4.0}});
    auto chart = FixedChart();
    chart->DrawStyle = 1;
    chart->SetHStyle(0, 0);
    // The date lies halfway between the readings 2 and 4, so a bar of height 3 stands there, one
    // day wide from x 215.
    chart->DateStd = Day0 + 1.5;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("215 350 225 350")) << "interpolated 3 at the reference date, no half-day shift: "
                                         << AllStrokes();
    EXPECT_FALSE(Drew("210 400 220 400")) << "the reading before the reference date has no bar";

    AddOther(QStringLiteral("H-1"), {{1, 2.0}}, 1);
    chart->SetData(0, QStringLiteral("H-1"));
    // The reference date is removed again, otherwise it would cut off the hourly reading of day 1.
    chart->DateStd = CTimeChartFigure::NoDateStd;
    DrawChart(*chart);
    // 10 pixels a day: an hour is 0.4 pixel, so the bar's sides lie together.
    EXPECT_TRUE(Drew("210 400 210 400") || Drew("210 500 210 400")) << AllStrokes();
    EXPECT_FALSE(Drew("210 400 220 400"));
}

// Two readings, low and high, and the scale that drawing must derive from them for the given
// style.
struct OtherScaleCase {
    const char* what;
    int16_t drawStyle;
    double low, high;
    double pitch, subPitch, top, bottom;
};

TEST_F(CFigOtherDrawTest, TheAutomaticScaleFollowsTheRangeAndKeepsBarsOnZero)
{
    // The same readings give different pitches: as lines they span 19.8 and get 5, as bars they
    // span 20 from zero and get 10. For bars one end of the scale must be exactly 0, the line they
    // stand on.
    const OtherScaleCase cases[] = {
        {"lines", 0, 0.2, 20.0, 5.0, 1.0, 25.0, -5.0},
        // Bars count from 0, so the range is 20 and the pitch 10.
        {"bars above 0", 1, 0.2, 20.0, 10.0, 2.0, 30.0, 0.0},
        {"bars below 0", 1, -20.0, -0.2, 10.0, 2.0, 0.0, -20.0},
        {"fine values", 0, 0.0012, 0.0031, 0.001, 0.0, 0.004, 0.0},
    };
    OtherGaugeRecord& gauge = AddOther(QStringLiteral("R-1"), {});
    for (const OtherScaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The list ends with an empty point that is not a reading; PointCount says how many
        // entries count and has to be set along with the list.
        gauge.Points = {{Day0 + 1, c.low, {}}, {Day0 + 2, c.high, {}}, {}};
        gauge.PointCount = 2;
        // Each case needs a fresh chart with its automatic flags on. Its height matters, since the
        // pitch depends on the room available.
        CFigOther chart; // 50 mm high
        chart.DrawStyle = c.drawStyle;
        chart.SetData(0, QStringLiteral("R-1"));
        chart.Draw(view, graph, 1.0);
        EXPECT_DOUBLE_EQ(chart.MePitch, c.pitch);
        EXPECT_DOUBLE_EQ(chart.MeSubPitch, c.subPitch);
        EXPECT_DOUBLE_EQ(chart.DataYMax, c.top);
        // Compared with an absolute tolerance, because a bottom of 0 can come out as a tiny
        // remainder that a relative comparison would reject.
        EXPECT_NEAR(chart.DataYMin, c.bottom, 1e-12);
    }
}

TEST_F(CFigOtherDrawTest, WithoutReadingsTheStoredScaleStaysAndOnlyTheFrameIsDrawn)
{
    for (const bool accumulate : {false, true}) {
        SCOPED_TRACE(accumulate);
        CFigOther chart;
        PlaceInView(chart);
        chart.IsAccum = accumulate;
        chart.SetData(0, QStringLiteral("無い計器"));
        double max = 0.0;
        double min = 0.0;
        chart.GetDataRange(max, min);
        // A sum starts at 0, so its range is 0 to 0 even without readings. Without a sum the
        // inverted limits remain, which mark an empty range.
        EXPECT_EQ(max, accumulate ? 0.0 : -99999.999);
        EXPECT_EQ(min, accumulate ? 0.0 : 99999.999);
        DrawChart(chart);
        // Neither result may be turned into a scale: the maximum 0 and the pitch 10 of a new chart
        // stay.
        EXPECT_EQ(chart.DataYMax, 0.0);
        EXPECT_EQ(chart.MePitch, 10.0);
        EXPECT_TRUE(Texts().contains(QStringLiteral("その他")));
        EXPECT_TRUE(Texts().contains(QStringLiteral("（）"))) << "an empty unit still has its brackets";
        EXPECT_FALSE(Texts().contains(QStringLiteral("無い計器")));
        EXPECT_TRUE(Drew("0 0 1000 0"));
    }
}

TEST_F(CFigOtherDrawTest, TheFrameTitleUnitLegendAndMonthLines)
{
    AddOther(QStringLiteral("R-1"), {{1, 1.0}, {2, 2.0}});
    // Of a name with a part in angle brackets the legend shows that part alone, in full-width
    // characters.
    AddOther(QStringLiteral("<R-9>北山"), {{1, 1.0}, {2, 2.0}});
    auto chart = FixedChart();
    chart->Unit = QStringLiteral("mm");
    // Slot 1 stays empty on purpose: the legend closes up, and slot 2 takes the second row.
    chart->SetData(2, QStringLiteral("<R-9>北山"));
    chart->SetLStyle(2, 0);
    chart->DrawG2 = true;
    DrawChart(*chart);
    for (const char* line : {"0 0 1000 0", "0 1000 1000 1000", "0 0 0 1000", "1000 0 1000 1000", "200 0 200 1000",
                             "800 0 800 1000"})
        EXPECT_TRUE(Drew(line)) << line;
    EXPECT_TRUE(Texts().contains(QStringLiteral("その他")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("（ｍｍ）")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｒ－９"))) << Texts().toStdString();
    EXPECT_FALSE(Texts().contains(QStringLiteral("北山")));
    // Two legend rows for slots 0 and 2, 1.2 font heights apart.
    EXPECT_TRUE(Drew("820 60 970 60")) << AllStrokes();
    // The second row lies 36 pixels lower, 1.2 times a font height of 30.
    EXPECT_TRUE(Drew("820 96 970 96")) << AllStrokes();
    // The period starts on 1 April: the first month line falls on 1 May.
    EXPECT_TRUE(Drew("500 0 500 1000"));

    chart->DrawStyle = 1;
    chart->SetHStyle(0, 0);
    DrawChart(*chart);
    EXPECT_FALSE(Drew("820 60 970 60")) << "bar samples instead of lines";
    // The sample is now a box from y 48 to 72 around the row's middle at 60; one of its horizontal
    // edges is enough.
    EXPECT_TRUE(Drew("820 48 970 48") || Drew("970 48 820 48") || Drew("820 72 970 72")) << AllStrokes();

    // Without a legend column its border at x 800 goes too, and the names move into the plot.
    graph.SetWidthLegend(0.0);
    chart->DrawStyle = 0;
    DrawChart(*chart);
    EXPECT_FALSE(Drew("800 0 800 1000"));
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｒ－９"))) << "the name stands at the line's end";
}

TEST_F(CFigOtherDrawTest, APartnerIsDrawnFirstInTheRightHalfOfTheTitleColumn)
{
    AddOther(QStringLiteral("R-1"), {{1, 1.0}, {2, 2.0}});
    auto owner = FixedChart();
    auto partner = std::make_unique<CFigOther>();
    partner->Title = QStringLiteral("相棒");
    partner->SetData(0, QStringLiteral("R-1"));
    // The partner gets the same fixed scale as its owner. This must be done before the move below,
    // after which the local pointer is empty.
    partner->AutoDataYMax = partner->AutoDataYMin = partner->AutoMePitch = partner->AutoMeSubPitch = false;
    partner->DataYMax = 10.0;
    partner->DataYMin = -10.0;
    owner->SetFigShare(std::move(partner));
    // Set to false beforehand to show that drawing an owner with a partner switches it on.
    graph.LegendSplit = false;
    DrawChart(*owner);
    EXPECT_TRUE(graph.LegendSplit);
    EXPECT_TRUE(Drew("100 0 100 1000")) << "the owner's axis in the middle of the title column";
    EXPECT_TRUE(Drew("200 0 200 1000")) << "the partner's at its right edge";
    EXPECT_TRUE(Drew("900 0 900 1000")) << "the legend column split";
    // The sample is 150 pixels long and would end at 1070, so it is cut at the view's edge, 1000.
    EXPECT_TRUE(Drew("920 60 1000 60")) << "the partner's legend in the right half, cut at the view: " << AllStrokes();
    EXPECT_LT(Texts().indexOf(QStringLiteral("相棒")), Texts().indexOf(QStringLiteral("その他")));
}

TEST_F(CFigOtherDrawTest, TheRecordingIsReplayedOnlyWhileNothingItWasDrawnFromChanged)
{
    UseDrawingCache = true;
    OtherGaugeRecord& gauge = AddOther(QStringLiteral("R-1"), {{1, 1.0}, {2, 2.0}});
    auto chart = FixedChart();
    DrawChart(*chart);
    ASSERT_TRUE(chart->Cache().IsCache());
    EXPECT_TRUE(Drew("215 450 225 400"));

    // Changed without touching the revision, so the old recording is still shown. The counter, not
    // the values, is what the chart compares.
    gauge.Points[1].value = 4.0;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("215 450 225 400")) << "replayed while the counter stands";
    ++gauge.Revision;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("215 450 225 300")) << AllStrokes();

    // A setting of the chart needs no counter. The sum of 1 and 4 is 5, at y 250.
    chart->IsAccum = true;
    DrawChart(*chart);
    EXPECT_TRUE(Drew("215 450 225 250")) << "a new setting draws afresh: " << AllStrokes();
    chart->DrawStyle = 1;
    chart->SetHStyle(0, 2);
    DrawChart(*chart);
    // The recording must exist at this point, otherwise the next draw would be a direct one and
    // the comparison would prove nothing.
    ASSERT_TRUE(chart->Cache().IsCache());
    const QStringList direct = Strokes();
    DrawChart(*chart);
    EXPECT_EQ(Strokes(), direct) << "the replayed bars and hatches are the direct ones";
}

// The first draw finds a gauge without readings. Neither its recording nor its scale may stick
// once readings are entered and the revision is raised.
TEST_F(CFigOtherDrawTest, AChartDrawnBeforeItsReadingsShowsThemOnceTheyAreEntered)
{
    UseDrawingCache = true;
    OtherGaugeRecord& gauge = AddOther(QStringLiteral("R-1"), {});
    CFigOther chart;
    PlaceInView(chart);
    chart.SetData(0, QStringLiteral("R-1"));
    DrawChart(chart);
    EXPECT_EQ(chart.DataYMax, 0.0);

    gauge.Points = {{Day0 + 1, 1.0, {}}, {Day0 + 2, 2.0, {}}, {}};
    gauge.PointCount = 2;
    ++gauge.Revision;
    DrawChart(chart);
    EXPECT_GT(chart.DataYMax, chart.DataYMin);
    EXPECT_TRUE(chart.Cache().IsCache());
}

TEST_F(CFigOtherDrawTest, APeriodOfNoLengthDrawsTheFrameAndNoSeries)
{
    AddOther(QStringLiteral("R-1"), {{1, 1.0}, {2, 2.0}});
    for (const int16_t style : {0, 1}) {
        auto chart = FixedChart();
        chart->DrawStyle = style;
        // Start and end are equal, so placing a date on the time axis would divide by zero.
        graph.DateEnd = graph.DateStart;
        DrawChart(*chart);
        EXPECT_TRUE(Drew("0 0 1000 0"));
        // A position that is not a number would show up as "nan", or as the lowest 32-bit integer
        // after conversion.
        for (const QString& stroke : Strokes())
            EXPECT_FALSE(stroke.contains(QStringLiteral("nan")) || stroke.contains(QStringLiteral("-2147483648")));
    }
}

} // namespace
