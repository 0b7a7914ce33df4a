#pragma once

#include "mapviewer/app/PlanViewConnection.h"

#include <QString>

// A composed viewer's places for a test: its folders under `own` and its tile
// services on a closed port of this machine, so nothing reaches the network.
inline ViewerPlaces ClosedViewerPlaces(const QString& exchange, const QString& own)
{
    ViewerPlaces places;
    places.exchangeFolder = exchange;
    places.tileCacheFolder = own + QStringLiteral("/cache");
    places.proxyFolder = own + QStringLiteral("/settings");
    const QString closed = QStringLiteral("https://127.0.0.1:9/tiles");
    places.tiles.hosts = TileHosts{closed, closed, closed};
    return places;
}
