#pragma once

// Hand-written bytes of pipe strain gauge bodies and a store emptied around each test.

#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/pipestrain/CDistDepthOptionTable.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/PipeStrainKinds.h"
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

namespace DistBytes {

inline const char* const Missing = " A0 C8 EB 85 F3 CC E1 FF";

inline QByteArray Hex(const QByteArray& hex)
{
    return TestBytes::FromHex(hex.constData());
}

inline QByteArray Zeros(int count)
{
    return QByteArray(count, '\0');
}

// The instrument header of a gauge named "P1", kind 2, drilled 20 m deep,
// two decimals, laid out for `version`.
inline QByteArray Header(const QString& version)
{
    QByteArray hex = "02 00 50 31  02 00  00 00  00 00";
    hex += QByteArray(Missing) + Missing + Missing;
    hex += " 00 80 00 80 00 80  00 80 00 80 00 80";
    if (version >= QLatin1String("2.30.000"))
        hex += " 00 00 00 00";
    if (version >= QLatin1String("5.98.000"))
        hex += QByteArray(Missing) + Missing;
    hex += " 00 00 00 00 00 00 34 40";     // drilled depth 20
    hex += " 00 00 00 00 00 00 00 00";     // install place, line, block, remark
    hex += " 00 00";                       // no hole water level
    if (version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000"))
        hex += " 00 00 00 00 00 00 00 00  00 00  00 00"; // pipe height, kyaku
    if (version >= QLatin1String("5.94.000"))
        hex += " 02 00 00 00";
    if (version >= QLatin1String("6.90.009"))
        hex += QByteArray(Missing) + Missing + Missing + " 05 00 4C 2F 6D 69 6E";
    return Hex(hex);
}

// The depth options: option 1 at 5 m in colour 3 with the comment "確定", the
// other 99 without depth in the default colours.
inline QByteArray DepthOptions()
{
    QByteArray hex = "64 00 00 00  00 00 00 00 00 00 14 40  03 00  02 00 8A 6D 92 E8";
    for (int n = 2; n <= 100; ++n)
        hex += QByteArray(Missing) + " " + QByteArray::number((n - 1) % 16, 16).rightJustified(2, '0') + " 00 00 00";
    return Hex(hex);
}

// A whole body: memo "メモ"; survey 45000.0 with two rows (0.5 m: XN 10,
// XR -10; 1.0 m: XN 2.5, YR 4), coefficient 1.5, maker "K", remark "歪";
// survey 45001.5 without rows; current 45001.5; two directions; hourly;
// data-sheet test code "B1731" and comment "c"; the depth options above;
// computations take the preceding reading.
inline QByteArray Body(const QString& version)
{
    const bool recordForm = version >= QLatin1String("5.90.000");
    QByteArray bytes = Header(version);
    bytes += Hex("02 00 83 81 83 82");
    bytes += Hex(version > QLatin1String("2.02.902") ? "02 00 00 00" : "02 00");

    bytes += Hex("00 00 00 00 00 F9 E5 40  02 00");
    const QByteArray depth = "00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 F0 3F";
    const QByteArray xn = "00 00 00 00 00 00 24 40  00 00 00 00 00 00 04 40";
    const QByteArray xr = "00 00 00 00 00 00 24 C0" + QByteArray(Missing);
    const QByteArray yn = QByteArray(Missing) + Missing;
    const QByteArray yr = QByteArray(Missing) + " 00 00 00 00 00 00 10 40";
    if (recordForm) {
        for (const QByteArray& column : {depth, xn, xr, yn, yr})
            bytes += Hex("01 00  03 00 00 00  00 00 00 00 " + column + Missing);
    } else {
        bytes += Hex("00 00 00 00 00 00 E0 3F  00 00 00 00 00 00 24 40  00 00 00 00 00 00 24 C0" +
                     QByteArray(Missing) + Missing);
        bytes += Hex("00 00 00 00 00 00 F0 3F  00 00 00 00 00 00 04 40" + QByteArray(Missing) + Missing +
                     " 00 00 00 00 00 00 10 40");
    }
    bytes += Hex("00 00 00 00 00 00 F8 3F  01 00 4B  00 00");
    bytes += Hex(recordForm ? "02 00 98 63" : "01 00 98 63");

    bytes += Hex("00 00 00 00 30 F9 E5 40  00 00");
    if (recordForm)
        bytes += Zeros(10);
    bytes += Hex("00 00 00 00 00 00 F0 3F  00 00 00 00 00 00");

    bytes += Hex("00 00 00 00 30 F9 E5 40  01 00");
    const bool holdsInterval = version != QLatin1String("1.00.000");
    if (holdsInterval)
        bytes += Hex("01 00");
    if (version >= QLatin1String("2.30.001"))
        bytes += Hex("05 00 42 31 37 33 31") + Zeros(176) + Zeros(56) + Hex("01 00 63");
    if (version >= QLatin1String("4.00.001"))
        bytes += DepthOptions();
    if (version >= QLatin1String("4.00.004"))
        bytes += Hex("FF FF");
    return bytes;
}

} // namespace DistBytes

// The record that DistBytes::Body describes, as read from a file of `version`.
inline DistGaugeRecord SampleDistRecord(const QString& version = QStringLiteral("7.03.000"))
{
    DistGaugeRecord record;
    InstModule::ClearInstHeader(record.Header);
    record.Header.Name = QStringLiteral("P1");
    record.Header.Kind = 2;
    record.Header.DrillDepth = 20.0;
    record.Header.DecimalDigits = version >= QLatin1String("5.94.000") ? 2 : 0;
    record.Header.PipeHeight = 0;
    if (version < QLatin1String("2.30.000"))
        record.Header.Position.Latitude.Fraction = record.Header.Position.Longitude.Fraction = 0;
    record.Memo = QStringLiteral("メモ");
    record.SurveyCount = 2;
    DistSurvey first;
    first.SurveyDate = 45000.0;
    first.RowCount = 2;
    first.Depth = {0.5, 1.0, MissingValue};
    first.XN = {10.0, 2.5, MissingValue};
    first.XR = {-10.0, MissingValue, MissingValue};
    first.YN = {MissingValue, MissingValue, MissingValue};
    first.YR = {MissingValue, 4.0, MissingValue};
    first.Coefficient = 1.5;
    first.CoefText1 = QStringLiteral("K");
    first.Remark = QStringLiteral("歪");
    DistSurvey second;
    second.SurveyDate = 45001.5;
    record.Surveys = {first, second};
    record.CurrentDate = 45001.5;
    record.GaugeLayout = 1;
    record.InputInterval = version == QLatin1String("1.00.000") ? 0 : 1;
    if (version >= QLatin1String("2.30.001")) {
        // The body holds the header block as zeros.
        record.XmlHeader = ZeroXmlHeader();
        record.XmlHeader.TestCode = QStringLiteral("B1731");
        record.XmlDist.Comment = QStringLiteral("c");
    }
    record.DepthOptions = CDistDepthOptionTable::MakeDefault();
    if (version >= QLatin1String("4.00.001")) {
        record.DepthOptions->Item(1)->SetDepth(5.0);
        record.DepthOptions->Item(1)->SetColorIndex(3);
        record.DepthOptions->Item(1)->SetComment(QStringLiteral("確定"));
    }
    record.UseFollow = version >= QLatin1String("4.00.004");
    record.Unsaved = version < QLatin1String("5.90.000");
    record.Loaded = true;
    return record;
}

inline bool SameDepthOptions(const CDistDepthOptionTable* a, const CDistDepthOptionTable* b)
{
    if (!a || !b)
        return a == b;
    if (a->count() != b->count())
        return false;
    for (int32_t i = 1; i <= a->count(); ++i) {
        const CDistDepthOptionItem* x = a->Item(i);
        const CDistDepthOptionItem* y = b->Item(i);
        if (x->Depth() != y->Depth() || x->ColorIndex() != y->ColorIndex() || x->Comment() != y->Comment())
            return false;
    }
    return true;
}

inline void ExpectSameSurvey(const DistSurvey& a, const DistSurvey& b)
{
    EXPECT_EQ(a.SurveyDate, b.SurveyDate);
    EXPECT_EQ(a.RowCount, b.RowCount);
    EXPECT_EQ(a.Depth, b.Depth);
    EXPECT_EQ(a.XN, b.XN);
    EXPECT_EQ(a.XR, b.XR);
    EXPECT_EQ(a.YN, b.YN);
    EXPECT_EQ(a.YR, b.YR);
    EXPECT_EQ(a.Coefficient, b.Coefficient);
    EXPECT_EQ(a.CoefText1, b.CoefText1);
    EXPECT_EQ(a.CoefText2, b.CoefText2);
    EXPECT_EQ(a.Remark, b.Remark);
}

inline void ExpectSameGauge(const DistGaugeRecord& a, const DistGaugeRecord& b)
{
    EXPECT_TRUE(a.Header == b.Header);
    EXPECT_EQ(a.Memo, b.Memo);
    EXPECT_EQ(a.SurveyCount, b.SurveyCount);
    ASSERT_EQ(a.Surveys.size(), b.Surveys.size());
    for (size_t i = 0; i < a.Surveys.size(); ++i)
        ExpectSameSurvey(a.Surveys[i], b.Surveys[i]);
    EXPECT_EQ(a.CurrentDate, b.CurrentDate);
    EXPECT_EQ(a.GaugeLayout, b.GaugeLayout);
    EXPECT_EQ(a.InputInterval, b.InputInterval);
    EXPECT_TRUE(a.XmlHeader == b.XmlHeader);
    EXPECT_TRUE(a.XmlDist == b.XmlDist);
    EXPECT_TRUE(SameDepthOptions(a.DepthOptions.get(), b.DepthOptions.get()));
    EXPECT_EQ(a.UseFollow, b.UseFollow);
    EXPECT_EQ(a.Unsaved, b.Unsaved);
    EXPECT_EQ(a.Loaded, b.Loaded);
}

class DistStoreTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
        EditFormSlots::Table(EditFormKind::Dist).assign(1, EditFormSlot{});
    }

    void TearDown() override
    {
        DistModule::DistGauges.clear();
        DistModule::CreateDistWindowHook = {};
        InstrumentHooks::SetRecalcNeedByKeiki = {};
        InstrumentHooks::RemoveWaterGauge = {};
        EditFormSlots::Table(EditFormKind::Dist).clear();
        EmptySiteTest::TearDown();
    }

    // Registers a loaded gauge holding surveys at the given dates (no rows).
    int32_t AddGauge(const QString& name, const std::vector<double>& dates)
    {
        const int32_t index = DistModule::NewDistGauge(name);
        DistGaugeRecord& record = DistModule::DistGauges[size_t(index)];
        for (double date : dates) {
            DistSurvey survey;
            survey.SurveyDate = date;
            record.Surveys.push_back(survey);
        }
        record.SurveyCount = int32_t(record.Surveys.size());
        record.Loaded = true;
        return index;
    }
};
