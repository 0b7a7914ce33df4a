/*
 * Connects the water-level reports to the rest of the program: it registers the functions that
 * build their printed pages under the report titles, and it forwards a print request to the report
 * chooser.
 */
#include "reports/water/WaterReports.h"

#include "print/PrintModule.h"
#include "reports/water/WaterLRptModule.h"
#include "reports/water/WaterPrSelectForm.h"
#include "reports/water/WaterRptModule.h"
#include "reports/water/WaterYearRptModule.h"

namespace WaterReports {

void RegisterPageBuilders()
{
    // The text is the key of the registration and equals the title that MakeWaterKind sets for
    // this sheet, so change both together.
    PrintModule::RegisterPageBuilder(QStringLiteral("孔内水位測定表"), WaterRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(QStringLiteral("孔内水位一覧表"), WaterLRptModule::BuildDataList);
    // The lambdas here and below adapt the signature: the year and month builders take no widget,
    // so that argument is dropped.
    PrintModule::RegisterPageBuilder(QStringLiteral("孔内年報"),
                                     [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget*) {
                                         WaterYearRptModule::BuildYearReport(control, left, top);
                                     });
    PrintModule::RegisterPageBuilder(QStringLiteral("孔内月報"),
                                     [](PrintDocument& control, const int16_t& left, const int16_t& top, QWidget*) {
                                         WaterYearRptModule::BuildMonthReport(control, left, top);
                                     });
}

void ShowPrint(QWidget* owner, const QString& name, int16_t kind)
{
    WaterPrSelectForm::ShowFor(owner, name, kind);
}

} // namespace WaterReports
