// The tiltmeter chart: its record at every version gate, and what it draws
// (bars of the change since the previous reading with hatches, lines from the
// reference reading, left-out dates, direction labels) on a recording view.
#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

namespace {

// FixedChart gives a scale at which strokes can be worked out by hand, and DrawChart records a
// single pass. Strokes are in tenths of a millimetre with y counted downwards: value 2 is at y =
// -50 + 10 = -40 mm and appears as 400.
class CFigTiltATest : public ChartTest {
protected:
    static QByteArray Saved(const CFigure& chart, const QString& version)
    {
        BinaryWriter writer;
        chart.FileSave(writer, 0, version);
        return writer.TakeData();
    }
    // Over the test view with a fixed scale of -10 to 10: value v at
    // y = -50 + 5 v mm, day d at x = 20 + d mm (bars), 20.5 + d (line points).
    std::unique_ptr<CFigTiltA> FixedChart()
    {
        auto chart = std::make_unique<CFigTiltA>();
        PlaceInView(*chart);
        chart->fileName = QStringLiteral("T-1");
        // The automatic settings are switched off together, because one left on would let drawing
        // change the scale and move the expected coordinates.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 10.0;
        chart->DataYMin = -10.0;
        chart->MePitch = 5.0;
        chart->MeSubPitch = 1.0;
        return chart;
    }
    void DrawChart(CFigure& chart)
    {
        // Clearing first means Strokes and Texts describe the latest pass only. The checks for
        // strokes that must be absent after a second draw depend on it.
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
};

// marks covers 2 bytes per series, the mark size of 8 and the month lines and directions of 10.
// With the other blocks a 7.03.000 record has 293 bytes and a 1.10.000 record 126 + 40 + 87 = 253.
struct TiltVersionCase {
    const char* version;
    int size;
    bool marks;
    bool undrawn;
    bool monthPitch;
};

// Head 126 bytes; series 12 bytes each with marks, 10 without; scale block 87;
// mark size 8; month lines and directions 10; plot dates 8; month pitch 4; rule 2.
const TiltVersionCase TiltVersions[] = {
    {"7.03.000", 126 + 48 + 8 + 87 + 10 + 8 + 4 + 2, true, true, true},
    {"6.90.000", 126 + 48 + 8 + 87 + 10 + 8 + 4, true, true, true},
    {"6.00.001", 126 + 48 + 8 + 87 + 10 + 8, true, true, false},
    {"4.00.005", 126 + 48 + 8 + 87 + 10 + 8, true, true, false},
    {"4.00.000", 126 + 48 + 8 + 87 + 10, true, false, false},
    {"2.01.000", 126 + 48 + 8 + 87 + 10, true, false, false},
    {"1.12.000", 126 + 48 + 8 + 87 + 10, true, false, false},
    {"1.10.000", 126 + 40 + 87, false, false, false},
};

TEST_F(CFigTiltATest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // Set before the charts are constructed. Since filled stores 1 as well, the rule reads back as
    // 1 whether the record holds it or not.
    ProgramSettings.DefaultLineKessokuType = 1;
    CFigTiltA filled;
    filled.fileName = QStringLiteral("T-1");
    filled.SetHStyle(0, 5);
    filled.SetLMark(1, 7);
    filled.SetIsDraw(2, false);
    filled.LSize = 0.8;
    filled.DrawG2 = true;
    filled.ShowTextNEWS = 1;
    filled.DrawFigFromDateStd = 7;
    filled.LstDateUndraw.Add(Day0 + 4);
    filled.LPitchG2 = 6;
    filled.LineKessokuType = 1;
    for (const TiltVersionCase& c : TiltVersions) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        const QByteArray plain = Saved(CFigTiltA(), version);
        ASSERT_EQ(plain.size(), c.size);
        EXPECT_EQ(TestBytes::ToHex(plain.mid(124, 2)), QStringLiteral("03 00")) << "last series index";

        const QByteArray full = Saved(filled, version);
        CFigTiltA read;
        BinaryReader reader(full);
        read.FileLoad(reader, 0, 2, version);
        EXPECT_TRUE(reader.AtEnd());
        // The second save is compared whole, so fields without a line of their own are covered.
        // The lines after it then tell stored values from defaults, gate by gate.
        EXPECT_EQ(Saved(read, version), full);
        EXPECT_EQ(read.fileName, QStringLiteral("T-1"));
        EXPECT_EQ(read.HStyle(0), 5);
        EXPECT_FALSE(read.IsDraw(2));
        EXPECT_EQ(read.LMark(1), c.marks ? 7 : 0);
        EXPECT_EQ(read.LSize, c.marks ? 0.8 : 0.5);
        EXPECT_EQ(read.DrawG2, c.marks);
        EXPECT_EQ(read.ShowTextNEWS, c.marks ? 1 : 0);
        EXPECT_EQ(read.DrawFigFromDateStd, c.undrawn ? 7 : 1);
        EXPECT_EQ(read.LstDateUndraw.count(), c.undrawn ? 1 : 0);
        EXPECT_EQ(read.LPitchG2, c.monthPitch ? 6 : 1);
        EXPECT_EQ(read.LineKessokuType, 1);
    }
}

TEST_F(CFigTiltATest, ASheetOfRecordVersion0HoldsNoReferenceDate)
{
    CFigTiltA filled;
    filled.fileName = QStringLiteral("T-1");
    filled.DateStd = Day0 + 3.0;
    // Series 3 is the last one, so its hatch comes back as 5 only if the reader stayed in step
    // through the series before it.
    filled.SetHStyle(3, 5);
    filled.LstDateUndraw.Add(Day0 + 4);
    for (const char* version : {"1.10.000", "7.03.000"}) {
        SCOPED_TRACE(version);
        const QString text = QString::fromLatin1(version);
        const QByteArray old = WithoutReferenceDate(Saved(filled, text), filled.DateStd);
        CFigTiltA read;
        BinaryReader reader(old);
        read.FileLoad(reader, 0, 0, text);
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.DateStd, CTimeChartFigure::NoDateStd);
        EXPECT_EQ(read.fileName, QStringLiteral("T-1"));
        EXPECT_EQ(read.HStyle(3), 5);
        // The original is stripped of its date just for this comparison. It is put back at the end
        // of the pass because the next version's record is again made by cutting that date out.
        filled.DateStd = CTimeChartFigure::NoDateStd;
        EXPECT_EQ(Saved(read, text), Saved(filled, text));
        filled.DateStd = Day0 + 3.0;
    }
}

