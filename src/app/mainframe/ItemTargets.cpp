/*
 * Answers, kind by kind, whether a tree command has something to call, mostly by testing whether a
 * hook is filled. Nothing is cached: each call reads the hooks again, so an answer changes as soon
 * as a hook is set or emptied. Codes outside the kinds get false.
 */
#include "app/mainframe/ItemTargets.h"

#include "document/CDrawInfo.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "site/ItemViewerHooks.h"
#include "site/SiteDialogs.h"

namespace ItemTargets {

bool CanOpen(int kind)
{
    switch (kind) {
    case KindWater: return bool(WaterModule::CreateWaterWindowHook);
    case KindInclino: return bool(InclinoModule::CreateInclinoWindowHook);
    case KindDist: return bool(DistModule::CreateDistWindowHook);
    case KindStratum: return bool(StratumModule::WindowHooks.Create);
    case KindTilt:
    case KindExpand:
    case KindGps:
    case KindOther:
    case KindClinoPole:
    // These six kinds share one hook, so they become openable together.
    case KindAnchorLdm: return bool(GaugeSeriesHooks::CreateEntryWindow);
    case KindFlowMeter: return bool(FlowMeterModule::WindowHooks.Create);
    case KindRain:
    case KindSnow:
    case KindMeltSnow:
    case KindTemperat:
        // Weather needs both hooks; with just one filled, its four kinds stay closed.
        return bool(WeatherModule::WeatherHooks.OpenWindow) && bool(WeatherModule::CreateWeatherWindowHook);
    // A sheet's window is part of the sheet.
    case KindGraph: return true;
    case KindPlane: return bool(ItemViewerHooks::ShowPlaneView);
    case KindCross: return bool(ItemViewerHooks::ShowCrossView);
    default: return false;
    }
}

bool CanSet(int kind)
{
    // Every instrument kind shares the instrument property dialog.
    if (IsInstrumentKind(kind))
        return true;
    // The weather kinds also share one dialog, but theirs depends on a hook. Only the drawings are
    // left for the switch, each with its own test.
    if (IsWeatherKind(kind))
        return bool(SiteDialogs::ShowWetPropertyForm);
    switch (kind) {
    case KindGraph: return CDrawInfo::HasDialog(CDrawInfo::SheetDialog::Property);
    case KindPlane: return bool(SiteDialogs::ShowPlanePropertyForm);
    case KindCross: return bool(SiteDialogs::ShowCrossPropertyForm);
    default: return false;
    }
}

// Only plan views and cross sections depend on a delete hook. Any other valid kind can be deleted
// even when CanOpen and CanSet say false for it.
bool CanDelete(int kind)
{
    switch (kind) {
    case KindPlane: return bool(SiteDialogs::DeletePlane);
    case KindCross: return bool(SiteDialogs::DeleteCross);
    default: return IsValidKind(kind);
    }
}

bool CanPrintWaterList()
{
    return bool(SiteDialogs::ShowWaterLPrForm);
}

} // namespace ItemTargets
