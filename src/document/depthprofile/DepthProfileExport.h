#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

// What the 3-D CAD export takes of a depth instrument's figure (inclinometer,
// pipe strain gauge, multi-layer movement gauge): per drawn survey its date,
// whether it is one of the figure's base dates (-1) and per row the depth
// with the X and Y the figure draws.
struct DepthProfileRow {
    double Depth = MissingValue;
    double X = MissingValue;
    double Y = MissingValue;
};
struct DepthProfileDate {
    double Date = NoDate;
    int16_t IsBaseDate = 0;
    int32_t RowCount = 0;
    std::vector<DepthProfileRow> Rows;
};
struct DepthProfileExport {
    QString Name;
    int32_t Count = 0;
    std::vector<DepthProfileDate> Dates;
};
