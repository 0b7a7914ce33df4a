/*
 * Checks a bar figure from its saved record through placing, layout, dragging and copying to its
 * output on the screen and the CAD target. Clicked and FilledBar supply the bars for most tests,
 * so their numbers return in the expected values. A bar stores its ends, centre line and height;
 * OptionalDraw works out the outline and texts from these, so the tests call it before they read a
 * part. When dates bind the bar, its ends come from the axis in CGraphInfo and the stored ends
 * stay missing.
 */
#include "AnnotationTestSupport.h"

#include "../../drawing/RecordingCadControl.h"

#include "document/annotations/CFigBar.h"
#include "document/geometry/CPointHandle.h"
#include "document/geometry/CRectangleHandle.h"
#include "drawing/SaveDXFModule.h"

using namespace AnnotationTest;
using namespace ElementRecords;

namespace {

// The bar clicked from (10, 40) to (60, 20), 20 mm high.
std::unique_ptr<CFigBar> Clicked(bool dates = false)
{
    auto bar = std::make_unique<CFigBar>();
    bar->barheight = 20.0;
    // Set before SetPoint, which leaves the paper ends at MissingValue for a bar bound to dates.
    // The height is no result of the clicks either: they give only the ends and the centre line,
    // (40 + 20) / 2 = 30.
    bar->specifyDate = dates;
    bar->SetPoint({10.0, 40.0}, {60.0, 20.0});
    return bar;
}

// Sets texts, pen, hatch and dates so that a field lost in saving or copying shows up. The bar is
// not bound to its dates; they are stored all the same.
std::unique_ptr<CFigBar> FilledBar()
{
    auto bar = Clicked();
    bar->SetStr(QStringLiteral("工事期間"));
    bar->str2 = QStringLiteral("第1期");
    bar->Font().name = QStringLiteral("IPAGothic");
    bar->SetColor(4);
    bar->SetThick(3);
    bar->SetStyle(1);
    bar->hatch = 3;
    bar->mDateStart = 45400.0;
    bar->mDateEnd = 45460.5;
    bar->TextPosIsUpDown = 1;
    return bar;
}

} // namespace

TEST(CFigBar, RecordSizeAtEachVersionGateAndReadBack)
{
    // At 6.90.012 a bar saves nothing at all. The step from 171 to 175 bytes fits an empty second
    // text's two-byte count and the two-byte text position flag, the last fields of the new bar's
    // record below.
    ExpectRecordGates(
        {{"1.12.000", 0}, {"6.90.012", 0}, {"6.90.013", 171}, {"7.00.000", 171}, {"7.00.001", 175}, {"7.03.000", 175}},
        *FilledBar(), [](const CFigBar& read, const QString& v) {
            // Versions are compared as text, which orders them rightly only because each part has
            // a fixed number of digits.
            EXPECT_EQ(read.str2, v >= "7.00.001" ? QStringLiteral("第1期") : QString());
            EXPECT_EQ(read.TextPosIsUpDown, v >= "7.00.001" ? 1 : 0);
        });
    // Box, text box, start x, centre y, end x, height, date flag, dates, hatch,
    // second text and the text position flag.
    const QByteArray expected =
        BoxHex(Zero, Zero, Hundred, "00 00 00 00 00 00 49 40")
        + TestBytes::FromHex("06 00 90 56 82 B5 82 A2 95 B6 8E 9A 97 F1")
        + TestBytes::FromHex(QByteArray(Zero).repeated(3).constData()) + TestBytes::FromHex("00 00 00 00 00 00 00 00")
        + TestBytes::FromHex(Zero) + TestBytes::FromHex(DefaultFontHex)
        + TestBytes::FromHex(QByteArray(Zero).repeated(4).constData()) + TestBytes::FromHex("00 00")
        + TestBytes::FromHex(QByteArray(Zero).repeated(2).constData()) + TestBytes::FromHex("00 00  00 00 00 00");
    EXPECT_EQ(TestBytes::ToHex(Saved(CFigBar())), TestBytes::ToHex(expected));
}

