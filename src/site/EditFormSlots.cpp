/*
 * Keeps one slot table and one refresh function per window kind in a static that is built on first
 * use and shared by every caller. Table hands out the live vector, so adding a slot can invalidate
 * references to its elements.
 */
#include "site/EditFormSlots.h"

namespace {

struct EditFormKindTables {
    std::array<std::vector<EditFormSlot>, EditFormKindCount> tables;
    std::array<std::function<void(QWidget&)>, EditFormKindCount> refresh;
};

EditFormKindTables& EditFormTables()
{
    static EditFormKindTables tables;
    return tables;
}

} // namespace

namespace EditFormSlots {

std::vector<EditFormSlot>& Table(EditFormKind kind)
{
    return EditFormTables().tables[size_t(kind)];
}

bool UnloadSlot(EditFormKind kind, int32_t slot)
{
    auto& table = Table(kind);
    if (slot < 1 || size_t(slot) > table.size())
        return true;
    // This QPointer copy turns null if close() itself deletes the window, so deleteLater runs only
    // on one that survived.
    const QPointer<QWidget> window = table[size_t(slot) - 1].Window;
    if (window) {
        if (!window->close())
            return false;
        if (window)
            window->deleteLater();
    }
    // Indexed again: closing may have let the window's own code touch the table.
    if (size_t(slot) <= Table(kind).size()) {
        Table(kind)[size_t(slot) - 1].Free = true;
        Table(kind)[size_t(slot) - 1].Window = nullptr;
    }
    return true;
}

void SetRefresh(EditFormKind kind, std::function<void(QWidget& window)> refresh)
{
    EditFormTables().refresh[size_t(kind)] = std::move(refresh);
}

// Empty until SetRefresh has run for the kind, so test it before calling.
const std::function<void(QWidget& window)>& Refresh(EditFormKind kind)
{
    return EditFormTables().refresh[size_t(kind)];
}

} // namespace EditFormSlots
