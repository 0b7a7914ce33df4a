/*
 * Tests a leader annotation: an arrow at a pointed point P1, a line to P2, and an underline there
 * carrying one or two texts. The cases cover its saved record across file versions, creation and
 * copying, layout, handles and drawing. Text, strokes and underline get their places in a layout
 * pass (OptionalDraw, or Draw), so a test runs one before it reads them. A leader bound to a date
 * takes P1's x from the time axis in that pass; P1's y and P2 stay plain paper coordinates.
 */
#include "AnnotationTestSupport.h"

#include "../../drawing/RecordingCadControl.h"

#include "document/annotations/CFigQuote.h"
#include "document/geometry/CLineHandle.h"
#include "document/geometry/CPointHandle.h"
#include "document/geometry/CRectangleHandle.h"
#include "drawing/SaveDXFModule.h"

using namespace AnnotationTest;
using namespace ElementRecords;

namespace {

// p1 is the pointed point, p2 the corner that carries the text. The layout test reads thickness 1
// and colour 2 back from the lines.
std::unique_ptr<CFigQuote> Leader(Vector p1, Vector p2)
{
    CFontParam font;
    font.Color = 2;
    return CFigQuote::CreateBy2Point(font, QStringLiteral("大雨"), QString(), p1, p2, 1, false, 0.0);
}

// Gives the version-dependent fields values a new leader does not have (thickness 3, a date, a
// second text), so a field that is lost or read at the wrong version shows.
std::unique_ptr<CFigQuote> FilledLeader()
{
    CFontParam font;
    font.name = QStringLiteral("IPAGothic");
    font.Size = 4.5;
    font.Color = 5;
    auto quote = CFigQuote::CreateBy2Point(font, QStringLiteral("豪雨 120mm"), QStringLiteral("7月8日"),
                                           {10.0, 20.0}, {30.0, 40.0}, 3, true, 45480.25);
    // Creation with a date leaves P1's x missing, so a stored x has to be set by hand.
    // DateBoundPointFollowsTheAxis reads this 12.5 back.
    quote->mP1X = 12.5;
    quote->SetStyle(1);
    return quote;
}

} // namespace

TEST(CFigQuote, RecordSizeAtEachVersionGateAndReadBack)
{
    // The steps are 2 bytes for the thickness, 2 + 8 for the date flag and its date, and 2 for the
    // count of an empty second text: 151, 153, 163, 165. A size of 0 stands for a version without
    // this record, so 1.12.000 has one and 1.13.000 has none.
    ExpectRecordGates(
        {{"1.00.000", 0},   {"1.11.000", 0},   {"1.12.000", 151}, {"1.13.000", 0},
         {"2.00.000", 151}, {"6.90.002", 151}, {"6.90.003", 153}, {"6.90.005", 153},
         {"6.90.006", 163}, {"7.00.000", 163}, {"7.00.001", 165}, {"7.03.000", 165}},
        *FilledLeader(), [](const CFigQuote& read, const QString& v) {
            // Versions are compared as text, which orders them rightly because their parts have
            // equal widths. Below its gate a field must read as its default.
            EXPECT_EQ(read.LineThick, v >= "6.90.003" ? 3 : 0);
            EXPECT_EQ(read.specifyDate, v >= "6.90.006");
            EXPECT_EQ(read.mdate, v >= "6.90.006" ? 45480.25 : NoDate);
            EXPECT_EQ(read.str2, v >= "7.00.001" ? QStringLiteral("7月8日") : QString());
        });
    // A new leader: the 40-byte box (x 0 to 100, y 0 to 50), its points, the
    // text box and the fields of the later versions.
    const QByteArray expected = BoxHex(Zero, Zero, Hundred, "00 00 00 00 00 00 49 40")
                              + TestBytes::FromHex(QByteArray(Zero).repeated(4).constData())
                              + TestBytes::FromHex("06 00 90 56 82 B5 82 A2 90 A1 96 40 90 FC")
                              + TestBytes::FromHex(QByteArray(Zero).repeated(3).constData())
                              + TestBytes::FromHex("00 00 00 00 00 00 00 00") + TestBytes::FromHex(Zero)
                              + TestBytes::FromHex(DefaultFontHex)
                              + TestBytes::FromHex("00 00  00 00") + TestBytes::FromHex(NoDateHex)
                              + TestBytes::FromHex("00 00");
    EXPECT_EQ(TestBytes::ToHex(Saved(CFigQuote())), TestBytes::ToHex(expected));
}

