// The clinopole chart: type codes and units by draw style, its figure record at
// every version gate (read back, refused when damaged, a partner only through
// the record), the value scale, and what each draw style puts on a recording
// screen view: lines with gaps, recomputed composite tilts and velocities,
// bars by input interval, threshold lines and their labels.
#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/elements/CFigBlank.h"
#include "drawing/DrawDefine.h"

namespace {

// The drawing tests rest on a fixed mapping: on the scale of FixedChart a value v is at pixel 500
// - 10 v. A daily reading of day d is at x = 205 + 10 d, and after HourlyPeriod hour h is at x =
// 200 + 10 h.
class CFigClinoPoleATest : public ChartTest {
protected:
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // The font's share of the record is measured and not written as a constant, because offsets
    // counted back from the end of a record depend on it.
    static int FontRecordSize(const CFontParam& font)
    {
        BinaryWriter writer;
        font.FileSave(writer, 0);
        return int(writer.TakeData().size());
    }

    // The values are chosen to differ from what a loader would fall back to, such as a threshold
    // switched off, a pitch of 3 and line rule 1. Slots 0 and 99 cover both ends of the arrays.
    static std::unique_ptr<CFigClinoPoleA> Filled()
    {
        auto chart = std::make_unique<CFigClinoPoleA>();
        chart->SetHeight(80.0);
        chart->SetWriteWaku(2, false);
        chart->IsSharedByT = true;
        chart->Title = QStringLiteral("傾斜");
        chart->DrawStyle = CFigClinoPoleA::StyleTemperature;
        chart->SetData(0, QStringLiteral("C-1"));
        chart->SetData(99, QStringLiteral("C-100"));
        chart->SetLMark(0, 6);
        chart->LSize = 1.25;
        chart->AutoDataYMin = false;
        chart->DataYMin = -20.0;
        chart->DrawG2 = true;
        chart->LPitchG2 = 3;
        chart->SetPBLnDrawFrameRange(true);
        chart->BLnCpFaDrawTh1 = false;
        chart->INtCpFaLColorTh1 = 4;
        chart->INtCpFaLThickTh2 = 2;
        chart->LineKessokuType = 1;
        return chart;
    }

