#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CTaoreNejireHoseiInfo;

// One survey date of an inclinometer: depth rows with the four probe
// readings. With rows, each of the five row arrays holds RowCount + 1
// elements, the last a spare holding MissingValue; with none, all are empty.
// Take the number of rows from RowCount, never from an array's size.
struct InclinoSurvey {
    double SurveyDate = NoDate;
    int16_t RowCount = 0;
    std::vector<double> Depth;
    std::vector<double> X0;
    std::vector<double> X180;
    std::vector<double> Y0;
    std::vector<double> Y180;
    double Coefficient = 1.0;
    QString Remark1;
    QString Remark2;
    QString Note;
    double CorrectionDepth = MissingValue; // MissingValue: no casing-tilt correction depth
};

// One borehole inclinometer of the open site. Surveys holds SurveyCount
// surveys in ascending SurveyDate once Loaded; while the record is only
// registered for loading on demand, SurveyCount is known and Surveys may be
// empty, so never read past Surveys.size().
// CasingTiltCorrection and UsePreviousReading are stored flags: -1 on, 0 off.
// A plain copy shares CorrectionSettings; InclinoModule::CopyInclinoRecord
// gives the copy its own clone.
struct InclinoGaugeRecord {
    InstHeader Header;
    QString Memo;
    int32_t SurveyCount = 0;
    std::vector<InclinoSurvey> Surveys;
    double CurrentDate = NoDate;
    bool Unsaved = false;
    int16_t CasingTiltCorrection = 0;
    int16_t InputInterval = 0; // 0 day, 1 hour, 2 minute, 3 second
    int16_t UsePreviousReading = 0;
    std::shared_ptr<CTaoreNejireHoseiInfo> CorrectionSettings;
    QString DataPath;
    bool Loaded = false;
    // Raised when an entry window closes after an edit; figures use it as the
    // number of their drawing cache.
    int32_t Revision = 0;
    bool Changed = false;
};

namespace InclinoModule {

// The inclinometers of the open site, parallel to OpenGenba's inclinometer
// names (position i of both is the same instrument).
inline std::vector<InclinoGaugeRecord> InclinoRecords;

} // namespace InclinoModule
