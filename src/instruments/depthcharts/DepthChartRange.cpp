/*
 * Works out how far the values of a depth chart reach by measuring a gauge's surveys against base
 * surveys and keeping the extremes. EachValue produces the values, one way for kinds built on
 * running sums and another for kinds read as profiles, and hands them to a callback. ChosenDepths
 * pools the values of the given depths over its bases, while AllDepths takes a single base, keeps
 * extremes per depth row and then widens the range to fit the rows on the depth axis. The
 * overloads without a work object build one for the call and pass on to the others.
 */
#include "instruments/depthcharts/DepthChartRange.h"

#include "instruments/depthcharts/DepthChartGauge.h"
#include "instruments/depthcharts/DepthChartKinds.h"
#include "instruments/depthcharts/DepthChartValues.h"

#include <algorithm>

namespace DepthChartRangeSteps {

// Until a value is added both ends stay 0.0, so `any` is what tells an empty result from real
// zeros.
struct Extremes {
    bool any = false;
    double max = 0.0;
    double min = 0.0;
    void Add(double v)
    {
        if (v == MissingValue)
            return;
        // The first value replaces the initial 0.0 instead of being compared with it: 3 and 5 give
        // 3 to 5, not 0 to 5.
        max = any ? std::max(max, v) : v;
        min = any ? std::min(min, v) : v;
        any = true;
    }
};

// The values of the depths (row `rows[i]` of `base` each, -1 for none) in
// every survey that counts against `base`, each handed to `take(i, value)`.
template <class Kind, class Take>
void EachValue(const DepthChartGauge<Kind>& gauge, DepthChartWork<Kind>& work, int32_t base,
               std::span<const double> depths, Take take)
{
    if constexpr (Kind::Layered) {
        auto& pass = work.Pass();
        DepthChartBaseProfiles<Kind>& bases = work.Bases();
        std::vector<DepthChartLayerValue<Kind>> lines(depths.size());
        // Depths that are missing, or for which Start fails against this base, stay unused and are
        // never stepped.
        std::vector<bool> used(depths.size(), false);
        for (size_t i = 0; i < depths.size(); ++i)
            used[i] = depths[i] != MissingValue && lines[i].Start(bases, base, depths[i]);
        // The surveys form the outer loop, in list order, because each line carries its own state
        // from one Step to the next.
        for (int32_t k = 0; k < gauge.SurveyCount(); ++k) {
            for (size_t i = 0; i < depths.size(); ++i) {
                double value = MissingValue;
                if (used[i] && lines[i].Step(pass, k, value))
                    take(i, value);
            }
        }
    } else {
        DepthChartProfileValues<Kind>& values = work.Values();
        std::vector<int32_t> rows(depths.size(), -1);
        for (size_t i = 0; i < depths.size(); ++i)
            rows[i] = depths[i] == MissingValue ? -1 : values.BaseRow(base, depths[i]);
        // With no depth found in the base there is nothing to measure, so the walk over the
        // surveys is spared.
        if (std::all_of(rows.begin(), rows.end(), [](int32_t r) { return r < 0; }))
            return;
        for (int32_t k = 0; k < gauge.SurveyCount(); ++k) {
            if (gauge.DateOf(k) == NoDate)
                continue;
            for (size_t i = 0; i < depths.size(); ++i) {
                // The value may still be missing here; Extremes::Add drops it.
                if (rows[i] >= 0)
                    take(i, values.Value(k, base, depths[i], rows[i]));
            }
        }
    }
}

} // namespace DepthChartRangeSteps

