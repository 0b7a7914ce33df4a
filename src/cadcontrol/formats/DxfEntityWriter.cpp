#include "cadcontrol/formats/DxfEntities.h"

#include "cadcontrol/formats/BSplineCurve.h"

#include <cmath>
#include <numbers>
#include <string>

namespace Brindle {

namespace {

constexpr double DxfDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double DxfFullTurn = 2.0 * std::numbers::pi;

// Text alignment codes (72, 73) of a text position code: horizontal 0 left,
// 2 right, 6 centre; vertical 0 top, 8 bottom, 16 middle, 24 baseline.
int DxfHorizontalOf(int position)
{
    switch (position & 6) {
    case 0: return 0;
    case 2: return 2;
    default: return 1;
    }
}

int DxfVerticalOf(int position)
{
    switch (position & 24) {
    case 24: return 0;
    case 8: return 1;
    case 16: return 2;
    default: return 3;
    }
}

// The non-empty strings of an arrow, joined by a blank: one TEXT carries them.
QString DxfLeaderText(const QStringList& strings)
{
    QStringList parts;
    for (const QString& s : strings)
        if (!s.isEmpty())
            parts.append(s);
    return parts.join(QLatin1Char(' '));
}

} // namespace

std::string_view DxfLineTypeName(int style)
{
    switch (style) {
    case 1: return "HIDDEN";
    case 2: return "DOT";
    case 3: return "DASHDOT";
    case 4: return "DIVIDE";
    default: return "CONTINUOUS";
    }
}

void DxfEntityWriter::Write(const CStroke& shape, const DxfShapeStyle& style)
{
    if (const auto* line = dynamic_cast<const CLine*>(&shape))
        Polyline(*line, style);
    else if (const auto* arc = dynamic_cast<const CArc*>(&shape))
        Arc(*arc, style);
    else if (const auto* ellipse = dynamic_cast<const CEllipse*>(&shape))
        Ellipse(*ellipse, style);
    else if (const auto* spline = dynamic_cast<const CSpline*>(&shape))
        Spline(*spline, style);
    else if (const auto* text = dynamic_cast<const CText*>(&shape))
        Text(out_, *text, style);
    else if (const auto* arrow = dynamic_cast<const CPulloutLine*>(&shape))
        Leader(*arrow, style);
    else if (const auto* size = dynamic_cast<const CSizeLine*>(&shape))
        Dimension(*size, style);
    else if (const auto* hatch = dynamic_cast<const CHatch*>(&shape))
        Hatch(*hatch, style);
}

void DxfEntityWriter::Head(DxfPairWriter& w, std::string_view name, const DxfShapeStyle& st, std::string_view subclass)
{
    // Layer, line type and colour stand before the subclass markers: a reader
    // that takes a file without $ACADVER for R12 looks for them only there.
    w.Str(0, name);
    w.Str(8, st.layer);
    w.Str(6, st.lineType);
    w.Int(62, st.color);
    if (!subclass.empty()) {
        w.Str(100, "AcDbEntity");
        w.Str(100, subclass);
    }
}

void DxfEntityWriter::Polyline(const CLine& s, const DxfShapeStyle& st)
{
    Head(out_, "POLYLINE", st);
    out_.Int(66, 1);
    out_.Str(10, "0.0");
    out_.Str(20, "0.0");
    out_.Str(30, "0.0");
    out_.Int(70, s.closed ? 1 : 0);
    // The vertex head is the same for every vertex of the shape: encode it once.
    std::string vertexHead = "  0\r\nVERTEX\r\n  8\r\n";
    vertexHead.append(st.layer);
    vertexHead.append("\r\n");
    for (const CadPoint& p : s.points)
        out_.Point(vertexHead, 10, t_.X(p.x), t_.Y(p.y));
    out_.Str(0, "SEQEND");
    out_.Str(8, st.layer);
}

void DxfEntityWriter::Arc(const CArc& s, const DxfShapeStyle& st)
{
    Head(out_, s.arcFlag == 0 ? "CIRCLE" : "ARC", st);
    out_.Real(10, t_.X(s.centre.x));
    out_.Real(20, t_.Y(s.centre.y));
    out_.Real(40, std::fabs(t_.L(s.radius)));
    if (s.arcFlag != 0) {
        out_.Real(50, s.startAngle * DxfDegreesPerRadian);
        out_.Real(51, s.endAngle * DxfDegreesPerRadian);
    }
}

void DxfEntityWriter::Ellipse(const CEllipse& s, const DxfShapeStyle& st)
{
    // DXF wants the major axis and a ratio of at most 1: a taller than wide
    // ellipse turns its axis a quarter and shifts its parameters back by as much.
    double major = std::fabs(t_.L(s.radiusA));
    double minor = std::fabs(t_.L(s.radiusB));
    double axisAngle = s.angleO;
    double start = s.openFlag == 0 ? 0.0 : s.startAngle;
    double end = s.openFlag == 0 ? DxfFullTurn : s.endAngle;
    if (minor > major) {
        std::swap(major, minor);
        axisAngle += std::numbers::pi / 2.0;
        if (s.openFlag != 0) {
            start -= std::numbers::pi / 2.0;
            end -= std::numbers::pi / 2.0;
        }
    }
    Head(out_, "ELLIPSE", st, "AcDbEllipse");
    out_.Real(10, t_.X(s.centre.x));
    out_.Real(20, t_.Y(s.centre.y));
    out_.Str(30, "0.0");
    out_.Real(11, major * std::cos(axisAngle));
    out_.Real(21, major * std::sin(axisAngle));
    out_.Str(31, "0.0");
    out_.Real(40, major > 0.0 ? minor / major : 1.0);
    out_.Real(41, start);
    out_.Real(42, end);
}

void DxfEntityWriter::Spline(const CSpline& s, const DxfShapeStyle& st)
{
    // The curve both ways: knots and control points for the readers that draw
    // those only, and the shape's own points as fit points. Flags: planar 8,
    // closed 1 and periodic 2 for a closed spline (whose clamped control points
    // end on the first, as the knots say).
    const BSplineCurve curve = InterpolateBSpline(s.points, s.IsClosed());
    if (curve.control.empty())
        return; // no point to draw (or one that is not a number)
    Head(out_, "SPLINE", st, "AcDbSpline");
    out_.Str(210, "0.0");
    out_.Str(220, "0.0");
    out_.Str(230, "1.0");
    out_.Int(70, s.IsClosed() ? 11 : 8);
    out_.Int(71, curve.degree);
    out_.Int(72, int(curve.knots.size()));
    out_.Int(73, int(curve.control.size()));
    out_.Int(74, int(s.points.size()));
    out_.Str(42, "0.0000000001");
    out_.Str(43, "0.0000000001");
    out_.Str(44, "0.0000000001");
    for (double knot : curve.knots)
        out_.Real(40, knot);
    for (const CadPoint& p : curve.control) {
        out_.Real(10, t_.X(p.x));
        out_.Real(20, t_.Y(p.y));
        out_.Str(30, "0.0");
    }
    for (const CadPoint& p : s.points) {
        out_.Real(11, t_.X(p.x));
        out_.Real(21, t_.Y(p.y));
        out_.Str(31, "0.0");
    }
}

void DxfEntityWriter::Text(DxfPairWriter& w, const CText& s, const DxfShapeStyle& st)
{
    const double height = std::fabs(t_.L(s.height));
    const double width = std::fabs(t_.L(s.width));
    const int horizontal = DxfHorizontalOf(s.position);
    const int vertical = DxfVerticalOf(s.position);
    Head(w, "TEXT", st);
    w.Real(10, t_.X(s.org.x));
    w.Real(20, t_.Y(s.org.y));
    w.Real(40, height);
    w.Text(1, s.text);
    w.Real(50, s.angle * DxfDegreesPerRadian);
    if (height > 0.0 && width > 0.0)
        w.Real(41, width / height);
    w.Str(7, "STANDARD");
    w.Int(72, horizontal);
    if (horizontal != 0 || vertical != 0) {
        w.Real(11, t_.X(s.org.x));
        w.Real(21, t_.Y(s.org.y));
    }
    w.Int(73, vertical);
}

void DxfEntityWriter::Leader(const CPulloutLine& s, const DxfShapeStyle& st)
{
    Head(out_, "LEADER", st, "AcDbLeader");
    out_.Str(3, "STANDARD");
    out_.Int(71, s.arrowCount > 0 ? 1 : 0);
    out_.Int(72, 0);
    out_.Int(73, 3);
    out_.Int(74, 0);
    out_.Int(75, 0);
    out_.Real(40, std::fabs(t_.L(s.textHeight)));
    out_.Real(41, std::fabs(t_.L(s.textWidth)));
    out_.Int(76, int(s.leader.size()));
    for (const CadPoint& p : s.leader) {
        out_.Real(10, t_.X(p.x));
        out_.Real(20, t_.Y(p.y));
        out_.Str(30, "0.0");
    }
    // The arrow's text follows as a TEXT standing on the leader's last point,
    // bottom-left aligned; the reader gives it back to the arrow.
    const QString text = DxfLeaderText(s.strings);
    if (text.isEmpty() || s.leader.empty())
        return;
    CText label(0, 0, 0, 0);
    label.text = text;
    label.org = s.leader.back();
    label.height = s.textHeight;
    label.width = s.textWidth;
    label.position = 8;
    Text(out_, label, st);
}

void DxfEntityWriter::Line(DxfPairWriter& w, const CadPoint& a, const CadPoint& b, const DxfShapeStyle& st)
{
    Head(w, "LINE", st);
    w.Real(10, t_.X(a.x));
    w.Real(20, t_.Y(a.y));
    w.Real(11, t_.X(b.x));
    w.Real(21, t_.Y(b.y));
}

void DxfEntityWriter::WriteBlock(const CStroke& shape, const DxfShapeStyle& style)
{
    if (const auto* size = dynamic_cast<const CSizeLine*>(&shape))
        DimensionBlock(*size, style);
}

std::string DxfEntityWriter::DimensionBlockName(int number)
{
    return "*D" + std::to_string(number);
}

void DxfEntityWriter::DimensionBlock(const CSizeLine& s, const DxfShapeStyle& st)
{
    // A DIMENSION needs the block that draws it. The block's first LINE is the
    // dimension line P1-P2, so the reader gets P1 back exactly.
    const std::string block = DimensionBlockName(++dimensions_);
    const CadPoint &p1 = s.p[0], &p2 = s.p[1], &p3 = s.p[2], &p4 = s.p[3];
    blocks_.Str(0, "BLOCK");
    blocks_.Str(8, st.layer);
    blocks_.Str(2, block);
    blocks_.Int(70, 1);
    blocks_.Str(10, "0.0");
    blocks_.Str(20, "0.0");
    blocks_.Str(30, "0.0");
    blocks_.Str(3, block);
    Line(blocks_, p1, p2, st);
    Line(blocks_, p3, p1, st);
    Line(blocks_, p4, p2, st);
    const double angle = GetSizeLineAngle(p1, p2);
    for (int i = 0; i < 2; ++i) {
        const CSizeLine::Mark& mark = s.marks[static_cast<size_t>(i)];
        if (mark.visible == 0 || !(mark.length > 0.0))
            continue;
        // An open arrow at each end, pointing outwards along the dimension line.
        const CadPoint& tip = i == 0 ? p1 : p2;
        const double back = i == 0 ? angle : angle + std::numbers::pi;
        for (double side : {-1.0, 1.0}) {
            const double a = back + side * 0.2617993877991494;
            Line(blocks_, tip, {tip.x + mark.length * std::cos(a), tip.y + mark.length * std::sin(a)}, st);
        }
    }
    Text(blocks_, s.text, st);
    blocks_.Str(0, "ENDBLK");
    blocks_.Str(8, st.layer);
}

void DxfEntityWriter::Dimension(const CSizeLine& s, const DxfShapeStyle& st)
{
    const std::string block = DimensionBlockName(++dimensions_);
    const CadPoint &p2 = s.p[1], &p3 = s.p[2], &p4 = s.p[3];
    const double angle = GetSizeLineAngle(s.p[0], p2);
    Head(out_, "DIMENSION", st);
    out_.Str(2, block);
    out_.Real(10, t_.X(p2.x));
    out_.Real(20, t_.Y(p2.y));
    out_.Str(30, "0.0");
    out_.Real(11, t_.X(s.text.org.x));
    out_.Real(21, t_.Y(s.text.org.y));
    out_.Str(31, "0.0");
    out_.Int(70, 32); // rotated linear dimension drawn by its own block
    out_.Text(1, s.text.text);
    out_.Real(13, t_.X(p3.x));
    out_.Real(23, t_.Y(p3.y));
    out_.Str(33, "0.0");
    out_.Real(14, t_.X(p4.x));
    out_.Real(24, t_.Y(p4.y));
    out_.Str(34, "0.0");
    out_.Real(50, angle * DxfDegreesPerRadian);
}

void DxfEntityWriter::Hatch(const CHatch& s, const DxfShapeStyle& st)
{
    // A user-defined line hatch. The cross patterns keep their angle (degrees)
    // and spacings; a pattern-file hatch becomes 45-degree lines 2 mm apart.
    struct PatternLine {
        double angle;   // degrees
        double spacing; // paper mm
        double shift;   // paper mm, across the lines
    };
    std::vector<PatternLine> lines;
    auto spacing = [](double w) { return std::isfinite(w) && w > 0.0 ? w : 2.0; };
    const double a = s.values[0];
    const double w1 = spacing(s.values[1]);
    const double w2 = spacing(s.values[2]);
    bool userAngle = true;
    if (s.pattern == QLatin1String("_DOUBLE_CROSS"))
        lines = {{a, w1, 0.0}, {a, w1, w2}};
    else if (s.pattern == QLatin1String("_RECT_CROSS"))
        lines = {{a, w1, 0.0}, {a + 90.0, w2, 0.0}};
    else if (s.pattern == QLatin1String("_DIAMOND_CROSS"))
        lines = {{a, w1, 0.0}, {180.0 - a, w2, 0.0}};
    else if (s.pattern == QLatin1String("_NORMAL_CROSS"))
        lines = {{a, w1, 0.0}};
    else {
        lines = {{45.0, 2.0, 0.0}};
        userAngle = false;
    }

    Head(out_, "HATCH", st, "AcDbHatch");
    out_.Str(10, "0.0");
    out_.Str(20, "0.0");
    out_.Str(30, "0.0");
    out_.Str(210, "0.0");
    out_.Str(220, "0.0");
    out_.Str(230, "1.0");
    out_.Str(2, "_USER");
    out_.Int(70, 0);
    out_.Int(71, 0);
    out_.Int(91, 1);
    out_.Int(92, 3); // external polyline path
    out_.Int(72, 0);
    out_.Int(73, 1);
    out_.Int(93, int(s.outline.size()));
    for (const CadPoint& p : s.outline) {
        out_.Real(10, t_.X(p.x));
        out_.Real(20, t_.Y(p.y));
    }
    out_.Int(97, 0);
    out_.Int(75, 0);
    out_.Int(76, 0);
    out_.Real(52, userAngle ? a : 45.0);
    out_.Real(41, std::fabs(t_.L(lines.front().spacing)));
    out_.Int(77, 0); // the pattern lines below say it all
    out_.Int(78, int(lines.size()));
    for (const PatternLine& l : lines) {
        const double r = l.angle / DxfDegreesPerRadian;
        const double d = std::fabs(t_.L(l.spacing));
        const double shift = std::fabs(t_.L(l.shift));
        out_.Real(53, l.angle);
        out_.Real(43, -shift * std::sin(r));
        out_.Real(44, shift * std::cos(r));
        out_.Real(45, -d * std::sin(r));
        out_.Real(46, d * std::cos(r));
        out_.Int(79, 0);
    }
    out_.Int(98, 0);
}

} // namespace Brindle
