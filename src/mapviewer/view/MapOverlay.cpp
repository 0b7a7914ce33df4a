/*
 * Draws request points, displacement arrows or trajectories and two legends over a map or a plan
 * figure. ReloadPoints turns the parts table into marker items and legend entries kept in the
 * MapRenderer, where later paints read them. The marker step runs before the legend step, which
 * measures from the renderer's client rectangle. Displacements are asked for anew at each step;
 * DrawVectors filters them by point visibility, rotates them and hands them to a VectorPainter
 * that scales and strokes them. PlanViewSteps wraps this into callbacks that share one point
 * index.
 */
#include "mapviewer/view/MapOverlay.h"

#include "mapviewer/request/InstrumentKindNames.h"
#include "mapviewer/request/TextCodePage.h"
#include "mapviewer/view/ShapeRender.h"
#include "platform/DrawSurface.h"
#include "platform/PainterSurface.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr uint32_t OverlayWhite = 0x00FFFFFF;
// Metres of one degree on a sphere of radius 6 370 000 m.
constexpr double MetresPerDegree = 111177.4733520388;
constexpr double OverlayDegToRad = std::numbers::pi / 180.0;

struct DisplacementKindRow {
    const std::string* partName;
    const char* legendFormat;
};

// The kind's value is the index, so the rows must keep the order of DisplacementKind: Gps is 3 and
// picks the fourth row. Each format takes the scale amount first, then the scale length.
const DisplacementKindRow& KindRow(DisplacementKind kind)
{
    static const std::array<DisplacementKindRow, DisplacementKindCount> rows = {{
        {&InclinoKindName, "孔内傾斜計(%.1fmmあたり %.1fm)"},
        {&DistKindName, "パイプ式歪計(%.1fμstrainあたり %.1fm)"},
        {&TiltKindName, "地盤傾斜計(%.1f秒あたり %.1fm)"},
        {&GpsKindName, "ＧＰＳ(%.1fmmあたり %.1fm)"},
        {&ExpandKindName, "地盤伸縮計(%.1fmmあたり %.1fm)"},
    }};
    return rows[size_t(kind)];
}

// A screen coordinate on whole pixels, kept far inside the range of the
// surface's integers however far off the screen the point lies.
int32_t OverlayPixel(double v)
{
    // Negated so that NaN, which fails the comparison, takes this branch too. An input of 3e9 ends
    // at 100000000, leaving room to add a few hundred pixels without overflow.
    if (!(v > -1e8))
        return -100000000;
    return int32_t(std::min(v, 1e8));
}

SurfaceFont LegendFont()
{
    SurfaceFont gothic;
    gothic.face = QStringLiteral("MS Gothic");
    gothic.height = -13;  // 10 points on a 96-dpi screen
    return gothic;
}

// Draws the markers once, directly when they are opaque; otherwise all of them
// into one transparent layer of the client area, which is put on the surface
// with the opacity once.
template <typename DrawEach>
void DrawMarkerLayer(DrawSurface& dc, const QRect& client, int32_t opacity, DrawEach drawEach)
{
    if (opacity <= 0)
        return;
    if (opacity >= 255) {
        drawEach(dc);
        return;
    }
    // The layer starts at the surface's origin, not at the client's corner, so drawEach uses the
    // same coordinates on both: left 10 and width 200 give a layer 210 pixels wide.
    const int width = client.left() + client.width();
    const int height = client.top() + client.height();
    if (client.width() <= 0 || client.height() <= 0)
        return;
    QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        // The block ends this surface before the next painter opens, as Qt allows one active
        // painter on an image at a time.
        PainterSurface surface(layer);
        drawEach(surface);
    }
    {
        QPainter fade(&layer);
        // DestinationIn multiplies the layer by the fill's alpha: with opacity 128 an opaque pixel
        // ends at alpha 128. Overlapping markers come out no denser than a single one, unlike
        // markers faded one by one.
        fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        fade.fillRect(layer.rect(), QColor(0, 0, 0, opacity));
    }
    dc.StretchImage(0, 0, width, height, layer, DrawSurface::RasterOp::Copy);
}

