#include "cadcontrol/window/ShapePainter.h"

#include "cadcontrol/document/CFerruleWinDoc.h"
#include "cadcontrol/objects/CViewInfo.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Brindle::ShapePainter {

namespace {

constexpr double TwoPi = 6.283185307179586;
// Sizes that a shape leaves at 0 (arrow marks, arrow and dimension texts), in mm.
constexpr double DefaultMarkLength = 2.5;
constexpr double DefaultTextHeight = 2.5;
constexpr double DefaultSizeTextHeight = 2.0;
// Above this many hatch lines the spacing is too fine to show: outline only.
constexpr double MaxHatchLines = 20000;
// Window coordinates beyond this (pixels) come only from damaged geometry.
constexpr double MaxViewCoordinate = 1e9;

// Puts back what a drawing routine changed in the painter.
class ScopedPainterState {
public:
    explicit ScopedPainterState(QPainter& p) : p_(p) { p_.save(); }
    ~ScopedPainterState() { p_.restore(); }
    ScopedPainterState(const ScopedPainterState&) = delete;
    ScopedPainterState& operator=(const ScopedPainterState&) = delete;

private:
    QPainter& p_;
};

// The font of a text that names none: the library's default.
const QString& DefaultTextFont()
{
    static const QString name = CText(0, 0, 0, 0).fontName;
    return name;
}

bool IsFinite(const CadPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Baseline, Bottom };

// What one drawing pass needs of the view and the pen of the shape at hand.
struct PaintContext {
    QPainter& painter;
    const CViewInfo& view;
    QPen pen;

    // The view polygon of paper points; empty when a point cannot be drawn.
    QPolygonF Map(const std::vector<CadPoint>& points) const
    {
        QPolygonF poly;
        poly.reserve(static_cast<qsizetype>(points.size()));
        for (const CadPoint& p : points) {
            const QPointF v = view.PapToView(p);
            if (!IsFinite(p) || !(std::fabs(v.x()) <= MaxViewCoordinate)
                || !(std::fabs(v.y()) <= MaxViewCoordinate))
                return {};
            poly.append(v);
        }
        return poly;
    }
    double Zoom() const { return view.zoom > 0 && std::isfinite(view.zoom) ? view.zoom : 1.0; }
};

QPen PenOfShape(const CFerruleWinDoc& doc, const CStroke& s, double zoom, int16_t colorMode)
{
    int index = s.GetProperty(PropLineType);
    if (index < 0) {
        const CLayer* layer = doc.layers.GetLayer(s.GetProperty(PropLayer));
        index = layer ? layer->dependLineTypeId : -1;
    }
    if (const CLineType2* lt = doc.lineTypes.GetLtype(index))
        return lt->Pen(colorMode == 1 ? 1 : 0, zoom);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    return pen;
}

// Draws an outline, closed or open, filled with `fillColor` unless it is -1.
void DrawOutline(PaintContext& ctx, const std::vector<CadPoint>& points, bool closed, int32_t fillColor)
{
    const QPolygonF poly = ctx.Map(points);
    if (poly.size() < 2)
        return;
    ScopedPainterState guard(ctx.painter);
    ctx.painter.setPen(ctx.pen);
    if (closed) {
        ctx.painter.setBrush(fillColor != -1 ? QBrush(ColorOfRef(fillColor)) : QBrush(Qt::NoBrush));
        ctx.painter.drawPolygon(poly);
    } else {
        ctx.painter.drawPolyline(poly);
    }
}

// Points along an elliptic arc; a full turn when `full`, else counter-clockwise
// from start to end.
std::vector<CadPoint> EllipsePoints(const CadPoint& c, double a, double b, double rot, bool full, double start,
                                    double end, double zoom)
{
    if (!IsFinite(c) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(rot) || !std::isfinite(start)
        || !std::isfinite(end))
        return {};
    double sweep = TwoPi;
    if (!full) {
        sweep = std::fmod(end - start, TwoPi);
        if (sweep <= 0.0)
            sweep += TwoPi;
    } else {
        start = 0.0;
    }
    const double pixels = std::min(std::max(std::fabs(a), std::fabs(b)) * zoom, 1e4);
    const int steps = std::clamp(static_cast<int>(std::ceil(sweep * pixels / 4.0)), 16, 720);
    const double cr = std::cos(rot);
    const double sr = std::sin(rot);
    std::vector<CadPoint> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = start + sweep * i / steps;
        const double x = a * std::cos(t);
        const double y = b * std::sin(t);
        points.push_back({c.x + x * cr - y * sr, c.y + x * sr + y * cr});
    }
    return points;
}

