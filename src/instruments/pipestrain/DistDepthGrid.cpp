/*
 * Gives the depth grid direct pointers into one survey, so the survey must outlive them.
 */
#include "instruments/pipestrain/DistDepthGrid.h"

DepthSurveyRows DistDepthKind::Rows(DistSurvey& survey)
{
    DepthSurveyRows rows;
    rows.RowCount = &survey.RowCount;
    rows.Columns = {&survey.Depth, &survey.XN, &survey.XR, &survey.YN, &survey.YR};
    return rows;
}
