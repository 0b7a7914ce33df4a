#pragma once

#include "common/ObservationPoint.h"
#include "files/InstHeader.h"
#include "instruments/water/XMLStandardModule.h"

#include <QString>

#include <cstdint>
#include <vector>

// One borehole water-level instrument of the open site. The stored value of a
// reading is the entered value minus the pipe height (see AdjustWaterLevel).
// A plain value: copies share nothing.
struct WaterGaugeRecord {
    InstHeader Header;
    QString Memo;
    // Valid as soon as the instrument is registered, also while its readings
    // are not in memory; Points holds PointCount readings once Loaded.
    int32_t PointCount = 0;
    std::vector<ObservationPoint> Points;
    int16_t InputInterval = 0;
    // The borehole instrument of the same name that keeps this water level:
    // 1 inclinometer, 2 pipe strain gauge, 3 multi-layer gauge; 0 none.
    int16_t OwnerKind = 0;
    bool Unsaved = false;
    // 0: the stored value is the level below ground; 1: the level is the
    // stored value plus the pipe height.
    int16_t PipeType = 0;
    XmlHeaderSettings XmlHeader;
    XmlWaterSettings XmlWater;
    QString DataPath;
    bool Loaded = false;
    // Raised when an entry window closes after an edit; figures compare it
    // with the key of their drawing cache.
    int32_t Revision = 0;
    bool WindowEdited = false;
};
