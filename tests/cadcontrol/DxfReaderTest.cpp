/*
 * Builds DXF files in memory from "code:value" strings, runs them through the reader and checks
 * the shapes, layers, paper size and header defaults that come out. Part of the reader's state
 * lives in the library and outlasts a document: a header read by one call moves the shapes of a
 * later file, so the fixture resets that state around each test. The helpers further down build
 * blocks that place other blocks; with them small texts ask for huge drawings, and the tests check
 * that such a file is refused as a whole. The last test reads damaged copies of a file made by the
 * project's own writer and asks only for finite numbers.
 */
#include "DxfTestDrawing.h"

#include "cadcontrol/formats/BSplineCurve.h"
#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/DxfEntities.h"
#include "cadcontrol/formats/DxfFile.h"
#include "cadcontrol/formats/DxfLibraryState.h"
#include "TestBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

using namespace Brindle;
using namespace DxfTestDrawing;

namespace {

// Resets the library state on both sides of a test, so that neither extents nor dimension defaults
// leak in from an earlier test or out to the next one.
class DxfReaderTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDxfLibraryState(); }
    void TearDown() override { ResetDxfLibraryState(); }

    // Drops the result of ReadDxfText, so a refused file shows here only as a document without
    // shapes; tests about refusal call ReadDxfText themselves. The caller owns the document and
    // must keep it as long as it uses references to its shapes.
    std::unique_ptr<CFerruleWinDoc> Read(const std::string& text)
    {
        auto doc = NewDoc();
        ReadDxfText(*doc, text);
        return doc;
    }
};

// The cast is to a reference, so a shape of another kind throws std::bad_cast and fails the test
// instead of being read as a line. The result belongs to `doc`.
const CLine& DxfLineAt(const CFerruleWinDoc& doc, int i)
{
    return dynamic_cast<const CLine&>(*doc.shapes.At(i));
}

// Reads the same headerless text twice, with a file that is nothing but a header in between. Only
// the library state differs between the two reads, so the shift of the second must come from the
// extents left behind.
TEST_F(DxfReaderTest, AFileWithoutHeaderIsCentredOnThePreviousExtents)
{
    const std::string entities =
        Dxf({"0:SECTION", "2:ENTITIES", "0:LINE", "8:0", "10:50", "20:25", "11:60", "21:25", "0:ENDSEC", "0:EOF"});
    // The first file of the process: extents zero, nothing moves.
    auto first = Read(entities);
    EXPECT_EQ(DxfLineAt(*first, 0).points, (std::vector<CadPoint>{{50, 25}, {60, 25}}));

    // Read only for its effect on the library state; the document is dropped at once. The extents
    // (0, 0) to (100, 50) have their centre at (50, 25).
    Read(Dxf({"0:SECTION", "2:HEADER", "9:$EXTMIN", "10:0.0", "20:0.0", "9:$EXTMAX", "10:100.0", "20:50.0",
              "0:ENDSEC", "0:EOF"}));
    auto second = Read(entities);
    // The centre is subtracted from each point: (50, 25) becomes (0, 0) and (60, 25) becomes (10,
    // 0).
    EXPECT_EQ(DxfLineAt(*second, 0).points, (std::vector<CadPoint>{{0, 0}, {10, 0}}));
    // The document records the shift, so that adding it to a shape's point gives back the
    // coordinate in the file.
    EXPECT_EQ(second->fieldOriginPoint, (CadPoint{50, 25}));
    EXPECT_EQ(second->realOrigin, (CadPoint{50, 25}));
    // The paper is exactly as large as the drawing.
    EXPECT_EQ(second->paper.width, 10.0);
    // The line is horizontal, so the height is exactly zero; no least size is put in its place.
    EXPECT_EQ(second->paper.height, 0.0);
}

