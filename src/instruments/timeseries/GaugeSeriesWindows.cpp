/*
 * Opens, finds and closes the entry windows of a pool through a short-lived EntryWindowPool built
 * for each call, so every operation agrees on the property that carries the instrument name.
 */
#include "instruments/timeseries/GaugeSeriesWindows.h"

#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "site/EntryWindowPool.h"

#include <QPointer>
#include <QWidget>

namespace {

EntryWindowPool SeriesWindowPool(EditFormKind pool)
{
    const char* nameProperty =
        pool == EditFormKind::AnchorLdm || pool == EditFormKind::ClinoPole ? "StrInfoName" : "InfoName";
    return EntryWindowPool(pool, nameProperty, EntryWindowRestore::ShowNormal);
}

} // namespace

namespace GaugeSeriesWindows {

int32_t Alloc(EditFormKind pool)
{
    return SeriesWindowPool(pool).Alloc();
}

int32_t Find(EditFormKind pool, const QString& name)
{
    return SeriesWindowPool(pool).Find(name);
}

void Open(EditFormKind pool, int16_t kind, const QString& name)
{
    // A slot is taken even while no window can be made, and handed back then.
    SeriesWindowPool(pool).Open(name, [kind, &name](int32_t slot) -> QWidget* {
        return GaugeSeriesHooks::CreateEntryWindow ? GaugeSeriesHooks::CreateEntryWindow(kind, name, slot) : nullptr;
    });
}

void Unload(EditFormKind pool, int32_t slot)
{
    // Built before the range check, but used only to free the slot at the end.
    const EntryWindowPool windows = SeriesWindowPool(pool);
    auto& table = EditFormSlots::Table(pool);
    if (slot < 1 || size_t(slot) > table.size())
        return;
    // Slot 1 is element 0. The pointer is copied out, so it does not depend on what closing does
    // to the table entry.
    const QPointer<QWidget> window = table[size_t(slot) - 1].Window;
    if (window) {
        window->close();
        window->deleteLater();
    }
    // A slot taken by Alloc that has no window yet is freed as well.
    windows.Free(slot);
}

} // namespace GaugeSeriesWindows
