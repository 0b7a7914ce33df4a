/*
 * Forwards the inclinometer's entry-window calls to a pool object built anew for each call, so
 * this code keeps no state of its own between them.
 */
#include "instruments/inclinometer/store/InclinoModule.h"

#include "site/EntryWindowPool.h"

namespace {

// Windows named in "InfoName", shown again when asked for once more.
EntryWindowPool InclinoWindowPool()
{
    return EntryWindowPool(EditFormKind::Inclino, "InfoName", EntryWindowRestore::ShowNormal);
}

} // namespace

namespace InclinoModule {

int32_t AllocInclinoWindow()
{
    return InclinoWindowPool().Alloc();
}

int32_t FindInclinoWindow(const QString& name)
{
    return InclinoWindowPool().Find(name);
}

void OpenInclinoWindow(int32_t index)
{
    if (index < 0 || size_t(index) >= InclinoRecords.size())
        return;
    const QString name = InclinoRecords[size_t(index)].Header.Name;
    EntryWindowPool::Creator create;
    // The lambda holds name by reference, so create must not be kept beyond this call. With no
    // hook installed it stays empty and is passed on as such.
    if (CreateInclinoWindowHook)
        create = [&name](int32_t) { return CreateInclinoWindowHook(name); };
    InclinoWindowPool().Open(name, create);
}

void FreeInclinoWindow(int32_t slot)
{
    InclinoWindowPool().Free(slot);
}

} // namespace InclinoModule
