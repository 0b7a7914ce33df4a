#include "exchange/planview/Dxf3DCADModule.h"

// Depth requests are not written yet.
namespace Dxf3DCADModule {

bool WriteDepthGaugeRequest(int32_t, const QString&, int32_t, const CFigure&, QString* errorText)
{
    if (errorText)
        *errorText = {};
    return false;
}

} // namespace Dxf3DCADModule
