#include "instruments/inclinometer/correction/dialogs/output/InclinoVerificationPrintout.h"

#include "common/NotYetAvailable.h"

#include <QString>

namespace InclinoVerificationPrintout {

void PrintOutVerification(QWidget* owner, int16_t, const CTaoreNejireHoseiInfo&, const std::vector<bool>&)
{
    NotYetAvailable::Tell(owner, QStringLiteral("検定表の印刷"));
}

} // namespace InclinoVerificationPrintout
