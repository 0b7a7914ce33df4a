#include "exchange/InstTextReader.h"

#include "common/LocaleNumber.h"
#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "exchange/InstTextKinds.h"
#include "exchange/InstTextLines.h"
#include "exchange/InstTextSeries.h"
#include "files/DataLineFields.h"
#include "files/FileModule.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "platform/MessageBoxes.h"

#include <QFileInfo>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace {

constexpr qsizetype RemarkBytes = 30;
constexpr int MaxSurveyRows = 1000;

QString UnconvertibleMessage()
{
    return QStringLiteral("変換できない値がありました。");
}

QString TooManyMessage()
{
    return QStringLiteral("観測データが多すぎるため読み込めません。");
}

// A whole number of this many decimal digits is exact in a double, as are
// these powers of ten.
constexpr int MaxExactDigits = 15;
constexpr double ExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a field written plainly ([-]digits[.digits], no leading zero)
// that passes the column's checks unchanged; nothing for any other text, which
// the full check then judges. Most lines of a file are of this kind.
template <class View>
std::optional<double> PlainValue(View field, const InstTextKinds::ValueColumn& column, int16_t decimals)
{
    const auto isDigit = [&field](qsizetype i) { return field[i].unicode() >= u'0' && field[i].unicode() <= u'9'; };
    const qsizetype n = field.size();
    if (n == 0 || n > 40)
        return std::nullopt;
    // The digits as a whole number, while it stays exact.
    uint64_t mantissa = 0;
    int mantissaDigits = 0;
    const auto addDigit = [&](qsizetype i) {
        mantissa = mantissa * 10 + uint64_t(field[i].unicode() - u'0');
        ++mantissaDigits;
    };
    qsizetype i = 0;
    const bool negative = field[0] == QLatin1Char('-');
    if (negative)
        ++i;
    const qsizetype intStart = i;
    while (i < n && isDigit(i) && mantissaDigits < MaxExactDigits)
        addDigit(i++);
    while (i < n && isDigit(i))
        ++i, ++mantissaDigits;
    const qsizetype intDigits = i - intStart;
    if (intDigits == 0 || (intDigits > 1 && field[intStart] == QLatin1Char('0')) || intDigits > column.intDigits)
        return std::nullopt;
    qsizetype places = 0;
    qsizetype fractionDigits = 0;
    if (i < n) {
        if (field[i] != QLatin1Char('.'))
            return std::nullopt;
        const qsizetype fracStart = ++i;
        qsizetype lastNonZero = fracStart - 1;
        while (i < n && isDigit(i)) {
            if (field[i] != QLatin1Char('0'))
                lastNonZero = i;
            if (mantissaDigits < MaxExactDigits)
                addDigit(i);
            else
                ++mantissaDigits;
            ++i;
        }
        if (i < n)
            return std::nullopt;
        places = lastNonZero - fracStart + 1;
        fractionDigits = n - fracStart;
    }
    if (places > decimals)
        return std::nullopt;
    double value = 0;
    if (mantissaDigits <= MaxExactDigits && fractionDigits < qsizetype(std::size(ExactPowersOfTen))) {
        // Both exact, so the one rounding of the quotient is that of the
        // decimal text: the value from_chars gives.
        value = double(mantissa) / ExactPowersOfTen[fractionDigits];
        if (negative)
            value = -value;
    } else {
        char text[48];
        for (qsizetype k = 0; k < n; ++k)
            text[k] = char(field[k].unicode());
        const auto [end, ec] = std::from_chars(text, text + n, value);
        if (ec != std::errc() || end != text + n)
            return std::nullopt;
    }
    if (value < column.minimum || value > column.maximum)
        return std::nullopt;
    return value;
}

// The numeric check of one field; the value, missing where refused or empty.
double CheckedValue(QString& field, const InstTextKinds::ValueColumn& column, int16_t decimals, bool& unconvertible)
{
    if (const std::optional<double> plain = PlainValue(QStringView(field), column, decimals))
        return *plain;
    const int16_t outcome =
        TypeModule::NormalizeNumericText(field, column.minimum, column.maximum, column.intDigits, decimals);
    if (outcome == CheckNotValid || outcome == CheckOutOfRange || outcome == CheckBadPrecision ||
        (outcome == CheckCut && column.cutCounts))
        unconvertible = true;
    return TypeModule::TextToDoubleOr(field, MissingValue);
}

