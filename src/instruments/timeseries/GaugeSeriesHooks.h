#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// What the tiltmeter, extensometer, other-series and GPS stores call in parts
// of the program built above them. Each does nothing until the application sets it.
namespace GaugeSeriesHooks {

// The correlation figures that use the instrument must sample it again.
inline std::function<void(int16_t kind, const QString& name)> SetRecalcNeedByKeiki;

// Creates the entry window of an instrument of `kind` for pool slot `slot`;
// the store shows it. nullptr when no window can be made.
inline std::function<QWidget*(int16_t kind, const QString& name, int32_t slot)> CreateEntryWindow;

} // namespace GaugeSeriesHooks
