#pragma once

#include "mapviewer/request/RequestRecords.h"

#include <string>
#include <unordered_map>

// The request's points by part name and point name, made once when the parts
// are reloaded, so a paint looks an instrument up instead of scanning every
// part for it. It keeps copies, never pointers into the parts table.
class RequestPointIndex {
public:
    struct Point {
        bool visible = false;
        double longitude = Geo::UnsetCoordinate;
        double latitude = Geo::UnsetCoordinate;
        double planeX = Geo::UnsetCoordinate;
        double planeY = Geo::UnsetCoordinate;
    };

    RequestPointIndex() = default;
    explicit RequestPointIndex(const PartsTable* parts);

    // The first point named `instrumentName` in the parts named `kindName`, in
    // table order; null when there is none. Names compare byte for byte.
    const Point* Find(const std::string& kindName, const std::string& instrumentName) const;
    bool IsPointVisible(const std::string& kindName, const std::string& instrumentName) const
    {
        const Point* point = Find(kindName, instrumentName);
        return point && point->visible;
    }

private:
    std::unordered_map<std::string, std::unordered_map<std::string, Point>> parts_;
};
