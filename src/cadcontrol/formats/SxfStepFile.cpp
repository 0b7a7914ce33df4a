#include "cadcontrol/formats/CadFormats.h"

namespace Brindle {

bool WriteSxfStep(CFerruleWinDoc&, const QString&)
{
    return false;
}

bool ReadSxfStep(CFerruleWinDoc&, const QString&, QString*)
{
    return false;
}

} // namespace Brindle
