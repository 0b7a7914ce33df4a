/*
 * Cuts a date to midnight; NoDate and non-finite values return before DayKey's integer cast.
 */
#include "exchange/derived/DataConvertCommonModule.h"

namespace DataConvertCommonModule {

double DateOfDay(double date)
{
    if (date == NoDate || !std::isfinite(date))
        return date;
    return double(DayKey(date));
}

} // namespace DataConvertCommonModule
