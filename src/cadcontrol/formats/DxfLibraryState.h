#pragma once

#include "cadcontrol/objects/CadGeometry.h"

#include <QString>

#include <cstdint>

namespace Brindle {

// What the DXF reader and writer share across the whole process: every control
// of the process sees the same values, and they outlive the file that set them.
// Controls are apartment-threaded, so all access comes on the host's thread.

// The DXF unit factor: how many real units one paper unit of the drawing is
// divided into when coordinates are written. 1000.0 until a DXF file is read
// (real-scale drawings in metres then come out in the callers' real units); the
// reader sets it to 1.0, and the writer keeps using that afterwards.
double DxfUnitFactor();
void SetDxfUnitFactor(double factor);

// The dimension, arrow and text defaults that a DXF header may set, and that the
// reader gives the dimension lines, arrows and texts it builds.
struct DxfDefaults {
    double markLengthArrow = 2.5;          // arrow-mark length
    double markAngleArrow = 0.2617993877991494; // arrow-mark half angle, radians (15 degrees)
    double subBlk = 2.0;                   // dimension offset from the measured points
    double subExt = 2.0;                   // extension beyond the dimension line
    double textYSize = 2.5;                // dimension text height
    double textXSize = 2.5;                // dimension text width
    int32_t textLDigit = 0;                // decimals of lengths
    int32_t textADigit = 0;                // decimals of angles
    int32_t textAUnit = 0;                 // 1: angles in degrees-minutes-seconds style
    QString textFont = QStringLiteral("ＭＳ 明朝");
    int32_t textCharset = 128;             // Shift_JIS
};
DxfDefaults& DxfLibraryDefaults();

// The $EXTMIN and $EXTMAX of the last HEADER section read: zero at start,
// reset at the start of every HEADER and kept between files, so a file without
// a HEADER is centred on the extents of the file read before it.
struct DxfHeaderExtents {
    CadPoint min;
    CadPoint max;
};
DxfHeaderExtents& DxfLastHeaderExtents();

// Puts every value above back to its start value (for a fresh process state).
void ResetDxfLibraryState();

} // namespace Brindle
