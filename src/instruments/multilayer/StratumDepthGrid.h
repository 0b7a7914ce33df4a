#pragma once

#include "instruments/multilayer/StratumModule.h"
#include "site/entry/DepthGridTarget.h"

// The multi-layer gauge's surveys as the depth sheet and the depth-grid dialog
// edit them: depth and value.
struct StratumDepthKind {
    using Record = StratumGaugeRecord;
    using Survey = StratumSurvey;
    static constexpr auto Records = &StratumModule::StratumRecords;
    static constexpr auto FindIndex = &StratumModule::FindStratumGauge;
    static constexpr auto ResizeRows = &StratumModule::ResizeSurveyRows;
    static constexpr auto Mark = &StratumModule::MarkStratumModified;
    static DepthSurveyRows Rows(Survey& survey);
};

using StratumDepthGrid = RecordDepthGrid<StratumDepthKind>;
