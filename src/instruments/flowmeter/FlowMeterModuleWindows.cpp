#include "instruments/flowmeter/FlowMeterModule.h"

#include "files/GenbaRecord.h"
#include "site/EntryWindowPool.h"

namespace {

// The windows name their flow meter themselves; one asked for again only leaves
// the minimised or maximised state.
EntryWindowPool FlowMeterWindowPool()
{
    return EntryWindowPool(EditFormKind::FlowMeter, FlowMeterModule::WindowHooks.InfoName, EntryWindowRestore::ClearMinMax);
}

} // namespace

namespace FlowMeterModule {

int32_t AllocFlowMeterWindow()
{
    return FlowMeterWindowPool().Alloc();
}

void FreeFlowMeterWindow(int32_t slot)
{
    FlowMeterWindowPool().Free(slot);
}

int32_t FindFlowMeterWindow(const QString& name)
{
    return FlowMeterWindowPool().Find(name);
}

void OpenFlowMeterWindow(int32_t index)
{
    if (index < 0 || index >= OpenGenba.Count(KindFlowMeter) || size_t(index) >= FlowMeterTable.size())
        return;
    const QString name = FlowMeterTable[size_t(index)].Header.Name;
    EntryWindowPool::Creator create;
    if (WindowHooks.Create)
        create = [&name](int32_t slot) { return WindowHooks.Create(name, slot); };
    FlowMeterWindowPool().Open(name, create);
}

} // namespace FlowMeterModule