namespace DepthChartRange {

using namespace DepthChartRangeSteps;

template <class Kind>
void ChosenDepths(int32_t gauge, const Input& input, double& max, double& min)
{
    DepthChartWork<Kind> work(gauge, input.DrawStyle, input.AccumFromBottom, DepthChartGauge<Kind>(gauge).UsePrevious());
    ChosenDepths(work, gauge, input, max, min);
}

template <class Kind>
bool AllDepths(int32_t gauge, const Input& input, double& max, double& min, DepthChartAxis::Axis& axis)
{
    DepthChartWork<Kind> work(gauge, input.DrawStyle, input.AccumFromBottom, DepthChartGauge<Kind>(gauge).UsePrevious());
    return AllDepths(work, gauge, input, max, min, axis);
}

template <class Kind>
void ChosenDepths(DepthChartWork<Kind>& work, int32_t gauge, const Input& input, double& max, double& min)
{
    const DepthChartGauge<Kind> g(gauge);
    if (!g)
        return;
    if (input.NeedSurveyAtDateStd) {
        const int32_t stdSurvey = Kind::SurveyAtDate(input.DateStd, gauge);
        // Returning here leaves max and min as the caller passed them. A layered kind also needs
        // rows in the survey, not just its presence.
        if (stdSurvey < 0 || (Kind::Layered && g.Rows(stdSurvey) == 0))
            return;
    }
    // One pool for all bases, since every line of the chart shares the same value axis.
    Extremes found;
    for (const int32_t base : g.ReferenceSurveys(input.RefDates, input.DateStd, input.NeedSurveyAtDateStd))
        EachValue(g, work, base, input.Depths, [&](size_t, double v) { found.Add(v); });
    // The range is made to hold 0 before it is limited: values from 2.5 to 7 give 0 to 7, and
    // values from -4 to -1 give -4 to 0. With no value found both ends become 0.
    max = std::min(Kind::Family().ValueLimit, std::max(0.0, found.max));
    min = std::max(-Kind::Family().ValueLimit, std::min(0.0, found.min));
}

template <class Kind>
bool AllDepths(DepthChartWork<Kind>& work, int32_t gauge, const Input& input, double& max, double& min,
               DepthChartAxis::Axis& axis)
{
    const DepthChartGauge<Kind> g(gauge);
    // An explicit BaseSurvey goes before the one at DateStd; its index is checked against the
    // survey count below.
    const int32_t base = input.BaseSurvey >= 0 ? input.BaseSurvey : Kind::SurveyAtDate(input.DateStd, gauge);
    if (!g || base < 0 || base >= g.SurveyCount())
        return false;
    max = 0.0;
    min = 0.0;
    const int32_t n = g.Rows(base);
    // A base without rows still counts as success, with the range 0 to 0 and the axis untouched.
    if (n == 0)
        return true;
    std::vector<double> depths(static_cast<size_t>(n));
    double deepest = 0.0;
    bool anyDepth = false;
    for (int32_t j = 0; j < n; ++j) {
        depths[size_t(j)] = g.DepthAt(base, j);
        if (depths[size_t(j)] != MissingValue && std::isfinite(depths[size_t(j)])) {
            // The first usable depth is taken as it is, so the start value 0.0 counts only when no
            // row has a usable depth.
            deepest = anyDepth ? std::max(deepest, depths[size_t(j)]) : depths[size_t(j)];
            anyDepth = true;
        }
    }
    axis = DepthChartAxis::ForDeepest(deepest);

    // Extremes are kept per row because each row's curve stands on a base line of its own at that
    // row's depth.
    std::vector<Extremes> rows(static_cast<size_t>(n));
    EachValue(g, work, base, depths, [&](size_t j, double v) { rows[j].Add(v); });
    std::vector<DepthChartAxis::Row> found;
    for (int32_t j = 0; j < n; ++j) {
        const Extremes& e = rows[size_t(j)];
        // Rows without a value put no demand on the range and are left out of the widening.
        if (!e.any || depths[size_t(j)] == MissingValue)
            continue;
        max = std::max(max, e.max);
        min = std::min(min, e.min);
        found.push_back({depths[size_t(j)], true, e.max, e.min});
    }
    // This needs the axis set above and the plain extremes already in max and min, which it then
    // adjusts within the kind's limit.
    DepthChartAxis::Widen(found, axis, Kind::Family().ValueLimit, max, min);
    return true;
}

// The template bodies live in this source file, so a further gauge kind links only once its own
// four instantiations are added here.
template void ChosenDepths<InclinoChartKind>(int32_t, const Input&, double&, double&);
template void ChosenDepths<InclinoChartKind>(DepthChartWork<InclinoChartKind>&, int32_t, const Input&, double&, double&);
template bool AllDepths<InclinoChartKind>(int32_t, const Input&, double&, double&, DepthChartAxis::Axis&);
template bool AllDepths<InclinoChartKind>(DepthChartWork<InclinoChartKind>&, int32_t, const Input&, double&, double&,
                            DepthChartAxis::Axis&);
template void ChosenDepths<DistChartKind>(int32_t, const Input&, double&, double&);
template void ChosenDepths<DistChartKind>(DepthChartWork<DistChartKind>&, int32_t, const Input&, double&, double&);
template bool AllDepths<DistChartKind>(int32_t, const Input&, double&, double&, DepthChartAxis::Axis&);
template bool AllDepths<DistChartKind>(DepthChartWork<DistChartKind>&, int32_t, const Input&, double&, double&,
                            DepthChartAxis::Axis&);
template void ChosenDepths<StratumChartKind>(int32_t, const Input&, double&, double&);
template void ChosenDepths<StratumChartKind>(DepthChartWork<StratumChartKind>&, int32_t, const Input&, double&, double&);
template bool AllDepths<StratumChartKind>(int32_t, const Input&, double&, double&, DepthChartAxis::Axis&);
template bool AllDepths<StratumChartKind>(DepthChartWork<StratumChartKind>&, int32_t, const Input&, double&, double&,
                            DepthChartAxis::Axis&);

} // namespace DepthChartRange
