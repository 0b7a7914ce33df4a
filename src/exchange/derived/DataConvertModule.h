#pragma once

#include <QString>

#include <cstdint>

// Daily conversion of the single-reading kinds: a new data set, a full copy
// of the source under a new name with the input interval day, holding one
// reading per calendar day. The source is its position in its kind's table
// (for the weather kinds, in the shared weather table). Each answers 0 when
// the set was made, the last of its kind (of its kind's block, for weather),
// marked modified with the site; -1 when the source holds no readings, and
// -2 when its kind's list is full; nothing is made or changed then.
namespace DataConvertModule {

inline constexpr int16_t Converted = 0;
inline constexpr int16_t NoReadings = -1;
inline constexpr int16_t ListFull = -2;

int16_t ConvertWaterToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                            int16_t hour);
int16_t ConvertTiltToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                           int16_t hour);
int16_t ConvertExpandToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                             int16_t hour);
int16_t ConvertOtherToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                            int16_t hour);
// `kind` 7 to 10 chooses the block the new gauge joins.
int16_t ConvertWeatherToDaily(int kind, int32_t position, int16_t convertType, int16_t inputType,
                              const QString& name, int16_t hour);
int16_t ConvertGpsToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                          int16_t hour);
int16_t ConvertClinoPoleToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                                int16_t hour);
int16_t ConvertAnchorLdmToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                                int16_t hour);
int16_t ConvertFlowMeterToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                                int16_t hour);

} // namespace DataConvertModule
