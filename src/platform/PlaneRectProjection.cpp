#include "platform/PlaneRectProjection.h"

#include <proj.h>

#include <array>
#include <cmath>
#include <mutex>
#include <string>

namespace PlaneRectProjection {
namespace {

// A PROJ context and its transformations may be used by one thread at a time:
// the mutex guards both, for the whole of each call.
struct ZoneTransforms {
    explicit ZoneTransforms(Datum d) : datum(d) {}

    const Datum datum;
    std::mutex mutex;
    PJ_CONTEXT* context = nullptr;
    std::array<PJ*, LastZone + 1> zones{};
    std::array<bool, LastZone + 1> tried{};

    ~ZoneTransforms()
    {
        for (PJ* p : zones)
            if (p)
                proj_destroy(p);
        if (context)
            proj_context_destroy(context);
    }

    // The zone's transformation with longitude-latitude in and easting-northing
    // out, whatever axis order the EPSG definitions give; null when PROJ has none.
    PJ* For(int32_t zone)
    {
        if (tried[zone])
            return zones[zone];
        tried[zone] = true;
        if (!context) {
            context = proj_context_create();
            if (!context)
                return nullptr;
            proj_log_level(context, PJ_LOG_NONE);
        }
        const bool jgd2011 = datum == Datum::Jgd2011;
        const std::string target = "EPSG:" + std::to_string((jgd2011 ? 6668 : 2442) + zone);
        PJ* raw = proj_create_crs_to_crs(context, jgd2011 ? "EPSG:6668" : "EPSG:4326", target.c_str(), nullptr);
        if (!raw)
            return nullptr;
        PJ* normalised = proj_normalize_for_visualization(context, raw);
        proj_destroy(raw);
        zones[zone] = normalised;
        return normalised;
    }
};

ZoneTransforms& Transforms(Datum datum)
{
    static ZoneTransforms jgd2011(Datum::Jgd2011);
    static ZoneTransforms wgs84Jgd2000(Datum::Wgs84Jgd2000);
    return datum == Datum::Jgd2011 ? jgd2011 : wgs84Jgd2000;
}

// One point through the zone's transformation, longitude-latitude on the
// geographic side and easting-northing on the plane side; false when PROJ
// reports an error or gives no finite result.
bool Transform(Datum datum, int32_t zone, PJ_DIRECTION direction, double inFirst, double inSecond, double& outFirst,
               double& outSecond)
{
    if (zone < FirstZone || zone > LastZone || !std::isfinite(inFirst) || !std::isfinite(inSecond))
        return false;
    ZoneTransforms& transforms = Transforms(datum);
    const std::lock_guard<std::mutex> lock(transforms.mutex);
    PJ* transform = transforms.For(zone);
    if (!transform)
        return false;
    proj_errno_reset(transform);
    const PJ_COORD out = proj_trans(transform, direction, proj_coord(inFirst, inSecond, 0, 0));
    const double first = out.xy.x;
    const double second = out.xy.y;
    if (proj_errno(transform) != 0 || first == HUGE_VAL || second == HUGE_VAL || !std::isfinite(first) ||
        !std::isfinite(second))
        return false;
    outFirst = first;
    outSecond = second;
    return true;
}

} // namespace

bool ConvertBlToJpRectPos(int32_t zone, double latitude, double longitude, double& x, double& y, Datum datum)
{
    // The survey's X is the northing and its Y the easting.
    return Transform(datum, zone, PJ_FWD, longitude, latitude, y, x);
}

bool ConvertJpRectPosToBl(int32_t zone, double x, double y, double& latitude, double& longitude, Datum datum)
{
    return Transform(datum, zone, PJ_INV, y, x, longitude, latitude);
}

} // namespace PlaneRectProjection
