// The anchor load chart: its figure record at every version gate, read back and
// refused when damaged; the reference-load labels; the automatic scale; and
// what it draws on a recording screen view.
#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/elements/CFigBlank.h"

namespace {

// The record tests compare raw bytes and the drawing tests compare strokes as pixel strings. On
// the scale of FixedChart a load v lands at pixel 1000 - 10 v and the reading of day d at 205 + 10
// d, so 40 kN on day 2 is the point 225 600.
class CFigAnchorLdmTest : public ChartTest {
protected:
    // Two charts with equal bytes agree in what that version stores. A setting that loading or
    // copying drops therefore shows up here, provided Filled gave it a value other than the
    // default.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // Uses slots 0 and 99, the two ends of the slot arrays, so a loop that stops one short loses
    // A-100 or its flag.
    static std::unique_ptr<CFigAnchorLdm> Filled()
    {
        auto chart = std::make_unique<CFigAnchorLdm>();
        chart->SetHeight(80.0);
        chart->SetWriteWaku(3, false);
        chart->IsSharedByT = true;
        chart->Title = QStringLiteral("荷重");
        chart->DrawStyle = 1;
        chart->SetData(0, QStringLiteral("A-1"));
        chart->SetData(99, QStringLiteral("A-100"));
        chart->SetLMark(0, 6);
        chart->LSize = 1.25;
        chart->AutoDataYMax = false;
        chart->DataYMax = 400.0;
        chart->DrawG0 = true;
        chart->DrawG2 = true;
        chart->LPitchG2 = 3;
        chart->SetPBLnDrawFrameRange(true);
        chart->BLnAncLdm_IsShowRefLegend = true;
        chart->BLnAncLdm_IsShowName = true;
        chart->BLnAncLdm_IsShowLoadMtr = true;
        chart->SetPBLnDsgAnchorPwr(0, true);
        chart->SetPBLnFixingTnslFrc(99, true);
        chart->LineKessokuType = 1;
        return chart;
    }