TEST(CFigQuote, DamagedRecordsAreReadErrorsAndChangeNothing)
{
    const auto filled = FilledLeader();
    ExpectDamagedRecordsRefused(*filled, QStringLiteral("7.03.000"));
    // The counts of the main text and of the second text ("7月8日", 6 bytes).
    const QByteArray valid = Saved(*filled);
    // Offset 72 follows the 40-byte box and four 8-byte coordinates. The second count lies 8 bytes
    // before the end: 2 for itself, 6 for the text.
    for (const int offset : {72, int(valid.size()) - 8}) {
        CFigQuote held;
        BinaryReader r(WithStringCountAt(valid, offset, 32000));
        EXPECT_THROW(held.FileLoad(r, 0, 2, QStringLiteral("7.03.000")), DataFileError) << offset;
        // The load must be all or nothing: even when the last count fails, the fields read before
        // it may not have reached the object.
        EXPECT_EQ(Saved(held), Saved(CFigQuote())) << offset;
    }
}

TEST(CFigQuote, CreationBindsTheDateAndCopiesAreDeep)
{
    const auto bound = FilledLeader();
    EXPECT_EQ(bound->Color(), 5);
    EXPECT_EQ(bound->Line2().Color(), 5);
    EXPECT_EQ(bound->Font().name, QStringLiteral("IPAGothic"));
    EXPECT_EQ(bound->str2, QStringLiteral("7月8日"));
    CFontParam font;
    // With the date flag set, the x of 1 passed for P1 is not stored, since the axis will decide
    // it.
    const auto waiting = CFigQuote::CreateBy2Point(font, {}, {}, {1, 2}, {3, 4}, 1, true, 45000.0);
    EXPECT_EQ(waiting->mP1X, MissingValue) << "P1's x waits for the first layout";
    // Without the flag it is the other way round: x 1 is kept and the date passed is dropped.
    const auto free = CFigQuote::CreateBy2Point(font, {}, {}, {1, 2}, {3, 4}, 1, false, 45000.0);
    EXPECT_EQ(free->mP1X, 1.0);
    EXPECT_EQ(free->mdate, NoDate);

    const auto copy = bound->Copy();
    auto& leader = static_cast<CFigQuote&>(*copy);
    EXPECT_EQ(Saved(leader), Saved(*bound));
    // Font and line belong to the copy, so these edits must not show in the source.
    leader.Font().Color = 9;
    leader.Line1().EndX = 99.0;
    EXPECT_EQ(bound->Font().Color, 5);
    EXPECT_NE(bound->Line1().EndX, 99.0);

    CFigQuote target;
    target.LineThick = 5;
    target.CopyFrom(*bound);
    // CopyFrom takes the points and texts but leaves the target's thickness and date binding
    // alone, unlike Copy, whose record equals the source's.
    EXPECT_EQ(target.LineThick, 5);
    EXPECT_FALSE(target.specifyDate);
    EXPECT_EQ(target.mdate, NoDate);
    EXPECT_EQ(target.mP2Y, 40.0);
    EXPECT_EQ(target.str(), QStringLiteral("豪雨 120mm"));
    EXPECT_NE(&target.Text(), &bound->Text());

    double start = 0;
    double end = 0;
    bound->GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    EXPECT_FALSE(target.ShowProperty());
}

