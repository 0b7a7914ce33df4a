/*
 * Builds a drawing one shape at a time and reads shapes back out of it. A Create... call makes the
 * pending shape, AddPoint feeds those kinds that take points, and EntryShape moves the result into
 * the shape list. Coordinates turn into paper coordinates as they come in, using the coordinate
 * mode and next scale of that moment, so both must be set beforehand. Queries run the other way:
 * PreQueryShape picks shapes, QueryShape converts one to real coordinates, and EndQueryShape drops
 * the selection.
 */
#include "cadcontrol/document/CFerruleWinDoc.h"

#include <algorithm>
#include <cmath>

namespace Brindle {

namespace {

// This value lies just above two pi and EllipseEndAngle just below it. Both are stored in shapes
// as they stand, so an exact comparison with one does not match the other.
constexpr double CircleEndAngle = 6.283185308;
constexpr double EllipseEndAngle = 6.28318530716;
constexpr double QuarterTurn = 1.570796327;
constexpr int MaxDashCount = 20;
// A layer name that no layer has selects the shapes of this layer index.
constexpr int UnknownLayerIndex = 999;

// Layer, line type, scale, centre, radius and angles keep their old values, so a reader must look
// at kind before using the geometry.
void EmptyShapeRecord(ShapeRecordData& record)
{
    record.kind = 0;
    record.pointCount = 0;
    record.x.clear();
    record.y.clear();
}

} // namespace

CFerruleWinDoc::CFerruleWinDoc() = default;

void CFerruleWinDoc::ResetForLoad()
{
    // The selection holds raw pointers into the shape list, so it goes before the shapes do. A
    // pending shape and the next-shape properties survive the reset.
    querySelection.clear();
    shapes.DeleteAll();
    layers = CLayerActivation();
    lineTypes = CLTypeArray::Defaults();
}

// ---- Coordinates ----

void CFerruleWinDoc::SetCoordSpacifyOnthePaper()
{
    // Origins and unit keep their values but have no effect while realScale is false, because
    // every conversion then returns its input.
    realScale = false;
}

void CFerruleWinDoc::SetCoordSpacifyRealscale(int16_t bMeter, double paperOriX, double paperOriY, double fieldX,
                                              double fieldY)
{
    realScale = true;
    // The unit is the number of paper millimetres in one real unit at scale 1: 1000 for metres, 1
    // for millimetres.
    unit = bMeter != 0 ? 1000.0 : 1.0;
    paperOrigin = {paperOriX, paperOriY};
    realOrigin = {fieldX, fieldY};
    // The field origin is kept twice: realOrigin drives the conversions, while this copy is what
    // GetFieldOrignX and GetFieldOrignY report.
    fieldOriginPoint = {fieldX, fieldY};
}

double CFerruleWinDoc::ConversionScale() const
{
    // The divisor is read afresh on each conversion, so a change of nextScale affects later
    // coordinates and leaves stored ones alone.
    return nextScale != 0 ? nextScale : 1000.0;
}

double CFerruleWinDoc::ToPaperX(double x) const
{
    // With metres, scale 100, real origin 10 and paper origin 50, x = 15 gives (15 - 10) / 100 *
    // 1000 + 50 = 100 mm.
    return realScale ? (x - realOrigin.x) / ConversionScale() * unit + paperOrigin.x : x;
}

double CFerruleWinDoc::ToPaperY(double y) const
{
    return realScale ? (y - realOrigin.y) / ConversionScale() * unit + paperOrigin.y : y;
}

// A length is a difference, so no origin enters: 5 m at scale 100 becomes 50 mm.
double CFerruleWinDoc::ToPaperLength(double l) const
{
    return realScale ? l / ConversionScale() * unit : l;
}

double CFerruleWinDoc::ToRealX(double x) const
{
    // This undoes ToPaperX step by step, so 100 mm in the example there returns (100 - 50) * 100 /
    // 1000 + 10 = 15. It holds only if scale, unit and origins are the same in both directions.
    return realScale ? (x - paperOrigin.x) * ConversionScale() / unit + realOrigin.x : x;
}

double CFerruleWinDoc::ToRealY(double y) const
{
    return realScale ? (y - paperOrigin.y) * ConversionScale() / unit + realOrigin.y : y;
}

double CFerruleWinDoc::ToRealLength(double l) const
{
    return realScale ? l * ConversionScale() / unit : l;
}

// ---- Shape creation ----

template <typename Shape>
Shape& CFerruleWinDoc::StartPending()
{
    pending.reset();
    auto shape = std::make_unique<Shape>(nextLineType, nextLayer, nextScale, nextGroup);
    // The reference is taken before the move and stays valid after it, since moving a unique_ptr
    // leaves the object in place. It dangles once pending is replaced or the shape is destroyed.
    Shape& result = *shape;
    pending = std::move(shape);
    return result;
}

void CFerruleWinDoc::CreateLine()
{
    StartPending<CLine>();
}

// A circle is an arc with arcFlag 0 and a full turn of angle. Centre and radius are converted
// here, so a later scale change does not resize it.
void CFerruleWinDoc::CreateCircle(double ox, double oy, double rad)
{
    CArc& arc = StartPending<CArc>();
    arc.centre = ToPaper(ox, oy);
    arc.radius = ToPaperLength(rad);
    arc.startAngle = 0.0;
    arc.endAngle = CircleEndAngle;
    arc.arcFlag = 0;
}

void CFerruleWinDoc::CreateArc(double ox, double oy, double rad, double angle1, double angle2)
{
    CArc& arc = StartPending<CArc>();
    arc.centre = ToPaper(ox, oy);
    arc.radius = ToPaperLength(rad);
    arc.startAngle = angle1;
    arc.endAngle = angle2;
    // The flag separates an arc from a circle. QueryShape does not copy it to the record, where
    // only the angles differ.
    arc.arcFlag = 1;
}

void CFerruleWinDoc::CreateEllipseCs(double ox, double oy, double angleO, double lengthA, double lengthB)
{
    CEllipse& e = StartPending<CEllipse>();
    e.openFlag = 0;
    e.centre = ToPaper(ox, oy);
    e.angleO = angleO;
    e.startAngle = 0.0;
    e.endAngle = EllipseEndAngle;
    e.radiusA = ToPaperLength(lengthA);
    e.radiusB = ToPaperLength(lengthB);
}

void CFerruleWinDoc::CreateEllipseOp(double ox, double oy, double angleO, double angleS, double angleE,
                                     double lengthA, double lengthB)
{
    CEllipse& e = StartPending<CEllipse>();
    e.openFlag = 1;
    e.centre = ToPaper(ox, oy);
    e.angleO = angleO;
    e.startAngle = angleS;
    e.endAngle = angleE;
    e.radiusA = ToPaperLength(lengthA);
    e.radiusB = ToPaperLength(lengthB);
}

void CFerruleWinDoc::CreateSplineSc()
{
    StartPending<CClosedSpline>();
}

void CFerruleWinDoc::CreateSplineOp()
{
    StartPending<CSpline>();
}

void CFerruleWinDoc::CreateCrossHatch(int16_t nPtnID, double width1, double width2, double angle)
{
    static const char* const names[] = {"_NORMAL_CROSS", "_DOUBLE_CROSS", "_RECT_CROSS", "_DIAMOND_CROSS"};
    CHatch& hatch = StartPending<CHatch>();
    // Numbers 0 to 3 choose a name and others fall back to the first: 2 gives _RECT_CROSS, 7 gives
    // _NORMAL_CROSS. The leading underscore is what EntryShape tests to tell a cross hatch from a
    // named pattern.
    hatch.pattern = QString::fromLatin1(names[nPtnID >= 0 && nPtnID <= 3 ? nPtnID : 0]);
    // The widths and angle wait in the document because the hatch is generated in EntryShape, once
    // its outline is known. They are not scaled.
    hatchWidth1_ = width1;
    hatchWidth2_ = width2;
    hatchAngle_ = angle;
}

void CFerruleWinDoc::CreatePatternHatch(const QString& pathName)
{
    StartPending<CHatch>().pattern = pathName;
}

void CFerruleWinDoc::CreateText(const QString& text, double x, double y, double width, double hight, double blank,
                                double angle, int16_t position)
{
    CText& t = StartPending<CText>();
    t.text = text;
    t.SetOrg(ToPaper(x, y));
    // Text sizes are paper millimetres at every scale.
    t.width = width;
    t.height = hight;
    t.blank = blank;
    t.SetAngle(angle);
    t.position = position;
}

// The leader starts without points from the caller; AddPoint supplies them and places the text
// anew after each one.
void CFerruleWinDoc::CreateArrow(const QString& text, double textWd, double textHt, double textBk)
{
    CPulloutLine& arrow = StartPending<CPulloutLine>();
    arrow.SetPulloutStr({text});
    arrow.textWidth = textWd;
    arrow.textHeight = textHt;
    arrow.textBlank = textBk;
}

void CFerruleWinDoc::CreateArrow2(const QString& text, double textWd, double textHt, double textBk, double dLength)
{
    CreateArrow(text, textWd, textHt, textBk);
    // The cast holds because CreateArrow has just made a CPulloutLine the pending shape.
    static_cast<CPulloutLine&>(*pending).markLength = dLength;
}

void CFerruleWinDoc::CreateArrow3(const QString& text, double textWd, double textHt, double textBk, double dLength,
                                  int16_t nArrows, int16_t /*nYobi*/, double /*dYobi*/)
{
    CPulloutIron& arrow = StartPending<CPulloutIron>();
    // The caller's text fills the first of three strings and the other two stay empty. The last
    // two parameters are ignored.
    arrow.SetPulloutStr({text, QString(), QString()});
    arrow.arrowCount = nArrows;
    arrow.textWidth = textWd;
    arrow.textHeight = textHt;
    arrow.textBlank = textBk;
    arrow.markLength = dLength;
}

void CFerruleWinDoc::SetSizeLinePoints(CSizeLine& s, const std::array<double, 8>& c, int16_t unitCode,
                                       int16_t digit) const
{
    // The eight numbers are four x, y pairs: c[0] and c[1] make p[0], c[6] and c[7] make p[3].
    for (size_t i = 0; i < 4; ++i)
        s.p[i] = ToPaper(c[2 * i], c[2 * i + 1]);
    s.unit = unitCode;
    s.digit = digit;
}

CadPoint CFerruleWinDoc::SizeLineTextOrigin(const CSizeLine& s)
{
    const double a = GetSizeLineAngle(s.p[0], s.p[1]);
    // Cosine and sine of the line's angle plus a quarter turn form a step of length 1. For P1 (0,
    // 0) and P2 (10, 0), at angle 0, the result is (5, 1).
    return {(s.p[0].x + s.p[1].x) / 2.0 + std::cos(a + QuarterTurn),
            (s.p[0].y + s.p[1].y) / 2.0 + std::sin(a + QuarterTurn)};
}

void CFerruleWinDoc::CreateSizeLine(const std::array<double, 8>& corners, int16_t unitCode, int16_t digit)
{
    CSizeLine& s = StartPending<CSizeLine>();
    SetSizeLinePoints(s, corners, unitCode, digit);
    s.subExt = 2.0;
    s.subBlk = 2.0;
    s.textMode = 2;
    s.MarkRefresh();
    // GetScaleStr takes no arguments, so the points, unit and digit must already be in the size
    // line.
    s.text.text = s.GetScaleStr();
    s.text.SetOrg(SizeLineTextOrigin(s));
    s.text.SetAngle(GetSizeLineAngle(s.p[0], s.p[1]));
}

// nKind packs several choices: 0x20 hides the first mark, 0x10 the second, 0x40 makes the text
// height dFSize instead of 2.0, and the low four bits are the text mode. For example, 0x52 hides
// the second mark, uses dFSize for the height and sets mode 2. The lengths and sizes are stored
// without conversion.
void CFerruleWinDoc::CreateSizeLine2(const std::array<double, 8>& corners, int16_t unitCode, int16_t digit,
                                     int16_t nKind, double dSubExt, double dSubBlk, double dLength, double dSizeExt,
                                     double dFSize)
{
    CSizeLine& s = StartPending<CSizeLine>();
    SetSizeLinePoints(s, corners, unitCode, digit);
    if (nKind & 0x20)
        s.marks[0].visible = 0;
    if (nKind & 0x10)
        s.marks[1].visible = 0;
    s.marks[0].length = dLength;
    s.marks[1].length = dLength;
    s.subExt = dSubExt;
    s.subBlk = dSubBlk;
    s.sizeExt = dSizeExt;
    s.textMode = static_cast<int16_t>(nKind & 0xF);
    s.MarkRefresh();
    s.text.text = s.GetScaleStr();
    s.text.width = dFSize;
    s.text.height = (nKind & 0x40) ? dFSize : 2.0;
    s.text.SetOrg(SizeLineTextOrigin(s));
    s.text.SetAngle(GetSizeLineAngle(s.p[0], s.p[1]));
}

void CFerruleWinDoc::SetSizeLineExt(int16_t arrowPos, int16_t autoText, const QString& text, int16_t textPosAuto,
                                    double textPosX, double textPosY)
{
    // This works only between creating a size line and EntryShape; with no pending shape or
    // another kind it does nothing.
    if (!pending || pending->GetStrokeType() != StrokeSizeLine)
        return;
    auto& s = static_cast<CSizeLine&>(*pending);
    s.arrowPos = arrowPos;
    // Zero means the caller's own text replaces the generated one; otherwise text and mode stay as
    // created.
    if (autoText == 0) {
        s.textMode = 1;
        s.text.text = text;
    }
    // Zero places the text at the given point, converted like other coordinates. Otherwise the
    // point is ignored and the origin is worked out again from P1 and P2.
    if (textPosAuto == 0) {
        s.placement = -3;
        s.text.SetOrg(ToPaper(textPosX, textPosY));
    } else {
        s.text.SetOrg(SizeLineTextOrigin(s));
    }
    s.MarkRefresh();
}

void CFerruleWinDoc::AddPoint(double x, double y)
{
    if (!pending)
        return;
    // Conversion uses the scale in force now, so SetPropScale belongs before the first point.
    const CadPoint p = ToPaper(x, y);
    switch (pending->GetStrokeType()) {
    case StrokeLine:
        static_cast<CLine&>(*pending).AddPt(p);
        break;
    case StrokeSpline:
        static_cast<CSpline&>(*pending).AddPt(p);
        break;
    case StrokePullout: {
        auto& arrow = static_cast<CPulloutLine&>(*pending);
        arrow.leader.push_back(p);
        // The text position depends on the leader, so it is renewed after each added point.
        arrow.SetPulloutTextPosAngle(1.0);
        break;
    }
    case StrokeHatch:
        static_cast<CHatch&>(*pending).outline.push_back(p);
        break;
    // Other kinds, such as size lines, got their geometry from their Create... call, and the point
    // is dropped.
    default:
        break;
    }
}

void CFerruleWinDoc::EntryShape()
{
    if (!pending)
        return;
    // The hatch is generated only now because AddPoint has been filling its outline since
    // creation.
    if (pending->GetStrokeType() == StrokeHatch) {
        auto& hatch = static_cast<CHatch&>(*pending);
        if (hatch.pattern.startsWith(QLatin1Char('_')))
            hatch.Create(hatch.pattern, hatchAngle_, hatchWidth1_, hatchWidth2_);
        else
            hatch.Create(hatch.pattern, 1.0, 2.0, 0.0);
    }
    // Properties set between Create... and here reach the shape; the group does not.
    pending->SetProperty(PropLineType, nextLineType);
    pending->SetProperty(PropLayer, nextLayer);
    // This sets the stored scale without moving any point. A 5 m offset added at scale 100 is 50
    // mm on paper; if the scale is 50 by now, QueryShape reads it back as 2.5 m.
    pending->SetProperty(PropScale, nextScale);
    shapes.AddTail(std::move(pending), 0);
    // With nothing pending, a second EntryShape or a stray AddPoint returns at once.
    pending.reset();
}

// ---- Line types, layers, paper ----

void CFerruleWinDoc::SetDefaultLineType()
{
    lineTypes = CLTypeArray::Defaults();
}

void CFerruleWinDoc::InitLineType()
{
    lineTypes.InitLType();
}

int16_t CFerruleWinDoc::AddLineType(const QString& name, int16_t nStyle, int16_t width, int32_t color1,
                                    int32_t color2)
{
    return static_cast<int16_t>(lineTypes.Add(CLineType2(name, nStyle, width, color1, color2)));
}

int16_t CFerruleWinDoc::AddLineType2(const QString& name, int16_t nStyle, int16_t width, double width2,
                                     int32_t color1, int32_t color2, int16_t segment,
                                     std::span<const double> segmentLengths)
{
    // At most 20 dashes, and never more than the caller passed.
    const size_t count = std::min<size_t>({static_cast<size_t>(std::max<int>(segment, 0)),
                                           static_cast<size_t>(MaxDashCount), segmentLengths.size()});
    // A segment of 25 with 30 lengths gives 20 dashes, 6 with 4 lengths gives 4, and a negative
    // one gives none. The negative is raised to 0 before the cast, which would otherwise turn it
    // into a huge count.
    const std::vector<double> dashes(segmentLengths.begin(), segmentLengths.begin() + static_cast<ptrdiff_t>(count));
    return static_cast<int16_t>(lineTypes.Add(CLineType2(name, nStyle, width, width2, color1, color2, dashes)));
}

void CFerruleWinDoc::SetSenSyakudo(double d1, double d2, double d3, double d4)
{
    // Only line types already in the table change; those added later keep their own pattern
    // scales.
    for (CLineType2& lt : lineTypes.Items())
        lt.patternScales = {d1, d2, d3, d4};
}

void CFerruleWinDoc::SetDXFColorKind(int16_t nKind)
{
    for (CLineType2& lt : lineTypes.Items())
        lt.SetDXFColorKind(nKind);
}

void CFerruleWinDoc::SetLayerName(int16_t num, const QString& name, const QString& exportName)
{
    // A number without a layer is ignored, and no layer is created for it.
    if (CLayer* layer = layers.GetLayer(num)) {
        layer->name = name;
        layer->exportName = exportName;
    }
}

void CFerruleWinDoc::SetDependLinetypeId(int16_t layer, int16_t lineType)
{
    if (CLayer* l = layers.GetLayer(layer))
        l->SetDependLinetypeId(lineType);
}

void CFerruleWinDoc::SetPaperInfo(int16_t nType, int16_t bAutoSize, double edgeSize, double xSize, double ySize)
{
    paper.edgeSize = edgeSize;
    paper.type = nType;
    if (bAutoSize != 0) {
        // With automatic size the caller's width and height are ignored, and a type without a
        // standard size takes that of type 1. The stored type remains nType even then.
        if (!StandardPaperSize(nType, paper.width, paper.height))
            StandardPaperSize(1, paper.width, paper.height);
    } else {
        paper.width = xSize;
        paper.height = ySize;
    }
}

// ---- Queries ----

int32_t CFerruleWinDoc::PreQueryShape(ShapeRecordData& record, int16_t nShapeType, const QString& layerName)
{
    EmptyShapeRecord(record);
    // The selection borrows pointers from the shape list, so its shapes must stay alive until the
    // query ends or a new one begins.
    querySelection.clear();
    // A negative index means no layer filter, which is what an empty name leaves in place.
    int layer = -1;
    if (!layerName.isEmpty()) {
        layer = layers.GetLayerIndex(layerName);
        if (layer < 0)
            layer = UnknownLayerIndex;
    }
    for (const auto& shape : shapes.Shapes()) {
        // A type of zero or less accepts every kind of shape.
        const bool kindFits = nShapeType <= 0 || nShapeType == shape->GetStrokeType();
        const bool layerFits =
            layer < 0 || static_cast<int16_t>(layer) == static_cast<int16_t>(shape->GetProperty(PropLayer));
        if (kindFits && layerFits)
            querySelection.push_back(shape.get());
    }
    return static_cast<int32_t>(querySelection.size());
}

int16_t CFerruleWinDoc::QueryShape(int32_t index, ShapeRecordData& record)
{
    // An index outside the selection returns 0 and leaves the record untouched.
    if (index < 0 || static_cast<size_t>(index) >= querySelection.size())
        return 0;
    const CStroke& s = *querySelection[static_cast<size_t>(index)];
    EmptyShapeRecord(record);
    record.layer = s.GetProperty(PropLayer);
    record.lineType = s.GetProperty(PropLineType);
    record.scale = s.GetProperty(PropScale);
    // The inverse conversion works at the shape's scale, which then stays the next scale.
    nextScale = record.scale;
    switch (s.GetStrokeType()) {
    case StrokeLine: {
        const auto& line = static_cast<const CLine&>(s);
        record.kind = StrokeLine;
        record.pointCount = line.GetSize();
        record.x.reserve(line.points.size());
        record.y.reserve(line.points.size());
        for (const CadPoint& p : line.points) {
            // The conversion follows the coordinate mode and origins set now, not those used when
            // the shape was made.
            record.x.push_back(ToRealX(p.x));
            record.y.push_back(ToRealY(p.y));
        }
        break;
    }
    case StrokeArc: {
        const auto& arc = static_cast<const CArc&>(s);
        record.kind = StrokeArc;
        record.centreX = ToRealX(arc.centre.x);
        record.centreY = ToRealY(arc.centre.y);
        record.radius = ToRealLength(arc.radius);
        record.startAngle = arc.startAngle;
        record.endAngle = arc.endAngle;
        break;
    }
    // Other kinds leave record.kind at 0 with no geometry, yet the return value still gives their
    // stroke type and the layer, line type and scale are filled in.
    default:
        break;
    }
    return static_cast<int16_t>(s.GetStrokeType());
}

void CFerruleWinDoc::EndQueryShape(ShapeRecordData& record)
{
    EmptyShapeRecord(record);
    // From here QueryShape returns 0 for every index until PreQueryShape runs again.
    querySelection.clear();
}

QString CFerruleWinDoc::GetLayerInfo(int16_t nLayerNum, int32_t& nItemCount) const
{
    nItemCount = 0;
    const CLayer* layer = layers.GetLayer(nLayerNum);
    if (!layer)
        return QString();
    // The count walks the whole shape list on each call and does not touch the query selection, so
    // it can be used in the middle of a query.
    nItemCount = static_cast<int32_t>(std::count_if(shapes.Shapes().begin(), shapes.Shapes().end(), [&](const auto& s) {
        return s->GetProperty(PropLayer) == nLayerNum;
    }));
    return layer->GetExportName();
}

} // namespace Brindle
