#include "instruments/water/WaterModule.h"

#include "site/EditFormSlots.h"

#include <QWidget>

namespace {

std::vector<EditFormSlot>& WaterSlots()
{
    return EditFormSlots::Table(EditFormKind::Water);
}

} // namespace

namespace WaterModule {

int32_t AllocWaterWindow()
{
    auto& table = WaterSlots();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].Free) {
            table[i].Free = false;
            return int32_t(i + 1);
        }
    }
    table.push_back(EditFormSlot{nullptr, false});
    return int32_t(table.size());
}

int32_t FindWaterWindow(const QString& name)
{
    const auto& table = WaterSlots();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i].Free && table[i].Window &&
            table[i].Window->property("InfoName").toString() == name)
            return int32_t(i + 1);
    }
    return -1;
}

void OpenWaterWindow(int32_t index)
{
    if (index < 0 || size_t(index) >= WaterRecords.size())
        return;
    const QString name = WaterRecords[size_t(index)].Header.Name;
    const int32_t found = FindWaterWindow(name);
    if (found >= 0) {
        QWidget* window = WaterSlots()[size_t(found - 1)].Window;
        window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }
    if (!CreateWaterWindowHook)
        return;
    const int32_t slot = AllocWaterWindow();
    QWidget* window = CreateWaterWindowHook(name);
    if (!window) {
        FreeWaterWindow(slot);
        return;
    }
    window->setProperty("InfoName", name);
    window->setProperty("Tag", QString::number(slot));
    WaterSlots()[size_t(slot - 1)].Window = window;
    window->show();
}

void FreeWaterWindow(int32_t slot)
{
    auto& table = WaterSlots();
    if (slot < 1 || size_t(slot) > table.size())
        return;
    table[size_t(slot - 1)].Free = true;
    table[size_t(slot - 1)].Window = nullptr;
}

} // namespace WaterModule
