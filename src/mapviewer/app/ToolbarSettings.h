#pragma once

#include "mapviewer/app/ToolbarLayout.h"

#include <QString>

#include <functional>

// The toolbars as this user arranged them: "Toolbars.json" in the per-user
// settings folder, beside Proxy.json. It is read whole or not at all: a file
// that fails any check gives the frame's own toolbars, and says why.
namespace ToolbarSettings {

QString FilePath(const QString& folder);

// What the file gave: without a file the defaults and no problem; a damaged
// one the defaults and one problem that names the file.
struct Reading {
    ToolbarLayout layout = ToolbarLayout::Defaults();
    QString problem;
};
// `isCommand` tells the commands a toolbar button may carry.
Reading Read(const QString& folder, const std::function<bool(int command)>& isCommand);

// The arrangement as the file holds it, and back. Decode leaves `problem` set
// and the defaults in place when the bytes are not a whole arrangement.
QByteArray Encode(const ToolbarLayout& layout);
Reading Decode(const QByteArray& bytes, const std::function<bool(int command)>& isCommand);

struct SaveResult {
    bool ok = false;
    QString reason;
};
// Written whole or not at all; the folder is made when missing.
SaveResult Save(const QString& folder, const ToolbarLayout& layout);

// Reads the file and tells its problem on standard error.
ToolbarLayout Load(const QString& folder, const std::function<bool(int command)>& isCommand);

} // namespace ToolbarSettings
