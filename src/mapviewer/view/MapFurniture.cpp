// The north arrow and the scale bar, drawn over the overlay of the plan view.
#include "mapviewer/view/MapRenderer.h"

#include "platform/DrawSurface.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr uint32_t FurnitureWhite = 0x00FFFFFF;
constexpr uint32_t FurnitureBlack = 0x00000000;
constexpr double EarthRadiusM = 6370000.0;
constexpr double DegToRad = std::numbers::pi / 180.0;

// A rotated figure point on whole pixels. The sine and cosine of a right angle
// are not exactly 1 and 0 in floating point, so a value a hair below a whole
// pixel counts as that pixel rather than the one before it.
int FurniturePixel(double v)
{
    // The nudge points away from zero because trunc cuts toward it: 739.9999999999 becomes 740,
    // and the negative value becomes -740.
    return int(std::trunc(v + (v >= 0.0 ? 1e-9 : -1e-9)));
}

// The white wide pass and the black thin pass over the same lines.
template <typename Draw>
void InWhiteThenBlack(DrawSurface& dc, Draw draw)
{
    // Runs draw twice, so it must give the same lines each time and leave the selected pen alone.
    // The white pen is two pixels wider than the black one, which leaves a light rim that shows
    // the lines on a dark ground.
    const DrawSurface::Handle white = dc.CreatePen(DrawSurface::PS_SOLID, 3, FurnitureWhite);
    const DrawSurface::Handle black = dc.CreatePen(DrawSurface::PS_SOLID, 1, FurnitureBlack);
    const DrawSurface::Handle old = dc.SelectPen(white);
    draw();
    dc.SelectPen(black);
    draw();
    dc.SelectPen(old);
    dc.DeleteObject(white);
    dc.DeleteObject(black);
}

} // namespace

// For a span of 1 or more, picks the longest length of 1, 2 or 5 times a power of ten that fits in
// it. A span of 730 has the power 100 and a ratio of 7.3, giving 500; 250 gives 200 and 120 gives
// 100.
double MapRenderer::ScaleBarLength(double span)
{
    // Both scale bar drawers take 0 to mean that no bar is drawn; the test also keeps log10 away
    // from zero and negative values.
    if (!std::isfinite(span) || span <= 0.0)
        return 0.0;
    const double n = std::trunc(std::log10(span));
    double length = std::pow(10.0, n);
    const double ratio = span / length;
    if (ratio >= 5.0)
        length *= 5.0;
    else if (ratio >= 2.0)
        length *= 2.0;
    return length;
}

void MapRenderer::DrawFurniture(DrawSurface& dc, bool figureMode, double rotation, const PlanExtent& extent) const
{
    // Map mode draws north straight up and ignores the rotation passed in.
    if (showNorthArrow)
        DrawNorthArrow(figureMode ? rotation : 0.0, dc);
    if (showScaleBar && serviceReachable) {
        if (figureMode)
            DrawPlanScaleBar(dc, extent);
        else
            DrawMapScaleBar(dc);
    }
}

void MapRenderer::DrawNorthArrow(double angle, DrawSurface& dc) const
{
    if (!std::isfinite(angle))
        angle = 0.0;
    const double cx = clientRect.width() - 60;
    const double cy = 60;
    const double c = std::cos(angle * DegToRad);
    const double s = std::sin(angle * DegToRad);
    // Turns an offset from the arrow's centre by the angle. Screen y grows downward, so a positive
    // angle turns clockwise: at 90 degrees the tip at (0, -50) lands 50 pixels to the right of the
    // centre.
    const auto at = [&](double dx, double dy) {
        return QPoint(FurniturePixel(cx + c * dx - s * dy), FurniturePixel(cy + s * dx + c * dy));
    };
    const std::array<QPoint, 4> shaft = {at(0, 40), at(0, -50), at(-8, -30), at(8, -30)};
    const QPoint barLeft = at(-15, 0);
    const QPoint barRight = at(15, 0);
    InWhiteThenBlack(dc, [&] {
        dc.MoveTo(shaft[0].x(), shaft[0].y());
        for (size_t i = 1; i < shaft.size(); ++i)
            dc.LineTo(shaft[i].x(), shaft[i].y());
        dc.MoveTo(barLeft.x(), barLeft.y());
        dc.LineTo(barRight.x(), barRight.y());
    });
}

void MapRenderer::DrawMapScaleBar(DrawSurface& dc) const
{
    const int left = clientRect.left();
    const int top = clientRect.top();
    const int right = left + clientRect.width();
    const int bottom = top + clientRect.height();
    if (right <= left || bottom <= top)
        return;
    const int p = TilePixelSize();
    const TilePoint centre = LonLatToTile(centreLon, centreLat, zoomLevel);
    // With a client area that starts at 0, x0 and y0 are the tile position of its lower left
    // corner, found by going back from the centre by pixels divided by the tile size.
    const double x0 = centre.x - double((left + right) / 2) / p;
    const double y0 = double((bottom - top) - (top + bottom) / 2) / p + centre.y;
    const LonLat corner = TileToLonLat(x0, y0, zoomLevel);
    const double middleLon = TileToLonLat(centre.x, y0, zoomLevel).lon;
    const double cosLat = std::cos(corner.lat * DegToRad);
    // The ground distance along the bottom edge from the left side to the middle, so the bar takes
    // at most about half the width. Parallels shrink with the cosine of the latitude: 0.01 degrees
    // at latitude 60 is about 556 m, which gives a bar of 500 m.
    const double span = cosLat * (middleLon - corner.lon) * DegToRad * EarthRadiusM;
    const double length = ScaleBarLength(span);
    // The cosine is a divisor in the next step, so it must be above zero.
    if (length <= 0.0 || !(cosLat > 0.0))
        return;
    // Turns the length back into degrees and finds the screen position that far from the left
    // edge; for a client area starting at 0 this is the bar's length in pixels.
    const int c = ScreenXOfLongitude(corner.lon + length / (cosLat * EarthRadiusM) / DegToRad);

    QString middle;
    QString end;
    if (length < 2000.0) {
        middle = QString::asprintf("%.0f", length / 2.0);
        end = QString::asprintf("%.0fm", length);
    } else {
        // Dividing by 2000 gives half the length in kilometres. Only 5000 has a half that is not
        // whole, 2.5, and so needs the decimal.
        middle = QString::asprintf(length == 5000.0 ? "%.1f" : "%.0f", length / 2000.0);
        end = QString::asprintf("%.0fkm", length / 1000.0);
    }
    DrawScaleBar(dc, c, middle, end);
}

