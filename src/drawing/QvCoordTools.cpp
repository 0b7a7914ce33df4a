/*
 * Converts world coordinates to screen ones axis by axis as world * scale + origin. The scales are
 * given ready-made to Init or worked out from two sizes by SetScale.
 */
#include "drawing/QvCoordTools.h"

void QvCoordTools::SetOrigin(double originX, double originY)
{
    originX_ = originX;
    originY_ = originY;
}

void QvCoordTools::Init(double originX, double originY, double scaleX, double scaleY)
{
    originX_ = originX;
    originY_ = originY;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

Vector QvCoordTools::WorldToScreen(double worldX, double worldY) const
{
    return Vector{WorldToScreenX(worldX), WorldToScreenY(worldY)};
}

double QvCoordTools::WorldToScreenX(double worldX) const
{
    return worldX * scaleX_ + originX_;
}

double QvCoordTools::WorldToScreenY(double worldY) const
{
    // Height 100, scale 10 and origin 20 put world 0 at 120 and world 10 at 20.
    if (axisYDirection_ != 0)
        return screenHeight_ - worldY * scaleY_ + originY_;
    return worldY * scaleY_ + originY_;
}

void QvCoordTools::SetScale(double screenWidth, double screenHeight, double worldWidth, double worldHeight)
{
    scaleX_ = worldWidth != 0.0 ? screenWidth / worldWidth : 0.0;
    scaleY_ = worldHeight != 0.0 ? screenHeight / worldHeight : 0.0;
    screenWidth_ = screenWidth;
    screenHeight_ = screenHeight;
}
