#include "instruments/multilayer/StratumModule.h"

#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "site/EditFormSlots.h"

#include <QWidget>

namespace {

std::vector<EditFormSlot>& StratumWindowSlots()
{
    return EditFormSlots::Table(EditFormKind::Stratum);
}

} // namespace

namespace StratumModule {

int32_t AllocStratumWindow()
{
    auto& pool = StratumWindowSlots();
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i].Free) {
            pool[i].Free = false;
            return int32_t(i) + 1;
        }
    }
    pool.push_back(EditFormSlot{nullptr, false});
    return int32_t(pool.size());
}

void FreeStratumWindow(int32_t slot)
{
    auto& pool = StratumWindowSlots();
    if (slot >= 1 && size_t(slot) <= pool.size()) {
        pool[size_t(slot) - 1].Free = true;
        pool[size_t(slot) - 1].Window = nullptr;
    }
}

int32_t FindStratumWindow(const QString& name)
{
    if (!WindowHooks.InfoName)
        return -1;
    const auto& pool = StratumWindowSlots();
    for (size_t i = 0; i < pool.size(); ++i) {
        if (!pool[i].Free && pool[i].Window && WindowHooks.InfoName(*pool[i].Window) == name)
            return int32_t(i) + 1;
    }
    return -1;
}

void OpenStratumWindow(int32_t index)
{
    if (index < 0 || index >= OpenGenba.Count(KindStratum) || size_t(index) >= StratumRecords.size())
        return;
    const QString name = StratumRecords[size_t(index)].Header.Name;
    const int32_t open = FindStratumWindow(name);
    if (open > 0) {
        QWidget* window = StratumWindowSlots()[size_t(open) - 1].Window;
        window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        window->raise();
        window->activateWindow();
        return;
    }
    if (!WindowHooks.Create)
        return;
    const int32_t slot = AllocStratumWindow();
    QWidget* window = WindowHooks.Create(name, slot);
    if (!window) {
        FreeStratumWindow(slot);
        return;
    }
    StratumWindowSlots()[size_t(slot) - 1].Window = window;
    window->show();
}

} // namespace StratumModule
