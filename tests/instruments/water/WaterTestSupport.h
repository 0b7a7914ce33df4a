#pragma once

// Hand-written bytes of water-level bodies and a store emptied around each test.

#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include "../../support/EmptySiteTest.h"
#include "../../support/TestBytes.h"
#include "../../support/ZeroXmlHeader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace WaterBytes {

inline const char* const Missing = " A0 C8 EB 85 F3 CC E1 FF";

inline QByteArray Zeros(int count)
{
    return QByteArray(count, '\0');
}

// The instrument header of a water level named "W1" with pipe height 0.5 and
// the hole-water flag set, laid out for `version`.
inline QByteArray Header(const QString& version)
{
    QByteArray hex = "02 00 57 31  00 00  00 00  00 00";
    hex += QByteArray(Missing) + Missing + Missing;
    hex += " 00 80 00 80 00 80  00 80 00 80 00 80";
    if (version >= QLatin1String("2.30.000"))
        hex += " 00 00 00 00";
    if (version >= QLatin1String("5.98.000"))
        hex += QByteArray(Missing) + Missing;
    hex += Missing;                        // drill depth
    hex += " 00 00 00 00 00 00 00 00";     // install place, line, block, remark
    hex += " FF FF";                       // hole-water flag
    if (version >= QLatin1String("2.00.000"))
        hex += " 00 00 00 00 00 00 E0 3F  00 00  00 00"; // pipe height 0.5
    if (version >= QLatin1String("5.94.000"))
        hex += " 03 00 00 00";
    if (version >= QLatin1String("6.90.009"))
        hex += QByteArray(Missing) + Missing + Missing + " 05 00 4C 2F 6D 69 6E";
    return TestBytes::FromHex(hex.constData());
}

// A whole body: memo "メモ", two readings (45000.0 with `firstValueHex` and the
// remark "水位", 45001.5 missing with no remark), hourly, owned by a pipe
// strain gauge, level option 1 where the version holds it, empty data-sheet blocks.
inline QByteArray Body(const QString& version, const char* firstValueHex = "9A 99 99 99 99 99 05 40")
{
    QByteArray bytes = Header(version);
    bytes += TestBytes::FromHex("02 00 83 81 83 82");
    bytes += TestBytes::FromHex(version > QLatin1String("2.02.902") ? "02 00 00 00" : "02 00");
    if (version >= QLatin1String("6.90.004"))
        bytes += TestBytes::FromHex("01 00");
    const bool record = version >= QLatin1String("5.90.000");
    bytes += TestBytes::FromHex("00 00 00 00 00 F9 E5 40") + TestBytes::FromHex(firstValueHex);
    bytes += TestBytes::FromHex(record ? "04 00 90 85 88 CA" : "02 00 90 85 88 CA");
    bytes += TestBytes::FromHex("00 00 00 00 30 F9 E5 40") + TestBytes::FromHex(Missing) + Zeros(2);
    bytes += TestBytes::FromHex("01 00 02 00");
    if (version >= QLatin1String("2.30.001"))
        bytes += Zeros(178) + Zeros(54);
    return bytes;
}

} // namespace WaterBytes

// The record that WaterBytes::Body describes.
inline WaterGaugeRecord SampleWaterRecord(double firstValue = 2.7)
{
    WaterGaugeRecord record;
    InstModule::ClearInstHeader(record.Header);
    record.Header.Name = QStringLiteral("W1");
    record.Header.PipeHeight = 0.5;
    record.Header.WaterObserve = -1;
    record.Header.DecimalDigits = 3;
    record.Memo = QStringLiteral("メモ");
    record.PointCount = 2;
    record.Points = {ObservationPoint{45000.0, firstValue, QStringLiteral("水位")},
                     ObservationPoint{45001.5, MissingValue, QString()}};
    record.PipeType = 1;
    record.InputInterval = 1;
    record.OwnerKind = 2;
    record.XmlHeader = ZeroXmlHeader();
    record.Loaded = true;
    return record;
}

class WaterStoreTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        WaterModule::WaterRecords.clear();
        EditFormSlots::Table(EditFormKind::Water).assign(1, EditFormSlot{});
    }

    void TearDown() override
    {
        WaterModule::WaterRecords.clear();
        InstrumentHooks::SetRecalcNeedByKeiki = {};
        WaterModule::CreateWaterWindowHook = {};
        EditFormSlots::Table(EditFormKind::Water).clear();
        EmptySiteTest::TearDown();
    }

    // Registers an instrument holding readings at the given dates (value = index).
    int32_t AddGauge(const QString& name, const std::vector<double>& dates)
    {
        const int32_t index = WaterModule::NewWaterGauge(name);
        WaterGaugeRecord& record = WaterModule::WaterRecords[size_t(index)];
        for (double date : dates)
            record.Points.push_back(ObservationPoint{date, double(record.Points.size()), QString()});
        record.PointCount = int32_t(record.Points.size());
        record.Loaded = true;
        return index;
    }
};
