#include "exchange/legacy/LegacyConversion.h"

#include "common/LocaleNumber.h"
#include "exchange/InstTextLines.h"
#include "files/DataLineFields.h"
#include "files/FileModule.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace LegacyConversion {

namespace {

constexpr qsizetype FlushBytes = 1 << 20;
// Far beyond ten years of daily readings; the date table holds a value per
// layer for each date, so its size is bounded before it can exhaust memory.
constexpr qsizetype MaxStratumDates = 40'000;

QString NotConvertibleMessage()
{
    return QStringLiteral("このファイルは変換できません。");
}

QString WriteFailedMessage()
{
    return QStringLiteral("変換用の一時ファイルを書き込めません。");
}

// The converted text, written in pieces; any failed write is remembered.
class TextOut {
public:
    explicit TextOut(const QString& path) : file_(path)
    {
        ok_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        buffer_.reserve(FlushBytes + InstTextLines::MaxLineBytes);
    }
    void Line(QByteArrayView bytes)
    {
        buffer_.append(bytes);
        buffer_.append("\r\n", 2);
        if (buffer_.size() >= FlushBytes)
            Flush();
    }
    void Line(const QString& text) { Line(QByteArrayView(Cp932::Encode(text))); }
    QByteArray& Buffer() { return buffer_; }
    void EndLine()
    {
        buffer_.append("\r\n", 2);
        if (buffer_.size() >= FlushBytes)
            Flush();
    }
    bool Close(QString& error)
    {
        Flush();
        if (ok_ && !file_.flush())
            ok_ = false;
        file_.close();
        if (!ok_)
            error = WriteFailedMessage();
        return ok_;
    }

private:
    void Flush()
    {
        if (ok_ && !buffer_.isEmpty() && file_.write(buffer_) != buffer_.size())
            ok_ = false;
        buffer_.resize(0); // keeps its room for the next piece
    }

    QFile file_;
    QByteArray buffer_;
    bool ok_ = false;
};

QByteArray SeparatorBytes(int16_t blank)
{
    return blank != 0 ? QByteArray(" ") : QByteArray(",");
}

// The data file of a grid row in the folder; false with the message when the
// name is no plain file name or no file of that name is there.
bool DataFilePath(const QString& folder, const QString& name, QString& path, QString& error)
{
    if (!FileModule::IsValidFileName(name)) {
        error = QStringLiteral("「%1」\n%2").arg(name, FileModule::InvalidNameMessage());
        return false;
    }
    path = FileModule::AddTrailingBackslash(folder) + name;
    if (!QFileInfo(path).isFile()) {
        error = NotFoundMessage();
        return false;
    }
    return true;
}

// Whether `date` is year "/" month "/" day.
template <class View>
bool IsDateText(const QString& date, View year, View month, View day)
{
    const QStringView text(date);
    const qsizetype y = year.size();
    const qsizetype m = month.size();
    return text.size() == y + m + day.size() + 2 && text.first(y) == year && text[y] == QLatin1Char('/') &&
           text.sliced(y + 1, m) == month && text[y + 1 + m] == QLatin1Char('/') && text.sliced(y + m + 2) == day;
}

// The same over a date's ASCII bytes and the parts of a plain line.
bool IsDateText(QByteArrayView date, QLatin1StringView year, QLatin1StringView month, QLatin1StringView day)
{
    const qsizetype y = year.size();
    const qsizetype m = month.size();
    const qsizetype d = day.size();
    const char* text = date.data();
    // Parts of a few characters: compared in place, without a call.
    const auto same = [](const char* at, QLatin1StringView part) {
        for (qsizetype i = 0; i < part.size(); ++i)
            if (at[i] != part.data()[i])
                return false;
        return true;
    };
    return date.size() == y + m + d + 2 && same(text, year) && text[y] == '/' && same(text + y + 1, month) &&
           text[y + 1 + m] == '/' && same(text + y + m + 2, day);
}

// The bytes of a date text of ASCII characters alone; empty for any other,
// which no plain line's date matches.
QByteArray AsciiBytes(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return {};
    return text.toLatin1();
}

} // namespace

QString NotFoundMessage()
{
    return QStringLiteral("ファイルが見つかりません。");
}

