#pragma once

#include "mapviewer/request/RequestRecords.h"

#include <functional>
#include <string>

class PlaneRectConverter;

// The point shapefiles of the ten kinds without displacements, straight from
// the request's parts.

struct KindPoint {
    // In the Japanese code page.
    std::string name;
    double x = 0;
    double y = 0;
};

namespace OtherKindShapefiles {

// The points of the kind's run of parts: it starts at the first part of the
// kind whose first point is shown and ends at the first part of another kind;
// parts without points are passed over, as are hidden points and points that
// cannot be placed. `converter` has its zone origin set; null leaves out the
// points given by longitude and latitude. Stops when `take` returns false and
// returns false then.
bool ForEachPoint(const PartsTable& parts, const std::string& kindName, const PlaneRectConverter* converter,
                  const std::function<bool(const KindPoint&)>& take);

} // namespace OtherKindShapefiles

// The referType of the first point of the first part with points whose id
// holds the kind name; 0 when there is none.
int FirstPointReferType(const PartsTable& parts, const std::string& kindName);
