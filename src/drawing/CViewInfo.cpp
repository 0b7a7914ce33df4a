/*
 * Keeps the pen widths, the kind and the printer area of one drawing target. SetHdc comes first:
 * it fills the table penWidth reads, and SetMode asks that surface for its size.
 */
#include "drawing/CViewInfo.h"

#include "platform/DrawSurface.h"

int32_t CViewInfo::penWidth(int16_t thickness, int16_t kind) const
{
    // Checked before the table is indexed.
    if (thickness < 0 || thickness >= int16_t(penWidths_.size()))
        return 0;
    const int32_t width = penWidths_[thickness];
    // On a pixel target code 3 gives 1 and code 5 gives 2, but 4 stays 4.
    if (kind >= 0 && kind <= 2) {
        // Screen pixels are coarse: thin to medium is one pixel, thick two.
        if (width >= 1 && width <= 3)
            return 1;
        if (width == 5)
            return 2;
    }
    return width;
}

void CViewInfo::SetPenWidth()
{
    for (std::size_t i = 0; i < penWidths_.size(); ++i)
        penWidths_[i] = int32_t(i);
}

double CViewInfo::rate() const
{
    // A zoom of 0.5 gives 2.0; the test keeps zero from being divided by.
    return Zoom > 0.0 ? 1.0 / Zoom : 1.0;
}

void CViewInfo::SetMode(int16_t kind)
{
    mode_ = kind;
    if (kind >= 10 && kind <= 49) {
        Width = hdc_ != nullptr ? hdc_->HorzSizeMm() : 0;
        Height = hdc_ != nullptr ? hdc_->VertSizeMm() : 0;
    }
    RateBlank = kind > 9 ? 1.0 : 1.05;
}

void CViewInfo::SetHdc(DrawSurface* surface)
{
    hdc_ = surface;
    SetPenWidth();
}
