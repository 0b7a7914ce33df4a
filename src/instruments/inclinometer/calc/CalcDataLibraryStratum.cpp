/*
 * Builds cumulative, base-difference and interval profiles from the one value column of the
 * Stratum surveys. StratumHoldsIncrements decides the arithmetic: increments are added up over the
 * surveys, while other values already stand for the total and are taken as they are. Rows are
 * matched between surveys by depth, not by row number. StratumAccumulate and
 * StratumBaseDiffProfile handle one survey per call and leave the running totals with the caller,
 * who must pass the same ones on from survey to survey.
 */
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include "instruments/inclinometer/calc/detail/StratumProfiles.h"

using namespace DepthCalc;

namespace {

// The survey's value at the row found for `depth` (the first of that depth),
// or what stands in for it with the use-previous option; a value the row
// holds is its own, found without looking the depth up again.
double StratumValueFor(StratumReader& reader, int32_t survey, int32_t row, int32_t lower, double depth,
                       int16_t usePrevious)
{
    const double own = reader.CellAt(survey, row, StratumValueColumn);
    return usePrevious == -1 && !Present(own) ? StratumValueOrPrevious(reader, survey, lower, depth, row) : own;
}

} // namespace

namespace DepthCalc {

void StratumAccumulate(StratumReader& reader, int32_t survey, int32_t lower, double depth, double& running,
                       int16_t usePrevious, int32_t& row, double& value, int32_t guess)
{
    // The outputs are reset before the search, so an unknown depth reports row -1 and no value. In
    // that case, and when the row is found without a value, running stays as it was.
    row = -1;
    value = MissingValue;
    const int32_t k = reader.FindRow(survey, depth, guess);
    if (k < 0)
        return;
    const double v = StratumValueFor(reader, survey, k, lower, depth, usePrevious);
    row = k;
    value = v;
    if (!Present(v))
        return;
    // Two surveys with 2.0 and then 0.5 leave running at 2.5 when they hold increments and at 0.5
    // when they do not. A missing running is replaced by the first value instead of being added
    // to.
    if (!StratumHoldsIncrements(reader) || !Present(running))
        running = v;
    else
        running = FiniteOr(running + v);
}

void StratumCumulativeProfile(StratumReader& reader, int32_t survey, std::vector<double>& profile, int16_t usePrevious)
{
    const int32_t n = reader.Rows(survey);
    SizeProfile(profile, n);
    const bool increments = StratumHoldsIncrements(reader);
    // Keeps the sum within the surveys that exist when the number asked for lies beyond them.
    const int32_t lastSurvey = std::min(survey, reader.SurveyCount() - 1);
    for (int32_t r = n - 1; r >= 0; --r) {
        const double depth = reader.DepthAt(survey, r);
        const double own = reader.CellAt(survey, r, StratumValueColumn);
        // The row needs a value of its own in this survey, even with the use-previous option. That
        // option only fills gaps in the surveys summed below.
        if (!Present(depth) || !Present(own))
            continue;
        if (!increments) {
            profile[size_t(r)] = own;
            continue;
        }
        double sum = MissingValue;
        // Increments of 1.0, none and 0.5 in surveys 0 to 2 sum to 1.5 without the use-previous
        // option, since a survey lacking the depth or the value is stepped over.
        for (int32_t i = 0; i <= lastSurvey; ++i) {
            const int32_t k = reader.FindRow(i, depth);
            if (k < 0)
                continue;
            const double e = StratumValueFor(reader, i, k, survey, depth, usePrevious);
            if (!Present(e))
                continue;
            sum = Present(sum) ? FiniteOr(sum + e) : e;
            if (!Present(sum))
                break; // left the double range: no value rather than a wrong one
        }
        profile[size_t(r)] = sum;
    }
}

void StratumCopyProfile(StratumReader& reader, int32_t survey, const std::vector<double>& source,
                        std::vector<double>& destination, int16_t fillFlag)
{
    const int32_t n = reader.Rows(survey);
    const std::vector<double> from = &source == &destination ? source : std::vector<double>();
    const std::vector<double>& in = &source == &destination ? from : source;
    // The vector gets one entry more than there are rows. The loop does not write that last entry:
    // it keeps an old value, or is 0 where the resize has just added it.
    destination.resize(size_t(n) + 1);
    for (int32_t r = n - 1; r >= 0; --r)
        destination[size_t(r)] = fillFlag == -1 ? MissingValue : ValueAt(in, r);
}

void StratumBaseDiffProfile(StratumReader& reader, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                                std::vector<double>& running, std::vector<double>& profile, int16_t usePrevious)
{
    const bool increments = StratumHoldsIncrements(reader);
    const int32_t n = reader.Rows(base);
    // Built apart, so that a profile passed also as an input is read whole.
    std::vector<double> result(size_t(n), MissingValue);
    double f = MissingValue;
    double below = 0;
    for (int32_t r = n - 1; r >= 0; --r) {
        const double depth = reader.DepthAt(base, r);
        const double b = ValueAt(baseProfile, r);
        if (!Present(b) || !Present(depth))
            continue;
        const int32_t k = reader.FindRow(survey, depth);
        // The running profile is the caller's, sized to the base rows; a
        // shorter one cannot carry this row.
        if (k < 0 || (increments && size_t(r) >= running.size()))
            continue;
        double l = StratumValueFor(reader, survey, k, base, depth, usePrevious);
        if (Present(l)) {
            if (increments) {
                // The total is stored back in the caller's vector, so calling twice for the same
                // survey would count its increment twice. A survey without a value here leaves the
                // total alone.
                double& carried = running[size_t(r)];
                carried = Present(carried) ? FiniteOr(carried + l) : l;
                l = carried;
            }
            const double d = Present(l) ? FiniteOr(l - b) : MissingValue;
            if (Present(d)) {
                // The lowest row with a difference is the reference and gets 0; each row above
                // adds the difference below less its own. Differences of -1.0, -1.5 and -2.0 from
                // the bottom up give 0, 0.5 and 1.0. A row without a value leaves f and below
                // unchanged, so the next one is measured against the last row that had one.
                f = Present(f) ? FiniteOr(f + below - d) : 0.0;
                below = d;
            } else {
                // Marks the row as without a value; otherwise it would be given the f of a row
                // further down.
                l = MissingValue;
            }
        }
        if (Present(f) && Present(l))
            result[size_t(r)] = Snap(f);
    }
    profile.resize(size_t(n) + 1);
    std::copy(result.begin(), result.end(), profile.begin());
}

void StratumZeroProfile(StratumReader& reader, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                        std::vector<double>& profile)
{
    const int32_t n = reader.Rows(base);
    std::vector<double> result(size_t(n), MissingValue);
    for (int32_t r = 0; r < n; ++r) {
        const double depth = reader.DepthAt(base, r);
        if (!Present(ValueAt(baseProfile, r)) || !Present(depth))
            continue;
        const int32_t k = reader.FindRow(survey, depth);
        // Tests the survey's own cell, with nothing carried from earlier surveys. A row gets 0
        // only if the base profile has a value there too; the rest stay MissingValue.
        if (k >= 0 && Present(reader.CellAt(survey, k, StratumValueColumn)))
            result[size_t(r)] = 0;
    }
    profile.resize(size_t(n) + 1);
    std::copy(result.begin(), result.end(), profile.begin());
}

void StratumIntervalProfile(StratumReader& reader, int32_t survey, const std::vector<double>& in,
                                std::vector<double>& out)
{
    const int32_t n = reader.Rows(survey);
    // The copy is needed because the caller may pass one vector as both in and out, and
    // SizeProfile changes out before the differences are taken.
    const std::vector<double> source = in;
    SizeProfile(out, n);
    DifferenceFromBottom(source, out, n, 0);
    SnapProfile(out, n);
}

} // namespace DepthCalc

