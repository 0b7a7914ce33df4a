#pragma once

#include "mapviewer/request/RequestRecords.h"
#include "mapviewer/view/MapOverlay.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class PlaneRectConverter;

// The polylines of the five displacement kinds: each shown instrument's path
// from its position through its displacements, scaled to map metres and turned
// by its direction angle, with the net displacement's length and azimuth.

// How the per-date data places its instruments (the same for all of them).
enum class ShapeLocation : int {
    // The plan's own coordinates (figure mode): x and y as they are.
    Plan = 0,
    // Longitude and latitude (map mode), placed in the plan's zone.
    LongitudeLatitude = 1,
    // Plane coordinates of the plan's zone: x east, y north.
    Plane = 2,
};

struct DisplacementShape {
    // In the Japanese code page.
    std::string name;
    // The path: the position, then one vertex per displacement element.
    std::vector<double> x;
    std::vector<double> y;
    double positionX = -9999;
    double positionY = -9999;
    double angle = 0;
    double difference = 0;
};

struct DisplacementShapeSource {
    DisplacementKind kind = DisplacementKind::Inclino;
    DisplacementLayer layer;
    // Which instruments the request shows; null shows none.
    const PartsTable* parts = nullptr;
    ShapeLocation location = ShapeLocation::LongitudeLatitude;
    // Zone origin set; null when the plan's zone is none of 1..19, which
    // leaves out the instruments placed by longitude and latitude.
    const PlaneRectConverter* converter = nullptr;
    // Only the first and the last vertex of each path are wanted (the
    // segment file); the path's own vertices are not kept.
    bool endsOnly = false;
};

namespace DisplacementShapefiles {

// The factor s from the kind's unit to map metres: the scale length over the
// scale amount (for GPS stations over the amount in thousandths). None when it
// is 0 or no finite number: the kind then has no drawable displacement.
std::optional<double> DisplacementScale(DisplacementKind kind, const DisplacementSettings& settings);

// Hands `take` the shape of every shown instrument that can be placed, in the
// data's order; stops when `take` returns false and returns false then. A
// kind without a usable scale gives each instrument only its position, with
// no displacement (Angle and Difference missing).
bool ForEachShape(const DisplacementShapeSource& source, const std::function<bool(const DisplacementShape&)>& take);

} // namespace DisplacementShapefiles
