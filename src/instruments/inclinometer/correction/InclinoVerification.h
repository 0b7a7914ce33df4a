#pragma once

#include <cstdint>
#include <memory>

class CDeviationStdSetting;
class CInclinoVerificationTable;

namespace InclinoVerification {

// Verifies the probe errors of one survey of an inclinometer of the store:
// both axes from `extraPipeLength` down, with the inclinometer's
// use-previous-reading setting, judged against `standard`. Null when the
// survey is not in the store.
std::unique_ptr<CInclinoVerificationTable> VerifySurvey(int32_t inclinoIndex, int32_t surveyIndex,
                                                        double extraPipeLength,
                                                        const CDeviationStdSetting& standard);

} // namespace InclinoVerification
