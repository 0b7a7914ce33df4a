#pragma once

#include "instruments/inclinometer/store/InclinoModule.h"
#include "site/entry/DepthGridTarget.h"

// The inclinometer's surveys as the depth sheet and the depth-grid dialog edit
// them: depth, X0, X180, Y0, Y180.
struct InclinoDepthKind {
    using Record = InclinoGaugeRecord;
    using Survey = InclinoSurvey;
    static constexpr auto Records = &InclinoModule::InclinoRecords;
    static constexpr auto FindIndex = &InclinoModule::FindInclinoGauge;
    static constexpr auto ResizeRows = &InclinoModule::ResizeSurveyRows;
    static constexpr auto Mark = &InclinoModule::MarkInclinoModified;
    static DepthSurveyRows Rows(Survey& survey);
};

using InclinoDepthGrid = RecordDepthGrid<InclinoDepthKind>;
