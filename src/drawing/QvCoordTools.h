#pragma once

#include "drawing/Vector.h"

#include <cstdint>

// Maps world coordinates into a picture box: an origin on the screen, one scale
// per axis and optionally a y axis that grows upward. Drawers use one instance
// to lay out the box in percent and another for the data range of the graph area.
class QvCoordTools {
public:
    int32_t AxisYDirection() const { return axisYDirection_; }
    void AxisYDirection(int32_t flag) { axisYDirection_ = flag; }

    void SetOrigin(double originX, double originY);
    void Init(double originX, double originY, double scaleX, double scaleY);
    Vector WorldToScreen(double worldX, double worldY) const;
    double WorldToScreenX(double worldX) const;
    // With an upward y axis the origin names the upper edge of the area, which
    // extends the screen height downward.
    double WorldToScreenY(double worldY) const;
    // A world size of 0 gives scale 0, so that axis maps everything to the origin.
    void SetScale(double screenWidth, double screenHeight, double worldWidth, double worldHeight);

private:
    double originX_ = 0.0;
    double originY_ = 0.0;
    double scaleX_ = 0.0;
    double scaleY_ = 0.0;
    int32_t axisYDirection_ = 0;
    double screenWidth_ = 0.0;
    double screenHeight_ = 0.0;
};
