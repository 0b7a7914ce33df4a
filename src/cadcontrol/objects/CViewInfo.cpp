/*
 * Converts between window pixels and paper millimetres around the client centre, fits the zoom to
 * the paper and expresses the origin as scroll positions. Pixel conversions take the zoom through
 * SafeZoom, so a zero, negative or non-finite zoom counts as 1.
 */
#include "cadcontrol/objects/CViewInfo.h"

#include <algorithm>
#include <cmath>

namespace Brindle {

namespace {

double SafeZoom(double zoom)
{
    return std::isfinite(zoom) && zoom > 0.0 ? zoom : 1.0;
}

} // namespace

void CViewInfo::InitZoom(int w, int h)
{
    clientWidth = w;
    clientHeight = h;
    origin = {};
    if (paper.width > 0 && paper.height > 0 && w > 0 && h > 0)
        zoom = 0.95 * std::min(w / paper.width, h / paper.height);
}

CadPoint CViewInfo::ViewToPap(const QPointF& p) const
{
    const double z = SafeZoom(zoom);
    // The client halves are integer divisions here and in PapToView, so the two undo each other
    // for odd client sizes too.
    return {origin.x + (p.x() - clientWidth / 2) / z, origin.y - (p.y() - clientHeight / 2) / z};
}

QPointF CViewInfo::PapToView(const CadPoint& p) const
{
    const double z = SafeZoom(zoom);
    return {(p.x - origin.x) * z + clientWidth / 2, -(p.y - origin.y) * z + clientHeight / 2};
}

void CViewInfo::GetScrollRanges(double& rx, double& ry) const
{
    const double z = SafeZoom(zoom);
    rx = clientWidth / z;
    ry = clientHeight / z;
}

// On paper 420 mm wide, x = 500 puts origin.x at 105 mm; y is negated because positions grow
// downwards.
void CViewInfo::SetScrollPosition(int32_t x, int32_t y)
{
    if (x != -99999 && paper.width > 0)
        origin.x = x / 1000.0 * paper.width / 2;
    if (y != -99999 && paper.height > 0)
        origin.y = -y / 1000.0 * paper.height / 2;
}

void CViewInfo::GetScrollPosition(int32_t& x, int32_t& y) const
{
    auto toPos = [](double v, double half) {
        if (!(half > 0) || !std::isfinite(v))
            return 0;
        return static_cast<int32_t>(std::lround(std::clamp(v / half * 1000.0, -1000.0, 1000.0)));
    };
    x = toPos(origin.x, paper.width / 2);
    y = toPos(-origin.y, paper.height / 2);
}

} // namespace Brindle
