// The GPS chart: its figure record at every version gate, read back and
// refused when damaged; the plotted values of the components; the range, the
// period; and what it draws on a recording screen view.
#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/elements/CFigBlank.h"
#include "instruments/timeseries/charts/CFigGpsA.h"

namespace {

// Fixture for the GPS chart tests. The surface, view, graph period and gauge list used here come
// from ChartTest; this class adds the registration of the chart type, a fully set chart for the
// record tests and a chart with a fixed scale for the drawing tests.
class CFigGpsATest : public ChartTest {
protected:
    // The base is set up first and the chart type is added on top of it; TearDown undoes the two
    // in reverse. Without the factory entry a list or an owner could not create this chart by its
    // type code when a record is read.
    void SetUp() override
    {
        ChartTest::SetUp();
        FigureFactory::Register(CFigGpsA::TypeCode, [] { return std::make_unique<CFigGpsA>(); });
        // The callback casts without a check, which holds because it is registered under this
        // chart's own type code.
        CacheModule::RegisterCacheClear(CFigGpsA::TypeCode, [](CFigure& f) { static_cast<CFigGpsA&>(f).CacheClear(); });
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigGpsA::TypeCode);
        CacheModule::UnregisterCacheClear(CFigGpsA::TypeCode);
        ChartTest::TearDown();
    }

    // Returns the record as bytes, so that tests can compare sizes, cut out fields and damage
    // copies. Mode 0 is the full record and mode 1 the template. The result is empty when the
    // version cannot hold the chart.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // A chart whose settings differ from what a fresh one falls back to, so that a field lost on
    // the way shows up: LPitchG2 is 6 where a record without the field gives 1. The names go into
    // slots 0 and 99, the two ends of the table of 100, to catch a loop that stops short at either
    // end.
    static std::unique_ptr<CFigGpsA> Filled()
    {
        auto chart = std::make_unique<CFigGpsA>();
        chart->SetHeight(80.0);
        chart->SetWriteWaku(2, false);
        chart->IsSharedByT = true;
        chart->Title = QStringLiteral("変位");
        chart->SetData(0, QStringLiteral("G-1"));
        chart->SetGpsVal(0, 6);
        chart->SetData(99, QStringLiteral("G-100"));
        chart->SetGpsVal(99, 3);
        chart->SetLMark(0, 7);
        chart->LSize = 1.5;
        chart->AutoDataYMin = false;
        chart->DataYMin = -0.25;
        chart->DrawG0 = true;
        chart->DrawG2 = true;
        chart->LStyleG2 = 3;
        chart->DateStd = Day0 + 10.0;
        chart->SetLegendText(3, QStringLiteral("水平"));
        chart->LPitchG2 = 6;
        chart->LStartG2 = 4;
        chart->SetPBLnDrawZValAtAltiFlg(true);
        chart->LineKessokuType = 1;
        return chart;
    }

