// What the regression figure's drawing pass draws on a recording screen view
// apart from its curves: the automatic scale of each target kind over the
// values the curves draw, the frame with title, unit and level numbers, the
// month lines, the legend, the partner's half of the columns, a failed run,
// and when the screen recording is replayed or drawn anew.
#include "analysis/regression/figure/CFigCorrelation.h"
#include "analysis/regression/figure/detail/CorrelationCurvePoints.h"

#include "ChartRecordingView.h"
#include "RegressionSite.h"

#include "document/DrawDCAxes.h"
#include "instruments/water/charts/CFigWater.h"
#include "platform/MessageBoxes.h"

#include <gtest/gtest.h>

#include <functional>

namespace correlation_draw {
namespace {

using namespace RegressionSite;

// Each test fills the instrument tables, points a figure's regression at them by gauge name, draws
// into the recording surface and reads strokes and texts back. Ten stroke units are 1 mm: the
// 1000-unit frame holds the title column from 0 to 200, the time band from 200 to 800 and the
// legend column from 800 to 1000. SetUp gives 60 days, which tests of the time axis replace.
class CFigCorrelationDrawTest : public RegressionFixture, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        RegressionFixture::SetUp();
        SetUpView();
        graph.DateStart = Day(0);
        graph.DateEnd = Day(60);
        // Collects the text of a box and answers Ok in its place, so a test can assert that
        // drawing opened none. The handler holds this fixture's address and must not outlive it.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
    }
    void TearDown() override
    {
        // Cleared before the fixture goes, since the handler writes into its member messages.
        MessageBoxes::SetHandler({});
        TearDownView();
        RegressionFixture::TearDown();
    }

    // Water levels `levels` on days 0, 1, ... regressed on anchor loads that
    // fit them exactly, in a figure filling the view.
    std::unique_ptr<CFigCorrelation> WaterFigure(const std::vector<double>& levels)
    {
        AddWater(QStringLiteral("W-1"), Daily(levels));
        std::vector<double> loads;
        for (size_t i = 0; i < levels.size(); ++i)
            loads.push_back(double(i + 1));
        AddAnchor(QStringLiteral("A-1"), Daily(loads));
        // The last argument is the last day of the term counted from day 0: four levels pass 3.
        return Figure(Regression(AnchorLoadKind, QStringLiteral("A-1"), WaterLevelKind, QStringLiteral("W-1"),
                                 int(levels.size()) - 1));
    }
    // The site emptied, names and all.
    static void FreshSite()
    {
        // Tests that build several sites reuse the names W-1 and T-1 and address the table's
        // record 0, so the gauges of the case before must be gone first.
        ClearTables();
        OpenGenba = GenbaRecord{};
    }
    std::unique_ptr<CFigCorrelation> Figure(const CDataARW& regression)
    {
        auto figure = std::make_unique<CFigCorrelation>();
        PlaceInView(*figure);
        figure->ARWSystemData.CopyData(regression);
        return figure;
    }
    void DrawFigure(CFigure& figure)
    {
        // Emptied before each pass, so that Strokes and Texts hold one drawing. Tests that draw
        // twice and then assert that a line is absent depend on it.
        surface.Clear();
        figure.Draw(view, graph, 1.0);
    }
    // The vertical strokes across the whole frame inside the time band.
    std::vector<int> VerticalLinesInBand() const
    {
        // A stroke reads as "x1 y1 x2 y2". The strict bounds leave out the axis at 200 and the
        // legend column's edge at 800, so what remains in the band are the month lines. Only
        // strokes running from 0 to 1000 count, not the reverse direction.
        std::vector<int> xs;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            if (p[0] == p[2] && p[1] == QLatin1String("0") && p[3] == QLatin1String("1000") && p[0].toInt() > 200
                && p[0].toInt() < 800)
                xs.push_back(p[0].toInt());
        }
        return xs;
    }

    // Texts of the message boxes asked for since SetUp, in order.
    QStringList messages;
};

