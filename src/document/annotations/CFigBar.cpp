/*
 * Keeps a bar as two x ends, a centre line and a signed height, and rebuilds its outline and texts
 * from these at each layout. Draw and OptionalDraw both go through LayoutParts, which settles the
 * ends from dates or paper positions, limits the height, then places the lines and texts. Handle
 * uses the same drawn ends, whereas MoveControlPoint and ControlPoint work on the stored paper
 * ends. FileLoad and FileSave follow one field order with the same version limits, so they have to
 * change together.
 */
#include "document/annotations/CFigBar.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/MathModule.h"
#include "document/CGraphInfo.h"
#include "document/geometry/CPointHandle.h"
#include "document/geometry/CRectangleHandle.h"
#include "drawing/DrawDC.h"

#include <cmath>

namespace {

constexpr int16_t CentreLinePattern = 1; // dash
// Goes into the pen, while the dash pattern is passed to DrawLine, because the pen itself is a
// solid one.
constexpr int16_t CentreLineThickness = 1;

// Halves first, so that two far ends (a missing end is -1E+308) never
// overflow into an infinity.
double Midpoint(double a, double b)
{
    // With both ends at -1E+308 a plain sum would leave the range of a double; -0.5E+308 twice
    // gives -1E+308 again.
    return a / 2.0 + b / 2.0;
}

} // namespace

CFigBar::CFigBar() : AnnotationFigure(4, PenPassing::AtLayout)
{
    Text().Update();
}

void CFigBar::SetPoint(const Vector& first, const Vector& second)
{
    // The middle of the two y values, whichever was clicked first: 30 and 10 give (30 - 10) / 2 +
    // 10 = 20.
    centerY = (first.Y - second.Y) / 2.0 + second.Y;
    if (specifyDate) {
        StartX = MissingValue;
        EndX = MissingValue;
    } else {
        StartX = first.X;
        EndX = second.X;
    }
}

// LayoutParts calls this with the bar's own codes, so codes set directly on a single outline line
// last only until the next layout.
void CFigBar::SetBarColorThickStyle(int16_t colour, int16_t thick, int16_t style)
{
    for (int i = 0; i < LineCount(); ++i)
        LineAt(i).SetColor(colour);
    for (int i = 0; i < LineCount(); ++i)
        LineAt(i).SetThick(thick);
    for (int i = 0; i < LineCount(); ++i)
        LineAt(i).SetStyle(style);
}

void CFigBar::CopyFrom(const CFigBar& other)
{
    CopyPartsFrom(other, false);
    StartX = other.StartX;
    centerY = other.centerY;
    EndX = other.EndX;
    barheight = other.barheight;
    specifyDate = other.specifyDate;
    mDateStart = other.mDateStart;
    mDateEnd = other.mDateEnd;
    hatch = other.hatch;
    TextPosIsUpDown = other.TextPosIsUpDown;
}

// Relies on CopyFrom for every value, so a new member reaches copies only once it is added there.
std::unique_ptr<CFigure> CFigBar::Copy() const
{
    auto copy = std::make_unique<CFigBar>();
    copy->CopyFrom(*this);
    return copy;
}

void CFigBar::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    const QString& v = LoadVersion;
    // Versions are compared as text, which holds as long as their parts keep fixed digit widths.
    // An older version has no bar record: nothing is read and the bar stays as it is.
    if (v < QLatin1String("6.90.013"))
        return;
    // Locals take every field until the last read has succeeded. Assigning members along the way
    // would leave a half-loaded bar when a read throws.
    ReadParts parts;
    parts.box.FileLoad(fn, Mode, FVersion, v);
    parts.text = std::make_unique<CFigText2>();
    parts.text->FileLoad(fn, Mode, FVersion, v);
    double startX = 0;
    double middle = 0;
    double endX = 0;
    double height = 0;
    fn.ReadDoubles(startX, middle, endX, height);
    const bool specify = fn.ReadBool();
    double dateStart = 0;
    double dateEnd = 0;
    fn.ReadDoubles(dateStart, dateEnd);
    const int16_t hatchKind = fn.ReadInt16();
    // A record before 7.00.001 carries neither value, so the bar's present ones stand in and the
    // assignments at the end change nothing.
    QString second = str2;
    int16_t textPos = TextPosIsUpDown;
    if (v >= QLatin1String("7.00.001")) {
        second = fn.ReadLengthString();
        textPos = fn.ReadInt16();
    }

    CommitRead(parts);
    StartX = startX;
    centerY = middle;
    EndX = endX;
    barheight = height;
    specifyDate = specify;
    mDateStart = dateStart;
    mDateEnd = dateEnd;
    hatch = hatchKind;
    str2 = second;
    TextPosIsUpDown = textPos;
}

