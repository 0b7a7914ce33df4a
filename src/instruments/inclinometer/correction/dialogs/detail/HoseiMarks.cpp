/*
 * Paints three square status marks, each on its own transparent image. Positions are fractions of
 * the requested size, so a mark keeps its proportions when scaled, while stroke widths have a
 * lower limit to stay visible when small.
 */
#include "instruments/inclinometer/correction/dialogs/detail/HoseiMarks.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

// The fill is needed because a new QImage starts with undefined pixels.
QImage HoseiBlankMark(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

namespace HoseiMarks {

QImage Ok(int size)
{
    QImage image = HoseiBlankMark(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(58, 132, 23));
    // The half-pixel inset keeps the smoothed edge inside the image: at size 16 the circle runs
    // from 0.5 to 15.5.
    painter.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    // At size 16 the stroke is 2 wide; below size 12 the limit of 1.5 takes over.
    QPen tick(Qt::white, std::max(1.5, s / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(tick);
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(s * 0.27, s * 0.52);
    path.lineTo(s * 0.44, s * 0.70);
    path.lineTo(s * 0.74, s * 0.32);
    painter.drawPath(path);
    return image;
}

QImage Exclamation(int size)
{
    QImage image = HoseiBlankMark(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    QPainterPath triangle;
    triangle.moveTo(s / 2, 0.5);
    triangle.lineTo(s - 0.5, s - 0.5);
    triangle.lineTo(0.5, s - 0.5);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(150, 90, 0), 1));
    painter.setBrush(QColor(255, 200, 0));
    painter.drawPath(triangle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // Bar and dot share this width, about 1.8 at size 16.
    const double w = std::max(1.5, s / 9);
    painter.drawRect(QRectF(s / 2 - w / 2, s * 0.32, w, s * 0.36));
    painter.drawEllipse(QRectF(s / 2 - w / 2, s * 0.76, w, w));
    return image;
}

QImage Impossible(int size)
{
    QImage image = HoseiBlankMark(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QRectF(0.5, 0.5, s - 1, s - 1));
    painter.setBrush(Qt::white);
    // Centred: 0.22 is left free on both sides and 0.42 above and below.
    painter.drawRect(QRectF(s * 0.22, s * 0.42, s * 0.56, s * 0.16));
    return image;
}

} // namespace HoseiMarks
