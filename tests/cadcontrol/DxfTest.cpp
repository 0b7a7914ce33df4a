/*
 * Checks the DXF writer from three sides: the exact text of a written file, a round trip through
 * ReadDxf, and the outside readers ezdxf and GDAL. A test builds a document with NewDoc and
 * helpers such as AddLine or AddEveryKind, writes it into the fixture's temporary folder, then
 * inspects either the group code and value pairs of the text or the shapes a reader makes of it.
 * The unit factor and the last header extents are reached through free functions and belong to no
 * document, so the fixture resets the library state around a test. Scale, origins and unit factor
 * must be set before the write, because the coordinates in the file depend on them.
 */
#include "DxfTestDrawing.h"

#include "cadcontrol/formats/CadFormats.h"
#include "cadcontrol/formats/DxfLibraryState.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "IndependentReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

using namespace Brindle;
using namespace DxfTestDrawing;

namespace {

// GoogleTest builds a new fixture object for each test, so tests share no files. What they could
// share is the library's own state, which is why it is reset on both sides of a test.
class DxfWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting here as well as in TearDown makes a test independent of what ran earlier in
        // the process, including code that does not use this fixture.
        ResetDxfLibraryState();
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override { ResetDxfLibraryState(); }

    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    // Writes the drawing and returns the file's text.
    std::string Write(const CFerruleWinDoc& doc, const char* name = "out.dxf")
    {
        // EXPECT rather than ASSERT, because ASSERT macros return without a value and so compile
        // only in functions returning void. After a failed write the test therefore goes on with
        // whatever ReadAll gives for the path.
        EXPECT_TRUE(WriteDxf(doc, Path(name)));
        return ReadAll(Path(name));
    }

    // Its destructor removes the folder with its contents. Paths from Path() are therefore of use
    // only while the test runs.
    QTemporaryDir dir_;
};

// With LF line ends, as a golden text is easier to read; the file has CR LF.
std::string DxfWithCrLf(std::string_view text)
{
    // Puts a CR before each LF without looking at what precedes it, so the input must hold bare
    // LFs; text that already had CR LF would come out as CR CR LF.
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// Fixes the file byte for byte up to the start of the entities. A change to a table, a default
// value or the padding of a number shows up here first. The handles (code 5, hexadecimal) run from
// 1 to E through the tables, and $HANDSEED holds F, the next free one; adding a table record
// shifts those after it and the seed with them.
TEST_F(DxfWriterTest, HeaderAndTablesOfASmallDrawing)
{
    auto doc = NewDoc();
    AddLine(*doc, 0, {{-10, -10}, {10, 10}});
    const std::string text = Write(*doc);

    // The raw literal is interrupted where a line type's description holds bytes written as \x
    // escapes, since a raw string would keep the backslash as text. The compiler joins the
    // adjacent literals into one string before the call.
    const std::string expected = DxfWithCrLf(R"(  0
SECTION
  2
HEADER
  9
$DWGCODEPAGE
  3
ANSI_932
  9
$ACADVER
  1
AC1015
  9
$HANDSEED
  5
F
  9
$INSBASE
 10
0.0
 20
0.0
  9
$EXTMIN
 10
-10.000000
 20
-10.000000
  9
$EXTMAX
 10
10.000000
 20
10.000000
  9
$LIMMIN
 10
-297.000000
 20
-210.000000
  9
$LIMMAX
 10
297.000000
 20
210.000000
  9
$PEXTMIN
 10
-297.000000
 20
-210.000000
 30
0.0
  9
$PEXTMAX
 10
297.000000
 20
210.000000
 30
0.0
  9
$TEXTSIZE
 40
200.000000
  9
$TEXTSTYLE
  7
STANDARD
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
VPORT
  5
1
330
0
100
AcDbSymbolTable
 70
   2
  0
VPORT
  5
2
330
1
100
AcDbSymbolTableRecord
100
AcDbViewportTableRecord
  2
*ACTIVE
 70
   0
 10
0.0
 20
0.0
 11
1.0
 21
1.0
 12
133.704061
 22
73.599415
 13
0.0
 23
0.0
 14
10.0
 24
10.0
 15
10.0
 25
10.0
 16
0.0
 26
0.0
 36
1.0
 17
0.0
 27
0.0
 37
0.0
 40
105.004406
 41
1.818328
 42
50.0
 43
0.0
 44
0.0
 50
0.0
 51
0.0
 71
   0
 72
 100
 73
   1
 74
   0
 75
   0
 76
   0
 77
   0
 78
   0
  0
ENDTAB
  0
TABLE
  2
LTYPE
  5
3
330
0
100
AcDbSymbolTable
 70
   5
  0
LTYPE
  5
4
330
3
100
AcDbSymbolTableRecord
100
AcDbLinetypeTableRecord
  2
CONTINUOUS
 70
  64
  3
Solid line
 72
  65
 73
   0
 40
0.0
  0
LTYPE
  5
5
330
3
100
AcDbSymbolTableRecord
100
AcDbLinetypeTableRecord
  2
HIDDEN
 70
  64
  3
------------------------
 72
  65
 73
   2
 40
12.6
 49
8.4
 49
-4.2
  0
LTYPE
  5
6
330
3
100
AcDbSymbolTableRecord
100
AcDbLinetypeTableRecord
  2
DOT
 70
  64
  3
)"
                                              "\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5"
                                              "\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5\xA5"
                                              R"(
 72
  65
 73
   2
 40
8.0
 49
6.0
 49
-2.0
  0
LTYPE
  5
7
330
3
100
AcDbSymbolTableRecord
100
AcDbLinetypeTableRecord
  2
DASHDOT
 70
  64
  3
)"
                                              "--\xA5--\xA5--\xA5--\xA5--\xA5--\xA5--\xA5--"
                                              R"(
 72
  65
 73
   4
 40
50.5
 49
30.0
 49
-9.0
 49
2.5
 49
-9.0
  0
LTYPE
  5
8
330
3
100
AcDbSymbolTableRecord
100
AcDbLinetypeTableRecord
  2
DIVIDE
 70
  64
  3
)"
                                              "--\xA5\xA5--\xA5\xA5--\xA5\xA5--\xA5\xA5--\xA5\xA5--"
                                              R"(
 72
  65
 73
   6
 40
