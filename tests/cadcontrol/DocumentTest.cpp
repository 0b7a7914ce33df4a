/*
 * Exercises the document without a control or a window. A Create call builds one pending shape,
 * AddPoint and the property setters prepare it, and EntryShape moves it into the drawing.
 * Coordinates turn into paper millimetres on the way in and back into real ones when a shape is
 * queried. A query runs in a fixed order: PreQueryShape selects, QueryShape reads by position in
 * that selection, and EndQueryShape drops the selection and clears the record.
 */
#include "cadcontrol/document/CFerruleWinDoc.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Brindle;

namespace DocumentTestSupport {

// Needs at least one entered shape, since an empty drawing would give the index -1. The reference
// points into the document and is good only as long as the shape stays there.
const CStroke& LastShape(const CFerruleWinDoc& doc)
{
    return *doc.shapes.At(doc.shapes.Count() - 1);
}

// dynamic_cast checks the class as well as converting, so asking for a CArc when the last shape is
// a line is reported as a failure.
template <typename Shape>
const Shape& LastAs(const CFerruleWinDoc& doc)
{
    const auto* shape = dynamic_cast<const Shape*>(&LastShape(doc));
    EXPECT_NE(shape, nullptr);
    return *shape;
}

// The layer stays set afterwards, so a shape created next without its own SetPropLayer lands on
// the same layer.
void AddQueryLine(CFerruleWinDoc& doc, int16_t layer, std::initializer_list<CadPoint> points)
{
    doc.SetPropLayer(layer);
    doc.CreateLine();
    for (const CadPoint& p : points)
        doc.AddPoint(p.x, p.y);
    doc.EntryShape();
}

} // namespace DocumentTestSupport

using namespace DocumentTestSupport;

TEST(DrawingDocument, NewDocumentStartsAsTheControlExpects)
{
    CFerruleWinDoc doc;
    EXPECT_EQ(doc.paper, (PaperRecord{500.0, 500.0, 10.0, 2}));
    EXPECT_EQ(doc.lineTypes.size(), 9);
    EXPECT_EQ(doc.headerStrings[0], QStringLiteral("TOLVA5 ver3.00 DATE 2004/04/26"));
    EXPECT_FALSE(doc.realScale);
    // With scale 1000, one metre in the field is one millimetre on paper.
    EXPECT_EQ(doc.nextScale, 1000);
    EXPECT_EQ(doc.GetFieldOrignX(), 0.0);
    EXPECT_EQ(doc.GetFieldOrignY(), 0.0);
}

TEST(DrawingDocument, OnlyTheLastCreatedShapeReachesTheDrawing)
{
    CFerruleWinDoc doc;
    doc.EntryShape(); // nothing pending: nothing happens
    EXPECT_TRUE(doc.shapes.IsEmpty());

    doc.CreateLine();
    doc.AddPoint(1, 1);
    // Creating the circle replaces the pending line, which is lost together with its point.
    doc.CreateCircle(0, 0, 5);
    doc.AddPoint(2, 2); // a circle takes no points
    doc.EntryShape();
    // The first call has taken the pending shape, so this one finds nothing and the count stays 1.
    doc.EntryShape();
    ASSERT_EQ(doc.shapes.Count(), 1);
    EXPECT_EQ(LastShape(doc).GetStrokeType(), StrokeArc);
    EXPECT_EQ(doc.pending, nullptr);
}

TEST(DrawingDocument, PropertiesSetBeforeEntryReachTheShapeExceptTheGroup)
{
    CFerruleWinDoc doc;
    // The group is fixed when the shape is created, the other properties when it is entered. The
    // line keeps group 4, although 9 is set before its entry.
    doc.SetPropGroup(4);
    doc.CreateLine();
    doc.SetPropLineType(3);
    // A negative layer is stored as given, with no check against the layer table.
    doc.SetPropLayer(-2);
    doc.SetPropScale(250);
    doc.SetPropGroup(9);
    doc.EntryShape();
    const CStroke& s = LastShape(doc);
    EXPECT_EQ(s.GetProperty(PropLineType), 3);
    EXPECT_EQ(s.GetProperty(PropLayer), -2);
    EXPECT_EQ(s.GetProperty(PropScale), 250);
    EXPECT_EQ(s.group, 4);
}

