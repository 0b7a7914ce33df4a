// What the draw pass of the pipe strain gauge figure asks of its gauge: the
// profile codes of a pattern, the recording's key and size, the water level.

#include "instruments/pipestrain/figure/CFigDist.h"

#include "document/CGraphInfo.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/water/charts/CFigWater.h"

#include <algorithm>
#include <climits>

// A failed lookup and an index outside the table both become -1. The methods below that index the
// table directly depend on a gauge number checked this way.
int32_t CFigDist::DrawnGauge() const
{
    const int32_t gauge = DistModule::FindDistGauge(fileName, true);
    return gauge >= 0 && size_t(gauge) < DistModule::DistGauges.size() ? gauge : -1;
}

// Precondition: `gauge` is a valid index; it is not checked here.
int16_t CFigDist::GaugeInputInterval(int32_t gauge) const
{
    return DistModule::DistGauges[size_t(gauge)].InputInterval;
}

bool CFigDist::HasSurveyAt(double date, int32_t gauge) const
{
    return DistModule::FindSurveyAtDate(date, gauge) >= 0;
}

std::vector<double> CFigDist::SurveyDatesOf(int32_t gauge) const
{
    std::vector<double> dates;
    for (const DistSurvey& survey : DistModule::DistGauges[size_t(gauge)].Surveys)
        dates.push_back(survey.SurveyDate);
    return dates;
}

bool CFigDist::NamesSingleDirection(int32_t gauge) const
{
    // Layout 0 needs only X readings; any other layout has Y as well, and gives true here.
    return DistModule::DistGauges[size_t(gauge)].GaugeLayout != 0;
}

void CFigDist::DrawWater(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    if (CFigWater* water = WaterFigure())
        water->DrawOnDepthScale(vinfo, ginfo, rate, DrawDepth, SiHeight);
}

std::vector<int16_t> CFigDist::ProfileCodes() const
{
    // Strain against the next row below, or the interval values summed from the deepest row or not.
    const int16_t x = DrawPattern == 2 ? 9 : AccumFromBottom != 0 ? 3 : 0;
    // Codes come in groups of three, X, Y and composite, so Y is one above X and the composite two
    // above. Summed from the bottom, that makes 3, 4 and 5.
    const int16_t y = int16_t(x + 1);
    switch (DrawStyle) {
    case 0: return {x};
    case 1: return {y};
    // The later code is drawn over the earlier one: with XYDrawType 0 the X profile is drawn last.
    case 2: return XYDrawType == 0 ? std::vector<int16_t>{y, x} : std::vector<int16_t>{x, y};
    case 3:
        // Pattern 2 has codes for X and Y only (9 and 10), so a composite there draws nothing.
        if (DrawPattern == 2)
            return {};
        return {int16_t(x + 2)};
    default: return {};
    }
}

double CFigDist::DrawProfiles(CViewInfo& vinfo, CGraphInfo& ginfo, double rate, double start, double end, double k,
                              int32_t gauge)
{
    double deepest = -100;
    // The depth returned depends on the gauge and its reference survey, not on the code, so
    // overwriting it on each turn loses nothing. Without any code it stays -100.
    for (const int16_t code : ProfileCodes())
        deepest = DrawProfileLines(vinfo, ginfo, rate, start, end, k, gauge, code);
    return deepest;
}

int32_t CFigDist::GetCacheNo() const
{
    const int32_t gauge = DistModule::FindDistGauge(fileName, true);
    return gauge >= 0 && size_t(gauge) < DistModule::DistGauges.size()
               ? DistModule::DistGauges[size_t(gauge)].ChangeCount
               : 0;
}

int32_t CFigDist::GetCacheDataNum(int32_t gauge) const
{
    // A size estimate that grows with rows and surveys: two surveys of 20 rows give 10 + 70 + 70 =
    // 150, and 300 when X and Y are both drawn. A negative row count adds nothing beyond the fixed
    // 10.
    int64_t n = 10;
    if (gauge >= 0 && size_t(gauge) < DistModule::DistGauges.size())
        for (const DistSurvey& survey : DistModule::DistGauges[size_t(gauge)].Surveys)
            n += int64_t(std::max<int16_t>(survey.RowCount, 0)) * 3 + 10;
    if (DrawStyle == 2)
        n *= 2;
    // The sum is kept in 64 bits and cut off before narrowing, so a huge gauge cannot wrap to a
    // negative size.
    return int32_t(std::min<int64_t>(n, INT32_MAX / 2));
}

std::vector<double> CFigDist::DrawnFrom(const CGraphInfo& ginfo) const
{
    std::vector<double> from = SettingsDrawnFrom(ginfo);
    const int32_t gauge = DistModule::FindDistGauge(fileName, false);
    if (gauge >= 0 && size_t(gauge) < DistModule::DistGauges.size()) {
        const DistGaugeRecord& record = DistModule::DistGauges[size_t(gauge)];
        // Gauge values follow the settings, so a change in one of them changes the list. Without a
        // gauge the list is shorter by these four.
        from.insert(from.end(), {double(record.SurveyCount), double(record.InputInterval),
                                 double(record.GaugeLayout), double(record.UseFollow)});
    }
    return from;
}
