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
#include <string>
#include <type_traits>
#include <unordered_map>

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

// Whether the date bytes `date` are the text year "/" month "/" day, over
// the parts of a decoded line or of a plain one.
template <class View>
bool IsDateText(QByteArrayView date, View year, View month, View day)
{
    const qsizetype y = year.size();
    const qsizetype m = month.size();
    const qsizetype d = day.size();
    const char* text = date.data();
    // Parts of a few characters: compared in place, without a call.
    const auto same = [](const char* at, View part) {
        for (qsizetype i = 0; i < part.size(); ++i) {
            if constexpr (std::is_same_v<View, QLatin1StringView>) {
                if (at[i] != part.data()[i])
                    return false;
            } else if (char16_t(uchar(at[i])) != part[i].unicode()) {
                return false;
            }
        }
        return true;
    };
    return date.size() == y + m + d + 2 && same(text, year) && text[y] == '/' && same(text + y + 1, month) &&
           text[y + 1 + m] == '/' && same(text + y + m + 2, day);
}

template <class View>
bool IsAscii(View text)
{
    if constexpr (std::is_same_v<View, QLatin1StringView>) {
        return true; // the parts of a plain line
    } else {
        for (const QChar c : text)
            if (c.unicode() >= 0x80)
                return false;
        return true;
    }
}

// The dates of the layers' lines as texts year "/" month "/" day, in the
// order first met, each kept once as the bytes of its date line. A text of
// ASCII alone is its own bytes and is looked up by them; any other by its
// characters.
class StratumDates {
public:
    // Each layer's lines are matched first against the dates after the last
    // one it met: the layers' files mostly list the same dates in the same order.
    void StartLayer() { next_ = 0; }

    // The index of the date, added when new; -1 when it would be one too many.
    template <class View>
    qsizetype Find(View year, View month, View day)
    {
        qsizetype at = next_;
        if (IsAscii(year) && IsAscii(month) && IsAscii(day)) {
            if (at >= Count() || wideAt_[size_t(at)] || !IsDateText(Line(at), year, month, day)) {
                asciiKey_.clear();
                AppendAscii(year);
                asciiKey_ += '/';
                AppendAscii(month);
                asciiKey_ += '/';
                AppendAscii(day);
                const auto found = ascii_.find(asciiKey_);
                if (found != ascii_.end()) {
                    at = found->second;
                } else {
                    if (Count() >= MaxStratumDates)
                        return -1;
                    at = Count();
                    ascii_.emplace(asciiKey_, at);
                    bytes.append(asciiKey_.data(), qsizetype(asciiKey_.size()));
                    ends.push_back(bytes.size());
                    wideAt_.push_back(false);
                }
            }
        } else {
            wideKey_.resize(0);
            wideKey_.append(year).append(QLatin1Char('/')).append(month).append(QLatin1Char('/')).append(day);
            const auto found = wide_.constFind(wideKey_);
            if (found != wide_.constEnd()) {
                at = *found;
            } else {
                if (Count() >= MaxStratumDates)
                    return -1;
                at = Count();
                wide_.insert(wideKey_, at);
                Cp932::AppendEncoded(wideKey_, bytes);
                ends.push_back(bytes.size());
                wideAt_.push_back(true);
            }
        }
        next_ = at + 1;
        return at;
    }

    qsizetype Count() const { return qsizetype(ends.size()); }
    QByteArrayView Line(qsizetype d) const
    {
        const qsizetype begin = d == 0 ? 0 : ends[size_t(d - 1)];
        return QByteArrayView(bytes).sliced(begin, ends[size_t(d)] - begin);
    }

    QByteArray bytes;
    std::vector<qsizetype> ends;

private:
    template <class View>
    void AppendAscii(View part)
    {
        if constexpr (std::is_same_v<View, QLatin1StringView>) {
            asciiKey_.append(part.data(), size_t(part.size()));
        } else {
            for (const QChar c : part)
                asciiKey_ += char(c.unicode());
        }
    }

    qsizetype next_ = 0;
    // Whether each date is one of other characters than ASCII, which no
    // plain text is, whatever its bytes.
    std::vector<bool> wideAt_;
    std::unordered_map<std::string, qsizetype> ascii_;
    QHash<QString, qsizetype> wide_;
    std::string asciiKey_;
    QString wideKey_;
};

// What each byte of a line is to the cut by a separator: part of a field, a
// field's end, or no part of a plain line (a NUL, or not ASCII).
enum class ByteKind : uint8_t { Field, End, NotPlain };

constexpr std::array<ByteKind, 256> ByteKinds(char separator)
{
    std::array<ByteKind, 256> kinds{};
    for (int b = 0; b < 256; ++b)
        kinds[size_t(b)] = b == 0 || b >= 0x80                          ? ByteKind::NotPlain
                           : b == separator || b == '/' || b == ':' ? ByteKind::End
                                                                        : ByteKind::Field;
    return kinds;
}
constexpr std::array<ByteKind, 256> BlankKinds = ByteKinds(' ');
constexpr std::array<ByteKind, 256> CommaKinds = ByteKinds(',');

