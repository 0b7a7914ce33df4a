#pragma once

#include <cstdint>
#include <vector>

// The change per step of a ground tiltmeter or extensometer over the
// instrument's own steps j = 0 to M - 1 from its first reading date, which the
// base and the target samplings of both kinds lay onto the working steps.
namespace ARWChangeSeries {

struct TiltSeries {
    std::vector<double> ChangeNS, ChangeEW, TotalNS, TotalEW;
    // The distance from the reference reading and its change per step.
    std::vector<double> Composite, CompositeChange;
};

struct ExpandSeries {
    std::vector<double> Change, Total;
};

// The instrument's step count from its first to its last reading date; the run
// stops with a calculation fault when it passes the most a run lays.
int64_t StepCount(double first, double last, bool hourly);

// By the tiltmeter's reading form: cumulative values, or differences to the
// previous reading. Only the series of the component asked for are laid:
// 0 the composite (with both components, from the reference reading dated
// `dateBoth`), 2 E-W, any other N-S; the others stay empty. Every value times
// the coefficient.
TiltSeries BuildTilt(int32_t index, double first, int64_t steps, bool hourly, int16_t component, double dateBoth);
ExpandSeries BuildExpand(int32_t index, double first, int64_t steps, bool hourly);

// Between the first and the last value, each value after a run of missing
// steps is shared equally by the run and its own step.
void Spread(std::vector<double>& series);

// Between the first and the last value, every missing step on the straight
// line through its neighbours, or 0 with `withZero` (snow); nothing is
// extrapolated.
void FillGaps(std::vector<double>& series, bool withZero);

// The value of the last step that has one, MissingValue when none has.
double LastPresent(const std::vector<double>& series);

} // namespace ARWChangeSeries
