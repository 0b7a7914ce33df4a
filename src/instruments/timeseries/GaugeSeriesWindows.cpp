#include "instruments/timeseries/GaugeSeriesWindows.h"

#include "instruments/timeseries/GaugeSeriesHooks.h"

#include <QWidget>

namespace {

const char* SeriesWindowNameProperty(EditFormKind pool)
{
    return pool == EditFormKind::AnchorLdm || pool == EditFormKind::ClinoPole ? "StrInfoName" : "InfoName";
}

} // namespace

namespace GaugeSeriesWindows {

int32_t Alloc(EditFormKind pool)
{
    auto& table = EditFormSlots::Table(pool);
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].Free) {
            table[i].Free = false;
            return int32_t(i) + 1;
        }
    }
    table.push_back(EditFormSlot{{}, false});
    return int32_t(table.size());
}

int32_t Find(EditFormKind pool, const QString& name)
{
    const auto& table = EditFormSlots::Table(pool);
    for (size_t i = 0; i < table.size(); ++i) {
        if (!table[i].Free && table[i].Window && table[i].Window->property(SeriesWindowNameProperty(pool)).toString() == name)
            return int32_t(i) + 1;
    }
    return -1;
}

void Open(EditFormKind pool, int16_t kind, const QString& name)
{
    const int32_t shown = Find(pool, name);
    if (shown > 0) {
        QWidget* window = EditFormSlots::Table(pool)[size_t(shown) - 1].Window;
        window->showNormal();
        window->raise();
        window->activateWindow();
        return;
    }
    const int32_t slot = Alloc(pool);
    QWidget* window = GaugeSeriesHooks::CreateEntryWindow ? GaugeSeriesHooks::CreateEntryWindow(kind, name, slot)
                                                          : nullptr;
    auto& entry = EditFormSlots::Table(pool)[size_t(slot) - 1];
    if (!window) {
        entry.Free = true; // nothing opened: the slot stays available
        return;
    }
    window->setProperty(SeriesWindowNameProperty(pool), name);
    window->setProperty("Tag", QString::number(slot));
    entry.Window = window;
    window->show();
}

void Unload(EditFormKind pool, int32_t slot)
{
    auto& table = EditFormSlots::Table(pool);
    if (slot < 1 || size_t(slot) > table.size())
        return;
    EditFormSlot& entry = table[size_t(slot) - 1];
    if (entry.Window) {
        entry.Window->close();
        entry.Window->deleteLater();
    }
    entry.Window.clear();
    entry.Free = true;
}

} // namespace GaugeSeriesWindows
