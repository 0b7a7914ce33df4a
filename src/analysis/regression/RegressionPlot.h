#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

class PlotPictureBox;

// The x-y plot of one regression run: the pairs the fit took as circles and
// the fitted line or curve over them, on a 5 x 5 grid with tick values and
// titles. Every position is given in percent of the box: px from its left
// edge, py from its bottom edge.
namespace RegressionPlot {

// What one plot draws, taken from a regression and the run that it made.
struct Source {
    int16_t baseKind = 0;    // kind index of the base series (0 effective rainfall)
    int16_t targetKind = 1;  // kind index of the target series (1 water level)
    // One slot per step of the working period; the missing value where the
    // step gave no pair (the run pairs inside the sampling period only).
    std::span<const double> sampledX;
    std::span<const double> sampledY;
    int16_t formulaChoice = 0;  // 0 y = a + b x, 1 y = sign × exp(a + b x)
    double corA = 0, corB = 0;
    double corExpA = 0, corExpB = 0;
    int16_t finalActionSgn = 1;
    QString baseTitle;    // kind, instrument, component and unit of the base
    QString targetTitle;  // the same of the target
    QString titleLine;    // "<base kind>と<target kind>の回帰分析"
};

// The axis ends of a plot. The y axis is drawn in `sign` × y, so a water
// level runs downward: larger levels lower.
struct Ranges {
    double xMin = 0, xMax = 0;
    double yMin = 0, yMax = 0;
    double sign = 1;
};

// The axes that hold the pairs; nothing when there is no pair to plot.
std::optional<Ranges> RangesOf(const Source& source);

// A tick value in one decimal, blanks in front up to 7 characters.
QString TickText(double value);
// The text with blanks in front up to `bytes` bytes of the Japanese code
// page; a longer text as it is.
QString RightAlignedInBytes(const QString& text, int32_t bytes);

// The title of one axis: kind name, instrument name, the tiltmeter component
// when there is one, and the unit in brackets.
QString AxisTitle(const QString& kindName, const QString& instrumentName, const QString& tiltComponent,
                  const QString& unit);

// Clears the box and draws the plot; the box stays empty when there is no pair.
void Draw(PlotPictureBox& box, const Source& source);

} // namespace RegressionPlot
