/*
 * Checks how a calculator accepts or refuses trial ranges, without any site or calculation run.
 * Ranges builds the settings, SetTrialInfo judges them, and GetTrialCount, GetTrialInfo and
 * TrialRequest show what was stored. The rounding and remainder helpers are static and are tested
 * on plain numbers.
 */
#include "analysis/drainage/CWaterExclusionCalc.h"

#include <gtest/gtest.h>

// The trial counts of the α and n ranges, the ranges refused, and the two
// fixed-point helpers.
namespace {

WaterExclusionSettings Ranges(double a0, double a1, double da, int16_t n0, int16_t n1, int16_t dn)
{
    WaterExclusionSettings settings;
    settings.AlphaTrialBegin = a0;
    settings.AlphaTrialEnd = a1;
    settings.AlphaTrialInc = da;
    settings.NTrialBegin = n0;
    settings.NTrialEnd = n1;
    settings.NTrialInc = dn;
    return settings;
}

TEST(WaterExclusionTrialsTest, CountsTheValuesThatDoNotPassTheEndAndGetTrialInfoAgrees)
{
    struct Case {
        double a0, a1, da;
        int16_t n0, n1, dn;
        int32_t alphas, ns;
    };
    // An end between two steps is not reached: 0.5 to 0.95 by 0.1 stops at 0.9 and gives 5 values,
    // and n 1 to 10 by 4 gives 1, 5, 9. An end that is itself a step must count, although 0.1 and
    // 0.01 have no exact binary form.
    const Case cases[] = {
        {0.5, 0.9, 0.1, 1, 10, 4, 5, 3},
        {0.5, 0.95, 0.1, 1, 9, 4, 5, 3},
        {0.7, 0.7, 0.1, 30, 30, 1, 1, 1},
        {0.5, 0.99, 0.01, 1, 30, 1, 50, 30},
    };
    for (const Case& c : cases) {
        const WaterExclusionSettings settings = Ranges(c.a0, c.a1, c.da, c.n0, c.n1, c.dn);
        CWaterExclusionCalc calc;
        ASSERT_TRUE(calc.SetTrialInfo(settings)) << c.a1;
        int32_t ns = 0, alphas = 0;
        calc.GetTrialCount(ns, alphas);
        EXPECT_EQ(alphas, c.alphas) << c.a0 << ".." << c.a1;
        EXPECT_EQ(ns, c.ns) << c.n0 << ".." << c.n1;
        // Reading the trial values back no longer recounts without the
        // correction (it made 6 of 0.5 to 0.95).
        WaterExclusionSettings back;
        calc.GetTrialInfo(back);
        EXPECT_EQ(back.AlphaTrialEnd, c.a1);
        EXPECT_EQ(back.NTrialInc, c.dn);
        calc.GetTrialCount(ns, alphas);
        EXPECT_EQ(alphas, c.alphas);
        EXPECT_EQ(ns, c.ns);
        // Every trial value stays within its range.
        EXPECT_LE(calc.TrialRequest(ns - 1, alphas - 1).Alpha, c.a1);
        EXPECT_LE(calc.TrialRequest(ns - 1, alphas - 1).RDays, c.n1);
    }
}

TEST(WaterExclusionTrialsTest, RefusesEmptyZeroNegativeAndReversedRanges)
{
    // Each entry spoils one thing: a missing bound or step, a step of zero or below, a begin past
    // the end, or a negative n.
    const WaterExclusionSettings bad[] = {
        Ranges(MissingValue, 0.9, 0.1, 1, 10, 1), Ranges(0.5, MissingValue, 0.1, 1, 10, 1),
        Ranges(0.5, 0.9, MissingValue, 1, 10, 1), Ranges(0.5, 0.9, 0.0, 1, 10, 1),
        Ranges(0.5, 0.9, -0.1, 1, 10, 1),         Ranges(0.9, 0.5, 0.1, 1, 10, 1),
        Ranges(0.5, 0.9, 0.1, MissingInt16, 10, 1), Ranges(0.5, 0.9, 0.1, 1, MissingInt16, 1),
        Ranges(0.5, 0.9, 0.1, 1, 10, 0),          Ranges(0.5, 0.9, 0.1, 1, 10, -2),
        Ranges(0.5, 0.9, 0.1, 10, 1, 1),          Ranges(0.5, 0.9, 0.1, -3, 1, 1),
    };
    for (const WaterExclusionSettings& settings : bad) {
        CWaterExclusionCalc calc;
        EXPECT_FALSE(calc.SetTrialInfo(settings));
        EXPECT_FALSE(calc.ErrorText().isEmpty());
        // Starting both at -1 makes their product 1, so a call that left them untouched would fail
        // the check below.
        int32_t ns = -1, alphas = -1;
        calc.GetTrialCount(ns, alphas);
        EXPECT_EQ(ns * alphas, 0);
    }
}

TEST(WaterExclusionTrialsTest, RefusesMoreTrialsThanTheLimitNamingIt)
{
    CWaterExclusionCalc calc;
    // 0.01 .. 1.00 by 0.01 is 100 values; 20 n values make the limit exactly.
    const WaterExclusionSettings atTheLimit = Ranges(0.01, 1.0, 0.01, 1, 20, 1);
    // One more n value makes 100 * 21 = 2100 trials against the limit of 2000, and the message
    // must name both numbers. The same calculator has just accepted 2000, so an earlier success
    // does not carry over.
    const WaterExclusionSettings pastTheLimit = Ranges(0.01, 1.0, 0.01, 1, 21, 1);
    EXPECT_TRUE(calc.SetTrialInfo(atTheLimit));
    EXPECT_FALSE(calc.SetTrialInfo(pastTheLimit));
    EXPECT_TRUE(calc.ErrorText().contains(QStringLiteral("2000"))) << calc.ErrorText().toStdString();
    EXPECT_TRUE(calc.ErrorText().contains(QStringLiteral("2100"))) << calc.ErrorText().toStdString();
}

TEST(WaterExclusionTrialsTest, RoundsDownTowardZeroAndTakesTheDivisorsSign)
{
    EXPECT_DOUBLE_EQ(CWaterExclusionCalc::FDBLToRoundDown(2.75, 1), 2.7);
    // Cutting goes toward zero, so -2.75 gives -2.7 and not -2.8.
    EXPECT_DOUBLE_EQ(CWaterExclusionCalc::FDBLToRoundDown(-2.75, 1), -2.7);
    EXPECT_EQ(CWaterExclusionCalc::FDBLToRoundDown(299.99, 0), 299.0);
    EXPECT_EQ(CWaterExclusionCalc::FDBLToRoundDown(300.0, 0), 300.0);
    // The quotient is rounded down: -7 - 3 * (-3) = 2, where the built-in remainder would give -1.
    EXPECT_EQ(CWaterExclusionCalc::FCurMod2(-7, 3), 2.0);
    EXPECT_EQ(CWaterExclusionCalc::FCurMod2(7, 3), 1.0);
    EXPECT_EQ(CWaterExclusionCalc::FCurMod2(9, 4), 1.0);
    // A divisor of 0 hands back the dividend.
    EXPECT_EQ(CWaterExclusionCalc::FCurMod2(5, 0), 5.0);
}

} // namespace
