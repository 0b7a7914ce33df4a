#pragma once

#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "site/entry/DepthGridTarget.h"

// The inclinometer's surveys as the depth sheet and the depth-grid dialog edit
// them: depth, X0, X180, Y0, Y180.
struct InclinoDepthKind {
    using Record = InclinoGaugeRecord;
    using Survey = InclinoSurvey;
    static Record* Find(const QString& name);
    static DepthSurveyRows Rows(Survey& survey);
    static void Resize(Survey& survey, int32_t n);
    static void Mark(Record& record);
};

using InclinoDepthGrid = RecordDepthGrid<InclinoDepthKind>;
