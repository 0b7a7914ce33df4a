/*
 * Turns the entities of a DXF pair stream into drawing shapes. ReadDxfShape picks a reader by the
 * name in the current code-0 pair; that reader consumes pairs up to the next code-0 pair, builds
 * one shape, and gives it layer and line type through the shared common pairs. The reader position
 * is the state they all share: each one starts on its entity's code-0 pair and leaves the position
 * on the pair where the next entity begins. ReadDxfBlock runs the same readers in a loop to fill a
 * block, and dimensions later look such blocks up to recover their own geometry.
 */
#include "cadcontrol/formats/DxfEntities.h"

#include "cadcontrol/formats/BSplineCurve.h"
#include "cadcontrol/formats/DxfLibraryState.h"
#include "platform/Cp932.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Brindle {

namespace {

// Applied to angle codes 50 and 51, which these readers take as degrees. The ellipse parameters in
// codes 41 and 42 are already radians and must not be scaled by it.
constexpr double DxfRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double DxfTwoPi = 2.0 * std::numbers::pi;

QString Cp932Text(std::string_view bytes)
{
    return Cp932::Decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// The pairs every entity may carry: layer, line type and colour.
struct DxfCommonPairs {
    // An entity without a code 8 pair falls on layer "0". These views point into the reader's data
    // and are used after it has moved on, so that data has to stay in place at least until Apply
    // has run.
    std::string_view layer = "0";
    std::string_view lineType;
    int color = 256; // by layer
    bool hasLineType = false;

    // True means the pair is used up. Codes 8, 6 and 62 therefore never reach the entity's own
    // handler, and a case for them there would be dead.
    bool Take(const DxfPairReader& r)
    {
        switch (r.Code()) {
        case 8: layer = r.Value(); return true;
        case 6: lineType = r.Value(); hasLineType = true; return true;
        case 62: color = r.Int(); return true;
        default: return false;
        }
    }

    // The shape's line-type property: -1 (by layer) unless the entity names a
    // line type or a colour of its own.
    int LineTypeIndex(const CLTypeArray& lineTypes) const
    {
        // A missing line type counts as by layer. Colours 256 (by layer) and 0 (by block) both
        // count as no colour of its own.
        const bool byLayerName = !hasLineType || DxfPairReader::Trim(lineType) == "BYLAYER";
        const bool byLayerColor = color == 256 || color == 0;
        if (byLayerName && byLayerColor)
            return -1;
        // With only a colour given, style 0 is searched in that colour. With only a line type
        // given, the colour is still 256 or 0, which DxfFindLineType treats as matching any
        // colour: HIDDEN with colour 256 yields the first entry of style 1.
        return DxfFindLineType(lineTypes, byLayerName ? 0 : DxfStyleOfLineType(lineType), std::abs(color));
    }

    void Apply(CStroke& s, const DxfReadContext& ctx) const
    {
        s.SetProperty(PropLineType, LineTypeIndex(ctx.lineTypes));
        s.SetProperty(PropLayer, ctx.LayerIndex(layer));
        s.SetProperty(PropScale, 1);
    }
};

// Reads the pairs of one entity up to the next code-0 pair, handing each to
// `take` unless it is one of the common pairs.
template <typename Take>
void ReadDxfEntityPairs(DxfPairReader& r, DxfCommonPairs& common, Take&& take)
{
    // Next() runs before the first test, so the entity's own code-0 pair is skipped. The loop
    // stops on the following code-0 pair without consuming it, and callers go on to test r.Value()
    // for the next entity's name.
    while (r.Next() && r.Code() != 0)
        if (!common.Take(r))
            take(r);
}

// A point of two pairs: x at code `xCode`, y at xCode + 10.
struct DxfPointPairs {
    CadPoint p;
    // Set by either coordinate, so a point at the origin can be told from one the file did not
    // give.
    bool seen = false;
    bool Take(const DxfPairReader& r, int xCode)
    {
        if (r.Code() == xCode) {
            p.x = r.Real();
            seen = true;
            return true;
        }
        if (r.Code() == xCode + 10) {
            p.y = r.Real();
            seen = true;
            return true;
        }
        return false;
    }
};

// Appends to `points` on every x pair and sets y of the last point.
void DxfTakeListPoint(const DxfPairReader& r, int xCode, std::vector<CadPoint>& points)
{
    // Relies on x coming before its y. The pairs 10=1, 20=2, 10=5 give (1,2) and (5,0); a y before
    // the first x is dropped.
    if (r.Code() == xCode)
        points.push_back({r.Real(), 0.0});
    else if (r.Code() == xCode + 10 && !points.empty())
        points.back().y = r.Real();
}

std::unique_ptr<CStroke> ReadDxfLine(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    DxfPointPairs a, b;
    // The || only stops the second test once the first point has taken the pair. Its value is not
    // used, and pairs belonging to neither point are ignored.
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) { a.Take(p, 10) || b.Take(p, 11); });
    auto line = std::make_unique<CLine>(0, 0, 1, 0);
    line->AddPt(a.p);
    line->AddPt(b.p);
    common.Apply(*line, ctx);
    result = 0;
    return line;
}

