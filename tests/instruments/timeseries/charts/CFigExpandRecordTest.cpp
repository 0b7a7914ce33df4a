// The extensometer chart's figure record at every version gate, read back, and
// refused cleanly when damaged.
#include "ChartTestSupport.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

namespace {

// Tests compare records byte for byte. Saved writes a chart in the layout of a given version, and
// FileLoad must consume exactly those bytes and rebuild the same chart, or throw DataFileError and
// leave the chart as it was.
class CFigExpandRecordTest : public ChartTest {
protected:
    // Mode 0 writes a full record, and mode 1 a template without the instrument names. The version
    // text alone selects the layout, so one chart can be saved in each of them.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // A chart with every member away from its default.
    static std::unique_ptr<CFigExpand> Filled()
    {
        // Values differ from the defaults so that a field skipped or read from the wrong place
        // shows up in a comparison. Slots 0, 29 and 99 are the first slot, the last of the 30-slot
        // layout and the last of the 100-slot layout.
        auto chart = std::make_unique<CFigExpand>();
        chart->SetBottom(12.5);
        chart->SetHeight(80.0);
        chart->SetColor(3);
        chart->SetWriteWaku(2, false);
        chart->Title = QStringLiteral("伸縮計");
        chart->DrawStyle = 2;
        chart->DateStd = Day0 + 3.0;
        chart->SetData(0, QStringLiteral("S-1"));
        chart->SetData(29, QStringLiteral("S-30"));
        chart->SetData(99, QStringLiteral("S-100"));
        chart->SetLMark(0, 6);
        chart->SetlColor(99, 14);
        chart->LSize = 1.25;
        chart->AutoDataYMax = false;
        chart->DataYMax = 40.0;
        chart->DataYMin = -20.0;
        chart->MePitch = 5.0;
        chart->DrawG1 = true;
        chart->DrawG2 = true;
        chart->LColorG2 = 9;
        chart->KijunZeroGraph = true;
        chart->LPitchG2 = 3;
        chart->LStartG2 = 2;
        chart->LineKessokuType = 1;
        return chart;
    }
};

// Each flag tells which fields a version stores; where one is false, the loaded chart must show
// the default. In the sizes, marks account for 2 bytes per slot and two blocks of 8,
// zeroOnReference for 2, monthPitch for 4 and lineRule for 2. The newest layout comes to 1237
// bytes and the oldest to 453.
struct VersionCase {
    const char* version;
    int size;           // bytes of the default chart's record
    int16_t lastSlot;   // the stored last slot index
    bool marks;         // marks, mark size and month lines
    bool zeroOnReference;
    bool monthPitch;
    bool lineRule;
};

// Head (box, sides, partner flag, shared flag, title, fonts, style, date, L):
// 126 bytes; slots 10 bytes each with marks, 8 without; the scale block 87.
const VersionCase Versions[] = {
    {"7.03.000", 126 + 1000 + 8 + 87 + 8 + 2 + 4 + 2, 99, true, true, true, true},
    {"7.00.003", 126 + 1000 + 8 + 87 + 8 + 2 + 4 + 2, 99, true, true, true, true},
    {"6.90.000", 126 + 1000 + 8 + 87 + 8 + 2 + 4, 99, true, true, true, false},
    {"6.00.001", 126 + 1000 + 8 + 87 + 8 + 2, 99, true, true, false, false},
    {"4.00.007", 126 + 1000 + 8 + 87 + 8 + 2, 99, true, true, false, false},
    {"3.02.903", 126 + 1000 + 8 + 87 + 8 + 2, 99, true, true, false, false},
    {"3.01.000", 126 + 1000 + 8 + 87 + 8, 99, true, false, false, false},
    {"2.01.000", 126 + 1000 + 8 + 87 + 8, 99, true, false, false, false},
    {"1.12.000", 126 + 1000 + 8 + 87 + 8, 99, true, false, false, false},
    {"1.10.000", 126 + 240 + 87, 29, false, false, false, false},
};

TEST_F(CFigExpandRecordTest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // Set before any chart is made or loaded, since a record without the line rule takes it from
    // here. Filled() uses 1 as well, so the same value is expected whether the rule is stored or
    // not.
    ProgramSettings.DefaultLineKessokuType = 1;
    const CFigExpand plain;
    const auto filled = Filled();
    for (const VersionCase& c : Versions) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        const QByteArray bytes = Saved(plain, version);
        // A wrong size ends the test here, because the checks below rely on fixed offsets.
        ASSERT_EQ(bytes.size(), c.size);
        // The last slot index follows the 126-byte head's first 124 bytes.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(124, 2)),
                  TestBytes::ToHex(QByteArray::fromHex(c.lastSlot == 99 ? "6300" : "1D00")));
        // The index above is a little-endian 16-bit number: 63 00 is 99 and 1D 00 is 29. The
        // record itself begins with the bottom as an 8-byte double.
        EXPECT_EQ(TestBytes::ToHex(bytes.left(8)), QStringLiteral("00 00 00 00 00 00 00 00")); // Bottom 0
        // Flags take two bytes each, with FF FF for true: bytes 40 to 47 are the four sides, 48
        // and 49 the partner flag, 50 and 51 the shared flag.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(40, 12)), QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00"))
            << "four sides drawn, no partner, not shared";