58.0
 49
30.0
 49
-9.0
 49
2.5
 49
-5.0
 49
2.5
 49
-9.0
  0
ENDTAB
  0
TABLE
  2
LAYER
  5
9
330
0
100
AcDbSymbolTable
 70
 256
  0
LAYER
  5
A
330
9
100
AcDbSymbolTableRecord
100
AcDbLayerTableRecord
  2
0
 70
  64
 62
   3
  6
CONTINUOUS
  0
ENDTAB
  0
TABLE
  2
STYLE
  5
B
330
0
100
AcDbSymbolTable
 70
   1
  0
STYLE
  5
C
330
B
100
AcDbSymbolTableRecord
100
AcDbTextStyleTableRecord
  2
STANDARD
 70
  64
 40
0.0
 41
1.0
 50
0.0
 71
   0
 42
0.2
  3
TXT
  4
BIGFONT
  0
ENDTAB
  0
TABLE
  2
VIEW
  5
D
330
0
100
AcDbSymbolTable
 70
   0
  0
ENDTAB
  0
TABLE
  2
UCS
  5
E
330
0
100
AcDbSymbolTable
 70
   0
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
ENTITIES
)");
    // The expected text stops after the name of the ENTITIES section, so only that much of the
    // file is compared. A shorter file ends the test here with the two sizes.
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // Every line ends in CR LF, and the file in the pair 0:EOF.
    size_t lf = 0, crlf = 0;
    // Counts LFs and, separately, those with a CR just before them; one bare LF makes the totals
    // differ. The test i > 0 keeps a leading LF from reading before the string.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            ++lf;
            crlf += i > 0 && text[i - 1] == '\r';
        }
    EXPECT_EQ(lf, crlf);
    EXPECT_TRUE(text.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    EXPECT_EQ(text.find("BLOCKS"), std::string::npos); // no dimension line, no blocks
}

// The LAYER entries of a written file: name, colour and line type.
struct DxfLayerEntry {
    // The defaults show in a failure message when an entry lacks the pair: an empty name or line
    // type, or colour 0.
    std::string name;
    int color = 0;
    std::string lineType;
    // Lets EXPECT_EQ compare whole vectors of entries, which checks their number and order along
    // with the fields.
    friend bool operator==(const DxfLayerEntry&, const DxfLayerEntry&) = default;
};

// The LAYER table's count and entries, by group code.
std::pair<int, std::vector<DxfLayerEntry>> DxfLayerTableOf(const std::string& text)
{
    // Walks the pairs as a small state machine: outside the table, in its head, then in its
    // entries. The head has to be told apart because code 70 occurs in both, as the count in the
    // head and as flags in an entry.
    const auto pairs = Pairs(text);
    // Stays -1 when no LAYER table or no count is found, so a missing table cannot pass for an
    // empty one.
    int count = -1;
    std::vector<DxfLayerEntry> entries;
    bool inTable = false;
    bool inHead = false;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [code, value] = pairs[i];
        // The table is known by the pair 2:LAYER directly after 0:TABLE. A layer that happens to
        // be named LAYER also gives 2:LAYER, but follows a different pair.
        if (code == 2 && value == "LAYER" && i > 0 && pairs[i - 1].second == "TABLE") {
            inTable = inHead = true;
        } else if (inTable && code == 0) {
            // Leaving at ENDTAB keeps the names and line types of later tables out of the last
            // entry.
            if (value == "ENDTAB")
                break;
            // The first pair with code 0 after the head closes it, so an entry's 70, which is 64
            // in the golden text, does not overwrite the count.
            inHead = false;
            if (value == "LAYER")
                entries.emplace_back();
        } else if (inHead && code == 70) {
            count = DxfPairReader::ParseInt(value);
        } else if (inTable && !inHead && !entries.empty()) {
            // Codes other than 2, 62 and 6, such as the handle and the subclass markers, are
            // passed over.
            DxfLayerEntry& e = entries.back();
            if (code == 2)
                e.name = value;
            else if (code == 62)
                e.color = DxfPairReader::ParseInt(value);
            else if (code == 6)
                e.lineType = value;
        }
    }
    return {count, entries};
}

