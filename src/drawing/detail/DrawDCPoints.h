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

// Nearest whole number, halves to even, as std::nearbyint rounds in the
// default rounding mode, for |v| up to 2^51: adding and taking away 1.5 x 2^52
// leaves no fraction bits. Inline, because a series draws through here twice a
// point and the library call costs more than the rest of the conversion.
inline double RoundHalfEven(double v)
{
    constexpr double Shifter = 6755399441055744.0;
    return (v + Shifter) - Shifter;
}

inline int32_t ToPictureUnits(double v)
{
    if (std::isnan(v))
        return 0;
    return int32_t(RoundHalfEven(std::clamp(v, -PictureLimit, PictureLimit)));
}

inline int32_t PictureU(const CViewInfo& view, double scale, double x)
{
    return ToPictureUnits((x - view.OriginLeft()) / scale);
}

inline int32_t PictureV(const CViewInfo& view, double scale, double y)
{
    return ToPictureUnits((y - view.OriginTop()) / scale);
}

inline int32_t ToDeviceUnits(double v)
{
    if (std::isnan(v))
        return 0;
    return int32_t(RoundHalfEven(std::clamp(v, -DeviceLimit, DeviceLimit)));
}

inline int32_t DeviceX(double u)
{
    return ToDeviceUnits(PaperModule::ToDeviceX(float(u)));
}

inline int32_t DeviceY(double v)
{
    return ToDeviceUnits(PaperModule::ToDeviceY(float(v)));
}

// The last paper point converted for a line, with what its conversion depended
// on. A series drawn as separate segments starts each segment where the last
// ended; that start is taken from here instead of being converted again.
class PaperPointMemo {
public:
    struct Converted {
        int32_t u = 0;
        int32_t v = 0;
        int32_t deviceX = 0;
        int32_t deviceY = 0;
    };

    Converted Convert(const CViewInfo& view, double scale, double x, double y)
    {
        if (!(x == x_ && y == y_ && scale == scale_ && view.OriginLeft() == left_ && view.OriginTop() == top_ &&
              PaperModule::DeviceFactorX == factorX_ && PaperModule::DeviceFactorY == factorY_)) {
            x_ = x;
            y_ = y;
            scale_ = scale;
            left_ = view.OriginLeft();
            top_ = view.OriginTop();
            factorX_ = PaperModule::DeviceFactorX;
            factorY_ = PaperModule::DeviceFactorY;
            last_.u = PictureU(view, scale, x);
            last_.v = PictureV(view, scale, y);
            // Whole picture units within PictureLimit pass through a float
            // exactly: the same as DeviceX and DeviceY without the round trip.
            last_.deviceX = ToDeviceUnits(double(last_.u) * factorX_);
            last_.deviceY = ToDeviceUnits(double(last_.v) * factorY_);
        }
        return last_;
    }

private:
    // NaN never compares equal, so the first call converts.
    double x_ = std::nan("");
    double y_ = std::nan("");
    double scale_ = 0.0;
    double left_ = 0.0;
    double top_ = 0.0;
    double factorX_ = 0.0;
    double factorY_ = 0.0;
    Converted last_;
};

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
