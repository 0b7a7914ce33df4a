#pragma once

// The data-sheet XML dialogs behind the entry windows' "XML 操作...": the
// load-or-save chooser of the instrument's kind, reading a sheet into it or
// going on to its save dialog; and the main window's imports that make a new
// instrument from a sheet.
namespace XmlSheetComposition {

void Compose();

} // namespace XmlSheetComposition
