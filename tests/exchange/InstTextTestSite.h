/*
 * Gives each test empty instrument tables and a folder of its own. SetUp and TearDown wrap those
 * of EmptySiteTest and call ClearTables, since the tables are shared by the whole test program and
 * would carry instruments from one test into the next. Tests make instruments with New, which
 * returns the index into the table of the kind, and go through WriteLines, WriteBytes and
 * ReadBytes for files in `dir`.
 */
#pragma once

// An empty open site for the text-file tests: instruments of any kind made
// by name, a temporary folder for the files, and message boxes recorded.

#include "EmptySiteTest.h"

#include "common/TypeModule.h"
#include "files/InstrumentKind.h"
#include "instruments/flowmeter/FlowMeterKinds.h"
#include "instruments/flowmeter/FlowMeterModule.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/multilayer/MultiLayerKinds.h"
#include "instruments/pipestrain/PipeStrainKinds.h"
#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

// The date of a text as the program reads it.
inline double D(const char* text)
{
    // NoDate is the fallback, so a mistyped date in a test does not fail here but turns into an
    // undated reading.
    return TypeModule::TextToDateOr(QString::fromUtf8(text), NoDate);
}

class InstTextTestSite : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        ClearTables();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The reverse of SetUp: the tables are emptied while the base still stands.
        ClearTables();
        EmptySiteTest::TearDown();
    }

    // Every instrument and weather kind in the kind registry, as the program starts.
    static void RegisterEveryKind()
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

    // Covers each table that New can fill. A kind added there needs its table here as well, or its
    // instruments outlive the test.
    static void ClearTables()
    {
        WaterModule::WaterRecords.clear();
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        GpsGauges.clear();
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
        FlowMeterModule::FlowMeterTable.clear();
        WeatherModule::WeatherRecords.clear();
        InclinoModule::InclinoRecords.clear();
        DistModule::DistGauges.clear();
        StratumModule::StratumRecords.clear();
    }

    // A new instrument of the kind; weather gauges get the scale of a new rain gauge.
    static int32_t New(int16_t kind, const QString& name)
    {
        switch (kind) {
        case KindWater: return WaterModule::NewWaterGauge(name);
        case KindInclino: return InclinoModule::NewInclinoGauge(name);
        case KindDist: return DistModule::NewDistGauge(name);
        case KindStratum: return StratumModule::NewStratumGauge(name);
        case KindTilt: return TiltModule::NewTiltGauge(name);
        case KindExpand: return ExpandModule::NewExpandGauge(name);
        case KindOther: return OtherModule::NewOtherGauge(name);
        case KindGps: return GpsModule::NewGpsGauge(name);
        case KindClinoPole: return ClinoPoleModule::NewClinoPoleGauge(name);
        case KindAnchorLdm: return AnchorLdmModule::NewAnchorLdmGauge(name);
        case KindFlowMeter: return FlowMeterModule::NewFlowMeterGauge(name);
        // Weather gauges of all kinds share WeatherRecords. A kind not listed above lands here
        // too, so a new kind needs a case of its own.
        default: {
            const int32_t i = WeatherModule::NewGaugeOfKind(kind, name);
            WeatherGaugeRecord& r = WeatherModule::WeatherRecords[size_t(i)];
            // Temperature runs from -99.9 to 99.9, the others from 0 to 9999.9; IntDigits and
            // DecDigits below match these ends, 2 and 1 or 4 and 1.
            r.ScaleMin = kind == KindTemperat ? -99.9 : 0;
            r.ScaleMax = kind == KindTemperat ? 99.9 : 9999.9;
            r.IntDigits = kind == KindTemperat ? 2 : 4;
            r.DecDigits = 1;
            return i;
        }
        }
    }

    QString Path(const QString& name) const { return dir.filePath(name); }

    // Writes the lines (CP932, CR LF) into the folder; the file's path.
    QString WriteLines(const QString& name, const QStringList& lines) const
    {
        // Takes proper text; a test that needs broken bytes or line ends calls WriteBytes itself.
        return WriteBytes(name, Cp932::EncodeLines(lines));
    }
    QString WriteBytes(const QString& name, const QByteArray& bytes) const
    {
        // Opening with WriteOnly empties a file of the same name. The local QFile closes on
        // return, so the bytes are on disk before the caller opens the path.
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QByteArray ReadBytes(const QString& name) const
    {
        QFile file(Path(name));
        // A file that is not there gives the same empty array as an empty file, so a test that
        // must tell them apart needs contents or a check of its own.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    // GoogleTest builds a new fixture object for each test, so the folder is new each time and is
    // removed with the object, after TearDown.
    QTemporaryDir dir;
};
