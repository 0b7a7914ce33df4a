#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

// A Windows colour value as the site files store it: red in the low byte, then
// green, then blue.
constexpr int32_t WinRgb(uint8_t red, uint8_t green, uint8_t blue)
{
    return int32_t(red) | (int32_t(green) << 8) | (int32_t(blue) << 16);
}

// The QColor of a Windows colour value; the high byte is ignored.
inline QColor QColorFromWinRgb(int32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// The 16 named colours of a site, addressed by the palette colour codes 0 to 15.
// The open site owns one; the drawing code reads it through ZColor_.
struct ColorPalette {
    static constexpr int Size = 16;

    std::array<QString, Size> ColorName;
    std::array<int32_t, Size> ColorRGB{};

    // The standard 16 console colours, as a new or cleared site gets them.
    static ColorPalette Default();

    bool operator==(const ColorPalette&) const = default;
};
