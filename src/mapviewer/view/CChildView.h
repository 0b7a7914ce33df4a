#pragma once

#include "mapviewer/request/RequestRecords.h"
#include "mapviewer/view/MapRenderer.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QWidget>

#include <functional>

class DrawSurface;
class PlanState;
class PlanViewStage;

// What the overlay drawers of one paint are told besides the renderer.
struct PlanViewPaint {
    bool figureMode = false;
    // The view extent of figure mode; empty in map mode.
    PlanExtent viewExtent;
    // The active case's plan rotation in degrees (0 when it has none).
    double planRotation = 0.0;
    const PartsTable* parts = nullptr;
};

// The overlay of the plan view, drawn by its own module: each step left unset
// draws nothing.
struct PlanViewOverlay {
    // Rebuilds the renderer's marker items and legend entries from the parts table.
    std::function<void(MapRenderer&, const PartsTable*)> reload;
    // Over the background: the markers, then the displacement drawers.
    std::function<void(DrawSurface&, MapRenderer&, const PlanViewPaint&)> drawMarkers;
    // Over the north arrow and the scale bar: the marker legend, then the
    // displacement scale legend.
    std::function<void(DrawSurface&, MapRenderer&, const PlanViewPaint&)> drawLegends;
    // A double click: the tile under the client point is loaded again.
    std::function<void(MapRenderer&, QPoint)> reloadTile;
};

// The client window of the main frame: paints the plan over the map (map mode)
// or over the plan's background pictures (figure mode), and turns the mouse and
// the wheel into panning, zooming and the editing of background pictures.
class CChildView : public QWidget {
public:
    static constexpr double MinFigureZoom = 0.1;
    static constexpr double MaxFigureZoom = 1000.0;

    // `stored` holds the map-mode zoom level, scale and centre that the rest of
    // the program reads and writes; it must outlive the view.
    explicit CChildView(PlanState& stored, QWidget* parent = nullptr);

    // Set by the main frame after the request was read; owned by it.
    const PartsTable* partsTable = nullptr;
    MapRenderer renderer;
    bool mapMode = true;
    // Figure mode: the pan in plan units.
    double panOffsetX = 0.0;
    double panOffsetY = 0.0;
    // The plan document's stage, when there is one; not owned.
    PlanViewStage* stage = nullptr;
    PlanViewOverlay overlay;
    // After a wheel step was taken, so that the frame's zoom commands follow.
    std::function<void()> zoomed;

    double FigureZoom() const { return figureZoom_; }
    // Held to 0.1..1000.
    void SetFigureZoom(double factor);

    // The default map position, then a repaint.
    void ResetView();
    // The renderer takes the stored centre, zoom level and scale.
    void ApplyStoredCentre();
    // Rebuilds the overlay lists from the parts table and repaints.
    void ReloadPoints();

    // The bounding box of the plane positions of every point of the parts, at
    // least 50 on each side; -25..25 when no point has one.
    static PlanExtent GetPlanExtent(const PartsTable* parts);
    // The plan extent moved by the pan and shrunk by the figure zoom.
    PlanExtent GetViewExtent() const;

    // The paint pipeline onto a surface of the client size. An empty client area
    // draws nothing; figure mode without a usable drawing area draws only the
    // background.
    void PaintTo(DrawSurface& dc);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void DrawBackgroundPictures(DrawSurface& dc, const PlanExtent& extent) const;
    double PlanRotation() const;
    bool ImageGrabbed() const;
    // The plan displacement between two client points; (0, 0) without a usable
    // drawing area.
    QPointF PlanDisplacement(QPoint from, QPoint to) const;
    bool HasDrawingArea(const PlanExtent& extent) const;

    PlanState& stored_;
    QPoint panAnchor_;
    double figureZoom_ = 1.0;
    QPoint editAnchor_;
    bool buttonHeld_ = false;
    QImage backBuffer_;
};
