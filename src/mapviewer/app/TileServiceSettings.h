#pragma once

#include "mapviewer/view/TilePaths.h"

#include <QString>
#include <QStringList>

struct TileFetchSettings;

// Which tile services this user's viewer asks: "TileServices.json" in the
// per-user settings folder, beside Proxy.json. It may name the three services'
// base addresses ("Standard" for kinds 0 to 3, "Seamless" for kind 4,
// "Landslide" for kind 5) and a file of certificate authorities to trust in
// place of the system's ("CaFile"). Without the file the public services and
// the system's authorities are used.
namespace TileServiceSettings {

QString FilePath(const QString& folder);

// What the file gave: every value it lacks or that fails its check stays at
// its default, and each failure is one line of `problems`.
struct Reading {
    TileHosts hosts;
    QString caFile;
    QStringList problems;
};
Reading Read(const QString& folder);

// A service's base address: "scheme://host[:port]" and nothing more, the
// scheme https, or http where `httpAllowed`.
bool IsServiceAddress(const QString& text, bool httpAllowed);

// Reads the file into the downloads' settings and tells its problems on
// standard error, once for this reading.
void ApplyTo(TileFetchSettings& settings, const QString& folder);

} // namespace TileServiceSettings