// Each row is a small file and the number of shapes it must yield. Blanks are trimmed from a
// section name but not from an entity name, and inside an unknown entity a value can start a shape
// whatever its group code.
TEST_F(DxfReaderTest, NamesAreComparedAsTheWalkSays)
{
    struct Case {
        const char* what;
        std::string text;
        int shapes;
    };
    const Case cases[] = {
        {"a section name with blanks around it counts",
         Dxf({"0:SECTION", "2:  ENTITIES  ", "0:CIRCLE", "10:1", "20:2", "40:3", "0:ENDSEC"}), 1},
        {"an entity name followed by a blank starts no shape",
         Dxf({"0:SECTION", "2:ENTITIES", "0:LINE ", "10:1", "20:2", "11:3", "21:4", "0:ENDSEC"}), 0},
        {"a value CIRCLE inside an entity the reader does not know starts a circle",
         Dxf({"0:SECTION", "2:ENTITIES", "0:POINT", "8:CIRCLE", "10:1", "20:2", "40:3", "0:ENDSEC"}), 1},
        {"an INSERT of a block the file lacks adds nothing",
         Dxf({"0:SECTION", "2:ENTITIES", "0:INSERT", "2:NONE", "10:0", "20:0", "0:LINE", "10:0", "20:0", "11:1",
              "21:1", "0:ENDSEC"}),
         1},
        {"a polyline without vertices is dropped",
         Dxf({"0:SECTION", "2:ENTITIES", "0:POLYLINE", "66:1", "70:1", "0:SEQEND", "0:ENDSEC"}), 0},
        {"a file that ends inside an entity keeps what was read",
         Dxf({"0:SECTION", "2:ENTITIES", "0:LINE", "10:1", "20:2", "11:3"}), 1},
        {"unknown sections and entities are skipped pair by pair",
         Dxf({"0:SECTION", "2:OBJECTS", "0:DICTIONARY", "0:ENDSEC", "0:SECTION", "2:ENTITIES", "0:LWPOLYLINE",
              "90:2", "10:0", "20:0", "10:1", "20:1", "0:HATCH", "2:ANSI31", "0:ARC", "10:0", "20:0", "40:1", "50:0",
              "51:90", "0:ENDSEC"}),
         1},
    };
    // The library state is not reset between rows. That does no harm, because only the number of
    // shapes is compared, not where they lie.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.text)->shapes.Count(), c.shapes);
    }
}

