/*
 * Answers a request for part of an already sampled period by copying a slice of a kept sampling.
 * One process-wide list serves all callers: Keep appends to it and drops from its front to stay
 * within two limits, and CutFromKept takes the first entry with an equal key whose period passes
 * Holds. Open and Close count nested scopes, and the list is emptied when the count returns to 0.
 */
#include "analysis/correlation/detail/KeptSamplings.h"

#include "analysis/correlation/CDataScatter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace KeptSamplings {

namespace {

struct Kept {
    Key Of;
    double Start;
    double EndLimit;
    SeriesSamplers::Sampled Points;
};

struct State {
    int Depth = 0;
    std::vector<Kept> Samplings; // oldest first
    size_t HeldPoints = 0;
};

State& Current()
{
    static State state;
    return state;
}

// A recalculation keeps a few series over its periods; beyond these the oldest go.
constexpr size_t HeldSamplings = 32;
constexpr size_t HeldPointLimit = size_t(1) << 21;

bool Holds(const Kept& kept, const SeriesSampling::Period& period)
{
    if (!(kept.Start <= period.Start() && period.EndLimit() <= kept.EndLimit))
        return false;
    const double start = period.Start();
    // By the hour step, the kept point at 10.5 merges readings from 12:00 on, so a period starting
    // at 10.51 cannot use it unless the kept sampling started at 10.51 too.
    return start == kept.Start || (start >= 0.0 && start == std::floor(start));
}

} // namespace

// The doubles are compared by their bits, so a NaN setting equals itself and 0.0 differs from
// -0.0.
Key::Key(Sampler sampler, int calcStep, int pickupType, const CDataScatter& series)
    : Sampling(sampler), CalcStep(calcStep), PickupType(pickupType), FileKind(series.FileKind),
      FileName(series.fileName),
      DataKind(series.DataKind), DataSubKind(series.DataSubKind),
      DataDepthBits(std::bit_cast<uint64_t>(series.DataDepth)), AlphaBits(std::bit_cast<uint64_t>(series.DataJiAlpha)),
      RDays(series.DataJiRDays), TodayNoAdd(series.DataJiTodayNoadd)
{
}

bool MayCut(Sampler sampler)
{
    // A sampler not listed here counts as cuttable, so a new one whose values depend on the period
    // must be added.
    return sampler != &SeriesSamplers::Inclino && sampler != &SeriesSamplers::Dist &&
           sampler != &SeriesSamplers::Stratum;
}

void Open()
{
    ++Current().Depth;
}

void Close()
{
    State& state = Current();
    if (--state.Depth == 0) {
        state.Samplings = {};
        state.HeldPoints = 0;
    }
}

bool IsOpen()
{
    return Current().Depth > 0;
}

bool CutFromKept(const Key& key, const SeriesSampling::Period& period, SeriesSamplers::Sampled& cut)
{
    for (const Kept& kept : Current().Samplings) {
        if (!(kept.Of == key) || !Holds(kept, period))
            continue;
        const ColElementScatter& points = kept.Points.Points;
        const auto earlier = [](const CElementScatter& point, double date) { return point.PlotDate < date; };
        // The kept range's first step may start before its start date: taken whole.
        const auto first = period.Start() == kept.Start
                               ? points.begin()
                               : std::lower_bound(points.begin(), points.end(), period.Start(), earlier);
        // The end limit is exclusive: for an end day of 12 it is 13.0, and a point dated 13.0 is
        // left out.
        const auto last = std::lower_bound(first, points.end(), period.EndLimit(), earlier);
        cut.Points.assign(first, last);
        cut.Delivery = kept.Points.Delivery;
        return true;
    }
    return false;
}

void Keep(const Key& key, const SeriesSampling::Period& period, const SeriesSamplers::Sampled& sampled)
{
    State& state = Current();
    const size_t count = sampled.Points.size();
    // Tested before the loop below, which would otherwise empty the list for a sampling that can
    // never fit.
    if (count > HeldPointLimit)
        return;
    while (!state.Samplings.empty() &&
           (state.Samplings.size() >= HeldSamplings || state.HeldPoints + count > HeldPointLimit)) {
        state.HeldPoints -= state.Samplings.front().Points.Points.size();
        state.Samplings.erase(state.Samplings.begin());
    }
    state.Samplings.push_back({key, period.Start(), period.EndLimit(), sampled});
    state.HeldPoints += count;
}

} // namespace KeptSamplings
