#include "common/forms/TwipsScale.h"

#include <QWidget>

#include <cmath>

namespace TwipsScale {

namespace {

double UsableDpi(double dotsPerInch)
{
    return dotsPerInch > 0 ? dotsPerInch : 96.0;
}

} // namespace

double TwipsPerPixel(const QWidget& widget)
{
    return TwipsPerInch / UsableDpi(widget.logicalDpiX());
}

int ToPixels(double twips, double dotsPerInch)
{
    return int(std::lround(twips * UsableDpi(dotsPerInch) / TwipsPerInch));
}

int32_t FromPixels(int pixels, double dotsPerInch)
{
    return int32_t(std::lround(pixels * TwipsPerInch / UsableDpi(dotsPerInch)));
}

} // namespace TwipsScale
