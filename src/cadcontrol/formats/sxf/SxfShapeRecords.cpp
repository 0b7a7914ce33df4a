/*
 * Turns single shapes into StepRecord parameter lists and back. The writers push parameters in a
 * fixed order and the readers fetch them by index, so a change to one side needs the same change
 * on the other. The write and read contexts supply the callbacks that translate layers and fonts
 * into references and back. While reading, failures gather in StepParams, and a shape is handed
 * out only if the final Ok() check holds. Hatches have their own pair of functions because their
 * outline is held in another record, reached through a reference.
 */
#include "cadcontrol/formats/sxf/SxfShapeRecords.h"

#include <limits>

namespace Brindle {

namespace {

// These bounds match the type that each p.Int result is cast to, so a value inside them survives
// the cast unchanged.
constexpr int64_t ShapeRecInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t ShapeRecInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t ShapeRecInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t ShapeRecInt32Max = std::numeric_limits<int32_t>::max();
// This is also the index of the first parameter that belongs to the shape itself. The readers use
// literal indices from 4 upwards, so they have to move if a common parameter is added.
constexpr size_t SxfCommonCount = 4;
// Must equal the number of values AppendSxfTextFields pushes, which ReadSxfTextFields reads back
// from i to i + 9.
constexpr size_t SxfTextFieldCount = 10;

// The push order is fixed: MakeSxfShape takes layer, line type, scale and group from indices 0 to
// 3.
std::vector<StepValue> SxfCommonParams(const CStroke& s, const SxfShapeWriteContext& c)
{
    std::vector<StepValue> p;
    p.push_back(c.layerRef(s.GetProperty(PropLayer)));
    p.push_back(StepValue::Int(s.GetProperty(PropLineType)));
    p.push_back(StepValue::Int(s.GetProperty(PropScale)));
    p.push_back(StepValue::Int(s.group));
    return p;
}

// Flattens the points into one list, x before y, with the offset added. With dx = 10 and dy = 0,
// the points (1,2) and (3,4) become (11,2,13,4). No points give an empty list, which still takes
// up one parameter.
StepValue SxfPointList(const std::vector<CadPoint>& points, const SxfShapeWriteContext& c)
{
    std::vector<StepValue> items;
    items.reserve(points.size() * 2);
    for (const CadPoint& q : points) {
        items.push_back(StepValue::Number(q.x + c.dx));
        items.push_back(StepValue::Number(q.y + c.dy));
    }
    return StepValue::List(std::move(items));
}

// Shared by TEXT and by the text inside a DIMENSION, so a change here alters both records. Only
// the origin is moved by the offset.
void AppendSxfTextFields(std::vector<StepValue>& p, const CText& t, const SxfShapeWriteContext& c)
{
    p.push_back(StepValue::Str(t.text));
    p.push_back(StepValue::Number(t.org.x + c.dx));
    p.push_back(StepValue::Number(t.org.y + c.dy));
    p.push_back(StepValue::Number(t.width));
    p.push_back(StepValue::Number(t.height));
    p.push_back(StepValue::Number(t.blank));
    p.push_back(StepValue::Number(t.angle));
    p.push_back(StepValue::Int(t.position));
    p.push_back(c.fontRef(t.fontName));
    p.push_back(StepValue::Int(t.charset));
}

// Reads the common parameters into a new shape of type Shape.
template <typename Shape>
std::unique_ptr<Shape> MakeSxfShape(StepParams& p, const SxfShapeReadContext& c)
{
    // Zero stands for an unset reference. It is still passed to layerIndex, so that callback has
    // to accept 0.
    const int32_t layerRef = p.RefOrUnset(0);
    const auto lineType = static_cast<int32_t>(p.Int(1, ShapeRecInt32Min, ShapeRecInt32Max));
    const auto scale = static_cast<int32_t>(p.Int(2, ShapeRecInt32Min, ShapeRecInt32Max));
    const auto group = static_cast<int32_t>(p.Int(3, ShapeRecInt32Min, ShapeRecInt32Max));
    // An empty result means the reference names no layer, and that fails the whole record. An
    // unset reference does not fail as long as the callback answers it with an index.
    const std::optional<int32_t> layer = c.layerIndex(layerRef);
    if (!layer)
        p.Fail();
    // The shape is made even after a failure, with 0 filling in for the layer, so that callers can
    // go on without a null check; their closing Ok() test discards it. The constructor takes the
    // line type before the layer, while the record has the layer first.
    return std::make_unique<Shape>(lineType, layer.value_or(0), scale, group);
}

// Rebuilds points from the flat list: six numbers give three points, five fail the record. An
// empty list gives no points and is not a failure here. The coordinates are taken as they stand,
// with no offset removed.
std::vector<CadPoint> SxfPointsOf(StepParams& p, size_t i)
{
    const std::vector<double> v = p.Reals(i);
    std::vector<CadPoint> points;
    // An even count is also what keeps v[k + 1] inside the vector in the loop below.
    if (v.size() % 2 != 0) {
        p.Fail();
        return points;
    }
    points.reserve(v.size() / 2);
    for (size_t k = 0; k < v.size(); k += 2)
        points.push_back({v[k], v[k + 1]});
    return points;
}

// The index i is that of the first text field: 4 in a TEXT record, 18 in a DIMENSION. The caller
// must have checked the record's count, since the fields up to i + 9 are read.
void ReadSxfTextFields(StepParams& p, size_t i, CText& t, const SxfShapeReadContext& c)
{
    t.text = p.Str(i);
    t.org = {p.Real(i + 1), p.Real(i + 2)};
    t.width = p.Real(i + 3);
    t.height = p.Real(i + 4);
    t.blank = p.Real(i + 5);
    t.angle = p.Real(i + 6);
    t.position = static_cast<int16_t>(p.Int(i + 7, ShapeRecInt16Min, ShapeRecInt16Max));
    // An unset font reference leaves fontName as the CText was constructed, while a reference that
    // names no font fails the record.
    if (const int32_t fontRef = p.RefOrUnset(i + 8); fontRef != 0) {
        const std::optional<QString> font = c.fontName(fontRef);
        if (font)
            t.fontName = *font;
        else
            p.Fail();
    }
    t.charset = static_cast<int32_t>(p.Int(i + 9, ShapeRecInt32Min, ShapeRecInt32Max));
}

} // namespace

// HATCH is absent because SxfShapeFromRecord does not handle it. A new shape name has to be added
// here as well as to the writing and reading branches.
bool IsSxfShapeRecordName(const QByteArray& name)
{
    return name == "POLYLINE" || name == "ARC" || name == "ELLIPSE" || name == "SPLINE" || name == "TEXT"
        || name == "ARROW" || name == "DIMENSION";
}

// The class of the shape selects the branch, and a dynamic_cast also matches derived classes, so a
// closed spline is caught by the CSpline test. When no branch matches, the record is left
// untouched.
bool SxfShapeRecord(const CStroke& shape, const SxfShapeWriteContext& c, StepRecord& record)
{
    std::vector<StepValue> p = SxfCommonParams(shape, c);
    if (const auto* line = dynamic_cast<const CLine*>(&shape)) {
        record.name = "POLYLINE";
        p.push_back(StepValue::Int(line->closed ? 1 : 0));
        p.push_back(SxfPointList(line->points, c));
    } else if (const auto* arc = dynamic_cast<const CArc*>(&shape)) {
        record.name = "ARC";
        p.push_back(StepValue::Number(arc->centre.x + c.dx));
        p.push_back(StepValue::Number(arc->centre.y + c.dy));
        p.push_back(StepValue::Number(arc->radius));
        p.push_back(StepValue::Number(arc->startAngle));
        p.push_back(StepValue::Number(arc->endAngle));
        p.push_back(StepValue::Int(arc->arcFlag));
    } else if (const auto* e = dynamic_cast<const CEllipse*>(&shape)) {
        record.name = "ELLIPSE";
        p.push_back(StepValue::Int(e->openFlag));
        p.push_back(StepValue::Number(e->centre.x + c.dx));
        p.push_back(StepValue::Number(e->centre.y + c.dy));
        p.push_back(StepValue::Number(e->angleO));
        p.push_back(StepValue::Number(e->startAngle));
        p.push_back(StepValue::Number(e->endAngle));
        p.push_back(StepValue::Number(e->radiusA));
        p.push_back(StepValue::Number(e->radiusB));
    } else if (const auto* spline = dynamic_cast<const CSpline*>(&shape)) {
        record.name = "SPLINE";
        // Closed splines are a class of their own but share this record name; the flag is what
        // lets the reader pick the class again.
        p.push_back(StepValue::Int(spline->IsClosed() ? 1 : 0));
        p.push_back(SxfPointList(spline->points, c));
    } else if (const auto* size = dynamic_cast<const CSizeLine*>(&shape)) {
        record.name = "DIMENSION";
        // SxfPointList takes a vector, so the corners are copied into one first. They fill a
        // single parameter, index 4.
        std::vector<CadPoint> corners(size->p.begin(), size->p.end());
        p.push_back(SxfPointList(corners, c));
        p.push_back(StepValue::Int(size->unit));
        p.push_back(StepValue::Int(size->digit));
        p.push_back(StepValue::Number(size->subExt));
        p.push_back(StepValue::Number(size->subBlk));
        p.push_back(StepValue::Number(size->sizeExt));
        p.push_back(StepValue::Int(size->textMode));
        p.push_back(StepValue::Int(size->arrowPos));
        p.push_back(StepValue::Int(size->placement));
        // The marks are written as visible and length pairs at indices 13 to 16, which puts the
        // measured text at 17 and the text fields at 18.
        for (const CSizeLine::Mark& m : size->marks) {
            p.push_back(StepValue::Int(m.visible));
            p.push_back(StepValue::Number(m.length));
        }
        p.push_back(StepValue::Str(size->measured));
        AppendSxfTextFields(p, size->text, c);
    } else if (const auto* arrow = dynamic_cast<const CPulloutLine*>(&shape)) {
        record.name = "ARROW";
        // CPulloutIron derives from CPulloutLine, so both arrive in this branch and only the flag
        // tells them apart in the file.
        p.push_back(StepValue::Int(dynamic_cast<const CPulloutIron*>(arrow) ? 1 : 0));
        p.push_back(SxfPointList(arrow->leader, c));
        // The strings go into one nested list, which keeps the record at 13 parameters however
        // many strings there are.
        std::vector<StepValue> strings;
        for (const QString& s : arrow->strings)
            strings.push_back(StepValue::Str(s));
        p.push_back(StepValue::List(std::move(strings)));
        p.push_back(StepValue::Number(arrow->textWidth));
        p.push_back(StepValue::Number(arrow->textHeight));
        p.push_back(StepValue::Number(arrow->textBlank));
        p.push_back(StepValue::Number(arrow->markLength));
        p.push_back(StepValue::Number(arrow->textPosAngle));
        p.push_back(StepValue::Int(arrow->arrowCount));
    } else if (const auto* text = dynamic_cast<const CText*>(&shape)) {
        record.name = "TEXT";
        AppendSxfTextFields(p, *text, c);
    } else {
        return false;
    }
    // The parameters are moved in only after a branch has matched, common ones first.
    record.params = std::move(p);
    return true;
}

// The outline is not written here, so the caller must already know the number of its curve record.
// That number must not be 0, which the reader takes for an unset reference.
StepRecord SxfHatchRecord(const CHatch& hatch, const SxfShapeWriteContext& c, int32_t curveRef)
{
    StepRecord r;
    r.name = "HATCH";
    r.params = SxfCommonParams(hatch, c);
    r.params.push_back(StepValue::Str(hatch.pattern));
    // The values are written without the offset.
    r.params.push_back(StepValue::Reals({hatch.values.begin(), hatch.values.end()}));
    r.params.push_back(StepValue::Int(hatch.fillColor));
    r.params.push_back(StepValue::Ref(curveRef));
    return r;
}

// Each branch tests the name first and then the exact parameter count. A known name with a wrong
// count falls through the remaining names to the final else and gives nullptr.
std::unique_ptr<CStroke> SxfShapeFromRecord(const StepRecord& r, const SxfShapeReadContext& c)
{
    // Failures are collected here instead of ending the read at once, so the branches can fill a
    // shape straight through.
    StepParams p(r);
    std::unique_ptr<CStroke> shape;
    if (r.name == "POLYLINE" && p.RequireCount(SxfCommonCount + 2)) {
        auto line = MakeSxfShape<CLine>(p, c);
        line->closed = p.Int(4, 0, 1) != 0;
        line->points = SxfPointsOf(p, 5);
        shape = std::move(line);
    } else if (r.name == "ARC" && p.RequireCount(SxfCommonCount + 6)) {
        auto arc = MakeSxfShape<CArc>(p, c);
        arc->centre = {p.Real(4), p.Real(5)};
        arc->radius = p.Real(6);
        arc->startAngle = p.Real(7);
        arc->endAngle = p.Real(8);
        arc->arcFlag = static_cast<int16_t>(p.Int(9, ShapeRecInt16Min, ShapeRecInt16Max));
        shape = std::move(arc);
    } else if (r.name == "ELLIPSE" && p.RequireCount(SxfCommonCount + 8)) {
        auto e = MakeSxfShape<CEllipse>(p, c);
        e->openFlag = static_cast<int16_t>(p.Int(4, ShapeRecInt16Min, ShapeRecInt16Max));
        e->centre = {p.Real(5), p.Real(6)};
        e->angleO = p.Real(7);
        e->startAngle = p.Real(8);
        e->endAngle = p.Real(9);
        e->radiusA = p.Real(10);
        e->radiusB = p.Real(11);
        shape = std::move(e);
    } else if (r.name == "SPLINE" && p.RequireCount(SxfCommonCount + 2)) {
        // The flag is read before the common parameters because it decides which class is made. A
        // value other than 0 or 1 is out of range.
        const bool closed = p.Int(4, 0, 1) != 0;
        std::unique_ptr<CSpline> spline;
        if (closed)
            spline = MakeSxfShape<CClosedSpline>(p, c);
        else
            spline = MakeSxfShape<CSpline>(p, c);
        spline->points = SxfPointsOf(p, 5);
        shape = std::move(spline);
    } else if (r.name == "TEXT" && p.RequireCount(SxfCommonCount + SxfTextFieldCount)) {
        auto text = MakeSxfShape<CText>(p, c);
        ReadSxfTextFields(p, SxfCommonCount, *text, c);
        shape = std::move(text);
    } else if (r.name == "ARROW" && p.RequireCount(SxfCommonCount + 9)) {
        // As with the spline, the flag must be known before the object can be made.
        const bool iron = p.Int(4, 0, 1) != 0;
        std::unique_ptr<CPulloutLine> arrow;
        if (iron)
            arrow = MakeSxfShape<CPulloutIron>(p, c);
        else
            arrow = MakeSxfShape<CPulloutLine>(p, c);
        arrow->leader = SxfPointsOf(p, 5);
        for (const QString& s : p.Strings(6))
            arrow->strings.append(s);
        arrow->textWidth = p.Real(7);
        arrow->textHeight = p.Real(8);
        arrow->textBlank = p.Real(9);
        arrow->markLength = p.Real(10);
        arrow->textPosAngle = p.Real(11);
        arrow->arrowCount = static_cast<int16_t>(p.Int(12, ShapeRecInt16Min, ShapeRecInt16Max));
        // The shape is handed over only after all its fields are set, through the base pointer
        // that the common return uses.
        shape = std::move(arrow);
    } else if (r.name == "DIMENSION" && p.RequireCount(SxfCommonCount + 14 + SxfTextFieldCount)) {
        auto size = MakeSxfShape<CSizeLine>(p, c);
        const std::vector<CadPoint> corners = SxfPointsOf(p, 4);
        // std::copy does not check the room at its destination, so the sizes must agree first. A
        // list of a different length fails the record.
        if (corners.size() == size->p.size())
            std::copy(corners.begin(), corners.end(), size->p.begin());
        else
            p.Fail();
        size->unit = static_cast<int16_t>(p.Int(5, ShapeRecInt16Min, ShapeRecInt16Max));
        size->digit = static_cast<int16_t>(p.Int(6, ShapeRecInt16Min, ShapeRecInt16Max));
        size->subExt = p.Real(7);
        size->subBlk = p.Real(8);
        size->sizeExt = p.Real(9);
        size->textMode = static_cast<int16_t>(p.Int(10, ShapeRecInt16Min, ShapeRecInt16Max));
        size->arrowPos = static_cast<int16_t>(p.Int(11, ShapeRecInt16Min, ShapeRecInt16Max));
        size->placement = static_cast<int16_t>(p.Int(12, ShapeRecInt16Min, ShapeRecInt16Max));
        // Mark 0 takes indices 13 and 14, mark 1 takes 15 and 16. With two marks the next free
        // index is 17, where the measured text is read.
        for (size_t m = 0; m < size->marks.size(); ++m) {
            size->marks[m].visible = static_cast<int16_t>(p.Int(13 + 2 * m, ShapeRecInt16Min, ShapeRecInt16Max));
            size->marks[m].length = p.Real(14 + 2 * m);
        }
        size->measured = p.Str(17);
        ReadSxfTextFields(p, 18, size->text, c);
        shape = std::move(size);
    } else {
        return nullptr;
    }
    // One failed field is enough to drop the whole shape, so a caller never receives a half-filled
    // one.
    return p.Ok() ? std::move(shape) : nullptr;
}

// curveRef stays untouched when the name or count is wrong, but is set when a later check fails.
// It is meaningful only with a non-null result.
std::unique_ptr<CHatch> SxfHatchFromRecord(const StepRecord& r, const SxfShapeReadContext& c, int32_t& curveRef)
{
    StepParams p(r);
    if (r.name != "HATCH" || !p.RequireCount(SxfCommonCount + 4))
        return nullptr;
    auto hatch = MakeSxfShape<CHatch>(p, c);
    hatch->pattern = p.Str(4);
    const std::vector<double> values = p.Reals(5);
    if (values.size() == hatch->values.size())
        std::copy(values.begin(), values.end(), hatch->values.begin());
    else
        p.Fail();
    hatch->fillColor = static_cast<int32_t>(p.Int(6, ShapeRecInt32Min, ShapeRecInt32Max));
    curveRef = p.RefOrUnset(7);
    // Unlike the layer and font references, this one may not be unset.
    if (curveRef == 0)
        p.Fail();
    return p.Ok() ? std::move(hatch) : nullptr;
}

// Kinds without a branch, such as arcs and ellipses, weigh 1; a polyline of five points weighs 6.
// Text lengths are divided as integers, so fewer than 16 characters add nothing.
int64_t SxfShapeWeight(const CStroke& shape)
{
    int64_t w = 1;
    if (const auto* line = dynamic_cast<const CLine*>(&shape))
        w += static_cast<int64_t>(line->points.size());
    else if (const auto* spline = dynamic_cast<const CSpline*>(&shape))
        w += static_cast<int64_t>(spline->points.size());
    else if (const auto* arrow = dynamic_cast<const CPulloutLine*>(&shape)) {
        w += static_cast<int64_t>(arrow->leader.size());
        // Each string costs one even when short. A leader of two points with strings of 20 and 5
        // characters gives 1 + 2 + 2 + 1 = 6.
        for (const QString& s : arrow->strings)
            w += 1 + s.size() / 16;
    } else if (const auto* hatch = dynamic_cast<const CHatch*>(&shape))
        w += static_cast<int64_t>(hatch->outline.size()) + hatch->pattern.size() / 16;
    else if (const auto* text = dynamic_cast<const CText*>(&shape))
        w += text->text.size() / 16;
    else if (const auto* size = dynamic_cast<const CSizeLine*>(&shape))
        w += size->text.text.size() / 16 + size->measured.size() / 16;
    return w;
}

} // namespace Brindle
