/*
 * Draws a dimension line beside two measured points, with arrow heads, extension lines and two
 * texts, and lets the points and the line be dragged. CreateBy3Point2 does the basic geometry,
 * turning a third point into an offset at right angles; the other makers and the dragging end
 * there. For drawing, BoundEnds puts in the x positions of bound dates without storing them, and
 * LayoutParts places all parts from its answer. A drag builds a new figure in MovedFigure, of
 * which MoveControlPoint takes over the coordinates alone.
 */
#include "document/annotations/CFigDimensionLine.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/MathModule.h"
#include "common/QvMath.h"
#include "document/CGraphInfo.h"
#include "document/geometry/CLineHandle.h"
#include "document/geometry/CPointHandle.h"

#include <cmath>

using MathModule::Pi;

namespace {

// Extension lines start this far from a measured point and end this far past the line.
constexpr double AssistGap = 2.0;

// The vector turned a quarter turn counter-clockwise.
Vector LeftNormal(const Vector& v)
{
    // Keeps the length: (1, 0) becomes (0, 1).
    return {-v.Y, v.X};
}

double SignOf(double v)
{
    return v > 0.0 ? 1.0 : v < 0.0 ? -1.0 : 0.0;
}

} // namespace

// Seven lines: the dimension line, two strokes for each arrow head and two extension lines.
CFigDimensionLine::CFigDimensionLine() : AnnotationFigure(7, PenPassing::ToParts)
{
    SetHeight(0.0);
    SetStr(QStringLiteral("新しい寸法線"));
}

double CFigDimensionLine::distance() const
{
    // For a line made by CreateBy3Point2 this is its offset from the measured points, since both
    // ends are shifted by one vector. It has no sign, so the side has to be found separately.
    return Vector{StartX - TargetStartX, StartY - TargetStartY}.Magnitude();
}

void CFigDimensionLine::SetLineThick()
{
    for (int i = 0; i < LineCount(); ++i)
        LineAt(i).SetThick(LineThick);
}

std::unique_ptr<CFigDimensionLine> CFigDimensionLine::CreateBy3Point2(const Vector& point1, const Vector& point2,
                                                                      const Vector& point3)
{
    const Vector n = LeftNormal((point2 - point1).Normalize());
    const Vector b = point3 - point2;
    // The signed distance of point3 from the line through the first two points, positive on the
    // left. For (0, 0), (10, 0) and (4, 3), n is (0, 1), b is (-6, 3) and s is 3, so the line runs
    // from (0, 3) to (10, 3). Where point3 lies along the line makes no difference.
    const double s = b.Magnitude() * std::cos(b.Angle() - n.Angle());
    // Only the coordinates are set below. Kind, thickness, texts and dates stay those of a new
    // figure, and callers add what they need.
    auto line = std::make_unique<CFigDimensionLine>();
    const Vector start = point1 + n * s;
    const Vector end = point2 + n * s;
    line->StartX = start.X;
    line->StartY = start.Y;
    line->EndX = end.X;
    line->EndY = end.Y;
    line->TargetStartX = point1.X;
    line->TargetStartY = point1.Y;
    line->TargetEndX = point2.X;
    line->TargetEndY = point2.Y;
    return line;
}

std::unique_ptr<CFigDimensionLine> CFigDimensionLine::CreateBy3Point(const CFontParam& aFont, const QString& aText,
                                                                     const QString& aText2, int32_t aDimensionType,
                                                                     const Vector& point1, const Vector& point2,
                                                                     const Vector& point3, int16_t Thick,
                                                                     bool specify, double DateS, double DateE)
{
    auto line = CreateBy3Point2(point1, point2, point3);
    line->SetColor(aFont.Color);
    // LayoutParts puts the text at the middle of the line for 1.
    line->textAlign_ = 1;
    line->DimensionType = aDimensionType;
    line->LineThick = Thick;
    line->SetStr(aText);
    line->str2 = aText2;
    line->SetFont(aFont);
    line->specifyDate = specify;
    // Without a date binding both dates are cleared, whatever the caller passed.
    line->mDateStart = specify ? DateS : NoDate;
    line->mDateEnd = specify ? DateE : NoDate;
    return line;
}

