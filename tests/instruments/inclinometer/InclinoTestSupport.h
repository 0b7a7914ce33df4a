#pragma once

// Hand-written bytes of inclinometer bodies and a store emptied around each test.

#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "platform/MessageBoxes.h"
#include "site/EditFormSlots.h"
#include "site/InstrumentHooks.h"

#include "../../support/EmptySiteTest.h"
#include "../../support/TestBytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>


namespace InclinoBytes {

inline const char* const Missing = " A0 C8 EB 85 F3 CC E1 FF";

inline bool IsOlderLayout(const QString& version)
{
    return version < QLatin1String("5.90.000");
}

// The instrument header of an inclinometer named "B1" (kind 1, drilled 20 m,
// pipe height 0.5, no paired water level), laid out for `version`.
inline QByteArray Header(const QString& version)
{
    QByteArray hex = "02 00 42 31  01 00  00 00  00 00";
    hex += QByteArray(Missing) + Missing + Missing;
    hex += " 00 80 00 80 00 80  00 80 00 80 00 80";
    if (version >= QLatin1String("2.30.000"))
        hex += " 00 00 00 00";
    if (version >= QLatin1String("5.98.000"))
        hex += QByteArray(Missing) + Missing;
    hex += " 00 00 00 00 00 00 34 40";     // drilled depth 20
    hex += " 00 00 00 00 00 00 00 00";     // install place, line, block, remark
    hex += " 00 00";                       // no paired water level
    hex += " 00 00 00 00 00 00 E0 3F  00 00  00 00"; // pipe height 0.5
    if (version >= QLatin1String("5.94.000"))
        hex += " 03 00 00 00";
    if (version >= QLatin1String("6.90.009"))
        hex += QByteArray(Missing) + Missing + Missing + " 05 00 4C 2F 6D 69 6E";
    return TestBytes::FromHex(hex.constData());
}

// Survey 0 of the sample: 45000.0, two rows (0.5 m: X0 1.23456, X180
// -1.23456, Y0 2, Y180 missing; 1.0 m: X0 missing, X180 -1.5, Y0 missing,
// Y180 2), coefficient 1, remarks "A" and "", note "記事", correction depth 10.
// `rounded` gives the two long readings as an older layout writes them.
inline QByteArray FirstSurvey(const QString& version, bool rounded)
{
    const QByteArray x0 = rounded ? " C3 F5 28 5C 8F C2 F3 3F" : " 38 32 8F FC C1 C0 F3 3F";
    const QByteArray x180 = rounded ? " C3 F5 28 5C 8F C2 F3 BF" : " 38 32 8F FC C1 C0 F3 BF";
    QByteArray hex = "00 00 00 00 00 F9 E5 40  02 00";
    if (IsOlderLayout(version)) {
        hex += " 00 00 00 00 00 00 E0 3F" + x0 + x180 + " 00 00 00 00 00 00 00 40" + Missing;
        hex += " 00 00 00 00 00 00 F0 3F" + QByteArray(Missing) + " 00 00 00 00 00 00 F8 BF" + Missing +
               " 00 00 00 00 00 00 00 40";
        hex += " 00 00 00 00 00 00 F0 3F";       // coefficient
        hex += " 01 00 41  00 00  02 00 8B 4C 8E 96"; // character counts
        if (version >= QLatin1String("2.00.000"))
            hex += " 00 00 00 00 00 00 24 40";
    } else {
        const QByteArray array = " 01 00 03 00 00 00 00 00 00 00";
        hex += array + " 00 00 00 00 00 00 E0 3F 00 00 00 00 00 00 F0 3F" + Missing;
        hex += array + x0 + Missing + Missing;
        hex += array + x180 + " 00 00 00 00 00 00 F8 BF" + Missing;
        hex += array + " 00 00 00 00 00 00 00 40" + Missing + Missing;
        hex += array + QByteArray(Missing) + " 00 00 00 00 00 00 00 40" + Missing;
        hex += " 00 00 00 00 00 00 F0 3F";
        hex += " 01 00 41  00 00  04 00 8B 4C 8E 96"; // byte counts
        hex += " 00 00 00 00 00 00 24 40";
    }
    return TestBytes::FromHex(hex.constData());
}

// Survey 1 of the sample: 45001.5, no rows, coefficient 2, no texts, no correction depth.
inline QByteArray SecondSurvey(const QString& version)
{
    QByteArray hex = "00 00 00 00 30 F9 E5 40  00 00";
    if (!IsOlderLayout(version))
        hex += " 00 00 00 00 00 00 00 00 00 00"; // five arrays without dimensions
    hex += " 00 00 00 00 00 00 00 40  00 00 00 00 00 00";
    if (version >= QLatin1String("2.00.000"))
        hex += Missing;
    return TestBytes::FromHex(hex.constData());
}

// The correction settings block of new settings: no gauge type, no extra pipe,
// pitch 0.5 m, no immovable layers, no twist correction, the fresh deviation
// standard (one row 0 m 0 mm), two empty twist tables and no survey rows.
inline QByteArray DefaultSettingsBlock()
{
    QByteArray hex = "00 00" + QByteArray(Missing) + " 00 00 00 00 00 00 E0 3F" + Missing + Missing + " 00 00";
    hex += " 00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    hex += " 00 00 00 00 00 00 00 00 00 00 00 00";
    return TestBytes::FromHex(hex.constData());
}

// A whole body: head, memo "メモ", casing-tilt correction on, two surveys, the
// current date 45001.5, hourly, previous readings used.
inline QByteArray Body(const QString& version, bool rounded = false)
{
    QByteArray bytes = Header(version);
    bytes += TestBytes::FromHex("02 00 83 81 83 82");
    if (version >= QLatin1String("2.00.000"))
        bytes += TestBytes::FromHex("FF FF");
    bytes += TestBytes::FromHex(version > QLatin1String("2.02.902") ? "02 00 00 00" : "02 00");
    bytes += FirstSurvey(version, rounded) + SecondSurvey(version);
    bytes += TestBytes::FromHex("00 00 00 00 30 F9 E5 40");
    if (version >= QLatin1String("2.02.901"))
        bytes += TestBytes::FromHex("01 00");
    if (version >= QLatin1String("4.00.004"))
        bytes += TestBytes::FromHex("FF FF");
    if (version >= QLatin1String("4.90.000"))
        bytes += DefaultSettingsBlock();
    return bytes;
}

} // namespace InclinoBytes

