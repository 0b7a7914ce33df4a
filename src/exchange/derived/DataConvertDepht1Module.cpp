/*
 * Passes an inclinometer's daily conversion to the shared survey template, dropping the two
 * choices that have no effect.
 */
#include "exchange/derived/DataConvertDepht1Module.h"

#include "exchange/derived/DerivedKinds.h"

namespace DataConvertDepht1Module {

int16_t ConvertInclinoToDaily(int32_t position, int16_t, int16_t, const QString& name, int16_t hour)
{
    return DerivedKinds::DailySurveys<DerivedKinds::InclinoKind>(position, hour, name);
}

} // namespace DataConvertDepht1Module
