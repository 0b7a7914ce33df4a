// The inclinometer calculation-sheet work table: tilts, base tilts, changes,
// the sum from the hole bottom, the casing-tilt correction and the row
// differences, with and without readings taken from earlier surveys.

#include "InclinoSheetFixture.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace inclinosheet {
namespace {

using InclinoRptModule::InclinoCalcSheetRecord;

// The tests lay surveys out row by row, let Compute fill the work table against a base survey and
// read the values from its records. Records follow the order of the surveys, and the arrays inside
// them follow the rows. Gap marks a missing value in the input and in the results alike. Tests
// that read the row differences pass 1 as the second argument.
class InclinoCalcValuesTest : public InclinoSheetTest {};

TEST_F(InclinoCalcValuesTest, TiltIsHalfTheDifferenceTimesTheCoefficientRoundedAwayFromZero)
{
    // The first two cases sit on a half: 0.0025 / 2 × 2 = 0.0025 rounds to 0.003 and its negative
    // to -0.003, so the sign does not change the size. A gap in either reading or in the
    // coefficient leaves no tilt.
    const struct {
        double x0, x180, c, tilt;
    } cases[] = {
        {1.0025, 1.0, 2.0, 0.003}, {1.0, 1.0025, 2.0, -0.003}, {105, 100, 1.0, 2.5}, {100, 100, 1.0, 0},
        {Gap, 100, 1.0, Gap},      {100, Gap, 1.0, Gap},       {105, 100, Gap, Gap},
    };
    for (const auto& c : cases)
        AddSurvey(1 + int(&c - cases), {{1.0, c.x0, c.x180, c.x0, c.x180}}, c.c);
    const auto& t = Compute(0);
    for (const auto& c : cases) {
        const InclinoCalcSheetRecord& r = t.Records[size_t(&c - cases)];
        SCOPED_TRACE(int(&c - cases));
        EXPECT_DOUBLE_EQ(r.XHosei[0], c.tilt);
        EXPECT_DOUBLE_EQ(r.YHosei[0], c.tilt);
        EXPECT_DOUBLE_EQ(r.X0[0], c.x0);
        EXPECT_DOUBLE_EQ(r.Sindo[0], 1.0);
    }
}

TEST_F(InclinoCalcValuesTest, ChangesAccumulateFromTheBottomOverTheRowsTheBaseHoldsAndStepOverGaps)
{
    AddSurvey(1, Rows(4, 0));
    std::vector<IncRow> rows = Rows(6, 0.5);
    rows[1].x0 = Gap; // no change on row 1
    rows[2].depth = Gap; // a row without a depth
    AddSurvey(2, rows);
    const auto& t = Compute(0);
    const InclinoCalcSheetRecord& base = t.Records[0];
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(base.XDeltaM[size_t(j)], 0);
        EXPECT_EQ(base.XRuiseki[size_t(j)], 0);
    }
    const InclinoCalcSheetRecord& r = t.Records[1];
    EXPECT_EQ(r.XRuiseki[5], Gap) << "deeper than the base survey";
    EXPECT_EQ(r.XRuiseki[4], Gap);
    EXPECT_DOUBLE_EQ(r.XRuiseki[3], 0.5);
    EXPECT_EQ(r.Sindo[2], Gap);
    EXPECT_EQ(r.XHosei[2], Gap);
    EXPECT_EQ(r.XRuiseki[2], Gap);
    EXPECT_EQ(r.XDeltaM[1], Gap);
    EXPECT_EQ(r.XRuiseki[1], Gap);
    // Rows 2 and 1 show gaps but do not end the running sum: 0.5 from row 3 plus row 0's own 0.5
    // gives 1.0.
    EXPECT_DOUBLE_EQ(r.XRuiseki[0], 1.0) << "row 0 adds its change to the sum of row 3";
    EXPECT_EQ(r.XKeisya[0], Gap) << "no correction without the switch";
    EXPECT_DOUBLE_EQ(r.XRuisekiAfterKeisya[0], 1.0);
}