    // Scale 0 to 100 m over the test view: value v at y = -100 + v mm; day d
    // (daily, noon) at x = 20.5 + d mm.
    std::unique_ptr<CFigGpsA> FixedChart()
    {
        auto chart = std::make_unique<CFigGpsA>();
        PlaceInView(*chart);
        // All four automatic flags must be off; otherwise drawing would work out a new scale from
        // the data and the pixel positions expected by the tests would no longer hold. With 10
        // pixels to the millimetre, value 20 lies at pixel y 1000 - 200 = 800 and day 1 at pixel x
        // 215.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 100.0;
        chart->DataYMin = 0.0;
        chart->MePitch = 20.0;
        chart->MeSubPitch = 5.0;
        return chart;
    }
    // Clears the surface first, so that Strokes() and Texts() hold the latest draw alone. Tests
    // that draw twice rely on this when they check that a stroke has gone.
    void DrawChart(CFigure& chart)
    {
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
};

// Box 40, sides 8, partner flag 2, shared flags 4, title "ＧＰＳ" 8, two fonts
// 50, n 2: n at 112. 100 slots of 14; mark size 8; scale block 71; line groups 24.
constexpr int NAt = 112;
// Size of the part that all versions able to hold the chart have in common: 112 + 2 + 1400 + 8 +
// 71 + 24 = 1617 bytes. It holds for a chart with the default title and no point names, since
// texts are stored with their own length.
constexpr int Body = NAt + 2 + 1400 + 8 + 71 + 24;
// The reference date and the seven default legend texts.
constexpr int Legend = 8 + 4 + 4 + 4 + 10 + 8 + 8 + 8;

// One version with the record size of an untouched chart and the field groups that survive a round
// trip. A size of 0 means that the version has no form for this chart and nothing is written.
struct GpsVersionCase {
    const char* version;
    int size;
    bool legend;      // reference date and legend texts
    bool monthPitch;  // LPitchG2, LStartG2
    bool elevation;
    bool lineRule;
};

// Runs from the newest version to the oldest, and the size shrinks as field groups drop out. The
// newest record has 1617 + 54 + 4 + 2 + 2 = 1679 bytes. The neighbours 7.00.003 and 7.00.002 pin
// the gate of the line rule exactly, and 6.90.001 and 6.90.000 that of the elevation flag.
const GpsVersionCase GpsVersions[] = {
    {"7.03.000", Body + Legend + 4 + 2 + 2, true, true, true, true},
    {"7.00.003", Body + Legend + 4 + 2 + 2, true, true, true, true},
    {"7.00.002", Body + Legend + 4 + 2, true, true, true, false},
    {"6.90.001", Body + Legend + 4 + 2, true, true, true, false},
    {"6.90.000", Body + Legend + 4, true, true, false, false},
    {"6.00.001", Body + Legend, true, false, false, false},
    {"5.92.000", Body, false, false, false, false},
    {"5.02.000", 0, false, false, false, false},
    {"1.10.000", 0, false, false, false, false},
};

// Two charts go through the table: the untouched one fixes sizes and byte positions, the filled
// one is read back and compared field by field.
TEST_F(CFigGpsATest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // Set to 0 before a chart is built, because Filled() stores 1: a record without the line rule
    // then reads back as 0 and cannot be mistaken for one that carried it.
    ProgramSettings.DefaultLineKessokuType = 0;
    const CFigGpsA plain;
    const auto filled = Filled();
    for (const GpsVersionCase& c : GpsVersions) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        const QByteArray bytes = Saved(plain, version);
        // Must stop the test on failure, since the checks below cut bytes out at fixed positions
        // that mean nothing in a record of another size.
        ASSERT_EQ(bytes.size(), c.size);
        // The filled chart is tried as well, to show that it is the version and not the content
        // that keeps the record empty.
        if (c.size == 0) {
            EXPECT_TRUE(Saved(*filled, version).isEmpty());
            continue;
        }
        // Starts after the 40 bytes of the box and covers 8 bytes of sides, 2 of the partner flag
        // and 4 of the shared flags. True is stored as FF FF and false as 00 00.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(40, 14)), QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00 00 00"))
            << "four sides, no partner, not shared, not shared by T";
        // The stored number is the highest slot index, low byte first: hex 63 is 99, for 100 slots
        // counted from 0.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(NAt, 2)), QStringLiteral("63 00")) << "n = 99";
        // Skips the two bytes of n and slot 0. Stepping by 14 works only because the names of the
        // untouched chart are empty; a name would lengthen its slot.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(NAt + 2 + 1 * 14, 14)),
                  QStringLiteral("00 00 00 00 00 00 01 00 00 00 01 00 00 00"))
            << "slot 1: no name, component 0, pattern 1, thin, colour 1, no mark";

