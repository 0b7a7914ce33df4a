#pragma once

#include "mapviewer/app/PlanViewConnection.h"

#include <QString>

// Where a composed viewer of a test keeps its files: the exchange folder it is
// given, the cache and the settings below `own`, and tile services on a closed
// port of this machine, so that nothing is fetched and nothing waits.
inline ViewerPlaces ClosedPortPlaces(const QString& exchange, const QString& own)
{
    ViewerPlaces places;
    places.exchangeFolder = exchange;
    places.tileCacheFolder = own + QStringLiteral("/cache");
    places.proxyFolder = own + QStringLiteral("/settings");
    const QString closed = QStringLiteral("https://127.0.0.1:9/tiles");
    places.tiles.hosts = TileHosts{closed, closed, closed};
    return places;
}
