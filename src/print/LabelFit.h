#pragma once

#include "print/LayoutForm.h"

#include <QString>

#include <cstdint>
#include <vector>

// A caption too long for the room its label has between a band's ruled lines
// still prints whole inside that room: on one line at a smaller type or on two
// lines, never below half the label's size.
namespace LabelFit {

// The ruled lines around a label: the vertical ones left and right of it and
// the horizontal ones above and below it.
struct Rules {
    const LayoutLine& left;
    const LayoutLine& right;
    const LayoutLine& top;
    const LayoutLine& bottom;
};

// How a caption's lines stand across the room: centred between the vertical
// rules as PrintModule::GetCenteredLeft centres, or at the label's left.
enum class Across { Centred, AtLeft };

// One printed line of a caption: its text, type size, top-left corner and its
// width rounded to whole twips.
struct Line {
    QString caption;
    double fontSize = 0;
    int32_t left = 0, top = 0, width = 0;
};

// The lines `caption` prints as in the font of `designed`, the label as its
// band lays it out. A caption that fits inside the rules where the label places
// it at its size is that one line, placed so. Otherwise it takes the largest
// whole point size, down to half the label's, at which it fits on one line or
// else on two, broken where the longer line is shortest, keeping a word or a
// number of half-width characters ("No.12") whole where it can, or breaking it
// after a hyphen; the lines stand one under the other in the middle between
// the horizontal rules. A caption that fits at no such size takes two lines
// at half the size.
std::vector<Line> Fit(const LayoutLabel& designed, const QString& caption, const Rules& rules, Across across);

// Sets `first` to print the first of the lines and `second` the second, or
// nothing (at the designed label's size and place) for a caption of one line.
void Apply(const std::vector<Line>& lines, const LayoutLabel& designed, LayoutLabel& first, LayoutLabel& second);

} // namespace LabelFit
