/*
 * Checks a dimension line: a line at an offset from two measured points, with four arrow strokes,
 * two extension lines and two texts. The figure stores the measured points in its Target fields
 * and the line's ends in Start and End; the parts get their places only in OptionalDraw, so the
 * tests lay out before they read them. Dates move the laid-out parts along the axis and leave the
 * stored points alone. Drags work on the stored points, and how far a point may go depends on the
 * line's kind, the move type and whether dates bind it.
 */
#include "AnnotationTestSupport.h"

#include "document/annotations/CFigDimensionLine.h"
#include "document/geometry/CLineHandle.h"
#include "document/geometry/CPointHandle.h"

using namespace AnnotationTest;
using namespace ElementRecords;

namespace {

constexpr double Sin15 = 0.25881904510252;
constexpr double Cos15 = 0.96592582628907;

// A parallel line measuring (10, 0)–(50, 0) with its line at y 15.
std::unique_ptr<CFigDimensionLine> Measuring(int32_t kind = CFigDimensionLine::Parallel)
{
    // Only the third point's distance from the measured line counts: y 15 gives the offset and x
    // 30 has no effect.
    auto line = CFigDimensionLine::CreateBy3Point2({10.0, 0.0}, {50.0, 0.0}, {30.0, 15.0});
    line->DimensionType = kind;
    return line;
}

// Every field set away from its default.
std::unique_ptr<CFigDimensionLine> FilledDimension()
{
    CFontParam font;
    font.name = QStringLiteral("IPAGothic");
    font.Size = 4.0;
    font.Color = 3;
    auto line = CFigDimensionLine::CreateBy3Point(font, QStringLiteral("L=40m"), QStringLiteral("下の文字"),
                                                  CFigDimensionLine::Horizontal, {10.0, 0.0}, {50.0, 0.0},
                                                  {30.0, 15.0}, 5, true, 45300.0, 45310.5);
    line->SetStyle(2);
    line->SetBottom(-3.0);
    return line;
}

Vector StartOf(const CFigLine& line)
{
    return {line.StartX, line.StartY};
}
Vector EndOf(const CFigLine& line)
{
    return {line.EndX, line.EndY};
}

} // namespace

TEST(CFigDimensionLine, RecordSizeAtEachVersionGateAndReadBack)
{
    // Being saved does not simply start at one version: 1.12.000 writes 108 bytes, 1.12.001 and
    // 1.50.000 write none, and 2.00.000 writes 108 again. Later steps add the text box (79),
    // LineThick (2), the date flag with two dates (2 + 8 + 8 = 18) and an empty second text's
    // count (2). A gate written as a plain "from this version on" would break the early files.
    ExpectRecordGates(
        {{"1.00.000", 0},   {"1.11.000", 0},   {"1.12.000", 108}, {"1.12.001", 0},   {"1.50.000", 0},
         {"2.00.000", 108}, {"4.00.000", 108}, {"4.01.000", 187}, {"6.90.002", 187}, {"6.90.003", 189},
         {"6.90.005", 189}, {"6.90.006", 207}, {"7.00.000", 207}, {"7.00.001", 209}, {"7.03.000", 209}},
        *FilledDimension(), [](const CFigDimensionLine& read, const QString& v) {
            // Fields the version lacks keep the values of a new figure.
            EXPECT_EQ(read.str(), v >= "4.01.000" ? QStringLiteral("L=40m") : QStringLiteral("新しい寸法線"));
            EXPECT_EQ(read.LineThick, v >= "6.90.003" ? 5 : 0);
            EXPECT_EQ(read.specifyDate, v >= "6.90.006");
            EXPECT_EQ(read.str2, v >= "7.00.001" ? QStringLiteral("下の文字") : QString());
        });
}

