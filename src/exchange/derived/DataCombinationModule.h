#pragma once

#include <QString>

#include <cstdint>

// Two data sets of one kind whose unit is a single reading, joined into a new
// data set at the end of its kind (of its block, for the weather kinds). The
// preferred side (1 data 1, 2 data 2) wins on equal dates, whole reading for
// reading, and gives the new set every setting; the sources stay as they are.
// The caller has checked the pair and the new name.
//
// Results: 0 made (marked modified, the site changed); -2 data 1 holds no
// readings (also when both hold none); -3 data 2 holds none; -5 the kind has
// as many items as the site file can count. Nothing is made on a refusal.
namespace DataCombinationModule {

// Positions in the kind's table.
int16_t CombineWater(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineTilt(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineExpand(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineOther(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineGps(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineClinoPole(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineAnchorLdm(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
int16_t CombineFlowMeter(int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);
// Kind 7 to 10; positions in the shared weather table, both of that kind.
int16_t CombineWeather(int kind, int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);

// The combination of the kind (0, 4 to 10, 12, 15 to 17, and the depth kinds
// 1 to 3 through DataCombinationDepthModule); -2 for any other kind.
int16_t CombineKind(int kind, int32_t data1, int32_t data2, int16_t preferredSide, const QString& name);

} // namespace DataCombinationModule
