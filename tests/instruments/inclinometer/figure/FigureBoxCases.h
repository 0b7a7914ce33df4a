#pragma once

// Boxes a figure record may carry, and whether reading refuses them: the row
// dialog gives heights of 0.1 to 999.9 mm, the sheet dialog graph widths of
// up to 3000 mm.

#include "common/BinaryReader.h"
#include "common/DataFileError.h"

#include <gtest/gtest.h>

#include <QString>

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

// For each case the figure `filled()` makes, given the box, written by `save`
// and read into a new Figure: a refused box ends in the data-file error that
// names it and leaves the new figure as `untouched` says; another is read.
template <class Figure, class Filled, class Save, class Untouched>
void ExpectBoxesCheckedOnReading(Filled filled, Save save, Untouched untouched)
{
    for (const FigureBoxCase& c : FigureBoxCases) {
        auto hostile = filled();
        hostile->SetHeight(c.height);
        hostile->SetWidth(c.width);
        BinaryReader in(save(*hostile));
        Figure read;
        try {
            read.FileLoad(in, 0, 2, QStringLiteral("7.03.000"));
            EXPECT_FALSE(c.refused) << c.what << " was read";
            if (!c.refused) {
                EXPECT_EQ(read.Height(), c.height) << c.what;
            }
        } catch (const DataFileError& error) {
            EXPECT_TRUE(c.refused) << c.what << ": " << error.Message().toStdString();
            EXPECT_EQ(error.Message(), QStringLiteral("グラフの高さまたは幅が正しくありません。")) << c.what;
            EXPECT_TRUE(untouched(read)) << c.what;
        }
    }
}
