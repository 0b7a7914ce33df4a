#include "reports/water/WaterReports.h"

#include "print/PrintModule.h"
#include "reports/water/WaterLRptModule.h"
#include "reports/water/WaterPrSelectForm.h"
#include "reports/water/WaterRptModule.h"

namespace WaterReports {

void RegisterPageBuilders()
{
    PrintModule::RegisterPageBuilder(QStringLiteral("孔内水位測定表"), WaterRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(QStringLiteral("孔内水位一覧表"), WaterLRptModule::BuildDataList);
}

void ShowPrint(QWidget* owner, const QString& name, int16_t kind)
{
    WaterPrSelectForm::ShowFor(owner, name, kind);
}

} // namespace WaterReports
