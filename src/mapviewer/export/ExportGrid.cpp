#include "mapviewer/export/ExportGrid.h"

#include "mapviewer/controls/CSpread7U.h"

namespace ExportGrid {

void LockAllButTicks(CSpread7U& grid)
{
    grid.SetRow(-1);
    grid.SetCol(-1);
    grid.SetLock(true);
    SpreadCellType tick;
    tick.kind = SpreadCellType::CheckBox;
    grid.SetCol(TickColumn);
    grid.SetCellType(tick);
    grid.SetLock(false);
}

} // namespace ExportGrid
