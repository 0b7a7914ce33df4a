/*
 * Follows the readings of a survey through the correction table: taken in by depth, shifted for
 * the zero point, turned for twist, then compared with a base table to give displacements,
 * direction shares and graph values. The fixture tests put gauges into the shared
 * InclinoModule::InclinoRecords and take surveys in by gauge and survey index, both counted from
 * 0. CalcHeni runs before the displacements are read, and the later queries are given the base
 * they are to be worked out against. Table rows count from 1 but the result vectors from 0, hence
 * the many i - 1.
 */
#include "CorrectionTestSupport.h"

#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"
#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CNejireHoseiTable.h"
#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"

#include <cmath>

namespace {

// Compares equal to itself, unlike a NaN, so EXPECT_EQ against it is a real test for a missing
// value.
constexpr double M = MissingValue;

// Multiplies the step instead of adding it up, so rounding errors do not build up with depth, and
// the 1e-9 keeps the last depth in. DepthsFrom(0.5, 10.0, 0.5) gives 20 depths.
std::vector<double> DepthsFrom(double first, double last, double step)
{
    std::vector<double> depths;
    for (int i = 0; first + i * step <= last + 1e-9; ++i)
        depths.push_back(first + i * step);
    return depths;
}

// A table taken in from survey `surveyIndex` of gauge `gauge` over the depths.
std::unique_ptr<CInclinoCorrectionTable> TakeIn(int32_t gauge, int32_t surveyIndex, const std::vector<double>& depths)
{
    auto table = std::make_unique<CInclinoCorrectionTable>();
    // A failed intake is reported here, yet the table is still returned. It may hold fewer rows
    // than there are depths, since a depth the survey lacks adds no row.
    EXPECT_TRUE(table->SetInputData(gauge, surveyIndex, depths));
    return table;
}

// Readings every 0.5 m from 0.5 m to `deepest`, X0 = a·depth, X180 = −X0 + 0.1, Y the same times 2.
SurveyColumns LinearColumns(double deepest, double a)
{
    // The constant 0.1 in X180 acts as an offset: (X0 − X180) / 2 comes to a·depth − 0.05, and for
    // Y to 2·a·depth − 0.1. Two surveys made with the same slope therefore differ by nothing.
    SurveyColumns c;
    c.depth = DepthsFrom(0.5, deepest, 0.5);
    for (double d : c.depth) {
        c.x0.push_back(a * d);
        c.x180.push_back(-a * d + 0.1);
        c.y0.push_back(2 * a * d);
        c.y180.push_back(-2 * a * d + 0.2);
    }
    return c;
}

} // namespace

using CorrectionDataTableTest = CorrectionStoreTest;

TEST_F(CorrectionDataTableTest, SetInputDataTakesTheRowsTheSurveyHas)
{
    const int32_t g = AddGauge({MakeCorrectionSurvey(45000, {{1.0, 2.0, 3.0}, {1, 2, 3}, {4, M, 6}, {7, 8, 9}, {10, 11, 12}}, 1.5)});
    CInclinoCorrectionTable table;
    table.Add(std::make_unique<CInclinoCorrectionRow>()); // rows already there stay first
    // The depths need not match exactly: 0.996 and 3.004 are 0.004 off and find their rows, 2.006
    // is 0.006 off and does not, and 4.0 has no row at all.
    ASSERT_TRUE(table.SetInputData(g, 0, {0.996, 2.006, 3.004, 4.0}));
    EXPECT_EQ(table.CoefReg, 1.5);
    // Counts the two rows taken in, not the one that was already in the table.
    EXPECT_EQ(table.ValidValueRows, 2);
    ASSERT_EQ(table.count(), 3);
    EXPECT_EQ(table.Items(2).Depth, 0.996); // the list's depth, not the survey's
    EXPECT_EQ(table.Items(2).X0, 1);
    EXPECT_EQ(table.Items(2).X180, 4);
    EXPECT_EQ(table.Items(3).Depth, 3.004);
    EXPECT_EQ(table.Items(3).Y180, 12);

    // A missing reading at a depth that does match is no reason to drop the row; the other three
    // readings are kept.
    const int32_t h = AddGauge({MakeCorrectionSurvey(45000, {{1.0}, {1}, {M}, {7}, {10}})});
    auto missing = TakeIn(h, 0, {1.0});
    EXPECT_EQ(missing->Items(1).X180, M); // the missing reading stays missing
    EXPECT_EQ(missing->Items(1).X0, 1);
    EXPECT_EQ(missing->Items(1).y0, 7);

    CInclinoCorrectionTable untouched;
    // Indexes past the end or below 0, for the gauge as well as the survey, make the call return
    // false and leave both the rows and the coefficient alone.
    for (auto [gauge, survey] : {std::pair{5, 0}, {g, 1}, {g, -1}, {-1, 0}})
        EXPECT_FALSE(untouched.SetInputData(gauge, survey, {1.0}));
    EXPECT_EQ(untouched.count(), 0);
    EXPECT_EQ(untouched.CoefReg, 0.0);
}