QString OrZeros(const QString& part)
{
    return part.isEmpty() ? QStringLiteral("00") : part;
}

// The date text of a time-series line: date, then the time parts of the resolution.
QString SeriesDateText(const QStringList& f, int resolution)
{
    QString text = f[0] + QLatin1Char('/') + f[1] + QLatin1Char('/') + f[2];
    switch (resolution) {
    case 1: return text + QLatin1Char(' ') + OrZeros(f[3]) + QStringLiteral(":00:00");
    case 2: return text + QLatin1Char(' ') + OrZeros(f[3]) + QLatin1Char(':') + OrZeros(f[4]) + QStringLiteral(":00");
    case 3:
        return text + QLatin1Char(' ') + OrZeros(f[3]) + QLatin1Char(':') + OrZeros(f[4]) + QLatin1Char(':') +
               OrZeros(f[5]);
    default: return text;
    }
}

// A field of ASCII digits, from one to `maxDigits` of them, as a number; -1 otherwise.
template <class View>
int DigitsValue(const View& field, int minDigits, int maxDigits)
{
    if (field.size() < minDigits || field.size() > maxDigits)
        return -1;
    int value = 0;
    for (QChar c : field) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The date of fields written plainly (a four-digit year, month, day and the
// time parts of the resolution in their ranges, within the years the program
// keeps); nothing for any other, which the date-text rules then judge.
template <class Fields>
std::optional<double> PlainDate(const Fields& f, int resolution)
{
    const int year = DigitsValue(f[0], 4, 4);
    const int month = DigitsValue(f[1], 1, 2);
    const int day = DigitsValue(f[2], 1, 2);
    if (year < 1900 || year > 2100 || month < 1 || month > 12 || day < 1 || day > OleDate::DaysInMonth(year, month))
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    for (int p = 0; p < resolution && p < 3; ++p) {
        if (f[3 + p].isEmpty())
            continue; // an empty part is "00"
        parts[p] = DigitsValue(f[3 + p], 1, 2);
        if (parts[p] < 0 || parts[p] > (p == 0 ? 23 : 59))
            return std::nullopt;
    }
    return OleDate::FromParts(year, month, day, parts[0], parts[1], parts[2]);
}

// The date of a text the date-text rules accept; NoDate for any other.
double CheckedDate(const QString& text)
{
    if (TypeModule::CheckDateTimeText(text) != CheckValid)
        return NoDate;
    return TypeModule::TextToDateOr(text, NoDate);
}

// A weather gauge's own limits; those of a new gauge of the kind where it has none.
void GaugeLimits(int16_t kind, const InstTextSeries& access, int32_t index, InstTextKinds::ValueColumn& column)
{
    double minimum = MissingValue;
    double maximum = MissingValue;
    int16_t intDigits = MissingInt16;
    int16_t decimals = MissingInt16;
    access.scale(index, minimum, maximum, intDigits, decimals);
    const bool temperature = kind == KindTemperat;
    column.minimum = minimum != MissingValue ? minimum : (temperature ? -99.9 : 0.0);
    column.maximum = maximum != MissingValue ? maximum : (temperature ? 99.9 : 9999.9);
    column.intDigits = intDigits >= 0 && intDigits != MissingInt16 ? intDigits : int16_t(temperature ? 2 : 4);
    column.decimals = decimals >= 0 && decimals != MissingInt16 ? decimals : int16_t(1);
}

// Remark of a depth survey: cut, then the commas at its ends removed.
QString DepthRemark(const QString& remark)
{
    QString text = InstTextLines::CutToBytes(remark, RemarkBytes);
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(','))
        ++start;
    qsizetype end = text.size();
    while (end > start && text[end - 1] == QLatin1Char(','))
        --end;
    return text.mid(start, end - start);
}

// One survey as a depth file gives it: its rows stand one after another in
// the file's ParsedRows, from row `begin` on.
struct ParsedSurvey {
    double date = NoDate;
    QString remark;
    size_t begin = 0;
    size_t rows = 0;

    size_t Rows() const { return rows; }
};

// The rows of all the surveys of a file in one array, not one a survey: each
// row the depth and the kind's readings (`width` values), no room for
// columns the kind does not have. Only the last survey takes rows.
struct ParsedRows {
    size_t width = 5;
    std::vector<double> values;

    void Start(ParsedSurvey& survey) const { survey.begin = values.size() / width; }
    void Add(ParsedSurvey& survey, const std::array<double, 5>& row)
    {
        values.insert(values.end(), row.begin(), row.begin() + qsizetype(width));
        ++survey.rows;
    }
    const double* Row(const ParsedSurvey& survey, size_t r) const { return values.data() + (survey.begin + r) * width; }
};

template <class Survey>
void FillRows(Survey& survey, const ParsedSurvey& parsed, const ParsedRows& rows,
              std::initializer_list<std::vector<double>*> columns)
{
    const size_t n = parsed.Rows();
    for (std::vector<double>* column : columns)
        column->assign(n == 0 ? 0 : n + 1, MissingValue);
    survey.RowCount = int16_t(n);
    size_t c = 0;
    for (std::vector<double>* column : columns) {
        double* out = column->data();
        for (size_t r = 0; r < n; ++r)
            out[r] = rows.Row(parsed, r)[c];
        ++c;
    }
}

// The year, month and day of a line that is a date alone, four digits "/" one
// or two "/" one or two, as the conversion of older files writes it; nothing
// for any other line.
std::optional<std::array<QLatin1StringView, 3>> DateAloneLine(QByteArrayView line)
{
    std::array<QLatin1StringView, 3> parts{};
    qsizetype at = 0;
    for (size_t p = 0; p < parts.size(); ++p) {
        const qsizetype start = at;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9')
            ++at;
        const qsizetype digits = at - start;
        if (digits < 1 || digits > (p == 0 ? 4 : 2) || (p == 0 && digits != 4))
            return std::nullopt;
        parts[p] = QLatin1StringView(line.data() + start, digits);
        if (p < 2) {
            if (at >= line.size() || line[at] != '/')
                return std::nullopt;
            ++at;
        }
    }
    if (at != line.size())
        return std::nullopt;
    return parts;
}

} // namespace

