#include "analysis/drainage/DisplacementDaySet.h"

#include "common/OleDate.h"

QString DisplacementDaySet::Key(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return {};
    return QStringLiteral("%1%2%3D")
        .arg(parts->year, 4, 10, QLatin1Char('0'))
        .arg(parts->month, 2, 10, QLatin1Char('0'))
        .arg(parts->day, 2, 10, QLatin1Char('0'));
}

void DisplacementDaySet::Add(double date)
{
    const QString key = Key(date);
    if (!key.isEmpty())
        keys_.insert(key);
}
