/*
 * Turns dates held as day-number doubles into Japanese date texts and typed texts back into dates.
 * Formatting first compares the date with the caller's absent-date marker, then sends days from
 * the start of 令和 on to variants that compute the era year, and earlier days to the locale
 * calendar. Reading and checking split a text at its first blank, unify the separators, rewrite a
 * 令和 year only where the locale does not accept the date part, and let LocaleDate parse the
 * result. Both go through the same helpers, so a change to one of these affects what is accepted
 * as well as what is read.
 */
#include "common/TypeModule.h"

#include "common/LocaleDate.h"
#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/Values.h"

namespace {

// 2019-05-01, the first day of 令和; the locale calendar knows the eras before it.
constexpr double ReiwaFirstDay = 43586.0;
// Subtracted from a western year to give the era year, and added for the way back: 2019 is year 1,
// 2023 is year 5.
constexpr int ReiwaYearBase = 2018;

// A checked date lies from 1900-01-01 to 2100-12-31 00:00:00.
bool IsWithinCheckedDays(double date)
{
    // The upper bound is a midnight, so 73415.0 passes and 73415.5, noon of the same day, does
    // not. NoDate and bare times of day lie below the lower bound.
    return date >= FirstValidDay && date <= LastValidDay;
}

// The locale pattern of a date format kind; the empty text for an unknown kind.
QString DatePatternOfKind(int16_t kind)
{
    // Minutes are written nn, because mm is the month. The g and e kinds rely on the locale's
    // eras, so FormatDateReiwa handles those kinds itself and passes on only the others.
    switch (kind) {
    case 1: return QStringLiteral("yyyy/mm/dd");
    case 2: return QStringLiteral("yyyy年mm月dd日");
    case 3: return QStringLiteral("gee/mm/dd");
    case 4: return QStringLiteral("gggee年mm月dd日");
    case 11: return QStringLiteral("yyyy/mm");
    case 12: return QStringLiteral("yyyy年mm月");
    case 13: return QStringLiteral("gee/mm");
    case 14: return QStringLiteral("gggee年mm月");
    case 21:
    case 23: return QStringLiteral("mm/dd");
    case 22:
    case 24: return QStringLiteral("mm月dd日");
    case 31: return QStringLiteral("yyyy");
    case 32: return QStringLiteral("yyyy年");
    case 33: return QStringLiteral("gee");
    case 34: return QStringLiteral("gggee年");
    case 41:
    case 43: return QStringLiteral("mm");
    case 42:
    case 44: return QStringLiteral("mm月");
    case 51:
    case 53: return QStringLiteral("dd");
    case 52:
    case 54: return QStringLiteral("dd日");
    case 60: return QStringLiteral("hh:nn:ss");
    case 70: return QStringLiteral("hh:nn");
    case 80: return QStringLiteral("hh");
    case 90: return QStringLiteral("nn");
    case 100: return QStringLiteral("ss");
    case 200: return QStringLiteral("yyyy/mm/dd hh:nn:ss");
    case 400: return QStringLiteral("yyyy/mm/dd hh:nn");
    default: return {};
    }
}

QString FormatDateOfKind(double date, int16_t kind)
{
    const QString pattern = DatePatternOfKind(kind);
    return pattern.isEmpty() ? QString() : LocaleDate::Format(date, pattern);
}

// The spaced layout of a date kind: Y year, M month, D day, L era letter,
// N era name, E era year; other characters are copied. Empty for kinds that
// are not written from parts.
QString SpacedLayoutOfKind(int16_t kind)
{
    // SpacedDateText replaces these capital letters one by one, so a layout cannot contain one of
    // them as plain text. The time kinds and kind 200 are dealt with there before a layout is
    // asked for.
    switch (kind) {
    case 1: return QStringLiteral("Y/M/D");
    case 2: return QStringLiteral("Y年M月D日");
    case 3: return QStringLiteral("LE/M/D");
    case 4: return QStringLiteral("NE年M月D日");
    case 11: return QStringLiteral("Y/M");
    case 12: return QStringLiteral("Y年M月");
    case 13: return QStringLiteral("LE/M");
    case 14: return QStringLiteral("NE年M月");
    case 21:
    case 23: return QStringLiteral("M/D");
    case 22:
    case 24: return QStringLiteral("M月D日");
    case 31: return QStringLiteral("Y");
    case 32: return QStringLiteral("Y年");
    case 33: return QStringLiteral("LE");
    case 34: return QStringLiteral("NE年");
    case 41:
    case 43: return QStringLiteral("M");
    case 42:
    case 44: return QStringLiteral("M月");
    case 51:
    case 53: return QStringLiteral("D");
    case 52:
    case 54: return QStringLiteral("D日");
    default: return {};
    }
}

// The era texts of one date, filled in by the caller, so that SpacedDateText need not know whether
// they come from the locale or from the 令和 arithmetic.
struct SpacedEra {
    QString letter;
    QString name;
    QString year;
};

// «4» becomes « 4» and «12» stays; a longer number is not cut.
QString BlankPadded(const QString& number)
{
    return number.rightJustified(2, QLatin1Char(' '));
}

// Writes the date from its calendar parts, with blanks where the patterns put zeros. For
// 2023-04-01 and the era year 5, kind 3 gives «R 5/ 4/ 1» and kind 4 gives «令和 5年 4月 1日».
QString SpacedDateText(double date, int16_t kind, const SpacedEra& era)
{
    if (kind >= 60 && kind <= 100)
        return FormatDateOfKind(date, kind);
    if (kind == 200) {
        // Calls itself once with kind 1, which has a layout, so the recursion ends there. An empty
        // day means the date has no parts, and then no time is written either.
        const QString day = SpacedDateText(date, 1, era);
        return day.isEmpty() ? QString() : day + QLatin1Char(' ') + LocaleDate::Format(date, QStringLiteral("hh:nn:ss"));
    }
    const QString layout = SpacedLayoutOfKind(kind);
    const auto p = OleDate::ToParts(date);
    if (layout.isEmpty() || !p)
        return {};
    QString out;
    for (const QChar c : layout) {
        switch (c.unicode()) {
        case u'Y': out += QString::number(p->year); break;
        case u'M': out += BlankPadded(QString::number(p->month)); break;
        case u'D': out += BlankPadded(QString::number(p->day)); break;
        case u'L': out += era.letter; break;
        case u'N': out += era.name; break;
        case u'E': out += BlankPadded(era.year); break;
        default: out += c; break;
        }
    }
    return out;
}

// The era year of 令和 with at least two digits («05»); empty for an unwritable date.
QString ReiwaYearText(double date)
{
    const auto p = OleDate::ToParts(date);
    if (!p)
        return {};
    // Only the calendar year counts here, so the caller must know that the date lies in 令和.
    return QString::number(p->year - ReiwaYearBase).rightJustified(2, QLatin1Char('0'));
}

// Only blanks split a date from its time; what follows the first blank is the time.
void SplitAtFirstBlank(const QString& text, QString& datePart, QString& timePart)
{
    // Callers pass trimmed text; a leading blank would otherwise leave the date part empty.
    // Further blanks before the time are removed by the trimming below.
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        datePart = text;
        timePart.clear();
        return;
    }
    datePart = text.left(blank);
    timePart = text.mid(blank + 1).trimmed();
}