// Reads a whole run of entities, not one: the POLYLINE head, its VERTEX entities and the closing
// SEQEND. If SEQEND is missing, the reader is left on whatever entity follows, ready for the
// caller.
std::unique_ptr<CStroke> ReadDxfPolyline(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    int flags = 0;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (p.Code() == 70)
            flags = p.Int();
    });
    auto line = std::make_unique<CLine>(0, 0, 1, 0);
    line->closed = (flags & 1) != 0;
    while (!r.AtEnd() && r.Value() == "VERTEX") {
        // A vertex's own layer, line type and colour are read only to get past them; the shape
        // takes those of the POLYLINE head.
        DxfCommonPairs vertexCommon;
        DxfPointPairs at;
        int vertexFlags = 0;
        ReadDxfEntityPairs(r, vertexCommon, [&](const DxfPairReader& p) {
            if (!at.Take(p, 10) && p.Code() == 70)
                vertexFlags = p.Int();
        });
        // Spline frame points (16) and the face records of a polyface mesh
        // (128 without 64) are no vertices of the line.
        const bool frame = (vertexFlags & 16) != 0;
        // Flags of 192 (128 + 64) mark a mesh vertex and are kept, while 128 alone is a face
        // record and is dropped.
        const bool face = (vertexFlags & 128) != 0 && (vertexFlags & 64) == 0;
        if (!frame && !face)
            line->AddPt(at.p);
    }
    if (!r.AtEnd() && r.Value() == "SEQEND") {
        DxfCommonPairs ignored;
        ReadDxfEntityPairs(r, ignored, [](const DxfPairReader&) {});
    }
    common.Apply(*line, ctx);
    // An empty polyline is still returned, but the negative result tells the caller to discard it.
    // Its entities have been consumed by then, so reading goes on behind them.
    result = line->points.empty() ? -1 : 0;
    return line;
}

// The vertices come from the repeated codes 11 and 21. The start point in code 10 only serves when
// there are none, and then the line has that single point.
std::unique_ptr<CStroke> ReadDxfMline(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    DxfPointPairs start;
    std::vector<CadPoint> vertices;
    int flags = 0;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (start.Take(p, 10))
            return;
        DxfTakeListPoint(p, 11, vertices);
        if (p.Code() == 71)
            flags = p.Int();
    });
    auto line = std::make_unique<CLine>(0, 0, 1, 0);
    line->points = vertices.empty() ? std::vector<CadPoint>{start.p} : std::move(vertices);
    // Here the closed bit is 2 of code 71, unlike the polyline's bit 1 of code 70.
    line->closed = (flags & 2) != 0;
    common.Apply(*line, ctx);
    result = 0;
    return line;
}

