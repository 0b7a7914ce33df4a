/*
 * Builds line types, turns them into Qt pens and supplies the default table. Width codes and
 * styles are expanded to millimetres when a line type is built; Pen scales those to pixels at each
 * call.
 */
#include "cadcontrol/objects/CLineType2.h"

#include <algorithm>
#include <cmath>

namespace Brindle {

CLineType2::CLineType2(const QString& name, int32_t style, int32_t widthCode, int32_t color1, int32_t color2)
    : name(name), style(style), widthCode(widthCode), color1(color1), color2(color2), widthMm(WidthOfCode(widthCode))
{
    SetDefaultSegment(style);
}

CLineType2::CLineType2(const QString& name, int32_t style, int32_t widthCode, double widthMm, int32_t color1,
                       int32_t color2, const std::vector<double>& dashes)
    : name(name), style(style), widthCode(widthCode), color1(color1), color2(color2), widthMm(widthMm), dashes(dashes)
{
}

// An unknown style clears the dashes, which Pen draws as a solid line.
void CLineType2::SetDefaultSegment(int32_t s)
{
    switch (s) {
    case 1: dashes = {3.0, -1.0}; break;
    case 2: dashes = {0.5, -0.5}; break;
    case 3: dashes = {4.0, -1.0, 0.5, -1.0}; break;
    case 4: dashes = {4.0, -1.0, 0.5, -1.0, 0.5, -1.0}; break;
    default: dashes.clear(); break;
    }
}

double CLineType2::WidthOfCode(int32_t code)
{
    switch (code) {
    case 2: return 0.25;
    case 3: return 0.5;
    case 4: return 0.7;
    case 5: return 1.0;
    default: return 0.13;
    }
}

// Each limit belongs to the higher code, so 0.25 gives 2 and the widths of WidthOfCode map back to
// their own codes.
int32_t CLineType2::CodeOfWidth(double w)
{
    if (w < 0.25)
        return 1;
    if (w < 0.5)
        return 2;
    if (w < 0.7)
        return 3;
    if (w < 1.0)
        return 4;
    return 5;
}

QPen CLineType2::Pen(int which, double pixelsPerMm) const
{
    QPen pen(ColorOfRef(which == 1 ? color2 : color1));
    const double w = std::isfinite(widthMm) && widthMm > 0 ? widthMm : 0.13;
    // Thin lines never fall below one pixel, however small the scale.
    pen.setWidthF(std::max(1.0, w * pixelsPerMm));
    pen.setCapStyle(Qt::FlatCap);
    // Dashes in units of the pen width; a pattern needs positive lengths only.
    QList<qreal> pattern;
    // Qt alternates dash and gap by position, so the sign is dropped. At 4 pixels per mm a 0.5 mm
    // pen is 2 pixels wide, and a 3.0 dash becomes 3.0 * 4 / 2 = 6 pen widths.
    for (double d : dashes)
        if (std::isfinite(d))
            pattern.append(std::max(0.1, std::fabs(d) * pixelsPerMm / pen.widthF()));
    // An odd count, also one left by a skipped non-finite length, keeps the pen solid.
    if (pattern.size() >= 2 && pattern.size() % 2 == 0)
        pen.setDashPattern(pattern);
    return pen;
}

// The order is fixed by use: layers and shapes refer to these entries by index, and a new layer
// depends on index 0.
CLTypeArray CLTypeArray::Defaults()
{
    CLTypeArray table;
    const QString straight = QStringLiteral("直線");
    table.Add(CLineType2(straight, 0, 3, 0x008000, 0x00FF00));
    table.Add(CLineType2(straight, 0, 2, 0x000000, 0xFFFFFF));
    table.Add(CLineType2(straight, 0, 1, 0xFF0000, 0xFFFF00));
    table.Add(CLineType2(straight, 0, 1, 0xFF00FF, 0xFF00FF));
    table.Add(CLineType2(QStringLiteral("点線"), 2, 1, 0xFF0000, 0xFFFF00));
    table.Add(CLineType2(QStringLiteral("破線"), 1, 1, 0xFF0000, 0xFFFF00));
    table.Add(CLineType2(QStringLiteral("1点鎖線"), 3, 1, 0xFF0000, 0xFFFF00));
    table.Add(CLineType2(QStringLiteral("2点鎖線"), 4, 1, 0xFF0000, 0xFFFF00));
    table.Add(CLineType2(straight, 0, 1, 0x000000, 0xFFFFFF));
    return table;
}

} // namespace Brindle
