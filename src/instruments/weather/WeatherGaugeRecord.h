#pragma once

#include "common/ObservationPoint.h"
#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <vector>

// One weather gauge: rain, snow depth, snow melt or air temperature. The
// first four fields are the weather header. A plain value: copies share nothing.
struct WeatherGaugeRecord {
    QString Name;
    QString PointName;
    InstPosition Position;
    QString Remarks;
    QString Memo;
    // Known as soon as the gauge is registered; `Points` holds that many
    // readings only once the gauge is loaded.
    int32_t PointCount = 0;
    std::vector<ObservationPoint> Points;
    // "降水量", "積雪量", "融雪量" or "気温"; always the kind of the block the
    // gauge stands in.
    QString KindText;
    QString Unit;
    double ScaleMin = MissingValue;
    double ScaleMax = MissingValue;
    int16_t IntDigits = MissingInt16;
    int16_t DecDigits = MissingInt16;
    int16_t InputInterval = 0;
    bool Unsaved = false;
    QString DataPath;
    QString Signature;
    bool Loaded = false;
    int32_t Revision = 0;
    bool WindowEdited = false;
};
