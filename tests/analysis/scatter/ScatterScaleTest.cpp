// The scales and the layout of the scatter diagrams as numbers: automatic scale
// values, tick values, number texts, the too-narrow tests and the plot area.
#include "analysis/scatter/CFigScatter.h"
#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/ScatterScale.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

// A figure of `height` mm whose pairs span lo..hi on both axes.
std::unique_ptr<CFigScatter> FigureOver(double lo, double hi, double height = 200.0)
{
    // The samples go straight into samplingArray, so no gauge or site is needed. The middle pair
    // has an X value but no Y, while the first and last pair still put both lo and hi on each
    // axis.
    auto figure = std::make_unique<CFigScatter>();
    figure->SetHeight(height);
    figure->samplingArray = {{45000, lo, lo}, {45001, (lo + hi) / 2, MissingValue}, {45002, hi, hi}};
    return figure;
}

// One call of CalcMemori has to fill all five scale values of both axes. Halving the height from
// 200 to 100 doubles the interval for the same data, 5 to 10, because the interval depends on the
// paper available.
TEST(ScatterScaleTest, CalcMemoriFindsTheAutomaticScales)
{
    struct Case {
        double lo, hi, height;
        double pitch, sub, min, max, middle;
    };
    // The sub-interval is a fifth of the interval, but 0 at the smallest interval 0.01. An end
    // that lies on a tick still gets a whole interval of margin: 0..10 by 2 becomes -2..12. The
    // middle is 0 when the scale reaches or contains zero. Otherwise it is the mean of the ends
    // moved up to a tick: (118 + 136) / 2 = 127 gives 128. The ends are held to ±99999.99, so
    // ±250000 is cut there.
    const Case cases[] = {
        {3.2, 47.5, 200, 5, 1, -5, 50, 0},
        {3.2, 47.5, 100, 10, 2, -10, 50, 0},
        {120.4, 135.9, 200, 2, 0.4, 118, 136, 128},
        {-12.3, -2.1, 200, 2, 0.4, -14, -2, -8},
        {0, 10, 200, 2, 0.4, -2, 12, 0},
        {5, 5, 200, 0.01, 0, 4.99, 5.01, 5},
        {0.0012, 0.0087, 200, 0.01, 0, -0.01, 0.01, 0},
        {-250000, 250000, 200, 50000, 10000, -99999.99, 99999.99, 0},
        // No height: the smallest interval, and nothing divides by zero.
        {0, 10, 0, 0.01, 0, -0.01, 10.01, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + ".." + std::to_string(c.hi) + " at " + std::to_string(c.height));
        const auto figure = FigureOver(c.lo, c.hi, c.height);
        figure->CalcMemori();
        // The data range is the same on both axes, so one row of expected numbers serves for X and
        // Y.
        for (int16_t j = 0; j < 2; ++j) {
            const CDataScatter& s = figure->ScatAxis(j);
            EXPECT_DOUBLE_EQ(s.DataPitch, c.pitch) << j;
            EXPECT_DOUBLE_EQ(s.DataSubPitch, c.sub) << j;
            EXPECT_DOUBLE_EQ(s.DataMin, c.min) << j;
            EXPECT_DOUBLE_EQ(s.DataMax, c.max) << j;
            EXPECT_DOUBLE_EQ(s.DataMiddle, c.middle) << j;
        }
    }
}

