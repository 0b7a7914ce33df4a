/*
 * Runs drawing calls against a recording surface and compares the calls it received, as text such
 * as "MoveTo 0 50", with expected lists. At rate 1 a paper millimetre is 10 units, and on the
 * screen target y changes sign, so -5 is drawn at 50. Dash phases, the current point, the CAD pen
 * table and the joined polyline carry over from one call to the next, so the order of calls inside
 * a test matters. Clearing the surface isolates the calls of one step, while that state runs on
 * unless the test sets it. Kinds 10 and 50 send the same calls to a paper and a CAD target.
 */
#include "DrawDCTestView.h"

#include "drawing/detail/DrawDCDash.h"

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

using DrawDCLinesTest = DrawDCTest;

// Pattern 1 repeats a dash of 40 units and a gap of 9, a cycle of 49. The phase is how far into
// the cycle the next line starts. It has to outlive the call, or a curve made of short segments
// would begin a new dash at each joint.
TEST_F(DrawDCLinesTest, DashPatternWalksAcrossSegments)
{
    DrawDC::DrawLine(view, 1, 1.0, 0, -5, 10, -5); // 100 picture units
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 50", "LineTo 40 50", "MoveTo 49 50", "LineTo 89 50", "MoveTo 98 50",
                                    "LineTo 100 50"}));
    // 100 mod 49 = 2: two whole cycles reach 98, and the third dash has run 2 units.
    EXPECT_EQ(DrawDC::DashPhase[0], 2.0);
    EXPECT_EQ(DrawDC::CurrentPointX, 100);
    EXPECT_EQ(DrawDC::CurrentPointY, -50);

    // The next segment starts with the 38 units left of that dash.
    surface.Clear();
    DrawDC::DrawLine(view, 1, 1.0, 10, -5, 20, -5);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 100 50", "LineTo 138 50", "MoveTo 147 50", "LineTo 187 50",
                                    "MoveTo 196 50", "LineTo 200 50"}));
    // The phase runs on from 2: (2 + 100) mod 49 = 4, the 4 units drawn from 196 to 200.
    EXPECT_EQ(DrawDC::DashPhase[0], 4.0);
    EXPECT_EQ(DrawDC::DashPhase[1], 0.0) << "each pattern keeps its own phase";
}

TEST_F(DrawDCLinesTest, DotAndDashDotCyclesUseTheScreenDotOfOnePixel)
{
    DrawDC::DrawLine(view, 2, 1.0, 0, -1, 2.5, -1);
    // A dot of 1 and a gap of 9 make a cycle of 10. The line ends at 25, inside a gap, so a bare
    // MoveTo closes it: the surface must stand at the line's end even where no stroke reaches it.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 10", "LineTo 1 10", "MoveTo 10 10", "LineTo 11 10", "MoveTo 20 10",
                                    "LineTo 21 10", "MoveTo 25 10"}));
    EXPECT_EQ(DrawDC::DashPhase[1], 5.0);

    surface.Clear();
    DrawDC::DrawLine(view, 3, 1.0, 0, -1, 6, -1);
    // The cycle of pattern 3 is 40 + 9 + 1 + 9 = 59, so 60 units end one unit into the next dash.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 10", "LineTo 40 10", "MoveTo 49 10", "LineTo 50 10", "MoveTo 59 10",
                                    "LineTo 60 10"}));
    EXPECT_EQ(DrawDC::DashPhase[2], 1.0);

    // Paper targets draw dots of 0.2 mm.
    SetKind(10);
    surface.Clear();
    DrawDC::SetDashPhase(4, 0);
    DrawDC::DrawLine(view, 4, 1.0, 0, -1, 7.1, -1);
    // A dot is 2 units here, so the cycle of pattern 4 is 40 + 9 + 2 + 9 + 2 + 9 = 71. The line
    // ends exactly where the next dash would begin, which gives a move and no stroke of length
    // zero. On this target y keeps its sign.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 -10", "LineTo 40 -10", "MoveTo 49 -10", "LineTo 51 -10",
                                    "MoveTo 60 -10", "LineTo 62 -10", "MoveTo 71 -10"}));
}