// Serves as a maker whose template is this figure: the stored ends tell only the side, while the
// points and the distance come from the caller.
std::unique_ptr<CFigDimensionLine> CFigDimensionLine::CreateBy2PointAndDistance(const Vector& point1,
                                                                                const Vector& point2,
                                                                                double dist) const
{
    // The offset at the end point, set against the measured direction, gives the turn. A measured
    // vector (10, 0) with an offset (0, -3) turns clockwise by a right angle, so the new line also
    // lies on the right.
    const Vector offset{EndX - TargetEndX, EndY - TargetEndY};
    const Vector measured{TargetEndX - TargetStartX, TargetEndY - TargetStartY};
    // A line through its measured points has no side: the new one stands on the
    // left, at the whole distance asked for.
    const double turn =
        offset.Magnitude() < Vector::ToleranceLength ? Pi / 2.0 : offset.Angle() - measured.Angle();
    // Turning the new direction rather than reusing the old offset lets the line follow when the
    // measured points rotate.
    const Vector point3 = point2 + (point2 - point1).Rotate(turn).Normalize() * dist;
    return CreateBy3Point2(point1, point2, point3);
}

void CFigDimensionLine::CopyFrom(const CFigDimensionLine& other)
{
    // Only the parts and the eight coordinates are taken over here; Copy additionally sets kind,
    // thickness and dates.
    CopyPartsFrom(other, false);
    CopyPoints(other);
}

void CFigDimensionLine::CopyPoints(const CFigDimensionLine& other)
{
    StartX = other.StartX;
    StartY = other.StartY;
    EndX = other.EndX;
    EndY = other.EndY;
    TargetStartX = other.TargetStartX;
    TargetStartY = other.TargetStartY;
    TargetEndX = other.TargetEndX;
    TargetEndY = other.TargetEndY;
}

std::unique_ptr<CFigure> CFigDimensionLine::Copy() const
{
    auto copy = std::make_unique<CFigDimensionLine>();
    copy->CopyPartsFrom(*this, true);
    copy->CopyPoints(*this);
    copy->DimensionType = DimensionType;
    copy->LineThick = LineThick;
    copy->specifyDate = specifyDate;
    copy->mDateStart = mDateStart;
    copy->mDateEnd = mDateEnd;
    return copy;
}

