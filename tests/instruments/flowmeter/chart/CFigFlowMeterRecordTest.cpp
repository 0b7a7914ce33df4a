// The flow-meter chart's settings, its figure record at every version gate,
// the blank row of older sheets, copy and partner, the data period, and the
// refusal of a damaged record.
#include "FlowMeterChartTestSupport.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/FigureFormats.h"
#include "document/elements/CFigBlank.h"

namespace {

// Pins down the chart's stored record by saving charts to bytes in memory, cutting or patching
// those bytes at known offsets, and loading the result into a fresh chart. Saved and Load are the
// two ends of that path, and Filled supplies a chart whose values differ from the defaults, so
// that a field lost on the way shows up as a default. The offsets are counted from the start of
// the record and rest on the sizes added up in FullRecordBytes; a change to the layout shifts them
// in several tests at once. The period test needs no record and works on meters put into the
// store.
class CFigFlowMeterRecordTest : public FlowMeterChartTest {
protected:
    // Takes the base class so that the result of Copy() can be saved as well. The writer is new on
    // each call, so offset 0 is the first byte of the figure's own record.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // A chart with every member away from its default.
    static std::unique_ptr<CFigFlowMeter> Filled()
    {
        // Slots 0 and 99 are the first and last, so an off-by-one in the slot loop loses one of
        // them. Each value has to stay different from its default: slot 99 has colour 99 % 15 = 9
        // in a new chart and 14 here. The sizes are exact in binary, which lets the tests compare
        // them with EXPECT_EQ.
        auto chart = std::make_unique<CFigFlowMeter>();
        chart->SetBottom(12.5);
        chart->SetHeight(80.0);
        chart->SetColor(3);
        chart->SetWriteWaku(2, false);
        chart->IsSharedByT = true;
        chart->Title = QStringLiteral("排水量");
        chart->DrawStyle = 1;
        chart->SetData(0, QStringLiteral("F-1"));
        chart->SetData(99, QStringLiteral("F-100"));
        chart->SetLMark(0, 6);
        chart->SetlColor(99, 14);
        chart->LSize = 1.25;
        chart->AutoDataYMax = false;
        chart->DataYMax = 120.0;
        chart->DataYMin = 80.0;
        chart->DrawG2 = true;
        chart->LColorG2 = 9;
        chart->LPitchG2 = 3;
        chart->LStartG2 = 2;
        chart->PBLnDrawFrameRange = true;
        chart->PSTrInstUnit = QStringLiteral("m3/h");
        chart->LineKessokuType = 1;
        return chart;
    }