TEST_F(CorrectionDataTableTest, SetInputDataReadsOnlyWhatTheSurveyHolds)
{
    InclinoSurvey shortArrays = MakeCorrectionSurvey(45000, {{1.0, 2.0}, {1, 2}, {3, 4}, {5, 6}, {7, 8}});
    shortArrays.RowCount = 30; // more than the arrays hold
    // With a single Y180 value just the first row is complete, so neither RowCount nor the longer
    // arrays may decide how far to read; depth 2.0 then yields no row.
    shortArrays.Y180.resize(1);
    InclinoGaugeRecord registered; // registered for loading on demand: no surveys held
    registered.SurveyCount = 3;
    // Has to be the first record in the store, because the check below addresses it as gauge 0.
    // Its SurveyCount of 3 must not be taken for surveys that can be read.
    InclinoModule::InclinoRecords.push_back(std::move(registered));
    const int32_t g = AddGauge({shortArrays});

    EXPECT_FALSE(CInclinoCorrectionTable().SetInputData(0, 0, {1.0}));
    auto table = TakeIn(g, 0, {1.0, 2.0});
    EXPECT_EQ(table->count(), 1);
}

// Level 0 is the reading as taken, 1 the drifted and 2 the twist-corrected one; an unknown level
// gives 0, not a missing value. GetCurrent takes the highest level that is present, so X0 goes
// from 3 to 2 to 1 as the upper levels are blanked.
TEST(CorrectionDataTableLevels, ReadingAtEachLevel)
{
    CInclinoCorrectedReadings row;
    row.X0 = 1;
    row.DriftedX0 = 2;
    row.NejireX0 = 3;
    row.Y180 = 4;
    EXPECT_EQ(row.GetX0(0), 1);
    EXPECT_EQ(row.GetX0(1), 2);
    EXPECT_EQ(row.GetX0(2), 3);
    EXPECT_EQ(row.GetX0(3), 0);
    EXPECT_EQ(row.GetX0(-1), 0);
    row.NejireX0 = M;
    EXPECT_EQ(row.GetCurrentX0(), 2);
    row.DriftedX0 = M;
    EXPECT_EQ(row.GetCurrentX0(), 1);
    EXPECT_EQ(row.GetCurrentY180(), 4);
    // Y0 was never given a twist-corrected value, so that level starts out missing instead of 0.
    EXPECT_EQ(row.GetY0(2), M);
}