TEST(DrawingDocument, RealScaleCoordinatesBecomePaperMillimetres)
{
    // A paper value is the paper origin plus (real - real origin) * unit / scale, where the unit
    // is 1000 for metres and 1 for millimetres. One metre at 1:500 gives 1 * 1000 / 500 = 2 mm, so
    // x becomes 10 + 2 = 12. Lengths such as a radius use the same factor without the origins.
    struct Case {
        int16_t bMeter;
        int16_t scale;
        double realDx; // east of the real origin
        double paperDx; // right of the paper origin
        double realRadius;
        double paperRadius;
    };
    const Case cases[] = {
        {1, 500, 1.0, 2.0, 1.0, 2.0},       // metres at 1:500
        {1, 1000, -3.0, -3.0, 2.5, 2.5},    // metres at 1:1000
        {0, 500, 1000.0, 2.0, 500.0, 1.0},  // millimetres at 1:500
        {1, 0, 1.0, 1.0, 1.0, 1.0},         // scale 0 divides by the initial 1000 instead
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bMeter " << c.bMeter << " scale " << c.scale);
        CFerruleWinDoc doc;
        doc.SetCoordSpacifyRealscale(c.bMeter, 10.0, 20.0, 1000.0, 2000.0);
        doc.SetPropScale(c.scale);
        doc.CreateLine();
        // y moves the opposite way to x, so mixing up the axes or a sign gives a wrong point.
        doc.AddPoint(1000.0 + c.realDx, 2000.0 - c.realDx);
        doc.EntryShape();
        const CadPoint p = LastAs<CLine>(doc).GetPt(0);
        EXPECT_NEAR(p.x, 10.0 + c.paperDx, 1e-12);
        EXPECT_NEAR(p.y, 20.0 - c.paperDx, 1e-12);

        doc.CreateCircle(1000.0, 2000.0, c.realRadius);
        doc.EntryShape();
        const auto& circle = LastAs<CArc>(doc);
        EXPECT_EQ(circle.centre, (CadPoint{10.0, 20.0}));
        EXPECT_NEAR(circle.radius, c.paperRadius, 1e-12);
        EXPECT_EQ(circle.arcFlag, 0);
        // The full turn is stored as this literal, slightly above two pi, and compared exactly; a
        // value computed from pi would not match.
        EXPECT_EQ(circle.endAngle, 6.283185308);
        EXPECT_EQ(doc.GetFieldOrignX(), 1000.0);
        EXPECT_EQ(doc.GetFieldOrignY(), 2000.0);
        EXPECT_EQ(doc.paperOriginPoint, (CadPoint{}));
    }

    // Back on the paper, values pass unchanged; origins and unit stay.
    CFerruleWinDoc doc;
    doc.SetCoordSpacifyRealscale(1, 10.0, 20.0, 1000.0, 2000.0);
    doc.SetCoordSpacifyOnthePaper();
    // Only the conversion is switched off. The real origin and the unit keep their values, as the
    // last two checks show.
    EXPECT_EQ(doc.ToPaperX(3.5), 3.5);
    EXPECT_EQ(doc.ToPaperLength(3.5), 3.5);
    EXPECT_EQ(doc.unit, 1000.0);
    EXPECT_EQ(doc.realOrigin, (CadPoint{1000.0, 2000.0}));
}

