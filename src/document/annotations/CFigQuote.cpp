/*
 * Turns two points, a text box and a second string into a drawn leader. The points are the master
 * geometry: moves and drags change only them, and LayoutParts then derives the strokes, underline
 * and text positions anew. Draw runs that layout first, draws the texts, and only then settles the
 * underline's length from their widths. Handles 2 and 3 read the text box and underline as the
 * latest layout or draw left them, so a changed point shows in them only after another pass.
 * Loading gathers a whole record before it touches the figure.
 */
#include "document/annotations/CFigQuote.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/MathModule.h"
#include "document/CGraphInfo.h"
#include "document/geometry/CLineHandle.h"
#include "document/geometry/CPointHandle.h"
#include "document/geometry/CRectangleHandle.h"
#include "drawing/CViewInfo.h"

#include <algorithm>
#include <cmath>

using MathModule::Pi;

namespace {

// A leader leaning left of the vertical by less than this cosine keeps its text on the right.
constexpr double TextSideThreshold = -0.001;
// The gap between P2 and the text along the underline, and between the underline and each text.
constexpr double TextGap = 1.0;
constexpr int16_t CadViewMode = 50;

} // namespace

// The four line slots are, in order, the leader, the two arrow strokes and the underline. Line1,
// ArrowLine1, ArrowLine2 and Line2 address them by that index, so count and order must change
// together with those accessors.
CFigQuote::CFigQuote() : AnnotationFigure(4, PenPassing::ToParts)
{
    SetStr(QStringLiteral("新しい寸法線"));
}

// The qualified call runs the base version only, whatever an override would add; the loop then
// reaches the lines one by one. The text box is not touched here.
void CFigQuote::SetLineThick()
{
    CFigure::SetThick(LineThick);
    for (int i = 0; i < LineCount(); ++i)
        LineAt(i).SetThick(LineThick);
}

std::unique_ptr<CFigQuote> CFigQuote::CreateBy2Point(const CFontParam& aFont, const QString& aText,
                                                     const QString& aText2, const Vector& point1,
                                                     const Vector& point2, int16_t Thick, bool specify, double pDate)
{
    auto quote = std::make_unique<CFigQuote>();
    quote->mP1X = point1.X;
    quote->mP1Y = point1.Y;
    quote->mP2X = point2.X;
    quote->mP2Y = point2.Y;
    quote->SetColor(aFont.Color);
    quote->SetThick(Thick);
    quote->SetStr(aText);
    quote->SetFont(aFont);
    quote->LineThick = Thick;
    quote->str2 = aText2;
    quote->specifyDate = specify;
    if (specify) {
        quote->mdate = pDate;
        // The clicked x is dropped and only point1's y survives; LayoutParts fills in x from
        // mdate. Handle works out the date's x itself, but ControlPoint(1) answers the placeholder
        // until a layout has run.
        quote->mP1X = MissingValue;
    } else {
        quote->mdate = NoDate;
    }
    return quote;
}

// As this leader keeps its own date binding, a bound one holds the x taken over for P1 only until
// its next layout.
void CFigQuote::CopyFrom(const CFigQuote& other)
{
    CopyPartsFrom(other, false);
    CopyPoints(other);
}

void CFigQuote::CopyPoints(const CFigQuote& other)
{
    mP1X = other.mP1X;
    mP1Y = other.mP1Y;
    mP2X = other.mP2X;
    mP2Y = other.mP2Y;
}

// The fields declared in this class are copied by hand. A new one must be added here too, or
// copies, including those the converters work on, silently lose it.
std::unique_ptr<CFigure> CFigQuote::Copy() const
{
    auto copy = std::make_unique<CFigQuote>();
    copy->CopyPartsFrom(*this, true);
    copy->CopyPoints(*this);
    copy->LineThick = LineThick;
    copy->specifyDate = specifyDate;
    copy->mdate = mdate;
    return copy;
}

