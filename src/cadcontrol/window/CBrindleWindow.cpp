/*
 * Paints the drawing through the view held in the shared ControlState and turns wheel, mouse and
 * scroll-bar input into changes of that view's zoom and origin. Scrolling and panning change the
 * view first; UpdateBars then reads the positions back from it and asks for a repaint. Each paint
 * calls Fit, which refits the zoom until the wheel sets userView_; ResetView clears that flag.
 * Border width and bar visibility feed ClientRect, which fitting, painting and mouse conversion
 * share, so they agree on where the drawing starts.
 */
#include "cadcontrol/window/CBrindleWindow.h"

#include "cadcontrol/module/ControlState.h"
#include "cadcontrol/window/ShapePainter.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

namespace Brindle {

namespace {

// The same range as the view's scroll positions, so bar values pass to and from CViewInfo without
// conversion.
constexpr int WindowScrollMin = -1000;
constexpr int WindowScrollMax = 1000;

// The colour of an OLE colour: 0x00BBGGRR, or 0x800000nn for system colour nn,
// which the window's palette stands in for.
QColor WindowColorOfOle(int32_t ole, const QPalette& palette)
{
    const auto value = static_cast<uint32_t>(ole);
    // Only a top byte of exactly 0x80 marks a system colour; with any other top byte the low three
    // bytes are taken as the colour itself.
    if ((value & 0xFF000000u) != 0x80000000u)
        return ColorOfRef(static_cast<int32_t>(value & 0x00FFFFFFu));
    switch (value & 0xFFu) {
    case 5: return palette.color(QPalette::Base);             // window
    case 8: return palette.color(QPalette::Text);             // window text
    case 13: return palette.color(QPalette::Highlight);       // highlight
    case 14: return palette.color(QPalette::HighlightedText); // highlight text
    case 15: return palette.color(QPalette::Button);          // button face
    case 18: return palette.color(QPalette::ButtonText);      // button text
    default: return palette.color(QPalette::Window);
    }
}

} // namespace

CBrindleWindow::CBrindleWindow(ControlState& state, QWidget* parent) : QWidget(parent), state_(state)
{
    setContextMenuPolicy(Qt::PreventContextMenu); // the right button opens our own menu

    hBar_ = new QScrollBar(Qt::Horizontal, this);
    vBar_ = new QScrollBar(Qt::Vertical, this);
    hBar_->setObjectName(QStringLiteral("horizontalScrollBar"));
    vBar_->setObjectName(QStringLiteral("verticalScrollBar"));
    for (QScrollBar* bar : {hBar_, vBar_}) {
        bar->setRange(WindowScrollMin, WindowScrollMax);
        bar->setValue(0);
        bar->hide();
        const Qt::Orientation o = bar->orientation();
        // Qt emits actionTriggered after moving the slider position but before changing the value,
        // which lets the handler replace Qt's own step.
        connect(bar, &QAbstractSlider::actionTriggered, this, [this, o](int action) { OnScrollAction(o, action); });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this] { OnScrollEnd(); });
    }

    contextMenu_ = new QMenu(this);
    contextMenu_->addAction(QStringLiteral("初期状態に戻す"), this, [this] { ResetView(); });

    // The borders come first because ClientRect subtracts borderWidth_, which is set here, and the
    // zoom is fitted to that rectangle.
    ApplyBorders();
    const QRect client = ClientRect();
    state_.view->InitZoom(client.width(), client.height());
}

void CBrindleWindow::ApplyBorders()
{
    staticEdge_ = state_.staticBorder;
    clientEdge_ = state_.clientBorder;
    // The widths match what PaintBorder draws; with both edges on, the client area starts 3 pixels
    // in from each side.
    borderWidth_ = (staticEdge_ ? 1 : 0) + (clientEdge_ ? 2 : 0);
    hBar_->setVisible(wheelMode_ == 1);
    vBar_->setVisible(wheelMode_ == 1);
    LayoutChildren();
    update();
}

QRect CBrindleWindow::ClientRect() const
{
    QRect r = rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // isVisibleTo also answers true while the window itself is not yet shown, so the client area
    // is right before the first show.
    if (vBar_->isVisibleTo(this))
        r.setRight(r.right() - extent);
    if (hBar_->isVisibleTo(this))
        r.setBottom(r.bottom() - extent);
    // A window smaller than its borders and bars would give a negative size; it becomes an empty
    // rectangle instead.
    if (r.width() < 0 || r.height() < 0)
        r.setSize(QSize(std::max(r.width(), 0), std::max(r.height(), 0)));
    return r;
}

