#include "instruments/flowmeter/FlowMeterModule.h"

#include "files/GenbaRecord.h"
#include "site/EditFormSlots.h"

#include <QWidget>

namespace {

std::vector<EditFormSlot>& FlowMeterWindowSlots()
{
    return EditFormSlots::Table(EditFormKind::FlowMeter);
}

} // namespace

namespace FlowMeterModule {

int32_t AllocFlowMeterWindow()
{
    auto& pool = FlowMeterWindowSlots();
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].Free) {
            pool[i].Free = false;
            return int32_t(i) + 1;
        }
    }
    pool.push_back(EditFormSlot{nullptr, false});
    return int32_t(pool.size());
}

void FreeFlowMeterWindow(int32_t slot)
{
    auto& pool = FlowMeterWindowSlots();
    if (slot >= 1 && size_t(slot) <= pool.size()) {
        pool[size_t(slot) - 1].Free = true;
        pool[size_t(slot) - 1].Window = nullptr;
    }
}

int32_t FindFlowMeterWindow(const QString& name)
{
    if (!WindowHooks.InfoName)
        return -1;
    const auto& pool = FlowMeterWindowSlots();
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i].Free && pool[i].Window && WindowHooks.InfoName(*pool[i].Window) == name)
            return int32_t(i) + 1;
    }
    return -1;
}

void OpenFlowMeterWindow(int32_t index)
{
    if (index < 0 || index >= OpenGenba.Count(KindFlowMeter) || size_t(index) >= FlowMeterTable.size())
        return;
    const QString name = FlowMeterTable[size_t(index)].Header.Name;
    const int32_t open = FindFlowMeterWindow(name);
    if (open > 0) {
        QWidget* window = FlowMeterWindowSlots()[size_t(open) - 1].Window;
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        window->raise();
        window->activateWindow();
        return;
    }
    if (!WindowHooks.Create)
        return;
    const int32_t slot = AllocFlowMeterWindow();
    QWidget* window = WindowHooks.Create(name, slot);
    if (!window) {
        FreeFlowMeterWindow(slot);
        return;
    }
    FlowMeterWindowSlots()[size_t(slot) - 1].Window = window;
    window->show();
}

} // namespace FlowMeterModule
