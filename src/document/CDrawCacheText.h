#pragma once

#include "drawing/CFontParam.h"

#include <QString>

#include <cstdint>

// One text recorded by a drawing cache, drawn after the rest of the replay.
class CDrawCacheText {
public:
    int32_t Cmd = 0;  // 1 full-width text, 2 half-width text
    double X = 0.0;   // centre, paper mm
    double Y = 0.0;
    QString Text;
    int16_t Color = 0; // palette colour code
    double Size = 0.0; // character height, mm
    CFontParam FontParam; // own copy; its face and direction are used
};
