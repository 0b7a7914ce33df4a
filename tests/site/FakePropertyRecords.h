/*
 * Stands in for the stored instrument data behind the property dialog. The constructor installs
 * the fake kind tables, wraps Find for the listed kinds and registers an accessor for them; the
 * destructor empties those accessors before it uninstalls the tables. Kind and slot together key
 * the maps, so slot 0 of two kinds stays two records. The registered callbacks hold `this`, so the
 * object must live as long as they can be called.
 */
#pragma once

// Instrument records for the property dialog, kept in memory over the fake
// kinds of tests/support/FakeKinds.h: the kind table gives slots and names,
// these keep each slot's properties. A record kept on disk (FakeKinds'
// `loaded` false) reads nothing until the kind's Find loads it. Records what
// is marked modified, shifted and refreshed.

#include "../support/FakeKinds.h"
#include "files/GenbaRecord.h"
#include "site/InstrumentPropertyAccess.h"

#include <map>
#include <utility>

class FakePropertyRecords {
public:
    static constexpr int Kinds[] = {KindWater, KindInclino, KindDist,      KindStratum,   KindTilt,     KindExpand,
                                    KindOther, KindGps,     KindClinoPole, KindAnchorLdm, KindFlowMeter};

    FakePropertyRecords()
    {
        FakeKinds::Install();
        for (int kind : Kinds) {
            KindDescriptor d = FakeKinds::Descriptor(kind);
            auto find = d.Find;
            // The kind's own Find runs first; the slot is then marked loaded if one was found and
            // a load was asked for. A lookup with `load` false does not set the flag here.
            d.Find = [find, kind](const QString& name, bool load) {
                const int32_t slot = find(name, load);
                if (slot >= 0 && load)
                    FakeKinds::Table(kind)[size_t(slot)].loaded = true;
                return slot;
            };
            KindRegistry::Register(kind, std::move(d));
            InstrumentPropertyAccess::Register(kind, Accessor(kind));
        }
    }
    ~FakePropertyRecords()
    {
        for (int kind : Kinds)
            InstrumentPropertyAccess::Register(kind, {});
        FakeKinds::Uninstall();
    }
    // A copy's destructor would empty the accessors while the first object is still in use, and
    // they would still point at the first object.
    FakePropertyRecords(const FakePropertyRecords&) = delete;
    FakePropertyRecords& operator=(const FakePropertyRecords&) = delete;

    // Lists an instrument in the open site; its slot.
    int32_t Add(int kind, InstrumentProperties properties, bool loaded = true)
    {
        const int32_t slot = KindRegistry::Find(kind)->New(properties.Header.Name);
        FakeKinds::Table(kind)[size_t(slot)].loaded = loaded;
        // Moved last, because New above still reads the name out of `properties`.
        records[{kind, slot}] = std::move(properties);
        return slot;
    }
    // An unknown key gets a default record through operator[], not an error.
    InstrumentProperties& At(int kind, int32_t slot) { return records[{kind, slot}]; }

    using Key = std::pair<int, int32_t>;
    std::map<Key, InstrumentProperties> records;
    std::map<Key, int> marked;
    std::map<Key, double> shifted;
    std::vector<std::pair<QString, QString>> refreshed; // old name, new name

private:
    InstrumentPropertyAccessor Accessor(int kind)
    {
        InstrumentPropertyAccessor access;
        access.Read = [this, kind](int32_t slot) -> std::optional<InstrumentProperties> {
            auto& table = FakeKinds::Table(kind);
            if (slot < 0 || size_t(slot) >= table.size() || !table[size_t(slot)].loaded)
                return std::nullopt;
            return records[{kind, slot}];
        };
        access.Store = [this, kind](int32_t slot, const InstrumentProperties& properties) {
            auto& table = FakeKinds::Table(kind);
            // Unlike Read, Store does not ask whether the slot is loaded.
            if (slot < 0 || size_t(slot) >= table.size())
                return false;
            // The table and the record hold the name separately, so a rename must reach both.
            table[size_t(slot)].name = properties.Header.Name;
            records[{kind, slot}] = properties;
            return true;
        };
        access.MarkModified = [this, kind](int32_t slot) {
            ++marked[{kind, slot}];
            OpenGenba.Changed = true;
        };
        // Shifts add up per slot: 0.5 followed by -0.2 leaves 0.3. For the other kinds
        // ShiftReadings is not set.
        if (kind == KindWater)
            access.ShiftReadings = [this](int32_t slot, double shift) { shifted[{KindWater, slot}] += shift; };
        access.RefreshWindow = [this](const QString& oldName, const InstrumentProperties& stored) {
            refreshed.emplace_back(oldName, stored.Header.Name);
        };
        return access;
    }
};
