#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"
#include "instruments/pipestrain/DistXmlSettings.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CDistDepthOptionTable;

// One survey date of a pipe strain gauge: depth rows with the readings of the
// gauges N and R of the X direction and, for a gauge of two directions, of
// the Y direction (μ strain). With rows, each of the five row arrays holds
// RowCount + 1 elements, the last a spare holding MissingValue; with none,
// they are empty (or hold only the spare). Take the number of rows from
// RowCount and never index past an array's size.
struct DistSurvey {
    double SurveyDate = NoDate;
    int16_t RowCount = 0;
    std::vector<double> Depth;
    std::vector<double> XN;
    std::vector<double> XR;
    std::vector<double> YN;
    std::vector<double> YR;
    // The strain of a direction is Coefficient * (N - R) / 2.
    double Coefficient = 1.0;
    QString CoefText1; // maker of the coefficient's registry entry
    QString CoefText2; // instrument type of that entry
    QString Remark;
};

// One pipe strain gauge of the open site. Surveys holds SurveyCount surveys in
// ascending SurveyDate once Loaded; while the gauge is only registered for
// loading on demand, SurveyCount is known and Surveys is empty, so never read
// past Surveys.size(). A plain copy deep-copies the surveys and shares
// DepthOptions (the options dialog replaces the table as a whole, so a record
// sharing the old one keeps it). DepthOptions is null only in a table entry
// not yet read or cleared.
struct DistGaugeRecord {
    InstHeader Header;
    QString Memo;
    int32_t SurveyCount = 0;
    std::vector<DistSurvey> Surveys;
    // The survey the entry window shows.
    double CurrentDate = NoDate;
    // 0 one direction, two gauges; 1 two directions, four gauges; -1 not chosen.
    int16_t GaugeLayout = -1;
    bool Unsaved = false;
    int16_t InputInterval = 0; // 0 day, 1 hour, 2 minute
    XmlHeaderSettings XmlHeader;
    DistXml::XmlDistSettings XmlDist;
    // Computations take the preceding reading where one is missing.
    bool UseFollow = false;
    std::shared_ptr<CDistDepthOptionTable> DepthOptions;
    QString DataPath;
    bool Loaded = false;
    // Raised when the entry window closes after an edit; figures compare it
    // with the value their drawing cache was made with.
    int32_t ChangeCount = 0;
    bool ChangedSinceOpen = false;
};

namespace DistModule {

// The pipe strain gauges of the open site, parallel to OpenGenba's pipe
// strain gauge names (position i of both is the same gauge).
inline std::vector<DistGaugeRecord> DistGauges;

} // namespace DistModule
