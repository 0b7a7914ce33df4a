#include "document/timechart/CTimeChartFigure.h"
#include "instruments/depthcharts/DepthChartAxis.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartScale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The chart core with nothing of its own, for the scale rule.
class ScaleChart : public CTimeChartFigure {
public:
    int16_t FigType() const override { return 0; }
    void FileLoad(BinaryReader&, int16_t, int16_t, const QString&) override {}
    void FileSave(BinaryWriter&, int16_t, const QString&) const override {}
    std::unique_ptr<CFigure> Copy() const override { return nullptr; }
    void Draw(CViewInfo&, CGraphInfo&, double) override {}
};

TEST(DepthChartAxisTest, AxisFromTheDeepestRow)
{
    struct Case {
        double deepest, max, pitch, sub;
    };
    const std::vector<Case> cases{
        {5, 7, 1, 0.5}, {7.9, 9, 1, 0.5}, {9, 15, 5, 1}, {30.5, 35, 5, 1},
        {37, 40, 10, 2}, {45, 50, 10, 2}, {85, 100, 20, 4}, {0, 2, 1, 0.5},
    };
    for (const Case& c : cases) {
        const DepthChartAxis::Axis a = DepthChartAxis::ForDeepest(c.deepest);
        EXPECT_EQ(a.Min, 0.0) << c.deepest;
        EXPECT_EQ(a.Max, c.max) << c.deepest;
        EXPECT_EQ(a.Pitch, c.pitch) << c.deepest;
        EXPECT_EQ(a.SubPitch, c.sub) << c.deepest;
    }
}

TEST(DepthChartAxisTest, WidensSoThatEveryRowStaysInside)
{
    const DepthChartAxis::Axis axis{15, 0, 5, 1};
    double max = 9;
    double min = -3;
    DepthChartAxis::Widen({{5, true, 0, -3}, {10, true, 9, 0}}, axis, 99999.9, max, min);
    EXPECT_DOUBLE_EQ(max, 10.125);
    EXPECT_DOUBLE_EQ(min, -3.375);
}

TEST(DepthChartAxisTest, RowsAtTheEndsAndAnAxisOfNoLengthDivideByNothing)
{
    // A row at the top cannot rise, one at the bottom cannot fall: no factor from them.
    double max = 5;
    double min = -5;
    DepthChartAxis::Widen({{0, true, 5, 0}, {15, true, 0, -5}}, {15, 0, 5, 1}, 99999.9, max, min);
    EXPECT_EQ(max, 5);
    EXPECT_EQ(min, -5);
    // An unset axis (both ends the missing value) stretches nothing.
    DepthChartAxis::Widen({{5, true, 5, -5}}, {-1E+308, -1E+308, -1E+308, -1E+308}, 99999.9, max, min);
    EXPECT_EQ(max, 5);
    EXPECT_EQ(min, -5);
    // The clamp holds whatever the factor.
    max = 90000;
    min = 0;
    DepthChartAxis::Widen({{1, true, 90000, 0}}, {15, 0, 5, 1}, 99999.9, max, min);
    EXPECT_EQ(max, 99999.9);
}

TEST(DepthChartScaleTest, AnEmptyRangeStillGetsOneIntervalEitherSide)
{
    ScaleChart chart;
    chart.SetHeight(100);
    DepthChartScale::Apply(chart, 0, 0, DepthChartScale::RuleOf(DepthChartFamilies::Inclino));
    EXPECT_DOUBLE_EQ(chart.MePitch, 0.1);
    EXPECT_EQ(chart.MeSubPitch, 0.0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 0.1);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -0.1);
    DepthChartScale::Apply(chart, 0, 0, DepthChartScale::RuleOf(DepthChartFamilies::Dist));
    EXPECT_DOUBLE_EQ(chart.MePitch, 1);
    EXPECT_EQ(chart.MeSubPitch, 0.0);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 1);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -1);
}

TEST(DepthChartScaleTest, CompositeRangesBottomOutOneIntervalBelowZero)
{
    ScaleChart chart;
    chart.SetHeight(100);
    DepthChartScale::Apply(chart, 12, 0, DepthChartScale::RuleOf(DepthChartFamilies::Inclino));
    EXPECT_GT(chart.MePitch, 0.0);
    EXPECT_DOUBLE_EQ(chart.DataYMin, -chart.MePitch);
    EXPECT_DOUBLE_EQ(chart.MeSubPitch, chart.MePitch / 5);
    // Only the parts whose flag is set change.
    chart.AutoDataYMax = false;
    chart.AutoMePitch = false;
    chart.DataYMax = 3;
    chart.MePitch = 0.2;
    DepthChartScale::Apply(chart, 50, -1, DepthChartScale::RuleOf(DepthChartFamilies::Inclino));
    EXPECT_EQ(chart.DataYMax, 3);
    EXPECT_EQ(chart.MeSubPitch, 0.0);
    // A negative minimum on a multiple of the interval stays there.
    EXPECT_DOUBLE_EQ(chart.DataYMin, -1);
}

TEST(DepthChartScaleTest, DepthTextIsTheShortestDecimal)
{
    EXPECT_EQ(DepthChartScale::DepthText(5), QStringLiteral("5"));
    EXPECT_EQ(DepthChartScale::DepthText(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(DepthChartScale::DepthText(0.1), QStringLiteral("0.1"));
}

} // namespace
