/*
 * Resolves colour codes against the palette last set, or against a default palette built once,
 * when first needed, and kept from then on.
 */
#include "drawing/ZColor_.h"

ZColor_& ZColor_::Instance()
{
    static ZColor_ instance;
    return instance;
}

const ColorPalette& ZColor_::Palette() const
{
    if (palette_ != nullptr)
        return *palette_;
    static const ColorPalette defaults = ColorPalette::Default();
    return defaults;
}

int32_t ZColor_::ToRGB(int16_t code) const
{
    if (code >= ColorPalette::Size)
        return HighlightRGB;
    return Palette().ColorRGB[code < 0 ? 0 : code];
}
