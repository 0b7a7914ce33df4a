#include "instruments/pipestrain/DistDepthGrid.h"

#include "instruments/pipestrain/DistModule.h"

DistGaugeRecord* DistDepthKind::Find(const QString& name)
{
    const int32_t i = DistModule::FindDistGauge(name, true);
    return i >= 0 && size_t(i) < DistModule::DistGauges.size() ? &DistModule::DistGauges[size_t(i)] : nullptr;
}

DepthSurveyRows DistDepthKind::Rows(DistSurvey& survey)
{
    DepthSurveyRows rows;
    rows.RowCount = &survey.RowCount;
    rows.Columns = {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR};
    return rows;
}

void DistDepthKind::Resize(DistSurvey& survey, int32_t n)
{
    DistModule::ResizeSurveyRows(survey, n);
}

void DistDepthKind::Mark(DistGaugeRecord& record)
{
    DistModule::MarkDistModified(record);
}
