#pragma once

#include <cstdint>

class QWidget;

// Placements and sizes are kept in twips (1/1440 inch) in the settings and
// site files; the screen works in pixels.
namespace TwipsScale {

inline constexpr double TwipsPerInch = 1440.0;

// Twips in one pixel of the widget's screen; 96 dots per inch when it tells none.
double TwipsPerPixel(const QWidget& widget);
// To the nearest whole pixel; 96 dots per inch when `dotsPerInch` is not above 0.
int ToPixels(double twips, double dotsPerInch);
int32_t FromPixels(int pixels, double dotsPerInch);

} // namespace TwipsScale