TEST(CFigDimensionLine, RecordBytesOfANewLine)
{
    // A new line saves both dates as NoDate, so the record itself tells that no date was given.
    const QByteArray expected = BoxHex(Zero, Zero, Hundred, Zero) + TestBytes::FromHex("00 00 00 00")
                              + TestBytes::FromHex(QByteArray(Missing).repeated(4).constData())
                              + TestBytes::FromHex(QByteArray(Zero).repeated(4).constData())
                              + TestBytes::FromHex("06 00 90 56 82 B5 82 A2 90 A1 96 40 90 FC")
                              + TestBytes::FromHex(QByteArray(Zero).repeated(3).constData())
                              + TestBytes::FromHex("00 00 00 00 00 00 00 00") + TestBytes::FromHex(Zero)
                              + TestBytes::FromHex(DefaultFontHex) + TestBytes::FromHex("00 00  00 00")
                              + TestBytes::FromHex(NoDateHex) + TestBytes::FromHex(NoDateHex)
                              + TestBytes::FromHex("00 00");
    EXPECT_EQ(TestBytes::ToHex(Saved(CFigDimensionLine())), TestBytes::ToHex(expected));

    // A load of version 4.00.000 holds no text box: the text is a new line's.
    auto read = std::make_unique<CFigDimensionLine>();
    // Saving and loading get the same version, since it decides which fields the record has.
    BinaryReader r(Saved(*FilledDimension(), QStringLiteral("4.00.000")));
    read->FileLoad(r, 0, 2, QStringLiteral("4.00.000"));
    EXPECT_EQ(read->str(), QStringLiteral("新しい寸法線"));
    // The saved figure had size 4.0 and colour 3; without a text box in the record neither may
    // reach the loaded one.
    EXPECT_EQ(read->Font(), CFigText2().Font());
    // The kind is already part of this early record, so it does come back.
    EXPECT_EQ(read->DimensionType, CFigDimensionLine::Horizontal);
}

