// The other-series chart: its record at every version gate, read back and
// refused cleanly when damaged; copy, move, partner and data term.
#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

namespace {

// A figure of the regression type, which sheets before "2.00.000" cannot hold.
class RegressionStandIn final : public CFigure {
public:
    // Type 22 is 16 00 as a little-endian int16, the bytes the partner test looks for straight
    // after the partner flag in a 2.01.000 record.
    int16_t FigType() const override { return 22; }
    std::unique_ptr<CFigure> Copy() const override { return std::make_unique<RegressionStandIn>(); }
};

// Saved and Read are the two halves of a round trip, and Filled is the chart put through it.
// Several tests patch the saved bytes in between at fixed offsets: 48 for the partner flag, after
// 40 bytes of box and 8 of sides, and 124 for the last slot index, which closes the 126-byte head.
class CFigOtherRecordTest : public ChartTest {
protected:
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }
    // The version text and mode normally have to match those given to Saved, since they decide
    // which fields are present. fversion is a separate gate: 0 means a record without the
    // reference date and unit, whatever the version text says.
    static std::unique_ptr<CFigOther> Read(const QByteArray& bytes, const QString& version, int16_t fversion = 2,
                                           int16_t mode = 0)
    {
        auto read = std::make_unique<CFigOther>();
        BinaryReader reader(bytes);
        read->FileLoad(reader, mode, fversion, version);
        // Bytes left over are how a field that was written but not read shows up. An ASSERT cannot
        // be used here because the function returns a value.
        EXPECT_TRUE(reader.AtEnd());
        return read;
    }

    // A chart with every member away from its default.
    static std::unique_ptr<CFigOther> Filled()
    {
        auto chart = std::make_unique<CFigOther>();
        chart->SetBottom(12.5);
        chart->SetHeight(80.0);
        chart->SetColor(3);
        chart->SetWriteWaku(2, false);
        chart->Title = QStringLiteral("雨量");
        chart->DrawStyle = 1;
        chart->IsAccum = true;
        chart->DateStd = Day0 + 3.0;
        chart->Unit = QStringLiteral("mm");
        // Slots 0, 29 and 99 sit on the edges of the two table sizes: 29 is the last slot of a
        // 30-slot record and 99 the last of a 100-slot one. A short record therefore keeps the
        // first two names and loses the third.
        chart->SetData(0, QStringLiteral("R-1"));
        chart->SetData(29, QStringLiteral("R-30"));
        chart->SetData(99, QStringLiteral("R-100"));
        chart->SetLMark(0, 6);
        chart->SetHStyle(29, 5);
        // 14 differs from the default colour of slot 99, which is 99 % 15 = 9, so a stored colour
        // can be told from one left at its default.
        chart->SetlColor(99, 14);
        chart->LSize = 1.25;
        chart->AutoDataYMax = false;
        chart->DataYMax = 40.0;
        chart->DataYMin = -20.0;
        chart->MePitch = 5.0;
        chart->DrawG0 = true;
        chart->DrawG1 = true;
        chart->DrawG2 = true;
        chart->LColorG2 = 9;
        chart->LPitchG2 = 3;
        chart->LStartG2 = 2;
        chart->LineKessokuType = 1;
        return chart;
    }
};

// Each flag stands for bytes in the size sum. full adds 2 bytes per slot, 8 for the mark size and
// 8 for the month lines; monthPitch adds 4 and lineRule 2. The 7.03.000 row comes to 1435 bytes,
// the 1.10.000 row to 513.
struct OtherVersionCase {
    const char* version;
    int size;         // bytes of the default chart's record
    int16_t lastSlot; // the stored last slot index
    bool full;        // marks, mark size and month lines
    bool monthPitch;
    bool lineRule;
};

// Head (box, sides, partner flag, shared flag, title, fonts, style, sum,
// date, unit, L): 126 bytes; slots 12 bytes each with marks, 10 without; the
// scale block 87.
const OtherVersionCase OtherVersions[] = {
    {"7.03.000", 126 + 1200 + 8 + 87 + 8 + 4 + 2, 99, true, true, true},
    {"7.00.003", 126 + 1200 + 8 + 87 + 8 + 4 + 2, 99, true, true, true},
    {"6.90.000", 126 + 1200 + 8 + 87 + 8 + 4, 99, true, true, false},
    {"6.00.001", 126 + 1200 + 8 + 87 + 8, 99, true, false, false},
    {"2.01.000", 126 + 1200 + 8 + 87 + 8, 99, true, false, false},
    {"1.12.000", 126 + 1200 + 8 + 87 + 8, 99, true, false, false},
    {"1.10.000", 126 + 300 + 87, 29, false, false, false},
    {"1.07.000", 126 + 300 + 87, 29, false, false, false},
};

