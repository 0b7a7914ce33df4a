#include "analysis/correlation/SoukanAllModule2ndAxisKinds.h"

#include "common/Values.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <array>

namespace {

// The kind combo lists the borehole and ground instruments first, then the
// load and flow meters, then the other series and the weather kinds.
constexpr std::array<int16_t, SoukanAllModule2nd::ScatterKindCount> ComboKinds = {
    KindWater, KindInclino, KindDist, KindStratum, KindTilt, KindExpand, // index = kind code
    KindAnchorLdm, KindFlowMeter,
    KindOther, KindRain, KindSnow, KindMeltSnow, KindTemperat,
};

using DataTermRoutine = void (*)(int32_t index, double& first, double& last);

// The kind's own period routine; null for a kind the scatter figures do not sample.
DataTermRoutine DataTermOf(int kind)
{
    switch (kind) {
    case KindWater:
        return WaterModule::GetWaterDataTerm;
    case KindInclino:
        return InclinoModule::GetInclinoDataTerm;
    case KindDist:
        return DistModule::GetDistDataTerm;
    case KindStratum:
        return StratumModule::GetStratumDataTerm;
    case KindTilt:
        return TiltModule::GetTiltDataTerm;
    case KindExpand:
        return ExpandModule::GetExpandDataTerm;
    case KindOther:
        return OtherModule::GetOtherDataTerm;
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat:
        return WeatherModule::GetWeatherDataTerm;
    case KindAnchorLdm:
        return AnchorLdmModule::GetAnchorLdmDataTerm;
    case KindFlowMeter:
        return FlowMeterModule::GetFlowMeterDataTerm;
    default:
        return nullptr;
    }
}

} // namespace

namespace SoukanAllModule2nd {

int16_t ComboIndexToFileKind(int16_t comboIndex)
{
    if (comboIndex < 0 || comboIndex >= ScatterKindCount)
        return -1;
    return ComboKinds[size_t(comboIndex)];
}

int16_t FileKindToComboIndex(int16_t kind)
{
    for (size_t i = 0; i < ComboKinds.size(); ++i)
        if (ComboKinds[i] == kind)
            return int16_t(i);
    return -1;
}

void SetDataItemList(int kind, QStringList& items, QStringList& subItems)
{
    items.clear();
    subItems.clear();
    // The samplers read DataKind by these positions: temperature alone puts
    // the reading before the change.
    switch (kind) {
    case KindWater:
        items = {QStringLiteral("前回差"), QStringLiteral("観測値"), QStringLiteral("観測値(標高)")};
        break;
    case KindInclino:
    case KindDist:
        subItems = {QStringLiteral("X成分変動量"), QStringLiteral("Y成分変動量"), QStringLiteral("合成変位")};
        break;
    case KindTilt:
        items = {QStringLiteral("N-S方向"), QStringLiteral("E-W方向"), QStringLiteral("最大傾斜角")};
        break;
    case KindExpand:
        items = {QStringLiteral("前回差")};
        break;
    case KindOther:
    case KindAnchorLdm:
    case KindFlowMeter:
        items = {QStringLiteral("前回差"), QStringLiteral("観測値")};
        break;
    case KindRain:
        items = {QStringLiteral("降水量"), QStringLiteral("実効雨量")};
        break;
    case KindSnow:
    case KindMeltSnow:
        items = {QStringLiteral("観測値")};
        break;
    case KindTemperat:
        items = {QStringLiteral("観測値"), QStringLiteral("前回差")};
        break;
    default: // the multi-layer gauge is chosen by depth alone
        break;
    }
}

void SetKeikiNameList(int kind, QStringList& names)
{
    names.clear();
    // The site's name lists run parallel to the kinds' tables, the weather
    // kinds each with the names of its own block.
    if (FileKindToComboIndex(int16_t(kind)) >= 0)
        names = OpenGenba.NameList[size_t(kind)];
}

void GetKeikiDataTerm(int kind, const QString& name, double& first, double& last)
{
    first = NoDate;
    last = NoDate;
    const DataTermRoutine dataTerm = DataTermOf(kind);
    if (dataTerm == nullptr)
        return;
    // The weather routine takes the index in the table of all four weather kinds.
    const int32_t index = GenbaModule::FindItemIndex(kind, name, false);
    if (index >= 0)
        dataTerm(index, first, last);
}

} // namespace SoukanAllModule2nd
