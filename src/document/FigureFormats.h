#pragma once

#include <QString>

#include <cstdint>

namespace FigureFormats {

// Whether a sheet file of that save version has no record for the figure type:
// the sheet then writes a blank row in its place, and a chart leaves such a
// partner out, so that no type code goes out without its record.
bool FormatLacksFigure(int16_t type, const QString& saveVersion);

} // namespace FigureFormats