QString InstTextReader::Shown(const QString& path) const
{
    return ShownName.isEmpty() ? QFileInfo(path).fileName() : ShownName;
}

void InstTextReader::Warn(const QString& text) const
{
    MessageBoxes::Show(Parent, text, MessageBoxes::Icon::Warning);
}

bool InstTextReader::ReadSeries(const QString& path, int16_t resolution)
{
    const InstTextKinds::Kind* kind = InstTextKinds::Find(Kind);
    if (!kind || kind->family != InstTextKinds::Family::Series)
        return false;
    const InstTextSeries access = InstTextSeriesAccess::For(Kind);
    resolution = std::clamp<int16_t>(resolution, 0, kind->maxResolution);
    const QString shown = Shown(path);
    const bool weather = kind->gaugeLimits;

    // A weather gauge is looked up before its file: its kind text names the refusal.
    int32_t index = -1;
    QString kindWord = kind->kindWord;
    if (weather) {
        index = access.find(InfoName);
        if (index < 0)
            return false;
        kindWord = access.kindText(index);
    }

    std::array<InstTextKinds::ValueColumn, 3> columns = kind->values;
    std::array<int16_t, 3> decimals{};
    const int fieldCount = InstTextKinds::FieldCount(*kind, resolution);
    const int remarkItem = InstTextKinds::RemarkItem(*kind, resolution);
    const int valueField = 3 + resolution;
    const bool undatedCounts = kind->undatedCounts && !(weather && resolution >= 2);

    std::vector<InstTextReading> block;
    // Room for the readings from the file's size (no line of readings is
    // shorter than this): growing line by line would move all read so far at
    // each doubling. Room not used is never touched; very large files grow.
    constexpr qint64 ShortestLine = 16;
    constexpr qint64 MostReserved = qint64(1) << 22;
    block.reserve(size_t(std::clamp<qint64>(QFileInfo(path).size() / ShortestLine, 0, MostReserved)));
    bool sawFirst = false;
    bool refused = false;
    bool found = true;
    bool unconvertible = false;
    QStringList fields;
    QString error;
    const bool read = InstTextLines::ForEach(
        path, shown,
        [&](int64_t number, const QString& line) {
            if (number == 1) {
                sawFirst = true;
                if (!line.startsWith(QLatin1String(kind->code))) {
                    refused = true;
                    return false;
                }
                if (!weather)
                    index = access.find(InfoName);
                if (index < 0) {
                    found = false;
                    return false;
                }
                for (int v = 0; v < kind->valueCount; ++v) {
                    if (weather && resolution < 2)
                        GaugeLimits(Kind, access, index, columns[size_t(v)]);
                    else if (weather)
                        columns[size_t(v)] = InstTextKinds::WeatherMinuteColumn();
                    const int16_t d = columns[size_t(v)].decimals;
                    decimals[size_t(v)] = d == InstTextKinds::InstrumentDigits ? access.decimalDigits(index) : d;
                }
                return true;
            }
            if (int64_t(block.size()) + access.count(index) >= std::numeric_limits<int32_t>::max() - 1) {
                error = TooManyMessage();
                return false;
            }
            FileModule::SplitDataLine(line, fieldCount, fields, Separator);
            FileModule::TakeLastField(line, fields, fieldCount, remarkItem, Separator);
            InstTextReading reading;
            const std::optional<double> plain = PlainDate(fields, resolution);
            reading.date = plain ? *plain : CheckedDate(SeriesDateText(fields, resolution));
            if (reading.date == NoDate && undatedCounts)
                unconvertible = true;
            for (int v = 0; v < kind->valueCount; ++v)
                reading.values[size_t(v)] =
                    CheckedValue(fields[valueField + v], columns[size_t(v)], decimals[size_t(v)], unconvertible);
            reading.remark = InstTextLines::CutToBytes(fields[fieldCount - 1], RemarkBytes);
            block.push_back(std::move(reading));
            return true;
        },
        error);
    if (!read || !error.isEmpty()) {
        Warn(error);
        return false;
    }
    if (!sawFirst || refused) {
        // An empty file has no kind line.
        Warn(InstTextKinds::RefusalMessage(kindWord));
        return false;
    }
    if (!found)
        return true;
    if (block.empty()) {
        if (Kind != KindWater)
            access.markModified(index);
        return true;
    }
    access.insertBlock(index, Row, std::move(block));
    if (unconvertible)
        Warn(UnconvertibleMessage());
    return true;
}

