// The profiles of a drawing pass over every survey of an inclinometer against
// the calls of one profile each, on random readings with gaps followed from
// earlier surveys and with the casing-tilt correction on and off.

#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/InclinoProfilePass.h"

#include <random>

using namespace DepthCalcFixtures;
using namespace CalcDataLibrary;

namespace {

class InclinoProfilePassTest : public DepthCalcTest {};

// Surveys of RandomReadingRows (X0 at 5 m never read), random coefficients and
// a correction depth at 20 m on most surveys.
int32_t RandomInclinoGauge(int32_t surveys, int16_t correction)
{
    // The fixed seed repeats the same readings on each call with the same survey count, so the
    // runs with the correction on and off differ in the switch alone.
    std::mt19937 random(61);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<InclinoSurvey> all;
    for (int32_t s = 0; s < surveys; ++s) {
        const std::vector<ReadingRow> rows = RandomReadingRows(random, s);
        // Coefficients lie between 0.5 and 1.5, and about one survey in five gets no correction
        // depth, which exercises the uncorrected path even with the switch on.
        all.push_back(Inclino(rows, 0.5 + unit(random), unit(random) < 0.8 ? 20.0 : M));
    }
    return AddInclinoGauge(std::move(all), correction);
}

TEST_F(InclinoProfilePassTest, APassOverEverySurveyGivesTheProfilesOfSingleCalls)
{
    constexpr int32_t surveys = 50;
    using Call = void (*)(int32_t, int32_t, int32_t, std::vector<double>&, std::vector<double>&, int16_t, int16_t);
    // Indexed by kind, so the order must match the branches for kinds 0 to 2 below. The change
    // since the previous survey takes an extra argument and cannot share this signature.
    const Call single[] = {CalcInclinoInterval, CalcInclinoCumulative, CalcInclinoIntervalDiff};
    for (int16_t correction : {0, -1}) {
        const int32_t g = RandomInclinoGauge(surveys, correction);
        // Pattern B: one base; pattern A: the base of each survey's period.
        for (bool oneBase : {true, false}) {
            for (int16_t usePrevious : {-1, 0}) {
                // One pass serves all surveys, kinds and selectors of a setting, so anything it
                // keeps from one call must not alter the answer of a later one.
                InclinoProfilePass pass(g);
                for (int32_t s = 0; s < surveys; ++s) {
                    // Integer division starts a new base every 20 surveys: survey 37 gets base 20.
                    // The pass therefore also meets a change of base midway.
                    const int32_t base = oneBase ? 0 : s / 20 * 20;
                    // Interval, cumulative, interval difference, change since
                    // the previous survey drawn and not drawn.
                    for (int kind = 0; kind < 5; ++kind) {
                        for (int16_t selector : {-1, 0, 1}) {
                            SCOPED_TRACE(testing::Message() << "correction " << correction << " survey " << s
                                                            << " base " << base << " kind " << kind << " selector "
                                                            << selector << " follow " << usePrevious);
                            // New vectors for each comparison: a profile can keep a caller's entry
                            // past its last row, so reused ones could carry old values into the
                            // result.
                            std::vector<double> px, py, cx, cy;
                            if (kind == 0)
                                pass.Interval(s, base, px, py, selector, usePrevious);
                            else if (kind == 1)
                                pass.Cumulative(s, base, px, py, selector, usePrevious);
                            else if (kind == 2)
                                pass.IntervalDiff(s, base, px, py, selector, usePrevious);
                            if (kind < 3) {
                                single[kind](g, s, base, cx, cy, selector, usePrevious);
                            } else {
                                const int16_t zero = kind == 3 ? 0 : -1;
                                // Kind 3 asks for the real changes, kind 4 for zeros where the
                                // target has a tilt.
                                pass.ChangeSincePrevious(s, base, px, py, zero, selector, usePrevious);
                                CalcInclinoChangeSincePrevious(g, s, base, cx, cy, zero, selector, usePrevious);
                            }
                            // Whole vectors are compared without a tolerance, length included, so
                            // the pass must reproduce the single call's floating-point result
                            // exactly.
                            EXPECT_EQ(px, cx);
                            EXPECT_EQ(py, cy);
                        }
                    }
                }
            }
        }
    }
}

TEST_F(InclinoProfilePassTest, RowsAndTiltsOfThePassAnswerAsTheStoreDoes)
{
    const int32_t g = RandomInclinoGauge(8, 0);
    InclinoProfilePass pass(g);
    double r0 = 0, r180 = 0;
    for (int32_t s = 0; s < 8; ++s) {
        // The stored survey supplies the row count and actual depths against which the pass is
        // checked.
        const InclinoSurvey& v = InclinoModule::InclinoRecords[size_t(g)].Surveys[size_t(s)];
        EXPECT_EQ(pass.Rows(s), v.RowCount);
        for (int32_t r = 0; r < v.RowCount; ++r) {
            // Each row is probed at its nominal depth, 4 mm below it, which is still inside the 5
            // mm tolerance, and at the depth actually stored.
            for (const double d : {double(r + 1), double(r + 1) + 0.004, v.Depth[size_t(r)]}) {
                // The row number passed last is only a starting guess; the result must equal the
                // plain look-up even where the depth sits in another row or in none.
                const int32_t row = pass.FindRow(s, d, r);
                EXPECT_EQ(row, InclinoModule::FindDepthRow(d, g, s)) << s << " " << d;
                // A depth that is not found has no row to ask for, so it is mapped to the missing
                // value, which is what the call by depth returns.
                for (int16_t axis : {0, 1})
                    EXPECT_EQ(row < 0 ? M : pass.TiltAtRow(s, row, axis), CalcInclinoTilt(g, s, d, axis, r0, r180));
            }
            // The expected row comes from a look-up of the stored depth and is not assumed to be r
            // itself.
            EXPECT_EQ(pass.OwnRow(s, r), InclinoModule::FindDepthRow(v.Depth[size_t(r)], g, s));
        }
    }
    EXPECT_EQ(pass.FindRow(8, 1.0, 0), -1) << "a survey the gauge does not hold";
    EXPECT_EQ(pass.TiltAtRow(0, 30, 0), M);
    // A caller may hand on the -1 of a failed search without testing it first.
    EXPECT_EQ(pass.TiltAtRow(0, -1, 0), M) << "no row found";
    EXPECT_EQ(pass.TiltAtRow(0, 0, 2), M);
    // A pass can be made for a gauge index that is not valid; it then reports no rows and no
    // tilts.
    InclinoProfilePass none(-1);
    EXPECT_EQ(none.Rows(0), 0);
    EXPECT_EQ(none.TiltAtRow(0, 0, 0), M);
}

} // namespace
