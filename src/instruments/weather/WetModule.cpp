#include "instruments/weather/WetModule.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "files/CGenbaItem.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<const char*, 4> WeatherKindTexts = {"降水量", "積雪量", "融雪量", "気温"};

bool HeaderHoldsFractions(const QString& version) { return version >= QLatin1String("2.30.000"); }
bool HeaderHoldsPlaneXY(const QString& version) { return version >= QLatin1String("5.98.000"); }

// Swaps the gauge at `position` of its kind with the one `step` places away;
// the name now at `position`, or `name` when nothing moved.
QString SwapWithinKind(int kind, const QString& name, int step)
{
    if (!IsWeatherKind(kind))
        return name;
    const int32_t index = WeatherModule::FindWeatherGauge(kind, name, true);
    if (index < 0)
        return name;
    const int32_t base = OpenGenba.WeatherBase(kind);
    const int32_t position = index - base;
    const int32_t other = position + step;
    if (other < 0 || other >= OpenGenba.Count(kind) || size_t(index + step) >= WeatherModule::WeatherRecords.size())
        return name;
    auto& records = WeatherModule::WeatherRecords;
    std::swap(records[size_t(index)], records[size_t(index + step)]);
    OpenGenba.NameList[kind].swapItemsAt(position, other);
    return OpenGenba.NameList[kind].at(position);
}

} // namespace

namespace WetModule {

QString WeatherKindText(int kind)
{
    return IsWeatherKind(kind) ? QString::fromUtf8(WeatherKindTexts[size_t(kind - KindRain)]) : QString();
}

int WeatherKindFromText(const QString& text)
{
    for (int kind = KindRain; kind <= KindTemperat; ++kind)
        if (text == WeatherKindText(kind))
            return kind;
    return 0;
}

void NewWeatherGauge(int kind, const QString& name)
{
    WeatherModule::NewGaugeOfKind(kind, name);
}

bool DeleteWeatherGauge(int kind, const QString& name)
{
    if (!IsWeatherKind(kind))
        return false;
    const QString question = QStringLiteral("「") + name + QStringLiteral("」を現場から削除します。よろしいですか？");
    if (MessageBoxes::Show(nullptr, question, MessageBoxes::Icon::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                           QMessageBox::Cancel) != QMessageBox::Ok)
        return false;
    // A gauge that was not removed stays listed: the tree and the pending
    // deletions are left alone and the caller does not mark the site changed.
    if (!WeatherModule::RemoveGaugeOfKind(kind, name))
        return false;
    if (GaugeDeletedHook)
        GaugeDeletedHook(kind, name);
    PendingDeletions::Current().EnterDeleteItem(kind, name);
    return true;
}

QString MoveWeatherUp(int kind, const QString& name)
{
    return SwapWithinKind(kind, name, -1);
}

QString MoveWeatherDown(int kind, const QString& name)
{
    return SwapWithinKind(kind, name, +1);
}

void ClearWeatherHeader(WeatherGaugeRecord& record)
{
    record.Name.clear();
    record.PointName.clear();
    record.Remarks.clear();
    GenbaModule::ClearInstPosition(record.Position);
}

void ReadWeatherHeader(BinaryReader& file, WeatherGaugeRecord& record, const QString& version)
{
    record.Name = file.ReadLengthString();
    record.PointName = file.ReadLengthString();
    InstPosition& pos = record.Position;
    pos.CoordType = file.ReadInt16();
    pos.Elevation = file.ReadDouble();
    pos.X = file.ReadDouble();
    pos.Y = file.ReadDouble();
    for (InstAngle* angle : {&pos.Latitude, &pos.Longitude}) {
        angle->Degrees = file.ReadInt16();
        angle->Minutes = file.ReadInt16();
        angle->Seconds = file.ReadInt16();
    }
    const bool fractions = HeaderHoldsFractions(version);
    pos.Latitude.Fraction = fractions ? file.ReadInt16() : int16_t(0);
    pos.Longitude.Fraction = fractions ? file.ReadInt16() : int16_t(0);
    const bool plane = HeaderHoldsPlaneXY(version);
    pos.PlaneX = plane ? file.ReadDouble() : MissingValue;
    pos.PlaneY = plane ? file.ReadDouble() : MissingValue;
    record.Remarks = file.ReadLengthString();
}

void WriteWeatherHeader(BinaryWriter& file, const WeatherGaugeRecord& record, const QString& version)
{
    file.WriteLengthString(record.Name);
    file.WriteLengthString(record.PointName);
    const InstPosition& pos = record.Position;
    file.WriteInt16(pos.CoordType);
    file.WriteDouble(pos.Elevation);
    file.WriteDouble(pos.X);
    file.WriteDouble(pos.Y);
    for (const InstAngle* angle : {&pos.Latitude, &pos.Longitude}) {
        file.WriteInt16(angle->Degrees);
        file.WriteInt16(angle->Minutes);
        file.WriteInt16(angle->Seconds);
    }
    if (HeaderHoldsFractions(version)) {
        file.WriteInt16(pos.Latitude.Fraction);
        file.WriteInt16(pos.Longitude.Fraction);
    }
    if (HeaderHoldsPlaneXY(version)) {
        file.WriteDouble(pos.PlaneX);
        file.WriteDouble(pos.PlaneY);
    }
    file.WriteLengthString(record.Remarks);
}

} // namespace WetModule
