#pragma once

#include "drawing/CViewInfo.h"
#include "drawing/PaperModule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Conversions shared by the drawing primitives: paper millimetres to picture
// units (0.1 mm of output from the view's top-left corner) and picture units to
// device units.
namespace DrawDCPoints {

// Picture units are kept within what a float holds exactly (the device factors
// take floats); beyond that lies far outside any paper.
inline constexpr double PictureLimit = 16777216.0;
inline constexpr double DeviceLimit = 2147483520.0;

inline int32_t ToPictureUnits(double v)
{
    if (std::isnan(v))
        return 0;
    return int32_t(std::clamp(std::nearbyint(v), -PictureLimit, PictureLimit));
}

inline int32_t PictureU(const CViewInfo& view, double scale, double x)
{
    return ToPictureUnits((x - view.Left) / scale);
}

inline int32_t PictureV(const CViewInfo& view, double scale, double y)
{
    return ToPictureUnits((y - view.Top) / scale);
}

inline int32_t ToDeviceUnits(double v)
{
    if (std::isnan(v))
        return 0;
    return int32_t(std::clamp(std::nearbyint(v), -DeviceLimit, DeviceLimit));
}

inline int32_t DeviceX(double u)
{
    return ToDeviceUnits(PaperModule::ToDeviceX(float(u)));
}

inline int32_t DeviceY(double v)
{
    return ToDeviceUnits(PaperModule::ToDeviceY(float(v)));
}

inline bool IsCadTarget(const CViewInfo& view)
{
    return view.Mode() == 50;
}

// The paper rectangle the view shows at the rate.
struct VisibleRect {
    double left, bottom, right, top;
};

inline VisibleRect Visible(const CViewInfo& view, double rate)
{
    return {view.Left, view.Top - view.Height * rate, view.Left + view.Width * rate, view.Top};
}

} // namespace DrawDCPoints
