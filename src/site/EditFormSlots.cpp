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

void SetRefresh(EditFormKind kind, std::function<void(QWidget& window)> refresh)
{
    EditFormTables().refresh[size_t(kind)] = std::move(refresh);
}

const std::function<void(QWidget& window)>& Refresh(EditFormKind kind)
{
    return EditFormTables().refresh[size_t(kind)];
}

} // namespace EditFormSlots