void CFigDimensionLine::FileLoad(BinaryReader& fn, int16_t Mode, int16_t FVersion, const QString& LoadVersion)
{
    const QString& v = LoadVersion;
    // FileSave asks the same question, so a version without this record is skipped on both sides.
    if (!CFigLine::HoldsRecord(v))
        return;
    // Everything is read into locals and assigned from CommitRead on, so a read that throws leaves
    // the figure as it was.
    ReadParts parts;
    parts.box.FileLoad(fn, Mode, FVersion, v);
    const int32_t kind = fn.ReadInt32();
    double c[8] = {};
    fn.ReadDoubles(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    // An older record has no text; parts.text then stays null when it reaches CommitRead.
    if (v >= QLatin1String("4.01.000")) {
        parts.text = std::make_unique<CFigText2>();
        parts.text->FileLoad(fn, Mode, FVersion, v);
    }
    // Fields of later versions start from the present values, so a record without them changes
    // nothing. One of 6.90.004, for instance, brings a thickness but no dates.
    int16_t thick = LineThick;
    if (v >= QLatin1String("6.90.003"))
        thick = fn.ReadInt16();
    bool specify = specifyDate;
    double dateStart = mDateStart;
    double dateEnd = mDateEnd;
    if (v >= QLatin1String("6.90.006")) {
        specify = fn.ReadBool();
        fn.ReadDoubles(dateStart, dateEnd);
    }
    QString second = str2;
    if (v >= QLatin1String("7.00.001"))
        second = fn.ReadLengthString();

    CommitRead(parts);
    DimensionType = kind;
    StartX = c[0];
    StartY = c[1];
    EndX = c[2];
    EndY = c[3];
    TargetStartX = c[4];
    TargetStartY = c[5];
    TargetEndX = c[6];
    TargetEndY = c[7];
    LineThick = thick;
    specifyDate = specify;
    mDateStart = dateStart;
    mDateEnd = dateEnd;
    str2 = second;
}

void CFigDimensionLine::FileSave(BinaryWriter& fn, int16_t Mode, const QString& SaveVersion) const
{
    const QString& v = SaveVersion;
    if (!CFigLine::HoldsRecord(v))
        return;
    // The fields carry no tags, so order and version limits must match FileLoad exactly. One field
    // too many would shift every read after it.
    CFigure::FileSave(fn, Mode, v);
    fn.WriteInt32(DimensionType);
    fn.WriteDoubles(StartX, StartY, EndX, EndY, TargetStartX, TargetStartY, TargetEndX, TargetEndY);
    if (v >= QLatin1String("4.01.000"))
        Text().FileSave(fn, Mode, v);
    if (v >= QLatin1String("6.90.003"))
        fn.WriteInt16(LineThick);
    if (v >= QLatin1String("6.90.006")) {
        fn.WriteBool(specifyDate);
        fn.WriteDate(mDateStart);
        fn.WriteDate(mDateEnd);
    }
    if (v >= QLatin1String("7.00.001"))
        fn.WriteLengthString(str2);
}

// Answers the ends to draw and stores nothing, so the paper positions in the members survive while
// dates are in force.
CFigDimensionLine::Ends CFigDimensionLine::BoundEnds(const CGraphInfo& ginfo) const
{
    Ends ends{{StartX, StartY}, {EndX, EndY}, {TargetStartX, TargetStartY}, {TargetEndX, TargetEndY}};
    if (!specifyDate)
        return ends;
    // Dates give x alone; every y still comes from the stored points.
    const double xs = ginfo.calcSpecifyX(mDateStart);
    const double xe = ginfo.calcSpecifyX(mDateEnd);
    ends.T1.X = xs;
    ends.T2.X = xe;
    // A horizontal line ends right at the dates' x. A vertical one keeps its own x, and just its
    // measured points move.
    if (DimensionType == Horizontal) {
        ends.S.X = xs;
        ends.E.X = xe;
    } else if (DimensionType != Vertical) {
        // The line keeps its offset and side while the measured points follow the dates.
        const auto r = CreateBy2PointAndDistance(ends.T1, ends.T2, distance());
        // The side is read from this figure's stored points, which the dates have not touched.
        ends.S = {r->StartX, r->StartY};
        ends.E = {r->EndX, r->EndY};
    }
    return ends;
}

std::unique_ptr<CFigText2> CFigDimensionLine::LayoutParts(const Ends& ends)
{
    const Vector& S = ends.S;
    const Vector& E = ends.E;
    const double q = MathModule::SegmentAngle(S.X, S.Y, E.X, E.Y);
    const Vector arrow1{std::cos(q + ArrowHalfAngle), std::sin(q + ArrowHalfAngle)};
    const Vector arrow2{std::cos(q - ArrowHalfAngle), std::sin(q - ArrowHalfAngle)};
    SetEnds(Line(), S, E);
    SetEnds(StartArrowLine1(), S, S + arrow1 * ArrowLength);
    SetEnds(StartArrowLine2(), S, S + arrow2 * ArrowLength);
    // The same two directions serve both heads: added at the start and subtracted at the end, they
    // make the heads face opposite ways.
    SetEnds(EndArrowLine1(), E, E - arrow1 * ArrowLength);
    SetEnds(EndArrowLine2(), E, E - arrow2 * ArrowLength);

    // The extension lines run from the measured points' side across the line.
    const Vector& A = S.X < E.X ? S : E;
    const Vector& B = S.X < E.X ? E : S;
    const Vector n = LeftNormal(B - A);
    // The cosine is positive when the measured point lies on the side n points to; k then flips n,
    // so that u leads from the measured points to the line. With points at y 0 and the line at y
    // 10, n points up, the cosine is negative and k is 1. The extension lines then run from y 2 to
    // y 12.
    const double k = -SignOf(std::cos((ends.T1 - B).Angle() - n.Angle()));
    const Vector u = (n * k).Normalize();
    SetEnds(StartAssistLine(), ends.T1 + u * AssistGap, S + u * AssistGap);
    SetEnds(EndAssistLine(), ends.T2 + u * AssistGap, E + u * AssistGap);
    for (int i = 0; i < LineCount(); ++i) {
        LineAt(i).SetColor(Color());
        GrowBoxOver(LineAt(i));
    }

    // The text reads along the line and never stands upside down; a vertical
    // line's text reads upwards whichever way the line runs.
    CFigText2& text = Text();
    text.SetAngle(MathLib_::ToDeg((E - S).Angle()));
    double angle = text.Angle();
    // Turns a text that would be upside down by half a turn: 180 becomes 0 and 135 becomes -45.
    // Exactly 90 and 270 are left to the next test.
    if (angle > 90.0 && angle < 270.0)
        angle -= 180.0;
    // Straight down may arrive as -90 or 270, and both become 90. The small tolerance takes up the
    // rounding of the conversion to degrees.
    if (std::abs(angle + 90.0) < 1e-9 || std::abs(angle - 270.0) < 1e-9)
        angle = 90.0;
    text.SetAngle(angle);
    text.valign = 2;
    text.align = textAlign_;
    // 0 is the start, 1 the middle and 2 the end of the line. Another value leaves the text's
    // origin where it was.
    if (textAlign_ == 0) {
        text.SetOrgX(S.X);
        text.SetOrgY(S.Y);
    } else if (textAlign_ == 1) {
        text.SetOrgX((S.X + E.X) / 2.0);
        text.SetOrgY((S.Y + E.Y) / 2.0);
    } else if (textAlign_ == 2) {
        text.SetOrgX(E.X);
        text.SetOrgY(E.Y);
    }
    text.Font().Color = Color();
    text.Update();

    // Takes its height from the first text, whose origin must therefore be settled by now.
    auto second = SecondText(0, text.OrgY());
    // Passed on at each layout, so a changed LineThick shows without further calls.
    SetLineThick();
    return second;
}

void CFigDimensionLine::OptionalDraw(CViewInfo& /*vinfo*/, const CGraphInfo& ginfo, double /*rate*/)
{
    // The second text is dropped; only the placing of the figure's own parts is wanted.
    LayoutParts(BoundEnds(ginfo));
}

void CFigDimensionLine::Draw(CViewInfo& vinfo, CGraphInfo& ginfo, double rate)
{
    // The dates are turned into positions anew for each drawing, so the figure follows a changed
    // time axis without being edited.
    const auto second = LayoutParts(BoundEnds(ginfo));
    for (int i = 0; i < LineCount(); ++i)
        LineAt(i).Draw(vinfo, ginfo, rate);
    Text().Draw(vinfo, ginfo, rate);
    second->Draw(vinfo, ginfo, rate);
}

void CFigDimensionLine::Move(double dx, double dy)
{
    // Only the line shifts. The measured points stay where they are, so distance() can change.
    StartX += dx;
    EndX += dx;
    StartY += dy;
    EndY += dy;
}

int32_t CFigDimensionLine::HandleType(int16_t index) const
{
    // Index 3 is the line, gripped along its whole length; 1 and 2 are the measured points.
    return index == 3 ? HandleKindSegment : HandleKindPoint;
}

std::unique_ptr<CHandle> CFigDimensionLine::Handle(int16_t index, const CGraphInfo& ginfo)
{
    double x1 = TargetStartX;
    double x2 = TargetEndX;
    double sx = StartX;
    double ex = EndX;
    // The grips of a date-bound figure use the dates' x, so that they sit on the points as drawn.
    // The stored x values stay untouched.
    if (specifyDate) {
        x1 = ginfo.calcSpecifyX(mDateStart);
        x2 = ginfo.calcSpecifyX(mDateEnd);
        if (DimensionType == Horizontal) {
            sx = x1;
            ex = x2;
        }
    }
    std::unique_ptr<CHandle> handle;
    if (index == 1 || index == 2) {
        auto point = std::make_unique<CPointHandle>();
        point->pointOnPaper = index == 1 ? Vector{x1, TargetStartY} : Vector{x2, TargetEndY};
        handle = std::move(point);
    } else if (index == 3) {
        auto segment = std::make_unique<CLineHandle>();
        segment->P1 = {sx, StartY};
        segment->P2 = {ex, EndY};
        handle = std::move(segment);
    } else {
        // An unknown index gets a plain handle without index or figure.
        return std::make_unique<CHandle>();
    }
    handle->SetHandledPointIndex(index);
    handle->SetFigure(this);
    return handle;
}

// Answers the foot of the perpendicular from the point to the endless line through t1 and t2; it
// may lie beyond either of them.
std::optional<Vector> CFigDimensionLine::ProjectToTargetLine(const Vector& t1, const Vector& t2, const Vector& point)
{
    const Vector d = t2 - t1;
    const double lengthSquared = d.X * d.X + d.Y * d.Y;
    // Guards the division below. Written as a negation, the test also refuses a length that is not
    // a number.
    if (!(lengthSquared > 0.0))
        return std::nullopt;
    const Vector n = LeftNormal(d);
    // d.y·(X - t1.x) - d.x·(Y - t1.y) = 0 at point + t·n.
    const double t = (d.Y * (point.X - t1.X) - d.X * (point.Y - t1.Y)) / lengthSquared;
    return point + n * t;
}

// Builds the figure as it would be after the drag and leaves this one alone. Null means that the
// move is refused.
std::unique_ptr<CFigDimensionLine> CFigDimensionLine::MovedFigure(int16_t index, const Vector& point,
                                                                  bool plain) const
{
    const double tol = Vector::ToleranceLength;
    const double x = point.X;
    const double y = point.Y;
    const Vector t1{TargetStartX, TargetStartY};
    const Vector t2{TargetEndX, TargetEndY};
    // Handed on as the third point for horizontal and vertical kinds, so the line keeps its place
    // while a measured point moves.
    const Vector offsetPoint{StartX, StartY};
    // Dragging the line itself: the measured points stay, and the pointer sets the distance and
    // the side.
    if (index != 1 && index != 2)
        return CreateBy3Point2(t1, t2, point);

    const bool first = index == 1;
    // The calls below put the pair back in its original order by means of first, so start and end
    // never swap.
    Vector moved = first ? t1 : t2;
    Vector kept = first ? t2 : t1;
    if (DimensionType == Horizontal) {
        // Two points at one x would leave no horizontal distance to measure, so the move is
        // refused.
        if (!(std::abs(x - kept.X) > tol))
            return nullptr;
        // With points (0, 5) and (10, 5), dragging the first to (3, 9) gives (3, 5) here. In the
        // other branch the points become (3, 9) and (10, 9).
        if (plain) {
            moved.X = x;
        } else {
            // Shift frees the point and carries the other one to the same y.
            moved = point;
            kept.Y = y;
        }
        return first ? CreateBy3Point2(moved, kept, offsetPoint) : CreateBy3Point2(kept, moved, offsetPoint);
    }
    if (DimensionType == Vertical) {
        // The horizontal case with x and y exchanged: the points must differ in y, and a plain
        // drag changes y alone.
        if (!(std::abs(y - kept.Y) > tol))
            return nullptr;
        if (plain) {
            moved.Y = y;
        } else {
            moved = point;
            kept.X = x;
        }
        return first ? CreateBy3Point2(moved, kept, offsetPoint) : CreateBy3Point2(kept, moved, offsetPoint);
    }

    // Every other kind is parallel: the line keeps its distance and side.
    if (!(std::abs(x - kept.X) > tol || std::abs(y - kept.Y) > tol))
        return nullptr;
    // A plain drag slides the point along the line through both measured points, so the direction
    // of the dimension stays.
    if (plain) {
        // A date-bound point's x belongs to its date.
        if (specifyDate)
            return nullptr;
        const auto foot = ProjectToTargetLine(t1, t2, point);
        // Measured points on one spot give no line to slide along: the figure stays.
        if (!foot)
            return nullptr;
        moved = *foot;
    } else if (specifyDate) {
        // Outside a plain drag the date still governs x, and just the height follows the pointer.
        moved.Y = y;
    } else {
        moved = point;
    }
    // The distance is taken from the stored figure, since the new points say nothing about it.
    return first ? CreateBy2PointAndDistance(moved, kept, distance())
                 : CreateBy2PointAndDistance(kept, moved, distance());
}

void CFigDimensionLine::MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType aMoveType,
                                         const CGraphInfo& /*ginfo*/)
{
    // Every move type other than Drag counts as a free move.
    const auto moved = MovedFigure(index, {x, y}, aMoveType == ControlPointMoveType::Drag);
    if (!moved)
        return;
    // Just the coordinates are taken over. The new figure carries default texts, kind and dates,
    // which must not replace this figure's own.
    TargetStartX = moved->TargetStartX;
    TargetStartY = moved->TargetStartY;
    TargetEndX = moved->TargetEndX;
    TargetEndY = moved->TargetEndY;
    StartX = moved->StartX;
    StartY = moved->StartY;
    EndX = moved->EndX;
    EndY = moved->EndY;
}

Vector CFigDimensionLine::ControlPoint(int16_t index) const
{
    if (index == 1)
        return {TargetStartX, TargetStartY};
    if (index == 2)
        return {TargetEndX, TargetEndY};
    // Index 3, like any other index, answers the start of the line.
    return {StartX, StartY};
}
