#pragma once

#include <cstdint>

// A displacement kind's display settings in the active case.
struct DisplacementSettings {
    int32_t mainColour = 0x000000FF;
    int32_t deltaColour = 0x00FF0000;
    // A displacement of the scale amount (the kind's unit) is drawn as long as
    // the scale length (metres, or plan units in figure mode).
    double scaleAmount = 1.0;
    double scaleLength = 1.0;
    // On when 1.
    int32_t deltaSwitch = 0;
    int32_t trajectorySwitch = 0;

    bool operator==(const DisplacementSettings&) const = default;
};