// The pen of a displacement: solid, 2 pixels, in the colour, for `draw`.
template <typename Draw>
void WithDisplacementPen(DrawSurface& dc, int32_t colour, Draw draw)
{
    const DrawSurface::Handle pen = dc.CreatePen(DrawSurface::PS_SOLID, 2, uint32_t(colour) & 0x00FFFFFF);
    const DrawSurface::Handle old = dc.SelectPen(pen);
    draw();
    // The old pen goes back before the deletion, since a pen must not be deleted while selected.
    dc.SelectPen(old);
    dc.DeleteObject(pen);
}

// One unset, infinite or NaN component rules out the pair. Zero counts as set, so Arrow and
// Trajectory test for it themselves.
bool IsSetDisplacement(double northward, double eastward)
{
    return northward != Geo::UnsetCoordinate && eastward != Geo::UnsetCoordinate &&
           std::isfinite(northward) && std::isfinite(eastward);
}

// Draws the displacements of one kind at the scale of its settings.
class VectorPainter {
public:
    // The factor is drawn metres per unit of data: an amount of 10 with a length of 50 gives 5, so
    // a displacement of 3 is drawn 15 metres long. Renderer, surface and scene are held by
    // reference and have to outlive the painter.
    VectorPainter(const MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene, double scaleAmount,
                  double scaleLength)
        : renderer_(renderer), dc_(dc), scene_(scene), factor_(scaleLength / scaleAmount),
          mapScreen_(renderer.ScreenTransform())
    {
    }

    // A scale amount of 0 (or an unusable scale) has no length to draw with.
    bool CanDraw() const { return std::isfinite(factor_); }

    // From the instrument's position: (longitude, latitude) in map mode, plan
    // (x, y) in figure mode.
    QPoint Screen(double x, double y) const
    {
        return scene_.figureMode ? renderer_.ScreenOfPlanPoint(x, y, scene_.viewExtent) : mapScreen_.Screen(x, y);
    }

    // The position moved by a displacement.
    void Move(double& x, double& y, double northward, double eastward) const
    {
        if (scene_.figureMode) {
            x += eastward * factor_;
            y += northward * factor_;
            return;
        }
        const double north = northward * factor_ / MetresPerDegree;
        const double east = eastward * factor_ / MetresPerDegree;
        // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees, one
        // MetresPerDegree eastward covers 2 degrees. x comes first because the cosine belongs to
        // the latitude before the move.
        x += east / std::cos(y * OverlayDegToRad);
        y += north;
    }

    // The head is built from the pixel positions before and after Move, so it follows the line as
    // seen on screen in both modes.
    void Arrow(const GaugeVectorItem& item, int32_t colour) const
    {
        if (!IsSetDisplacement(item.northward, item.eastward) || (item.northward == 0.0 && item.eastward == 0.0))
            return;
        double x = item.longitude;
        double y = item.latitude;
        const QPoint start = Screen(x, y);
        Move(x, y, item.northward, item.eastward);
        const QPoint end = Screen(x, y);
        const double dx = end.x() - start.x();
        const double dy = end.y() - start.y();
        // Head strokes are a fifth of the shaft, at most 40 pixels: a shaft of 100 gets 20, one of
        // 500 gets 40.
        const double head = 0.2 * std::min(std::hypot(dx, dy), 200.0);
        const double theta = std::atan2(dy, dx);
        const auto stroke = [&](double turn) {
            const double a = theta + std::numbers::pi + turn;
            return QPoint(end.x() + int(head * std::cos(a)), end.y() + int(head * std::sin(a)));
        };
        const QPoint left = stroke(std::numbers::pi / 6.0);
        const QPoint right = stroke(-std::numbers::pi / 6.0);
        WithDisplacementPen(dc_, colour, [&] {
            dc_.MoveTo(start.x(), start.y());
            dc_.LineTo(end.x(), end.y());
            dc_.MoveTo(left.x(), left.y());
            dc_.LineTo(end.x(), end.y());
            dc_.LineTo(right.x(), right.y());
        });
    }

