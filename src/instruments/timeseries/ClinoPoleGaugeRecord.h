#pragma once

#include "common/ColDate.h"
#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// One clinopole reading: the X and Y tilts in degrees and the temperature, and
// three values derived from them that the figures compute afresh before use.
struct ClinoPoleObservationPoint {
    double date = NoDate;
    double X = MissingValue;
    double Y = MissingValue;
    double Temperature = MissingValue;
    QString remark;
    double ElapsedHours = MissingValue;
    double Composite = MissingValue;
    double AngularVelocity = MissingValue;

    // Blank for trimming: the derived values are not looked at.
    bool IsBlank() const
    {
        return remark.isEmpty() && date == NoDate && X == MissingValue && Y == MissingValue &&
               Temperature == MissingValue;
    }
};

// One clinopole: the anchor-load record's design with its own reading and the
// reference dates of its 3D export.
struct ClinoPoleGaugeRecord {
    InstHeader Header;
    QString DataPath;
    // While the record waits to be loaded on demand, the stored count with no readings.
    int32_t Count = 0;
    // Positions 0 to Count - 1 and one spare empty position; empty when Count is 0.
    std::vector<ClinoPoleObservationPoint> Points;
    int32_t InpType = 0; // InputInterval: 0 day, 1 hour, 2 minute
    bool NeedSave = false;
    QString DynaPath;
    bool Loaded = false;
    int32_t ChangeCount = 0;
    bool ChangedSinceOpen = false;
    // Only ever replaced as a whole, so copies of the record may share it.
    std::shared_ptr<ColDate> RefDates = std::make_shared<ColDate>();
};
