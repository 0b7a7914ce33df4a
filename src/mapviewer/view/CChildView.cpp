/*
 * Paints the plan through a back buffer and turns mouse and wheel input into changes of the view.
 * In map mode the position lives in stored_ and is copied to and from the renderer; in figure mode
 * it is the pan offsets and the figure zoom, from which GetViewExtent derives the visible extent.
 * The renderer's transforms read its clientRect, so painting and the mouse handlers set that
 * first. A drag runs from press through move to release, and the press decides whether it pans or
 * edits a background picture.
 */
#include "mapviewer/view/CChildView.h"

#include "mapviewer/app/PlanState.h"
#include "mapviewer/request/GeoPoint.h"
#include "mapviewer/view/PlanViewStage.h"
#include "platform/DrawSurface.h"
#include "platform/PainterSurface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t ViewWindowColour = 0x00FFFFFF;
// RGB 0, 128, 255 as a colour reference, red in the low byte.
constexpr uint32_t ViewEditFrameColour = 0x00FF8000;
constexpr int ViewEditFrameCount = 5;
constexpr double ViewGrabTolerancePixels = 5.0;
constexpr double ViewMinPlanSide = 50.0;

bool ViewHandlesButton(Qt::MouseButton button)
{
    return button == Qt::LeftButton || button == Qt::MiddleButton;
}

// Grows the range about its middle, so a small drawing stays centred: 10 to 20 has its middle at
// 15 and becomes -10 to 40.
void ViewWidenToMinimum(double& low, double& high)
{
    if (high - low < ViewMinPlanSide) {
        const double middle = (low + high) / 2.0;
        low = middle - ViewMinPlanSide / 2.0;
        high = middle + ViewMinPlanSide / 2.0;
    }
}

} // namespace

CChildView::CChildView(PlanState& stored, QWidget* parent) : QWidget(parent), stored_(stored)
{
    // Every pixel comes from the back buffer, so Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::ArrowCursor);
}

void CChildView::SetFigureZoom(double factor)
{
    // The finite test comes first because clamp would let a NaN through, and every later extent
    // would then be NaN.
    figureZoom_ = std::isfinite(factor) ? std::clamp(factor, MinFigureZoom, MaxFigureZoom) : 1.0;
}

void CChildView::ResetView()
{
    stored_.SetDefaultView();
    renderer.zoomLevel = stored_.zoomLevel;
    renderer.scale = stored_.scale;
    update();
}

void CChildView::ApplyStoredCentre()
{
    renderer.centreLat = JoinDegrees(stored_.latitude);
    renderer.centreLon = JoinDegrees(stored_.longitude);
    renderer.TakeZoom(stored_.zoomLevel, stored_.scale);
}

void CChildView::ReloadPoints()
{
    if (overlay.reload)
        overlay.reload(renderer, partsTable);
    update();
}

PlanExtent CChildView::GetPlanExtent(const PartsTable* parts)
{
    bool any = false;
    PlanExtent box;
    if (parts) {
        for (const PartsRecord& part : *parts) {
            for (const PointRecord& point : part.GetPoints()) {
                // A point with either coordinate unset has no place on the plan;
                // taking its -9e32 would stretch the box beyond any drawing.
                const Geo::PointD& plane = point.GetPlanePoint();
                if (plane.IsEmpty())
                    continue;
                const double x = plane.GetX();
                const double y = plane.GetY();
                // The first placed point seeds all four sides, so the box's starting values never
                // count as a point.
                box.x1 = any ? std::min(box.x1, x) : x;
                box.x2 = any ? std::max(box.x2, x) : x;
                box.y1 = any ? std::min(box.y1, y) : y;
                box.y2 = any ? std::max(box.y2, y) : y;
                any = true;
            }
        }
    }
    if (!any)
        return {-25.0, -25.0, 25.0, 25.0};
    ViewWidenToMinimum(box.x1, box.x2);
    ViewWidenToMinimum(box.y1, box.y2);
    return box;
}

