/*
 * Puts the depth look-up, and the calculations built on it, through input that ordinary surveys
 * rarely hold. DepthRowIndex is first compared with the stores' own FindDepthRow, and its answers
 * by position or by guess with its plain Find. Long surveys with rows out of order then go through
 * the inclinometer's cumulative profile. Finally overflowing values and false counts are loaded
 * into the three instruments and swept by ExpectOnlyFiniteOrMissing. Gauges live in global tables
 * that the fixture empties around a test, which is why the tests can write gauge index 0 outright.
 */
#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/detail/DepthRowIndex.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/pipestrain/DistModule.h"

#include <algorithm>
#include <limits>
#include <random>

using namespace DepthCalcFixtures;
using namespace CalcDataLibrary;

namespace {

class DepthCalcRobustnessTest : public DepthCalcTest {};

// Depths that make a look-up hard: duplicates, rows out of order, missing,
// NaN and infinite depths, values on the edge of the tolerance.
std::vector<double> AwkwardDepths(std::mt19937& rng, int32_t n, bool ascending)
{
    std::uniform_int_distribution<int> pick(0, 99);
    std::vector<double> depths;
    double d = -0.5;
    for (int32_t i = 0; i < n; ++i) {
        const int k = pick(rng);
        if (ascending) {
            // Steps run from 1 to 7 mm: k = 13 gives 13 % 7 = 6 and so 7 mm. Neighbours often lie
            // closer than the tolerance of about 5 mm probed below, so several rows can answer one
            // depth and the index has to return the same one as the stores.
            d += 0.001 * (1 + k % 7);
            depths.push_back(d);
        } else if (k < 5) {
            depths.push_back(M);
        } else if (k < 7) {
            depths.push_back(std::numeric_limits<double>::quiet_NaN());
        } else if (k < 8) {
            depths.push_back(std::numeric_limits<double>::infinity());
        } else if (k < 20 && !depths.empty()) {
            // Repeats an earlier row shifted by -4, 0 or +4 mm: k = 9 gives 9 % 3 - 1 = -1 and so
            // -4 mm, k = 10 an exact duplicate. The check for an empty list above keeps the modulo
            // from dividing by zero on the first row.
            depths.push_back(depths[size_t(pick(rng)) % depths.size()] + (k % 3 - 1) * 0.004);
        } else {
            // A draw of 0 to 99 becomes a depth from -1 to 3.95 in 5 cm steps; 30 gives 0.5.
            depths.push_back(std::round((pick(rng) * 0.05 - 1) * 1000) / 1000);
        }
    }
    return depths;
}

TEST_F(DepthCalcRobustnessTest, IndexedLookupFindsTheSameRowAsTheStores)
{
    std::mt19937 rng(20260);
    std::uniform_real_distribution<double> wanted(-1.2, 5.2);
    // Sizes grow from 1 row to 414, and every third round is ascending, so both rising and
    // unordered lists are met at small and large sizes.
    for (int round = 0; round < 60; ++round) {
        const bool ascending = round % 3 == 0;
        const int32_t n = 1 + round * 7;
        const std::vector<double> depths = AwkwardDepths(rng, n, ascending);
        // Without this the new gauges would be appended, and index 0 below would still mean those
        // of the first round.
        ClearTables();
        InclinoSurvey inclino;
        inclino.RowCount = int16_t(n);
        inclino.Depth = WithSpare(depths);
        // The braces copy the survey into the gauge, so inclino.Depth is still filled when the
        // index is built from it below.
        AddInclinoGauge({inclino});
        DistSurvey dist;
        dist.RowCount = int16_t(n);
        dist.Depth = WithSpare(depths);
        AddDistGauge({dist});
        StratumSurvey layers;
        layers.RowCount = int16_t(n);
        layers.Depth = WithSpare(depths);
        AddStratumGauge({layers}, 0);

        // Five fixed queries come first, then three for each row: its depth, 4.9 mm above it and 5
        // mm below it. The guess arithmetic further down counts on this layout.
        std::vector<double> queries{M, 0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity()};
        for (int32_t r = 0; r < n; ++r) {
            queries.push_back(depths[size_t(r)]);
            queries.push_back(depths[size_t(r)] + 0.0049);
            queries.push_back(depths[size_t(r)] - 0.005);
        }
        for (int q = 0; q < 200; ++q)
            queries.push_back(std::round(wanted(rng) * 1000) / 1000);
        DepthRowIndex within;
        // n leaves out the spare element that WithSpare put after the rows, which must not be
        // found as a row.
        within.Build(inclino.Depth, n, DepthRowIndex::Match::WithinTolerance);
        DepthRowIndex exact;
        exact.Build(layers.Depth, n, DepthRowIndex::Match::Exact);
        for (int32_t r = -1; r <= n; ++r) {
            // The loop also asks for rows -1 and n. They have no depth, so FindOwn has to answer
            // them as Find answers NaN.
            const double own = r >= 0 && r < n ? depths[size_t(r)] : std::numeric_limits<double>::quiet_NaN();
            ASSERT_EQ(within.FindOwn(r), within.Find(own)) << round << " " << r;
            ASSERT_EQ(exact.FindOwn(r), exact.Find(own)) << round << " " << r;
        }
        for (size_t q = 0; q < queries.size(); ++q) {
            const double query = queries[q];
            // The inclinometer and pipe strain stores accept a depth within the tolerance, the
            // multi-layer store only an equal one, hence the two indexes.
            ASSERT_EQ(within.Find(query), InclinoModule::FindDepthRow(query, 0, 0)) << round << " " << query;
            ASSERT_EQ(within.Find(query), DistModule::FindDepthRow(query, 0, 0)) << round << " " << query;
            ASSERT_EQ(exact.Find(query), StratumModule::FindDepthRow(query, 0, 0)) << round << " " << query;
            // A guess, right (the row the query was made from) or wrong, never changes the answer.
            const int32_t from = q >= 5 ? int32_t(q - 5) / 3 : -1;
            // Query 11 belongs to row (11 - 5) / 3 = 2. The fixed queries give -1 and the random
            // ones n or more, so guesses outside the table are tried as well.
            for (const int32_t guess : {from - 1, from, from + 1, 0, n - 1, n}) {
                ASSERT_EQ(within.FindNear(query, guess), within.Find(query)) << round << " " << query << " " << guess;
                ASSERT_EQ(exact.FindNear(query, guess), exact.Find(query)) << round << " " << query << " " << guess;
            }
        }
    }
}

// Rows answered by position: a survey's own depths, and those of another
// survey for as many leading rows as the two share.
TEST_F(DepthCalcRobustnessTest, RowsAnsweredByPositionAreThoseTheSearchFinds)
{
    using Match = DepthRowIndex::Match;
    // aligned is the number of leading rows of other that may be answered by their position. A
    // depth merely within the tolerance ends the run: 1.503 against 1.5 stops it at 2. A list in
    // which a row's own depth finds an earlier row, or which does not rise, gives 0 as a whole.
    const struct {
        std::vector<double> depths;
        Match match;
        std::vector<double> other;
        int32_t aligned;
    } cases[] = {
        {{0.5, 1.0, 1.5, 2.0}, Match::WithinTolerance, {0.5, 1.0, 1.5, 2.0, 2.5}, 4},
        {{0.5, 1.0, 1.5, 2.0}, Match::WithinTolerance, {0.5, 1.0, 1.503, 2.0}, 2},
        {{0.5, 1.0, 1.5, 2.0}, Match::WithinTolerance, {0.5, 1.0}, 2},
        {{0.5, 0.503, 1.0}, Match::WithinTolerance, {0.5, 0.503, 1.0}, 0}, // 0.503 finds row 0 first
        {{1.0, 0.5, 1.5}, Match::WithinTolerance, {1.0, 0.5, 1.5}, 0},     // not rising: searched
        {{0.5, M, 1.5}, Match::WithinTolerance, {0.5, M, 1.5}, 0},
        {{1.0, 1.001, 1.002}, Match::Exact, {1.0, 1.001, 1.002}, 3},
        {{1.0, 1.001, 1.002}, Match::Exact, {1.0, 1.0015, 1.002}, 1},
        {{}, Match::WithinTolerance, {0.5}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.depths.size() << " rows, " << c.other.size() << " asked");
        DepthRowIndex index;
        index.Build(c.depths, int32_t(c.depths.size()), c.match);
        EXPECT_EQ(index.AlignedRows(c.other.data(), int32_t(c.other.size())), c.aligned);
        for (int32_t r = 0; r < int32_t(c.other.size()); ++r) {
            if (r < c.aligned) {
                // The guess -1 names no row, so the answer does not lean on a hint that happens to
                // be right.
                EXPECT_EQ(index.FindNear(c.other[size_t(r)], -1), r) << r;
            }
            // other may be longer than depths, so this guards the access below. Rows that are not
            // aligned count too: row 1 of {0.5, 0.503, 1.0} has to give row 0, as the search does.
            if (r < int32_t(c.depths.size())) {
                EXPECT_EQ(index.FindOwn(r), index.Find(c.depths[size_t(r)])) << r;
            }
        }
    }
}

TEST_F(DepthCalcRobustnessTest, ProfilesOfLongSurveysGoByDepthWhateverTheRowOrder)
{
    // 300 rows; the target holds them in reverse order and one survey
    // shuffled, so every look-up goes through the index.
    const int32_t n = 300;
    std::vector<ReadingRow> base;
    std::vector<ReadingRow> target;
    for (int32_t i = 0; i < n; ++i) {
        base.push_back({0.5 * (i + 1), 0, 0, 0, 0});
        // A tilt is half the difference of a reading pair, so these rows have 0.001 in X and 0.002
        // in Y against a base of zero.
        target.push_back({0.5 * (n - i), 0.002, 0, 0.004, 0});
    }
    std::vector<ReadingRow> shuffled = target;
    // The order std::shuffle produces can differ between standard libraries. The expected values
    // do not depend on it, because all target rows hold the same readings.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(5));
    const int32_t g = AddInclinoGauge({Inclino(base), Inclino(target), Inclino(shuffled)});
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> sx;
    std::vector<double> sy;
    CalcInclinoCumulative(g, 1, 0, x, y, -1, 0);
    CalcInclinoCumulative(g, 2, 0, sx, sy, -1, -1);
    for (int32_t r = 0; r < n; ++r) {
        // The sum at row r takes in the rows from r to the last by position: 0.001 at row 299, 0.3
        // at row 0. A depth not found in the base would leave its share out and show up here.
        EXPECT_NEAR(x[size_t(r)], 0.001 * (n - r), 1E-9) << r;
        EXPECT_NEAR(y[size_t(r)], 0.002 * (n - r), 1E-9) << r;
        EXPECT_NEAR(sx[size_t(r)], x[size_t(r)], 1E-9) << r;
    }
}

// Runs every routine of the three instruments over gauge 0 and checks that
// each result is MissingValue or a finite number.
void ExpectOnlyFiniteOrMissing(int32_t surveys)
{
    auto check = [](double v, const char* what) {
        // NaN fails both halves of the condition, since it equals nothing and is not finite.
        EXPECT_TRUE(v == M || std::isfinite(v)) << what << " gave " << v;
    };
    auto checkAll = [&](const std::vector<double>& values, const char* what) {
        for (double v : values)
            check(v, what);
    };
    std::vector<double> x;
    std::vector<double> y;
    double a = 0;
    double b = 0;
    int32_t row = 0;
    // Both loops start one before the first survey and end one past the number given, so survey
    // numbers out of range are part of the sweep.
    for (int32_t t = -1; t <= surveys; ++t) {
        for (int32_t s = -1; s <= surveys; ++s) {
            for (double depth : {1.0, 2.0, 3.0, M}) {
                for (int16_t axis : {int16_t(0), int16_t(1)}) {
                    check(CalcInclinoTilt(0, t, depth, axis, a, b), "tilt");
                    check(CalcInclinoTiltChange(0, s, t, depth, axis), "tilt change");
                    check(CalcTaoreHoseiAmount(0, s, t, axis, -1, depth), "correction amount");
                    check(CalcDistStrain(0, t, depth, axis, a, b, 0), "strain");
                    check(CalcDistStrainChange(0, s, t, depth, axis, -1), "strain change");
                }
                check(GetInclinoReadingOrPrevious(0, t, s, depth, 5), "reading");
                CalcInclinoCumulativeAtDepth(0, t, s, depth, a, b, -1, -1);
                check(a, "cumulative at depth");
                CalcInclinoIntervalAtDepth(0, t, s, depth, a, b, -1, 0);
                check(a, "interval at depth");
                CalcDistCumulativeAtDepth(0, t, s, depth, a, b, -1, -1);
                check(b, "strain cumulative at depth");
                CalcDistIntervalAtDepth(0, t, s, depth, a, b, -1, -1);
                check(b, "strain interval at depth");
                check(GetStratumValueOrPrevious(0, t, s, depth), "layer value");
                // Set anew for each call and close to the largest double, about 1.8E308: adding a
                // layer value of 1.7E308 would overflow to infinity.
                double running = 1E308;
                AccumulateStratumValue(0, t, s, depth, running, -1, row, a);
                check(running, "running layer value");
            }
            for (int16_t usePrevious : {int16_t(0), int16_t(-1)}) {
                CalcInclinoCumulative(0, t, s, x, y, -1, usePrevious);
                checkAll(x, "cumulative");
                CalcInclinoInterval(0, t, s, x, y, -1, usePrevious);
                checkAll(y, "interval");
                CalcInclinoIntervalDiff(0, t, s, x, y, -1, usePrevious);
                checkAll(x, "interval difference");
                CalcInclinoChangeSincePrevious(0, t, s, x, y, 0, -1, usePrevious);
                checkAll(x, "change since previous");
                CalcDistCumulative(0, t, s, x, y, -1, usePrevious);
                checkAll(x, "strain cumulative");
                CalcDistIntervalDiff(0, t, s, x, y, -1, usePrevious);
                checkAll(y, "strain interval difference");
                CalcStratumCumulative(0, t, x, usePrevious);
                checkAll(x, "layer cumulative");
                // The base difference takes a running profile of the same size as the base profile
                // and may change it, so it gets a copy of x. The interval below then works on the
                // running profile as that call left it.
                std::vector<double> running = x;
                CalcStratumBaseDiffProfile(0, t, s, x, running, y, usePrevious);
                checkAll(y, "layer base difference");
                checkAll(running, "layer running profile");
                CalcStratumIntervalProfile(0, t, running, y);
                checkAll(y, "layer interval");
            }
        }
    }
}

TEST_F(DepthCalcRobustnessTest, ExtremeAndNonNumberValuesGiveMissingNeverInfinityOrNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The values are finite or not by themselves, but the differences overflow too: 1.7E308 -
    // (-1.7E308) exceeds the double range. 1E300 fits, yet its product with the coefficient 1E10
    // does not.
    const std::vector<ReadingRow> wild = {
        {1.0, 1.7E308, -1.7E308, nan, 0.0}, {2.0, inf, 0.0, 1E308, -1E308}, {3.0, 1E300, 0.0, 5.0, 1.0}};
    const std::vector<ReadingRow> tame = {{1.0, 1.0, 0.0, 1.0, 0.0}, {2.0, -1.7E308, 1.7E308, 1, 0}, {3.0, 2.0, 0.0, 1, 0}};
    AddInclinoGauge({Inclino(tame, 1.0, 1.0), Inclino(wild, 1E10, 1.0), Inclino(tame, nan, nan)}, -1, -1);
    AddDistGauge({Dist(tame), Dist(wild, 1E10), Dist(tame, inf)});
    // In increment mode the surveys are added up, so 1.7E308 at 1 m in two of them overflows in
    // the sum although either value is finite.
    AddStratumGauge({Stratum({{1.0, 1.7E308}, {2.0, nan}, {nan, 1.0}, {3.0, -1.7E308}}),
                     Stratum({{1.0, 1.7E308}, {2.0, inf}, {3.0, -1.7E308}}),
                     Stratum({{1.0, M}, {2.0, 1.0}, {3.0, -1.7E308}})},
                    Increments);
    ExpectOnlyFiniteOrMissing(3);
}

TEST_F(DepthCalcRobustnessTest, CountsBeyondTheArraysAreNotFollowed)
{
    // Row counts above the arrays' sizes, readings shorter than the depths,
    // a survey count above the surveys held (a gauge not yet loaded).
    InclinoSurvey s = Inclino({{1.0, 2.0, 0.0, 2.0, 0.0}, {2.0, 2.0, 0.0, 2.0, 0.0}});
    // The arrays hold three elements, two rows and the spare, so following this count would read
    // far past their ends.
    s.RowCount = 30000;
    s.X180.resize(1);
    s.Y0.clear();
    InclinoSurvey later = s;
    later.X0 = {6.0, 6.0, M};
    AddInclinoGauge({s, later});
    // Set after AddInclinoGauge, which writes the true number of surveys itself.
    InclinoModule::InclinoRecords[0].SurveyCount = 1000;
    DistSurvey d = Dist({{1.0, 2.0, 0.0}, {2.0, 2.0, 0.0}});
    d.RowCount = 500;
    d.XN.resize(1);
    AddDistGauge({d, d});
    DistModule::DistGauges[0].SurveyCount = 70;
    StratumSurvey m = Stratum({{1.0, 2.0}, {2.0, 3.0}});
    m.RowCount = 200;
    m.Value.resize(1);
    AddStratumGauge({m, m, m}, Increments);
    StratumModule::StratumRecords[0].SurveyCount = 9;
    // The sweep reaches survey 4, which the raised counts allow but no gauge holds.
    ExpectOnlyFiniteOrMissing(4);

    std::vector<double> x;
    std::vector<double> y;
    CalcInclinoCumulative(0, 1, 0, x, y, -1, 0);
    // The depth array has three elements, so three rows are taken, and a profile has one entry
    // more than its rows.
    ASSERT_EQ(x.size(), 4u) << "rows bounded by the depth array";
    // Row 0 is (6 - 0) / 2 - (2 - 0) / 2 = 2. Missing rows add nothing to the sum and stay missing
    // themselves.
    ExpectProfile(x, {2.0, M, M}, "the row without X180 is missing");
    CalcStratumCumulative(0, 2, x, 0);
    // Three surveys with an increment of 2 at 1 m add up to 6.
    ExpectProfile(x, {6.0, M, M}, "the row without a value is missing");

    // Gauges past the end of the tables read as gauges without surveys.
    CalcInclinoCumulative(5, 1, 0, x, y, -1, 0);
    // x still holds the longer profile from above, so size 1 shows that the call cut it down to a
    // profile of no rows.
    EXPECT_EQ(x.size(), 1u);
    CalcDistInterval(5, 1, 0, x, y, -1, 0);
    EXPECT_EQ(x.size(), 1u);
    CalcStratumCumulative(5, 1, x, 0);
    EXPECT_EQ(x.size(), 1u);
}

} // namespace