// Draws `text` on its origin with the alignment, height (mm) and angle (radians)
// of the paper, in the pen's colour.
void DrawTextAt(PaintContext& ctx, const QString& text, const CadPoint& org, double heightMm, double angle,
                HAlign h, VAlign v, const QString& fontName)
{
    const double pixels = heightMm * ctx.Zoom();
    if (text.isEmpty() || !IsFinite(org) || !std::isfinite(angle) || !(pixels >= 1.0) || pixels > 1e5)
        return;
    QFont font(fontName);
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(text);
    const double dx = h == HAlign::Left ? 0.0 : h == HAlign::Centre ? -width / 2 : -width;
    double dy = 0.0; // from the base line, window y down
    switch (v) {
    case VAlign::Top: dy = fm.ascent(); break;
    case VAlign::Middle: dy = (fm.ascent() - fm.descent()) / 2; break;
    case VAlign::Bottom: dy = -fm.descent(); break;
    case VAlign::Baseline: break;
    }
    const QPointF at = ctx.view.PapToView(org);
    if (!(std::fabs(at.x()) <= MaxViewCoordinate) || !(std::fabs(at.y()) <= MaxViewCoordinate))
        return;
    ScopedPainterState guard(ctx.painter);
    ctx.painter.translate(at);
    ctx.painter.rotate(-angle * 180.0 / std::numbers::pi); // paper angles turn counter-clockwise
    ctx.painter.setFont(font);
    ctx.painter.setPen(ctx.pen.color());
    ctx.painter.drawText(QPointF(dx, dy), text);
}

// The alignment of a text's position code: 22 centred on the origin, otherwise
// horizontal 0 left, 6 centre, 2 right plus vertical 0 top, 24 baseline, 8 bottom.
void AlignmentOfCode(int code, HAlign& h, VAlign& v)
{
    if (code == 22) {
        h = HAlign::Centre;
        v = VAlign::Middle;
        return;
    }
    const int hc = code & 6;
    h = hc == 6 ? HAlign::Centre : hc == 2 ? HAlign::Right : HAlign::Left;
    const int vc = code & 24;
    v = vc == 24 ? VAlign::Baseline : vc == 8 ? VAlign::Bottom : vc == 16 ? VAlign::Middle : VAlign::Top;
}

// A filled arrow mark with its tip at `tip`, pointing away from `from`.
void DrawArrowMark(PaintContext& ctx, const CadPoint& tip, const CadPoint& from, double length)
{
    const double dx = tip.x - from.x;
    const double dy = tip.y - from.y;
    const double d = std::hypot(dx, dy);
    if (!(d > 0) || !std::isfinite(d) || !std::isfinite(length))
        return;
    const double ux = dx / d, uy = dy / d;
    const double l = length > 0 ? length : DefaultMarkLength;
    const double w = l / 6.0;
    const CadPoint base{tip.x - ux * l, tip.y - uy * l};
    const QPolygonF mark = ctx.Map({tip, {base.x - uy * w, base.y + ux * w}, {base.x + uy * w, base.y - ux * w}});
    if (mark.size() != 3)
        return;
    ScopedPainterState guard(ctx.painter);
    ctx.painter.setPen(ctx.pen);
    ctx.painter.setBrush(ctx.pen.color());
    ctx.painter.drawPolygon(mark);
}

void DrawText(PaintContext& ctx, const CText& t)
{
    HAlign h;
    VAlign v;
    AlignmentOfCode(t.position, h, v);
    DrawTextAt(ctx, t.text, t.org, t.height, t.angle, h, v, t.fontName);
}

