#pragma once

// Whether the windows and services that the site tree's commands reach for an
// item of a kind are part of the program: the entry window or viewer that
// opens it, the property dialog that sets it, the service that deletes it.
// The menu rules take the items' states from here, so a command comes alive
// the day the program's composition fills the hook of its window.
namespace ItemTargets {

bool CanOpen(int kind);
bool CanSet(int kind);
bool CanDelete(int kind);
// The list of the site's water levels.
bool CanPrintWaterList();

} // namespace ItemTargets
