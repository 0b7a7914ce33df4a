/*
 * Links the print dispatcher to ScanReportBuilder, which is looked up at each print, so it may be
 * filled before or after registration.
 */
#include "analysis/regression/ARWcalcModuleReport.h"

#include "print/PrintModule.h"

namespace ARWcalcModule {

void PrintRegressionReport(PrintDocument& preview, const int16_t& left, const int16_t& top)
{
    if (!ScanReportBuilder)
        return;
    // The builder takes the origin by non-const reference; copies keep the caller's values
    // unchanged.
    int16_t x = left;
    int16_t y = top;
    ScanReportBuilder(preview, x, y);
}

void RegisterRegressionReport()
{
    PrintModule::RegisterPageBuilder(QString::fromUtf16(RegressionReportTitle),
                                     [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget*) {
                                         PrintRegressionReport(control, left, top);
                                     });
}

} // namespace ARWcalcModule
