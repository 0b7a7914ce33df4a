#pragma once

#include "analysis/correlation/CDataScatter.h"
#include "analysis/correlation/CElementScatter.h"
#include "analysis/correlation/CRegFormula.h"
#include "analysis/scatter/ScatterLayout.h"
#include "analysis/scatter/ScatterLineSlots.h"
#include "analysis/scatter/ScatterScale.h"
#include "drawing/CFontParam.h"

#include <QString>

#include <cstdint>
#include <optional>

class CViewInfo;

// What every scatter plot draws inside its plot area, whichever figure holds
// it: the grid, the two crossing axis lines with their scales, the marks of a
// point list and the fitted lines with their names. Each works on the plot
// area, the two series, the fonts and the line slots it is handed, so the
// scatter figure, the period-split figure and each cell of the matrix draw
// through one piece of code.
namespace ScatterAxesDrawing {

using ScatterLayout::PaperPoint;
using ScatterLayout::PlotArea;

// How the grid and scales of a kind differ: whether the Y numbers keep a
// value at DataMin - Eps, and whether a direction's grid lines are left out
// with its main ticks when the interval is too short for its numbers.
struct AxesRules {
    ScatterScale::LowerEdge YNumbersEdge = ScatterScale::LowerEdge::PassOver;
    bool GridFollowsMainTicks = false;
};

// The grid lines (when `grid`), the axis lines crossing at the two middle
// values and the scales along them, inside `area`; `lines` gives slot 1 the
// grid and slot 2 the axes and ticks, `numbers` the numbers and the error
// texts. The caller asks first whether both series are valid. Grid lines
// closer on paper than the sub-ticks may stand are left out like a scale too
// dense for its interval, so a stored pitch draws a bounded number of lines.
void DrawScaleAxes(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs,
                   const CDataScatter& ys, const CFontParam& numbers, const ScatterLineSlots& lines, bool grid,
                   const AxesRules& rules);

// Whether both series' instruments are in the open site.
bool InstrumentsFound(const CDataScatter& xs, const CDataScatter& ys);
// Whether both scales have a range to place a value on.
bool ScalesPlaceValues(const CDataScatter& xs, const CDataScatter& ys);
// Whether the marks of the pair of series can be placed: both of the above.
bool CanPlacePoints(const CDataScatter& xs, const CDataScatter& ys);

// The rectangle a mark must stand in to be drawn at all.
struct MarkRange {
    double Left = 0.0, Bottom = 0.0, Right = 0.0, Top = 0.0;
};

// A mark of `mark` and `size`, in the pen and brush selected, for each point
// inside the plot area (within Eps) and within `range`.
void DrawMarks(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs, const CDataScatter& ys,
               const ColElementScatter& points, int16_t mark, double size, const MarkRange& range);

// The line y = a x + b across the horizontal scale, clipped to the plot area
// in `style` and the pen selected, when both coefficients are there. The
// anchor of its name: where it leaves through the top edge, or through
// `lowest` (the lowest place a name may take), else its right end. No anchor
// when nothing was drawn, when an end is no number (coefficients from a file
// can be anything), or for a level line wholly beyond the top or `lowest`.
std::optional<PaperPoint> DrawFittedLine(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs,
                                         const CDataScatter& ys, const CRegFormula& formula, int16_t style,
                                         double lowest);

// How a period's fitted lines are drawn: the colour, the thickness and style
// of line slot 0, the font of the period's name (in the period's colour, one
// font size left of and half above the anchor) and the font of the yearly or
// monthly children's titles (beginning half a size right of their anchors).
struct FittedLineLook {
    int16_t Colour = 0;
    int16_t Thickness = 0;
    int16_t Style = 0;
    const CFontParam* NameFont = nullptr;
    const CFontParam* ChildFont = nullptr;
};

// The line of `formula` named `name` and the lines of its children with their
// titles; names stop no higher than half a child-title height below the plot.
void DrawFittedLines(CViewInfo& view, double rate, const PlotArea& area, const CDataScatter& xs,
                     const CDataScatter& ys, const CRegFormula& formula, const QString& name,
                     const FittedLineLook& look);

} // namespace ScatterAxesDrawing