    // Scale 0 to 100 kN over the test view: load v at y = -100 + v mm; day d
    // (daily, noon) at x = 20.5 + d mm.
    std::unique_ptr<CFigAnchorLdm> FixedChart()
    {
        auto chart = std::make_unique<CFigAnchorLdm>();
        PlaceInView(*chart);
        // With one of these left on, drawing could refit that part of the scale to the readings,
        // and the expected pixels would no longer hold.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 100.0;
        chart->DataYMin = 0.0;
        chart->MePitch = 20.0;
        chart->MeSubPitch = 5.0;
        return chart;
    }
    void DrawChart(CFigure& chart)
    {
        // Strokes and texts are checked for absence as well as presence, so what an earlier draw
        // left on the surface has to go first.
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
};

// The size is that of an unchanged chart's record, and 0 means that nothing is written for the
// version. The two flags tell whether the version stores the legend flag and the line rule.
struct AnchorVersionCase {
    const char* version;
    int size;
    bool refLegend;
    bool lineRule;
};

// Head (box, sides, partner, shared flags, title, fonts, style, n): 124 bytes;
// 100 slots of 10; mark size 8; scale block 87; month lines 8 + 4; frame range
// 2; label flags 6; m 2; 600 reference flags.
constexpr int Common = 124 + 1000 + 8 + 87 + 12 + 2 + 6 + 2 + 1200;
// Common comes to 2441 bytes. The legend flag makes it 2443 from 6.90.015 on, and the line rule
// makes it 2445 at 7.03.000. The neighbours 6.90.014 and 6.90.015, like 6.90.011 and 6.90.012, pin
// a gate to the exact version.
const AnchorVersionCase AnchorVersions[] = {
    {"7.03.000", Common + 2 + 2, true, true},  {"7.00.003", Common + 2, true, false},
    {"6.90.015", Common + 2, true, false},     {"6.90.014", Common, false, false},
    {"6.90.012", Common, false, false},        {"6.90.011", 0, false, false},
    {"6.00.001", 0, false, false},
};

TEST_F(CFigAnchorLdmTest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // A version that does not store the line rule takes this default on reading. It is 0 while
    // Filled uses 1, so the last check of the loop can tell a stored rule from a defaulted one.
    ProgramSettings.DefaultLineKessokuType = 0;
    const CFigAnchorLdm plain;
    const auto filled = Filled();
    for (const AnchorVersionCase& c : AnchorVersions) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        const QByteArray bytes = Saved(plain, version);
        ASSERT_EQ(bytes.size(), c.size);
        // For a version without a record the empty result is the whole check, as there is nothing
        // to read back.
        if (c.size == 0)
            continue;
        // A flag takes two bytes, FF FF for on and 00 00 for off. After the four sides at 40 to 47
        // the partner flag sits at 48, the place the damage test patches.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(40, 14)),
                  QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00 00 00"))
            << "four sides, no partner, not shared, not shared by T";
        // The record stores the last slot index in little-endian order, not the number of slots:
        // 63 00 is 99 for 100 slots.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(122, 2)), QStringLiteral("63 00")) << "n = 99";

        const QByteArray full = Saved(*filled, version);
        CFigAnchorLdm read;
        BinaryReader reader(full);
        read.FileLoad(reader, 0, 2, version);
        // Being at the end proves that the loader took exactly the bytes the writer produced.
        // Saving again then compares the fields that the single checks below do not name.
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(Saved(read, version), full);
        EXPECT_EQ(read.Title, QStringLiteral("荷重"));
        EXPECT_FALSE(read.WriteWaku(3));
        EXPECT_TRUE(read.IsSharedByT);
        EXPECT_EQ(read.DrawStyle, 1);
        EXPECT_EQ(read.Data(99), QStringLiteral("A-100"));
        EXPECT_EQ(read.LMark(0), 6);
        EXPECT_EQ(read.LSize, 1.25);
        EXPECT_EQ(read.DataYMax, 400.0);
        EXPECT_TRUE(read.DrawG0);
        EXPECT_TRUE(read.DrawG2);
        EXPECT_EQ(read.LPitchG2, 3);
        EXPECT_TRUE(read.PBLnDrawFrameRange());
        EXPECT_EQ(read.BLnAncLdm_IsShowRefLegend, c.refLegend);
        EXPECT_TRUE(read.BLnAncLdm_IsShowName);
        // Filled leaves this flag alone between two that it turns on, so label flags read in the
        // wrong order would be noticed.
        EXPECT_FALSE(read.BLnAncLdm_IsShowMark);
        EXPECT_TRUE(read.BLnAncLdm_IsShowLoadMtr);
        EXPECT_TRUE(read.PBLnDsgAnchorPwr(0));
        EXPECT_TRUE(read.PBLnFixingTnslFrc(99));
        EXPECT_FALSE(read.PBLnFixingTnslFrc(0));
        EXPECT_EQ(read.LineKessokuType, c.lineRule ? 1 : 0);
    }
}

TEST_F(CFigAnchorLdmTest, ARecordBeforeTheReferenceLoadsReadsWithEveryFlagOff)
{
    ProgramSettings.DefaultLineKessokuType = 1;
    const auto filled = Filled();
    // A "6.90.012" record without the label flags, m and the reference flags.
    QByteArray bytes = Saved(*filled, QStringLiteral("6.90.012"));
    // These 1208 bytes are the end of a 6.90.012 record, because that version puts neither the
    // legend flag nor the line rule in it. What remains ends at the frame range flag, which is
    // where a 6.90.008 record is expected to end.
    bytes.chop(6 + 2 + 1200);
    CFigAnchorLdm read;
    // Slot 5 is turned on beforehand to tell a loader that clears the flags from one that merely
    // leaves them as they were.
    read.SetPBLnDsgAnchorPwr(5, true);
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 2, QStringLiteral("6.90.008"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(read.PBLnDrawFrameRange());
    EXPECT_FALSE(read.BLnAncLdm_IsShowName);
    EXPECT_FALSE(read.PBLnDsgAnchorPwr(0));
    EXPECT_FALSE(read.PBLnDsgAnchorPwr(5));
    EXPECT_EQ(read.LineKessokuType, 1) << "the program's missing-reading rule";
}

TEST_F(CFigAnchorLdmTest, DamagedRecordsEndInAClearErrorAndLeaveTheChart)
{
    auto filled = Filled();
    // The offsets below count on the default title and on empty names, since the length of these
    // texts shifts what follows them.
    filled->Title = CFigAnchorLdm().Title;
    filled->SetData(0, QString());
    filled->SetData(99, QString());
    const QByteArray valid = Saved(*filled, QStringLiteral("7.03.000"));
    // n at 122 after the head, m after the slots, the scale and the flags.
    const int lastRef = 122 + 2 + 1000 + 8 + 87 + 12 + 2 + 2 + 6;
    // The sum comes to 1241. Finding 99 there confirms the offset before anything is damaged; with
    // a wrong one the loop would spoil some other field and prove nothing about m.
    ASSERT_EQ(TestBytes::ToHex(valid.mid(lastRef, 2)), QStringLiteral("63 00"));
    // In little-endian order 6400 is 100, one past the last slot, and FEFF is -2.
    for (const auto& [at, value] : {std::pair{122, "6400"}, std::pair{122, "FEFF"}, std::pair{lastRef, "6400"}}) {
        QByteArray bad = valid;
        bad.replace(at, 2, QByteArray::fromHex(value));
        CFigAnchorLdm chart;
        chart.Title = QStringLiteral("元のまま");
        BinaryReader reader(bad);
        EXPECT_THROW(chart.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << at << value;
        // When m is refused, the title, the slots and the scale have already been read. The old
        // title survives only if loading holds its changes back until the whole record is
        // accepted.
        EXPECT_EQ(chart.Title, QStringLiteral("元のまま"));
    }
    // Turns the partner flag on and puts type code 7 behind it, a code for which no partner can be
    // made.
    QByteArray unknownPartner = valid;
    unknownPartner.replace(48, 2, QByteArray::fromHex("FFFF"));
    unknownPartner.insert(50, QByteArray::fromHex("0700"));
    CFigAnchorLdm chart;
    BinaryReader partnerReader(unknownPartner);
    EXPECT_THROW(chart.FileLoad(partnerReader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    // Only DataFileError is caught, so a damaged copy that raises anything else fails the test. A
    // copy that happens to load is accepted.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigAnchorLdm damaged;
        BinaryReader reader(bytes);
        try {
            damaged.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigAnchorLdmTest, AnOlderSheetGetsABlankRowAndNoPartnerItCannotHold)
{
    // Reading the list back needs a maker for the blank row's type code. The registry is shared
    // state, so the entry is removed again at the end.
    FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    ColFigure list;
    auto anchor = std::make_unique<CFigAnchorLdm>();
    list.Add(std::move(anchor));
    auto expand = std::make_unique<CFigExpand>();
    // The expand row itself can be stored at 6.90.011 but its partner cannot, so the row has to
    // stay while the partner is dropped.
    expand->SetFigShare(std::make_unique<CFigAnchorLdm>());
    list.Add(std::move(expand));
    BinaryWriter writer;
    list.FileSave(writer, 0, QStringLiteral("6.90.011"));
    const QByteArray bytes = writer.TakeData();
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(4, 2)), QStringLiteral("12 00")) << "a blank row (type 18) in its place";

    ColFigure read;
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 2, QStringLiteral("6.90.011"));
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_EQ(read.count(), 2);
    // Item counts from 1, so this is the second row, behind the blank one.
    EXPECT_EQ(read.Item(2)->FigType(), CFigExpand::TypeCode);
    EXPECT_EQ(read.Item(2)->FigShare(), nullptr) << "the partner the format cannot hold is left out";
    FigureFactory::Unregister(CFigBlank::TypeCode);
}

TEST_F(CFigAnchorLdmTest, CopyKeepsTheChartsOwnSettings)
{
    const auto filled = Filled();
    const auto copy = filled->Copy();
    EXPECT_EQ(Saved(*copy, QStringLiteral("7.03.000")), Saved(*filled, QStringLiteral("7.03.000")));
}

TEST_F(CFigAnchorLdmTest, RefLoadLabels)
{
    // In the flags, 4 adds the value with three decimals and the unit, and 3 covers the name and
    // the symbol, each followed by a space. That is why 3 alone ends in a space and 0 gives an
    // empty label.
    const struct {
        int flags;
        double value;
        const char16_t* label;
    } cases[] = {
        {7, 123.4, u"設計アンカー力 Td 123.400kN"},
        {3, 123.4, u"設計アンカー力 Td "},
        {0, 123.4, u""},
        {4, 0.5, u"0.500kN"},
        {4, -12.0, u"-12.000kN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFigAnchorLdm::GetRefLoadLabel(c.flags, CFigAnchorLdm::RefLoadName(0), CFigAnchorLdm::RefLoadSymbol(0),
                                                 c.value),
                  QString::fromUtf16(c.label))
            << c.flags;
    EXPECT_EQ(CFigAnchorLdm::RefLoadName(4), QStringLiteral("テンドンの極限引き抜き力"));
    EXPECT_EQ(CFigAnchorLdm::RefLoadSymbol(5), QStringLiteral("Pt"));
}

TEST_F(CFigAnchorLdmTest, AutoScaleKeepsZeroAtAnEndOnlyWithStyleOne)
{
    // Each case gets a fresh chart, so none inherits the scale of the one before.
    const auto scaled = [](int16_t style, double max, double min) {
        CFigAnchorLdm chart;
        chart.SetHeight(100.0);
        chart.DrawStyle = style;
        chart.SetAutoScale(max, min);
        EXPECT_GT(chart.MePitch, 0.0);
        return std::tuple{chart.DataYMax, chart.DataYMin, chart.MePitch};
    };
    // With style 1, loads of one sign keep 0 as the near end: 20 to 80 starts at 0, and -80 to -20
    // ends at 0. The range -50 to 50 further down lies on both sides of 0, so there the scale only
    // has to enclose it.
    const auto [top1, bottom1, pitch1] = scaled(1, 80.0, 20.0);
    EXPECT_EQ(bottom1, 0.0);
    EXPECT_GE(top1, 80.0);
    const auto [top2, bottom2, pitch2] = scaled(1, -20.0, -80.0);
    EXPECT_EQ(top2, 0.0);
    EXPECT_LE(bottom2, -80.0);
    // A smallest load of exactly 0 snaps a whole step down without the rule.
    const auto [top3, bottom3, pitch3] = scaled(0, 80.0, 0.0);
    EXPECT_EQ(bottom3, -pitch3);
    EXPECT_GE(top3, 80.0);
    const auto [top4, bottom4, pitch4] = scaled(1, 50.0, -50.0);
    EXPECT_GE(top4, 50.0);
    EXPECT_LE(bottom4, -50.0);
    // Tiny spans keep the smallest pitch, and no sub-pitch below 0.005.
    CFigAnchorLdm fine;
    fine.SetAutoScale(0.0004, 0.0001);
    EXPECT_GE(fine.MePitch, 0.001);
    // A fifth of 0.005 is 0.001, the smallest pitch, so a finer pitch gets a sub-pitch of 0.
    EXPECT_EQ(fine.MeSubPitch, fine.MePitch >= 0.005 ? fine.MePitch / 5.0 : 0.0);

    CFigAnchorLdm unchanged;
    // A maximum below the minimum stands for no data, and 5 to 5 has no span. Neither may touch
    // the scale, nor may a layout without series, so the initial 0 to 50 with a pitch of 10
    // remains.
    unchanged.SetAutoScale(-9999.999, 9999.999);
    unchanged.SetAutoScale(5.0, 5.0);
    unchanged.GetLayoutFromGraph();
    EXPECT_EQ(unchanged.DataYMax, 50.0);
    EXPECT_EQ(unchanged.DataYMin, 0.0);
    EXPECT_EQ(unchanged.MePitch, 10.0);
}

TEST_F(CFigAnchorLdmTest, LoadsBeyondTenThousandOnEitherSideCountInTheRange)
{
    // A search that began at -9999.999 and 9999.999 would miss these loads: -15000 is not above
    // the first and 12000 is not below the second. The start values have to lie further out.
    AddAnchor(QStringLiteral("A-1"), {{0, -20000.0}, {1, -15000.0}});
    AddAnchor(QStringLiteral("A-2"), {{0, 12000.0}, {1, 30000.0}});
    CFigAnchorLdm chart;
    chart.SetData(0, QStringLiteral("A-1"));
    double max = 0.0;
    double min = 0.0;
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, -15000.0);
    EXPECT_EQ(min, -20000.0);
    chart.SetData(0, QStringLiteral("A-2"));
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 30000.0);
    EXPECT_EQ(min, 12000.0);
}

TEST_F(CFigAnchorLdmTest, TheRangeTakesChosenReferenceLoadsEvenWithoutReadings)
{
    AnchorLdmGaugeRecord& empty = AddAnchor(QStringLiteral("A-1"), {});
    empty.RefLoads.Loads[1] = 300.0;
    empty.RefLoads.Loads[2] = 900.0;
    CFigAnchorLdm chart;
    double max = 0.0;
    double min = 0.0;
    chart.GetDataRange(max, min);
    // With no series the start values come back untouched, the maximum below the minimum, which
    // SetAutoScale takes as no range.
    EXPECT_EQ(max, -99999.999);
    EXPECT_EQ(min, 99999.999);
    chart.SetData(0, QStringLiteral("A-1"));
    chart.SetData(1, QStringLiteral("deleted"));
    // Only the 300 counts. The 900 also belongs to A-1, but its flag is set on slot 1, whose name
    // matches no gauge added here.
    chart.SetPBLnPermAnchorPwr(0, true);
    chart.SetPBLnTendonUltLd(1, true);
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 300.0);
    EXPECT_EQ(min, 300.0);
    // The missing reading between the two loads has to be skipped. The 40 lowers the minimum,
    // while 120 stays below the reference load of 300.
    AddAnchor(QStringLiteral("A-2"), {{1, 120.0}, {2, MissingValue}, {3, 40.0}});
    chart.SetData(2, QStringLiteral("A-2"));
    chart.GetDataRange(max, min);
    EXPECT_EQ(max, 300.0);
    EXPECT_EQ(min, 40.0);
}