void ReplaceDateSeparators(QString& text, QChar separator, bool fullWidthColon)
{
    for (QChar& c : text) {
        // The same marks serve both parts: «2023.4.1» becomes «2023/4/1» with a slash as
        // separator, and «5-30» becomes «5:30» with a colon.
        if (c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_')
            || (fullWidthColon && c == QChar(u'：')))
            c = separator;
    }
}

// "hh:nn:ss" from a time typed as digits: one character gets a leading zero,
// zeros fill it to six characters, further characters are dropped.
QString TimeFromDigits(QString digits, bool padSingleDigit)
{
    // With the flag «5» ends as 05:00:00, without it as 50:00:00. An empty text becomes 00:00:00
    // either way, which gives a date typed without a time its midnight. «1230» becomes 12:30:00.
    if (padSingleDigit && digits.size() <= 1)
        digits.prepend(QLatin1Char('0'));
    if (digits.size() < 6)
        digits = digits.leftJustified(6, QLatin1Char('0'));
    return digits.mid(0, 2) + QLatin1Char(':') + digits.mid(2, 2) + QLatin1Char(':') + digits.mid(4, 2);
}

// The western year of 令和 written into a date text that is not yet a date:
// «令和5年4月1日» -> «2023年4月1日», «R5/4/1» and «令5/4/1» -> «2023/4/1».
QString ReplaceReiwaYear(const QString& text)
{
    // Upper case lets «r5/4/1» match as well. The text comes back in upper case even when no year
    // is replaced.
    QString t = text.toUpper();
    const bool hasReiwa = t.contains(u"令和");
    const bool hasRei = t.contains(QChar(u'令'));
    const bool hasR = t.contains(QLatin1Char('R'));

    // Takes the year without its era mark, possibly still followed by 年. Without a number the
    // callers below leave the text as it is.
    auto westernYear = [](const QString& yearDigits) -> std::optional<QString> {
        const auto n = LocaleNumber::LeadingNumber(yearDigits);
        if (!n)
            return std::nullopt;
        return LocaleNumber::FormatGeneral(ReiwaYearBase + *n);
    };
    QString yearPart;
    QString rest;
    if (hasReiwa) {
        TypeModule::SplitEraYear(t, yearPart, rest);
        // The mark is cut off by position, two characters here and one in the branch below, so it
        // has to open the text.
        if (const auto year = westernYear(yearPart.mid(2)))
            t = *year + QStringLiteral("年") + rest;
    }
    // 令和 also contains 令, hence the exclusion: «2023年4月1日», already rewritten above, would be
    // split again, lose its first digit and turn 23 into 2041.
    if (hasR || (hasRei && !hasReiwa)) {
        TypeModule::SplitEraYear(t, yearPart, rest);
        if (const auto year = westernYear(yearPart.mid(1)))
            t = *year + QLatin1Char('/') + rest;
    }
    return t;
}

} // namespace

