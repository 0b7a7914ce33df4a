#include "instruments/pipestrain/DistModule.h"

#include "site/EditFormSlots.h"

#include <QWidget>

namespace {

std::vector<EditFormSlot>& DistSlots()
{
    return EditFormSlots::Table(EditFormKind::Dist);
}

} // namespace

namespace DistModule {

int32_t AllocDistWindow()
{
    auto& table = DistSlots();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].Free) {
            table[i].Free = false;
            return int32_t(i + 1);
        }
    }
    table.push_back(EditFormSlot{nullptr, false});
    return int32_t(table.size());
}

int32_t FindDistWindow(const QString& name)
{
    const auto& table = DistSlots();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i].Free && table[i].Window && table[i].Window->property("InfoName").toString() == name)
            return int32_t(i + 1);
    }
    return -1;
}

void OpenDistWindow(int32_t index)
{
    if (index < 0 || size_t(index) >= DistGauges.size())
        return;
    const QString name = DistGauges[size_t(index)].Header.Name;
    const int32_t found = FindDistWindow(name);
    if (found >= 0) {
        QWidget* window = DistSlots()[size_t(found - 1)].Window;
        window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }
    if (!CreateDistWindowHook)
        return;
    const int32_t slot = AllocDistWindow();
    QWidget* window = CreateDistWindowHook(name);
    if (!window) {
        FreeDistWindow(slot);
        return;
    }
    window->setProperty("InfoName", name);
    window->setProperty("Tag", QString::number(slot));
    DistSlots()[size_t(slot - 1)].Window = window;
    window->show();
}

void FreeDistWindow(int32_t slot)
{
    auto& table = DistSlots();
    if (slot < 1 || size_t(slot) > table.size())
        return;
    table[size_t(slot - 1)].Free = true;
    table[size_t(slot - 1)].Window = nullptr;
}

} // namespace DistModule
