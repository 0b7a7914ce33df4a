#pragma once

class ColDrawInfo;

// The open site's graph sheets: the program keeps one collection, replaced by
// a new, empty one whenever a site is opened or closed.
namespace ProgramSheets {

ColDrawInfo& Current();
void Replace();

} // namespace ProgramSheets