TEST(CorrectionDataTableLevels, ClearRequestCloneAndEqual)
{
    CInclinoCorrectionTable table;
    auto row = std::make_unique<CInclinoCorrectionRow>();
    row->Depth = 1.0;
    row->X0 = 5;
    row->X180 = 3;
    row->y0 = 2;
    row->Y180 = 1;
    table.Add(std::move(row));
    table.RequestDriftY = true;
    table.ValidValueRows = 1;
    table.DriftedMark = true;
    // At this point only Y is requested: argument 2 answers true, while 0, the X axis, answers
    // false.
    EXPECT_TRUE(table.RequestDrift(2));
    EXPECT_FALSE(table.RequestDrift(0));
    table.RequestDriftX = true;
    // The shift is split between the two directions: an amount of 0.5 makes X0 5 + 0.25 = 5.25 and
    // Y180 1 − 0.25 = 0.75.
    table.ApplyShift(0, 0.5);
    table.ApplyShift(1, 0.5);
    CNejireHoseiTable twist;
    twist.Add(CNejireHoseiRow(1.0, 0.0, 0.0)); // the zero-point corrected readings as they are
    CInclinoCorrector::Nejire(table, twist);
    table.CalcHeni(table);
    EXPECT_EQ(table.Corrected(1).DriftedX0, 5.25);
    EXPECT_EQ(table.Corrected(1).DriftedY180, 0.75);
    EXPECT_EQ(table.Corrected(1).NejireX0, 5.25);

    // The copy takes over readings, corrected values, drift requests and shift amounts, but
    // ValidValueRows and DriftedMark start afresh.
    const auto clone = table.Clone();
    EXPECT_TRUE(clone->Equal(table));
    EXPECT_EQ(clone->Items(1).X0, 5.0); // the readings are copied, base and graph values not
    EXPECT_EQ(clone->Corrected(1).NejireY180, 0.75);
    EXPECT_EQ(table.BaseReadings(table)[0].X0, 5.25);
    EXPECT_EQ(clone->BaseReadings(table)[0].X0, M);
    EXPECT_EQ(clone->GraphValues(table)[0].X0, 0.0);
    EXPECT_EQ(clone->ValidValueRows, 0);
    EXPECT_FALSE(clone->DriftedMark);
    EXPECT_TRUE(clone->RequestDriftY);
    EXPECT_EQ(clone->ShiftAmountX, 0.5);

    clone->BaseSurveyDate = 44000;
    EXPECT_TRUE(clone->Equal(table)); // the table's own fields are not compared

    // Clears the Y axis alone: the X shift and the drifted X values stay. The changed Y values are
    // what make the table differ from its copy.
    table.ClearDrift(1);
    EXPECT_EQ(table.ShiftAmountY, M);
    EXPECT_EQ(table.Corrected(1).DriftedY0, M);
    EXPECT_EQ(table.ShiftAmountX, 0.5);
    EXPECT_EQ(table.Corrected(1).DriftedX0, 5.25);
    EXPECT_FALSE(clone->Equal(table));
    table.ClearNejire();
    EXPECT_EQ(table.Corrected(1).NejireX0, M);
    EXPECT_EQ(table.Corrected(1).NejireY180, M);

    // Depths are matched within a little less than 0.00001, so 1.000009 finds the row and 1.00001
    // does not. For a depth or row that does not exist the three look-ups differ: -1, a null
    // pointer and an exception.
    EXPECT_EQ(table.GetDepthIndex(1.000009), 1);
    EXPECT_EQ(table.GetDepthIndex(1.00001), -1);
    EXPECT_EQ(table.GetRowFromDepth(2.0), nullptr);
    EXPECT_THROW(table.Items(2), std::out_of_range);
}

