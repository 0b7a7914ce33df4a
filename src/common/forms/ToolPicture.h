#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPen>

#include <functional>

// What the program's toolbar and tree pictures share: one palette, one pen,
// and icons painted by code at whatever size and device pixel ratio they are
// shown, so that they stay sharp on every screen.
namespace ToolPicture {

inline const QColor Outline(70, 70, 70);
inline const QColor FolderYellow(240, 200, 80);
inline const QColor Water(40, 120, 220);
inline const QColor Pipe(150, 150, 160);
inline const QColor Soil(170, 120, 70);
inline const QColor Grass(90, 170, 80);
inline const QColor Paper(255, 255, 255);
inline const QColor Line(200, 40, 40);

inline void Pen(QPainter& p, const QColor& color, double width = 1.0)
{
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Draws a picture on a square grid of `grid` units; the painter is scaled to
// the size asked for.
using Painting = std::function<void(QPainter&)>;

// An icon that paints `painting` anew for every size and pixel ratio; the
// disabled look is made from it by the style. A null icon for no painting or
// a grid below 1.
QIcon Icon(Painting painting, int grid);

// The painting at `pixels` by `pixels` device pixels, transparent around it.
QPixmap Render(const Painting& painting, int grid, int pixels);

} // namespace ToolPicture
