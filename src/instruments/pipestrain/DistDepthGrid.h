#pragma once

#include "instruments/pipestrain/DistGaugeRecord.h"
#include "site/entry/DepthGridTarget.h"

// The pipe strain gauge's surveys as the depth sheet and the depth-grid dialog
// edit them: depth, XN, XR, YN, YR.
struct DistDepthKind {
    using Record = DistGaugeRecord;
    using Survey = DistSurvey;
    static Record* Find(const QString& name);
    static DepthSurveyRows Rows(Survey& survey);
    static void Resize(Survey& survey, int32_t n);
    static void Mark(Record& record);
};

using DistDepthGrid = RecordDepthGrid<DistDepthKind>;
