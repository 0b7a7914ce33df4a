#pragma once

#include "instruments/multilayer/StratumGaugeRecord.h"
#include "site/entry/DepthGridTarget.h"

// The multi-layer gauge's surveys as the depth sheet and the depth-grid dialog
// edit them: depth and value.
struct StratumDepthKind {
    using Record = StratumGaugeRecord;
    using Survey = StratumSurvey;
    static Record* Find(const QString& name);
    static DepthSurveyRows Rows(Survey& survey);
    static void Resize(Survey& survey, int32_t n);
    static void Mark(Record& record);
};

using StratumDepthGrid = RecordDepthGrid<StratumDepthKind>;
