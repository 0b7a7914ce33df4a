#pragma once

#include "mapviewer/request/GeoPoint.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One record of the plan view's overlay: a marker of a request point, an entry
// of the marker legend, or the instrument a displacement drawer is working on.
// A coordinate of Geo::UnsetCoordinate is not set.
struct GaugeVectorItem {
    // Trajectory increments of a drawer, each northward first, eastward second.
    std::vector<std::pair<double, double>> pointList;
    // Colour reference, red in the low byte.
    int32_t colour = 0;
    int32_t lineWidth = 2;
    int32_t shape = 0;
    // Map mode position; for a drawer the instrument position as its data gives
    // it (plan x and y in figure mode).
    double longitude = Geo::UnsetCoordinate;
    double latitude = Geo::UnsetCoordinate;
    // Narrow text in the Japanese code page.
    std::string name;
    // Figure mode position.
    double planeX = Geo::UnsetCoordinate;
    double planeY = Geo::UnsetCoordinate;
    double northward = Geo::UnsetCoordinate;
    double eastward = Geo::UnsetCoordinate;
};
