/*
 * Keeps one optional descriptor per item kind in a single table, which Register fills, Find looks
 * up and ReadBody's callers use to reach a kind's reader.
 */
#include "files/KindRegistry.h"

#include "common/DataFileError.h"

#include <array>
#include <new>
#include <optional>

namespace {
// Built on the first call, so kinds can register themselves before main without depending on
// initialization order.
std::array<std::optional<KindDescriptor>, InstrumentKindCount>& Entries()
{
    static std::array<std::optional<KindDescriptor>, InstrumentKindCount> entries;
    return entries;
}
} // namespace

namespace KindRegistry {

const KindDescriptor* Find(int kind)
{
    if (!IsValidKind(kind) || !Entries()[kind])
        return nullptr;
    // Points into the table itself; removing the entry ends its use.
    return &*Entries()[kind];
}

void Register(int kind, KindDescriptor descriptor)
{
    if (!IsValidKind(kind))
        return;
    if (!descriptor.Read && !descriptor.Write)
        Entries()[kind].reset();
    else
        Entries()[kind] = std::move(descriptor);
}

void Reset()
{
    for (auto& entry : Entries())
        entry.reset();
}

bool ReadBody(const KindDescriptor& kind, BinaryReader& file, int32_t slot, const QString& version,
              const QString& path)
{
    try {
        return kind.Read(file, slot, version, path);
    } catch (const DataFileError&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace KindRegistry
