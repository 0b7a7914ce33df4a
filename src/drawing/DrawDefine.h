#pragma once

#include "drawing/ColorPalette.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The fixed vocabulary of the drawing code: figure-type codes and their names,
// the order in which figure kinds are offered, line styles, marks, hatches, row
// positions and the default palette.
namespace DrawDefine {

// The number of figure kinds in the figure-kind list (list indexes 0 to 36).
inline constexpr int16_t FigureKindCount = 37;

// The display name of a figure-type code; empty for a code without one.
QString FigureTypeName(int16_t code);

// The figure-type code at a position of the figure-kind list. A negative index
// (no selection) is returned as it is; an index above 36 gives 0.
int16_t ListIndexToFigType(int16_t index);

// The position of a figure-type code in the figure-kind list. A negative code is
// returned as it is; a code that is not listed gives -1.
int16_t FigTypeToListIndex(int16_t code);

// Splits a line-style code (0 to 14) into pen thickness (0, 3, 5) and line
// pattern (0 to 4). For any other code both outputs keep their values.
void LineStyleToPenParts(int16_t code, int16_t& thickness, int16_t& pattern);

// The line-style code of a thickness and a pattern; 0 for a pair that has none.
int16_t PenPartsToLineStyle(int16_t thickness, int16_t pattern);

QStringList GetLineStyleNames(); // 15 names, by line-style code
QStringList GetMarkNames();      // 11 names, by mark kind
QStringList GetHatchNames();     // 7 names, by hatch kind

// The colour names of the current palette (the open site's), by colour code.
std::array<QString, ColorPalette::Size> GetColorNames();

std::array<int32_t, ColorPalette::Size> DefaultPaletteColors();
std::array<QString, ColorPalette::Size> DefaultPaletteNames();

// The name of a template row position 1 (top) to 10 (bottom); empty otherwise.
QString RowPositionName(int16_t row);

constexpr uint8_t RedOf(int32_t rgb) { return uint8_t(rgb & 0xFF); }
constexpr uint8_t GreenOf(int32_t rgb) { return uint8_t((rgb >> 8) & 0xFF); }
constexpr uint8_t BlueOf(int32_t rgb) { return uint8_t((rgb >> 16) & 0xFF); }

} // namespace DrawDefine
