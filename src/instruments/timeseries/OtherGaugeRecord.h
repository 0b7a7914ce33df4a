#pragma once

#include "common/ObservationPoint.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <vector>

// An instrument of any other quantity observed over time, with its name and unit.
struct OtherGaugeRecord {
    InstHeader Header;
    QString Memo;
    int32_t PointCount = 0;
    std::vector<ObservationPoint> Points;
    double Coef = 0;
    QString CoefMaker;
    QString CoefType;
    QString ValueName;
    QString ValueUnit;
    int16_t InpType = 0;
    bool UnsavedFlg = false;
    QString FilePath;
    bool LoadedFlg = false;
    int32_t Revision = 0;
    bool EditedFlg = false;
};

// The other series of the open site, parallel to OpenGenba's other-series names.
inline std::vector<OtherGaugeRecord> OtherGauges;
