#pragma once

#include "common/Values.h"

#include <QString>

#include <cstdint>
#include <vector>

// The head texts, elevation and reading dates of the instrument a calculation
// sheet is printed for: filled by the kind's print dialog when an instrument is
// chosen, narrowed by the print settings dialog, read by the page builder.
struct PrintHeader {
    QString GenbaName;
    QString KeikiName;
    QString Bikou;
    QString BlockName;
    QString Sokusen;
    double Hyoukou = MissingValue;
    QString SetPosition;
    // Indexes in Dates of the first and last reading printed; -1 when none.
    int32_t StartIndex = -1;
    int32_t EndIndex = -1;
    // Reading dates in the order of the print dialog's date grid; NoDate for a
    // reading without a date.
    std::vector<double> Dates;
    int32_t DateCount = 0;
    // The other-series and GPS sheets: the word of the sheet's title, the
    // units over the value and change columns and the change mode (0
    // cumulative, 1 difference to the previous reading).
    QString TitleWord;
    QString ValueUnit;
    QString ChangeUnit;
    int16_t ChangeMode = 0;
    // The depth sheets' "入力値の印刷": 0 "する" prints the input readings and
    // coefficients, 1 "しない" leaves them out.
    int16_t InputValuesOption = 0;
};

// The water-level sheets add the position printed.
struct WaterPrintHeaderRecord : PrintHeader {
    int16_t Mode = 0;
    // The instrument position's own code: 0 drawing, 1 latitude and longitude,
    // 2 plane rectangular.
    int16_t CoordType = 0;
    double PosX = 0, PosY = 0;
    int16_t LatDeg = 0, LatMin = 0;
    double LatSec = 0;
    int16_t LonDeg = 0, LonMin = 0;
    double LonSec = 0;
};

// The flow meter data list adds the flow unit printed under the value column.
struct FlowMeterPrintSettings : PrintHeader {
    QString FlowUnit;
};

// The header, print period and accumulation unit of the weather reports:
// filled by a weather report dialog from the chosen gauge, edited by the
// weather print settings, read by the weather sheets. A plain value.
struct WeatherPrintSettings {
    QString GenbaName;
    QString WeatherName;
    QString Bikou;
    double KansokuH = MissingValue;
    // Indexes in DateList of the first and last reading printed; -1 when none.
    int32_t StartIndex = -1;
    int32_t EndIndex = -1;
    // The gauge's reading dates in reading order; NoDate for a reading without one.
    std::vector<double> DateList;
    int32_t DateCount = 0;
    double FirstDate = NoDate;
    QString KansokuName;
    // 0 drawing coordinates, 1 latitude and longitude, 2 plane rectangular.
    int16_t CoordType = 0;
    double CoordX = MissingValue, CoordY = MissingValue;
    int16_t LatDeg = MissingInt16, LatMin = MissingInt16;
    double LatSec = MissingInt16;
    int16_t LonDeg = MissingInt16, LonMin = MissingInt16;
    double LonSec = MissingInt16;
    // Running totals of the weather calculation sheet: 0 per month, else per year.
    int16_t SumUnit = 0;
};
