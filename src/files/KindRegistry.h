#pragma once

#include "files/InstrumentKind.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class BinaryReader;
class BinaryWriter;

// What the whole-site load and save, the references to other sites, the
// outside-program paths and deleting an item need of one item kind. Each instrument family fills
// its kind's entry when the program starts; a kind without an entry is not
// read, and its files are carried over untouched by every save.
//
// Slots are positions in the kind's table of records, parallel to the kind's
// name list in OpenGenba. The four weather kinds share one table (rain, snow
// depth, snow melt, temperature); their slots are positions in that table.
struct KindDescriptor {
    // Empties the kind's table.
    std::function<void()> Clear;
    // Sizes the table to `count` empty records, discarding what it held.
    std::function<void(int32_t count)> Resize;
    // Reads a record's body (the file positioned after its header) into `slot`.
    // With loading on demand the reader keeps only the instrument header and
    // the path. False when the body is unreadable.
    std::function<bool(BinaryReader& file, int32_t slot, const QString& version, const QString& path)> Read;
    // Writes the body of the record at `slot` in the layout of `version` and
    // clears its unsaved flag. False when the record cannot be written.
    std::function<bool(BinaryWriter& file, int32_t slot, const QString& version)> Write;
    // The slot of the item of that name, -1 when none; with `load` an item read
    // on demand is read now (-1 when that fails).
    std::function<int32_t(const QString& name, bool load)> Find;
    // Appends an empty record named `name` to the table and the name list; the slot.
    std::function<int32_t(const QString& name)> New;
    // Removes the record at `slot` and its name from OpenGenba; later ones move down.
    std::function<void(int32_t slot)> RemoveRow;
    // Exchanges the whole records at two slots (readings, unsaved flags and
    // paths included); the name list is the caller's. False, with nothing
    // exchanged, when a slot is outside the table.
    std::function<bool(int32_t slotA, int32_t slotB)> Swap;
    // Whether another item of the kind (not `ownSlot`) already has the name,
    // compared without regard to case; shows the kind's warning when it has.
    std::function<bool(const QString& name, int32_t ownSlot)> CheckNameUnique;
    // The unsaved flag: the record's data file must be written at the next save.
    std::function<bool(int32_t slot)> IsUnsaved;
    std::function<void(int32_t slot, bool unsaved)> SetUnsaved;
    // The file the record was last read from or written to.
    std::function<QString(int32_t slot)> DataPath;
    std::function<void(int32_t slot, const QString& path)> SetDataPath;
    // The name stored in the record itself (its instrument header).
    std::function<QString(int32_t slot)> RecordName;
    std::function<void(int32_t slot, const QString& name)> SetRecordName;
    // Depth instruments only: non-zero when the borehole's water level is kept
    // as a water-level item of the same name.
    std::function<int16_t(int32_t slot)> WaterObserve;
    // Water levels only: the borehole instrument that owns the water level
    // (1 inclinometer, 2 pipe strain gauge, 3 multi-layer gauge; 0 none).
    std::function<int16_t(int32_t slot)> OwnerKind;
    // Closes the open entry window of the item of that name, if there is one,
    // and frees its slot. False when the window refused to close: it stays
    // open in its slot. Unset for a kind without entry windows.
    std::function<bool(const QString& name)> UnloadWindow;
};

namespace KindRegistry {

// The kind's entry, or nullptr while the kind is not built. Weather kinds
// share one entry's table but each registers its own entry.
const KindDescriptor* Find(int kind);

// Fills (or replaces) the entry of a kind; an empty descriptor removes it.
void Register(int kind, KindDescriptor descriptor);

// Removes every entry (tests).
void Reset();

// The exchange that a kind's Swap makes on its table of records.
template <class Record>
bool SwapRecords(std::vector<Record>& table, int32_t slotA, int32_t slotB)
{
    const auto inTable = [&table](int32_t slot) { return slot >= 0 && size_t(slot) < table.size(); };
    if (!inTable(slotA) || !inTable(slotB))
        return false;
    std::swap(table[size_t(slotA)], table[size_t(slotB)]);
    return true;
}

// Reads a record's body with the kind's reader. False, never an exception,
// when the body is damaged or needs more memory than there is: one bad file
// must not end the program.
bool ReadBody(const KindDescriptor& kind, BinaryReader& file, int32_t slot, const QString& version,
              const QString& path);

} // namespace KindRegistry
