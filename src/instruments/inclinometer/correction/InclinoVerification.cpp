#include "instruments/inclinometer/correction/InclinoVerification.h"

#include "instruments/inclinometer/correction/CDeviationStdSetting.h"
#include "instruments/inclinometer/correction/CInclinoErrorVerifier.h"
#include "instruments/inclinometer/correction/CInclinoVerificationTable.h"
#include "instruments/inclinometer/correction/detail/CorrectionSurveyRows.h"

namespace InclinoVerification {

std::unique_ptr<CInclinoVerificationTable> VerifySurvey(int32_t inclinoIndex, int32_t surveyIndex,
                                                        double extraPipeLength,
                                                        const CDeviationStdSetting& standard)
{
    const InclinoSurvey* survey = CorrectionSurveyRows::FindSurvey(inclinoIndex, surveyIndex);
    if (!survey)
        return nullptr;
    const bool usePrevious = CorrectionSurveyRows::FindGauge(inclinoIndex)->UsePreviousReading != 0;

    CInclinoErrorVerifier verifier;
    verifier.Init(inclinoIndex, 0, surveyIndex, survey->Coefficient, extraPipeLength);
    auto table = std::make_unique<CInclinoVerificationTable>();
    verifier.SetValues(0, usePrevious);
    verifier.CalcErrors();
    table->MakeDataTable(verifier);
    table->SetDataRows(verifier, 0);
    verifier.SetValues(1, usePrevious);
    verifier.CalcErrors();
    table->SetDataRows(verifier, 1);
    table->Verify(standard);
    return table;
}

} // namespace InclinoVerification
