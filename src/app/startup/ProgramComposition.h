#pragma once

// The composition root. The folders below the application define tables and
// hooks for what they must reach above themselves (the instrument kinds of the
// site load, the site's change mark and pending deletions, the weather entry
// windows...); this fills every one whose target is built.
namespace ProgramComposition {

// Fills the tables and hooks. Calling it again puts the same entries back and
// leaves the hooks it does not fill alone.
void Compose();

} // namespace ProgramComposition
