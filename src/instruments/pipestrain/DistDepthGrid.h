#pragma once

#include "instruments/pipestrain/DistModule.h"
#include "site/entry/DepthGridTarget.h"

// The pipe strain gauge's surveys as the depth sheet and the depth-grid dialog
// edit them: depth, XN, XR, YN, YR.
struct DistDepthKind {
    using Record = DistGaugeRecord;
    using Survey = DistSurvey;
    static constexpr auto Records = &DistModule::DistGauges;
    static constexpr auto FindIndex = &DistModule::FindDistGauge;
    static constexpr auto ResizeRows = &DistModule::ResizeSurveyRows;
    static constexpr auto Mark = &DistModule::MarkDistModified;
    static DepthSurveyRows Rows(Survey& survey);
};

using DistDepthGrid = RecordDepthGrid<DistDepthKind>;
