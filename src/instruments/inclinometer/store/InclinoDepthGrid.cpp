#include "instruments/inclinometer/store/InclinoDepthGrid.h"

#include "instruments/inclinometer/store/InclinoModule.h"

InclinoGaugeRecord* InclinoDepthKind::Find(const QString& name)
{
    const int32_t i = InclinoModule::FindInclinoGauge(name, true);
    return i >= 0 && size_t(i) < InclinoModule::InclinoRecords.size() ? &InclinoModule::InclinoRecords[size_t(i)]
                                                                        : nullptr;
}

DepthSurveyRows InclinoDepthKind::Rows(InclinoSurvey& survey)
{
    DepthSurveyRows rows;
    rows.RowCount = &survey.RowCount;
    rows.Columns = {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180};
    return rows;
}

void InclinoDepthKind::Resize(InclinoSurvey& survey, int32_t n)
{
    InclinoModule::ResizeSurveyRows(survey, n);
}

void InclinoDepthKind::Mark(InclinoGaugeRecord& record)
{
    InclinoModule::MarkInclinoModified(record);
}