// The pan moves the drawing, so the window onto it moves the opposite way. A plan from 0 to 100
// with a pan of 10 and a zoom of 2 has its centre at 40 and a half width of 25, which shows 15 to
// 65.
PlanExtent CChildView::GetViewExtent() const
{
    const PlanExtent plan = GetPlanExtent(partsTable);
    if (panOffsetX == 0.0 && panOffsetY == 0.0 && figureZoom_ == 1.0)
        return plan;
    const double cx = (plan.x1 + plan.x2) / 2.0 - panOffsetX;
    const double cy = (plan.y1 + plan.y2) / 2.0 - panOffsetY;
    const double halfWidth = plan.Width() / 2.0 / figureZoom_;
    const double halfHeight = plan.Height() / 2.0 / figureZoom_;
    return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}

bool CChildView::HasDrawingArea(const PlanExtent& extent) const
{
    // Written as "not greater than" so that a NaN side fails as well as a zero or negative one.
    // PlanPointAtScreen divides by the area's sides, which is why callers ask here first.
    if (!(extent.Width() > 0.0) || !(extent.Height() > 0.0) || !std::isfinite(extent.Width()) ||
        !std::isfinite(extent.Height()) || width() <= 0 || height() <= 0)
        return false;
    const QRect area = MapRenderer::PlanDrawingArea(width(), height(), extent);
    return area.width() > 0 && area.height() > 0;
}

double CChildView::PlanRotation() const
{
    const double rotation = stage ? stage->PlanRotation() : 0.0;
    // An unset or non-finite rotation counts as none, so the drawers get a usable angle.
    return rotation == Geo::UnsetCoordinate || !std::isfinite(rotation) ? 0.0 : rotation;
}

// Rests on the hit state the stage holds, so mousePressEvent passes the pointer to
// EditImageSetMouseStatus before asking this.
bool CChildView::ImageGrabbed() const
{
    return !mapMode && stage && stage->HasMouseEditImage() && stage->EditImageHit();
}

QPointF CChildView::PlanDisplacement(QPoint from, QPoint to) const
{
    const PlanExtent extent = GetViewExtent();
    if (!HasDrawingArea(extent))
        return {};
    // Both points use one extent, so its origin cancels out and only the plan units per pixel
    // matter. Plan y grows upward: a move down the screen gives a negative y.
    return renderer.PlanPointAtScreen(to.x(), to.y(), extent) - renderer.PlanPointAtScreen(from.x(), from.y(), extent);
}

void CChildView::PaintTo(DrawSurface& dc)
{
    const QRect client(0, 0, width(), height());
    if (client.isEmpty())
        return;
    renderer.clientRect = client;
    PlanViewPaint paint;
    paint.figureMode = !mapMode;
    paint.planRotation = PlanRotation();
    paint.parts = partsTable;

    if (mapMode) {
        // Zoom and scale are taken afresh at each map paint, so a change made in stored_ shows at
        // the next repaint. The centre is not; that needs ApplyStoredCentre or a new press.
        renderer.TakeZoom(stored_.zoomLevel, stored_.scale);
        renderer.DrawMapBackground(dc, client);
        if (overlay.drawMarkers)
            overlay.drawMarkers(dc, renderer, paint);
    } else {
        paint.viewExtent = GetViewExtent();
        const uint32_t oldBk = dc.SetBkColor(ViewWindowColour);
        dc.FillWithBkColor(0, 0, client.width(), client.height());
        dc.SetBkColor(oldBk);
        // The background is already filled here, so stopping leaves a clean window instead of old
        // pixels. Going on would place pictures and markers with an extent that has no usable
        // scale.
        if (!HasDrawingArea(paint.viewExtent))
            return;
        DrawBackgroundPictures(dc, paint.viewExtent);
        if (overlay.drawMarkers)
            overlay.drawMarkers(dc, renderer, paint);
    }
    // The order sets what covers what: the north arrow and scale bar lie over the markers, the
    // legends over both.
    renderer.DrawFurniture(dc, paint.figureMode, paint.planRotation, paint.viewExtent);
    if (overlay.drawLegends)
        overlay.drawLegends(dc, renderer, paint);
}

