#pragma once

#include "document/ScaleSteps.h"

#include <cstdint>
#include <vector>

// Where a direction figure's crossed axes stand in its box: the centre, the
// half-length of the axes, the length of the north arrow above them and the
// scale in paper millimetres per unit of the figure's values. The texts'
// sizes set the margins, so a box too small for its fonts leaves no room;
// whatever the margins, the half-length stays within half the box's shorter side.
struct PolarGeometry {
    double arrow = 0.0;      // a: the vertical axis reaches this much further up than down
    double cx = 0.0;
    double cy = 0.0;
    double half = 0.0;       // G: half-length of the axes
    double scale = -1.0;     // s: mm per unit; -1 without a scale

    // The layout of a box (left, bottom, width, height in mm) for title size T,
    // name size K and scale maximum `dataMax`; with `evenAxes` no room is kept
    // for the north arrow. Only a positive half-length and a positive maximum
    // give a scale.
    static PolarGeometry Of(double left, double bottom, double width, double height, double titleSize,
                            double nameSize, double dataMax, bool evenAxes = false);
    // Whether the axes have a length to be drawn with: a box too small for
    // its fonts has none, and drawing it would mirror them.
    bool HasAxes() const { return half > 0.0; }

    bool Scaled() const { return scale > 0.0; }
    double Top() const { return cy + half + arrow; }
    double Bottom() const { return cy - half; }
    double Right() const { return cx + half; }
    double Left() const { return cx - half; }
};

namespace PolarRings {

// The most rings a scale draws: more lie closer than anything an output shows.
inline constexpr int MaxRings = 1000;

// The values of the distance rings: the pitch and its repeated sums while they
// stay at least 1.5 M mm (M the size of the ring values) inside the axis ends,
// and never beyond them whatever M; none without a scale or a positive pitch,
// and at most MaxRings. The sums stop where adding the pitch no longer moves
// them.
std::vector<double> Values(double pitch, double dataMax, double scale, double valueSize);

// The rings a target draws: the values above while their circles stand at
// least a device unit of the target apart, the rule every scale steps by;
// none when they stand closer.
std::vector<double> Drawn(double pitch, double dataMax, const PolarGeometry& g, double valueSize,
                          const ScaleSteps::Shown& shown);

// How the ring values are written in a box `width` mm wide. They are left out
// where the rings stand closer than half the values' height, as a value
// axis leaves its labels out; their decimals are the pitch's, but no more
// than characters of the values' size fit across the box.
struct Labels {
    bool drawn = false;
    int16_t decimals = 0;
};
Labels LabelsOf(double pitch, const PolarGeometry& g, double width, double valueSize);

} // namespace PolarRings
