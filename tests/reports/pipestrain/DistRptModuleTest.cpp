// The pipe strain calculation-sheet work table: the corrected strain of each
// row, the base survey's strain at the same depth, the change, the change
// summed from the bottom row and the difference between neighbouring depths,
// with and without taking a missing reading from an earlier survey.

#include "DistSheetFixture.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

namespace {

using DistRptModuleTest = DistSheetFixture;

// I = coefficient × (N − R) ÷ 2, rounded half away from zero.
TEST_F(DistRptModuleTest, StrainIsHalfTheDifferenceTimesTheCoefficientRoundedAwayFromZero)
{
    const struct {
        double n, r, c, strain;
    } cases[] = {
        {105, 100, 1.0, 3},  {100, 105, 1.0, -3}, {101, 100, 1.0, 1},    {100, 101, 1.0, -1},
        {110, 100, 1.5, 8},  {100, 100, 1.0, 0},  {Gap, 100, 1.0, Gap},  {100, Gap, 1.0, Gap},
        {105, 100, Gap, Gap},
        {1200, 1000, 1.0, 100}, {1200, 1000, 0.5, 50}, {1001, 1000, 1.0, 1}, {1000, 1001, 1.0, -1},
    };
    for (const auto& c : cases)
        AddSurvey(1 + int(&c - cases), {{1.0, c.n, c.r, c.n, c.r}}, c.c);
    const DistRptModule::DistSheetTable t = Compute(0);
    ASSERT_EQ(t.DateCount, int32_t(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(t.Dates[i].StrainX[0], cases[i].strain) << i;
        EXPECT_EQ(t.Dates[i].StrainY[0], cases[i].strain) << i;
        EXPECT_EQ(t.Dates[i].ReadingXN[0], cases[i].n) << i;
        EXPECT_EQ(t.Dates[i].Depth[0], 1.0);
    }
    // A missing coefficient leaves the change and the cumulative value missing too.
    EXPECT_EQ(t.Dates[8].ChangeX[0], Gap);
    EXPECT_EQ(t.Dates[8].CumulativeX[0], Gap);
}

// Rows 0.5, 1.0, 1.5 m whose changes are 1, −2, 4 from the top: summed from the
// bottom 3, 2, 4; each less the next deeper 3, −6, 4. The base survey against
// itself changes by 0 everywhere.
TEST_F(DistRptModuleTest, ChangesSumFromTheBottomAndDifferFromTheNextDeeper)
{
    AddSurvey(1, {{0.5, 100, 100}, {1.0, 100, 100}, {1.5, 100, 100}});
    AddSurvey(2, {{0.5, 102, 100}, {1.0, 96, 100}, {1.5, 108, 100}});
    const DistRptModule::DistSheetTable t = Compute(0, 1);
    EXPECT_EQ(t.BaseIndex, 0);
    EXPECT_EQ(t.Dates[1].ChangeX, (std::vector<double>{1, -2, 4}));
    EXPECT_EQ(t.Dates[1].CumulativeX, (std::vector<double>{3, 2, 4}));
    EXPECT_EQ(t.Dates[1].ChangeDiffX, (std::vector<double>{3, -6, 4}));
    EXPECT_EQ(t.Dates[0].ChangeX, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(t.Dates[0].CumulativeX, (std::vector<double>{0, 0, 0}));
    // A one-direction gauge has no Y readings: its Y columns stay missing.
    EXPECT_EQ(t.Dates[1].StrainY, (std::vector<double>(3, Gap)));
    EXPECT_EQ(t.Dates[1].CumulativeY, (std::vector<double>(3, Gap)));
    // A cumulative sheet leaves the differences alone.
    EXPECT_EQ(Compute(0, 0).Dates[1].ChangeDiffX, (std::vector<double>(3, Gap)));
}

// The initial value is the base survey's strain at the same depth, wherever
// that row stands; the accumulation skips a row without a change and stops at
// the smaller of the two row counts.
TEST_F(DistRptModuleTest, InitialValuesFollowTheDepthAndTheBottomRowIsWithinBothSurveys)
{
    AddSurvey(1, {{1.0, 110, 100}, {2.0, 120, 100}, {3.0, 130, 100}});
    AddSurvey(2, {{2.002, 124, 100}, {1.0, 112, 100}, {2.5, 140, 100}, {3.0, 136, 100}, {4.0, 150, 100}});
    const DistRptModule::DistSheetTable t = Compute(0);
    const DistRptModule::DistSheetDate& d = t.Dates[1];
    EXPECT_EQ(d.StrainX, (std::vector<double>{12, 6, 20, 18, 25}));
    EXPECT_EQ(d.BaseStrainX, (std::vector<double>{10, 5, Gap, 15, Gap}));
    EXPECT_EQ(d.ChangeX, (std::vector<double>{2, 1, Gap, 3, Gap}));
    // The base has 3 rows: row 2 (2.5 m, no change) is the bottom, skipped;
    // rows 3 and 4 lie beyond it and get nothing.
    EXPECT_EQ(d.CumulativeX, (std::vector<double>{3, 1, Gap, Gap, Gap}));
}

// A row meets the base row of its depth when they lie less than 0.005 m apart.
TEST_F(DistRptModuleTest, BaseRowsMatchWithinFiveMillimetres)
{
    const struct {
        double depth;
        double base;
    } cases[] = {{2.003, 110}, {1.997, 110}, {2.006, Gap}, {1.994, Gap}};
    AddSurvey(1, {{1.0, 100, 100}, {2.0, 120, 100}});
    for (const auto& c : cases)
        AddSurvey(2 + int(&c - cases), {{c.depth, 140, 100}});
    const DistRptModule::DistSheetTable t = Compute(0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const double base = cases[i].base == Gap ? Gap : 10;
        EXPECT_EQ(t.Dates[i + 1].BaseStrainX[0], base) << cases[i].depth;
        EXPECT_EQ(t.Dates[i + 1].ChangeX[0], base == Gap ? Gap : 10) << cases[i].depth;
    }
}

// Changes 30, 20, 50 from the top row down differ from the next deeper row by
// 10, −30 and 50; a row without a change is passed over.
TEST_F(DistRptModuleTest, DifferencesOfChangesFromTheBottom)
{
    AddSurvey(1, {{0.5, 100, 100}, {1.0, 100, 100}, {1.5, 100, 100}, {2.0, 100, 100}});
    AddSurvey(2, {{0.5, 160, 100}, {1.0, 140, 100}, {1.5, Gap, 100}, {2.0, 200, 100}});
    const DistRptModule::DistSheetTable t = Compute(0, 1);
    EXPECT_EQ(t.Dates[1].ChangeX, (std::vector<double>{30, 20, Gap, 50}));
    EXPECT_EQ(t.Dates[1].ChangeDiffX, (std::vector<double>{10, -30, Gap, 50}));
}

// Two rows within 0.005 m of each other both take the first one's readings.
TEST_F(DistRptModuleTest, NearlyEqualDepthsTakeTheFirstRow)
{
    AddSurvey(1, {{1.0, 110, 100}, {1.004, 130, 100}});
    const DistRptModule::DistSheetTable t = Compute(0);
    EXPECT_EQ(t.Dates[0].StrainX, (std::vector<double>{5, 5}));
    EXPECT_EQ(t.Dates[0].ReadingXN, (std::vector<double>{110, 110}));
    EXPECT_EQ(t.Dates[0].Depth, (std::vector<double>{1.0, 1.004}));
}

// With the use-previous-reading option a missing reading comes from the latest
// earlier survey with one at that depth, but never from before the base
// survey; the sheet still shows the survey's own (missing) reading.
TEST_F(DistRptModuleTest, PreviousReadingsFillGapsBackToTheBaseSurvey)
{
    Gauge().UseFollow = true;
    AddSurvey(1, {{1.0, 180, 100}, {2.0, 300, 100}});
    AddSurvey(2, {{1.0, 120, 100}, {2.0, Gap, 100}});
    AddSurvey(3, {{1.0, Gap, 100}, {2.003, Gap, 100}});
    const DistRptModule::DistSheetTable t = Compute(1);
    EXPECT_EQ(t.Dates[2].StrainX, (std::vector<double>{10, Gap}));
    EXPECT_EQ(t.Dates[2].ReadingXN, (std::vector<double>{Gap, Gap}));
    EXPECT_EQ(t.Dates[2].ReadingXR, (std::vector<double>{100, 100}));
    EXPECT_EQ(t.Dates[2].ChangeX, (std::vector<double>{0, Gap}));
    // Before the base survey the whole history may serve: survey 0 against base 1.
    EXPECT_EQ(t.Dates[0].StrainX, (std::vector<double>{40, 100}));
    // Without the option the gaps stay gaps.
    Gauge().UseFollow = false;
    EXPECT_EQ(Compute(1).Dates[2].StrainX, (std::vector<double>{Gap, Gap}));
}

// Only the print header's range gets changes; a base outside the table, an
// unknown gauge or one without surveys computes nothing and never fails.
TEST_F(DistRptModuleTest, RangeBaseAndGaugeBounds)
{
    AddSurvey(1, {{1.0, 110, 100}});
    AddSurvey(2, {{1.0, 120, 100}});
    PrintModule::SheetPrintHeader.StartIndex = 1;
    PrintModule::SheetPrintHeader.EndIndex = 5;
    DistRptModule::SetBaseDateIndex(0);
    DistRptModule::CalcSheetValues();
    DistRptModule::DistSheetTable t;
    DistRptModule::GetSheetValues(t, true);
    EXPECT_EQ(t.Dates[0].ChangeX[0], Gap);
    EXPECT_EQ(t.Dates[1].ChangeX[0], 5);
    EXPECT_EQ(t.Dates[1].CumulativeX[0], 5);
    DistRptModule::GetSheetValues(t, false);
    EXPECT_EQ(t.DateCount, 0);
    EXPECT_TRUE(t.Dates.empty());

    for (int32_t base : {-1, 2, 1000}) {
        const DistRptModule::DistSheetTable out = Compute(base);
        EXPECT_EQ(out.Dates[1].StrainX[0], 10) << base;
        EXPECT_EQ(out.Dates[1].BaseStrainX[0], Gap) << base;
        EXPECT_EQ(out.Dates[1].CumulativeX[0], Gap) << base;
    }

    PrintModule::PrintItemName = QStringLiteral("none");
    DistRptModule::ClearSheetValues();
    DistRptModule::CalcSheetValues();
    DistRptModule::GetSheetValues(t, true);
    EXPECT_EQ(t.DateCount, 0);

    DistModule::NewDistGauge(QStringLiteral("P-2"));
    PrintModule::PrintItemName = QStringLiteral("P-2");
    DistRptModule::CalcSheetValues();
    DistRptModule::GetSheetValues(t, true);
    EXPECT_EQ(t.DateCount, 0);
}

} // namespace

namespace {

// Readings carried forward over many surveys, some of them missing a row or
// holding a depth shifted within or beyond 5 mm, give the strains the store's
// own look-back (GetDistReadingOrPrevious) gives, before and after the base.
TEST_F(DistRptModuleTest, CarriedReadingsMatchTheStoresLookBack)
{
    Gauge().UseFollow = true;
    uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % 100;
    };
    for (int day = 1; day <= 24; ++day) {
        std::vector<DistRow> rows;
        const int count = day % 7 == 0 ? 4 : 6;
        for (int r = 0; r < count; ++r) {
            double depth = 0.5 * (r + 1);
            if (day % 5 == 0 && r == 2)
                depth += 0.003;
            if (day % 9 == 0 && r == 3)
                depth = Gap;
            const auto reading = [&](double v) { return next() < 50 ? Gap : v; };
            rows.push_back({depth, reading(1000 + day + r), reading(1000 - day), reading(900 + 3 * day), reading(900 + r)});
        }
        if (day % 11 == 0)
            std::swap(rows[0], rows[1]);
        AddSurvey(day, rows, day % 8 == 0 ? 0.5 : 1.0);
    }
    for (const int32_t base : {0, 6, 23}) {
        const DistRptModule::DistSheetTable t = Compute(base);
        for (int32_t i = 0; i < t.DateCount; ++i) {
            const DistSurvey& s = Gauge().Surveys[size_t(i)];
            for (int32_t j = 0; j < t.Dates[size_t(i)].RowCount; ++j) {
                const double depth = s.Depth[size_t(j)];
                double expected[2] = {Gap, Gap};
                if (depth != Gap) {
                    for (int axis = 0; axis < 2; ++axis) {
                        const double n = CalcDataLibrary::GetDistReadingOrPrevious(gauge, i, base, depth, 5 + 2 * axis);
                        const double r = CalcDataLibrary::GetDistReadingOrPrevious(gauge, i, base, depth, 6 + 2 * axis);
                        if (n != Gap && r != Gap)
                            expected[axis] = TypeModule::RoundHalfUp(s.Coefficient * (n - r) / 2, 0);
                    }
                }
                EXPECT_EQ(t.Dates[size_t(i)].StrainX[size_t(j)], expected[0]) << base << " " << i << " " << j;
                EXPECT_EQ(t.Dates[size_t(i)].StrainY[size_t(j)], expected[1]) << base << " " << i << " " << j;
            }
        }
    }
}

} // namespace
