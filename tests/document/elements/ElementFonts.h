#pragma once

#include "drawing/FontsModule.h"

#include <gtest/gtest.h>

// A font list of the default face of titles and one Gothic face, the stroke
// font closed, as a drawing pass finds it.
inline void UseElementFonts()
{
    FontsModule::CloseStrokeFont();
    const FontsModule::FontFamily families[] = {
        {QStringLiteral("ＭＳ Ｐ明朝"), FontsModule::ShiftJisCharset, FontsModule::TrueTypeFontType},
        {QStringLiteral("IPAGothic"), FontsModule::ShiftJisCharset, FontsModule::TrueTypeFontType},
    };
    FontsModule::BuildFontList(families);
    ASSERT_EQ(FontsModule::FontCount(), 2);
}
