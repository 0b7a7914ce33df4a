#pragma once

#include <cstdint>

// Latitude and longitude of JGD2011 (EPSG:6668) to the plane rectangular
// coordinates of Japan's 19 zones (EPSG:6669 to 6687), over PROJ. One
// transformation per zone is made on first use and kept; calls from several
// threads take turns on them.
namespace PlaneRectProjection {

inline constexpr int32_t FirstZone = 1;
inline constexpr int32_t LastZone = 19;

// The geodetic frame of both sides: JGD2011 (EPSG:6668 and 6669 to 6687), or
// WGS 84 (EPSG:4326) with the JGD2000 zones (EPSG:2443 to 2461) that the map
// viewer's requests use.
enum class Datum { Jgd2011, Wgs84Jgd2000 };

// Latitude and longitude in decimal degrees to the zone's X (northing) and Y
// (easting) in metres. False, with x and y untouched, for a zone outside 1 to
// 19, a transformation PROJ cannot make, or a point it cannot convert.
bool ConvertBlToJpRectPos(int32_t zone, double latitude, double longitude, double& x, double& y,
                          Datum datum = Datum::Jgd2011);

// The reverse, over the same transformation: the zone's X (northing) and Y
// (easting) in metres to latitude and longitude in decimal degrees. False, with
// latitude and longitude untouched, as above.
bool ConvertJpRectPosToBl(int32_t zone, double x, double y, double& latitude, double& longitude,
                          Datum datum = Datum::Jgd2011);

} // namespace PlaneRectProjection
