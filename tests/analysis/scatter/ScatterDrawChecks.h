#pragma once

// What the scatter figures' drawing tests build and compare alike: a text
// as full-width cells draw it, a palette colour as the recording surface
// writes pens and brushes, and a fitted formula of a period.

#include "analysis/correlation/CRegFormula.h"
#include "drawing/FullWidthForm.h"
#include "drawing/ZColor_.h"

#include <QString>

#include <cstdint>

inline QString Wide(const QString& text)
{
    return FullWidthForm(text);
}

// The pen or brush colour of a palette code as the surface records it.
inline QString PenInk(int16_t code)
{
    return QStringLiteral("0x%1").arg(uint32_t(ZColor_::Instance().ToRGB(code)), 6, 16, QLatin1Char('0'));
}

// The line y = a x + b of the 1-based period, r 0.9.
inline CRegFormula Formula(double a, double b, int32_t spanIndex, const QString& title = {})
{
    CRegFormula f;
    f.Title = title;
    f.analyzeA = a;
    f.analyzeB = b;
    f.analyzeR = 0.9;
    f.spanIndex = spanIndex;
    return f;
}