    // Each entry is a step from the position reached by the one before, not an offset from the
    // instrument: (1, 0) followed by (0, 1) ends one unit north and one east, times the factor. x
    // and y stay doubles, so pixel rounding does not add up over a long series.
    void Trajectory(const GaugeVectorItem& item, int32_t colour) const
    {
        if (item.pointList.empty())
            return;
        double x = item.longitude;
        double y = item.latitude;
        WithDisplacementPen(dc_, colour, [&] {
            QPoint from = Screen(x, y);
            for (const auto& [northward, eastward] : item.pointList) {
                // A skipped entry leaves x, y and from untouched, so the next usable one continues
                // the line without a gap.
                if (!IsSetDisplacement(northward, eastward) || (northward == 0.0 && eastward == 0.0))
                    continue;
                Move(x, y, northward, eastward);
                const QPoint to = Screen(x, y);
                dc_.MoveTo(from.x(), from.y());
                dc_.LineTo(to.x(), to.y());
                from = to;
            }
        });
    }

private:
    const MapRenderer& renderer_;
    DrawSurface& dc_;
    const OverlayScene& scene_;
    double factor_;
    // A trajectory of ten years of days places thousands of points at one paint's position.
    MapScreenTransform mapScreen_;
};

} // namespace

void MapRenderer::AddMarkerItem(const GaugeVectorItem& item)
{
    markerItems.push_back(item);
}

// The first entry with a name wins; a later one with another shape or colour is dropped.
void MapRenderer::AddLegendEntry(const GaugeVectorItem& item)
{
    const bool known = std::any_of(legendEntries.begin(), legendEntries.end(),
                                   [&](const GaugeVectorItem& entry) { return entry.name == item.name; });
    if (!known)
        legendEntries.push_back(item);
}

void MapRenderer::DrawMapMarkers(DrawSurface& dc) const
{
    DrawMarkerLayer(dc, clientRect, markerOpacity, [&](DrawSurface& layer) {
        for (const GaugeVectorItem& item : markerItems)
            if (const ShapeRender::ShapeBase* shape = ShapeRender::ShapeFor(item.shape))
                shape->DrawOnMap(layer, *this, item, ShapeRender::IsFilledShape(item.shape));
    });
}

void MapRenderer::DrawPlanMarkers(DrawSurface& dc, const QRect& client, const PlanExtent& extent)
{
    // Stored before the extent is tested, because the legends drawn afterwards measure from it
    // even when no marker can be placed.
    clientRect = client;
    // An extent without width or height places nothing.
    if (!(std::abs(extent.Width()) > 0.0) || !(std::abs(extent.Height()) > 0.0) ||
        !std::isfinite(extent.Width()) || !std::isfinite(extent.Height()))
        return;
    DrawMarkerLayer(dc, clientRect, markerOpacity, [&](DrawSurface& layer) {
        for (const GaugeVectorItem& item : markerItems)
            if (const ShapeRender::ShapeBase* shape = ShapeRender::ShapeFor(item.shape))
                shape->DrawOnPlan(layer, *this, item, extent, ShapeRender::IsFilledShape(item.shape));
    });
}

// The box sits in the lower right corner and grows upward by 20 pixels a row. With 3 entries and a
// height of 600 it spans 516 to 590, and the texts start at 526, 546 and 566. Without entries an
// empty box of 14 pixels remains.
void MapRenderer::DrawMarkerLegend(DrawSurface& dc) const
{
    const int n = int(legendEntries.size());
    const int w = clientRect.width();
    const int h = clientRect.height();
    const DrawSurface::Handle white = dc.CreateBrush(DrawSurface::BS_SOLID, OverlayWhite);
    const DrawSurface::Handle oldBrush = dc.SelectBrush(white);
    dc.Rectangle(w - 150, h - 20 * n - 24, w - 10, h - 10);
    const DrawSurface::Handle font = dc.CreateFont(LegendFont());
    const DrawSurface::Handle oldFont = dc.SelectFont(font);
    const uint32_t oldAlign = dc.SetTextAlign(DrawSurface::TA_LEFT | DrawSurface::TA_TOP);
    for (int k = 0; k < n; ++k) {
        const GaugeVectorItem& entry = legendEntries[size_t(k)];
        if (const ShapeRender::ShapeBase* shape = ShapeRender::ShapeFor(entry.shape))
            shape->DrawShape(dc, uint32_t(entry.colour) & 0x00FFFFFF, w - 133, h - 20 * n - 7 + 20 * k,
                             ShapeRender::IsFilledShape(entry.shape));
        QString name;
        MultiByteToWide(entry.name, name);
        dc.TextOut(w - 121, h - 20 * n - 14 + 20 * k, name);
    }
    dc.SetTextAlign(oldAlign);
    dc.SelectFont(oldFont);
    dc.SelectBrush(oldBrush);
    dc.DeleteObject(font);
    dc.DeleteObject(white);
}