TEST_F(CFigOtherRecordTest, TheHeadOfANewChartIsWrittenByteForByte)
{
    const QByteArray bytes = Saved(CFigOther(), QStringLiteral("7.03.000"));
    // String lengths count characters, not bytes: 06 00 stands before eleven Shift_JIS bytes, five
    // double-byte characters and a one-byte space. The title's 03 00 stands before six bytes in
    // the same way.
    const QByteArray font = QByteArray::fromHex("0600826C8272" "20826F96BE92A9");
    // Slot 1 is spelled out as well because slot defaults depend on the index. Slot 0 is twelve
    // zero bytes, which a writer that ignored the index would produce too.
    const QByteArray expected =
        QByteArray::fromHex("0000000000000000" "0000000000000000" "0000000000005940" "0000000000004940"
                            "0000" "0000" "00000000"              // box 0, 0, 100 wide, 50 high, pen
                            "FFFFFFFFFFFFFFFF" "0000" "0000"      // four sides, no partner, not shared
                            "030082BB82CC91BC")                   // "その他"
        + font + QByteArray::fromHex("0000000000001440" "0000" "0100") // size 5
        + QByteArray::fromHex("0000" "0000")                        // lines, no sum
        + font + QByteArray::fromHex("0000000000000840" "0000" "0100") // size 3
        + QByteArray::fromHex("00000000F60F24C1" "0000" "6300")    // no reference date, no unit, L 99
        + QByteArray::fromHex("0000" "0000" "0000" "0000" "0000" "0000") // slot 0
        + QByteArray::fromHex("0000" "0100" "0000" "0100" "0100" "0000"); // slot 1
    EXPECT_EQ(TestBytes::ToHex(bytes.left(expected.size())), TestBytes::ToHex(expected));
    // The tail: grid lines off, month lines off and every month, lines joined.
    EXPECT_EQ(TestBytes::ToHex(bytes.right(22)),
              TestBytes::ToHex(QByteArray::fromHex("0000 0000 0000 0000" "0000 0000 0000 0000" "0100 0100" "0000")));
}

TEST_F(CFigOtherRecordTest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // The setting is 1 and the chart saved below holds 0, so the value read back tells its source:
    // 0 came from the record, 1 from the setting. Filled puts 1 in the chart, which is why it is
    // overwritten before the loop.
    ProgramSettings.DefaultLineKessokuType = 1;
    const CFigOther plain;
    const auto filled = Filled();
    filled->LineKessokuType = 0;
    for (const OtherVersionCase& c : OtherVersions) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        const QByteArray bytes = Saved(plain, version);
        // A wrong size ends the test here, before bytes are picked out by offset.
        ASSERT_EQ(bytes.size(), c.size);
        // The last two bytes of the head are the last slot index: 63 hex is 99 for the 100-slot
        // table, 1D hex is 29 for the 30-slot one.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(124, 2)),
                  TestBytes::ToHex(QByteArray::fromHex(c.lastSlot == 99 ? "6300" : "1D00")));

        const QByteArray full = Saved(*filled, version);
        const auto readChart = Read(full, version);
        const CFigOther& read = *readChart;
        // Saving again covers fields that no line below names. It cannot notice a field dropped by
        // both the writer and the reader, which is why the values are also compared one by one.
        EXPECT_EQ(Saved(read, version), full) << "read back and written again, the same bytes";
        EXPECT_EQ(read.Title, filled->Title);
        EXPECT_EQ(read.Height(), 80.0);
        EXPECT_FALSE(read.WriteWaku(2));
        EXPECT_EQ(read.DrawStyle, 1);
        EXPECT_TRUE(read.IsAccum);
        EXPECT_EQ(read.DateStd, Day0 + 3.0);
        EXPECT_EQ(read.Unit, QStringLiteral("mm"));
        EXPECT_EQ(read.Data(0), QStringLiteral("R-1"));
        EXPECT_EQ(read.Data(29), QStringLiteral("R-30"));
        EXPECT_EQ(read.HStyle(29), 5);
        // A 30-slot record says nothing about slot 99, so the chart read from it keeps its
        // defaults there: no name and colour 99 % 15 = 9.
        EXPECT_EQ(read.Data(99), c.lastSlot == 99 ? QStringLiteral("R-100") : QString());
        EXPECT_EQ(read.lColor(99), c.lastSlot == 99 ? 14 : 99 % 15);
        // Filled leaves this hatch alone, so the default 99 % 7 = 1 is expected whether or not the
        // record holds the slot.
        EXPECT_EQ(read.HStyle(99), 99 % 7);
        EXPECT_EQ(read.LMark(0), c.full ? 6 : 0);
        EXPECT_EQ(read.LSize, c.full ? 1.25 : 0.5);
        EXPECT_EQ(read.DrawG2, c.full);
        EXPECT_EQ(read.LColorG2, c.full ? 9 : 0);
        EXPECT_FALSE(read.AutoDataYMax);
        EXPECT_EQ(read.DataYMax, 40.0);
        EXPECT_EQ(read.DataYMin, -20.0);
        EXPECT_TRUE(read.DrawG0);
        EXPECT_TRUE(read.DrawG1);
        EXPECT_EQ(read.LPitchG2, c.monthPitch ? 3 : 1);
        EXPECT_EQ(read.LStartG2, c.monthPitch ? 2 : 1);
        // Stored as 0; absent, the program's own setting (1 here).
        EXPECT_EQ(read.LineKessokuType, c.lineRule ? 0 : 1);
    }
}

