#include "document/FigureBoxLimits.h"

#include "common/DataFileError.h"
#include "document/CFigure.h"

namespace {

// What the row dialog accepts for a figure's height, and the sheet dialog for
// the graph width the figure spans (mm).
constexpr double LowestHeight = 0.1;
constexpr double HighestHeight = 999.9;
constexpr double WidestWidth = 3000.0;

} // namespace

namespace FigureBoxLimits {

void CheckReadBox(const CFigure& figure)
{
    // The base record itself, not a class's own view of its box.
    const double height = figure.CFigure::Height();
    const double width = figure.CFigure::Width();
    if (!(height >= LowestHeight && height <= HighestHeight) || !(width >= 0.0 && width <= WidestWidth))
        throw DataFileError(QStringLiteral("グラフの高さまたは幅が正しくありません。"));
}

} // namespace FigureBoxLimits