        const QByteArray full = Saved(*filled, version);
        CFigGpsA read;
        BinaryReader reader(full);
        read.FileLoad(reader, 0, 2, version);
        // Save and load must agree on each gate. If the reader expected a field that the writer
        // left out, or the reverse, the position would be off here or the read would fail.
        EXPECT_TRUE(reader.AtEnd());
        // Saving the chart just read must give the same bytes, which also covers the stored fields
        // that have no check of their own below.
        EXPECT_EQ(Saved(read, version), full);
        EXPECT_EQ(read.Title, QStringLiteral("変位"));
        EXPECT_EQ(read.Height(), 80.0);
        EXPECT_FALSE(read.WriteWaku(2));
        EXPECT_TRUE(read.IsSharedByT);
        EXPECT_EQ(read.Data(99), QStringLiteral("G-100"));
        EXPECT_EQ(read.GpsVal(0), 6);
        EXPECT_EQ(read.GpsVal(99), 3);
        EXPECT_EQ(read.LMark(0), 7);
        EXPECT_EQ(read.LSize, 1.5);
        EXPECT_FALSE(read.AutoDataYMin);
        EXPECT_EQ(read.DataYMin, -0.25);
        EXPECT_TRUE(read.DrawG2);
        EXPECT_EQ(read.LStyleG2, 3);
        // From here on the expectation depends on the gates: the value from Filled() if the
        // version stores the field, otherwise the default of a fresh chart.
        EXPECT_EQ(read.DateStd, c.legend ? Day0 + 10.0 : CTimeChartFigure::NoDateStd);
        EXPECT_EQ(read.LegendText(3), c.legend ? QStringLiteral("水平") : QStringLiteral("水平合成"));
        // Filled() leaves this text alone, so the default is expected whether the record carries
        // the texts or not.
        EXPECT_EQ(read.LegendText(6), QStringLiteral("全合成"));
        EXPECT_EQ(read.LPitchG2, c.monthPitch ? 6 : 1);
        EXPECT_EQ(read.LStartG2, c.monthPitch ? 4 : 1);
        EXPECT_EQ(read.PBLnDrawZValAtAltiFlg(), c.elevation);
        EXPECT_EQ(read.LineKessokuType, c.lineRule ? 1 : 0);
    }
}

