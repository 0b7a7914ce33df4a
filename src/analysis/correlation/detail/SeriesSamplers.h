#pragma once

#include "analysis/correlation/detail/SeriesSampling.h"


class CDataScatter;

// The samplers of each instrument kind, before their points reach a target:
// each gives its sampled points and how their values are delivered. An
// instrument that is absent or cannot be read gives no points.
namespace SeriesSamplers {

struct Sampled {
    ColElementScatter Points;
    SeriesSampling::Output Delivery = SeriesSampling::Output::AsSampled;
};

// The arguments every sampler takes besides the series.
struct Sampling {
    int CalcStep = 0;
    int PickupType = 0;
    double StartDate = 0;
    double EndDate = 0;
};

Sampled Water(const Sampling& how, const CDataScatter& series);
Sampled Expand(const Sampling& how, const CDataScatter& series);
Sampled Other(const Sampling& how, const CDataScatter& series);
Sampled AnchorLdm(const Sampling& how, const CDataScatter& series);
Sampled FlowMeter(const Sampling& how, const CDataScatter& series);
Sampled Snow(const Sampling& how, const CDataScatter& series);
Sampled Temperature(const Sampling& how, const CDataScatter& series);
Sampled Tilt(const Sampling& how, const CDataScatter& series);
Sampled Rain(const Sampling& how, const CDataScatter& series);
Sampled Inclino(const Sampling& how, const CDataScatter& series);
Sampled Dist(const Sampling& how, const CDataScatter& series);
Sampled Stratum(const Sampling& how, const CDataScatter& series);

} // namespace SeriesSamplers