TEST_F(CFigTiltATest, BadRecordsEndInAClearErrorAndLeaveTheChart)
{
    CFigTiltA filled;
    filled.fileName = QStringLiteral("T-1");
    filled.LstDateUndraw.Add(Day0 + 4);
    const QByteArray valid = Saved(filled, QStringLiteral("7.03.000"));
    QByteArray tooMany = valid;
    // The name adds 3 bytes, moving the last series index from 124 to 127. Index 4 would mean a
    // fifth series, while the chart has four, 0 to 3.
    tooMany.replace(127, 2, QByteArray::fromHex("0400")); // after the 3-character name
    CFigTiltA chart;
    BinaryReader reader(tooMany);
    EXPECT_THROW(chart.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    // The name stands before the bad index in the record and has been passed by then, so its
    // absence shows that a refused load does not reach the chart.
    EXPECT_EQ(chart.fileName, QString());
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigTiltA damaged;
        BinaryReader r(bytes);
        try {
            damaged.FileLoad(r, 0, 2, QStringLiteral("7.03.000"));
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigTiltATest, DailyBarsSplitTheDayAndLinesRunFromTheFirstReading)
{
    AddTilt(QStringLiteral("T-1"), {{1, 0.0, 0.0}, {2, 2.0, -1.0}, {3, 3.0, 1.0}});
    auto chart = FixedChart();
    DrawChart(*chart);
    const QStringList strokes = Strokes();
    // N-S line at noon: 0, 2, 3.
    EXPECT_TRUE(strokes.contains(QStringLiteral("215 500 225 400"))) << strokes.join('|').toStdString();
    // Day 2 at noon is x = 20.5 + 2 = 22.5 mm, hence 225, and day 3 is 235. The values 2 and 3 lie
    // at 400 and 350.
    EXPECT_TRUE(strokes.contains(QStringLiteral("225 400 235 350")));
    // N-S bar of day 2 (change 2) over its morning, from 0 up.
    EXPECT_TRUE(strokes.contains(QStringLiteral("220 500 220 400")));
    // The top of the bar runs from 220 to 225, half a day wide, leaving the afternoon half to the
    // E-W bar.
    EXPECT_TRUE(strokes.contains(QStringLiteral("220 400 225 400")));
    // E-W bar of day 2 (change -1) over its afternoon, down from 0.
    EXPECT_TRUE(strokes.contains(QStringLiteral("225 500 225 550")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("地盤傾斜量")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("（秒）")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｎ－Ｓ"))) << Texts().toStdString();
}

TEST_F(CFigTiltATest, TheReferenceReadingIsZeroAndLeftOutDatesAreJoinedOver)
{
    AddTilt(QStringLiteral("T-1"), {{1, 0.0, 0.0}, {2, 2.0, -1.0}, {3, 3.0, 1.0}, {4, 5.0, 1.0}});
    auto chart = FixedChart();
    // Day 2 becomes zero for the line, so day 3 is drawn at 3 - 2 = 1, which is y = 450.
    chart->DateStd = Day0 + 2;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("225 500 235 450"))) << Strokes().join('|').toStdString();
    EXPECT_FALSE(Strokes().contains(QStringLiteral("220 500 220 400"))) << "no bar for the reference reading";

    chart->LstDateUndraw.Add(Day0 + 3);
    DrawChart(*chart);
    // With day 3 left out the line goes straight from day 2 to day 4, where the value is 5 - 2 =
    // 3, y = 350.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("225 500 245 350"))) << Strokes().join('|').toStdString();
    EXPECT_FALSE(Strokes().contains(QStringLiteral("230 500 230 450"))) << "no bar on a left-out date";
    // The next bar is still measured from the left-out reading: 5 - 3.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("240 500 240 400")));
}

TEST_F(CFigTiltATest, WithoutALegendColumnTheLinesAreLabelledAndDirectionsWritten)
{
    AddTilt(QStringLiteral("T-1"), {{1, 0.0, 0.0}, {2, 2.0, -1.0}});
    auto chart = FixedChart();
    chart->ShowTextNEWS = 1;
    // With no legend column the instrument name and direction are written together as one label
    // for each line, in full-width characters.
    graph.SetWidthLegend(0.0);
    DrawChart(*chart);
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ｔ－１Ｎ－Ｓ"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Ｔ－１Ｅ－Ｗ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("↑ＷＳ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("↓ＥＮ")));
}

