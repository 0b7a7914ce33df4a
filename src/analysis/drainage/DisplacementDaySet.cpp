/*
 * Dates are reduced to a whole-number calendar day before they are stored or compared, so the time
 * of day drops out. Add, Contains and Key all go through DayOf, while HasKey parses the text back
 * to the same number.
 */
#include "analysis/drainage/DisplacementDaySet.h"

#include "common/OleDate.h"

std::optional<int32_t> DisplacementDaySet::DayOf(double date)
{
    const auto parts = OleDate::ToParts(date);
    if (!parts)
        return std::nullopt;
    // 5 March 2024 gives 20240000 + 300 + 5 = 20240305.
    return int32_t(parts->year * 10000 + parts->month * 100 + parts->day);
}

QString DisplacementDaySet::Key(double date)
{
    const auto day = DayOf(date);
    if (!day)
        return {};
    return QStringLiteral("%1D").arg(*day, 8, 10, QLatin1Char('0'));
}

void DisplacementDaySet::Add(double date)
{
    if (const auto day = DayOf(date))
        days_.insert(*day);
}

bool DisplacementDaySet::Contains(double date) const
{
    const auto day = DayOf(date);
    return day && days_.contains(*day);
}

// The empty key of an unshowable date fails the length test and is never found.
bool DisplacementDaySet::HasKey(const QString& key) const
{
    // Only the form Key writes names a day: eight digits and "D".
    if (key.size() != 9 || key.back() != u'D')
        return false;
    int32_t day = 0;
    for (qsizetype k = 0; k < 8; ++k) {
        const char16_t digit = key[k].unicode();
        if (digit < u'0' || digit > u'9')
            return false;
        day = day * 10 + (digit - u'0');
    }
    return days_.contains(day);
}
