#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

// What the time-series stores call in the windows built above them; it does
// nothing until the application sets it. (Telling the correlation figures of a
// change goes through InstrumentHooks::SetRecalcNeedByKeiki.)
namespace GaugeSeriesHooks {

// Creates the entry window of an instrument of `kind` for pool slot `slot`;
// the store shows it. nullptr when no window can be made.
inline std::function<QWidget*(int16_t kind, const QString& name, int32_t slot)> CreateEntryWindow;

} // namespace GaugeSeriesHooks