// Two rules meet here: a layer gets an entry when a shape sits on it, and an export name is listed
// once. The count in the table's head is 256 in each case, however few entries follow.
TEST_F(DxfWriterTest, LayerTableListsLayersWithShapesOnceByExportName)
{
    struct Case {
        const char* what;
        std::function<void(CFerruleWinDoc&)> build;
        std::vector<DxfLayerEntry> entries;
    };
    const Case cases[] = {
        {"a layer without shapes has no entry",
         [](CFerruleWinDoc& d) { AddLine(d, 2, {{0, 0}, {1, 1}}); },
         {{"2", 3, "CONTINUOUS"}}},
        {"two layers of one export name with shapes give one entry",
         [](CFerruleWinDoc& d) {
             d.layers.GetLayer(3)->exportName = QStringLiteral("WALL");
             d.layers.GetLayer(7)->exportName = QStringLiteral("WALL");
             AddLine(d, 7, {{0, 0}, {1, 1}});
             AddLine(d, 3, {{0, 0}, {1, 1}});
         },
         {{"WALL", 3, "CONTINUOUS"}}},
        {"a layer whose name twin has no shapes is written at its own turn",
         [](CFerruleWinDoc& d) {
             // Layer 9 now shares the name 3 with layer 3, which has no shapes. Layer 3 must be
             // skipped without using up the name, or layer 9 would lose its entry and its shapes
             // would refer to a layer the table lacks.
             d.layers.GetLayer(9)->exportName = QStringLiteral("3");
             AddLine(d, 9, {{0, 0}, {1, 1}});
         },
         {{"3", 3, "CONTINUOUS"}}},
        {"colour and line type come from the layer's line type",
         [](CFerruleWinDoc& d) {
             d.layers.GetLayer(1)->SetDependLinetypeId(5); // dashed, blue
             d.layers.GetLayer(2)->SetDependLinetypeId(6); // dash-dot
             d.layers.GetLayer(3)->SetDependLinetypeId(4); // dotted
             d.layers.GetLayer(4)->SetDependLinetypeId(7); // dash-dot-dot
             // The layers need a shape as well as a line type, since an empty layer is left out of
             // the table.
             for (int layer = 1; layer <= 4; ++layer)
                 AddLine(d, layer, {{0, 0}, {1, 1}});
         },
         {{"1", 5, "HIDDEN"}, {"2", 5, "DASHDOT"}, {"3", 5, "DOT"}, {"4", 5, "DIVIDE"}}},
    };
    // Each case writes a fresh document to the same out.dxf, so this also relies on a write
    // replacing an existing file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = NewDoc();
        c.build(*doc);
        const auto [count, entries] = DxfLayerTableOf(Write(*doc));
        EXPECT_EQ(count, 256);
        EXPECT_EQ(entries, c.entries);
    }
}

TEST_F(DxfWriterTest, ShapesByLayerWriteTheLineTypeOfTheirLayer)
{
    auto doc = NewDoc();
    doc->layers.GetLayer(2)->SetDependLinetypeId(5);
    // Line type -1 makes the shape follow its layer, so it is written as HIDDEN from the layer's
    // id 5. The next line has id 4 of its own and gives DOT, yet keeps the layer's colour 5.
    AddLine(*doc, 2, {{0, 0}, {1, 1}}, false, -1);
    AddLine(*doc, 2, {{0, 0}, {1, 1}}, false, 4); // its own line type
    const auto pairs = Pairs(Write(*doc));
    std::vector<std::pair<std::string, std::string>> styles; // (6, 62) of each POLYLINE
    // Relies on the order of the pairs in a POLYLINE: the line type comes two pairs after the 0
    // pair and the colour three. A pair inserted before them moves these offsets. Values keep
    // their padding, hence "   5" in the expected result.
    for (size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].first == 0 && pairs[i].second == "POLYLINE")
            styles.emplace_back(pairs[i + 2].second, pairs[i + 3].second);
    EXPECT_EQ(styles, (std::vector<std::pair<std::string, std::string>>{{"HIDDEN", "   5"}, {"DOT", "   5"}}));
}

// The file holds scale * (paper point - paper origin) / unit factor + field origin. For the third
// point's y that is 500 * (250.125 + 4.25) / 1000 + 98765.4321 = 127.1875 + 98765.4321 =
// 98892.6196.
TEST_F(DxfWriterTest, EntityCoordinatesAreRealWorldAndReadBackExactly)
{
    auto doc = NewDoc();
    doc->nextScale = 500;
    doc->paperOriginPoint = {3.5, -4.25};
    doc->fieldOriginPoint = {-12345.678, 98765.4321};
    SetDxfUnitFactor(1000.0);
    const std::vector<CadPoint> points = {{0.1, 0.2}, {-123.456789, 7.0 / 3.0}, {1e-7, 250.125}};
    AddLine(*doc, 0, points);
    const std::string text = Write(*doc);

    std::vector<double> xs, ys;
    const auto pairs = Pairs(text);
    // X and Y stand two and three pairs after the VERTEX pair, so this depends on the writer's
    // order of pairs too.
    for (size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].second == "VERTEX") {
            xs.push_back(DxfPairReader::ParseReal(pairs[i + 2].second));
            ys.push_back(DxfPairReader::ParseReal(pairs[i + 3].second));
        }
    ASSERT_EQ(xs.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Exact equality is meant. The expression has to repeat the writer's order of operations,
        // as another grouping may round differently in the last bit, and the number text must
        // carry enough digits to give back the same double, which six decimals would not.
        EXPECT_EQ(xs[i], 500.0 * (points[i].x - 3.5) / 1000.0 + -12345.678);
        EXPECT_EQ(ys[i], 500.0 * (points[i].y - -4.25) / 1000.0 + 98765.4321);
    }
    // The header's computed reals stay in "%f".
    EXPECT_NE(text.find("  9\r\n$TEXTSIZE\r\n 40\r\n100.000000\r\n"), std::string::npos);
}

TEST_F(DxfWriterTest, AFailedWriteReturnsFalseAndLeavesNoFile)
{
    // Two ways to fail are tried: a target in a folder that does not exist, and a target whose
    // name is taken by a folder.
    auto doc = NewDoc();
    AddLine(*doc, 0, {{0, 0}, {1, 1}});
    EXPECT_FALSE(WriteDxf(*doc, Path("missing/out.dxf")));
    EXPECT_FALSE(QFileInfo::exists(Path("missing/out.dxf")));

    // A target the system refuses to replace (here a folder of that name)
    // stays as it was, and no temporary file is left beside it.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("taken.dxf")));
    // The folder must exist before this call; without it the path would be an ordinary free name
    // and the write would have no reason to fail. That is why mkdir is asserted.
    EXPECT_FALSE(WriteDxf(*doc, Path("taken.dxf")));
    EXPECT_TRUE(QFileInfo(Path("taken.dxf")).isDir());
    // QDir::Files leaves out the folder taken.dxf itself, so the list expected is empty.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{});
}

