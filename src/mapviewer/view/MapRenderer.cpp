/*
 * Converts between geographic, tile, plan and screen coordinates. Map mode goes through Web
 * Mercator tile positions, taken relative to the view's centre and multiplied by the tile size in
 * pixels. Figure mode fits the plan extent into PlanDrawingArea, which both plan x conversions
 * share so that they stay inverse to each other.
 */
#include "mapviewer/view/MapRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TilePoint MapRenderer::LonLatToTile(double lon, double lat, int zoom)
{
    // Longitude 0 and latitude 0 at zoom 1 give (1, 1), the middle of 2 by 2 tiles; y grows
    // southward.
    const double tiles = std::ldexp(1.0, std::clamp(zoom, 0, MaxZoomLevel));
    const double pi = std::numbers::pi;
    return {(lon / 180.0 + 1.0) * tiles / 2.0,
            (pi - std::log(std::tan((lat / 2.0 + 45.0) * pi / 180.0))) * tiles / (2.0 * pi)};
}

LonLat MapRenderer::TileToLonLat(double x, double y, int zoom)
{
    const double tiles = std::ldexp(1.0, std::clamp(zoom, 0, MaxZoomLevel));
    const double pi = std::numbers::pi;
    return {x / tiles * 360.0 - 180.0, 2.0 * std::atan(std::exp(pi - 2.0 * pi * y / tiles)) * 180.0 / pi - 90.0};
}

int MapRenderer::TilePixelSize() const
{
    const double size = tileSize * scale + 0.5;
    // Negated so that NaN also falls back to the unscaled tile size.
    if (!(size >= 1.0) || size > 1e6)
        return tileSize > 0 ? tileSize : DefaultTileSize;
    return int(size);
}

int MapRenderer::ScreenXOfLongitude(double lon) const
{
    const int p = TilePixelSize();
    const double xc = LonLatToTile(centreLon, centreLat, zoomLevel).x;
    const double x = LonLatToTile(lon, centreLat, zoomLevel).x;
    const int left = clientRect.left();
    const int right = left + clientRect.width();
    return (left + right) / 2 + int((x - xc) * p + 0.5);
}

QRect MapRenderer::PlanDrawingArea(int width, int height, const PlanExtent& extent)
{
    int left = width / 10;
    int top = height / 10;
    int right = width - width / 10;
    int bottom = height - height / 10;
    const double e = std::abs(extent.Width() / extent.Height());
    const double o = std::abs(double(width) / double(height));
    // The side that would overflow keeps its 80 percent and the other shrinks to the extent's
    // proportions: a square extent in a 1000 by 500 window gets 400 by 400 pixels at (300, 50).
    if (e > o) {
        const int half = int(height * 0.5 * (o / e) * 0.8);
        top = height / 2 - half;
        bottom = height / 2 + half;
    } else {
        const int half = int(width * 0.5 * (e / o) * 0.8);
        left = width / 2 - half;
        right = width / 2 + half;
    }
    return QRect(left, top, right - left, bottom - top);
}

double MapRenderer::PlanXAtScreenX(int sx, const PlanExtent& extent) const
{
    const QRect area = PlanDrawingArea(clientRect.width(), clientRect.height(), extent);
    return (sx - area.left()) * extent.Width() / area.width() + extent.x1;
}

int MapRenderer::ScreenXOfPlanX(double x, const PlanExtent& extent) const
{
    const QRect area = PlanDrawingArea(clientRect.width(), clientRect.height(), extent);
    return area.left() + int((x - extent.x1) * area.width() / extent.Width());
}
