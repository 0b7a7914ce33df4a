#pragma once

#include "document/geometry/CHandle.h"

// A band along the segment P1–P2, the hit area's Y tolerance to each side,
// ending at the segment's ends.
class CLineHandle final : public CHandleBase {
public:
    Vector P1;
    Vector P2;

    int32_t HandleType() const override { return HandleKindSegment; }
    // A band of no area (a segment whose ends coincide, or no tolerance) is hit
    // by no point.
    bool IsHit(const Vector& point, const Vector& hitArea) const override;
};
