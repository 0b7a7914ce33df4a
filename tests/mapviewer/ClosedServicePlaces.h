#pragma once

#include "mapviewer/app/PlanViewConnection.h"

#include <QString>

// Where a composed viewer of a test keeps its files: the exchange folder, a
// cache and a settings folder below `own`, and tile services on a closed port
// of this machine, so nothing leaves it.
inline ViewerPlaces ClosedServicePlaces(const QString& exchange, const QString& own)
{
    ViewerPlaces places;
    places.exchangeFolder = exchange;
    places.tileCacheFolder = own + QStringLiteral("/cache");
    places.proxyFolder = own + QStringLiteral("/settings");
    const QString closed = QStringLiteral("https://127.0.0.1:9/tiles");
    places.tiles.hosts = TileHosts{closed, closed, closed};
    return places;
}
