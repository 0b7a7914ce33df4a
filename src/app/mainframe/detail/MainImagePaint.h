#pragma once

#include "common/forms/ToolPicture.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

// What the pictures of MainImage share: the program's picture palette and
// pen, and a few shapes that several pictures are built from. Every picture is
// drawn on a 16 by 16 grid; the painter is scaled for larger sizes.
namespace MainImage::Paint {

using Painting = void (*)(QPainter&);

using ToolPicture::FolderYellow;
using ToolPicture::Grass;
using ToolPicture::Line;
using ToolPicture::Outline;
using ToolPicture::Paper;
using ToolPicture::Pen;
using ToolPicture::Pipe;
using ToolPicture::Soil;
using ToolPicture::Water;

// A sheet of paper standing upright.
inline void Sheet(QPainter& p)
{
    Pen(p, Outline);
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 0.5, 11, 15));
}

// Axes and a broken line inside `area`.
inline void Chart(QPainter& p, const QRectF& area)
{
    Pen(p, Outline);
    p.drawLine(area.topLeft(), area.bottomLeft());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    Pen(p, Line, 1.2);
    const double w = area.width();
    const double h = area.height();
    p.drawPolyline(QPolygonF({area.topLeft() + QPointF(1, h * 0.8), area.topLeft() + QPointF(w * 0.35, h * 0.55),
                              area.topLeft() + QPointF(w * 0.6, h * 0.65), area.topLeft() + QPointF(w - 0.5, h * 0.1)}));
}

// The pictures of the toolbar commands; nullptr for any other index.
Painting CommandPainting(int index);

} // namespace MainImage::Paint
