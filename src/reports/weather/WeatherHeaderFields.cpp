/*
 * Owns the entry rules of the weather report's header boxes and keeps the last accepted value of
 * each beside the text on screen. Load fills both from the print settings; leaving a box then
 * either accepts its content or shows a message and puts the previous value back. Store writes the
 * accepted values, not the box texts, so the pending leave check must run before it. refusedBox_
 * remembers the latest refusal until that box passes or new settings are loaded.
 */
#include "reports/weather/WeatherHeaderFields.h"

#include "common/FormModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "common/forms/FieldLeaveChecks.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"
#include "print/PrintHeader.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <cmath>

namespace {

// The box is made without a parent; the dialog's layout adopts it later. A maxChars of 0 keeps
// Qt's own length limit.
QLineEdit* HeaderBox(const QString& name, int maxChars = 0)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    if (maxChars > 0)
        box->setMaxLength(maxChars);
    FormModule::UseEntryConvention(box);
    return box;
}

} // namespace

WeatherHeaderFields::WeatherHeaderFields(QWidget* dialog, FieldLeaveChecks& checks) : QObject(dialog), dialog_(dialog)
{
    Text1 = HeaderBox(QStringLiteral("Text1"));
    Text2 = HeaderBox(QStringLiteral("Text2"));
    Text3 = HeaderBox(QStringLiteral("Text3"), 80);
    Text9 = HeaderBox(QStringLiteral("Text9"));
    Text4 = HeaderBox(QStringLiteral("Text4"));
    Text10 = HeaderBox(QStringLiteral("Text10"));
    Text11 = HeaderBox(QStringLiteral("Text11"));
    for (int i = 0; i < 3; ++i) {
        Text6[size_t(i)] = HeaderBox(QStringLiteral("Text6_%1").arg(i));
        Text7[size_t(i)] = HeaderBox(QStringLiteral("Text7_%1").arg(i));
    }
    // Room for 31 full-width characters: the 60-byte limit of Text1 and Text2 holds 30 of them in
    // CP932, plus one spare. Text9 follows the same sum, 50 bytes being 25 characters and the
    // width 26.
    const int textWidth = Text1->fontMetrics().horizontalAdvance(QString(31, QChar(0x3042))) + 12;
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->setMinimumWidth(textWidth);
    Text9->setMinimumWidth(Text9->fontMetrics().horizontalAdvance(QString(26, QChar(0x3042))) + 12);
    // Aligned numbers line up in the fixed-pitch font.
    QFont aligned(QStringLiteral("ＭＳ ゴシック"));
    aligned.setStyleHint(QFont::Monospace);
    aligned.setPointSizeF(9);
    const QFontMetrics am(aligned);
    for (QLineEdit* box : {Text4, Text10, Text11}) {
        box->setFont(aligned);
        // Sized for the longest coordinate allowed, sign and three decimals included; the
        // elevation box shares that width.
        box->setFixedWidth(am.horizontalAdvance(QStringLiteral("-9999999.999")) + 16);
    }
    for (size_t i = 0; i < 3; ++i)
        for (QLineEdit* box : {Text6[i], Text7[i]}) {
            box->setFont(aligned);
            box->setFixedWidth(am.horizontalAdvance(i == 2 ? QStringLiteral("00.00000") : QStringLiteral("0000")) + 16);
        }

    // Load and Store address these entries by position, so a change of order here must be made in
    // both.
    texts_ = {{Text1, 60, {}}, {Text2, 60, {}}, {Text3, 50, {}}, {Text9, 50, {}}};
    const QString degrees = QStringLiteral("0～90"), minutes = QStringLiteral("0～59");
    const QString seconds = QStringLiteral("0.0～59.9999");
    const QString metres = QStringLiteral("-9999999.999～9999999.999");
    const double M16 = MissingInt16;
    // The order is again shared with Load and Store. The range text is what the user reads in the
    // message, so it must agree with the limits beside it. The last two entries are the starting
    // value and the mark for "no value"; the seconds use the 16-bit mark although they are held as
    // doubles.
    numbers_ = {
        {Text4, -999.999, 9999.999, 4, 3, QStringLiteral("-999.999～9999.999"), 4, 9, false, MissingValue, MissingValue},
        {Text10, -9999999.999, 9999999.999, 7, 3, metres, 7, 9, false, MissingValue, MissingValue},
        {Text11, -9999999.999, 9999999.999, 7, 3, metres, 7, 9, false, MissingValue, MissingValue},
        {Text6[0], 0, 90, 2, 0, degrees, 3, 4, true, M16, M16},
        {Text6[1], 0, 59, 2, 0, minutes, 3, 4, true, M16, M16},
        {Text6[2], 0, 59.9999, 2, 4, seconds, 3, 3, false, M16, M16},
        {Text7[0], 0, 180, 3, 0, QStringLiteral("0～180"), 3, 4, true, M16, M16},
        {Text7[1], 0, 59, 2, 0, minutes, 3, 4, true, M16, M16},
        {Text7[2], 0, 59.9999, 2, 4, seconds, 3, 3, false, M16, M16},
    };
    // The checks hold references to the rules themselves, so neither list may be rebuilt, resized
    // or moved after this point.
    for (TextRule& rule : texts_)
        checks.Add(rule.box, [this, &rule] { return LeaveText(rule); });
    for (NumberRule& rule : numbers_)
        checks.Add(rule.box, [this, &rule] { return LeaveNumber(rule); });
}