void CFigBar::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const QString& v = SaveVersion;
    if (v < QLatin1String("6.90.013"))
        return;
    CFigure::FileSave(fn, Mode, v);
    Text().FileSave(fn, Mode, v);
    fn.WriteDoubles(StartX, centerY, EndX, barheight);
    fn.WriteBool(specifyDate);
    // FileLoad reads both dates back as plain doubles.
    fn.WriteDate(mDateStart);
    fn.WriteDate(mDateEnd);
    fn.WriteInt16(hatch);
    if (v >= QLatin1String("7.00.001")) {
        fn.WriteLengthString(str2);
        fn.WriteInt16(TextPosIsUpDown);
    }
}

// The ends are not sorted: xs may lie to the right of xe, and callers have to cope with that.
void CFigBar::DrawnEnds(const CGraphInfo& ginfo, double& xs, double& xe) const
{
    if (specifyDate) {
        xs = ginfo.calcSpecifyX(mDateStart);
        xe = ginfo.calcSpecifyX(mDateEnd);
    } else {
        xs = StartX;
        xe = EndX;
    }
}

std::unique_ptr<CFigText2> CFigBar::LayoutParts(const CGraphInfo& ginfo, double& xs, double& xe)
{
    DrawnEnds(ginfo, xs, xe);
    // The limit is stored, not just drawn: a height of 1200 becomes 999.99 for good, both edges
    // moving in evenly around centerY. It has to come before the edges are computed from the
    // height.
    barheight = MathModule::MaxValue(-HeightLimit, MathModule::MinValue(HeightLimit, barheight));
    const double top = TopEdge();
    const double bottom = BottomEdge();
    SetEnds(LineTop(), {xs, top}, {xe, top});
    SetEnds(LineBottom(), {xs, bottom}, {xe, bottom});
    SetEnds(LineLeft(), {xs, top}, {xs, bottom});
    SetEnds(LineRight(), {xe, top}, {xe, bottom});
    SetBarColorThickStyle(Color(), Thick(), int16_t(Style()));

    // The upper text stands on the higher edge and the lower one hangs from
    // the lower edge, whatever the sign of the height.
    CFigText2& text = Text();
    text.align = 1;
    text.SetOrgX((xs + xe) / 2.0);
    // With centerY 50 and a height of -10, top is 45 and bottom 55. The upper text then goes to 55
    // and the lower one to 45.
    text.SetOrgY(std::max(top, bottom));
    text.valign = 2;
    text.Update();
    auto lower = SecondText(0, std::min(top, bottom));

    for (int i = 0; i < LineCount(); ++i)
        GrowBoxOver(LineAt(i));
    return lower;
}

void CFigBar::OptionalDraw(CViewInfo& /*vinfo*/, const CGraphInfo& ginfo, double /*rate*/)
{
    double xs = 0;
    double xe = 0;
    // The lower text is dropped here; the limited height and the placed parts are what remains.
    LayoutParts(ginfo, xs, xe);
}

