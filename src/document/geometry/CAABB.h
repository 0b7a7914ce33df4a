#pragma once

// An axis-aligned box: [centerX − halfWidth, centerX + halfWidth] ×
// [centerY − halfHeight, centerY + halfHeight]. Half sizes are kept as given.
class CAABB {
public:
    double centerX = 0.0;
    double centerY = 0.0;
    double halfWidth = 0.0;
    double halfHeight = 0.0;

    // Strict: a point on the boundary is outside, and a box of no width or no
    // height holds no point.
    bool IsPointIn(double x, double y) const;
};
