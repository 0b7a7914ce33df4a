#pragma once

#include <QString>

#include <cstdint>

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
// The value of the reading dated `date` of a single-value kind (water level
// with its level offset when the record asks for it, other series times its
// coefficient); MissingValue when there is none or it has no value.
double ValueAt(int16_t kind, int32_t index, double date);

} // namespace ARWReadings