TEST_F(CFigTiltATest, AMissingTiltmeterDrawsAnEmptyFrameAndKeepsTheSavedScale)
{
    auto chart = FixedChart();
    chart->fileName = QStringLiteral("無い");
    // 30 differs from the 10 that FixedChart sets, so the check afterwards shows the chart's own
    // value surviving the draw.
    chart->DataYMax = 30.0;
    DrawChart(*chart);
    EXPECT_EQ(chart->DataYMax, 30.0);
    EXPECT_EQ(chart->DataYMin, -10.0);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("0 0 1000 0")));
    double start = 0.0;
    double end = 0.0;
    chart->GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(chart->GetCacheNo(), 0);
}

TEST_F(CFigTiltATest, TheAutomaticScaleNeedsARangeAndFollowsANegativeCoefficient)
{
    // The last argument is the coefficient. It turns readings of 0 to 3 into 0 to -3, so the lower
    // limit has to reach -3.
    TiltGaugeRecord& gauge = AddTilt(QStringLiteral("T-1"), {{1, 0.0, 0.0}, {2, 2.0, 1.0}, {3, 3.0, 1.0}}, 1, -1.0);
    CFigTiltA chart;
    chart.fileName = QStringLiteral("T-1");
    DrawChart(chart);
    EXPECT_GT(chart.DataYMax, chart.DataYMin);
    EXPECT_LE(chart.DataYMin, -3.0) << "values drawn negated";

    // Bars only and a single reading: nothing measured, the scale is kept.
    gauge.PointCount = 1;
    // Series 2 and 3 are the lines. With them off only bars remain, and a bar needs a previous
    // reading, which a single point lacks. The new chart therefore keeps its initial limits of 0
    // and pitch of 10.
    CFigTiltA barsOnly;
    barsOnly.fileName = QStringLiteral("T-1");
    barsOnly.SetIsDraw(2, false);
    barsOnly.SetIsDraw(3, false);
    DrawChart(barsOnly);
    EXPECT_EQ(barsOnly.DataYMax, 0.0);
    EXPECT_EQ(barsOnly.DataYMin, 0.0);
    EXPECT_EQ(barsOnly.MePitch, 10.0);
}

