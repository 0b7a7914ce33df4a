/*
 * Turns data points into page coordinates and passes them to a PrintDocument. DrawLine and
 * DrawText subtract the origin themselves before calling ToPrnX and ToPrnY, which scale, shift and
 * round; a caller using those two directly has to subtract it first.
 */
#include "print/CVsPrinterHelper.h"

#include "platform/printdoc/PrintDocument.h"

#include <cmath>
#include <limits>

namespace {

int32_t RoundToInt32(double value)
{
    const double rounded = std::nearbyint(value);
    // The negated test also catches NaN, which fails every comparison; casting it to an integer
    // would be undefined, so it ends at the minimum.
    if (!(rounded >= std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (rounded > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(rounded);
}

} // namespace

int32_t CVsPrinterHelper::ToPrnX(double x) const
{
    return RoundToInt32(x * scaleWidth_ + marginLeft_ + left_);
}

int32_t CVsPrinterHelper::ToPrnY(double y) const
{
    // With height 1000, scale 2, top margin 100 and top 50, y = 200 gives 1000 - 400 - 100 + 50 =
    // 550, and y = 0 gives 950, further down the page.
    return RoundToInt32(height_ - y * scaleHeight_ - marginTop_ + top_);
}

void CVsPrinterHelper::DrawLine(PrintDocument& control, double x1, double y1, double x2, double y2) const
{
    control.DrawLine(ToPrnX(x1 - originX_), ToPrnY(y1 - originY_), ToPrnX(x2 - originX_), ToPrnY(y2 - originY_));
}

void CVsPrinterHelper::DrawText(PrintDocument& control, double x, double y, const QString& text, int32_t align,
                                int32_t valign) const
{
    double px = ToPrnX(x - originX_);
    if (align == 1)
        px -= control.TextWidth(text) / 2;
    else if (align != 0)
        px -= control.TextWidth(text);
    double py = ToPrnY(y - originY_);
    if (valign == 1)
        py -= control.TextHeight(text) / 2;
    else if (valign != 0)
        py -= control.TextHeight(text);
    control.SetCurrentX(px);
    control.SetCurrentY(py);
    control.Text(text);
}
