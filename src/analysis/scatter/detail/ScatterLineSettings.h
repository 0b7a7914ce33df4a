#pragma once

// Both scatter settings dialogs keep each of a figure's three lines as a
// colour and one combined line style; the figures keep colour, thickness and
// style apart. These move the three lines between the two forms.

#include "drawing/DrawDefine.h"

#include <array>
#include <cstdint>

namespace ScatterLineSettings {

template <class Figure>
void ReadLines(const Figure& figure, std::array<int16_t, 3>& colours, std::array<int16_t, 3>& styles)
{
    for (int16_t i = 0; i < 3; ++i) {
        colours[size_t(i)] = figure.lColor(i);
        styles[size_t(i)] = DrawDefine::PenPartsToLineStyle(figure.LThick(i), figure.LStyle(i));
    }
}

template <class Figure>
void WriteLines(const std::array<int16_t, 3>& colours, const std::array<int16_t, 3>& styles, Figure& figure)
{
    for (int16_t i = 0; i < 3; ++i) {
        figure.SetlColor(i, colours[size_t(i)]);
        int16_t thick = 0;
        int16_t style = 0;
        DrawDefine::LineStyleToPenParts(styles[size_t(i)], thick, style);
        figure.SetLThick(i, thick);
        figure.SetLStyle(i, style);
    }
}

} // namespace ScatterLineSettings
