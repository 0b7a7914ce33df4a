// The clinopole's derived values and the import of its logger files.
#include "instruments/timeseries/ClinoPoleModule.h"

#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "common/basCommon.h"
#include "files/TextLineReader.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The minute a date falls in, counted from day 0; seconds do not count.
std::optional<int64_t> ClinoMinuteNumber(double date)
{
    // A date that ToParts cannot split gives no value, which the caller treats as an unknown
    // interval.
    const std::optional<DateTimeParts> parts = OleDate::ToParts(date);
    if (!parts)
        return std::nullopt;
    // For example, 01:30 on day d gives d * 1440 + 90.
    return OleDate::DayNumber(parts->year, parts->month, parts->day) * 1440 + parts->hour * 60 + parts->minute;
}

// The pointer leads into the table's own storage, so it must not be kept across a call that adds
// or removes instruments.
ClinoPoleGaugeRecord* ClinoRecordAt(int32_t index)
{
    auto& table = ClinoPoleModule::Gauges();
    return index >= 0 && size_t(index) < table.size() ? &table[size_t(index)] : nullptr;
}

// A record still waiting to be loaded has a count but no readings and gives 0, so the calculations
// below leave it alone. With Count 3 and four positions the result is 3, which keeps the spare
// position out.
size_t ClinoReadingCount(const ClinoPoleGaugeRecord& record)
{
    return std::min(size_t(std::max(record.Count, 0)), record.Points.size());
}

std::optional<double> ClinoCsvNumber(const QString& text)
{
    return LocaleNumber::ToDouble(text.trimmed());
}

} // namespace

namespace ClinoPoleModule {

// The first reading, and one whose own or preceding date is missing or cannot be converted, keeps
// 0. Whole minutes are subtracted and rounded to a tenth of an hour: 10:00 to 11:45 is 105
// minutes, 1.75 hours, stored as 1.8. Readings two minutes apart come out as 0.
void CalcClinoPoleElapsedHours(int32_t index)
{
    ClinoPoleGaugeRecord* record = ClinoRecordAt(index);
    if (!record)
        return;
    const size_t count = ClinoReadingCount(*record);
    for (size_t i = 0; i < count; ++i)
        record->Points[i].ElapsedHours = 0;
    // Each reading's minute serves as the start of the next interval.
    int64_t lastMinute = 0;
    bool lastKnown = false;
    for (size_t i = 1; i < count; ++i) {
        const double previous = record->Points[i - 1].date;
        const double current = record->Points[i].date;
        if (!(previous > NoDate && current > NoDate)) {
            // The remembered minute no longer belongs to the reading before the next one, so the
            // next dated pair must convert its own start.
            lastKnown = false;
            continue;
        }
        const std::optional<int64_t> from =
            lastKnown ? std::optional<int64_t>(lastMinute) : ClinoMinuteNumber(previous);
        const std::optional<int64_t> to = ClinoMinuteNumber(current);
        lastKnown = to.has_value();
        lastMinute = to.value_or(0);
        if (from && to)
            record->Points[i].ElapsedHours = basCommon::RoundHalfAway(double(*to - *from) / 60.0, 1);
    }
}

// The size is the length of the vector (X, Y) and the sign is that of X alone: X 3 and Y 4 give 5,
// X -3 and Y 4 give -5, and X 0 with Y -4 gives +4. If either tilt is missing the composite is
// missing too, which makes the velocity step skip the reading.
void CalcClinoPoleComposite(int32_t index)
{
    ClinoPoleGaugeRecord* record = ClinoRecordAt(index);
    if (!record)
        return;
    const size_t count = ClinoReadingCount(*record);
    for (size_t i = 0; i < count; ++i) {
        ClinoPoleObservationPoint& reading = record->Points[i];
        if (reading.X > MissingValue && reading.Y > MissingValue) {
            double r = std::sqrt(reading.X * reading.X + reading.Y * reading.Y);
            // Tilts near the double's limits would square to infinity.
            if (!std::isfinite(r))
                r = std::hypot(reading.X, reading.Y);
            if (reading.X < 0)
                r = -r;
            reading.Composite = std::isfinite(r) ? basCommon::RoundHalfAway(r, 3) : MissingValue;
        } else {
            reading.Composite = MissingValue;
        }
    }
}

// Uses the stored Composite and ElapsedHours, so both must be up to date for this index. A change
// from 1.2 to 1.5 over 0.5 hours gives 0.6. A reading stays at 0 when its own or the preceding
// composite is missing.
void CalcClinoPoleAngularVelocity(int32_t index)
{
    ClinoPoleGaugeRecord* record = ClinoRecordAt(index);
    if (!record)
        return;
    const size_t count = ClinoReadingCount(*record);
    for (size_t i = 0; i < count; ++i)
        record->Points[i].AngularVelocity = 0;
    for (size_t i = 1; i < count; ++i) {
        const ClinoPoleObservationPoint& previous = record->Points[i - 1];
        ClinoPoleObservationPoint& reading = record->Points[i];
        if (!(reading.Composite > MissingValue && previous.Composite > MissingValue))
            continue;
        double d = reading.Composite - previous.Composite;
        // With zero or missing hours the division is left out and the plain difference of the
        // composites is stored.
        if (reading.ElapsedHours > MissingValue && reading.ElapsedHours != 0)
            d /= reading.ElapsedHours;
        reading.AngularVelocity = std::isfinite(d) ? basCommon::RoundHalfAway(d, 3) : 0;
    }
}

// Rows collect in a local list and reach the caller only after the whole file has passed, so one
// bad line rejects the entire import.
int32_t ImportClinoPoleCsv(const QString& path, std::vector<ClinoPoleCsvRow>& rows)
{
    rows.clear();
    std::optional<TextLineReader> file = TextLineReader::FromFile(path, TextLineReader::LineBreaks::Any);
    if (!file)
        return -1;
    QString line;
    // This read also consumes the heading, so the loop below starts at the first data line.
    if (!file->ReadLine(line))
        return 0; // an empty file: no heading, no data
    std::vector<ClinoPoleCsvRow> read;
    while (file->ReadLine(line)) {
        if (line.trimmed().isEmpty())
            continue;
        // Empty fields are kept by the split, so the column positions hold even when a field is
        // blank. Columns 0 and 3 to 6 are used; 1 and 2 are ignored.
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 7)
            return -1;
        ClinoPoleCsvRow row;
        const QString dateText = fields[0].trimmed();
        if (TypeModule::CheckDateTimeText(dateText) != CheckValid)
            return -1;
        row.date = TypeModule::TextToDateOr(dateText, NoDate);
        const std::optional<double> x = ClinoCsvNumber(fields[3]);
        const std::optional<double> y = ClinoCsvNumber(fields[4]);
        const std::optional<double> temperature = ClinoCsvNumber(fields[5]);
        const std::optional<double> status = ClinoCsvNumber(fields[6]);
        // The status must be a number that rounds into the 32-bit range, though it is not stored
        // in the row: 2147483647.4 passes and 2147483647.5 rejects the file.
        if (row.date == NoDate || !x || !y || !temperature || !status ||
            std::round(*status) < double(std::numeric_limits<int32_t>::min()) ||
            std::round(*status) > double(std::numeric_limits<int32_t>::max()))
            return -1;
        row.X = *x;
        row.Y = *y;
        row.Temperature = *temperature;
        read.push_back(row);
    }
    if (read.size() < 2)
        return 0;
    rows = std::move(read);
    return int32_t(rows.size());
}

} // namespace ClinoPoleModule
