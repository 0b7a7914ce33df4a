#include "exchange/planview/CPlaneXml.h"

#include "common/Values.h"
#include "files/CItem.h"
#include "files/InstrumentKind.h"
#include "files/SafeFile.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "platform/Cp932.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

namespace {

bool IsSpecialInAttribute(QChar c)
{
    return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\t' || c == u'\n' || c == u'\r';
}

// Appends `value` in the code page, escaped as an XML attribute value (line
// breaks and tabs as character references, so a reader keeps them).
void AppendEscaped(QByteArray& out, const QString& value)
{
    if (std::none_of(value.begin(), value.end(), IsSpecialInAttribute)) {
        Cp932::AppendEncoded(value, out);
        return;
    }
    QString escaped;
    escaped.reserve(value.size() + 16);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': escaped += QLatin1String("&amp;"); break;
        case '<': escaped += QLatin1String("&lt;"); break;
        case '>': escaped += QLatin1String("&gt;"); break;
        case '"': escaped += QLatin1String("&quot;"); break;
        case '\t': escaped += QLatin1String("&#9;"); break;
        case '\n': escaped += QLatin1String("&#10;"); break;
        case '\r': escaped += QLatin1String("&#13;"); break;
        default: escaped += c; break;
        }
    }
    Cp932::AppendEncoded(escaped, out);
}

std::string_view View(const QByteArray& bytes)
{
    return {bytes.constData(), size_t(bytes.size())};
}

// A number's text for an attribute, made without allocating for the usual values.
class NumberText {
public:
    explicit NumberText(int value) { size_ = size_t(std::to_chars(text_, text_ + sizeof text_, value).ptr - text_); }
    // Fixed six decimals as QString::number(value, 'f', 6) writes them; empty
    // for a missing value.
    static NumberText Coordinate(double value)
    {
        NumberText number;
        if (value == MissingValue)
            return number;
        // Halves, large values, infinities and NaN are left to Qt itself, which
        // rounds a half away from zero.
        if (number.Fixed6(value))
            return number;
        number.other_ = QByteArray::number(value, 'f', 6);
        return number;
    }
    std::string_view View() const { return other_.isNull() ? std::string_view(text_, size_) : ::View(other_); }

private:
    NumberText() = default;

    // The usual coordinate, below ten million, rounded from its value times a
    // million: that product is then off the exact one by under 0.001, so it
    // rounds as the exact decimal value does unless its fraction lies within
    // 0.01 of a half.
    bool Fixed6(double value)
    {
        const double magnitude = std::abs(value);
        if (!(magnitude < 1e7))
            return false;
        const double scaled = magnitude * 1e6;
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::abs(fraction - 0.5) < 0.01)
            return false;
        const uint64_t units = uint64_t(whole) + (fraction > 0.5 ? 1 : 0);
        char* at = text_;
        if (value < 0) // a negative zero is written without its sign, as Qt writes it
            *at++ = '-';
        at = std::to_chars(at, text_ + sizeof text_, units / 1000000).ptr;
        *at++ = '.';
        uint64_t decimals = units % 1000000;
        for (int i = 5; i >= 0; --i, decimals /= 10)
            at[i] = char('0' + decimals % 10);
        size_ = size_t(at + 6 - text_);
        return true;
    }

    char text_[32] = {};
    size_t size_ = 0;
    QByteArray other_;
};

// The six hexadecimal digits BBGGRR of a colour 0x00BBGGRR (the lowest six
// digits of any other value).
std::array<char, 6> ColorDigits(int32_t color)
{
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<char, 6> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = digits[(uint32_t(color) >> (4 * (out.size() - 1 - i))) & 0xF];
    return out;
}

const char* ReferTypeCode(int16_t coordType, int16_t jpCoordNo)
{
    if (coordType == 1)
        return "1";
    if (coordType == 2 && jpCoordNo != 0)
        return "2";
    return "3";
}

} // namespace

// Bytes go straight into the body's buffer, which doubles when full: a plan's
// document is appended in many short pieces.
void CPlaneXml::Grow(size_t bytes)
{
    body_.resize(std::max(body_.size() * 2, used_ + bytes + 4096));
}

