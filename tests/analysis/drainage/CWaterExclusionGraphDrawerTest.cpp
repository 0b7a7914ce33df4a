/*
 * Feeds cumulative curves to the drawer through SetData, lets Draw paint into a RecordingGraphBox,
 * and checks the recorded calls in twips. Expected positions come from X and Y below, which repeat
 * the plot's page fractions, so a change of layout in the drawer has to be made here too. Lines,
 * ticks and legend squares are told apart by colour, and texts by content or by the row they stand
 * in. The cases cover a full tally, a single class, curves of unequal length, no data, and
 * repeated drawing.
 */
#include "analysis/drainage/CWaterExclusionGraphDrawer.h"
#include "RecordingGraphBox.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double GraphW = 4815;
constexpr double GraphH = 3000;
constexpr double Px = PlotPictureBox::TwipsPerPixel;
const QColor Grey(61, 61, 61);
const QColor AllDays(0, 0, 168);
const QColor Displaced(248, 29, 122);
const QColor Selected(0, 160, 160);

// Class i of n on the horizontal axis, which runs from 0.17 to 0.95 of the width. X(120, 300) is
// 818.55 + 120 * 3755.7 / 300 = 2320.83. With n = 0 the division is skipped and the left edge
// results.
double X(double i, double n) { return 0.17 * GraphW + (n == 0 ? 0 : i * 0.78 * GraphW / n); }
// Twips grow downwards, so the frequency is turned over: Y(0) = 2400 is the base, Y(0.5) = 1380
// and Y(1) = 360 the top.
double Y(double f) { return 0.12 * GraphH + 0.68 * GraphH * (1 - f); }

// Both curves of a tally of N classes: all days rising evenly, the displaced
// days later and steeper.
struct Curves {
    // Both hold n + 1 points, class 0 included; for n = 0 that is a single point at 1.0, set
    // directly to avoid dividing by zero.
    std::vector<double> all, displaced;
    explicit Curves(int n)
    {
        for (int i = 0; i <= n; ++i) {
            all.push_back(n == 0 ? 1.0 : double(i) / n);
            displaced.push_back(n == 0 ? 1.0 : std::pow(double(i) / n, 3));
        }
    }
};

std::vector<BoxCall> ClassTicks(const RecordingGraphBox& box)
{
    std::vector<BoxCall> ticks;
    // The frame's grey is shared by other lines, so a class tick is known by being vertical and by
    // its first end lying two pixels below the base. A tick drawn from the other end would not be
    // counted.
    for (const BoxCall& c : box.CallsOf(BoxCall::Line, Grey))
        if (c.x1 == c.x2 && std::abs(c.y1 - (Y(0) + 2 * Px)) < 1E-9)
            ticks.push_back(c);
    return ticks;
}

std::vector<QString> TextsInRow(const RecordingGraphBox& box, double top)
{
    std::vector<QString> out;
    // The texts come back in the order they were printed, not sorted by position, so comparisons
    // of a row also fix the printing order.
    for (const BoxText& t : box.texts)
        if (std::abs(t.y - top) < 1E-9)
            out.push_back(t.text);
    return out;
}

} // namespace

TEST(CWaterExclusionGraphDrawer, ThreeHundredClassesDrawTicksLabelsAndBothCurves)
{
    const Curves curves(300);
    CWaterExclusionGraphDrawer drawer;
    drawer.SetData(curves.all, curves.displaced, 120);
    RecordingGraphBox box(GraphW, GraphH);
    drawer.Draw(box);

    const std::vector<BoxCall> frame = box.CallsOf(BoxCall::Box, Grey);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(frame[0].x1, 0.17 * GraphW, 1E-9);
    EXPECT_NEAR(frame[0].x2, 0.95 * GraphW, 1E-9);
    // The frame is recorded as it was passed, from the bottom left corner to the top right, so y1
    // is the larger value.
    EXPECT_NEAR(frame[0].y1, 0.80 * GraphH, 1E-9);
    EXPECT_NEAR(frame[0].y2, 0.12 * GraphH, 1E-9);

    const std::vector<BoxCall> ticks = ClassTicks(box);
    // One tick per ten classes, with both ends counted: 300 / 10 + 1 = 31. Only each fifth tick
    // has a label, which gives the seven texts below.
    ASSERT_EQ(ticks.size(), 31u);
    EXPECT_NEAR(ticks.back().x1, X(300, 300), 1E-9);
    EXPECT_EQ(TextsInRow(box, Y(0) + 4 * Px),
              (std::vector<QString>{"0", "50", "100", "150", "200", "250", "300"}));

    std::vector<QString> frequencyLabels;
    // Left of the axis and above the base leaves the frequency labels and the vertical title,
    // which is dropped by its text. The class labels start below the base and fall out by
    // themselves.
    for (const BoxText& t : box.texts)
        if (t.x < X(0, 300) && t.y < Y(0) && t.text != QStringLiteral("累積相対度数"))
            frequencyLabels.push_back(t.text);
    EXPECT_EQ(frequencyLabels, (std::vector<QString>{"0", "0.2", "0.4", "0.6", "0.8", "1.0"}));

    // Polylines through the class points, two pixels wide, then back to one.
    const std::vector<BoxCall> all = box.CallsOf(BoxCall::Line, AllDays);
    const std::vector<BoxCall> displaced = box.CallsOf(BoxCall::Line, Displaced);
    // 301 points are joined by 300 segments. Segment 149 ends at point 150, where the frequencies
    // are 150 / 300 = 0.5 and 0.5 cubed = 0.125.
    ASSERT_EQ(all.size(), 300u);
    ASSERT_EQ(displaced.size(), 300u);
    EXPECT_EQ(all[0].width, 2);
    EXPECT_NEAR(all[149].y2, Y(0.5), 1E-9);
    EXPECT_NEAR(displaced[149].y2, Y(0.125), 1E-9);
    const std::vector<BoxCall> selected = box.CallsOf(BoxCall::Line, Selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0].width, 1);
    EXPECT_NEAR(selected[0].x1, X(120, 300), 1E-9);
    // The marker of the selected class reaches two pixels beyond the frame at both ends.
    EXPECT_NEAR(selected[0].y1, Y(0) + 2 * Px, 1E-9);
    EXPECT_NEAR(selected[0].y2, Y(1) - 2 * Px, 1E-9);
    EXPECT_EQ(box.DrawWidth(), 1);

    // The legend squares and their texts, and both titles.
    EXPECT_EQ(box.CallsOf(BoxCall::FilledBox, AllDays).size(), 1u);
    EXPECT_EQ(box.CallsOf(BoxCall::FilledBox, Displaced).size(), 1u);
    ASSERT_NE(box.TextOf(QStringLiteral("全観測日")), nullptr);
    ASSERT_NE(box.TextOf(QStringLiteral("変位あり")), nullptr);
    EXPECT_GT(box.TextOf(QStringLiteral("変位あり"))->x, box.TextOf(QStringLiteral("全観測日"))->x);
    const BoxText* vertical = box.TextOf(QStringLiteral("累積相対度数"));
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->colour, QColor(49, 111, 19));
    // The first text printed serves as the reference here; the vertical title has to stand to the
    // left of it.
    EXPECT_LT(vertical->x, box.texts.front().x);
    ASSERT_NE(box.TextOf(QStringLiteral("実効雨量(mm)")), nullptr);
    EXPECT_EQ(box.ForeColor(), Grey);

    ASSERT_TRUE(box.Image().save(QDir::currentPath() + QStringLiteral("/WaterExclusionGraph.png")));
}