TEST(DrawingDocument, ArcsAndEllipsesKeepTheirAnglesUnconverted)
{
    CFerruleWinDoc doc;
    // Metres at 1:500 double each length: the radius 1.0 becomes 2.0, while the angles 0.5 and 2.0
    // stay as they are.
    doc.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
    doc.SetPropScale(500);
    doc.CreateArc(1.0, 0.0, 1.0, 0.5, 2.0);
    doc.EntryShape();
    const auto& arc = LastAs<CArc>(doc);
    EXPECT_EQ(arc.arcFlag, 1);
    EXPECT_EQ(arc.startAngle, 0.5);
    EXPECT_EQ(arc.endAngle, 2.0);
    EXPECT_DOUBLE_EQ(arc.radius, 2.0);

    doc.CreateEllipseCs(0, 0, 0.3, 1.0, 0.5);
    doc.EntryShape();
    const auto& closed = LastAs<CEllipse>(doc);
    EXPECT_EQ(closed.openFlag, 0);
    EXPECT_EQ(closed.angleO, 0.3);
    // A closed ellipse stores its full turn as a literal different from the circle's, this one
    // slightly below two pi.
    EXPECT_EQ(closed.endAngle, 6.28318530716);
    EXPECT_DOUBLE_EQ(closed.radiusA, 2.0);
    EXPECT_DOUBLE_EQ(closed.radiusB, 1.0);

    // The third argument is the axis angle, the fourth and fifth are the start and end angles.
    doc.CreateEllipseOp(0, 0, 0.3, 1.0, 2.0, 1.0, 0.5);
    doc.EntryShape();
    const auto& open = LastAs<CEllipse>(doc);
    EXPECT_EQ(open.openFlag, 1);
    EXPECT_EQ(open.startAngle, 1.0);
    EXPECT_EQ(open.endAngle, 2.0);
}

TEST(DrawingDocument, PointsGoWhereThePendingShapeTakesThem)
{
    CFerruleWinDoc doc;
    doc.CreateSplineSc();
    doc.AddPoint(1, 2);
    doc.AddPoint(3, 4);
    doc.EntryShape();
    const auto& spline = LastAs<CClosedSpline>(doc);
    EXPECT_EQ(spline.points.size(), 2u);
    EXPECT_TRUE(spline.IsClosed());

    doc.CreateSplineOp();
    doc.AddPoint(1, 2);
    doc.EntryShape();
    EXPECT_FALSE(LastAs<CSpline>(doc).IsClosed());

    doc.CreateArrow(QStringLiteral("A-1"), 3.0, 4.0, 0.5);
    for (int i = 0; i < 3; ++i)
        doc.AddPoint(i, i);
    doc.EntryShape();
    const auto& arrow = LastAs<CPulloutLine>(doc);
    EXPECT_EQ(arrow.leader.size(), 3u);
    // With points the angle becomes 1.0; the arrow without points below keeps 0.0.
    EXPECT_EQ(arrow.textPosAngle, 1.0);
    EXPECT_EQ(arrow.strings, QStringList{QStringLiteral("A-1")});
    EXPECT_EQ(arrow.textWidth, 3.0);
    EXPECT_EQ(arrow.textHeight, 4.0);
    EXPECT_EQ(arrow.textBlank, 0.5);

    // This call makes another class, whose string list holds three entries: the given text and two
    // empty ones. The 4.5 becomes the mark length and the 2 the number of arrows.
    doc.CreateArrow3(QStringLiteral("B"), 1, 2, 3, 4.5, 2, 7, 9.9);
    doc.EntryShape();
    const auto& iron = LastAs<CPulloutIron>(doc);
    EXPECT_EQ(iron.strings, (QStringList{QStringLiteral("B"), QString(), QString()}));
    EXPECT_EQ(iron.arrowCount, 2);
    EXPECT_EQ(iron.markLength, 4.5);
    EXPECT_EQ(iron.textPosAngle, 0.0); // no points, no angle

    // Makes the same class as CreateArrow, with the mark length as an additional last argument.
    doc.CreateArrow2(QStringLiteral("C"), 1, 2, 3, 6.0);
    doc.EntryShape();
    EXPECT_EQ(LastAs<CPulloutLine>(doc).markLength, 6.0);
}

