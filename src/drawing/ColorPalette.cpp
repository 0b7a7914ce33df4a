/*
 * Builds the default palette, pairing names and colours by index.
 */
#include "drawing/ColorPalette.h"

#include "drawing/DrawDefine.h"

ColorPalette ColorPalette::Default()
{
    return ColorPalette{DrawDefine::DefaultPaletteNames(), DrawDefine::DefaultPaletteColors()};
}
