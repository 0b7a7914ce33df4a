#pragma once

#include "common/Values.h"

#include <QString>

// One reading of a single-value time series (extensometer, other series,
// anchor load, water level, flow meter, the weather series). A plain value:
// copies share nothing.
struct ObservationPoint {
    double date = NoDate;
    double value = MissingValue;
    QString remark;

    // Blank means all three fields unset; a reading with only a remark is not blank.
    bool IsBlank() const { return date == NoDate && value == MissingValue && remark.isEmpty(); }
    void Clear() { *this = ObservationPoint{}; }
};
