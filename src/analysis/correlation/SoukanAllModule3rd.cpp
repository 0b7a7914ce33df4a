// The entry point of the series sampling and the samplers' common frame: the
// arguments in, the sampled points delivered into the target.

#include "analysis/correlation/SoukanAllModule3rd.h"

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/detail/KeptSamplings.h"
#include "analysis/correlation/detail/SeriesSamplers.h"

#include "files/InstrumentKind.h"

#include <utility>

namespace SoukanAllModule3rd {

namespace {

using Sampler = SeriesSamplers::Sampled (*)(const SeriesSamplers::Sampling&, const CDataScatter&);

// Counts calls of SampleSeriesByKind, including those whose kind has no sampler. A plain integer
// without a lock, like the one below, so calls must not overlap on several threads.
int64_t samplings = 0;
// Raised in Run, so a direct call such as SampleWaterSeries counts here though it leaves the
// counter above alone.
int64_t freshSamplings = 0;

void Run(Sampler sampler, int calcStep, int pickupType, const CDataScatter& series, double startDate,
         double endDate, ColElementScatter& target)
{
    // With no RangeReuse alive, or for a sampler whose points may not be cut, no key is built and
    // nothing is kept.
    if (!KeptSamplings::IsOpen() || !KeptSamplings::MayCut(sampler)) {
        ++freshSamplings;
        SeriesSamplers::Sampled sampled = sampler({calcStep, pickupType, startDate, endDate}, series);
        SeriesSampling::Deliver(std::move(sampled.Points), sampled.Delivery, target);
        return;
    }
    // The key leaves out the dates, which go separately as the period: a sampling kept for January
    // to December can then serve a later request for March alone.
    const KeptSamplings::Key key(sampler, calcStep, pickupType, series);
    const SeriesSampling::Period period(startDate, endDate);
    SeriesSamplers::Sampled sampled;
    if (!KeptSamplings::CutFromKept(key, period, sampled)) {
        ++freshSamplings;
        sampled = sampler({calcStep, pickupType, startDate, endDate}, series);
        // Keeping must come before the delivery below, which moves the points out of `sampled`.
        KeptSamplings::Keep(key, period, sampled);
    }
    SeriesSampling::Deliver(std::move(sampled.Points), sampled.Delivery, target);
}

Sampler SamplerOfKind(int kind)
{
    switch (kind) {
    case KindWater: return &SeriesSamplers::Water;
    case KindInclino: return &SeriesSamplers::Inclino;
    case KindDist: return &SeriesSamplers::Dist;
    case KindStratum: return &SeriesSamplers::Stratum;
    case KindTilt: return &SeriesSamplers::Tilt;
    case KindExpand: return &SeriesSamplers::Expand;
    case KindOther: return &SeriesSamplers::Other;
    case KindRain: return &SeriesSamplers::Rain;
    // Both kinds share one sampler, which still tells them apart because it looks the instrument
    // up by the series' FileKind.
    case KindSnow:
    case KindMeltSnow: return &SeriesSamplers::Snow;
    case KindTemperat: return &SeriesSamplers::Temperature;
    case KindAnchorLdm: return &SeriesSamplers::AnchorLdm;
    case KindFlowMeter: return &SeriesSamplers::FlowMeter;
    default: return nullptr;
    }
}

} // namespace

int64_t SampleCount()
{
    return samplings;
}

int64_t FreshSampleCount()
{
    return freshSamplings;
}

RangeReuse::RangeReuse()
{
    KeptSamplings::Open();
}

RangeReuse::~RangeReuse()
{
    KeptSamplings::Close();
}

void SampleSeriesByKind(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                        ColElementScatter& target)
{
    ++samplings;
    // Emptied before the kind is looked up, so a kind without a sampler leaves no points of an
    // earlier series behind.
    target.clear();
    if (const Sampler sampler = SamplerOfKind(series.FileKind))
        Run(sampler, CalcStep, PickupType, series, startDate, endDate, target);
}

// Unlike SampleSeriesByKind, these functions neither empty the target nor look at the kind. The
// caller must pass a series of the matching kind, since the sampler uses the index found under
// FileKind in its own kind's table.
#define TERVIX_SAMPLER(name, sampler)                                                                             \
    void name(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,       \
              ColElementScatter& target)                                                                         \
    {                                                                                                            \
        Run(&SeriesSamplers::sampler, CalcStep, PickupType, series, startDate, endDate, target);                 \
    }

TERVIX_SAMPLER(SampleWaterSeries, Water)
TERVIX_SAMPLER(SampleInclinoSeries, Inclino)
TERVIX_SAMPLER(SampleDistSeries, Dist)
TERVIX_SAMPLER(SampleStratumSeries, Stratum)
TERVIX_SAMPLER(SampleTiltSeries, Tilt)
TERVIX_SAMPLER(SampleExpandSeries, Expand)
TERVIX_SAMPLER(SampleOtherSeries, Other)
TERVIX_SAMPLER(SampleRainSeries, Rain)
TERVIX_SAMPLER(SampleSnowSeries, Snow)
TERVIX_SAMPLER(SampleTemperatureSeries, Temperature)
TERVIX_SAMPLER(SampleAnchorLdmSeries, AnchorLdm)
TERVIX_SAMPLER(SampleFlowMeterSeries, FlowMeter)

#undef TERVIX_SAMPLER

} // namespace SoukanAllModule3rd
