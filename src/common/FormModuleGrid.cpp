#include "common/FormModuleGrid.h"

#include "common/SpreadConst.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/MessageBoxes.h"
#include "platform/grid/SpreadGrid.h"

namespace FormModule {

void CopyReadingRangeToClipboard(SpreadGrid& grid, double firstDate, double lastDate, int32_t firstIndex,
                                 int32_t lastIndex, bool withTime)
{
    if (firstIndex == -1 || lastIndex == -1)
        return;
    grid.SetRow(lastIndex + 1);
    grid.SetCol(1);
    grid.SetAction(SpreadActionActiveCell);
    grid.SetSelection(1, firstIndex + 1, grid.MaxCols(), lastIndex + 1);
    SpreadConst::CopySelection(grid);
    grid.ShowCell(1, lastIndex + 1, 4);
    const int16_t kind = withTime ? 400 : 1;
    MessageBoxes::Show(&grid,
                       QStringLiteral("選択範囲 (観測日：") + TypeModule::FormatDateOrBlank(firstDate, NoDate, kind)
                           + QStringLiteral(" ～ ") + TypeModule::FormatDateOrBlank(lastDate, NoDate, kind)
                           + QStringLiteral(") を、クリップボードにコピーしました。"),
                       MessageBoxes::Icon::Information);
}

} // namespace FormModule