TEST(DrawingDocument, CrossHatchPatternByIdAndItsValuesAtEntry)
{
    // Ids 1 to 3 have patterns of their own. 0, the negative id and 7 fall back to the normal
    // cross instead of failing.
    const struct {
        int16_t id;
        const char* pattern;
    } cases[] = {
        {-1, "_NORMAL_CROSS"}, {0, "_NORMAL_CROSS"}, {1, "_DOUBLE_CROSS"},
        {2, "_RECT_CROSS"},    {3, "_DIAMOND_CROSS"}, {7, "_NORMAL_CROSS"},
    };
    for (const auto& c : cases) {
        CFerruleWinDoc doc;
        doc.CreateCrossHatch(c.id, 1.5, 2.5, 45.0);
        doc.AddPoint(0, 0);
        doc.AddPoint(10, 0);
        doc.AddPoint(10, 10);
        doc.EntryShape();
        const auto& hatch = LastAs<CHatch>(doc);
        EXPECT_EQ(hatch.pattern, QLatin1String(c.pattern)) << c.id;
        // The angle moves to the front: the arguments 1.5, 2.5, 45 are stored as 45, 1.5, 2.5.
        EXPECT_EQ(hatch.values, (std::array<double, 3>{45.0, 1.5, 2.5}));
        EXPECT_EQ(hatch.outline.size(), 3u);
    }

    CFerruleWinDoc doc;
    // The path is kept as the pattern name unchanged, and the three values are fixed ones. The
    // hatch is entered even though it has no outline points.
    doc.CreatePatternHatch(QStringLiteral("/patterns/TOLVA5/砂.hat"));
    doc.EntryShape();
    const auto& hatch = LastAs<CHatch>(doc);
    EXPECT_EQ(hatch.pattern, QStringLiteral("/patterns/TOLVA5/砂.hat"));
    EXPECT_EQ(hatch.values, (std::array<double, 3>{1.0, 2.0, 0.0}));
}

TEST(DrawingDocument, TextSizesAreNeverScaled)
{
    // Only the position follows the scale: x = 1 m gives 10 mm at 1:100, 2 mm at 1:500 and 0.5 mm
    // at 1:2000, while the text stays 6 mm high.
    for (int16_t scale : {100, 500, 2000}) {
        CFerruleWinDoc doc;
        doc.SetCoordSpacifyRealscale(1, 0, 0, 0, 0);
        doc.SetPropScale(scale);
        doc.CreateText(QStringLiteral("測点"), 1.0, 2.0, 6.0, 6.0, 0.5, 0.25, 22);
        doc.EntryShape();
        const auto& text = LastAs<CText>(doc);
        EXPECT_EQ(text.width, 6.0);
        EXPECT_EQ(text.height, 6.0);
        EXPECT_EQ(text.blank, 0.5);
        EXPECT_EQ(text.angle, 0.25);
        EXPECT_EQ(text.position, 22);
        EXPECT_DOUBLE_EQ(text.org.x, 1000.0 / scale);
        EXPECT_DOUBLE_EQ(text.org.y, 2000.0 / scale);
    }
}

