#pragma once

#include <cstdint>
#include <memory>

class CDeviationStdSetting;
class CHoseiInfoTable;
class CInclinoVerificationTable;

namespace InclinoVerification {

// Verifies the probe errors of one survey of an inclinometer of the store:
// both axes from `extraPipeLength` down, with the inclinometer's
// use-previous-reading setting, judged against `standard`. Null when the
// survey is not in the store.
std::unique_ptr<CInclinoVerificationTable> VerifySurvey(int32_t inclinoIndex, int32_t surveyIndex,
                                                        double extraPipeLength,
                                                        const CDeviationStdSetting& standard);

// Verifies every row of the table whose verification is available, each with
// the survey of the inclinometer that bears the row's date (undated surveys
// have no row, so a row's place in the table need not be its survey's place).
// A row that cannot be verified, or whose date no survey bears any longer,
// keeps the verification it holds.
void VerifyAllSurveys(CHoseiInfoTable& table, int32_t inclinoIndex, double extraPipeLength,
                      const CDeviationStdSetting& standard);

} // namespace InclinoVerification
