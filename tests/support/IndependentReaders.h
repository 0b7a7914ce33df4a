#pragma once

#include <QString>

namespace IndependentReaders {

// The Debian interpreter that has the readers' modules (python3-ezdxf,
// python3-openpyxl); another python3 on the PATH may lack them.
inline constexpr const char* Python = "/usr/bin/python3";

// True when that interpreter can import `module`.
bool HasPythonModule(const QString& module);

} // namespace IndependentReaders
