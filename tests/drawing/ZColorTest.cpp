#include "drawing/DrawDefine.h"
#include "drawing/ZColor_.h"

#include <gtest/gtest.h>

// Points the shared colour table back at the default palette after each test, so
// no test leaves it pointing at a palette that no longer exists.
class ZColorTest : public ::testing::Test {
protected:
    void TearDown() override { ZColor_::Instance().SetPalette(nullptr); }
};

TEST_F(ZColorTest, DefaultPaletteIsTheSixteenConsoleColours)
{
    struct Case {
        const char16_t* name;
        uint8_t r, g, b;
    };
    const Case cases[ColorPalette::Size] = {
        {u"黒", 0, 0, 0},           {u"暗い青", 0, 0, 128},       {u"暗い緑", 0, 128, 0},
        {u"暗いシアン", 0, 128, 128}, {u"暗い赤", 128, 0, 0},       {u"暗いマゼンタ", 128, 0, 128},
        {u"暗い黄", 128, 128, 0},     {u"明るい灰", 192, 192, 192}, {u"暗い灰", 128, 128, 128},
        {u"明るい青", 0, 0, 255},     {u"明るい緑", 0, 255, 0},     {u"明るいシアン", 0, 255, 255},
        {u"明るい赤", 255, 0, 0},     {u"明るいマゼンタ", 255, 0, 255}, {u"明るい黄", 255, 255, 0},
        {u"白", 255, 255, 255},
    };
    const auto names = DrawDefine::DefaultPaletteNames();
    const auto colors = DrawDefine::DefaultPaletteColors();
    const ColorPalette defaults = ColorPalette::Default();
    for (int16_t code = 0; code < ColorPalette::Size; ++code) {
        const Case& c = cases[code];
        const int32_t rgb = int32_t(c.r) | int32_t(c.g) << 8 | int32_t(c.b) << 16;
        EXPECT_EQ(names[code], QString::fromUtf16(c.name)) << code;
        EXPECT_EQ(colors[code], rgb) << code;
        EXPECT_EQ(defaults.ColorName[code], names[code]) << code;
        EXPECT_EQ(defaults.ColorRGB[code], rgb) << code;
        EXPECT_EQ(ZColor_::Instance().ToRGB(code), rgb) << code;
    }
    EXPECT_EQ(DrawDefine::GetColorNames(), names);
}

TEST_F(ZColorTest, CodesAboveFifteenAreTheHighlightOrange)
{
    const ZColor_& colors = ZColor_::Instance();
    EXPECT_EQ(colors.activeFigure(), 16);
    EXPECT_EQ(colors.Orange(), 16);
    for (const int16_t code : {int16_t(16), int16_t(17), int16_t(200), int16_t(32767)})
        EXPECT_EQ(colors.ToRGB(code), WinRgb(230, 100, 0)) << code;
    EXPECT_EQ(colors.ToRGB(16), 0x000064E6);
}

TEST_F(ZColorTest, NegativeCodeGivesPaletteEntryZero)
{
    ColorPalette palette = ColorPalette::Default();
    palette.ColorRGB[0] = WinRgb(1, 2, 3);
    ZColor_::Instance().SetPalette(&palette);
    EXPECT_EQ(ZColor_::Instance().ToRGB(-1), WinRgb(1, 2, 3));
    EXPECT_EQ(ZColor_::Instance().ToRGB(-32768), WinRgb(1, 2, 3));
}

TEST_F(ZColorTest, PaletteEditsTakeEffectAtOnce)
{
    ColorPalette site = ColorPalette::Default();
    ZColor_& colors = ZColor_::Instance();
    colors.SetPalette(&site);
    EXPECT_EQ(colors.ToRGB(3), WinRgb(0, 128, 128));

    site.ColorRGB[3] = WinRgb(10, 20, 30);
    site.ColorName[3] = QStringLiteral("土色");
    EXPECT_EQ(colors.ToRGB(3), WinRgb(10, 20, 30));
    EXPECT_EQ(DrawDefine::GetColorNames()[3], QStringLiteral("土色"));
    EXPECT_EQ(colors.ToRGB(16), WinRgb(230, 100, 0)); // not part of the palette

    // Another site's palette, then none: back to the defaults.
    ColorPalette other = ColorPalette::Default();
    other.ColorRGB[15] = WinRgb(250, 250, 240);
    colors.SetPalette(&other);
    EXPECT_EQ(colors.ToRGB(3), WinRgb(0, 128, 128));
    EXPECT_EQ(colors.ToRGB(15), WinRgb(250, 250, 240));
    colors.SetPalette(nullptr);
    EXPECT_EQ(colors.ToRGB(15), WinRgb(255, 255, 255));
    EXPECT_EQ(DrawDefine::GetColorNames()[3], QStringLiteral("暗いシアン"));
}
