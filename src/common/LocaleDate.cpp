/*
 * Converts between date texts and double date values, with OleDate doing the calendar arithmetic
 * and one era table serving both directions. When reading, the text is split at blanks and a
 * cursor walks each token strictly from left to right; a token counts only if it is used up to its
 * end. When writing, the value is broken into parts once, and these are laid out in the standard
 * form or by a pattern. Failure is a missing optional when reading and an empty text when writing.
 */
#include "common/LocaleDate.h"

#include "common/OleDate.h"

#include <QStringList>

#include <cstdint>
#include <iterator>

namespace {

// Only the first day is stored, so an era ends where the next entry begins. The table must stay in
// date order, because EraIndexOfDay keeps the last entry whose first day has been reached.
struct LocaleEra {
    QChar letter;
    const char16_t* name;
    int firstYear;
    int firstMonth;
    int firstDay;
    int yearBase; // western year = yearBase + era year
};

// The eras as the pre-2019 calendar knew them; the last one has no end.
const LocaleEra LocaleEras[] = {
    {QLatin1Char('M'), u"明治", 1868, 1, 1, 1867},
    {QLatin1Char('T'), u"大正", 1912, 7, 30, 1911},
    {QLatin1Char('S'), u"昭和", 1926, 12, 25, 1925},
    {QLatin1Char('H'), u"平成", 1989, 1, 8, 1988},
};
constexpr int LocaleEraCount = static_cast<int>(std::size(LocaleEras));

int64_t EraFirstDayNumber(int era)
{
    const LocaleEra& e = LocaleEras[era];
    return OleDate::DayNumber(e.firstYear, e.firstMonth, e.firstDay);
}

// The era a calendar day belongs to; days before 明治 count as 明治.
int EraIndexOfDay(int64_t dayNumber)
{
    int era = 0;
    for (int i = 1; i < LocaleEraCount; ++i)
        if (dayNumber >= EraFirstDayNumber(i))
            era = i;
    return era;
}

struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
};

struct TimeFields {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// Reads one token from left to right.
class LocaleDateCursor {
public:
    explicit LocaleDateCursor(QStringView text)
        : text_(text)
    {
    }

    bool AtEnd() const { return pos_ >= text_.size(); }

    // On a mismatch the cursor stays where it was, so callers can try one alternative after
    // another at the same place.
    bool Take(QStringView s)
    {
        if (!text_.mid(pos_).startsWith(s))
            return false;
        pos_ += s.size();
        return true;
    }

    bool TakeAnyOf(QStringView a, QStringView b) { return Take(a) || Take(b); }

    // 1 to `maxCount` ASCII digits; `count` receives how many were read.
    bool Number(int maxCount, int& value, int& count)
    {
        value = 0;
        count = 0;
        // Stopping at maxCount leaves further digits unread, and the separator test that follows
        // then fails: "20201/1/1" gives 2020 and finds "1" where "/" or "年" is needed.
        while (count < maxCount && !AtEnd() && text_[pos_] >= QLatin1Char('0') && text_[pos_] <= QLatin1Char('9')) {
            value = value * 10 + (text_[pos_].unicode() - u'0');
            ++pos_;
            ++count;
        }
        return count > 0;
    }

    bool Number(int maxCount, int& value)
    {
        int count = 0;
        return Number(maxCount, value, count);
    }

    // An era letter (either case) or an era name at the cursor; -1 for none.
    int Era(bool& byName)
    {
        if (AtEnd())
            return -1;
        for (int i = 0; i < LocaleEraCount; ++i) {
            if (Take(QStringView(LocaleEras[i].name))) {
                byName = true;
                return i;
            }
            const QChar c = text_[pos_];
            if (c == LocaleEras[i].letter || c == LocaleEras[i].letter.toLower()) {
                ++pos_;
                byName = false;
                return i;
            }
        }
        return -1;
    }

private:
    QStringView text_;
    qsizetype pos_ = 0;
};

// Returns calendar fields with a western year, whichever way the year was written.
std::optional<DateFields> ParseDateToken(QStringView token)
{
    LocaleDateCursor c(token);
    DateFields f;
    bool byName = false;
    const int era = c.Era(byName);
    int digits = 0;
    if (era >= 0) {
        int eraYear = 0;
        if (!c.Number(2, eraYear) || eraYear < 1)
            return std::nullopt;
        f.year = LocaleEras[era].yearBase + eraYear;
        if (!(byName ? c.Take(u"年") : c.TakeAnyOf(u"/", u"年")))
            return std::nullopt;
    } else {
        if (!c.Number(4, f.year, digits))
            return std::nullopt;
        // The number of digits decides, not the value: "29" becomes 2029 and "30" becomes 1930,
        // while "0029" stays 29.
        if (digits <= 2)
            f.year += f.year < 30 ? 2000 : 1900;
        if (!c.TakeAnyOf(u"/", u"年"))
            return std::nullopt;
    }
    if (!c.Number(2, f.month) || !c.TakeAnyOf(u"/", u"月") || !c.Number(2, f.day))
        return std::nullopt;
    // The result is ignored because the closing "日" is optional.
    c.Take(u"日");
    if (!c.AtEnd() || !OleDate::FromParts(f.year, f.month, f.day))
        return std::nullopt;
    // An era year can name a western year that the era covers only in part. "S64/1/7" is 1989/1/7
    // and still 昭和, but "S64/1/8" falls on the first day of 平成 and is refused.
    if (era >= 0 && EraIndexOfDay(OleDate::DayNumber(f.year, f.month, f.day)) != era)
        return std::nullopt;
    return f;
}

std::optional<TimeFields> ParseTimeToken(QStringView token)
{
    LocaleDateCursor c(token);
    TimeFields f;
    if (!c.Number(2, f.hour) || !c.Take(u":") || !c.Number(2, f.minute))
        return std::nullopt;
    // Seconds may be missing, but a second colon must have digits after it, so "9:05" is read and
    // "9:05:" is not.
    if (c.Take(u":") && !c.Number(2, f.second))
        return std::nullopt;
    if (!c.AtEnd() || f.hour > 23 || f.minute > 59 || f.second > 59)
        return std::nullopt;
    return f;
}

QString ZeroPadded(int value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

} // namespace

namespace LocaleDate {

// Two tokens must be a date and then a time. A single token is tried as a date first and as a time
// only when that fails.
std::optional<double> ToDate(const QString& text)
{
    const QStringList tokens = text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty() || tokens.size() > 2)
        return std::nullopt;