QString TooManyDepthsMessage()
{
    return QStringLiteral("深度の数が %1 を超えます。\n深度範囲と変化ピッチを確認してください。").arg(GridRows);
}

bool CopyWithCodeLine(const QString& source, const QString& codeLine, const QString& target, QString& error)
{
    if (!QFileInfo(source).isFile()) {
        error = NotFoundMessage();
        return false;
    }
    TextOut out(target);
    out.Line(codeLine);
    const QString shown = QFileInfo(source).fileName();
    const bool read = InstTextLines::ForEachBytes(
        source, shown,
        [&](int64_t, QByteArrayView line) {
            out.Line(line);
            return true;
        },
        error);
    QString writeError;
    const bool written = out.Close(writeError);
    if (!read)
        return false;
    if (!written) {
        error = writeError;
        return false;
    }
    return true;
}

bool DistHenkan(const QStringList& names, const QString& folder, int16_t blank, const QString& target,
                QString& error)
{
    TextOut out(target);
    out.Line(QByteArrayView("DST"));
    const QByteArray separator = SeparatorBytes(blank);
    QStringList fields;
    for (const QString& name : names) {
        if (name.isEmpty())
            continue;
        QString path;
        if (!DataFilePath(folder, name, path, error)) {
            QString ignored;
            out.Close(ignored);
            return false;
        }
        bool sawDate = false;
        bool dateReadable = false;
        bool refused = false;
        const QString shown = QFileInfo(path).fileName();
        const bool read = InstTextLines::ForEachBytes(
            path, shown,
            [&](int64_t number, QByteArrayView bytes) {
                const QString line = Cp932::Decode(bytes);
                if (line.contains(QChar(0xFFFD)) || line.contains(QChar(0))) {
                    error = InstTextLines::LineMessage(shown, number,
                                                       QStringLiteral("文字として読めないデータが含まれています。"));
                    return false;
                }
                if (number == 1) {
                    sawDate = true;
                    FileModule::SplitDataLine(line, 3, fields, blank);
                    dateReadable = LocaleNumber::IsNumeric(fields[2]);
                    out.Line(fields[0] + QLatin1Char('/') + fields[1] + QLatin1Char('/') + fields[2]);
                    return true;
                }
                FileModule::SplitDataLine(line, 2, fields, blank);
                const std::optional<double> xn = LocaleNumber::ToDouble(fields[1]);
                if (!xn || (number == 2 && !dateReadable)) {
                    refused = true;
                    return false;
                }
                QByteArray& buffer = out.Buffer();
                buffer.append(bytes);
                buffer.append(separator);
                buffer.append(Cp932::Encode(LocaleNumber::FormatGeneral(-*xn)));
                out.EndLine();
                return true;
            },
            error);
        if (!read || refused || !sawDate) {
            QString ignored;
            out.Close(ignored);
            if (refused)
                error = NotConvertibleMessage();
            else if (read)
                error = QStringLiteral("「%1」\nデータファイルとして認識できません。").arg(shown);
            return false;
        }
    }
    return out.Close(error);
}

bool ReadDistFormatFile(const QString& path, std::vector<GridText>& names, QString& error)
{
    names.clear();
    if (!QFileInfo(path).isFile()) {
        error = NotFoundMessage();
        return false;
    }
    int64_t lines = 0;
    int32_t row = 1;
    const bool read = InstTextLines::ForEach(
        path, QFileInfo(path).fileName(),
        [&](int64_t number, const QString& line) {
            lines = number;
            if (number <= 2)
                return true;
            if (line == QLatin1String("\"\""))
                return false;
            if (line.size() > 2)
                names.emplace_back(row, line.mid(1, line.size() - 2));
            // Names past the grid's last row have no row to go to.
            return ++row <= GridRows;
        },
        error);
    if (!read) {
        names.clear();
        return false;
    }
    if (lines < 2) {
        names.clear();
        error = QStringLiteral("ファイル形式が違います。");
        return false;
    }
    return true;
}

