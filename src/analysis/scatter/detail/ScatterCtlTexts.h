#pragma once

#include "common/TypeModule.h"
#include "common/Values.h"

#include <QString>

// How the scatter settings dialog shows its dates and depths, the same from
// every handler that writes them.
namespace ScatterCtlTexts {

// In the site's date format; empty for no date.
inline QString DateText(double date)
{
    return TypeModule::FormatDateOrBlank(date, NoDate, CurrentDateFormat);
}

// Two decimals, the whole metres right-aligned on two places; empty for none.
inline QString DepthText(double depth)
{
    return TypeModule::FormatNumberOrBlank(depth, MissingValue, 0, 2, 2);
}

} // namespace ScatterCtlTexts
