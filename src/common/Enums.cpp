#include "common/Enums.h"

namespace Enums {

int32_t GetCadFileType(const QString& fileName)
{
    const QString tail = fileName.right(3).toLower();
    if (tail == QLatin1String("tlv"))
        return 0;
    if (tail == QLatin1String("dxf"))
        return 1;
    if (tail == QLatin1String("sfc"))
        return 2;
    if (tail == QLatin1String("p21"))
        return 3;
    return -1;
}

QString GetDimensionKindName(int32_t kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("平行");
    case 1:
        return QStringLiteral("水平");
    case 2:
        return QStringLiteral("垂直");
    default:
        return {};
    }
}

QString GetTimeUnitName(int32_t unit)
{
    switch (unit) {
    case 0:
        return QStringLiteral("日");
    case 1:
        return QStringLiteral("時");
    case 2:
        return QStringLiteral("分");
    case 3:
        return QStringLiteral("秒");
    default:
        return {};
    }
}

} // namespace Enums
