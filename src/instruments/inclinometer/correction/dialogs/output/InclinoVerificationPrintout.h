#pragma once

#include <cstdint>
#include <vector>

class CTaoreNejireHoseiInfo;
class QWidget;

namespace InclinoVerificationPrintout {

// Prints the verification table (孔内傾斜計データ　検定表) of the ticked surveys of
// the inclinometer at `inclinoIndex` through the print preview, 40 depth rows a
// page. `ticks[i - 1]` ticks the i-th row of the settings' per-survey table;
// a survey whose verification is not available is left out.
void PrintOutVerification(QWidget* owner, int16_t inclinoIndex, const CTaoreNejireHoseiInfo& settings,
                          const std::vector<bool>& ticks);

} // namespace InclinoVerificationPrintout
