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

namespace {

// Appends ` name="value"`, the value escaped as an XML attribute value
// (line breaks and tabs as character references, so a reader keeps them).
void AppendAttribute(QString& out, QLatin1StringView name, const QString& value)
{
    out += QLatin1Char(' ');
    out += name;
    out += QLatin1String("=\"");
    const auto special = [](QChar c) {
        return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\t' || c == u'\n' || c == u'\r';
    };
    if (std::none_of(value.begin(), value.end(), special)) {
        out += value;
        out += QLatin1Char('"');
        return;
    }
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\t': out += QLatin1String("&#9;"); break;
        case '\n': out += QLatin1String("&#10;"); break;
        case '\r': out += QLatin1String("&#13;"); break;
        default: out += c; break;
        }
    }
    out += QLatin1Char('"');
}

} // namespace

void CPlaneXml::SetMode(const QString& mode)
{
    body_ += QLatin1String("<hostApp");
    AppendAttribute(body_, QLatin1StringView("name"), QStringLiteral("Tervix"));
    AppendAttribute(body_, QLatin1StringView("mode"), mode);
    body_ += QLatin1String("/>");
}

void CPlaneXml::SetCenterPos(double lonX, double latY, int16_t jpRectNo, int16_t baseJpProjNo)
{
    body_ += QLatin1String("<centerPos");
    AppendAttribute(body_, QLatin1StringView("latY"), FormatCoordinate(latY));
    AppendAttribute(body_, QLatin1StringView("lonX"), FormatCoordinate(lonX));
    AppendAttribute(body_, QLatin1StringView("scaleRate"), QStringLiteral("0.8129"));
    AppendAttribute(body_, QLatin1StringView("level"), QStringLiteral("12"));
    AppendAttribute(body_, QLatin1StringView("gsiClass"), QStringLiteral("0"));
    AppendAttribute(body_, QLatin1StringView("jpRectNo"), QString::number(jpRectNo));
    AppendAttribute(body_, QLatin1StringView("baseJpProjNo"), QString::number(baseJpProjNo));
    body_ += QLatin1String("/>");
}

void CPlaneXml::AddPoint(const CItem& item, double lonX, double latY, int16_t coordType, int16_t jpCoordNo)
{
    const QString kindName = item.KindName();
    body_ += QLatin1String("<parts");
    AppendAttribute(body_, QLatin1StringView("name"), item.Kind == KindOther ? GetOtherKindName(item.name) : kindName);
    AppendAttribute(body_, QLatin1StringView("id"), kindName + item.name);
    AppendAttribute(body_, QLatin1StringView("shape"), QString::number(item.MarkTypeNo()));
    AppendAttribute(body_, QLatin1StringView("color"), FormatColor(item.MarkColor()));
    body_ += QLatin1String("><points><point");
    AppendAttribute(body_, QLatin1StringView("name"), item.name);
    AppendAttribute(body_, QLatin1StringView("latY"), FormatCoordinate(latY));
    AppendAttribute(body_, QLatin1StringView("lonX"), FormatCoordinate(lonX));
    AppendAttribute(body_, QLatin1StringView("jpRectNo"), QString::number(coordType == 2 ? jpCoordNo : 0));
    AppendAttribute(body_, QLatin1StringView("referType"), ReferType(coordType, jpCoordNo));
    AppendAttribute(body_, QLatin1StringView("visible"), QStringLiteral("1"));
    body_ += QLatin1String("/></points></parts>");
}

QByteArray CPlaneXml::ToBytes() const
{
    QByteArray bytes("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<param>");
    bytes.reserve(bytes.size() + body_.size() * 2 + 16);
    Cp932::AppendEncoded(body_, bytes);
    bytes.append("</param>\r\n");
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
    return value == MissingValue ? QString() : QString::number(value, 'f', 6);
}

QString CPlaneXml::FormatColor(int32_t color)
{
    return (QStringLiteral("000000") + QString::number(uint32_t(color), 16).toUpper()).right(6);
}

QString CPlaneXml::ReferType(int16_t coordType, int16_t jpCoordNo)
{
    if (coordType == 1)
        return QStringLiteral("1");
    if (coordType == 2 && jpCoordNo != 0)
        return QStringLiteral("2");
    return QStringLiteral("3");
}