TEST(CFigQuote, LayoutPutsTheTextOnTheSideAwayFromThePointedPoint)
{
    struct Case {
        const char* what;
        Vector p1, p2;
        double orgX, orgY;
        int32_t align;
        double underlineEndX;
    };
    // The text starts 1 beyond P2 and 1 above it, and the underline ends 2 beyond P2. For P2 =
    // (-10, 5) that gives -11, 6 and -12. An x difference of -0.0005 still counts as straight up
    // and goes right.
    const Case cases[] = {
        {"left", {0, 0}, {-10, 5}, -11, 6, 2, -12},
        {"right", {0, 0}, {10, 5}, 11, 6, 0, 12},
        {"straight up", {0, 0}, {0, 10}, 1, 11, 0, 2},
        {"just left of up", {0, 0}, {-0.0005, 10}, 0.9995, 11, 0, 1.9995},
        {"one spot", {3, 3}, {3, 3}, 4, 4, 0, 5},
    };
    CGraphInfo ginfo;
    CViewInfo view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto quote = Leader(c.p1, c.p2);
        quote->OptionalDraw(view, ginfo, 1.0);
        EXPECT_NEAR(quote->Text().OrgX(), c.orgX, 1e-9);
        EXPECT_NEAR(quote->Text().OrgY(), c.orgY, 1e-9);
        EXPECT_EQ(quote->Text().align, c.align);
        EXPECT_EQ(quote->Text().valign, 2);
        EXPECT_NEAR(quote->Line2().EndX, c.underlineEndX, 1e-9) << "2 mm for a text never measured";
        EXPECT_EQ(quote->Line2().EndY, c.p2.Y);
        EXPECT_EQ(quote->Line1().Thick(), 1);
        EXPECT_EQ(quote->Thick(), 1);
        EXPECT_EQ(quote->Line1().Color(), 2);
    }
    // P1 = P2: the strokes point right at ±15 degrees.
    auto spot = Leader({3, 3}, {3, 3});
    spot->OptionalDraw(view, ginfo, 1.0);
    // Equal points give no direction, so the strokes fall back to pointing right: 3 + 3 · cos 15°
    // is about 5.898.
    EXPECT_NEAR(spot->ArrowLine1().EndX, 3.0 + 3.0 * std::cos(MathModule::Pi / 12.0), 1e-9);
    EXPECT_GT(spot->ArrowLine1().EndY, 3.0);
    EXPECT_LT(spot->ArrowLine2().EndY, 3.0);

    // The box grows from x 0 to 100, y 0 to 50 over the lines and never shrinks.
    auto far = Leader({-20, 70}, {10, 80});
    far->OptionalDraw(view, ginfo, 1.0);
    EXPECT_EQ(far->Left(), -20.0);
    EXPECT_EQ(far->Top(), 80.0);
    EXPECT_EQ(far->Bottom(), 0.0);
    // The line now spans x 10 to 50, yet the left edge must stay at -20.
    far->mP1X = 50.0;
    far->OptionalDraw(view, ginfo, 1.0);
    EXPECT_EQ(far->Left(), -20.0);
}

TEST(CFigQuote, DateBoundPointFollowsTheAxis)
{
    CGraphInfo ginfo;
    SetHundredDayAxis(ginfo);
    CViewInfo view;
    auto quote = FilledLeader();
    quote->mdate = DocumentTest::Jan1st2024 + 30.0;
    const double x = ginfo.calcSpecifyX(quote->mdate);
    // The handle works out x from the date at once, while ControlPoint returns the stored value.
    const auto handle = quote->Handle(1, ginfo);
    EXPECT_NEAR(static_cast<CPointHandle&>(*handle).pointOnPaper.X, x, 1e-9);
    EXPECT_EQ(quote->ControlPoint(1).X, 12.5) << "the stored x until a layout";
    // Move shifts the stored 12.5 as well, but the layout overwrites it. The shift lasts in P1's y
    // (20 to 25) and P2's x (30 to 35).
    quote->Move(5.0, 5.0);
    quote->OptionalDraw(view, ginfo, 1.0);
    EXPECT_NEAR(quote->mP1X, x, 1e-9) << "the layout puts P1 back on its date";
    EXPECT_EQ(quote->mP1Y, 25.0);
    EXPECT_EQ(quote->mP2X, 35.0);
    EXPECT_EQ(quote->Line1().StartX, quote->mP1X);
}

