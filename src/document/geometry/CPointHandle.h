#pragma once

#include "document/geometry/CHandle.h"

// A small square around one paper point, as wide as the hit area each way.
class CPointHandle final : public CHandleBase {
public:
    Vector pointOnPaper;

    int32_t HandleType() const override { return HandleKindPoint; }
    bool IsHit(const Vector& point, const Vector& hitArea) const override;
    // Drags the handled point with the Shift-drag move.
    void MovePoint(double x, double y, const CGraphInfo& ginfo) override;
};