TEST(CFigDimensionLine, DamagedRecordsAreReadErrorsAndChangeNothing)
{
    const auto filled = FilledDimension();
    ExpectDamagedRecordsRefused(*filled, QStringLiteral("7.03.000"));
    // A text count past the end of the file.
    const QByteArray bytes = WithStringCountAt(Saved(*filled), 108, 30000);
    CFigDimensionLine held;
    BinaryReader r(bytes);
    EXPECT_THROW(held.FileLoad(r, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    // The box and the points precede the broken count, so the load must not put them into the
    // figure before the rest has been read.
    EXPECT_EQ(Saved(held), Saved(CFigDimensionLine()));
}

TEST(CFigDimensionLine, CreationKeepsTheLineParallelAtItsOffset)
{
    // The third point fixes only the offset; a point on the measured line gives none.
    auto line = CFigDimensionLine::CreateBy3Point2({10.0, 0.0}, {50.0, 0.0}, {-100.0, 15.0});
    // The third point lies far left of the measured points, yet the line does not slide towards
    // it.
    ExpectNear({line->StartX, line->StartY}, {10.0, 15.0}, "start");
    ExpectNear({line->EndX, line->EndY}, {50.0, 15.0}, "end");
    EXPECT_NEAR(line->distance(), 15.0, 1e-9);
    // The point is 30 beyond the end at x 50. The offset is taken to the endless line through both
    // points, so it is 0 and not 30.
    auto onLine = CFigDimensionLine::CreateBy3Point2({10.0, 0.0}, {50.0, 0.0}, {80.0, 0.0});
    EXPECT_NEAR(onLine->distance(), 0.0, 1e-9);
    // Two equal points have no direction to be offset from, so the third point is ignored and the
    // line shrinks to the spot.
    auto point = CFigDimensionLine::CreateBy3Point2({5.0, 5.0}, {5.0, 5.0}, {9.0, 9.0});
    ExpectNear({point->StartX, point->StartY}, {5.0, 5.0}, "one spot");
    ExpectNear({point->EndX, point->EndY}, {5.0, 5.0}, "one spot");

    // A line right of its measured direction stays on the right for new points.
    auto right = CFigDimensionLine::CreateBy3Point2({0.0, 0.0}, {10.0, 0.0}, {5.0, -4.0});
    // (5, -4) lies right of a line running to the right. For points running upwards the right side
    // is towards larger x, which puts the new line at x 7.
    auto moved = right->CreateBy2PointAndDistance({0.0, 0.0}, {0.0, 10.0}, 7.0);
    ExpectNear({moved->StartX, moved->StartY}, {7.0, 0.0}, "right of upwards");
    ExpectNear({moved->EndX, moved->EndY}, {7.0, 10.0}, "right of upwards");
    // A line through its points (length 0) takes the whole new length, on the left.
    auto through = CFigDimensionLine::CreateBy3Point2({0.0, 0.0}, {10.0, 5.0}, {10.0, 5.0});
    auto away = through->CreateBy2PointAndDistance({0.0, 0.0}, {10.0, 5.0}, 7.0);
    EXPECT_NEAR(away->distance(), 7.0, 1e-9);
    EXPECT_GT(away->StartY, 0.0) << "left of the measured direction";

    // The add modes' line takes the font's colour, the texts and the dates when bound.
    const auto filled = FilledDimension();
    // The font's colour is used for the figure and its line too; text and line do not get separate
    // colours here.
    EXPECT_EQ(filled->Color(), 3);
    EXPECT_EQ(filled->Line().Color(), 3);
    EXPECT_EQ(filled->Font().Color, 3);
    EXPECT_EQ(filled->mDateStart, 45300.0);
    CFontParam font;
    const auto unbound = CFigDimensionLine::CreateBy3Point(font, {}, {}, 0, {0, 0}, {1, 0}, {0, 1}, 1, false, 5.0, 6.0);
    // With specifyDate false the dates 5.0 and 6.0 are dropped, so no stale dates are kept on an
    // unbound line.
    EXPECT_EQ(unbound->mDateStart, NoDate);
    EXPECT_EQ(unbound->mDateEnd, NoDate);
    EXPECT_EQ(unbound->TextAlign(), 1);
}

TEST(CFigDimensionLine, CopyIsDeepAndCopyFromKeepsKindThicknessAndDates)
{
    const auto original = FilledDimension();
    original->SetTextAlign(2);
    const auto copy = original->Copy();
    auto& line = static_cast<CFigDimensionLine&>(*copy);
    EXPECT_EQ(Saved(line), Saved(*original));
    // The alignment is not saved, which is why the records match; Copy gives the new line its
    // default of 1 and not the original's 2.
    EXPECT_EQ(line.TextAlign(), 1);
    EXPECT_NE(&line.Text(), &original->Text());
    line.Font().Color = 9;
    line.Line().StartX = 99.0;
    EXPECT_EQ(original->Font().Color, 3);
    EXPECT_NE(original->Line().StartX, 99.0);

    CFigDimensionLine target;
    target.DimensionType = CFigDimensionLine::Vertical;
    target.LineThick = 1;
    target.SetTextAlign(0);
    target.CopyFrom(*original);
    // Unlike Copy, CopyFrom leaves the target's kind, LineThick, date flag and alignment as they
    // are and takes over the position and texts. Code that wants a full duplicate has to use Copy.
    EXPECT_EQ(target.DimensionType, CFigDimensionLine::Vertical);
    EXPECT_EQ(target.LineThick, 1);
    EXPECT_FALSE(target.specifyDate);
    EXPECT_EQ(target.TextAlign(), 0);
    EXPECT_EQ(target.StartY, original->StartY);
    EXPECT_EQ(target.str(), QStringLiteral("L=40m"));
    EXPECT_NE(&target.Font(), &original->Font());

    // Colour, thickness and pattern reach every part.
    target.SetColor(6);
    target.SetThick(3);
    target.SetStyle(4);
    for (const CFigLine* part : {&target.Line(), &target.StartArrowLine2(), &target.EndAssistLine()}) {
        EXPECT_EQ(part->Color(), 6);
        EXPECT_EQ(part->Thick(), 3);
        EXPECT_EQ(part->Style(), 4);
    }
    // SetColor reaches the font as well, so a text colour of its own has to be set after it.
    EXPECT_EQ(target.Font().Color, 6);
    EXPECT_FALSE(target.ShowProperty());
}

TEST(CFigDimensionLine, LayoutOfArrowsExtensionLinesAndTexts)
{
    CGraphInfo ginfo;
    CViewInfo view;
    // The third point is on the measured line, so the offset is 0 and the line lies on y 20
    // itself.
    auto line = CFigDimensionLine::CreateBy3Point2({10.0, 20.0}, {50.0, 20.0}, {0.0, 20.0});
    line->LineThick = 3;
    line->OptionalDraw(view, ginfo, 1.0);
    ExpectNear(EndOf(line->StartArrowLine1()), {10.0 + 3 * Cos15, 20.0 + 3 * Sin15}, "start stroke 1");
    // The same end in plain numbers, so an error in the two constants cannot hide; the tolerance
    // allows for four decimals.
    ExpectNear(EndOf(line->StartArrowLine1()), {12.8978, 20.7765}, "start stroke 1", 5e-5);
    ExpectNear(EndOf(line->StartArrowLine2()), {10.0 + 3 * Cos15, 20.0 - 3 * Sin15}, "start stroke 2");
    ExpectNear(EndOf(line->EndArrowLine1()), {50.0 - 3 * Cos15, 20.0 - 3 * Sin15}, "end stroke 1");
    ExpectNear(EndOf(line->EndArrowLine2()), {50.0 - 3 * Cos15, 20.0 + 3 * Sin15}, "end stroke 2");
    EXPECT_EQ(line->Text().Angle(), 0.0);
    // LineThick is handed to the parts during layout and is apart from the figure's own Thick,
    // which stays 0.
    EXPECT_EQ(line->EndAssistLine().Thick(), 3);
    EXPECT_EQ(line->Thick(), 0) << "the figure's own code stays";

    // Right to left: the strokes still open inwards and the text is not upside down.
    auto back = CFigDimensionLine::CreateBy3Point2({50.0, 20.0}, {10.0, 20.0}, {0.0, 20.0});
    back->OptionalDraw(view, ginfo, 1.0);
    // The start is now the right end, so its strokes point left: the direction is 180 + 15
    // degrees, which lowers both x and y.
    ExpectNear(EndOf(back->StartArrowLine1()), {50.0 - 3 * Cos15, 20.0 - 3 * Sin15}, "back start stroke");
    EXPECT_EQ(back->Text().Angle(), 0.0);

    // Extension lines from 2 mm off the measured points to 2 mm past the line.
    const auto measuring = Measuring();
    measuring->OptionalDraw(view, ginfo, 1.0);
    // The line is 15 above the measured points, so each extension runs from 0 + 2 to 15 + 2 = 17.
    ExpectNear(StartOf(measuring->StartAssistLine()), {10.0, 2.0}, "start extension");
    ExpectNear(EndOf(measuring->StartAssistLine()), {10.0, 17.0}, "start extension");
    ExpectNear(StartOf(measuring->EndAssistLine()), {50.0, 2.0}, "end extension");
    ExpectNear(EndOf(measuring->EndAssistLine()), {50.0, 17.0}, "end extension");
    // The box grew over the parts from its initial 0–100 × 0–0.
    EXPECT_NEAR(measuring->Top(), 17.0, 1e-9);
    EXPECT_EQ(measuring->Bottom(), 0.0);
    EXPECT_EQ(measuring->Left(), 0.0);
    EXPECT_EQ(measuring->Right(), 100.0);

    // The texts sit above and below the line, anchored by TextAlign.
    struct AlignCase {
        int32_t align;
        double x;
    };
    // Alignment picks the anchor along the line: 0 its start, 1 its middle (10 + 50) / 2 = 30, 2
    // its end.
    for (const AlignCase& c : {AlignCase{0, 10.0}, AlignCase{1, 30.0}, AlignCase{2, 50.0}}) {
        measuring->SetTextAlign(c.align);
        measuring->OptionalDraw(view, ginfo, 1.0);
        EXPECT_NEAR(measuring->Text().OrgX(), c.x, 1e-9) << c.align;
        EXPECT_NEAR(measuring->Text().OrgY(), 15.0, 1e-9);
        EXPECT_EQ(measuring->Text().valign, 2);
        EXPECT_EQ(measuring->Text().align, c.align);
    }
}

TEST(CFigDimensionLine, TextAnglesNeverStandUpsideDown)
{
    struct Case {
        double degrees;
        double shown;
    };
    // Angles above 90 and up to 270 are turned by 180 degrees: 91 becomes 271, 269 becomes 89 and
    // 180 becomes 0. The bounds matter: 90 stays, while 270 turns to 90, so both vertical
    // directions read alike.
    const Case cases[] = {{0, 0},    {90, 90},   {91, 271},  {180, 0},  {269, 89},
                          {270, 90}, {271, 271}, {135, 315}, {225, 45}, {359, 359}};
    CGraphInfo ginfo;
    CViewInfo view;
    for (const Case& c : cases) {
        const double a = c.degrees * MathModule::Pi / 180.0;
        const Vector start{10.0, 50.0};
        const Vector end = start + Vector{std::cos(a), std::sin(a)} * 30.0;
        auto line = CFigDimensionLine::CreateBy3Point2(start, end, start);
        line->OptionalDraw(view, ginfo, 1.0);
        // Compared exactly although the end point comes from cos and sin, so the layout has to
        // give whole degrees and not a value such as 90.0000001, which would fall on the wrong
        // side of the bound.
        EXPECT_EQ(line->Text().Angle(), c.shown) << c.degrees;
    }
    // A vertical line reads upwards whichever way it runs.
    for (const double endY : {20.0, 80.0}) {
        // An end at y 20 runs downwards (270 degrees) and one at 80 upwards (90 degrees).
        auto line = CFigDimensionLine::CreateBy3Point2({10.0, 50.0}, {10.0, endY}, {10.0, 50.0});
        line->OptionalDraw(view, ginfo, 1.0);
        EXPECT_EQ(line->Text().Angle(), 90.0) << endY;
    }
}

TEST(CFigDimensionLine, DateBoundPointsFollowTheAxisWithoutChangingTheStoredOnes)
{
    CGraphInfo ginfo;
    // The axis has to be set before calcSpecifyX can turn the dates into paper positions below.
    SetHundredDayAxis(ginfo);
    CViewInfo view;
    const double d1 = DocumentTest::Jan1st2024 + 10.0;
    const double d2 = DocumentTest::Jan1st2024 + 60.0;
    const double xs = ginfo.calcSpecifyX(d1);
    const double xe = ginfo.calcSpecifyX(d2);
    struct Case {
        int32_t kind;
        Vector start, end;
    };
    // Horizontal and parallel lines take the x of both ends from the dates. A vertical line keeps
    // its stored 10 and 50, and only its measured points follow the axis.
    const Case cases[] = {
        {CFigDimensionLine::Horizontal, {xs, 15.0}, {xe, 15.0}},
        {CFigDimensionLine::Vertical, {10.0, 15.0}, {50.0, 15.0}},
        {CFigDimensionLine::Parallel, {xs, 15.0}, {xe, 15.0}},
    };
    for (const Case& c : cases) {
        auto line = Measuring(c.kind);
        line->specifyDate = true;
        line->mDateStart = d1;
        line->mDateEnd = d2;
        // Takes all eight stored coordinates. If layout wrote the axis positions into them,
        // drawing alone would change what is saved.
        const auto stored = [&line] {
            return std::vector<double>{line->StartX,       line->StartY,       line->EndX,       line->EndY,
                                       line->TargetStartX, line->TargetStartY, line->TargetEndX, line->TargetEndY};
        };
        const std::vector<double> before = stored();
        line->OptionalDraw(view, ginfo, 1.0);
        ExpectNear(StartOf(line->Line()), c.start, "line start");
        ExpectNear(EndOf(line->Line()), c.end, "line end");
        ExpectNear(StartOf(line->StartAssistLine()), {xs, 2.0}, "measured point 1");
        ExpectNear(StartOf(line->EndAssistLine()), {xe, 2.0}, "measured point 2");
        EXPECT_EQ(stored(), before);

        // The handles show the dates' x; the line handle follows only a horizontal line.
        const auto h1 = line->Handle(1, ginfo);
        const auto h3 = line->Handle(3, ginfo);
        ExpectNear(static_cast<CPointHandle&>(*h1).pointOnPaper, {xs, 0.0}, "handle 1");
        const double sx = c.kind == CFigDimensionLine::Horizontal ? xs : 10.0;
        ExpectNear(static_cast<CLineHandle&>(*h3).P1, {sx, 15.0}, "handle 3");
        EXPECT_EQ(h3->HandledPointIndex(), 3);
        EXPECT_EQ(h3->Figure(), line.get());
        // The control point gives the stored x 10 where the handle shows the date's x, so the two
        // may not be used in place of each other.
        ExpectNear(line->ControlPoint(1), {10.0, 0.0}, "control point 1 is stored");
    }
}

TEST(CFigDimensionLine, MoveShiftsTheLineAndNotTheMeasuredPoints)
{
    auto line = Measuring();
    line->Move(5.0, 5.0);
    ExpectNear({line->StartX, line->StartY}, {15.0, 20.0}, "start");
    ExpectNear({line->TargetStartX, line->TargetStartY}, {10.0, 0.0}, "measured");
    CGraphInfo ginfo;
    CViewInfo view;
    line->OptionalDraw(view, ginfo, 1.0);
    // The extension now slants from (10, 2) to (15, 22), but its gap of 2 and its overrun of 2 are
    // still taken straight up, not along the slant.
    ExpectNear(StartOf(line->StartAssistLine()), {10.0, 2.0}, "extension from the measured point");
    ExpectNear(EndOf(line->StartAssistLine()), {15.0, 22.0}, "to the moved line");
}

TEST(CFigDimensionLine, HandleDragsByKindAndMoveType)
{
    using MT = ControlPointMoveType;
    struct Case {
        const char* what;
        int32_t kind;
        int16_t index;
        Vector to;
        MT type;
        Vector t1, t2, start;
    };
    // Kind 0 is parallel, 1 horizontal, 2 vertical. A plain drag to (20, 7) moves a horizontal
    // line's point only in x, to (20, 0); with Shift its y 7 goes to both points, and Restore acts
    // like Shift. A vertical line's point takes only y, so (70, 30) gives (50, 30). A parallel
    // line's point is dropped square onto the measured line, (20, 9) to (20, 0), unless Shift
    // frees it. A plain drag onto the other point is refused. Handle 3 sets only the offset, here
    // -12.
    const Case cases[] = {
        {"horizontal plain", 1, 1, {20, 7}, MT::Drag, {20, 0}, {50, 0}, {20, 15}},
        {"horizontal shift", 1, 1, {20, 7}, MT::ShiftDrag, {20, 7}, {50, 7}, {20, 15}},
        {"horizontal onto the other", 1, 1, {50, 7}, MT::Drag, {10, 0}, {50, 0}, {10, 15}},
        {"horizontal point 2 restore", 1, 2, {60, -3}, MT::Restore, {10, -3}, {60, -3}, {10, 15}},
        {"vertical plain", 2, 2, {70, 30}, MT::Drag, {10, 0}, {50, 30}, {},},
        {"parallel plain slides along", 0, 1, {20, 9}, MT::Drag, {20, 0}, {50, 0}, {20, 15}},
        {"parallel shift frees", 0, 2, {50, 40}, MT::ShiftDrag, {10, 0}, {50, 40}, {}},
        {"parallel onto the other", 0, 1, {50, 0}, MT::Drag, {10, 0}, {50, 0}, {10, 15}},
        {"line handle to the other side", 0, 3, {0, -12}, MT::Drag, {10, 0}, {50, 0}, {10, -12}},
    };
    CGraphInfo ginfo;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto line = Measuring(c.kind);
        line->MoveControlPoint(c.index, c.to.X, c.to.Y, c.type, ginfo);
        ExpectNear(line->ControlPoint(1), c.t1, "measured point 1");
        ExpectNear(line->ControlPoint(2), c.t2, "measured point 2");
        // An empty start means the row does not check it, so a start expected at the origin could
        // not be written in this table.
        if (c.start != Vector{})
            ExpectNear(line->ControlPoint(3), c.start, "line start");
        // The line stays parallel to the measured points at its offset.
        const Vector d = line->ControlPoint(2) - line->ControlPoint(1);
        const Vector s = Vector{line->EndX, line->EndY} - Vector{line->StartX, line->StartY};
        // The cross product of the two directions is zero when they are parallel, whatever their
        // lengths.
        EXPECT_NEAR(d.X * s.Y - d.Y * s.X, 0.0, 1e-9);
    }
    // A parallel line keeps its distance when a point slides.
    auto slid = Measuring();
    // The measured line now slopes down to (70, -40), so the ends of the dimension line have to be
    // placed anew to keep the square distance of 15.
    slid->MoveControlPoint(2, 70.0, -40.0, MT::ShiftDrag, ginfo);
    EXPECT_NEAR(slid->distance(), 15.0, 1e-9);

    // A date-bound parallel point keeps its x: a plain drag does nothing, Shift moves its y.
    auto bound = Measuring();
    bound->specifyDate = true;
    bound->MoveControlPoint(1, 30.0, 5.0, MT::Drag, ginfo);
    // Sliding along this level line could only change x, which the date fixes, so nothing is left
    // to move.
    ExpectNear(bound->ControlPoint(1), {10.0, 0.0}, "plain");
    bound->MoveControlPoint(1, 30.0, 5.0, MT::ShiftDrag, ginfo);
    // From (30, 5) only the y is taken; x stays at the stored 10.
    ExpectNear(bound->ControlPoint(1), {10.0, 5.0}, "shift");

    EXPECT_EQ(slid->HandleCount(), 3);
    EXPECT_EQ(slid->ControlPointCount(), 3);
    EXPECT_EQ(slid->HandleType(1), 0);
    EXPECT_EQ(slid->HandleType(3), 1);
    EXPECT_EQ(slid->HandleType(4), 0);
    // Indices outside the three handles fall back to the line's start.
    for (const int16_t other : {0, 4})
        ExpectNear(slid->ControlPoint(other), {slid->StartX, slid->StartY}, "other control point");
}

// Measured points on one spot give no line to slide along: a plain drag of
// a parallel line's point keeps the figure instead of dividing by zero.
TEST(CFigDimensionLine, PlainDragWithCoincidingMeasuredPointsKeepsTheLine)
{
    auto line = CFigDimensionLine::CreateBy3Point2({10.0, 10.0}, {10.0, 10.0}, {10.0, 20.0});
    // The whole record is compared, so the refused drag may not touch the offset or the line's
    // ends either.
    const QByteArray before = Saved(*line);
    CGraphInfo ginfo;
    for (const int16_t index : {1, 2}) {
        line->MoveControlPoint(index, 30.0, 40.0, ControlPointMoveType::Drag, ginfo);
        // Both points are tried, as each one slides along the direction given by the pair, which
        // has no length here.
        EXPECT_EQ(Saved(*line), before) << index;
        EXPECT_TRUE(AllFinite({line->StartX, line->StartY, line->EndX, line->EndY, line->TargetStartX,
                               line->TargetStartY, line->TargetEndX, line->TargetEndY}));
    }
    // Shift still frees the point.
    line->MoveControlPoint(1, 30.0, 40.0, ControlPointMoveType::ShiftDrag, ginfo);
    // Shift takes the point as given and needs no direction, so it is the way to pull coinciding
    // points apart again.
    ExpectNear(line->ControlPoint(1), {30.0, 40.0}, "shift");
}

class CFigDimensionLineDraw : public ElementTestView {
protected:
    CGraphInfo ginfo;
};

TEST_F(CFigDimensionLineDraw, DrawsSevenLinesAndBothTextsOnTheScreen)
{
    // The line lies at y -35. With ten surface units to the millimetre and y running downwards,
    // its ends (10, -35) and (50, -35) become (100, 350) and (500, 350).
    auto line = CFigDimensionLine::CreateBy3Point2({10.0, -50.0}, {50.0, -50.0}, {30.0, -35.0});
    line->SetFont(CFontParam{QStringLiteral("IPAGothic"), 4.0, 2, 1});
    line->SetStr(QStringLiteral("L=40m"));
    line->str2 = QStringLiteral("下");
    line->LineThick = 1;
    surface.Clear();
    line->Draw(view, ginfo, 1.0);
    // Each part draws one segment: the line, four strokes and two extension lines.
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 7);
    EXPECT_TRUE(Lines().contains(QStringLiteral("MoveTo 100 350")));
    EXPECT_TRUE(Lines().contains(QStringLiteral("LineTo 500 350")));
    const QStringList texts = surface.Lines({QStringLiteral("TextOut")});
    ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
    // Either form of the letters passes: full width or as entered.
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Ｌ＝４０ｍ")) || texts[0].contains(QStringLiteral("L=40m")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("下")));
    // The width is read after Draw because it comes from measuring the text on the surface.
    EXPECT_GT(line->TextWidth(), 0.0) << "drawing measures the text";

    // OptionalDraw draws nothing but places everything.
    surface.Clear();
    line->OptionalDraw(view, ginfo, 1.0);
    // Layout may be run just to find positions, so a single call on the surface here would be an
    // error.
    EXPECT_TRUE(surface.Calls().empty());
}
