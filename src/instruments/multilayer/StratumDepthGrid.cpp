#include "instruments/multilayer/StratumDepthGrid.h"

#include "instruments/multilayer/StratumModule.h"

StratumGaugeRecord* StratumDepthKind::Find(const QString& name)
{
    const int32_t i = StratumModule::FindStratumGauge(name, true);
    return i >= 0 && size_t(i) < StratumModule::StratumRecords.size() ? &StratumModule::StratumRecords[size_t(i)]
                                                                        : nullptr;
}

DepthSurveyRows StratumDepthKind::Rows(StratumSurvey& survey)
{
    DepthSurveyRows rows;
    rows.RowCount = &survey.RowCount;
    rows.Columns = {&survey.Depth, &survey.Value};
    return rows;
}

void StratumDepthKind::Resize(StratumSurvey& survey, int32_t n)
{
    StratumModule::ResizeSurveyRows(survey, n);
}

void StratumDepthKind::Mark(StratumGaugeRecord& record)
{
    StratumModule::MarkStratumModified(record);
}
