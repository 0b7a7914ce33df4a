#pragma once

#include "drawing/Vector.h"

#include <cstdint>

class CGraphInfo;
class IControlPoint;

// The kinds of handle, as HandleType reports them.
enum HandleKindCode : int32_t {
    HandleKindPoint = 0,
    HandleKindSegment = 1,
    HandleKindRectangle = 2,
    HandleKindNone = 3,
};

// A grip on one control point of an element: it knows its area on the paper
// (millimetres from the graph origin, y up) and which point dragging it moves.
// This base is itself a handle that is never hit: it reports 0, false or none
// and changes nothing. A handle holds its element without owning it.
class CHandle {
public:
    virtual ~CHandle() = default;

    virtual int32_t HandleType() const { return 0; }
    // Whether the point lies in the handle's area; hitArea holds the tolerances
    // across (X) and upwards (Y), in paper millimetres.
    virtual bool IsHit(const Vector& /*pointOnPaper*/, const Vector& /*hitArea*/) const { return false; }
    virtual IControlPoint* Figure() const { return nullptr; }
    virtual void SetFigure(IControlPoint* /*figure*/) {}
    // The element's control point (from 1) that dragging this handle moves.
    virtual int16_t HandledPointIndex() const { return 0; }
    virtual void SetHandledPointIndex(int16_t /*index*/) {}
    virtual void MovePoint(double /*x*/, double /*y*/, const CGraphInfo& /*ginfo*/) {}
};

// The element and control point a real handle stores unchanged.
class CHandleBase : public CHandle {
public:
    IControlPoint* Figure() const override { return figure_; }
    void SetFigure(IControlPoint* figure) override { figure_ = figure; }
    int16_t HandledPointIndex() const override { return pointIndex_; }
    void SetHandledPointIndex(int16_t index) override { pointIndex_ = index; }

private:
    IControlPoint* figure_ = nullptr;
    int16_t pointIndex_ = 0;
};
