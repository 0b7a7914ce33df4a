#pragma once

// The marker symbols of the CAD output: each instrument's shape number becomes
// CAD primitives centred on its position. The drawer sets neither layer nor line
// type; the shapes take those that the caller set last.

#include "mapviewer/request/GeoPoint.h"

#include <cstdint>
#include <vector>

namespace Brindle {
class _DBrindle2;
}

class CadMarkerDrawer {
public:
    // The dialog's CAD control, set when its window is initialised; while it is
    // empty every operation draws nothing.
    Brindle::_DBrindle2* control = nullptr;

    // The marker of `shape` centred on (x, y): 0 to 3 circle, square, rhombus and
    // triangle, 4 to 7 the same filled, 8 the oblique and 9 the upright cross; any
    // other number draws nothing. Every point sent is divided by `s`; `d` is the
    // marker's size in drawing units.
    void DrawMarker(double x, double y, int32_t shape, double s, double d);

    void DrawCircle(double x, double y, double s, double d, bool filled);
    void DrawSquare(double x, double y, double s, double d, bool filled);
    void DrawRhombus(double x, double y, double s, double d, bool filled);
    void DrawTriangle(double x, double y, double s, double d, bool filled);
    void DrawObliqueCross(double x, double y, double s, double d);
    void DrawCross(double x, double y, double s, double d);

    void DrawSegment(double x1, double y1, double x2, double y2, double s);
    // A closed polyline through the corners; nothing for an empty list.
    void DrawOutline(const std::vector<Geo::PointD>& corners, double s);
    // A diamond cross hatch over the corners at `angle` degrees, 45 when the angle
    // is the unset value; `withOutline` adds the border as a closed polyline.
    void FillPolygon(const std::vector<Geo::PointD>& corners, bool withOutline, double s, double spacing,
                     double angle = Geo::UnsetCoordinate);

private:
    // The control, or nullptr when nothing can be drawn: no control, or a divisor
    // that would send infinities to the drawing.
    Brindle::_DBrindle2* Target(double s) const;
    void DrawArea(const std::vector<Geo::PointD>& corners, double s, bool filled, double spacing, double angle);
};
