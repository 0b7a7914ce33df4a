#pragma once

#include "drawing/ColorPalette.h"

#include <cstdint>

// Turns palette colour codes into RGB values for every drawing routine. Codes 0
// to 15 are looked up in the current palette at each call, so palette edits show
// at once; every code above 15 is the fixed highlight orange.
class ZColor_ {
public:
    // The one program-wide instance, created on first use.
    static ZColor_& Instance();

    ZColor_(const ZColor_&) = delete;
    ZColor_& operator=(const ZColor_&) = delete;

    // The colour code in which a highlighted figure or handle is drawn.
    int16_t activeFigure() const { return HighlightCode; }
    // The same code, used for the edit overlays of a drawing pass.
    int16_t Orange() const { return HighlightCode; }

    // The RGB value (red in the low byte) of a colour code. A negative code gives
    // palette entry 0.
    int32_t ToRGB(int16_t code) const;

    // Points the codes at a palette, normally the open site's; nullptr means the
    // default palette. The palette is not copied: its owner must point this
    // elsewhere before the palette goes away.
    void SetPalette(const ColorPalette* palette) { palette_ = palette; }
    // The palette that codes resolve against now.
    const ColorPalette& Palette() const;

    static constexpr int16_t HighlightCode = 16;
    static constexpr int32_t HighlightRGB = WinRgb(230, 100, 0);

private:
    ZColor_() = default;

    const ColorPalette* palette_ = nullptr;
};
