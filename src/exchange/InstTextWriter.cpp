/*
 * Turns one instrument of the open site into the bytes of a text file and writes them. FileBytes
 * goes two ways: the depth kinds walk the surveys in their own tables through WriteSurvey, the
 * others run reading by reading through the functions of InstTextSeries. WriteTextFile looks the
 * instrument up, asks about replacing, and only then builds and writes the bytes;
 * WriteEffectiveRainFile keeps the same order but computes its rows in a temporary table. Text is
 * collected as QString and encoded to CP932 once, at the end.
 */
#include "exchange/InstTextWriter.h"

#include "common/MathModule.h"
#include "common/TypeModule.h"
#include "common/Values.h"
#include "exchange/InstTextKinds.h"
#include "exchange/InstTextSeries.h"
#include "files/FileModule.h"
#include "files/InstrumentKind.h"
#include "files/SafeFile.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/weather/RainRptModule.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

namespace {

// The missing mark goes along with the value, so callers pass gaps on without filtering them.
QString Number(double value, int16_t width, int16_t decimals)
{
    return TypeModule::FormatNumberOrBlank(value, MissingValue, 1, width, decimals);
}

// Lines collected as text and encoded at the end, so that one buffer holds the file.
class Lines {
public:
    explicit Lines(const char* code) { text_ = QLatin1String(code) + QStringLiteral("\r\n"); }
    // Hands out the buffer itself: what is appended to the reference lands in the file, in order
    // with what End adds.
    QString& Text() { return text_; }
    void End() { text_ += QStringLiteral("\r\n"); }
    QByteArray Bytes() const { return Cp932::Encode(text_); }

private:
    QString text_;
};

// Writes one survey as a line of date and remark, then a line per depth row. `columns` and
// `formats` are walked in step and must be equally long: with {Depth, Value} and {{4, 2}, {5, 1}},
// Depth gets width 4 with 2 decimals and Value width 5 with 1.
template <class Survey>
void WriteSurvey(QString& out, const Survey& survey, const QString& remark, int16_t timeMode, const QString& separator,
                 std::initializer_list<const std::vector<double>*> columns,
                 std::initializer_list<std::pair<int16_t, int16_t>> formats)
{
    out += MathModule::FormatDateTimeText(survey.SurveyDate, timeMode, separator) + separator + remark +
           QStringLiteral("\r\n");
    // A negative count is taken as no rows, leaving the survey's first line alone.
    const int32_t rows = std::max<int32_t>(survey.RowCount, 0);
    for (int32_t r = 0; r < rows; ++r) {
        bool first = true;
        auto format = formats.begin();
        for (const std::vector<double>* column : columns) {
            if (!first)
                out += separator;
            first = false;
            // A column shorter than RowCount is filled up with missing values, so each row keeps
            // its full number of columns. With RowCount 3 and two depths, the third row has a
            // missing depth.
            const double v = size_t(r) < column->size() ? (*column)[size_t(r)] : MissingValue;
            out += Number(v, format->first, format->second);
            ++format;
        }
        out += QStringLiteral("\r\n");
    }
}

// Returns false so that a caller can show the message and leave in one statement.
bool Fail(QWidget* parent)
{
    MessageBoxes::Show(parent, QStringLiteral("保存に失敗しました。\r"), MessageBoxes::Icon::Warning);
    return false;
}

// A dot anywhere in the name counts as an extension: "gauge" gets one, while "gauge.1" stays as it
// is.
QString WithExtension(const QString& fileName, const char* extension)
{
    return fileName.contains(QLatin1Char('.')) ? fileName : fileName + QLatin1String(extension);
}

} // namespace