void MapRenderer::DrawPlanScaleBar(DrawSurface& dc, const PlanExtent& extent) const
{
    const int w = clientRect.width();
    if (w <= 0 || clientRect.height() <= 0)
        return;
    // An extent without width or height has no drawing area to measure with.
    if (!(std::abs(extent.Width()) > 0.0) || !(std::abs(extent.Height()) > 0.0) ||
        !std::isfinite(extent.Width()) || !std::isfinite(extent.Height()))
        return;
    if (PlanDrawingArea(w, clientRect.height(), extent).width() <= 0)
        return;
    const double x0 = PlanXAtScreenX(20, extent);
    // Measures four tenths of the client width from pixel 20, so a width of 1000 is measured from
    // 20 to 420.
    const double span = std::abs(PlanXAtScreenX(20 + 4 * w / 10, extent) - x0);
    const double length = ScaleBarLength(span);
    if (length <= 0.0)
        return;
    // x0 lies at pixel 20, so taking 20 off leaves the bar's length in pixels.
    const int c = ScreenXOfPlanX(x0 + length, extent) - 20;

    QString middle;
    QString end;
    if (length < 2000.0) {
        const double half = length / 2.0;
        // Plan bars can be short: a length of 5 is labelled 2.5 in the middle, a length of 500
        // plainly 250.
        middle = QString::asprintf(half != std::floor(half) ? "%.1f" : "%.0f", half);
        end = QString::asprintf("%.0fm", length);
    } else {
        middle = QString::asprintf(length == 5000.0 ? "%.1f" : "%.0f", length / 2000.0);
        end = QString::asprintf("%.0fkm", length / 1000.0);
    }
    DrawScaleBar(dc, c, middle, end);
}

void MapRenderer::DrawScaleBar(DrawSurface& dc, int length, const QString& middle, const QString& end) const
{
    const int bottom = clientRect.top() + clientRect.height();
    // Without this, each label would paint a box in the background colour over the map and over
    // the halo copies beside it.
    const int32_t oldMode = dc.SetBkMode(DrawSurface::TRANSPARENT);
    SurfaceFont gothic;
    gothic.face = QStringLiteral("MS Gothic");
    gothic.height = -16;  // 12 points on a 96-dpi screen
    const DrawSurface::Handle font = dc.CreateFont(gothic);
    const DrawSurface::Handle oldFont = dc.SelectFont(font);

    InWhiteThenBlack(dc, [&] { DrawScaleBarFrame(dc, bottom, length); });

    dc.SetTextAlign(DrawSurface::TA_BOTTOM | DrawSurface::TA_CENTER);
    // A white halo around the black labels keeps them readable on any map.
    dc.SetTextColor(FurnitureWhite);
    static constexpr std::array<std::array<int, 2>, 8> halo = {
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {1, -1}, {-1, 1}}};
    for (const auto& [dx, db] : halo)
        DrawScaleBarLabels(dc, dx, bottom + db, length, middle, end);
    dc.SetTextColor(FurnitureBlack);
    // The black text must come last, or the white copies would cover it.
    DrawScaleBarLabels(dc, 0, bottom, length, middle, end);

    dc.SelectFont(oldFont);
    dc.SetBkMode(oldMode);
    dc.DeleteObject(font);
}

void MapRenderer::DrawScaleBarFrame(DrawSurface& dc, int bottom, int length) const
{
    const int yb = bottom - 10;
    // Three lines, each one pixel higher, thicken the base line; the ticks at the start, middle
    // and end rise from the lowest to five pixels above it.
    for (int k = 0; k < 3; ++k) {
        dc.MoveTo(10, yb - k);
        dc.LineTo(length + 10, yb - k);
    }
    for (const int x : {10, length / 2 + 10, length + 10}) {
        dc.MoveTo(x, yb);
        dc.LineTo(x, bottom - 15);
    }
}

void MapRenderer::DrawScaleBarLabels(DrawSurface& dc, int dx, int baseLine, int length, const QString& middle,
                                     const QString& end) const
{
    // The label positions repeat the tick positions of the frame, and with bottom alignment the
    // text stands on the ticks' upper ends. A change to the 10 or 15 must be made in both methods.
    dc.TextOut(10 + dx, baseLine - 15, QStringLiteral("0"));
    dc.TextOut(length / 2 + 10 + dx, baseLine - 15, middle);
    dc.TextOut(length + 10 + dx, baseLine - 15, end);
}
