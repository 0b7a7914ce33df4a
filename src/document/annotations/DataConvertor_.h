#pragma once

#include "document/ColFigure.h"

class CGraphInfo;

// Conversions of a sheet's element lists into the forms older sheet files hold.
namespace DataConvertor_ {

// Copies of the texts in which every date-anchored text is anchored no more and
// stands at the x its date has on the frame's time axis, where it was drawn.
ColFigure CFigTextToDownConvertNotSpecifyDate(const ColFigure& list, const CGraphInfo& frame);

} // namespace DataConvertor_
