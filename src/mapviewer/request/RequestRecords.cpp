#include "mapviewer/request/RequestRecords.h"

#include <QUuid>

std::string NewRecordKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithBraces).toStdString();
}

PointRecord::PointRecord() : key_(NewRecordKey()) {}

PartsRecord::PartsRecord() : key_(NewRecordKey()) {}

bool IsPartsVisible(const PartsTable& parts, const std::string& kindName, const std::string& instrumentName)
{
    const std::string wanted = kindName + instrumentName;
    for (const PartsRecord& part : parts) {
        if (!part.GetPoints().empty() && part.GetId().find(wanted) != std::string::npos)
            return part.GetPoints().front().IsVisible();
    }
    return false;
}
