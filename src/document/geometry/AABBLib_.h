#pragma once

#include "document/geometry/CAABB.h"

// Makes axis-aligned boxes. One shared instance; no other can be made.
class AABBLib_ {
public:
    static const AABBLib_& Instance();

    AABBLib_(const AABBLib_&) = delete;
    AABBLib_& operator=(const AABBLib_&) = delete;

    CAABB NewAABB(double centerX, double centerY, double halfWidth, double halfHeight) const
    {
        return CAABB{centerX, centerY, halfWidth, halfHeight};
    }

private:
    AABBLib_() = default;
};
