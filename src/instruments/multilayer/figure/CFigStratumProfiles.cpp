// The displacement profiles of the multi-layer figure: per survey date the
// movement of each anchor of the base survey since its base date, relative
// to the deepest anchor (pattern C: relative to the next deeper anchor).

#include "instruments/multilayer/figure/CFigStratum.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "instruments/inclinometer/calc/StratumProfilePass.h"
#include "instruments/multilayer/StratumModule.h"

#include <algorithm>
#include <vector>

namespace {

// The comparison is exact: only the marker value itself counts as missing, and a 0 is a real
// value.
bool Present(double v)
{
    return v != MissingValue;
}

// A row outside the profile reads as missing, so the loops below can run to the survey's row count
// without checking each profile's length.
double At(const std::vector<double>& profile, int32_t row)
{
    return row >= 0 && size_t(row) < profile.size() ? profile[size_t(row)] : MissingValue;
}

} // namespace

double CFigStratum::DrawProfiles(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k,
                                 int32_t gauge)
{
    // This value goes back to the caller on every early return, and also when no row of the first
    // base survey holds a value.
    double deepest = -100;
    if (gauge < 0 || size_t(gauge) >= StratumModule::StratumRecords.size())
        return deepest;
    const StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(gauge)];
    const double firstBase = ListDateStandard.count() > 0 ? ListDateStandard.GetNearHistStandardDate(NoDate) : NoDate;
    const int32_t first = StratumModule::FindSurveyAtDate(firstBase, gauge);
    if (first < 0 || !(ginfo.DateStart < ginfo.DateEnd) || !ProfilesDrawable(ginfo))
        return deepest;
    // Every survey's depth index serves all the surveys drawn here.
    StratumProfilePass pass(gauge);
    if (pass.Rows(first) == 0)
        return deepest;
    const int16_t usePrevious = record.UseFollow ? -1 : 0;
    const bool increments = record.Header.ValueMode == 0;
    std::vector<double> baseProfile, running, displacement, interval;
    pass.CalcStratumCumulative(first, baseProfile, usePrevious);
    pass.CopyStratumProfile(first, baseProfile, running, -1);
    // The loop does not stop at the first hit, so the last row with a value decides. With values
    // at depths 2 and 4 and none at 6, the result is 4.
    for (int32_t i = 0; i < pass.Rows(first); ++i)
        if (Present(At(baseProfile, i)))
            deepest = pass.DepthAt(first, i);

    // The callback below keeps base, processed, running and baseProfile from one call to the next,
    // so the surveys must reach it in ascending order. With processed at -1, an increment gauge's
    // first sum starts at survey 0.
    int32_t base = first;
    int32_t processed = -1;
    ProfileRun profile;
    profile.surveys = int32_t(std::min(size_t(std::max(record.SurveyCount, 0)), record.Surveys.size()));
    profile.dateOf = [&record](int32_t j) { return record.Surveys[size_t(j)].SurveyDate; };
    // Called for the drawn surveys only: an increment gauge's undrawn surveys
    // are summed into the next drawn one.
    profile.pointsOf = [&](int32_t j, std::vector<std::pair<double, double>>& points) {
        bool newBase = false;
        if (DrawPattern == 0) {
            const int32_t m = StratumModule::FindSurveyAtDate(
                ListDateStandard.GetNearHistStandardDate(record.Surveys[size_t(j)].SurveyDate), gauge);
            // The base moves when the survey's nearest standard date leads to another survey, or
            // when the drawn survey is the base itself. With bases at surveys 0 and 5, survey 3
            // keeps base 0 and survey 5 switches to 5. If no survey matches the date, the old base
            // stays.
            if (m >= 0 && (m != base || j == base)) {
                base = m;
                pass.CalcStratumCumulative(base, baseProfile, usePrevious);
                pass.CopyStratumProfile(base, baseProfile, running, 0);
                // The running profile has just been restarted from the base, so summing must
                // resume with the survey after it.
                processed = base;
                newBase = true;
            }
        }
        // The base survey compared with itself is zero by definition; adding its own increment
        // would shift each later profile up to the next base.
        if (newBase && j == base) {
            pass.ZeroStratumProfile(j, base, baseProfile, displacement);
        } else if (increments) {
            // With survey 3 processed last and survey 6 drawn now, surveys 4, 5 and 6 go through
            // in turn. Skipping 4 and 5 would lose their increments; the displacement left after
            // survey 6 is the one plotted.
            for (int32_t s = processed + 1; s <= j; ++s)
                pass.CalcStratumBaseDiffProfile(s, base, baseProfile, running, displacement, usePrevious);
        } else {
            pass.CalcStratumBaseDiffProfile(j, base, baseProfile, running, displacement, usePrevious);
        }
        processed = j;
        const std::vector<double>* plotted = &displacement;
        if (DrawPattern == 2) {
            pass.CalcStratumIntervalProfile(base, displacement, interval);
            plotted = &interval;
        }
        // Rows run from the last to the first, and they are the base survey's rows, since the
        // profiles are indexed by them.
        for (int32_t i = pass.Rows(base) - 1; i >= 0; --i) {
            const double z = pass.DepthAt(base, i);
            if (!Present(z) || !Present(At(baseProfile, i)))
                continue;
            // Survey j may list its depths in other rows, so its row is looked up by depth. A
            // point needs that row, a reading in it and a computed value; otherwise it is left
            // out, not plotted as zero.
            const int32_t row = pass.FindRow(j, z, i);
            const double v = At(*plotted, i);
            if (row < 0 || !Present(pass.ValueAt(j, row)) || !Present(v))
                continue;
            points.emplace_back(z, v);
        }
    };
    profile.belowBecomesPrevious = true;
    // The callbacks refer to locals of this function, so the profile must not be used after it
    // returns.
    DrawProfileRun(vinfo, ginfo, rate, start, end, k, profile);
    return deepest;
}