// SOLID and TRACE: four corners in the order 1, 2, 4, 3 around the outline.
std::unique_ptr<CStroke> ReadDxfSolid(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    std::array<DxfPointPairs, 4> c;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        for (int i = 0; i < 4; ++i)
            if (c[static_cast<size_t>(i)].Take(p, 10 + i))
                return;
    });
    auto line = std::make_unique<CLine>(0, 0, 1, 0);
    line->AddPt(c[0].p);
    line->AddPt(c[1].p);
    // The file lists corners in zigzag order. For (0,0), (1,0), (0,1), (1,1), joining them as
    // listed would cross over; putting the fourth before the third gives the square outline.
    // Without a fourth corner the shape is a triangle.
    if (c[3].seen)
        line->AddPt(c[3].p);
    line->AddPt(c[2].p);
    line->closed = true;
    common.Apply(*line, ctx);
    result = 0;
    return line;
}

// Serves CIRCLE and ARC. For a circle, any angles in the file are ignored and arcFlag is 0, the
// value DxfEntityWriter::Arc tests to write a CIRCLE again.
std::unique_ptr<CStroke> ReadDxfArc(DxfPairReader& r, const DxfReadContext& ctx, bool circle, int& result)
{
    DxfCommonPairs common;
    DxfPointPairs centre;
    double radius = 0.0, start = 0.0, end = 0.0;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (centre.Take(p, 10))
            return;
        switch (p.Code()) {
        case 40: radius = std::fabs(p.Real()); break;
        case 50: start = p.Real() * DxfRadiansPerDegree; break;
        case 51: end = p.Real() * DxfRadiansPerDegree; break;
        default: break;
        }
    });
    auto arc = std::make_unique<CArc>(0, 0, 1, 0);
    arc->centre = centre.p;
    arc->radius = radius;
    if (circle) {
        arc->startAngle = 0.0;
        arc->endAngle = 6.283185308;
        arc->arcFlag = 0;
    } else {
        arc->startAngle = start;
        arc->endAngle = end;
        arc->arcFlag = 1;
    }
    common.Apply(*arc, ctx);
    result = 0;
    return arc;
}

// A TEXT; `first` receives its first alignment point as the file gave it.
std::unique_ptr<CText> ReadDxfTextEntity(DxfPairReader& r, DxfCommonPairs& common, CadPoint* first = nullptr)
{
    // The reference to `common` is filled but not applied here: the leader reader has to compare
    // the layer before it decides whether the text becomes a shape at all.
    DxfPointPairs p10, p11;
    double height = 0.0, widthFactor = 1.0, angle = 0.0;
    int horizontal = 0, vertical = 0;
    auto text = std::make_unique<CText>(0, 0, 1, 0);
    text->fontName = DxfLibraryDefaults().textFont;
    text->charset = DxfLibraryDefaults().textCharset;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (p10.Take(p, 10) || p11.Take(p, 11))
            return;
        switch (p.Code()) {
        case 1: text->text = p.Text(); break;
        case 40: height = std::fabs(p.Real()); break;
        case 41: widthFactor = p.Real(); break;
        case 50: angle = p.Real() * DxfRadiansPerDegree; break;
        case 72: horizontal = p.Int(); break;
        case 73: vertical = p.Int(); break;
        default: break;
        }
    });
    static constexpr int HorizontalCodes[] = {0, 6, 2, 0, 22, 0};
    static constexpr int VerticalCodes[] = {24, 8, 16, 0};
    // The tables map codes 72 and 73 to the position bits that DxfHorizontalOf and DxfVerticalOf
    // take apart again. For example, 72=1 with 73=2 gives 6 | 16 = 22, and 72=2 with 73=0 gives 2
    // | 24 = 26. Values out of range fall back to left and baseline.
    const int h = horizontal >= 0 && horizontal < 6 ? HorizontalCodes[horizontal] : 0;
    const int v = vertical >= 0 && vertical < 4 ? VerticalCodes[vertical] : 24;
    // Code 72=4 is centred both ways by itself, so its 22 already holds the vertical part and code
    // 73 must not be mixed in.
    text->position = int16_t(h == 22 ? 22 : h | v);
    // In DXF the second point is the anchor as soon as the text is not left on the baseline. If
    // the file leaves it out, the first point has to do.
    const bool aligned = (horizontal != 0 || vertical != 0) && p11.seen;
    text->org = aligned ? p11.p : p10.p;
    text->height = height;
    // The shape stores an absolute character width, the file a factor: height 2.5 and factor 0.8
    // give 2.0. DxfEntityWriter::Text divides again to get the factor.
    text->width = std::fabs(widthFactor) * height;
    text->angle = angle;
    if (first)
        *first = p10.p;
    return text;
}

