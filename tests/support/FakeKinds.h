#pragma once

// Stand-in item kinds for the whole-site load and save tests: each registered
// kind keeps a table of small records whose body is the record's name, a
// water-link flag and a payload. The four weather kinds share one table, as the
// real weather kinds do. Header-only so that the tests and benchmarks of every
// folder above files/ can use it.

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "platform/MessageBoxes.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <new>
#include <vector>

namespace FakeKinds {

struct Record {
    QString name;
    QByteArray payload;
    int16_t waterObserve = 0;
    int16_t ownerKind = 0;
    bool unsaved = false;
    QString path;
    bool loaded = true;
};

struct State {
    // One table per kind code; the weather kinds all use the rain table.
    std::array<std::vector<Record>, InstrumentKindCount> tables;
    int readCalls = 0;
    int writeCalls = 0;
    // A payload starting with this text makes the writer fail (a full disk).
    QByteArray failWritesOf = "FAIL-WRITE";
    // A payload starting with this text makes the reader run out of memory.
    QByteArray exhaustMemoryOf = "EXHAUST-MEMORY";
};

inline State& Data()
{
    static State state;
    return state;
}

inline int TableOf(int kind) { return IsWeatherKind(kind) ? int(KindRain) : kind; }
inline std::vector<Record>& Table(int kind) { return Data().tables[TableOf(kind)]; }

// The body written after the data-file header.
inline QByteArray Body(const QString& name, const QByteArray& payload, int16_t waterObserve = 0,
                       int16_t ownerKind = 0)
{
    BinaryWriter writer;
    writer.WriteLengthString(name);
    writer.WriteInt16(waterObserve);
    writer.WriteInt16(ownerKind);
    writer.WriteInt32(int32_t(payload.size()));
    writer.WriteBytes(payload);
    return writer.TakeData();
}

inline KindDescriptor Descriptor(int kind)
{
    KindDescriptor d;
    d.Clear = [kind] { Table(kind).clear(); };
    d.Resize = [kind](int32_t count) {
        auto& table = Table(kind);
        table.clear();
        table.resize(count > 0 ? size_t(count) : 0);
    };
    d.Read = [kind](BinaryReader& file, int32_t slot, const QString&, const QString& path) {
        ++Data().readCalls;
        auto& table = Table(kind);
        if (slot < 0 || size_t(slot) >= table.size())
            return false;
        try {
            Record record;
            record.name = file.ReadLengthString();
            record.waterObserve = file.ReadInt16();
            record.ownerKind = file.ReadInt16();
            const int32_t size = file.ReadInt32();
            file.CheckCount(size, 1);
            record.payload = file.ReadBytes(size);
            if (record.payload.startsWith(Data().exhaustMemoryOf))
                throw std::bad_alloc();
            record.path = path;
            table[size_t(slot)] = record;
            return true;
        } catch (const DataFileError&) {
            return false;
        }
    };
    d.Write = [kind](BinaryWriter& file, int32_t slot, const QString&) {
        ++Data().writeCalls;
        auto& record = Table(kind).at(size_t(slot));
        if (record.payload.startsWith(Data().failWritesOf))
            return false;
        file.WriteBytes(Body(record.name, record.payload, record.waterObserve, record.ownerKind));
        record.unsaved = false;
        return true;
    };
    d.Find = [kind](const QString& name, bool) -> int32_t {
        const auto& table = Table(kind);
        const int32_t base = OpenGenba.WeatherBase(kind);
        for (int32_t i = 0; i < OpenGenba.Count(kind); ++i)
            if (size_t(base + i) < table.size() && table[size_t(base + i)].name == name)
                return base + i;
        return -1;
    };
    d.New = [kind](const QString& name) -> int32_t {
        const int32_t slot = OpenGenba.WeatherBase(kind) + OpenGenba.Count(kind);
        auto& table = Table(kind);
        if (size_t(slot) > table.size())
            table.resize(size_t(slot));
        Record record;
        record.name = name;
        table.insert(table.begin() + slot, record);
        OpenGenba.NameList[kind].append(name);
        return slot;
    };
    d.RemoveRow = [kind](int32_t slot) {
        auto& table = Table(kind);
        const int32_t position = slot - OpenGenba.WeatherBase(kind);
        if (position >= 0 && position < OpenGenba.Count(kind))
            OpenGenba.NameList[kind].removeAt(position);
        if (slot >= 0 && size_t(slot) < table.size())
            table.erase(table.begin() + slot);
    };
    d.Swap = [kind](int32_t a, int32_t b) { return KindRegistry::SwapRecords(Table(kind), a, b); };
    d.CheckNameUnique = [kind](const QString& name, int32_t ownSlot) {
        const auto& table = Table(kind);
        const int32_t base = OpenGenba.WeatherBase(kind);
        for (int32_t i = 0; i < OpenGenba.Count(kind); ++i) {
            const int32_t slot = base + i;
            if (slot != ownSlot && size_t(slot) < table.size() &&
                table[size_t(slot)].name.compare(name, Qt::CaseInsensitive) == 0) {
                MessageBoxes::Show(nullptr, QStringLiteral("この呼称はすでに存在するので使用できません。"),
                                   MessageBoxes::Icon::Warning);
                return true;
            }
        }
        return false;
    };
    d.IsUnsaved = [kind](int32_t slot) { return Table(kind).at(size_t(slot)).unsaved; };
    d.SetUnsaved = [kind](int32_t slot, bool unsaved) { Table(kind).at(size_t(slot)).unsaved = unsaved; };
    d.DataPath = [kind](int32_t slot) { return Table(kind).at(size_t(slot)).path; };
    d.SetDataPath = [kind](int32_t slot, const QString& path) { Table(kind).at(size_t(slot)).path = path; };
    d.RecordName = [kind](int32_t slot) { return Table(kind).at(size_t(slot)).name; };
    d.SetRecordName = [kind](int32_t slot, const QString& name) { Table(kind).at(size_t(slot)).name = name; };
    d.WaterObserve = [kind](int32_t slot) { return Table(kind).at(size_t(slot)).waterObserve; };
    d.OwnerKind = [kind](int32_t slot) { return Table(kind).at(size_t(slot)).ownerKind; };
    return d;
}

// Registers the fake kinds (all instrument and weather kinds when `kinds` is empty).
inline void Install(std::vector<int> kinds = {})
{
    if (kinds.empty())
        kinds = {KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, KindOther, KindRain,
                 KindSnow, KindMeltSnow, KindTemperat, KindGps, KindClinoPole, KindAnchorLdm, KindFlowMeter};
    Data() = State{};
    for (int kind : kinds)
        KindRegistry::Register(kind, Descriptor(kind));
}

inline void Uninstall()
{
    KindRegistry::Reset();
    Data() = State{};
}

} // namespace FakeKinds