TEST_F(DrawDCLinesTest, ZeroLengthSegmentsAndPhaseSettings)
{
    DrawDC::SetDashPhase(1, 7.0);
    // 3.01 mm is 30.1 units and rounds to 30, the same unit as the start. The dash walk measures
    // rounded points, so the phase does not advance by the lost 0.1.
    DrawDC::DrawLine(view, 1, 1.0, 3, -3, 3.01, -3);
    EXPECT_EQ(Lines(), QStringList{"MoveTo 30 30"});
    EXPECT_EQ(DrawDC::DashPhase[0], 7.0);

    // Pattern n keeps its phase at index n - 1 of four entries, so 0 and 5 lie just outside on
    // either side. Such numbers must change no entry.
    for (const int16_t pattern : {int16_t(7), int16_t(0), int16_t(-1), int16_t(5)})
        DrawDC::SetDashPhase(pattern, 5.0);
    EXPECT_EQ(DrawDC::DashPhase, (std::array<double, 4>{7.0, 0.0, 0.0, 0.0}));

    // A pattern beyond the table draws solid.
    surface.Clear();
    DrawDC::DrawLine(view, 9, 1.0, 0, 0, 10, -10);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 0", "LineTo 100 100"}));
}

TEST_F(DrawDCLinesTest, DashCycleOfNoLengthDrawsSolidAndReturns)
{
    const auto start = std::chrono::steady_clock::now();
    // DashTo starts from the current point and issues no MoveTo for it, so the surface has to
    // stand there already.
    DrawDC::CurrentPointX = 0;
    DrawDC::CurrentPointY = 0;
    // With every part of length zero, a walk from part to part would never get nearer the end, so
    // this case has to be told apart before walking.
    for (const int16_t pattern : {int16_t(1), int16_t(2), int16_t(3), int16_t(4)})
        DrawDCDash::DashTo(surface, DrawDCDash::DashLengths{}, pattern, 500, 0);
    EXPECT_EQ(Lines(), (QStringList{"LineTo 500 0", "LineTo 500 0", "LineTo 500 0", "LineTo 500 0"}));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

    // A phase set out of its cycle is brought back into it.
    surface.Clear();
    DrawDC::DashPhase[0] = 1000.0; // 1000 mod 49 = 20
    // The current point is still 0, 0 after the four calls above: DashTo reads it and leaves
    // moving it to its caller. Phase 20 leaves 20 of the 40 dash units, then the gap runs from 20
    // to 29.
    DrawDCDash::DashTo(surface, DrawDCDash::DashLengths{40, 1, 9}, 1, 30, 0);
    EXPECT_EQ(Lines(), (QStringList{"LineTo 20 0", "MoveTo 29 0", "LineTo 30 0"}));
}

// The direction has to survive clipping because dashes are counted from the start of the line, and
// a following segment continues from its end.
TEST_F(DrawDCLinesTest, ClippedLinesRunInTheCallersDirection)
{
    struct Case {
        double x1, y1, x2, y2;
        QStringList drawn;
    };
    // The view spans x 0 to 100 and y 0 to -100. From 10, 10 to 30, -10 the line meets y = 0 at x
    // = 20, drawn as 200 0; from 90, -10 to 130, -30 it meets x = 100 at y = -15, drawn as 1000
    // 150. The row with -1E+308 needs the crossing found without overflow.
    const Case cases[] = {
        {-10, -50, 50, -50, {"MoveTo 0 500", "LineTo 500 500"}},     // outside to inside
        {50, -50, -10, -50, {"MoveTo 500 500", "LineTo 0 500"}},     // the same reversed
        {10, 10, 30, -10, {"MoveTo 200 0", "LineTo 300 100"}},       // through the top
        {30, -10, 10, 10, {"MoveTo 300 100", "LineTo 200 0"}},
        {50, -90, 50, -150, {"MoveTo 500 900", "LineTo 500 1000"}},  // through the bottom
        {90, -10, 130, -30, {"MoveTo 900 100", "LineTo 1000 150"}},  // through the right side
        {10, 0, 90, 0, {"MoveTo 100 0", "LineTo 900 0"}},            // on the top edge
        {-20, -10, -5, -50, {}},                                     // wholly left
        {10, 5, 90, 1, {}},                                          // wholly above
        {-1E+308, -50, 50, -50, {"MoveTo 0 500", "LineTo 500 500"}},
    };
    for (const Case& c : cases) {
        surface.Clear();
        DrawDC::DrawClippedLine(view, 0, 1.0, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Lines(), c.drawn) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
}

// A line that only touches the view, at a side or a corner, draws nothing.
TEST_F(DrawDCLinesTest, AClippedLineTouchingTheViewInOnePointIsNotDrawn)
{
    for (const int16_t pattern : {int16_t(0), int16_t(1)}) {
        surface.Clear();
        // The three lines touch the right side, the top left corner and the top side. Not even a
        // MoveTo may appear, and one check after all three covers them together.
        DrawDC::DrawClippedLine(view, pattern, 1.0, 100, -50, 120, -70);
        DrawDC::DrawClippedLine(view, pattern, 1.0, -10, 10, 0, 0);
        DrawDC::DrawClippedLine(view, pattern, 1.0, 50, 0, 50, 10);
        EXPECT_TRUE(Lines().isEmpty()) << pattern << ": " << Lines().join(", ").toStdString();
    }
}

TEST_F(DrawDCLinesTest, ClippedDashesContinueThePhaseFromTheBorder)
{
    DrawDC::SetDashPhase(1, 30.0);
    DrawDC::DrawClippedLine(view, 1, 1.0, -10, -50, 6, -50);
    // The line enters at x = 0 with phase 30, so 10 units of that dash are left, then a gap to 19
    // and a dash to 59.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 500", "LineTo 10 500", "MoveTo 19 500", "LineTo 59 500",
                                    "MoveTo 60 500"}));
    // Only the 60 units in view count: (30 + 60) mod 49 = 41. Counting the 100 units left of the
    // view as well would give 190 mod 49 = 43.
    EXPECT_EQ(DrawDC::DashPhase[0], 41.0);
}