// Which layer's export name a shape sits on.
QString DxfLayerNameOf(const CFerruleWinDoc& doc, const CStroke& s)
{
    // Looks up the layer by the number stored in the shape and returns its name. Comparing names
    // lets shapes of two documents match even where their layer numbers differ.
    return doc.layers.GetLayer(s.GetProperty(PropLayer))->GetExportName();
}

// A DXF pair is two lines, a code and a value, so a line break inside a value would shift the
// pairs after it. Each break character becomes one space: "A\nB" turns into "A B", and the CR LF
// in the text into two spaces.
TEST_F(DxfWriterTest, LineBreaksInTextsCannotBreakThePairs)
{
    auto doc = NewDoc();
    doc->layers.GetLayer(1)->exportName = QStringLiteral("A\nB");
    CText& text = Add<CText>(*doc, 1);
    text.text = QStringLiteral("一行目\r\n二行目");
    text.height = 3;
    const std::string written = Write(*doc);
    EXPECT_NE(written.find("A B\r\n"), std::string::npos);

    auto read = NewDoc();
    // Reads the file Write made under its default name. The Japanese text also has to survive the
    // code page ANSI_932 that the header declares.
    ASSERT_TRUE(ReadDxf(*read, Path("out.dxf")));
    ASSERT_EQ(read->shapes.Count(), 1);
    EXPECT_EQ(static_cast<const CText&>(*read->shapes.At(0)).text, QStringLiteral("一行目  二行目"));
    EXPECT_EQ(DxfLayerNameOf(*read, *read->shapes.At(0)), QStringLiteral("A B"));
}

// Compares what the kinds have in common first, then the fields of the kind found by dynamic_cast.
// A kind without a branch gets the common checks alone. The failed ASSERTs leave this function but
// not the calling test.
void ExpectSameDxfShape(const CFerruleWinDoc& wdoc, const CStroke& w, const CFerruleWinDoc& rdoc, const CStroke& r)
{
    // A closed spline also takes the CSpline branch below, which compares points alone, so the
    // difference between open and closed must be settled here. Together with the stroke type this
    // makes the static_casts of r valid.
    ASSERT_EQ(typeid(w) == typeid(CClosedSpline), typeid(r) == typeid(CClosedSpline));
    ASSERT_EQ(w.GetStrokeType(), r.GetStrokeType());
    EXPECT_EQ(DxfLayerNameOf(wdoc, w), DxfLayerNameOf(rdoc, r));
    EXPECT_EQ(w.GetProperty(PropLineType), r.GetProperty(PropLineType));
    // Angles are converted on the way out and back, which can cost the last bits; coordinates are
    // not, and are compared exactly.
    constexpr double angleTolerance = 1e-12;
    if (const auto* a = dynamic_cast<const CLine*>(&w)) {
        const auto& b = static_cast<const CLine&>(r);
        EXPECT_EQ(a->points, b.points);
        EXPECT_EQ(a->closed, b.closed);
    } else if (const auto* a = dynamic_cast<const CArc*>(&w)) {
        const auto& b = static_cast<const CArc&>(r);
        EXPECT_EQ(a->centre, b.centre);
        EXPECT_EQ(a->radius, b.radius);
        EXPECT_EQ(a->arcFlag, b.arcFlag);
        EXPECT_NEAR(a->startAngle, b.startAngle, angleTolerance);
        EXPECT_NEAR(a->endAngle, b.endAngle, angleTolerance);
    } else if (const auto* a = dynamic_cast<const CEllipse*>(&w)) {
        const auto& b = static_cast<const CEllipse&>(r);
        EXPECT_EQ(a->centre, b.centre);
        EXPECT_EQ(a->openFlag, b.openFlag);
        EXPECT_NEAR(a->angleO, b.angleO, angleTolerance);
        // DXF stores an ellipse as a vector for the major axis and a ratio for the minor one. The
        // radii are computed again from these on reading, so unlike a circle's radius they get a
        // tolerance.
        EXPECT_NEAR(a->radiusA, b.radiusA, 1e-12);
        EXPECT_NEAR(a->radiusB, b.radiusB, 1e-12);
        EXPECT_NEAR(a->startAngle, b.startAngle, angleTolerance);
        EXPECT_NEAR(a->endAngle, b.endAngle, angleTolerance);
    } else if (const auto* a = dynamic_cast<const CSpline*>(&w)) {
        EXPECT_EQ(a->points, static_cast<const CSpline&>(r).points);
    } else if (const auto* a = dynamic_cast<const CText*>(&w)) {
        const auto& b = static_cast<const CText&>(r);
        EXPECT_EQ(a->text, b.text);
        EXPECT_EQ(a->org, b.org);
        EXPECT_EQ(a->height, b.height);
        EXPECT_EQ(a->width, b.width);
        EXPECT_EQ(a->position, b.position);
        EXPECT_NEAR(a->angle, b.angle, angleTolerance);
    } else if (const auto* a = dynamic_cast<const CPulloutLine*>(&w)) {
        const auto& b = static_cast<const CPulloutLine&>(r);
        EXPECT_EQ(a->leader, b.leader);
        EXPECT_EQ(a->strings, b.strings);
        EXPECT_EQ(a->textHeight, b.textHeight);
        EXPECT_EQ(a->textWidth, b.textWidth);
    } else if (const auto* a = dynamic_cast<const CSizeLine*>(&w)) {
        const auto& b = static_cast<const CSizeLine&>(r);
        EXPECT_EQ(a->p, b.p);
        EXPECT_EQ(a->text.text, b.text.text);
        EXPECT_EQ(a->text.org, b.text.org);
        EXPECT_EQ(a->text.height, b.text.height);
    }
}