// The corrections hold for the rows there were when they were made; a copy
// keeps them and its displacements, but not what was worked out on the way.
TEST(CorrectionDataTableLevels, CorrectionsHoldForTheRowsTheyWereMadeOn)
{
    const auto tableOf = [](int rows) {
        CInclinoCorrectionTable t;
        t.CoefReg = 1.0;
        t.RequestDriftX = true;
        for (int r = 1; r <= rows; ++r)
            t.Add(CInclinoCorrectionRow{0.5 * r, 1.0 * r, -1.0 * r, 0.5, -0.5});
        return t;
    };
    // The base gets a third row at 1.5 m, so the missing displacement checked below comes from the
    // row added late and not from a gap in the base.
    CInclinoCorrectionTable base = tableOf(3);
    CInclinoCorrectionTable t = tableOf(2);
    t.ApplyShift(0, 1.0);
    CNejireHoseiTable twist;
    // A half turn reverses the sign of a reading, which makes the effect easy to follow: X0 of row
    // 2 goes from 2.0 to 2.5 by the shift and to −2.5 by the twist.
    for (int r = 1; r <= 3; ++r)
        twist.Add(CNejireHoseiRow(0.5 * r, 180.0, 180.0));
    CInclinoCorrector::Nejire(t, twist);
    t.CalcHeni(base);
    // Added after shift, twist and displacements have been worked out; it must show missing values
    // at each stage without disturbing the two rows before it.
    t.Add(CInclinoCorrectionRow{1.5, 3.0, -3.0, 0.5, -0.5});
    EXPECT_EQ(t.Corrected(2).DriftedX0, 2.5);
    EXPECT_EQ(t.Corrected(2).NejireX0, -2.5);
    EXPECT_EQ(t.Corrected(3).DriftedX0, M);
    EXPECT_EQ(t.Corrected(3).NejireX0, M);
    const auto heni = t.Displacements(base);
    EXPECT_NE(heni[1].KukanHeniX, M);
    EXPECT_EQ(heni[2].KukanHeniX, M);
    EXPECT_EQ(t.BaseReadings(base)[2].X0, M);

    const auto copy = t.Clone();
    EXPECT_EQ(copy->Corrected(2).NejireX180, t.Corrected(2).NejireX180);
    EXPECT_EQ(copy->Displacements(base)[1].RuisekiHeniX, heni[1].RuisekiHeniX);
    EXPECT_EQ(copy->BaseReadings(base)[0].X0, M);
    EXPECT_EQ(copy->GraphValues(base)[0].X0, 0.0);

    // The new row has the depth and position of the old first row, so a correction left behind by
    // Clear would show up here.
    t.Clear();
    t.Add(CInclinoCorrectionRow{0.5, 1.0, -1.0, 0.5, -0.5});
    EXPECT_EQ(t.Corrected(1).DriftedX0, M);
    EXPECT_EQ(t.Corrected(1).NejireX0, M);
    EXPECT_EQ(t.Displacements(base)[0].KukanHeniX, M);
}

// Exact zeros are expected, since equal numbers are subtracted. The coefficient 1.3 has no effect
// on the base readings, which come back as they were taken.
TEST_F(CorrectionDataTableTest, OwnBaseGivesZeroEverywhere)
{
    const int32_t g = AddGauge({MakeCorrectionSurvey(45000, LinearColumns(10.0, 0.3), 1.3)});
    const auto depths = DepthsFrom(0.5, 10.0, 0.5);
    auto table = TakeIn(g, 0, depths);
    table->CalcHeni(*table);
    const auto shares = table->CalcDirectionShares(*table);
    const auto bases = table->BaseReadings(*table);
    const auto graph = table->GraphValues(*table);
    const auto heni = table->Displacements(*table);
    for (int i = 1; i <= table->count(); ++i) {
        const CInclinoCorrectionRow& r = table->Items(i);
        const CInclinoDisplacements& h = heni[size_t(i - 1)];
        const CInclinoDirectionShares& s = shares[size_t(i - 1)];
        const CInclinoDirectionValues& g = graph[size_t(i - 1)];
        for (double v : {h.KukanHeniX, h.RuisekiHeniY, s.KukanX0, s.RuisekiX180, g.X0, g.Y180})
            EXPECT_EQ(v, 0.0) << r.Depth;
        EXPECT_EQ(bases[size_t(i - 1)].X0, r.X0);
    }
}