TEST_F(DrawDCLinesTest, LineInRectAnswersTheYOfItsRightEnd)
{
    // The first row rises 0.2 per millimetre, so it enters at x = 10 with y = -48 and leaves at x
    // = 60 with y = -38, which is the result. The right end is the one with the larger x, even
    // when the line is drawn from right to left, as in the third row. A line that misses the
    // rectangle answers -1E+308.
    struct Case {
        double x1, y1, x2, y2, result;
        QStringList drawn;
    };
    // Rectangle x 10 to 60, y -80 to -20.
    const Case cases[] = {
        {0, -50, 100, -30, -38, {"MoveTo 100 480", "LineTo 600 380"}},
        {20, -50, 40, -30, -30, {"MoveTo 200 500", "LineTo 400 300"}},
        {40, -30, 20, -50, -30, {"MoveTo 400 300", "LineTo 200 500"}},
        {30, -70, 30, -10, -20, {"MoveTo 300 700", "LineTo 300 200"}}, // vertical: its upper end
        {0, -50, 5, -40, -1E+308, {}},                                 // wholly left
        {70, -500, 80, -400, -1E+308, {}},
    };
    for (const Case& c : cases) {
        surface.Clear();
        EXPECT_DOUBLE_EQ(DrawDC::DrawLineInRect(view, 0, 1.0, c.x1, c.y1, c.x2, c.y2, 10, -80, 60, -20), c.result);
        EXPECT_EQ(Lines(), c.drawn) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    // On drawing targets the view narrows the rectangle.
    surface.Clear();
    EXPECT_DOUBLE_EQ(DrawDC::DrawLineInRect(view, 0, 1.0, 50, -50, 150, -50, 0, -200, 300, 100), -50);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 500 500", "LineTo 1000 500"}));
}

TEST_F(DrawDCLinesTest, ClippedRectAndBarOutlineLeaveOutSidesOnTheBorder)
{
    DrawDC::DrawClippedRect(view, 0, 1.0, -10, -80, 50, -20);
    // The left side is clamped from -10 to 0, the border of the view, so it becomes a move from
    // 800 to 200 and the other three sides are strokes.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 0 800", "MoveTo 0 200", "LineTo 500 200", "LineTo 500 800",
                                    "LineTo 0 800"}));
    surface.Clear();
    DrawDC::DrawClippedRect(view, 0, 1.0, -10, -80, -5, -20); // clamped to a line: nothing
    EXPECT_TRUE(Lines().isEmpty());

    // A bar whose base lies below the view: sides cut at the bottom, no base.
    surface.Clear();
    // DrawBarOutline writes the clipped bar back into these four variables, so they are set anew
    // before each call.
    double x1 = 10, x2 = 30, y1 = -150, y2 = -40;
    DrawDC::DrawBarOutline(view, 0, 1.0, x1, x2, y1, y2, -1000, 1000, true);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 100 1000", "LineTo 100 400", "LineTo 300 400", "LineTo 300 1000"}));
    EXPECT_EQ(y1, -100.0);
    EXPECT_EQ(y2, -40.0);

    surface.Clear();
    x1 = 10, x2 = 30, y1 = -60, y2 = -40;
    DrawDC::DrawBarOutline(view, 0, 1.0, x1, x2, y1, y2, 20, 1000, true); // left limit cuts the bar
    // The cut left side is passed over by a move, and this list ends at the foot of the right side
    // without a stroke along the base.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 200 600", "MoveTo 200 400", "LineTo 300 400", "LineTo 300 600"}));
    EXPECT_EQ(x1, 20.0);

    surface.Clear();
    x1 = 10, x2 = 30, y1 = -60, y2 = -40;
    DrawDC::DrawBarOutline(view, 0, 1.0, x1, x2, y1, y2, -1000, 1000, true);
    // Wholly inside the view and the limits, the bar is one move and four strokes, the last
    // running along the base back to the start.
    EXPECT_EQ(Lines().size(), 5);
    EXPECT_EQ(Lines().last(), "LineTo 100 600");

    surface.Clear();
    x1 = 10, x2 = 10.000001, y1 = -60, y2 = -40; // a thin bar is one line
    DrawDC::DrawBarOutline(view, 0, 1.0, x1, x2, y1, y2, -1000, 1000, true);
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 100 600", "LineTo 100 400"}));
}

