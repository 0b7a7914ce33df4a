#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/CRegFormula.h"
#include "analysis/correlation/CScatterSpan.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The period sampling shared by the figures that split their points into
// periods (the period-split scatter figure and the scatter matrix): the pairs
// of a horizontal and a vertical series over a date range, the line fitted to
// them, the child formulas per calendar year or month of a period, and the
// value bounds that the automatic scales start from.
namespace ScatterSpanSampling {

// The coarser input interval of the two series' instruments (the smaller
// code); negative when either instrument is not in the site.
int16_t CoarserInterval(const CDataScatter& x, const CDataScatter& y);

// What a rain series showing the effective rainfall of a minute or second
// gauge (which has none) gives a figure: the rainfall as read, as the rain
// sampler reads it (the period-split figure), or no pairs at all (the scatter
// matrix).
enum class FineGaugeEffectiveRain { PlainRain, NoPairs };

// Whether the series shows the effective rainfall of a rain gauge that has
// none (a minute or second gauge).
bool IsEffectiveRainOfFineGauge(const CDataScatter& series);

// Empties `pairs` and fills it with the (date, x, y) pairs of both series
// sampled from start to end at the step `calcStep`. With `periodRain` the
// series are sampled as copies holding the period's effective-rainfall
// parameters; the series themselves stay as they are. Called inside the
// caller's EffectiveRainCache::Batch: one recalculation, no reading changing.
void SamplePairs(const CDataScatter& x, const CDataScatter& y, const CScatterSpan& period, bool periodRain,
                 FineGaugeEffectiveRain fineRain, int calcStep, int pickupType, double start, double end,
                 ColElementScatter& pairs);

// The line fitted to the points, titled.
CRegFormula FittedFormula(const ColElementScatter& points, const QString& title);

// The point list of the period a formula's 1-based index names; nullptr for
// an index outside the lists.
const ColElementScatter* PairsOfPeriod(const std::vector<ColElementScatter>& lists, int32_t spanIndex);

// Samples one range of a period into the list.
using SampleRange = std::function<void(double start, double end, ColElementScatter& points)>;

// Appends to `formula` a child per calendar year (DivType 1) or month
// (DivType 2) of the period, each sampled afresh by `sample` over the part of
// its unit inside the period and fitted; other divisions add none. Only the
// part that both instruments of x and y observed is divided, so that a period
// stored without a start or with a far end costs no sampling per year of the
// calendar. `periodPairs` (the period's own pairs, or nullptr) spares looking
// up the observation terms when they already reach both ends of the period.
void AddDivisionFormulas(const CScatterSpan& period, const ColElementScatter* periodPairs, const CDataScatter& x,
                         const CDataScatter& y, const SampleRange& sample, CRegFormula& formula);

// The smallest and largest DataX (index 0) and DataY (index 1) over point lists.
struct ValueBounds {
    std::array<double, 2> Lo{};
    std::array<double, 2> Hi{};
    std::array<bool, 2> Found{};

    void Widen(const ColElementScatter& points);
    // Both axes hold a value: scales of one axis alone would not fit the other's.
    bool BothFound() const { return Found[0] && Found[1]; }
};

} // namespace ScatterSpanSampling