// A value whose Auto flag is off is taken as given, and the automatic ones are derived from it.
TEST(ScatterScaleTest, CalcMemoriKeepsTheValuesThatAreNotAutomatic)
{
    const auto owned = FigureOver(3.2, 47.5);
    CFigScatter& figure = *owned;
    figure.ScatAxis(0).AutoDataPitch = FileFalse;
    figure.ScatAxis(0).DataPitch = 4;
    figure.ScatAxis(1).AutoDataMin = FileFalse;
    figure.ScatAxis(1).DataMin = 1.5;
    figure.CalcMemori();
    // With the interval held at 4, the rest follows it and not the automatic 5: the sub-interval
    // is 4 / 5 = 0.8, and 3.2..47.5 widens to the multiples -4 and 48.
    const CDataScatter& x = figure.ScatAxis(0);
    EXPECT_EQ(x.DataPitch, 4);
    EXPECT_DOUBLE_EQ(x.DataSubPitch, 0.8);
    EXPECT_DOUBLE_EQ(x.DataMin, -4);
    EXPECT_DOUBLE_EQ(x.DataMax, 48);
    EXPECT_DOUBLE_EQ(x.DataMiddle, 0);
    EXPECT_EQ(figure.ScatAxis(1).DataMin, 1.5);
    // The scale lies above zero now: the middle is the mean of the ends, on a tick.
    EXPECT_DOUBLE_EQ(figure.ScatAxis(1).DataMiddle, 30);

    // With no samples there is no range to scale, so neither the maximum set by hand nor the
    // untouched interval may change.
    CFigScatter empty;
    empty.ScatAxis(0).DataMax = 7;
    empty.CalcMemori();
    EXPECT_EQ(empty.ScatAxis(0).DataMax, 7) << "no points: the scales stay";
    EXPECT_EQ(empty.ScatAxis(0).DataPitch, 0);
}

TEST(ScatterScaleTest, TickValuesStartOnTheIntervalInsideTheScale)
{
    using ScatterScale::LowerEdge;
    using Ticks = std::vector<double>;
    // Ticks are multiples of the interval, not steps counted from the minimum: 3..11 by 2 starts
    // at 4, where counting from the end would give 3, 5, 7. An end that is itself a multiple gets
    // its tick.
    EXPECT_EQ(ScatterScale::TickValues(3, 11, 2, LowerEdge::PassOver), (Ticks{4, 6, 8, 10}));
    EXPECT_EQ(ScatterScale::TickValues(-3, 3, 2, LowerEdge::PassOver), (Ticks{-2, 0, 2}));
    EXPECT_EQ(ScatterScale::TickValues(-4, 4, 2, LowerEdge::PassOver), (Ticks{-4, -2, 0, 2, 4}));
    EXPECT_EQ(ScatterScale::TickValues(0, 10, 5, LowerEdge::PassOver), (Ticks{0, 5, 10}));
    // A value exactly at DataMin - 0.0001 is numbered on the Y scale only.
    EXPECT_EQ(ScatterScale::TickValues(0.0001, 3, 1, LowerEdge::Keep), (Ticks{0, 1, 2, 3}));
    // The same scale with the other edge rule: 0 equals the limit 0.0001 - 0.0001 and is dropped,
    // so the first number is 1.
    EXPECT_EQ(ScatterScale::TickValues(0.0001, 3, 1, LowerEdge::PassOver), (Ticks{1, 2, 3}));
}

