#include "instruments/inclinometer/store/InclinoModule.h"

#include "site/EditFormSlots.h"

#include <QWidget>

namespace {

std::vector<EditFormSlot>& InclinoSlots()
{
    return EditFormSlots::Table(EditFormKind::Inclino);
}

} // namespace

namespace InclinoModule {

int32_t AllocInclinoWindow()
{
    auto& table = InclinoSlots();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].Free) {
            table[i].Free = false;
            return int32_t(i + 1);
        }
    }
    table.push_back(EditFormSlot{nullptr, false});
    return int32_t(table.size());
}

int32_t FindInclinoWindow(const QString& name)
{
    const auto& table = InclinoSlots();
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i].Free && table[i].Window && table[i].Window->property("InfoName").toString() == name)
            return int32_t(i + 1);
    }
    return -1;
}

void OpenInclinoWindow(int32_t index)
{
    if (index < 0 || size_t(index) >= InclinoRecords.size())
        return;
    const QString name = InclinoRecords[size_t(index)].Header.Name;
    const int32_t found = FindInclinoWindow(name);
    if (found >= 0) {
        QWidget* window = InclinoSlots()[size_t(found - 1)].Window;
        window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }
    if (!CreateInclinoWindowHook)
        return;
    const int32_t slot = AllocInclinoWindow();
    QWidget* window = CreateInclinoWindowHook(name);
    if (!window) {
        FreeInclinoWindow(slot);
        return;
    }
    window->setProperty("InfoName", name);
    window->setProperty("Tag", QString::number(slot));
    InclinoSlots()[size_t(slot - 1)].Window = window;
    window->show();
}

void FreeInclinoWindow(int32_t slot)
{
    auto& table = InclinoSlots();
    if (slot < 1 || size_t(slot) > table.size())
        return;
    table[size_t(slot - 1)].Free = true;
    table[size_t(slot - 1)].Window = nullptr;
}

} // namespace InclinoModule
