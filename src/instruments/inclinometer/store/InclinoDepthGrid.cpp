/*
 * Hands out pointers into the survey's own row count and columns, not copies.
 */
#include "instruments/inclinometer/store/InclinoDepthGrid.h"

DepthSurveyRows InclinoDepthKind::Rows(InclinoSurvey& survey)
{
    DepthSurveyRows rows;
    rows.RowCount = &survey.RowCount;
    rows.Columns = {&survey.Depth, &survey.X0, &survey.X180, &survey.Y0, &survey.Y180};
    return rows;
}
