#pragma once

#include <QString>

#include <cstdint>

// Two data sets of a depth instrument joined into a new one, a survey with
// all its depth rows being one unit: the results of DataCombinationModule,
// and -4 when the joined set would hold more surveys than the 16-bit survey
// count of the depth instruments allows (32,767), refused before anything is
// made. The new set keeps no paired water level and takes the larger drill
// depth of the two.
namespace DataCombinationDepthModule {

inline constexpr int32_t MaxSurveys = 32767;

int16_t CombineInclino(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineDist(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineStratum(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);

} // namespace DataCombinationDepthModule