void CChildView::DrawBackgroundPictures(DrawSurface& dc, const PlanExtent& extent) const
{
    if (!stage)
        return;
    for (const PlanViewStage::Picture& picture : stage->Pictures()) {
        // A picture needs all of these to be drawn; one still being placed is not yet valid and is
        // passed over.
        if (!picture.hasFileName || !picture.shown || !picture.valid || picture.image.isNull())
            continue;
        const QPoint topLeft = renderer.ScreenOfPlanPoint(picture.left, picture.top, extent);
        const QPoint bottomRight = renderer.ScreenOfPlanPoint(picture.right, picture.bottom, extent);
        const int w = bottomRight.x() - topLeft.x();
        const int h = std::abs(bottomRight.y() - topLeft.y());
        const int x1 = topLeft.x();
        const int y1 = topLeft.y();
        dc.StretchImage(x1, y1, x1 + w, y1 + h, picture.image, DrawSurface::RasterOp::Copy);
        if (!picture.underMouseEdit)
            continue;
        const DrawSurface::Handle pen = dc.CreatePen(DrawSurface::PS_SOLID, 1, ViewEditFrameColour);
        // The hollow brush leaves the picture visible inside the frame.
        const DrawSurface::Handle hollow = dc.CreateBrush(DrawSurface::BS_NULL, 0);
        const DrawSurface::Handle oldPen = dc.SelectPen(pen);
        const DrawSurface::Handle oldBrush = dc.SelectBrush(hollow);
        // Each rectangle is one pixel further in than the last, so the five together make a frame
        // five pixels thick that stays within the picture's edges.
        for (int k = 0; k < ViewEditFrameCount; ++k)
            dc.Rectangle(x1 + k, y1 + k, x1 + w - k, y1 + h - k);
        // The old objects go back in before the new ones are deleted, so nothing deleted is still
        // selected.
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
        dc.DeleteObject(hollow);
        dc.DeleteObject(pen);
    }
}

void CChildView::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    // The buffer is sized in device pixels while PaintTo works in client units: a window of 800 by
    // 600 at a ratio of 1.5 needs 1200 by 900, and the ratio set on the image maps one to the
    // other.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (backBuffer_.size() != pixels)
        backBuffer_ = QImage(pixels, QImage::Format_RGB32);
    backBuffer_.setDevicePixelRatio(ratio);
    {
        // The inner block ends the surface's life before the buffer is drawn to the window.
        PainterSurface surface(backBuffer_);
        PaintTo(surface);
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), backBuffer_);
}

void CChildView::mousePressEvent(QMouseEvent* event)
{
    if (!ViewHandlesButton(event->button())) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    if (!rect().contains(pos))
        return;
    renderer.clientRect = rect();
    if (!mapMode && stage && stage->HasMouseEditImage()) {
        const PlanExtent extent = GetViewExtent();
        if (HasDrawingArea(extent)) {
            const QPointF at = renderer.PlanPointAtScreen(pos.x(), pos.y(), extent);
            if (!stage->EditImageValid()) {
                // A new picture being placed: the stage takes it from here.
                const QSize size = stage->EditImagePictureSize();
                // This path returns before buttonHeld_ and the renderer's drag are set, so the
                // press starts neither a pan nor an edit drag.
                stage->LButtonDown(at, at + QPointF(size.width(), size.height()));
                return;
            }
            const QRect area = MapRenderer::PlanDrawingArea(width(), height(), extent);
            // The grab tolerance is fixed on screen and converted to plan units for each axis:
            // with 200 units across an area 400 pixels wide, 5 pixels become 2.5 units.
            stage->EditImageSetMouseStatus(at.x(), at.y(), ViewGrabTolerancePixels * extent.Width() / area.width(),
                                           ViewGrabTolerancePixels * extent.Height() / area.height());
        }
    }
    buttonHeld_ = true;
    // The centre must be in place before BeginDrag, which works out the anchor's longitude and
    // latitude from it.
    renderer.centreLat = JoinDegrees(stored_.latitude);
    renderer.centreLon = JoinDegrees(stored_.longitude);
    renderer.BeginDrag(pos.x(), pos.y());
    // Figure mode goes through BeginDrag too, because mouseMoveEvent acts only while
    // renderer.dragging is set; the movement itself is measured from these anchors.
    if (!mapMode) {
        if (ImageGrabbed())
            editAnchor_ = pos;
        else
            panAnchor_ = pos;
    }
}

