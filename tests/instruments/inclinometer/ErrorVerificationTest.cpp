/*
 * Checks how the paired readings of a survey become individual errors, deviations and a standard
 * deviation, and how these are judged against an allowance. CInclinoErrorVerifier handles one axis
 * at a time and must be called in the order Init, SetValues, CalcErrors. CInclinoVerificationTable
 * holds both axes and does the judging, either row by row or on the standard deviation.
 * InclinoVerification::VerifySurvey joins the two steps for a stored survey. Verifier rows count
 * from 0 and table rows from 1; MissingValue marks what could not be computed.
 */
#include "CorrectionTestSupport.h"

#include "instruments/inclinometer/correction/CDeviationStdSettingCollection.h"
#include "instruments/inclinometer/correction/CInclinoErrorVerifier.h"
#include "instruments/inclinometer/correction/CInclinoVerificationTable.h"
#include "instruments/inclinometer/correction/InclinoVerification.h"

#include <cmath>

namespace {

// Compared with EXPECT_EQ below: a missing result must be exactly this value, not merely close to
// it.
constexpr double Mv = MissingValue;

// A verifier loaded with axis X of survey 0 of gauge `g` and computed.
CInclinoErrorVerifier VerifiedX(int32_t g, double extraPipeLength, bool usePrevious = false, double coefficient = 1.0)
{
    CInclinoErrorVerifier v;
    v.Init(g, 0, 0, coefficient, extraPipeLength);
    // EXPECT rather than ASSERT, because ASSERT_TRUE can't be used in a function that returns a
    // value.
    EXPECT_TRUE(v.SetValues(0, usePrevious));
    v.CalcErrors();
    return v;
}

// A table of rows with the given depths and X/Y deviations and standard deviations.
CInclinoVerificationTable JudgedTable(std::vector<double> depths, std::vector<double> deviations, double sdX = Mv,
                                      double sdY = Mv)
{
    // Fills the table directly, without a verifier, so the judging is tested apart from the
    // calculation.
    CInclinoVerificationTable t;
    for (size_t i = 0; i < depths.size(); ++i) {
        auto row = std::make_unique<CInclinoVerificationRow>();
        row->Depth = depths[i];
        // Depths beyond the end of the deviations get a missing one; an empty list leaves only the
        // standard deviations to judge.
        row->XIndividualDeviation = i < deviations.size() ? deviations[i] : Mv;
        row->YIndividualDeviation = Mv;
        t.Add(std::move(row));
    }
    t.IndividualErrorSdX = sdX;
    t.IndividualErrorSdY = sdY;
    return t;
}

CDeviationStdSetting MakerStandard()
{
    CDeviationStdSettingCollection library;
    library.AddDefaultSettings();
    // Moves the four-row standard out of the local library, which is destroyed on return anyway.
    return std::move(library.Items(1));
}

} // namespace

using ErrorVerificationTest = CorrectionStoreTest;

TEST_F(ErrorVerificationTest, IndividualErrorsDeviationsAndTheirSpread)
{
    // Errors 0.02, 0.01, 0.02, 0.03 (the first from X0 1.20, X180 -1.16).
    const int32_t g = AddGauge({MakeCorrectionSurvey(
        45000, {{0.5, 1.0, 1.5, 2.0}, {1.20, 0.51, 0.52, 0.53}, {-1.16, -0.49, -0.48, -0.47}, {0, 0, 0, 0}, {0, 0, 0, 0}})});
    const CInclinoErrorVerifier all = VerifiedX(g, Mv); // not set: every row counts
    ASSERT_EQ(all.count(), 4);
    EXPECT_NEAR(all.IndividualError(0), 0.02, 1e-12);

    const CInclinoErrorVerifier v = VerifiedX(g, 1.0); // the 0.5 m row lies in the extra pipe
    EXPECT_EQ(v.IndividualError(0), Mv);
    EXPECT_EQ(v.IndividualDeviation(0), Mv);
    EXPECT_NEAR(v.MeanIndividualError(), 0.02, 1e-12);
    EXPECT_NEAR(v.IndividualDeviation(1), -0.01, 1e-12);
    EXPECT_NEAR(v.IndividualDeviation(2), 0.0, 1e-12);
    EXPECT_NEAR(v.IndividualDeviation(3), 0.01, 1e-12);
    // Divided by n − 1: √((0.01² + 0 + 0.01²) / 2) = 0.01. Dividing by n would give about 0.0082.
    EXPECT_NEAR(v.IndividualErrorSD(), 0.01, 1e-12);

    const CInclinoErrorVerifier doubled = VerifiedX(g, 1.0, false, 2.0);
    // The coefficient scales the error itself: 0.03 × 2 = 0.06.
    EXPECT_NEAR(doubled.IndividualError(3), 0.06, 1e-12);
}

