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
