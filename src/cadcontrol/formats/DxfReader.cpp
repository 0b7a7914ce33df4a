#include "cadcontrol/formats/CadFormats.h"

namespace Brindle {

bool ReadDxf(CFerruleWinDoc&, const QString&, QString*)
{
    return false;
}

} // namespace Brindle