inline void CPlaneXml::Put(std::string_view bytes)
{
    if (body_.size() - used_ < bytes.size())
        Grow(bytes.size());
    std::memcpy(body_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

template <size_t N>
inline void CPlaneXml::Put(const char (&text)[N])
{
    if (body_.size() - used_ < N - 1)
        Grow(N - 1);
    std::memcpy(body_.data() + used_, text, N - 1);
    used_ += N - 1;
}

template <size_t N>
inline void CPlaneXml::PutAttribute(const char (&lead)[N], std::string_view value)
{
    Put(lead);
    Put(value);
    Put("\"");
}

void CPlaneXml::SetMode(const QString& mode)
{
    Put("<hostApp");
    PutAttribute(" name=\"", "Tervix");
    scratch_.clear();
    AppendEscaped(scratch_, mode);
    PutAttribute(" mode=\"", View(scratch_));
    Put("/>");
}

void CPlaneXml::SetCenterPos(double lonX, double latY, int16_t jpRectNo, int16_t baseJpProjNo)
{
    Put("<centerPos");
    PutAttribute(" latY=\"", NumberText::Coordinate(latY).View());
    PutAttribute(" lonX=\"", NumberText::Coordinate(lonX).View());
    PutAttribute(" scaleRate=\"", "0.8129");
    PutAttribute(" level=\"", "12");
    PutAttribute(" gsiClass=\"", "0");
    PutAttribute(" jpRectNo=\"", NumberText(jpRectNo).View());
    PutAttribute(" baseJpProjNo=\"", NumberText(baseJpProjNo).View());
    Put("/>");
}

void CPlaneXml::AddPoint(const CItem& item, double lonX, double latY, int16_t coordType, int16_t jpCoordNo)
{
    // A plan holds many items of few kinds: each kind's name is converted once.
    QByteArray ownKindName;
    QByteArray& kindName = IsValidKind(item.Kind) ? kindNames_[size_t(item.Kind)] : ownKindName;
    if (kindName.isEmpty())
        AppendEscaped(kindName, item.KindName());
    scratch_.clear();
    AppendEscaped(scratch_, item.name);
    const std::string_view name = View(scratch_);

    Put("<parts");
    if (item.Kind == KindOther) {
        QByteArray partsName;
        AppendEscaped(partsName, GetOtherKindName(item.name));
        PutAttribute(" name=\"", View(partsName));
    } else {
        PutAttribute(" name=\"", View(kindName));
    }
    Put(" id=\"");
    Put(View(kindName));
    Put(name);
    Put("\"");
    PutAttribute(" shape=\"", NumberText(item.MarkTypeNo()).View());
    const std::array<char, 6> color = ColorDigits(item.MarkColor());
    PutAttribute(" color=\"", std::string_view(color.data(), color.size()));
    Put("><points><point");
    PutAttribute(" name=\"", name);
    PutAttribute(" latY=\"", NumberText::Coordinate(latY).View());
    PutAttribute(" lonX=\"", NumberText::Coordinate(lonX).View());
    PutAttribute(" jpRectNo=\"", NumberText(coordType == 2 ? jpCoordNo : 0).View());
    PutAttribute(" referType=\"", ReferTypeCode(coordType, jpCoordNo));
    PutAttribute(" visible=\"", "1");
    Put("/></points></parts>");
}

QByteArray CPlaneXml::ToBytes() const
{
    static constexpr std::string_view Head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<param>";
    static constexpr std::string_view Tail = "</param>\r\n";
    QByteArray bytes(qsizetype(Head.size() + used_ + Tail.size()), Qt::Uninitialized);
    char* out = bytes.data();
    out = std::copy(Head.begin(), Head.end(), out);
    out = std::copy_n(body_.data(), used_, out);
    std::copy(Tail.begin(), Tail.end(), out);
    return bytes;
}

bool CPlaneXml::Save(const QString& path, QString* errorText) const
{
    return SafeFile::WriteFileWhole(path, ToBytes(), errorText);
}

QString CPlaneXml::GetOtherKindName(const QString& itemName)
{
    const int32_t index = OtherModule::FindOtherGauge(itemName, true);
    if (index >= 0 && size_t(index) < OtherGauges.size() && !OtherGauges[size_t(index)].ValueName.isEmpty())
        return OtherGauges[size_t(index)].ValueName;
    return QString::fromUtf8(InstrumentKinds[KindOther].name);
}

QString CPlaneXml::FormatCoordinate(double value)
{
    // The view points into the number's own buffer: keep the number alive while it is read.
    const NumberText number = NumberText::Coordinate(value);
    const std::string_view text = number.View();
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString CPlaneXml::FormatColor(int32_t color)
{
    const std::array<char, 6> digits = ColorDigits(color);
    return QString::fromLatin1(digits.data(), qsizetype(digits.size()));
}

QString CPlaneXml::ReferType(int16_t coordType, int16_t jpCoordNo)
{
    return QString::fromLatin1(ReferTypeCode(coordType, jpCoordNo));
}
