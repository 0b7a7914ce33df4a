/*
 * Sends lines, hatches, circles and texts to CadControl in one fixed order: set the line type,
 * create the shape, add its points if it has any, and finish it with EntryShape. Points pass
 * through PaperX and PaperY, which apply the origin kept in TheShape, so SetCadOrigin has to come
 * before the drawing calls. A polyline can also be built step by step with BeginCadPolyline,
 * AddCadPoint and EndCadShape, which share the last point in TheShape. Without a control nothing
 * is sent.
 */
#include "drawing/SaveDXFModule.h"

#include "cadcontrol/Brindle2.h"
#include "drawing/CViewInfo.h"
#include "drawing/FullWidthForm.h"
#include "drawing/PatternFolder.h"
#include "drawing/TolvaOCXModule.h"
#include "drawing/detail/TextCharacters.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace SaveDXFModule {

namespace {

// Stands for "no value": no last point in the shape state, and no angle given in CadHatchPolygon.
// Both are tested by exact comparison.
constexpr double NoCadPoint = -1E+308;
// Flags of a CAD text centred on its point.
constexpr int16_t CadTextCentred = 22;

// The origin is in graph units, as it is added before the division by rate; the last point is in
// paper units, as it was sent.
struct CadShapeState {
    double orgX = 0.0;
    double orgY = 0.0;
    double lastX = NoCadPoint;
    double lastY = NoCadPoint;
};

// At namespace scope rather than inside Shape(): every CAD point reads it, and
// a static there would be checked for its first use on each call.
constinit CadShapeState TheShape;

CadShapeState& Shape()
{
    return TheShape;
}

// With an origin of 10 and a rate of 2, x = 50 becomes (50 + 10) / 2 = 30. The rate must not be 0.
double PaperX(double rate, double x)
{
    return (x + Shape().orgX) / rate;
}

double PaperY(double rate, double y)
{
    return (y + Shape().orgY) / rate;
}

// Every line shape takes the primitive's pattern with the selected pen.
void UseLineType(Brindle::_DBrindle2& control, int16_t pattern)
{
    // The pattern has to be set before the line type is asked for, or the shape would get the one
    // of the previous pattern.
    TolvaOCXModule::SetCadPattern(pattern);
    control.SetPropLineType(TolvaOCXModule::CurrentCadLineType());
}

void AddPaperPoint(Brindle::_DBrindle2& control, double rate, const QPointF& p)
{
    control.AddPoint(PaperX(rate, p.x()), PaperY(rate, p.y()));
}

void AddRectPoints(Brindle::_DBrindle2& control, double rate, double x1, double y1, double x2, double y2)
{
    AddPaperPoint(control, rate, {x1, y1});
    AddPaperPoint(control, rate, {x2, y1});
    AddPaperPoint(control, rate, {x2, y2});
    AddPaperPoint(control, rate, {x1, y2});
    // The first corner is sent again because the outline closes only through its points.
    AddPaperPoint(control, rate, {x1, y1});
}

struct CadHatchKindEntry {
    int16_t controlType;
    double angle;
};

// Kind 5 has no entry: CadHatchPolygon splits it into kinds 1 and 2 before it gets here.
CadHatchKindEntry CadHatchOfKind(int16_t hatchKind)
{
    switch (hatchKind) {
    case 1: return {0, 0.0};
    case 2: return {0, 90.0};
    case 3: return {0, -45.0};
    case 4: return {0, 45.0};
    case 6: return {3, 45.0};
    default: return {0, 0.0};
    }
}

void SendOneCadText(Brindle::_DBrindle2& control, const QString& text, double rate, double x, double y, double pitch,
                    double size)
{
    control.SetPropLineType(TolvaOCXModule::GetCadColor());
    control.CreateText(text, PaperX(rate, x), PaperY(rate, y), size / rate, size / rate, pitch, 0.0, CadTextCentred);
    control.EntryShape();
}

// Cell texts: one item for a horizontal run without pitch, else one centred
// item per character, placed here. `cellWidth` is the width of one cell.
void SendCadCellText(const CViewInfo& view, double rate, double x, double y, double pitch, double size,
                     int16_t direction, const QString& text, double cellWidth)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr || view.curFontMode == 2 || text.isEmpty())
        return;
    const QStringList characters = TextCharacters(text);
    const auto n = double(characters.size());
    // A single character needs no spreading, so it goes out as one item in either direction.
    if ((direction == 1 && pitch == 0.0) || characters.size() == 1) {
        SendOneCadText(*control, text, rate, x, y, pitch, size);
        return;
    }
    if (direction == 1) {
        const double step = pitch + cellWidth;
        // Starts half the run to the left so that the run is centred on x: three characters with
        // step 4 around x = 10 land at 6, 10 and 14.
        double cx = x - (n - 1) * step / 2;
        for (const QString& c : characters) {
            SendOneCadText(*control, c, rate, cx, y, 0.0, size);
            cx += step;
        }
    } else {
        // Characters are stacked by their height, so cellWidth plays no part. The first one is the
        // topmost and y falls from there: three with step 4 around y = 10 land at 14, 10 and 6.
        const double step = pitch + size;
        double cy = y + (n - 1) * step / 2;
        for (const QString& c : characters) {
            SendOneCadText(*control, c, rate, x, cy, 0.0, size);
            cy -= step;
        }
    }
}

} // namespace

