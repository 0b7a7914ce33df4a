/*
 * Hands out, frees and finds the pool slots of the entry windows and opens a gauge's window,
 * building a new EntryWindowPool object for each call.
 */
#include "instruments/multilayer/StratumModule.h"

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "site/EntryWindowPool.h"

namespace {

// The windows name their gauge themselves; one asked for again only leaves
// the minimised or maximised state.
EntryWindowPool StratumWindowPool()
{
    return EntryWindowPool(EditFormKind::Stratum, StratumModule::WindowHooks.InfoName, EntryWindowRestore::ClearMinMax);
}

} // namespace

namespace StratumModule {

int32_t AllocStratumWindow()
{
    return StratumWindowPool().Alloc();
}

void FreeStratumWindow(int32_t slot)
{
    StratumWindowPool().Free(slot);
}

int32_t FindStratumWindow(const QString& name)
{
    return StratumWindowPool().Find(name);
}

void OpenStratumWindow(int32_t index)
{
    // The name count keeps out the spare record at the end of the table.
    if (index < 0 || index >= OpenGenba.Count(KindStratum) || size_t(index) >= StratumRecords.size())
        return;
    const QString name = StratumRecords[size_t(index)].Header.Name;
    EntryWindowPool::Creator create;
    // Captures the local name by reference, so the creator must not be kept beyond this call.
    // Without the hook it stays empty.
    if (WindowHooks.Create)
        create = [&name](int32_t slot) { return WindowHooks.Create(name, slot); };
    StratumWindowPool().Open(name, create);
}

} // namespace StratumModule
