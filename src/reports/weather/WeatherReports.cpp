#include "reports/weather/WeatherReports.h"

#include "print/PrintModule.h"
#include "reports/weather/RainCalcSheet.h"
#include "reports/weather/RainPrSelectForm.h"
#include "reports/weather/WeatherPrForm.h"
#include "reports/weather/WeatherRptModule.h"

namespace WeatherReports {

void RegisterPageBuilders()
{
    PrintModule::RegisterPageBuilder(WeatherRptModule::SheetTitle, WeatherRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(RainRptModule::SheetTitle, RainRptModule::BuildCalcSheet);
}

bool ShowPrint(QWidget* owner, const QString& name, int16_t kind)
{
    if (kind < 7 || kind > 10)
        return false;
    int16_t choice = 0;
    if (kind != 10 && !RainPrSelectForm::ShowForm(owner, kind, name, choice))
        return true;
    if (choice == 0) {
        WeatherPrForm dialog(name, kind, owner);
        dialog.exec();
    }
    return true;
}

} // namespace WeatherReports