TEST_F(DxfWriterTest, RoundTripThroughOurReaderGivesTheSameShapes)
{
    auto written = NewDoc();
    written->nextScale = 1; // with u 1 the file holds the paper coordinates themselves
    SetDxfUnitFactor(1.0);
    AddEveryKind(*written);
    ASSERT_TRUE(WriteDxf(*written, Path("round.dxf")));

    auto read = NewDoc();
    QString error;
    ASSERT_TRUE(ReadDxf(*read, Path("round.dxf"), &error)) << error.toStdString();
    // Hatches are not read back; everything else is, in order.
    std::vector<const CStroke*> expected;
    // The reader makes no hatches, so they are taken out of the expected list. The rest keeps its
    // order, which is what allows pairing by index below.
    for (const auto& s : written->shapes.Shapes())
        if (s->GetStrokeType() != StrokeHatch)
            expected.push_back(s.get());
    // Asserted, because the loop indexes the read shapes by the positions in the expected list.
    ASSERT_EQ(read->shapes.Count(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameDxfShape(*written, *expected[i], *read, *read->shapes.At(int(i)));
    }
    // The paper is the drawing's extents, centred on the zero point.
    EXPECT_EQ(read->paper.width, 400.0);
    // A width of 400 and a height of 300 centred on zero mean extents from -200 to 200 and from
    // -150 to 150. With the centre at zero, centring moves no shape, and so the coordinates above
    // can be compared unchanged.
    EXPECT_EQ(read->paper.height, 300.0);
    EXPECT_EQ(read->fieldOriginPoint, (CadPoint{0.0, 0.0}));
    EXPECT_EQ(DxfUnitFactor(), 1.0);
}

// On reading, the centre of the extents becomes the field origin and is subtracted from the
// points. In x the extents are 250 * -100.1 / 1000 - 45678.25 = -45703.275 and, from 120.9,
// -45648.025; the centre is -45675.65 and the first point lands at -27.625.
TEST_F(DxfWriterTest, RoundTripOfRealWorldCoordinatesIsExactAfterCentring)
{
    auto written = NewDoc();
    written->nextScale = 250;
    written->fieldOriginPoint = {-45678.25, 12345.5};
    SetDxfUnitFactor(1000.0);
    const std::vector<CadPoint> points = {{-100.1, -80.3}, {0.7, 1.0 / 3.0}, {120.9, 90.05}};
    AddLine(*written, 0, points);
    const std::string text = Write(*written, "real.dxf");

    auto read = NewDoc();
    ASSERT_TRUE(ReadDxf(*read, Path("real.dxf")));
    // The reader centres on the header's extents as "%f" gave them.
    const DxfHeaderExtents ext = DxfLastHeaderExtents();
    const CadPoint c{ext.min.x / 2 + ext.max.x / 2, ext.min.y / 2 + ext.max.y / 2};
    EXPECT_EQ(read->fieldOriginPoint, c);
    const auto& line = static_cast<const CLine&>(*read->shapes.At(0));
    ASSERT_EQ(line.points.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // The bracket is the world coordinate as the file holds it, already rounded to a double.
        // The centre must be subtracted after that; folding it into the origin first could change
        // the last bit.
        EXPECT_EQ(line.points[i].x, (250.0 * points[i].x / 1000.0 + -45678.25) - c.x);
        EXPECT_EQ(line.points[i].y, (250.0 * points[i].y / 1000.0 + 12345.5) - c.y);
    }
}

// The pairs of each SPLINE entity of a file, in order.
std::vector<std::vector<std::pair<int, std::string>>> DxfSplinesOf(const std::string& text)
{
    // A pair with code 0 starts a new entity and so ends the one before. That pair is not stored,
    // and the lists begin with the entity's second pair.
    std::vector<std::vector<std::pair<int, std::string>>> splines;
    bool inSpline = false;
    // The loop keeps the temporary list alive, and the non-const reference allows its strings to
    // be moved out below.
    for (auto& pair : Pairs(text)) {
        if (pair.first == 0) {
            inSpline = pair.second == "SPLINE";
            if (inSpline)
                splines.emplace_back();
        } else if (inSpline) {
            splines.back().push_back(std::move(pair));
        }
    }
    return splines;
}

// A spline entity's counts and lists as the file gives them.
struct DxfSplineRecord {
    // Useful for codes that occur once in a spline, such as the flags, degree and counts. For
    // repeated codes it keeps the last, so knots and points have lists of their own.
    std::map<int, std::string> single; // the last value of every code
    std::vector<double> knots;
    std::vector<CadPoint> control, fit;
};

DxfSplineRecord DxfSplineRecordOf(const std::vector<std::pair<int, std::string>>& pairs)
{
    DxfSplineRecord r;
    // Y values (20, 21) complete the point that the X before them (10, 11) opened, so X must come
    // first; back() on an empty list is undefined.
    for (const auto& [code, value] : pairs) {
        r.single[code] = value;
        const double v = DxfPairReader::ParseReal(value);
        switch (code) {
        case 40: r.knots.push_back(v); break;
        case 10: r.control.push_back({v, 0.0}); break;
        case 20: r.control.back().y = v; break;
        case 11: r.fit.push_back({v, 0.0}); break;
        case 21: r.fit.back().y = v; break;
        default: break;
        }
    }
    return r;
}

// Checks that the spline entities are complete in themselves: knots and control points that define
// the curve, plus the fit points it was made from.
TEST_F(DxfWriterTest, SplinesCarryTheirCurveAndTheirFitPoints)
{
    auto doc = NewDoc();
    doc->nextScale = 500;
    doc->fieldOriginPoint = {-1000.5, 2000.25};
    SetDxfUnitFactor(1000.0);
    Add<CSpline>(*doc, 0).points = {{-10, -10}, {0, 5.5}, {10, -10}, {20, 7.75}, {30, 0}};
    Add<CClosedSpline>(*doc, 0).points = {{50, 50}, {60, 70}, {70, 50}};
    Add<CSpline>(*doc, 0).points = {{0, 0}, {10, 0}};
    // Added last on purpose: since it gives no entity, a shape after it would no longer have the
    // same index as its spline in the loop below.
    Add<CSpline>(*doc, 0); // no point: nothing to draw, nothing written
    const auto splines = DxfSplinesOf(Write(*doc));
    ASSERT_EQ(splines.size(), 3u);

    struct Expected {
        const char* flags;
        const char* degree;
    };
    // Flag 8 marks a planar curve; 11 is 8 + 2 + 1, adding periodic and closed. Two points give
    // degree 1, a straight line.
    const Expected expected[] = {{"   8", "   3"}, {"  11", "   3"}, {"   8", "   1"}};
    for (size_t i = 0; i < splines.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& shape = static_cast<const CSpline&>(*doc->shapes.At(int(i)));
        const DxfSplineRecord r = DxfSplineRecordOf(splines[i]);
        EXPECT_EQ(r.single.at(70), expected[i].flags);
        EXPECT_EQ(r.single.at(71), expected[i].degree);
        EXPECT_EQ(r.single.at(230), "1.0"); // the plane's normal
        const int degree = DxfPairReader::ParseInt(r.single.at(71));
        // The counts the entity declares (72, 73, 74) must match the lists that follow, as a
        // reader may use them to size its arrays.
        ASSERT_EQ(int(r.knots.size()), DxfPairReader::ParseInt(r.single.at(72)));
        ASSERT_EQ(int(r.control.size()), DxfPairReader::ParseInt(r.single.at(73)));
        ASSERT_EQ(int(r.fit.size()), DxfPairReader::ParseInt(r.single.at(74)));
        // The rule for a B-spline: a curve of degree 1 with two control points, for example, has 2
        // + 1 + 1 = 4 knots. Repeated knots are allowed, so the next check asks for order without
        // strict increase.
        EXPECT_EQ(r.knots.size(), r.control.size() + size_t(degree) + 1);
        EXPECT_TRUE(std::is_sorted(r.knots.begin(), r.knots.end()));

        // The fit points are the shape's points in real-world coordinates, and
        // the curve starts on the first (a closed one ends there too).
        std::vector<CadPoint> fit;
        // Same formula as for polylines, with the paper origin at zero. The first point (-10, -10)
        // becomes (-5 - 1000.5, -5 + 2000.25) = (-1005.5, 1995.25).
        for (const CadPoint& p : shape.points)
            fit.push_back({500.0 * (p.x - 0.0) / 1000.0 + -1000.5, 500.0 * (p.y - 0.0) / 1000.0 + 2000.25});
        EXPECT_EQ(r.fit, fit);
        EXPECT_EQ(r.control.front(), fit.front());
        EXPECT_EQ(r.control.back(), shape.IsClosed() ? fit.front() : fit.back());
    }
}

// How far `p` lies from a line through `vertices`, judged on the few vertices
// around the nearest one: a polynomial through up to five of them, over
// chord length, stands for the curve they sample.
double DxfGapToSampledCurve(const std::vector<CadPoint>& vertices, const CadPoint& p)
{
    // Needs at least one vertex, and the vertices used must differ from their neighbours: equal
    // ones get the same s and make a divisor in the weights zero.
    size_t nearest = 0;
    for (size_t i = 0; i < vertices.size(); ++i)
        if (std::hypot(vertices[i].x - p.x, vertices[i].y - p.y)
            < std::hypot(vertices[nearest].x - p.x, vertices[nearest].y - p.y))
            nearest = i;
    const size_t count = std::min<size_t>(5, vertices.size());
    // Centres the window on the nearest vertex and pushes it back inside at the ends. Of 20
    // vertices with number 19 nearest, min(17, 15) gives 15 to 19; with number 1 nearest it starts
    // at 0. Testing nearest >= 2 first keeps the unsigned subtraction from wrapping.
    const size_t first = std::min(nearest >= 2 ? nearest - 2 : 0, vertices.size() - count);
    std::vector<double> s(count, 0.0);
    for (size_t k = 1; k < count; ++k)
        s[k] = s[k - 1] + std::hypot(vertices[first + k].x - vertices[first + k - 1].x,
                                     vertices[first + k].y - vertices[first + k - 1].y);
    // Lagrange interpolation: at t = s[k] the weight of vertex k is 1 and the others are 0, so the
    // curve runs through the window's vertices. The sums rely on a default CadPoint being (0, 0).
    auto at = [&](double t) {
        CadPoint q;
        for (size_t k = 0; k < count; ++k) {
            double w = 1.0;
            for (size_t j = 0; j < count; ++j)
                if (j != k)
                    w *= (t - s[j]) / (s[k] - s[j]);
            q.x += w * vertices[first + k].x;
            q.y += w * vertices[first + k].y;
        }
        return q;
    };
    const size_t local = nearest - first;
    // Searches between the neighbours of the nearest vertex, not over the whole window, where the
    // polynomial can swing at its ends. With the nearest vertex last in a window of five, that is
    // s[3] to s[4].
    const double from = s[local > 0 ? local - 1 : 0], to = s[std::min(local + 1, count - 1)];
    double best = std::hypot(vertices[nearest].x - p.x, vertices[nearest].y - p.y);
    // Takes 4001 samples with both ends included. For vertices 1 mm apart the range is 2 mm and a
    // step 0.0005 mm, well below the 0.01 mm tolerance. Starting from the vertex's own distance
    // means the result cannot exceed it.
    for (int k = 0; k <= 4000; ++k) {
        const CadPoint q = at(from + (to - from) * k / 4000.0);
        best = std::min(best, std::hypot(q.x - p.x, q.y - p.y));
    }
    return best;
}

// Turns "LINESTRING (0 0,10 5)" into two points. Another geometry type or an empty one gives no
// vertices, which the caller's check for at least two then reports. A third coordinate, if
// present, is ignored.
std::vector<CadPoint> DxfLineStringVertices(const QString& wkt)
{
    std::vector<CadPoint> vertices;
    const qsizetype open = wkt.indexOf(QLatin1Char('(')), close = wkt.lastIndexOf(QLatin1Char(')'));
    if (!wkt.startsWith(QLatin1String("LINESTRING")) || open < 0 || close < open)
        return vertices;
    for (const QString& vertex : wkt.mid(open + 1, close - open - 1).split(QLatin1Char(','))) {
        const QStringList xy = vertex.trimmed().split(QLatin1Char(' '));
        if (xy.size() >= 2)
            vertices.push_back({xy[0].toDouble(), xy[1].toDouble()});
    }
    return vertices;
}

// The drawing of every kind with some harder splines: uneven chords and a
// collinear run, two points, three points, a repeated point, a closed one of
// six points.
void AddEveryKindWithMoreSplines(CFerruleWinDoc& doc)
{
    AddEveryKind(doc);
    // The first chord is about 0.22 long and the second about 44.5, a ratio near 200, which is
    // hard on a curve fitted by chord length. The last three points lie on one line. The repeated
    // (120, 0) further down gives a chord of length zero.
    Add<CSpline>(doc, 1).points = {{-190, 0},   {-189.9, 0.2}, {-150, 20}, {-149, 20},
                                   {-100, -30}, {-60, -30},    {-20, -30}};
    Add<CSpline>(doc, 1).points = {{100, 100}, {150, 120}};
    Add<CSpline>(doc, 1).points = {{100, 130}, {120, 145}, {150, 130}};
    Add<CSpline>(doc, 1).points = {{100, -20}, {120, 0}, {120, 0}, {140, -20}, {160, 0}};
    Add<CClosedSpline>(doc, 4).points = {{0, -100}, {30, -110}, {60, -100}, {62, -70}, {30, -60}, {-2, -75}};
}

// The splines of the drawing with more splines, in order.
std::vector<const CSpline*> DxfSplineShapesOf(const CFerruleWinDoc& doc)
{
    // The cast also accepts closed splines, as they derive from CSpline. The pointers belong to
    // the document, which must outlive them.
    std::vector<const CSpline*> splines;
    for (const auto& s : doc.shapes.Shapes())
        if (const auto* spline = dynamic_cast<const CSpline*>(s.get()))
            splines.push_back(spline);
    return splines;
}

constexpr double DxfSplineTolerance = 0.01; // mm; a file unit is a paper millimetre at scale 1000 of 1000

// ezdxf, a reader we did not write, draws every spline through its fit points
// from the knots and control points alone, and audits the file without errors.
TEST_F(DxfWriterTest, EzdxfDrawsTheSplinesThroughTheirFitPoints)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "no python3 with ezdxf";
    auto doc = NewDoc();
    AddEveryKindWithMoreSplines(*doc);
    ASSERT_TRUE(WriteDxf(*doc, Path("splines.dxf")));
    const IndependentReaders::DxfSummary ez = IndependentReaders::ReadDxf(Path("splines.dxf"), true);
    ASSERT_EQ(ez.errors, 0) << ez.failure.toStdString();
    // Without this check a summary with no gaps would pass the loop below untested.
    ASSERT_EQ(ez.splineGaps.size(), qsizetype(DxfSplineShapesOf(*doc).size()));
    for (double gap : ez.splineGaps)
        EXPECT_LT(gap, DxfSplineTolerance);
}

