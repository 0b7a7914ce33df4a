/*
 * Fills the static hooks for as long as one object lives, so commands that depend on a hook being
 * set count as available. The constructor passes each hook to Fill(), which notes how to undo the
 * change, and the destructor runs those notes backwards. The property dialog of the sheets is
 * registered by its own calls and handled apart.
 */
#pragma once

// Stand-ins for every window and service the site tree's commands reach, as
// when all of them are built, so that a test of the menu rules sees each class
// of selection whole. The hooks are given back as they were when it goes.

#include "document/CDrawInfo.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "site/ItemViewerHooks.h"
#include "site/SiteDialogs.h"

#include <functional>
#include <vector>

class ItemTargetStandIns {
public:
    ItemTargetStandIns()
    {
        // The generic parameter pack fits any hook signature, so one lambda serves all the window
        // hooks. Callers get a null window.
        const auto window = [](auto&&...) -> QWidget* { return nullptr; };
        const auto nothing = [](auto&&...) {};
        // Returning false reports that nothing was deleted.
        const auto refused = [](const QString&) { return false; };
        Fill(WaterModule::CreateWaterWindowHook, window);
        Fill(InclinoModule::CreateInclinoWindowHook, window);
        Fill(DistModule::CreateDistWindowHook, window);
        Fill(StratumModule::WindowHooks.Create, window);
        Fill(GaugeSeriesHooks::CreateEntryWindow, window);
        Fill(FlowMeterModule::WindowHooks.Create, window);
        Fill(WeatherModule::WeatherHooks.OpenWindow, nothing);
        Fill(WeatherModule::CreateWeatherWindowHook, window);
        Fill(ItemViewerHooks::ShowPlaneView, nothing);
        Fill(ItemViewerHooks::ShowCrossView, nothing);
        Fill(SiteDialogs::ShowWetPropertyForm, nothing);
        Fill(SiteDialogs::ShowPlanePropertyForm, nothing);
        Fill(SiteDialogs::ShowCrossPropertyForm, nothing);
        Fill(SiteDialogs::DeletePlane, refused);
        Fill(SiteDialogs::DeleteCross, refused);
        Fill(SiteDialogs::ShowWaterLPrForm, nothing);
        // This dialog can be asked for but not read back, so an existing one is left in place;
        // replacing it could not be undone.
        propertyWasThere_ = CDrawInfo::HasDialog(CDrawInfo::SheetDialog::Property);
        if (!propertyWasThere_)
            CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, [](CDrawInfo&, int16_t) { return false; });
    }
    ~ItemTargetStandIns()
    {
        // In reverse, so a hook filled twice would still end with its first value.
        for (auto it = restores_.rbegin(); it != restores_.rend(); ++it)
            (*it)();
        if (!propertyWasThere_)
            CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, {});
    }
    // A copy would run the same restores a second time.
    ItemTargetStandIns(const ItemTargetStandIns&) = delete;
    ItemTargetStandIns& operator=(const ItemTargetStandIns&) = delete;

private:
    template <class Hook, class StandIn>
    void Fill(Hook& hook, const StandIn& standIn)
    {
        // The old value is copied before the assignment below. The hook itself is held by
        // reference and must outlive this object.
        restores_.push_back([&hook, old = hook] { hook = old; });
        hook = standIn;
    }

    std::vector<std::function<void()>> restores_;
    bool propertyWasThere_ = false;
};
