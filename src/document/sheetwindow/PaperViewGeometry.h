#pragma once

#include <cstdint>

// The numbers behind a sheet window's view: the zoom that fits the paper, the
// scroll ranges and steps for a visible extent, and where a scroll position
// lands. Lengths are paper millimetres unless named otherwise; the view frame
// has its origin at the paper's centre and y upwards.
namespace PaperViewGeometry {

constexpr double MinZoom = 0.01;
constexpr double MaxZoom = 100.0;
// A view's Zoom while it waits to be fitted at the next resize.
constexpr double ZoomToFit = -1E+308;

// A scroll bar's two ends. The vertical bar's minimum is its top end and the
// larger number; the horizontal bar's minimum is its left end.
struct ScrollRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    bool operator==(const ScrollRange&) const = default;
};

struct ScrollSteps {
    int32_t large = 1;
    int32_t small = 1;
    bool operator==(const ScrollSteps&) const = default;
};

// Nearest whole number, halves to even, kept inside 16 bits.
int32_t RoundPosition(double v);

// The zoom (screen per paper millimetre) at which the paper fills 90 % of the
// picture in its tighter direction (for the screen's blank rate 1.05).
double FitZoom(double pictureWidthMm, double pictureHeightMm, double paperWidth, double paperHeight,
               double rateBlank);

bool ZoomAccepted(double zoom);

// Ranges for a visible extent of `visibleWidth` by `visibleHeight`: the room is
// the paper enlarged by `rateBlank`; a paper that fits stays centred and does
// not scroll.
ScrollRange VerticalRange(double paperHeight, double visibleHeight, double rateBlank);
ScrollRange HorizontalRange(double paperWidth, double visibleWidth, double rateBlank);

// Page and line steps for a visible extent: the extent and a fifth of it, whole,
// each within 1 to 32767.
ScrollSteps Steps(double visibleExtent);

// Where a wanted Top or Left lands inside its bar's range.
int32_t ClampTop(const ScrollRange& vertical, double top);
int32_t ClampLeft(const ScrollRange& horizontal, double left);

} // namespace PaperViewGeometry
