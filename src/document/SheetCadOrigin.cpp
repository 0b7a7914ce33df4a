#include "document/SheetCadOrigin.h"

#include "document/CDrawInfo.h"
#include "drawing/SaveDXFModule.h"

namespace SaveDXFModule {

void SetCadOrigin(const CDrawInfo& sheet)
{
    SetCadOrigin(sheet.GraphInfo().OrgX, sheet.GraphInfo().OrgY);
}

} // namespace SaveDXFModule