void SetCadOrigin(double orgX, double orgY)
{
    Shape().orgX = orgX;
    Shape().orgY = orgY;
}

int16_t CadLineWidth(int16_t thickness)
{
    return std::max<int16_t>(thickness, 1);
}

void CadLine(int16_t pattern, double rate, double x1, double y1, double x2, double y2)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr)
        return;
    UseLineType(*control, pattern);
    control->CreateLine();
    AddPaperPoint(*control, rate, {x1, y1});
    AddPaperPoint(*control, rate, {x2, y2});
    control->EntryShape();
}

void CadRect(int16_t pattern, double rate, double x1, double y1, double x2, double y2)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr)
        return;
    UseLineType(*control, pattern);
    control->CreateLine();
    AddRectPoints(*control, rate, x1, y1, x2, y2);
    control->EntryShape();
}

void CadPolyline(int16_t pattern, double rate, std::span<const QPointF> points, bool closed)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr || points.empty())
        return;
    UseLineType(*control, pattern);
    control->CreateLine();
    for (const QPointF& p : points)
        AddPaperPoint(*control, rate, p);
    // The early return for an empty span guarantees that there is a first point to repeat.
    if (closed)
        AddPaperPoint(*control, rate, points.front());
    control->EntryShape();
}

void CadHatchPolygon(CViewInfo& view, int16_t pattern, double rate, int16_t hatchKind, double spacing, double angle,
                     std::span<const QPointF> points, bool outline)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr || points.empty())
        return;
    // The cross hatch is two passes, horizontal and vertical. NoCadPoint drops the caller's angle
    // so that each pass takes its own from the table, 0 and 90 degrees. Only the second pass gets
    // the outline flag, so the outline is not drawn twice.
    if (hatchKind == 5) {
        CadHatchPolygon(view, 0, rate, 1, spacing, NoCadPoint, points, false);
        CadHatchPolygon(view, 0, rate, 2, spacing, NoCadPoint, points, outline);
        return;
    }
    // A spacing that is not positive would give the control no step between
    // the hatch lines: the hatch is left out, the outline still drawn.
    if (hatchKind != 0 && spacing > 0.0) {
        const CadHatchKindEntry hatch = CadHatchOfKind(hatchKind);
        UseLineType(*control, pattern);
        control->CreateCrossHatch(hatch.controlType, std::min(spacing, rate), 0.0,
                                  angle != NoCadPoint ? angle : hatch.angle);
        for (const QPointF& p : points)
            AddPaperPoint(*control, rate, p);
        AddPaperPoint(*control, rate, points.front());
        control->EntryShape();
    }
    // Kind 0 has no hatch, so its outline is drawn even when the caller did not ask for one.
    if (outline || hatchKind == 0)
        CadPolyline(pattern, rate, points, true);
}

void CadPatternHatch(double rate, double x1, double y1, double x2, double y2)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr || std::abs(x1 - x2) < 0.001 || std::abs(y1 - y2) < 0.001)
        return;
    // The symbol comes from the global SoilPatternPath, which must be set before this call; when
    // no file is found for it, nothing is drawn.
    const QString path = PatternFolder::CadHatchFile(SoilPatternPath);
    if (path.isEmpty())
        return;
    TolvaOCXModule::SetCadPattern(0);
    control->SetPropLineType(0);
    control->CreatePatternHatch(path);
    AddRectPoints(*control, rate, x1, y1, x2, y2);
    control->EntryShape();
}

