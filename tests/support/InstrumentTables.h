#pragma once

// Empties the instrument tables of every kind that a test site fills by hand.

#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/TiltGaugeRecord.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

inline void ClearInstrumentTables()
{
    WaterModule::WaterRecords.clear();
    InclinoModule::InclinoRecords.clear();
    DistModule::DistGauges.clear();
    StratumModule::StratumRecords.clear();
    TiltGauges.clear();
    ExpandGauges.clear();
    OtherGauges.clear();
    GpsGauges.clear();
    WeatherModule::WeatherRecords.clear();
}
