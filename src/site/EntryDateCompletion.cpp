#include "site/EntryDateCompletion.h"

#include "common/TypeModule.h"
#include "common/Values.h"

#include <QDate>

#include <array>
#include <optional>

namespace {

// Advancing never takes the year past this one.
constexpr int LastAdvancedYear = 2099;

// The six part texts of a row, indexed by unit - 1.
using RowParts = std::array<QString, 6>;

QString DateText(const RowParts& parts)
{
    return parts[0] + QLatin1Char('/') + parts[1] + QLatin1Char('/') + parts[2];
}

QString FullText(const RowParts& parts)
{
    return DateText(parts) + QLatin1Char(' ') + parts[3] + QLatin1Char(':') + parts[4] + QLatin1Char(':') + parts[5];
}

bool IsValidDate(const QString& dateText)
{
    return TypeModule::CheckDateTimeText(dateText) == CheckValid;
}

// Plain digits only: a sign, blanks or decimals make no hour, minute or second.
std::optional<int> WholeNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return text.toInt();
}

QString Incremented(const QString& part)
{
    return QString::number(part.toInt() + 1);
}

class EntryRow {
public:
    EntryRow(double reference, RowParts parts)
        : reference_(reference)
        , parts_(std::move(parts))
    {
    }

    QString& Part(int unit) { return parts_[size_t(unit - 1)]; }

    // A unit of the reference date, or its default without one.
    QString ReferencePart(int unit) const
    {
        if (reference_ == NoDate)
            return unit == GenbaModule::EntryYear ? QString::number(QDate::currentDate().year())
                   : unit <= GenbaModule::EntryDay ? QStringLiteral("01")
                                                   : QStringLiteral("00");
        static constexpr int16_t FormatKinds[] = {31, 41, 51, 80, 90};
        return TypeModule::FormatDateOrBlank(reference_, NoDate, FormatKinds[unit - 1]);
    }

    void TakeFromReference(int unit) { Part(unit) = ReferencePart(unit); }

    bool HasValidDate() const { return IsValidDate(DateText(parts_)); }

    // An equal date-time counts as not later; without a reference every date is later.
    bool NotLater() const
    {
        return reference_ != NoDate && reference_ >= TypeModule::TextToDateOr(FullText(parts_), NoDate);
    }

    // Moves one unit on by one; false when that leaves no valid date.
    bool Advance(int unit)
    {
        QString& part = Part(unit);
        if (unit == GenbaModule::EntryYear) {
            // Held rather than clamped, so that a reference in 2100 is not moved back.
            if (part.toInt() < LastAdvancedYear)
                part = Incremented(part);
            return true;
        }
        part = Incremented(part);
        switch (unit) {
        case GenbaModule::EntryMonth:
            if (part == QLatin1String("13"))
                part = QStringLiteral("01");
            return HasValidDate();
        case GenbaModule::EntryDay:
            if (!HasValidDate())
                part = QStringLiteral("01");
            return HasValidDate();
        case GenbaModule::EntryHour:
            if (part == QLatin1String("24"))
                part = QStringLiteral("00");
            return true;
        default:
            if (part == QLatin1String("60"))
                part = QStringLiteral("00");
            return true;
        }
    }

    // The row's date-time; false with NoDate when the cells give none.
    bool Finish(double& resultDate) const
    {
        resultDate = NoDate;
        if (!HasValidDate())
            return false;
        // A time cell that is no time must not read as a cleared date.
        resultDate = TypeModule::TextToDateOr(FullText(parts_), NoDate);
        return resultDate != NoDate;
    }

private:
    double reference_;
    RowParts parts_;
};

bool Refuse(double& resultDate)
{
    resultDate = NoDate;
    return false;
}

} // namespace

namespace GenbaModule {

bool CompleteEntryDate(double referenceDate, int16_t editedUnit, const QString& yearText, const QString& monthText,
                       const QString& dayText, const QString& hourText, const QString& minuteText,
                       const QString& secondText, double& resultDate)
{
    EntryRow row(referenceDate, {yearText, monthText, dayText, hourText, minuteText, secondText});
    if (editedUnit < EntryYear || editedUnit > EntrySecond)
        return row.Finish(resultDate);

    const QString edited = row.Part(editedUnit);
    if (edited.isEmpty()) {
        resultDate = NoDate;
        return true;
    }
    switch (editedUnit) {
    case EntryYear:
        if (!IsValidDate(edited + QStringLiteral("/01/01")))
            return Refuse(resultDate);
        break;
    case EntryMonth:
        if (!IsValidDate(QStringLiteral("1900/") + edited + QStringLiteral("/01")))
            return Refuse(resultDate);
        break;
    case EntryHour:
    case EntryMinute:
    case EntrySecond: {
        const auto value = WholeNumber(edited);
        if (!value || *value > (editedUnit == EntryHour ? 23 : 59))
            return false;
        // Written back plainly, so that "007" reads as the time 7 does.
        row.Part(editedUnit) = QString::number(*value);
        break;
    }
    default:
        break;
    }
    for (int unit = EntryHour; unit <= EntrySecond; ++unit) {
        if (row.Part(unit).isEmpty())
            row.Part(unit) = QStringLiteral("00");
    }

    if (editedUnit == EntryYear) {
        // The year is never advanced: the result may lie before the reference.
        if (row.Part(EntryMonth).isEmpty()) {
            row.TakeFromReference(EntryMonth);
            row.TakeFromReference(EntryDay);
        }
        return row.Finish(resultDate);
    }
    if (!row.Part(EntryYear).isEmpty())
        return row.Finish(resultDate);

    // Every larger unit comes from the reference; then the larger units move on,
    // the nearest first, until the row lies after the reference.
    for (int unit = EntryYear; unit < editedUnit; ++unit)
        row.TakeFromReference(unit);
    if (editedUnit == EntryMonth)
        row.Part(EntryDay) = QStringLiteral("01");
    if (editedUnit == EntryMinute)
        row.Part(EntrySecond) = QStringLiteral("00");
    if (!row.HasValidDate())
        return Refuse(resultDate);
    for (int unit = editedUnit - 1; unit >= EntryYear && row.NotLater(); --unit) {
        if (!row.Advance(unit))
            return Refuse(resultDate);
    }
    return row.Finish(resultDate);
}

} // namespace GenbaModule