// The features GDAL makes of a file: one per entity of the ENTITIES section
// (a polyline's vertices are part of it), where a dimension is drawn by the
// entities of its block and a leader gets its arrowhead as one more.
int DxfGdalFeatureCount(const std::string& text)
{
    int count = 0;
    std::string section;
    bool sectionName = false;
    for (const auto& [code, value] : Pairs(text)) {
        // A section's name is the pair directly after 0:SECTION. Code 2 also names other things,
        // so it counts here only in that position.
        if (sectionName && code == 2)
            section = value;
        sectionName = code == 0 && value == "SECTION";
        if (code != 0 || value == "SECTION" || value == "ENDSEC" || value == "EOF" || value == "VERTEX"
            || value == "SEQEND")
            continue;
        // One polyline, one leader and one dimension whose block holds four entities make 1 + 2 +
        // 0 + 4 = 7 features. Other sections, such as the tables, add nothing.
        if (section == "ENTITIES")
            count += value == "DIMENSION" ? 0 : value == "LEADER" ? 2 : 1;
        else if (section == "BLOCKS" && value != "BLOCK" && value != "ENDBLK")
            ++count;
    }
    return count;
}

// GDAL's reader, which stops on a spline of fit points only, reads every shape
// without an error, the Japanese texts too, and draws every spline through its
// fit points.
TEST_F(DxfWriterTest, GdalReadsEveryShapeAndDrawsTheSplinesThroughTheirFitPoints)
{
    if (!IndependentReaders::HasOgrinfo())
        GTEST_SKIP() << "no ogrinfo (package gdal-bin)";
    auto doc = NewDoc();
    AddEveryKindWithMoreSplines(*doc);
    ASSERT_TRUE(WriteDxf(*doc, Path("splines.dxf")));
    const std::vector<const CSpline*> splines = DxfSplineShapesOf(*doc);
    const IndependentReaders::OgrSummary ogr = IndependentReaders::ReadOgr(Path("splines.dxf"));
    ASSERT_TRUE(ogr.failure.isEmpty()) << ogr.failure.toStdString();
    EXPECT_EQ(ogr.errors, QStringList{});
    // Nothing dropped: one feature per shape as GDAL draws it.
    EXPECT_EQ(ogr.features.size(), DxfGdalFeatureCount(ReadAll(Path("splines.dxf"))));
    QStringList texts;
    std::vector<std::vector<CadPoint>> drawn;
    for (const IndependentReaders::OgrFeature& f : ogr.features) {
        if (!f.text.isEmpty())
            texts << f.text;
        // Splines are recognised by their DXF subclass, as the geometry alone is a LINESTRING like
        // that of a polyline. Pairing them with the shapes by index below relies on GDAL keeping
        // the file's order.
        if (f.subClasses.contains(QLatin1String("AcDbSpline")))
            drawn.push_back(DxfLineStringVertices(f.geometry));
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("地すべり観測 No.3"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("測点A")));
    ASSERT_EQ(drawn.size(), splines.size());
    for (size_t i = 0; i < splines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GE(drawn[i].size(), 2u);
        // The paper points are compared with the file's coordinates directly, which holds because
        // the document keeps its default scale; the golden test shows the same, writing -10 as
        // -10.000000.
        for (const CadPoint& p : splines[i]->points)
            EXPECT_LT(DxfGapToSampledCurve(drawn[i], p), DxfSplineTolerance) << p.x << ", " << p.y;
        if (splines[i]->IsClosed()) {
            const CadPoint &a = drawn[i].front(), &b = drawn[i].back();
            EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y), 1e-9);
        }
    }
}