TEST_F(CFigOtherRecordTest, TemplatesLeaveTheNamesOutAndOldSheetsTheDateAndUnit)
{
    const auto filled = Filled();
    // Mode 1 saves the chart as a template. The instrument names come back empty while the slot's
    // mark and the unit survive, so only the link to particular instruments is dropped from what
    // is checked here.
    const QByteArray bytes = Saved(*filled, QStringLiteral("7.03.000"), 1);
    const auto readChart = Read(bytes, QStringLiteral("7.03.000"), 2, 1);
    const CFigOther& read = *readChart;
    EXPECT_EQ(read.Data(0), QString());
    EXPECT_EQ(read.Data(99), QString());
    EXPECT_EQ(read.LMark(0), 6);
    EXPECT_EQ(read.Unit, QStringLiteral("mm"));

    // A sheet of record version 0 holds neither the reference date nor the unit
    // ("mm", 2 + 2 bytes); all after them is read as written.
    for (const char* version : {"1.10.000", "7.03.000"}) {
        SCOPED_TRACE(version);
        const QString text = QString::fromLatin1(version);
        const auto oldChart = Read(WithoutReferenceDate(Saved(*filled, text), filled->DateStd, 4), text, 0);
        const CFigOther& old = *oldChart;
        EXPECT_EQ(old.DateStd, CTimeChartFigure::NoDateStd);
        EXPECT_EQ(old.Unit, QString());
        EXPECT_EQ(old.Data(0), QStringLiteral("R-1"));
        EXPECT_EQ(old.HStyle(29), 5);
        // The expected bytes come from a chart with the date and unit reset. Equality shows that
        // the fields after the cut were read in step, which a shift of even one byte would upset.
        auto expected = Filled();
        expected->DateStd = CTimeChartFigure::NoDateStd;
        expected->Unit.clear();
        EXPECT_EQ(Saved(old, text), Saved(*expected, text));
    }
}

TEST_F(CFigOtherRecordTest, UnderTheQzSignatureAnOldVersionTextStillHoldsTheMarks)
{
    const QByteArray full = Saved(*Filled(), QStringLiteral("2.01.000"));
    // The signature is shared state that the loader consults, so it has to be set before Read. The
    // bytes have 100 slots of 12 bytes plus names; taken by the text 1.10.000 alone, the slots
    // would be read as 10 bytes and the record would fall out of step.
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    const auto readChart = Read(full, QStringLiteral("1.10.000"));
    EXPECT_EQ(readChart->LMark(0), 6);
    EXPECT_EQ(readChart->Data(99), QStringLiteral("R-100"));
}