TEST_F(DxfReaderTest, EntitiesOfOtherProgramsBecomeOurShapes)
{
    auto doc = Read(Dxf({"0:SECTION", "2:ENTITIES",
                         "0:SOLID", "10:0", "20:0", "11:4", "21:0", "12:0", "22:3", "13:4", "23:3",
                         "0:MTEXT", "10:5", "20:6", "40:2.5", "71:5", "3:first ", "1:second",
                         "0:ARC", "10:1", "20:1", "40:2", "50:90", "51:180",
                         "0:SPLINE", "70:1", "10:0", "20:0", "10:1", "20:1", "10:2", "20:0",
                         "0:ENDSEC"}));
    ASSERT_EQ(doc->shapes.Count(), 4);
    const auto& solid = DxfLineAt(*doc, 0);
    // A SOLID lists its corners in zigzag order: the file gives (0, 3) third and (4, 3) fourth.
    // The reader must swap these two, or the closed outline would cross itself.
    EXPECT_EQ(solid.points, (std::vector<CadPoint>{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    EXPECT_TRUE(solid.closed);
    const auto& text = dynamic_cast<const CText&>(*doc->shapes.At(1));
    // Long text comes in pieces, those of code 3 before the last one of code 1. They are joined as
    // they stand, and the blank that ends "first " is what separates the words.
    EXPECT_EQ(text.text, QStringLiteral("first second"));
    EXPECT_EQ(text.position, 22);
    // The entity names no font, so the library's default is used.
    EXPECT_EQ(text.fontName, DxfLibraryDefaults().textFont);
    const auto& arc = dynamic_cast<const CArc&>(*doc->shapes.At(2));
    EXPECT_EQ(arc.arcFlag, 1);
    // Angles are degrees in the file and radians in the shape: 50:90 becomes pi / 2.
    EXPECT_NEAR(arc.startAngle, M_PI / 2, 1e-15);
    // Bit 1 of group 70 marks the spline as closed, and this selects the class. The pointer cast
    // gives null for another kind, so a mismatch is reported rather than thrown.
    EXPECT_NE(dynamic_cast<const CClosedSpline*>(doc->shapes.At(3)), nullptr);
}

// An ENTITIES section holding one SPLINE of the given pairs.
std::string DxfSplineFile(const std::vector<std::pair<int, double>>& pairs, int flags)
{
    // The flags are a parameter of their own, since they are an integer and the pairs carry
    // doubles. No fit points are written unless the caller passes them, which forces the reader to
    // work from the control points.
    std::string text = Dxf({"0:SECTION", "2:ENTITIES", "0:SPLINE", "8:0"});
    text += " 70\r\n" + std::to_string(flags) + "\r\n";
    for (const auto& [code, value] : pairs) {
        char number[32];
        // The shortest text that reads back to the same double. std::to_string would cut a value
        // to six decimals, and the exact comparison of points in the spline test would then fail.
        // The longest such text has 24 characters, so the buffer is large enough.
        const auto end = std::to_chars(number, number + sizeof number, value).ptr;
        text += std::to_string(code) + "\r\n" + std::string(number, end) + "\r\n";
    }
    return text + Dxf({"0:ENDSEC", "0:EOF"});
}

// Turns a curve into pairs in the order degree, knots, weights, control points, with each x
// directly before its y. Empty knots or weights write no pair at all, which is how the rows
// without knots come about.
std::vector<std::pair<int, double>> DxfCurvePairs(const BSplineCurve& c)
{
    std::vector<std::pair<int, double>> pairs{{71, double(c.degree)}};
    for (double k : c.knots)
        pairs.emplace_back(40, k);
    for (size_t i = 0; i < c.weights.size(); ++i)
        pairs.emplace_back(41, c.weights[i]);
    for (const CadPoint& p : c.control) {
        pairs.emplace_back(10, p.x);
        pairs.emplace_back(20, p.y);
    }
    return pairs;
}

// Rows with points state the exact result; the others are compared with samples of the curve they
// were written from. A curve that cannot be evaluated must fall back to its control points instead
// of losing the shape.
TEST_F(DxfReaderTest, ASplineOfControlPointsOnlyBecomesPointsOnItsCurve)
{
    struct Case {
        const char* what;
        BSplineCurve curve;
        int flags;
        std::vector<CadPoint> points; // empty: only checked to lie on the curve
    };
    // A curve needs as many knots as control points plus degree plus one. The quadratic arc has 3
    // + 2 + 1 = 6, while the row with the wrong count has 4 for the same points. In the periodic
    // row the last two control points repeat the first two, which closes the curve. On the arc a
    // quarter of the way along, x = 0.375 * 1 + 0.0625 * 2 = 0.5 and y = 0.375 * 2 = 0.75.
    const Case cases[] = {
        {"a quadratic arc, four steps a span", {2, {0, 0, 0, 1, 1, 1}, {{0, 0}, {1, 2}, {2, 0}}, {}}, 8,
         {{0, 0}, {0.5, 0.75}, {1, 1}, {1.5, 0.75}, {2, 0}}},
        {"a line of degree 1 without knots, through its control points", {1, {}, {{0, 0}, {3, 1}, {5, -2}}, {}}, 0,
         {{0, 0}, {3, 1}, {5, -2}}},
        {"knots of the wrong count keep the control polygon", {2, {0, 0, 1, 1}, {{0, 0}, {1, 2}, {2, 0}}, {}}, 0,
         {{0, 0}, {1, 2}, {2, 0}}},
        {"a degree beyond reach keeps the control polygon", {40, {}, {{0, 0}, {1, 2}}, {}}, 0, {{0, 0}, {1, 2}}},
        {"a closed curve of periodic knots and wrapped control points",
         {2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}}, {}}, 11, {}},
        {"our own open spline without its fit points",
         InterpolateBSpline({{-10, -10}, {0, 5.5}, {10, -10}, {20, 7.75}, {30, 0}}, false), 8, {}},
        {"our own closed spline without its fit points",
         InterpolateBSpline({{50, 50}, {60, 70}, {70, 50}, {55, 40}}, true), 11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = Read(DxfSplineFile(DxfCurvePairs(c.curve), c.flags));
        ASSERT_EQ(doc->shapes.Count(), 1);
        const auto& spline = dynamic_cast<const CSpline&>(*doc->shapes.At(0));
        // Only bit 1 decides about closing; flags 11 contain it, flags 8 do not.
        EXPECT_EQ(spline.IsClosed(), (c.flags & 1) != 0);
        if (!c.points.empty()) {
            EXPECT_EQ(spline.points, c.points);
            continue;
        }
        // Four points a span of the curve; a closed shape does not repeat its start.
        std::vector<CadPoint> expected = c.curve.Sample(4);
        // There are as many spans as control points less the degree, and one sample more for the
        // end. The periodic row has 6 - 2 = 4 spans and so 17 samples, of which the closed shape
        // keeps 16.
        ASSERT_EQ(expected.size(), 4 * (c.curve.control.size() - size_t(c.curve.degree)) + 1);
        if (spline.IsClosed())
            expected.pop_back();
        // Compared without tolerance: the numbers survive the text exactly, so sampling the curve
        // that was read must give the same doubles.
        EXPECT_EQ(spline.points, expected);
        EXPECT_NE(spline.points.back(), spline.points.front());
    }
}

// A point is taken relative to the block's base, scaled, turned and then moved to the insertion
// point. The line's end (2, 0) less the base (1, 0) is (1, 0), scaled (2, 0), turned (0, 2) and
// moved to (10, 2). The block SELF adds one line for each level it is allowed to nest, which
// explains the total at the end.
TEST_F(DxfReaderTest, InsertPlacesTheBlockAndGroupsItsShapes)
{
    auto doc = Read(Dxf({"0:SECTION", "2:BLOCKS",
                         "0:BLOCK", "2:TICK", "10:1", "20:0", "0:LINE", "10:1", "20:0", "11:2", "21:0", "0:ENDBLK",
                         "0:BLOCK", "2:SELF", "0:LINE", "10:0", "20:0", "11:1", "21:0",
                         "0:INSERT", "2:SELF", "10:0", "20:0", "0:ENDBLK",
                         "0:ENDSEC",
                         "0:SECTION", "2:ENTITIES",
                         "0:INSERT", "2:TICK", "10:10", "20:0", "41:2", "42:2", "50:90",
                         "0:INSERT", "2:TICK", "10:0", "20:5",
                         "0:INSERT", "2:SELF", "10:0", "20:0",
                         "0:ENDSEC"}));
    // The block's base point goes to the insertion point; scale 2, turned 90 degrees.
    ASSERT_GE(doc->shapes.Count(), 2);
    const auto& turned = DxfLineAt(*doc, 0);
    ASSERT_EQ(turned.points.size(), 2u);
    // A tolerance is needed here, because the cosine of 90 degrees in doubles is not exactly zero.
    EXPECT_NEAR(turned.points[0].x, 10, 1e-12);
    EXPECT_NEAR(turned.points[0].y, 0, 1e-12);
    EXPECT_NEAR(turned.points[1].x, 10, 1e-12);
    EXPECT_NEAR(turned.points[1].y, 2, 1e-12);
    // Each INSERT of the file opens a new group, counted from 1, even when two place the same
    // block.
    EXPECT_EQ(doc->shapes.At(0)->group, 1);
    EXPECT_EQ(doc->shapes.At(1)->group, 2);
    // A block that places itself stops at the nesting limit.
    EXPECT_EQ(doc->shapes.Count(), 2 + MaxDxfInsertDepth);
}

// Pairs of a BLOCK with its base at zero and the given pairs inside.
void AppendDxfBlock(std::vector<std::string>& pairs, const std::string& name, const std::vector<std::string>& body)
{
    // With the base at zero, the insertion point alone is the offset of the shapes inside.
    pairs.insert(pairs.end(), {"0:BLOCK", "2:" + name, "10:0", "20:0"});
    pairs.insert(pairs.end(), body.begin(), body.end());
    pairs.emplace_back("0:ENDBLK");
}

// Gives `count` copies side by side at x = 0, 1, 2 and so on, without scale or angle. Placed in a
// block, they multiply whatever `name` holds by `count`.
std::vector<std::string> DxfInserts(const std::string& name, int count)
{
    std::vector<std::string> pairs;
    for (int i = 0; i < count; ++i)
        pairs.insert(pairs.end(), {"0:INSERT", "2:" + name, "10:" + std::to_string(i), "20:0"});
    return pairs;
}

// A file of the blocks, then an INSERT of `top` and a line after it.
std::string DxfInsertFile(const std::vector<std::string>& blocks, const std::string& top)
{
    std::vector<std::string> pairs{"0:SECTION", "2:BLOCKS"};
    pairs.insert(pairs.end(), blocks.begin(), blocks.end());
    pairs.insert(pairs.end(), {"0:ENDSEC", "0:SECTION", "2:ENTITIES", "0:INSERT", "2:" + top, "10:0", "20:0",
                               "0:LINE", "10:7", "20:7", "11:8", "21:8", "0:ENDSEC", "0:EOF"});
    std::string out;
    for (const std::string& p : pairs) {
        // Splits at the first colon, so a value may hold further colons. Every string needs at
        // least one: without it npos + 1 wraps to 0 and the whole string is written both as code
        // and as value.
        const size_t colon = p.find(':');
        out.append(p, 0, colon).append("\r\n").append(p, colon + 1).append("\r\n");
    }
    return out;
}

// Recognises the line that DxfInsertFile puts behind the INSERT; finding it shows that reading
// went on after the blocks were placed. Another kind of shape gives a null pointer and so false.
bool IsTheLineAfterTheInsert(const CStroke& s)
{
    const auto* line = dynamic_cast<const CLine*>(&s);
    return line && line->points == std::vector<CadPoint>{{7, 7}, {8, 8}};
}

// Counting shapes alone would not stop these files, since their blocks hold none. The INSERTs
// themselves have to use up the budget, whether they run in a circle or simply fan out.
TEST_F(DxfReaderTest, InsertsThatPlaceNothingStillCountAgainstTheBudget)
{
    // Four INSERTs of itself make four times as many at each level: 4, 16, 64 and so on down to
    // the nesting limit.
    std::vector<std::string> self;
    AppendDxfBlock(self, "SELF", DxfInserts("SELF", 4));

    std::vector<std::string> pair;
    AppendDxfBlock(pair, "A", DxfInserts("B", 4));
    AppendDxfBlock(pair, "B", DxfInserts("A", 4));

    // 100 to the fifth empty blocks, from a file of a few kilobytes.
    std::vector<std::string> fan;
    for (int level = 0; level < 5; ++level)
        AppendDxfBlock(fan, "F" + std::to_string(level), DxfInserts("F" + std::to_string(level + 1), 100));
    // The innermost block exists but is empty, so the last INSERTs do find their block and still
    // place nothing.
    AppendDxfBlock(fan, "F5", {});

    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"a block without shapes that places itself", DxfInsertFile(self, "SELF")},
        {"two blocks that place each other", DxfInsertFile(pair, "A")},
        {"a wide fan-out of empty blocks", DxfInsertFile(fan, "F0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        // Nothing to place, and still more INSERTs than a drawing could hold:
        // the file is refused, nothing read.
        EXPECT_FALSE(ReadDxfText(*doc, c.text));
        // Even the plain line after the INSERT is missing: a refusal leaves no part of the file in
        // the drawing.
        EXPECT_EQ(doc->shapes.Count(), 0);
    }
}

// The 10,000 polylines are fewer shapes than the 80,000 arcs another test reads whole, so it is
// their points that exceed what is allowed.
TEST_F(DxfReaderTest, CopiesOfALongPolylineBeyondThePointBudgetAreRefused)
{
    // One polyline of 2,000 vertices placed 10,000 times: 20 million points.
    std::vector<std::string> polyline{"0:POLYLINE", "66:1"};
    for (int i = 0; i < 2000; ++i)
        polyline.insert(polyline.end(), {"0:VERTEX", "10:" + std::to_string(i), "20:" + std::to_string(i % 7)});
    polyline.emplace_back("0:SEQEND");
    std::vector<std::string> blocks;
    AppendDxfBlock(blocks, "P0", polyline);
    // Each level places the one below ten times, so P1 holds 10 copies, P3 1,000 and P4 10,000.
    for (int level = 1; level <= 4; ++level)
        AppendDxfBlock(blocks, "P" + std::to_string(level), DxfInserts("P" + std::to_string(level - 1), 10));

    auto doc = NewDoc();
    EXPECT_FALSE(ReadDxfText(*doc, DxfInsertFile(blocks, "P4")));
    EXPECT_EQ(doc->shapes.Count(), 0);

    // A thousand copies, two million points, are placed, and the line after them.
    auto fits = NewDoc();
    // The text still defines P4, but nothing places it. Only what the INSERTs reach counts, not
    // what the blocks could hold.
    EXPECT_TRUE(ReadDxfText(*fits, DxfInsertFile(blocks, "P3")));
    ASSERT_EQ(fits->shapes.Count(), 1000 + 1);
    // The copies take the places 0 to 999, so the line that follows the INSERT must be at 1000.
    EXPECT_TRUE(IsTheLineAfterTheInsert(*fits->shapes.At(1000)));
}

// Blocks of arcs nested `levels` deep: "A0" holds eight arcs, each "A<k>"
// places "A<k-1>" ten times, and the file places the top block once.
std::string DxfNestedArcBlocksFile(int levels)
{
    // Eight arcs of 100 degrees, each starting 40 further on. The last runs from 280 to 380, past
    // a full turn.
    std::vector<std::string> arcs;
    for (int i = 0; i < 8; ++i)
        arcs.insert(arcs.end(), {"0:ARC", "10:" + std::to_string(i), "20:0", "40:1", "50:" + std::to_string(i * 40),
                                 "51:" + std::to_string(i * 40 + 100)});
    std::vector<std::string> blocks;
    AppendDxfBlock(blocks, "A0", arcs);
    // Every level multiplies by ten, so the file places 8 * 10^levels arcs: 80,000 for four levels
    // and 8,000,000 for six.
    for (int level = 1; level <= levels; ++level)
        AppendDxfBlock(blocks, "A" + std::to_string(level), DxfInserts("A" + std::to_string(level - 1), 10));
    return DxfInsertFile(blocks, "A" + std::to_string(levels));
}

// Six levels of nested arc blocks, a file of a few kilobytes, would place
// eight million arcs: far more than a drawing holds. The file is refused with
// a message, and the drawing and the header extents stay as they were. Four
// levels, 80,000 arcs, are read whole.
TEST_F(DxfReaderTest, NestedArcBlocksBeyondWhatADrawingHoldsAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Writes the bytes without text translation, so the line ends stay as built, and returns the
    // full path. The file goes away with `dir`.
    auto write = [&dir](const char* name, const std::string& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(text.data(), qint64(text.size())) == qint64(text.size()));
        return path;
    };
    // The header and the layer table stand before the blocks, so the reader meets them before the
    // INSERT that is too much. Extents or a layer name applied too early would show in the checks
    // below.
    const std::string header = Dxf({"0:SECTION", "2:HEADER", "9:$EXTMIN", "10:0", "20:0", "9:$EXTMAX", "10:100",
                                    "20:50", "0:ENDSEC", "0:SECTION", "2:TABLES", "0:TABLE", "2:LAYER", "0:LAYER",
                                    "2:WALL", "62:1", "0:ENDTAB", "0:ENDSEC"});
    const std::string deep = header + DxfNestedArcBlocksFile(6);
    // The file is small, so its size cannot be the reason for the refusal; only what it would
    // expand to can.
    EXPECT_LT(deep.size(), 5000u);
    const QString deepPath = write("deep.dxf", deep);

    auto doc = NewDoc();
    // Something the document held before the read, which a refused file must leave untouched.
    AddLine(*doc, 3, {{1, 2}, {3, 4}});
    QString error;
    EXPECT_FALSE(ReadDxf(*doc, deepPath, &error));
    EXPECT_EQ(error.toStdString(),
              QStringLiteral("DXFファイルはブロックの挿入で作られる図形が多すぎるため、読み込めません: %1")
                  .arg(deepPath)
                  .toStdString());
    ASSERT_EQ(doc->shapes.Count(), 1);
    EXPECT_EQ(DxfLineAt(*doc, 0).points, (std::vector<CadPoint>{{1, 2}, {3, 4}}));
    // Layer 0 keeps the name of a new document instead of taking WALL, and the paper keeps its
    // width.
    EXPECT_EQ(doc->layers.GetLayer(0)->exportName, QStringLiteral("0"));
    EXPECT_EQ(doc->paper.width, 594.0);
    // Still zero from the reset in SetUp, not the (100, 50) of the refused header, so the next
    // file without a header is not moved by it.
    EXPECT_EQ(DxfLastHeaderExtents().max, (CadPoint{0, 0}));

    auto read = NewDoc();
    EXPECT_TRUE(ReadDxf(*read, write("four.dxf", DxfNestedArcBlocksFile(4)), &error));
    // The arcs and the one line that DxfInsertFile adds after them.
    EXPECT_EQ(read->shapes.Count(), 80'000 + 1);
}

// Pricing the INSERTs is all the work a refusal takes: each block is priced
// once at the one level it sits, and nothing is copied.
TEST_F(DxfReaderTest, ARefusedInsertPricesEachBlockOnceAndCopiesNothing)
{
    // Builds the blocks directly instead of through a file, so that the expander's own counters
    // can be read.
    DxfBlockList blocks;
    auto arcs = std::make_unique<DxfBlock>();
    arcs->name = "A0";
    for (int i = 0; i < 8; ++i) {
        auto arc = std::make_unique<CArc>(0, 0, 1, 0);
        arc->radius = 1;
        arc->arcFlag = 1;
        arc->endAngle = 1 + i;
        arcs->shapes.push_back(std::move(arc));
    }
    // The list takes over the block; `arcs` is empty from here on.
    blocks.Add(std::move(arcs));
    for (int level = 1; level <= 6; ++level) {
        auto block = std::make_unique<DxfBlock>();
        block->name = "A" + std::to_string(level);
        for (int i = 0; i < 10; ++i)
            block->inserts.push_back(DxfInsert{"A" + std::to_string(level - 1), {double(i), 0}, 1.0, 1.0, 0.0});
        blocks.Add(std::move(block));
    }

    DxfInsertExpander refusing(blocks);
    EXPECT_TRUE(refusing.Expand(DxfInsert{"A6", {}, 1.0, 1.0, 0.0}).empty()); // eight million arcs
    EXPECT_TRUE(refusing.Refused());
    // One price for each of A0 to A6, although a million paths lead from A6 down to A0. Without
    // keeping the prices, the work would grow tenfold with every level.
    EXPECT_EQ(refusing.CostsWorkedOut(), 7u);
    // A refused INSERT takes nothing from the budget, yet the refusal lasts: the next call asks
    // for only eight arcs and still gets none.
    EXPECT_EQ(refusing.Left().items, DxfInsertBudget{}.items);
    EXPECT_TRUE(refusing.Expand(DxfInsert{"A0", {}, 1.0, 1.0, 0.0}).empty()) << "refused for the rest of the file";

    // A second expander over the same blocks starts with a full budget of its own; the refusal
    // belongs to the expander, not to the blocks.
    DxfInsertExpander placing(blocks);
    EXPECT_EQ(placing.Expand(DxfInsert{"A4", {}, 1.0, 1.0, 0.0}).size(), 80'000u);
    EXPECT_FALSE(placing.Refused());
    // The INSERTs count the outer one too: 1 + 10 + 100 + 1,000 + 10,000 = 11,111.
    EXPECT_EQ(placing.Left().items, DxfInsertBudget{}.items - 80'000 - 11'111); // arcs and INSERTs
}

// The inner placement applies first, then the outer. The circle's centre (1, 0) is scaled and
// turned to (0, 2) and moved to (10, 2) inside OUTER. The first OUTER moves it to (110, 2); the
// second turns it to (-10, -2) and moves it to (190, -2).
TEST_F(DxfReaderTest, NestedInsertsComposeTheirPlacements)
{
    auto doc = Read(Dxf({"0:SECTION", "2:BLOCKS",
                         "0:BLOCK", "2:INNER", "10:0", "20:0", "0:CIRCLE", "10:1", "20:0", "40:1", "0:ENDBLK",
                         "0:BLOCK", "2:OUTER", "10:0", "20:0", "0:LINE", "10:0", "20:0", "11:1", "21:0",
                         "0:INSERT", "2:INNER", "10:10", "20:0", "41:2", "42:2", "50:90",
                         "0:INSERT", "2:MISSING", "10:0", "20:0", "0:ENDBLK",
                         // A second block of the same name: the first one counts.
                         "0:BLOCK", "2:OUTER", "10:0", "20:0", "0:LINE", "10:5", "20:5", "11:6", "21:6", "0:ENDBLK",
                         "0:ENDSEC",
                         "0:SECTION", "2:ENTITIES",
                         "0:LINE", "10:0", "20:0", "11:0", "21:1",
                         "0:INSERT", "2:OUTER", "10:100", "20:0",
                         "0:INSERT", "2:OUTER", "10:200", "20:0", "50:180",
                         "0:ENDSEC"}));
    // One line of the file itself, then a line and a circle for each OUTER. The INSERT of MISSING
    // adds nothing and does not stop its neighbours.
    ASSERT_EQ(doc->shapes.Count(), 5);
    // The block's own shapes first, then those of the blocks it places.
    const auto& line = DxfLineAt(*doc, 1);
    // These points come from the first OUTER; the second definition would give (105, 5) and (106,
    // 6).
    EXPECT_EQ(line.points, (std::vector<CadPoint>{{100, 0}, {101, 0}}));
    const auto& circle = dynamic_cast<const CArc&>(*doc->shapes.At(2));
    EXPECT_NEAR(circle.centre.x, 110, 1e-12);
    EXPECT_NEAR(circle.centre.y, 2, 1e-12);
    EXPECT_DOUBLE_EQ(circle.radius, 2);
    const auto& turnedCircle = dynamic_cast<const CArc&>(*doc->shapes.At(4));
    EXPECT_NEAR(turnedCircle.centre.x, 190, 1e-12);
    EXPECT_NEAR(turnedCircle.centre.y, -2, 1e-12);
    // Every INSERT is a group of its own, whatever it nests.
    const int groups[] = {0, 1, 1, 2, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc->shapes.At(i)->group, groups[i]) << i;
}

TEST_F(DxfReaderTest, HeaderExtentsGiveTheScaleEstimateForDimensionDefaults)
{
    // The estimate depends on the unit factor, so it is fixed before the header is read.
    SetDxfUnitFactor(1.0);
    // Ratios 1200 / 594 = 2.0202 and 800 / 420 = 1.9048: the estimate is 5.
    Read(Dxf({"0:SECTION", "2:HEADER", "9:$EXTMIN", "10:0", "20:0", "9:$EXTMAX", "10:1200", "20:800", "9:$DIMEXO",
              "40:1.0", "9:$DIMEXE", "40:2.5", "9:$DIMTXT", "40:3.5", "9:$DIMDEC", "70:2", "9:$DIMAUNIT", "70:3",
              "0:ENDSEC"}));
    // Refers to the library state, not to the document, which is already gone at this point.
    const DxfDefaults& def = DxfLibraryDefaults();
    // The extension distances are divided by the estimate: 1.0 / 5 = 0.2 and 2.5 / 5 = 0.5. The
    // text height below is taken over undivided.
    EXPECT_DOUBLE_EQ(def.subBlk, 0.2);
    EXPECT_DOUBLE_EQ(def.subExt, 0.5);
    EXPECT_EQ(def.textYSize, 3.5);
    EXPECT_EQ(def.textLDigit, 2);
    EXPECT_EQ(def.textAUnit, 1);
    EXPECT_EQ(DxfLastHeaderExtents().max, (CadPoint{1200, 800}));
}

// The name "3" is one the drawing already has and keeps its own layer. WALL is unknown and gets a
// free one, layer 0, although it comes first in the table.
TEST_F(DxfReaderTest, LayerTableKeepsKnownNamesAndGivesOthersFreeLayers)
{
    auto doc = Read(Dxf({"0:SECTION", "2:TABLES", "0:TABLE", "2:LAYER", "70:2",
                         "0:LAYER", "2:WALL", "70:64", "62:-5", "6:HIDDEN",
                         "0:LAYER", "2:3", "70:64", "62:6", "6:CONTINUOUS",
                         "0:ENDTAB", "0:ENDSEC",
                         "0:SECTION", "2:ENTITIES",
                         "0:LINE", "8:WALL", "10:0", "20:0", "11:1", "21:1",
                         "0:LINE", "8:3", "10:0", "20:0", "11:1", "21:1",
                         "0:ENDSEC"}));
    const CLayer& wall = *doc->layers.GetLayer(0);
    EXPECT_EQ(wall.exportName, QStringLiteral("WALL"));
    EXPECT_EQ(wall.dependLineTypeId, 5); // the dashed blue line type
    EXPECT_EQ(wall.state, 0);            // a negative colour: switched off
    EXPECT_EQ(doc->layers.GetLayer(3)->dependLineTypeId, 3);
    // Entities find their layer through the name in the file, so the line on WALL follows it to
    // layer 0.
    EXPECT_EQ(doc->shapes.At(0)->GetProperty(PropLayer), 0);
    EXPECT_EQ(doc->shapes.At(1)->GetProperty(PropLayer), 3);
    // Names are fitted into the existing layers; the table adds none.
    EXPECT_EQ(doc->layers.GetCount(), 256);
}

// The folder does not exist, so opening fails before a pair is read. Only the presence of a
// message is checked, not its wording.
TEST_F(DxfReaderTest, AFileThatCannotBeOpenedFails)
{
    auto doc = NewDoc();
    QString error;
    EXPECT_FALSE(ReadDxf(*doc, QStringLiteral("/nonexistent/folder/drawing.dxf"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(doc->shapes.Count(), 0);
}

// Uses the bounding box, which every kind of shape can extend, instead of looking into each class.
// An empty box counts as finite, because a shape that added no point has no coordinates to judge.
bool DxfShapeFinite(const CStroke& s)
{
    CadBox box;
    s.ExtendBox(box);
    return box.IsEmpty() || (std::isfinite(box.minX) && std::isfinite(box.maxX) && std::isfinite(box.minY)
                             && std::isfinite(box.maxY));
}

// A damaged copy may be refused or read in part; both are accepted, and the result of the read is
// ignored. What counts is that the reader returns and leaves no infinite or undefined number in
// shapes, paper or origin.
TEST_F(DxfReaderTest, DamagedCopiesEndCleanly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto source = NewDoc();
    AddEveryKind(*source);
    const QString path = dir.filePath(QStringLiteral("valid.dxf"));
    ASSERT_TRUE(WriteDxf(*source, path));
    // The INSERT goes in just before the end of the last section. The search relies on the exact
    // bytes the writer ends with; if they change, find gives npos and insert throws.
    std::string valid = ReadAll(path);
    // An INSERT too, so that damaged blocks and inserts are walked as well.
    valid.insert(valid.find("  0\r\nENDSEC\r\n  0\r\nEOF"),
                 Dxf({"0:INSERT", "2:*D1", "10:1", "20:2", "41:3", "42:-1", "50:30"}));

    TestBytes::ForEachDamagedCopy(QByteArray::fromStdString(valid), 3000, [](const QByteArray& copy) {
        // Damaged extents from one copy would otherwise shift the next, and a failure could not be
        // repeated from its copy alone.
        ResetDxfLibraryState();
        auto doc = NewDoc();
        ReadDxfText(*doc, std::string_view(copy.constData(), size_t(copy.size())));
        // A failed ASSERT leaves only this lambda, so the checks after it are skipped for this
        // copy.
        for (const auto& s : doc->shapes.Shapes())
            ASSERT_TRUE(DxfShapeFinite(*s));
        ASSERT_TRUE(std::isfinite(doc->paper.width) && std::isfinite(doc->paper.height));
        ASSERT_TRUE(std::isfinite(doc->fieldOriginPoint.x) && std::isfinite(doc->fieldOriginPoint.y));
    });
}

} // namespace
