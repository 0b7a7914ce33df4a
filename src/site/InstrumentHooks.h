#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What the instrument stores call in parts of the program built above them
// (correlation figures, other instrument families). Each does nothing until
// the application sets it.
namespace InstrumentHooks {

// The correlation figures that use the instrument of `kind` and `name` must
// sample it again.
inline std::function<void(int16_t kind, const QString& name)> SetRecalcNeedByKeiki;

// Removes the water-level gauge that a borehole instrument of that name keeps
// its water level in; false when none was removed.
inline std::function<bool(const QString& name)> RemoveWaterGauge;

} // namespace InstrumentHooks
