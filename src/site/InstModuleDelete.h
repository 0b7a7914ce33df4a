#pragma once

#include <QString>

#include <cstdint>

// Deleting an instrument from the open site: its record, its name, its entry
// window and its tree leaf go at once; its data file goes at the next save.
namespace InstModule {

// Asks, then deletes the instrument `name` of `kind` (0 to 6, 12, 15, 16 or
// 17); a depth instrument that keeps its borehole water level takes that
// water-level item with it. `nodeIndex` is the item's tree leaf, 0 for the
// selected one. True when the item was deleted. False, with nothing changed,
// for any other kind, a cancel, or an item that cannot be deleted (not there,
// its data file unreadable, its window refusing to close), which is reported.
// Marking the site changed and refreshing the menus are the caller's.
bool DeleteInst(int16_t kind, const QString& name, int32_t nodeIndex);

// The slot of the item `name` of `kind` with its readings in memory; -1, after
// telling the user why, when it is not there or its data file cannot be read.
int32_t FindForDeletion(int16_t kind, const QString& name);

} // namespace InstModule
