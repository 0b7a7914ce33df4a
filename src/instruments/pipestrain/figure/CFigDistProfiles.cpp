// The strain profiles of the pipe strain gauge figure: per survey date the
// change against its base survey at each of the base's depths.

#include "instruments/pipestrain/figure/CFigDist.h"

#include "common/Values.h"
#include "document/CGraphInfo.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"
#include "instruments/inclinometer/calc/detail/DepthRowIndex.h"
#include "instruments/pipestrain/DistModule.h"

#include <algorithm>
#include <cmath>

namespace {

bool Present(double v)
{
    return v != MissingValue;
}

int32_t RowsOf(const DistSurvey& survey)
{
    return int32_t(std::min(size_t(std::max<int16_t>(survey.RowCount, 0)), survey.Depth.size()));
}

// The strain of a row found through the survey's depth index; missing without a row.
double StrainAt(int32_t gauge, int32_t survey, int32_t row, int16_t axis)
{
    return row < 0 ? MissingValue : CalcDataLibrary::CalcDistStrainAtRow(gauge, survey, row, axis, 0);
}

} // namespace

double CFigDist::DrawProfileLines(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double x0, double x1, double k,
                                  int32_t gauge, int16_t code)
{
    double result = -100;
    if (gauge < 0 || size_t(gauge) >= DistModule::DistGauges.size())
        return result;
    const DistGaugeRecord& record = DistModule::DistGauges[size_t(gauge)];
    const double firstBase = ListDateStandard.count() > 0 ? ListDateStandard.GetNearHistStandardDate(NoDate) : NoDate;
    int32_t base = DistModule::FindSurveyAtDate(firstBase, gauge);
    if (base < 0 || size_t(base) >= record.Surveys.size() || !ProfilesDrawable(ginfo))
        return result;
    const DistSurvey& reference = record.Surveys[size_t(base)];
    const int32_t referenceRows = RowsOf(reference);
    if (referenceRows == 0)
        return result;
    DepthRowIndex referenceRowsOf;
    referenceRowsOf.Build(reference.Depth, referenceRows, DepthRowIndex::Match::WithinTolerance);
    for (int32_t i = 0; i < referenceRows; ++i) {
        const double d = reference.Depth[size_t(i)];
        const int32_t row = Present(d) ? referenceRowsOf.FindOwn(i) : -1;
        if (Present(d) && Present(StrainAt(gauge, base, row, 0))
            && (record.GaugeLayout == 0 || Present(StrainAt(gauge, base, row, 1))))
            result = d;
    }

    const int16_t axis = code == 0 || code == 3 || code == 9 ? 0 : code == 2 || code == 5 ? 2 : 1;
    const int16_t selector = axis == 2 ? -1 : axis;
    const int16_t usePrevious = record.UseFollow ? -1 : 0;
    ProfileRun profile;
    profile.axis = axis;
    profile.inputInterval = record.InputInterval;
    profile.surveys = int32_t(record.Surveys.size());
    profile.dateOf = [&record](int32_t j) { return record.Surveys[size_t(j)].SurveyDate; };
    profile.pointsOf = [&](int32_t j, std::vector<std::pair<double, double>>& points) {
        const DistSurvey& survey = record.Surveys[size_t(j)];
        if (DrawPattern == 0) {
            const int32_t b = DistModule::FindSurveyAtDateInRecord(
                ListDateStandard.GetNearHistStandardDate(survey.SurveyDate), record);
            if (b >= 0)
                base = b;
        }
        std::vector<double> px, py;
        if (code <= 2)
            CalcDataLibrary::CalcDistInterval(gauge, j, base, px, py, selector, usePrevious);
        else if (code <= 5)
            CalcDataLibrary::CalcDistCumulative(gauge, j, base, px, py, selector, usePrevious);
        else
            CalcDataLibrary::CalcDistIntervalDiff(gauge, j, base, px, py, selector, usePrevious);
        // One look-up index of the survey's depths, not a scan per row.
        DepthRowIndex rowsOfSurvey;
        rowsOfSurvey.Build(survey.Depth, RowsOf(survey), DepthRowIndex::Match::WithinTolerance);
        const DistSurvey& baseSurvey = record.Surveys[size_t(base)];
        for (int32_t i = RowsOf(baseSurvey) - 1; i >= 0; --i) {
            const double d = baseSurvey.Depth[size_t(i)];
            const int32_t row = Present(d) ? rowsOfSurvey.FindNear(d, i) : -1;
            if (row < 0 || size_t(i) >= px.size() || size_t(i) >= py.size())
                continue;
            const double vx = px[size_t(i)], vy = py[size_t(i)];
            const bool x = axis != 1 && Present(vx) && Present(StrainAt(gauge, j, row, 0));
            const bool y = axis != 0 && Present(vy) && Present(StrainAt(gauge, j, row, 1));
            double value = 0;
            if (axis == 0 && x)
                value = vx;
            else if (axis == 1 && y)
                value = vy;
            else if (axis == 2 && x && y)
                value = std::sqrt(vx * vx + vy * vy);
            else
                continue;
            points.emplace_back(d, std::fabs(value) < 1E-8 ? 0.0 : value);
        }
    };
    DrawProfileRun(vinfo, ginfo, rate, x0, x1, k, profile);
    return result;
}
