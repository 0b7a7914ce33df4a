#pragma once

#include <QString>

// Moving an item one place within its kind. The kind's table (through
// KindRegistry) and OpenGenba's name list of the kind change together; the
// site tree and the site's changed flag are the caller's.
namespace InstModule {

// Exchanges the item with the one before (after) it: whole records, readings
// and unsaved flags included, and the two names. Answers the name now at the
// item's former place, the neighbour's. At the first (last) place, for a name
// not found or not loadable, or for a kind other than the instruments, plan
// views and cross sections, nothing changes and the answer is `name`.
// Plan views and cross sections have no table yet: only their names move.
QString MoveItemUp(int kind, const QString& name);
QString MoveItemDown(int kind, const QString& name);

} // namespace InstModule
