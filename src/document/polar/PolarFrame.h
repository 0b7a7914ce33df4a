#pragma once

#include "document/polar/PolarGeometry.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <array>
#include <cstdint>

class CViewInfo;

// The first layer of a direction figure: frame sides, title line with the
// name, crossed axes with an optional north mark, the texts at the axis ends,
// the distance rings with their values and unit, and the period. Drawn afresh
// on every pass, on every kind of view alike. A box too small for its fonts
// gets its sides, title, name and period alone.
namespace PolarFrame {

// The ends of the axes, in the order the texts are handed over.
enum End { TopEnd, BottomEnd, RightEnd, LeftEnd };

struct Input {
    // The box and its frame pen; sides 0 top, 1 bottom, 2 left, 3 right.
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    int16_t thick = 0, colour = 0;
    int32_t style = 0;
    std::array<bool, 4> sides{};
    QString title;
    CFontParam titleFont;
    QString name;
    CFontParam nameFont;
    // Symbol and subscript at each end (End order).
    std::array<QString, 4> symbols;
    std::array<QString, 4> subscripts;
    bool northMark = false;
    int16_t axisStyle = 0, axisThick = 0, axisColour = 0;
    double dataMax = 0.0;
    double pitch = 0.0;
    CFontParam valueFont;
    QString unit;
    // Written half-width over the unit, centred on it; empty: nothing.
    QString unitOverlay;
    QString period;
    // Dates with their times, in the smaller height.
    bool periodWithTimes = false;
    PolarGeometry geometry;
};

// The text of a period: "D～D", or with times "D (hh:nn) ～ D (hh:nn)".
QString PeriodText(double start, double end, bool withTimes);

void Draw(CViewInfo& view, double rate, const Input& in);

} // namespace PolarFrame
