#pragma once

#include <cstdint>

// The kinds of data-entry window, as the Enter-direction setting indexes them
// (numbered apart from InstrumentKind).
enum EntryWindowKind : int16_t {
    EntryWindowWater = 0,
    EntryWindowInclino = 1,
    EntryWindowDist = 2,
    EntryWindowStratum = 3,
    EntryWindowTilt = 4,
    EntryWindowExpand = 5,
    EntryWindowOther = 6,
    EntryWindowWeather = 7,
    EntryWindowGps = 8,
    EntryWindowClinoPole = 9,
    EntryWindowAnchorLdm = 10,
    EntryWindowFlowMeter = 11,
};

inline constexpr int EntryWindowKindCount = 12;
