/*
 * Turns paper and picture lengths into the zoom, scroll ranges, steps and positions of a view,
 * with plain functions that keep no state. Ranges, steps and clamped positions all go through
 * RoundPosition, so they round alike. ClampTop needs a range from VerticalRange and ClampLeft one
 * from HorizontalRange, because the two run in opposite directions.
 */
#include "document/sheetwindow/PaperViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace PaperViewGeometry {

int32_t RoundPosition(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Clamped before the cast, since converting a double beyond the integer's range is undefined;
    // 40000 gives 32767.
    return int32_t(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}

double FitZoom(double pictureWidthMm, double pictureHeightMm, double paperWidth, double paperHeight,
               double rateBlank)
{
    // A rate of 1.05 gives 0.9; a 200 by 100 picture with a 100 by 200 paper then yields 1.8 and
    // 0.45, and the smaller one is taken.
    const double fill = (1.0 - rateBlank) * 2.0 + 1.0;
    // A paper of no size leaves the zoom as a new view has it.
    if (!(paperWidth > 0.0) || !(paperHeight > 0.0))
        return 1.0;
    const double zx = pictureWidthMm / paperWidth * fill;
    const double zy = pictureHeightMm / paperHeight * fill;
    return zx > zy ? zy : zx;
}

bool ZoomAccepted(double zoom)
{
    return zoom >= MinZoom && zoom <= MaxZoom;
}

ScrollRange VerticalRange(double paperHeight, double visibleHeight, double rateBlank)
{
    if (paperHeight * rateBlank <= visibleHeight) {
        const int32_t centre = RoundPosition(visibleHeight / 2.0);
        return {centre, centre};
    }
    // Paper 297, extent 100 and rate 1.05 let the top run from 156 down to -56.
    const int32_t top = RoundPosition(paperHeight / 2.0 * rateBlank);
    return {top, RoundPosition(visibleHeight - top)};
}

ScrollRange HorizontalRange(double paperWidth, double visibleWidth, double rateBlank)
{
    if (paperWidth * rateBlank <= visibleWidth) {
        const int32_t centre = RoundPosition(-visibleWidth / 2.0);
        return {centre, centre};
    }
    // Paper 210, extent 100 and rate 1.05 let the left run from -110 up to 10.
    const int32_t left = RoundPosition(-paperWidth / 2.0 * rateBlank);
    return {left, RoundPosition(-left - visibleWidth)};
}

ScrollSteps Steps(double visibleExtent)
{
    const int32_t whole = RoundPosition(visibleExtent);
    const int32_t fifth = RoundPosition(whole / 5.0);
    // An extent of 2 has a fifth that rounds to 0; the lower bound lifts it to 1 so that a step
    // still moves.
    return {std::clamp(whole, 1, 32767), std::clamp(fifth, 1, 32767)};
}

int32_t ClampTop(const ScrollRange& vertical, double top)
{
    if (top > vertical.minimum)
        return vertical.minimum;
    if (top < vertical.maximum)
        return vertical.maximum;
    return RoundPosition(top);
}

int32_t ClampLeft(const ScrollRange& horizontal, double left)
{
    if (left > horizontal.maximum)
        return horizontal.maximum;
    if (left < horizontal.minimum)
        return horizontal.minimum;
    return RoundPosition(left);
}

} // namespace PaperViewGeometry