// The sections are (X0 − X180) / 2 less the base tilt, and the cumulative values add them from the
// bottom up. From row 3 to row 1 the sections are 0, −0.5 and 0.5, so the sums are 0, −0.5 and 0.
// In row 1 the 0° share is 4/2 − 1 = 1 and the 180° share −(−1/2 + 1) = −0.5, together again 0.5.
TEST_F(CorrectionDataTableTest, DisplacementAgainstABaseWithItsOwnCoefficient)
{
    SurveyColumns base{{1.0, 1.5, 2.0}, {1, 1, 1}, {-1, -1, -1}, {0, 0, 0}, {0, 0, 0}};
    SurveyColumns target{{1.0, 1.5, 2.0}, {4, 2, 2}, {-1, -1, -2}, {1, 0, 0}, {0, 0, 0}};
    const int32_t g = AddGauge({MakeCorrectionSurvey(44000, base, 2.0), MakeCorrectionSurvey(45000, target, 1.0)});
    auto b = TakeIn(g, 0, {1.0, 1.5, 2.0});
    auto t = TakeIn(g, 1, {1.0, 1.5, 2.0});
    t->CalcHeni(*b);
    const auto shares = t->CalcDirectionShares(*b);
    const auto bases = t->BaseReadings(*b);
    const auto heni = t->Displacements(*b);

    // Base readings are doubled: base tilt (2·1 − 2·(−1))/2 = 2 at every depth.
    const struct {
        int row;
        double kukan, kukan0, kukan180, ruiseki;
    } rows[] = {
        {3, (2 + 2) / 2.0 - 2, 2 / 2.0 - 1, -(-2 / 2.0 + 1), 0.0},
        {2, (2 + 1) / 2.0 - 2, 2 / 2.0 - 1, -(-1 / 2.0 + 1), -0.5},
        {1, (4 + 1) / 2.0 - 2, 4 / 2.0 - 1, -(-1 / 2.0 + 1), 0.0},
    };
    for (const auto& c : rows) {
        const CInclinoDisplacements& r = heni[size_t(c.row - 1)];
        const CInclinoDirectionShares& s = shares[size_t(c.row - 1)];
        EXPECT_DOUBLE_EQ(r.KukanHeniX, c.kukan) << c.row;
        EXPECT_DOUBLE_EQ(s.KukanX0, c.kukan0) << c.row;
        EXPECT_DOUBLE_EQ(s.KukanX180, c.kukan180) << c.row;
        EXPECT_DOUBLE_EQ(s.KukanX0 + s.KukanX180, r.KukanHeniX) << c.row;
        EXPECT_DOUBLE_EQ(r.RuisekiHeniX, c.ruiseki) << c.row;
        // The coefficient 2 goes into the displacement but not into the base readings, which stay
        // at 1.0.
        EXPECT_EQ(bases[size_t(c.row - 1)].X0, 1.0) << c.row;
    }
    EXPECT_DOUBLE_EQ(heni[0].KukanHeniY, 0.5);
}

TEST_F(CorrectionDataTableTest, BaseWithoutARowCutsTheCumulativeValuesAbove)
{
    SurveyColumns base = LinearColumns(20.0, 0.1);
    const size_t at12 = 23; // 12.0 m
    ASSERT_EQ(base.depth[at12], 12.0);
    // 12.3 is too far from both 12.0 and 12.5 to be taken for either, so the base table ends up
    // without a 12.0 m row while the target keeps its own.
    base.depth[at12] = 12.3;
    const int32_t g = AddGauge({MakeCorrectionSurvey(44000, base), MakeCorrectionSurvey(45000, LinearColumns(20.0, 0.2))});
    const auto depths = DepthsFrom(0.5, 20.0, 0.5);
    auto b = TakeIn(g, 0, depths);
    auto t = TakeIn(g, 1, depths);
    t->CalcHeni(*t); // first against a base that has 12.0 m
    // Makes sure that there was a value to lose; otherwise the last check of this test would pass
    // without proving anything.
    ASSERT_NE(t->BaseReadings(*t)[size_t(t->GetDepthIndex(12.0) - 1)].X0, M);
    t->CalcHeni(*b);
    const auto shares = t->CalcDirectionShares(*b);
    const auto graph = t->GraphValues(*b);
    const auto bases = t->BaseReadings(*b);
    const auto heni = t->Displacements(*b);
    for (int i = 1; i <= t->count(); ++i) {
        const CInclinoCorrectionRow& r = t->Items(i);
        // Sums start at the bottom, so the gap at 12.0 m spoils that row and those above it, while
        // the deeper rows keep their values.
        if (r.Depth <= 12.0) {
            EXPECT_EQ(heni[size_t(i - 1)].RuisekiHeniX, M) << r.Depth;
            EXPECT_EQ(shares[size_t(i - 1)].RuisekiX0, M) << r.Depth;
            EXPECT_EQ(graph[size_t(i - 1)].X0, M) << r.Depth;
        } else {
            EXPECT_NE(heni[size_t(i - 1)].RuisekiHeniX, M) << r.Depth;
            EXPECT_NE(graph[size_t(i - 1)].Y180, M) << r.Depth;
        }
    }
    EXPECT_EQ(heni[size_t(t->GetDepthIndex(12.0) - 1)].KukanHeniX, M);
    // No base row to read: nothing of the earlier base stays.
    EXPECT_EQ(bases[size_t(t->GetDepthIndex(12.0) - 1)].X0, M);
}

