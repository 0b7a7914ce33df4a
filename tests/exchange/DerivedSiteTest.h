#pragma once

// An empty open site whose item kinds are all registered, as the program
// composes them: lookups by kind and name, input intervals and name checks
// reach every kind's records.

#include "InstTextTestSite.h"

#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/pipestrain/PipeStrainKinds.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/weather/WeatherKinds.h"

class DerivedSiteTest : public InstTextTestSite {
protected:
    void SetUp() override
    {
        InstTextTestSite::SetUp();
        WaterModule::RegisterWaterKinds();
        InclinoModule::RegisterInclinometerKinds();
        DistModule::RegisterPipeStrainKinds();
        RegisterMultiLayerKinds();
        RegisterTiltExpandGpsOtherKinds();
        RegisterAnchorLdmClinoPoleKinds();
        RegisterFlowMeterKinds();
        RegisterWeatherKinds();
    }
};
