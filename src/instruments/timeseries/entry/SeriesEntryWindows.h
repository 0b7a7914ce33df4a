#pragma once

#include <QString>

#include <cstdint>

class QWidget;

// The entry windows of the time-series kinds that have one here.
namespace SeriesEntryWindows {

// The window of an instrument of `kind` (4 tiltmeter, 5 extensometer, 6 other
// series, 12 GPS, 15 clinopole, 16 anchor load meter)
// for pool slot `slot`; nullptr for a kind without a window here.
QWidget* Create(int16_t kind, const QString& name, int32_t slot);

} // namespace SeriesEntryWindows
