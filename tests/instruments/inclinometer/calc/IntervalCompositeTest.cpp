/*
 * Computes composite values for a depth interval of an inclinometer gauge and compares them with
 * profiles small enough to add up by hand. Each test builds a gauge from lists of tilts, one list
 * per survey with the top row first, then calls Compute with gauge, survey, base survey, top row
 * and bottom row. Rows count from 0. The result holds both axis values plus flags that tell
 * whether the rows fit the survey and the profile and whether a carried reading was used, so
 * values and flags are checked side by side.
 */
#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/IntervalComposite.h"

using namespace DepthCalcFixtures;

namespace {

class IntervalCompositeTest : public DepthCalcTest {};

// Tilts 1, 2, 3, 4 against a base of 0: the cumulative profile from the
// bottom reads 10, 9, 7, 4.
TEST_F(IntervalCompositeTest, UpperMinusLowerOfTheCumulativeProfileForEveryKindOfInterval)
{
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0, 0, 0}), InclinoTilts({1, 2, 3, 4})});
    struct Case {
        int32_t top, bottom;
        double expected;
    };
    // Rows 1 to 3 give 9 - 4 = 5, and swapping the ends flips the sign. HoleBottom subtracts
    // nothing, so row 2 gives its own 7. AllDepths takes the whole sum of 10 and disregards the
    // top row, which may even be -1.
    for (const Case& c : {Case{1, 3, 5.0}, Case{3, 1, -5.0}, Case{2, IntervalComposite::HoleBottom, 7.0},
                          Case{2, IntervalComposite::AllDepths, 10.0}, Case{-1, IntervalComposite::AllDepths, 10.0}}) {
        SCOPED_TRACE(testing::Message() << c.top << " .. " << c.bottom);
        const IntervalComposite::Value v = IntervalComposite::Compute(g, 1, 0, c.top, c.bottom, {});
        EXPECT_TRUE(v.FitsSurvey);
        EXPECT_TRUE(v.FitsProfile);
        EXPECT_NEAR(v.X, c.expected, 1E-9);
        EXPECT_NEAR(v.Y, c.expected, 1E-9);
        EXPECT_FALSE(v.CarriedX);
    }
    // The second 0 turns the Y axis off, so Y is missing while X is still 10 - 4 = 6.
    const IntervalComposite::Value xOnly = IntervalComposite::Compute(g, 1, 0, 0, 3, {0, 0, false});
    EXPECT_NEAR(xOnly.X, 6.0, 1E-9);
    EXPECT_EQ(xOnly.Y, M);
    EXPECT_NEAR(IntervalComposite::Resultant(3, 4), 5.0, 1E-12);
    EXPECT_EQ(IntervalComposite::Resultant(3, M), M);
}

// The profile has the base survey's rows: a position past them has no value,
// whatever the survey itself holds, and is never read.
TEST_F(IntervalCompositeTest, RowsAreCheckedAgainstTheProfileNotOnlyTheSurvey)
{
    const int32_t g = AddInclinoGauge({InclinoTilts({0, 0}), InclinoTilts({1, 2, 3, 4}), InclinoTilts({1})});
    // The base has two rows, so the profile ends at row 1. Row 3 exists in survey 1 but not in the
    // profile.
    const IntervalComposite::Value past = IntervalComposite::Compute(g, 1, 0, 1, 3, {});
    EXPECT_TRUE(past.FitsSurvey);
    EXPECT_FALSE(past.FitsProfile);
    EXPECT_EQ(past.X, M);
    EXPECT_EQ(past.Y, M);
    EXPECT_FALSE(IntervalComposite::Compute(g, 1, 0, 2, IntervalComposite::HoleBottom, {}).FitsProfile);

    // A survey shorter than the interval still has the base's rows to read,
    // by depth: its missing rows add nothing.
    const IntervalComposite::Value shortSurvey = IntervalComposite::Compute(g, 2, 0, 0, IntervalComposite::HoleBottom, {});
    EXPECT_TRUE(shortSurvey.FitsSurvey);
    // Survey 2 has one row, so a lower end at row 1 lies outside it though inside the base.
    // HoleBottom names no lower row and therefore fitted above.
    const IntervalComposite::Value shortLower = IntervalComposite::Compute(g, 2, 0, 0, 1, {});
    EXPECT_FALSE(shortLower.FitsSurvey);
    EXPECT_TRUE(shortLower.FitsProfile);
    EXPECT_EQ(shortLower.X, M);

    for (int32_t survey : {-1, 3}) {
        const IntervalComposite::Value none = IntervalComposite::Compute(g, survey, 0, 0, 1, {});
        EXPECT_FALSE(none.FitsSurvey || none.FitsProfile);
    }
    EXPECT_FALSE(IntervalComposite::Compute(-1, 1, 0, 0, 1, {}).FitsProfile);
    EXPECT_FALSE(IntervalComposite::Compute(g, 1, 0, 0, 9999, {}).FitsProfile);
    EXPECT_FALSE(IntervalComposite::IntervalFits(0, 0, IntervalComposite::AllDepths));
}

// Survey 2 lacks the row at 2 m: with the option it comes from survey 1.
TEST_F(IntervalCompositeTest, ValuesThatNeedCarriedReadingsAreMarked)
{
    const int32_t g = AddInclinoGauge(
        {InclinoTilts({0, 0, 0, 0}), InclinoTilts({1, 2, 3, 4}), InclinoTilts({1, M, 3, 4})}, 0, -1);
    const IntervalComposite::Options marked{-1, -1, true};
    struct Case {
        int32_t top, bottom;
        double expected;
        bool carried;
    };
    // Without the option: 8, missing, 7, 4.
    for (const Case& c : {Case{0, 3, 6.0, true}, Case{1, 3, 5.0, true}, Case{2, 3, 3.0, false}}) {
        SCOPED_TRACE(testing::Message() << c.top << " .. " << c.bottom);
        const IntervalComposite::Value v = IntervalComposite::Compute(g, 2, 0, c.top, c.bottom, marked);
        EXPECT_NEAR(v.X, c.expected, 1E-9);
        EXPECT_EQ(v.CarriedX, c.carried);
        EXPECT_EQ(v.CarriedY, c.carried);
    }
    const IntervalComposite::Value plain = IntervalComposite::Compute(g, 2, 0, 1, 3, {});
    EXPECT_EQ(plain.X, M);
    // The third option only controls the marking: the value is still filled from survey 1.
    const IntervalComposite::Value unmarked = IntervalComposite::Compute(g, 2, 0, 1, 3, {-1, -1, false});
    EXPECT_NEAR(unmarked.X, 5.0, 1E-9);
    EXPECT_FALSE(unmarked.CarriedX);
}

} // namespace
