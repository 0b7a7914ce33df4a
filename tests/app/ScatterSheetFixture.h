#pragma once

// The scatter figures' sheet tests: the composed program over an empty site
// of no water level and no weather gauge until the test adds them, with the
// fonts and the sheet file signature of a running program, and a folder for
// the outputs.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"
#include "WaterChartReadings.h"
#include "WeatherChartReadings.h"

#include "app/startup/ProgramComposition.h"
#include "common/DataFileHeader.h"
#include "drawing/FontsModule.h"
#include "files/FileModule.h"
#include "instruments/water/WaterModule.h"

#include <QTemporaryDir>

class ScatterSheetFixture : public EmptySiteTest,
                            protected ChartRecordingView,
                            protected WaterChartReadings,
                            protected WeatherChartReadings {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ProgramComposition::Compose();
        WaterModule::WaterRecords.clear();
        ClearWeatherGauges();
        FontsModule::BuildFontList();
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
    }
    void TearDown() override
    {
        ProgramComposition::Compose();
        FileModule::ResetDrawSignature();
        WaterModule::WaterRecords.clear();
        ClearWeatherGauges();
        TearDownView();
        EmptySiteTest::TearDown();
    }

    QTemporaryDir dir;
};
