/*
 * Keeps one entry window per weather gauge through an EntryWindowPool that is made anew for each
 * call, while the slots themselves stand in EditFormSlots. A window is recognised by the key built
 * from its "Kind" and "InfoName" properties, so Open sets both on a new window for Find and Unload
 * to match later.
 */
#include "app/startup/WeatherEntryWindows.h"

#include "instruments/weather/WeatherModule.h"
#include "instruments/weather/WetModule.h"
#include "site/EntryWindowPool.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

// One text for kind and name: the kind's digits end at the first line break,
// so two keys are equal only when both kind and name are.
QString WindowKey(int kind, const QString& name)
{
    // Kind 7 with the name "A" gives "7", a line break and "A".
    return QString::number(kind) + QLatin1Char('\n') + name;
}

EntryWindowPool WeatherWindowPool()
{
    return EntryWindowPool(
        EditFormKind::Weather,
        [](const QWidget& window) {
            return WindowKey(window.property("Kind").toInt(), window.property("InfoName").toString());
        },
        EntryWindowRestore::ShowNormal);
}

} // namespace

namespace WeatherEntryWindows {

int32_t Find(int kind, const QString& name)
{
    return WeatherWindowPool().Find(WindowKey(kind, name));
}

void Open(int32_t index)
{
    if (index < 0 || size_t(index) >= WeatherModule::WeatherRecords.size())
        return;
    const WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(index)];
    const QString name = record.Name;
    const int kind = WetModule::WeatherKindFromText(record.KindText);
    EntryWindowPool::Creator create;
    if (WeatherModule::CreateWeatherWindowHook) {
        // `name` is held by reference, so the creator may run only until Open returns. Without a
        // hook it stays empty.
        create = [kind, &name](int32_t slot) -> QWidget* {
            QWidget* window = WeatherModule::CreateWeatherWindowHook(kind, name, slot);
            if (window) {
                window->setProperty("InfoName", name);
                window->setProperty("Kind", kind);
                window->setProperty("Tag", QString::number(slot));
            }
            return window;
        };
    }
    WeatherWindowPool().Open(WindowKey(kind, name), create);
}

void Unload(int kind, const QString& name)
{
    const EntryWindowPool windows = WeatherWindowPool();
    const int32_t slot = windows.Find(WindowKey(kind, name));
    // Slots count from 1, hence the - 1 into the table below; the -1 for no window ends here.
    if (slot < 1)
        return;
    const QPointer<QWidget> window = EditFormSlots::Table(EditFormKind::Weather)[size_t(slot) - 1].Window;
    if (window) {
        window->close();
        window->deleteLater();
    }
    // Freed even when the window itself is already gone.
    windows.Free(slot);
}

} // namespace WeatherEntryWindows