// A row counts from the pipe length downwards with a small tolerance: 0.99995 is taken as 1.0,
// while 0.9999 is already too shallow.
TEST_F(ErrorVerificationTest, ExtraPipeLengthBoundary)
{
    const int32_t g = AddGauge({MakeCorrectionSurvey(
        45000, {{0.5, 0.9999, 0.99995, 1.0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}})});
    const CInclinoErrorVerifier v = VerifiedX(g, 1.0);
    const bool counted[] = {false, false, true, true};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(v.IndividualError(k) != Mv, counted[k]) << v.Depth(k);
}

TEST_F(ErrorVerificationTest, SpreadOfTooFewOrEqualErrors)
{
    // Missing values are skipped rather than counted as numbers, and equal values must give
    // exactly 0, not a rounding remainder.
    EXPECT_EQ(CInclinoErrorVerifier::CalcSTDEV({0.3, Mv, 0.3, 0.3}), 0.0);
    // Adding 1e-17 is below the resolution of a double near 1/3, so these are three equal values
    // whose sum may still round.
    EXPECT_EQ(CInclinoErrorVerifier::CalcSTDEV({1.0 / 3, 1.0 / 3 + 1e-17, 1.0 / 3}), 0.0);
    // A single value leaves n − 1 = 0, so the result is missing instead of a division by zero.
    EXPECT_EQ(CInclinoErrorVerifier::CalcSTDEV({0.3}), Mv);
    EXPECT_EQ(CInclinoErrorVerifier::CalcSTDEV({Mv, Mv}), Mv);

    // The extra pipe length below the deepest row: nothing is counted.
    const int32_t g = AddGauge({MakeCorrectionSurvey(45000, {{0.5, 1.0}, {1, 1}, {1, 1}, {0, 0}, {0, 0}})});
    // SetValues still succeeds here; only the results are missing.
    const CInclinoErrorVerifier v = VerifiedX(g, 5.0);
    EXPECT_EQ(v.MeanIndividualError(), Mv);
    EXPECT_EQ(v.IndividualDeviation(1), Mv);
    EXPECT_EQ(v.IndividualErrorSD(), Mv);
}

TEST_F(ErrorVerificationTest, PreviousReadingStandsInForAMissingOne)
{
    // Row 5 lacks its X180 reading and row 4 holds a different value from the rows before it, so a
    // fallback to the wrong row would show. The Y columns are empty.
    SurveyColumns c{{0.5, 1.0, 1.5, 2.0, 2.5, 3.0}, {1, 1, 1, 1, 1, 3}, {2, 2, 2, 2, 4, Mv}, {}, {}};
    const int32_t g = AddGauge({MakeCorrectionSurvey(45000, c)}, -1);
    const CInclinoErrorVerifier v = VerifiedX(g, Mv, true);
    EXPECT_EQ(v.Z180(5), 4.0); // from row 4
    EXPECT_EQ(v.Z0(5), 3.0);   // its own
    const CInclinoErrorVerifier plain = VerifiedX(g, Mv, false);
    EXPECT_EQ(plain.Z180(5), Mv);
    // One missing reading of the pair is enough to make the error missing.
    EXPECT_EQ(plain.IndividualError(5), Mv);

    CInclinoErrorVerifier y;
    y.Init(g, 0, 0, 1.0, Mv);
    ASSERT_TRUE(y.SetValues(1, true));
    // The first row has no earlier one, so the reading stays missing although SetValues succeeds.
    EXPECT_EQ(y.Z0(0), Mv); // row 0 has only itself to fall back on
    CInclinoErrorVerifier absent;
    // The gauge has a single survey, so survey 3 does not exist and SetValues reports it.
    absent.Init(g, 0, 3, 1.0, Mv);
    EXPECT_FALSE(absent.SetValues(0, false));
}