TEST(DrawingDocument, DimensionLinePlacesItsTextBesideTheMeasuredLine)
{
    CFerruleWinDoc doc;
    doc.SetPropScale(1);
    // Measured from (0, 0) to (0, 10): text 1 mm to the left of the upward line.
    doc.CreateSizeLine({0, 0, 0, 10, 5, 0, 5, 10}, 0, 1);
    // Refers to the pending object itself, so it shows what SetSizeLineExt changes later. It ends
    // when CreateSizeLine2 replaces the pending shape, which is why s2 and s3 are fetched anew.
    const auto& s = static_cast<const CSizeLine&>(*doc.pending);
    EXPECT_EQ(s.p[3], (CadPoint{5, 10}));
    EXPECT_EQ(s.textMode, 2);
    EXPECT_EQ(s.subExt, 2.0);
    EXPECT_EQ(s.subBlk, 2.0);
    EXPECT_EQ(s.digit, 1);
    // The measured length 10 is written with one decimal, after the last argument of
    // CreateSizeLine.
    EXPECT_EQ(s.text.text, QStringLiteral("10.0"));
    // The middle of the measured line is (0, 5). One millimetre to the left of the upward
    // direction gives (-1, 5), and the text turns with the line to a quarter turn.
    EXPECT_NEAR(s.text.org.x, -1.0, 1e-9);
    EXPECT_NEAR(s.text.org.y, 5.0, 1e-9);
    EXPECT_NEAR(s.text.angle, std::numbers::pi / 2, 1e-12);

    // Own text at a given place; the dimension line stays pending.
    doc.SetSizeLineExt(2, 0, QStringLiteral("L=10"), 0, 7.0, 8.0);
    EXPECT_EQ(s.arrowPos, 2);
    EXPECT_EQ(s.textMode, 1);
    EXPECT_EQ(s.text.text, QStringLiteral("L=10"));
    EXPECT_EQ(s.placement, -3);
    EXPECT_EQ(s.text.org, (CadPoint{7.0, 8.0}));
    EXPECT_NE(doc.pending, nullptr);

    // Automatic place again: the origin comes back, the angle is kept.
    doc.SetSizeLineExt(0, 1, QString(), 1, 0, 0);
    // The own text survives, although this call passed an empty string together with 1 as its
    // second argument.
    EXPECT_EQ(s.text.text, QStringLiteral("L=10"));
    EXPECT_NEAR(s.text.org.x, -1.0, 1e-9);
    EXPECT_NEAR(s.text.org.y, 5.0, 1e-9);

    // 0x40 and 0x20 together hide the first mark and let the passed text size 2.5 take effect, and
    // the low bits become text mode 3. The five numbers at the end are subExt, subBlk, the length
    // of both marks, sizeExt and the text size.
    doc.CreateSizeLine2({0, 0, 10, 0, 0, -5, 10, -5}, 0, 0, 0x40 | 0x20 | 3, 1.5, 0.5, 3.0, 4.0, 2.5);
    const auto& s2 = static_cast<const CSizeLine&>(*doc.pending);
    EXPECT_EQ(s2.marks[0].visible, 0);
    EXPECT_EQ(s2.marks[1].visible, 1);
    EXPECT_EQ(s2.marks[0].length, 3.0);
    EXPECT_EQ(s2.marks[1].length, 3.0);
    EXPECT_EQ(s2.textMode, 3);
    EXPECT_EQ(s2.subExt, 1.5);
    EXPECT_EQ(s2.subBlk, 0.5);
    EXPECT_EQ(s2.sizeExt, 4.0);
    EXPECT_EQ(s2.text.width, 2.5);
    EXPECT_EQ(s2.text.height, 2.5);
    // The middle of the measured line is (5, 0). Left of a line running to the right is up, so the
    // text sits at (5, 1).
    EXPECT_NEAR(s2.text.org.x, 5.0, 1e-9);
    EXPECT_NEAR(s2.text.org.y, 1.0, 1e-9);

    // With 0x10 alone the second mark is hidden instead of the first, and the text height stays
    // 2.0 although 2.5 is passed.
    doc.CreateSizeLine2({0, 0, 10, 0, 0, -5, 10, -5}, 0, 0, 0x10, 1, 1, 1, 1, 2.5);
    const auto& s3 = static_cast<const CSizeLine&>(*doc.pending);
    EXPECT_EQ(s3.marks[0].visible, 1);
    EXPECT_EQ(s3.marks[1].visible, 0);
    EXPECT_EQ(s3.text.height, 2.0);

    // Without a pending dimension line nothing changes.
    doc.CreateLine();
    // The pending shape is a plain line, so the call has to leave it alone rather than treat it as
    // a dimension line.
    doc.SetSizeLineExt(2, 0, QStringLiteral("x"), 0, 1, 1);
    EXPECT_EQ(doc.pending->GetStrokeType(), StrokeLine);
}

TEST(DrawingDocument, PaperTypeAndSize)
{
    // Types 20 and -1 get the 841 x 594 size but keep their own number in the record. The given
    // size counts only when autoSize is 0; -1 selects the standard size just as 1 does.
    const struct {
        int16_t type, autoSize;
        double x, y;
        PaperRecord expected;
    } cases[] = {
        {20, 1, 0, 0, {841, 594, 10.0, 20}},
        {-1, 1, 0, 0, {841, 594, 10.0, -1}},
        {3, 0, 400.0, 300.0, {400, 300, 10.0, 3}},
        {4, -1, 0, 0, {297, 210, 10.0, 4}},
        {13, 1, 0, 0, {800, 600, 10.0, 13}},
    };
    for (const auto& c : cases) {
        CFerruleWinDoc doc;
        doc.SetPaperInfo(c.type, c.autoSize, 10.0, c.x, c.y);
        EXPECT_EQ(doc.paper, c.expected) << c.type;
    }
}

