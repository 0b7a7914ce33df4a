#pragma once

#include <string_view>

namespace Brindle {

class CFerruleWinDoc;

// Reads a DXF text already in memory into the drawing, as ReadDxf does with a
// file: every pair the walk recognises is taken, anything else skipped.
void ReadDxfText(CFerruleWinDoc& doc, std::string_view text);

} // namespace Brindle
