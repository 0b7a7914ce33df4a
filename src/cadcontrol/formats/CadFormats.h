#pragma once

#include <QString>

namespace Brindle {

class CFerruleWinDoc;

// The file formats of the control. Every writer writes the whole file under a
// temporary name in the target folder and renames it over the target only when
// complete, so a failure leaves no half-written file and any older file as it
// was. Every reader trusts nothing in the file: a bad or truncated file ends in
// false with `error` (Japanese, for the user) set, never in a crash.

// Native drawing ".tlv".
bool SaveNativeFile(const CFerruleWinDoc& doc, const QString& path);
bool LoadNativeFile(CFerruleWinDoc& doc, const QString& path, QString* error = nullptr);

// ASCII DXF in code page 932.
bool WriteDxf(const CFerruleWinDoc& doc, const QString& path);
bool ReadDxf(CFerruleWinDoc& doc, const QString& path, QString* error = nullptr);

// SXF ".sfc" (feature-comment form) and STEP AP202 ".p21"; the extension chooses.
bool WriteSxfStep(CFerruleWinDoc& doc, const QString& path);
bool ReadSxfStep(CFerruleWinDoc& doc, const QString& path, QString* error = nullptr);

} // namespace Brindle
