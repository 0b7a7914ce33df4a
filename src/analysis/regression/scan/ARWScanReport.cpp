#include "analysis/regression/scan/ARWScanReport.h"

namespace ARWScanReport {

void CorrelationReportInFormModule(const ARWScanState&, PrintDocument&, int16_t&, int16_t&, const Progress&)
{
}

} // namespace ARWScanReport
