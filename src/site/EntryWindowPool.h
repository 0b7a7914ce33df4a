#pragma once

#include "site/EditFormSlots.h"

#include <QString>

#include <cstdint>
#include <functional>

// How a window already open for the asked item is brought back from the task
// bar before it is raised.
enum class EntryWindowRestore {
    ShowNormal,  // shown again, out of minimised, maximised and full screen
    ClearMinMax, // only out of minimised and maximised; not shown if hidden
};

// The entry windows of one kind over its slot table: one window per item,
// slots numbered from 1. A window names its item either in a string property
// the pool sets when it opens the window (with the slot in "Tag"), or by
// itself, read through a function of its kind.
class EntryWindowPool {
public:
    using NameReader = std::function<QString(const QWidget& window)>;
    // Makes the window for `slot`; nullptr when none can be made.
    using Creator = std::function<QWidget*(int32_t slot)>;

    // Windows named in `nameProperty`.
    EntryWindowPool(EditFormKind kind, const char* nameProperty, EntryWindowRestore restore);
    // Windows that name themselves; none is found while `nameOf` is unset.
    EntryWindowPool(EditFormKind kind, NameReader nameOf, EntryWindowRestore restore);

    // Takes the lowest free slot, or adds one; the slot taken.
    int32_t Alloc() const;
    // The window in `slot` has gone: the slot is free again. Out of range: nothing.
    void Free(int32_t slot) const;
    // The slot whose window shows the item `name`; -1 when none.
    int32_t Find(const QString& name) const;
    // Brings the item's window to the front, or opens one in a new slot through
    // `create`. Without `create`, only an open window is brought forward; when
    // `create` makes none, the slot is freed again.
    void Open(const QString& name, const Creator& create) const;

private:
    std::vector<EditFormSlot>& Slots() const;

    EditFormKind kind_;
    const char* nameProperty_ = nullptr;
    NameReader nameOf_;
    EntryWindowRestore restore_;
};
