#pragma once

#include "mapviewer/request/GeoPoint.h"

// Single points between longitude and latitude on WGS 84 (EPSG:4326) and the 19
// zones of the plane rectangular system on JGD2000 (zone n is EPSG 2442 + n).
// A zone outside 1 to 19 converts in zone I. A conversion that fails gives the
// empty point (both coordinates unset); nothing is shown to the user.
class EasyProj4 {
public:
    virtual ~EasyProj4() = default;

    // Longitude and latitude in degrees to x = easting, y = northing in metres.
    Geo::PointD BlToXy(double longitude, double latitude, int zone) const;
    // X (northing) and Y (easting) in metres, the survey's order, to
    // x = longitude, y = latitude in degrees.
    Geo::PointD XyToBl(double x, double y, int zone) const;
};
