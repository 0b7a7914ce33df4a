/*
 * Draws the arrow as three clipped strokes, one shaft and two head strokes that end at the tip,
 * under a pen made for this call.
 */
#include "document/polar/PolarArrow.h"

#include "drawing/DrawDC.h"

#include <cmath>

namespace PolarArrow {

void Draw(CViewInfo& view, double rate, int16_t pattern, int16_t thick, int16_t colour, const PolarPath::Box& box,
          double cx, double cy, double tipX, double tipY, double theta, double sigma)
{
    constexpr double HeadLength = 3.0;
    constexpr double HeadAngle = 15.0 * M_PI / 180.0;
    const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, thick, colour));
    DrawDC::DrawLineInRect(view, pattern, rate, cx, cy, tipX, tipY, box.left, box.bottom, box.right, box.top);
    for (const double delta : {HeadAngle, -HeadAngle}) {
        // With theta 0, sigma 1, rate 1 and the tip at (10, 0), the head strokes start near (7.1,
        // -0.78) and (7.1, 0.78); sigma -1 moves them to x 12.9.
        const double hx = tipX - rate * sigma * HeadLength * std::cos(theta + delta);
        const double hy = tipY - rate * sigma * HeadLength * std::sin(theta + delta);
        DrawDC::DrawLineInRect(view, pattern, rate, hx, hy, tipX, tipY, box.left, box.bottom, box.right, box.top);
    }
    // Selecting the old pen back hands over the arrow's pen, which is deleted only once it is no
    // longer selected.
    DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
}

} // namespace PolarArrow
