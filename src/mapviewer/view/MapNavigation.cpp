// The plan view's map position: the screen transforms of both modes, zooming,
// panning by drag and fitting the view to the instruments.
#include "mapviewer/view/MapRenderer.h"

#include "mapviewer/request/GeoPoint.h"
#include "platform/DrawSurface.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double NavEarthRadiusKm = 6378.137;
constexpr double NavDegToRad = std::numbers::pi / 180.0;
// Far beyond any screen, yet well inside int: a plan zoomed a thousandfold or a
// map centre far off still gives pixels that truncate without overflow.
constexpr double NavPixelLimit = 1e9;

int NavPixel(double v)
{
    // Only a NaN differs from itself. clamp would pass it on, and converting it to int is
    // undefined.
    if (!(v == v))
        return 0;
    return int(std::trunc(std::clamp(v, -NavPixelLimit, NavPixelLimit)));
}

// The great-circle distance by the spherical law of cosines. One point twice is
// exactly 0: rounding would leave a hair above it and choose the closest level.
double NavDistanceKm(double lat1, double lon1, double lat2, double lon2)
{
    if (lat1 == lat2 && lon1 == lon2)
        return 0.0;
    const double p1 = lat1 * NavDegToRad;
    const double p2 = lat2 * NavDegToRad;
    const double c = std::sin(p1) * std::sin(p2) + std::cos(p1) * std::cos(p2) * std::cos((lon2 - lon1) * NavDegToRad);
    // Rounding can push the cosine slightly past 1 for points close together, and acos would then
    // give NaN.
    return NavEarthRadiusKm * std::acos(std::clamp(c, -1.0, 1.0));
}

} // namespace

void MapRenderer::TakeZoom(int level, double newScale)
{
    // Only the level is limited; the scale is taken as given.
    zoomLevel = std::clamp(level, 0, MaxZoomLevel);
    scale = newScale;
}

QPoint MapScreenTransform::Screen(double lon, double lat) const
{
    const TilePoint t = MapRenderer::LonLatToTile(lon, lat, zoom);
    // The distance from the centre in tiles, times the pixels per tile, is the offset from the
    // middle of the client area. The half pixel rounds offsets to the right and below: 10.7
    // becomes 11.
    return {middle.x() + NavPixel((t.x - centre.x) * tilePixels + 0.5),
            middle.y() + NavPixel((t.y - centre.y) * tilePixels + 0.5)};
}

// Works out the centre's tile once, so that a caller placing many points can keep the result. It
// must be fetched again after the centre, zoom, scale or client area changes.
MapScreenTransform MapRenderer::ScreenTransform() const
{
    const int left = clientRect.left();
    const int top = clientRect.top();
    const int right = left + clientRect.width();
    const int bottom = top + clientRect.height();
    return {zoomLevel, TilePixelSize(), LonLatToTile(centreLon, centreLat, zoomLevel),
            QPoint((left + right) / 2, (top + bottom) / 2)};
}

QPoint MapRenderer::ScreenOfLonLat(double lon, double lat) const
{
    return ScreenTransform().Screen(lon, lat);
}

LonLat MapRenderer::LonLatAtScreen(int sx, int sy) const
{
    const double p = TilePixelSize();
    const TilePoint c = LonLatToTile(centreLon, centreLat, zoomLevel);
    const int left = clientRect.left();
    const int top = clientRect.top();
    const int right = left + clientRect.width();
    const int bottom = top + clientRect.height();
    return TileToLonLat((sx - (left + right) / 2) / p + c.x, (sy - (top + bottom) / 2) / p + c.y, zoomLevel);
}

void MapRenderer::WheelZoom(int step, int x, int y)
{
    zoomLevel = std::clamp(zoomLevel, 0, MaxZoomLevel);
    // Must be read before the scale changes, as it is the place to be held still under (x, y).
    const LonLat before = LonLatAtScreen(x, y);
    if (step > 0)
        scale *= 1.1;
    else if (step < 0)
        scale *= 0.9;
    // One level doubles the map's size, so halving the scale keeps the picture almost as large:
    // 1.4 times 1.1 is 1.54, which becomes 0.77 a level higher. As 0.77 is not below 0.75, the
    // level does not flip straight back.
    if (scale > 1.5 && zoomLevel < MaxZoomLevel) {
        zoomLevel = std::min(zoomLevel + 1, MaxZoomLevel);
        scale *= 0.5;
    } else if (scale < 0.75 && zoomLevel > 0) {
        zoomLevel = std::max(zoomLevel - 1, 0);
        scale *= 2.0;
    }
    // At the highest level there is no further level to pass to, so the scale stops here.
    if (zoomLevel == MaxZoomLevel && scale >= 1.6)
        scale = 1.6;
    const LonLat after = LonLatAtScreen(x, y);
    // Moves the centre by as much as the place under (x, y) slipped: if the longitude there went
    // from 139.70 to 139.72, the centre goes 0.02 west.
    centreLon -= after.lon - before.lon;
    centreLat -= after.lat - before.lat;
}