void CBrindleWindow::LayoutChildren()
{
    const QRect inner = rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool both = hBar_->isVisibleTo(this) && vBar_->isVisibleTo(this);
    const int corner = both ? extent : 0;
    // QRect's bottom is its last row, hence the + 1: with bottom 299 and extent 16 the bar covers
    // rows 284 to 299. Each bar stops short of the corner when both show.
    hBar_->setGeometry(inner.left(), inner.bottom() - extent + 1, std::max(inner.width() - corner, 0), extent);
    vBar_->setGeometry(inner.right() - extent + 1, inner.top(), extent, std::max(inner.height() - corner, 0));
}

void CBrindleWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the bars move here; the zoom follows the new size when paintEvent calls Fit.
    LayoutChildren();
}

QPointF CBrindleWindow::ToClient(const QPointF& windowPoint) const
{
    return windowPoint - QPointF(ClientRect().topLeft());
}

void CBrindleWindow::Fit(bool reset)
{
    CViewInfo& view = *state_.view;
    // Copied on each call, so a changed document paper reaches the view even when the user's zoom
    // is kept.
    view.paper = state_.document->paper;
    const QRect client = ClientRect();
    if (reset)
        view.InitZoom(client.width(), client.height());
    // A view zoomed by the wheel keeps its zoom, origin and stored client size from here on.
    if (userView_)
        return;
    view.clientWidth = client.width();
    view.clientHeight = client.height();
    if (client.width() <= 0 || client.height() <= 0)
        return;
    // The tighter side decides: a client of 840 by 600 pixels on 420 by 297 mm paper gives 0.95 *
    // 2 = 1.9 pixels per mm.
    const double zoom = 0.95 * std::min(client.width() / view.paper.width, client.height() / view.paper.height);
    if (std::isfinite(zoom) && zoom > 0) // a paper of no size keeps the zoom
        view.zoom = zoom;
}

void CBrindleWindow::ResetView()
{
    Fit(true);
    userView_ = false;
    scrollX_ = 0;
    scrollY_ = 0;
    hBar_->setValue(0);
    vBar_->setValue(0);
    update();
}

void CBrindleWindow::CentreOn(double x, double y)
{
    if (userView_)
        return;
    state_.view->origin = {x, y};
    update();
}

void CBrindleWindow::SetMouseWheel(int32_t on)
{
    wheelMode_ = on;
    // Turning the mode off leaves the bars as they stand; ApplyBorders is what hides them.
    if (on != 1)
        return;
    for (QScrollBar* bar : {hBar_, vBar_}) {
        bar->setRange(WindowScrollMin, WindowScrollMax);
        bar->setValue((WindowScrollMax - WindowScrollMin) / 2 + WindowScrollMin);
        bar->show();
    }
    LayoutChildren();
    update();
}

void CBrindleWindow::UpdateBars()
{
    state_.view->GetScrollPosition(scrollX_, scrollY_);
    // setValue does not emit actionTriggered, so showing the position does not run OnScrollAction
    // again.
    hBar_->setValue(scrollX_);
    vBar_->setValue(scrollY_);
    update();
}

void CBrindleWindow::OnScrollAction(Qt::Orientation orientation, int action)
{
    QScrollBar* bar = orientation == Qt::Horizontal ? hBar_ : vBar_;
    if (wheelMode_ != 1) {
        bar->setSliderPosition(bar->value()); // the bar moves only with the view
        return;
    }
    CViewInfo& view = *state_.view;
    if (action == QAbstractSlider::SliderMove) {
        // Dragging the thumb moves the view; the window follows when it is let go.
        const int position = bar->sliderPosition();
        // -99999 leaves the other coordinate of the origin alone, so a drag moves the view along
        // one axis.
        if (orientation == Qt::Horizontal)
            view.SetScrollPosition(position, -99999);
        else
            view.SetScrollPosition(-99999, position);
        return;
    }
    double rx = 0.0, ry = 0.0;
    view.GetScrollRanges(rx, ry);
    // Paper y runs up, so the vertical bar's "up" moves the origin up.
    double step = 0.0;
    switch (action) {
    // An arrow click moves a quarter of the visible extent and a page click half: with 400 mm
    // visible across, 100 mm and 200 mm.
    case QAbstractSlider::SliderSingleStepSub: step = orientation == Qt::Horizontal ? -0.25 * rx : 0.25 * ry; break;
    case QAbstractSlider::SliderSingleStepAdd: step = orientation == Qt::Horizontal ? 0.25 * rx : -0.25 * ry; break;
    case QAbstractSlider::SliderPageStepSub: step = orientation == Qt::Horizontal ? -0.5 * rx : 0.5 * ry; break;
    case QAbstractSlider::SliderPageStepAdd: step = orientation == Qt::Horizontal ? 0.5 * rx : -0.5 * ry; break;
    default:
        // Other actions, such as jumping to an end, are cancelled by putting the slider back on
        // the current value.
        bar->setSliderPosition(bar->value());
        return;
    }
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    if (std::isfinite(step)) {
        if (orientation == Qt::Horizontal)
            view.origin.x += step;
        else
            view.origin.y += step;
    }
    Fit(false);
    UpdateBars();
    // Qt sets the value from the slider position once this handler returns, so the position must
    // already equal the value taken from the view.
    bar->setSliderPosition(bar->value());
}

