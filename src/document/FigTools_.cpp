/*
 * Narrows a figure to its single-instrument interface, testing the type code first and the actual
 * class second.
 */
#include "document/FigTools_.h"

#include "document/CFigure.h"
#include "document/ISingleInstrumentFigure.h"

namespace {

bool IsDataFigureType(int16_t type)
{
    return (type >= 0 && type <= 15 && type != 7) || (type >= 19 && type <= 23);
}

} // namespace

namespace FigTools_ {

ISingleInstrumentFigure* Upcast(CFigure* aFig)
{
    if (!aFig || !IsDataFigureType(aFig->FigType()))
        return nullptr;
    // The cast can still give null, as an accepted type code does not prove the class.
    return dynamic_cast<ISingleInstrumentFigure*>(aFig);
}

const ISingleInstrumentFigure* Upcast(const CFigure* aFig)
{
    return Upcast(const_cast<CFigure*>(aFig));
}

} // namespace FigTools_
