/*
 * Turns the texts of one pasted row into the date, value and remark of a reading. The value is
 * cleaned against its limits and the date is checked against the valid days before either reaches
 * the reading, while the remark is cut to its byte length. A part that can't be used leaves the
 * reading's own date or value in place.
 */
#include "site/entry/EntryPointText.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/Cp932.h"

#include <cmath>

namespace EntryPointText {

EntryValueLimits PastedLoadLimits()
{
    EntryValueLimits limits;
    limits.lowest = -99999.999;
    limits.highest = 99999.999;
    limits.intDigits = 6;
    limits.decimals = 3;
    limits.rangeText = QStringLiteral("-99999.999～99999.999");
    return limits;
}

QString CutToAnsiBytes(const QString& text, int32_t bytes)
{
    if (Cp932::ByteLength(text) <= bytes)
        return text;
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is measured and taken as one character, so the cut can't fall between
        // its halves. With 3 bytes allowed, "あい" (2 bytes each) is cut to "あ", since the second
        // would make 4.
        const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype charBytes = Cp932::ByteLength(text.mid(end, width));
        if (used + charBytes > bytes)
            break;
        used += charBytes;
        end += width;
    }
    return text.left(end);
}

int16_t CleanPastedValue(QString& text, const EntryValueLimits& limits)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text = text.trimmed();
    // "- 12.5" becomes "-12.5" here, before the number check sees it.
    if (text.startsWith(QLatin1Char('-')))
        text = QLatin1Char('-') + text.mid(1).trimmed();
    return TypeModule::NormalizeNumericText(text, limits.lowest, limits.highest, limits.intDigits, limits.decimals);
}

double PastedDate(QString text)
{
    const double date = TypeModule::EraTextToDateOr(text, NoDate);
    // Comparing whole days lets a time on the last valid day pass, such as 2100-12-31 18:00.
    if (date == NoDate || std::floor(date) < FirstValidDay || std::floor(date) > LastValidDay)
        return NoDate;
    return date;
}

void FSUbSetPointFromText(QString dateText, QString& valueText, const QString& comment, ObservationPoint& point,
                          const EntryValueLimits& limits, int32_t commentBytes)
{
    // Must come before the conversion below, which checks no limits itself.
    CleanPastedValue(valueText, limits);
    const double date = PastedDate(dateText);
    if (date != NoDate)
        point.date = date;
    point.value = TypeModule::TextToDoubleOr(valueText, point.value);
    point.remark = CutToAnsiBytes(comment, commentBytes);
}

} // namespace EntryPointText