void CBrindleWindow::OnScrollEnd()
{
    if (wheelMode_ != 1)
        return;
    Fit(false);
    UpdateBars();
}

void CBrindleWindow::wheelEvent(QWheelEvent* event)
{
    if (wheelMode_ != 1) {
        // An ignored wheel event goes on to the parent widget, which can scroll with it.
        event->ignore();
        return;
    }
    event->accept();
    const auto zDelta = static_cast<int16_t>(event->angleDelta().y());
    if (zDelta == 0)
        return;
    CViewInfo& view = *state_.view;
    // One usual wheel notch of 120 gives 1.128 and one of -120 gives 0.888; the factor reaches 0
    // at -1008.
    const double factor = zDelta * 0.001 + 1.008;
    const double zoom = view.zoom * factor;
    // A delta of a whole turn or more would make the zoom 0 or turn the paper over.
    if (!(factor > 0) || !std::isfinite(zoom) || !(zoom > 0))
        return;
    userView_ = true;
    const QPointF p = ToClient(event->position());
    // The zoom keeps the paper point under the pointer in place. That point becomes the origin for
    // a moment, then the origin moves back by the pointer's distance from the centre at the new
    // zoom. With origin 0, zoom 2 to 2.256 and the pointer 100 pixels right of centre, the point
    // is 50 mm and the origin ends at about 5.67 mm.
    view.origin = view.ViewToPap(p);
    view.zoom = zoom;
    const CadPoint s = view.ViewToPap(p);
    const CadPoint c = view.ViewToPap(QPointF(view.clientWidth / 2, view.clientHeight / 2));
    view.origin.x += c.x - s.x;
    view.origin.y += c.y - s.y;
    update();
}

void CBrindleWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        setCursor(Qt::ClosedHandCursor);
        panning_ = true;
        // The start point and the origin at the press are kept together; each move is measured
        // from this pair.
        panStart_ = ToClient(event->position());
        panStartOrigin_ = state_.view->origin;
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        contextMenu_->popup(mapToGlobal(event->position().toPoint()));
        event->accept();
    } else {
        QWidget::mousePressEvent(event);
    }
}

void CBrindleWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (!panning_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    CViewInfo& view = *state_.view;
    // Both points are converted with the same current origin, which cancels out in a - b, so moves
    // do not add up errors. At zoom 2, dragging 100 pixels right takes the origin 50 mm left of
    // its start and the paper follows the pointer.
    const CadPoint a = view.ViewToPap(panStart_);
    const CadPoint b = view.ViewToPap(ToClient(event->position()));
    view.origin = {panStartOrigin_.x + (a.x - b.x), panStartOrigin_.y + (a.y - b.y)};
    UpdateBars();
    event->accept();
}

void CBrindleWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && panning_) {
        panning_ = false;
        unsetCursor();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CBrindleWindow::PaintBorder(QPainter& painter) const
{
    QRect r = rect();
    if (staticEdge_) {
        // The static edge is the outermost pixel; the rectangle then shrinks so that the client
        // edge lies just inside it.
        qDrawShadeRect(&painter, r, palette(), true, 1, 0);
        r.adjust(1, 1, -1, -1);
    }
    if (clientEdge_)
        qDrawWinPanel(&painter, r, palette(), true);
    if (hBar_->isVisibleTo(this) && vBar_->isVisibleTo(this)) {
        // Neither bar covers the square where they meet, so it is filled here.
        const QRect corner(vBar_->x(), hBar_->y(), vBar_->width(), hBar_->height());
        painter.fillRect(corner, palette().color(QPalette::Window));
    }
}

void CBrindleWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBorder(painter);

    const QRect client = ClientRect();
    // The border is painted before this clip, which keeps the drawing off the border and the bars.
    painter.setClipRect(client);
    painter.fillRect(client, WindowColorOfOle(state_.backColor, palette()));
    // Puts the view's pixel (0, 0) at the client corner, matching ToClient for mouse points.
    painter.translate(client.topLeft());

    Fit(false);
    CViewInfo& view = *state_.view;
    view.SetDcType(0);
    const CFerruleWinDoc& doc = *state_.document;
    // PaintDrawing also draws the paper outline, so a document without shapes shows just the
    // background.
    if (!doc.shapes.IsEmpty())
        ShapePainter::PaintDrawing(painter, doc, view, state_.colorMode);
}

} // namespace Brindle
