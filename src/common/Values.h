#pragma once

#include <cstdint>
#include <limits>

// Markers of absent values as the data files store them. They are compared
// exactly, never with a tolerance.
inline constexpr double MissingValue = -1E+308;
inline constexpr int16_t MissingInt16 = -32768;
inline constexpr int32_t MissingInt32 = std::numeric_limits<int32_t>::min();

// The absent date: day -657434 is 0100-01-01 00:00:00, the smallest date a file holds.
inline constexpr double NoDate = -657434.0;

// The days a typed, pasted or generated date may fall on: 1900-01-01 to 2100-12-31.
inline constexpr double FirstValidDay = 2.0;
inline constexpr double LastValidDay = 73415.0;

// 16-bit Booleans of the files and of the flag fields.
inline constexpr int16_t FileTrue = -1;
inline constexpr int16_t FileFalse = 0;

// The current data-file format version, written after every signature.
inline constexpr const char* CurrentFormatVersion = "7.03.000";