void MapRenderer::BeginDrag(int x, int y)
{
    // The anchor is a place on the map, not a pixel, so it stays the same for the whole drag.
    dragAnchor = LonLatAtScreen(x, y);
    dragging = true;
}

void MapRenderer::DragTo(int x, int y)
{
    const LonLat under = LonLatAtScreen(x, y);
    // Shifts the centre until the anchored place lies under the pointer again. Each call corrects
    // the whole remaining difference, so skipped move events add no error.
    centreLon -= under.lon - dragAnchor.lon;
    centreLat -= under.lat - dragAnchor.lat;
}

void MapRenderer::EndDrag(int x, int y)
{
    DragTo(x, y);
    dragging = false;
}

int MapRenderer::ZoomForSpan(double km)
{
    // Also catches a NaN. A single instrument has a span of 0 and gets the wide view of level 12,
    // not the closest one.
    if (!(km > 0.0))
        return 12;
    if (km <= 1.7)
        return 17;
    if (km <= 3.2)
        return 16;
    if (km <= 6.4)
        return 15;
    if (km <= 13.0)
        return 14;
    if (km <= 50.0)
        return 13;
    return 12;
}

bool MapRenderer::FitToPoints(const std::vector<LonLat>& positions)
{
    bool anyLon = false;
    bool anyLat = false;
    double minLon = 0.0, maxLon = 0.0, minLat = 0.0, maxLat = 0.0;
    for (const LonLat& p : positions) {
        // Longitude and latitude are gathered separately, so a position with one of them unset
        // still widens the range of the other.
        if (p.lon != Geo::UnsetCoordinate) {
            minLon = anyLon ? std::min(minLon, p.lon) : p.lon;
            maxLon = anyLon ? std::max(maxLon, p.lon) : p.lon;
            anyLon = true;
        }
        if (p.lat != Geo::UnsetCoordinate) {
            minLat = anyLat ? std::min(minLat, p.lat) : p.lat;
            maxLat = anyLat ? std::max(maxLat, p.lat) : p.lat;
            anyLat = true;
        }
    }
    // The view is left untouched when either range is empty.
    if (!anyLon || !anyLat)
        return false;
    // The width is measured along the southern edge and the height along the western one, and the
    // larger chooses the level: 5 km by 2 km gives level 15.
    const double eastWest = NavDistanceKm(minLat, minLon, minLat, maxLon);
    const double northSouth = NavDistanceKm(minLat, minLon, maxLat, minLon);
    zoomLevel = ZoomForSpan(std::max(eastWest, northSouth));
    scale = 0.8;
    centreLon = (minLon + maxLon) / 2.0;
    centreLat = (minLat + maxLat) / 2.0;
    return true;
}

QPoint MapRenderer::ScreenOfPlanPoint(double x, double y, const PlanExtent& extent) const
{
    const QRect area = PlanDrawingArea(clientRect.width(), clientRect.height(), extent);
    const int bottom = area.top() + area.height();
    // Plan y grows upward, so it is counted from the bottom of the area: with y from 0 to 50 over
    // 500 pixels, a y of 10 lies 100 pixels above the bottom.
    return {area.left() + NavPixel((x - extent.x1) * area.width() / extent.Width()),
            bottom - NavPixel((y - extent.y1) * area.height() / extent.Height())};
}

QPointF MapRenderer::PlanPointAtScreen(int sx, int sy, const PlanExtent& extent) const
{
    const QRect area = PlanDrawingArea(clientRect.width(), clientRect.height(), extent);
    // The inverse of ScreenOfPlanPoint up to whole pixels. It divides by the area's sides, so the
    // area must not be empty. With x from 0 to 100 over 400 pixels starting at 10, pixel 110 gives
    // 25.
    return {(sx - area.left()) * extent.Width() / area.width() + extent.x1,
            extent.y2 - (sy - area.top()) * extent.Height() / area.height()};
}

void MapRenderer::DrawMapBackground(DrawSurface& dc, const QRect& client)
{
    DrawTileBackground(dc, client);
}