TEST(ScatterScaleTest, AnIntervalThatCannotStepDrawsNoTicksAndEnds)
{
    using ScatterScale::LowerEdge;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero, negative and NaN intervals never reach the upper end, and 1E-12 would need about 2E17
    // steps over this range. Each has to give an empty list instead of a loop.
    for (double pitch : {0.0, -2.0, nan, 1E-12})
        EXPECT_TRUE(ScatterScale::TickValues(-99999.99, 99999.99, pitch, LowerEdge::PassOver).empty()) << pitch;
    EXPECT_TRUE(ScatterScale::TickValues(-inf, 5, 1, LowerEdge::PassOver).empty());
    EXPECT_TRUE(ScatterScale::TickValues(0, inf, 1, LowerEdge::PassOver).empty());
    // Steps too small to move a large value: the loop stops at the first one.
    const auto started = std::chrono::steady_clock::now();
    // Doubles near 1E17 lie 16 apart, so adding 1.0 rounds back to the same value. A loop that
    // only compares with the upper end would never finish.
    const auto ticks = ScatterScale::TickValues(1E17, 1E17 + 1E5, 1.0, LowerEdge::Keep);
    EXPECT_LE(ticks.size(), 1u);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

TEST(ScatterScaleTest, NumberTextsTakeTheDecimalsOfTheInterval)
{
    struct Case {
        double value, pitch;
        const char* text;
    };
    // The interval alone sets the decimals: 0 reads "0.0" at 0.5, and 0.5 reads "0.50" at 0.25.
    // Every number on one axis therefore has the same number of decimals.
    const Case cases[] = {{-2.5, 0.5, "-2.5"}, {0, 0.5, "0.0"}, {10, 5, "10"},  {-5, 1, "-5"},
                          {0.5, 0.25, "0.50"}, {118, 2, "118"}, {1.2, 0.4, "1.2"}, {-0.75, 0.25, "-0.75"}};
    for (const Case& c : cases)
        EXPECT_EQ(ScatterScale::NumberText(c.value, c.pitch), QString::fromLatin1(c.text)) << c.value;
    // The width is taken from a minus sign and the larger magnitude, even if that number is not on
    // the scale: -3..11 gives "-11", and 0..8 gives "-8".
    EXPECT_EQ(ScatterScale::WidestNumberText(-3, 11, 2), QStringLiteral("-11"));
    EXPECT_EQ(ScatterScale::WidestNumberText(0, 8, 2), QStringLiteral("-8"));
}

TEST(ScatterScaleTest, AnIntervalTooShortOnPaperForWhatItCarries)
{
    const double ms = 3.0;
    struct Case {
        double needed, interval;
        bool tooNarrow;
    };
    // The limit itself counts as too narrow: with 3.0 the Y numbers fail at 1.5 and pass at 1.6. X
    // numbers also depend on their length, so 1.4 is enough for one character but not for two. NaN
    // must come out as too narrow, though comparisons with it are false.
    const Case cases[] = {
        {ScatterScale::NeededByYNumbers(ms), 1.4, true},
        {ScatterScale::NeededByYNumbers(ms), 1.5, true},
        {ScatterScale::NeededByYNumbers(ms), 1.6, false},
        {ScatterScale::NeededByXNumbers(ms, 2), 1.4, true},
        {ScatterScale::NeededByXNumbers(ms, 1), 1.4, false},
        {ScatterScale::NeededBySubTicks(ms), 0.25, true},
        {ScatterScale::NeededBySubTicks(ms), 0.35, false},
        // Whatever the font, an interval no target can show.
        {0.0, 0.005, true},
        {0.0, 0.0, true},
        {0.0, std::numeric_limits<double>::quiet_NaN(), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScatterScale::TooNarrow(c.needed, c.interval), c.tooNarrow) << c.needed << " " << c.interval;
    // Interval times paper length over range: 2 × 100 / 20 = 10. A zero range gives 0 instead of a
    // division by zero.
    EXPECT_DOUBLE_EQ(ScatterScale::PaperInterval(2, 100, 20), 10);
    EXPECT_EQ(ScatterScale::PaperInterval(2, 100, 0), 0);
    EXPECT_EQ(ScatterScale::PaperInterval(0, 100, 20), 0);
    EXPECT_LT(ScatterScale::PaperInterval(1E-12, 200, 199999.98), ScatterScale::MinPaperInterval);
}

TEST(ScatterLayoutTest, ThePlotAreaLeavesRoomForTitlesNumbersAndHeading)
{
    using ScatterLayout::FrameInput;
    struct Case {
        const char* what;
        FrameInput in;
        double left, bottom, width, height;
    };
    // HeadFont 5, MeFont 3, a Y title of two characters at 5, a Y minimum of four characters.
    const FrameInput base{10, -150, 180, 120, 5, 3, 5, 2, true, 4, false};
    FrameInput vertical = base;
    vertical.YTitleAcross = false;
    vertical.YTitleChars = 9;
    FrameInput square = base;
    square.Square = true;
    FrameInput narrowSquare = base;
    narrowSquare.Square = true;
    narrowSquare.Width = 110;
    // ytw 12, ylw 6: W0 = 163, H0 = 101 (101.25), W1 = 151, H1 = 91.
    const Case cases[] = {
        {"across", base, 10 + 24, -150 + 7, 151, 91},
        // ytw = 2.4 × 5 = 12 whatever the length: the same area.
        {"vertical title", vertical, 34, -143, 151, 91},
        // Side 91, centred on the figure: 10 + 90 - 45.5.
        {"square on a wide figure", square, 54.5, -143, 91, 91},
        // W0 = 93, W1 = 81, side 81: beside the bands, centred in W1 and in H1.
        {"square on a narrow figure", narrowSquare, 34, -143 + 5, 81, 81},
    };
    // The bands come off first, and a square is then fitted into what is left, so its side is the
    // smaller of the two remaining lengths.
    for (const Case& c : cases) {
        const ScatterLayout::PlotArea a = ScatterLayout::PlotAreaOf(c.in);
        EXPECT_DOUBLE_EQ(a.Left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(a.Bottom, c.bottom) << c.what;
        EXPECT_DOUBLE_EQ(a.Width, c.width) << c.what;
        EXPECT_DOUBLE_EQ(a.Height, c.height) << c.what;
    }
    // Halves round to the even millimetre: 100.5 → 100, 101.5 → 102.
    FrameInput half = base;
    // The width 117.5 loses 5 + 12 = 17, which leaves exactly 100.5. The rounding comes before the
    // last 12 is taken off, so the result is 88.
    half.Width = 105.5 + 12;
    EXPECT_EQ(ScatterLayout::PlotAreaOf(half).Width, 100 - 12);
    half.Width = 106.5 + 12;
    EXPECT_EQ(ScatterLayout::PlotAreaOf(half).Width, 102 - 12);
}

TEST(ScatterLayoutTest, ValuesMapOntoThePlotAreaOnlyWithARange)
{
    // The -1 marks an output nobody wrote: a refused mapping must leave it alone. An accepted one
    // gives 20 + 100 × 5 / 10 = 70.
    double paper = -1;
    EXPECT_TRUE(ScatterLayout::PaperOf(5, 0, 10, 20, 100, paper));
    EXPECT_DOUBLE_EQ(paper, 70);
    EXPECT_TRUE(ScatterLayout::PaperOf(-3, -3, 11, 20, 140, paper));
    EXPECT_DOUBLE_EQ(paper, 20);
    paper = -1;
    EXPECT_FALSE(ScatterLayout::PaperOf(5, 5, 5, 20, 100, paper));
    EXPECT_FALSE(ScatterLayout::PaperOf(5, 0, std::numeric_limits<double>::infinity(), 20, 100, paper));
    EXPECT_EQ(paper, -1);

    const ScatterLayout::PlotArea area{10, 20, 100, 50};
    // The edges belong to the area, with a tolerance for rounding: 0.00009 outside still counts as
    // inside, 0.0002 does not.
    EXPECT_TRUE(ScatterLayout::InPlotArea(area, 10, 20));
    EXPECT_TRUE(ScatterLayout::InPlotArea(area, 110.00009, 70.00009));
    EXPECT_TRUE(ScatterLayout::InPlotArea(area, 9.99991, 45));
    EXPECT_FALSE(ScatterLayout::InPlotArea(area, 9.9998, 45));
    EXPECT_FALSE(ScatterLayout::InPlotArea(area, 50, 70.0002));

    // Three characters at size 5 take 3 × 6 = 18. The title starts at 10 + 5 = 15, so its centre
    // is at 24 and the underline ends at 33. The lines beside it begin 2.5 further on, at 35.5.
    const ScatterLayout::Heading h = ScatterLayout::HeadingOf(10, 0, 5, 3);
    EXPECT_DOUBLE_EQ(h.TitleX, 15 + 9);
    EXPECT_DOUBLE_EQ(h.TitleY, -5);
    EXPECT_DOUBLE_EQ(h.UnderlineEnd, 15 + 18);
    EXPECT_DOUBLE_EQ(h.UnderlineY, -8.75);
    EXPECT_DOUBLE_EQ(h.LinesStart, 35.5);
    EXPECT_DOUBLE_EQ(h.SecondLineY, -11.5);
    EXPECT_DOUBLE_EQ(ScatterLayout::HeadingOf(10, 0, 5, 0).UnderlineEnd, 15) << "an empty title's underline";
}

} // namespace