namespace TypeModule {

QString FormatDateOrBlank(double date, double noDate, int16_t kind)
{
    // The marker is compared exactly and before the era test, so that an absent date is never
    // formatted, whatever value the caller uses for it.
    if (date == noDate)
        return {};
    if (date >= ReiwaFirstDay)
        return FormatDateReiwa(date, noDate, kind);
    return FormatDateOfKind(date, kind);
}

// Builds the era kinds from a computed mark and an era-free pattern for the rest: 2023-04-01 gives
// «R05/04/01» for kind 3 and «令和05年04月» for kind 14. Kinds without an era take the common path.
// The date must lie in 令和, which is not tested here.
QString FormatDateReiwa(double date, double noDate, int16_t kind)
{
    if (date == noDate)
        return {};
    const QString year = ReiwaYearText(date);
    if (year.isEmpty())
        return {};
    const QString letterMark = QLatin1Char('R') + year;
    const QString nameMark = QStringLiteral("令和") + year;
    switch (kind) {
    case 3: return letterMark + LocaleDate::Format(date, QStringLiteral("/mm/dd"));
    case 13: return letterMark + LocaleDate::Format(date, QStringLiteral("/mm"));
    case 33: return letterMark;
    case 4: return nameMark + LocaleDate::Format(date, QStringLiteral("年mm月dd日"));
    case 14: return nameMark + LocaleDate::Format(date, QStringLiteral("年mm月"));
    case 34: return nameMark + QStringLiteral("年");
    default: return FormatDateOfKind(date, kind);
    }
}

QString FormatDateSpacedOrBlank(double date, double noDate, int16_t kind)
{
    if (date == noDate)
        return {};
    if (date >= ReiwaFirstDay)
        return FormatDateSpacedReiwa(date, noDate, kind);
    // Whether the date has calendar parts is left to SpacedDateText, which returns the empty text
    // for a layout kind if it has none.
    const SpacedEra era{LocaleDate::Format(date, QStringLiteral("g")), LocaleDate::Format(date, QStringLiteral("ggg")),
                        LocaleDate::Format(date, QStringLiteral("e"))};
    return SpacedDateText(date, kind, era);
}

QString FormatDateSpacedReiwa(double date, double noDate, int16_t kind)
{
    if (date == noDate)
        return {};
    const auto p = OleDate::ToParts(date);
    if (!p)
        return {};
    // The year stays unpadded, since SpacedDateText puts a blank in front of it; ReiwaYearText
    // would give a zero instead.
    const SpacedEra era{QStringLiteral("R"), QStringLiteral("令和"), QString::number(p->year - ReiwaYearBase)};
    return SpacedDateText(date, kind, era);
}

// Joins a year cell and a cell in the caller's pattern with a tab: kind 3, 2023-04-01 and «mm/dd»
// give «R05», a tab and «04/01». Kinds other than 1 to 4 give the empty text. No absent-date
// marker is tested here.
QString FormatYearTabCells(int16_t kind, double date, const QString& pattern, bool trailingTab)
{
    if (!OleDate::ToParts(date))
        return {};
    QString yearCell;
    if (kind == 1 || kind == 2)
        yearCell = LocaleDate::Format(date, QStringLiteral("yyyy"));
    else if ((kind == 3 || kind == 4) && date < ReiwaFirstDay)
        yearCell = LocaleDate::Format(date, QStringLiteral("gee"));
    else if (kind == 3 || kind == 4)
        yearCell = QLatin1Char('R') + ReiwaYearText(date);
    else
        return {};
    QString cells = yearCell + QLatin1Char('\t') + LocaleDate::Format(date, pattern);
    if (trailingTab)
        cells += QLatin1Char('\t');
    return cells;
}

QString FormatSurveyDateTime(double date, int32_t interval)
{
    // The test relies on IntervalDay being the smallest and IntervalSecond the largest of the
    // interval values. Whatever lies between them is written to the minute.
    if (interval < IntervalDay || interval > IntervalSecond)
        return {};
    const QString day = FormatDateOrBlank(date, NoDate, CurrentDateFormat);
    if (interval == IntervalDay)
        return day;
    // The no-date marker has an empty date but still a time: " 00:00".
    const QString timePattern = interval == IntervalSecond ? QStringLiteral("hh:nn:ss") : QStringLiteral("hh:nn");
    const QString time = LocaleDate::Format(date, timePattern);
    if (time.isEmpty())
        return day; // a value that is no date at all
    return day + QLatin1Char(' ') + time;
}

// Reads the day alone first and joins the time afterwards; whatever cannot be read ends in
// defaultDate. The result is not held to the range of IsWithinCheckedDays, which CheckDateTimeText
// does apply.
double TextToDateOr(const QString& text, double defaultDate)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return defaultDate;
    QString datePart;
    QString timePart;
    SplitAtFirstBlank(trimmed, datePart, timePart);
    ReplaceDateSeparators(datePart, QLatin1Char('/'), true);
    ReplaceDateSeparators(timePart, QLatin1Char(':'), true);
    if (!LocaleDate::IsDate(datePart))
        datePart = ReplaceReiwaYear(datePart);
    if (!timePart.contains(QLatin1Char(':')))
        timePart = TimeFromDigits(timePart, true);

