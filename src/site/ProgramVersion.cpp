#include "site/ProgramVersion.h"

namespace MainModule {

QString GetVersionText(int32_t major, int32_t minor)
{
    return QStringLiteral("Version %1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

} // namespace MainModule
