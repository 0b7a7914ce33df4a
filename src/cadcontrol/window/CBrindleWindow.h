#pragma once

#include "cadcontrol/objects/CadGeometry.h"

#include <QPointF>
#include <QRect>
#include <QWidget>

#include <cstdint>

class QMenu;
class QPainter;
class QScrollBar;

namespace Brindle {

struct ControlState;

// The control window: shows the drawing on its paper, fits the paper to the
// window, zooms with the wheel, scrolls, pans with the middle button and resets
// the view from its context menu.
class CBrindleWindow : public QWidget {
    Q_OBJECT
public:
    CBrindleWindow(ControlState& state, QWidget* parent = nullptr);

    // Fits the paper again: zoom to the paper, scroll positions 0, user view off.
    void ResetView();
    // Puts the paper point (x, y) in the middle of the window, unless the user
    // has zoomed or panned.
    void CentreOn(double x, double y);
    // 1 turns the wheel zoom and the scroll bars on; any other value off.
    void SetMouseWheel(int32_t on);
    // Applies the border properties and shows the scroll bars when the wheel
    // mode is on, as a newly made window would.
    void ApplyBorders();

    // The area the drawing is shown in: the window less its border and scroll
    // bars, in window coordinates.
    QRect ClientRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Sizes the view to the client area and fits the zoom to the paper, unless
    // the user has zoomed; `reset` starts over from the fitted paper first.
    void Fit(bool reset);
    // Takes the scroll positions from the view and shows them on the bars.
    void UpdateBars();
    void OnScrollAction(Qt::Orientation orientation, int action);
    void OnScrollEnd();
    void LayoutChildren();
    void PaintBorder(QPainter& painter) const;
    QPointF ToClient(const QPointF& windowPoint) const;

    ControlState& state_;
    QScrollBar* hBar_ = nullptr;
    QScrollBar* vBar_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    // Applied with the window's styles: 1 static edge, 2 client edge.
    int borderWidth_ = 0;
    bool staticEdge_ = false;
    bool clientEdge_ = false;

    bool userView_ = false;
    int32_t scrollX_ = 0;
    int32_t scrollY_ = 0;
    int32_t wheelMode_ = 0;
    bool panning_ = false;
    QPointF panStart_;
    CadPoint panStartOrigin_;
};

} // namespace Brindle
