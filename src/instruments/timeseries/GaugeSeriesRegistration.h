/*
 * Wraps one record table in closures that address records by slot, the zero-based index into that
 * table. RegisterKind first hands a KindDescriptor to KindRegistry, then an ItemFieldAccess to
 * GenbaModule. The closures keep the table's address, so the table must outlive both
 * registrations, while its records may be resized or replaced freely. A slot without a record
 * gives a neutral result or does nothing.
 */
#pragma once

// Fills a time-series kind's entries of the whole-site load and save
// (KindRegistry) and of the site lookups (GenbaModule::SetItemFieldAccess)
// from its module's routines.

#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "instruments/timeseries/GaugeSeriesStore.h"
#include "instruments/timeseries/GaugeSeriesWindows.h"
#include "site/GridEditMenu.h"

namespace GaugeSeries {

// The module routines of one kind that the descriptor wraps.
template <class Record>
struct KindOps {
    std::vector<Record>* table;
    bool (*read)(BinaryReader&, Record&, const QString&, const QString&);
    bool (*write)(BinaryWriter&, int32_t, const QString&);
    int32_t (*find)(const QString&, bool);
    int32_t (*add)(const QString&);
    void (*removeRow)(int32_t);
    bool (*checkUnique)(const QString&, int32_t);
    // What a record sized by the site load is emptied with; nullptr leaves it
    // with zero values until its body is read.
    void (*clearSized)(Record&) = nullptr;
};

// The sign is tested before the cast, since -1 as size_t would be a huge index. With 3 records,
// slots 0 to 2 give a pointer and 3 gives nullptr. The pointer holds only until the table is next
// resized, so callers fetch it anew each time.
template <class Record>
Record* RecordAtSlot(std::vector<Record>* table, int32_t slot)
{
    return slot >= 0 && size_t(slot) < table->size() ? &(*table)[size_t(slot)] : nullptr;
}

template <class Record>
void RegisterKind(int kind, KindOps<Record> ops)
{
    using Fields = RecordFields<Record>;
    std::vector<Record>* table = ops.table;
    KindDescriptor d;
    d.Clear = [table] { table->clear(); };
    d.Resize = [table, clearSized = ops.clearSized](int32_t count) {
        Record empty{};
        if (clearSized)
            clearSized(empty);
        // Every slot gets a copy of the emptied record, so earlier contents are dropped even when
        // the count stays the same. A negative count gives an empty table.
        table->assign(size_t(std::max(count, 0)), empty);
    };
    d.Read = [table, read = ops.read](BinaryReader& file, int32_t slot, const QString& version, const QString& path) {
        Record* record = RecordAtSlot(table, slot);
        return record && read(file, *record, version, path);
    };
    d.Write = ops.write;
    d.Find = ops.find;
    d.New = ops.add;
    d.RemoveRow = ops.removeRow;
    // A kind without entry windows keeps the descriptor's default UnloadWindow.
    if (const std::optional<EditFormKind> pool = GridEditMenu::WindowKindOf(int16_t(kind))) {
        d.UnloadWindow = [pool = *pool](const QString& name) {
            return EditFormSlots::UnloadSlot(pool, GaugeSeriesWindows::Find(pool, name));
        };
    }
    d.Swap = [table](int32_t a, int32_t b) { return KindRegistry::SwapRecords(*table, a, b); };
    d.CheckNameUnique = ops.checkUnique;
    d.IsUnsaved = [table](int32_t slot) {
        const Record* record = RecordAtSlot(table, slot);
        return record && Fields::Unsaved(*record);
    };
    // Sets the unsaved flag alone; unlike KindTable::MarkModified it leaves the edited flag and
    // the site's changed state as they are.
    d.SetUnsaved = [table](int32_t slot, bool unsaved) {
        if (Record* record = RecordAtSlot(table, slot))
            Fields::Unsaved(*record) = unsaved;
    };
    d.DataPath = [table](int32_t slot) {
        const Record* record = RecordAtSlot(table, slot);
        return record ? Fields::DataPath(*record) : QString();
    };
    // In the tiltmeter design this is also the path EnsureLoaded reads from; the anchor-load
    // design keeps that one in DynaPath.
    d.SetDataPath = [table](int32_t slot, const QString& path) {
        if (Record* record = RecordAtSlot(table, slot))
            Fields::DataPath(*record) = path;
    };
    d.RecordName = [table](int32_t slot) {
        const Record* record = RecordAtSlot(table, slot);
        return record ? record->Header.Name : QString();
    };
    // Renames the record only; OpenGenba's name list is not touched here.
    d.SetRecordName = [table](int32_t slot, const QString& name) {
        if (Record* record = RecordAtSlot(table, slot))
            record->Header.Name = name;
    };
    KindRegistry::Register(kind, std::move(d));

    GenbaModule::ItemFieldAccess access;
    // -1 marks a missing record, as 0 can be a real interval.
    access.InputInterval = [table](int32_t slot) -> int32_t {
        const Record* record = RecordAtSlot(table, slot);
        return record ? int32_t(record->InpType) : -1;
    };
    access.DecimalDigits = [table](int32_t slot) -> int32_t {
        const Record* record = RecordAtSlot(table, slot);
        return record ? record->Header.DecimalDigits : 0;
    };
    access.Position = [table](int32_t slot) {
        const Record* record = RecordAtSlot(table, slot);
        return record ? record->Header.Position : InstPosition{};
    };
    // Loads nothing: a record counting 500 readings with none in memory yields an empty list.
    // Undated readings stay in as NoDate, so entry i belongs to reading i.
    access.ReadingDates = [table](int32_t slot) {
        std::vector<double> dates;
        if (const Record* record = RecordAtSlot(table, slot)) {
            dates.reserve(size_t(HeldCount(*record)));
            for (int32_t i = 0; i < HeldCount(*record); ++i)
                dates.push_back(DateAt(*record, i));
        }
        return dates;
    };
    GenbaModule::SetItemFieldAccess(kind, std::move(access));
}

} // namespace GaugeSeries
