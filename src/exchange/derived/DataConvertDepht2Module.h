#pragma once

#include <QString>

#include <cstdint>

// Daily conversion of a pipe strain gauge, as DataConvertDepht1Module does
// for an inclinometer.
namespace DataConvertDepht2Module {

int16_t ConvertDistToDaily(int32_t position, int16_t convertType, int16_t inputType, const QString& name,
                           int16_t hour);

} // namespace DataConvertDepht2Module
