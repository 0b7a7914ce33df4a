#pragma once

#include <QString>
#include <QStringList>

namespace IndependentReaders {

// The Debian interpreter that has the readers' modules (python3-ezdxf,
// python3-openpyxl); another python3 on the PATH may lack them.
inline constexpr const char* Python = "/usr/bin/python3";

// True when that interpreter can import `module`.
bool HasPythonModule(const QString& module);

// What ezdxf finds in a DXF file over all its layouts: the audit's error count,
// the number of line entities and the TEXT and MTEXT strings. `failure` tells
// why the reader gave nothing (then `errors` is -1).
struct DxfSummary {
    int errors = -1;
    int lines = 0;
    QStringList texts;
    QString failure;
};
DxfSummary ReadDxf(const QString& path);

} // namespace IndependentReaders
