#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The instrument stores a regression reads, by its series kind
// (RegressionKindIndex): lookups by name, reading counts, data terms and the
// value of a reading at a date. Indexes are positions in the kind's table.
namespace ARWReadings {

// "実効雨量" ... "気温"; kind 6 is always "その他時系列".
QString KindName(int16_t kind);
// The instrument of exactly that name (loaded on first use); -1 when none.
int32_t Find(int16_t kind, const QString& name);
int32_t Count(int16_t kind, int32_t index);
void DataTerm(int16_t kind, int32_t index, double& first, double& last);
// For each of the ascending dates, the reading dated on it as the kind's own
// date search finds it (water level within 1E-6 day; anchor load, flow and
// other series the same value; weather, tilt and extension at the
// instrument's input interval), -1 where there is none. Readings in date
// order are matched in one walk; others are searched date by date.
std::vector<int32_t> PointsAt(int16_t kind, int32_t index, const std::vector<double>& dates);
// The values of a single-value kind's readings on the ascending dates (water
// level with its level offset when the record asks for it, other series times
// its coefficient); MissingValue where there is none or it has no value.
// `values` is filled anew (its room kept) in the same walk. Without
// `levelOffset` the water level is taken as stored.
void ValuesAt(int16_t kind, int32_t index, const std::vector<double>& dates, std::vector<double>& values,
              bool levelOffset = true);

} // namespace ARWReadings
