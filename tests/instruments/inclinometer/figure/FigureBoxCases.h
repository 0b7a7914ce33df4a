#pragma once

// Boxes a figure record may carry, and whether reading refuses them: the row
// dialog gives heights of 0.1 to 999.9 mm, the sheet dialog graph widths of
// up to 3000 mm.

#include <limits>

struct FigureBoxCase {
    const char* what;
    double height;
    double width;
    bool refused;
};

inline constexpr FigureBoxCase FigureBoxCases[] = {
    {"a terametre tall", 1e12, 100.0, true},
    {"height of no number", std::numeric_limits<double>::quiet_NaN(), 100.0, true},
    {"no height", 0.0, 100.0, true},
    {"negative width", 150.0, -1.0, true},
    {"wider than any graph", 150.0, 5e228, true},
    {"lowest row, no width", 0.1, 0.0, false},
    {"tallest row, widest graph", 999.9, 3000.0, false},
};