TEST_F(CFigCorrelationDrawTest, WaterLevelsScaleDownwardFromTheGroundSurface)
{
    // Levels are depths, and the scale holds them negated: the deepest, 5.0, becomes the lower end
    // -5.0 before snapping.
    auto figure = WaterFigure({2.0, 3.0, 4.0, 5.0});
    DrawFigure(*figure);
    ASSERT_TRUE(figure->ARWSystemData.CorrelationErrorText().isEmpty())
        << figure->ARWSystemData.CorrelationErrorText().toStdString();
    // The range runs from the ground at 0 to 5 m over the 100 mm frame height. Taking the pitch
    // from the same helper keeps the test on the rule, not on one rounded number.
    const double pitch = DrawDC::NiceTickInterval(5.0, 100.0, 0.1);
    EXPECT_EQ(figure->MePitch, pitch);
    EXPECT_EQ(figure->MeSubPitch, pitch / 5.0);
    // The highest level lies 2 m down, yet the top stays at the ground surface: the range takes in
    // 0 even where no level reaches it.
    EXPECT_EQ(figure->DataYMax, 0.0) << "not snapped above the ground";
    EXPECT_EQ(figure->DataYMin, DrawDC::SnapToInterval(-5.0, false, pitch));
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("回帰分析図")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（ｍ）"))) << texts.toStdString();
    // Texts joins the labels in drawing order with nothing between them, so the label 4 followed
    // by the label 2 reads "42".
    EXPECT_TRUE(texts.contains(QStringLiteral("42"))) << "levels grow downward " << texts.toStdString();
    // The scale's values are negative, but the labels show depths without a sign.
    EXPECT_FALSE(texts.contains(QStringLiteral("-"))) << texts.toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

// Levels are entered as depths, while max and min are expected on the negated scale. The offset is
// given in every case, but it may count only where offsetFlag is 1.
struct RangeCase {
    const char* what;
    std::vector<double> levels;
    int16_t offsetFlag;
    double offset;
    double max;
    double min;
};

TEST_F(CFigCorrelationDrawTest, TheWaterRangeIsThatOfTheLevelsTheCurveDraws)
{
    // Traced: -0.5 to 5.0 negates to 0.5 and -5.0. With flag 1 the depths 2.5 and 3.0 become 3.0
    // and 3.5, so the lower end is -3.5. With flag 2 the offset of 0.5 is left out and the lower
    // end stays -3.0. Where nothing stands above the ground, the top is 0.
    for (const RangeCase& c : {RangeCase{"above ground", {-0.5, 2.0, 5.0}, 0, 0.0, 0.5, -5.0},
                               RangeCase{"level offset added", {2.5, 3.0}, 1, 0.5, 0.0, -3.5},
                               RangeCase{"offset flag other than 1", {2.5, 3.0}, 2, 0.5, 0.0, -3.0}}) {
        SCOPED_TRACE(c.what);
        FreshSite();
        auto figure = WaterFigure(c.levels);
        WaterModule::WaterRecords[0].PipeType = c.offsetFlag;
        WaterModule::WaterRecords[0].Header.PipeHeight = c.offset;
        // With the analysed curve off, the range follows the measured levels alone and needs no
        // run beforehand.
        figure->SetLDraw(CFigCorrelation::AnalysedSlot, false);
        double max = 0.0;
        double min = 0.0;
        figure->CalcMemoriWater(max, min);
        EXPECT_DOUBLE_EQ(max, c.max);
        EXPECT_DOUBLE_EQ(min, c.min);
    }
    // Above the ground the top is the next tick over the highest level.
    FreshSite();
    auto figure = WaterFigure({-0.5, 2.0, 5.0});
    DrawFigure(*figure);
    EXPECT_EQ(figure->DataYMax, DrawDC::SnapToInterval(0.5, true, figure->MePitch));
    // Holds whatever the helper returns: the highest level must lie below the top of the scale,
    // not on it.
    EXPECT_GT(figure->DataYMax, 0.5);
}

TEST_F(CFigCorrelationDrawTest, TheAnalysedValuesWidenTheRangeWhenTheirCurveIsDrawn)
{
    // Loads 1, 2, 3, 4 against levels 1, 3, 2, 4 give analysed levels 1.3 to 3.7
    // on days 0 to 3; only day 4's analysed value (no level read there) lies beyond.
    AddWater(QStringLiteral("W-1"), Daily({1.0, 3.0, 2.0, 4.0}));
    // The fifth load has no level beside it. The fit over days 0 to 3 has slope 0.8 and intercept
    // 0.5, so the load of 10 gives an analysed level of 8.5 on day 4, well below the deepest
    // reading of 4.
    AddAnchor(QStringLiteral("A-1"), Daily({1, 2, 3, 4, 10}));
    auto figure = Figure(Regression(AnchorLoadKind, QStringLiteral("A-1"), WaterLevelKind, QStringLiteral("W-1"), 4));
    // The range is calculated here without a drawing pass, so the run that supplies the analysed
    // values has to be made first.
    ASSERT_TRUE(figure->RunRegression()) << figure->ARWSystemData.CorrelationErrorText().toStdString();
    const double day4 = figure->LastRun().ARWAnalysedValues[4];
    ASSERT_GT(day4, 4.0);
    double max = 0.0;
    double min = 0.0;
    // Of the analysed levels on measured days the deepest is 3.7, so the reading of 4 sets the
    // lower end.
    figure->ARWSystemData.AnalyzeDraw = 0; // measured days only
    figure->CalcMemoriWater(max, min);
    EXPECT_DOUBLE_EQ(min, -4.0);
    figure->ARWSystemData.AnalyzeDraw = 1; // every step
    figure->CalcMemoriWater(max, min);
    EXPECT_DOUBLE_EQ(min, -day4);
    // AnalyzeDraw still asks for every step; switching the curve off alone must take day 4 out of
    // the range again.
    figure->SetLDraw(CFigCorrelation::AnalysedSlot, false);
    figure->CalcMemoriWater(max, min);
    EXPECT_DOUBLE_EQ(min, -4.0);
}

TEST_F(CFigCorrelationDrawTest, AnOtherSeriesCurveAndRangeTakeTheReadingsTimesTheCoefficient)
{
    // The regression runs on the scaled values: the measured curve and the
    // range stand on the same scale as the analysed curve.
    OtherGaugeRecord& series = AddOther(QStringLiteral("O-1"), Daily({1.0, 2.0, 3.0}));
    // The coefficient is set on the table's own record before the figure reads it, so the curve
    // and the range below both see 2.
    series.Coef = 2.0;
    AddAnchor(QStringLiteral("A-1"), Daily({1, 2, 3}));
    auto figure = Figure(Regression(AnchorLoadKind, QStringLiteral("A-1"), OtherSeriesKind, QStringLiteral("O-1"), 2));
    const TimeChartLine measured = CorrelationCurvePoints::MeasuredOther(figure->ARWSystemData, 0);
    std::vector<double> values;
    // Only points marked as counting are compared, which leaves the three readings.
    for (const TimeChartLinePoint& p : measured.points)
        if (p.counts)
            values.push_back(p.value);
    EXPECT_EQ(values, (std::vector<double>{2.0, 4.0, 6.0}));
    figure->SetLDraw(CFigCorrelation::AnalysedSlot, false);
    double max = 0.0;
    double min = 0.0;
    figure->CalcMemoriOther(max, min);
    EXPECT_DOUBLE_EQ(max, 6.0);
    // The lower end is the smallest scaled reading, 1 x 2. Unlike the water range, this one does
    // not take in 0.
    EXPECT_DOUBLE_EQ(min, 2.0);
}

TEST_F(CFigCorrelationDrawTest, DisplacementsAreMeasuredFromTheBaseReadingAsTheCurvesDrawThem)
{
    // Cumulative tilt 3 N and 4 E from the base reading: composite 5.
    AddTilt(QStringLiteral("T-1"), 1, 1.0, {{Day(0), 10.0, 20.0}, {Day(1), 13.0, 24.0}});
    AddAnchor(QStringLiteral("A-1"), Daily({1, 2}));
    auto tilt = Figure(Regression(AnchorLoadKind, QStringLiteral("A-1"), GroundTiltKind, QStringLiteral("T-1"), 1));
    tilt->SetLDraw(CFigCorrelation::AnalysedSlot, false);
    // Target 0 is the composite: the differences 13 - 10 and 24 - 20 give the root of 9 + 16,
    // which is 5. The base reading itself gives the lower end 0.
    tilt->ARWSystemData.TiltAnaTarget = 0;
    double max = 0.0;
    double min = 0.0;
    tilt->CalcMemoriTilt(max, min);
    EXPECT_DOUBLE_EQ(max, 5.0);
    EXPECT_DOUBLE_EQ(min, 0.0);
    // Differences 1, 2, 3 N-S from the base reading on, coefficient 2: 0, 4, 10.
    FreshSite();
    // The figure from above is kept, and its target is found again by name, so the new T-1
    // supplies the range. The base reading's own 1.0 does not count: the sums are 0, then 2 x 2 =
    // 4, then 4 + 3 x 2 = 10.
    AddTilt(QStringLiteral("T-1"), 0, 2.0, {{Day(0), 1.0, 0.0}, {Day(1), 2.0, 0.0}, {Day(2), 3.0, 0.0}});
    tilt->ARWSystemData.TiltAnaTarget = 1;
    tilt->CalcMemoriTilt(max, min);
    EXPECT_DOUBLE_EQ(max, 10.0);
    EXPECT_DOUBLE_EQ(min, 0.0);

    // An extensometer of differences: the base reading on the zero line, then the running sum.
    AddExpandMode(QStringLiteral("E-1"), 0, Daily({5.0, -1.0, -2.0}));
    auto expand =
        Figure(Regression(AnchorLoadKind, QStringLiteral("A-1"), GroundExpandKind, QStringLiteral("E-1"), 2));
    // The first difference, 5.0, is the base reading and stands at 0; then come -1 and -1 - 2 =
    // -3. Had it entered the sum, the top would be 5 and not 0.
    expand->SetLDraw(CFigCorrelation::AnalysedSlot, false);
    expand->CalcMemoriExpand(max, min);
    EXPECT_DOUBLE_EQ(max, 0.0);
    EXPECT_DOUBLE_EQ(min, -3.0);
}

TEST_F(CFigCorrelationDrawTest, AFinePitchHasNoAuxiliaryTicks)
{
    auto figure = WaterFigure({0.1, 0.2, 0.4});
    DrawFigure(*figure);
    EXPECT_LT(figure->MePitch, 0.5);
    // On the coarser scale of the first test this is a fifth of the pitch; under a pitch of 0.5 it
    // is 0, which stands for no auxiliary ticks.
    EXPECT_EQ(figure->MeSubPitch, 0.0);
}

TEST_F(CFigCorrelationDrawTest, WithoutATargetKindOnlyTheFrameIsDrawn)
{
    auto figure = WaterFigure({2.0, 3.0, 4.0});
    // Effective rainfall can be a base but not a target, so no gauge is found whose readings could
    // set a scale.
    figure->ARWSystemData.MaxIndexCheck = EffectiveRainKind;
    DrawFigure(*figure);
    // 100 and 0 are the values a new figure starts with; the pass must leave them alone.
    EXPECT_EQ(figure->DataYMax, 100.0) << "no automatic scale";
    EXPECT_EQ(figure->DataYMin, 0.0);
    EXPECT_TRUE(Texts().contains(QStringLiteral("回帰分析図")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("解析値"))) << "no legend";
    EXPECT_TRUE(Strokes().contains(QStringLiteral("0 0 1000 0"))) << "the frame";
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(CFigCorrelationDrawTest, AFailedRunDrawsFrameTitleAndUnitAndOpensNoMessage)
{
    auto figure = WaterFigure({2.0, 3.0, 4.0});
    // No gauge bears this name, so the run fails, while the target W-1 still has its readings.
    figure->ARWSystemData.AnalyzeSetting = QStringLiteral("無い"); // no base instrument
    DrawFigure(*figure);
    // The reason for the failure stays with the regression data, where a dialog can show it;
    // drawing must not open a box of its own.
    EXPECT_FALSE(figure->ARWSystemData.CorrelationErrorText().isEmpty());
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("回帰分析図")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（ｍ）")));
    EXPECT_FALSE(texts.contains(QStringLiteral("解析値"))) << "no legend " << texts.toStdString();
    // The readings reach down to 4, so a drawn value axis would carry that label.
    EXPECT_FALSE(texts.contains(QStringLiteral("4"))) << "no value axis " << texts.toStdString();
    EXPECT_EQ(figure->DataYMin, -4.0) << "the scale still follows the readings";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(CFigCorrelationDrawTest, MonthLinesFallOnTheChosenMonthsAndAZeroPitchDrawsNone)
{
    auto figure = WaterFigure({2.0, 3.0});
    figure->DrawMonthLine = true;
    // Starting from January in steps of three months gives January, April, July and October.
    figure->LPitchG2 = 3;
    figure->LStartG2 = 1;
    // The period begins on the 15th, so 1 January 2020 lies before it and four lines remain, not
    // five.
    graph.DateStart = At(2020, 1, 15);
    graph.DateEnd = At(2021, 1, 15);
    DrawFigure(*figure);
    // 1 April, July, October and January over 366 days drawn 60 mm wide.
    const auto x = [](int y, int m, int d) {
        // The 366 days are the term across 29 February 2020. For example, 1 April is day 77: 200 +
        // 77 x 600 / 366 rounds to 326.
        return int(200.0 + (At(y, m, d) - At(2020, 1, 15)) * 600.0 / 366.0 + 0.5);
    };
    const std::vector<int> lines = VerticalLinesInBand();
    ASSERT_EQ(lines.size(), 4u) << Strokes().join('|').toStdString();
    EXPECT_NEAR(lines[0], x(2020, 4, 1), 1);
    EXPECT_NEAR(lines[1], x(2020, 7, 1), 1);
    EXPECT_NEAR(lines[2], x(2020, 10, 1), 1);
    EXPECT_NEAR(lines[3], x(2021, 1, 1), 1);

    // Stepping by 0 or by -3 months would never reach the end of the period, so such a pitch has
    // to draw nothing.
    for (const int16_t pitch : {int16_t(0), int16_t(-3)}) {
        figure->LPitchG2 = pitch;
        DrawFigure(*figure);
        EXPECT_TRUE(VerticalLinesInBand().empty()) << pitch;
    }
    // A valid pitch again, so that the empty result below can come only from the period whose
    // start is its end.
    figure->LPitchG2 = 3;
    graph.DateEnd = graph.DateStart;
    DrawFigure(*figure);
    EXPECT_TRUE(VerticalLinesInBand().empty()) << "a period of no length";
}

TEST_F(CFigCorrelationDrawTest, TheScaleLinesTakeSlotOneAndIncludeTheZeroLine)
{
    auto figure = WaterFigure({-1.0, 2.0, 3.0});
    // With the automatic values left on, the pass would replace the scale set here. From 5 to -5
    // at a pitch of 5, the ground surface falls on the middle tick, y = 500.
    figure->AutoDataYMax = figure->AutoDataYMin = figure->AutoMePitch = false;
    figure->DataYMax = 5.0;
    figure->DataYMin = -5.0;
    figure->MePitch = 5.0;
    figure->DrawMemoriLine = true;
    DrawFigure(*figure);
    // The scale line spans the time band only, from the axis at 200 to the legend's edge at 800.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 500 800 500"))) << Strokes().join('|').toStdString();
    figure->DrawMemoriLine = false;
    DrawFigure(*figure);
    EXPECT_FALSE(Strokes().contains(QStringLiteral("200 500 800 500")));
}

TEST_F(CFigCorrelationDrawTest, TheLegendRowsStandUnderTheTopOfTheLegendColumn)
{
    auto figure = WaterFigure({2.0, 3.0, 4.0});
    // Fixes the row positions: the first at 2 x 3 mm = 6 mm under the top, y = 60, and the next
    // 1.2 x 3 mm = 3.6 mm lower, y = 96.
    figure->DeFont.Size = 3.0;
    DrawFigure(*figure);
    // Sample lines from x + 2 to x + 17 at top - 2 and then 1.2 text heights lower.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("820 60 970 60"))) << Strokes().join('|').toStdString();
    EXPECT_TRUE(Strokes().contains(QStringLiteral("820 96 970 96")));
    // Gauge names appear in full-width letters, so the search for W-1 must use them too.
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｗ－１")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("解析値")));

    // A hidden curve leaves no empty row: the legend counts only the curves that are drawn.
    figure->SetLDraw(CFigCorrelation::MeasuredSlot, false);
    DrawFigure(*figure);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("820 60 970 60"))) << "the analysed row moves up";
    EXPECT_FALSE(Strokes().contains(QStringLiteral("820 96 970 96")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("Ｗ－１")));
}

TEST_F(CFigCorrelationDrawTest, ADamagedTiltComponentIsDrawnAndNamedAsNorthSouthInLegendAndEndLabel)
{
    // The run takes a component outside the three as N-S: the curve's end
    // label and the legend row say so alike.
    AddTilt(QStringLiteral("T-1"), 1, 1.0, {{Day(0), 10.0, 20.0}, {Day(1), 13.0, 24.0}, {Day(2), 15.0, 27.0}});
    AddAnchor(QStringLiteral("A-1"), Daily({1, 2, 3}));
    auto tilt = Figure(Regression(AnchorLoadKind, QStringLiteral("A-1"), GroundTiltKind, QStringLiteral("T-1"), 2));
    tilt->SetLDraw(CFigCorrelation::AnalysedSlot, false);
    // With a legend column of 20 mm the name stands in a legend row; at width 0 there is no
    // column, and the label at the curve's end carries it.
    for (const double legend : {20.0, 0.0}) {
        SCOPED_TRACE(legend);
        graph.SetWidthLegend(legend);
        tilt->ARWSystemData.TiltAnaTarget = 1;
        DrawFigure(*tilt);
        const QString northSouth = Texts();
        // 7 is none of the components. The texts must equal those drawn for component 1 in full,
        // not just contain the name.
        tilt->ARWSystemData.TiltAnaTarget = 7;
        DrawFigure(*tilt);
        EXPECT_EQ(Texts(), northSouth);
        EXPECT_TRUE(northSouth.contains(QStringLiteral("Ｔ－１・Ｎ－Ｓ"))) << northSouth.toStdString();
    }
}

TEST_F(CFigCorrelationDrawTest, APartnerIsDrawnFirstAndTakesTheRightHalvesOfTheColumns)
{
    auto figure = WaterFigure({2.0, 3.0, 4.0});
    auto partner = std::make_unique<CFigWater>();
    partner->SetData(0, QStringLiteral("W-1"));
    // The figure takes ownership of the partner, so the local pointer is empty from here on.
    figure->SetFigShare(std::move(partner));
    // Set to false first, so that true after the pass can come only from the drawing.
    graph.LegendSplit = false;
    DrawFigure(*figure);
    EXPECT_TRUE(graph.LegendSplit);
    const TextBox own = TextAt(QStringLiteral("回帰分析図"));
    const TextBox theirs = TextAt(QStringLiteral("孔内水位"));
    ASSERT_TRUE(own.found && theirs.found) << Texts().toStdString();
    // The title column is 20 mm wide: its halves are centred at 5 mm for the figure and 15 mm for
    // the partner.
    EXPECT_NEAR(own.x, 5.0, 0.2) << "the left half of the title column";
    EXPECT_NEAR(theirs.x, 15.0, 0.2);
    // The partner's texts come before the figure's.
    EXPECT_LT(Texts().indexOf(QStringLiteral("孔内水位")), Texts().indexOf(QStringLiteral("回帰分析図")));
    // The figure's axis at the middle of the title column, its legend from the plot's edge.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("100 0 100 1000"))) << Strokes().join('|').toStdString();
    EXPECT_TRUE(Strokes().contains(QStringLiteral("820 60 970 60"))) << "measured row at top - 2 x 3 mm";
}

TEST_F(CFigCorrelationDrawTest, AVerticalTitleFillsTheFrameHeight)
{
    auto figure = WaterFigure({2.0, 3.0});
    // Direction 0 sets the title upright, one character per cell.
    figure->TiFont.Direction = 0;
    figure->TiFont.Size = 5.0;
    DrawFigure(*figure);
    // The characters are drawn as separate texts, so the first and the last of the five are looked
    // up on their own; four cells lie between them.
    const TextBox first = TextAt(QStringLiteral("回"));
    const TextBox last = TextAt(QStringLiteral("図"));
    ASSERT_TRUE(first.found && last.found);
    // Cells 100 / 6 mm apart, centred 100 x 5 / 6 / 2 mm under the top.
    EXPECT_NEAR(first.y - last.y, 4 * 100.0 / 6.0, 0.2);
    EXPECT_NEAR((first.y + last.y) / 2.0, -100.0 * 5.0 / 6.0 / 2.0, 0.2);
}

TEST_F(CFigCorrelationDrawTest, TheScreenRecordingIsReplayedOnlyWhileEverythingItWasDrawnFromHolds)
{
    UseDrawingCache = true;
    auto figure = WaterFigure({2.0, 3.0, 4.0});
    DrawFigure(*figure);
    ASSERT_TRUE(figure->Cache().IsCache());
    // The recording is numbered with the target gauge's revision, which is how a later edit of its
    // readings is noticed.
    EXPECT_EQ(figure->Cache().CacheNo(), WaterModule::WaterRecords[0].Revision);

    // A run would put back the coefficient: a replay leaves the marker alone.
    const auto marked = [&] { figure->ARWSystemData.corr = 0.123; };
    const auto reran = [&] { return figure->ARWSystemData.corr != 0.123; };
    marked();
    DrawFigure(*figure);
    EXPECT_FALSE(reran()) << "the second screen paint replays";
    EXPECT_TRUE(figure->Cache().IsCache());

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes are applied one after another and not undone, so each is measured against the
    // recording made after the one before.
    const std::vector<Change> changes = {
        {"a new target reading",
         [&] {
             WaterGaugeRecord& w = WaterModule::WaterRecords[0];
             w.Points.insert(w.Points.end() - 1, ObservationPoint{Day(3), 5.0, QString()});
             ++w.PointCount;
             ++w.Revision;
         }},
        {"an edit of the base instrument", [&] { ++AnchorLdmModule::Gauges()[0].ChangeCount; }},
        {"an edit of the settings", [&] { figure->ARWSystemData.FormulaChoice = 1; }},
        {"another period", [&] { graph.DateEnd += 10.0; }},
        {"the target's level offset", [&] { WaterModule::WaterRecords[0].PipeType = 1; }},
    };
    // Each change takes two passes: the first must run the regression and record anew, the second
    // must replay. The marker is set again in between, because the first pass has overwritten it.
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        marked();
        DrawFigure(*figure);
        EXPECT_TRUE(reran()) << "records again";
        EXPECT_TRUE(figure->Cache().IsCache());
        marked();
        DrawFigure(*figure);
        EXPECT_FALSE(reran()) << "and replays that";
    }

    // The recording from the last change still holds at this point, so only the view's mode can
    // cause the run.
    view.SetMode(10); // a printout
    marked();
    DrawFigure(*figure);
    EXPECT_TRUE(reran()) << "a printout never replays";
}

