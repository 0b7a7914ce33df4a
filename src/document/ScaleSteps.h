#pragma once

#include <limits>

class CViewInfo;

// The rule every value and depth scale steps by, whatever the size of its
// labels: its steps stand at least one device unit of the target apart, so an
// axis never has more of them than it is device units long, and no more than
// MaxSteps in all; only the steps the target shows are drawn.
namespace ScaleSteps {

inline constexpr int MaxSteps = 100000;

// The paper heights a target shows (y up) and the paper length of one of its
// device units; by default everything, with no least step.
struct Shown {
    double bottom = -std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double unit = 0.0;
};

// What the view's target shows at the rate; the CAD target shows everything.
Shown Of(const CViewInfo& view, double rate);

// Whether steps `step` paper mm apart along an axis `length` mm long can be
// drawn: a positive number, no closer than one device unit, at most MaxSteps
// of them.
bool Drawable(double step, double length, const Shown& shown);

// Whether a step at height y, whose tick and labels reach `reach` above and
// below it, has anything in what is shown.
bool Shows(const Shown& shown, double y, double reach);

// Whether steps `step` paper mm apart leave room for labels `textHeight` mm
// high: no closer than half their height.
bool RoomForLabels(double step, double textHeight);

} // namespace ScaleSteps
