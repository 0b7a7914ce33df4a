#pragma once

#include <cstdint>

// What sets one kind of depth-profile figure apart from the others in the
// settings, the record and the furniture they share.
struct DepthProfileTraits {
    int16_t TypeCode;
    // The default item title of a new figure.
    const char16_t* Title;
    // The default scale of the profile values, paper mm per value unit.
    double MoveRate;
    // The unit written after the value of the scale arrow.
    const char16_t* ScaleUnit;
    // The least offset of the scale label's centre from the arrow's start (mm);
    // the label otherwise stands over the arrow's middle.
    double ScaleLabelLeast;
    // The legend text after the hole number for the composite direction.
    const char16_t* CompositeSuffix;
    // Whether a record under the QZ drawing signature holds the depth grid lines
    // with the marks; otherwise only the version says so.
    bool GridFollowsMarksOnLoad;
    // The message of a record whose water-level figure cannot be made.
    const char16_t* NoWaterFigure;
    // One set of profiles whatever DrawStyle holds: the legend names no
    // direction and the record keeps no order of the directions.
    bool SingleDirection;
    // Minor depth ticks need a drawn depth above 0.1 m rather than of at least 0.1 m.
    bool MinorTicksAboveLeastDepth;
};