// A plain line (InstTextLines::IsPlainLine) cut into its year, month, day and
// value as DataLineFields::Split cuts it into four fields, in one pass over
// its bytes; false for a line that is not plain.
bool CutPlainLine(QByteArrayView line, int16_t blank, std::array<QLatin1StringView, 4>& f)
{
    const std::array<ByteKind, 256>& kinds = blank != 0 ? BlankKinds : CommaKinds;
    const char* data = line.data();
    const qsizetype n = line.size();
    const auto field = [data](qsizetype from, qsizetype to) {
        while (from < to && data[from] == ' ')
            ++from;
        while (to > from && data[to - 1] == ' ')
            --to;
        return QLatin1StringView(data + from, to - from);
    };
    qsizetype pos = 0;
    while (pos < n && data[pos] == ' ')
        ++pos;
    size_t i = 0;
    qsizetype start = pos;
    for (; pos < n; ++pos) {
        const ByteKind kind = kinds[uchar(data[pos])];
        if (kind == ByteKind::Field)
            continue;
        if (kind == ByteKind::NotPlain)
            return false;
        // Blanks, slashes and colons in a row end one field; commas each end one.
        if (data[pos] == ',' || pos > start)
            f[i++] = field(start, pos);
        start = pos + 1;
        if (i >= 3) {
            if (!InstTextLines::IsPlainLine(line.sliced(start)))
                return false;
            break;
        }
    }
    f[i] = field(std::min(start, n), n);
    for (size_t k = i + 1; k < f.size(); ++k)
        f[k] = {};
    return true;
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
    // Each layer's value of each date as a span of that layer's bytes (begin
    // -1: the layer has no line of the date), the layer's spans in date order.
    using Span = StratumGroups::Span;
    StratumDates dates;
    std::vector<std::vector<Span>>& spans = groups.spans;
    spans.resize(layerCount);
    std::vector<QByteArray>& layerBytes = groups.layerBytes;
    layerBytes.resize(layerCount);
    QString decoded;
    for (size_t layer = 0; layer < layerCount; ++layer) {
        QString path;
        if (!DataFilePath(folder, rows[layers[layer]].name, path, error))
            return false;
        bool tooMany = false;
        dates.StartLayer();
        QByteArray& bytes = layerBytes[layer];
        // A value is shorter than its line: the file's size is room for the
        // layer's values, written from `used` on.
        bytes.resize(qsizetype(std::min<qint64>(QFileInfo(path).size(), std::numeric_limits<int32_t>::max() / 2)));
        qsizetype used = 0;
        std::vector<Span>& own = spans[layer];
        // A line's year, month, day and value, cut as FileModule::SplitDataLine
        // cuts it into four fields.
        const auto take = [&](const auto& f, const auto& appendValue) {
            const qsizetype at = dates.Find(f[0], f[1], f[2]);
            if (at < 0 || used > std::numeric_limits<int32_t>::max() / 2) {
                tooMany = true;
                return false;
            }
            // A later line of the same date wins.
            if (own.size() <= size_t(at))
                own.resize(size_t(dates.Count()));
            Span& span = own[size_t(at)];
            span.begin = int32_t(used);
            appendValue(f[3]);
            span.length = int32_t(used) - span.begin;
            return true;
        };
        const auto append = [&bytes, &used](const char* data, qsizetype size) {
            if (used + size > bytes.size()) // the file grew since its size was taken
                bytes.resize(std::max(used + size, bytes.size() * 2));
            if (size > 0)
                std::memcpy(bytes.data() + used, data, size_t(size));
            used += size;
        };
        const QString shown = QFileInfo(path).fileName();
        std::array<QLatin1StringView, 4> plain;
        std::array<QStringView, 4> fields;
        QByteArray encoded;
        const bool read = InstTextLines::ForEachBytes(
            path, shown,
            [&](int64_t number, QByteArrayView line) {
                // A plain line is its own text and its value its own bytes.
                if (CutPlainLine(line, blank, plain))
                    return take(plain, [&](QLatin1StringView value) { append(value.data(), value.size()); });
                if (!InstTextLines::DecodeLine(line, shown, number, decoded, error))
                    return false;
                fields = {};
                DataLineFields::Split(QStringView(decoded), 4, blank,
                                      [&fields](int i, QStringView field) { fields[size_t(i)] = field; });
                return take(fields, [&](QStringView value) {
                    encoded.resize(0);
                    Cp932::AppendEncoded(value.toString(), encoded);
                    append(encoded.constData(), encoded.size());
                });
            },
            error);
        bytes.resize(used);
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
    groups.dateText = std::move(dates.bytes);
    groups.dateEnds = std::move(dates.ends);
    for (std::vector<Span>& own : spans) {
        own.resize(groups.dateEnds.size());
        for (const Span& span : own)
            groups.longestValue = std::max<qsizetype>(groups.longestValue, span.length);
    }
    return true;
}

QByteArrayView StratumGroups::DateLine(size_t date) const
{
    const qsizetype begin = date == 0 ? 0 : dateEnds[date - 1];
    return QByteArrayView(dateText).sliced(begin, dateEnds[date] - begin);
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
