#pragma once

class CFigure;

// The box a chart or a depth figure may have on reading its record: no dialog
// gives another, and a box of any length would have its scale, ticks and
// frame drawn over that length.
namespace FigureBoxLimits {

// Throws DataFileError when the figure's own box (its base record, read just
// before) has a height outside 0.1 to 999.9 mm or a width outside 0 to 3000 mm.
void CheckReadBox(const CFigure& figure);

} // namespace FigureBoxLimits