void DrawArrow(PaintContext& ctx, const CPulloutLine& arrow)
{
    DrawOutline(ctx, arrow.leader, false, -1);
    if (arrow.leader.size() >= 2)
        DrawArrowMark(ctx, arrow.leader[0], arrow.leader[1], arrow.markLength);
    if (!arrow.leader.empty() && !arrow.strings.isEmpty()) {
        const double height = arrow.textHeight > 0 ? arrow.textHeight : DefaultTextHeight;
        DrawTextAt(ctx, arrow.strings.first(), arrow.leader.back(), height, 0.0, HAlign::Left, VAlign::Bottom,
                   DefaultTextFont());
    }
}

void DrawSizeLine(PaintContext& ctx, const CSizeLine& dim)
{
    const auto& p = dim.p;
    DrawOutline(ctx, {p[0], p[1]}, false, -1);
    if (!(p[2] == p[0]))
        DrawOutline(ctx, {p[2], p[0]}, false, -1);
    if (!(p[3] == p[1]))
        DrawOutline(ctx, {p[3], p[1]}, false, -1);
    if (dim.marks[0].visible != 0)
        DrawArrowMark(ctx, p[0], p[1], dim.marks[0].length);
    if (dim.marks[1].visible != 0)
        DrawArrowMark(ctx, p[1], p[0], dim.marks[1].length);
    const QString& text = dim.text.text.isEmpty() ? dim.measured : dim.text.text;
    const double height = dim.text.height > 0 ? dim.text.height : DefaultSizeTextHeight;
    // The text stands centred above the line, at the origin the document gave it.
    DrawTextAt(ctx, text, dim.text.org, height, dim.text.angle, HAlign::Centre, VAlign::Bottom, dim.text.fontName);
}

// The sets of parallel lines (angle in degrees, spacing) of a line-hatch name.
std::vector<std::pair<double, double>> HatchLineSets(const QString& name, double angle, double w1, double w2)
{
    const double second = w2 > 0 ? w2 : w1;
    if (name == QLatin1String("_DOUBLE_CROSS"))
        return {{angle, w1}, {angle + 90.0, w1}};
    if (name == QLatin1String("_RECT_CROSS"))
        return {{angle, w1}, {angle + 90.0, second}};
    if (name == QLatin1String("_DIAMOND_CROSS"))
        return {{angle, w1}, {-angle, second}};
    return {{angle, w1}};
}

void DrawHatchLines(PaintContext& ctx, const std::vector<CadPoint>& outline, double angleDeg, double spacing)
{
    if (!std::isfinite(angleDeg) || !std::isfinite(spacing) || !(spacing > 0))
        return;
    CadBox box;
    for (const CadPoint& q : outline)
        box.Add(q);
    const CadPoint c{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    const double r = std::hypot(box.Width(), box.Height()) / 2;
    const double a = angleDeg * std::numbers::pi / 180.0;
    const double ux = std::cos(a), uy = std::sin(a); // along the lines
    const double nx = -uy, ny = ux;                  // across them
    // Lines at whole multiples of the spacing from the paper's zero point, so that
    // neighbouring hatches line up.
    const double across = c.x * nx + c.y * ny;
    const double along = c.x * ux + c.y * uy;
    const double first = std::floor((across - r) / spacing);
    const double last = std::ceil((across + r) / spacing);
    if (!std::isfinite(first) || !std::isfinite(last) || last - first > MaxHatchLines)
        return;
    ScopedPainterState guard(ctx.painter);
    ctx.painter.setPen(ctx.pen);
    const int count = static_cast<int>(last - first);
    for (int i = 0; i <= count; ++i) {
        const double k = first + i;
        const CadPoint m{nx * k * spacing + ux * along, ny * k * spacing + uy * along};
        const QPolygonF line = ctx.Map({{m.x - ux * r, m.y - uy * r}, {m.x + ux * r, m.y + uy * r}});
        if (line.size() == 2)
            ctx.painter.drawLine(line[0], line[1]);
    }
}

void DrawHatch(PaintContext& ctx, const CHatch& hatch)
{
    const QPolygonF outline = ctx.Map(hatch.outline);
    if (outline.size() < 3)
        return;
    // Line hatches carry (angle, spacing, second spacing); a pattern file draws its outline only.
    if (hatch.pattern.startsWith(QLatin1Char('_')) && hatch.pattern.endsWith(QLatin1String("_CROSS"))) {
        QPainterPath clip;
        clip.addPolygon(outline);
        clip.closeSubpath();
        clip.setFillRule(Qt::OddEvenFill);
        ScopedPainterState guard(ctx.painter);
        ctx.painter.setClipPath(clip, Qt::IntersectClip);
        for (const auto& [angle, spacing] :
             HatchLineSets(hatch.pattern, hatch.values[0], hatch.values[1], hatch.values[2]))
            DrawHatchLines(ctx, hatch.outline, angle, spacing);
    }
    DrawOutline(ctx, hatch.outline, true, -1);
}

void DrawShape(PaintContext& ctx, const CStroke& s)
{
    const double zoom = ctx.Zoom();
    if (const auto* line = dynamic_cast<const CLine*>(&s)) {
        DrawOutline(ctx, line->points, line->closed, s.fillColor);
    } else if (const auto* arc = dynamic_cast<const CArc*>(&s)) {
        const bool full = arc->arcFlag == 0;
        DrawOutline(ctx,
                    EllipsePoints(arc->centre, arc->radius, arc->radius, 0.0, full, arc->startAngle, arc->endAngle,
                                  zoom),
                    full, s.fillColor);
    } else if (const auto* e = dynamic_cast<const CEllipse*>(&s)) {
        const bool full = e->openFlag == 0;
        DrawOutline(ctx,
                    EllipsePoints(e->centre, e->radiusA, e->radiusB, e->angleO, full, e->startAngle, e->endAngle,
                                  zoom),
                    full, s.fillColor);
    } else if (const auto* spline = dynamic_cast<const CSpline*>(&s)) {
        DrawOutline(ctx, SplinePoints(spline->points, spline->IsClosed()), spline->IsClosed(), s.fillColor);
    } else if (const auto* text = dynamic_cast<const CText*>(&s)) {
        DrawText(ctx, *text);
    } else if (const auto* arrow = dynamic_cast<const CPulloutLine*>(&s)) {
        DrawArrow(ctx, *arrow);
    } else if (const auto* dim = dynamic_cast<const CSizeLine*>(&s)) {
        DrawSizeLine(ctx, *dim);
    } else if (const auto* hatch = dynamic_cast<const CHatch*>(&s)) {
        DrawHatch(ctx, *hatch);
    }
}

} // namespace

