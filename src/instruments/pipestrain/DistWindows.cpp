/*
 * Hands each request for a pipe strain entry window to a pool that is built afresh from the same
 * three settings, so nothing is kept here between calls.
 */
#include "instruments/pipestrain/DistModule.h"

#include "site/EntryWindowPool.h"

namespace {

// Windows named in "InfoName", shown again when asked for once more.
EntryWindowPool DistWindowPool()
{
    return EntryWindowPool(EditFormKind::Dist, "InfoName", EntryWindowRestore::ShowNormal);
}

} // namespace

namespace DistModule {

int32_t AllocDistWindow()
{
    return DistWindowPool().Alloc();
}

int32_t FindDistWindow(const QString& name)
{
    return DistWindowPool().Find(name);
}

void OpenDistWindow(int32_t index)
{
    if (index < 0 || size_t(index) >= DistGauges.size())
        return;
    // The name is copied, so neither the pool nor the creator works on the table's own string
    // while a window is being made.
    const QString name = DistGauges[size_t(index)].Header.Name;
    EntryWindowPool::Creator create;
    // With no hook set, the pool is given an empty creator.
    if (CreateDistWindowHook)
        create = [&name](int32_t) { return CreateDistWindowHook(name); };
    DistWindowPool().Open(name, create);
}

void FreeDistWindow(int32_t slot)
{
    DistWindowPool().Free(slot);
}

} // namespace DistModule
