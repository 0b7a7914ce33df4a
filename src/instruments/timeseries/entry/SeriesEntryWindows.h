#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The entry windows of the time-series kinds that have one here.
namespace SeriesEntryWindows {

// The window of an instrument of `kind` (4 tiltmeter, 5 extensometer, 12 GPS)
// for pool slot `slot`; nullptr for a kind without a window here.
QWidget* Create(int16_t kind, const QString& name, int32_t slot);

} // namespace SeriesEntryWindows
