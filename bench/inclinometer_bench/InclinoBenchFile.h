#pragma once

#include <cstdint>

// The inclinometer data file of 4,430 surveys of 200 rows that this
// program's main writes before any benchmark runs.
namespace InclinoBenchFile {

inline constexpr int32_t Surveys = 4430;

// Reads the file whole as the site opening does (every survey into memory),
// into a record that is then dropped; false when it did not read.
bool FullRead();

// Reads the file into the store as its only inclinometer, "B-1".
void LoadIntoStore();

} // namespace InclinoBenchFile
