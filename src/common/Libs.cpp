/*
 * Decides by plain text order whether a version precedes "5.90.000".
 */
#include "common/Libs.h"

namespace Libs {

bool IsOldDataFormat(const QString& version)
{
    return QString::compare(version, QLatin1String("5.90.000"), Qt::CaseSensitive) < 0;
}

} // namespace Libs