std::optional<int32_t> DepthCount(double start, double end, double pitch)
{
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(pitch) || pitch <= 0)
        return std::nullopt;
    const double count = std::nearbyint((end - start) / pitch + 1);
    if (!std::isfinite(count))
        return std::nullopt;
    if (count <= 0)
        return 0;
    if (count > double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(count);
}

QString DepthText(double start, double pitch, int32_t k)
{
    return LocaleNumber::FormatGeneral(pitch * double(k - 1) + start);
}

bool StratumHenkan(const std::vector<StratumRow>& rows, const QString& folder, int16_t blank, const QString& target,
                   QString& error)
{
    QByteArray text;
    if (!StratumHenkanText(rows, folder, blank, text, error))
        return false;
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush()) {
        error = WriteFailedMessage();
        return false;
    }
    return true;
}

bool StratumHenkanText(const std::vector<StratumRow>& rows, const QString& folder, int16_t blank, QByteArray& text,
                       QString& error)
{
    text.clear();
    StratumGroups groups;
    if (!StratumRegroup(rows, folder, blank, groups, error))
        return false;
    text = groups.Text();
    return true;
}

bool StratumRegroup(const std::vector<StratumRow>& rows, const QString& folder, int16_t blank, StratumGroups& groups,
                    QString& error)
{
    groups = StratumGroups{};
    // The layers that take part, in grid order.
    std::vector<size_t> layers;
    for (size_t r = 0; r < rows.size(); ++r)
        if (!rows[r].name.isEmpty())
            layers.push_back(r);
    const size_t layerCount = layers.size();
    // The date texts in the order first met, and the bytes of those of ASCII
    // alone, which plain lines are matched against; each layer's value of each
    // date as a span of that layer's bytes (begin -1: the layer has no line of
    // the date), the layer's spans in date order.
    using Span = StratumGroups::Span;
    QStringList dates;
    std::vector<QByteArray> asciiDates;
    std::vector<std::vector<Span>>& spans = groups.spans;
    spans.resize(layerCount);
    std::vector<QByteArray>& layerBytes = groups.layerBytes;
    layerBytes.resize(layerCount);
    QHash<QString, qsizetype> dateIndex;
    QString key;
    QString decoded;
    for (size_t layer = 0; layer < layerCount; ++layer) {
        QString path;
        if (!DataFilePath(folder, rows[layers[layer]].name, path, error))
            return false;
        bool tooMany = false;
        qsizetype next = 0;
        QByteArray& bytes = layerBytes[layer];
        // A value is shorter than its line: the file's size bounds the layer's bytes.
        bytes.reserve(qsizetype(std::min<qint64>(QFileInfo(path).size(), std::numeric_limits<int32_t>::max() / 2)));
        // A line's year, month, day and value, cut as FileModule::SplitDataLine
        // cuts it into four fields.
        const auto take = [&](auto line, const auto& appendValue) {
            std::array<decltype(line), 4> f{};
            DataLineFields::Split(line, 4, blank, [&f](int i, auto field) { f[size_t(i)] = field; });
            // The layers' files mostly list the same dates in the same
            // order: the date after the last one met is tried first.
            qsizetype at = next;
            const auto isDateAt = [&](qsizetype d) {
                if constexpr (std::is_same_v<decltype(line), QLatin1StringView>)
                    return IsDateText(QByteArrayView(asciiDates[size_t(d)]), f[0], f[1], f[2]);
                else
                    return IsDateText(dates[d], f[0], f[1], f[2]);
            };
            if (at >= dates.size() || !isDateAt(at)) {
                key.resize(0);
                key.append(f[0]).append(QLatin1Char('/')).append(f[1]).append(QLatin1Char('/')).append(f[2]);
                auto found = dateIndex.constFind(key);
                if (found == dateIndex.constEnd()) {
                    if (dates.size() >= MaxStratumDates) {
                        tooMany = true;
                        return false;
                    }
                    found = dateIndex.insert(key, dates.size());
                    dates.append(key);
                    asciiDates.push_back(AsciiBytes(key));
                }
                at = *found;
            }
            next = at + 1;
            if (bytes.size() > std::numeric_limits<int32_t>::max() / 2) {
                tooMany = true;
                return false;
            }
            // A later line of the same date wins.
            std::vector<Span>& own = spans[layer];
            if (own.size() <= size_t(at))
                own.resize(size_t(dates.size()));
            Span& span = own[size_t(at)];
            span.begin = int32_t(bytes.size());
            appendValue(f[3]);
            span.length = int32_t(bytes.size()) - span.begin;
            return true;
        };
        const QString shown = QFileInfo(path).fileName();
        const bool read = InstTextLines::ForEachBytes(
            path, shown,
            [&](int64_t number, QByteArrayView line) {
                // A plain line is its own text and its value its own bytes.
                if (InstTextLines::IsPlainLine(line))
                    return take(QLatin1StringView(line.data(), line.size()), [&bytes](QLatin1StringView value) {
                        // Into the room reserved, without the general insertion.
                        const qsizetype at = bytes.size();
                        bytes.resize(at + value.size());
                        if (!value.isEmpty())
                            std::memcpy(bytes.data() + at, value.data(), size_t(value.size()));
                    });
                return InstTextLines::DecodeLine(line, shown, number, decoded, error) &&
                       take(QStringView(decoded),
                            [&bytes](QStringView value) { Cp932::AppendEncoded(value.toString(), bytes); });
            },
            error);
        if (tooMany) {
            error = QStringLiteral("観測日が多すぎるため変換できません。");
            return false;
        }
        if (!read)
            return false;
    }

    const QByteArray separator = SeparatorBytes(blank);
    groups.leads.reserve(layerCount);
    for (size_t r : layers)
        groups.leads.push_back(Cp932::Encode(rows[r].depth) + separator);
    groups.dateLines.reserve(size_t(dates.size()));
    for (qsizetype d = 0; d < dates.size(); ++d) {
        // ASCII is its own encoding.
        QByteArray& ascii = asciiDates[size_t(d)];
        groups.dateLines.push_back(ascii.isEmpty() ? Cp932::Encode(dates[d]) : std::move(ascii));
    }
    for (std::vector<Span>& own : spans) {
        own.resize(size_t(dates.size()));
        for (const Span& span : own)
            groups.longestValue = std::max<qsizetype>(groups.longestValue, span.length);
    }
    return true;
}

