#include "common/CGeoMapConv.h"

#include <array>

QString CGeoMapConv::GetBaseBLSign(int32_t zone)
{
    static constexpr std::array<const char*, 19> Numerals = {
        "I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX",  "X",
        "XI",  "XII",  "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",
    };
    if (zone < 1 || zone > GetBaseBLSize())
        return {};
    return QString::fromLatin1(Numerals[size_t(zone - 1)]) + QLatin1Char('(') + QString::number(zone)
        + QLatin1Char(')');
}
