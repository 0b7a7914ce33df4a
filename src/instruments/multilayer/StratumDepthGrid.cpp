/*
 * Gives the depth grid pointers into the survey itself, not copies.
 */
#include "instruments/multilayer/StratumDepthGrid.h"

DepthSurveyRows StratumDepthKind::Rows(StratumSurvey& survey)
{
    DepthSurveyRows rows;
    rows.RowCount = &survey.RowCount;
    rows.Columns = {&survey.Depth, &survey.Value};
    return rows;
}
