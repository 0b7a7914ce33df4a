#include "cadcontrol/formats/CadFormats.h"

namespace Brindle {

bool SaveNativeFile(const CFerruleWinDoc&, const QString&)
{
    return false;
}

bool LoadNativeFile(CFerruleWinDoc&, const QString&, QString*)
{
    return false;
}

} // namespace Brindle
