/*
 * Draws the overlay's markers. An item's coordinates are checked for being set, turned into a
 * client pixel by the renderer, and passed to a common step that calls the shape's own outline
 * routine and then adds the label on top. The shapes hold no state that changes while drawing, so
 * one shared object per shape number serves every item. Whether a marker is filled is not read
 * from the object's number: the caller passes it in, and IsFilledShape gives the answer for a
 * number.
 */
#include "mapviewer/view/ShapeRender.h"

#include "mapviewer/controls/SurfaceObjects.h"
#include "mapviewer/request/TextCodePage.h"
#include "mapviewer/view/MapRenderer.h"
#include "platform/DrawSurface.h"

#include <QPoint>

#include <array>
#include <span>

namespace ShapeRender {

namespace {

constexpr uint32_t ShapeWhite = 0x00FFFFFF;
constexpr uint32_t ShapeBlack = 0x00000000;

// The closed outline through the points: a filled polygon, or the lines alone.
void DrawOutline(DrawSurface& dc, std::span<const QPoint> points, bool filled)
{
    // The arrays repeat their first point at the end because Polyline does not close the figure
    // itself. Polygon does, so the repeated point is dropped: a square passes 4 of its 5 points.
    if (filled)
        dc.Polygon(points.first(points.size() - 1));
    else
        dc.Polyline(points);
}

// Draws with a solid 2-pixel pen and a solid brush in the colours.
template <typename Draw>
void WithShapePen(DrawSurface& dc, uint32_t colour, uint32_t brushColour, Draw draw)
{
    const DrawSurface::Handle pen = dc.CreatePen(DrawSurface::PS_SOLID, 2, colour);
    const DrawSurface::Handle brush = dc.CreateBrush(DrawSurface::BS_SOLID, brushColour);
    WithPenAndBrush(dc, pen, brush, draw);
}

} // namespace

void ShapeBase::DrawOnMap(DrawSurface& dc, const MapRenderer& renderer, const GaugeVectorItem& item,
                          bool filled) const
{
    if (item.longitude == Geo::UnsetCoordinate || item.latitude == Geo::UnsetCoordinate)
        return;
    const QPoint at = renderer.ScreenOfLonLat(item.longitude, item.latitude);
    // The label depends on the zoom level so that names do not crowd a map of a wide area; the
    // shape itself is drawn at any level.
    DrawAt(dc, item, at.x(), at.y(), filled, renderer.zoomLevel > 11);
}

void ShapeBase::DrawOnPlan(DrawSurface& dc, const MapRenderer& renderer, const GaugeVectorItem& item,
                           const PlanExtent& extent, bool filled) const
{
    if (item.planeX == Geo::UnsetCoordinate || item.planeY == Geo::UnsetCoordinate)
        return;
    const QPoint at = renderer.ScreenOfPlanPoint(item.planeX, item.planeY, extent);
    DrawAt(dc, item, at.x(), at.y(), filled, true);
}

void ShapeBase::DrawAt(DrawSurface& dc, const GaugeVectorItem& item, int32_t x, int32_t y, bool filled,
                       bool label) const
{
    // The top byte of the item's colour is cleared, leaving the three colour bytes the pen and
    // brush are made from.
    DrawShape(dc, uint32_t(item.colour) & 0x00FFFFFF, x, y, filled);
    if (label && showLabel_) {
        QString text;
        MultiByteToWide(item.name, text);
        DrawLabel(dc, x, y, text);
    }
}

void ShapeBase::DrawLabel(DrawSurface& dc, int32_t x, int32_t y, const QString& text) const
{
    const QSize size = dc.GetTextExtent(text);
    const int32_t left = x - size.width() / 2;
    // With the half size 7 and gap 3, a marker at y = 100 has its label's bottom at 90, and a text
    // 12 pixels high starts at 78.
    const int32_t bottom = y - (halfSize_ + labelGap_);
    const int32_t top = bottom - size.height();
    const int32_t right = left + size.width();
    const int32_t oldMode = dc.SetBkMode(DrawSurface::TRANSPARENT);
    const uint32_t oldColour = dc.SetTextColor(ShapeWhite);
    static constexpr std::array<std::array<int32_t, 2>, 8> halo = {
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};
    // Eight white copies, each shifted by one pixel, form the halo. The black text has to come
    // after them, or they would cover it.
    for (const auto& [dx, dy] : halo)
        dc.DrawTextInCell(left + dx, top + dy, right + dx, bottom + dy, text);
    dc.SetTextColor(ShapeBlack);
    dc.DrawTextInCell(left, top, right, bottom, text);
    // Text colour and background mode go back to what the surface had before, since the next
    // drawing shares it.
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
}

void ShapeEllipse::DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const
{
    const int32_t s = halfSize_;
    // The outline always has the item's colour and only the brush changes. An unfilled ellipse
    // therefore hides what lies beneath it, while the other unfilled outlines are bare lines that
    // leave it visible.
    WithShapePen(dc, colour, filled ? colour : ShapeWhite, [&] { dc.Ellipse(x - s, y - s, x + s, y + s); });
}

void ShapeSquare::DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const
{
    const int32_t s = halfSize_;
    const std::array<QPoint, 5> points = {
        {{x - s, y - s}, {x + s, y - s}, {x + s, y + s}, {x - s, y + s}, {x - s, y - s}}};
    WithShapePen(dc, colour, colour, [&] { DrawOutline(dc, points, filled); });
}

void ShapeRhombus::DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const
{
    const int32_t s = halfSize_;
    const std::array<QPoint, 5> points = {{{x, y - s}, {x + s, y}, {x, y + s}, {x - s, y}, {x, y - s}}};
    WithShapePen(dc, colour, colour, [&] { DrawOutline(dc, points, filled); });
}

void ShapeTriangle::DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool filled) const
{
    const int32_t s = halfSize_;
    const std::array<QPoint, 4> points = {{{x, y - s}, {x + s, y + s}, {x - s, y + s}, {x, y - s}}};
    WithShapePen(dc, colour, colour, [&] { DrawOutline(dc, points, filled); });
}

