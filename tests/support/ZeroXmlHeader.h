#pragma once

// The data-sheet header block that hand-written bodies hold as zeros and empty
// texts, as a new record reads it. A new record starts from a cleared block (no
// dates, missing values), so the zeros must be given explicitly; the plane pair
// is not in the file and keeps its missing values.

#include "files/XmlHeaderSettings.h"

inline XmlHeaderSettings ZeroXmlHeader()
{
    XmlHeaderSettings block;
    block.TestStart = block.TestEnd = 0;
    block.Position.Elevation = block.Position.X = block.Position.Y = 0;
    block.Position.Latitude = block.Position.Longitude = InstAngle{0, 0, 0, 0};
    block.Elevation = block.LocalX = block.LocalY = block.TopDepth = block.BottomDepth = 0;
    return block;
}
