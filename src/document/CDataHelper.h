#pragma once

#include "common/ObservationPoint.h"

#include <cstdint>
#include <functional>
#include <span>

// Where the readings of the site's gauges come from. The weather and water-level
// code lives in folders above this one and fills these in at start-up. Each
// gives the readings of the gauge at a 0-based index, and no readings for an
// index it does not hold. The rain gauge index is the position in the site's
// weather-gauge table, where the rain gauges come first.
struct GaugeReadings {
    std::function<std::span<const ObservationPoint>(int32_t index)> RainGauge;
    std::function<std::span<const ObservationPoint>(int32_t index)> WaterGauge;
};

// The default periods and value ranges that the drainage-works dialog puts in
// its boxes. Holds no state; one shared instance, though a caller may make its own.
class CDataHelper {
public:
    static CDataHelper& Instance();

    // Replaces where the readings come from; with none set, no gauge has readings.
    static void SetGaugeReadings(GaugeReadings readings);

    // The earliest and latest reading dates of the rain gauge, skipping readings
    // dated NoDate or earlier; NoDate twice for index -1 or no dated reading.
    void GetRainSurveyTerm(int16_t fileIndex, double& aBeginDate, double& aEndDate) const;
    // The largest and smallest reading values of the rain gauge, missing readings
    // included; -1 and 99999 for a gauge without readings. Index -1 leaves both
    // results as they were.
    void GetRainSurveyMaxMinData(int16_t prmvintFileIndex, double& prmvdblMaxValue, double& prmvdblMinValue) const;
    // As GetRainSurveyTerm for the water-level gauge, but 9999-12-31 (2958465)
    // and NoDate for index -1 or no dated reading.
    void GetWaterSurveyTerm(int16_t fileIndex, double& aBeginDate, double& aEndDate) const;
};