void CChildView::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (!renderer.dragging)
        return;
    const QPoint pos = event->position().toPoint();
    renderer.clientRect = rect();
    if (mapMode) {
        renderer.DragTo(pos.x(), pos.y());
        // Written back at each move, since the next press copies the stored centre into the
        // renderer and would otherwise undo the drag.
        stored_.SetCentre(renderer.centreLat, renderer.centreLon);
        update();
    } else if (ImageGrabbed()) {
        stage->MouseMove(PlanDisplacement(editAnchor_, pos), QPointF(0.0, 0.0));
        // The anchor follows the pointer, so each call passes on only the movement since the last
        // event.
        editAnchor_ = pos;
    } else {
        const QPointF moved = PlanDisplacement(panAnchor_, pos);
        panOffsetX += moved.x();
        panOffsetY += moved.y();
        panAnchor_ = pos;
        update();
    }
}

void CChildView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!ViewHandlesButton(event->button())) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // A double click sets no flag, so the release that follows it ends here.
    if (!buttonHeld_)
        return;
    const QPoint pos = event->position().toPoint();
    renderer.clientRect = rect();
    // Read once before LButtonUp, so that the choice between edit and pan below cannot shift with
    // what that call does to the stage.
    const bool grabbed = ImageGrabbed();
    if (grabbed)
        stage->LButtonUp(PlanDisplacement(editAnchor_, pos), QPointF(0.0, 0.0));
    renderer.EndDrag(pos.x(), pos.y());
    buttonHeld_ = false;
    if (!mapMode && !grabbed) {
        // Adds what is left since the last move event, which is nothing when the pointer has not
        // moved since.
        const QPointF moved = PlanDisplacement(panAnchor_, pos);
        panOffsetX += moved.x();
        panOffsetY += moved.y();
        update();
    }
}

void CChildView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click reloads a tile; it starts no drag.
    if (event->button() != Qt::LeftButton)
        return;
    renderer.clientRect = rect();
    if (overlay.reloadTile)
        overlay.reloadTile(renderer, event->position().toPoint());
    update();
}

void CChildView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (!rect().contains(event->position().toPoint()))
        return;
    const QPoint delta = event->angleDelta();
    // Only the direction counts, not the size of the turn. Vertical movement wins; horizontal is
    // used when there is no vertical part.
    const int step = delta.y() != 0 ? (delta.y() > 0 ? 1 : -1) : (delta.x() > 0 ? 1 : delta.x() < 0 ? -1 : 0);
    if (step == 0)
        return;
    if (!mapMode) {
        // The factors are not exact inverses: one step in and one out leave 0.99 of the zoom.
        SetFigureZoom(figureZoom_ * (step > 0 ? 1.1 : 0.9));
        update();
        if (zoomed)
            zoomed();
        return;
    }
    renderer.clientRect = rect();
    renderer.TakeZoom(stored_.zoomLevel, stored_.scale);
    const int levelBefore = renderer.zoomLevel;
    const double scaleBefore = renderer.scale;
    const double lonBefore = renderer.centreLon;
    const double latBefore = renderer.centreLat;
    // Zooms about the middle of the window, not the pointer, so the map centre stays where it was.
    renderer.WheelZoom(step, width() / 2, height() / 2);
    // WheelZoom itself goes down to level 0, so the lower limit is kept here. At level 4 and scale
    // 0.8, a step out gives 0.72, which becomes level 3 at 1.44; the view returns to 4 and 0.8,
    // and zoomed is not called.
    if (renderer.zoomLevel < 4 || renderer.zoomLevel > MapRenderer::MaxZoomLevel) {
        // A step leaving the levels 4 to 18 is dropped whole: the view keeps its picture.
        renderer.zoomLevel = levelBefore;
        renderer.scale = scaleBefore;
        renderer.centreLon = lonBefore;
        renderer.centreLat = latBefore;
        return;
    }
    // Must be stored before the repaint, because PaintTo takes zoom and scale back from stored_.
    stored_.zoomLevel = renderer.zoomLevel;
    stored_.scale = renderer.scale;
    update();
    if (zoomed)
        zoomed();
}
