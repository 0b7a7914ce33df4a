#pragma once

#include <QString>

class CDeviationStdSettingCollection;

// The application's library of deviation standards and its file "DeviLib.dat"
// in the program's writable data folder.
namespace TaoreNejireModule {

// The one library, made on first use with the two built-in standards.
CDeviationStdSettingCollection& DeviationLibrary();

QString DeviationLibraryPath();

// Replaces the library with the standards of the file. A missing file leaves
// the library as it is and is no failure. False (reason in `errorText`) when
// the file cannot be read or is damaged; the library is then left as it was.
bool LoadDeviationLibrary(QString* errorText = nullptr);

// Writes the library as the whole file, replacing the old one only when the
// new one is complete. False (reason in `errorText`) when it could not be written.
bool SaveDeviationLibrary(QString* errorText = nullptr);

} // namespace TaoreNejireModule
