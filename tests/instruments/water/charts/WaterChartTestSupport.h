/*
 * Sets up the global state that tests drawing CFigWater share and takes it back afterwards, with
 * WaterRecords emptied on both sides so that no gauge leaks into the next test. A derived fixture
 * has to call this SetUp before it adds gauges, since the records are cleared here.
 */
#pragma once

// A site with water levels to chart, the chart entered in the figure factory,
// and the recording view of the chart drawing tests.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"
#include "WaterChartReadings.h"

#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/FigureFactory.h"
#include "files/FileModule.h"
#include "instruments/water/charts/CFigWater.h"

class WaterChartTest : public EmptySiteTest, protected ChartRecordingView, protected WaterChartReadings {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WaterModule::WaterRecords.clear();
        FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
        CacheModule::RegisterCacheClear(CFigWater::TypeCode,
                                        [](CFigure& f) { static_cast<CFigWater&>(f).CacheClear(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        // The view comes down while the registrations still stand, and the base fixture goes last,
        // as it came first in SetUp.
        TearDownView();
        FigureFactory::Unregister(CFigWater::TypeCode);
        CacheModule::UnregisterCacheClear(CFigWater::TypeCode);
        FileModule::ResetDrawSignature();
        WaterModule::WaterRecords.clear();
        EmptySiteTest::TearDown();
    }
};
