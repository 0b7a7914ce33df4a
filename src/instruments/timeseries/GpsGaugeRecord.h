#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <vector>

// One survey of a GPS point: plane rectangular X and Y and elevation Z in metres.
struct GpsObservationPoint {
    double Date = NoDate;
    double X = MissingValue;
    double Y = MissingValue;
    double Z = MissingValue;
    QString Comment;

    bool IsBlank() const
    {
        return Date == NoDate && X == MissingValue && Y == MissingValue && Z == MissingValue && Comment.isEmpty();
    }
    bool operator==(const GpsObservationPoint&) const = default;
};

// A GPS survey point of the open site. `CoefMaker` and `CoefType` are kept
// in its file though nothing edits them.
struct GpsGaugeRecord {
    InstHeader Header;
    QString Memo;
    int32_t PointCount = 0;
    std::vector<GpsObservationPoint> Points;
    double Coef = 0;
    QString CoefMaker;
    QString CoefType;
    QString ValueName;
    int16_t InpType = 0;
    bool UnsavedFlg = false;
    QString FilePath;
    bool LoadedFlg = false;
    int32_t Revision = 0;
    bool EditedFlg = false;
};

// The GPS points of the open site, parallel to OpenGenba's GPS names.
inline std::vector<GpsGaugeRecord> GpsGauges;
