#pragma once

#include <QString>

#include <cstdint>

// The data file that outside programs read for an instrument.
namespace FileModule2nd {

// The file last read or written for the item of that kind and name, written
// first into the save target when it has unsaved changes. Empty for a name the
// kind does not hold and for kinds the outside programs do not read
// (only water level, inclinometer, pipe strain, multi-layer, tiltmeter,
// extensometer, other series and GPS).
QString GetSavedDataPath(const QString& name, int16_t kind);

} // namespace FileModule2nd