// Draws one row: a white box, the text and a sample arrow as long as scaleLength metres measure on
// the screen. Font and text alignment come from DrawVectorLegend, which sets them once for all
// rows.
void MapRenderer::DrawVectorLegendLine(DrawSurface& dc, bool figureMode, const PlanExtent& extent, int y,
                                       const QString& text, int32_t colour, double scaleAmount,
                                       double scaleLength) const
{
    (void)scaleAmount;  // the arrow of the scale amount is as long as the scale length
    int length = 0;
    if (figureMode) {
        const QRect area = PlanDrawingArea(clientRect.width(), clientRect.height(), extent);
        // An area 800 pixels wide showing 500 plan units draws a length of 50 as 80 pixels.
        // OverlayPixel catches the infinite or NaN quotient of an extent without width.
        length = OverlayPixel(area.width() * scaleLength / extent.Width());
    } else {
        const int left = clientRect.left();
        // The same conversion as in VectorPainter::Move, with the cosine at the view's centre, so
        // the sample matches arrows near that latitude.
        const double east = scaleLength / MetresPerDegree / std::cos(centreLat * OverlayDegToRad);
        // The subtracted term repeats the integer expression for the middle in ScreenXOfLongitude,
        // which leaves the plain pixel length even for an odd width.
        length = ScreenXOfLongitude(centreLon + east) - (left + left + clientRect.width()) / 2;
    }
    const int32_t oldMode = dc.SetBkMode(DrawSurface::TRANSPARENT);
    const DrawSurface::Handle pen = dc.CreatePen(DrawSurface::PS_SOLID, 1, OverlayWhite);
    const DrawSurface::Handle brush = dc.CreateBrush(DrawSurface::BS_SOLID, OverlayWhite);
    const DrawSurface::Handle oldPen = dc.SelectPen(pen);
    const DrawSurface::Handle oldBrush = dc.SelectBrush(brush);
    dc.Rectangle(8, y - 2, length + 283, y + 15);
    dc.TextOut(10, y, text);
    dc.SelectBrush(oldBrush);
    dc.DeleteObject(brush);
    // This pen is nested in the white one: the helper puts the white pen back, after which the
    // caller's pen can be restored and the white one deleted.
    WithDisplacementPen(dc, colour, [&] {
        dc.MoveTo(280, y + 6);
        dc.LineTo(280 + length, y + 6);
        dc.MoveTo(280 + length, y + 6);
        dc.LineTo(272 + length, y + 2);
        dc.MoveTo(280 + length, y + 6);
        dc.LineTo(272 + length, y + 10);
    });
    dc.SelectPen(oldPen);
    dc.DeleteObject(pen);
    dc.SetBkMode(oldMode);
}

