/*
 * Connects the pipe strain reports to the print engine and to their dialog. Page builders are
 * registered under sheet titles, and the dialog's page hook reaches them by the title in its
 * request, so a preview needs both functions called beforehand. Workbooks are called directly,
 * without a title.
 */
#include "reports/pipestrain/DistReports.h"

#include "print/PrintModule.h"
#include "reports/pipestrain/DistCalcSheet.h"
#include "reports/pipestrain/DistDepthOptionsForm.h"
#include "reports/pipestrain/DistFluctuationList.h"
#include "reports/pipestrain/DistReportHooks.h"

namespace DistReports {

void RegisterPageBuilders()
{
    // The title alone fixes the layout passed on, 0 or 1; a preview does not read the request's
    // gaugeLayout.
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

void ConnectReportDialog()
{
    // The dialog's 入力値の印刷 reaches the builders through the print header,
    // where every sheet and workbook reads it.
    const auto takeInputValues = [](const DistReportRequest& request) {
        PrintModule::SheetPrintHeader.InputValuesOption = request.printInputValues ? 0 : 1;
    };
    // The helper is captured by value because the hooks outlive this function.
    DistReportHooks::BuildPages = [takeInputValues](PrintDocument& document, const DistReportRequest& request,
                                                    QWidget* owner) {
        takeInputValues(request);
        PrintModule::PrintSheetByTitle(document, request.sheetTitle, request.gaugeName, owner);
    };
    DistReportHooks::BuildWorkbook = [takeInputValues](const DistReportRequest& request, QWidget* owner) {
        takeInputValues(request);
        // Types 1 and 2 share one call, since PrepareCalcSheet has already stored their kind in
        // the work table.
        if (request.reportType == 3)
            DistRptModule::FluctuationListExcel(owner);
        else
            DistRptModule::BuildCalcSheetExcel(request.gaugeLayout, owner);
    };
    DistReportHooks::EditDepthOptions = [](QWidget* owner, int32_t gaugeIndex) {
        DistDepthOptionsForm form(owner);
        form.ShowForm(gaugeIndex);
    };
}

} // namespace DistReports
