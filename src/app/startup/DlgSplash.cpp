/*
 * Draws the splash picture in code and hands it to QSplashScreen. Image1 paints from back to front
 * on one painter: sky, slope, chart, title, border. Pen and brush carry over from step to step, so
 * the order matters for more than overlap. Apart from the sky and the border, positions are
 * literal pixels and do not follow PictureWidth or PictureHeight.
 */
#include "app/startup/DlgSplash.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

void PaintSky(QPainter& painter, const QRectF& area)
{
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(28, 64, 120));
    sky.setColorAt(1.0, QColor(120, 170, 215));
    painter.fillRect(area, sky);
}

// A hillside falling to the right, the outline of a slide block on it and the
// gauges set along it.
void PaintSlope(QPainter& painter)
{
    QPainterPath hill;
    hill.moveTo(0, 190);
    hill.cubicTo(140, 170, 260, 250, 500, 330);
    hill.lineTo(500, 400);
    hill.lineTo(0, 400);
    hill.closeSubpath();
    // The shading starts at y 180, just above the highest ground, and ends at the hill's lower
    // edge.
    QLinearGradient ground(0, 180, 0, 400);
    ground.setColorAt(0.0, QColor(96, 140, 70));
    ground.setColorAt(1.0, QColor(70, 90, 50));
    painter.fillPath(hill, ground);

    // The slide block: a scarp at the top, the toe further down.
    QPainterPath block;
    block.moveTo(150, 205);
    block.cubicTo(190, 240, 300, 300, 390, 300);
    // The second curve returns to the starting point, which closes the outline.
    block.cubicTo(330, 330, 220, 320, 150, 205);
    painter.fillPath(block, QColor(150, 110, 70));
    painter.setPen(QPen(QColor(90, 60, 30), 2.0));
    // No brush has been set on the painter yet, so this adds only the outline over the fill.
    painter.drawPath(block);

    const QPointF gauges[] = {{120, 200}, {215, 247}, {300, 283}, {405, 318}};
    for (const QPointF& foot : gauges) {
        // Set anew for each gauge, because drawing the head leaves the painter without a pen.
        painter.setPen(QPen(QColor(235, 235, 235), 3.0));
        painter.drawLine(foot, foot - QPointF(0, 28));
        painter.setBrush(QColor(230, 60, 40));
        painter.setPen(Qt::NoPen);
        // For the foot (120, 200) the pole ends at y 172 and the head is centred at 168 with
        // radius 6, so the two overlap by 2 pixels.
        painter.drawEllipse(foot - QPointF(0, 32), 6.0, 6.0);
    }
}

// A small displacement chart rising as the slope moves.
void PaintChart(QPainter& painter)
{
    const QRectF frame(300, 60, 170, 100);
    painter.setBrush(QColor(255, 255, 255, 210));
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    painter.drawRect(frame);
    QPolygonF line;
    const double values[] = {0.02, 0.04, 0.05, 0.08, 0.12, 0.2, 0.32, 0.5, 0.75, 0.92};
    // The count must match `values`. Points keep 10 pixels from the frame: x runs from 310 to
    // 458.5, and 0.02 lands at y 148.4, 0.92 at 76.4.
    for (int i = 0; i < 10; ++i)
        line << QPointF(frame.left() + 10 + i * 16.5, frame.bottom() - 10 - values[i] * (frame.height() - 20));
    painter.setPen(QPen(QColor(200, 30, 30), 2.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void PaintTitle(QPainter& painter)
{
    QFont title(QStringLiteral("IPAGothic"));
    // Sized in pixels, not points, so that the text fits its fixed rectangle at any screen
    // resolution.
    title.setPixelSize(54);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(28, 40, 260, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tervix"));
    QFont version = title;
    version.setPixelSize(24);
    version.setBold(false);
    painter.setFont(version);
    painter.drawText(QRectF(32, 104, 260, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version7"));
}

} // namespace

// Image1 runs before the base class is constructed, so it can use no state of the object. A
// QPixmap also needs the application object to exist first.
DlgSplash::DlgSplash() : QSplashScreen(Image1())
{
    setObjectName(QStringLiteral("DlgSplash"));
}

QPixmap DlgSplash::Image1()
{
    QPixmap picture(PictureWidth, PictureHeight);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // A new QPixmap has undefined contents, so the sky must cover all of it before anything else
    // is drawn.
    PaintSky(painter, QRectF(0, 0, PictureWidth, PictureHeight));
    PaintSlope(painter);
    PaintChart(painter);
    PaintTitle(painter);
    painter.setPen(QPen(QColor(20, 40, 70), 2.0));
    painter.setBrush(Qt::NoBrush);
    // Inset by 1, the pen of width 2 covers exactly the outermost two pixels; on the edge itself
    // half of it would be cut off.
    painter.drawRect(QRectF(1, 1, PictureWidth - 2, PictureHeight - 2));
    return picture;
}
