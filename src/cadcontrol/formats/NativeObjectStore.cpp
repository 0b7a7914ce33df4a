/*
 * Turns the layer table and the shape list of a drawing into a flat run of integers, doubles and
 * strings, and builds them again from it. No field names or record lengths are written, so each
 * storing function has a loading partner that must take the same fields in the same order and
 * widths. WriteShapes hands its shapes to StoreShape, which writes a kind code, the common fields
 * and the kind's own fields; ReadShapes calls LoadShape, which picks the class to build from that
 * code. The helpers for points, common fields and text bodies serve several kinds, so a change in
 * one alters the stored form of all its users.
 */
#include "cadcontrol/formats/NativeObjectStore.h"

namespace Brindle::NativeObjectStore {

namespace {

// Stored kind codes: the library's kind codes, with the two variants that share a
// kind (closed spline, pull-out arrow with several marks) given codes of their own.
enum StoredKind : int32_t {
    // These numbers are written into drawings, so giving one a new meaning would make stored
    // shapes load as another kind. 0 stays free because StoredKindOf returns it for a shape it
    // does not recognise.
    StoredLine = 1,
    StoredArc = 2,
    StoredEllipse = 3,
    StoredSpline = 4,
    StoredText = 5,
    StoredPullout = 6,
    StoredSizeLine = 7,
    StoredHatch = 8,
    StoredClosedSpline = 9,
    StoredPulloutIron = 10,
};

// A layer: two empty strings and two integers at least.
constexpr qsizetype StoredLayerMinBytes = 1 + 1 + 4 + 4;
// A shape: its kind code and the eight integers that every shape has.
constexpr qsizetype StoredShapeMinBytes = 4 + 8 * 4;
// Two doubles of 8 bytes. It has to agree with StorePoint, because LoadPoints bounds its count
// with it.
constexpr qsizetype StoredPointBytes = 16;

void StorePoint(CadArchiveWriter& w, const CadPoint& p)
{
    w.WriteDouble(p.x);
    w.WriteDouble(p.y);
}

CadPoint LoadPoint(CadArchiveReader& r)
{
    CadPoint p;
    p.x = r.ReadDouble();
    p.y = r.ReadDouble();
    return p;
}

void StorePoints(CadArchiveWriter& w, const std::vector<CadPoint>& points)
{
    w.WriteInt32(static_cast<int32_t>(points.size()));
    for (const CadPoint& p : points)
        StorePoint(w, p);
}

std::vector<CadPoint> LoadPoints(CadArchiveReader& r)
{
    const int32_t count = r.ReadInt32();
    // The count comes straight from the stored bytes, so it is checked before reserve turns it
    // into an allocation. With 160 bytes left, for example, 10 points fit and 11 do not.
    r.CheckCount(count, StoredPointBytes);
    std::vector<CadPoint> points;
    points.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        points.push_back(LoadPoint(r));
    return points;
}

// The fields of the base shape that the constructor does not take.
void StoreCommon(CadArchiveWriter& w, const CStroke& s)
{
    // MakeStoredShape passes the first four of these values to the constructor and assigns the
    // last four afterwards. LoadCommon reads all eight in this order.
    w.WriteInt32(s.GetProperty(PropLineType));
    w.WriteInt32(s.GetProperty(PropLayer));
    w.WriteInt32(s.GetProperty(PropScale));
    w.WriteInt32(s.group);
    w.WriteInt32(s.addMark);
    w.WriteInt32(s.deleteMark);
    w.WriteInt32(s.fillColor);
    w.WriteInt32(s.fillColorNumber);
}

// Holds the common fields between reading and building, so that LoadShape can read them once ahead
// of its switch. The text inside a dimension uses it too, though that object already exists and
// gets the values one by one.
struct StoredCommon {
    int32_t lineType = 0, layer = 0, scale = 0, group = 0;
    int32_t addMark = 0, deleteMark = 0, fillColor = -1, fillColorNumber = 0;
};

StoredCommon LoadCommon(CadArchiveReader& r)
{
    StoredCommon c;
    // Each read is a statement of its own, which fixes the order. As arguments of a single call
    // they could be evaluated in any order and the fields would be mixed up.
    c.lineType = r.ReadInt32();
    c.layer = r.ReadInt32();
    c.scale = r.ReadInt32();
    c.group = r.ReadInt32();
    c.addMark = r.ReadInt32();
    c.deleteMark = r.ReadInt32();
    c.fillColor = r.ReadInt32();
    c.fillColorNumber = r.ReadInt32();
    return c;
}

// Works for a shape class whose constructor takes line type, layer, scale and group in that order.
// The kind's own fields are still unset on return; LoadShape fills them.
template <typename Shape>
std::unique_ptr<Shape> MakeStoredShape(const StoredCommon& c)
{
    auto s = std::make_unique<Shape>(c.lineType, c.layer, c.scale, c.group);
    s->addMark = c.addMark;
    s->deleteMark = c.deleteMark;
    s->fillColor = c.fillColor;
    s->fillColorNumber = c.fillColorNumber;
    return s;
}

// Used for a text shape and for the text inside a dimension. The common fields are not part of the
// body, so the caller stores them first.
void StoreTextBody(CadArchiveWriter& w, const CText& t)
{
    w.WriteString(t.text);
    StorePoint(w, t.org);
    w.WriteDouble(t.width);
    w.WriteDouble(t.height);
    w.WriteDouble(t.blank);
    w.WriteDouble(t.angle);
    w.WriteInt16(t.position);
    w.WriteString(t.fontName);
    w.WriteInt32(t.charset);
}

// Fills a text that already exists instead of returning a new one, so it can also load the text
// member of a CSizeLine.
void LoadTextBody(CadArchiveReader& r, CText& t)
{
    t.text = r.ReadString();
    t.org = LoadPoint(r);
    t.width = r.ReadDouble();
    t.height = r.ReadDouble();
    t.blank = r.ReadDouble();
    t.angle = r.ReadDouble();
    t.position = r.ReadInt16();
    t.fontName = r.ReadString();
    t.charset = r.ReadInt32();
}

// Finds the kind by testing the dynamic type, first match wins. With the spline test ahead of the
// closed one, a CClosedSpline would be stored as 4 and come back as a plain CSpline.
int32_t StoredKindOf(const CStroke& s)
{
    // The variants first: they derive from the kinds they vary.
    if (dynamic_cast<const CClosedSpline*>(&s))
        return StoredClosedSpline;
    if (dynamic_cast<const CPulloutIron*>(&s))
        return StoredPulloutIron;
    if (dynamic_cast<const CLine*>(&s))
        return StoredLine;
    if (dynamic_cast<const CArc*>(&s))
        return StoredArc;
    if (dynamic_cast<const CEllipse*>(&s))
        return StoredEllipse;
    if (dynamic_cast<const CSpline*>(&s))
        return StoredSpline;
    if (dynamic_cast<const CText*>(&s))
        return StoredText;
    if (dynamic_cast<const CPulloutLine*>(&s))
        return StoredPullout;
    if (dynamic_cast<const CSizeLine*>(&s))
        return StoredSizeLine;
    if (dynamic_cast<const CHatch*>(&s))
        return StoredHatch;
    return 0;
}

void StoreShape(CadArchiveWriter& w, const CStroke& s)
{
    const int32_t kind = StoredKindOf(s);
    // Tested before the first write for this shape, so an unknown kind leaves no half-written
    // record. The count and the shapes before it have already gone out by then, so the output as a
    // whole is incomplete.
    if (kind == 0)
        throw CadArchiveError("a shape of an unknown kind");
    w.WriteInt32(kind);
    StoreCommon(w, s);
    switch (kind) {
    case StoredLine: {
        // The static casts in this switch need no test of their own, because the code was derived
        // from a dynamic_cast on the same object.
        const auto& line = static_cast<const CLine&>(s);
        // Written as 1 or 0 in 16 bits; the loader takes any non-zero value as closed.
        w.WriteInt16(line.closed ? 1 : 0);
        StorePoints(w, line.points);
        break;
    }
    case StoredArc: {
        const auto& arc = static_cast<const CArc&>(s);
        StorePoint(w, arc.centre);
        w.WriteDouble(arc.radius);
        w.WriteDouble(arc.startAngle);
        w.WriteDouble(arc.endAngle);
        w.WriteInt16(arc.arcFlag);
        break;
    }
    case StoredEllipse: {
        const auto& e = static_cast<const CEllipse&>(s);
        w.WriteInt16(e.openFlag);
        StorePoint(w, e.centre);
        w.WriteDouble(e.angleO);
        w.WriteDouble(e.startAngle);
        w.WriteDouble(e.endAngle);
        w.WriteDouble(e.radiusA);
        w.WriteDouble(e.radiusB);
        break;
    }
    // Both splines store just their points. The kind code alone tells the closed one from the
    // other.
    case StoredSpline:
    case StoredClosedSpline:
        StorePoints(w, static_cast<const CSpline&>(s).points);
        break;
    case StoredText:
        StoreTextBody(w, static_cast<const CText&>(s));
        break;
    case StoredPullout:
    case StoredPulloutIron: {
        // Both arrow kinds are handled through the base class, so the only trace of the variant is
        // its kind code.
        const auto& arrow = static_cast<const CPulloutLine&>(s);
        StorePoints(w, arrow.leader);
        w.WriteInt32(static_cast<int32_t>(arrow.strings.size()));
        for (const QString& text : arrow.strings)
            w.WriteString(text);
        w.WriteDouble(arrow.textWidth);
        w.WriteDouble(arrow.textHeight);
        w.WriteDouble(arrow.textBlank);
        w.WriteDouble(arrow.markLength);
        w.WriteDouble(arrow.textPosAngle);
        w.WriteInt16(arrow.arrowCount);
        break;
    }
    case StoredSizeLine: {
        const auto& dim = static_cast<const CSizeLine&>(s);
        // The points and the marks of a dimension are written without a count. Their array sizes
        // are therefore part of the stored form, and a changed size would shift each later field
        // in drawings already stored.
        for (const CadPoint& p : dim.p)
            StorePoint(w, p);
        w.WriteInt16(dim.unit);
        w.WriteInt16(dim.digit);
        w.WriteDouble(dim.subExt);
        w.WriteDouble(dim.subBlk);
        w.WriteDouble(dim.sizeExt);
        w.WriteInt16(dim.textMode);
        w.WriteInt16(dim.arrowPos);
        w.WriteInt16(dim.placement);
        for (const CSizeLine::Mark& m : dim.marks) {
            w.WriteInt16(m.visible);
            w.WriteDouble(m.length);
        }
        // The inner text is stored like a text shape but without a kind code, since its type is
        // fixed.
        StoreCommon(w, dim.text);
        StoreTextBody(w, dim.text);
        w.WriteString(dim.measured);
        break;
    }
    case StoredHatch: {
        const auto& hatch = static_cast<const CHatch&>(s);
        StorePoints(w, hatch.outline);
        w.WriteString(hatch.pattern);
        // No count here either, so the length of this array is fixed by the stored form as well.
        for (double v : hatch.values)
            w.WriteDouble(v);
        break;
    }
    // Not reached, because each code that StoredKindOf returns, apart from 0, has a case above.
    default:
        break;
    }
}

// Reads back one record of StoreShape and hands the new shape to the caller. If a read throws
// halfway, the unique_ptr frees the partly filled object.
std::unique_ptr<CStroke> LoadShape(CadArchiveReader& r)
{
    const int32_t kind = r.ReadInt32();
    const StoredCommon c = LoadCommon(r);
    switch (kind) {
    case StoredLine: {
        auto line = MakeStoredShape<CLine>(c);
        line->closed = r.ReadInt16() != 0;
        line->points = LoadPoints(r);
        return line;
    }
    case StoredArc: {
        auto arc = MakeStoredShape<CArc>(c);
        arc->centre = LoadPoint(r);
        arc->radius = r.ReadDouble();
        arc->startAngle = r.ReadDouble();
        arc->endAngle = r.ReadDouble();
        arc->arcFlag = r.ReadInt16();
        return arc;
    }
    case StoredEllipse: {
        auto e = MakeStoredShape<CEllipse>(c);
        e->openFlag = r.ReadInt16();
        e->centre = LoadPoint(r);
        e->angleO = r.ReadDouble();
        e->startAngle = r.ReadDouble();
        e->endAngle = r.ReadDouble();
        e->radiusA = r.ReadDouble();
        e->radiusB = r.ReadDouble();
        return e;
    }
    case StoredSpline: {
        auto spline = MakeStoredShape<CSpline>(c);
        spline->points = LoadPoints(r);
        return spline;
    }
    case StoredClosedSpline: {
        auto spline = MakeStoredShape<CClosedSpline>(c);
        spline->points = LoadPoints(r);
        return spline;
    }
    case StoredText: {
        auto text = MakeStoredShape<CText>(c);
        LoadTextBody(r, *text);
        return text;
    }
    case StoredPullout:
    case StoredPulloutIron: {
        // Typed as the base class so that the reads below serve both variants, while the object
        // made is of the class that the code names.
        std::unique_ptr<CPulloutLine> arrow;
        if (kind == StoredPullout)
            arrow = MakeStoredShape<CPulloutLine>(c);
        else
            arrow = MakeStoredShape<CPulloutIron>(c);
        arrow->leader = LoadPoints(r);
        const int32_t count = r.ReadInt32();
        // A string takes at least one byte even when empty, the same figure that
        // StoredLayerMinBytes counts with.
        r.CheckCount(count, 1);
        for (int32_t i = 0; i < count; ++i)
            arrow->strings.append(r.ReadString());
        arrow->textWidth = r.ReadDouble();
        arrow->textHeight = r.ReadDouble();
        arrow->textBlank = r.ReadDouble();
        arrow->markLength = r.ReadDouble();
        arrow->textPosAngle = r.ReadDouble();
        arrow->arrowCount = r.ReadInt16();
        return arrow;
    }
    case StoredSizeLine: {
        auto dim = MakeStoredShape<CSizeLine>(c);
        for (CadPoint& p : dim->p)
            p = LoadPoint(r);
        dim->unit = r.ReadInt16();
        dim->digit = r.ReadInt16();
        dim->subExt = r.ReadDouble();
        dim->subBlk = r.ReadDouble();
        dim->sizeExt = r.ReadDouble();
        dim->textMode = r.ReadInt16();
        dim->arrowPos = r.ReadInt16();
        dim->placement = r.ReadInt16();
        for (CSizeLine::Mark& m : dim->marks) {
            m.visible = r.ReadInt16();
            m.length = r.ReadDouble();
        }
        const StoredCommon tc = LoadCommon(r);
        // MakeStoredShape cannot be used here, because the text is a member that was built along
        // with the dimension. Line type, layer and scale go in through SetProperty, the
        // counterpart of GetProperty in StoreCommon.
        dim->text.SetProperty(PropLineType, tc.lineType);
        dim->text.SetProperty(PropLayer, tc.layer);
        dim->text.SetProperty(PropScale, tc.scale);
        dim->text.group = tc.group;
        dim->text.addMark = tc.addMark;
        dim->text.deleteMark = tc.deleteMark;
        dim->text.fillColor = tc.fillColor;
        dim->text.fillColorNumber = tc.fillColorNumber;
        LoadTextBody(r, dim->text);
        dim->measured = r.ReadString();
        return dim;
    }
    case StoredHatch: {
        auto hatch = MakeStoredShape<CHatch>(c);
        hatch->outline = LoadPoints(r);
        hatch->pattern = r.ReadString();
        for (double& v : hatch->values)
            v = r.ReadDouble();
        return hatch;
    }
    default:
        // A record carries no length, so one of an unknown kind cannot be stepped over, and
        // loading the drawing ends here.
        throw CadArchiveError("a shape of an unknown kind in the drawing");
    }
}

} // namespace

void WriteLayers(CadArchiveWriter& w, const CLayerActivation& layers)
{
    // ReadLayers takes exactly this many entries, so the number has to agree with what the loop
    // below writes.
    w.WriteInt32(layers.GetCount());
    for (const CLayer& layer : layers.Layers()) {
        w.WriteString(layer.name);
        w.WriteString(layer.exportName);
        w.WriteInt32(layer.dependLineTypeId);
        w.WriteInt32(layer.state);
    }
}

CLayerActivation ReadLayers(CadArchiveReader& r)
{
    const int32_t count = r.ReadInt32();
    r.CheckCount(count, StoredLayerMinBytes);
    CLayerActivation layers;
    std::vector<CLayer>& table = layers.Layers();
    // Drops whatever the constructor put into the table, so that it ends up with the stored layers
    // alone, at their stored indexes.
    table.clear();
    table.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        CLayer layer;
        layer.name = r.ReadString();
        layer.exportName = r.ReadString();
        layer.dependLineTypeId = r.ReadInt32();
        layer.state = r.ReadInt32();
        table.push_back(std::move(layer));
    }
    return layers;
}

void WriteShapes(CadArchiveWriter& w, const CObjManage& shapes)
{
    // The count goes first and is not corrected later: when StoreShape throws, it promises more
    // shapes than follow.
    w.WriteInt32(shapes.Count());
    for (const auto& s : shapes.Shapes())
        StoreShape(w, *s);
}

CObjManage ReadShapes(CadArchiveReader& r)
{
    const int32_t count = r.ReadInt32();
    // A shape takes at least 36 bytes, so 100 bytes left can hold 2 shapes but not 3.
    r.CheckCount(count, StoredShapeMinBytes);
    CObjManage shapes;
    for (int32_t i = 0; i < count; ++i)
        shapes.AddTail(LoadShape(r));
    return shapes;
}

} // namespace Brindle::NativeObjectStore