QByteArrayView StratumGroups::Value(size_t date, size_t layer) const
{
    const Span& span = spans[layer][date];
    if (span.begin < 0)
        return {};
    return QByteArrayView(layerBytes[layer]).sliced(span.begin, span.length);
}

bool ReadStratumFormatFile(const QString& path, int16_t blank, StratumFormat& format, QString& error)
{
    format = StratumFormat{};
    if (!QFileInfo(path).isFile()) {
        error = NotFoundMessage();
        return false;
    }
    const QString unknown = QStringLiteral("書式ファイルとして認識できません。");
    int32_t count = 0;
    bool recognised = false;
    bool tooMany = false;
    int32_t row = 1;
    QStringList fields;
    const bool read = InstTextLines::ForEach(
        path, QFileInfo(path).fileName(),
        [&](int64_t number, const QString& line) {
            if (number == 1) {
                FileModule::SplitDataLine(line, 20, fields, blank);
                const std::optional<double> first = LocaleNumber::ToDouble(fields[2]);
                const std::optional<double> last = LocaleNumber::ToDouble(fields[3]);
                const std::optional<double> pitch = LocaleNumber::ToDouble(fields[4]);
                if (!first || !last || !pitch)
                    return false;
                const std::optional<int32_t> n = DepthCount(*first, *last, *pitch);
                if (!n)
                    return false;
                if (*n > GridRows) {
                    tooMany = true;
                    return false;
                }
                recognised = true;
                count = *n;
                for (int32_t k = 1; k <= count; ++k)
                    format.depths << DepthText(*first, *pitch, k);
                return true;
            }
            if (line.size() > 2)
                format.names.emplace_back(row, line.mid(1, line.size() - 2));
            return ++row <= std::max(count, 1);
        },
        error);
    if (!read || !recognised) {
        if (read)
            error = tooMany ? unknown + QLatin1Char('\n') + TooManyDepthsMessage() : unknown;
        format = StratumFormat{};
        return false;
    }
    return true;
}

} // namespace LegacyConversion
