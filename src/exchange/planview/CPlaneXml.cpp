#include "exchange/planview/CPlaneXml.h"

#include "common/Values.h"
#include "files/CItem.h"
#include "files/InstrumentKind.h"
#include "files/SafeFile.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/OtherModule.h"
#include "platform/Cp932.h"

#include <QXmlStreamWriter>

namespace {

void WriteAttributes(QXmlStreamWriter& xml, const std::vector<std::pair<QString, QString>>& attributes)
{
    for (const auto& [name, value] : attributes)
        xml.writeAttribute(name, value);
}

} // namespace

void CPlaneXml::SetMode(const QString& mode)
{
    children_.push_back({QStringLiteral("hostApp"), {{"name", "Tervix"}, {"mode", mode}}, {}});
}

void CPlaneXml::SetCenterPos(double lonX, double latY, int16_t jpRectNo, int16_t baseJpProjNo)
{
    children_.push_back({QStringLiteral("centerPos"),
                         {{"latY", FormatCoordinate(latY)},
                          {"lonX", FormatCoordinate(lonX)},
                          {"scaleRate", "0.8129"},
                          {"level", "12"},
                          {"gsiClass", "0"},
                          {"jpRectNo", QString::number(jpRectNo)},
                          {"baseJpProjNo", QString::number(baseJpProjNo)}},
                         {}});
}

void CPlaneXml::AddPoint(const CItem& item, double lonX, double latY, int16_t coordType, int16_t jpCoordNo)
{
    const QString kindName = item.KindName();
    Element parts{QStringLiteral("parts"),
                  {{"name", item.Kind == KindOther ? GetOtherKindName(item.name) : kindName},
                   {"id", kindName + item.name},
                   {"shape", QString::number(item.MarkTypeNo())},
                   {"color", FormatColor(item.MarkColor())}},
                  {{"name", item.name},
                   {"latY", FormatCoordinate(latY)},
                   {"lonX", FormatCoordinate(lonX)},
                   {"jpRectNo", QString::number(coordType == 2 ? jpCoordNo : 0)},
                   {"referType", ReferType(coordType, jpCoordNo)},
                   {"visible", "1"}}};
    children_.push_back(std::move(parts));
}

QByteArray CPlaneXml::ToBytes() const
{
    QString body;
    QXmlStreamWriter xml(&body);
    xml.writeStartElement(QStringLiteral("param"));
    for (const Element& child : children_) {
        xml.writeStartElement(child.name);
        WriteAttributes(xml, child.attributes);
        if (child.name == QLatin1String("parts")) {
            xml.writeStartElement(QStringLiteral("points"));
            xml.writeStartElement(QStringLiteral("point"));
            WriteAttributes(xml, child.point);
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    QByteArray bytes("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n");
    Cp932::AppendEncoded(body, bytes);
    bytes.append("\r\n");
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