TEST(CFigBar, DamagedRecordsAreReadErrorsAndChangeNothing)
{
    const auto filled = FilledBar();
    ExpectDamagedRecordsRefused(*filled, QStringLiteral("7.03.000"));
    CFigBar held;
    // The count of the bar's text starts at byte 40; 20000 claims far more text than the record
    // holds.
    BinaryReader r(WithStringCountAt(Saved(*filled), 40, 20000));
    EXPECT_THROW(held.FileLoad(r, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    // The box comes before the text in the record, so a load that stored fields while reading
    // would already have changed the figure when it threw.
    EXPECT_EQ(Saved(held), Saved(CFigBar()));
}

TEST(CFigBar, PlacedBetweenTheClicksAndLaidOut)
{
    auto bar = FilledBar();
    EXPECT_EQ(bar->centerY, 30.0);
    EXPECT_EQ(bar->StartX, 10.0);
    EXPECT_EQ(bar->EndX, 60.0);
    EXPECT_EQ(Clicked(true)->StartX, MissingValue);

    CGraphInfo ginfo;
    CViewInfo view;
    bar->OptionalDraw(view, ginfo, 1.0);
    // The edges lie half the height from the centre line: 30 + 10 = 40 and 30 - 10 = 20.
    EXPECT_EQ(bar->LineTop().StartY, 40.0);
    EXPECT_EQ(bar->LineBottom().EndY, 20.0);
    EXPECT_EQ(bar->LineLeft().StartX, 10.0);
    EXPECT_EQ(bar->LineRight().StartX, 60.0);
    for (const CFigLine* line : {&bar->LineTop(), &bar->LineRight()}) {
        EXPECT_EQ(line->Color(), 4);
        EXPECT_EQ(line->Thick(), 3);
        EXPECT_EQ(line->Style(), 1);
    }
    // The anchor is the middle of the top edge, (10 + 60) / 2 = 35.
    EXPECT_EQ(bar->Text().OrgX(), 35.0);
    EXPECT_EQ(bar->Text().OrgY(), 40.0);
    EXPECT_EQ(bar->Text().align, 1);
    EXPECT_EQ(bar->Text().valign, 2);

    // Dragged below its bottom the bar keeps its texts outside it.
    bar->MoveControlPoint(1, 10.0, 0.0, ControlPointMoveType::Drag, ginfo);
    EXPECT_EQ(bar->barheight, -20.0);
    bar->OptionalDraw(view, ginfo, 1.0);
    // The text follows the higher edge, now at 20, whereas LineTop keeps its role and lies at 10 +
    // (-20) / 2 = 0.
    EXPECT_EQ(bar->Text().OrgY(), 20.0);
    EXPECT_EQ(bar->LineTop().StartY, 0.0);

    // The layout keeps the height within ±999.99 and stores it.
    for (const double height : {1500.0, -1500.0}) {
        bar->barheight = height;
        bar->OptionalDraw(view, ginfo, 1.0);
        // The limit keeps the sign, so a turned bar stays turned.
        EXPECT_EQ(bar->barheight, std::copysign(999.99, height));
    }
    // The centre line is still 10 from the drag, so the lowest edge is 10 - 499.995 = -489.995.
    EXPECT_EQ(bar->Bottom(), bar->centerY - 999.99 / 2.0) << "the box grew over the outline";
}

TEST(CFigBar, HandlesAndDrags)
{
    CGraphInfo ginfo;
    auto bar = Clicked();
    struct Corner {
        int16_t index;
        Vector at;
    };
    // Corners are numbered clockwise from the top left. Index 5 is the whole bar and has a
    // rectangle handle, so the casts here depend on the index.
    for (const Corner& c : {Corner{1, {10, 40}}, Corner{2, {60, 40}}, Corner{3, {60, 20}}, Corner{4, {10, 20}}}) {
        const auto handle = bar->Handle(c.index, ginfo);
        ExpectNear(static_cast<CPointHandle&>(*handle).pointOnPaper, c.at, "corner");
        ExpectNear(bar->ControlPoint(c.index), c.at, "control point");
        EXPECT_EQ(handle->HandledPointIndex(), c.index);
        EXPECT_EQ(handle->Figure(), bar.get());
    }
    const auto whole = bar->Handle(5, ginfo);
    auto& box = static_cast<CRectangleHandle&>(*whole);
    ExpectNear(box.Center, {35, 30}, "centre");
    EXPECT_EQ(box.Width(), 50.0);
    EXPECT_EQ(box.Height(), 20.0);
    // An index beyond the last handle still gives an object that callers can use, not null.
    EXPECT_EQ(bar->Handle(6, ginfo)->HandledPointIndex(), 0) << "an inert handle";

    // A flat bar still offers a grip 1 mm across.
    auto flat = std::make_unique<CFigBar>();
    // The height is left at its default and both clicks coincide, so both sides would be 0 without
    // the minimum.
    flat->SetPoint({5, 5}, {5, 5});
    const auto grip = flat->Handle(5, ginfo);
    EXPECT_EQ(std::abs(static_cast<CRectangleHandle&>(*grip).Width()), 1.0);
    EXPECT_EQ(std::abs(static_cast<CRectangleHandle&>(*grip).Height()), 1.0);

    struct Drag {
        int16_t index;
        Vector to;
        double startX, endX, centerY, height;
    };
    // A corner drag holds the opposite corner. Corner 1 to (0, 50) keeps the bottom at 20: height
    // 50 - 20 = 30, centre 35. Index 5 shifts the bar by the way its centre goes, here from (35,
    // 30) to (45, 50): the ends become 20 and 70 and the height stays. Index 9 is no handle and
    // changes nothing.
    const Drag drags[] = {
        {1, {0, 50}, 0, 60, 35, 30}, {2, {70, 45}, 10, 70, 32.5, 25}, {3, {65, 10}, 10, 65, 25, 30},
        {4, {5, 25}, 5, 60, 32.5, 15}, {5, {45, 50}, 20, 70, 50, 20}, {9, {1, 1}, 10, 60, 30, 20},
    };
    for (const Drag& d : drags) {
        // Each row needs a bar of its own, as a drag starts from the geometry the last one left.
        auto dragged = Clicked();
        dragged->MoveControlPoint(d.index, d.to.X, d.to.Y, ControlPointMoveType::Drag, ginfo);
        EXPECT_EQ(dragged->StartX, d.startX) << d.index;
        EXPECT_EQ(dragged->EndX, d.endX) << d.index;
        EXPECT_EQ(dragged->centerY, d.centerY) << d.index;
        EXPECT_EQ(dragged->barheight, d.height) << d.index;
    }
    EXPECT_EQ(bar->HandleCount(), 5);
    EXPECT_EQ(bar->HandleType(5), 0);
}

// A bar whose ends come from dates holds the missing value in its paper ends:
// the centre handle's control point and its cancel must stay finite.
TEST(CFigBar, DateBoundCentreHandleNeverGivesAnInfinity)
{
    CGraphInfo ginfo;
    SetHundredDayAxis(ginfo);
    auto bar = Clicked(true);
    bar->mDateStart = DocumentTest::Jan1st2024 + 10.0;
    bar->mDateEnd = DocumentTest::Jan1st2024 + 40.0;
    // ControlPoint gets no CGraphInfo and so cannot place the dates; it has to give a finite point
    // without them, since that point is what a cancelled drag hands back below.
    const Vector before = bar->ControlPoint(5);
    EXPECT_TRUE(AllFinite({before.X, before.Y}));
    bar->MoveControlPoint(5, 70.0, 33.0, ControlPointMoveType::Drag, ginfo);
    bar->MoveControlPoint(5, before.X, before.Y, ControlPointMoveType::Restore, ginfo);
    EXPECT_TRUE(AllFinite({bar->StartX, bar->EndX, bar->centerY}));
    // Neither the drag nor the restore may turn a missing end into a number; only the centre line
    // follows, to 33 and back to 30.
    EXPECT_EQ(bar->StartX, MissingValue);
    EXPECT_EQ(bar->EndX, MissingValue);
    EXPECT_EQ(bar->centerY, 30.0);
    const auto read = ReadBack(*bar, QStringLiteral("7.03.000"));
    EXPECT_EQ(read->StartX, MissingValue);

    // The drawn ends and the handles follow the dates.
    const auto whole = bar->Handle(5, ginfo);
    // The handle is asked for before any layout, so it has to work out the ends from the dates
    // itself.
    const double xs = ginfo.calcSpecifyX(bar->mDateStart);
    const double xe = ginfo.calcSpecifyX(bar->mDateEnd);
    ExpectNear(static_cast<CRectangleHandle&>(*whole).Center, {(xs + xe) / 2.0, 30.0}, "centre");
    CViewInfo view;
    bar->OptionalDraw(view, ginfo, 1.0);
    EXPECT_NEAR(bar->LineLeft().StartX, xs, 1e-9);
    EXPECT_NEAR(bar->LineRight().StartX, xe, 1e-9);
    double start = 0;
    double end = 0;
    bar->GetDataTerm(start, end);
    // The bar has dates but reports none here, so it does not widen the term of the data.
    EXPECT_EQ(start, NoDate);
}

TEST(CFigBar, CopiesShareNoPart)
{
    const auto original = FilledBar();
    original->DisplayCenterY = true;
    original->SetTextAlign(2);
    const auto copy = original->Copy();
    auto& bar = static_cast<CFigBar&>(*copy);
    EXPECT_EQ(Saved(bar), Saved(*original));
    // The records are equal although these two settings differ: neither is saved, and Copy gives
    // them a new bar's values.
    EXPECT_FALSE(bar.DisplayCenterY);
    EXPECT_EQ(bar.TextAlign(), 0);
    bar.Font().Color = 12;
    // Writing to a part of the copy shows whether the parts themselves were copied or only
    // pointers to them.
    bar.LineTop().StartX = -5.0;
    EXPECT_NE(original->Font().Color, 12);
    EXPECT_NE(original->LineTop().StartX, -5.0);

    CFigBar target;
    target.CopyFrom(*original);
    EXPECT_EQ(Saved(target), Saved(*original));
    EXPECT_NE(&target.Text(), &original->Text());
    EXPECT_FALSE(target.ShowProperty());

    // Moving shifts the paper ends and the centre line; missing ends stay missing.
    target.Move(2.0, 3.0);
    EXPECT_EQ(target.StartX, 12.0);
    EXPECT_EQ(target.centerY, 33.0);
    auto bound = Clicked(true);
    bound->Move(2.0, 3.0);
    // A shift added to the missing value would make it look like a real position.
    EXPECT_EQ(bound->StartX, MissingValue);
}

class CFigBarDraw : public ElementTestView {
protected:
    // The recording control is a local of the test body and is gone by now, so the global pointer
    // is cleared before the view is torn down.
    void TearDown() override
    {
        CadControl = nullptr;
        ElementTestView::TearDown();
    }
    CGraphInfo ginfo;
};

TEST_F(CFigBarDraw, OutlineTextsHatchAndCentreLine)
{
    auto bar = std::make_unique<CFigBar>();
    bar->barheight = 10.0;
    bar->SetPoint({20.0, -40.0}, {60.0, -40.0});
    bar->Font().name = QStringLiteral("IPAGothic");
    bar->str2 = QStringLiteral("下段");
    bar->Draw(view, ginfo, 1.0);
    EXPECT_EQ(surface.Count(QStringLiteral("LineTo")), 4) << "the outline alone";
    EXPECT_EQ(surface.Lines({QStringLiteral("TextOut")}).size(), 2);
    // The top left corner: the top edge is at -40 + 10 / 2 = -35. The surface has ten units to the
    // millimetre and its y runs downwards, so (20, -35) becomes (200, 350).
    EXPECT_TRUE(Lines().contains(QStringLiteral("MoveTo 200 350")));

    // The surface adds up calls, so without this the first drawing's lines would count towards the
    // next check.
    surface.Clear();
    bar->hatch = 1;
    bar->DisplayCenterY = true;
    bar->Draw(view, ginfo, 1.0);
    EXPECT_GT(surface.Count(QStringLiteral("LineTo")), 4 + 2) << "hatch lines and the dashed centre line";

    // On the CAD target the outline, the hatch and the texts all reach the CAD control.
    RecordingCadControl cad;
    CadControl = &cad;
    view.SetMode(50);
    SaveDXFModule::SetCadOrigin(0.0, 0.0);
    bar->Draw(view, ginfo, 1.0);
    EXPECT_GT(cad.Log().filter(QStringLiteral("CreateLine")).size(), 4) << cad.Log().join('\n').toStdString();
}
