#include "site/entry/EntryPointText.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "platform/Cp932.h"

#include <cmath>

namespace {

// The dates a reading may take: 1900-01-01 to 2100-12-31.
constexpr double FirstPointDay = 2;
constexpr double LastPointDay = 73415;

} // namespace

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
        const qsizetype width = text[end].isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype charBytes = Cp932::ByteLength(text.mid(end, width));
        if (used + charBytes > bytes)
            break;
        used += charBytes;
        end += width;
    }
    return text.left(end);
}

void FSUbSetPointFromText(QString dateText, QString& valueText, const QString& comment, ObservationPoint& point,
                          const EntryValueLimits& limits, int32_t commentBytes)
{
    valueText.remove(QLatin1Char('\r'));
    valueText.remove(QLatin1Char('\n'));
    valueText = valueText.trimmed();
    if (valueText.startsWith(QLatin1Char('-')))
        valueText = QLatin1Char('-') + valueText.mid(1).trimmed();
    TypeModule::NormalizeNumericText(valueText, limits.lowest, limits.highest, limits.intDigits, limits.decimals);
    const double date = TypeModule::EraTextToDateOr(dateText, NoDate);
    if (date != NoDate && std::floor(date) >= FirstPointDay && std::floor(date) <= LastPointDay)
        point.date = date;
    point.value = TypeModule::TextToDoubleOr(valueText, point.value);
    point.remark = CutToAnsiBytes(comment, commentBytes);
}

} // namespace EntryPointText