    // Reaching the end of the bytes matters as much as the values: a gate that reads too few
    // fields for its version leaves bytes over, and in a larger file the next figure would start
    // at the wrong place.
    static void Load(CFigFlowMeter& chart, const QByteArray& bytes, const QString& version, int16_t mode = 0)
    {
        BinaryReader reader(bytes);
        chart.FileLoad(reader, mode, 2, version);
        EXPECT_TRUE(reader.AtEnd()) << version.toStdString();
    }
};

// Head (box 40, sides 8, partner flag and two shared flags 6, title "流量計" 8,
// fonts, style and last slot index): 116 bytes; then 100 slots of 10 bytes,
// the mark size 8, scale with zero and grid lines 87, month lines 8 + 4,
// frame range 2, unit "L/min" 7, line rule 2.
constexpr int HeadBytes = 116;
// Comes to 1234 bytes. It holds only for a chart with empty names, the default title and the
// default unit: each empty slot is a 2-byte length plus four 2-byte values, and a name such as
// "F-1" adds 3 bytes.
constexpr int FullRecordBytes = HeadBytes + 1000 + 8 + 87 + 8 + 4 + 2 + 7 + 2;

TEST_F(CFigFlowMeterRecordTest, ANewChartHasItsDefaults)
{
    const CFigFlowMeter chart;
    EXPECT_EQ(chart.FigType(), 37);
    EXPECT_EQ(chart.Title, QStringLiteral("流量計"));
    EXPECT_EQ(chart.TiFont.Size, 5.0);
    EXPECT_EQ(chart.DeFont.Size, 3.0);
    EXPECT_EQ(chart.Height(), 50.0);
    EXPECT_EQ(chart.DataYMax, 50.0);
    EXPECT_EQ(chart.DataYMin, 0.0);
    EXPECT_EQ(chart.MePitch, 10.0);
    EXPECT_EQ(chart.MeSubPitch, 2.0);
    EXPECT_TRUE(chart.AutoDataYMax && chart.AutoDataYMin && chart.AutoMePitch && chart.AutoMeSubPitch);
    EXPECT_EQ(chart.PSTrInstUnit, QStringLiteral("L/min"));
    EXPECT_FALSE(chart.DrawG0);
    EXPECT_EQ(chart.LPitchG2, 1);
    EXPECT_EQ(chart.LStartG2, 1);
    EXPECT_EQ(chart.LineKessokuType, 0);
    EXPECT_EQ(chart.LSize, 0.5);
    EXPECT_EQ(chart.FigShare(), nullptr);
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(chart.WriteWaku(side));
    // Styles repeat every 5 slots and colours every 15, so slot 99 has style 4 and colour 9, and
    // slot 15 looks like slot 0 again.
    for (int16_t i = 0; i < CFigFlowMeter::SlotCount; ++i) {
        EXPECT_TRUE(chart.Data(i).isEmpty());
        EXPECT_EQ(chart.LStyle(i), i % 5);
        EXPECT_EQ(chart.lColor(i), i % 15);
    }
}

TEST_F(CFigFlowMeterRecordTest, TheFullRecordIsWrittenByteForByteAndReadBack)
{
    const QByteArray plain = Saved(CFigFlowMeter(), QStringLiteral("7.03.000"));
    ASSERT_EQ(plain.size(), FullRecordBytes);
    // Offset 40 follows the box. True is stored as the 16-bit value -1, hence FF FF for each side;
    // the three zero pairs are the partner flag and the two shared flags.
    EXPECT_EQ(TestBytes::ToHex(plain.mid(40, 14)), QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00 00 00"))
        << "four sides drawn, no partner, not shared, not shared by a depth figure";
    // The length in front of a text counts characters and not bytes: 3 here, followed by 6 bytes
    // of Shift-JIS.
    EXPECT_EQ(TestBytes::ToHex(plain.mid(54, 8)), QStringLiteral("03 00 97 AC 97 CA 8C 76")) << "流量計";
    EXPECT_EQ(TestBytes::ToHex(plain.mid(HeadBytes - 2, 2)), QStringLiteral("63 00")) << "last slot 99";
    EXPECT_EQ(TestBytes::ToHex(plain.right(11)), QStringLiteral("00 00 05 00 4C 2F 6D 69 6E 00 00"))
        << "frame range off, unit L/min, lines joined";
    EXPECT_EQ(Saved(CFigFlowMeter(), QStringLiteral("6.90.012")).size(), FullRecordBytes - 2) << "no line rule yet";

    const auto filled = Filled();
    // Comparing the second save with the first covers the fields that have no check of their own
    // below. The line rule is not among those checks because the 6.90.012 record does not carry
    // it.
    for (const char* v : {"7.03.000", "7.00.003", "6.90.012"}) {
        const QString version = QString::fromLatin1(v);
        const QByteArray bytes = Saved(*filled, version);
        CFigFlowMeter read;
        Load(read, bytes, version);
        EXPECT_EQ(Saved(read, version), bytes) << v << ": read back and written again, the same bytes";
        EXPECT_EQ(read.Title, QStringLiteral("排水量"));
        EXPECT_EQ(read.Height(), 80.0);
        EXPECT_FALSE(read.WriteWaku(2));
        EXPECT_TRUE(read.IsSharedByT);
        EXPECT_EQ(read.Data(99), QStringLiteral("F-100"));
        EXPECT_EQ(read.LMark(0), 6);
        EXPECT_EQ(read.LSize, 1.25);
        EXPECT_EQ(read.PSTrInstUnit, QStringLiteral("m3/h"));
        EXPECT_EQ(read.LPitchG2, 3);
        EXPECT_TRUE(read.PBLnDrawFrameRange);
    }
}

TEST_F(CFigFlowMeterRecordTest, OlderRecordsTakeTheDefaultsOfWhatTheyLack)
{
    // No record cut below still holds its line rule, so the 1 expected after loading has to come
    // from this setting. A new chart has 0 otherwise, as the defaults test shows.
    ProgramSettings.DefaultLineKessokuType = 1;
    const QByteArray full = Saved(*Filled(), QStringLiteral("7.03.000"));
    // Cut from the end: line rule 2, unit 2 + 4 ("m3/h"), frame range 2, month pitch 4.
    struct Case {
        const char* version;
        int cut;
        bool unit, frameRange, monthPitch;
    };
    // The cuts add up because each older version lacks everything the newer one lacks and one
    // field more: 2, 8, 10, then 14 bytes. The month-line colour lies before all of them, so it is
    // expected in every case.
    const Case cases[] = {
        {"6.90.009", 2, true, true, true},
        {"6.90.002", 2 + 6, false, true, true},
        {"6.90.000", 2 + 6 + 2, false, false, true},
        {"2.00.000", 2 + 6 + 2 + 4, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CFigFlowMeter read;
        Load(read, full.left(full.size() - c.cut), QString::fromLatin1(c.version));
        EXPECT_EQ(read.PSTrInstUnit, c.unit ? QStringLiteral("m3/h") : QStringLiteral("L/min"));
        EXPECT_EQ(read.PBLnDrawFrameRange, c.frameRange);
        EXPECT_EQ(read.LPitchG2, c.monthPitch ? 3 : 1);
        EXPECT_EQ(read.LineKessokuType, 1) << "the program's gap rule";
        EXPECT_EQ(read.LColorG2, 9);
    }

    // Before "1.12.000": no marks, mark size or month-line group, unless the
    // QZ drawing signature is in force.
    QByteArray old = full.left(HeadBytes);
    int at = HeadBytes;
    // Walks the slots one by one, since names make their lengths differ. For "F-1" the name part
    // is 2 + 3 = 5 bytes: 11 bytes are copied and the position moves on by 13, which leaves out
    // the mark, the last 2 bytes of the slot.
    for (int i = 0; i < 100; ++i) {
        const int name = 2 + int(uint8_t(full[at])); // the names here are ASCII
        old += full.mid(at, name + 6);
        at += name + 8;
    }
    // The position now stands just past slot 99. Skipping 8 bytes drops the mark size, and
    // stopping after 87 drops the month-line group and all that follows it.
    old += full.mid(at + 8, 87);
    CFigFlowMeter plain;
    Load(plain, old, QStringLiteral("1.10.000"));
    EXPECT_EQ(plain.Data(99), QStringLiteral("F-100"));
    EXPECT_EQ(plain.LMark(0), 0);
    EXPECT_EQ(plain.LSize, 0.5);
    EXPECT_FALSE(plain.DrawG2);
    EXPECT_EQ(plain.DataYMax, 120.0);

    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    CFigFlowMeter qz;
    // The same version text as above, but now with the marks, the mark size and the month-line
    // group in the bytes. Only the last 14 bytes are cut, so the signature alone decides how this
    // record is read.
    Load(qz, full.left(full.size() - 14), QStringLiteral("1.10.000"));
    EXPECT_EQ(qz.LMark(0), 6);
    EXPECT_TRUE(qz.DrawG2);
}

TEST_F(CFigFlowMeterRecordTest, TemplatesLeaveTheNamesOutAndKeepTheLooks)
{
    CFigFlowMeter read;
    // Mode 1 has to be given to both the save and the load. The names of slots 0 and 99 come back
    // empty while the mark and the colour of those slots survive.
    Load(read, Saved(*Filled(), QStringLiteral("7.03.000"), 1), QStringLiteral("7.03.000"), 1);
    EXPECT_TRUE(read.Data(0).isEmpty());
    EXPECT_TRUE(read.Data(99).isEmpty());
    EXPECT_EQ(read.LMark(0), 6);
    EXPECT_EQ(read.lColor(99), 14);
}

TEST_F(CFigFlowMeterRecordTest, SheetsBeforeTheChartWriteABlankRowInItsPlace)
{
    FigureFactory::Register(CFigBlank::TypeCode, [] { return std::make_unique<CFigBlank>(); });
    EXPECT_TRUE(FigureFormats::FormatLacksFigure(CFigFlowMeter::TypeCode, QStringLiteral("6.90.011")));
    EXPECT_FALSE(FigureFormats::FormatLacksFigure(CFigFlowMeter::TypeCode, QStringLiteral("6.90.012")));
    EXPECT_TRUE(Saved(*Filled(), QStringLiteral("6.90.011")).isEmpty()) << "the chart alone has no such record";
    for (const char* v : {"6.90.011", "6.90.012"}) {
        const QString version = QString::fromLatin1(v);
        // The blank row is written by the collection and not by the chart, which is why this part
        // saves through ColFigure. The row count stays 1 either way, so later rows keep their
        // positions.
        ColFigure figures;
        figures.Add(Filled());
        BinaryWriter writer;
        figures.FileSave(writer, 0, version);
        ColFigure opened;
        BinaryReader reader(writer.Data());
        opened.FileLoad(reader, 0, 2, version);
        EXPECT_TRUE(reader.AtEnd()) << v;
        ASSERT_EQ(opened.count(), 1);
        // Items count from 1. The versions are compared as text, which orders them correctly as
        // long as each part keeps its fixed number of digits.
        EXPECT_EQ(opened.Item(1)->FigType(), version < QLatin1String("6.90.012") ? CFigBlank::TypeCode : 37) << v;
    }

    // As another chart's partner it is left out of the older record.
    CFigFlowMeter host;
    host.SetFigShare(std::make_unique<CFigFlowMeter>());
    // Offset 48 is the partner flag, now -1, and the type code of the partner follows it directly:
    // hex 25 is 37.
    EXPECT_EQ(TestBytes::ToHex(Saved(host, QStringLiteral("6.90.012")).mid(48, 4)), QStringLiteral("FF FF 25 00"));
    FigureFactory::Unregister(CFigBlank::TypeCode);
}

TEST_F(CFigFlowMeterRecordTest, APartnerTakesTheBoxAndComesBackFromTheRecordAndTheCopy)
{
    auto chart = Filled();
    auto partner = std::make_unique<CFigFlowMeter>();
    partner->SetData(0, QStringLiteral("F-2"));
    chart->SetFigShare(std::move(partner));
    // The chart owns the partner from here on and the local pointer is empty after the move, so
    // the partner is reached through the chart.
    CFigure* shared = chart->FigShare();
    EXPECT_TRUE(shared->IsShared());
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_FALSE(shared->WriteWaku(side));
    EXPECT_EQ(shared->Height(), 80.0);
    EXPECT_EQ(shared->Color(), 3);
    chart->SetHeight(60.0);
    EXPECT_EQ(shared->Height(), 60.0) << "a later Height changes both";

    const QByteArray bytes = Saved(*chart, QStringLiteral("7.03.000"));
    CFigFlowMeter read;
    Load(read, bytes, QStringLiteral("7.03.000"));
    ASSERT_NE(read.FigShare(), nullptr);
    EXPECT_EQ(static_cast<CFigFlowMeter*>(read.FigShare())->Data(0), QStringLiteral("F-2"));

    const auto copy = chart->Copy();
    // Equal bytes show that the copy carries the partner too, because the partner's record is part
    // of the host's.
    EXPECT_EQ(Saved(*copy, QStringLiteral("7.03.000")), bytes);
    EXPECT_TRUE(static_cast<const CFigFlowMeter&>(*copy).IsSharedByT);
    ASSERT_NE(copy->FigShare(), nullptr);
    EXPECT_NE(copy->FigShare(), chart->FigShare()) << "the partner as a copy of its own";
    // Changed only after copying, to show that the fonts are not shared between the two charts.
    chart->TiFont.Size = 9.0;
    EXPECT_EQ(static_cast<const CFigFlowMeter&>(*copy).TiFont.Size, 5.0);
}

TEST_F(CFigFlowMeterRecordTest, ADamagedRecordIsRefusedAndTheChartKeptAsItWas)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray good = Saved(*Filled(), version);
    const auto refused = [&](const QByteArray& bytes, const char* what) {
        // A load that fails must not leave the chart half filled. The name is set beforehand and
        // the title is the default, while the damaged bytes hold others, so any value taken over
        // before the failure would show.
        CFigFlowMeter chart;
        chart.SetData(0, QStringLiteral("kept"));
        BinaryReader reader(bytes);
        EXPECT_THROW(chart.FileLoad(reader, 0, 2, version), DataFileError) << what;
        EXPECT_EQ(chart.Data(0), QStringLiteral("kept")) << what;
        EXPECT_EQ(chart.Title, QStringLiteral("流量計")) << what;
    };
    // The cuts fall in different parts: nothing at all, inside the box, before the last shared
    // flag, one byte into the first slot, among the slots, and inside the final field.
    for (int length : {0, 30, 52, 117, 500, int(good.size()) - 1})
        refused(good.left(length), "truncated");
    refused(TestBytes::FromHex("00 11 22 33 44 55 66 77"), "garbage");

    const QByteArray plain = Saved(CFigFlowMeter(), version);
    // The last slot index is a signed 16-bit value with the low byte first. 199 is still accepted,
    // as the test on surplus slots shows, so 200 is the first value refused at the upper end.
    for (const char* last : {"FF FF", "C8 00", "00 80"}) { // -1, 200, -32768
        QByteArray bytes = plain;
        bytes.replace(HeadBytes - 2, 2, TestBytes::FromHex(last));
        refused(bytes, last);
    }
}

TEST_F(CFigFlowMeterRecordTest, SlotsPastTheHundredthAreReadAndDropped)
{
    const QByteArray plain = Saved(*Filled(), QStringLiteral("7.03.000"));
    // Finds the end of slot 99 by its stored name: 7 bytes for the length and "F-100", then 8 for
    // its four values.
    const int afterSlots = int(plain.indexOf(TestBytes::FromHex("05 00 46 2D 31 30 30"))) + 7 + 8;
    // The index counts from 0, so 199 stands for 200 slots, 100 more than the chart holds, and 100
    // stands for 101. The number of slots inserted must match the index, or the fields behind them
    // are read from the wrong place.
    for (const auto& [lastHex, extra] : {std::pair{"C7 00", 100}, std::pair{"64 00", 1}}) { // 199 and 100
        QByteArray bytes = plain;
        QByteArray extraSlots;
        for (int i = 0; i < extra; ++i)
            extraSlots += TestBytes::FromHex("02 00 58 58 07 00 07 00 07 00 07 00"); // "XX"
        bytes.insert(afterSlots, extraSlots);
        bytes.replace(HeadBytes - 2, 2, TestBytes::FromHex(lastHex));
        CFigFlowMeter read;
        Load(read, bytes, QStringLiteral("7.03.000"));
        // The name in slot 99 shows that the surplus did not overwrite it; the mark size and the
        // unit show that the surplus was read through to its end.
        EXPECT_EQ(read.Data(99), QStringLiteral("F-100")) << lastHex;
        EXPECT_EQ(read.LSize, 1.25);
        EXPECT_EQ(read.PSTrInstUnit, QStringLiteral("m3/h"));
    }
}

TEST_F(CFigFlowMeterRecordTest, AMonthPitchOfNoMonthsTakesTheDefault)
{
    const QByteArray full = Saved(*Filled(), QStringLiteral("7.03.000"));
    const qsizetype pitchAt = full.size() - 2 - 6 - 2 - 4;
    // Guards the offset: pitch 3 and start 2 must stand here, otherwise the replacement below
    // would damage some other field.
    ASSERT_EQ(TestBytes::ToHex(full.mid(pitchAt, 4)), QStringLiteral("03 00 02 00"));
    // The values are 0 and -3. Only the pitch falls back to 1; the start month next to it keeps
    // its 2.
    for (const char* pitch : {"00 00", "FD FF"}) {
        QByteArray bytes = full;
        bytes.replace(pitchAt, 2, TestBytes::FromHex(pitch));
        CFigFlowMeter read;
        Load(read, bytes, QStringLiteral("7.03.000"));
        EXPECT_EQ(read.LPitchG2, 1) << pitch;
        EXPECT_EQ(read.LStartG2, 2);
    }
}

TEST_F(CFigFlowMeterRecordTest, TheDataPeriodSpansTheFoundFlowMeters)
{
    CFigFlowMeter chart;
    double start = 0.0;
    double end = 0.0;
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    // A name that matches no meter counts like an empty slot. It stays in slot 0 for the rest of
    // the test and must not disturb the period of the meters that are found.
    chart.SetData(0, QStringLiteral("none"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);

    AddFlowMeter(QStringLiteral("F-1"), {{5.0, 2.0}}, 1);
    chart.SetData(1, QStringLiteral("F-1"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 5.0);
    // Compared with a tolerance because 1/24 of a day has no exact binary value.
    EXPECT_NEAR(end, Day0 + 5.0 + 1.0 / 24.0, 1e-9) << "a single hourly reading ends an hour later";

    AddFlowMeter(QStringLiteral("F-2"), {{2.0, 2.0}, {40.0, 3.0}});
    chart.SetData(7, QStringLiteral("F-2"));
    // The period runs from the earliest to the latest reading of both meters, days 2 and 40,
    // although slots 2 to 6 between them are empty.
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 2.0);
    EXPECT_EQ(end, Day0 + 40.0);

    CFigFlowMeter daily;
    daily.SetData(0, QStringLiteral("F-3"));
    AddFlowMeter(QStringLiteral("F-3"), {{9.0, 1.0}});
    daily.GetDataTerm(start, end);
    EXPECT_EQ(end, Day0 + 10.0) << "a single daily reading ends a day later";
}

} // namespace