TEST_F(CFigOtherRecordTest, ARegressionPartnerIsLeftOutWhereTheFormatCannotHoldIt)
{
    auto owner = Filled();
    owner->SetFigShare(std::make_unique<RegressionStandIn>());
    const QByteArray old = Saved(*owner, QStringLiteral("1.10.000"));
    EXPECT_EQ(TestBytes::ToHex(old.mid(48, 4)), QStringLiteral("00 00 00 00")) << "no partner, not shared";
    // Equal size with the same chart without a partner shows that nothing of the partner was
    // written, not merely that its flag was cleared.
    EXPECT_EQ(old.size(), Saved(*Filled(), QStringLiteral("1.10.000")).size());
    const QByteArray newer = Saved(*owner, QStringLiteral("2.01.000"));
    EXPECT_EQ(TestBytes::ToHex(newer.mid(48, 4)), QStringLiteral("FF FF 16 00")) << "flag, then type 22";
}

TEST_F(CFigOtherRecordTest, APartnerIsWrittenInsideAndReadBackAsItWas)
{
    auto owner = Filled();
    auto partner = std::make_unique<CFigOther>();
    partner->Title = QStringLiteral("相棒");
    owner->SetFigShare(std::move(partner));
    const QByteArray bytes = Saved(*owner, QStringLiteral("7.03.000"));
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(48, 4)), QStringLiteral("FF FF 0F 00")) << "flag, then type 15";

    const auto readChart = Read(bytes, QStringLiteral("7.03.000"));
        const CFigOther& read = *readChart;
    // The partner is dereferenced next, so a missing one has to end the test here. The cast after
    // it relies on type 15 being read back as a CFigOther.
    ASSERT_NE(read.FigShare(), nullptr);
    const auto& readPartner = static_cast<const CFigOther&>(*read.FigShare());
    EXPECT_EQ(readPartner.Title, QStringLiteral("相棒"));
    // A partner is marked as shared, has its sides switched off and takes the owner's box: its
    // height was the default 50 and is now the owner's 80.
    EXPECT_TRUE(readPartner.IsShared());
    EXPECT_FALSE(readPartner.WriteWaku(0));
    EXPECT_EQ(readPartner.Height(), 80.0);
    EXPECT_EQ(Saved(read, QStringLiteral("7.03.000")), bytes);
}