TEST_F(DrawDCLinesTest, CircleAndDoubleArrow)
{
    // The centre is at 200, 300 and the radius is 25 units, so the bounding box runs from 175 to
    // 225 and from 275 to 325.
    DrawDC::DrawCircle(view, 1, 1.0, 20, -30, 2.5);
    EXPECT_EQ(surface.Lines({"Ellipse"}), QStringList{"Ellipse 175 275 225 325"});

    surface.Clear();
    // The shaft runs from x = 10 to x = 40 at y = -50. Each end then gets two strokes going 15
    // units back and 5 to either side, and a bar of 10 across the tip.
    DrawDC::DrawDoubleArrow(view, 2.0, 10, 40, -50);
    // Paper sizes of 3 by 1 mm are not scaled by the rate; at rate 2 a paper mm is 5 units.
    EXPECT_EQ(Lines(), (QStringList{"MoveTo 50 250", "LineTo 200 250", "MoveTo 50 250", "LineTo 65 245",
                                    "MoveTo 50 250", "LineTo 65 255", "MoveTo 50 245", "LineTo 50 255",
                                    "MoveTo 200 250", "LineTo 185 245", "MoveTo 200 250", "LineTo 185 255",
                                    "MoveTo 200 245", "LineTo 200 255"}));
}

TEST_F(DrawDCLinesTest, PensAndBrushesComeInPairsOnTheSurface)
{
    const DrawDC::Pen pen = DrawDC::CreateSolidPen(view, 5, 1);
    const DrawDC::Pen old = DrawDC::SelectPen(view, pen);
    EXPECT_NE(old, 0);
    // SelectPen answers the pen it replaces. Selecting the old pen again therefore hands back the
    // new one, no longer in use, and only then can it be deleted.
    EXPECT_EQ(DrawDC::DeletePen(view, DrawDC::SelectPen(view, old)), 1);
    EXPECT_EQ(surface.Lines({"CreatePen"}).value(0).section(' ', 0, 2), "CreatePen 0 2") << "thick is 2 pixels";

    const DrawDC::Pen styled = DrawDC::CreateStyledPen(view, 2, 0, 16);
    DrawDC::SelectPen(view, styled);
    EXPECT_EQ(surface.Lines({"SelectPen"}).last(), "SelectPen pen 2 0 0x0064e6");

    surface.Clear();
    // The casts choose between two overloads: as an int32_t flag, -1 gives the same brush kind as
    // true, while 1 gives that of false.
    DrawDC::CreateBrush(view, 0, int32_t(1));
    DrawDC::CreateBrush(view, 0, int32_t(-1));
    DrawDC::CreateBrush(view, 0, true);
    DrawDC::CreateBrush(view, 0, false);
    const auto brushes = surface.Lines({"CreateBrush"});
    // Stops the test here if a brush is missing, since the lines below index the list.
    ASSERT_EQ(brushes.size(), 4);
    EXPECT_TRUE(brushes[0].startsWith("CreateBrush 1 ")) << "the flag 1 is not True: hollow";
    EXPECT_TRUE(brushes[1].startsWith("CreateBrush 0 "));
    EXPECT_TRUE(brushes[2].startsWith("CreateBrush 0 "));
    EXPECT_TRUE(brushes[3].startsWith("CreateBrush 1 "));

    const DrawDC::Brush brush = DrawDC::CreateBrush(view, 3, true);
    const DrawDC::Brush oldBrush = DrawDC::SelectBrush(view, brush);
    EXPECT_EQ(DrawDC::DeleteBrush(view, brush), 0) << "still selected";
    EXPECT_EQ(DrawDC::DeleteBrush(view, DrawDC::SelectBrush(view, oldBrush)), 1);
}