void ShapeObliqueCross::DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool) const
{
    // Two separate strokes have no interior, so the fill flag is ignored.
    const int32_t s = halfSize_;
    WithShapePen(dc, colour, colour, [&] {
        dc.MoveTo(x - s, y - s);
        dc.LineTo(x + s, y + s);
        dc.MoveTo(x + s, y - s);
        dc.LineTo(x - s, y + s);
    });
}

void ShapeCross::DrawShape(DrawSurface& dc, uint32_t colour, int32_t x, int32_t y, bool) const
{
    const int32_t s = halfSize_;
    WithShapePen(dc, colour, colour, [&] {
        dc.MoveTo(x, y - s);
        dc.LineTo(x, y + s);
        dc.MoveTo(x + s, y);
        dc.LineTo(x - s, y);
    });
}

const ShapeBase* ShapeFor(int32_t shapeNumber)
{
    // Built once on the first call and kept until the program ends, so callers may hold the
    // returned pointer and must not delete it.
    static const ShapeEllipse ellipse0(0), ellipse4(4);
    static const ShapeSquare square1(1), square5(5);
    static const ShapeRhombus rhombus2(2), rhombus6(6);
    static const ShapeTriangle triangle3(3), triangle7(7);
    static const ShapeObliqueCross oblique(8);
    static const ShapeCross cross(9);
    // The position in this array is the shape number, so the order must match the numbers given to
    // the constructors above.
    static const std::array<const ShapeBase*, 10> shapes = {&ellipse0, &square1, &rhombus2, &triangle3, &ellipse4,
                                                            &square5,  &rhombus6, &triangle7, &oblique,  &cross};
    // Checked before indexing: a request may carry any number.
    if (shapeNumber < 0 || shapeNumber >= int32_t(shapes.size()))
        return nullptr;
    return shapes[size_t(shapeNumber)];
}

bool IsFilledShape(int32_t shapeNumber)
{
    // The crosses, 8 and 9, count as unfilled.
    return shapeNumber >= 4 && shapeNumber <= 7;
}

} // namespace ShapeRender