// Draws a bar from y1 to y2, cut at the two limits, leaving out each side that was cut off. The
// clamped edges are written back to x1 and x2 even when nothing is drawn. With limits 0 and 10, a
// bar from -5 to 8 comes back as 0 to 8, drawn as its y2 edge and right side.
void CadBarOutline(CViewInfo& /*view*/, int16_t pattern, double rate, double& x1, double& x2, double y1, double y2,
                   double leftLimit, double rightLimit, bool drawBase)
{
    const double left = std::min(std::max(x1, leftLimit), rightLimit);
    const double right = std::min(std::max(x2, leftLimit), rightLimit);
    // Clamping returns a value within the limits unchanged, so equality means that the edge was
    // not cut. This must be read before x1 and x2 are overwritten below.
    const bool leftSide = left == x1;
    const bool rightSide = right == x2;
    x1 = left;
    x2 = right;
    if (y1 == y2 || left == right)
        return;
    if (!leftSide && !rightSide) {
        CadLine(pattern, rate, left, y2, right, y2);
        return;
    }
    BeginCadPolyline(pattern);
    if (leftSide)
        AddCadPoint(rate, left, y1);
    AddCadPoint(rate, left, y2);
    AddCadPoint(rate, right, y2);
    if (rightSide)
        AddCadPoint(rate, right, y1);
    // The path started at this corner, so returning to it draws the base. With a side missing, the
    // path stays open and the base is left out.
    if (leftSide && rightSide && drawBase)
        AddCadPoint(rate, left, y1);
    EndCadShape();
}

void CadCircle(int16_t pattern, double rate, double x, double y, double radius)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr)
        return;
    UseLineType(*control, pattern);
    control->CreateCircle(PaperX(rate, x), PaperY(rate, y), radius);
    control->EntryShape();
}

void CadFullWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size, int16_t direction,
                      const QString& text)
{
    SendCadCellText(view, rate, x, y, pitch, size, direction, FullWidthForm(text), size);
}

void CadHalfWidthText(CViewInfo& view, double rate, double x, double y, double pitch, double size, int16_t direction,
                      const QString& text)
{
    // Half-width cells take half the size: for size 4 and pitch 1 the horizontal step is 3,
    // against 5 for full-width text.
    SendCadCellText(view, rate, x, y, pitch, size, direction, text, size / 2);
}

void CadRotatedText(CViewInfo& view, double rate, double x, double y, double pitch, double size, const QString& text,
                    double angle, int16_t horizontalAlign, int16_t verticalAlign)
{
    Brindle::_DBrindle2* control = CadControl;
    if (control == nullptr || view.curFontMode == 2 || text.isEmpty())
        return;
    // The two parts use separate bits and can be added: horizontal 1 with vertical 2 gives 6 + 8 =
    // 14. Alignment values other than 1 and 2 add 0.
    const int16_t horizontal = horizontalAlign == 1 ? 6 : horizontalAlign == 2 ? 2 : 0;
    const int16_t vertical = verticalAlign == 1 ? 24 : verticalAlign == 2 ? 8 : 0;
    control->SetPropLineType(TolvaOCXModule::GetCadColor());
    control->CreateText(FullWidthForm(text), PaperX(rate, x), PaperY(rate, y), size / rate, size / rate, pitch, angle,
                        int16_t(horizontal + vertical));
    control->EntryShape();
}

void BeginCadPolyline(int16_t pattern)
{
    // Clears the count without ending a shape, so a pending joined polyline has to be flushed
    // before a new one begins.
    CadJoinCount = 0;
    Brindle::_DBrindle2* control = CadControl;
    if (control != nullptr) {
        UseLineType(*control, pattern);
        control->CreateLine();
    }
    // Forgets the previous shape's end; otherwise a new polyline starting at that same place would
    // lose its first point.
    Shape().lastX = NoCadPoint;
    Shape().lastY = NoCadPoint;
}

void AddCadPoint(double rate, double x, double y)
{
    CadShapeState& shape = Shape();
    const double px = PaperX(rate, x);
    const double py = PaperY(rate, y);
    // Drops a point that repeats the one before it, compared exactly in paper units. Returning to
    // an earlier point, as a closed outline does, still counts as a new point.
    if (px == shape.lastX && py == shape.lastY)
        return;
    if (CadControl != nullptr)
        CadControl->AddPoint(px, py);
    shape.lastX = px;
    shape.lastY = py;
}

void EndCadShape()
{
    if (CadControl != nullptr)
        CadControl->EntryShape();
    CadJoinCount = 0;
}

// Ends the pending joined polyline, if there is one. Call it while CadJoinSegments is still true,
// since otherwise the polyline stays open. A second call does nothing, as EndCadShape has set the
// count to 0.
void FlushCadShape(CViewInfo& /*view*/)
{
    if (CadJoinCount > 0 && CadJoinSegments)
        EndCadShape();
}

} // namespace SaveDXFModule