bool InstTextReader::ReadDepth(const QString& path, int16_t resolution)
{
    const QString shown = Shown(path);
    return ReadDepthLines(shown, resolution, [&](const LineCallback& line, const RowCallback&, QString& error) {
        return InstTextLines::ForEachBytes(path, shown, line, error);
    });
}

bool InstTextReader::ReadDepthText(QByteArrayView text, int16_t resolution)
{
    return ReadDepthLines(ShownName, resolution, [&](const LineCallback& line, const RowCallback&, QString& error) {
        return InstTextLines::ForEachBytesIn(text, ShownName, line, error);
    });
}

QByteArray LayeredDepthText::Text() const
{
    qsizetype size = CodeLine().size() + 2;
    for (size_t d = 0; d < Dates(); ++d) {
        size += DateLine(d).size() + 2;
        for (size_t layer = 0; layer < Layers(); ++layer)
            size += Lead(layer).size() + Value(d, layer).size() + 2;
    }
    QByteArray text;
    text.reserve(size);
    const auto endLine = [&text](QByteArrayView line) {
        text.append(line);
        text.append("\r\n", 2);
    };
    endLine(CodeLine());
    for (size_t d = 0; d < Dates(); ++d) {
        endLine(DateLine(d));
        for (size_t layer = 0; layer < Layers(); ++layer) {
            text.append(Lead(layer));
            endLine(Value(d, layer));
        }
    }
    return text;
}