TEST_F(CorrectionDataTableTest, TrendComesFromTheRowsLessThanFiveMetresAboveTheBottom)
{
    // Only the rows from 15.5 m down have a 0° share; the trend is their mean.
    SurveyColumns base = LinearColumns(20.0, 0.0);
    SurveyColumns target = base;
    for (size_t i = 0; i < target.depth.size(); ++i) {
        // The rows from 15.5 m to 20.0 m are ten, and 0.2 in X0 gives a share of 0.2 / 2 = 0.1 in
        // each. The row at 15.0 m lies exactly 5 m above the bottom and must stay out; its share
        // of 50 would swamp the mean.
        if (target.depth[i] >= 15.5)
            target.x0[i] += 0.2; // KukanX0 = 0.1 in the ten bottom rows
        else if (target.depth[i] == 15.0)
            target.x0[i] += 100.0; // would change the trend if it were counted
    }
    const int32_t g = AddGauge({MakeCorrectionSurvey(44000, base), MakeCorrectionSurvey(45000, target)});
    const auto depths = DepthsFrom(0.5, 20.0, 0.5);
    auto b = TakeIn(g, 0, depths);
    auto t = TakeIn(g, 1, depths);
    t->CalcHeni(*b);
    const double tX = (0.1 - 0.0) / 2; // (ΣKukanX0/n − ΣKukanX180/n)/2 over ten rows
    const int n = t->count();
    const auto shares = t->CalcDirectionShares(*b);
    const auto graph = t->GraphValues(*b);
    for (int k = 1; k <= n; ++k) {
        // k counts rows from the bottom, starting at 1. The trend of 0.05 is taken off the 0° sum
        // k times and added to the 180° sum k times; in the bottom row that leaves 0.1 − 0.05 =
        // 0.05.
        const CInclinoCorrectionRow& r = t->Items(n - k + 1);
        const CInclinoDirectionShares& s = shares[size_t(n - k)];
        const CInclinoDirectionValues& g = graph[size_t(n - k)];
        EXPECT_NEAR(g.X0, s.RuisekiX0 - k * tX, 1e-12) << r.Depth;
        EXPECT_NEAR(g.X180, s.RuisekiX180 + k * tX, 1e-12) << r.Depth;
        EXPECT_NEAR(g.Y0, s.RuisekiY0, 1e-12) << r.Depth;
    }
    EXPECT_NEAR(graph.back().X0, 0.1 - tX, 1e-12);
}

TEST_F(CorrectionDataTableTest, MissingReadingsGiveMissingDisplacementsNeverNumbers)
{
    SurveyColumns target = LinearColumns(3.0, 0.1);
    // The deepest row is the start of the cumulative sum, so one missing X180 there makes the X
    // sums missing over the whole depth. Its 0° share needs X0 alone and stays 0, and the Y axis
    // is untouched.
    target.x180[5] = M; // the deepest row
    const int32_t g = AddGauge({MakeCorrectionSurvey(44000, LinearColumns(3.0, 0.1)), MakeCorrectionSurvey(45000, target)});
    const auto depths = DepthsFrom(0.5, 3.0, 0.5);
    auto b = TakeIn(g, 0, depths);
    auto t = TakeIn(g, 1, depths);
    t->CalcHeni(*b);
    const auto shares = t->CalcDirectionShares(*b);
    const auto graph = t->GraphValues(*b);
    const auto heni = t->Displacements(*b);
    EXPECT_EQ(heni.back().KukanHeniX, M);
    EXPECT_EQ(shares.back().KukanX180, M);
    EXPECT_EQ(shares.back().KukanX0, 0.0);
    for (int i = 1; i <= t->count(); ++i) {
        const CInclinoDisplacements& r = heni[size_t(i - 1)];
        const CInclinoDirectionValues& gr = graph[size_t(i - 1)];
        EXPECT_EQ(r.RuisekiHeniX, M);
        EXPECT_EQ(gr.X0, M); // the trend has a missing share
        EXPECT_EQ(gr.Y0, 0.0);
        for (double v : {r.KukanHeniX, shares[size_t(i - 1)].RuisekiX0, gr.X180, gr.Y180})
            EXPECT_FALSE(std::isnan(v));
    }

    // A table without rows gives empty vectors, not one missing entry, so callers cannot take
    // front() or back() for granted.
    CInclinoCorrectionTable empty;
    empty.CalcHeni(*b); // nothing to compute
    EXPECT_EQ(empty.count(), 0);
    EXPECT_TRUE(empty.CalcDirectionShares(*b).empty());
    EXPECT_TRUE(empty.GraphValues(*b).empty());
    EXPECT_TRUE(empty.BaseReadings(*b).empty());

    t->ClearHeni(); // nothing derived from cleared displacements stays
    for (const CInclinoDirectionValues& v : t->GraphValues(*b))
        EXPECT_EQ(v.X0, M);
    for (const CInclinoDirectionValues& v : t->BaseReadings(*b))
        EXPECT_EQ(v.Y180, M);
}

