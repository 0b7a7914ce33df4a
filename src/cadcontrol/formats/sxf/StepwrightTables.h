#pragma once

#include "cadcontrol/formats/sxf/StepSyntax.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Brindle {

// The fixed tables of SXF: sixteen pre-defined colours, the pre-defined line
// types that the drawing's five styles use, and nine pre-defined widths.

struct SxfPredefinedColor {
    const char* name;
    int32_t rgb; // 0x00BBGGRR
};

inline constexpr std::array<SxfPredefinedColor, 16> SxfPredefinedColors{{
    {"black", 0x000000},     {"red", 0x0000FF},        {"green", 0x00FF00},      {"blue", 0xFF0000},
    {"yellow", 0x00FFFF},    {"magenta", 0xFF00FF},    {"cyan", 0xFFFF00},       {"white", 0xFFFFFF},
    {"deeppink", 0x8000C0},  {"brown", 0x4080C0},      {"orange", 0x0080FF},     {"lightgreen", 0x80C080},
    {"lightblue", 0xFF8000}, {"lavender", 0xFF4080},   {"lightgray", 0xC0C0C0},  {"darkgray", 0x808080},
}};

// By style: 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 dash-dot-dot.
inline constexpr int SxfPredefinedFontCount = 5;
inline constexpr std::array<const char*, SxfPredefinedFontCount> SxfPredefinedFontNames{
    "continuous", "dashed", "dotted", "chain", "chain double dash"};

inline constexpr std::array<double, 9> SxfPredefinedWidths{0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

// The name the default line types give a style (a pre-defined line type reads
// back under it).
inline QString SxfDefaultLineTypeName(int style)
{
    switch (style) {
    case 1: return QStringLiteral("破線");
    case 2: return QStringLiteral("点線");
    case 3: return QStringLiteral("1点鎖線");
    case 4: return QStringLiteral("2点鎖線");
    default: return QStringLiteral("直線");
    }
}

inline std::vector<StepValue> SxfUserColorParams(int32_t rgb)
{
    return {StepValue::Int(rgb & 0xFF), StepValue::Int((rgb >> 8) & 0xFF), StepValue::Int((rgb >> 16) & 0xFF)};
}

inline std::optional<int32_t> SxfPredefinedColorOf(const QString& name)
{
    for (const SxfPredefinedColor& c : SxfPredefinedColors)
        if (name == QLatin1String(c.name))
            return c.rgb;
    return std::nullopt;
}

inline std::optional<int> SxfPredefinedFontStyleOf(const QString& name)
{
    for (int i = 0; i < SxfPredefinedFontCount; ++i)
        if (name == QLatin1String(SxfPredefinedFontNames[static_cast<size_t>(i)]))
            return i;
    return std::nullopt;
}

} // namespace Brindle