TEST_F(CFigOtherRecordTest, SlotsTheChartDoesNotHoldAreReadPastAndTooManyRefused)
{
    CFigOther named;
    named.SetData(0, QStringLiteral("R-1"));
    const QByteArray bytes = Saved(named, QStringLiteral("7.03.000"));
    // Slot entries up to index 198 are read and dropped, keeping the record in step.
    QByteArray more = bytes;
    // C6 hex is 198, the highest last index the reader accepts, although the chart itself holds
    // slots 0 to 99.
    more.replace(124, 2, QByteArray::fromHex("C600"));
    QByteArray extra;
    // The loop adds 99 entries for slots 100 to 198, 13 bytes each: a one-letter name and five
    // int16 fields. With a name inside, an entry has to be parsed to be passed over; skipping a
    // fixed 12 bytes would lose step.
    for (int i = 100; i <= 198; ++i)
        extra += QByteArray::fromHex("0100") + "X" + QByteArray::fromHex("0000 0000 0000 0000 0000");
    more.insert(126 + 1200 + 3, extra); // after slot 0 named "R-1"
    const auto readChart = Read(more, QStringLiteral("7.03.000"));
        const CFigOther& read = *readChart;
    EXPECT_EQ(read.Data(0), QStringLiteral("R-1"));
    // LSize is stored after the slots, so its default 0.5 comes out right only if the surplus
    // entries were consumed exactly.
    EXPECT_EQ(read.LSize, 0.5);

    // As int16 these are 199, one past the accepted limit, then -2 and 32767. The negative one
    // matters because a check on the upper limit alone would let it through.
    for (const char* last : {"C700", "FEFF", "FF7F"}) {
        QByteArray bad = bytes;
        bad.replace(124, 2, QByteArray::fromHex(last));
        CFigOther chart;
        BinaryReader reader(bad);
        EXPECT_THROW(chart.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << last;
        // The record does name slot 0 "R-1", so an empty name shows that the refused record left
        // nothing behind in the chart.
        EXPECT_EQ(chart.Data(0), QString());
    }
}

TEST_F(CFigOtherRecordTest, AnUnknownPartnerOrDamagedRecordIsRefusedAndTheChartKept)
{
    const QByteArray bytes = Saved(*Filled(), QStringLiteral("7.03.000"));
    QByteArray unknown = bytes;
    // The flag is turned on and a type code of 7 is inserted after it, where a partner's type is
    // expected. The rest of the record moves on by two bytes.
    unknown.replace(48, 2, QByteArray::fromHex("FFFF"));
    unknown.insert(50, QByteArray::fromHex("0700"));
    CFigOther chart;
    chart.Title = QStringLiteral("元のまま");
    BinaryReader unknownReader(unknown);
    EXPECT_THROW(chart.FileLoad(unknownReader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(chart.Title, QStringLiteral("元のまま"));

    // 700 bytes end three bytes into slot 47, well after the title was read. The title must still
    // be the old one afterwards, so a loader has to hold back what it reads until the record is
    // complete.
    BinaryReader truncated(bytes.left(700));
    EXPECT_THROW(chart.FileLoad(truncated, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(chart.Title, QStringLiteral("元のまま"));

    auto owner = Filled();
    owner->SetFigShare(std::make_unique<CFigOther>());
    TestBytes::ForEachDamagedCopy(Saved(*owner, QStringLiteral("7.03.000")), 300, [](const QByteArray& damaged) {
        CFigOther any;
        BinaryReader reader(damaged);
        // A damaged copy may still load, and DataFileError is the one accepted way to fail.
        // Another exception type leaves the lambda and fails the test.
        try {
            any.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigOtherRecordTest, ACopyOwnsEverythingItHoldsAndStartsWithoutARecording)
{
    auto owner = Filled();
    owner->SetFigShare(std::make_unique<CFigOther>());
    const auto copied = owner->Copy();
    auto& copy = static_cast<CFigOther&>(*copied);
    // The saved bytes include the partner, so this one comparison covers the owner and the partner
    // inside it.
    EXPECT_EQ(Saved(copy, QStringLiteral("7.03.000")), Saved(*owner, QStringLiteral("7.03.000")));
    ASSERT_NE(copy.FigShare(), nullptr);
    EXPECT_NE(copy.FigShare(), owner->FigShare());
    EXPECT_TRUE(copy.FigShare()->IsShared());
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_FALSE(copy.FigShare()->WriteWaku(side));
    // Writing to the copy and then looking at the original shows that fonts and slot styles are
    // not shared: the original keeps size 5 and hatch 0.
    copy.TiFont.Size = 9.0;
    copy.SetHStyle(0, 6);
    EXPECT_EQ(owner->TiFont.Size, 5.0);
    EXPECT_EQ(owner->HStyle(0), 0);
    EXPECT_FALSE(copy.Cache().IsCache());

    // The partner follows every write of the box, and a move.
    copy.SetLeft(7.0);
    EXPECT_EQ(copy.FigShare()->Left(), 7.0);
    // Left goes from 7 to 8 and bottom from the 12.5 set in Filled to 14.5, and the partner has to
    // show both.
    copy.Move(1.0, 2.0);
    EXPECT_EQ(copy.FigShare()->Left(), 8.0);
    EXPECT_EQ(copy.FigShare()->Bottom(), 14.5);
    // The valid slots are 0 to 99, so 100 and -1 are the first indexes outside on either side.
    EXPECT_THROW(copy.SetData(100, QStringLiteral("x")), std::out_of_range);
    EXPECT_THROW(copy.HStyle(-1), std::out_of_range);
}

TEST_F(CFigOtherRecordTest, TheDataTermCoversThePlottedInstruments)
{
    AddOther(QStringLiteral("R-1"), {{5, 1.0}});
    AddOther(QStringLiteral("R-2"), {{2, 1.0}, {3, 1.0}});
    AddOther(QStringLiteral("R-3"), {{9.5, 1.0}}, 1);
    CFigOther chart;
    double start = 0.0;
    double end = 0.0;
    // A name without an instrument adds nothing to the term, so both ends come back as NoDate. The
    // name stays in slot 3 for the later calls and must not disturb them.
    chart.SetData(3, QStringLiteral("無い計器"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);
    chart.SetData(4, QStringLiteral("R-1"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 5);
    EXPECT_EQ(end, Day0 + 6) << "a single daily reading spans a day";
    // R-2 alone covers days 2 to 4, its last reading on day 3 plus one day. Joined with R-1, days
    // 5 to 6, the term runs from 2 to 6.
    chart.SetData(7, QStringLiteral("R-2"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 2);
    EXPECT_EQ(end, Day0 + 6);

    CFigOther hourly;
    hourly.SetData(0, QStringLiteral("R-3"));
    hourly.GetDataTerm(start, end);
    EXPECT_NEAR(end - start, 1.0 / 24.0, 1e-9) << "an hourly reading spans an hour";
}

} // namespace