TEST_F(CFigTiltATest, AReplayedHatchStaysInsideThePlotAsTheDirectPassDoes)
{
    UseDrawingCache = true;
    AddTilt(QStringLiteral("T-1"), {{1, 0.0, 0.0}, {2, 8.0, 1.0}});
    auto chart = FixedChart();
    chart->SetHStyle(0, 2); // vertical hatch lines
    graph.DateStart = Day0 + 2.2;
    graph.DateEnd = graph.DateStart + 6.0; // 10 mm a day: the bar of day 2 starts 2 mm left of the plot
    // Looks for vertical strokes with some length between 17.5 mm and the plot's left edge at 20
    // mm. The bar of day 2 starts at 18 mm, so hatch lines that were not clipped would fall in
    // this band.
    auto hatchLeftOfPlot = [this] {
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(' ');
            if (p.size() == 4 && p[0] == p[2] && p[0].toInt() > 175 && p[0].toInt() < 200 && p[1].toInt() != p[3].toInt())
                return true;
        }
        return false;
    };
    DrawChart(*chart);
    // The first pass has to leave a recording, otherwise the second would be another direct pass
    // and the replay would go untested.
    ASSERT_TRUE(chart->Cache().IsCache());
    EXPECT_FALSE(hatchLeftOfPlot()) << Strokes().join('|').toStdString();
    DrawChart(*chart);
    EXPECT_FALSE(hatchLeftOfPlot()) << Strokes().join('|').toStdString();
    // An empty replay would also have no hatch left of the plot, so the number of strokes is
    // checked as well.
    EXPECT_GT(surface.Count(QStringLiteral("LineTo")), 30) << "the replay drew";
}

TEST_F(CFigTiltATest, CopiesTakeTheLineMarksOnly)
{
    CFigTiltA chart;
    chart.fileName = QStringLiteral("T-1");
    // The four series get marks 1 to 4. A copy keeps those of series 0 and 1 and has 0 for series
    // 2 and 3.
    for (int16_t i = 0; i < 4; ++i)
        chart.SetLMark(i, int16_t(i + 1));
    chart.LstDateUndraw.Add(Day0);
    chart.SetFigShare(std::make_unique<CFigTiltA>());
    const auto copy = chart.Copy();
    const auto& c = static_cast<const CFigTiltA&>(*copy);
    EXPECT_EQ(c.LMark(0), 1);
    EXPECT_EQ(c.LMark(1), 2);
    EXPECT_EQ(c.LMark(2), 0);
    EXPECT_EQ(c.LMark(3), 0);
    EXPECT_EQ(c.LstDateUndraw.count(), 1);
    EXPECT_NE(c.FigShare(), nullptr);
    EXPECT_THROW(chart.SetHStyle(4, 1), std::out_of_range);
}

} // namespace
