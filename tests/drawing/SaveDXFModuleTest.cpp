/*
 * Checks which calls SaveDXFModule makes on the CAD control for each drawing primitive, by
 * comparing the log of a RecordingCadControl with the expected lines. A shape goes out as a line
 * type, a Create call, its points if it has any, and EntryShape. The primitives read the control,
 * pen, origin, joining state and soil pattern from variables shared by the program, so the fixture
 * sets or clears these around each test. The pattern folder and the full-width form, on which
 * hatches and texts depend, have tests of their own at the point of use and at the end.
 */
#include "drawing/SaveDXFModule.h"

#include "RecordingCadControl.h"
#include "drawing/CViewInfo.h"
#include "drawing/FullWidthForm.h"
#include "drawing/PatternFolder.h"
#include "drawing/TolvaOCXModule.h"

#include <QPointF>

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Read as UTF-8 because expected lines hold Japanese file names and full-width letters. The result
// is a list, so that the sequences of several shapes can be added together.
QStringList CadLog(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromUtf8(line));
    return list;
}

// Three corners without a repeated first one; where an expected log closes the triangle, the
// primitive itself has added the last point.
const std::vector<QPointF> CadTriangle = {{0, 0}, {4, 0}, {2, 3}};

} // namespace

// Every test draws on a recording control with a fresh pen, the origin at
// (0, 0) and no pending polyline.
class SaveDXFModuleTest : public ::testing::Test {
protected:
    // The shared control pointer is aimed at this fixture's own control, so each test starts with
    // an empty log.
    void SetUp() override
    {
        CadControl = &control;
        TolvaOCXModule::ResetCadPen();
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        CadJoinSegments = false;
        CadJoinCount = 0;
        view.SetMode(50);
    }
    void TearDown() override
    {
        // The control is a member and dies with the fixture; a pointer left behind would dangle
        // for whatever draws next.
        CadControl = nullptr;
        CadJoinSegments = false;
        CadJoinCount = 0;
        SoilPatternPath.clear();
        PatternFolder::SetPath({});
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
    }
    const QStringList& Log() const { return control.Log(); }

    RecordingCadControl control;
    CViewInfo view;
};

