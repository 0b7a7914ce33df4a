#pragma once

#include <cstdint>

// The columns of the export dialogs' kind grids: the tick, the item's name and
// the layers or files it is written to.
namespace ExportGrid {

inline constexpr int32_t TickColumn = 1;
inline constexpr int32_t ItemColumn = 2;
inline constexpr int32_t LayerColumn = 3;

} // namespace ExportGrid