std::unique_ptr<CStroke> ReadDxfText(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    auto text = ReadDxfTextEntity(r, common);
    common.Apply(*text, ctx);
    result = 0;
    return text;
}

std::unique_ptr<CStroke> ReadDxfMtext(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    DxfPointPairs at, direction;
    QString head, tail;
    double height = 0.0, angle = 0.0;
    int attachment = 1;
    auto text = std::make_unique<CText>(0, 0, 1, 0);
    text->fontName = DxfLibraryDefaults().textFont;
    text->charset = DxfLibraryDefaults().textCharset;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (at.Take(p, 10) || direction.Take(p, 11))
            return;
        switch (p.Code()) {
        case 1: tail = p.Text(); break;
        // Long text is split into code 3 pieces with the last piece in code 1. Keeping the two
        // apart puts the code 1 piece at the end wherever it stands among the pairs.
        case 3: head += p.Text(); break;
        case 40: height = std::fabs(p.Real()); break;
        case 50: angle = p.Real() * DxfRadiansPerDegree; break;
        case 71: attachment = p.Int(); break;
        default: break;
        }
    });
    // A direction vector wins over code 50, whichever came first. A zero vector has no direction
    // and leaves the angle as it was.
    if (direction.seen && (direction.p.x != 0.0 || direction.p.y != 0.0))
        angle = std::atan2(direction.p.y, direction.p.x);
    // Attachment 1 to 9: top, middle, bottom rows of left, centre, right.
    const int a = attachment >= 1 && attachment <= 9 ? attachment - 1 : 0;
    static constexpr int Columns[] = {0, 6, 2};
    static constexpr int Rows[] = {0, 16, 8};
    text->text = head + tail;
    text->org = at.p;
    text->height = height;
    text->width = height;
    text->angle = angle;
    // Attachment counts along the rows: 5 gives a = 4, column 1 and row 1, so 6 | 16 = 22, centre
    // and middle; 9 gives a = 8 and 2 | 8 = 10, bottom right. Values outside 1 to 9 count as 1,
    // top left.
    text->position = int16_t(Columns[a % 3] | Rows[a / 3]);
    common.Apply(*text, ctx);
    result = 0;
    return text;
}

// The points of a spline given by its control points only: the curve at even
// steps of every knot span. Without knots the curve is taken as clamped and
// uniform; a curve that cannot be evaluated keeps its control polygon.
std::vector<CadPoint> DxfSplineCurvePoints(BSplineCurve curve, bool closed)
{
    // Knots are made up only when the file gave none and there are more control points than the
    // degree. Otherwise the curve is left to IsValid, so incomplete knots are not replaced.
    if (curve.knots.empty() && curve.degree >= 1 && curve.degree <= BSplineCurve::MaxDegree
        && curve.control.size() > size_t(curve.degree))
        curve.knots = ClampedUniformKnots(int(curve.control.size()), curve.degree);
    if (!curve.IsValid())
        return std::move(curve.control);
    // Degree 1 is made of straight pieces, so one step per span is enough; higher degrees get
    // four.
    std::vector<CadPoint> points = curve.Sample(curve.degree == 1 ? 1 : 4);
    // A closed shape closes itself: its curve's end on the start goes.
    if (closed && points.size() > 2) {
        const CadPoint &a = points.front(), &b = points.back();
        // The tolerance grows with the coordinates, since a fixed one would be lost in rounding on
        // large drawings: a start at x = 5000 allows a gap of 5e-6, while coordinates below 1 keep
        // 1e-9.
        const double size = std::max({std::fabs(a.x), std::fabs(a.y), 1.0});
        if (std::hypot(a.x - b.x, a.y - b.y) <= 1e-9 * size)
            points.pop_back();
    }
    return points;
}