bool InstTextReader::ReadLayeredText(const LayeredDepthText& text)
{
    // The lines are the pieces as they stand when no piece holds a line end
    // and none is too long, nor are there too many; else the text is cut as
    // written.
    const auto lineEnds = [](QByteArrayView bytes) {
        return bytes.contains('\r') || bytes.contains('\n');
    };
    bool asPieces = int64_t(1 + text.Dates() * (1 + text.Layers())) <= InstTextLines::MaxLines &&
                    !lineEnds(text.CodeLine()) && text.CodeLine().size() <= InstTextLines::MaxLineBytes;
    for (size_t d = 0; asPieces && d < text.Dates(); ++d)
        asPieces = !lineEnds(text.DateLine(d)) && text.DateLine(d).size() <= InstTextLines::MaxLineBytes;
    for (size_t layer = 0; asPieces && layer < text.Layers(); ++layer)
        asPieces = !lineEnds(text.Lead(layer)) &&
                   text.Lead(layer).size() + text.LongestValue() <= InstTextLines::MaxLineBytes;
    if (!asPieces)
        return ReadDepthText(text.Text(), 0);
    return ReadDepthLines(ShownName, 0, [&](const LineCallback& line, const RowCallback& row, QString& error) {
        // As the text's lines are cut: a callback that stops ends the reading,
        // false only with the message of a refusal.
        int64_t number = 0;
        if (!line(++number, text.CodeLine()))
            return error.isEmpty();
        for (size_t d = 0; d < text.Dates(); ++d) {
            if (!line(++number, text.DateLine(d)))
                return error.isEmpty();
            for (size_t layer = 0; layer < text.Layers(); ++layer)
                if (!row(++number, layer, text.Lead(layer), text.Value(d, layer)))
                    return error.isEmpty();
        }
        return true;
    });
}

