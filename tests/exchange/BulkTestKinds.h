/*
 * Registers the kinds by calling each instrument module's own registration function once, in a
 * fixed sequence; the include list brings in one header for each of those calls, so a kind added
 * here needs both its header and its call.
 */
#pragma once

// Every kind that has a bulk exchange file, registered as the program does.

#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/pipestrain/PipeStrainKinds.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/weather/WeatherKinds.h"

inline void RegisterBulkKinds()
{
    WaterModule::RegisterWaterKinds();
    RegisterTiltExpandGpsOtherKinds();
    RegisterAnchorLdmClinoPoleKinds();
    RegisterFlowMeterKinds();
    RegisterWeatherKinds();
    InclinoModule::RegisterInclinometerKinds();
    DistModule::RegisterPipeStrainKinds();
    RegisterMultiLayerKinds();
}
