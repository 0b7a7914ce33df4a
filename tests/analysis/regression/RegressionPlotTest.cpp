/*
 * Feeds small sets of value pairs to RegressionPlot and reads the drawing back from a
 * RecordingPictureBox in percent of the box. PlotCase fills a Source, a test adjusts its formula
 * or titles, and Draw or RangesOf then works on it. The expected numbers rest on one layout: a
 * frame from 10 to 95 across and 10 to 90 upward, five equal steps on both axes, and water levels
 * negated so that deeper ones lie lower. Draw clears the box first, so one box can serve several
 * draws.
 */
#include "analysis/regression/RegressionPlot.h"

#include "RecordingPictureBox.h"
#include "common/Values.h"

#include <QDir>

#include <cmath>

#include <gtest/gtest.h>

namespace RegressionPlotTests {

const QColor Grid(160, 160, 160);
const QColor Curve(255, 0, 0);
const QColor Sample(0, 128, 0);

// The pairs of one run over consecutive days from day 100, every step in the
// sampling period unless a test narrows it.
struct PlotCase {
    std::vector<double> x, y;
    RegressionPlot::Source source;

    PlotCase(int16_t baseKind, int16_t targetKind, std::vector<double> xs, std::vector<double> ys)
        : x(std::move(xs)), y(std::move(ys))
    {
        source.baseKind = baseKind;
        source.targetKind = targetKind;
        source.sampledX = x;
        source.sampledY = y;
        source.corA = 0;
        source.corB = 1;
        source.baseTitle = QStringLiteral("実効雨量 R-1 (mm)");
        source.targetTitle = QStringLiteral("孔内水位 W-1 (m)");
        source.titleLine = QStringLiteral("実効雨量と孔内水位の回帰分析");
    }
};

std::vector<QString> Texts(std::initializer_list<const char*> texts)
{
    std::vector<QString> out;
    for (const char* t : texts)
        out.push_back(QString::fromLatin1(t));
    return out;
}

TEST(RegressionPlotTest, AxisEndsFollowTheBaseKindAndTheWaterLevelRunsDownward)
{
    struct Row {
        const char* name;
        int16_t baseKind, targetKind;
        std::vector<double> x, y;
        std::vector<QString> xTicks, yTicksBottomUp;
    };
    // Axis ends are whole numbers around the data, split into five steps: 1.0 to 4.5 gives 1 to 5
    // in steps of 0.8. The rainfall base, kind 0, instead starts at 0 and ends at the next
    // multiple of 50 strictly above the maximum, so 37 gives 50 and 50 gives 100. Ticks are padded
    // to seven characters. An empty list leaves that axis unchecked.
    const std::vector<Row> rows{
        {"rainfall runs in fifties", 0, 4, {3.5, 37.0}, {1.0, 4.5},
         Texts({"    0.0", "   10.0", "   20.0", "   30.0", "   40.0", "   50.0"}),
         Texts({"    1.0", "    1.8", "    2.6", "    3.4", "    4.2", "    5.0"})},
        {"rainfall at a whole fifty still moves up", 0, 4, {3.5, 50.0}, {1.0, 4.5},
         Texts({"    0.0", "   20.0", "   40.0", "   60.0", "   80.0", "  100.0"}), {}},
        {"a base near zero starts at zero", 1, 4, {-0.0000004, 12.3}, {1.0, 4.5},
         Texts({"    0.0", "    2.6", "    5.2", "    7.8", "   10.4", "   13.0"}), {}},
        {"water level mirrored", 0, 1, {3.5, 37.0}, {8.2, 11.6}, {},
         Texts({"   12.0", "   11.2", "   10.4", "    9.6", "    8.8", "    8.0"})},
        {"a long tick is not padded", 4, 3, {-12345.6, -12340.2}, {1.0, 2.0},
         Texts({"-12346.0", "-12344.8", "-12343.6", "-12342.4", "-12341.2", "-12340.0"}), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlotCase c(row.baseKind, row.targetKind, row.x, row.y);
        RecordingPictureBox box;
        RegressionPlot::Draw(box, c.source);
        if (!row.xTicks.empty()) {
            EXPECT_EQ(box.TextsAt(8), row.xTicks);
        }
        if (!row.yTicksBottomUp.empty()) {
            std::vector<QString> yTicks;
            // Grid lines lie 80 / 5 = 16 percent apart from 10 upward, and a label starts one
            // percent above its line, so j = 0 reads at 11 and j = 5 at 91.
            for (int j = 0; j <= 5; ++j)
                yTicks.push_back(box.TextsAt(16 * j + 11).at(0));
            EXPECT_EQ(yTicks, row.yTicksBottomUp);
        }
    }
}

TEST(RegressionPlotTest, PairsAreCirclesAtTheirPercentAndTheFrameEdgesCount)
{
    // Water levels 8.2 to 12.0 run -12 (bottom) to -8, so 11.6 lies at py 18
    // and 12.0 on the bottom edge; x 0 and 37 lie on the left and right edges.
    PlotCase c(3, 1, {0.0, 20.0, 37.0}, {8.2, 11.6, 12.0});
    RecordingPictureBox box;
    RegressionPlot::Draw(box, c.source);
    ASSERT_EQ(box.circles.size(), 3u);
    EXPECT_NEAR(box.circles[0].px, 10, 1E-9);
    // On the axis from -12 to -8 the level 8.2 lies at 10 + 80 * 3.8 / 4 = 86.
    EXPECT_NEAR(box.circles[0].py, 86, 1E-9);
    EXPECT_NEAR(box.circles[1].px, 10 + 85 * 20.0 / 37, 1E-9);
    EXPECT_NEAR(box.circles[1].py, 18, 1E-9);
    EXPECT_NEAR(box.circles[2].px, 95, 1E-9);
    EXPECT_NEAR(box.circles[2].py, 10, 1E-9);
    for (const PlottedCircle& circle : box.circles) {
        EXPECT_EQ(circle.colour, Sample);
        EXPECT_DOUBLE_EQ(circle.radius, 2 * PlotPictureBox::TwipsPerPixel);
    }
}

TEST(RegressionPlotTest, GridTitlesAndCurveAreDrawnInTheirColoursAndOrder)
{
    PlotCase c(0, 4, {3.5, 37.0}, {1.0, 4.5});
    c.source.corA = 1.0;
    c.source.corB = 0.07;  // 1.0 .. 4.5 over x 0 .. 50: inside the frame throughout
    RecordingPictureBox box;
    RegressionPlot::Draw(box, c.source);
    EXPECT_EQ(box.clears, 1);
    const auto grid = box.LinesOf(Grid);
    // Six upright lines come first, then six level ones: index 0 is the left edge and index 11 the
    // top edge.
    ASSERT_EQ(grid.size(), 12u);
    EXPECT_DOUBLE_EQ(grid[0].px1, 10);
    EXPECT_DOUBLE_EQ(grid[0].py1, 10);
    EXPECT_DOUBLE_EQ(grid[0].py2, 90);
    EXPECT_DOUBLE_EQ(grid[11].px2, 95);
    EXPECT_DOUBLE_EQ(grid[11].py1, 90);
    // The curve is cut into 400 segments over the axis width, here 50 / 400 = 0.125 apiece.
    EXPECT_EQ(box.LinesOf(Curve).size(), 400u);

    const std::vector<QString> xTitle = box.TextsAt(4);
    ASSERT_EQ(xTitle.size(), 1u);
    EXPECT_TRUE(xTitle[0].endsWith(QStringLiteral("実効雨量 R-1 (mm)")));
    // The title itself takes 8 + 9 = 17 bytes, so 53 blanks precede its 13 characters, and 53 + 13
    // = 66.
    EXPECT_EQ(xTitle[0].size(), 70 - 4);  // 70 bytes: the four characters of the kind name count twice
    EXPECT_EQ(box.TextsAt(95), std::vector<QString>{QStringLiteral("孔内水位 W-1 (m)")});
    EXPECT_EQ(box.TextsAt(99).at(0).trimmed(), QStringLiteral("実効雨量と孔内水位の回帰分析"));
    // The circles come last, over everything else.
    EXPECT_EQ(box.circles.size(), 2u);
}

TEST(RegressionPlotTest, ACurveSegmentWithAnEndOutsideTheFrameIsLeftOutWhole)
{
    // The pairs give y -13 to -1 over x 0 to 50; y = -exp(b x) stays inside
    // while exp(b x) <= 13, that is up to x = ln(13) / b.
    PlotCase c(0, 4, {3.5, 37.0}, {-12.5, -1.5});
    c.source.formulaChoice = 1;
    c.source.corExpA = 0;
    c.source.corExpB = 0.05;  // ln(13) / 0.05 = 51.3: the whole curve is inside
    // An exponential is positive by itself, so this sign is what brings the curve into the
    // negative range of the pairs. It starts at -exp(0) = -1, which is the top edge.
    c.source.finalActionSgn = -1;
    RecordingPictureBox box;
    RegressionPlot::Draw(box, c.source);
    EXPECT_EQ(box.LinesOf(Curve).size(), 400u);

    c.source.corExpB = 0.08;  // ln(13) / 0.08 = 32.06: segment ends every 0.125 up to 32.0
    RegressionPlot::Draw(box, c.source);
    const auto cut = box.LinesOf(Curve);
    // 32.06 / 0.125 = 256.5, so 256 segments end inside the frame. The 400 of the first draw are
    // gone because Draw cleared the box.
    ASSERT_EQ(cut.size(), 256u);
    EXPECT_NEAR(cut.front().py1, 90, 1E-9);
    EXPECT_NEAR(cut.back().px2, 10 + 85.0 * 256 / 400, 1E-9);
    for (const PlottedLine& l : cut)
        EXPECT_GE(std::min(l.py1, l.py2), 10);
}

TEST(RegressionPlotTest, NoPairLeavesTheBoxClearedAndEmpty)
{
    // The one step with both values is no pair: its base value is missing.
    PlotCase c(0, 1, {MissingValue, MissingValue, MissingValue}, {MissingValue, 4.0, 9.0});
    RecordingPictureBox box;
    // Gives Draw something to wipe: if it returned for want of pairs before clearing, this line
    // would stay in both the record and the image.
    box.Line(0, 0, 100, 100, Grid);
    RegressionPlot::Draw(box, c.source);
    EXPECT_EQ(box.clears, 1);
    EXPECT_TRUE(box.lines.empty());
    EXPECT_TRUE(box.texts.empty());
    EXPECT_TRUE(box.circles.empty());
    const QImage& image = box.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
}

TEST(RegressionPlotTest, StepsWithoutAPairDoNotWidenTheAxes)
{
    // Only the first two steps have both values. Counting the lone 40.0 and 90.0 would end the
    // axes at 40 and 90 instead of 4 and 3.
    PlotCase c(1, 4, {2.5, 3.5, 40.0, MissingValue}, {1.5, 2.5, MissingValue, 90.0});
    const auto r = RegressionPlot::RangesOf(c.source);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->xMin, 2);
    EXPECT_EQ(r->xMax, 4);
    EXPECT_EQ(r->yMin, 1);
    EXPECT_EQ(r->yMax, 3);
}

// Every base value one whole number leaves no span to place points on: the
// axis gets one unit above it instead of dividing by zero.
TEST(RegressionPlotTest, OneWholeValueOnAnAxisGivesAUnitWideAxis)
{
    PlotCase c(1, 1, {5.0, 5.0, 5.0}, {8.0, 8.0, 8.0});
    const auto r = RegressionPlot::RangesOf(c.source);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->xMin, 5);
    EXPECT_EQ(r->xMax, 6);
    // For a water level the extra unit goes to the deeper side: 8 to 9, negated, runs from -9 at
    // the bottom to -8 at the top, so the level 8.0 lies on the top edge.
    EXPECT_EQ(r->yMin, -9);
    EXPECT_EQ(r->yMax, -8);
    RecordingPictureBox box;
    RegressionPlot::Draw(box, c.source);
    ASSERT_EQ(box.circles.size(), 3u);
    EXPECT_DOUBLE_EQ(box.circles[0].px, 10);
    EXPECT_DOUBLE_EQ(box.circles[0].py, 90);
}