std::unique_ptr<CStroke> ReadDxfSpline(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    int flags = 0;
    BSplineCurve curve;
    std::vector<CadPoint> fit;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        switch (p.Code()) {
        case 70: flags = p.Int(); break;
        case 71: curve.degree = p.Int(); break;
        case 40: curve.knots.push_back(p.Real()); break;
        case 41: curve.weights.push_back(p.Real()); break;
        default:
            DxfTakeListPoint(p, 10, curve.control);
            DxfTakeListPoint(p, 11, fit);
            break;
        }
    });
    const bool closed = (flags & 1) != 0;
    auto spline = std::make_unique<CSpline>(0, 0, 1, 0);
    // The fit points are the shape's own points; only without them is the
    // curve drawn from its control points.
    spline->points = !fit.empty() ? std::move(fit) : DxfSplineCurvePoints(std::move(curve), closed);
    common.Apply(*spline, ctx);
    // 2 asks the caller to turn the shape into a closed spline with MakeDxfClosedSpline; the shape
    // returned here is still an open CSpline. Having no points outranks the closed flag.
    result = spline->points.empty() ? -1 : closed ? 2 : 0;
    return spline;
}

std::unique_ptr<CStroke> ReadDxfEllipse(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    DxfPointPairs centre, major;
    double ratio = 1.0, start = 0.0, end = DxfTwoPi;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (centre.Take(p, 10) || major.Take(p, 11))
            return;
        switch (p.Code()) {
        case 40: ratio = p.Real(); break;
        case 41: start = p.Real(); break;
        case 42: end = p.Real(); break;
        default: break;
        }
    });
    auto ellipse = std::make_unique<CEllipse>(0, 0, 1, 0);
    ellipse->centre = centre.p;
    // Code 11 holds the major axis as a vector from the centre, not as a point of the drawing.
    // With (3,4) and ratio 0.5 the radii become 5 and 2.5, and the axis angle atan2(4,3), about
    // 0.927.
    ellipse->radiusA = std::hypot(major.p.x, major.p.y);
    ellipse->radiusB = std::fabs(ratio) * ellipse->radiusA;
    ellipse->angleO = std::atan2(major.p.y, major.p.x);
    // Only a range from 0 to a full turn counts as whole. One that starts elsewhere, say 1 to 1 +
    // 2 pi, stays an open ellipse with its own angles.
    const bool whole = std::fabs(start) < 1e-9 && std::fabs(end - DxfTwoPi) < 1e-9;
    ellipse->openFlag = whole ? 0 : 1;
    ellipse->startAngle = whole ? 0.0 : start;
    ellipse->endAngle = whole ? 6.28318530716 : end;
    common.Apply(*ellipse, ctx);
    result = 0;
    return ellipse;
}

// Both a context without a block list and a dimension without a block name end in null, which
// leaves the dimension with its computed geometry and default text sizes.
const DxfBlock* DxfFindBlock(const DxfBlockList* blocks, std::string_view name)
{
    if (!blocks || name.empty())
        return nullptr;
    return blocks->Find(name);
}

