#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

class CViewInfo;

// The drawing primitives through which figures, the paper frame and the text
// routines draw on a view: pens and brushes, lines with the program's own dash
// patterns, clipped lines and outlines, circles, marks, hatches and soil-pattern
// fills. Points are paper millimetres (y up); `rate` is the view's paper
// millimetres per millimetre of output. On the CAD target (view kind 50) every
// primitive hands its arguments to the CAD back end and draws nothing on a
// surface; on every other target it draws on the view's surface.
//
// Line patterns: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; any other
// value draws solid.
namespace DrawDC {

// A pen or brush: a surface object id on drawing targets, a CAD pen table index
// on the CAD target; 0 is none.
using Pen = int32_t;
using Brush = int32_t;

// Program-wide state, shared by all views.
// The last point moved or drawn to, in picture units (0.1 mm of output from the
// view's top-left corner, y up).
inline int32_t CurrentPointX = 0;
inline int32_t CurrentPointY = 0;
// Position reached inside each dash pattern's cycle, in picture units:
// DashPhase[0] is pattern 1 ... DashPhase[3] pattern 4.
inline std::array<double, 4> DashPhase{};
// CAD pens: thickness * 1000 + colour; entries 1 to 255 are used.
inline std::array<int32_t, 256> CadPenTable{};
inline int32_t CadPenNext = 0;
// Table index of the selected CAD pen; 0 stands for 1.
inline int32_t CadCurrentPen = 0;
// How many callers hold each CAD pen as the one to select back: a pen handed
// back by SelectPen counts until it is selected again or deleted. A new pen never
// takes the entry of the selected pen or of a held one, so restoring a pen always
// restores its own colour and thickness.
inline std::array<int32_t, 256> CadPenHolds{};

// Pens and brushes. Callers use them in pairs:
//   const DrawDC::Pen old = DrawDC::SelectPen(view, DrawDC::CreateSolidPen(view, t, c));
//   ... draw ...
//   DrawDC::DeletePen(view, DrawDC::SelectPen(view, old));
// On the CAD target this puts the previous CAD colour and thickness back.
Pen CreateSolidPen(CViewInfo& view, int16_t thickness, int16_t colour);
// The same with a device pen style (DrawSurface::PS_...); the CAD target ignores it.
Pen CreateStyledPen(CViewInfo& view, int32_t style, int16_t thickness, int16_t colour);
// Selects a pen and returns the previous one (on the CAD target 1 before any).
Pen SelectPen(CViewInfo& view, Pen pen);
// 1 when the surface freed the pen, else 0; always 0 on the CAD target.
int32_t DeletePen(CViewInfo& view, Pen pen);
// A solid brush of the colour when `solid` is true, else a hollow one; 0 on the
// CAD target.
Brush CreateBrush(CViewInfo& view, int16_t colour, bool solid);
// The same with a stored Boolean flag: solid only for True (-1); every other
// value, 1 included, gives a hollow brush.
Brush CreateBrush(CViewInfo& view, int16_t colour, int32_t storedFlag);
Brush SelectBrush(CViewInfo& view, Brush brush);
int32_t DeleteBrush(CViewInfo& view, Brush brush);

// Moves the current point to (x, y) with scale = rate / 10; the device's current
// position follows.
void MoveToPaper(CViewInfo& view, double scale, double x, double y);
// Draws from the current point to (x, y) with the pattern; patterns 1 to 4 carry
// their phase over from one segment to the next.
void LineToPaper(CViewInfo& view, int16_t pattern, double scale, double x, double y);
// Sets the phase of pattern 1 to 4; figures set 0 before each series so that it
// starts with a full dash. Other patterns are ignored.
void SetDashPhase(int16_t pattern, double value);
// The device column a paper x lands in when a line is drawn to it at the rate
// on a drawing target: the roundings MoveToPaper and LineToPaper make.
int32_t DeviceColumn(const CViewInfo& view, double rate, double x);
// Paper millimetres of one device unit of the view's target at the rate: a
// pixel on the screen, 0.1 mm of output on every other target.
double DeviceUnitLength(const CViewInfo& view, double rate);

// A line without clipping.
void DrawLine(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2);
// The part of the line inside the visible rectangle, drawn from (x1, y1) towards
// (x2, y2); a part that is one point is not drawn.
void DrawClippedLine(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2);
// The part of the line inside the rectangle (and the view, on drawing targets).
// Returns the y of the drawn part's end with the larger x (a vertical part's
// upper end), or -1E+308 when nothing lies inside; a part that is one point
// (the line only touches the rectangle) is answered but not drawn. On the CAD
// target with CadJoinSegments on, segments that meet end to end join into one
// polyline.
double DrawLineInRect(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2,
                      double rectLeft, double rectBottom, double rectRight, double rectTop);
// The segments of a series drawn one after another as DrawLineInRect draws each,
// with the same device points and the same surface calls. On a drawing target
// the solid parts that continue one another (each starting where the last
// ended) wait as one run, whose points are converted together and handed to
// the surface in one call; dashed lines, the CAD target (and its joining) and a
// view without a surface draw each segment at once. A waiting run holds the
// current point back: Flush before anything else is drawn on the view or its
// pen changes (the destructor flushes).
class LinesInRect {
public:
    LinesInRect(CViewInfo& view, int16_t pattern, double rate, double rectLeft, double rectBottom, double rectRight,
                double rectTop);
    ~LinesInRect();
    LinesInRect(const LinesInRect&) = delete;
    LinesInRect& operator=(const LinesInRect&) = delete;

