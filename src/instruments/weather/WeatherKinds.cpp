#include "instruments/weather/WeatherKinds.h"

#include "common/DataFileError.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"

#include <algorithm>

namespace {

using WeatherModule::WeatherRecords;

bool InKindBlock(int kind, int32_t slot)
{
    const int32_t position = slot - OpenGenba.WeatherBase(kind);
    return position >= 0 && position < OpenGenba.Count(kind) && size_t(slot) < WeatherRecords.size();
}

WeatherGaugeRecord* GaugeAt(int32_t slot)
{
    return slot >= 0 && size_t(slot) < WeatherRecords.size() ? &WeatherRecords[size_t(slot)] : nullptr;
}

KindDescriptor WeatherDescriptor(int kind)
{
    KindDescriptor d;
    d.Clear = [] { WeatherRecords.clear(); };
    d.Resize = [](int32_t count) {
        WeatherRecords.clear();
        WeatherRecords.resize(count > 0 ? size_t(count) : 0);
    };
    d.Read = [kind](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        if (!InKindBlock(kind, slot))
            return false;
        WeatherGaugeRecord record;
        if (!WeatherModule::ReadWeatherRecord(file, record, version, path, KindDataSignature(kind)))
            return false;
        // The kind is the list the gauge is registered in, whatever the file says.
        record.KindText = WetModule::WeatherKindText(kind);
        record.DataPath = path;
        WeatherRecords[size_t(slot)] = std::move(record);
        return true;
    };
    d.Write = [kind](BinaryWriter& file, int32_t slot, const QString& version) {
        if (!InKindBlock(kind, slot) || !WeatherModule::EnsureWeatherLoaded(slot))
            return false;
        WeatherRecords[size_t(slot)].KindText = WetModule::WeatherKindText(kind);
        try {
            WeatherModule::WriteWeatherRecord(file, slot, version);
        } catch (const DataFileError&) {
            return false;
        }
        return true;
    };
    d.Find = [kind](const QString& name, bool load) { return WeatherModule::FindWeatherGauge(kind, name, load); };
    d.New = [kind](const QString& name) { return WeatherModule::NewGaugeOfKind(kind, name); };
    d.RemoveRow = [kind](int32_t slot) { WeatherModule::RemoveRowOfKind(kind, slot); };
    // One table for the four kinds: a gauge may only change places within its own kind.
    d.Swap = [kind](int32_t a, int32_t b) {
        return InKindBlock(kind, a) && InKindBlock(kind, b) && KindRegistry::SwapRecords(WeatherRecords, a, b);
    };
    d.CheckNameUnique = [kind](const QString& name, int32_t ownSlot) {
        return WeatherModule::CheckWeatherNameUnique(kind, name, ownSlot);
    };
    d.IsUnsaved = [](int32_t slot) {
        const WeatherGaugeRecord* gauge = GaugeAt(slot);
        return gauge && gauge->Unsaved;
    };
    d.SetUnsaved = [](int32_t slot, bool unsaved) {
        if (WeatherGaugeRecord* gauge = GaugeAt(slot))
            gauge->Unsaved = unsaved;
    };
    d.DataPath = [](int32_t slot) {
        const WeatherGaugeRecord* gauge = GaugeAt(slot);
        return gauge ? gauge->DataPath : QString();
    };
    d.SetDataPath = [](int32_t slot, const QString& path) {
        if (WeatherGaugeRecord* gauge = GaugeAt(slot))
            gauge->DataPath = path;
    };
    d.RecordName = [](int32_t slot) {
        const WeatherGaugeRecord* gauge = GaugeAt(slot);
        return gauge ? gauge->Name : QString();
    };
    d.SetRecordName = [](int32_t slot, const QString& name) {
        if (WeatherGaugeRecord* gauge = GaugeAt(slot))
            gauge->Name = name;
    };
    return d;
}

} // namespace

void RegisterWeatherKinds()
{
    for (int kind : {KindRain, KindSnow, KindMeltSnow, KindTemperat}) {
        KindRegistry::Register(kind, WeatherDescriptor(kind));
        GenbaModule::ItemFieldAccess access;
        access.InputInterval = [](int32_t slot) {
            const WeatherGaugeRecord* gauge = GaugeAt(slot);
            return gauge ? int32_t(gauge->InputInterval) : int32_t(IntervalDay);
        };
        access.DecimalDigits = [](int32_t slot) {
            const WeatherGaugeRecord* gauge = GaugeAt(slot);
            return gauge ? int32_t(gauge->DecDigits) : 0;
        };
        access.Position = [](int32_t slot) {
            const WeatherGaugeRecord* gauge = GaugeAt(slot);
            return gauge ? gauge->Position : InstPosition{};
        };
        access.ReadingDates = [](int32_t slot) {
            std::vector<double> dates;
            if (const WeatherGaugeRecord* record = GaugeAt(slot)) {
                const size_t held = std::min(size_t(std::max(record->PointCount, 0)), record->Points.size());
                for (size_t i = 0; i < held; ++i)
                    dates.push_back(record->Points[i].date);
            }
            return dates;
        };
        GenbaModule::SetItemFieldAccess(kind, std::move(access));
    }
}