TEST_F(CFigGpsATest, AnOlderRecordTakesTheProgramsMissingReadingRuleAndKeepsTheSeventhText)
{
    // The program setting and the chart are given opposite values, 1 and 0, so the result tells
    // which of the two was used. Version 6.00.001 lies below the gate of the line rule, so the
    // setting must win.
    ProgramSettings.DefaultLineKessokuType = 1;
    auto filled = Filled();
    filled->LineKessokuType = 0;
    // Texts 0 to 6 belong to the seven components and are written; index 7 lies past them, so what
    // is set here must not come back.
    filled->SetLegendText(7, QStringLiteral("未使用"));
    const QByteArray bytes = Saved(*filled, QStringLiteral("6.00.001"));
    CFigGpsA read;
    BinaryReader reader(bytes);
    // The record version passed here is 0 where the other tests pass 2, while the file version
    // 6.00.001 is new enough for the reference date. The date must follow the file version alone.
    read.FileLoad(reader, 0, 0, QStringLiteral("6.00.001"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.LineKessokuType, 1);
    EXPECT_EQ(read.LegendText(7), QString()) << "never stored";
    EXPECT_EQ(read.DateStd, Day0 + 10.0) << "the record version does not gate the reference date";

    // A template keeps everything but the point names.
    const QByteArray tmpl = Saved(*filled, QStringLiteral("7.03.000"), 1);
    CFigGpsA fromTemplate;
    BinaryReader templateReader(tmpl);
    // Read with the same mode it was saved with. Slots 0 and 99 lose their names but keep their
    // component and mark, so a template carries the look of a series without its point.
    fromTemplate.FileLoad(templateReader, 1, 2, QStringLiteral("7.03.000"));
    EXPECT_EQ(fromTemplate.Data(0), QString());
    EXPECT_EQ(fromTemplate.Data(99), QString());
    EXPECT_EQ(fromTemplate.GpsVal(0), 6);
    EXPECT_EQ(fromTemplate.LMark(0), 7);
}

// Damage may end in DataFileError and in no other exception, and a refused load must leave the
// chart as it was.
TEST_F(CFigGpsATest, DamagedRecordsEndInAClearErrorAndLeaveTheChart)
{
    auto filled = Filled();
    filled->SetData(0, QString());
    filled->SetData(99, QString());
    const QByteArray valid = Saved(*filled, QStringLiteral("7.03.000"));
    for (const char* value : {"C700", "FEFF", "FF7F"}) {
        QByteArray bad = valid;
        bad.replace(NAt, 2, QByteArray::fromHex(value));
        CFigGpsA chart;
        // The title stands ahead of the damaged bytes in the record. A load that stored fields
        // while reading would have replaced this text before it failed.
        chart.Title = QStringLiteral("元のまま");
        BinaryReader reader(bad);
        EXPECT_THROW(chart.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << value;
        EXPECT_EQ(chart.Title, QStringLiteral("元のまま"));
    }
    // A partner whose type this program cannot create: the rest could not be found.
    QByteArray unknownPartner = valid;
    // The partner flag lies at 40 + 8 = 48. Once it is set, a type code is expected right behind
    // it, so type 7 is inserted at 50 and the remaining bytes move up by two.
    unknownPartner.replace(48, 2, QByteArray::fromHex("FFFF"));
    unknownPartner.insert(50, QByteArray::fromHex("0700"));
    CFigGpsA chart;
    BinaryReader partnerReader(unknownPartner);
    EXPECT_THROW(chart.FileLoad(partnerReader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    // A damaged copy may still load, because many changed bytes give another valid value; that
    // counts as a pass. Only DataFileError is caught, so an exception of another type fails the
    // test.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigGpsA damaged;
        BinaryReader reader(bytes);
        try {
            damaged.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
        } catch (const DataFileError&) {
        }
    });
}

// Covers the two places where a list can hold this chart, as a row and as the partner of a row, in
// versions below and above the gate.
TEST_F(CFigGpsATest, AnOlderSheetGetsABlankRowAndNoPartnerItCannotHold)
{
    // The fixture registers only the GPS chart itself, but the old versions put a blank row in its
    // place, and the list must be able to create that when it reads the record back.
    FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    ColFigure list;
    list.Add(std::make_unique<CFigGpsA>());
    auto expand = std::make_unique<CFigExpand>();
    // The expand row can be written in the old versions, its partner cannot. The row must
    // therefore stay and lose only the partner.
    expand->SetFigShare(std::make_unique<CFigGpsA>());
    list.Add(std::move(expand));
    for (const char* version : {"5.02.000", "2.01.000", "1.10.000"}) {
        SCOPED_TRACE(version);
        BinaryWriter writer;
        list.FileSave(writer, 0, QString::fromLatin1(version));
        const QByteArray bytes = writer.TakeData();
        // The type code of the first row follows four leading bytes; hex 12 is 18. The blank keeps
        // the number of rows, so the expand row is still the second one after loading.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(4, 2)), QStringLiteral("12 00")) << "a blank row (type 18) in its place";

        ColFigure read;
        BinaryReader reader(bytes);
        read.FileLoad(reader, 0, 2, QString::fromLatin1(version));
        EXPECT_TRUE(reader.AtEnd());
        // Must hold before items are fetched. Item() counts from 1, so the two rows are Item(1)
        // and Item(2).
        ASSERT_EQ(read.count(), 2);
        EXPECT_EQ(read.Item(1)->FigType(), CFigBlank::TypeCode);
        EXPECT_EQ(read.Item(2)->FigType(), CFigExpand::TypeCode);
        EXPECT_EQ(read.Item(2)->FigShare(), nullptr) << "the partner the format cannot hold is left out";
    }
    // From "5.92.000" on the chart is written, also as a partner.
    BinaryWriter writer;
    list.FileSave(writer, 0, QStringLiteral("6.00.001"));
    ColFigure read;
    BinaryReader reader(writer.Data());
    read.FileLoad(reader, 0, 2, QStringLiteral("6.00.001"));
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(read.count(), 2);
    EXPECT_EQ(read.Item(1)->FigType(), CFigGpsA::TypeCode);
    // Stops the test if the partner is absent, since the next line calls a method on it.
    ASSERT_NE(read.Item(2)->FigShare(), nullptr);
    EXPECT_EQ(read.Item(2)->FigShare()->FigType(), CFigGpsA::TypeCode);
    FigureFactory::Unregister(CFigBlank::TypeCode);
}

TEST_F(CFigGpsATest, CopyIsIndependentAndLeavesTheLoweringBehind)
{
    auto filled = Filled();
    // The lowering is a drawing state that Copy() resets to 0. The records compared below are
    // equal although one chart has 12 and the other 0, so it is not part of the record either.
    filled->SiHeight = 12.0;
    filled->SetFigShare(std::make_unique<CFigGpsA>());
    const auto copy = filled->Copy();
    EXPECT_EQ(Saved(*copy, QStringLiteral("7.03.000")), Saved(*filled, QStringLiteral("7.03.000")));
    auto& gps = static_cast<CFigGpsA&>(*copy);
    EXPECT_TRUE(gps.IsSharedByT);
    EXPECT_EQ(gps.SiHeight, 0.0);
    ASSERT_NE(gps.FigShare(), nullptr);
    // The partner must be copied too. If both charts pointed to one partner, a change made through
    // the copy would show in the original.
    EXPECT_NE(gps.FigShare(), filled->FigShare());
    // The copied partner must again be marked as shared and have its first side switched off, as a
    // chart drawn inside its owner's box.
    EXPECT_TRUE(gps.FigShare()->IsShared());
    EXPECT_FALSE(gps.FigShare()->WriteWaku(0));
    // Font and legend texts are changed in the copy only; the original must keep its own.
    gps.LeFont().Size = 9.0;
    gps.SetLegendText(0, QStringLiteral("南北"));
    EXPECT_NE(filled->LeFont().Size, 9.0);
    EXPECT_EQ(filled->LegendText(0), QStringLiteral("NS"));
}

TEST_F(CFigGpsATest, PlottedValuesOfTheComponents)
{
    // The points hold date, X, Y and Z. From this reference to the later reading the differences
    // are 3, -4 and 12, so components 3 and 6 come out as the whole numbers 5 and 13 and can be
    // compared exactly.
    const GpsObservationPoint ref{Day0, 100.0, 200.0, 30.0, {}};
    const GpsObservationPoint noZ{Day0, 100.0, 200.0, MissingValue, {}};
    const GpsObservationPoint later{Day0 + 1, 103.0, 196.0, 42.0, {}};
    const GpsObservationPoint laterNoY{Day0 + 1, 103.0, MissingValue, 42.0, {}};
    const double m = MissingValue;
    // Components 0 to 2 are the differences in X, Y and Z; 3 combines X and Y, 4 Y and Z, 5 X and
    // Z, and 6 all three. The elevation flag changes component 2 alone, which becomes the Z of the
    // reading, 42 instead of 12. Numbers outside 0 to 6 give the missing value.
    const struct {
        int32_t component;
        const GpsObservationPoint& reading;
        const GpsObservationPoint& reference;
        bool elevation;
        double coef;
        double expected;
    } cases[] = {
        {0, later, ref, false, 1.0, 3.0},
        {1, later, ref, false, 1.0, -4.0},
        {2, later, ref, false, 1.0, 12.0},
        {2, later, ref, true, 1.0, 42.0},
        {3, later, ref, false, 1.0, 5.0},
        {4, later, ref, false, 1.0, std::sqrt(16.0 + 144.0)},
        {4, later, ref, true, 1.0, std::sqrt(16.0 + 144.0)},
        {5, later, ref, false, 1.0, std::sqrt(9.0 + 144.0)},
        {6, later, ref, false, 1.0, 13.0},
        {3, later, ref, false, 1000.0, 5000.0},
        {7, later, ref, false, 1.0, m},
        {-1, later, ref, false, 1.0, m},
        // A reading without Y: only what needs Y is missing.
        {0, laterNoY, ref, false, 1.0, 3.0},
        {1, laterNoY, ref, false, 1.0, m},
        {2, laterNoY, ref, false, 1.0, 12.0},
        {3, laterNoY, ref, false, 1.0, m},
        {4, laterNoY, ref, false, 1.0, m},
        {5, laterNoY, ref, false, 1.0, std::sqrt(9.0 + 144.0)},
        {6, laterNoY, ref, false, 1.0, m},
        // A reference without Z: only what needs its Z is missing.
        {0, later, noZ, false, 1.0, 3.0},
        {1, later, noZ, false, 1.0, -4.0},
        {2, later, noZ, false, 1.0, m},
        {2, later, noZ, true, 1.0, 42.0},
        {3, later, noZ, false, 1.0, 5.0},
        {4, later, noZ, false, 1.0, m},
        {5, later, noZ, false, 1.0, m},
        {6, later, noZ, false, 1.0, m},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFigGpsA::PlottedValue(c.component, c.reading, c.reference, c.elevation, c.coef), c.expected)
            << "component " << c.component << " elevation " << c.elevation;
}

TEST_F(CFigGpsATest, TheRangeCountsEveryReadingOfASeriesWithAReference)
{
    CFigGpsA chart;
    double max = 0.0;
    double min = 0.0;
    chart.GetDataRange(max, min);
    // Without a value the range comes back inverted, the maximum at the lower limit and the
    // minimum at the upper one. Callers can tell from this that nothing was counted.
    EXPECT_EQ(max, -99999.999);
    EXPECT_EQ(min, 99999.999);
    // X is plotted against the first reading, 100, which gives 0, -3 and 5.
    AddGps(QStringLiteral("G-1"), {{1, 100.0, 0.0, 10.0}, {2, 97.0, 0.0, 11.0}, {3, 105.0, 0.0, 12.0}});
    chart.SetData(0, QStringLiteral("G-1"));
    // A name without a gauge record is passed over and must not disturb the range of the others.
    chart.SetData(1, QStringLiteral("deleted"));
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 5.0);
    EXPECT_EQ(min, -3.0);

    // The reference is the first reading on or after the reference date;
    // readings before it still widen the range.
    chart.DateStd = Day0 + 1.5;
    // The reference is now the reading of day 2, with X 97. The values become 3, 0 and 8, the 3
    // coming from day 1 before the reference.
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 8.0);
    EXPECT_EQ(min, 0.0);
    // A date that falls exactly on a reading takes that reading, so the maximum stays 105 - 97 =
    // 8. If day 3 were taken, it would be 0.
    chart.DateStd = Day0 + 2.0;
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 8.0);
    // After the last reading there is no reference: nothing counts.
    chart.DateStd = Day0 + 4.0;
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, -99999.999);
    EXPECT_EQ(min, 99999.999);

    // Elevation mode plots Z itself; the limits hold.
    chart.DateStd = CTimeChartFigure::NoDateStd;
    chart.SetGpsVal(0, 2);
    chart.SetPBLnDrawZValAtAltiFlg(true);
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 12.0);
    EXPECT_EQ(min, 10.0);
    // Z 12 times a million is far beyond the limit, so the maximum is held at 99999.999.
    GpsGauges[0].Coef = 1.0E6;
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 99999.999);
}

