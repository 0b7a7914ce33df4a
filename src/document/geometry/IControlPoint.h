#pragma once

#include "drawing/Vector.h"

#include <cstdint>
#include <memory>

class CGraphInfo;
class CHandle;

// How a dragged control point moves.
enum class ControlPointMoveType : int32_t {
    // Dragged with Shift alone held: the element applies its own constrained move.
    ShiftDrag = 0,
    // Plain drag: the point goes where it is told.
    Drag = 1,
    // The drag was cancelled: the point goes back to where it was before it.
    Restore = 2,
};

// An element whose points the user drags on the sheet (free texts, leaders,
// dimension lines, bars). Handles are numbered 1 to HandleCount and control
// points 1 to ControlPointCount, both fixed per class; the sheet asks only for
// numbers inside these ranges. Positions are paper millimetres from the graph
// origin, y up.
class IControlPoint {
public:
    virtual ~IControlPoint() = default;

    virtual int16_t HandleCount() const = 0;
    // The kind (HandleKindCode) of the handle Handle(index) gives.
    virtual int32_t HandleType(int16_t index) const = 0;
    // A new handle built from the element's current geometry, its Figure this
    // element and its HandledPointIndex the control point it moves. A point
    // anchored to a date takes its x from the graph's time axis.
    virtual std::unique_ptr<CHandle> Handle(int16_t index, const CGraphInfo& ginfo) = 0;
    // Puts control point `index` at (x, y) as the move type says; an element
    // may keep a coordinate it does not let move.
    virtual void MoveControlPoint(int16_t index, double x, double y, ControlPointMoveType aMoveType,
                                  const CGraphInfo& ginfo) = 0;
    virtual int16_t ControlPointCount() const = 0;
    // A new vector: changing it does not change the element.
    virtual Vector ControlPoint(int16_t index) const = 0;
};
