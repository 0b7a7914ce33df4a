#pragma once

#include <QString>

// The program's read-only resources (help pages, manuals, patterns,
// templates): "share/tervix" beside the executable's folder, so the build
// folder and an installed copy both find theirs. Tests point it elsewhere.
namespace ResourceFolder {

// Without a trailing "/".
QString Path();
// An empty text restores the folder beside the executable.
void SetPath(const QString& folder);

} // namespace ResourceFolder
