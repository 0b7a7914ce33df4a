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

// Appends ` name="value"` of a value already in the file's bytes and escaped.
void AppendAttribute(QByteArray& out, QByteArrayView name, QByteArrayView value)
{
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

// Appends ` name="value"` of a text, converted and escaped.
void AppendTextAttribute(QByteArray& out, QByteArrayView name, const QString& value)
{
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value);
    out += '"';
}

QByteArray CoordinateBytes(double value)
{
    return value == MissingValue ? QByteArray() : QByteArray::number(value, 'f', 6);
}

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
    AppendAttribute(body_, "name", QByteArrayView("Tervix"));
    AppendTextAttribute(body_, "mode", mode);
    body_ += "/>";
}

void CPlaneXml::SetCenterPos(double lonX, double latY, int16_t jpRectNo, int16_t baseJpProjNo)
{
    body_ += "<centerPos";
    AppendAttribute(body_, "latY", CoordinateBytes(latY));
    AppendAttribute(body_, "lonX", CoordinateBytes(lonX));
    AppendAttribute(body_, "scaleRate", QByteArrayView("0.8129"));
    AppendAttribute(body_, "level", QByteArrayView("12"));
    AppendAttribute(body_, "gsiClass", QByteArrayView("0"));
    AppendAttribute(body_, "jpRectNo", QByteArray::number(jpRectNo));
    AppendAttribute(body_, "baseJpProjNo", QByteArray::number(baseJpProjNo));
    body_ += "/>";
}

void CPlaneXml::AddPoint(const CItem& item, double lonX, double latY, int16_t coordType, int16_t jpCoordNo)
{
    // A plan holds many items of few kinds: each kind's name is converted once.
    QByteArray ownKindName;
    const bool cached = IsValidKind(item.Kind);
    QByteArray& kindName = cached ? kindNames_[size_t(item.Kind)] : ownKindName;
    if (kindName.isEmpty())
        AppendEscaped(kindName, item.KindName());
    QByteArray& name = itemName_;
    name.clear();
    AppendEscaped(name, item.name);

    body_ += "<parts";
    if (item.Kind == KindOther)
        AppendTextAttribute(body_, "name", GetOtherKindName(item.name));
    else
        AppendAttribute(body_, "name", kindName);
    body_ += " id=\"";
    body_ += kindName;
    body_ += name;
    body_ += '"';
    AppendAttribute(body_, "shape", QByteArray::number(item.MarkTypeNo()));
    const std::array<char, 6> color = ColorDigits(item.MarkColor());
    AppendAttribute(body_, "color", QByteArrayView(color.data(), qsizetype(color.size())));
    body_ += "><points><point";
    AppendAttribute(body_, "name", name);
    AppendAttribute(body_, "latY", CoordinateBytes(latY));
    AppendAttribute(body_, "lonX", CoordinateBytes(lonX));
    AppendAttribute(body_, "jpRectNo", QByteArray::number(coordType == 2 ? jpCoordNo : 0));
    AppendAttribute(body_, "referType", QByteArrayView(ReferTypeCode(coordType, jpCoordNo)));
    AppendAttribute(body_, "visible", QByteArrayView("1"));
    body_ += "/></points></parts>";
}

QByteArray CPlaneXml::ToBytes() const
{
    static constexpr QByteArrayView Head("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<param>");
    static constexpr QByteArrayView Tail("</param>\r\n");
    QByteArray bytes;
    bytes.reserve(Head.size() + body_.size() + Tail.size());
    bytes += Head;
    bytes += body_;
    bytes += Tail;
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
    return QString::fromLatin1(CoordinateBytes(value));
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