TEST(RegressionPlotTest, TitlesAlignInCodePageBytesAndALongTitleStaysWhole)
{
    // The two characters take two bytes apiece, so 6 - 4 = 2 blanks are added. The 40 characters
    // below take 80 bytes, more than the 70 asked for, and come back neither cut nor padded.
    EXPECT_EQ(RegressionPlot::RightAlignedInBytes(QStringLiteral("水位"), 6), QStringLiteral("  水位"));
    const QString longTitle(40, QChar(u'傾'));
    EXPECT_EQ(RegressionPlot::RightAlignedInBytes(longTitle, 70), longTitle);
    EXPECT_EQ(RegressionPlot::AxisTitle(QStringLiteral("地盤傾斜計"), QStringLiteral("T-1"),
                                        QStringLiteral("N-S方向"), QStringLiteral("秒")),
              QStringLiteral("地盤傾斜計 T-1 <N-S方向> (秒)"));
    // An empty third part drops the angle brackets together with the blank before them.
    EXPECT_EQ(RegressionPlot::AxisTitle(QStringLiteral("孔内水位"), QStringLiteral("W-1"), QString(),
                                        QStringLiteral("m")),
              QStringLiteral("孔内水位 W-1 (m)"));
}

TEST(RegressionPlotTest, AWaterLevelPlotIsSavedForViewing)
{
    std::vector<double> x, y;
    for (int i = 0; i < 30; ++i) {
        x.push_back(3.0 + 4.1 * i);
        // The remainder lifts points by 0, 0.2 or 0.4 off a rising line. The largest value, at i =
        // 29, is 8.0 + 3.48 + 0.4 = 11.88, so the axis runs from 12 up to 8.
        y.push_back(8.0 + 0.12 * i + (i % 3) * 0.2);
    }
    PlotCase c(0, 1, x, y);
    c.source.corA = 8.05;
    // The base values reach 121.9, so the x axis ends at 150, where this line would stand at
    // 12.55. Past x = 3.95 / 0.03 = 131.7 it leaves the frame and its segments are dropped.
    c.source.corB = 0.03;
    c.source.baseTitle = QStringLiteral("実効雨量 雨量計-1 (mm)");
    c.source.targetTitle = QStringLiteral("孔内水位 W-1 (m)");
    RecordingPictureBox box;
    RegressionPlot::Draw(box, c.source);
    // The picture goes to the working directory and stays there after the test, replacing the one
    // from an earlier run.
    ASSERT_TRUE(box.Image().save(QDir::currentPath() + QStringLiteral("/RegressionPlot.png")));
    EXPECT_EQ(box.circles.size(), 30u);
}

} // namespace RegressionPlotTests