TEST(DrawingDocument, LineTypeTable)
{
    CFerruleWinDoc doc;
    EXPECT_EQ(doc.AddLineType(QStringLiteral("太線"), 0, 4, 0x0000FF, 0x00FFFF), 9);
    EXPECT_EQ(doc.lineTypes.GetLtype(9)->color2, 0x00FFFF);
    // Empties the table, so the next line type gets index 0 instead of 9.
    doc.InitLineType();
    EXPECT_EQ(doc.AddLineType(QStringLiteral("太線"), 0, 4, 0x0000FF, 0x00FFFF), 0);
    doc.SetDefaultLineType();
    // The defaults replace the table's content: the one type added before is gone, otherwise there
    // would be ten.
    EXPECT_EQ(doc.lineTypes.size(), 9);
    EXPECT_EQ(doc.lineTypes.GetLtype(6)->name, QStringLiteral("1点鎖線"));

    std::vector<double> dashes(25);
    for (size_t i = 0; i < dashes.size(); ++i)
        dashes[i] = i % 2 ? -1.0 : 2.0 + static_cast<double>(i);
    // What is kept is the smallest of the segment count, the number of values passed and 20, and
    // nothing for a negative count. For example, 10 segments with 4 values keep 4, and 25 with 25
    // keep 20.
    const struct {
        int16_t segment;
        size_t passed;
        size_t kept;
    } cases[] = {{25, 25, 20}, {20, 25, 20}, {3, 25, 3}, {10, 4, 4}, {0, 25, 0}, {-5, 25, 0}};
    for (const auto& c : cases) {
        const int16_t index = doc.AddLineType2(QStringLiteral("任意"), 1, 2, 0.35, 0xFF, 0xFFFF, c.segment,
                                               std::span<const double>(dashes.data(), c.passed));
        const CLineType2* lt = doc.lineTypes.GetLtype(index);
        ASSERT_NE(lt, nullptr);
        EXPECT_EQ(lt->dashes, std::vector<double>(dashes.begin(), dashes.begin() + static_cast<ptrdiff_t>(c.kept)))
            << c.segment;
        EXPECT_EQ(lt->widthMm, 0.35);
        EXPECT_EQ(lt->widthCode, 2);
    }

    // Both settings reach the line types already in the table, default and added ones alike.
    doc.SetSenSyakudo(1, 2, 3, 4);
    doc.SetDXFColorKind(2);
    for (const CLineType2& lt : doc.lineTypes.Items()) {
        EXPECT_EQ(lt.patternScales, (std::array<double, 4>{1, 2, 3, 4}));
        EXPECT_EQ(lt.dxfColorKind, 2);
    }
}

TEST(DrawingDocument, LayerNamesOnlyForLayersThatExist)
{
    CFerruleWinDoc doc;
    // A copy of the whole table, so a write to any layer by the three calls below would show.
    const std::vector<CLayer> before = doc.layers.Layers();
    doc.SetLayerName(-1, QStringLiteral("x"), QStringLiteral("y"));
    doc.SetLayerName(256, QStringLiteral("x"), QStringLiteral("y"));
    doc.SetDependLinetypeId(300, 4);
    EXPECT_EQ(doc.layers.Layers(), before);

    // The first name is the one displayed and the second the one exported.
    doc.SetLayerName(5, QStringLiteral("計器"), QStringLiteral("KEIKI"));
    doc.SetDependLinetypeId(5, 4);
    EXPECT_EQ(doc.layers.GetLayer(5)->name, QStringLiteral("計器"));
    EXPECT_EQ(doc.layers.GetLayer(5)->GetExportName(), QStringLiteral("KEIKI"));
    EXPECT_EQ(doc.layers.GetLayer(5)->dependLineTypeId, 4);
}