std::unique_ptr<CStroke> ReadDxfDimension(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    DxfPointPairs p2, textAt, p3, p4;
    std::string_view blockName;
    QString label;
    double angle = 0.0;
    int type = 0;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (p2.Take(p, 10) || textAt.Take(p, 11) || p3.Take(p, 13) || p4.Take(p, 14))
            return;
        switch (p.Code()) {
        case 1: label = p.Text(); break;
        case 2: blockName = p.Value(); break;
        case 50: angle = p.Real() * DxfRadiansPerDegree; break;
        case 70: type = p.Int(); break;
        default: break;
        }
    });
    // Only linear dimensions (rotated 0, aligned 1) are dimension lines here.
    const int kind = type & 7;
    // The low three bits hold the kind; higher ones are flags, so 32 is kind 0 and 33 is kind 1. A
    // refused dimension has already been read to its end, and the caller can carry on with the
    // next entity.
    if (kind != 0 && kind != 1) {
        result = -1;
        return nullptr;
    }
    const DxfDefaults& def = DxfLibraryDefaults();
    auto size = std::make_unique<CSizeLine>(0, 0, 1, 0);
    size->p[1] = p2.p;
    size->p[2] = p3.p;
    size->p[3] = p4.p;
    CadPoint dir{std::cos(angle), std::sin(angle)};
    if (kind == 1) {
        const double len = std::hypot(p4.p.x - p3.p.x, p4.p.y - p3.p.y);
        // An aligned dimension runs along its two measured points. When they coincide there is no
        // direction, and the x axis avoids a division by zero.
        dir = len > 0.0 ? CadPoint{(p4.p.x - p3.p.x) / len, (p4.p.y - p3.p.y) / len} : CadPoint{1.0, 0.0};
    }
    // P1 is where the first extension line meets the dimension line, unless the
    // geometry block's first LINE gives the dimension line itself.
    const double along = (p3.p.x - p2.p.x) * dir.x + (p3.p.y - p2.p.y) * dir.y;
    // This projects P3 onto the line through P2 along dir. With dir (1,0), P2 (10,5) and P3 (0,0),
    // along is -10 and P1 becomes (0,5).
    size->p[0] = {p2.p.x + along * dir.x, p2.p.y + along * dir.y};
    size->text.height = def.textYSize;
    size->text.width = def.textXSize;
    if (const DxfBlock* block = DxfFindBlock(ctx.blocks, blockName)) {
        // firstLine may come from any entity read as a CLine, such as a polyline. It is trusted as
        // the dimension line only with exactly two points and its end on P2;
        // DxfEntityWriter::DimensionBlock writes P1-P2 first to fit this.
        if (const CLine* line = block->firstLine)
            if (line->points.size() == 2 && line->points[1] == p2.p)
                size->p[0] = line->points[0];
        if (const CText* text = block->firstText) {
            size->text.height = text->height;
            size->text.width = text->width;
            size->text.position = text->position;
        }
    }
    size->unit = 0;
    size->digit = int16_t(std::clamp(def.textLDigit, 0, 10));
    size->subExt = def.subExt;
    size->subBlk = def.subBlk;
    for (CSizeLine::Mark& m : size->marks)
        m.length = def.markLengthArrow;
    common.Apply(*size, ctx);
    size->MarkRefresh();
    // An empty label and "<>" both stand for the measured value in DXF. That text is asked of the
    // shape, and only after its points, unit and digit have been set.
    const bool measured = label.isEmpty() || label == QLatin1String("<>");
    size->text.text = measured ? size->GetScaleStr() : label;
    size->text.org = textAt.p;
    size->text.angle = std::atan2(size->p[1].y - size->p[0].y, size->p[1].x - size->p[0].x);
    // With P1 on P2 the difference is zero and atan2 would give 0 whatever the dimension's
    // direction, so dir supplies the angle.
    if (size->p[0] == size->p[1])
        size->text.angle = std::atan2(dir.y, dir.x);
    size->text.fontName = def.textFont;
    size->text.charset = def.textCharset;
    result = 0;
    return size;
}

std::unique_ptr<CStroke> ReadDxfLeader(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    DxfCommonPairs common;
    auto arrow = std::make_unique<CPulloutLine>(0, 0, 1, 0);
    arrow->strings = QStringList{QString()};
    arrow->markLength = DxfLibraryDefaults().markLengthArrow;
    int arrowFlag = 1;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        DxfTakeListPoint(p, 10, arrow->leader);
        switch (p.Code()) {
        case 40: arrow->textHeight = std::fabs(p.Real()); break;
        case 41: arrow->textWidth = std::fabs(p.Real()); break;
        case 71: arrowFlag = p.Int(); break;
        default: break;
        }
    });
    arrow->arrowCount = arrowFlag != 0 ? 1 : 0;
    // The arrow's text: a TEXT right after it, on its layer, standing on the
    // leader's last point. Anything else is left for the caller to read.
    if (!r.AtEnd() && r.Value() == "TEXT" && !arrow->leader.empty()) {
        // Reading the TEXT moves the reader past it, so the position is saved first to be able to
        // hand the entity back.
        const DxfPairReader::Mark mark = r.Save();
        DxfCommonPairs textCommon;
        CadPoint first;
        auto text = ReadDxfTextEntity(r, textCommon, &first);
        // `first` is compared rather than the text's org, because org may be the second alignment
        // point. DxfEntityWriter::Leader puts the label on the last leader point and on the same
        // layer, so its own files meet both conditions.
        if (textCommon.layer == common.layer && first == arrow->leader.back()) {
            arrow->strings = QStringList{text->text};
            arrow->textHeight = text->height;
            arrow->textWidth = text->width;
        } else {
            // Back on the TEXT's code-0 pair, so that the caller reads it as a shape in its own
            // right.
            r.Restore(mark);
        }
    }
    common.Apply(*arrow, ctx);
    result = 0;
    return arrow;
}

} // namespace

