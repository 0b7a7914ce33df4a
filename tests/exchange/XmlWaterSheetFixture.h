#pragma once

// A site with water levels and their data-sheet settings filled as a save
// dialog leaves them, DTDs from the source resources, and a folder to save in.

#include "EmptySiteTest.h"

#include "common/OleDate.h"
#include "common/ResourceFolder.h"
#include "instruments/water/WaterModule.h"
#include "instruments/water/XmlWaterDefaults.h"

#include <QTemporaryDir>

class XmlWaterSheetFixture : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WaterModule::WaterRecords.clear();
        ResourceFolder::SetPath(QStringLiteral(TERVIX_SOURCE_DIR "/resources"));
        OpenGenba.Name = QStringLiteral("現場A");
        OpenGenba.InCharge = QStringLiteral("担当者");
        OpenGenba.Contractor = QStringLiteral("受注者");
        OpenGenba.Client = QStringLiteral("発注者");
    }
    void TearDown() override
    {
        WaterModule::WaterRecords.clear();
        ResourceFolder::SetPath({});
        EmptySiteTest::TearDown();
    }

    static double Day(int y, int m, int d, int h = 0, int min = 0)
    {
        return *OleDate::FromParts(y, m, d, h, min);
    }

    // A gauge of those (date, stored value) readings, by the minute.
    static int32_t AddGauge(const QString& name, const std::vector<std::pair<double, double>>& readings)
    {
        const int32_t index = WaterModule::NewWaterGauge(name);
        WaterGaugeRecord& g = WaterModule::WaterRecords[size_t(index)];
        g.InputInterval = 2;
        g.Header.Position.Elevation = 100;
        g.Header.Position.Longitude = {139, 45, 12, 3456};
        g.Header.Position.Latitude = {35, 40, 5, 0};
        g.Header.DrillDepth = 20;
        for (const auto& [date, value] : readings)
            g.Points.push_back({date, value, {}});
        g.PointCount = int32_t(g.Points.size());
        return index;
    }

    // The working copies of a dialog opened on the gauge, with a target.
    void BeginSheet(int32_t index, double start, double end)
    {
        ASSERT_TRUE(XMLStandardModule::BeginWaterXmlSettings(index));
        XmlHeaderSettings& h = XMLStandardModule::CurXmlHeader;
        h.TestStart = start;
        h.TestEnd = end;
        h.BoringNo = 1;
        h.TargetCount = 1;
        h.TargetFolder[1] = folder.path();
        h.TargetFile[1] = QStringLiteral("w1.xml");
        h.Decimals = XMLStandardModule::CurXmlWater.Decimals;
    }

    QTemporaryDir folder;
};
