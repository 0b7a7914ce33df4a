#pragma once

#include <QString>

// The age test of a data file's version text.
namespace Libs {

// Whether a file of this version predates the current record layouts
// ("5.90.000"), compared character by character as texts; the readers keep the
// answer as the item's unsaved mark so that the next save rewrites the file.
bool IsOldDataFormat(const QString& version);

} // namespace Libs
