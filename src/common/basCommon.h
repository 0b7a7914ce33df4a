#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>

class SpreadGrid;

// Small helpers of single windows: half-away rounding, sexagesimal degrees, short
// date texts, a key lookup, random style picks, a tolerance test, a check-box test
// on a grid cell and two inline choices. None keeps state.
namespace basCommon {

// Half away from zero to `decimals` decimals, without lifting halves that the
// double stores just below the half (1.005 to 2 gives 1.00). x itself when the
// scaled value leaves the double range.
double RoundHalfAway(double x, int16_t decimals);

void DmsToDegrees(double degrees, double minutes, double seconds, double& result);

// "yyyy/mm/dd hh:mm" when `withTime` is non-zero, else "yyyy/mm/dd"; the empty
// text for a value that is no date.
QString FormatYmd(double date, int16_t withTime);

// The item stored under `key`; -1 for a blank key or a missing key.
int32_t CollectionLookup(const QHash<QString, int32_t>& collection, const QString& key);

// A value in [minimum, maximum] from a generator reseeded from the clock's
// milliseconds; pauses 4 or 9 ms so that the next call sees another seed.
int16_t RandomInRange(int32_t minimum, int32_t maximum);

// True when the magnitude of a - b is less than 1E-9; false when it cannot be computed.
bool NearlyEqual(double a, double b);

// The grid's GetText: the text of the cell (column, row) into `value`; false for a
// cell it cannot give.
using CellTextGetter = std::function<bool(int32_t col, int32_t row, QString& value)>;

// True when the grid gives the cell and its value is 1 (a ticked check box).
bool IsCellChecked(const CellTextGetter& grid, int32_t col, int32_t row);
bool IsCellChecked(const SpreadGrid& grid, int32_t col, int32_t row);

inline int16_t IIfInt(int16_t flag, int16_t a, int16_t b)
{
    return flag != 0 ? a : b;
}
inline QString IIfStr(int16_t flag, const QString& a, const QString& b)
{
    return flag != 0 ? a : b;
}

namespace detail {
// The seed and pause of RandomInRange for the clock's milliseconds.
struct RandomSeedRule {
    uint32_t seed;
    int pauseMs;
};
RandomSeedRule RandomSeedFor(int millis);
} // namespace detail

} // namespace basCommon
