/*
 * Binds the calculation sheet's title to a callback that passes the document, position and owner
 * on to BuildCalcSheet, which the print engine finds by title.
 */
#include "reports/multilayer/StratumReports.h"

#include "print/PrintModule.h"
#include "reports/multilayer/StratumCalcSheet.h"

namespace StratumReports {

void RegisterPageBuilders()
{
    PrintModule::RegisterPageBuilder(StratumRptModule::CalcSheetTitle,
                                     [](PrintDocument& control, const int16_t& left, const int16_t& top,
                                        QWidget* owner) { StratumRptModule::BuildCalcSheet(control, left, top, owner); });
}

} // namespace StratumReports