namespace InstTextWriter {

int32_t FindInstrument(int16_t kind, const QString& name)
{
    switch (kind) {
    case KindInclino: return InclinoModule::FindInclinoGauge(name, true);
    case KindDist: return DistModule::FindDistGauge(name, true);
    case KindStratum: return StratumModule::FindStratumGauge(name, true);
    default: {
        const InstTextSeries access = InstTextSeriesAccess::For(kind);
        // `find` is empty for a kind that has no series access, and calling an empty function
        // would throw.
        return access.find ? access.find(name) : -1;
    }
    }
}

QByteArray FileBytes(int16_t kind, int32_t index, const QString& separator)
{
    const InstTextKinds::Kind* k = InstTextKinds::Find(kind);
    // `index` is used below as a position in the kind's table, so it has to come from
    // FindInstrument for the same kind, with the table unchanged since.
    if (!k || index < 0)
        return {};
    Lines lines(k->code);
    QString& out = lines.Text();
    const auto& cols = k->values;
    switch (kind) {
    case KindInclino: {
        const InclinoGaugeRecord& r = InclinoModule::InclinoRecords[size_t(index)];
        const int16_t d = InstTextSeriesAccess::DigitsOf(r.Header, kind);
        // The smaller of the stored count and the vector's length, with a negative count as 0:
        // SurveyCount 3 with five surveys in the vector writes three.
        const size_t n = std::min(size_t(std::max(r.SurveyCount, 0)), r.Surveys.size());
        for (size_t s = 0; s < n; ++s) {
            const InclinoSurvey& v = r.Surveys[s];
            // Depth has a fixed two decimals; the four readings take the decimals of the
            // instrument.
            WriteSurvey(out, v, v.Note, r.InputInterval, separator, {&v.Depth, &v.X0, &v.X180, &v.Y0, &v.Y180},
                        {{4, 2}, {5, d}, {5, d}, {5, d}, {5, d}});
        }
        break;
    }
    case KindDist: {
        const DistGaugeRecord& r = DistModule::DistGauges[size_t(index)];
        const size_t n = std::min(size_t(std::max(r.SurveyCount, 0)), r.Surveys.size());
        for (size_t s = 0; s < n; ++s) {
            const DistSurvey& v = r.Surveys[s];
            WriteSurvey(out, v, v.Remark, r.InputInterval, separator, {&v.Depth, &v.XN, &v.XR, &v.YN, &v.YR},
                        {{4, 2}, {6, 0}, {6, 0}, {6, 0}, {6, 0}});
        }
        break;
    }
    case KindStratum: {
        const StratumGaugeRecord& r = StratumModule::StratumRecords[size_t(index)];
        const size_t n = std::min(size_t(std::max(r.SurveyCount, 0)), r.Surveys.size());
        for (size_t s = 0; s < n; ++s) {
            const StratumSurvey& v = r.Surveys[s];
            // Multi-layer surveys are dated by the day.
            WriteSurvey(out, v, v.Remark, 0, separator, {&v.Depth, &v.Value}, {{4, 2}, {5, 1}});
        }
        break;
    }
    default: {
        const InstTextSeries access = InstTextSeriesAccess::For(kind);
        // This one function stands for the whole access: when it is set, the interval, offset,
        // count and digits functions are called below without a test of their own.
        if (!access.forEach)
            return {};
        const int16_t timeMode = access.inputInterval(index);
        const double offset = access.writeOffset(index);
        std::array<int16_t, 3> decimals{};
        // Settled once before the readings are walked. InstrumentDigits is a marker, replaced here
        // by the instrument's own decimals; other columns bring a fixed number.
        for (int v = 0; v < k->valueCount; ++v)
            decimals[size_t(v)] = cols[size_t(v)].writeDecimals == InstTextKinds::InstrumentDigits
                                      ? access.decimalDigits(index)
                                      : cols[size_t(v)].writeDecimals;
        // An estimate that spares repeated growing, not a limit: one value per reading allows 32
        // characters a line, three values allow 48.
        out.reserve(out.size() + qsizetype(access.count(index)) * (24 + 8 * k->valueCount));
        access.forEach(index, [&](const InstTextReading& reading) {
            out += MathModule::FormatDateTimeText(reading.date, timeMode, separator);
            for (int v = 0; v < k->valueCount; ++v) {
                double value = reading.values[size_t(v)];
                // A gap must stay exactly MissingValue. With the offset added it would no longer
                // match the mark and would be written as a number.
                if (value != MissingValue)
                    value += offset;
                out += separator;
                out += Number(value, cols[size_t(v)].writeWidth, decimals[size_t(v)]);
            }
            out += separator;
            out += reading.remark;
            lines.End();
        });
        break;
    }
    }
    return lines.Bytes();
}

bool ConfirmReplace(QWidget* parent, const QString& path)
{
    // Nothing to replace means no question. When there is one, any answer but OK counts as
    // declined.
    if (!QFileInfo::exists(path))
        return true;
    return MessageBoxes::Show(parent, QStringLiteral("同一ファイルがあります。上書きしてもよろしいですか？"),
                              MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                              QMessageBox::Ok) == QMessageBox::Ok;
}

bool WriteTextFile(QWidget* parent, int16_t kind, const QString& folder, QString& fileName, const QString& itemName,
                   const QString& separator)
{
    const InstTextKinds::Kind* k = InstTextKinds::Find(kind);
    if (!k)
        return false;
    // Completed before anything can fail from here on, so the caller sees the full name even when
    // false comes back.
    fileName = WithExtension(fileName, k->extension);
    const QString path = FileModule::AddTrailingBackslash(folder) + fileName;
    // Looked up first: a missing instrument leaves any file of that name alone.
    const int32_t index = FindInstrument(kind, itemName);
    if (index < 0)
        return Fail(parent);
    // Declining is the user's choice and ends without the failure message.
    if (!ConfirmReplace(parent, path))
        return false;
    if (!SafeFile::WriteFileWhole(path, FileBytes(kind, index, separator)))
        return Fail(parent);
    return true;
}

bool WriteEffectiveRainFile(QWidget* parent, const EffectiveRainRequest& request, int16_t inputInterval,
                            const QString& folder, QString& fileName, const QString& separator)
{
    // As in WriteTextFile, the caller's name is completed before the checks, here with a fixed
    // extension.
    fileName = WithExtension(fileName, ".tjr");
    const QString path = FileModule::AddTrailingBackslash(folder) + fileName;
    // A period without a date holds no row: no file of "JIKKOU" alone.
    if (request.DateStart == NoDate || request.DateEnd == NoDate) {
        MessageBoxes::Show(parent, QStringLiteral("日時の指定方法が違います。"), MessageBoxes::Icon::Warning);
        return false;
    }
    if (!ConfirmReplace(parent, path))
        return false;
    // A gauge that can no longer be found fails without a message, as the dialog stays open.
    if (InstTextSeriesAccess::For(KindRain).find(request.GaugeName) < 0)
        return false;
    EffectiveRainTable table;
    RainRptModule::PrepareEffectiveRain(table, request);
    RainRptModule::ComputeEffectiveRain(table, request);
    QString out = QStringLiteral("JIKKOU\r\n");
    // Only interval 1 is written with time mode 1; any other interval is written with mode 0.
    const int16_t timeMode = inputInterval == 1 ? int16_t(1) : int16_t(0);
    // Bounds the rows by both the count and the vector. With FirstIndex 2, Count 5 and ten rows in
    // the vector, rows 2 to 4 are written; when FirstIndex reaches `last`, the file holds its
    // first line alone.
    const int32_t last = std::min<int32_t>(table.Count, int32_t(table.Rows.size()));
    for (int32_t i = std::max(table.FirstIndex, 0); i < last; ++i) {
        const EffectiveRainRow& row = table.Rows[size_t(i)];
        out += MathModule::FormatDateTimeText(row.RowDate, timeMode, separator) + separator +
               Number(row.EffectiveRain, 5, 1) + QStringLiteral("\r\n");
    }
    // The table can go only now, since the loop above takes the dates and rainfall from its rows.
    RainRptModule::ClearEffectiveRain(table);
    if (!SafeFile::WriteFileWhole(path, Cp932::Encode(out)))
        return Fail(parent);
    return true;
}

} // namespace InstTextWriter