    // What DrawLineInRect answers for the segment.
    double Add(double x1, double y1, double x2, double y2);
    // Draws the waiting run.
    void Flush();

private:
    // Whether the run waits for (x, y) as its next point.
    bool RunEndsAt(double x, double y) const
    {
        return !run_.empty() && run_[run_.size() - 2] == x && run_.back() == y;
    }
    void Append(double x1, double y1, double x2, double y2);

    CViewInfo& view_;
    int16_t pattern_;
    double rate_;
    double left_, bottom_, right_, top_;
    bool batched_;
    bool finiteRect_ = false;
    std::vector<double> run_; // x and y of each point of the waiting run, in paper millimetres
};

// Outline of a rectangle clipped to the view; sides pushed onto the view's border
// are left out.
void DrawClippedRect(CViewInfo& view, int16_t pattern, double rate, double x1, double y1, double x2, double y2);
// Outline of a bar between the horizontal limits; the four coordinates come back
// clamped to the view and the limits. True when it drew, which it begins with a
// move to a corner; false when it left the current point alone (and on the CAD
// target).
bool DrawBarOutline(CViewInfo& view, int16_t pattern, double rate, double& x1, double& x2, double& y1, double& y2,
                    double leftLimit, double rightLimit, bool drawBase);
// Circle with the current pen and brush (the pattern is used on the CAD target only).
void DrawCircle(CViewInfo& view, int16_t pattern, double rate, double x, double y, double radius);
// Horizontal arrow with heads and end bars at both ends, solid, clipped.
void DrawDoubleArrow(CViewInfo& view, double rate, double x1, double x2, double y);
double ClampValue(double value, double low, double high);

// Marks (kind 0 none, 1 circle, 2 square, 3 diamond, 4 triangle, 5 to 8 the same
// filled, 9 diagonal cross, 10 upright cross), `size` in millimetres of output,
// drawn with the current pen and brush. On the CAD target only when cadFlag is true.
void DrawMark(CViewInfo& view, int16_t kind, double rate, double x, double y, double size, bool cadFlag);
void DrawMarkInRange(CViewInfo& view, int16_t kind, double rate, double x, double y, double size, double xMin,
                     double yMin, double xMax, double yMax, bool cadFlag);

// Hatches (kind 1 horizontal, 2 vertical, 3 falling diagonals, 4 rising
// diagonals, 5 squares, 6 diamonds) 1 mm of output apart, with the current pen.
void HatchRect(CViewInfo& view, int16_t kind, double rate, double x1, double x2, double y1, double y2);
void HatchRectInRange(CViewInfo& view, int16_t kind, double rate, double x1, double x2, double y1, double y2,
                      double xMin, double xMax);
// Whether the hatch of a bar, in the colour of its outline, would add no pixel
// to the upright sides DrawBarOutline just drew of it: x1 .. y2 are the corners
// it answered, leftSide and rightSide whether it drew those sides. True only on
// a screen image at one pixel a unit where both pens draw one pixel thin, the
// sides are solid and the whole rectangle, with room for rounding in the
// hatch's arithmetic, falls between the end rows of the sides and into the
// pixel column of a side, or into the two columns of both sides when they
// stand at least two rows tall: every hatch line then lies on pixels of the
// sides.
bool HatchHiddenByBarSide(const CViewInfo& view, double rate, int16_t sidePattern, int16_t sideThickness,
                          int16_t hatchThickness, double x1, double x2, double y1, double y2, bool leftSide,
                          bool rightSide);
// HatchHiddenByBarSide for the bars of a run, which share the target, the
// pens and the side pattern (asked once) and mostly their base (its row
// converted once).
class HatchCover {
public:
    HatchCover(const CViewInfo& view, double rate, int16_t sidePattern, int16_t sideThickness,
               int16_t hatchThickness);
    // Whether any bar's hatch can be hidden on this target with these pens.
    bool Possible() const { return possible_; }
    bool Hidden(double x1, double x2, double y1, double y2, bool leftSide, bool rightSide);

private:
    // A corner's device column or row, and whether moving it by the slack
    // surely keeps it there (false: convert again to tell).
    struct Place {
        int32_t unit = 0;
        bool surelyKept = false;
    };
    // A bar's lower or upper end: its row, and the largest slack known to
    // keep it there and the smallest known to move it.
    struct RowEnd {
        double y = std::numeric_limits<double>::quiet_NaN();
        Place place;
        double kept = -1.0;
        double lost = std::numeric_limits<double>::infinity();
    };
    Place PlaceOf(double value, double origin, double factor, double slack) const;
    int32_t Column(double x) const;
    int32_t Row(double y) const;
    // Whether y moved by the slack towards -1 (down) or 1 (up) keeps its row.
    bool KeepsRow(RowEnd& end, double y, double slack, double towards) const;

    const CViewInfo& view_;
    double rate_;
    bool possible_ = false;
    RowEnd low_;
    RowEnd high_;
};
// In place of a HatchRect on a screen that would draw no new pixel: draws
// nothing and leaves the current point where the hatch's last line would.
void PassOverHatchRect(CViewInfo& view, int16_t kind, double rate, double x1, double x2, double y1, double y2);

// Fills the rectangle with the picture of SoilPatternPath, tiled. `style` has no
// effect. False when the picture cannot be used (unsafe name, missing or
// unreadable file): nothing is drawn then. True otherwise, also when the
// rectangle is empty or outside the view.
bool FillSoilPattern(CViewInfo& view, int16_t style, double rate, double x1, double y1, double x2, double y2);

} // namespace DrawDC