        const QByteArray full = Saved(*filled, version);
        CFigExpand read;
        BinaryReader reader(full);
        read.FileLoad(reader, 0, 2, version);
        // Stopping short of the end would mean that loading and saving disagree on which fields
        // this version holds.
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_EQ(Saved(read, version), full) << "read back and written again, the same bytes";

        EXPECT_EQ(read.Title, filled->Title);
        EXPECT_EQ(read.Height(), 80.0);
        EXPECT_FALSE(read.WriteWaku(2));
        EXPECT_EQ(read.DrawStyle, 2);
        EXPECT_EQ(read.DateStd, Day0 + 3.0);
        EXPECT_EQ(read.Data(0), QStringLiteral("S-1"));
        EXPECT_EQ(read.Data(29), QStringLiteral("S-30"));
        EXPECT_EQ(read.Data(99), c.lastSlot == 99 ? QStringLiteral("S-100") : QString());
        // A slot's default colour is its index modulo 15, so slot 99 falls back to 9 when the
        // record ends at slot 29.
        EXPECT_EQ(read.lColor(99), c.lastSlot == 99 ? 14 : 99 % 15);
        EXPECT_EQ(read.LMark(0), c.marks ? 6 : 0);
        EXPECT_EQ(read.LSize, c.marks ? 1.25 : 0.5);
        EXPECT_EQ(read.DrawG2, c.marks);
        EXPECT_EQ(read.LColorG2, c.marks ? 9 : 0);
        EXPECT_FALSE(read.AutoDataYMax);
        EXPECT_EQ(read.DataYMax, 40.0);
        EXPECT_EQ(read.DataYMin, -20.0);
        EXPECT_TRUE(read.DrawG1);
        EXPECT_EQ(read.KijunZeroGraph, c.zeroOnReference);
        EXPECT_EQ(read.LPitchG2, c.monthPitch ? 3 : 1);
        EXPECT_EQ(read.LStartG2, c.monthPitch ? 2 : 1);
        // Absent, the rule is the program's own setting (1 here).
        EXPECT_EQ(read.LineKessokuType, 1);
    }
}

TEST_F(CFigExpandRecordTest, TemplatesLeaveTheNamesOutAndOldSheetsTheReferenceDate)
{
    const auto filled = Filled();
    CFigExpand read;
    // Mode 1 is given to both saving and loading, so the two agree that no names are stored; the
    // other fields, such as title and reference date, still come through.
    const QByteArray bytes = Saved(*filled, QStringLiteral("7.03.000"), 1);
    BinaryReader reader(bytes);
    read.FileLoad(reader, 1, 2, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.Data(0), QString());
    EXPECT_EQ(read.Data(99), QString());
    EXPECT_EQ(read.DateStd, filled->DateStd);
    EXPECT_EQ(read.Title, filled->Title);

    // A sheet of record version 0 holds no reference date; all after it is read as written.
    for (const char* version : {"1.10.000", "7.03.000"}) {
        SCOPED_TRACE(version);
        const QString text = QString::fromLatin1(version);
        // FileSave takes no record version, so the older layout is made by cutting the date out of
        // a current record.
        const QByteArray old = WithoutReferenceDate(Saved(*filled, text), filled->DateStd);
        CFigExpand oldChart;
        BinaryReader oldReader(old);
        // The third argument is the sheet's record version: 0 here, 2 in the other loads. It works
        // apart from the version text, which is why both an old and a new text are tried.
        oldChart.FileLoad(oldReader, 0, 0, text);
        EXPECT_TRUE(oldReader.AtEnd());
        EXPECT_EQ(oldChart.DateStd, CTimeChartFigure::NoDateStd);
        EXPECT_EQ(oldChart.Data(29), QStringLiteral("S-30"));
        EXPECT_EQ(oldChart.DataYMax, 40.0);
        auto expected = Filled();
        expected->DateStd = CTimeChartFigure::NoDateStd;
        // Comparing whole records covers all stored fields at once: a shift after the absent date
        // would spoil those that follow.
        EXPECT_EQ(Saved(oldChart, text), Saved(*expected, text));
    }
}

