#pragma once

#include <cstdint>

class CFigure;
class CGraphInfo;
class CViewInfo;

// CAD colours of a value axis: a figure sets them just before it draws an axis
// on the CAD target (label font colour and figure colour as palette codes, the
// figure's thickness code). Other targets use the caller's pen and font.
inline int16_t AxisCadLabelColor = 0;
inline int16_t AxisCadTickColor = 0;
inline int16_t AxisCadTickThickness = 0;

// Value scales, grid lines and survey-day labels of the figures, and the
// choice of their pitches. Lengths are paper millimetres; the drawing routines
// work on every target (on the CAD target through the CAD back end).
namespace DrawDC {

// Ticks and labels of a vertical value axis at paper x; the axis line is the
// caller's. valueMax/valueMin lie at yTop/yBottom. Sides: 0 none, 1 right,
// 2 left, 3 both. A pitch of 0 or less draws none of its ticks. labelPlace:
// 0 above the tick, 1 centred, 2 below, other values no labels. keepSign false
// shows the values negated; labelsToEnds lets labels reach the axis ends;
// dateLabels shows day numbers as a date line over a time line. A scale too
// dense for its labels draws only a message saying so.
void DrawValueAxis(CViewInfo& view, double rate, double valueMax, double valueMin, int16_t mainSide,
                   double mainPitch, int16_t auxSide, double auxPitch, double yTop, double yBottom, double x,
                   double textHeight, int16_t labelPlace, bool keepSign, bool labelsToEnds, bool dateLabels);

// Horizontal lines from x1 to x2 at every pitch of the value strictly between
// valueMin and valueMax; with skipZero the line of value 0 is left out.
void DrawGridLines(CViewInfo& view, double rate, double valueMax, double valueMin, double pitch, double yTop,
                   double yBottom, double x1, double x2, int16_t pattern, bool skipZero);

// The day of the month of each survey date of the graph over the time axis from
// xLeft to xRight; a date closer than one text height to the previous label (or
// to xLeft) gets none. Without exactTime a date is placed at its noon.
void DrawSurveyDayLabels(CViewInfo& view, const CGraphInfo& graphInfo, double rate, double xLeft, double xRight,
                         double y, double textHeight, bool exactTime);

// A tick interval (1, 2 or 5 times a power of ten) for a value range drawn over
// a paper length, at least `minimum`; `minimum` for a range or length that is
// not a positive number.
double NiceTickInterval(double range, double length, double minimum);
// The same in days, falling back to hour and then minute steps for short ranges.
double NiceDateTickInterval(double range, double length, double minimum);
// One of 1, 2, 2.5, 5, 10 for a scale denominator.
double AutoScalePitch(double scale);
// An axis end moved to a multiple of the interval: a non-negative end a full
// interval beyond, a negative end onto or beyond it. The value itself for an
// interval that is not positive.
double SnapToInterval(double value, bool up, double interval);
// The same, a full interval beyond whatever the sign.
double StepToInterval(double value, bool up, double interval);
// Digits after the decimal point of the value's general text.
double DecimalPlaces(double value);

// Whether the figure's box overlaps the rectangle (x1 < x2, y1 < y2); touching
// is not overlapping.
bool FigureOverlapsRect(double x1, double y1, double x2, double y2, const CFigure& figure);

} // namespace DrawDC
