#pragma once

#include "site/EditFormSlots.h"

#include <QString>

#include <cstdint>

// The pools of entry windows of the time-series kinds: one window per
// instrument, slots numbered from 1. A window names its instrument in its
// "InfoName" property ("StrInfoName" for the anchor-load and clinopole
// windows) and its slot in "Tag".
namespace GaugeSeriesWindows {

// Takes the lowest free slot, or adds one; the slot taken.
int32_t Alloc(EditFormKind pool);

// The slot whose window shows the instrument `name`; -1 when none.
int32_t Find(EditFormKind pool, const QString& name);

// Brings the instrument's window to the front (restored from minimised), or
// opens one in a new slot through GaugeSeriesHooks::CreateEntryWindow.
void Open(EditFormKind pool, int16_t kind, const QString& name);

// Closes the window of a slot and frees the slot.
void Unload(EditFormKind pool, int32_t slot);

} // namespace GaugeSeriesWindows