TEST_F(ErrorVerificationTest, RowsWithoutADepthAreLeftOut)
{
    // The 9s belong to the row without a depth; finding one in the result would mean that depths
    // and readings had slipped apart.
    InclinoSurvey s = MakeCorrectionSurvey(45000, {{0.5, Mv, 1.0}, {1, 9, 2}, {1, 9, 2}, {0, 0, 0}, {0, 0, 0}});
    s.RowCount = 40; // more than the arrays hold
    const int32_t g = AddGauge({s});
    const CInclinoErrorVerifier v = VerifiedX(g, Mv);
    ASSERT_EQ(v.count(), 2); // the spare row's missing depth is left out too
    EXPECT_EQ(v.Depth(1), 1.0);
    // Result row 1 is source row 2, with its own reading.
    EXPECT_EQ(v.Z0(1), 2.0);
    EXPECT_THROW(v.Depth(2), std::out_of_range);
}

TEST(ErrorVerificationJudgement, DeviationAgainstOneAllowance)
{
    // The sign is ignored and the limit itself is allowed: |−0.31| exceeds 0.30, 0.30 does not.
    // One row over is enough to put the whole axis over.
    CInclinoVerificationTable t = JudgedTable({1, 2, 3}, {-0.31, 0.30, Mv});
    t.VerifyOfIndividualDeviation(0.30);
    EXPECT_EQ(t.Items(1).XVerifyResult, VerifyResult::Over);
    EXPECT_EQ(t.Items(2).XVerifyResult, VerifyResult::Within);
    EXPECT_EQ(t.Items(3).XVerifyResult, VerifyResult::NotJudged);
    EXPECT_EQ(t.VerifyResultX, VerifyResult::Over);
    EXPECT_EQ(t.VerifyResultY, VerifyResult::NotJudged); // no Y deviation to judge
    EXPECT_TRUE(t.HasOverAllowance);

    // A new standard uses method 0, which judges the deviations row by row against the value of
    // its row.
    CDeviationStdSetting individual;
    individual.DeviationStdTable.Items(1).StdValue = 0.4;
    CInclinoVerificationTable within = JudgedTable({1, 2}, {-0.31, 0.30});
    within.Verify(individual);
    EXPECT_EQ(within.AllowanceValue, 0.4);
    EXPECT_EQ(within.VerifyResultX, VerifyResult::Within);
    EXPECT_FALSE(within.HasOverAllowance);

    CDeviationStdSetting noRows;
    noRows.DeviationStdTable.Clear();
    CInclinoVerificationTable unjudged = JudgedTable({1}, {5.0});
    // Without a row there is no allowance, so even a deviation of 5.0 stays unjudged instead of
    // failing.
    unjudged.Verify(noRows);
    EXPECT_EQ(unjudged.VerifyResultX, VerifyResult::NotJudged);
    EXPECT_FALSE(unjudged.HasOverAllowance);
}