    // Scale -50 to 50 over the test view: value v at y = -50 + v mm (pixel
    // 500 - 10 v); day d at x = 20 + d mm, noon of a daily reading half a day later.
    std::unique_ptr<CFigClinoPoleA> FixedChart(int16_t style)
    {
        auto chart = std::make_unique<CFigClinoPoleA>();
        PlaceInView(*chart);
        chart->DrawStyle = style;
        // The bars and lines are checked to the pixel, so no part of the scale may be refitted to
        // the readings.
        chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
        chart->DataYMax = 50.0;
        chart->DataYMin = -50.0;
        chart->MePitch = 10.0;
        chart->MeSubPitch = 5.0;
        return chart;
    }
    void DrawChart(CFigure& chart)
    {
        surface.Clear();
        chart.Draw(view, graph, 1.0);
    }
    // A period of 2.5 days over the plot: an hour is 1 mm.
    void HourlyPeriod() { graph.DateEnd = Day0 + 2.5; }
    // Reading times are counted in days, so hour 2 is 2/24 of a day and lands at x = 220 on the
    // hourly period.
    static double Hour(int h) { return h / 24.0; }
};

TEST_F(CFigClinoPoleATest, TypeCodeAndUnitFollowTheDrawStyle)
{
    // Style and type do not map one to one: style 3 shares type 30 with style 0 although its unit
    // is °/h. A style without a chart kind, here 7, reports type 18, that of a blank row, and an
    // empty unit.
    const struct {
        int16_t style;
        int16_t type;
        const char* unit;
    } cases[] = {{0, 30, "(°)"}, {1, 31, "(°)"}, {2, 32, "(°)"}, {3, 30, "(°/h)"}, {4, 34, "(℃)"}, {7, 18, "( )"}};
    for (const auto& c : cases) {
        CFigClinoPoleA chart;
        chart.DrawStyle = c.style;
        EXPECT_EQ(chart.FigType(), c.type) << c.style;
        EXPECT_EQ(CFigClinoPoleA::FSTrGetUnitTextFromDrawStyle(c.style), QString::fromUtf8(c.unit));
    }
    // A figure made for a code has to report that same code, or a stored row would come back as
    // another kind.
    for (const int16_t code : CFigClinoPoleA::FactoryTypeCodes)
        EXPECT_EQ(DrawDefine::NewFigureOfType(code)->FigType(), code);
    // A chart chosen for a row draws and is titled as its kind says.
    const struct {
        int16_t type;
        int16_t style;
        const char* title;
    } made[] = {{30, 0, "X"}, {31, 1, "Y"}, {32, 2, "合成"}, {34, 4, "温度"}};
    for (const auto& m : made) {
        // NewOfType goes the opposite way, from the type to the style. Type 30 gives style 0 here,
        // so the velocity style that shares the code is not reachable through it.
        const auto chart = CFigClinoPoleA::NewOfType(m.type);
        EXPECT_EQ(chart->DrawStyle, m.style) << m.type;
        EXPECT_EQ(chart->Title, QString::fromUtf8(m.title)) << m.type;
    }
    EXPECT_EQ(DrawDefine::NewFigureOfType(33), nullptr) << "the velocity bar chart is another class";

    CFigClinoPoleA chart;
    EXPECT_EQ(chart.Title, QStringLiteral("クリノポール 折れ線"));
    EXPECT_EQ(chart.Height(), 50.0);
    EXPECT_EQ(chart.LStyle(7), 2);
    EXPECT_EQ(chart.lColor(17), 2);
    // Both setters are accepted without effect: the chart still reports no partner and no sharing.
    // A partner can enter only through FileLoad.
    chart.SetFigShare(std::make_unique<CFigExpand>());
    chart.SetIsShared(true);
    EXPECT_EQ(chart.FigShare(), nullptr);
    EXPECT_FALSE(chart.IsShared());
    EXPECT_THROW(chart.SetData(100, QStringLiteral("C")), std::out_of_range);
}

// The tail is 16 bytes for the two thresholds, 8 each, and 18 from 7.00.003 on, where the line
// rule adds 2.
struct ClinoVersionCase {
    const char* version;
    int tail; // bytes after the frame-range flag: thresholds and the line rule
};

TEST_F(CFigClinoPoleATest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // The default differs from the rule 1 in Filled, so the versions with a tail of 16 show that
    // their rule comes from the program and not from the record.
    ProgramSettings.DefaultLineKessokuType = 0;
    const CFigClinoPoleA plain;
    const QByteArray latest = Saved(plain, QStringLiteral("7.00.003"));
    EXPECT_EQ(TestBytes::ToHex(latest.right(18)),
              QStringLiteral("FF FF 00 00 00 00 00 00 FF FF 00 00 00 00 00 00 00 00"))
        << "both thresholds drawn with pen 0, lines joined";
    EXPECT_EQ(TestBytes::ToHex(latest.mid(40, 14)), QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00 00 00"))
        << "four sides, no partner, not shared, not shared by T";
    const auto filled = Filled();
    const ClinoVersionCase cases[] = {{"7.03.000", 18}, {"7.00.003", 18}, {"7.00.002", 16}, {"6.90.012", 16}};
    for (const ClinoVersionCase& c : cases) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        // Sizes are taken relative to the newest record, so the length of title and font need not
        // be known. At 6.90.012 the result is 18 - 16 = 2 bytes shorter.
        EXPECT_EQ(Saved(plain, version).size(), latest.size() - 18 + c.tail);
        const QByteArray full = Saved(*filled, version);
        CFigClinoPoleA read;
        BinaryReader reader(full);
        read.FileLoad(reader, 0, 2, version);
        EXPECT_TRUE(reader.AtEnd());
        // Saving the chart again covers the fields that the checks below do not name.
        EXPECT_EQ(Saved(read, version), full);
        EXPECT_EQ(read.Title, QStringLiteral("傾斜"));
        EXPECT_FALSE(read.WriteWaku(2));
        EXPECT_TRUE(read.IsSharedByT);
        // The type follows from the draw style, so 34 shows that the temperature style came back.
        EXPECT_EQ(read.FigType(), 34);
        EXPECT_EQ(read.Data(99), QStringLiteral("C-100"));
        EXPECT_EQ(read.LMark(0), 6);
        EXPECT_EQ(read.LSize, 1.25);
        EXPECT_EQ(read.DataYMin, -20.0);
        EXPECT_TRUE(read.DrawG2);
        EXPECT_EQ(read.LPitchG2, 3);
        EXPECT_TRUE(read.PBLnDrawFrameRange());
        EXPECT_FALSE(read.BLnCpFaDrawTh1);
        EXPECT_EQ(read.INtCpFaLColorTh1, 4);
        EXPECT_EQ(read.INtCpFaLThickTh2, 2);
        EXPECT_EQ(read.LineKessokuType, c.tail == 18 ? 1 : 0);
    }
    for (const char* older : {"6.90.011", "6.00.001", "1.12.000"})
        EXPECT_TRUE(Saved(*filled, QString::fromLatin1(older)).isEmpty()) << older;
    // A template keeps no clinopole names ("C-1" and "C-100").
    EXPECT_EQ(Saved(*filled, QStringLiteral("7.00.003"), 1).size(), Saved(*filled, QStringLiteral("7.00.003")).size() - 8);
}

TEST_F(CFigClinoPoleATest, OlderRecordsReadTheirFieldsAndTakeTheDefaultsOfTheRest)
{
    ProgramSettings.DefaultLineKessokuType = 1;
    const auto filled = Filled();
    // Empty names bring a slot to exactly 10 bytes, and the offsets below are counted on that.
    for (int i = 0; i < 100; ++i)
        filled->SetData(int16_t(i), QString());
    const QByteArray full = Saved(*filled, QStringLiteral("7.00.003"));
    const int font = FontRecordSize(filled->MeFont);
    // n, then 100 slots of 10 bytes, the mark size, the scale and font, the zero
    // and grid lines, the month lines, pitch and start, the frame range, 16, 2.
    const int afterN = full.size() - (1000 + 8 + 46 + font + 16 + 8 + 4 + 2 + 16 + 2);
    // Checks the count back from the end before records are cut with it: the two bytes in front of
    // the slots must be the last slot index, 99.
    ASSERT_EQ(TestBytes::ToHex(full.mid(afterN - 2, 2)), QStringLiteral("63 00"));

    // The cuts remove fields from the end: 18 bytes are the thresholds and the line rule, 20 also
    // take the frame range flag, and 24 also the pitch and start of the month lines. In the last
    // case the pitch falls back to 1 although Filled had 3.
    const struct {
        const char* version;
        int chop;
        bool frameRange;
        int16_t pitch;
    } cases[] = {{"6.90.011", 18, true, 3}, {"6.90.001", 20, false, 3}, {"6.00.000", 24, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        QByteArray bytes = full;
        bytes.chop(c.chop);
        CFigClinoPoleA read;
        BinaryReader reader(bytes);
        read.FileLoad(reader, 0, 2, QString::fromLatin1(c.version));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(read.PBLnDrawFrameRange(), c.frameRange);
        EXPECT_EQ(read.LPitchG2, c.pitch);
        EXPECT_TRUE(read.BLnCpFaDrawTh1) << "threshold lines on before they were stored";
        EXPECT_EQ(read.INtCpFaLColorTh1, 0);
        EXPECT_EQ(read.INtCpFaLThickTh2, 0);
        EXPECT_EQ(read.LineKessokuType, 1) << "the program's missing-reading rule";
        EXPECT_EQ(read.LMark(0), 6);
    }

    // Before 1.12.000: no marks, mark size or month lines, unless the QZ signature is in force.
    QByteArray early = full.left(afterN);
    // The mark is in the last 2 of a slot's 10 bytes, so keeping 8 leaves it out.
    for (int i = 0; i < 100; ++i)
        early += full.mid(afterN + 10 * i, 8);
    const int scale = afterN + 1000 + 8;
    // The copy starts behind the 8 bytes of the mark size and stops before the month lines, which
    // gives the older layout.
    early += full.mid(scale, 46 + font + 16);
    ASSERT_EQ(early.size(), full.size() - 200 - 8 - 8 - 4 - 2 - 16 - 2);
    for (const bool qz : {false, true}) {
        // The signature is global state that FileLoad consults, so it has to be set before the
        // record is read. The same version, 1.11.000, then stands for two different layouts.
        FileModule::SetDrawSignature(
            QString::fromLatin1(qz ? DataFileSignature::DrawQZ : DataFileSignature::Draw));
        // The QZ record loses only its last 24 bytes. Marks, mark size and month lines stay in it
        // and have to be read.
        const QByteArray bytes = qz ? full.left(full.size() - 4 - 2 - 16 - 2) : early;
        CFigClinoPoleA read;
        BinaryReader reader(bytes);
        read.FileLoad(reader, 0, 2, QStringLiteral("1.11.000"));
        EXPECT_TRUE(reader.AtEnd()) << qz;
        // Mark 0 and size 0.5 are the defaults for fields the record lacks, while 6 and 1.25 come
        // from Filled.
        EXPECT_EQ(read.LMark(0), qz ? 6 : 0);
        EXPECT_EQ(read.LSize, qz ? 1.25 : 0.5);
        EXPECT_EQ(read.DrawG2, qz);
        EXPECT_EQ(read.DataYMin, -20.0);
    }
}

TEST_F(CFigClinoPoleATest, SlotsUpTo198AreReadPastAndMoreOrADamagedRecordRefused)
{
    auto filled = Filled();
    filled->Title = CFigClinoPoleA().Title;
    // The slots have to be 10 bytes long here too, or afterN would miss the start of the slots.
    filled->SetData(0, QString());
    filled->SetData(99, QString());
    const QByteArray valid = Saved(*filled, QStringLiteral("7.00.003"));
    const int afterN = valid.size() - (1000 + 8 + 46 + FontRecordSize(filled->MeFont) + 16 + 8 + 4 + 2 + 16 + 2);
    // Builds a record that claims the given last slot and really contains the additional slots:
    // 198 puts 99 of them behind the usual 100. Each has an empty name and the numbers 1 to 4, so
    // one that is wrongly kept or read as another field shows in the comparison.
    const auto withSlots = [&](int16_t last) {
        QByteArray bytes = valid;
        BinaryWriter n;
        n.WriteInt16(last);
        bytes.replace(afterN - 2, 2, n.Data());
        QByteArray extra;
        for (int i = 99; i < last; ++i)
            extra += QByteArray::fromHex("0000 0100 0200 0300 0400");
        bytes.insert(afterN + 1000, extra);
        return bytes;
    };
    {
        CFigClinoPoleA read;
        const QByteArray bytes = withSlots(198);
        BinaryReader reader(bytes);
        read.FileLoad(reader, 0, 2, QStringLiteral("7.00.003"));
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(Saved(read, QStringLiteral("7.00.003")), valid) << "the slots above 99 are not kept";
    }
    {
        CFigClinoPoleA chart;
        chart.Title = QStringLiteral("元のまま");
        const QByteArray bytes = withSlots(199);
        BinaryReader reader(bytes);
        // The bytes for all 200 slots are present, so the refusal comes from the limit and not
        // from running out of data.
        EXPECT_THROW(chart.FileLoad(reader, 0, 2, QStringLiteral("7.00.003")), DataFileError);
        EXPECT_EQ(chart.Title, QStringLiteral("元のまま"));
    }
    // Sets the partner flag at 48 and follows it with type code 7, which no partner can be made
    // from.
    QByteArray unknownPartner = valid;
    unknownPartner.replace(48, 2, QByteArray::fromHex("FFFF"));
    unknownPartner.insert(50, QByteArray::fromHex("0700"));
    CFigClinoPoleA chart;
    BinaryReader partnerReader(unknownPartner);
    EXPECT_THROW(chart.FileLoad(partnerReader, 0, 2, QStringLiteral("7.00.003")), DataFileError);
    // A damaged copy may load or end in DataFileError; any other exception leaves the callback and
    // fails the test.
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigClinoPoleA damaged;
        BinaryReader reader(bytes);
        try {
            damaged.FileLoad(reader, 0, 2, QStringLiteral("7.00.003"));
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigClinoPoleATest, APartnerComesOnlyFromTheRecordAndGoesWithTheChart)
{
    const QString version = QStringLiteral("7.00.003");
    CFigExpand expand;
    expand.Title = QStringLiteral("相方");
    QByteArray bytes = Saved(CFigClinoPoleA(), version);
    // The two zero bytes of the partner flag give way to FF FF, the type code 0A 00, which is 10,
    // and the complete record of the expand figure. The rest of the chart's record follows
    // unchanged.
    bytes.replace(48, 2, QByteArray::fromHex("FFFF0A00") + Saved(expand, version));
    CFigClinoPoleA chart;
    BinaryReader reader(bytes);
    chart.FileLoad(reader, 0, 2, version);
    ASSERT_TRUE(reader.AtEnd());
    // The accessor keeps returning null although a partner was read; saving, moving and drawing
    // are what show that the chart holds one.
    EXPECT_EQ(chart.FigShare(), nullptr);
    EXPECT_EQ(Saved(chart, version), bytes) << "the partner is written back";

    chart.Move(5.0, 0.0);
    const QByteArray moved = Saved(chart, version);
    // The partner's own record starts at 52, behind the flag at 48 and the type code at 50.
    BinaryReader partnerReader(moved.mid(52));
    CFigExpand partner;
    partner.FileLoad(partnerReader, 0, 2, version);
    EXPECT_EQ(partner.Title, QStringLiteral("相方"));
    EXPECT_EQ(partner.Left(), 5.0) << "a moved chart takes its partner along";

    PlaceInView(chart);
    DrawChart(chart);
    EXPECT_TRUE(Texts().contains(QStringLiteral("相方"))) << "the partner is drawn first";

    // With the partner flag off in the copy, the partner stays with the original chart alone.
    EXPECT_EQ(TestBytes::ToHex(Saved(*chart.Copy(), version).mid(48, 2)), QStringLiteral("00 00"))
        << "a copy has no partner";
}

TEST_F(CFigClinoPoleATest, AnOlderSheetGetsABlankRowAndNoPartnerItCannotHold)
{
    // The blank row is made through the factory on reading, so its type must be registered for
    // this test and taken out afterwards.
    FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    ColFigure list;
    list.Add(CFigClinoPoleA::NewOfType(32));
    auto expand = std::make_unique<CFigExpand>();
    // The expand row outlives the older format, but the clinopole partner inside it has to be left
    // out.
    expand->SetFigShare(CFigClinoPoleA::NewOfType(31));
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
    EXPECT_EQ(read.Item(2)->FigShare(), nullptr);
    FigureFactory::Unregister(CFigBlank::TypeCode);
}

TEST_F(CFigClinoPoleATest, CopyKeepsTheChartsOwnSettings)
{
    const auto filled = Filled();
    EXPECT_EQ(Saved(*filled->Copy(), QStringLiteral("7.00.003")), Saved(*filled, QStringLiteral("7.00.003")));
}

TEST_F(CFigClinoPoleATest, AutoScaleStepsAWholePitchOutward)
{
    CFigClinoPoleA chart;
    // A fixed pitch of 0.1 makes the steps predictable: 0.40 moves up to 0.5. The minimum 0.12
    // lies between 0.1 and 0.2 and goes one step below 0.1, to 0.0.
    chart.AutoMePitch = false;
    chart.MePitch = 0.1;
    chart.SetAutoScale(0.40, 0.12);
    EXPECT_DOUBLE_EQ(chart.DataYMax, 0.5) << "a multiple of the pitch still moves a step up";
    EXPECT_DOUBLE_EQ(chart.DataYMin, 0.0);

    CFigClinoPoleA fine;
    // A span of 0.0003 would call for a finer pitch than 0.001, which is the smallest one, and at
    // that pitch there is no sub-pitch.
    fine.SetAutoScale(0.0004, 0.0001);
    EXPECT_EQ(fine.MePitch, 0.001);
    EXPECT_EQ(fine.MeSubPitch, 0.0);

    // No range, or a fixed pitch of 0 from a file: the scale is not broken.
    CFigClinoPoleA unchanged;
    // These are the values GetDataRange returns when it finds nothing. The maximum below the
    // minimum must leave the scale alone.
    unchanged.SetAutoScale(-9999.999, 9999.999);
    unchanged.FSUbGetLayoutFromGraph();
    EXPECT_EQ(unchanged.DataYMax, 50.0);
    EXPECT_EQ(unchanged.DataYMin, 0.0);
    // A pitch of 0 gives no step to round to, so the maximum and minimum are taken over as they
    // are, 3 and 1.
    unchanged.AutoMePitch = false;
    unchanged.MePitch = 0.0;
    unchanged.SetAutoScale(3.0, 1.0);
    EXPECT_EQ(unchanged.DataYMax, 3.0);
    EXPECT_EQ(unchanged.DataYMin, 1.0);
}

TEST_F(CFigClinoPoleATest, TheRangeUsesCurrentCompositesAndVelocitiesInDegreesPerHour)
{
    // Daily readings a day apart: 48° in 24 hours is 2°/h.
    ClinoPoleGaugeRecord& gauge = AddClino(QStringLiteral("C-1"), {{1, 0.0, 0.0, 5.0}, {2, 48.0, 0.0, MissingValue}});
    // The stored composite and velocity are made wrong on purpose. Had the range used them, the
    // maxima below would be 99 and not 48 for the composite and 48 / 24 = 2 for the velocity.
    gauge.Points[1].Composite = 99.0;
    gauge.Points[1].AngularVelocity = 99.0; // stale
    CFigClinoPoleA chart;
    double max = 0.0;
    double min = 0.0;
    chart.GetDataRange(3, max, min);
    EXPECT_EQ(max, -9999.999) << "no plotted slot";
    EXPECT_EQ(min, 9999.999);
    chart.SetData(0, QStringLiteral("C-1"));
    chart.SetData(1, QStringLiteral("gone"));
    chart.GetDataRange(3, max, min);
    EXPECT_EQ(max, 2.0);
    EXPECT_EQ(min, 0.0);
    chart.GetDataRange(2, max, min);
    EXPECT_EQ(max, 48.0);
    // Style 4 takes the temperature. The second reading has none, so 5 is both the maximum and the
    // minimum.
    chart.GetDataRange(4, max, min);
    EXPECT_EQ(max, 5.0);
    EXPECT_EQ(min, 5.0);

    double start = 0.0;
    double end = 0.0;
    // The last argument is the input interval, 1 for hourly. The term of a single reading has to
    // end after it starts, so it is extended by one interval.
    AddClino(QStringLiteral("C-2"), {{3, 1.0, 1.0, 1.0}}, 1);
    CFigClinoPoleA single;
    single.SetData(0, QStringLiteral("C-2"));
    single.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 3);
    EXPECT_NEAR(end, Day0 + 3 + 1.0 / 24.0, 1e-9) << "a single hourly reading spans an hour";
}

TEST_F(CFigClinoPoleATest, LinesJoinOrBreakAtAMissingReadingAndCompositesAreRecomputed)
{
    AddClino(QStringLiteral("C-1"), {{1, 20.0, 0.0, 10.0}, {2, MissingValue, 0.0, 20.0}, {3, 40.0, 0.0, 30.0}});
    auto chart = FixedChart(CFigClinoPoleA::StyleX);
    chart->SetData(0, QStringLiteral("C-1"));
    DrawChart(*chart);
    // Under the initial rule the missing X of day 2 is bridged: 20 on day 1 is pixel 300, and 40
    // on day 3 is pixel 100.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 300 235 100"))) << Strokes().join('|').toStdString();
    chart->LineKessokuType = 1;
    DrawChart(*chart);
    // Rule 1 must not let a line leave the point of day 1, wherever it would end, so only the
    // beginning of the stroke is compared.
    for (const QString& stroke : Strokes())
        EXPECT_FALSE(stroke.startsWith(QStringLiteral("215 300 "))) << stroke.toStdString();

    // Missing values count per series. Day 2 lacks X but has a temperature of 20, so this line
    // runs on, from pixel 400 to 300, even with rule 1 still set.
    chart->DrawStyle = CFigClinoPoleA::StyleTemperature;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 400 225 300")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("（℃）"))) << Texts().toStdString();

    ClinoPoleGaugeRecord& stale = AddClino(QStringLiteral("C-2"), {{1, 30.0, 40.0, 0.0}, {2, 0.0, 20.0, 0.0}});
    // The composite has to come from X and Y: 30 and 40 give 50 at pixel 0, and 0 and 20 give 20
    // at pixel 300. The stored 1.0 would put both points at pixel 490.
    stale.Points[0].Composite = stale.Points[1].Composite = 1.0;
    auto composite = FixedChart(CFigClinoPoleA::StyleComposite);
    composite->SetData(0, QStringLiteral("C-2"));
    DrawChart(*composite);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 0 225 300"))) << Strokes().join('|').toStdString();
    EXPECT_TRUE(Texts().contains(QStringLiteral("Ｃ－２"))) << "the legend";
}

TEST_F(CFigClinoPoleATest, VelocityBarsByInputIntervalWithThresholdLinesAndLabels)
{
    HourlyPeriod();
    // Hourly composites 0, 10, 40: 10 and 30 °/h at hours 2 and 3.
    ClinoPoleGaugeRecord& hourly =
        AddClino(QStringLiteral("C-1"), {{Hour(1), 0.0, 0.0, 0.0}, {Hour(2), 10.0, 0.0, 0.0}, {Hour(3), 40.0, 0.0, 0.0}}, 1);
    // A single threshold value gives a pair of lines, one at +20 and one at -20, with a label for
    // each.
    hourly.Header.ClinoPoleTh1 = 20.0;
    // The velocity is worked out from neighbouring composites, (40 - 10) / 1 h = 30. The stored -5
    // would hang the bar below the zero line.
    hourly.Points[2].AngularVelocity = -5.0; // stale
    auto chart = FixedChart(CFigClinoPoleA::StyleAngularVelocity);
    chart->SetData(0, QStringLiteral("C-1"));
    DrawChart(*chart);
    const QStringList strokes = Strokes();
    // An hourly bar covers the hour before its reading: the one for hour 2 runs from 210 to 220,
    // with its top at 500 - 10 × 10 = 400.
    EXPECT_TRUE(strokes.contains(QStringLiteral("210 400 220 400"))) << strokes.join('|').toStdString();
    EXPECT_TRUE(strokes.contains(QStringLiteral("220 200 230 200"))) << "the bar ends at the reading";
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 300 800 300"))) << "threshold +20";
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 700 800 700"))) << "threshold -20";
    const QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("しきい値１"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("２０．０"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("－２０．０"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("（°／ｈ）")) || texts.contains(QStringLiteral("（°/ｈ）"))
                || texts.contains(QStringLiteral("(°/h)")))
        << texts.toStdString();

    // Switching the first threshold off removes both its lines and its labels. The second was
    // given no value here, so no threshold text is left at all.
    chart->BLnCpFaDrawTh1 = false;
    DrawChart(*chart);
    EXPECT_FALSE(Strokes().contains(QStringLiteral("200 300 800 300")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("しきい値")));
}

TEST_F(CFigClinoPoleATest, LabelsOfTheThresholds)
{
    // Values have at least one decimal and at most two, so 0.125 appears as 0.13. The labels of
    // upper lines have a space where the lower ones have the minus sign.
    const struct {
        int threshold;
        bool above;
        double value;
        const char16_t* label;
    } cases[] = {
        {1, true, 0.5, u"しきい値１  0.5°/h"},   {1, false, -0.5, u"しきい値１ -0.5°/h"},
        {2, true, 0.25, u"しきい値２  0.25°/h"}, {2, false, -12.0, u"しきい値２ -12.0°/h"},
        {1, true, 0.125, u"しきい値１  0.13°/h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFigClinoPoleA::ThresholdLabel(c.threshold, c.above, c.value), QString::fromUtf16(c.label));
    EXPECT_EQ(CFigClinoPoleA::ThresholdLabel(1, true, 0.5).size(), CFigClinoPoleA::ThresholdLabel(1, false, -0.5).size());
}

TEST_F(CFigClinoPoleATest, DailyBarsRunToTheNextDayAndSecondsBarsDrawWithTheSlotsAfterThem)
{
    // A clinopole kept in seconds, then an hourly one: both get their bars.
    HourlyPeriod();
    // Interval 3 stands for seconds, and its bar has no visible width: at hour 2 it is a single
    // vertical stroke from the zero line at 500 up to 400.
    AddClino(QStringLiteral("S"), {{Hour(1), 0.0, 0.0, 0.0}, {Hour(2), 10.0, 0.0, 0.0}}, 3);
    AddClino(QStringLiteral("H"), {{Hour(3), 0.0, 0.0, 0.0}, {Hour(4), 20.0, 0.0, 0.0}}, 1);
    auto chart = FixedChart(CFigClinoPoleA::StyleAngularVelocity);
    chart->SetData(0, QStringLiteral("S"));
    // The hourly gauge sits in the slot after the one in seconds, so a drawing loop that ended at
    // the first slot would leave it out.
    chart->SetData(1, QStringLiteral("H"));
    DrawChart(*chart);
    QStringList strokes = Strokes();
    EXPECT_TRUE(strokes.contains(QStringLiteral("220 500 220 400"))) << strokes.join('|').toStdString();
    EXPECT_TRUE(strokes.contains(QStringLiteral("230 300 240 300"))) << "the later slot";

    // Daily: the bar of day 4 runs to day 5, a falling tilt hangs down from 0.
    graph.DateEnd = Day0 + 60.0;
    AddClino(QStringLiteral("D"), {{3, 0.0, 0.0, 0.0}, {4, 48.0, 0.0, 0.0}, {5, 0.0, 0.0, 0.0}});
    chart->SetData(0, QStringLiteral("D"));
    chart->SetData(1, QString());
    // From -5 to 5 a velocity of 1 °/h is 100 pixels. The rise of 48° in 24 hours is 2 °/h, at
    // pixel 300, and the fall that follows is -2 °/h, at pixel 700.
    chart->DataYMax = 5.0;
    chart->DataYMin = -5.0;
    DrawChart(*chart);
    strokes = Strokes();
    EXPECT_TRUE(strokes.contains(QStringLiteral("240 300 250 300"))) << strokes.join('|').toStdString();
    EXPECT_TRUE(strokes.contains(QStringLiteral("250 700 260 700"))) << strokes.join('|').toStdString();
}

TEST_F(CFigClinoPoleATest, TheFrameRangeOptionCutsAVelocityBarAtTheTop)
{
    HourlyPeriod();
    AddClino(QStringLiteral("C-1"), {{Hour(1), 0.0, 0.0, 0.0}, {Hour(2), 80.0, 0.0, 0.0}}, 1);
    // With this view a value v is at pixel 1000 - 10 v. The uncut bar of 80 °/h reaches 200, above
    // the frame's top, which is at pixel 500 for the scale's maximum of 50.
    view.Top = 50.0; // the view shows 50 mm above the chart
    auto chart = FixedChart(CFigClinoPoleA::StyleAngularVelocity);
    chart->SetData(0, QStringLiteral("C-1"));
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("210 200 220 200"))) << Strokes().join('|').toStdString();
    chart->SetPBLnDrawFrameRange(true);
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("210 500 220 500"))) << Strokes().join('|').toStdString();
    // The bar is shortened and not drawn a second time, so its old top edge has to be gone.
    EXPECT_FALSE(Strokes().contains(QStringLiteral("210 200 220 200")));
}

TEST_F(CFigClinoPoleATest, TheRecordingIsReplayedUntilTheReadingsOrThresholdsChange)
{
    UseDrawingCache = true;
    HourlyPeriod();
    ClinoPoleGaugeRecord& gauge =
        AddClino(QStringLiteral("C-1"), {{Hour(1), 0.0, 0.0, 0.0}, {Hour(2), 10.0, 0.0, 0.0}}, 1);
    gauge.Header.ClinoPoleTh2 = 20.0;
    auto chart = FixedChart(CFigClinoPoleA::StyleAngularVelocity);
    chart->SetData(0, QStringLiteral("C-1"));
    DrawChart(*chart);
    // If nothing were recorded, the redraws below would succeed without testing the recording.
    ASSERT_TRUE(chart->Cache().IsCache());
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("210 400 220 400"))) << "replayed";
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 300 800 300")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("しきい値２")));

    // The threshold is changed without raising the counter, so the recording has to depend on the
    // header value as well. The line moves from pixel 300 to 200.
    gauge.Header.ClinoPoleTh2 = 30.0;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 200 800 200"))) << Strokes().join('|').toStdString();

    // The reading is changed together with its counter. A tilt of 30 an hour after 0 is 30 °/h, so
    // the top of the bar moves from pixel 400 to 200.
    gauge.Points[1].X = 30.0;
    ++gauge.ChangeCount;
    DrawChart(*chart);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("210 200 220 200"))) << Strokes().join('|').toStdString();
}