TEST_F(CFigExpandRecordTest, UnderTheQzSignatureAnOldVersionTextStillHoldsTheMarks)
{
    const auto filled = Filled();
    const QByteArray full = Saved(*filled, QStringLiteral("2.01.000"));
    // The signature is set through a static call and so reaches FileLoad without being passed. The
    // text 1.10.000 alone would mean 30 slots without marks, and the longer record written as
    // 2.01.000 would then be misread.
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    CFigExpand read;
    BinaryReader reader(full);
    read.FileLoad(reader, 0, 2, QStringLiteral("1.10.000"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.LMark(0), 6);
    EXPECT_EQ(read.Data(99), QStringLiteral("S-100"));
}

TEST_F(CFigExpandRecordTest, APartnerIsWrittenInsideAndReadBackAsItWas)
{
    auto owner = Filled();
    auto partner = std::make_unique<CFigExpand>();
    partner->Title = QStringLiteral("相棒");
    owner->SetFigShare(std::move(partner));
    const QByteArray bytes = Saved(*owner, QStringLiteral("7.03.000"));
    // With a partner, its type follows the flag directly and the partner's record is nested there,
    // so the rest of the owner's record comes after it.
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(48, 4)), QStringLiteral("FF FF 0A 00")) << "flag, then type 10";

    CFigExpand read;
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
    ASSERT_NE(read.FigShare(), nullptr);
    const auto& readPartner = static_cast<const CFigExpand&>(*read.FigShare());
    EXPECT_EQ(readPartner.Title, QStringLiteral("相棒"));
    EXPECT_TRUE(readPartner.IsShared());
    EXPECT_FALSE(readPartner.WriteWaku(0));
    // The partner was never given a height; 80 is the owner's, taken over when the two were
    // joined.
    EXPECT_EQ(readPartner.Height(), 80.0);
    EXPECT_EQ(Saved(read, QStringLiteral("7.03.000")), bytes);
}

TEST_F(CFigExpandRecordTest, AnUnknownPartnerOrAnEndlessNestingIsRefusedAndTheChartKept)
{
    const auto filled = Filled();
    QByteArray bytes = Saved(*filled, QStringLiteral("7.03.000"));
    // Partner flag set and a type this program cannot create: nothing after it
    // could be found, so the record is refused.
    QByteArray unknown = bytes;
    unknown.replace(48, 2, QByteArray::fromHex("FFFF"));
    // The type is inserted, not written over, so the bytes after it move back by two, as in a real
    // record with a partner. Type 7 stands where a chart of this kind would have 10.
    unknown.insert(50, QByteArray::fromHex("0700"));
    CFigExpand chart;
    chart.Title = QStringLiteral("元のまま");
    BinaryReader unknownReader(unknown);
    EXPECT_THROW(chart.FileLoad(unknownReader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(chart.Title, QStringLiteral("元のまま"));

    // Each record's partner flag opens another chart, deeper than any sheet holds.
    QByteArray nested;
    // Each step is 52 bytes: the 48 of box and sides, the flag, and type 10, after which the next
    // chart begins. Loading calls itself for each partner, so it needs a limit on depth to keep
    // such input from using up the stack.
    for (int depth = 0; depth < 64; ++depth)
        nested += bytes.left(48) + QByteArray::fromHex("FFFF0A00");
    BinaryReader nestedReader(nested);
    EXPECT_THROW(chart.FileLoad(nestedReader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(chart.Title, QStringLiteral("元のまま"));
}

TEST_F(CFigExpandRecordTest, MoreSlotsThanTheChartHoldsIsAReadError)
{
    CFigExpand named;
    // A name in slot 0 makes a partial load visible: were slots filled before the index was
    // checked, Data(0) would read S-1 after the error.
    named.SetData(0, QStringLiteral("S-1"));
    QByteArray bytes = Saved(named, QStringLiteral("7.03.000"));
    // As signed little-endian numbers these are 100, one past the last slot, then -2 and 32767.
    for (const char* last : {"6400", "FEFF", "FF7F"}) {
        QByteArray bad = bytes;
        bad.replace(124, 2, QByteArray::fromHex(last));
        CFigExpand chart;
        BinaryReader reader(bad);
        EXPECT_THROW(chart.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << last;
        EXPECT_EQ(chart.Data(0), QString());
    }
}

TEST_F(CFigExpandRecordTest, DamagedRecordsEndInAClearError)
{
    auto owner = Filled();
    // The partner makes the damage reach the nested record as well as the owner's own fields.
    owner->SetFigShare(std::make_unique<CFigExpand>());
    const QByteArray valid = Saved(*owner, QStringLiteral("7.03.000"));
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        CFigExpand chart;
        BinaryReader reader(bytes);
        // Damage may hit a byte whose change still gives a readable record, so loading without an
        // error is accepted too. An exception of another type is not caught here and fails the
        // test.
        try {
            chart.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
        } catch (const DataFileError&) {
        }
    });
}

} // namespace
