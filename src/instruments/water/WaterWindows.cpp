/*
 * Ties the water-level entry windows to the shared EntryWindowPool, which is addressed through a
 * pool object built anew for each call with the same settings.
 */
#include "instruments/water/WaterModule.h"

#include "site/EntryWindowPool.h"

namespace {

// Windows named in "InfoName", shown again when asked for once more.
EntryWindowPool WaterWindowPool()
{
    return EntryWindowPool(EditFormKind::Water, "InfoName", EntryWindowRestore::ShowNormal);
}

} // namespace

namespace WaterModule {

int32_t AllocWaterWindow()
{
    return WaterWindowPool().Alloc();
}

int32_t FindWaterWindow(const QString& name)
{
    return WaterWindowPool().Find(name);
}

void OpenWaterWindow(int32_t index)
{
    if (index < 0 || size_t(index) >= WaterRecords.size())
        return;
    // A copy, so the name captured below does not depend on the record staying in place while the
    // window opens.
    const QString name = WaterRecords[size_t(index)].Header.Name;
    EntryWindowPool::Creator create;
    if (CreateWaterWindowHook)
        create = [&name](int32_t slot) { return CreateWaterWindowHook(name, slot); };
    WaterWindowPool().Open(name, create);
}

void FreeWaterWindow(int32_t slot)
{
    WaterWindowPool().Free(slot);
}

} // namespace WaterModule
