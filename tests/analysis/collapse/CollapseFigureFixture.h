/*
 * Supplies the data and global state that the tests of the failure-prediction figure build on.
 * Saved and Load pass a figure through its own record format in memory, and Fill gives it settings
 * distinct enough that a lost or swapped field shows up. SiteTest works on the global gauge tables
 * and the open site, which it empties around each test. AddExpand and AddOther create a gauge
 * through its module and then share FillReadings, which writes the readings and marks the record
 * as loaded.
 */
#pragma once

// A failure-prediction figure with every setting away from its default, an
// open site with one extensometer and one other series, and the record helpers
// of the figure's tests.

#include "analysis/collapse/CFigCollapse.h"
#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "files/GenbaRecord.h"
#include "files/LoadOnDemand.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace CollapseFigureFixture {

// The version and mode given here must also be given to Load, since both are handed to the
// figure's own save and load code.
inline QByteArray Saved(const CFigCollapse& figure, const char* version = "7.03.000", int16_t mode = 0)
{
    BinaryWriter writer;
    figure.FileSave(writer, mode, QString::fromLatin1(version));
    return writer.TakeData();
}

// Reads the record and answers whether it was read to its last byte.
inline bool Load(CFigCollapse& figure, const QByteArray& bytes, const char* version = "7.03.000", int16_t mode = 0)
{
    BinaryReader reader(bytes);
    figure.FileLoad(reader, mode, 2, QString::fromLatin1(version));
    // Ending exactly at the last byte shows that the load consumed as much as the save wrote; a
    // field skipped on loading leaves bytes over.
    return reader.AtEnd();
}

// Points whose every value tells where it stands.
inline ColElementScatter Points(int count, double salt)
{
    // Points(3, 0.1) gives first members 39000.1, 39001.1, 39002.1, second members 0.1, 1.6, 3.1
    // and third members -0.1, missing, -2.1.
    ColElementScatter points;
    for (int k = 0; k < count; ++k)
        points.emplace_back(39000.0 + k + salt, k * 1.5 + salt, k == 1 ? MissingValue : -k - salt);
    return points;
}

// Every saved field away from its default.
inline void Fill(CFigCollapse& figure)
{
    figure.SetBottom(12.5);
    figure.SetLeft(7.25);
    figure.SetWidth(180.0);
    figure.SetHeight(120.0);
    figure.SetColor(3);
    figure.SetThick(2);
    figure.SetStyle(4);
    // Only 1 and 3 are switched off, so a load that mixes up the positions is noticed.
    figure.SetWriteWaku(1, false);
    figure.SetWriteWaku(3, false);
    figure.CalcType = CollapseInverseVelocity;
    figure.DataType = CFigCollapse::OtherSeriesKind;
    figure.fileName = QStringLiteral("伸縮計Ｓ－１");
    figure.CalcStartTime = 39500.25;
    figure.CalcStep = 3;
    figure.CalcCount = 999;
    figure.CalcStepType = 1;
    figure.KuiSpan = 12.345;
    figure.AnswerTime = 39600.5;
    figure.AnswerKaiki = 0.98765;
    figure.AnswerCollapse = 35.12;
    figure.AnswerFont.name = QStringLiteral("ＭＳ ゴシック");
    figure.AnswerFont.Size = 4.5;
    figure.DeFont.Color = 7;
    // Values depend on g, so two graphs exchanged in the record cannot pass as equal. Graph 1, for
    // example, gets mark size 2.0 and font size 3.0.
    for (int16_t g = 0; g < CFigCollapse::GraphCount; ++g) {
        figure.LineData(g).SetLine(1, 3, int16_t(g + 1), int16_t(g + 2));
        figure.SetMarkSize(g, 1.0 + g);
        figure.SetTitle(g, QStringLiteral("グラフ%1").arg(g));
        figure.FontData(g).Size = 2.0 + g;
    }
    // Automatic scaling alternates over axes and items while the values identify their place: axis
    // 1, item 2 is not automatic and holds 12.5.
    for (int16_t a = 0; a < CFigCollapse::AxisCount; ++a)
        for (int16_t i = 0; i < CFigCollapse::ItemCount; ++i) {
            figure.SetIsAutoMemori(a, i, (a + i) % 2 == 0);
            figure.SetMemoriValue(a, i, a * 10.0 + i + 0.5);
        }
    figure.MemoriTimeStart = 39400.0;
    figure.MemoriTimeEnd = 39700.0;
    figure.MemoriTimePitch = 7.0;
    figure.MemoriTimeSubPitch = 1.0;
    figure.MeStyle = 1;
    figure.MeSubStyle = 3;
    figure.MeFontPos = 2;
    figure.MeFont.Direction = 0;
    figure.bMemoriFlag = figure.bZeroFlag = figure.bMonthFlag = true;
    figure.MemoriLine.SetLine(2, 0, 4, 0);
    figure.ZeroLine.SetLine(3, 5, 5, 0);
    figure.MonthLine.SetLine(4, 3, 6, 0);
    figure.StandardValue = 12.5;
    figure.AnswerTimeIndex = 4;
    // Each series has its own length and salt, series 0 two points and series 1 three. Two is the
    // least that includes the missing value at k = 1.
    for (int16_t s = 0; s < CFigCollapse::SeriesCount; ++s)
        figure.SetCollapseDataArray(s, Points(s + 2, s / 10.0));
    figure.LPitchG2 = 3;
    figure.LStartG2 = 4;
    figure.LineKessokuType = 1;
}

struct Reading {
    double date;
    double value;
};

// An empty open site, no loading on demand; its tables are emptied again after each test.
class SiteTest : public ::testing::Test {
protected:
    // Resetting before as well as after keeps a test independent of whatever ran earlier in the
    // same process.
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        FileModule::LoadDynaActive = false;
        ExpandGauges.clear();
        OtherGauges.clear();
        // A fresh record also undoes settings a test changed on the site, such as its date format.
        OpenGenba = GenbaRecord{};
    }

    // One template serves both gauge types because their records share these member names.
    template <class Record>
    static Record& FillReadings(Record& record, const std::vector<Reading>& readings, int16_t interval)
    {
        // Readings are appended while PointCount is set to the number given, so the record must
        // arrive empty for the two to agree.
        for (const Reading& r : readings)
            record.Points.push_back({r.date, r.value, QString()});
        record.PointCount = int32_t(readings.size());
        record.InpType = interval;
        record.LoadedFlg = true;
        return record;
    }
    static ExpandGaugeRecord& AddExpand(const QString& name, const std::vector<Reading>& readings,
                                        int16_t interval = 2)
    {
        const int32_t index = ExpandModule::NewExpandGauge(name);
        // ASSERT macros need a function returning void, so a helper that returns a reference has
        // to use EXPECT.
        EXPECT_GE(index, 0);
        return FillReadings(ExpandGauges[size_t(index)], readings, interval);
    }
    static OtherGaugeRecord& AddOther(const QString& name, const std::vector<Reading>& readings,
                                      int16_t interval = 2)
    {
        const int32_t index = OtherModule::NewOtherGauge(name);
        EXPECT_GE(index, 0);
        return FillReadings(OtherGauges[size_t(index)], readings, interval);
    }
};

} // namespace CollapseFigureFixture
