/*
 * Keeps a drawing in an image as large as the widget, so a repaint only copies it; resizing drops
 * the image, and Paint makes a fresh one before drawing.
 */
#include "instruments/inclinometer/correction/dialogs/HoseiPictureBox.h"

#include "platform/PainterSurface.h"

#include <QMouseEvent>
#include <QPainter>

HoseiPictureBox::HoseiPictureBox(QWidget* parent)
    : QWidget(parent)
    , back_(palette().color(QPalette::Button))
{
    // Qt no longer clears the background first, so paintEvent has to cover the whole widget
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HoseiPictureBox::SetBackColor(const QColor& colour)
{
    back_ = colour;
    picture_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    picture_.fill(back_);
    update();
}

void HoseiPictureBox::Paint(const std::function<void(DrawSurface& surface, QSize pixels)>& draw)
{
    // With an unchanged size the former drawing stays underneath; call SetBackColor first for an
    // empty picture.
    if (picture_.size() != size().expandedTo(QSize(1, 1)))
        SetBackColor(back_);
    {
        // The inner block ends the surface before the repaint is requested.
        PainterSurface surface(picture_);
        draw(surface, picture_.size());
    }
    update();
}

void HoseiPictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), back_);
    else
        painter.drawImage(0, 0, picture_);
}

void HoseiPictureBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A picture of another size is drawn again by the dialog; until then it shows blank.
    if (picture_.size() != size()) {
        picture_ = QImage();
        update();
    }
}

void HoseiPictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked();
}
