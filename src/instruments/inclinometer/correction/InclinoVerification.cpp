/*
 * Checks the probe errors of single surveys or of a whole correction table. The table walk finds
 * the survey for each row by date and hands its index to the single check, which runs one verifier
 * over both axes and judges the collected errors at the end. Row statuses must be up to date
 * beforehand, since they decide which rows are examined.
 */
#include "instruments/inclinometer/correction/InclinoVerification.h"

#include "instruments/inclinometer/correction/CDeviationStdSetting.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CInclinoErrorVerifier.h"
#include "instruments/inclinometer/correction/CInclinoVerificationTable.h"
#include "instruments/inclinometer/correction/detail/CorrectionDateIndex.h"
#include "instruments/inclinometer/correction/detail/CorrectionSurveyRows.h"

#include <algorithm>

namespace InclinoVerification {

std::unique_ptr<CInclinoVerificationTable> VerifySurvey(int32_t inclinoIndex, int32_t surveyIndex,
                                                        double extraPipeLength,
                                                        const CDeviationStdSetting& standard)
{
    const InclinoSurvey* survey = CorrectionSurveyRows::FindSurvey(inclinoIndex, surveyIndex);
    if (!survey)
        return nullptr;
    const bool usePrevious = CorrectionSurveyRows::FindGauge(inclinoIndex)->UsePreviousReading != 0;

    // One verifier serves both axes in turn, so the first axis's errors must be put into the table
    // before SetValues loads the second.
    CInclinoErrorVerifier verifier;
    verifier.Init(inclinoIndex, 0, surveyIndex, survey->Coefficient, extraPipeLength);
    auto table = std::make_unique<CInclinoVerificationTable>();
    verifier.SetValues(0, usePrevious);
    verifier.CalcErrors();
    // Done once, from the first axis; the second axis only adds its rows to the same table.
    table->MakeDataTable(verifier);
    table->SetDataRows(verifier, 0);
    verifier.SetValues(1, usePrevious);
    verifier.CalcErrors();
    table->SetDataRows(verifier, 1);
    // Judged last, when the errors of both axes are in the table.
    table->Verify(standard);
    return table;
}

void VerifyAllSurveys(CHoseiInfoTable& table, int32_t inclinoIndex, double extraPipeLength,
                      const CDeviationStdSetting& standard)
{
    const InclinoGaugeRecord* gauge = CorrectionSurveyRows::FindGauge(inclinoIndex);
    if (!gauge)
        return;
    CorrectionDateIndex surveyOfDate;
    const size_t held = std::min(gauge->Surveys.size(), size_t(std::max(gauge->SurveyCount, 0)));
    surveyOfDate.Reserve(held);
    for (size_t s = 0; s < held; ++s) {
        // Stores the 0-based survey index, not a row number: if survey 0 is undated, row 1 of the
        // table leads to survey 1.
        if (gauge->Surveys[s].SurveyDate != NoDate)
            surveyOfDate.Add(gauge->Surveys[s].SurveyDate, int32_t(s));
    }
    surveyOfDate.Seal();
    for (int i = 1; i <= table.count(); ++i) {
        CHoseiInfoRow& row = table.Items(i);
        if (row.VerifyDataStatus != InclinoDataStatus::Available)
            continue;
        // The fallback is -1 because 0 is a valid survey index.
        const int32_t survey = surveyOfDate.Find(row.Info.SurveyDate, -1);
        if (survey < 0)
            continue;
        // The row's result is replaced only by a finished one; a null leaves the earlier
        // verification in place.
        if (auto verified = VerifySurvey(inclinoIndex, survey, extraPipeLength, standard))
            row.VerifyInfo = std::move(*verified);
    }
}

} // namespace InclinoVerification
