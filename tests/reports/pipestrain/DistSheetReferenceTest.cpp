// The work table and the figure path on random surveys (gaps, shifted and
// missing depths, swapped rows, short surveys, halves to round, missing
// coefficients) against a plain computation of every value row by row
// through the store's own look-ups: equal to the last bit.

#include "DistSheetFixture.h"

#include "common/TypeModule.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/pipestrain/figure/CFigDist.h"

#include <bit>
#include <cmath>
#include <random>

namespace {

using Column = std::vector<double> DistRptModule::DistSheetDate::*;
// Reference fills and ExpectSameBits compares the columns through this list, so a column missing
// here would be neither preset to Gap nor checked. The position is the number shown in a failure:
// column 0 is StrainX, column 14 is Depth.
constexpr Column AllColumns[] = {
    &DistRptModule::DistSheetDate::StrainX,     &DistRptModule::DistSheetDate::StrainY,
    &DistRptModule::DistSheetDate::BaseStrainX, &DistRptModule::DistSheetDate::BaseStrainY,
    &DistRptModule::DistSheetDate::ChangeX,     &DistRptModule::DistSheetDate::ChangeY,
    &DistRptModule::DistSheetDate::CumulativeX, &DistRptModule::DistSheetDate::CumulativeY,
    &DistRptModule::DistSheetDate::ChangeDiffX, &DistRptModule::DistSheetDate::ChangeDiffY,
    &DistRptModule::DistSheetDate::ReadingXN,   &DistRptModule::DistSheetDate::ReadingXR,
    &DistRptModule::DistSheetDate::ReadingYN,   &DistRptModule::DistSheetDate::ReadingYR,
    &DistRptModule::DistSheetDate::Depth,
};

// NaN and infinity become Gap, so later steps need only one test for a missing value; a NaN would
// slip past a comparison with Gap.
double Finite(double v)
{
    return std::isfinite(v) ? v : Gap;
}

// Negative zero compares equal to 0.0 and so leaves here as positive zero. The two differ in the
// sign bit, which the bitwise comparison of the tables would report.
double Whole(double v)
{
    return v == 0.0 ? 0.0 : TypeModule::RoundHalfUp(v, 0);
}

// Gap is an ordinary number to the processor, so it has to be caught before the subtraction or it
// would yield a plausible but meaningless difference.
double Minus(double a, double b)
{
    return a == Gap || b == Gap ? Gap : Finite(a - b);
}

// AddRandomSurveys fills the gauge, Reference computes the expected table from the stored surveys,
// and ExpectSameBits compares it with the table of the module under test.
class DistSheetReferenceTest : public DistSheetFixture {
protected:
    // The draws come from one generator in a fixed order, so adding or moving a draw changes every
    // later survey of that seed. Survey s is stored for day 1 + s, which the figure test relies on
    // when it turns days into indices.
    void AddRandomSurveys(std::mt19937& rng, int surveys)
    {
        std::uniform_int_distribution<int> percent(0, 99);
        for (int s = 0; s < surveys; ++s) {
            // About 15 in 100 surveys are short, with 3 to 11 rows instead of 12. Three is the
            // least the row swap below can meet, so rows 0 and 1 exist.
            const int rows = percent(rng) < 15 ? 3 + percent(rng) % 9 : 12;
            std::vector<DistRow> out;
            for (int r = 0; r < rows; ++r) {
                // The regular depths run from 0.5 at row 0 to 6.0 at row 11.
                double depth = 0.5 * (r + 1);
                // Of 100 draws, 4 shift the depth by 0.003, 3 by 0.007, 2 remove it, and 1 puts it
                // beside the regular depth of the row before: row 3 gets 1.502 next to 1.5. This
                // exercises the tolerance and the choice among close depths in the look-up.
                const int shift = percent(rng);
                if (shift < 4)
                    depth += 0.003;
                else if (shift < 7)
                    depth += 0.007;
                else if (shift < 9)
                    depth = Gap;
                else if (shift < 10 && r > 0)
                    depth = 0.5 * r + 0.002;
                // Half of the readings are missing; the others get 0 to 6 added. Odd differences
                // between a pair are therefore common, and with a coefficient of 1.0 they halve to
                // values such as 2.5 that test the rounding.
                const auto reading = [&](double v) { return percent(rng) < 50 ? Gap : v + percent(rng) % 7; };
                out.push_back({depth, reading(1000 + s + r), reading(1000 - s), reading(900 + 2 * s), reading(900 + r)});
            }
            // Swapping the first two rows breaks the ascending order of the depths.
            if (percent(rng) < 8)
                std::swap(out[0], out[1]);
            // One draw decides the coefficient: missing for 5 in 100, 0.5 for 25, 1.5 for 15 and
            // 1.0 for the other 55.
            const int c = percent(rng);
            AddSurvey(1 + s, out, c < 5 ? Gap : c < 30 ? 0.5 : c < 45 ? 1.5 : 1.0);
        }
    }

