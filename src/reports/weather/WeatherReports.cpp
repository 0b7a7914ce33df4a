/*
 * Connects the weather sheets with the rest of the program: their page builders are registered by
 * title, which must happen before a sheet is printed by that title, and their dialogs are run
 * modally, each living only for its call.
 */
#include "reports/weather/WeatherReports.h"

#include "print/PrintModule.h"
#include "reports/weather/RainCalcSheet.h"
#include "reports/weather/RainPrForm.h"
#include "reports/weather/RainPrSelectForm.h"
#include "reports/weather/WeatherPrForm.h"
#include "reports/weather/WeatherRptModule.h"
#include "reports/weather/WetYearPrForm.h"
#include "reports/weather/WetYearRptModule.h"

namespace WeatherReports {

void RegisterPageBuilders()
{
    PrintModule::RegisterPageBuilder(WeatherRptModule::SheetTitle, WeatherRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(RainRptModule::SheetTitle, RainRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(WetYearRptModule::ReportTitle, WetYearRptModule::BuildYearReport);
}

bool ShowPrint(QWidget* owner, const QString& name, int16_t kind)
{
    if (kind < 7 || kind > 10)
        return false;
    // Temperature skips the chooser, so the choice stays 0 and leads straight to the calculation
    // sheet.
    int16_t choice = 0;
    int16_t interval = 0;
    if (kind != 10) {
        RainPrSelectForm chooser(kind, name, owner);
        // A cancelled chooser still answers true, since false means only a kind outside 7 to 10.
        if (chooser.exec() != QDialog::Accepted)
            return true;
        choice = chooser.Choice();
        interval = chooser.InputInterval();
    }
    if (choice == 0) {
        WeatherPrForm dialog(name, kind, owner);
        dialog.exec();
    } else if (choice == 1) {
        WetYearPrForm dialog(name, kind, owner);
        dialog.exec();
    } else if (choice == 2) {
        RainPrForm dialog(name, interval, 0, owner);
        dialog.exec();
    }
    return true;
}

bool AskEffectiveRainSettings(QWidget* owner, const QString& name, int16_t interval, EffectiveRainRequest& request)
{
    RainPrForm dialog(name, interval, 1, owner);
    dialog.exec();
    // Success is read from UnloadFlg, not from exec; unless it is -1, request is left untouched.
    if (dialog.UnloadFlg != -1)
        return false;
    request = RainRptModule::RequestOfSettings(name, RainRptModule::EffectiveRainSetting);
    return true;
}

} // namespace WeatherReports