// The entity names ezdxf should list for a shape, in order: an arrow with
// text is a LEADER and the TEXT that carries its strings.
QStringList DxfEntityNamesOf(const CStroke& s)
{
    // A kind not named here gives an empty list, so an entity written for it would make the
    // comparison in the test fail. An arc with arcFlag 0 is a full circle, and closed splines fall
    // under CSpline.
    if (dynamic_cast<const CLine*>(&s))
        return {QStringLiteral("POLYLINE")};
    if (const auto* arc = dynamic_cast<const CArc*>(&s))
        return {arc->arcFlag == 0 ? QStringLiteral("CIRCLE") : QStringLiteral("ARC")};
    if (dynamic_cast<const CEllipse*>(&s))
        return {QStringLiteral("ELLIPSE")};
    if (dynamic_cast<const CSpline*>(&s))
        return {QStringLiteral("SPLINE")};
    if (dynamic_cast<const CText*>(&s))
        return {QStringLiteral("TEXT")};
    if (const auto* arrow = dynamic_cast<const CPulloutLine*>(&s))
        return arrow->strings.isEmpty() ? QStringList{QStringLiteral("LEADER")}
                                        : QStringList{QStringLiteral("LEADER"), QStringLiteral("TEXT")};
    if (dynamic_cast<const CSizeLine*>(&s))
        return {QStringLiteral("DIMENSION")};
    if (dynamic_cast<const CHatch*>(&s))
        return {QStringLiteral("HATCH")};
    return {};
}

