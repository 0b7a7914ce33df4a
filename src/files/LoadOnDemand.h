#pragma once

#include "common/ProgramSettings.h"

// Loading on demand: with it, opening a site reads only each item's header and
// path, and an item's readings (a sheet's body) are read when first needed.
namespace FileModule {

// The user's setting (on by default), kept in the program settings.
inline bool& LoadDynaSetting = ProgramSettings.LoadOnDemand;
// The mode of the open site: the setting as it stood when the site was opened.
// Every data-file reader asks this one.
inline bool LoadDynaActive = false;

} // namespace FileModule
