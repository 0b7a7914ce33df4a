#pragma once

#include "analysis/correlation/CElementScatter.h"

#include <cstdint>

class CDataScatter;

// Turns the readings of one instrument into a dated series for correlation
// work: one point per sampled date in ascending date order, the item's value
// in DataX (never missing), DataY missing.
//
// Every sampler takes the sampling step (an InputInterval code: 0 day, 1 hour,
// 2 minute, 3 second), the pick-up rule for several readings on one sampled
// date (0 the largest, 1 the smallest, 2 the mean), the axis series, the
// period (first and last day, the last counted whole; NoDate leaves an end
// open) and the target, to which it appends. An instrument that is not in the
// site or cannot be read gives no points; nothing is reported.
namespace SoukanAllModule3rd {

// Empties the target, then samples the series by its kind. A kind without a
// sampler (GPS, clinopole, graph sheets, plan views, unknown codes) leaves the
// target empty.
void SampleSeriesByKind(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                        ColElementScatter& target);
// While one is alive, every series sampled is kept, and a later range that
// lies inside a kept range of the same series, step and pick-up rule is cut
// out of it instead of read again: the points are those of a fresh sampling
// to the bit (see detail/KeptSamplings.h for when a range is cut). Open it
// inside an EffectiveRainCache::Batch, so that no reading changes under the
// kept points, around work that samples ranges inside ranges (a period and
// its years or months); nest freely; the kept points go with the outermost.
class RangeReuse {
public:
    RangeReuse();
    ~RangeReuse();
    RangeReuse(const RangeReuse&) = delete;
    RangeReuse& operator=(const RangeReuse&) = delete;
};

// How many times SampleSeriesByKind ran since the program started (tests and
// benchmarks count the samplings of a recalculation with it).
int64_t SampleCount();
// How many of them read the readings, not cut out of a kept sampling.
int64_t FreshSampleCount();

// The samplers of the kinds, reached through SampleSeriesByKind.
void SampleWaterSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                       ColElementScatter& target);
void SampleInclinoSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate,
                         double endDate, ColElementScatter& target);
void SampleDistSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                      ColElementScatter& target);
void SampleStratumSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate,
                         double endDate, ColElementScatter& target);
void SampleTiltSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                      ColElementScatter& target);
void SampleExpandSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                        ColElementScatter& target);
void SampleOtherSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                       ColElementScatter& target);
void SampleRainSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                      ColElementScatter& target);
void SampleSnowSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate, double endDate,
                      ColElementScatter& target);
void SampleTemperatureSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate,
                             double endDate, ColElementScatter& target);
void SampleAnchorLdmSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate,
                           double endDate, ColElementScatter& target);
void SampleFlowMeterSeries(int CalcStep, int PickupType, const CDataScatter& series, double startDate,
                           double endDate, ColElementScatter& target);

} // namespace SoukanAllModule3rd