namespace CalcDataLibrary {

double GetStratumValueOrPrevious(int32_t gauge, int32_t survey, int32_t lower, double depth)
{
    if (gauge < 0)
        return MissingValue;
    StratumReader reader(gauge);
    return StratumValueOrPrevious(reader, survey, lower, depth);
}






void CalcStratumCumulative(int32_t gauge, int32_t survey, std::vector<double>& profile, int16_t usePrevious)
{
    StratumReader reader(gauge);
    StratumCumulativeProfile(reader, survey, profile, usePrevious);
}

void CopyStratumProfile(int32_t gauge, int32_t survey, const std::vector<double>& source,
                        std::vector<double>& destination, int16_t fillFlag)
{
    StratumReader reader(gauge);
    StratumCopyProfile(reader, survey, source, destination, fillFlag);
}

void CalcStratumBaseDiffProfile(int32_t gauge, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                                std::vector<double>& running, std::vector<double>& profile, int16_t usePrevious)
{
    StratumReader reader(gauge);
    StratumBaseDiffProfile(reader, survey, base, baseProfile, running, profile, usePrevious);
}

void ZeroStratumProfile(int32_t gauge, int32_t survey, int32_t base, const std::vector<double>& baseProfile,
                        std::vector<double>& profile)
{
    StratumReader reader(gauge);
    StratumZeroProfile(reader, survey, base, baseProfile, profile);
}

void CalcStratumIntervalProfile(int32_t gauge, int32_t survey, const std::vector<double>& in,
                                std::vector<double>& out)
{
    StratumReader reader(gauge);
    StratumIntervalProfile(reader, survey, in, out);
}

// Meant to be called survey by survey for one depth with the same running variable, because the
// reader opened here does not outlive the call. Passing MissingValue in running starts a new
// total.
void AccumulateStratumValue(int32_t gauge, int32_t survey, int32_t lower, double depth, double& running,
                            int16_t usePrevious, int32_t& row, double& value)
{
    StratumReader reader(gauge);
    StratumAccumulate(reader, survey, lower, depth, running, usePrevious, row, value);
}

} // namespace CalcDataLibrary
