#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

// The series that make the columns of the all-instrument table; codes 0 to 6
// are the instrument kinds of those instruments, 7 stands for every weather kind.
enum SoukanColumnKind : int32_t {
    SoukanWater = 0,
    SoukanInclino = 1,
    SoukanDist = 2,
    SoukanStratum = 3,
    SoukanTilt = 4,
    SoukanExpand = 5,
    SoukanOther = 6,
    SoukanWeather = 7,
};

// The date an instrument without any dated reading shows as its first observation.
inline constexpr double NoFirstDate = 2958465.0; // 9999-12-31

// One column of the all-instrument table: which series it holds, its three
// headings and the observation term of its instrument.
struct SoukanColumnRecord {
    // The instrument is found again by this name when its column is written.
    QString Name;
    int32_t Kind = SoukanWater;
    // 0 X, N-S or the only component; 1 Y or E-W; 2 the tiltmeter's composite.
    int32_t Component = 0;
    // Metres, for the depth instruments; MissingValue for the others.
    double Depth = MissingValue;
    QString Heading1;
    QString Heading2;
    QString Heading3;
    double FirstDate = NoFirstDate;
    double LastDate = NoDate;
    bool Chosen = false;
};

using SoukanColumnList = std::vector<SoukanColumnRecord>;