TEST_F(CFigClinoPoleATest, NoSeriesOrAPeriodOfNoLengthDrawsTheFrameOnly)
{
    CFigClinoPoleA chart;
    PlaceInView(chart);
    DrawChart(chart);
    EXPECT_EQ(chart.DataYMax, 50.0);
    EXPECT_EQ(chart.DataYMin, 0.0);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("0 0 1000 0")));

    AddClino(QStringLiteral("C-1"), {{1, 20.0, 0.0, 0.0}, {2, 30.0, 0.0, 0.0}});
    auto fixed = FixedChart(CFigClinoPoleA::StyleX);
    fixed->SetData(0, QStringLiteral("C-1"));
    ASSERT_FALSE(fixed->DrawG0);
    // A period without length gives the readings no place on the time axis, so the line is left
    // out, while the zero line, which needs only the value scale, remains.
    graph.DateEnd = graph.DateStart;
    DrawChart(*fixed);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 500 800 500"))) << "the zero line without DrawG0";
    EXPECT_FALSE(Strokes().contains(QStringLiteral("215 300 225 200")));
    // With 0 at the bottom, the scale of 50 over 100 mm makes one degree 20 pixels: 20 lies at
    // 1000 - 400 = 600 and 30 at 400. Restoring the period brings the line back, now without a
    // zero line.
    fixed->DataYMin = 0.0;
    graph.DateEnd = Day0 + 60.0;
    DrawChart(*fixed);
    EXPECT_FALSE(Strokes().contains(QStringLiteral("200 1000 800 1000"))) << "no zero line at the bottom";
    EXPECT_TRUE(Strokes().contains(QStringLiteral("215 600 225 400"))) << Strokes().join('|').toStdString();
}

} // namespace
