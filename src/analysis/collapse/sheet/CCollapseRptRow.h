#pragma once

#include "common/Values.h"

#include <cstdint>

// One line of the failure-prediction sheet: a reading of the creep period or,
// on tertiary-creep sheets, one trial failure time. Kept by value in its page
// (64 bytes), so a sheet of minute readings stays a few megabytes.
class CCollapseRptRow {
public:
    double YosokuHeni = MissingValue;
    // Never set by a builder nor read by a writer; kept with the row.
    int32_t CalcType = 0;
    double KansokuBi = NoDate;
    double Heni = MissingValue;
    double HoukaiTime = NoDate;
    double Hizumi = MissingValue;
    double IdouSokudo = MissingValue;
    double Soukan = MissingValue;
};