TEST_F(CFigCorrelationDrawTest, ARecordingIsSizedByTheTargetsReadingsAndTheCurvesDrawn)
{
    auto figure = WaterFigure({2.0, 3.0, 4.0});
    WaterModule::WaterRecords[0].Revision = 7;
    EXPECT_EQ(figure->GetCacheNo(), 7);
    // Three readings and two curves: 10 + 2 x (9 + 10) = 48. With the measured curve off, one
    // share remains: 29.
    EXPECT_EQ(figure->GetCacheDataNum(), 10 + 2 * (3 * 3 + 10));
    figure->SetLDraw(CFigCorrelation::MeasuredSlot, false);
    EXPECT_EQ(figure->GetCacheDataNum(), 10 + 3 * 3 + 10);
    // A target that is not found has neither revision nor readings: number 0 and the basic size of
    // 10, not an error.
    figure->ARWSystemData.AnalyzeSampling = QStringLiteral("無い");
    EXPECT_EQ(figure->GetCacheNo(), 0);
    EXPECT_EQ(figure->GetCacheDataNum(), 10);
    // The name is put right again, so that the zero below comes from the kind alone.
    figure->ARWSystemData.AnalyzeSampling = QStringLiteral("W-1");
    figure->ARWSystemData.MaxIndexCheck = 10; // no kind
    EXPECT_EQ(figure->GetCacheNo(), 0);
    EXPECT_EQ(figure->GetCacheDataNum(), 10);
}

TEST_F(CFigCorrelationDrawTest, AFailedPassKeepsNoScaleForTheNext)
{
    UseDrawingCache = true;
    auto figure = WaterFigure({2.0, 3.0, 4.0});
    figure->ARWSystemData.AnalyzeSetting = QStringLiteral("無い");
    DrawFigure(*figure);
    // A failed pass must leave no recording, or the next paint would replay a chart without
    // curves.
    EXPECT_FALSE(figure->Cache().IsCache());
    EXPECT_EQ(figure->DataYMin, -4.0);
    // A level changed in place, without an edit of the counter.
    WaterModule::WaterRecords[0].Points[0].value = 9.0;
    // The revision has not moved, so a scale kept under it would still show -4. The new lower end
    // is the depth of 9 snapped down to -10.
    DrawFigure(*figure);
    EXPECT_EQ(figure->DataYMin, -10.0);
}

} // namespace
} // namespace correlation_draw
