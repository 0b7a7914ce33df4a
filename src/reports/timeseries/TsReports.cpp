/*
 * Links each sheet title to the function that lays out its printed pages, so that the print engine
 * can reach a builder by title. The titles repeat, character for character and full-width letters
 * included, those of the TsPrKind entries.
 */
#include "reports/timeseries/TsReports.h"

#include "print/PrintModule.h"
#include "reports/timeseries/AnchorLdmRptModule.h"
#include "reports/timeseries/ClinopoleRptModule.h"
#include "reports/timeseries/ExpandRptModule.h"
#include "reports/timeseries/FlowMeterPrtModule.h"
#include "reports/timeseries/GpsRptModule.h"
#include "reports/timeseries/OtherRptModule.h"
#include "reports/timeseries/TiltRptModule.h"

namespace TsReports {

void RegisterPageBuilders()
{
    PrintModule::RegisterPageBuilder(QStringLiteral("地盤傾斜計計算書"), TiltRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(QStringLiteral("地盤伸縮計計算書"), ExpandRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(QStringLiteral("ＧＰＳ計算書"), GpsRptModule::BuildCalcSheet);
    // The text is the kind's title, not the wording of its dialog caption, which speaks of その他時系列.
    PrintModule::RegisterPageBuilder(QStringLiteral("時系列データ計算書"), OtherRptModule::BuildCalcSheet);
    PrintModule::RegisterPageBuilder(QStringLiteral("クリノポールデータ一覧表"), ClinopoleRptModule::BuildDataList);
    PrintModule::RegisterPageBuilder(QStringLiteral("アンカー荷重計データ一覧表"), AnchorLdmRptModule::BuildDataList);
    PrintModule::RegisterPageBuilder(QStringLiteral("流量計データ一覧表"), FlowMeterPrtModule::BuildDataList);
}

} // namespace TsReports