void WeatherHeaderFields::Load(const WeatherPrintSettings& s)
{
    const QString texts[] = {s.GenbaName, s.WeatherName, s.Bikou, s.KansokuName};
    for (size_t i = 0; i < texts_.size(); ++i) {
        // Stored along with the box text, so a refusal before any accepted edit goes back to the
        // loaded text.
        texts_[i].accepted = texts[i];
        texts_[i].box->setText(texts[i]);
    }
    const double values[] = {s.KansokuH, s.CoordX, s.CoordY, double(s.LatDeg), double(s.LatMin),
                             s.LatSec,   double(s.LonDeg), double(s.LonMin), s.LonSec};
    for (size_t i = 0; i < numbers_.size(); ++i) {
        NumberRule& rule = numbers_[i];
        rule.value = values[i];
        // Degrees and minutes are integers; among the rest, four decimals mark the seconds and
        // three the metre values.
        if (rule.integer)
            rule.box->setText(TypeModule::FormatIntOrBlank(int16_t(rule.value), MissingInt16, 0, 2));
        else if (rule.decimals == 4)
            rule.box->setText(TypeModule::FormatNumberOrBlank(rule.value, rule.none, 3, 3, 4));
        else
            rule.box->setText(TypeModule::FormatNumberOrBlank(rule.value, rule.none, 0, 0, 3));
    }
    refusedBox_ = nullptr;
}

// Angles return to 16-bit integers here. The missing mark came from that type, so it survives the
// trip through double unchanged.
void WeatherHeaderFields::Store(WeatherPrintSettings& s) const
{
    s.GenbaName = texts_[0].accepted;
    s.WeatherName = texts_[1].accepted;
    s.Bikou = texts_[2].accepted;
    s.KansokuName = texts_[3].accepted;
    s.KansokuH = numbers_[0].value;
    s.CoordX = numbers_[1].value;
    s.CoordY = numbers_[2].value;
    s.LatDeg = int16_t(numbers_[3].value);
    s.LatMin = int16_t(std::nearbyint(numbers_[4].value));
    s.LatSec = numbers_[5].value;
    s.LonDeg = int16_t(numbers_[6].value);
    s.LonMin = int16_t(std::nearbyint(numbers_[7].value));
    s.LonSec = numbers_[8].value;
}

QString WeatherHeaderFields::Shown(const NumberRule& rule) const
{
    if (rule.integer)
        return TypeModule::FormatIntOrBlank(int16_t(rule.value), MissingInt16, rule.minusColumn, rule.width);
    return TypeModule::FormatNumberOrBlank(rule.value, rule.none, rule.minusColumn, rule.width, rule.decimals);
}

// The limit counts CP932 bytes, not characters: with 60 bytes, 30 kana pass and 31, being 62
// bytes, are refused. An empty text passes.
bool WeatherHeaderFields::LeaveText(TextRule& rule)
{
    if (Cp932::ByteLength(rule.box->text()) <= rule.maxBytes) {
        rule.accepted = rule.box->text();
        // Clears only this box's own refusal; one recorded for another box stays and still stops
        // OK.
        if (refusedBox_ == rule.box)
            refusedBox_ = nullptr;
        return true;
    }
    // The text is put back below, so this pointer is the only trace of the refusal that
    // CheckAllInputs can find.
    refusedBox_ = rule.box;
    MessageBoxes::Show(dialog_, TypeModule::GetInputRangeMessage(2, QStringLiteral("半角%1文字").arg(rule.maxBytes)),
                       MessageBoxes::Icon::Warning);
    rule.box->setText(rule.accepted);
    return false;
}

bool WeatherHeaderFields::LeaveNumber(NumberRule& rule)
{
    // Zero means accepted; any other result also selects the message. A latitude of 91 degrees
    // exceeds the maximum of 90, so the message quotes 0～90 and the box returns to its former
    // value.
    const int16_t result =
        TypeModule::CheckNumericText(rule.box->text(), rule.minimum, rule.maximum, rule.intDigits, rule.decimals);
    if (result != 0) {
        refusedBox_ = rule.box;
        MessageBoxes::Show(dialog_, TypeModule::GetInputRangeMessage(result, rule.range), MessageBoxes::Icon::Warning);
        rule.box->setText(Shown(rule));
        return false;
    }
    // Reached only after the check, so rule.value keeps the last accepted number on a refusal.
    // Text that gives no number becomes the missing mark.
    rule.value = rule.integer ? double(TypeModule::TextToIntOr(rule.box->text(), MissingInt16))
                              : TypeModule::TextToDoubleOr(rule.box->text(), rule.none);
    // Rewrites the entry from the stored value, so the box shows the number in its regular format
    // rather than as typed.
    rule.box->setText(Shown(rule));
    if (refusedBox_ == rule.box)
        refusedBox_ = nullptr;
    return true;
}
