#pragma once

#include "common/Values.h"
#include "instruments/timeseries/ClinoPoleModule.h"

#include <QString>

#include <algorithm>
#include <cmath>

// How the clinopole chart reads the clinopole store.
namespace ClinoPoleChartData {

// The index of the slot's clinopole, loaded on first use; -1 for an empty name
// or a clinopole that is not there or cannot be loaded.
inline int32_t PlottedIndex(const QString& name)
{
    if (name.isEmpty())
        return -1;
    const int32_t index = ClinoPoleModule::FindClinoPoleGauge(name, true);
    return index >= 0 && size_t(index) < ClinoPoleModule::Gauges().size() ? index : -1;
}

inline size_t ReadingCount(const ClinoPoleGaugeRecord& gauge)
{
    return std::min(size_t(std::max(gauge.Count, 0)), gauge.Points.size());
}

inline bool HasValue(double v)
{
    return v != MissingValue && std::isfinite(v);
}

// The value a draw style shows: 0 X, 1 Y, 2 composite tilt, 3 angular velocity,
// 4 temperature; missing for any other style.
inline double ValueOf(const ClinoPoleObservationPoint& p, int16_t style)
{
    switch (style) {
    case 0:
        return p.X;
    case 1:
        return p.Y;
    case 2:
        return p.Composite;
    case 3:
        return p.AngularVelocity;
    case 4:
        return p.Temperature;
    default:
        return MissingValue;
    }
}

// Degrees per hour from the current readings: the elapsed hours and composite
// tilts the velocity is made of come first.
inline void RecomputeAngularVelocity(int32_t index)
{
    ClinoPoleModule::CalcClinoPoleElapsedHours(index);
    ClinoPoleModule::CalcClinoPoleComposite(index);
    ClinoPoleModule::CalcClinoPoleAngularVelocity(index);
}

// Widens max and min by every value of the style that the clinopole at the
// index has, its derived values computed afresh from the current readings.
inline void WidenRange(int32_t index, int16_t style, double& max, double& min)
{
    // The bars show velocities of the current readings; so must the range.
    if (style == 3)
        RecomputeAngularVelocity(index);
    else
        ClinoPoleModule::CalcClinoPoleComposite(index);
    const ClinoPoleGaugeRecord& gauge = ClinoPoleModule::Gauges()[size_t(index)];
    const size_t n = ReadingCount(gauge);
    for (size_t i = 0; i < n; ++i) {
        const double v = ValueOf(gauge.Points[i], style);
        if (!HasValue(v))
            continue;
        max = std::max(max, v);
        min = std::min(min, v);
    }
}

} // namespace ClinoPoleChartData