    // Columns 0 to 3 are XN, XR, YN and YR. A negative row, the look-up's answer for a depth not
    // found, gives Gap instead of an index out of range.
    double Cell(int32_t survey, int32_t row, int column) const
    {
        const DistSurvey& s = DistModule::DistGauges[size_t(gauge)].Surveys[size_t(survey)];
        const std::vector<double>* cells[] = {&s.XN, &s.XR, &s.YN, &s.YR};
        return row < 0 ? Gap : Finite((*cells[column])[size_t(row)]);
    }

    // The table as the rules read, one value at a time; `baseOf` gives each
    // survey's base (-1 for none), `lower` where the look-back stops.
    DistRptModule::DistSheetTable Reference(const std::vector<int32_t>& baseOf, int32_t lower, int32_t first,
                                            int32_t last, int16_t kind) const
    {
        const DistGaugeRecord& g = DistModule::DistGauges[size_t(gauge)];
        const int32_t count = g.SurveyCount;
        DistRptModule::DistSheetTable t;
        t.Kind = kind;
        t.DateCount = count;
        t.Dates.resize(size_t(count));
        // Strains are computed for every survey, whatever first and last say, because any survey
        // may serve as a base. This pass must end before the next one starts, since a base can
        // come later than the surveys that refer to it.
        for (int32_t i = 0; i < count; ++i) {
            DistRptModule::DistSheetDate& d = t.Dates[size_t(i)];
            const DistSurvey& s = g.Surveys[size_t(i)];
            d.RowCount = s.RowCount;
            // Everything starts as Gap, so each row or survey skipped further down keeps missing
            // values without more code.
            for (Column c : AllColumns)
                (d.*c).assign(size_t(d.RowCount), Gap);
            for (int32_t j = 0; j < d.RowCount; ++j) {
                const double depth = s.Depth[size_t(j)];
                if (depth == Gap)
                    continue;
                // The readings come from the row the store finds for this depth, which need not be
                // row j when two depths lie close together.
                const int32_t row = DistModule::FindDepthRow(depth, gauge, i);
                double own[4];
                for (int c = 0; c < 4; ++c)
                    own[c] = Cell(i, row, c);
                for (int axis = 0; axis < 2; ++axis) {
                    double strain = Gap;
                    // With UseFollow a reading may come from an earlier survey, down to `lower`.
                    // The axes ask for 5 and 6, then 7 and 8. The coefficient is still that of
                    // survey i.
                    if (g.UseFollow) {
                        const double n = CalcDataLibrary::GetDistReadingOrPrevious(gauge, i, lower, depth, 5 + 2 * axis);
                        const double r = CalcDataLibrary::GetDistReadingOrPrevious(gauge, i, lower, depth, 6 + 2 * axis);
                        // Here the product is taken before the halving, in the other branch after
                        // it. Floating-point results can depend on that order, so it matters for a
                        // comparison to the last bit.
                        if (n != Gap && r != Gap && s.Coefficient != Gap)
                            strain = std::isfinite(s.Coefficient * (n - r) / 2) ? Whole(s.Coefficient * (n - r) / 2) : Gap;
                    } else if (own[2 * axis] != Gap && own[2 * axis + 1] != Gap && s.Coefficient != Gap) {
                        // Readings 1005 and 1000 with coefficient 1.0 give 2.5, which rounds to 3.
                        // An overflow becomes Gap first, so that Gap itself is never rounded.
                        const double v = Finite((own[2 * axis] - own[2 * axis + 1]) / 2 * s.Coefficient);
                        strain = v == Gap ? Gap : Whole(TypeModule::ZeroIfBelow(v, 1E-8));
                    }
                    (axis == 0 ? d.StrainX : d.StrainY)[size_t(j)] = strain;
                }
                // The table shows the survey's own readings even when the strain was built from
                // earlier ones, so a row can have a strain beside empty readings.
                d.ReadingXN[size_t(j)] = own[0];
                d.ReadingXR[size_t(j)] = own[1];
                d.ReadingYN[size_t(j)] = own[2];
                d.ReadingYR[size_t(j)] = own[3];
                d.Depth[size_t(j)] = depth;
            }
        }
        for (int32_t i = 0; i < count; ++i) {
            const int32_t b = baseOf[size_t(i)];
            // Without a valid base the base strains stay Gap, and so do the changes derived from
            // them.
            if (b < 0 || b >= count)
                continue;
            DistRptModule::DistSheetDate& d = t.Dates[size_t(i)];
            for (int32_t j = 0; j < d.RowCount; ++j) {
                // Rows are paired by depth, not by index, since the base may have other rows or
                // another order.
                const int32_t k = DistModule::FindDepthRow(d.Depth[size_t(j)], gauge, b);
                if (k < 0)
                    continue;
                d.BaseStrainX[size_t(j)] = t.Dates[size_t(b)].StrainX[size_t(k)];
                d.BaseStrainY[size_t(j)] = t.Dates[size_t(b)].StrainY[size_t(k)];
            }
        }
        // Surveys outside the range keep their strains and base strains, but their changes, sums
        // and differences stay Gap. With 3 to 20 that holds for surveys 0 to 2 and 21 to 29.
        for (int32_t i = std::max(first, 0); i <= std::min(last, count - 1); ++i) {
            DistRptModule::DistSheetDate& d = t.Dates[size_t(i)];
            const int32_t b = baseOf[size_t(i)];
            const Column strains[] = {&DistRptModule::DistSheetDate::StrainX, &DistRptModule::DistSheetDate::StrainY};
            const Column bases[] = {&DistRptModule::DistSheetDate::BaseStrainX, &DistRptModule::DistSheetDate::BaseStrainY};
            const Column changes[] = {&DistRptModule::DistSheetDate::ChangeX, &DistRptModule::DistSheetDate::ChangeY};
            const Column sums[] = {&DistRptModule::DistSheetDate::CumulativeX, &DistRptModule::DistSheetDate::CumulativeY};
            const Column diffs[] = {&DistRptModule::DistSheetDate::ChangeDiffX, &DistRptModule::DistSheetDate::ChangeDiffY};
            for (int axis = 0; axis < 2; ++axis) {
                std::vector<double>& change = d.*changes[axis];
                for (int32_t j = 0; j < d.RowCount; ++j)
                    change[size_t(j)] = Minus((d.*strains[axis])[size_t(j)], (d.*bases[axis])[size_t(j)]);
                if (b >= 0 && b < count) {
                    double sum = 0;
                    // The sum runs from the last row up to row 0 and starts at the shorter of the
                    // two surveys. With 12 rows against a base of 7 it begins at row 6, and rows 7
                    // to 11 get no sum even if they have a change.
                    for (int32_t j = std::min(d.RowCount, t.Dates[size_t(b)].RowCount) - 1; j >= 0; --j) {
                        // A gap leaves its own cell empty but does not end the sum: changes of 2,
                        // Gap and 3 from the last row up give 2, Gap and 5.
                        if (d.Depth[size_t(j)] == Gap || change[size_t(j)] == Gap)
                            continue;
                        sum += change[size_t(j)];
                        (d.*sums[axis])[size_t(j)] = Finite(sum);
                    }
                }
                if (kind == 1) {
                    // The lowest row with a change is compared with 0. Gaps are passed over, so
                    // each difference is against the nearest change below: 4, Gap and 7 from the
                    // last row up give 4, Gap and 3.
                    double below = 0;
                    for (int32_t j = d.RowCount - 1; j >= 0; --j) {
                        if (change[size_t(j)] == Gap)
                            continue;
                        (d.*diffs[axis])[size_t(j)] = Minus(change[size_t(j)], below);
                        below = change[size_t(j)];
                    }
                }
            }
        }
        return t;
    }