bool InstTextReader::ReadDepthLines(const QString& shown, int16_t resolution, const RowSource& lines)
{
    const InstTextKinds::Kind* kind = InstTextKinds::Find(Kind);
    if (!kind || kind->family != InstTextKinds::Family::Depth)
        return false;
    const bool stratum = Kind == KindStratum;
    const bool clearFirst = !stratum && ReadStyle == 1;
    int16_t duplicate = stratum ? 1 : 0;
    if (!stratum && !clearFirst && AskDuplicate && !AskDuplicate(duplicate))
        return false;
    resolution = stratum ? int16_t(0) : std::clamp<int16_t>(resolution, 0, 2);
    const int remarkItem = resolution == 0 ? 2 : 3;
    const int rowFields = stratum ? 5 : 6;

    int32_t index = -1;
    bool sawFirst = false;
    bool refused = false;
    bool stop = false; // the instrument is missing, or the user kept its surveys
    bool unconvertible = false;
    int16_t readingDecimals = kind->values[1].decimals;
    bool twoDirections = true;
    std::vector<ParsedSurvey> surveys;
    ParsedRows parsedRows;
    ParsedSurvey* target = nullptr;
    QStringList fields;
    QString error;
    const InstTextKinds::ValueColumn depthColumn = kind->values[0];
    const InstTextKinds::ValueColumn readingColumn = kind->values[1];

    const int readings = stratum ? 1 : 4;
    // Whether reading c of a row is read at all.
    const auto readsColumn = [&](int c) { return !(Kind == KindDist && c >= 3 && !twoDirections); };
    const auto readingDecimalsOf = [&] { return Kind == KindInclino ? readingDecimals : readingColumn.decimals; };
    // The row of a plain line whose values are all written plainly, as the
    // full checks give it; nothing for any other line, which they then judge.
    // The surveys of a file mostly list the same depths: the depth of each
    // row is parsed once while its text stays that of the row before.
    struct KnownDepth {
        std::array<char, 16> text{};
        qsizetype size = -1;
        double value = 0;
    };
    std::vector<KnownDepth> knownDepths;
    const auto depthOf = [&](QLatin1StringView field, size_t row) -> std::optional<double> {
        if (row >= knownDepths.size())
            knownDepths.resize(row + 1);
        KnownDepth& known = knownDepths[row];
        if (known.size == field.size() && std::memcmp(known.text.data(), field.data(), size_t(field.size())) == 0)
            return known.value;
        const std::optional<double> depth = PlainValue(field, depthColumn, depthColumn.decimals);
        if (depth && field.size() <= qsizetype(known.text.size())) {
            std::memcpy(known.text.data(), field.data(), size_t(field.size()));
            known.size = field.size();
            known.value = *depth;
        }
        return depth;
    };
    const auto plainRow = [&](QLatin1StringView line) -> std::optional<std::array<double, 5>> {
        std::array<QLatin1StringView, 6> f{};
        const auto store = [&f](int i, QLatin1StringView field) { f[size_t(i)] = field; };
        if (DataLineFields::Split(line, rowFields, Separator, store).dated)
            return std::nullopt;
        std::array<double, 5> row{MissingValue, MissingValue, MissingValue, MissingValue, MissingValue};
        const std::optional<double> depth = depthOf(f[0], target->Rows());
        if (!depth)
            return std::nullopt;
        row[0] = *depth;
        for (int c = 1; c <= readings; ++c) {
            if (!readsColumn(c))
                continue;
            const std::optional<double> value = PlainValue(f[size_t(c)], readingColumn, readingDecimalsOf());
            if (!value)
                return std::nullopt;
            row[size_t(c)] = *value;
        }
        return row;
    };

    // The remark of a dated line, cut as the kind keeps it.
    const auto remarkOf = [&](const QString& line) {
        QStringList remark(remarkItem);
        FileModule::TakeLastField(line, remark, remarkItem, remarkItem, Separator);
        return DepthRemark(remark[remarkItem - 1]);
    };
    parsedRows.width = size_t(1 + readings);
    const auto startSurvey = [&](double date, const QString& remark) {
        ParsedSurvey& survey = surveys.emplace_back();
        parsedRows.Start(survey);
        survey.date = date;
        survey.remark = remark;
        target = &survey;
    };

    auto findInstrument = [&]() -> bool {
        switch (Kind) {
        case KindInclino:
            index = InclinoModule::FindInclinoGauge(InfoName, true);
            if (index >= 0) {
                readingDecimals =
                    InstTextSeriesAccess::DigitsOf(InclinoModule::InclinoRecords[size_t(index)].Header, KindInclino);
            }
            break;
        case KindDist:
            index = DistModule::FindDistGauge(InfoName, true);
            if (index >= 0)
                twoDirections = DistModule::DistGauges[size_t(index)].GaugeLayout == 1;
            break;
        default: index = StratumModule::FindStratumGauge(InfoName, true); break;
        }
        return index >= 0;
    };

    const auto readLine = [&](int64_t number, const QString& line) {
        if (number == 1) {
            sawFirst = true;
            if (!line.startsWith(QLatin1String(kind->code))) {
                refused = true;
                return false;
            }
            if (!findInstrument()) {
                stop = true;
                return false;
            }
            if (clearFirst &&
                MessageBoxes::Show(Parent,
                                   QStringLiteral("このデータを読み込むときに、既存データを破棄します。\n\n"
                                                  "このまま実行してよろしいですか？"),
                                   MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel) !=
                    QMessageBox::Ok) {
                stop = true;
                return false;
            }
            return true;
        }
        const bool dated = !FileModule::SplitDataLine(line, rowFields, fields, Separator).isEmpty();
        if (dated) {
            target = nullptr;
            QString text;
            if (stratum) {
                FileModule::SplitDataLine(line, 4, fields, Separator);
                text = fields[0] + QLatin1Char('/') + fields[1] + QLatin1Char('/') + fields[2];
            } else {
                text = SeriesDateText(fields, 0);
                if (resolution == 1)
                    text += QLatin1Char(' ') + fields[3] + QStringLiteral(":00");
                else if (resolution == 2)
                    text += QLatin1Char(' ') + fields[3] + QLatin1Char(':') + fields[4];
            }
            // A survey's date written plainly is the one the date-text rules give.
            const std::optional<double> plain = stratum ? PlainDate(fields, 0) : std::nullopt;
            const double date = plain ? *plain : TypeModule::TextToDateOr(text, NoDate);
            if (date == NoDate && !stratum) {
                error = InstTextLines::LineMessage(shown, number, QStringLiteral("日付を読み取れません。"));
                return false;
            }
            // Outside the years the program keeps: no survey until the next date line.
            if (!plain && (date == NoDate || TypeModule::CheckDateTimeText(text) != CheckValid))
                return true;
            startSurvey(date, remarkOf(line));
            return true;
        }
        if (!target || target->Rows() >= size_t(MaxSurveyRows))
            return true;
        std::array<double, 5> row{MissingValue, MissingValue, MissingValue, MissingValue, MissingValue};
        row[0] = CheckedValue(fields[0], depthColumn, depthColumn.decimals, unconvertible);
        for (int c = 1; c <= readings; ++c) {
            if (!readsColumn(c))
                continue;
            row[size_t(c)] = CheckedValue(fields[c], readingColumn, readingDecimalsOf(), unconvertible);
        }
        parsedRows.Add(*target, row);
        return true;
    };
    // A line of the date alone holds no blank and no comma: every such line
    // has the remark the first one gets.
    std::optional<QString> dateAloneRemark;
    QString decoded;
    const LineCallback onLine = [&](int64_t number, QByteArrayView line) {
            // Most lines are a survey's row of plain values: read from the
            // bytes, without making a text of them.
            if (number > 1 && target && target->Rows() < size_t(MaxSurveyRows) &&
                InstTextLines::IsPlainLine(line)) {
                if (const auto row = plainRow(QLatin1StringView(line.data(), line.size()))) {
                    parsedRows.Add(*target, *row);
                    return true;
                }
            }
            // A multi-layer survey's date written plainly, as the full reading
            // of its line gives it.
            if (stratum && number > 1) {
                if (const auto parts = DateAloneLine(line)) {
                    if (const std::optional<double> date = PlainDate(*parts, 0)) {
                        if (!dateAloneRemark)
                            dateAloneRemark = remarkOf(QString::fromLatin1(line.data(), line.size()));
                        startSurvey(*date, *dateAloneRemark);
                        return true;
                    }
                }
            }
            return InstTextLines::DecodeLine(line, shown, number, decoded, error) && readLine(number, decoded);
        };
    // A layer's row whose depth and value are both written plainly, after a
    // lead of the depth and the separator this reading cuts by, is the row
    // of those two values, as its line would give; any other is its line.
    const char separator = Separator != 0 ? ' ' : ',';
    std::vector<std::optional<std::optional<double>>> leadDepths; // by layer, once known
    QByteArray joined;
    const RowCallback onRow = [&](int64_t number, size_t layer, QByteArrayView lead, QByteArrayView value) {
        if (stratum && number > 1 && target && target->Rows() < size_t(MaxSurveyRows)) {
            if (layer >= leadDepths.size())
                leadDepths.resize(layer + 1);
            std::optional<std::optional<double>>& depth = leadDepths[layer];
            if (!depth) {
                depth.emplace();
                if (lead.size() >= 2 && lead.back() == separator)
                    *depth = PlainValue(QLatin1StringView(lead.chopped(1)), depthColumn, depthColumn.decimals);
            }
            if (*depth) {
                if (const std::optional<double> reading =
                        PlainValue(QLatin1StringView(value), readingColumn, readingColumn.decimals)) {
                    parsedRows.Add(*target, {**depth, *reading, MissingValue, MissingValue, MissingValue});
                    return true;
                }
            }
        }
        joined.resize(0);
        joined.append(lead).append(value);
        return onLine(number, joined);
    };
    const bool read = lines(onLine, onRow, error);
    if (!read || !error.isEmpty()) {
        Warn(error);
        return false;
    }
    if (!sawFirst || refused) {
        Warn(InstTextKinds::RefusalMessage(kind->kindWord));
        return false;
    }
    if (stop)
        return true;
    // Rows at the end of a survey without any value are dropped.
    for (ParsedSurvey& survey : surveys) {
        while (survey.rows > 0) {
            const double* last = parsedRows.Row(survey, survey.rows - 1);
            if (std::any_of(last, last + parsedRows.width, [](double v) { return v != MissingValue; }))
                break;
            --survey.rows;
        }
    }

    // Everything is read: the instrument changes in one go.
    const bool replace = clearFirst || duplicate == 1;
    switch (Kind) {
    case KindInclino: {
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        if (clearFirst) {
            record.Surveys.clear();
            record.SurveyCount = 0;
            record.CurrentDate = NoDate;
            record.CasingTiltCorrection = 0;
        }
        for (const ParsedSurvey& parsed : surveys) {
            int32_t at = InclinoModule::FindSurveyAtDate(parsed.date, index);
            if (at >= 0 && !replace)
                continue;
            if (at < 0)
                at = InclinoModule::AddSurvey(parsed.date, index);
            if (at < 0)
                break;
            InclinoSurvey& survey = record.Surveys[size_t(at)];
            InclinoModule::ClearInclinoSurvey(survey);
            survey.SurveyDate = parsed.date;
            survey.Note = parsed.remark;
            FillRows(survey, parsed, parsedRows, {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180});
        }
        InclinoModule::MarkInclinoModified(record);
        break;
    }
    case KindDist: {
        DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
        if (clearFirst) {
            record.Surveys.clear();
            record.SurveyCount = 0;
            record.CurrentDate = NoDate;
        }
        for (const ParsedSurvey& parsed : surveys) {
            int32_t at = DistModule::FindSurveyAtDateInRecord(parsed.date, record);
            if (at >= 0 && !replace)
                continue;
            if (at < 0) {
                DistModule::AddSurveyInRecord(parsed.date, record);
                at = DistModule::FindSurveyAtDateInRecord(parsed.date, record);
            }
            if (at < 0 || size_t(at) >= record.Surveys.size())
                break;
            DistSurvey& survey = record.Surveys[size_t(at)];
            DistModule::ClearDistSurvey(survey);
            survey.SurveyDate = parsed.date;
            survey.Remark = parsed.remark;
            FillRows(survey, parsed, parsedRows, {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR});
        }
        DistModule::MarkDistModified(record);
        break;
    }
    default: {
        StratumGaugeRecord& record = StratumModule::StratumRecords[size_t(index)];
        StratumModule::SurveyPlaces places(index);
        for (const ParsedSurvey& parsed : surveys) {
            const int32_t at = places.FindOrAdd(parsed.date);
            if (at < 0 || size_t(at) >= record.Surveys.size())
                break;
            StratumSurvey& survey = record.Surveys[size_t(at)];
            StratumModule::ClearStratumSurvey(survey);
            survey.SurveyDate = parsed.date;
            survey.Remark = parsed.remark;
            FillRows(survey, parsed, parsedRows, {&survey.Depth, &survey.Value});
        }
        StratumModule::MarkStratumModified(record);
        break;
    }
    }
    if (unconvertible)
        Warn(UnconvertibleMessage());
    return true;
}

