#pragma once

#include <QString>

// The folder of the soil and rock patterns: bitmaps "<pattern>.bmp" for the
// screen and printers, CAD hatch files "TOLVA5/<pattern>.hat" for CAD output.
// Pattern names come from stored records, so a name is only ever looked up
// inside this folder.
namespace PatternFolder {

// The folder in use: the one set last, else "柱状図" in the program's resources
// (share/tervix beside the executable's folder).
QString Path();
// Sets the folder; an empty text goes back to the default.
void SetPath(const QString& folder);

// True for a name that stays inside the folder: not empty, no "/" or "\",
// no "..", no drive or absolute form, no control characters.
bool IsSafePatternName(const QString& name);

// The CAD hatch file of a pattern; empty when the name is refused.
QString CadHatchFile(const QString& name);

} // namespace PatternFolder
