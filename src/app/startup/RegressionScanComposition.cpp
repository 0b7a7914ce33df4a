#include "app/startup/RegressionScanComposition.h"

#include "analysis/regression/ARWcalcModuleReport.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/figure/ARWCtlFormHooks.h"
#include "analysis/regression/scan/ARWScanForm.h"

namespace RegressionScanComposition {

void Compose()
{
    ARWCtlFormHooks::RunConditionScan = [](CDataARW& data, QWidget* owner) {
        // One scan dialog at a time: the report reads the one that is open.
        if (ARWScanForm::LoadedInstance())
            return false;
        ARWScanForm form(owner);
        form.PreparationScanForm(data);
        form.exec();
        return form.ReturnCode() == -1;
    };
    // Only the open scan dialog starts the report; without it there is no
    // scan to print.
    ARWcalcModule::ScanReportBuilder = [](PrintDocument& preview, int16_t& left, int16_t& top) {
        if (ARWScanForm* form = ARWScanForm::LoadedInstance())
            form->CorrelationReportInFormModule(preview, left, top);
    };
}

} // namespace RegressionScanComposition