// ezdxf, a reader we did not write, takes the file as it stands: the tables of
// the release the header declares need no repair, neither by the audit after
// an ordinary read nor by the recovering reader, and the entities are the
// shapes, one by one, on their layers.
TEST_F(DxfWriterTest, EzdxfReadsTheFileAsItStandsAndRepairsNothing)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("ezdxf")))
        GTEST_SKIP() << "no python3 with ezdxf";

    auto doc = NewDoc();
    AddEveryKind(*doc);
    // Very small and very large numbers, a negative zero and a fraction without a finite decimal
    // form put the writer's number text before a foreign parser.
    AddLine(*doc, 1, {{1e-9, -0.0}, {1.0 / 7.0, 1e20}});
    ASSERT_TRUE(WriteDxf(*doc, Path("ez.dxf")));

    // Reads the file twice, strictly and with the recovering reader, and joins the repairs of
    // both. The result goes to standard output as one JSON object, so nothing else may be printed
    // there.
    const char* script = R"(
import sys, json, ezdxf
from ezdxf import recover
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
_, recovered = recover.readfile(sys.argv[1])
print(json.dumps({"errors": [e.message for e in auditor.errors],
                  "fixes": [f.message for f in auditor.fixes + recovered.fixes],
                  "entities": ["%s|%s" % (e.dxftype(), e.dxf.layer) for e in doc.modelspace()]}))
)";
    const IndependentReaders::PythonRun run =
        IndependentReaders::RunPython(QString::fromLatin1(script), {Path("ez.dxf")});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(run.output).object();
    // A missing key, or output that is not JSON, gives an empty list. The checks for errors and
    // fixes would then pass, and it is the entity comparison that catches it.
    auto strings = [&result](const char* key) {
        QStringList list;
        for (const QJsonValue& v : result.value(QLatin1String(key)).toArray())
            list << v.toString();
        return list;
    };
    EXPECT_TRUE(strings("errors").isEmpty()) << strings("errors").join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(strings("fixes").isEmpty()) << strings("fixes").join(QLatin1Char('\n')).toStdString();

    QStringList expected;
    // Hatches are included here, unlike in the round trip. An arrow with strings on a layer named
    // 1 expects "LEADER|1 TEXT|1", so both entities must carry the shape's layer.
    for (const auto& s : doc->shapes.Shapes())
        for (const QString& name : DxfEntityNamesOf(*s))
            expected << name + QLatin1Char('|') + DxfLayerNameOf(*doc, *s);
    EXPECT_EQ(strings("entities").join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
}

} // namespace
