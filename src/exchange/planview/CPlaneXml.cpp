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

// Appends ` name="value"` of a value already in the file's bytes and escaped.
void AppendAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// A number's text for an attribute, made without allocating.
class NumberText {
public:
    explicit NumberText(int value) { size_ = size_t(std::to_chars(text_, text_ + sizeof text_, value).ptr - text_); }
    // Fixed six decimals as QString::number(value, 'f', 6) writes them (both
    // round exactly); empty for a missing value.
    static NumberText Coordinate(double value)
    {
        NumberText number;
        if (value == MissingValue)
            return number;
        // Qt writes a negative zero without its sign.
        if (value == 0)
            value = 0;
        // Coordinates are far below this; the rest, infinities and NaN go through Qt itself.
        if (std::abs(value) < 1e15) {
            const std::to_chars_result end =
                std::to_chars(number.text_, number.text_ + sizeof number.text_, value, std::chars_format::fixed, 6);
            if (end.ec == std::errc()) {
                number.size_ = size_t(end.ptr - number.text_);
                return number;
            }
        }
        number.other_ = QByteArray::number(value, 'f', 6);
        return number;
    }
    std::string_view View() const { return other_.isNull() ? std::string_view(text_, size_) : ::View(other_); }

private:
    NumberText() = default;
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

void CPlaneXml::SetMode(const QString& mode)
{
    body_ += "<hostApp";
    AppendAttribute(body_, "name", "Tervix");
    scratch_.clear();
    AppendEscaped(scratch_, mode);
    AppendAttribute(body_, "mode", View(scratch_));
    body_ += "/>";
}

void CPlaneXml::SetCenterPos(double lonX, double latY, int16_t jpRectNo, int16_t baseJpProjNo)
{
    body_ += "<centerPos";
    AppendAttribute(body_, "latY", NumberText::Coordinate(latY).View());
    AppendAttribute(body_, "lonX", NumberText::Coordinate(lonX).View());
    AppendAttribute(body_, "scaleRate", "0.8129");
    AppendAttribute(body_, "level", "12");
    AppendAttribute(body_, "gsiClass", "0");
    AppendAttribute(body_, "jpRectNo", NumberText(jpRectNo).View());
    AppendAttribute(body_, "baseJpProjNo", NumberText(baseJpProjNo).View());
    body_ += "/>";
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

    body_ += "<parts";
    if (item.Kind == KindOther) {
        QByteArray partsName;
        AppendEscaped(partsName, GetOtherKindName(item.name));
        AppendAttribute(body_, "name", View(partsName));
    } else {
        AppendAttribute(body_, "name", View(kindName));
    }
    body_ += " id=\"";
    body_ += View(kindName);
    body_ += name;
    body_ += '"';
    AppendAttribute(body_, "shape", NumberText(item.MarkTypeNo()).View());
    const std::array<char, 6> color = ColorDigits(item.MarkColor());
    AppendAttribute(body_, "color", std::string_view(color.data(), color.size()));
    body_ += "><points><point";
    AppendAttribute(body_, "name", name);
    AppendAttribute(body_, "latY", NumberText::Coordinate(latY).View());
    AppendAttribute(body_, "lonX", NumberText::Coordinate(lonX).View());
    AppendAttribute(body_, "jpRectNo", NumberText(coordType == 2 ? jpCoordNo : 0).View());
    AppendAttribute(body_, "referType", ReferTypeCode(coordType, jpCoordNo));
    AppendAttribute(body_, "visible", "1");
    body_ += "/></points></parts>";
}

QByteArray CPlaneXml::ToBytes() const
{
    static constexpr std::string_view Head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<param>";
    static constexpr std::string_view Tail = "</param>\r\n";
    QByteArray bytes(qsizetype(Head.size() + body_.size() + Tail.size()), Qt::Uninitialized);
    char* out = bytes.data();
    out = std::copy(Head.begin(), Head.end(), out);
    out = std::copy(body_.begin(), body_.end(), out);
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
    const std::string_view text = NumberText::Coordinate(value).View();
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
