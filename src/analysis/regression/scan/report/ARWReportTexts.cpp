/*
 * Turns the dates, numbers and settings of a regression into the phrases the report writers put
 * into labels. PeriodText rests on DateText and DaysRangeText on Fixed, so the rule that a missing
 * value gives an empty string is decided in those two. IsReverseTarget picks between the two
 * sampling words.
 */
#include "analysis/regression/scan/report/ARWReportTexts.h"

#include "analysis/regression/CDataARW.h"
#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/Values.h"
#include "platform/Cp932.h"

#include <cmath>

namespace ARWReportTexts {

// A text of 22 bytes in a field of 27 leaves 2.5 and gets 2 blanks; one of 20 bytes leaves 3.5 and
// gets 4. A text longer than the field gives a negative half, which is raised to 0, and comes back
// whole, not cut.
QString CentredInBytes(const QString& text, int fieldBytes)
{
    const double half = double(fieldBytes - Cp932::ByteLength(text)) / 2.0;
    // Ties to even, as the report's layout was made with.
    const int pad = int(std::nearbyint(std::max(half, 0.0)));
    return pad >= 1 ? QString(pad, QLatin1Char(' ')) + text : text;
}

QString Fixed(double value, int decimals)
{
    if (value == MissingValue || !std::isfinite(value))
        return {};
    return LocaleNumber::FormatFixed(value, decimals);
}

QString DateText(double date, bool withTime)
{
    if (date == NoDate)
        return {};
    const std::optional<DateTimeParts> p = OleDate::ToParts(date);
    if (!p)
        return {};
    QString text = QStringLiteral("%1/%2/%3").arg(p->year, 4, 10, QLatin1Char('0')).arg(p->month).arg(p->day);
    if (withTime)
        text += QStringLiteral(" %1:%2").arg(p->hour, 2, 10, QLatin1Char('0')).arg(p->minute, 2, 10, QLatin1Char('0'));
    return text;
}

// Each end is formatted by itself, so a missing date leaves its side empty while the separator
// stays.
QString PeriodText(const CDataARW& data, bool withTime)
{
    return DateText(data.DateSamplingStart, withTime) + QStringLiteral(" ～ ") +
           DateText(data.DateSamplingEnd, withTime);
}

bool IsReverseTarget(const CDataARW& data)
{
    return data.MaxIndexCheck == GroundTiltKind || data.MaxIndexCheck == GroundExpandKind;
}

QString SamplingWord(const CDataARW& data)
{
    return IsReverseTarget(data) ? QStringLiteral("逆変動") : QStringLiteral("負値");
}

QString TargetKind(const CDataARW& data)
{
    return data.GetKindText(data.MaxIndexCheck, data.AnalyzeSampling);
}

QString BaseKind(const CDataARW& data)
{
    return data.GetKindText(data.MinIndexCheck, data.AnalyzeSetting);
}

QString FormulaSetText(int16_t formulaChoice)
{
    QString text;
    switch (formulaChoice) {
    case 0: text = QStringLiteral("直線回帰式"); break;
    case 1: text = QStringLiteral("指数回帰式"); break;
    case 2: text = QStringLiteral("直線回帰式および指数回帰式"); break;
    default: break;
    }
    // A choice outside 0 to 2 leaves the ending alone.
    return text + QStringLiteral("としました。");
}

// A single pattern has one formula, so the scan's choice 2 for both has no text here and gives an
// empty string.
QString FormulaAnalysisText(int16_t formulaChoice)
{
    switch (formulaChoice) {
    case 0: return QStringLiteral("直線回帰分析");
    case 1: return QStringLiteral("指数回帰分析");
    default: return {};
    }
}

QString DaysRangeText(double from, double to, double step)
{
    // Testing the formatted text covers both a missing and a non-finite start in one go.
    if (Fixed(from, 0).isEmpty())
        return {};
    if (step > 0 && step != MissingValue)
        return Fixed(from, 0) + QStringLiteral("日 ～ ") + Fixed(to, 0) + QStringLiteral("日") + QStringLiteral("  ( ") +
               Fixed(step, 0) + QStringLiteral("日 刻みで計算 )");
    return Fixed(from, 0) + QStringLiteral("日");
}

} // namespace ARWReportTexts
