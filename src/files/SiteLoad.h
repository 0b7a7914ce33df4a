#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Reading a whole site into the open site: every item listed in OpenGenba, kind
// after kind, then the graph sheets, then the site notes.
namespace FileModule {

// Opens the data of the site named `siteName` (OpenGenba already filled from
// its site file). Items whose file is missing, of another kind, of a version
// the program does not know or unreadable are dropped with a message; the
// files themselves are left alone. False after a failure it has reported; the
// caller then discards the site.
bool LoadGenbaData(const QString& siteName);

// The loader of one instrument or weather kind: reads every listed item of the
// kind from `siteFolder` (ending in "/"), dropping what cannot be read. False
// only when a file that exists cannot be opened. A kind not built yet reads
// nothing and keeps its names.
bool LoadItemFiles(int kind, const QString& siteFolder);

// The graph sheets of OpenGenba into the program's sheet collection.
bool LoadGraphFiles(const QString& siteFolder);

// Removes the sheet name at a 0-based position from OpenGenba.
void RemoveGraphName(int32_t position);

// Records the work folder in the program settings; set by the application.
inline std::function<void()> SaveProgramSettingsHook;

} // namespace FileModule