// The first row within reach wins, not the nearest: depth 1.002 takes row 1 at 1.0 although row 2
// at 1.003 is closer, and two depths may share one row. A missing depth among the rows must not
// end the search for the ones after it.
TEST_F(CorrectionDataTableTest, EachDepthTakesTheFirstRowNearItWhateverTheOrderOfTheRows)
{
    struct Case {
        const char* what;
        std::vector<double> rows;
        std::vector<double> depths;
        std::vector<double> takenRows; // by the row's X0, which is its place from 1
    };
    const Case cases[] = {
        {"rows in order, two near one depth", {1.0, 1.003, 2.0, 3.0}, {1.0, 1.002, 2.0, 2.5, 3.0}, {1, 1, 3, 4}},
        {"rows out of order", {2.0, 1.0, 1.003, 3.0}, {1.0, 2.0, 3.0}, {2, 1, 4}},
        {"a missing depth first", {M, 1.0, 2.0}, {1.0, 2.0}, {2, 3}},
        {"a missing depth between", {1.0, M, 2.0}, {1.0, 2.0}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurveyColumns columns;
        columns.depth = c.rows;
        // X0 holds the row's own number, so the values read back tell which row was taken.
        for (size_t r = 0; r < c.rows.size(); ++r)
            columns.x0.push_back(double(r + 1));
        columns.x180 = columns.y0 = columns.y180 = columns.x0;
        const int32_t g = AddGauge({MakeCorrectionSurvey(45000, columns)});
        auto table = TakeIn(g, 0, c.depths);
        std::vector<double> taken;
        for (int i = 1; i <= table->count(); ++i)
            taken.push_back(table->Items(i).X0);
        EXPECT_EQ(taken, c.takenRows);
    }
}

TEST(CorrectionDepthIndexTest, LookUpsInAnyOrderFindTheFirstRowOfTheDepth)
{
    // Rows out of depth order, two of one depth, one a hair off another.
    CInclinoCorrectionTable table;
    // Depth 2.0 stands in rows 1 and 4 and must give 1. Asking for 3.000005 gives row 3, not the
    // exact match in row 5, since 3.0 is near enough and comes first.
    for (double depth : {2.0, 1.0, 3.0, 2.0, 3.000005, 4.0}) {
        auto row = std::make_unique<CInclinoCorrectionRow>();
        row->Depth = depth;
        table.Add(std::move(row));
    }
    // Built once for the whole run of questions, so an answer that depended on the previous
    // question would show up in the jumps below.
    const CorrectionDepthIndex index(table);
    // Walking down, walking up, jumping, asking twice and asking for no row.
    const std::pair<double, int> asked[] = {{1.0, 2}, {2.0, 1}, {3.0, 3}, {4.0, 6}, {4.0, 6}, {3.0, 3},
                                            {2.0, 1}, {1.0, 2}, {3.000005, 3}, {1.5, -1}, {2.0, 1}, {5.0, -1},
                                            {4.0, 6}, {M, -1}, {0.0, -1}, {1.0, 2}};
    for (const auto& [depth, row] : asked)
        EXPECT_EQ(index.Find(depth), row) << depth;
}