    std::optional<DateFields> date = ParseDateToken(tokens[0]);
    std::optional<TimeFields> time;
    if (tokens.size() == 2) {
        time = ParseTimeToken(tokens[1]);
        if (!date || !time)
            return std::nullopt;
    } else if (!date) {
        time = ParseTimeToken(tokens[0]);
        if (!time)
            return std::nullopt;
        date = DateFields{1899, 12, 30}; // a time alone lies on day 0
    }
    const TimeFields t = time.value_or(TimeFields{});
    return OleDate::FromParts(date->year, date->month, date->day, t.hour, t.minute, t.second);
}

QString StandardDateText(double date)
{
    const auto p = OleDate::ToParts(date);
    if (!p)
        return {};
    QString text = ZeroPadded(p->year, 4) + QLatin1Char('/') + ZeroPadded(p->month, 2) + QLatin1Char('/')
                   + ZeroPadded(p->day, 2);
    // The hour is written without padding, unlike minutes and seconds: five past nine gives "
    // 9:05:00".
    if (p->hour != 0 || p->minute != 0 || p->second != 0)
        text += QLatin1Char(' ') + QString::number(p->hour) + QLatin1Char(':') + ZeroPadded(p->minute, 2)
                + QLatin1Char(':') + ZeroPadded(p->second, 2);
    return text;
}

// Walks the pattern once, replacing each field it recognises. With "ggge年mm月dd日", 1989/1/7 becomes
// "昭和64年01月07日".
QString Format(double date, const QString& pattern)
{
    const auto p = OleDate::ToParts(date);
    if (!p)
        return {};
    const LocaleEra& era = LocaleEras[EraIndexOfDay(OleDate::DayNumber(p->year, p->month, p->day))];
    const int eraYear = p->year - era.yearBase;

    QString out;
    const QStringView rest(pattern);
    // Copied characters leave the flag alone, so the colon in "hh:mm" does not break the link. Any
    // other field clears it, and a later "mm" is the month again.
    bool afterHour = false; // "mm" right after "hh" is the minute
    for (qsizetype i = 0; i < rest.size();) {
        auto at = [&](const char16_t* token) { return rest.mid(i).startsWith(QStringView(token)); };
        int advance = 2;
        bool field = true;
        if (at(u"yyyy")) {
            out += ZeroPadded(p->year, 4);
            advance = 4;
        } else if (at(u"mm")) {
            out += ZeroPadded(afterHour ? p->minute : p->month, 2);
        } else if (at(u"dd")) {
            out += ZeroPadded(p->day, 2);
        } else if (at(u"hh")) {
            out += ZeroPadded(p->hour, 2);
        } else if (at(u"nn")) {
            out += ZeroPadded(p->minute, 2);
        } else if (at(u"ss")) {
            // The longer era tokens are tested before the shorter ones, since "g" would also match
            // the start of "ggg" and "e" the start of "ee".
            out += ZeroPadded(p->second, 2);
        } else if (at(u"ggg")) {
            out += QStringView(era.name);
            advance = 3;
        } else if (at(u"g")) {
            out += era.letter;
            advance = 1;
        } else if (at(u"ee")) {
            out += ZeroPadded(eraYear, 2);
        } else if (at(u"e")) {
            out += QString::number(eraYear);
            advance = 1;
        } else {
            out += rest[i];
            advance = 1;
            field = false;
        }
        // This has to run before i moves on, because `at` looks at the pattern from the current i.
        if (field)
            afterHour = at(u"hh");
        i += advance;
    }
    return out;
}

} // namespace LocaleDate
