#pragma once

#include "analysis/scatter/ScatterLayout.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>

class CViewInfo;

// The frame and heading parts every scatter figure draws alike, the plain
// scatter figures and the matrix: the frame sides asked for, the title with
// its underline, and the text of the period shown.
namespace ScatterFrameDrawing {

// The sides of `box` whose entry of `sides` is set (0 top, 1 bottom, 2 left,
// 3 right), in `style` and the pen selected.
void DrawFrameSides(CViewInfo& view, double rate, int16_t style, const ScatterLayout::PlotArea& box,
                    const std::array<int16_t, 4>& sides);

// The title in `headFont` below the top left corner (left, top) and its
// underline in a thinnest pen of the font's colour and `style`; the places of
// the heading block for what follows it.
ScatterLayout::Heading DrawTitle(CViewInfo& view, double rate, double left, double top, const CFontParam& headFont,
                                 const QString& title, int16_t style);

// "start～end" in the site's date format, an absent date left empty.
QString PeriodText(double start, double end);

} // namespace ScatterFrameDrawing