    // Kind, BaseIndex and the dates are not compared here; the tests check what they need of those
    // themselves. A failed ASSERT leaves only this function, so the calling test goes on with its
    // next combination.
    static void ExpectSameBits(const DistRptModule::DistSheetTable& got, const DistRptModule::DistSheetTable& want,
                               const std::string& what)
    {
        ASSERT_EQ(got.DateCount, want.DateCount) << what;
        ASSERT_EQ(got.Dates.size(), want.Dates.size()) << what;
        for (size_t i = 0; i < want.Dates.size(); ++i) {
            ASSERT_EQ(got.Dates[i].RowCount, want.Dates[i].RowCount) << what << " " << i;
            for (size_t c = 0; c < std::size(AllColumns); ++c) {
                const std::vector<double>& g = got.Dates[i].*AllColumns[c];
                const std::vector<double>& w = want.Dates[i].*AllColumns[c];
                ASSERT_EQ(g.size(), w.size()) << what << " " << i << " column " << c;
                // Comparing the bit patterns tells 0.0 from -0.0, which == would accept as equal.
                for (size_t j = 0; j < w.size(); ++j)
                    ASSERT_EQ(std::bit_cast<uint64_t>(g[j]), std::bit_cast<uint64_t>(w[j]))
                        << what << " survey " << i << " column " << c << " row " << j << ": " << g[j] << " / " << w[j];
            }
        }
    }
};

// Each seed runs through all combinations of look-back, base, kind and printed range.
TEST_F(DistSheetReferenceTest, SheetPathEqualsThePlainComputation)
{
    for (const uint32_t seed : {1u, 2u, 3u}) {
        DistModule::DistGauges.clear();
        gauge = DistModule::NewDistGauge(QStringLiteral("P-1"));
        std::mt19937 rng(seed);
        AddRandomSurveys(rng, 30);
        const int32_t count = Gauge().SurveyCount;
        for (const bool previous : {false, true}) {
            Gauge().UseFollow = previous;
            // The first survey, one in the middle, the last one, and -1 for no base at all.
            for (const int32_t base : {0, 7, count - 1, -1}) {
                for (const int16_t kind : {int16_t(0), int16_t(1)}) {
                    for (const auto& [first, last] : {std::pair{0, count - 1}, std::pair{3, 20}}) {
                        // Range and base are module state shared by all combinations, so both are
                        // set anew before the table is prepared; otherwise the values of the
                        // previous round would still apply.
                        PrintModule::SheetPrintHeader.StartIndex = first;
                        PrintModule::SheetPrintHeader.EndIndex = last;
                        DistRptModule::SetBaseDateIndex(base);
                        DistRptModule::PrepareCalcSheet(kind);
                        DistRptModule::ComputeSheetValues();
                        DistRptModule::DistSheetTable t;
                        DistRptModule::GetSheetValues(t, true);
                        const std::string what = "seed " + std::to_string(seed) + " previous " + std::to_string(previous) +
                                                 " base " + std::to_string(base) + " kind " + std::to_string(kind) +
                                                 " from " + std::to_string(first);
                        // On this path all surveys share one base, and the look-back stops at that
                        // same survey.
                        ExpectSameBits(t, Reference(std::vector<int32_t>(size_t(count), base), base, first, last, kind),
                                       what);
                        EXPECT_EQ(t.BaseIndex, base);
                    }
                }
            }
        }
    }
}

// Unlike the sheet path, a figure can have several base dates, and its result is checked twice: as
// the table and as the profile exported from it.
TEST_F(DistSheetReferenceTest, FigurePathEqualsThePlainComputation)
{
    for (const uint32_t seed : {4u, 5u}) {
        DistModule::DistGauges.clear();
        gauge = DistModule::NewDistGauge(QStringLiteral("P-1"));
        std::mt19937 rng(seed);
        AddRandomSurveys(rng, 30);
        const int32_t count = Gauge().SurveyCount;
        // Day d is survey d - 1. The empty list stands for a figure without base dates, where
        // survey 0 serves as the base.
        const std::vector<std::vector<int>> baseDays = {{}, {5}, {5, 12}, {3, 12, 25}};
        for (const bool previous : {false, true}) {
            Gauge().UseFollow = previous;
            for (const std::vector<int>& days : baseDays) {
                for (const int16_t sums : {int16_t(-1), int16_t(0)}) {
                    CFigDist figure;
                    for (int day : days)
                        figure.ListDateStandard.Add(Date(2021, 4, day));
                    // Day 9, survey 8, is left out of the exported profile but still expected in
                    // the table.
                    figure.LstDateUndraw.Add(Date(2021, 4, 9));
                    figure.AccumFromBottom = sums;
                    DistRptModule::DistSheetTable t;
                    DepthProfileExport profile;
                    ASSERT_TRUE(DistRptModule::CalcSheetForFigure(gauge, figure, t, profile));

                    // Each survey's base: the first base date's survey, then each later base date's own.
                    std::vector<int32_t> baseOf(size_t(count), days.empty() ? 0 : days.front() - 1);
                    // For days 5 and 12, surveys 0 to 10 use survey 4, including those before day
                    // 5, and from survey 11 on the base is survey 11.
                    for (int32_t i = 1; i < count && days.size() > 1; ++i)
                        baseOf[size_t(i)] = std::find(days.begin(), days.end(), i + 1) != days.end() ? i : baseOf[size_t(i - 1)];
                    // The look-back stops at the first base for all surveys, also for those that
                    // have moved on to a later base. Kind 0 leaves the difference columns at Gap.
                    DistRptModule::DistSheetTable want = Reference(baseOf, baseOf[0], 0, count - 1, 0);
                    for (int32_t i = 0; i < count; ++i)
                        want.Dates[size_t(i)].Date = Date(2021, 4, i + 1);
                    const std::string what = "seed " + std::to_string(seed) + " previous " + std::to_string(previous) +
                                             " bases " + std::to_string(days.size());
                    ExpectSameBits(t, want, what);
                    EXPECT_EQ(t.BaseIndex, baseOf[0]);

                    ASSERT_EQ(profile.Count, count - 1) << what;
                    for (int32_t p = 0; p < profile.Count; ++p) {
                        // Steps over the undrawn survey: profile entry 7 is survey 7, entry 8 is
                        // survey 9.
                        const int32_t i = p < 8 ? p : p + 1;
                        const DepthProfileDate& out = profile.Dates[size_t(p)];
                        const DistRptModule::DistSheetDate& d = want.Dates[size_t(i)];
                        EXPECT_EQ(out.Date, d.Date);
                        // Only dates named in the list are marked, with -1; survey 0 as the
                        // fallback base is not.
                        EXPECT_EQ(out.IsBaseDate, std::find(days.begin(), days.end(), i + 1) != days.end() ? -1 : 0);
                        ASSERT_EQ(out.RowCount, d.RowCount);
                        ASSERT_EQ(out.Rows.size(), size_t(d.RowCount));
                        for (int32_t j = 0; j < d.RowCount; ++j) {
                            // A non-zero AccumFromBottom exports the cumulative columns, zero the
                            // plain changes.
                            const double x = (sums ? d.CumulativeX : d.ChangeX)[size_t(j)];
                            const double y = (sums ? d.CumulativeY : d.ChangeY)[size_t(j)];
                            EXPECT_EQ(std::bit_cast<uint64_t>(out.Rows[size_t(j)].Depth), std::bit_cast<uint64_t>(d.Depth[size_t(j)]));
                            EXPECT_EQ(std::bit_cast<uint64_t>(out.Rows[size_t(j)].X), std::bit_cast<uint64_t>(x)) << what << " " << i << " " << j;
                            EXPECT_EQ(std::bit_cast<uint64_t>(out.Rows[size_t(j)].Y), std::bit_cast<uint64_t>(y)) << what << " " << i << " " << j;
                        }
                    }
                }
            }
        }
    }
}

} // namespace