TEST(DrawingDocument, QuerySelectsByKindAndLayerName)
{
    CFerruleWinDoc doc;
    doc.SetLayerName(2, QStringLiteral("計器"), QStringLiteral("KEIKI"));
    // The drawing ends up with five shapes: a line on layer 0; a line, a circle and an arrow on
    // layer 2; and a line on layer 999, which the table does not have.
    AddQueryLine(doc, 0, {{0, 0}, {1, 1}});
    AddQueryLine(doc, 2, {{0, 0}, {2, 2}});
    doc.CreateCircle(5, 5, 1);
    doc.EntryShape(); // layer 2
    doc.CreateArrow(QStringLiteral("A"), 1, 1, 0);
    doc.EntryShape(); // layer 2
    AddQueryLine(doc, 999, {{3, 3}});

    // Kinds 0 and -1 select all kinds, and an empty name selects all layers. Either name of layer
    // 2 finds its three shapes. A name that belongs to no layer finds the line on 999, which has
    // no layer in the table either; so it counts 1 for lines and 0 for circles.
    const struct {
        int16_t kind;
        const char16_t* layer;
        int32_t count;
    } cases[] = {
        {0, u"", 5},      {-1, u"", 5},     {1, u"", 3},         {2, u"", 1},      {6, u"", 1},
        {0, u"KEIKI", 3}, {0, u"計器", 3},  {1, u"KEIKI", 1},    {0, u"0", 1},     {4, u"", 0},
        {0, u"無い", 1},  {1, u"無い", 1},  {2, u"無い", 0},
    };
    for (const auto& c : cases) {
        ShapeRecordData record;
        // Filled with leftovers, so the checks below show that PreQueryShape clears the record.
        record.kind = 7;
        record.pointCount = 3;
        record.x = {1, 2, 3};
        EXPECT_EQ(doc.PreQueryShape(record, c.kind, QString::fromUtf16(c.layer)), c.count)
            << c.kind << " " << QString::fromUtf16(c.layer).toStdString();
        EXPECT_EQ(record.kind, 0);
        EXPECT_EQ(record.pointCount, 0);
        EXPECT_TRUE(record.x.empty());
        EXPECT_EQ(doc.querySelection.size(), static_cast<size_t>(c.count));
    }
}

TEST(DrawingDocument, QueryFillsTheRecordInRealCoordinates)
{
    CFerruleWinDoc doc;
    doc.SetCoordSpacifyRealscale(1, 10.0, 20.0, -45000.0, 12000.0);
    doc.SetPropScale(500);
    doc.SetPropLineType(3);
    doc.SetPropLayer(4);
    doc.CreateLine();
    // The second x is 12.5 m east of the origin, so at 1:500 it is stored as 10 + 25 = 35 mm.
    // Reading it back gives (35 - 10) * 500 / 1000 - 45000 = -44987.5.
    const double xs[] = {-45000.0, -44987.5, -44950.25};
    const double ys[] = {12000.0, 12010.0, 11990.75};
    for (int i = 0; i < 3; ++i)
        doc.AddPoint(xs[i], ys[i]);
    doc.EntryShape();
    // The circle gets another scale than the line, so each shape has to be read back with its own.
    doc.SetPropScale(250);
    doc.CreateCircle(-44990.0, 12005.0, 7.5);
    doc.EntryShape();
    doc.CreateArrow(QStringLiteral("A"), 1, 1, 0);
    doc.AddPoint(-44990.0, 12005.0);
    doc.EntryShape();

    ShapeRecordData record;
    ASSERT_EQ(doc.PreQueryShape(record, 0, QString()), 3);
    ASSERT_EQ(doc.QueryShape(0, record), 1);
    EXPECT_EQ(record.kind, 1);
    EXPECT_EQ(record.layer, 4);
    EXPECT_EQ(record.lineType, 3);
    EXPECT_EQ(record.scale, 500);
    ASSERT_EQ(record.pointCount, 3);
    ASSERT_EQ(record.x.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(record.x[static_cast<size_t>(i)], xs[i], 1e-9);
        EXPECT_NEAR(record.y[static_cast<size_t>(i)], ys[i], 1e-9);
    }

    ASSERT_EQ(doc.QueryShape(1, record), 2);
    EXPECT_EQ(record.kind, 2);
    EXPECT_EQ(record.scale, 250);
    // The same record held the line's three points just before, and they must not remain beside
    // the circle's data.
    EXPECT_TRUE(record.x.empty());
    EXPECT_NEAR(record.centreX, -44990.0, 1e-9);
    EXPECT_NEAR(record.centreY, 12005.0, 1e-9);
    // The radius is stored as 30 mm at 1:250. Read with the line's scale of 500 it would come out
    // as 15 m.
    EXPECT_NEAR(record.radius, 7.5, 1e-12);
    EXPECT_EQ(record.endAngle, 6.283185308);

    // The queried scale carries over to the next shape.
    doc.SetPropScale(1000);
    ASSERT_EQ(doc.QueryShape(1, record), 2);
    doc.CreateLine();
    doc.EntryShape();
    // Querying the circle replaced the 1000 set just before, so a caller who draws after a query
    // has to set the scale again.
    EXPECT_EQ(LastShape(doc).GetProperty(PropScale), 250);

    // An arrow tells its kind but fills no geometry.
    ASSERT_EQ(doc.QueryShape(0, record), 1);
    // The kind 6 comes only as the return value; the record's own kind is 0 and the line's points
    // are gone.
    EXPECT_EQ(doc.QueryShape(2, record), 6);
    EXPECT_EQ(record.kind, 0);
    EXPECT_EQ(record.pointCount, 0);
    EXPECT_TRUE(record.x.empty());
    EXPECT_TRUE(record.y.empty());
    EXPECT_EQ(record.scale, 250);

    // Out of range: 0 and the record left alone.
    ASSERT_EQ(doc.QueryShape(0, record), 1);
    // Three shapes are selected, so 3 is the first position past the end.
    for (int32_t index : {3, -1, 1000000}) {
        EXPECT_EQ(doc.QueryShape(index, record), 0);
        EXPECT_EQ(record.kind, 1);
        EXPECT_EQ(record.x.size(), 3u);
    }

    doc.EndQueryShape(record);
    EXPECT_EQ(record.kind, 0);
    EXPECT_TRUE(record.x.empty());
    EXPECT_TRUE(doc.querySelection.empty());
    // The selection is gone, so even position 0 is now out of range.
    EXPECT_EQ(doc.QueryShape(0, record), 0);
}

