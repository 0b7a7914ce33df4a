/*
 * Hit-tests a box centred on the handle's paper point and passes drags on to the element.
 */
#include "document/geometry/CPointHandle.h"

#include "document/geometry/AABBLib_.h"
#include "document/geometry/IControlPoint.h"

bool CPointHandle::IsHit(const Vector& point, const Vector& hitArea) const
{
    return AABBLib_::Instance()
        .NewAABB(pointOnPaper.X, pointOnPaper.Y, hitArea.X, hitArea.Y)
        .IsPointIn(point.X, point.Y);
}

void CPointHandle::MovePoint(double x, double y, const CGraphInfo& ginfo)
{
    // A handle with no element set ignores the drag.
    if (IControlPoint* figure = Figure())
        figure->MoveControlPoint(HandledPointIndex(), x, y, ControlPointMoveType::ShiftDrag, ginfo);
}
