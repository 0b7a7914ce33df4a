/*
 * Checks how two dated series become the points of a scatter figure and how a straight line is
 * fitted to them. PairSeriesByDate joins a horizontal and a vertical series on equal dates, and
 * FitLinearRegression turns such pairs into slope, intercept and R. The helpers build both kinds
 * of input from short literals: one value per date for the pairing, complete pairs for the fit.
 * The fitted numbers are compared exactly, so the expectations include the rounding of the
 * results.
 */
#include "analysis/correlation/SoukanAllModule2ndPairing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using SoukanAllModule2nd::FitLinearRegression;
using SoukanAllModule2nd::LinearFitResult;
using SoukanAllModule2nd::PairSeriesByDate;

struct DatedValue {
    double date;
    double value;
};

// Puts the value into the X place and leaves Y missing, for the vertical series too. The pairing
// has to take the first value of both inputs and place the second one in DataY.
ColElementScatter Sampled(std::initializer_list<DatedValue> points)
{
    ColElementScatter series;
    for (const DatedValue& p : points)
        series.emplace_back(p.date, p.value, MissingValue);
    return series;
}

// The dates merely count up from 1, as the fit depends on X and Y alone.
ColElementScatter Paired(const std::vector<std::pair<double, double>>& xy)
{
    ColElementScatter series;
    double date = 1.0;
    for (const auto& [x, y] : xy)
        series.emplace_back(date++, x, y);
    return series;
}

std::vector<double> DatesOf(const ColElementScatter& series)
{
    std::vector<double> dates;
    for (const CElementScatter& p : series)
        dates.push_back(p.PlotDate);
    return dates;
}

TEST(SoukanAllModule2ndPairingTest, PairsEqualDatesOnly)
{
    // The old point of date 99 must be gone afterwards: the result is replaced, not extended.
    ColElementScatter result = Sampled({{99, 1}});
    // Dates 1 and 3 have no vertical partner and date 5 no horizontal one, so 2 and 4 remain.
    PairSeriesByDate(result, Sampled({{1, 10}, {2, 20}, {3, 30}, {4, 40}}), Sampled({{2, -2}, {4, -4}, {5, -5}}));
    ASSERT_EQ(DatesOf(result), (std::vector<double>{2, 4}));
    EXPECT_EQ(result[0].DataX, 20);
    EXPECT_EQ(result[0].DataY, -2);
    EXPECT_EQ(result[1].DataX, 40);
    EXPECT_EQ(result[1].DataY, -4);
    EXPECT_EQ(result[1].SumCount, 1);

    struct Case {
        const char* name;
        ColElementScatter x, y;
        std::vector<double> dates;
    };
    const Case cases[] = {
        {"missing Y drops its date", Sampled({{1, 1}, {2, 2}, {3, 3}}), Sampled({{1, 1}, {2, MissingValue}, {3, 3}}),
         {1, 3}},
        {"missing X drops its date", Sampled({{1, MissingValue}, {2, 2}}), Sampled({{1, 1}, {2, 2}}), {2}},
        {"plus 1E+308 is missing too", Sampled({{1, 1E+308}, {2, 2}}), Sampled({{1, 1}, {2, 2}}), {2}},
        {"noon is another date", Sampled({{1.5, 1}}), Sampled({{1, 1}}), {}},
        {"no vertical points", Sampled({{1, 1}}), {}, {}},
        {"no horizontal points", {}, Sampled({{1, 1}}), {}},
        {"interleaved without a match", Sampled({{1.5, 1}, {2.5, 1}, {3.5, 1}}), Sampled({{1, 1}, {2, 1}, {3, 1}, {4, 1}}),
         {}},
        {"horizontal beyond vertical", Sampled({{1, 1}, {7, 7}, {9, 9}}), Sampled({{7, 1}}), {7}},
    };
    // The result is reused between cases, so those expecting no pair also check that the pairs of
    // the case before are cleared.
    for (const Case& c : cases) {
        PairSeriesByDate(result, c.x, c.y);
        EXPECT_EQ(DatesOf(result), c.dates) << c.name;
    }
}

struct FitCase {
    const char* name;
    std::vector<std::pair<double, double>> points;
    double a, b, r;
};

TEST(SoukanAllModule2ndPairingTest, FitsRoundedLines)
{
    // For the points (0, 0) and (3, 1) the slope 1/3 is rounded to 0.33333333 first. The intercept
    // is then 0.5 - 0.33333333 * 1.5 = 5E-09; with the unrounded slope it would be 0.
    const FitCase cases[] = {
        {"rising", {{1, 2}, {2, 4}, {3, 6}}, 2, 0, 1},
        {"falling keeps r positive", {{1, 6}, {2, 4}, {3, 2}}, -2, 8, 1},
        {"scattered", {{1, 1}, {2, 3}, {3, 2}}, 0.5, 1, 0.5},
        {"intercept from the rounded slope", {{0, 0}, {3, 1}}, 0.33333333, 5E-09, 1},
        {"alternating", {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}}, 0.085714286, 0.28571429, 0.29277},
    };
    for (const FitCase& c : cases) {
        LinearFitResult fit;
        FitLinearRegression(Paired(c.points), fit);
        EXPECT_EQ(fit.Slope, c.a) << c.name;
        EXPECT_EQ(fit.Intercept, c.b) << c.name;
        EXPECT_EQ(fit.R, c.r) << c.name;
    }
}

TEST(SoukanAllModule2ndPairingTest, NoLineWithoutSpread)
{
    std::vector<std::pair<double, double>> sameX;
    std::vector<std::pair<double, double>> sameY;
    // Adding up 24 equal values that have no exact binary form may leave a tiny rounding
    // remainder. That remainder must not be taken for a spread.
    for (int i = 0; i < 24; ++i) {
        sameX.emplace_back(1234.56, i * 0.37);
        sameY.emplace_back(i * 0.37, 1234.56);
    }
    // Equal Y values give no line either, although a flat one could be drawn. In the last case the
    // squares of 1E+200 exceed the range of a double.
    const std::vector<std::pair<double, double>> cases[] = {
        {},
        {{1, 2}},
        {{5, 1}, {5, 2}, {5, 3}},
        {{1, 5}, {2, 5}, {3, 5}},
        sameX,
        sameY,
        {{0.1, 1}, {0.1, 2}, {0.1, 3}, {0.1, 4}, {0.1, 5}, {0.1, 6}, {0.1, 7}},
        {{1E+200, 1}, {-1E+200, 2}},
    };
    for (const auto& points : cases) {
        // Filled with numbers beforehand, so that the missing marks must have been written by the
        // call.
        LinearFitResult fit{1, 2, 3};
        FitLinearRegression(Paired(points), fit);
        EXPECT_EQ(fit.Slope, MissingValue) << points.size();
        EXPECT_EQ(fit.Intercept, MissingValue) << points.size();
        EXPECT_EQ(fit.R, MissingValue) << points.size();
    }
}

TEST(SoukanAllModule2ndPairingTest, TinyRealSpreadStillFits)
{
    // Readings a hundredth of a millimetre apart on a large base are a real spread.
    LinearFitResult fit;
    // The counterpart to the equal values above: deviations of 0.01 in X give 0.02 / 0.0002 = 100,
    // so a limit for no spread must stay below this case.
    FitLinearRegression(Paired({{1234.56, 1}, {1234.57, 2}, {1234.58, 3}}), fit);
    EXPECT_EQ(fit.Slope, 100);
    EXPECT_EQ(fit.R, 1);
}

} // namespace
