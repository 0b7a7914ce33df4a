#pragma once

#include "instruments/water/WaterModule.h"
#include "print/PrintModule.h"

#include <algorithm>
#include <cstdint>

// The gauge the water-level reports print, and the readings it holds.
namespace WaterReports {

// The gauge named by the print dialog; nullptr when it is gone.
inline const WaterGaugeRecord* PrintedGauge()
{
    const int32_t index = WaterModule::FindWaterGauge(PrintModule::PrintItemName, true);
    if (index < 0 || size_t(index) >= WaterModule::WaterRecords.size())
        return nullptr;
    return &WaterModule::WaterRecords[size_t(index)];
}

// The readings a report may take: the stored count, never past the array.
inline int32_t ReadingCount(const WaterGaugeRecord& gauge)
{
    return int32_t(std::clamp<int64_t>(gauge.PointCount, 0, int64_t(gauge.Points.size())));
}

} // namespace WaterReports
