#pragma once

#include "common/Values.h"

#include <cstdint>

// One mark parked during a CAD draw pass, to be drawn after its series' line.
class classlDrawMarkDataMember {
public:
    int16_t PINtMark = MissingInt16;        // mark kind, 0 to 10
    double PDBlRate = MissingValue;         // rate of the pass that parked it
    double PDBlPosX = MissingValue;         // mark centre on paper, mm
    double PDBlPosY = MissingValue;
    double PDBlRadiusSize = MissingValue;   // mark size in mm, before the rate
};