// The reference stays at the first reading even if a coordinate is missing there; it does not move
// on to the next complete one. Otherwise UD would plot 0 and 1 from day 2 on.
TEST_F(CFigGpsATest, AReferenceWithoutZDropsOnlyTheComponentsThatNeedIt)
{
    // Z of the reference reading was not surveyed.
    AddGps(QStringLiteral("G-1"), {{1, 100.0, 50.0, MissingValue}, {2, 120.0, 50.0, 10.0}, {3, 140.0, 50.0, 11.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("G-1"));
    chart->SetGpsVal(0, 0);
    double max = 0.0;
    double min = 0.0;
    chart->GetDataRange(max, min);
    EXPECT_EQ(max, 40.0);
    EXPECT_EQ(min, 0.0);
    DrawChart(*chart);
    // The X differences 0, 20 and 40 lie at pixel y 1000, 800 and 600.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 1000 225 800"))) << Strokes().join('|').toStdString();
    EXPECT_TRUE(Strokes().contains(QStringLiteral("225 800 235 600")));

    chart->SetGpsVal(0, 2);
    chart->GetDataRange(max, min);
    EXPECT_EQ(max, -99999.999) << "UD needs the reference Z";
    DrawChart(*chart);
    EXPECT_FALSE(Strokes().contains(QStringLiteral("225 800 235 600")));
}

TEST_F(CFigGpsATest, ThePeriodSpansOneUnitForASingleReadingTime)
{
    CFigGpsA chart;
    double start = 0.0;
    double end = 0.0;
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    // The final 1 makes the gauge hourly, so its single reading on day 5 covers one hour, 1/24 of
    // a day, instead of a period of no length.
    AddGps(QStringLiteral("G-1"), {{5, 1.0, 1.0, 1.0}}, 1);
    AddGps(QStringLiteral("G-2"), {{2, 1.0, 1.0, 1.0}, {3, 1.0, 1.0, 1.0}});
    chart.SetData(0, QStringLiteral("G-1"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 5);
    EXPECT_DOUBLE_EQ(end, Day0 + 5 + 1.0 / 24.0);
    // The joined period runs from day 2 of G-2 to the end of G-1. The extra hour is still there
    // although several reading times now exist, so it belongs to the single series and is added
    // before the periods are joined.
    chart.SetData(1, QStringLiteral("G-2"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 2);
    EXPECT_DOUBLE_EQ(end, Day0 + 5 + 1.0 / 24.0);
}

TEST_F(CFigGpsATest, LinesStartAtTheReferenceReadingAndFollowTheMissingReadingRule)
{
    // Y missing on day 3: the EW series has a gap there.
    AddGps(QStringLiteral("G-1"),
           {{0, 0.0, 0.0, 0.0}, {1, 0.0, 20.0, 0.0}, {2, 0.0, 40.0, 0.0}, {3, 0.0, MissingValue, 0.0}, {4, 0.0, 60.0, 0.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("G-1"));
    chart->SetGpsVal(0, 1);
    // The first reading on or after this date is day 1 with Y 20, which becomes 0. Day 0 would be
    // -20, at pixel y 1200 below the plot, and its line to day 1 must not be drawn.
    chart->DateStd = Day0 + 0.5;
    chart->DrawG2 = true;
    DrawChart(*chart);
    QStringList strokes = Strokes();
    for (const char* frame : {"0 0 1000 0", "0 1000 1000 1000", "200 0 200 1000", "800 0 800 1000"})
        EXPECT_TRUE(strokes.contains(QString::fromLatin1(frame))) << frame << " of the frame and axis";
    EXPECT_TRUE(strokes.contains(QStringLiteral("500 0 500 1000"))) << "the month line of 1 May";
    EXPECT_FALSE(strokes.contains(QStringLiteral("205 1200 215 1000"))) << "before the reference reading";
    // Day 2 is 40 - 20 = 20 at y 800, and day 4 is 40 at y 600. With the rule 0 the line goes from
    // day 2 straight to day 4.
    EXPECT_TRUE(strokes.contains(QStringLiteral("215 1000 225 800"))) << strokes.join('|').toStdString();
    EXPECT_TRUE(strokes.contains(QStringLiteral("225 800 245 600"))) << "joined across the gap";
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｇ－１　ＥＷ"))) << Texts().toStdString();
    EXPECT_TRUE(Texts().contains(QStringLiteral("ＧＰＳ")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("（ｍ）"))) << Texts().toStdString();

    chart->LineKessokuType = 1;
    DrawChart(*chart);
    strokes = Strokes();
    EXPECT_TRUE(strokes.contains(QStringLiteral("215 1000 225 800"))) << strokes.join('|').toStdString();
    EXPECT_FALSE(strokes.contains(QStringLiteral("225 800 245 600"))) << "broken at the gap";

    // Hourly readings take no half-day shift; the legend row shows the series' own text.
    GpsGauges[0].InpType = 1;
    chart->SetLegendText(1, QStringLiteral("東西"));
    DrawChart(*chart);
    // Without the shift of half a day, 5 pixels, day 1 moves from x 215 to 210 and day 2 from 225
    // to 220.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("210 1000 220 800"))) << Strokes().join('|').toStdString();
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｇ－１　東西")));
}

TEST_F(CFigGpsATest, SharedByTheOtherChartDrawsOnlyMonthLinesAndSeriesInTheLoweredBox)
{
    AddGps(QStringLiteral("G-1"), {{1, 0.0, 0.0, 0.0}, {2, 20.0, 0.0, 0.0}});
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("G-1"));
    chart->IsSharedByT = true;
    // Halves the box of 100 mm while the scale stays at 0 to 100, so value 20 now takes 10 mm, or
    // 100 pixels, and lies at y 900.
    chart->SiHeight = 50.0;
    chart->DrawG2 = true;
    chart->AutoDataYMax = true; // the automatic scale does not run in this mode
    DrawChart(*chart);
    // The lowering acts on the drawing alone; the stored height must not change.
    EXPECT_EQ(chart->Height(), 100.0);
    EXPECT_EQ(chart->DataYMax, 100.0);
    const QStringList strokes = Strokes();
    EXPECT_FALSE(strokes.contains(QStringLiteral("0 0 1000 0"))) << "no frame";
    EXPECT_FALSE(Texts().contains(QStringLiteral("ＧＰＳ")));
    // The box is 50 mm high from the bottom: value 20 at 10 mm above it.
    EXPECT_TRUE(strokes.contains(QStringLiteral("215 1000 225 900"))) << strokes.join('|').toStdString();
    // 1 May 2024 is 30 days after the start: a month line over the lowered box.
    EXPECT_TRUE(strokes.contains(QStringLiteral("500 500 500 1000"))) << strokes.join('|').toStdString();
}

TEST_F(CFigGpsATest, TheScaleFollowsTheDataAndTheRecordingIsRedrawnAfterAChange)
{
    UseDrawingCache = true;
    GpsGaugeRecord& gauge = AddGps(QStringLiteral("G-1"), {{1, 0.0, 0.0, 0.0}, {2, 0.012, 0.0, 0.0}});
    CFigGpsA chart;
    PlaceInView(chart);
    chart.SetData(0, QStringLiteral("G-1"));
    DrawChart(chart);
    EXPECT_GT(chart.DataYMax, 0.012);
    EXPECT_LT(chart.DataYMax, 0.1) << "the fine pitch of metres";
    EXPECT_LT(chart.DataYMin, 0.0);
    ASSERT_TRUE(chart.Cache().IsCache());
    const QStringList first = Strokes();
    // Neither data nor settings changed, so this draw must give the same strokes from the
    // recording.
    DrawChart(chart);
    EXPECT_EQ(Strokes(), first) << "replayed as drawn";

    gauge.Points[1].X = 0.006;
    // The revision tells the chart that the readings changed; a new value in the points has to be
    // followed by this step to be drawn.
    ++gauge.Revision;
    DrawChart(chart);
    EXPECT_NE(Strokes(), first);

    // The layout sets every field whatever the flags; without data it keeps them.
    chart.AutoMePitch = chart.AutoDataYMax = false;
    chart.MePitch = 1.0;
    // Both flags are off and the pitch is 1.0, yet the call replaces it with one that fits values
    // of 0.012.
    chart.GetLayoutFromGraph();
    EXPECT_LT(chart.MePitch, 0.01);
    CFigGpsA empty;
    empty.GetLayoutFromGraph();
    EXPECT_EQ(empty.DataYMax, 50.0);
    EXPECT_EQ(empty.MePitch, 10.0);
}

} // namespace