bool InstTextReader::ReadClinoPoleCloud(const QString& path)
{
    const QString shown = Shown(path);
    std::vector<InstTextReading> block;
    QString error;
    const bool read = InstTextLines::ForEach(
        path, shown,
        [&](int64_t number, const QString& line) {
            if (number == 1 || line.trimmed().isEmpty())
                return true; // the heading, and blank lines
            const QStringList f = line.split(QLatin1Char(','));
            auto refuse = [&](const QString& reason) {
                error = InstTextLines::LineMessage(shown, number, reason);
                return false;
            };
            if (f.size() < 7)
                return refuse(QStringLiteral("項目が足りません。"));
            InstTextReading reading;
            const QString dateText = f[0].trimmed();
            reading.date = CheckedDate(dateText);
            if (reading.date == NoDate)
                return refuse(QStringLiteral("日付を読み取れません。"));
            for (int v = 0; v < 3; ++v) {
                const std::optional<double> value = LocaleNumber::ToDouble(f[3 + v].trimmed());
                if (!value || !std::isfinite(*value))
                    return refuse(QStringLiteral("数値を読み取れません。"));
                reading.values[size_t(v)] = *value;
            }
            const std::optional<double> mode = LocaleNumber::ToDouble(f[6].trimmed());
            if (!mode || std::round(*mode) < double(std::numeric_limits<int32_t>::min()) ||
                std::round(*mode) > double(std::numeric_limits<int32_t>::max()))
                return refuse(QStringLiteral("モードを読み取れません。"));
            if (block.size() >= size_t(std::numeric_limits<int32_t>::max() / 2))
                return refuse(TooManyMessage());
            block.push_back(std::move(reading));
            return true;
        },
        error);
    if (!read || !error.isEmpty()) {
        Warn(error);
        return false;
    }
    if (block.empty())
        return false;
    const InstTextSeries access = InstTextSeriesAccess::For(KindClinoPole);
    const int32_t index = access.find(InfoName);
    if (index < 0)
        return false;
    if (int64_t(block.size()) + access.count(index) >= std::numeric_limits<int32_t>::max() - 1) {
        Warn(TooManyMessage());
        return false;
    }
    // The cloud's readings carry no remark; the file's order and the dates decide their place.
    for (InstTextReading& reading : block)
        reading.remark.clear();
    access.insertBlock(index, Row, std::move(block));
    return true;
}
