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
        const std::string target = "EPSG:" + std::to_string(6668 + zone);
        PJ* raw = proj_create_crs_to_crs(context, "EPSG:6668", target.c_str(), nullptr);
        if (!raw)
            return nullptr;
        PJ* normalised = proj_normalize_for_visualization(context, raw);
        proj_destroy(raw);
        zones[zone] = normalised;
        return normalised;
    }
};

ZoneTransforms& Transforms()
{
    static ZoneTransforms transforms;
    return transforms;
}

} // namespace

bool ConvertBlToJpRectPos(int32_t zone, double latitude, double longitude, double& x, double& y)
{
    if (zone < FirstZone || zone > LastZone || !std::isfinite(latitude) || !std::isfinite(longitude))
        return false;
    ZoneTransforms& transforms = Transforms();
    const std::lock_guard<std::mutex> lock(transforms.mutex);
    PJ* transform = transforms.For(zone);
    if (!transform)
        return false;
    proj_errno_reset(transform);
    const PJ_COORD out = proj_trans(transform, PJ_FWD, proj_coord(longitude, latitude, 0, 0));
    const double easting = out.xy.x;
    const double northing = out.xy.y;
    if (proj_errno(transform) != 0 || easting == HUGE_VAL || northing == HUGE_VAL || !std::isfinite(easting) ||
        !std::isfinite(northing))
        return false;
    // The survey's X is the northing and its Y the easting.
    x = northing;
    y = easting;
    return true;
}

} // namespace PlaneRectProjection
