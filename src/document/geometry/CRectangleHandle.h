#pragma once

#include "document/geometry/CHandle.h"

// A rectangle turned about its centre; the rectangle itself is the target,
// whatever the hit area.
class CRectangleHandle final : public CHandleBase {
public:
    Vector Center;

    // The full width and height; half of each is kept, with its sign.
    double Width() const { return halfWidth_ * 2.0; }
    void SetWidth(double value) { halfWidth_ = value / 2.0; }
    double Height() const { return halfHeight_ * 2.0; }
    void SetHeight(double value) { halfHeight_ = value / 2.0; }
    // Degrees, counter-clockwise.
    double Angle() const { return angle_; }
    void SetAngle(double value) { angle_ = value; }

    int32_t HandleType() const override { return HandleKindRectangle; }
    // A rectangle of no width or no height is hit by no point.
    bool IsHit(const Vector& point, const Vector& hitArea) const override;

private:
    double halfWidth_ = 0.0;
    double halfHeight_ = 0.0;
    double angle_ = 0.0;
};