void CFigBar::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    double xs = 0;
    double xe = 0;
    // This pointer owns the lower text, which is built anew for each drawing and is gone when Draw
    // returns.
    const auto lower = LayoutParts(ginfo, xs, xe);
    for (int i = 0; i < LineCount(); ++i)
        LineAt(i).Draw(vinfo, ginfo, rate);
    Text().Draw(vinfo, ginfo, rate);
    lower->Draw(vinfo, ginfo, rate);

    // The pen in use is kept for the end. The colour is read from the top line after the layout,
    // which has just given it the bar's colour.
    const DrawDC::Pen previous =
        DrawDC::SelectPen(vinfo, DrawDC::CreateSolidPen(vinfo, CentreLineThickness, LineTop().Color()));
    if (DisplayCenterY)
        DrawDC::DrawLine(vinfo, CentreLinePattern, rate, xs, centerY, xe, centerY);
    DrawDC::HatchRect(vinfo, hatch, rate, xs, xe, TopEdge(), BottomEdge());
    // Selecting the former pen hands back the one created above. It is deleted only now because a
    // pen must not be deleted while it is selected.
    DrawDC::DeletePen(vinfo, DrawDC::SelectPen(vinfo, previous));
}

void CFigBar::Move(double dx, double dy)
{
    // MissingValue is a marker and not a position, so it must not be shifted. Each end is tested
    // by itself.
    if (StartX != MissingValue)
        StartX += dx;
    if (EndX != MissingValue)
        EndX += dx;
    centerY += dy;
}

std::unique_ptr<CHandle> CFigBar::Handle(int16_t index, const CGraphInfo& ginfo)
{
    // An unknown index gets a plain handle without index or figure.
    if (index < 1 || index > 5)
        return std::make_unique<CHandle>();
    double xs = 0;
    double xe = 0;
    DrawnEnds(ginfo, xs, xe);
    std::unique_ptr<CHandle> handle;
    if (index == 5) {
        auto box = std::make_unique<CRectangleHandle>();
        box->Center = {Midpoint(xs, xe), centerY};
        // Ends may be reversed: 80 and 20 still give a width of 60.
        box->SetWidth(std::abs(xs - xe));
        box->SetHeight(barheight);
        // A flat bar still offers a grip 1 mm across.
        if (box->Width() == 0.0)
            box->SetWidth(-1.0);
        if (box->Height() == 0.0)
            box->SetHeight(-1.0);
        handle = std::move(box);
    } else {
        auto point = std::make_unique<CPointHandle>();
        // Handles 1 and 4 share the start, 1 and 2 the top edge; index 3 therefore sits at xe on
        // the bottom edge.
        const double x = index == 1 || index == 4 ? xs : xe;
        const double y = index <= 2 ? TopEdge() : BottomEdge();
        point->pointOnPaper = {x, y};
        handle = std::move(point);
    }
    handle->SetHandledPointIndex(index);
    handle->SetFigure(this);
    return handle;
}

void CFigBar::MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType /*aMoveType*/,
                               const CGraphInfo& /*ginfo*/)
{
    // Both edges are taken before anything changes, since they derive from the height and centre
    // that the cases overwrite.
    const double top = TopEdge();
    const double bottom = BottomEdge();
    switch (index) {
    case 1:
    case 2:
        (index == 1 ? StartX : EndX) = x;
        // The bottom edge stays put. With bottom at 10, a drag to 40 gives height 30 and centre
        // 25; a drag to 4 gives height -6 and centre 7, which still puts the bottom edge at 10.
        barheight = y - bottom;
        centerY = bottom + barheight / 2.0;
        break;
    case 3:
    case 4:
        (index == 4 ? StartX : EndX) = x;
        // The mirror case, with the top edge fixed: top 40 and a drag to 10 give height 30 and
        // centre 25.
        barheight = top - y;
        centerY = top - barheight / 2.0;
        break;
    case 5: {
        // Half the signed width, so reversed ends stay reversed. Ends 20 and 80 moved to x 100
        // become 70 and 130.
        const double half = EndX / 2.0 - StartX / 2.0;
        StartX = x - half;
        EndX = x + half;
        centerY = y;
        break;
    }
    default:
        break;
    }
}

Vector CFigBar::ControlPoint(int16_t index) const
{
    switch (index) {
    case 1: return {StartX, TopEdge()};
    case 2: return {EndX, TopEdge()};
    case 3: return {EndX, BottomEdge()};
    case 4: return {StartX, BottomEdge()};
    case 5: return {Midpoint(StartX, EndX), centerY};
    default: return {MissingValue, MissingValue};
    }
}
