/*
 * Runs a regression with SetBaseTarget and draws it with DrawRegressionPlot into a
 * RecordingPictureBox, which keeps the circles, lines and texts so that they can be counted and
 * located. The run fills the CDataARW and the ARWRunContext, and its success is handed to the
 * drawing as the last argument. PlotSourceOf, checked on its own, gives the titles and the pairs
 * to be plotted.
 */
#include "analysis/regression/ARWcalcModulePlot.h"

#include "RecordingPictureBox.h"
#include "RegressionSite.h"

#include <gtest/gtest.h>

namespace ARWcalcModulePlotTests {

using namespace RegressionSite;

class ARWcalcModulePlotTest : public RegressionFixture {};

TEST_F(ARWcalcModulePlotTest, TheRunsPairsAreDrawnUnderTheKindsAndInstrumentsOfTheRegression)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4, 5}));
    AddAnchor(QStringLiteral("A1"), Daily({2.1, 3.9, 6.2, 7.8, 10.1}));
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 4);
    RecordingPictureBox box;
    ARWRunContext run;
    ARWcalcModule::DrawRegressionPlot(box, data, run, ARWcalcModule::SetBaseTarget(data, run));
    // The means are 3 and 6.02, the products of the deviations add up to 19.9 and the squares of x
    // to 10, so the slope is 1.99.
    EXPECT_EQ(data.CorB, 1.99);
    EXPECT_EQ(box.circles.size(), 5u);
    // x 1..5 and y 2.1..10.1 give axes 1..5 and 2..11: the last pair lies at the top right.
    EXPECT_NEAR(box.circles.back().px, 95, 1E-9);
    // On an axis from 2 to 11 the value 10.1 lies 8.1 of 9 up. The plot is 80 high and starts at
    // 10, so the circle is at 10 + 72 = 82.
    EXPECT_NEAR(box.circles.back().py, 10 + 80 * 8.1 / 9, 1E-9);
    EXPECT_EQ(box.TextsAt(4).at(0).trimmed(), QStringLiteral("孔内水位 W1 (m)"));
    EXPECT_EQ(box.TextsAt(95).at(0), QStringLiteral("アンカー荷重計 A1 (kN)"));
    EXPECT_EQ(box.TextsAt(99).at(0).trimmed(), QStringLiteral("孔内水位とアンカー荷重計の回帰分析"));
    EXPECT_EQ(box.LinesOf(QColor(255, 0, 0)).size(), 400u);
}

TEST_F(ARWcalcModulePlotTest, ATiltmeterAxisNamesItsComponent)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3, 4}));
    AddTilt(QStringLiteral("T1"), 0, 1.0, {{Day(0), 10, 0}, {Day(1), 12, 0}, {Day(2), 15, 0}, {Day(3), 19, 0}});
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), GroundTiltKind, QStringLiteral("T1"), 3);
    ARWRunContext run;
    ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
    const RegressionPlot::Source source = ARWcalcModule::PlotSourceOf(data, run);
    EXPECT_EQ(source.targetTitle, QStringLiteral("地盤傾斜計 T1 <N-S方向> (秒)"));
    EXPECT_EQ(source.baseTitle, QStringLiteral("孔内水位 W1 (m)"));
    // The same address means that the source refers to the run's array and holds no copy, so the
    // run has to outlive the source.
    EXPECT_EQ(source.sampledX.data(), run.ARWSampledX.data());
}

TEST_F(ARWcalcModulePlotTest, AFailedRunLeavesTheBoxEmpty)
{
    AddWater(QStringLiteral("W1"), Daily({1, 2, 3}));
    // No anchor has been added, so the target name finds nothing and the run fails.
    CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("なし"), 2);
    RecordingPictureBox box;
    // A line drawn beforehand tells a box that was cleared from one that was merely not drawn on.
    box.Line(0, 0, 500, 500, QColor(255, 0, 0));
    ARWRunContext run;
    ARWcalcModule::DrawRegressionPlot(box, data, run, ARWcalcModule::SetBaseTarget(data, run));
    EXPECT_FALSE(data.CorrelationErrorText().isEmpty());
    EXPECT_EQ(box.clears, 1);
    EXPECT_TRUE(box.lines.empty());
    EXPECT_TRUE(box.texts.empty());
}

} // namespace ARWcalcModulePlotTests