TEST_F(DrawDCLinesTest, CadPensRunThroughTheTableAndWrap)
{
    SetKind(50);
    // The first pen takes entry 1. Its table value is the first argument times 1000 plus the
    // second: 3 * 1000 + 4 = 3004.
    EXPECT_EQ(DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, 3, 4)), 1) << "before any selection";
    EXPECT_EQ(view.curPenColor, 4);
    EXPECT_EQ(DrawDC::CadPenTable[1], 3004);
    EXPECT_EQ(DrawDC::DeletePen(view, DrawDC::SelectPen(view, 1)), 0);
    EXPECT_EQ(DrawDC::CreateBrush(view, 1, true), 0);
    EXPECT_EQ(DrawDC::SelectBrush(view, 5), 0);

    // Pens made and never selected: 2 ... 255, then entry 1 again.
    DrawDC::CadCurrentPen = 0;
    // Without a hold no entry is protected, so the wrap is free to reuse entry 1. The position in
    // the table is not reset, which is why the next pen is 2.
    DrawDC::CadPenHolds = {};
    for (int32_t expected = 2; expected <= 255; ++expected)
        ASSERT_EQ(DrawDC::CreateSolidPen(view, 0, int16_t(expected % 16)), expected);
    EXPECT_EQ(DrawDC::CreateSolidPen(view, 5, 7), 1) << "the 256th pen";
    EXPECT_EQ(DrawDC::CadPenTable[1], 5007);
}

TEST_F(DrawDCLinesTest, CadPenStillSelectedIsNotOverwrittenByTheWrap)
{
    SetKind(50);
    // A series pen stays selected while 255 label pens come and go in pairs.
    const DrawDC::Pen outer = DrawDC::CreateSolidPen(view, 5, 2);
    const DrawDC::Pen outerOld = DrawDC::SelectPen(view, outer);
    std::vector<DrawDC::Pen> inner;
    for (int i = 0; i < 255; ++i) {
        const DrawDC::Pen pen = DrawDC::CreateSolidPen(view, 0, 9);
        inner.push_back(pen);
        // Read from the inside out: select the label pen and get the series pen, select that again
        // and get the label pen, then delete it.
        DrawDC::DeletePen(view, DrawDC::SelectPen(view, DrawDC::SelectPen(view, pen)));
        EXPECT_EQ(view.curPenColor, 2) << "back to the series pen after label " << i;
    }
    EXPECT_EQ(inner.front(), 2);
    EXPECT_EQ(inner[253], 255);
    // The first 254 label pens fill entries 2 to 255. The 255th would wrap to entry 1, but the
    // series pen holds it, so entry 2 is next.
    EXPECT_EQ(inner[254], 2) << "entry 1 is still selected: passed over";
    EXPECT_EQ(DrawDC::CadPenTable[std::size_t(outer)], 5002);

    DrawDC::DeletePen(view, DrawDC::SelectPen(view, outerOld));
    // A hold left behind would keep its entry out of use at each later wrap.
    EXPECT_EQ(DrawDC::CadPenHolds, (std::array<int32_t, 256>{})) << "every hold released";
}

