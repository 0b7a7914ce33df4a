#pragma once

#include <QString>

#include <cstdint>

// Daily conversion of an inclinometer: of each day's surveys the one nearest
// to `hour` is kept whole and dated at 00:00 of its day. `convertType` and
// `inputType` are taken like the single-reading conversions' and have no
// effect. The results of DataConvertModule.
namespace DataConvertDepht1Module {

int16_t ConvertInclinoToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                              int16_t hour);

} // namespace DataConvertDepht1Module
