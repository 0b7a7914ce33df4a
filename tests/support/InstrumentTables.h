#pragma once

// Empties the instrument tables of every kind that a test site fills by hand,
// and a test on an empty open site whose tables are empty before and after it.

#include "EmptySiteTest.h"

#include "common/OleDate.h"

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

class InstrumentSiteTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ClearInstrumentTables();
    }
    void TearDown() override
    {
        ClearInstrumentTables();
        EmptySiteTest::TearDown();
    }
    static double Date(int year, int month, int day, int hour = 0, int minute = 0)
    {
        return *OleDate::FromParts(year, month, day, hour, minute);
    }
};
