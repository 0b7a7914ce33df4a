#include "mapviewer/request/RequestRecords.h"

#include <QUuid>

std::string NewRecordKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithBraces).toStdString();
}

PointRecord::PointRecord() : key_(NewRecordKey()) {}

PartsRecord::PartsRecord() : key_(NewRecordKey()) {}

std::vector<PointRecord>& PartsRecord::GetPoints()
{
    if (points_.use_count() > 1)
        points_ = std::make_shared<std::vector<PointRecord>>(*points_);
    return *points_;
}

bool IsPartsVisible(const PartsTable& parts, const std::string& kindName, const std::string& instrumentName)
{
    const std::string wanted = kindName + instrumentName;
    for (const PartsRecord& part : parts) {
        if (!part.GetPoints().empty() && part.GetId().find(wanted) != std::string::npos)
            return part.GetPoints().front().IsVisible();
    }
    return false;
}
