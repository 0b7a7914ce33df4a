#include "mapviewer/export/OtherKindShapefiles.h"

#include "mapviewer/export/PlaneRectConverter.h"

#include <optional>

namespace {

bool HoldsKind(const PartsRecord& part, const std::string& kindName)
{
    return part.GetId().find(kindName) != std::string::npos;
}

std::optional<KindPoint> Place(const PointRecord& point, const PlaneRectConverter* converter)
{
    KindPoint placed;
    const Geo::PointD& plane = point.GetPlanePoint();
    switch (point.GetReferType()) {
    case 1: {
        const Geo::PointBL& lonLat = point.GetLonLatPoint();
        if (!converter || lonLat.IsEmpty())
            return std::nullopt;
        const double in[2] = {lonLat.GetX(), lonLat.GetY()};
        double out[2] = {0, 0};
        converter->BlToXy(out, in);
        placed.x = out[1];
        placed.y = out[0];
        break;
    }
    case 2:
        // The request gives plane X (north) first.
        placed.x = plane.GetY();
        placed.y = plane.GetX();
        break;
    case 3:
        placed.x = plane.GetX();
        placed.y = plane.GetY();
        break;
    default:
        return std::nullopt;
    }
    if (placed.x == Geo::UnsetCoordinate || placed.y == Geo::UnsetCoordinate)
        return std::nullopt;
    placed.name = point.GetName();
    return placed;
}

} // namespace

namespace OtherKindShapefiles {

bool ForEachPoint(const PartsTable& parts, const std::string& kindName, const PlaneRectConverter* converter,
                  const std::function<bool(const KindPoint&)>& take)
{
    auto part = parts.begin();
    while (part != parts.end() &&
           !(HoldsKind(*part, kindName) && !part->GetPoints().empty() && part->GetPoints().front().IsVisible()))
        ++part;
    for (; part != parts.end() && HoldsKind(*part, kindName); ++part) {
        if (part->GetPoints().empty() || !part->GetPoints().front().IsVisible())
            continue;
        const std::optional<KindPoint> point = Place(part->GetPoints().front(), converter);
        if (point && !take(*point))
            return false;
    }
    return true;
}

} // namespace OtherKindShapefiles

int FirstPointReferType(const PartsTable& parts, const std::string& kindName)
{
    // A part without points says nothing of how the kind is placed.
    for (const PartsRecord& part : parts)
        if (HoldsKind(part, kindName) && !part.GetPoints().empty())
            return part.GetPoints().front().GetReferType();
    return 0;
}
