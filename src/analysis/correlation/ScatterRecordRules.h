#pragma once

#include "analysis/correlation/CDataScatter.h"

#include <QString>

#include <cstdint>

class BinaryReader;

// What the records of the scatter figures share: how an older save version
// holds an axis series, and how a reader bounds the counts of periods, point
// lists, points and formulas that it finds in a file.
namespace ScatterRecordRules {

// The first save version that can hold elevation, anchor-load and flow-meter
// series.
inline constexpr const char* NewSeriesVersion = "6.90.021";

// The smallest records a stored count stands for: a period with an empty name
// (its name length, dates, colour, division and fit flag; the rainfall fields
// where the version holds them), a point list with no point, and a formula
// with an empty title and no child.
inline constexpr qsizetype SmallestPeriodRecord = 2 + 2 * 8 + 2 + 4 + 2;
inline constexpr qsizetype PeriodRainFields = 8 + 4 + 2;
inline constexpr qsizetype SmallestListRecord = 4;
inline constexpr qsizetype SmallestFormulaRecord = 2 + 3 * 8 + 4 + 4;

// Versions compare as text.
inline bool IsBefore(const QString& version, const char* first)
{
    return version < QLatin1String(first);
}

// The smallest period record in a file of that version.
qsizetype SmallestPeriodRecordOf(const QString& version);

// Reads a Long count and throws DataFileCountError ("件数が正しくありません。")
// when it is negative or more than the bytes left can hold at smallestRecord
// bytes each: such a count is garbage and must size nothing.
int32_t ReadCount(BinaryReader& fn, qsizetype smallestRecord);

// Which series a save version before NewSeriesVersion cannot hold: anchor
// loads and flow meters always; elevation water levels only where the figure
// kind never stored them before.
enum class OldElevation { Kept, Cleared };

// The series record as a save version can hold it: what it cannot hold
// becomes "no instrument" (kind -1, data item -1, no name).
CDataScatter SeriesForVersion(const CDataScatter& series, const QString& saveVersion, OldElevation elevation);

} // namespace ScatterRecordRules