// The line-type style of a DXF line-type name; the names other programs use
// for the same patterns count too.
int DxfStyleOfLineType(std::string_view name)
{
    // Case and surrounding blanks do not matter. Unknown names, CONTINUOUS among them, end as
    // style 0. DxfLineTypeName goes the other way with one name per style, so DASHED comes back as
    // HIDDEN when written.
    const QString n = QString::fromLatin1(name.data(), qsizetype(name.size())).trimmed().toUpper();
    if (n == QLatin1String("HIDDEN") || n == QLatin1String("DASHED"))
        return 1;
    if (n == QLatin1String("DOT"))
        return 2;
    if (n == QLatin1String("DASHDOT") || n == QLatin1String("CENTER"))
        return 3;
    if (n == QLatin1String("DIVIDE") || n == QLatin1String("PHANTOM"))
        return 4;
    return 0;
}

// The first line type of the style and colour number; else the first of the
// style; else the first of the table (-1 for an empty table).
int DxfFindLineType(const CLTypeArray& lineTypes, int style, int color)
{
    // Remembers the first entry of the right style while the search goes on for the colour. If
    // entries 1 and 2 have style 1 with colours 1 and 3, asking for colour 3 gives 2, and asking
    // for colour 5 gives 1.
    int sameStyle = -1;
    for (int i = 0; i < lineTypes.size(); ++i) {
        const CLineType2& lt = *lineTypes.GetLtype(i);
        if (lt.style != style)
            continue;
        if (color <= 0 || color >= 256 || DxfColorNumber(lt.color1) == color)
            return i;
        if (sameStyle < 0)
            sameStyle = i;
    }
    if (sameStyle >= 0)
        return sameStyle;
    return lineTypes.size() > 0 ? 0 : -1;
}

// Builds a new shape because being closed is a matter of type here, not a flag. The open spline is
// left unchanged, and the caller replaces it.
std::unique_ptr<CStroke> MakeDxfClosedSpline(const CSpline& open)
{
    auto closed = std::make_unique<CClosedSpline>(open.GetProperty(PropLineType), open.GetProperty(PropLayer),
                                                  open.GetProperty(PropScale), open.group);
    closed->points = open.points;
    closed->fillColor = open.fillColor;
    return closed;
}

int DxfReadContext::LayerIndex(std::string_view name) const
{
    // Entities often come in runs on one layer, so the last name is remembered and neither decoded
    // nor looked up again. The index is not checked against the table again, so the layers must
    // keep their order while a context is in use.
    if (lastLayerIndex_ >= 0 && name == lastLayerName_)
        return lastLayerIndex_;
    const int index = layers.GetLayerIndex(Cp932Text(name));
    lastLayerName_.assign(name);
    // An unknown layer becomes index 0. Storing it as 0 also lets it be remembered, since a
    // negative index here means that nothing is.
    lastLayerIndex_ = std::max(index, 0);
    return lastLayerIndex_;
}

bool IsDxfShapeName(std::string_view name)
{
    // Has to list the same names as the branches of ReadDxfShape: a name handled only there would
    // be skipped inside blocks, as ReadDxfBlock asks this list first.
    static constexpr std::string_view Names[] = {"LINE", "POLYLINE", "MLINE", "SOLID",   "TRACE",     "CIRCLE", "ARC",
                                                 "TEXT", "MTEXT",    "SPLINE", "ELLIPSE", "DIMENSION", "LEADER"};
    return std::find(std::begin(Names), std::end(Names), name) != std::end(Names);
}

