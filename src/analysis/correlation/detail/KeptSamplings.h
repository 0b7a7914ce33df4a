#pragma once

#include "analysis/correlation/detail/SeriesSamplers.h"

#include <QString>

#include <cstdint>

class CDataScatter;

// The samplings kept while a SoukanAllModule3rd::RangeReuse is open: a range
// inside a kept range of the same series, step and pick-up rule is cut out of
// the kept points, before their delivery, instead of sampled again.
//
// The cut equals a fresh sampling to the bit for the samplers whose value of a
// reading does not depend on the period (a running sum starts at the record's
// first reading whatever the period): a sampled point merges the readings of
// one step, so the points of a range are the kept points of its steps, when
// the range starts where the kept one does or at a midnight on or after day 0
// (a step never crosses a midnight there, and a reading just before midnight
// stays on its day), and ends at the end of a day, as every period does.
namespace KeptSamplings {

using Sampler = SeriesSamplers::Sampled (*)(const SeriesSamplers::Sampling&, const CDataScatter&);

// What makes two samplings of a series the same: the sampler, the step, the
// pick-up rule and every setting of the series that a sampler reads.
struct Key {
    Sampler Sampling = nullptr;
    int CalcStep = 0;
    int PickupType = 0;
    int32_t FileKind = 0;
    QString FileName;
    int32_t DataKind = 0;
    int32_t DataSubKind = 0;
    uint64_t DataDepthBits = 0;
    uint64_t AlphaBits = 0;
    int32_t RDays = 0;
    int16_t TodayNoAdd = 0;

    Key(Sampler sampler, int calcStep, int pickupType, const CDataScatter& series);
    bool operator==(const Key&) const = default;
};

// Whether samplings of the sampler may be kept and cut (not the depth kinds,
// whose value of a survey may depend on the surveys of the period).
bool MayCut(Sampler sampler);

// Opens and closes a scope of reuse; the kept samplings go when the
// outermost closes.
void Open();
void Close();
bool IsOpen();

// Fills `cut` with the points of `period` cut out of a kept sampling of the
// key; false when no kept sampling holds the period so.
bool CutFromKept(const Key& key, const SeriesSampling::Period& period, SeriesSamplers::Sampled& cut);
// Keeps a copy of a fresh sampling of `period`.
void Keep(const Key& key, const SeriesSampling::Period& period, const SeriesSamplers::Sampled& sampled);

} // namespace KeptSamplings
