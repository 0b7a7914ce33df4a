#pragma once

#include "common/Values.h"
#include "files/InstHeader.h"

#include <QString>

#include <cstdint>
#include <vector>

// One survey date of a multi-layer movement gauge: a displacement reading at
// each of several depths. Row i is Depth[i] with Value[i]; rows keep the order
// they were entered in. With rows, both arrays hold RowCount + 1 elements, the
// last a spare holding MissingValue; with none, both are empty. Readers take
// the number of rows from RowCount and never index past an array's size.
struct StratumSurvey {
    double SurveyDate = NoDate;
    int16_t RowCount = 0;
    std::vector<double> Depth; // metres below the ground surface; MissingValue when empty
    std::vector<double> Value; // displacement in mm; MissingValue when missing
    QString Remark;
};

// One multi-layer movement gauge of the open site. Header.ValueMode 0: each
// survey holds the change since the previous survey; otherwise each survey
// holds the displacement accumulated since the first.
struct StratumGaugeRecord {
    InstHeader Header;
    QString Memo;
    // The number of surveys. A gauge waiting to be loaded knows it before its
    // surveys are in memory.
    int32_t SurveyCount = 0;
    // Surveys 0 .. SurveyCount - 1 in ascending date order and one cleared
    // spare behind them; empty when there are none or they are not loaded yet.
    std::vector<StratumSurvey> Surveys;
    // The survey date last selected in the entry window; NoDate when none.
    double CurrentDate = NoDate;
    // Must be written at the next save.
    bool Unsaved = false;
    // A missing reading takes the reading just before the gap in the
    // displacement calculations.
    bool UseFollow = false;
    // The gauge's own data file; empty for a new gauge.
    QString DataFilePath;
    // The surveys have been read (false while the gauge waits on disk).
    bool Loaded = false;
    // Raised each time an entry window that changed the gauge closes; the
    // figures use it to notice stale drawings.
    int32_t Revision = 0;
    // Changed since its entry window was last opened.
    bool Changed = false;
};
