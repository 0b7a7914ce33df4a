/*
 * Opens at most one window per item on top of the slot table of its kind, which it shares with all
 * other users of EditFormSlots. Open first asks Find for a window already showing the item;
 * failing that, it takes a slot with Alloc, has the caller create the window for that number and
 * records it. The pool object holds no windows itself, so its methods are const although they
 * change the table.
 */
#include "site/EntryWindowPool.h"

#include "common/forms/DocumentHost.h"

#include <QVariant>
#include <QWidget>

#include <utility>

EntryWindowPool::EntryWindowPool(EditFormKind kind, const char* nameProperty, EntryWindowRestore restore)
    : kind_(kind), nameProperty_(nameProperty), restore_(restore)
{
}

EntryWindowPool::EntryWindowPool(EditFormKind kind, NameReader nameOf, EntryWindowRestore restore)
    : kind_(kind), nameOf_(std::move(nameOf)), restore_(restore)
{
}

std::vector<EditFormSlot>& EntryWindowPool::Slots() const
{
    return EditFormSlots::Table(kind_);
}

int32_t EntryWindowPool::Alloc() const
{
    auto& table = Slots();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].Free) {
            table[i].Free = false;
            return int32_t(i) + 1;
        }
    }
    // Added as taken, with no window yet: in a table of three taken slots this is slot 4.
    table.push_back(EditFormSlot{nullptr, false});
    return int32_t(table.size());
}

void EntryWindowPool::Free(int32_t slot) const
{
    auto& table = Slots();
    if (slot < 1 || size_t(slot) > table.size())
        return;
    table[size_t(slot) - 1].Free = true;
    table[size_t(slot) - 1].Window = nullptr;
}

int32_t EntryWindowPool::Find(const QString& name) const
{
    if (!nameProperty_ && !nameOf_)
        return -1;
    const auto& table = Slots();
    for (size_t i = 0; i < table.size(); ++i) {
        // A slot can be taken while its window is still being created; it is passed over here.
        if (table[i].Free || !table[i].Window)
            continue;
        const QWidget& window = *table[i].Window;
        const QString shown = nameProperty_ ? window.property(nameProperty_).toString() : nameOf_(window);
        if (shown == name)
            return int32_t(i) + 1;
    }
    return -1;
}

void EntryWindowPool::Open(const QString& name, const Creator& create) const
{
    const int32_t shown = Find(name);
    if (shown > 0) {
        // A window in the main window's area is its frame's to restore.
        DocumentHost::BringToFront(*Slots()[size_t(shown) - 1].Window, [this](QWidget& window) {
            if (restore_ == EntryWindowRestore::ShowNormal)
                window.showNormal();
            else
                window.setWindowState(window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        });
        return;
    }
    if (!create)
        return;
    // Taken before the window exists, as `create` needs the number and may itself open another
    // window of this kind.
    const int32_t slot = Alloc();
    QWidget* window = create(slot);
    if (!window) {
        Free(slot);
        return;
    }
    if (nameProperty_) {
        window->setProperty(nameProperty_, name);
        window->setProperty("Tag", QString::number(slot));
    }
    // The table may have grown while the window was made: index it again.
    Slots()[size_t(slot) - 1].Window = window;
    window->show();
}