// The record that InclinoBytes::Body describes, as read from the newest layout.
inline InclinoGaugeRecord SampleInclinoRecord()
{
    InclinoGaugeRecord record;
    InstModule::ClearInstHeader(record.Header);
    record.Header.Name = QStringLiteral("B1");
    record.Header.Kind = 1;
    record.Header.DrillDepth = 20;
    record.Header.PipeHeight = 0.5;
    record.Header.DecimalDigits = 3;
    record.Memo = QStringLiteral("メモ");
    record.CasingTiltCorrection = -1;
    InclinoSurvey first;
    first.SurveyDate = 45000.0;
    first.RowCount = 2;
    first.Depth = {0.5, 1.0, MissingValue};
    first.X0 = {1.23456, MissingValue, MissingValue};
    first.X180 = {-1.23456, -1.5, MissingValue};
    first.Y0 = {2.0, MissingValue, MissingValue};
    first.Y180 = {MissingValue, 2.0, MissingValue};
    first.Coefficient = 1.0;
    first.Remark1 = QStringLiteral("A");
    first.Note = QStringLiteral("記事");
    first.CorrectionDepth = 10.0;
    InclinoSurvey second;
    second.SurveyDate = 45001.5;
    second.Coefficient = 2.0;
    record.Surveys = {first, second};
    record.SurveyCount = 2;
    record.CurrentDate = 45001.5;
    record.InputInterval = 1;
    record.UsePreviousReading = -1;
    record.Loaded = true;
    return record;
}

inline void ExpectSameSurvey(const InclinoSurvey& a, const InclinoSurvey& b)
{
    EXPECT_EQ(a.SurveyDate, b.SurveyDate);
    EXPECT_EQ(a.RowCount, b.RowCount);
    EXPECT_EQ(a.Depth, b.Depth);
    EXPECT_EQ(a.X0, b.X0);
    EXPECT_EQ(a.X180, b.X180);
    EXPECT_EQ(a.Y0, b.Y0);
    EXPECT_EQ(a.Y180, b.Y180);
    EXPECT_EQ(a.Coefficient, b.Coefficient);
    EXPECT_EQ(a.Remark1, b.Remark1);
    EXPECT_EQ(a.Remark2, b.Remark2);
    EXPECT_EQ(a.Note, b.Note);
    EXPECT_EQ(a.CorrectionDepth, b.CorrectionDepth);
}

class InclinoStoreTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        InclinoModule::InclinoRecords.clear();
        EditFormSlots::Table(EditFormKind::Inclino).assign(1, EditFormSlot{});
    }

    void TearDown() override
    {
        InclinoModule::InclinoRecords.clear();
        InclinoModule::CreateInclinoWindowHook = {};
        InstrumentHooks::SetRecalcNeedByKeiki = {};
        InstrumentHooks::RemoveWaterGauge = {};
        EditFormSlots::Table(EditFormKind::Inclino).clear();
        EmptySiteTest::TearDown();
    }

    // Adds an instrument holding surveys at the given dates, each with one row at `depth`.
    int32_t AddGauge(const QString& name, const std::vector<double>& dates, double depth = 1.0)
    {
        const int32_t index = InclinoModule::NewInclinoGauge(name);
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(index)];
        for (double date : dates) {
            InclinoSurvey survey;
            survey.SurveyDate = date;
            InclinoModule::ResizeSurveyRows(survey, 1);
            survey.Depth[0] = depth;
            record.Surveys.push_back(survey);
        }
        record.SurveyCount = int32_t(record.Surveys.size());
        record.Loaded = true;
        return index;
    }

    InclinoGaugeRecord& Record(int32_t index) { return InclinoModule::InclinoRecords[size_t(index)]; }
};