TEST(CWaterExclusionGraphDrawer, OneClassCollapsesTheFrameOntoTheFrequencyAxis)
{
    CWaterExclusionGraphDrawer drawer;
    // One class means n = 0: the axis has no length, so both frame sides meet at 0.17 of the
    // width. A single point gives no segment, yet the tick, its label and the selected line are
    // still drawn.
    drawer.SetData({1.0}, {1.0}, 0);
    RecordingGraphBox box(GraphW, GraphH);
    drawer.Draw(box);
    const std::vector<BoxCall> frame = box.CallsOf(BoxCall::Box, Grey);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].x1, frame[0].x2);
    EXPECT_EQ(ClassTicks(box).size(), 1u);
    EXPECT_EQ(TextsInRow(box, Y(0) + 4 * Px), std::vector<QString>{"0"});
    EXPECT_TRUE(box.CallsOf(BoxCall::Line, AllDays).empty());
    const std::vector<BoxCall> selected = box.CallsOf(BoxCall::Line, Selected);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_NEAR(selected[0].x1, 0.17 * GraphW, 1E-9);
}

TEST(CWaterExclusionGraphDrawer, UnequalCurvesOrNoDataDrawTheFrameOnly)
{
    const Curves curves(300);
    std::vector<double> shorter = curves.displaced;
    // 200 points against 301: the curves no longer match class by class.
    shorter.resize(200);
    CWaterExclusionGraphDrawer drawer;
    RecordingGraphBox box(GraphW, GraphH);
    drawer.Draw(box); // before any data
    EXPECT_EQ(box.CallsOf(BoxCall::Box, Grey).size(), 1u);
    EXPECT_TRUE(box.CallsOf(BoxCall::Line, AllDays).empty());

    drawer.SetData(curves.all, shorter, 120);
    // The same box is used again. Draw clears it first, so the counts below belong to this picture
    // alone.
    drawer.Draw(box);
    const std::vector<BoxCall> frame = box.CallsOf(BoxCall::Box, Grey);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(frame[0].x2, 0.95 * GraphW, 1E-9);
    // The axis still spans the 300 classes of the longer curve, while both curves and the selected
    // line are left out.
    EXPECT_EQ(ClassTicks(box).size(), 31u);
    EXPECT_TRUE(box.CallsOf(BoxCall::Line, AllDays).empty());
    EXPECT_TRUE(box.CallsOf(BoxCall::Line, Displaced).empty());
    EXPECT_TRUE(box.CallsOf(BoxCall::Line, Selected).empty());
}

TEST(CWaterExclusionGraphDrawer, RepeatsItsPictureUntilNewDataReplaceIt)
{
    const Curves curves(300);
    CWaterExclusionGraphDrawer drawer;
    drawer.SetData(curves.all, curves.displaced, 120);
    RecordingGraphBox box(GraphW, GraphH);
    drawer.Draw(box);
    // A deep copy, so that painting on the box again cannot alter the picture compared with.
    const QImage first = box.Image().copy();
    drawer.Draw(box);
    EXPECT_EQ(box.Image(), first);
    EXPECT_EQ(box.clears, 2);

    // The drawer keeps copies: the caller's arrays may change under it.
    std::vector<double> all = {0, 0.5, 1}, displaced = {0, 0, 1};
    drawer.SetData(all, displaced, 2);
    all[1] = 0.9;
    drawer.Draw(box);
    EXPECT_EQ(drawer.LastClass(), 2);
    const std::vector<BoxCall> lines = box.CallsOf(BoxCall::Line, AllDays);
    ASSERT_EQ(lines.size(), 2u);
    // Y(0.5) = 1380 shows the value held at SetData; the later 0.9 would have put the point at
    // 564.
    EXPECT_NEAR(lines[0].y2, Y(0.5), 1E-9);
    EXPECT_NEAR(box.CallsOf(BoxCall::Line, Selected).at(0).x1, X(2, 2), 1E-9);
}
