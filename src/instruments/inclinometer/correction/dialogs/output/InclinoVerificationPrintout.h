#pragma once

#include "instruments/inclinometer/correction/dialogs/output/PrintInclinoDataApproval.h"

#include <cstdint>
#include <vector>

class CTaoreNejireHoseiInfo;
class QWidget;

namespace InclinoVerificationPrintout {

// The pages of the verification table of the ticked surveys of the
// inclinometer at `inclinoIndex`: a survey takes part when `ticks[i - 1]` is
// set for the i-th row of the settings' per-survey table and its verification
// is available; each takes a page for every 40 rows of its verification.
PrintInclinoDataApproval::VerificationPages MakeVerificationPages(int16_t inclinoIndex,
                                                                  const CTaoreNejireHoseiInfo& settings,
                                                                  const std::vector<bool>& ticks);

// Prints the verification table (孔内傾斜計データ　検定表) of the ticked surveys of
// the inclinometer at `inclinoIndex` through the print preview, 40 depth rows a
// page. `ticks[i - 1]` ticks the i-th row of the settings' per-survey table;
// a survey whose verification is not available is left out. With nothing to
// print the user is told so and no preview opens.
void PrintOutVerification(QWidget* owner, int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings,
                          const std::vector<bool>& ticks);

} // namespace InclinoVerificationPrintout
