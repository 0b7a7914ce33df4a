#pragma once

#include <cstdint>

class CSpread7U;

// The kind grids of the export dialogs: a tick, the item's name and the
// layers or files it is written to.
namespace ExportGrid {

inline constexpr int32_t TickColumn = 1;
inline constexpr int32_t ItemColumn = 2;
inline constexpr int32_t LayerColumn = 3;

// Every cell locked but the ticks, which become check cells.
void LockAllButTicks(CSpread7U& grid);

} // namespace ExportGrid