TEST(DrawingDocument, LayerInfoCountsShapesAndGivesTheExportName)
{
    CFerruleWinDoc doc;
    doc.SetLayerName(3, QStringLiteral("等高線"), QStringLiteral("CONTOUR"));
    AddQueryLine(doc, 3, {{0, 0}});
    AddQueryLine(doc, 3, {{0, 0}});
    AddQueryLine(doc, 1, {{0, 0}});
    AddQueryLine(doc, 999, {{0, 0}});
    // A name of 300 characters has to come back whole, not cut to a fixed length.
    const QString longName(300, QLatin1Char('L'));
    doc.SetLayerName(7, longName, longName);

    // Layer 999 gives an empty name and a count of 0 although a line lies on it, because the table
    // has no such layer. Layer 1 was not renamed and exports its number.
    const struct {
        int16_t layer;
        QString name;
        int32_t count;
    } cases[] = {
        {3, QStringLiteral("CONTOUR"), 2}, {1, QStringLiteral("1"), 1}, {0, QStringLiteral("0"), 0},
        {7, longName, 0},                  {999, QString(), 0},         {-1, QString(), 0},
    };
    for (const auto& c : cases) {
        // Starts at a value no count can have, so a 0 shows that it was written, for layers that
        // do not exist as well.
        int32_t count = -5;
        EXPECT_EQ(doc.GetLayerInfo(c.layer, count), c.name) << c.layer;
        EXPECT_EQ(count, c.count) << c.layer;
    }
}

TEST(DrawingDocument, ResetForLoadEmptiesShapesLayersAndSelection)
{
    CFerruleWinDoc doc;
    doc.SetPaperInfo(3, 1, 5.0, 0, 0);
    doc.SetLayerName(1, QStringLiteral("a"), QStringLiteral("b"));
    doc.InitLineType();
    AddQueryLine(doc, 1, {{0, 0}});
    ShapeRecordData record;
    ASSERT_EQ(doc.PreQueryShape(record, 0, QString()), 1);

    // Shapes, selection, layer names and line types start over; the selection has to go because it
    // belongs to the removed shapes. The paper and the layer for the next shape stay as they were
    // set.
    doc.ResetForLoad();
    EXPECT_TRUE(doc.shapes.IsEmpty());
    EXPECT_TRUE(doc.querySelection.empty());
    EXPECT_EQ(doc.QueryShape(0, record), 0);
    EXPECT_EQ(doc.layers.GetLayer(1)->name, QStringLiteral("1"));
    EXPECT_EQ(doc.lineTypes.size(), 9);
    EXPECT_EQ(doc.paper, (PaperRecord{420, 297, 5.0, 3}));
    EXPECT_EQ(doc.nextLayer, 1);
}