TEST_F(DrawDCLinesTest, CadSegmentsJoinIntoOnePolyline)
{
    SetKind(50);
    CadJoinSegments = true;
    struct Step {
        double x1, y1, x2, y2;
        int32_t count;
        double lastX, lastY;
    };
    // The second segment meets the polyline with its second end, 1, 1, so its other end, 2, 0,
    // becomes the last point. The fourth shares no point with 3, 1 and starts again at count 1.
    const Step steps[] = {
        {0, 0, 1, 1, 1, 1, 1}, {2, 0, 1, 1, 2, 2, 0}, {2, 0, 3, 1, 3, 3, 1}, {5, 5, 6, 6, 1, 6, 6},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(DrawDC::DrawLineInRect(view, 0, 1.0, s.x1, s.y1, s.x2, s.y2, -100, -100, 100, 100),
                  std::max(s.x1, s.x2) == s.x1 ? s.y1 : s.y2);
        EXPECT_EQ(CadJoinCount, s.count) << s.x1 << "," << s.y1;
        EXPECT_EQ(CadJoinLastPointX, s.lastX);
        EXPECT_EQ(CadJoinLastPointY, s.lastY);
    }
    EXPECT_TRUE(surface.Calls().empty()) << "the CAD target draws nothing on the surface";

    // Outside the rectangle nothing changes; unjoined lines reset the join.
    EXPECT_EQ(DrawDC::DrawLineInRect(view, 0, 1.0, 500, 0, 600, 0, -100, -100, 100, 100), -1E+308);
    EXPECT_EQ(CadJoinCount, 1);
    CadJoinSegments = false;
    DrawDC::DrawLineInRect(view, 0, 1.0, 0, 0, 1, 1, -100, -100, 100, 100);
    EXPECT_EQ(CadJoinCount, 0);
    EXPECT_EQ(CadJoinLastPointX, -1E+308);

    // Joined points are compared after rounding to six decimals.
    CadJoinSegments = true;
    DrawDC::DrawLineInRect(view, 0, 1.0, 0, 0, 1.0000001, 1, -100, -100, 100, 100);
    // The two x values differ by 3e-7 but both become 1.000000, so the segment joins. Compared
    // exactly, they would start a new polyline.
    DrawDC::DrawLineInRect(view, 0, 1.0, 1.0000004, 1, 2, 0, -100, -100, 100, 100);
    EXPECT_EQ(CadJoinCount, 2);
    EXPECT_EQ(CadJoinLastPointX, 2.0);
}

// The six decimals a joined point is compared at are those of its text with
// six decimals read back, to the last bit and the sign of a zero: at ties,
// one unit in the last place either side of them, at every size.
TEST_F(DrawDCLinesTest, JoinedCadPointsAreTheirSixDecimalTextReadBack)
{
    SetKind(50);
    CadJoinSegments = true;
    const auto readBack = [](double v) {
        // Fixed notation of the largest double takes 309 digits before the point, so 400
        // characters hold any finite value with its sign and six decimals.
        char text[400];
        const auto written = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, 6);
        double back = 0.0;
        std::from_chars(text, written.ptr, back);
        return back;
    };
    std::vector<double> values = {0.0, -0.0, 4e-7, -4e-7, 5e-7, -5e-7, 1.0000005, -2.5e-6, 123.4565, 999999999.9999995,
                                  1e9, -1e9, 3.0e12};
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(1206);
    for (int i = 0; i < 40000; ++i) {
        // The shift leaves 53 random bits, as many as a double holds exactly, so unit lies from 0
        // up to but not including 1.
        const double unit = double(random() >> 11) * 0x1p-53;
        // A whole number plus a half, in millionths, lies midway between two six-decimal values.
        // The nearest double is rarely the exact midpoint, so its neighbours on both sides are
        // tried too.
        const double tie = (double(int64_t(random() % 2'000'000'000'000) - 1'000'000'000'000) + 0.5) / 1e6;
        values.insert(values.end(), {(unit - 0.5) * 2e9, (unit - 0.5) * 2e-3, tie, std::nextafter(tie, 1e300),
                                     std::nextafter(tie, -1e300)});
    }
    for (double v : values) {
        CadJoinCount = 0; // each segment starts a polyline, whose end is v at six decimals
        // The rectangle is wider than the largest value, 3.0e12, so clipping cannot alter v before
        // it is rounded.
        DrawDC::DrawLineInRect(view, 0, 1.0, v - 1.0, 0, v, 1, -1e13, -1e13, 1e13, 1e13);
        // Comparing bits tells -0.0 from 0.0, which == does not: -4e-7 is written as -0.000000 and
        // reads back as -0.0.
        ASSERT_EQ(std::bit_cast<uint64_t>(CadJoinLastPointX), std::bit_cast<uint64_t>(readBack(v))) << v;
    }
}
