#pragma once

// The sheet settings dialog behind every graph sheet's settings: a new dialog
// for each call, owned by the main window and shown modally; on OK the sheet
// takes the edited settings, and the leaf of a sheet of the site follows its
// new name in the site tree.
namespace SheetSettingsComposition {

void Compose();

} // namespace SheetSettingsComposition