TEST_F(SaveDXFModuleTest, PointsArriveAsPaperMillimetresFromTheLowerLeftCorner)
{
    SaveDXFModule::SetCadOrigin(10.0, 8.5);
    // The origin is added and y is not flipped: (5, -2) from (10, 8.5) becomes (15, 6.5).
    SaveDXFModule::CadLine(0, 1.0, 0, 0, 5, -2);
    EXPECT_EQ(Log(), CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 10 8.5", "AddPoint 15 6.5", "EntryShape"}));

    control.ClearLog();
    // The rate divides the sum of origin and coordinate, not the coordinate alone: (10 + 10) / 2 =
    // 10 and (8.5 + 1.5) / 2 = 5.
    SaveDXFModule::CadLine(0, 2.0, 0, 0, 10, 1.5); // divided by the rate
    EXPECT_EQ(Log()[2], QStringLiteral("AddPoint 5 4.25"));
    EXPECT_EQ(Log()[3], QStringLiteral("AddPoint 10 5"));
}

TEST_F(SaveDXFModuleTest, ShapesTakeThePrimitivesPatternWithTheSelectedPen)
{
    TolvaOCXModule::SetCadColor(12);
    TolvaOCXModule::SetCadThickness(5);
    SaveDXFModule::CadLine(1, 1.0, 0, 0, 1, 1);
    // A line type number is a row of 16 colours plus the colour: 5 * 16 + 12 = 92. Both rows
    // checked here fit three rows per pattern with the thick one last: 1 * 3 + 2 = 5 and 3 * 3 + 2
    // = 11.
    EXPECT_EQ(Log()[0], QStringLiteral("SetPropLineType %1").arg(5 * 16 + 12)); // dash, thick
    control.ClearLog();
    SaveDXFModule::CadCircle(3, 1.0, 0, 0, 1);
    EXPECT_EQ(Log()[0], QStringLiteral("SetPropLineType %1").arg(11 * 16 + 12)); // dash-dot, thick
}

TEST_F(SaveDXFModuleTest, PrimitiveCallSequences)
{
    struct Case {
        const char* name;
        // A callable, because each row calls a different primitive with arguments of its own.
        std::function<void()> draw;
        QStringList expected;
    };
    const std::vector<QPointF> none;
    // Closed shapes repeat their first point, which is why a rectangle has five. An empty polyline
    // sends nothing, not even its line type. For the circle the rate of 2 halves the centre but
    // leaves the radius at 1.5.
    const Case cases[] = {
        {"rect", [] { SaveDXFModule::CadRect(0, 1.0, 1, 2, 3, 5); },
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 1 2", "AddPoint 3 2", "AddPoint 3 5", "AddPoint 1 5",
                "AddPoint 1 2", "EntryShape"})},
        {"open polyline", [] { SaveDXFModule::CadPolyline(0, 1.0, CadTriangle, false); },
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 0 0", "AddPoint 4 0", "AddPoint 2 3", "EntryShape"})},
        {"closed polyline", [] { SaveDXFModule::CadPolyline(0, 1.0, CadTriangle, true); },
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 0 0", "AddPoint 4 0", "AddPoint 2 3", "AddPoint 0 0",
                "EntryShape"})},
        {"empty polyline", [&] { SaveDXFModule::CadPolyline(0, 1.0, none, true); }, {}},
        {"circle radius not scaled", [] { SaveDXFModule::CadCircle(0, 2.0, 4, 6, 1.5); },
         CadLog({"SetPropLineType 0", "CreateCircle 2 3 1.5", "EntryShape"})},
    };
    for (const Case& c : cases) {
        control.ClearLog();
        c.draw();
        EXPECT_EQ(Log(), c.expected) << c.name;
    }
}

