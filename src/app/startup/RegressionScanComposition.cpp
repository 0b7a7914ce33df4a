#include "app/startup/RegressionScanComposition.h"

#include "analysis/drainage/RecessionScanHook.h"
#include "analysis/regression/ARWcalcModuleReport.h"
#include "analysis/regression/CDataARW.h"
#include "analysis/regression/figure/ARWCtlFormHooks.h"
#include "analysis/regression/scan/ARWScanForm.h"
#include "analysis/regression/scan/CalcRecessionCoeffForm.h"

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
    // The judgement dialog's trial ranges from the scan's best pattern.
    RecessionScanHook::Run = [](QWidget* owner, const QString& rainName, double begin, double end,
                                bool hasIncludedToday, double& alpha, int16_t& n) {
        CalcRecessionCoeffForm form(owner);
        if (!form.ShowForm(rainName, begin, end, hasIncludedToday))
            return false;
        alpha = form.ResultAlpha;
        n = form.ResultN;
        return true;
    };
}

} // namespace RegressionScanComposition
