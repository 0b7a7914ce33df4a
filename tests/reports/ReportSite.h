#pragma once

// An open site for the report tests: empty instrument tables, helpers that add
// instruments with readings on given dates, and one that leaves an instrument
// on disk as loading on demand registers it.

#include "InstrumentTables.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "common/OleDate.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/multilayer/StratumModule.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/timeseries/ExpandGaugeRecord.h"
#include "instruments/timeseries/GpsGaugeRecord.h"
#include "instruments/timeseries/OtherGaugeRecord.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherModule.h"

#include <QFile>
#include <QTemporaryDir>

class ReportSiteTest : public InstrumentSiteTest {
protected:
    static int32_t AddWater(const QString& name, const std::vector<double>& dates)
    {
        const int32_t index = WaterModule::NewWaterGauge(name);
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        for (double d : dates)
            record.Points.push_back({.date = d, .value = MissingValue, .remark = {}});
        record.PointCount = int32_t(dates.size());
        return index;
    }
    static int32_t AddTilt(const QString& name, const std::vector<double>& dates)
    {
        const int32_t index = TiltModule::NewTiltGauge(name);
        TiltGaugeRecord& record = TiltGauges[size_t(index)];
        for (double d : dates)
            record.Points.push_back({.Date = d, .TiltNS = MissingValue, .TiltEW = MissingValue, .Comment = {}});
        record.PointCount = int32_t(dates.size());
        if (!dates.empty())
            record.Points.emplace_back();
        return index;
    }
    static int32_t AddWeather(int kind, const QString& name, const std::vector<double>& dates)
    {
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        WeatherGaugeRecord& record = WeatherModule::WeatherRecords[size_t(index)];
        for (double d : dates)
            record.Points.push_back({.date = d, .value = MissingValue, .remark = {}});
        record.PointCount = int32_t(dates.size());
        if (!dates.empty())
            record.Points.emplace_back();
        return index;
    }
    // Writes the water level to a file in `folder` and registers it as the
    // site load does with loading on demand on: its count known, its readings not read.
    void KeepWaterOnDisk(int32_t index, const QTemporaryDir& folder)
    {
        const QString version = QStringLiteral("7.03.000");
        BinaryWriter body;
        ASSERT_TRUE(WaterModule::WriteWaterRecord(body, index, version));
        const QString path = folder.filePath(QStringLiteral("W%1.wat").arg(index));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(DataFileSignature::Water) + version.toLatin1() + body.Data());
        file.close();
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        record.Points.clear();
        record.DataPath = path;
        record.Loaded = false;
        FileModule::LoadDynaActive = true;
    }
};