void CFigQuote::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    const QString& v = LoadVersion;
    if (!CFigLine::HoldsRecord(v))
        return;
    ReadParts parts;
    parts.box.FileLoad(fn, Mode, FVersion, v);
    double p1x = 0;
    double p1y = 0;
    double p2x = 0;
    double p2y = 0;
    fn.ReadDoubles(p1x, p1y, p2x, p2y);
    parts.text = std::make_unique<CFigText2>();
    parts.text->FileLoad(fn, Mode, FVersion, v);
    // Fields a record may lack start from the figure's present value, so an older record leaves
    // them unchanged. Versions compare as text: "6.90.005" brings a thickness but neither a date
    // nor a second text.
    int16_t thick = LineThick;
    if (v >= QLatin1String("6.90.003"))
        thick = fn.ReadInt16();
    bool specify = specifyDate;
    double date = mdate;
    if (v >= QLatin1String("6.90.006")) {
        specify = fn.ReadBool();
        date = fn.ReadDate();
    }
    QString second = str2;
    if (v >= QLatin1String("7.00.001"))
        second = fn.ReadLengthString();

    // Nothing of the figure changes before this point. A read that throws above leaves it whole,
    // so new fields should also be read into locals first.
    CommitRead(parts);
    mP1X = p1x;
    mP1Y = p1y;
    mP2X = p2x;
    mP2Y = p2y;
    LineThick = thick;
    specifyDate = specify;
    mdate = date;
    str2 = second;
}

// The order of writes must mirror FileLoad exactly, version limits included. Below "6.90.006" the
// binding is not written and a reader has just the stored P1 x, which is the one the last layout
// set.
void CFigQuote::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const QString& v = SaveVersion;
    if (!CFigLine::HoldsRecord(v))
        return;
    CFigure::FileSave(fn, Mode, v);
    fn.WriteDoubles(mP1X, mP1Y, mP2X, mP2Y);
    Text().FileSave(fn, Mode, v);
    if (v >= QLatin1String("6.90.003"))
        fn.WriteInt16(LineThick);
    if (v >= QLatin1String("6.90.006")) {
        fn.WriteBool(specifyDate);
        fn.WriteDate(mdate);
    }
    if (v >= QLatin1String("7.00.001"))
        fn.WriteLengthString(str2);
}

std::unique_ptr<CFigText2> CFigQuote::LayoutParts(const CGraphInfo& ginfo)
{
    const int16_t c = Text().Color();
    // This comes first because the leader, the arrow strokes and the choice of text side below all
    // use P1's x.
    if (specifyDate)
        mP1X = ginfo.calcSpecifyX(mdate);

    const Vector p1{mP1X, mP1Y};
    const Vector p2{mP2X, mP2Y};
    SetEnds(Line1(), p1, p2);
    // The strokes open towards P2, so the head points at P1.
    const double a = MathModule::SegmentAngle(mP1X, mP1Y, mP2X, mP2Y);
    SetEnds(ArrowLine1(), p1, p1 + Vector{std::cos(a + ArrowHalfAngle), std::sin(a + ArrowHalfAngle)} * ArrowLength);
    SetEnds(ArrowLine2(), p1, p1 + Vector{std::cos(a - ArrowHalfAngle), std::sin(a - ArrowHalfAngle)} * ArrowLength);

    // The text lies on the side of P2 away from P1; a leader near the vertical keeps it on the right.
    const double d = Vector{mP2X - mP1X, mP2Y - mP1Y}.Angle();
    // With P1 at (0, 0), a P2 at (-0.005, 10) has a cosine of about -0.0005 and stays right, while
    // (-5, 10) gives about -0.45 and goes left. The small margin stops rounding from flipping the
    // text of a vertical leader.
    const bool right = std::cos(d) > TextSideThreshold;
    const double s = right ? 1.0 : -1.0;
    CFigText2& text = Text();
    // A provisional length from the width measured so far: a 20 mm text gives 22 mm, one gap at
    // each end. Draw replaces it once both texts are drawn.
    SetEnds(Line2(), p2, {mP2X + s * (text.TextWidth() + 2.0 * TextGap), mP2Y});
    for (int i = 0; i < LineCount(); ++i) {
        LineAt(i).SetColor(c);
        GrowBoxOver(LineAt(i));
    }

    text.SetOrgX(mP2X + s * TextGap);
    text.SetOrgY(mP2Y + TextGap);
    text.valign = 2;
    // The origin's shift and the alignment switch sides together, so the text runs away from P2
    // either way. Draw reads this value back to learn the side of the underline.
    text.align = right ? 0 : 2;
    text.Update();
    auto second = SecondText(0, mP2Y - TextGap);
    SetLineThick();
    return second;
}

void CFigQuote::OptionalDraw(CViewInfo& /*vinfo*/, const CGraphInfo& ginfo, double /*rate*/)
{
    // The second text box is built for one pass and owned by the caller; here it is simply
    // discarded.
    LayoutParts(ginfo);
}