TEST_F(SaveDXFModuleTest, HatchedPolygons)
{
    struct Case {
        const char* name;
        int16_t kind;
        double spacing;
        double angle;
        bool outline;
        QStringList expected;
    };
    // The boundary sent with every hatch, closed by repeating the first corner.
    const char* hatchPoints[] = {"AddPoint 0 0", "AddPoint 4 0", "AddPoint 2 3", "AddPoint 0 0"};
    // The expected calls of one hatch. Kind 5 needs two of them, and each carries the full
    // boundary again.
    auto hatch = [&](const char* create) {
        QStringList l{QStringLiteral("SetPropLineType 0"), QString::fromLatin1(create)};
        for (const char* p : hatchPoints)
            l.append(QString::fromLatin1(p));
        l.append(QStringLiteral("EntryShape"));
        return l;
    };
    // The outline is a shape of its own, sent after the hatches.
    const QStringList outline = CadLog(
        {"SetPropLineType 0", "CreateLine", "AddPoint 0 0", "AddPoint 4 0", "AddPoint 2 3", "AddPoint 0 0",
         "EntryShape"});
    // An angle of -1E+308 means that none is given, and the kind's own angle applies. Kind 5 keeps
    // 0 and 90 even when given 30, while kind 6 takes the 60 it is given in place of 45. Spacing
    // is capped at the rate, so 3 at rate 1 becomes 1. An unknown kind is hatched at angle 0.
    const Case cases[] = {
        {"squares: two hatches then the outline", 5, 0.5, 30, true,
         hatch("CreateCrossHatch 0 0.5 0 0") + hatch("CreateCrossHatch 0 0.5 0 90") + outline},
        {"squares without outline", 5, 0.5, -1E+308, false,
         hatch("CreateCrossHatch 0 0.5 0 0") + hatch("CreateCrossHatch 0 0.5 0 90")},
        {"kind 0 sends its outline even without the flag", 0, 0.5, -1E+308, false, outline},
        {"horizontal, spacing at most the rate", 1, 3.0, -1E+308, false, hatch("CreateCrossHatch 0 1 0 0")},
        {"vertical", 2, 0.25, -1E+308, false, hatch("CreateCrossHatch 0 0.25 0 90")},
        {"diagonal 1", 3, 0.25, -1E+308, false, hatch("CreateCrossHatch 0 0.25 0 -45")},
        {"diagonal 2", 4, 0.25, -1E+308, false, hatch("CreateCrossHatch 0 0.25 0 45")},
        {"diamonds", 6, 0.25, -1E+308, true, hatch("CreateCrossHatch 3 0.25 0 45") + outline},
        {"given angle replaces the table's", 6, 0.25, 60, false, hatch("CreateCrossHatch 3 0.25 0 60")},
        {"unknown kind", 9, 0.25, -1E+308, false, hatch("CreateCrossHatch 0 0.25 0 0")},
        {"no spacing: no hatch, outline kept", 1, 0.0, -1E+308, true, outline},
    };
    for (const Case& c : cases) {
        control.ClearLog();
        SaveDXFModule::CadHatchPolygon(view, 0, 1.0, c.kind, c.spacing, c.angle, CadTriangle, c.outline);
        EXPECT_EQ(Log(), c.expected) << c.name;
    }
    control.ClearLog();
    // Without points even the requested outline is left out.
    SaveDXFModule::CadHatchPolygon(view, 0, 1.0, 1, 0.5, -1E+308, std::span<const QPointF>(), true);
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(SaveDXFModuleTest, SquaresUseTheSolidPatternWhateverThePrimitiveAsks)
{
    TolvaOCXModule::SetCadColor(3);
    // The primitive asks for pattern 2, yet both hatches and the outline come out as row 0 plus
    // colour 3. That makes three line types, one for each shape.
    SaveDXFModule::CadHatchPolygon(view, 2, 1.0, 5, 0.5, -1E+308, CadTriangle, true);
    EXPECT_EQ(Log().filter(QStringLiteral("SetPropLineType")), CadLog({"SetPropLineType 3", "SetPropLineType 3",
                                                                     "SetPropLineType 3"}));
}

TEST_F(SaveDXFModuleTest, PatternHatchFillsTheRectangleWithTheSoilPatternFile)
{
    PatternFolder::SetPath(QStringLiteral("/opt/tervix/柱状図"));
    SoilPatternPath = QStringLiteral("砂礫");
    // Colour and pattern are set to show that a pattern hatch ignores them: its line type stays 0.
    TolvaOCXModule::SetCadColor(4);
    TolvaOCXModule::SetCadPattern(2);
    SaveDXFModule::SetCadOrigin(10, 10);
    // The corners are offset by the origin: (5, -3) from (10, 10) ends at (15, 7), and the first
    // corner is repeated to close the rectangle.
    SaveDXFModule::CadPatternHatch(1.0, 0, 0, 5, -3);
    EXPECT_EQ(Log(), CadLog({"SetPropLineType 0", "CreatePatternHatch /opt/tervix/柱状図/TOLVA5/砂礫.hat",
                            "AddPoint 10 10", "AddPoint 15 10", "AddPoint 15 7", "AddPoint 10 7", "AddPoint 10 10",
                            "EntryShape"}));

    control.ClearLog();
    // One side below a thousandth is enough to drop the whole shape, whichever of the two it is.
    SaveDXFModule::CadPatternHatch(1.0, 0, 0, 0.0009, 5); // degenerate sides
    SaveDXFModule::CadPatternHatch(1.0, 0, 0, 5, 0.0005);
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(SaveDXFModuleTest, PatternNamesThatWouldLeaveThePatternFolderSendNothing)
{
    PatternFolder::SetPath(QStringLiteral("/opt/tervix/柱状図"));
    // Refused are the empty name, steps to a parent folder, forward slashes, drive prefixes,
    // control characters, and backslashes that leave an empty part because they stand at an end or
    // are doubled.
    const char* refused[] = {"", "../secret", "..", "a/b", "\\b", "a\\", "a\\\\b", "..\\b", "/etc/passwd", "C:\\x", "C:x",
                             "sand\n", "\tx"};
    for (const char* name : refused) {
        SoilPatternPath = QString::fromUtf8(name);
        control.ClearLog();
        SaveDXFModule::CadPatternHatch(1.0, 0, 0, 5, 5);
        EXPECT_TRUE(Log().isEmpty()) << name;
        // The name check is asked directly as well, so that it and the drawing cannot drift apart.
        EXPECT_FALSE(PatternFolder::IsSafePatternName(SoilPatternPath)) << name;
    }
    // A single backslash inside a name is accepted as the step into a subfolder, and so are spaces
    // and a dot within a name.
    for (const char* name : {"砂", "sand 2", "粘土.old", "岩\\砂岩"})
        EXPECT_TRUE(PatternFolder::IsSafePatternName(QString::fromUtf8(name))) << name;
}

TEST(PatternFolder, DefaultsToThePatternsInTheProgramsResources)
{
    // An empty path selects the default folder. Only its end is compared, since what comes before
    // depends on where the program's resources lie.
    PatternFolder::SetPath({});
    EXPECT_TRUE(PatternFolder::Path().endsWith(QStringLiteral("/share/tervix/柱状図")));
    PatternFolder::SetPath(QStringLiteral("/tmp/p"));
    EXPECT_EQ(PatternFolder::Path(), QStringLiteral("/tmp/p"));
    EXPECT_EQ(PatternFolder::CadHatchFile(QStringLiteral("x")), QStringLiteral("/tmp/p/TOLVA5/x.hat"));
    // The backslash of a pattern name becomes a folder separator in the file path.
    EXPECT_EQ(PatternFolder::CadHatchFile(QStringLiteral("岩\\x")), QStringLiteral("/tmp/p/TOLVA5/岩/x.hat"));
    EXPECT_EQ(PatternFolder::PictureFile(QStringLiteral("岩\\x")), QStringLiteral("/tmp/p/岩/x.bmp"));
    // A refused name gives an empty path instead of a file.
    EXPECT_EQ(PatternFolder::PictureFile(QStringLiteral("岩/x")), QString());
    // This test runs without the fixture, so it has to put the shared folder back itself.
    PatternFolder::SetPath({});
}

TEST_F(SaveDXFModuleTest, BarOutlines)
{
    // left and right are the limits of the plot. x1 and x2 go in as the wanted ends of the bar and
    // come back clamped, which the last two fields check.
    struct Case {
        const char* name;
        double x1, x2, y1, y2, left, right;
        bool base;
        QStringList expected;
        double clampedX1, clampedX2;
    };
    // A side that had to be clamped is not drawn, and the base is drawn only when neither side
    // was. For -2 to 6 within 0 to 10 the line runs along the top from (0, 4) to (6, 4) and down
    // to (6, 0). A bar with no height sends nothing, nor does one from 12 to 15, whose ends both
    // become 10.
    const Case cases[] = {
        {"clamped both sides: top only", -5, 15, 0, 4, 0, 10, true,
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 0 4", "AddPoint 10 4", "EntryShape"}), 0, 10},
        {"whole bar with base", 2, 6, 0, 4, 0, 10, true,
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 2 0", "AddPoint 2 4", "AddPoint 6 4", "AddPoint 6 0",
                "AddPoint 2 0", "EntryShape"}),
         2, 6},
        {"whole bar without base", 2, 6, 0, 4, 0, 10, false,
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 2 0", "AddPoint 2 4", "AddPoint 6 4", "AddPoint 6 0",
                "EntryShape"}),
         2, 6},
        {"left clamped: no left side, no base", -2, 6, 0, 4, 0, 10, true,
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 0 4", "AddPoint 6 4", "AddPoint 6 0", "EntryShape"}), 0,
         6},
        {"right clamped", 2, 12, 0, 4, 0, 10, true,
         CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 2 0", "AddPoint 2 4", "AddPoint 10 4", "EntryShape"}), 2,
         10},
        {"flat bar", 2, 6, 3, 3, 0, 10, true, {}, 2, 6},
        {"outside the limits", 12, 15, 0, 4, 0, 10, true, {}, 10, 10},
    };
    for (const Case& c : cases) {
        control.ClearLog();
        // Copies, because the call writes the clamped ends back and the table is const.
        double x1 = c.x1;
        double x2 = c.x2;
        SaveDXFModule::CadBarOutline(view, 0, 1.0, x1, x2, c.y1, c.y2, c.left, c.right, c.base);
        EXPECT_EQ(Log(), c.expected) << c.name;
        EXPECT_EQ(x1, c.clampedX1) << c.name;
        EXPECT_EQ(x2, c.clampedX2) << c.name;
    }
}