TEST(CFigQuote, HandlesAndShiftSnapping)
{
    CGraphInfo ginfo;
    CViewInfo view;
    auto quote = Leader({0, 0}, {10, 5});
    quote->OptionalDraw(view, ginfo, 1.0);
    EXPECT_EQ(quote->HandleCount(), 3);
    EXPECT_EQ(quote->ControlPointCount(), 2);
    EXPECT_EQ(quote->HandleType(1), 0);
    EXPECT_EQ(quote->HandleType(2), 2);
    EXPECT_EQ(quote->HandleType(3), 1);

    // A text never measured offers a grip from its font size.
    const auto text = quote->Handle(2, ginfo);
    auto& box = static_cast<CRectangleHandle&>(*text);
    EXPECT_EQ(box.Width(), 1.5 * quote->Font().Size);
    EXPECT_EQ(box.Height(), 0.5 * quote->Font().Size);
    // Text and underline both drag P2, which is why three handles serve two control points.
    EXPECT_EQ(text->HandledPointIndex(), 2);
    quote->SetTextWidth(20.0);
    quote->SetTextHeight(4.0);
    EXPECT_EQ(static_cast<CRectangleHandle&>(*quote->Handle(2, ginfo)).Width(), 20.0);
    const auto underline = quote->Handle(3, ginfo);
    // Still 10 + 2: the width of 20 set above reaches the underline at the next layout.
    ExpectNear(static_cast<CLineHandle&>(*underline).P2, {12.0, 5.0}, "underline end");
    EXPECT_EQ(underline->HandledPointIndex(), 2);

    using MT = ControlPointMoveType;
    struct Case {
        int16_t index;
        Vector to;
        MT type;
        Vector p1, p2;
    };
    // A shift drag keeps the larger distance from the other point and levels the smaller: (10, 5)
    // from (0, 0) becomes (10, 0), and (1, 9) becomes (0, 9). Landing on the other point changes
    // nothing.
    const Case cases[] = {
        {1, {3, 4}, MT::Drag, {3, 4}, {10, 5}},
        {2, {3, 4}, MT::Restore, {0, 0}, {3, 4}},
        {2, {10, 5}, MT::ShiftDrag, {0, 0}, {10, 0}},
        {2, {1, 9}, MT::ShiftDrag, {0, 0}, {0, 9}},
        {2, {-2, -9}, MT::ShiftDrag, {0, 0}, {0, -9}},
        {2, {-7, -1}, MT::ShiftDrag, {0, 0}, {-7, 0}},
        {1, {10, 5}, MT::ShiftDrag, {10, 5}, {10, 5}},
    };
    for (const Case& c : cases) {
        auto leader = Leader({0, 0}, {10, 5});
        leader->MoveControlPoint(c.index, c.to.X, c.to.Y, c.type, ginfo);
        ExpectNear(leader->ControlPoint(1), c.p1, "P1");
        ExpectNear(leader->ControlPoint(2), c.p2, "P2");
    }
}

class CFigQuoteDraw : public ElementTestView {
protected:
    void TearDown() override
    {
        // The pointer is global and the recorder is a local of the test, so it must not outlive
        // the test.
        CadControl = nullptr;
        ElementTestView::TearDown();
    }
    CGraphInfo ginfo;
};

TEST_F(CFigQuoteDraw, TheUnderlineFitsTheLongerTextDrawn)
{
    auto quote = Leader({10, -60}, {30, -40});
    quote->Font().name = QStringLiteral("IPAGothic");
    quote->str2 = QStringLiteral("二行目のほうが長い文字列");
    quote->Draw(view, ginfo, 1.0);
    const QStringList texts = surface.Lines({QStringLiteral("TextOut")});
    ASSERT_EQ(texts.size(), 2) << surface.Lines().join('\n').toStdString();
    // Leader line, two strokes and the underline.
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 4);
    // Fitted to the first text alone, the underline would be exactly TextWidth() + 2 long.
    EXPECT_GT(quote->Line2().EndX - quote->Line2().StartX, quote->TextWidth() + 2.0)
        << "the second text is the longer";

    // The CAD output counts characters of the font's size.
    RecordingCadControl cad;
    CadControl = &cad;
    view.SetMode(50);
    SaveDXFModule::SetCadOrigin(0.0, 0.0);
    quote->Draw(view, ginfo, 1.0);
    // P2's x of 30, twelve characters of the second text at one font size each, and the 2 mm
    // overhang.
    EXPECT_DOUBLE_EQ(quote->Line2().EndX, 30.0 + 12 * quote->Font().Size + 2.0);
    EXPECT_EQ(cad.Log().filter(QStringLiteral("CreateLine")).size(), 4) << cad.Log().join('\n').toStdString();
    EXPECT_GE(cad.Log().filter(QStringLiteral("CreateText")).size(), 2);
}
