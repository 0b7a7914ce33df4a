/*
 * Passes the daily conversion to the shared survey template with DistKind, using position, hour
 * and name alone.
 */
#include "exchange/derived/DataConvertDepht2Module.h"

#include "exchange/derived/DerivedKinds.h"

namespace DataConvertDepht2Module {

int16_t ConvertDistToDaily(int32_t position, int16_t, int16_t, const QString& name, int16_t hour)
{
    return DerivedKinds::DailySurveys<DerivedKinds::DistKind>(position, hour, name);
}

} // namespace DataConvertDepht2Module