std::vector<CadPoint> SplinePoints(const std::vector<CadPoint>& points, bool closed, int stepsPerSpan)
{
    const auto n = static_cast<long>(points.size());
    if (n < 3 || stepsPerSpan < 1)
        return points;
    auto at = [&](long i) -> const CadPoint& {
        if (closed)
            return points[static_cast<size_t>(((i % n) + n) % n)];
        return points[static_cast<size_t>(std::clamp(i, 0L, n - 1))];
    };
    const long spans = closed ? n : n - 1;
    std::vector<CadPoint> out;
    out.reserve(static_cast<size_t>(spans * stepsPerSpan + 1));
    for (long i = 0; i < spans; ++i) {
        const CadPoint& p0 = at(i - 1);
        const CadPoint& p1 = at(i);
        const CadPoint& p2 = at(i + 1);
        const CadPoint& p3 = at(i + 2);
        for (int k = 0; k < stepsPerSpan; ++k) {
            const double t = static_cast<double>(k) / stepsPerSpan;
            const double t2 = t * t, t3 = t2 * t;
            auto blend = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(closed ? points.front() : points.back());
    return out;
}

void PaintDrawing(QPainter& painter, const CFerruleWinDoc& doc, const CViewInfo& view, int16_t colorMode)
{
    ScopedPainterState guard(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBackgroundMode(Qt::TransparentMode);

    PaintContext ctx{painter, view, QPen(QColor(0x80, 0x80, 0x80), 0)};
    // A real-scale drawing places its own sheet on the paper (the map viewer's
    // CAD sheet spans 0..width, 0..height with its own frame), so the outline
    // about the origin would stand off it.
    if (!doc.realScale) {
        const double w = doc.paper.width / 2, h = doc.paper.height / 2;
        DrawOutline(ctx, {{-w, -h}, {w, -h}, {w, h}, {-w, h}}, true, -1);
    }

    for (const auto& s : doc.shapes.Shapes()) {
        ctx.pen = PenOfShape(doc, *s, ctx.Zoom(), colorMode);
        DrawShape(ctx, *s);
    }
}

} // namespace Brindle::ShapePainter
