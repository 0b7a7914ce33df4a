#include "document/ScaleSteps.h"

#include "drawing/CViewInfo.h"
#include "drawing/DrawDC.h"

#include <cmath>

namespace {

constexpr int16_t ScaleCadViewKind = 50;

} // namespace

namespace ScaleSteps {

Shown Of(const CViewInfo& view, double rate)
{
    Shown shown;
    shown.unit = DrawDC::DeviceUnitLength(view, rate);
    if (view.Mode() != ScaleCadViewKind) {
        shown.bottom = view.Top - view.Height * rate;
        shown.top = view.Top;
    }
    return shown;
}

bool Drawable(double step, double length, const Shown& shown)
{
    if (!(step > 0.0) || !std::isfinite(step) || step < shown.unit)
        return false;
    return length / step <= MaxSteps;
}

bool Shows(const Shown& shown, double y, double reach)
{
    return y + reach >= shown.bottom && y - reach <= shown.top;
}

bool RoomForLabels(double step, double textHeight)
{
    return !(textHeight / 2.0 > step);
}

} // namespace ScaleSteps
