#pragma once

#include <string_view>

namespace Brindle {

class CFerruleWinDoc;

// Reads a DXF text already in memory into the drawing, as ReadDxf does with a
// file: every pair the walk recognises is taken, anything else skipped. False,
// with the drawing as it was, when its INSERTs would place more shapes than a
// drawing holds.
bool ReadDxfText(CFerruleWinDoc& doc, std::string_view text);

} // namespace Brindle
