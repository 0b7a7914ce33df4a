/*
 * Turns a shape number into calls on the CAD control. Sizes are first built as multiples of `d *
 * s` around the centre, and points are divided by `s` only when they are sent. Four methods talk
 * to the control: the plain circle, the segment, the outline and the fill. Each asks Target for it
 * first, so the checks sit in one place. A shape is begun with a Create call, given its points if
 * it has any, and finished with EntryShape before the next one begins.
 */
#include "mapviewer/export/CadMarkerDrawer.h"

#include "cadcontrol/Brindle2.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The diamond cross hatch of the control.
constexpr int16_t DiamondCrossHatch = 3;
constexpr double DefaultHatchAngle = 45.0;
// Tied to the factor 0.0625 in DrawCircle, which is 1/16 of a turn: change both together, or the
// corners no longer go round exactly once.
constexpr int CirclePointCount = 16;

} // namespace

// Zero, NaN and infinity are all refused here, so a caller that gets a non-null pointer may divide
// by `s`.
Brindle::_DBrindle2* CadMarkerDrawer::Target(double s) const
{
    if (control == nullptr || s == 0.0 || !std::isfinite(s))
        return nullptr;
    return control;
}

void CadMarkerDrawer::DrawMarker(double x, double y, int32_t shape, double s, double d)
{
    // A filled shape is the plain number plus 4: 2 and 6 both reach DrawRhombus, and only this
    // flag tells them apart.
    const bool filled = shape >= 4 && shape <= 7;
    switch (shape) {
    case 0:
    case 4:
        DrawCircle(x, y, s, d, filled);
        break;
    case 1:
    case 5:
        DrawSquare(x, y, s, d, filled);
        break;
    case 2:
    case 6:
        DrawRhombus(x, y, s, d, filled);
        break;
    case 3:
    case 7:
        DrawTriangle(x, y, s, d, filled);
        break;
    case 8:
        DrawObliqueCross(x, y, s, d);
        break;
    case 9:
        DrawCross(x, y, s, d);
        break;
    default:
        break;
    }
}

void CadMarkerDrawer::DrawArea(const std::vector<Geo::PointD>& corners, double s, bool filled, double spacing,
                               double angle)
{
    if (filled)
        FillPolygon(corners, true, s, spacing, angle);
    else
        DrawOutline(corners, s);
}

void CadMarkerDrawer::DrawCircle(double x, double y, double s, double d, bool filled)
{
    const double r = d * s;
    if (!filled) {
        Brindle::_DBrindle2* c = Target(s);
        if (c == nullptr)
            return;
        c->CreateCircle(x / s, y / s, r);
        c->EntryShape();
        return;
    }
    std::vector<Geo::PointD> corners;
    corners.reserve(CirclePointCount);
    for (int k = 0; k < CirclePointCount; ++k) {
        // Starts at the top and runs counter-clockwise in steps of 22.5°: k = 4 gives 180°, the
        // leftmost corner.
        const double phi = k * 0.0625 * 2.0 * std::numbers::pi + std::numbers::pi / 2.0;
        corners.emplace_back(x + r * std::cos(phi), y + r * std::sin(phi));
    }
    FillPolygon(corners, true, s, r / 4.0, 60.0);
}

void CadMarkerDrawer::DrawSquare(double x, double y, double s, double d, bool filled)
{
    // Half the side: with d = 5 the corners lie 4 units from the centre along both axes once
    // divided by `s`.
    const double r = 0.8 * d * s;
    DrawArea({{x - r, y + r}, {x + r, y + r}, {x + r, y - r}, {x - r, y - r}}, s, filled, r / 4.0,
             Geo::UnsetCoordinate);
}

void CadMarkerDrawer::DrawRhombus(double x, double y, double s, double d, bool filled)
{
    const double r = d * s;
    DrawArea({{x, y + r}, {x + r, y}, {x, y - r}, {x - r, y}}, s, filled, r / 4.0, Geo::UnsetCoordinate);
}

void CadMarkerDrawer::DrawTriangle(double x, double y, double s, double d, bool filled)
{
    // Distance from the centre to the top corner; the base lies half as far below, so (x, y) is
    // the centroid.
    const double r = 1.5 * d * s;
    // 0.866 as the symbol has always been drawn, not the exact root.
    DrawArea({{x, y + r}, {x + 0.866 * r, y - 0.5 * r}, {x - 0.866 * r, y - 0.5 * r}}, s, filled, r / 6.0, 60.0);
}

void CadMarkerDrawer::DrawObliqueCross(double x, double y, double s, double d)
{
    const double r = 0.8 * d * s;
    DrawSegment(x - r, y + r, x + r, y - r, s);
    DrawSegment(x + r, y + r, x - r, y - r, s);
}

void CadMarkerDrawer::DrawCross(double x, double y, double s, double d)
{
    const double r = d * s;
    DrawSegment(x - r, y, x + r, y, s);
    DrawSegment(x, y + r, x, y - r, s);
}

void CadMarkerDrawer::DrawSegment(double x1, double y1, double x2, double y2, double s)
{
    Brindle::_DBrindle2* c = Target(s);
    if (c == nullptr)
        return;
    c->CreateLine();
    c->AddPoint(x1 / s, y1 / s);
    c->AddPoint(x2 / s, y2 / s);
    c->EntryShape();
}

void CadMarkerDrawer::DrawOutline(const std::vector<Geo::PointD>& corners, double s)
{
    Brindle::_DBrindle2* c = Target(s);
    if (c == nullptr || corners.empty())
        return;
    c->CreateLine();
    for (const Geo::PointD& p : corners)
        c->AddPoint(p.GetX() / s, p.GetY() / s);
    // The first corner is sent again to close the line: a square takes five points.
    c->AddPoint(corners.front().GetX() / s, corners.front().GetY() / s);
    c->EntryShape();
}

void CadMarkerDrawer::FillPolygon(const std::vector<Geo::PointD>& corners, bool withOutline, double s, double spacing,
                                  double angle)
{
    Brindle::_DBrindle2* c = Target(s);
    if (c == nullptr)
        return;
    const double hatchAngle =
        std::abs(angle - Geo::UnsetCoordinate) > std::numeric_limits<double>::epsilon() ? angle : DefaultHatchAngle;
    // Must come before CreateCrossHatch: an empty list has no front(), and no shape may be left
    // begun.
    if (corners.empty())
        return;
    // For a positive `s` the spacing is capped at `s`: a rhombus with d = 10 and s = 500 asks for
    // 5000 / 4 = 1250 and gets 500.
    c->CreateCrossHatch(DiamondCrossHatch, std::min(spacing, s), std::min(0.0, s), hatchAngle);
    for (const Geo::PointD& p : corners)
        c->AddPoint(p.GetX() / s, p.GetY() / s);
    c->AddPoint(corners.front().GetX() / s, corners.front().GetY() / s);
    c->EntryShape();
    if (withOutline)
        DrawOutline(corners, s);
}