// The caller keeps a shape only if it is non-null and `result` is not negative. The name is
// matched exactly, in capitals.
std::unique_ptr<CStroke> ReadDxfShape(DxfPairReader& r, const DxfReadContext& ctx, int& result)
{
    const std::string_view name = r.Value();
    result = -1;
    if (name == "LINE")
        return ReadDxfLine(r, ctx, result);
    if (name == "POLYLINE")
        return ReadDxfPolyline(r, ctx, result);
    if (name == "MLINE")
        return ReadDxfMline(r, ctx, result);
    if (name == "SOLID" || name == "TRACE")
        return ReadDxfSolid(r, ctx, result);
    if (name == "CIRCLE" || name == "ARC")
        return ReadDxfArc(r, ctx, name == "CIRCLE", result);
    if (name == "TEXT")
        return ReadDxfText(r, ctx, result);
    if (name == "MTEXT")
        return ReadDxfMtext(r, ctx, result);
    if (name == "SPLINE")
        return ReadDxfSpline(r, ctx, result);
    if (name == "ELLIPSE")
        return ReadDxfEllipse(r, ctx, result);
    if (name == "DIMENSION")
        return ReadDxfDimension(r, ctx, result);
    if (name == "LEADER")
        return ReadDxfLeader(r, ctx, result);
    // Stepping over the pair makes sure the reader moves even for an unknown name; a caller's loop
    // would otherwise meet the same pair for ever.
    r.Next();
    return nullptr;
}

// Only records the reference: name, place, scale and rotation in radians. The block is not looked
// up here, so it need not have been read yet. The insert's own layer and colour are read but not
// kept.
DxfInsert ReadDxfInsert(DxfPairReader& r)
{
    DxfInsert insert;
    DxfCommonPairs common;
    DxfPointPairs at;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (at.Take(p, 10))
            return;
        switch (p.Code()) {
        case 2: insert.name.assign(p.Value()); break;
        case 41: insert.scaleX = p.Real(); break;
        case 42: insert.scaleY = p.Real(); break;
        case 50: insert.rotation = p.Real() * DxfRadiansPerDegree; break;
        default: break;
        }
    });
    insert.at = at.p;
    return insert;
}

// Expects the reader on the BLOCK pair. Returns 0 at ENDBLK or ENDSEC and -1 if the data runs out
// first; what was read until then stays in `block`.
int ReadDxfBlock(DxfPairReader& r, const DxfReadContext& ctx, DxfBlock& block)
{
    DxfCommonPairs common;
    DxfPointPairs base;
    ReadDxfEntityPairs(r, common, [&](const DxfPairReader& p) {
        if (!base.Take(p, 10) && p.Code() == 2)
            block.name.assign(p.Value());
    });
    block.base = base.p;
    while (!r.AtEnd()) {
        const std::string_view name = r.Value();
        if (name == "ENDBLK") {
            DxfCommonPairs ignored;
            ReadDxfEntityPairs(r, ignored, [](const DxfPairReader&) {});
            return 0;
        }
        // ENDSEC is left unread, so the caller still sees the end of the section.
        if (name == "ENDSEC")
            return 0; // a block without its end: the section ends all the same
        if (IsDxfShapeName(name)) {
            int result = 0;
            auto shape = ReadDxfShape(r, ctx, result);
            if (shape && result >= 0) {
                // Result 2 comes from ReadDxfSpline alone, which is what makes the static_cast
                // valid. A new reader must not return 2 for another type.
                if (result == 2)
                    shape = MakeDxfClosedSpline(static_cast<const CSpline&>(*shape));
                // Has to come before the push_back below, which leaves `shape` null. The pointer
                // does not own the line; it stays good while `shapes` grows, because the vector
                // moves the unique_ptrs and not the shapes. A failed cast leaves null, and the
                // next shape is tried.
                if (!block.firstLine)
                    block.firstLine = dynamic_cast<const CLine*>(shape.get());
                if (!block.firstText)
                    block.firstText = dynamic_cast<const CText*>(shape.get());
                block.shapes.push_back(std::move(shape));
            }
        } else if (name == "INSERT") {
            block.inserts.push_back(ReadDxfInsert(r));
        } else {
            r.Next();
        }
    }
    return -1;
}

} // namespace Brindle