    const auto day = LocaleDate::ToDate(datePart);
    if (!day)
        return defaultDate;
    // A text whose day is the absent date stands for a time alone and yields just the fraction of
    // a day: 06:00 gives 0.25. Anything outside [0, 1) is refused.
    if (*day == NoDate) {
        const auto time = LocaleDate::ToDate(timePart);
        return time && *time >= 0.0 && *time < 1.0 ? *time : defaultDate;
    }
    const QString blank(QLatin1Char(' '));
    // The day goes in as its standard text first; the date part as typed is the second attempt,
    // should that combination not be readable.
    if (const auto date = LocaleDate::ToDate((LocaleDate::StandardDateText(*day) + blank + timePart).trimmed()))
        return *date;
    if (const auto date = LocaleDate::ToDate((datePart + blank + timePart).trimmed()))
        return *date;
    return defaultDate;
}

// Rewrites the caller's text as well: «R5/4/1» is left as «2023/4/1», even if the date is then
// refused and defaultDate returned. Separators are not unified and no time is split off.
double EraTextToDateOr(QString& text, double defaultDate)
{
    if (!LocaleDate::IsDate(text))
        text = ReplaceReiwaYear(text.trimmed());
    const auto date = LocaleDate::ToDate(text);
    if (!date || !IsWithinCheckedDays(*date))
        return defaultDate;
    return *date;
}

