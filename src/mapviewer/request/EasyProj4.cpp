#include "mapviewer/request/EasyProj4.h"

#include "platform/PlaneRectProjection.h"

namespace {

int ZoneOrFirst(int zone)
{
    return zone >= PlaneRectProjection::FirstZone && zone <= PlaneRectProjection::LastZone
               ? zone
               : PlaneRectProjection::FirstZone;
}

} // namespace

Geo::PointD EasyProj4::BlToXy(double longitude, double latitude, int zone) const
{
    double northing = 0;
    double easting = 0;
    if (!PlaneRectProjection::ConvertBlToJpRectPos(ZoneOrFirst(zone), latitude, longitude, northing, easting,
                                                   PlaneRectProjection::Datum::Wgs84Jgd2000))
        return {};
    return {easting, northing};
}

Geo::PointD EasyProj4::XyToBl(double x, double y, int zone) const
{
    double latitude = 0;
    double longitude = 0;
    if (!PlaneRectProjection::ConvertJpRectPosToBl(ZoneOrFirst(zone), x, y, latitude, longitude,
                                                   PlaneRectProjection::Datum::Wgs84Jgd2000))
        return {};
    return {longitude, latitude};
}
