#pragma once

// The data-sheet XML dialogs behind the entry windows' "XML 操作...": the
// load-or-save chooser of the instrument's kind, reading a sheet into it or
// going on to its save dialog.
namespace XmlSheetComposition {

void Compose();

} // namespace XmlSheetComposition
