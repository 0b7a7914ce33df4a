#include "cadcontrol/objects/CStroke.h"

#include <cmath>

namespace Brindle {

namespace {

constexpr double TwoPi = 6.283185307179586;

void OffsetPoints(std::vector<CadPoint>& points, double dx, double dy)
{
    for (CadPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

void AddPoints(CadBox& box, const std::vector<CadPoint>& points)
{
    for (const CadPoint& p : points)
        box.Add(p);
}

// The sweep from start to end angle, counter-clockwise, in (0, 2π].
double Sweep(double start, double end)
{
    double s = std::fmod(end - start, TwoPi);
    if (s <= 0.0)
        s += TwoPi;
    return s;
}

// Points along an elliptic arc of centre c, radii a and b, turned by rot.
template <typename Fn>
void WalkEllipse(const CadPoint& c, double a, double b, double rot, double start, double sweep, Fn&& fn)
{
    constexpr int Steps = 64;
    const double cr = std::cos(rot);
    const double sr = std::sin(rot);
    for (int i = 0; i <= Steps; ++i) {
        const double t = start + sweep * i / Steps;
        const double x = a * std::cos(t);
        const double y = b * std::sin(t);
        fn(CadPoint{c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
}

} // namespace

void CLine::Offset(double dx, double dy)
{
    OffsetPoints(points, dx, dy);
}

void CLine::ExtendBox(CadBox& box) const
{
    AddPoints(box, points);
}

void CArc::Offset(double dx, double dy)
{
    centre.x += dx;
    centre.y += dy;
}

void CArc::ExtendBox(CadBox& box) const
{
    if (!std::isfinite(radius))
        return;
    // A circle's extremes are its quadrant points; an arc's lie at its ends or
    // at the quadrant points its sweep passes. The points are those of the
    // drawing, centre + radius (cos t, sin t), a negative radius included.
    auto add = [&](double cosT, double sinT) { box.Add(centre.x + radius * cosT, centre.y + radius * sinT); };
    static constexpr double Quadrants[4][2] = {{1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};
    if (arcFlag == 0) {
        for (const auto& q : Quadrants)
            add(q[0], q[1]);
        return;
    }
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle))
        return;
    add(std::cos(startAngle), std::sin(startAngle));
    add(std::cos(endAngle), std::sin(endAngle));
    const double sweep = Sweep(startAngle, endAngle);
    double start = std::fmod(startAngle, TwoPi);
    if (start < 0.0)
        start += TwoPi;
    for (int k = 0; k < 4; ++k) {
        // How far past the start, counter-clockwise, the quadrant point lies.
        double past = k * (TwoPi / 4.0) - start;
        if (past < 0.0)
            past += TwoPi;
        if (past <= sweep)
            add(Quadrants[k][0], Quadrants[k][1]);
    }
}

void CEllipse::Offset(double dx, double dy)
{
    centre.x += dx;
    centre.y += dy;
}

void CEllipse::ExtendBox(CadBox& box) const
{
    if (!std::isfinite(radiusA) || !std::isfinite(radiusB))
        return;
    const double sweep = openFlag == 0 ? TwoPi : Sweep(startAngle, endAngle);
    const double start = openFlag == 0 ? 0.0 : startAngle;
    WalkEllipse(centre, radiusA, radiusB, angleO, start, sweep, [&box](const CadPoint& p) { box.Add(p); });
}

void CSpline::Offset(double dx, double dy)
{
    OffsetPoints(points, dx, dy);
}

void CSpline::ExtendBox(CadBox& box) const
{
    AddPoints(box, points);
}

void CText::Offset(double dx, double dy)
{
    org.x += dx;
    org.y += dy;
}

void CText::ExtendBox(CadBox& box) const
{
    // The origin and the far end of the text's base line; enough for extents.
    const double length = (width + blank) * text.size();
    box.Add(org);
    if (std::isfinite(length) && std::isfinite(angle))
        box.Add(org.x + length * std::cos(angle), org.y + length * std::sin(angle));
}

void CPulloutLine::Offset(double dx, double dy)
{
    OffsetPoints(leader, dx, dy);
}

void CPulloutLine::ExtendBox(CadBox& box) const
{
    AddPoints(box, leader);
}

void CSizeLine::Offset(double dx, double dy)
{
    for (CadPoint& q : p) {
        q.x += dx;
        q.y += dy;
    }
    text.Offset(dx, dy);
}

void CSizeLine::ExtendBox(CadBox& box) const
{
    for (const CadPoint& q : p)
        box.Add(q);
    text.ExtendBox(box);
}

void CSizeLine::MarkRefresh()
{
    // The measured length in real millimetres (paper length times the scale),
    // shown in the dimension's unit: 0 mm, 1 cm, 2 m.
    const double paperLength = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    double value = paperLength * GetProperty(PropScale);
    if (unit == 1)
        value /= 10.0;
    else if (unit == 2)
        value /= 1000.0;
    const int decimals = std::clamp<int>(digit, 0, 10);
    measured = std::isfinite(value) ? QString::number(value, 'f', decimals) : QString();
}

double GetSizeLineAngle(const CadPoint& a, const CadPoint& b)
{
    return std::atan2(b.y - a.y, b.x - a.x);
}

void CHatch::Offset(double dx, double dy)
{
    OffsetPoints(outline, dx, dy);
}

void CHatch::ExtendBox(CadBox& box) const
{
    AddPoints(box, outline);
}

} // namespace Brindle
