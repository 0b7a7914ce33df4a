#pragma once

#include "common/Values.h"
#include "document/timechart/TimeChartSlots.h"
#include "files/FileModule.h"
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

// The clinopoles as the chart's slot loops reach them.
struct Store {
    using Record = ClinoPoleGaugeRecord;
    static int32_t Find(const QString& name) { return PlottedIndex(name); }
    static const Record& At(int32_t index) { return ClinoPoleModule::Gauges()[size_t(index)]; }
    static int64_t Revision(const Record& gauge) { return gauge.ChangeCount; }
    static int64_t ReadingCount(const Record& gauge) { return gauge.Count; }
    static int16_t InputInterval(const Record& gauge) { return int16_t(gauge.InpType); }
    static void DataTerm(int32_t index, double& first, double& last)
    {
        ClinoPoleModule::GetClinoPoleDataTerm(index, first, last);
    }
    static QString Label(const TimeChartSlot& slot) { return FileModule::RefItemName(slot.data); }
};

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
