#pragma once

#include <QPixmap>
#include <QPoint>
#include <QStringList>

#include <cstdint>
#include <vector>

class QFont;

// The illustrations of the input-method dialog: a small grid of the window
// kind's columns with arrows along the cells that Enter visits in turn.
namespace ReturnInputPictures {

struct Illustration {
    QStringList Headings;
    // Cells in the order Enter reaches them: x the column, y the data row, from 0.
    std::vector<QPoint> Visits;
    int Rows = 3;
};

// How many options the dialog offers for the window kind: 3 for the
// inclinometer and the pipe strain gauge, 2 for every other kind.
int OptionCount(int16_t kind);

// The illustration of an option (0 to OptionCount - 1) for the window kind.
Illustration IllustrationOf(int16_t kind, int option);

// The illustration painted in the font; every picture of a kind has one size.
QPixmap Draw(const Illustration& illustration, const QFont& font);

} // namespace ReturnInputPictures
