// The profiles of a drawing pass over every survey of a pipe strain gauge,
// against a plain computation from the readings and against the calls of one
// profile each, on random readings with gaps followed from earlier surveys.

#include "DepthCalcFixtures.h"

#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/DistProfilePass.h"

#include <cmath>
#include <random>

using namespace DepthCalcFixtures;
using namespace CalcDataLibrary;

namespace {

class DistProfilePassTest : public DepthCalcTest {};

double Snapped(double v)
{
    return v != M && std::fabs(v) < 1E-8 ? 0.0 : v;
}

// The profiles as the readings define them, one survey and one row at a time.
struct PlainProfiles {
    const DistGaugeRecord& g;

    int32_t RowAt(int32_t s, double d) const
    {
        const DistSurvey& v = g.Surveys[size_t(s)];
        for (int32_t r = 0; r < v.RowCount; ++r)
            if (d != M && std::fabs(v.Depth[size_t(r)] - d) < 0.005)
                return r;
        return -1;
    }
    // Reading column 0 XN, 1 XR, 2 YN, 3 YR at the depth; with `follow`
    // a missing one comes from the nearest earlier survey down to `base`.
    double Reading(int32_t s, int32_t base, double d, int c, bool follow) const
    {
        for (int32_t i = s; i >= (follow ? base : s); --i) {
            const int32_t r = RowAt(i, d);
            if (r < 0)
                continue;
            const DistSurvey& v = g.Surveys[size_t(i)];
            const double x = (c == 0 ? v.XN : c == 1 ? v.XR : c == 2 ? v.YN : v.YR)[size_t(r)];
            if (x != M)
                return x;
        }
        return M;
    }
    double Strain(int32_t s, int32_t base, double d, int axis, bool follow) const
    {
        const double n = Reading(s, base, d, 2 * axis, follow);
        const double r = Reading(s, base, d, 2 * axis + 1, follow);
        return n == M || r == M ? M : g.Surveys[size_t(s)].Coefficient * (n - r) / 2;
    }
    // C(d): the change of the survey against its base at a base row's depth.
    double Change(int32_t s, int32_t base, double d, int axis, bool follow) const
    {
        if (RowAt(s, d) < 0)
            return M;
        const double a = follow ? Strain(s, base, d, axis, true) : Snapped(Strain(s, base, d, axis, false));
        const double b = Snapped(Strain(base, base, d, axis, false));
        return a == M || b == M ? M : follow ? a - b : Snapped(a - b);
    }
    // kind 0 interval, 1 summed from the deepest row, 2 less the next row below.
    std::vector<double> Profile(int kind, int32_t s, int32_t base, int axis, bool follow) const
    {
        const DistSurvey& b = g.Surveys[size_t(base)];
        std::vector<double> out(size_t(b.RowCount), M);
        double sum = 0, below = 0;
        for (int32_t r = b.RowCount - 1; r >= 0; --r) {
            const double c = Change(s, base, b.Depth[size_t(r)], axis, follow);
            if (c == M)
                continue;
            if (kind == 0) {
                out[size_t(r)] = Snapped(c);
            } else if (kind == 1) {
                sum += c;
                out[size_t(r)] = Snapped(sum);
            } else {
                out[size_t(r)] = Snapped(Snapped(c) - below);
                below = Snapped(c);
            }
        }
        return out;
    }
};

// Surveys of RandomReadingRows (XN at 5 m never read), random coefficients.
int32_t RandomGauge(int32_t surveys)
{
    std::mt19937 random(60);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<DistSurvey> all;
    for (int32_t s = 0; s < surveys; ++s) {
        const std::vector<ReadingRow> rows = RandomReadingRows(random, s);
        all.push_back(Dist(rows, 0.5 + unit(random)));
    }
    return AddDistGauge(std::move(all));
}

TEST_F(DistProfilePassTest, APassOverEverySurveyGivesThePlainProfilesAndThoseOfSingleCalls)
{
    constexpr int32_t surveys = 60;
    const int32_t g = RandomGauge(surveys);
    const PlainProfiles plain{DistModule::DistGauges[size_t(g)]};
    using Call = void (*)(int32_t, int32_t, int32_t, std::vector<double>&, std::vector<double>&, int16_t, int16_t);
    const Call single[] = {CalcDistInterval, CalcDistCumulative, CalcDistIntervalDiff};
    // Pattern B: one base; pattern A: the base of each survey's period.
    for (bool oneBase : {true, false}) {
        for (int16_t usePrevious : {-1, 0}) {
            DistProfilePass pass(g);
            for (int32_t s = 0; s < surveys; ++s) {
                const int32_t base = oneBase ? 0 : s / 20 * 20;
                for (int kind = 0; kind < 3; ++kind) {
                    for (int16_t selector : {-1, 0, 1}) {
                        SCOPED_TRACE(testing::Message() << "survey " << s << " base " << base << " kind " << kind
                                                        << " selector " << selector << " follow " << usePrevious);
                        std::vector<double> px, py, cx, cy;
                        if (kind == 0)
                            pass.Interval(s, base, px, py, selector, usePrevious);
                        else if (kind == 1)
                            pass.Cumulative(s, base, px, py, selector, usePrevious);
                        else
                            pass.IntervalDiff(s, base, px, py, selector, usePrevious);
                        single[kind](g, s, base, cx, cy, selector, usePrevious);
                        EXPECT_EQ(px, cx);
                        EXPECT_EQ(py, cy);
                        const std::vector<double> none(plain.Profile(kind, s, base, 0, false).size(), M);
                        const bool follow = usePrevious == -1;
                        ExpectProfile(px, selector == 1 ? none : plain.Profile(kind, s, base, 0, follow), "X");
                        ExpectProfile(py, selector == 0 ? none : plain.Profile(kind, s, base, 1, follow), "Y");
                    }
                }
            }
        }
    }
}

TEST_F(DistProfilePassTest, RowsAndStrainsOfThePassAnswerAsTheStoreDoes)
{
    const int32_t g = RandomGauge(8);
    const PlainProfiles plain{DistModule::DistGauges[size_t(g)]};
    DistProfilePass pass(g);
    for (int32_t s = 0; s < 8; ++s) {
        const DistSurvey& v = DistModule::DistGauges[size_t(g)].Surveys[size_t(s)];
        EXPECT_EQ(pass.Rows(s), v.RowCount);
        for (int32_t r = 0; r < v.RowCount; ++r) {
            for (const double d : {double(r + 1), double(r + 1) + 0.004, v.Depth[size_t(r)]})
                EXPECT_EQ(pass.FindRow(s, d, r), plain.RowAt(s, d)) << s << " " << d;
            EXPECT_EQ(pass.OwnRow(s, r), plain.RowAt(s, v.Depth[size_t(r)]));
            for (int16_t axis : {0, 1})
                for (int16_t round : {0, -1})
                    EXPECT_EQ(pass.StrainAtRow(s, r, axis, round), CalcDistStrainAtRow(g, s, r, axis, round));
        }
    }
    EXPECT_EQ(pass.FindRow(8, 1.0, 0), -1) << "a survey the gauge does not hold";
    EXPECT_EQ(pass.StrainAtRow(0, 30, 0, 0), M);
    EXPECT_EQ(pass.StrainAtRow(0, -1, 0, 0), M) << "no row found";
    EXPECT_EQ(pass.StrainAtRow(0, 0, 2, 0), M);
    DistProfilePass none(-1);
    EXPECT_EQ(none.Rows(0), 0);
    EXPECT_EQ(none.StrainAtRow(0, 0, 0, 0), M);
}

// HeldAtBaseRows: per base row, what FindRow of its depth and StrainAtRow of
// the row found answer, for every pair of surveys of the random gauge and of
// depth columns that do not rise, repeat a depth within the tolerance or lack
// a depth (the rows then found by look-up, not by position).
TEST_F(DistProfilePassTest, TheRowsHeldAtTheBaseRowsAreThoseOfTheLookUpsPerRow)
{
    const std::vector<std::vector<double>> odd{
        {1, 2, 3, 4, 5}, {1, 1.004, 2, 3}, {3, 2, 1, 4}, {1, M, 3, 4, 5}, {0.5, 1, 2, 3, 4, 5}, {}};
    std::vector<DistSurvey> oddSurveys;
    for (const std::vector<double>& depths : odd) {
        std::vector<ReadingRow> rows;
        for (size_t r = 0; r < depths.size(); ++r)
            rows.push_back({depths[r], r == 1 ? M : 4.0 + double(r), 1, r == 2 ? M : 2, 0.5});
        oddSurveys.push_back(Dist(rows, 0.75));
    }
    oddSurveys.back().Coefficient = M;
    const std::pair<int32_t, int32_t> gauges[] = {{RandomGauge(12), 12}, {AddDistGauge(oddSurveys), 6}};
    for (const auto& [g, surveys] : gauges) {
        const PlainProfiles plain{DistModule::DistGauges[size_t(g)]};
        DistProfilePass pass(g);
        std::vector<uint8_t> held;
        for (int32_t base = 0; base < surveys; ++base) {
            const DistSurvey& b = DistModule::DistGauges[size_t(g)].Surveys[size_t(base)];
            for (int32_t s = 0; s <= surveys; ++s) {
                SCOPED_TRACE(testing::Message() << "gauge " << g << " base " << base << " survey " << s);
                pass.HeldAtBaseRows(s, base, held);
                ASSERT_EQ(held.size(), size_t(b.RowCount));
                for (int32_t i = 0; i < b.RowCount; ++i) {
                    const double d = b.Depth[size_t(i)];
                    const int32_t row = s < surveys ? plain.RowAt(s, d) : -1;
                    uint8_t want = 0;
                    if (row >= 0) {
                        want = DistProfilePass::RowHeld;
                        if (CalcDistStrainAtRow(g, s, row, 0, 0) != M)
                            want |= DistProfilePass::XHeld;
                        if (CalcDistStrainAtRow(g, s, row, 1, 0) != M)
                            want |= DistProfilePass::YHeld;
                    }
                    EXPECT_EQ(int(held[size_t(i)]), int(want)) << "row " << i;
                    // The rows the table answered by position answer look-ups alike.
                    EXPECT_EQ(pass.FindRow(s, d, i), row) << "row " << i;
                }
            }
        }
    }
    DistProfilePass none(-1);
    std::vector<uint8_t> held{1, 2};
    none.HeldAtBaseRows(0, 0, held);
    EXPECT_TRUE(held.empty());
}

} // namespace
