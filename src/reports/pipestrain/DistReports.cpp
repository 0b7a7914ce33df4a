#include "reports/pipestrain/DistReports.h"

#include "print/PrintModule.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/pipestrain/DistFluctuationList.h"

namespace DistReports {

void RegisterPageBuilders()
{
    PrintModule::RegisterPageBuilder(
        DistRptModule::OneDirectionSheetTitle,
        [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner) {
            DistRptModule::BuildCalcSheet(control, left, top, 0, owner);
        });
    PrintModule::RegisterPageBuilder(
        DistRptModule::TwoDirectionSheetTitle,
        [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget* owner) {
            DistRptModule::BuildCalcSheet(control, left, top, 1, owner);
        });
    PrintModule::RegisterPageBuilder(DistRptModule::FluctuationListTitle, DistRptModule::PrintFluctuationList);
}

} // namespace DistReports