int16_t CheckDateTimeText(const QString& text)
{
    // An empty entry counts as valid, since it means that no date was given.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return CheckValid;
    QString datePart;
    QString timePart;
    SplitAtFirstBlank(trimmed, datePart, timePart);
    // Unlike the reading, the check leaves "：" alone and pads one digit on the right.
    ReplaceDateSeparators(datePart, QLatin1Char('/'), false);
    ReplaceDateSeparators(timePart, QLatin1Char(':'), false);
    if (!LocaleDate::IsDate(datePart))
        datePart = ReplaceReiwaYear(datePart);
    if (!timePart.contains(QLatin1Char(':')))
        timePart = TimeFromDigits(timePart, false);
    const auto date = LocaleDate::ToDate(datePart + QLatin1Char(' ') + timePart);
    return date && IsWithinCheckedDays(*date) ? CheckValid : CheckNotValid;
}

int16_t CheckTimeText(const QString& text)
{
    QString time = text.trimmed();
    if (time.isEmpty())
        return CheckValid;
    ReplaceDateSeparators(time, QLatin1Char(':'), true);
    if (!time.contains(QLatin1Char(':')))
        time = TimeFromDigits(time, true);
    // The time is joined to a fixed, readable day, so that the outcome depends on the time alone.
    return LocaleDate::IsDate(LocaleDate::StandardDateText(NoDate) + QLatin1Char(' ') + time) ? CheckValid
                                                                                                : CheckNotValid;
}

void SplitEraYear(const QString& text, QString& yearPart, QString& rest)
{
    // 年 is looked for before the slash and stays in yearPart, while a slash is dropped: «令和5年4月1日»
    // gives «令和5年» and «4月1日», «R5/4/1» gives «R5» and «4/1». With neither, both results are
    // empty. The text must not be the same string as yearPart, because it is read again after
    // yearPart is written.
    qsizetype at = text.indexOf(QChar(u'年'));
    if (at >= 0) {
        yearPart = text.left(at + 1);
        rest = text.mid(at + 1);
        return;
    }
    at = text.indexOf(QLatin1Char('/'));
    if (at >= 0) {
        yearPart = text.left(at);
        rest = text.mid(at + 1);
        return;
    }
    yearPart.clear();
    rest.clear();
}

bool IsSameDate(double a, double b, int16_t interval)
{
    // Days are compared as exact doubles, so two times on one day differ. Every other interval
    // compares down to the second, which hides tiny differences in the fractions.
    if (interval == IntervalDay)
        return a == b;
    const QString pattern = QStringLiteral("yyyymmddhhnnss");
    const QString textA = LocaleDate::Format(a, pattern);
    const QString textB = LocaleDate::Format(b, pattern);
    // Two dates that cannot be written would both give the empty text and seem equal, so the
    // numbers decide.
    if (textA.isEmpty() || textB.isEmpty())
        return a == b;
    return textA == textB;
}

// The minute is n, as in the date patterns; an unknown interval counts as a day.
QString IntervalLetter(int16_t interval)
{
    switch (interval) {
    case IntervalHour: return QStringLiteral("h");
    case IntervalMinute: return QStringLiteral("n");
    case IntervalSecond: return QStringLiteral("s");
    default: return QStringLiteral("d");
    }
}

} // namespace TypeModule
