/*
 * Copies the parts table into nested hash maps, part name first and point name second, in one pass
 * at construction, after which a lookup costs two hash searches and no longer needs the table.
 */
#include "mapviewer/view/RequestPointIndex.h"

RequestPointIndex::RequestPointIndex(const PartsTable* parts)
{
    // Without a table the index stays empty and Find returns null.
    if (parts == nullptr)
        return;
    for (const PartsRecord& part : *parts) {
        // Parts that share a name share one inner map, so the first point wins across them as
        // well.
        auto& points = parts_[part.GetName()];
        for (const PointRecord& record : part.GetPoints()) {
            Point point;
            point.visible = record.IsVisible();
            point.longitude = record.GetLonLatPoint().GetX();
            point.latitude = record.GetLonLatPoint().GetY();
            point.planeX = record.GetPlanePoint().GetX();
            point.planeY = record.GetPlanePoint().GetY();
            // The first point of a name wins, as a scan in table order finds it.
            points.try_emplace(record.GetName(), point);
        }
    }
}

const RequestPointIndex::Point* RequestPointIndex::Find(const std::string& kindName,
                                                        const std::string& instrumentName) const
{
    const auto part = parts_.find(kindName);
    if (part == parts_.end())
        return nullptr;
    const auto point = part->second.find(instrumentName);
    return point == part->second.end() ? nullptr : &point->second;
}