TEST_F(SaveDXFModuleTest, JoinedSegmentsBecomeOnePolyline)
{
    // The joined run of (0, 0)-(1, 1), (1, 1)-(2, 0), (2, 0)-(3, 1) as the line
    // primitive hands it over: the run's first segment starts the polyline.
    CadJoinSegments = true;
    SaveDXFModule::BeginCadPolyline(0);
    SaveDXFModule::AddCadPoint(1.0, 0, 0);
    SaveDXFModule::AddCadPoint(1.0, 1, 1);
    // Set after BeginCadPolyline, which resets the count to 0. The test keeps the count itself
    // here, one for each segment handed over.
    CadJoinCount = 1;
    SaveDXFModule::AddCadPoint(1.0, 1, 1); // the shared end is not sent twice
    SaveDXFModule::AddCadPoint(1.0, 2, 0);
    ++CadJoinCount;
    SaveDXFModule::AddCadPoint(1.0, 3, 1);
    ++CadJoinCount;
    // Ends the pending polyline with a single EntryShape and sets the count back to 0, so that the
    // second flush below has nothing to send.
    SaveDXFModule::FlushCadShape(view);
    EXPECT_EQ(Log(), CadLog({"SetPropLineType 0", "CreateLine", "AddPoint 0 0", "AddPoint 1 1", "AddPoint 2 0",
                            "AddPoint 3 1", "EntryShape"}));
    EXPECT_EQ(CadJoinCount, 0);

    control.ClearLog();
    SaveDXFModule::FlushCadShape(view); // nothing pending
    // A count alone is not enough: with joining off the flush sends nothing.
    CadJoinCount = 2;
    CadJoinSegments = false;
    SaveDXFModule::FlushCadShape(view); // joining off
    EXPECT_TRUE(Log().isEmpty());
}