// f = 0.2 on a survey of 10 rows: Δs = -0.2 on every row, the corrected sum
// takes 0.2 for every interval down to the survey's last row.
TEST_F(InclinoCalcValuesTest, CasingTiltCorrectionPerIntervalDownToTheSurveysLastRow)
{
    // The correction zone runs from the correction depth to the survey's last
    // row; rows the base lacks add nothing to f but count in its divisor.
    const struct {
        int baseRows;
        double correctionDepth;
        // Change per row. In the second case the zone is rows 7 to 9, but the base ends at row 7,
        // so f = 0.6 / 3 = 0.2. The large 5s would show up in f if rows 8 and 9 were added.
        std::vector<double> changes;
        // Expected corrections as row and Δs. In the second case Δs is -0.6 at row 7, because the
        // deepest compared row takes three intervals at once; row 6 adds one more interval, -0.2.
        std::vector<std::pair<int, double>> keisya;
    } cases[] = {
        {10, 3.0, {1, 1, 1, 1, 1, 0.2, 0.2, 0.2, 0.2, 0.2}, {{9, -0.2}, {5, -0.2}, {0, -0.2}}},
        {8, 4.0, {1, 1, 1, 1, 1, 1, 1, 0.6, 5, 5}, {{7, -0.6}, {6, -0.2}, {0, -0.2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baseRows);
        Gauge().Surveys.clear();
        Gauge().CasingTiltCorrection = -1;
        AddSurvey(1, Rows(c.baseRows, 0));
        std::vector<IncRow> rows = Rows(10, 0);
        // With X180 at 100 and a coefficient of 1 the tilt equals the wanted change, since the
        // base tilts by 0.
        for (int r = 0; r < 10; ++r)
            rows[size_t(r)].x0 = 100 + 2 * c.changes[size_t(r)];
        AddSurvey(2, rows).CorrectionDepth = c.correctionDepth;
        const auto& t = Compute(0);
        const InclinoCalcSheetRecord& r = t.Records[1];
        for (const auto& [row, ds] : c.keisya)
            EXPECT_NEAR(r.XKeisya[size_t(row)], ds, 1E-9) << row;
        // The factor counts to the survey's 10 rows even when the base has 8: at row 7 the sum
        // loses 0.2 × 3.
        for (int row = 0; row < c.baseRows; ++row)
            EXPECT_NEAR(r.XRuisekiAfterKeisya[size_t(row)], r.XRuiseki[size_t(row)] - 0.2 * (10 - row), 1E-9) << row;
        for (int row = c.baseRows; row < 10; ++row)
            EXPECT_EQ(r.XKeisya[size_t(row)], Gap);
        EXPECT_EQ(t.Records[0].XKeisya[0], Gap) << "the base survey has no correction depth";
    }
}

TEST_F(InclinoCalcValuesTest, CorrectionSwitchWithoutACorrectionDepthLeavesTheSumAsItIs)
{
    // -1 switches the correction on, yet the surveys are added without a correction depth, so
    // there is no zone to work f out from.
    Gauge().CasingTiltCorrection = -1;
    AddSurvey(1, Rows(3, 0));
    AddSurvey(2, Rows(3, 0.25));
    const auto& t = Compute(0, 1);
    const InclinoCalcSheetRecord& r = t.Records[1];
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(r.XKeisya[size_t(j)], Gap);
        EXPECT_DOUBLE_EQ(r.XRuisekiAfterKeisya[size_t(j)], r.XRuiseki[size_t(j)]);
    }
    EXPECT_DOUBLE_EQ(r.XDeltaMDiff[2], 0.25) << "the deepest row carries its own change";
    EXPECT_DOUBLE_EQ(r.XDeltaMDiff[1], 0);
}

TEST_F(InclinoCalcValuesTest, DifferenceSheetTakesEachRowsRoundedChangeLessTheNextValidRowBelow)
{
    AddSurvey(1, Rows(4, 0));
    std::vector<IncRow> rows = Rows(4, 0);
    // Expected from the bottom up: 0.1234 rounds to 0.123, row 2 is made a gap, row 1 gives 0.4 -
    // 0.123 = 0.277 and row 0 gives 1.0 - 0.4 = 0.6.
    const double tilts[] = {1.0, 0.4, 0, 0.1234};
    for (int r = 0; r < 4; ++r)
        rows[size_t(r)].x0 = 100 + 2 * tilts[r];
    rows[2].x0 = Gap;
    AddSurvey(2, rows);
    const auto& t = Compute(0, 1);
    const InclinoCalcSheetRecord& r = t.Records[1];
    EXPECT_NEAR(r.XDeltaMDiff[3], 0.123, 1E-12);
    EXPECT_EQ(r.XDeltaMDiff[2], Gap);
    EXPECT_NEAR(r.XDeltaMDiff[1], 0.4 - 0.123, 1E-12);
    EXPECT_NEAR(r.XDeltaMDiff[0], 0.6, 1E-12);
}

// Survey 5 against base 2, X180 missing at 10.0 m in surveys 5 and 4: the tilt
// takes survey 3's X180, the sheet shows survey 5's own blank.
TEST_F(InclinoCalcValuesTest, UsePreviousTakesTheNearestEarlierReadingDownToTheBaseButShowsTheOwnBlank)
{
    Gauge().UsePreviousReading = -1;
    // X180 of surveys 0 to 5. The base, survey 2, tilts (100 - 94) / 2 = 3.0, so survey 5 with a
    // tilt of 2.0 changes by -1.0.
    const double x180[] = {90, 92, 94, 96, Gap, Gap};
    for (int s = 0; s < 6; ++s)
        AddSurvey(s + 1, {{10.0, 100, x180[s]}});
    const auto& t = Compute(2);
    const InclinoCalcSheetRecord& r = t.Records[5];
    EXPECT_DOUBLE_EQ(r.XHosei[0], 2.0) << "(100 - 96) / 2 from survey 3";
    EXPECT_EQ(r.X180[0], Gap);
    EXPECT_DOUBLE_EQ(r.X0[0], 100);
    EXPECT_DOUBLE_EQ(r.XDeltaM[0], 2.0 - 3.0);

    // Surveys 0 and 1 still hold 90 and 92, so a search that went past the base would find a value
    // here.
    Gauge().Surveys[3].X180[0] = Gap;
    Gauge().Surveys[2].X180[0] = Gap;
    EXPECT_EQ(Compute(2).Records[5].XHosei[0], Gap) << "never below the base survey";
}

TEST_F(InclinoCalcValuesTest, UnflaggedInclinometerOrUnknownNameComputesNothing)
{
    AddSurvey(1, Rows(2, 0));
    PrintModule::PrintItemName = QStringLiteral("none");
    InclinoRptModule::PrepareCalcSheet(0);
    InclinoRptModule::RunCalcSheet();
    EXPECT_EQ(InclinoRptModule::CalcSheet().Count, 0);
}

// Surveys whose depths differ from the base's in order, spacing and count
// (reversed, shuffled, a depth just short of its neighbour, rows a few
// millimetres off, a row without a depth, a survey of 12 rows): every value
// the table reads by depth is what the depth library gives for that depth.
TEST_F(InclinoCalcValuesTest, ReadingsTiltsAndCorrectionAgreeWithTheDepthLibraryWhateverTheRowLayout)
{
    // The fixed seed makes a run repeatable, but the standard leaves the output of the
    // distributions and of shuffle to the library. The expected values are therefore worked out
    // from the gauge and not written down as numbers.
    std::mt19937 rng(33101);
    std::uniform_int_distribution<int> reading(-3000, 3000);
    std::uniform_int_distribution<int> percent(0, 99);
    const auto value = [&] { return percent(rng) < 15 ? Gap : 100 + reading(rng) / 1000.0; };
    const auto depths = [](int n, double offset = 0) {
        std::vector<double> d;
        for (int r = 0; r < n; ++r)
            d.push_back(0.5 * (r + 1) + offset);
        return d;
    };
    std::vector<std::vector<double>> layouts{depths(20), depths(20), depths(18), depths(22),
                                             depths(12), depths(20), depths(20, 0.004)};
    std::reverse(layouts[1].begin(), layouts[1].end());
    // Puts a row 3 mm below the one at 3.0 m in the base, so a lookup has two close candidates.
    layouts[2].insert(layouts[2].begin() + 6, 3.003);
    layouts[3][2] = 1.497;
    layouts[3][4] = Gap;
    std::shuffle(layouts[5].begin(), layouts[5].end(), rng);
    // The base has none, and 30.0 m lies far below its deepest row at 9.0 m, so survey 5 gets no
    // correction.
    const double correctionDepths[] = {6.0, 6.0, Gap, 5.0, 4.0, 30.0, 7.0};
    for (size_t s = 0; s < layouts.size(); ++s) {
        std::vector<IncRow> rows;
        for (const double d : layouts[s])
            rows.push_back({d, value(), value(), value(), value()});
        AddSurvey(int(s) + 1, rows, s % 2 ? 0.5 : 1.0).CorrectionDepth = correctionDepths[s];
    }
    const auto halfDifference = [](double a, double b, double c) {
        return a == Gap || b == Gap ? Gap : TypeModule::RoundHalfUp((a - b) / 2 * c, 3);
    };
    const int32_t b = 2;
    for (const int16_t usePrevious : {int16_t(0), int16_t(-1)}) {
        for (const int16_t correction : {int16_t(0), int16_t(-1)}) {
            SCOPED_TRACE(testing::Message() << "use previous " << usePrevious << ", correction " << correction);
            Gauge().UsePreviousReading = usePrevious;
            Gauge().CasingTiltCorrection = correction;
            const auto& t = Compute(b, 1);
            for (int32_t i = 0; i < Gauge().SurveyCount; ++i) {
                const InclinoSurvey& survey = Gauge().Surveys[size_t(i)];
                const InclinoCalcSheetRecord& r = t.Records[size_t(i)];
                const InclinoCalcSheetRecord& base = t.Records[size_t(b)];
                const double f[] = {CalcDataLibrary::CalcTaoreHoseiAmount(gauge, b, i, 0, 0, 0),
                                    CalcDataLibrary::CalcTaoreHoseiAmount(gauge, b, i, 1, 0, 0)};
                // Rows beyond the shorter of the two surveys are left out of the sum check.
                const int32_t summed = std::min(r.RowCount, base.RowCount);
                for (int32_t j = 0; j < r.RowCount; ++j) {
                    SCOPED_TRACE(testing::Message() << "survey " << i << ", row " << j);
                    const double d = survey.Depth[size_t(j)];
                    ASSERT_EQ(r.Sindo[size_t(j)], d);
                    // The order has to match 5 + c below, which asks the library for X0, X180, Y0
                    // and Y180 in turn.
                    const std::vector<double>* own[] = {&r.X0, &r.X180, &r.Y0, &r.Y180};
                    double carried[4];
                    for (int32_t c = 0; c < 4; ++c) {
                        // With the survey as its own lower limit the search finds nothing but its
                        // own reading; the call after it may go back to the base.
                        EXPECT_EQ((*own[c])[size_t(j)],
                                  d == Gap ? Gap : CalcDataLibrary::GetInclinoReadingOrPrevious(gauge, i, i, d, 5 + c));
                        carried[c] = CalcDataLibrary::GetInclinoReadingOrPrevious(gauge, i, b, d, 5 + c);
                    }
                    double r0 = 0;
                    double r180 = 0;
                    // With the option on, the tilt is worked out from the carried readings. r0 and
                    // r180 are there for the sake of the call and are not checked.
                    const double x = d == Gap                ? Gap
                                     : usePrevious == -1 ? halfDifference(carried[0], carried[1], survey.Coefficient)
                                                         : CalcDataLibrary::CalcInclinoTilt(gauge, i, d, 0, r0, r180);
                    const double y = d == Gap                ? Gap
                                     : usePrevious == -1 ? halfDifference(carried[2], carried[3], survey.Coefficient)
                                                         : CalcDataLibrary::CalcInclinoTilt(gauge, i, d, 1, r0, r180);
                    EXPECT_EQ(r.XHosei[size_t(j)], x);
                    EXPECT_EQ(r.YHosei[size_t(j)], y);
                    const int32_t k = InclinoModule::FindDepthRow(d, gauge, b);
                    // No matching depth in the base means no base tilt; otherwise the tilt comes
                    // from the matching row, which need not have the same index.
                    EXPECT_EQ(r.XKijun[size_t(j)], k >= 0 ? base.XHosei[size_t(k)] : Gap);
                    EXPECT_EQ(r.YKijun[size_t(j)], k >= 0 ? base.YHosei[size_t(k)] : Gap);
                    const std::pair<double, double> sums[] = {{r.XRuiseki[size_t(j)], r.XRuisekiAfterKeisya[size_t(j)]},
                                                             {r.YRuiseki[size_t(j)], r.YRuisekiAfterKeisya[size_t(j)]}};
                    for (int axis = 0; axis < 2; ++axis) {
                        const auto [sum, after] = sums[axis];
                        if (j >= summed || sum == Gap)
                            continue;
                        const bool corrected = correction == -1 && survey.CorrectionDepth != Gap && f[axis] != Gap;
                        // The deepest row loses f once and each row above it once more, by the
                        // survey's own row count.
                        EXPECT_EQ(after, corrected ? sum - f[axis] * double(r.RowCount - j) : sum) << axis;
                    }
                }
            }
        }
    }
    // Surveys 3 and 6 hold their correction depth and share it with the base.
    EXPECT_NE(CalcDataLibrary::CalcTaoreHoseiAmount(gauge, b, 3, 0, 0, 0), Gap);
    // Makes sure the corrected branch in the loops above was really taken; with f missing, the
    // comparison would fall back to the plain sum.
    EXPECT_NE(CalcDataLibrary::CalcTaoreHoseiAmount(gauge, b, 6, 1, 0, 0), Gap);
    EXPECT_EQ(CalcDataLibrary::CalcTaoreHoseiAmount(gauge, b, 5, 0, 0, 0), Gap) << "30 m lies below the base";
}

// A survey starts on a new page, so {10, 10, 10} takes 3. 52 rows need 21 + 30 + 1, also 3 pages.
// Empty surveys take no page, and in {0, 22} the 21-row page goes to the first survey with rows,
// hence 2.
TEST(InclinoSheetPagesCount, FirstSurveyHas21RowsOnPageOneAndEveryOtherPage30)
{
    const struct {
        std::vector<int32_t> rows;
        int64_t pages;
    } cases[] = {
        {{21}, 1},          {{22}, 2},           {{21, 30}, 2},     {{21, 31}, 3}, {{10, 10, 10}, 3},
        {{0, 0}, 0},        {{0, 22}, 2},        {{51}, 2},         {{52}, 3},
        {std::vector<int32_t>(40, 61), 120},     {std::vector<int32_t>(400, 76), 1200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InclinoRptModule::CountSheetPages(c.rows), c.pages) << c.rows.size();
}

} // namespace
} // namespace inclinosheet
