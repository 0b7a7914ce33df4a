// The strain profiles of the pipe strain gauge figure: per survey date the
// change against its base survey at each of the base's depths.

#include "instruments/pipestrain/figure/CFigDist.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "instruments/inclinometer/calc/DistProfilePass.h"
#include "instruments/pipestrain/DistModule.h"

#include <cmath>
#include <vector>

namespace {

// An exact comparison is right here: the missing marker is a stored constant, not a computed
// value.
bool Present(double v)
{
    return v != MissingValue;
}

} // namespace

// Works in two steps: first the depth to return is taken from the reference survey, then a
// ProfileRun is filled with callbacks that hand DrawProfileRun the date and points of a survey on
// request. The depth is returned whether or not the run yields any points.
double CFigDist::DrawProfileLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k,
                                  int32_t gauge, int16_t code)
{
    double result = -100;
    if (gauge < 0 || size_t(gauge) >= DistModule::DistGauges.size())
        return result;
    const DistGaugeRecord& record = DistModule::DistGauges[size_t(gauge)];
    const double firstBase = ListDateStandard.count() > 0 ? ListDateStandard.GetNearHistStandardDate(NoDate) : NoDate;
    int32_t base = DistModule::FindSurveyAtDate(firstBase, gauge);
    // A reference survey is required in every pattern, since it is also the starting base for the
    // point callback below.
    if (base < 0 || size_t(base) >= record.Surveys.size() || !ProfilesDrawable(ginfo))
        return result;
    const DistSurvey& reference = record.Surveys[size_t(base)];
    // Every survey's depth index and the readings followed over gaps serve
    // all the surveys drawn here, so that many surveys cost surveys times rows.
    DistProfilePass pass(gauge);
    const int32_t referenceRows = pass.Rows(base);
    if (referenceRows == 0)
        return result;
    // The strain of a row found through the survey's depth index; missing
    // without a row (StrainAtRow of row -1).
    const auto strainAt = [&pass](int32_t survey, int32_t row, int16_t axis) {
        return pass.StrainAtRow(survey, row, axis, 0);
    };
    // The last row that qualifies wins, so rows are taken to run downwards. With depths 1, 2 and 3
    // and Y missing at 3, a gauge of layout 0 gives 3, and one with Y readings gives 2.
    for (int32_t i = 0; i < referenceRows; ++i) {
        const double d = reference.Depth[size_t(i)];
        const int32_t row = Present(d) ? pass.OwnRow(base, i) : -1;
        if (Present(d) && Present(strainAt(base, row, 0))
            && (record.GaugeLayout == 0 || Present(strainAt(base, row, 1))))
            result = d;
    }

    // Codes 0, 3 and 9 are X (axis 0), 2 and 5 the composite (axis 2), and 1, 4 and 10 are Y (axis
    // 1).
    const int16_t axis = code == 0 || code == 3 || code == 9 ? 0 : code == 2 || code == 5 ? 2 : 1;
    // The composite needs both directions, which the pass is asked for with -1; code 5, for
    // example, gives axis 2 and selector -1.
    const int16_t selector = axis == 2 ? -1 : axis;
    const int16_t usePrevious = record.UseFollow ? -1 : 0;
    std::vector<double> px, py;
    std::vector<uint8_t> held;
    ProfileRun profile;
    profile.axis = axis;
    profile.inputInterval = record.InputInterval;
    profile.surveys = int32_t(record.Surveys.size());
    profile.dateOf = [&record](int32_t j) { return record.Surveys[size_t(j)].SurveyDate; };
    // The callback captures the locals by reference, `base` and the work vectors included, so it
    // must not be kept beyond this call.
    profile.pointsOf = [&](int32_t j, std::vector<std::pair<double, double>>& points) {
        const DistSurvey& survey = record.Surveys[size_t(j)];
        if (DrawPattern == 0) {
            // In pattern 0 a survey is compared with the base valid at its own date. When none is
            // found, `base` keeps its last value, so the result then depends on the order in which
            // surveys are asked for. The other patterns keep the reference survey throughout.
            const int32_t b = DistModule::FindSurveyAtDateInRecord(
                ListDateStandard.GetNearHistStandardDate(survey.SurveyDate), record);
            if (b >= 0)
                base = b;
        }
        if (code <= 2)
            pass.Interval(j, base, px, py, selector, usePrevious);
        else if (code <= 5)
            pass.Cumulative(j, base, px, py, selector, usePrevious);
        else
            pass.IntervalDiff(j, base, px, py, selector, usePrevious);
        const DistSurvey& baseSurvey = record.Surveys[size_t(base)];
        pass.HeldAtBaseRows(j, base, held);
        // Points are added from the last base row up to the first, and their depths come from the
        // base survey, not from survey j.
        for (int32_t i = int32_t(held.size()) - 1; i >= 0; --i) {
            const uint8_t h = held[size_t(i)];
            // The value vectors may be shorter than the flags, so both lengths are tested before
            // indexing.
            if (!(h & DistProfilePass::RowHeld) || size_t(i) >= px.size() || size_t(i) >= py.size())
                continue;
            const double d = baseSurvey.Depth[size_t(i)];
            const double vx = px[size_t(i)], vy = py[size_t(i)];
            // A direction counts only with a computed value and its held flag; a value without the
            // flag is not plotted.
            const bool x = axis != 1 && Present(vx) && (h & DistProfilePass::XHeld);
            const bool y = axis != 0 && Present(vy) && (h & DistProfilePass::YHeld);
            double value = 0;
            if (axis == 0 && x)
                value = vx;
            else if (axis == 1 && y)
                value = vy;
            else if (axis == 2 && x && y)
                value = std::sqrt(vx * vx + vy * vy);
            else
                continue;
            // Rounding residue becomes an exact zero, so 3E-10 is plotted as 0.
            points.emplace_back(d, std::fabs(value) < 1E-8 ? 0.0 : value);
        }
    };
    DrawProfileRun(vinfo, ginfo, rate, x0, x1, k, profile);
    return result;
}