// Method 1 takes the allowance from the first range whose lower depth reaches the deepest row, and
// compares it with the axis's standard deviation. Thus 30.0 m still gives 0.1, 30.5 m moves on to
// 0.2, and 1200 m, below the last range of 999 m, keeps its 0.4.
TEST(ErrorVerificationJudgement, StandardDeviationAgainstTheRangeReached)
{
    const CDeviationStdSetting standard = MakerStandard();
    const struct {
        double deepest, allowance;
    } cases[] = {{30.0, 0.1}, {30.5, 0.2}, {80.0, 0.3}, {1200.0, 0.4}};
    for (const auto& c : cases) {
        // The deepest row stands in the middle, so the depth has to be searched for and not read
        // from the last row.
        CInclinoVerificationTable t = JudgedTable({0.5, c.deepest, 1.0}, {}, 0.15, -0.1);
        t.Verify(standard);
        EXPECT_EQ(t.AllowanceValue, c.allowance) << c.deepest;
        EXPECT_EQ(t.VerifyResultX, 0.15 > c.allowance ? VerifyResult::Over : VerifyResult::Within) << c.deepest;
        EXPECT_EQ(t.VerifyResultY, VerifyResult::Within) << c.deepest; // |-0.1| ≤ allowance
        EXPECT_EQ(t.HasOverAllowance, 0.15 > c.allowance) << c.deepest;
        // With this method the single rows get no verdict.
        EXPECT_EQ(t.Items(1).XVerifyResult, VerifyResult::NotJudged) << c.deepest;
    }
    CInclinoVerificationTable noSpread = JudgedTable({10.0}, {}, Mv, Mv);
    noSpread.Verify(standard);
    EXPECT_EQ(noSpread.VerifyResultX, VerifyResult::NotJudged);
    EXPECT_FALSE(noSpread.HasOverAllowance);
}

// Equal compares the rows, including their verdicts, but not the summary: the copy is equal
// although its HasOverAllowance differs from the source's.
TEST(ErrorVerificationJudgement, CopyTakesRowsNotTheSummary)
{
    CInclinoVerificationTable t = JudgedTable({1, 2}, {-0.31, 0.1});
    t.VerifyOfIndividualDeviation(0.3);
    CInclinoVerificationTable copy;
    copy.CopyFrom(t);
    EXPECT_TRUE(copy.Equal(t));
    EXPECT_EQ(copy.Items(1).XVerifyResult, VerifyResult::Over);
    EXPECT_FALSE(copy.HasOverAllowance);
    EXPECT_EQ(copy.VerifyResultX, VerifyResult::NotJudged);
    copy.Items(2).YVerifyResult = VerifyResult::Within;
    EXPECT_FALSE(copy.Equal(t));
}

// The X errors are 0.01, 0 and −0.01 around a mean of 0. The Y errors are 0, 0 and (0.5 + 1.5) / 2
// = 1.0 around a mean of 1/3, so the last Y deviation of 2/3 exceeds the allowance of 0.5.
TEST_F(ErrorVerificationTest, VerifySurveyJudgesBothAxes)
{
    const int32_t g = AddGauge({MakeCorrectionSurvey(
        45000, {{0.5, 1.0, 1.5}, {1.0, 1.0, 1.0}, {-0.98, -1.0, -1.02}, {0.5, 0.5, 0.5}, {-0.5, -0.5, 1.5}}, 1.0)});
    CDeviationStdSetting standard;
    standard.DeviationStdTable.Items(1).StdValue = 0.5;
    const auto table = InclinoVerification::VerifySurvey(g, 0, Mv, standard);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->count(), 3);
    EXPECT_NEAR(table->Items(1).XIndividualError, 0.01, 1e-12);
    EXPECT_NEAR(table->Items(3).XIndividualDeviation, -0.01, 1e-12);
    EXPECT_EQ(table->Items(3).Y180, 1.5);
    EXPECT_NEAR(table->Items(3).YIndividualDeviation, 1.0 - 1.0 / 3, 1e-12);
    EXPECT_EQ(table->Items(3).YVerifyResult, VerifyResult::Over);
    EXPECT_EQ(table->VerifyResultX, VerifyResult::Within);
    EXPECT_EQ(table->VerifyResultY, VerifyResult::Over);
    EXPECT_TRUE(table->HasOverAllowance);
    EXPECT_NEAR(table->IndividualErrorSdX, 0.01, 1e-12);
    // A survey that does not exist gives no table, which callers must tell apart from an empty
    // one.
    EXPECT_EQ(InclinoVerification::VerifySurvey(g, 1, Mv, standard), nullptr);
}