void CFigQuote::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    const auto second = LayoutParts(ginfo);
    Line1().Draw(vinfo, ginfo, rate);
    ArrowLine1().Draw(vinfo, ginfo, rate);
    ArrowLine2().Draw(vinfo, ginfo, rate);
    CFigText2& text = Text();
    text.Draw(vinfo, ginfo, rate);
    second->Draw(vinfo, ginfo, rate);

    // The underline runs under the longer of the texts just drawn. The CAD
    // output measures no text: it counts characters of the font's size.
    double w = 0.0;
    // Six characters against four at size 3 give w = 18, hence an underline of 20 mm. When the
    // counts are equal, the second text's font size decides.
    if (vinfo.Mode() == CadViewMode) {
        const bool mainLonger = text.str().size() > second->str().size();
        const CFigText2& longer = mainLonger ? text : *second;
        w = double(longer.str().size()) * longer.Font().Size;
    } else {
        w = std::max(text.TextWidth(), second->TextWidth());
    }
    CFigLine& underline = Line2();
    underline.EndX = underline.StartX + (text.align == 0 ? 1.0 : -1.0) * (w + 2.0 * TextGap);
    underline.Draw(vinfo, ginfo, rate);
}

void CFigQuote::Move(double dx, double dy)
{
    mP1X += dx;
    mP2X += dx;
    mP1Y += dy;
    mP2Y += dy;
}

int32_t CFigQuote::HandleType(int16_t index) const
{
    // These kinds must agree with the handle classes that Handle creates for the same index.
    if (index == 1)
        return HandleKindPoint;
    if (index == 2)
        return HandleKindRectangle;
    return HandleKindSegment;
}

std::unique_ptr<CHandle> CFigQuote::Handle(int16_t index, const CGraphInfo& ginfo)
{
    std::unique_ptr<CHandle> handle;
    if (index == 1) {
        auto point = std::make_unique<CPointHandle>();
        point->pointOnPaper = {specifyDate ? ginfo.calcSpecifyX(mdate) : mP1X, mP1Y};
        handle = std::move(point);
    } else if (index == 2) {
        const CFigText2& text = Text();
        auto box = std::make_unique<CRectangleHandle>();
        box->Center = text.Center();
        box->SetAngle(text.Angle());
        box->SetWidth(text.TextWidth());
        box->SetHeight(text.TextHeight());
        // A text never measured still offers a grip of about its size.
        if (text.TextWidth() == 0.0) {
            // At font size 4 the grip becomes 6 by 2 mm; with zero width there would be nothing to
            // catch.
            box->SetWidth(1.5 * text.Font().Size);
            box->SetHeight(0.5 * text.Font().Size);
        }
        handle = std::move(box);
    } else {
        const CFigLine& underline = Line2();
        auto segment = std::make_unique<CLineHandle>();
        segment->P1 = {underline.StartX, underline.StartY};
        segment->P2 = {underline.EndX, underline.EndY};
        handle = std::move(segment);
    }
    // Handles 2 and 3 both stand for control point 2, so dragging the text or the underline moves
    // P2.
    handle->SetHandledPointIndex(index == 1 ? 1 : 2);
    handle->SetFigure(this);
    return handle;
}

void CFigQuote::MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType aMoveType,
                                 const CGraphInfo& /*ginfo*/)
{
    double& px = index == 1 ? mP1X : mP2X;
    double& py = index == 1 ? mP1Y : mP2Y;
    // Without Shift the point goes exactly where it is dropped. On a date-bound P1 only the new y
    // lasts, since the next layout sets x again.
    if (aMoveType != ControlPointMoveType::ShiftDrag) {
        px = x;
        py = y;
        return;
    }
    // The other point is the fixed anchor from which the snap direction is measured.
    const double ox = index == 1 ? mP2X : mP1X;
    const double oy = index == 1 ? mP2Y : mP1Y;
    const double theta = Vector{x - ox, y - oy}.Angle();
    // The ranges expect an angle from 0 to 2 Pi. With the anchor at (0, 0), a pointer at (3, 10)
    // lies at about 73 degrees and snaps to (0, 10); one at (10, 3), about 17 degrees, snaps to
    // (10, 0). Exactly 45 degrees counts as vertical, 315 as horizontal.
    const bool vertical = (Pi / 4.0 <= theta && theta < 3.0 * Pi / 4.0)
                       || (5.0 * Pi / 4.0 <= theta && theta < 7.0 * Pi / 4.0);
    if (vertical) {
        px = ox;
        py = y;
    } else {
        px = x;
        py = oy;
    }
}

Vector CFigQuote::ControlPoint(int16_t index) const
{
    if (index == 1)
        return {mP1X, mP1Y};
    return {mP2X, mP2Y};
}