// A series that ends in an error leaves the joining as it found it.
TEST_F(SaveDXFModuleTest, AJoinScopePutsTheJoiningBackHoweverTheSeriesEnds)
{
    try {
        const CadJoinScope joined;
        EXPECT_TRUE(CadJoinSegments);
        // Leaving the block by an exception still runs the scope's destructor, which has to switch
        // joining off again.
        throw std::runtime_error("series");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(CadJoinSegments);
    CadJoinSegments = true;
    {
        // The scope needs a name: an unnamed temporary would end with its own statement instead of
        // lasting to the end of the block. With joining already on, the destructor has to restore
        // that value and not simply clear it.
        const CadJoinScope joined;
    }
    EXPECT_TRUE(CadJoinSegments) << "an outer run keeps joining";
}

TEST_F(SaveDXFModuleTest, ANewPolylineForgetsTheLastPointOfTheOneBefore)
{
    SaveDXFModule::BeginCadPolyline(0);
    SaveDXFModule::AddCadPoint(1.0, 1, 1);
    SaveDXFModule::EndCadShape();
    // A count left over from an earlier run, which the next polyline must not inherit.
    CadJoinCount = 3;
    SaveDXFModule::BeginCadPolyline(0);
    EXPECT_EQ(CadJoinCount, 0);
    // Equal to the last point of the previous shape. If that point were still remembered, this one
    // would be dropped as a shared end and the new polyline would lose its start.
    SaveDXFModule::AddCadPoint(1.0, 1, 1);
    EXPECT_EQ(Log().count(QStringLiteral("AddPoint 1 1")), 2);
}

TEST_F(SaveDXFModuleTest, CellTexts)
{
    // Direction 1 is horizontal and 0 vertical.
    struct Case {
        const char* name;
        bool fullWidth;
        double pitch, size;
        int16_t direction;
        const char* text;
        QStringList expected;
    };
    // Cells are centred on (20, 10), and the step is cell width plus pitch. Three full-width cells
    // of 5 with pitch 1 step by 6, giving 14, 20 and 26. Half-width cells of size 4 are 2 wide and
    // step by 3, giving 18.5 and 21.5. Two vertical cells of 5 lie 2.5 above and below 10, the
    // first one on top. A single vertical character is sent whole, with its pitch passed on as an
    // argument of CreateText.
    const Case cases[] = {
        {"horizontal without pitch: one item of the full-width form", true, 0, 5, 1, "ABC",
         CadLog({"SetPropLineType 0", "CreateText ＡＢＣ 20 10 5 5 0 0 22", "EntryShape"})},
        {"horizontal with pitch: one item per cell", true, 1, 5, 1, "ABC",
         CadLog({"SetPropLineType 0", "CreateText Ａ 14 10 5 5 0 0 22", "EntryShape", "SetPropLineType 0",
                "CreateText Ｂ 20 10 5 5 0 0 22", "EntryShape", "SetPropLineType 0",
                "CreateText Ｃ 26 10 5 5 0 0 22", "EntryShape"})},
        {"half-width cells are half as wide", false, 1, 4, 1, "12",
         CadLog({"SetPropLineType 0", "CreateText 1 18.5 10 4 4 0 0 22", "EntryShape", "SetPropLineType 0",
                "CreateText 2 21.5 10 4 4 0 0 22", "EntryShape"})},
        {"vertical: top to bottom", true, 0, 5, 0, "AB",
         CadLog({"SetPropLineType 0", "CreateText Ａ 20 12.5 5 5 0 0 22", "EntryShape", "SetPropLineType 0",
                "CreateText Ｂ 20 7.5 5 5 0 0 22", "EntryShape"})},
        {"one vertical character with pitch: one item", true, 2, 5, 0, "A",
         CadLog({"SetPropLineType 0", "CreateText Ａ 20 10 5 5 2 0 22", "EntryShape"})},
        {"empty text", true, 0, 5, 1, "", {}},
    };
    for (const Case& c : cases) {
        control.ClearLog();
        const QString text = QString::fromUtf8(c.text);
        if (c.fullWidth)
            SaveDXFModule::CadFullWidthText(view, 1.0, 20, 10, c.pitch, c.size, c.direction, text);
        else
            SaveDXFModule::CadHalfWidthText(view, 1.0, 20, 10, c.pitch, c.size, c.direction, text);
        EXPECT_EQ(Log(), c.expected) << c.name;
    }
}

TEST_F(SaveDXFModuleTest, TextsTakeTheFontColourAndTheRate)
{
    SaveDXFModule::SetCadOrigin(10, 0);
    TolvaOCXModule::SetCadColor(7);
    // The rate divides position and size alike: x is (10 + 10) / 2 = 10, y is 4 / 2 = 2 and the
    // size 6 / 2 = 3.
    SaveDXFModule::CadHalfWidthText(view, 2.0, 10, 4, 0, 6, 1, QStringLiteral("12"));
    EXPECT_EQ(Log(), CadLog({"SetPropLineType 7", "CreateText 12 10 2 3 3 0 0 22", "EntryShape"}));
}

TEST_F(SaveDXFModuleTest, NoTextWithTheNoFontFace)
{
    // With this font mode each of the three text primitives returns before it sends even a line
    // type.
    view.curFontMode = 2;
    SaveDXFModule::CadFullWidthText(view, 1.0, 0, 0, 1, 5, 1, QStringLiteral("ABC"));
    SaveDXFModule::CadHalfWidthText(view, 1.0, 0, 0, 0, 5, 0, QStringLiteral("12"));
    SaveDXFModule::CadRotatedText(view, 1.0, 0, 0, 0, 5, QStringLiteral("ABC"), 0.5, 1, 2);
    EXPECT_TRUE(Log().isEmpty());
}

TEST_F(SaveDXFModuleTest, RotatedTextAlignmentFlags)
{
    struct Case {
        int16_t horizontal, vertical, flags;
    };
    // The flags fit a sum of two parts. Horizontal codes 0, 1 and 2 add 0, 6 and 2, vertical codes
    // 0, 1 and 2 add 0, 24 and 8. So (1, 2) gives 6 + 8 = 14 and (1, 1) gives 6 + 24 = 30. A code
    // outside the range adds nothing: (5, 2) gives 8.
    const Case cases[] = {{0, 0, 0}, {1, 2, 14}, {2, 2, 10}, {1, 1, 30}, {2, 0, 2}, {5, 2, 8}, {0, 7, 0}};
    for (const Case& c : cases) {
        control.ClearLog();
        // The text goes out in its full-width form, although it is given in half-width characters.
        SaveDXFModule::CadRotatedText(view, 1.0, 3, 4, 0.5, 5, QStringLiteral("A1"), 0.25, c.horizontal, c.vertical);
        EXPECT_EQ(Log(), CadLog({"SetPropLineType 0"}) + QStringList{QStringLiteral("CreateText Ａ１ 3 4 5 5 0.5 0.25 %1")
                                                                           .arg(c.flags)}
                             + CadLog({"EntryShape"}))
            << c.horizontal << " " << c.vertical;
    }
}

TEST_F(SaveDXFModuleTest, NothingReachesAbsentControl)
{
    // Each primitive has to check for a missing control before using it. The fixture's control
    // still exists, so its empty log also shows that nothing reached it by another way.
    CadControl = nullptr;
    SaveDXFModule::CadLine(0, 1.0, 0, 0, 1, 1);
    SaveDXFModule::CadPolyline(0, 1.0, CadTriangle, true);
    SaveDXFModule::CadHatchPolygon(view, 0, 1.0, 5, 1, -1E+308, CadTriangle, true);
    SaveDXFModule::CadFullWidthText(view, 1.0, 0, 0, 1, 5, 1, QStringLiteral("AB"));
    SaveDXFModule::BeginCadPolyline(0);
    SaveDXFModule::AddCadPoint(1.0, 0, 0);
    SaveDXFModule::EndCadShape();
    EXPECT_TRUE(Log().isEmpty());
}

TEST(FullWidthForm, HalfWidthCharactersBecomeTheirFullWidthCounterparts)
{
    struct Case {
        const char* text;
        const char* wide;
    };
    // A voiced mark merges with the kana before it where a combined character exists, so the
    // result can be shorter than the input: four characters become two in the first kana row.
    // Where none exists, as after the small tsu, the mark stays a character of its own. A space
    // becomes the wide space, and text that is already full-width passes unchanged.
    const Case cases[] = {
        {"ABC xyz", "ＡＢＣ　ｘｙｚ"}, {"0-9.5%", "０－９．５％"}, {"~!", "～！"},
        {"ｶﾞｷﾞ", "ガギ"}, {"ﾊﾟﾋﾞ", "パビ"}, {"ｳﾞ", "ヴ"}, {"ｱｲｳ", "アイウ"},
        {"ﾞ", "゛"}, {"ｯﾞ", "ッ゛"}, {"ｱﾟ", "ア゜"}, {"｢ｰ｣", "「ー」"},
        {"漢字ＡＢ", "漢字ＡＢ"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullWidthForm(QString::fromUtf8(c.text)), QString::fromUtf8(c.wide)) << c.text;
}
