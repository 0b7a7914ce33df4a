#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The reading (survey) dates of one instrument for the reports, read from its
// file first when the site kept it on demand, so that a report never counts an
// instrument as empty because its readings were not in memory yet.
namespace ReportReadings {

// The dates of readings 0 to count - 1 of record `index` of `kind` (water
// level, inclinometer, pipe strain, multi-layer, tiltmeter, extensometer, other
// series, GPS, or a weather kind with `index` a slot of the weather table).
// Nothing when the record does not exist or its file cannot be read.
std::optional<std::vector<double>> Dates(int16_t kind, int32_t index);

} // namespace ReportReadings