namespace MapOverlay {

void ReloadPoints(MapRenderer& renderer, const PartsTable* parts)
{
    // Cleared first, so a null table leaves both lists empty instead of keeping the previous
    // points.
    renderer.markerItems.clear();
    renderer.legendEntries.clear();
    if (parts == nullptr)
        return;
    for (const PartsRecord& part : *parts) {
        for (const PointRecord& point : part.GetPoints()) {
            if (!point.IsVisible())
                continue;
            GaugeVectorItem item;
            item.shape = part.GetShape();
            item.colour = part.GetColor();
            item.lineWidth = 2;
            item.longitude = point.GetLonLatPoint().GetX();
            item.latitude = point.GetLonLatPoint().GetY();
            item.planeX = point.GetPlanePoint().GetX();
            item.planeY = point.GetPlanePoint().GetY();
            item.name = point.GetName();
            renderer.AddMarkerItem(item);
        }
    }
    std::string previous;
    // Point visibility plays no part here: a part whose points are all hidden still gets its
    // entry. The comparison drops runs of equal names, AddLegendEntry the repeats further apart:
    // A, A, B, A give A and B, with the first A's shape and colour.
    for (const PartsRecord& part : *parts) {
        if (part.GetName() == previous)
            continue;
        previous = part.GetName();
        GaugeVectorItem entry;
        entry.shape = part.GetShape();
        entry.colour = part.GetColor();
        entry.name = part.GetName();
        renderer.AddLegendEntry(entry);
    }
}

bool IsPointVisible(const PartsTable* parts, const std::string& kindName, const std::string& instrumentName)
{
    if (parts == nullptr)
        return false;
    // Several parts may share a name: if the point is not in one, the search goes on, and the
    // first matching point decides.
    for (const PartsRecord& part : *parts) {
        if (part.GetName() != kindName)
            continue;
        for (const PointRecord& point : part.GetPoints())
            if (point.GetName() == instrumentName)
                return point.IsVisible();
    }
    return false;
}

void RotateDisplacement(const OverlayScene& scene, double angle, double& northward, double& eastward)
{
    const double rotation = scene.planRotation == Geo::UnsetCoordinate ? 0.0 : scene.planRotation;
    // Angles below count counter-clockwise from east, so a positive angle turns clockwise. In map
    // mode 1 northward with an angle of 90 has d = 90 and b = -90 and becomes 1 eastward; in
    // figure mode a plan rotation of 30 with an angle of 60 gives the same b.
    const double b = scene.figureMode ? -rotation - angle : -angle;
    // An unset displacement stays unset, to be skipped where it is drawn.
    if (b == 0.0 || !IsSetDisplacement(northward, eastward))
        return;
    const double r = std::sqrt(northward * northward + eastward * eastward);
    double d = std::atan2(northward, eastward) / OverlayDegToRad;
    if (d < 0.0)
        d += 360.0;
    eastward = r * std::cos((d + b) * OverlayDegToRad);
    northward = r * std::sin((d + b) * OverlayDegToRad);
}

void DrawVectors(const MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene, DisplacementKind kind)
{
    const DisplacementLayer& layer = scene.displacements[size_t(kind)];
    if (layer.data == nullptr)
        return;
    const DisplacementData& data = *layer.data;
    const DisplacementSettings& settings = layer.settings;
    // The amount has to be in the data's unit: a GPS amount of 10 mm becomes 0.01 m, and with a
    // length of 50 a movement of 0.002 m is drawn 10 m long.
    const VectorPainter painter(renderer, dc, scene, ScaleAmountOfData(kind, settings), settings.scaleLength);
    if (!painter.CanDraw())
        return;
    const std::string& partName = *KindRow(kind).partName;
    // Built only when the scene brings no index; the optional keeps it alive for the reference
    // below.
    std::optional<RequestPointIndex> ownIndex;
    if (scene.points == nullptr)
        ownIndex.emplace(scene.parts);
    const RequestPointIndex& points = scene.points ? *scene.points : *ownIndex;
    const int n = data.ActiveCount();
    for (int i = 0; i < n; ++i) {
        const DisplacementInstrument instrument = data.Instrument(i);
        if (!points.IsPointVisible(partName, instrument.name))
            continue;
        GaugeVectorItem item;
        item.name = instrument.name;
        item.longitude = instrument.lonX;
        item.latitude = instrument.latY;
        if (settings.deltaSwitch == 1 && data.GetDeltaXY(i, item.northward, item.eastward)) {
            RotateDisplacement(scene, instrument.angle, item.northward, item.eastward);
            painter.Arrow(item, settings.deltaColour);
        }
        if (settings.trajectorySwitch == 1) {
            // With the trajectory switch on, the active arrow is no substitute: data without
            // trajectories draws nothing more for this instrument.
            if (!data.HasTrajectories())
                continue;
            item.pointList.clear();
            if (const std::optional<int64_t> active = data.ActiveDate()) {
                data.VisitTrajectory(i, [&](std::span<const TrajectoryPoint> points) {
                    for (const TrajectoryPoint& point : points) {
                        // Stopping at the first later point relies on ascending times: with times
                        // 1, 2, 3 and an active date of 2, the first two are kept.
                        if (point.time > *active)
                            break;
                        double northward = kind == DisplacementKind::Expand ? point.second : point.first;
                        double eastward = kind == DisplacementKind::Expand ? point.first : point.second;
                        RotateDisplacement(scene, instrument.angle, northward, eastward);
                        item.pointList.emplace_back(northward, eastward);
                    }
                });
            }
            painter.Trajectory(item, settings.mainColour);
        } else if (data.GetActiveData(i, item.northward, item.eastward)) {
            RotateDisplacement(scene, instrument.angle, item.northward, item.eastward);
            painter.Arrow(item, settings.mainColour);
        }
    }
}

// Takes the amount as the settings hold it, not as ScaleAmountOfData converts it: a GPS amount of
// 10 reads 10.0mm, while the converted 0.01 would show as 0.0.
QString VectorLegendText(DisplacementKind kind, double scaleAmount, double scaleLength)
{
    return QString::asprintf(KindRow(kind).legendFormat, scaleAmount, scaleLength);
}

void DrawVectorLegend(const MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene)
{
    if (!renderer.showUnitLength)
        return;
    const DrawSurface::Handle font = dc.CreateFont(LegendFont());
    const DrawSurface::Handle oldFont = dc.SelectFont(font);
    const uint32_t oldAlign = dc.SetTextAlign(DrawSurface::TA_LEFT | DrawSurface::TA_TOP);
    // Advances only for drawn kinds: if just the first and fourth have instruments, their rows lie
    // at 10 and 26.
    int y = 10;
    for (int k = 0; k < DisplacementKindCount; ++k) {
        const DisplacementLayer& layer = scene.displacements[size_t(k)];
        if (layer.data == nullptr || layer.data->ActiveCount() <= 0)
            continue;
        const DisplacementSettings& s = layer.settings;
        renderer.DrawVectorLegendLine(dc, scene.figureMode, scene.viewExtent, y,
                                      VectorLegendText(DisplacementKind(k), s.scaleAmount, s.scaleLength),
                                      s.mainColour, s.scaleAmount, s.scaleLength);
        y += 16;
    }
    dc.SetTextAlign(oldAlign);
    dc.SelectFont(oldFont);
    dc.DeleteObject(font);
}

// Both paths set the renderer's client rectangle before placing markers, so the renderer cannot be
// const. Displacements follow the markers and lie on top of them, later kinds over earlier ones.
void DrawMarkersAndVectors(MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene)
{
    if (scene.figureMode) {
        renderer.DrawPlanMarkers(dc, scene.client, scene.viewExtent);
    } else {
        renderer.clientRect = scene.client;
        renderer.DrawMapMarkers(dc);
    }
    for (int k = 0; k < DisplacementKindCount; ++k)
        DrawVectors(renderer, dc, scene, DisplacementKind(k));
}

void DrawLegends(const MapRenderer& renderer, DrawSurface& dc, const OverlayScene& scene)
{
    if (renderer.showLegend)
        renderer.DrawMarkerLegend(dc);
    DrawVectorLegend(renderer, dc, scene);
}

PlanViewOverlay PlanViewSteps(std::function<DisplacementLayers()> displacements)
{
    // The points are indexed once per reload, when the markers are rebuilt
    // too, so the arrows show exactly where the markers do; before the first
    // reload each paint indexes the parts it is given.
    auto points = std::make_shared<std::optional<RequestPointIndex>>();
    // The view has set the renderer's client rectangle for this paint.
    const auto scene = [displacements, points](const MapRenderer& renderer, const PlanViewPaint& paint) {
        // Built anew for each step, so displacements is called once for the markers and again for
        // the legends. The data its layers point to has to live until the step is done.
        OverlayScene s;
        s.figureMode = paint.figureMode;
        s.client = renderer.clientRect;
        s.viewExtent = paint.viewExtent;
        s.planRotation = paint.planRotation;
        s.parts = paint.parts;
        // The closures keep the shared optional alive, but the address serves for this step alone,
        // since a reload replaces the index.
        s.points = points->has_value() ? &points->value() : nullptr;
        if (displacements)
            s.displacements = displacements();
        return s;
    };
    PlanViewOverlay steps;
    steps.reload = [points](MapRenderer& renderer, const PartsTable* parts) {
        ReloadPoints(renderer, parts);
        points->emplace(parts);
    };
    steps.drawMarkers = [scene](DrawSurface& dc, MapRenderer& renderer, const PlanViewPaint& paint) {
        DrawMarkersAndVectors(renderer, dc, scene(renderer, paint));
    };
    steps.drawLegends = [scene](DrawSurface& dc, MapRenderer& renderer, const PlanViewPaint& paint) {
        DrawLegends(renderer, dc, scene(renderer, paint));
    };
    return steps;
}

} // namespace MapOverlay