TEST_F(CFigAnchorLdmTest, ReferenceLinesWithinTheScaleAreDrawnWithTheirLabels)
{
    AnchorLdmGaugeRecord& gauge = AddAnchor(QStringLiteral("A-1"), {{1, 20.0}, {2, 40.0}});
    gauge.RefLoads.Loads[0] = 100.0; // at the top of the scale
    gauge.RefLoads.Loads[1] = 120.0; // beyond it
    gauge.RefLoads.Loads[5] = 50.0;
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("A-1"));
    chart->SetPBLnDsgAnchorPwr(0, true);
    chart->SetPBLnPermAnchorPwr(0, true);
    chart->BLnAncLdm_IsShowRefLegend = true;
    chart->BLnAncLdm_IsShowMark = true;
    chart->BLnAncLdm_IsShowLoadMtr = true;
    DrawChart(*chart);
    const QStringList strokes = Strokes();
    // 100 kN lies at 1000 - 10 × 100 = 0, and the line spans the plot from 200 to 800. A load
    // equal to the scale's maximum still counts as inside.
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 0 800 0"))) << strokes.join('|').toStdString();
    EXPECT_FALSE(strokes.contains(QStringLiteral("200 500 800 500"))) << "Pt is not chosen";
    EXPECT_TRUE(strokes.contains(QStringLiteral("215 800 225 600"))) << "the loads";
    const QString texts = Texts();
    // Chart texts are drawn in full-width characters, so searching for the half-width text of
    // GetRefLoadLabel would find nothing.
    EXPECT_TRUE(texts.contains(QStringLiteral("Ｔｄ　１００．０００ｋＮ"))) << texts.toStdString();
    // 120 kN is beyond the scale, so its label is left out too, although its flag is set.
    EXPECT_FALSE(texts.contains(QStringLiteral("Ｔａ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("アンカー荷重計")));
    EXPECT_TRUE(texts.contains(QStringLiteral("（ｋＮ）"))) << texts.toStdString();
}

TEST_F(CFigAnchorLdmTest, TheFrameRangeOptionCutsTheLineAtTheTopAndDropsTheMark)
{
    AddAnchor(QStringLiteral("A-1"), {{1, 50.0}, {2, 150.0}});
    // This moves the drawing down by 500 pixels, so a load v lands at 1500 - 10 v. The line from
    // 50 to 150 kN runs from 1000 to 0, and the top of the frame at 100 kN is pixel 500, reached
    // halfway at x = 220.
    view.Top = 50.0; // the view shows 50 mm above the chart
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("A-1"));
    chart->SetLMark(0, 1);
    DrawChart(*chart);
    const QStringList free = Strokes();
    // The count has to be taken now, because the next DrawChart clears the surface.
    const size_t freeCalls = surface.Calls().size();
    chart->SetPBLnDrawFrameRange(true);
    DrawChart(*chart);
    const QStringList kept = Strokes();
    const size_t keptCalls = surface.Calls().size();
    EXPECT_TRUE(free.contains(QStringLiteral("215 1000 225 0"))) << free.join('|').toStdString();
    EXPECT_TRUE(kept.contains(QStringLiteral("215 1000 220 500"))) << kept.join('|').toStdString();
    EXPECT_LT(keptCalls, freeCalls) << "no mark above the frame";
}

TEST_F(CFigAnchorLdmTest, TheRecordingIsRedrawnWhenAReferenceLoadOrTheReadingsChange)
{
    UseDrawingCache = true;
    AnchorLdmGaugeRecord& gauge = AddAnchor(QStringLiteral("A-1"), {{1, 20.0}, {2, 40.0}});
    gauge.RefLoads.Loads[0] = 50.0;
    auto chart = FixedChart();
    chart->SetData(0, QStringLiteral("A-1"));
    chart->SetPBLnDsgAnchorPwr(0, true);
    DrawChart(*chart);
    // Without a recording the draws below would start afresh anyway, and the test would pass
    // without showing that an outdated one is dropped.
    ASSERT_TRUE(chart->Cache().IsCache());
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 500 800 500"))) << "replayed";

    // The property dialog edits the reference loads without raising the counter.
    gauge.RefLoads.Loads[0] = 70.0;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 300 800 300"))) << Strokes().join('|').toStdString();
    EXPECT_FALSE(Strokes().contains(QStringLiteral("200 500 800 500")));

    // A changed reading is announced through the counter, unlike the reference load above. At 60
    // kN the second point moves from pixel 600 to 400.
    gauge.Points[1].value = 60.0;
    ++gauge.ChangeCount;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 800 225 400"))) << Strokes().join('|').toStdString();
}

TEST_F(CFigAnchorLdmTest, NoSeriesDrawsTheFrameAndKeepsTheScale)
{
    CFigAnchorLdm chart;
    PlaceInView(chart);
    DrawChart(chart);
    EXPECT_EQ(chart.DataYMax, 50.0);
    EXPECT_EQ(chart.DataYMin, 0.0);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("0 0 1000 0")));
    // On a scale of 0 to 50 the zero line would coincide with the bottom of the plot at pixel
    // 1000, and there it is not drawn.
    EXPECT_FALSE(Strokes().contains(QStringLiteral("200 1000 800 1000")));

    // The zero line does not wait for DrawG0, which only thins the grid.
    auto across = FixedChart();
    // With -100 to 100 on the scale, 0 lies halfway up, at pixel 500.
    across->DataYMin = -100.0;
    ASSERT_FALSE(across->DrawG0);
    DrawChart(*across);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 500 800 500"))) << Strokes().join('|').toStdString();
}

} // namespace
