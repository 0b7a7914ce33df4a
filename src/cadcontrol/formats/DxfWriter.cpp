#include "cadcontrol/formats/CadFormats.h"

namespace Brindle {

bool WriteDxf(const CFerruleWinDoc&, const QString&)
{
    return false;
}

} // namespace Brindle
