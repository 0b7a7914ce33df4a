/*
 * Keeps one table of makers by type code: Register fills it, and NewFigureOfType looks a code up
 * and calls its maker.
 */
#include "document/FigureFactory.h"

#include "document/CFigure.h"

#include <map>

namespace {

std::map<int16_t, FigureFactory::Maker>& FigureMakers()
{
    // Built on the first call, so a registration made during static initialisation of another
    // source file still finds a ready map.
    static std::map<int16_t, FigureFactory::Maker> makers;
    return makers;
}

} // namespace

namespace FigureFactory {

bool IsFigureTypeCode(int16_t code)
{
    if (code >= 0 && code <= 37)
        return code != 7;
    return code == 150 || code == 151 || (code >= 153 && code <= 155);
}

bool Register(int16_t code, Maker maker)
{
    if (!IsFigureTypeCode(code) || !maker)
        return false;
    FigureMakers()[code] = std::move(maker);
    return true;
}

void Unregister(int16_t code)
{
    FigureMakers().erase(code);
}

bool IsRegistered(int16_t code)
{
    return FigureMakers().contains(code);
}

} // namespace FigureFactory

namespace DrawDefine {

std::unique_ptr<CFigure> NewFigureOfType(int16_t code)
{
    // find() leaves the table unchanged; operator[] would insert an empty maker and make
    // IsRegistered answer true.
    const auto& makers = FigureMakers();
    const auto it = makers.find(code);
    if (it == makers.end())
        return nullptr;
    return it->second();
}

} // namespace DrawDefine
