#pragma once

#include "common/ObservationPoint.h"
#include "files/InstHeader.h"
#include "instruments/timeseries/XmlSheetSettings.h"

#include <QString>

#include <cstdint>
#include <vector>

// A ground extensometer of the open site; readings as the tiltmeter's, one value each.
struct ExpandGaugeRecord {
    InstHeader Header;
    QString Memo;
    int32_t PointCount = 0;
    std::vector<ObservationPoint> Points;
    int16_t InpType = 0;
    bool UnsavedFlg = false;
    XmlHeaderSettings XmlHeader;
    XmlExpandSettings XmlExpand;
    QString FilePath;
    bool LoadedFlg = false;
    int32_t Revision = 0;
    bool EditedFlg = false;
};

// The extensometers of the open site, parallel to OpenGenba's extensometer names.
inline std::vector<ExpandGaugeRecord> ExpandGauges;
