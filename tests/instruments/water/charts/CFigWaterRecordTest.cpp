// The water-level chart's settings, figure record at every version gate, copy
// and partner, and the refusal of a damaged record.
#include "WaterChartTestSupport.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

#include <cmath>

namespace {

// Works on record bytes: a chart is saved for a chosen format version, the bytes are compared or
// altered at known offsets, and a fresh chart loads them. The offsets in these tests hold for a
// chart without a partner and with a title of eight code-page bytes.
class CFigWaterRecordTest : public WaterChartTest {
protected:
    // Returns the bytes FileSave writes for the given version. Mode 0 is the full record, mode 1
    // the template without instrument names.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // A chart with every member away from its default.
    static std::unique_ptr<CFigWater> Filled()
    {
        auto chart = std::make_unique<CFigWater>();
        chart->SetBottom(12.5);
        chart->SetHeight(80.0);
        chart->SetColor(3);
        chart->SetWriteWaku(2, false);
        chart->IsSharedByT = true;
        chart->Title = QStringLiteral("地下水位");
        chart->DrawStyle = 1;
        chart->SetData(0, QStringLiteral("W-1"));
        // Slot 29 is the last one the 30-slot format keeps and slot 99 the last of the 100-slot
        // one, so each format is tested at its own edge.
        chart->SetData(29, QStringLiteral("W-30"));
        chart->SetData(99, QStringLiteral("W-100"));
        chart->SetLMark(0, 6);
        chart->SetlColor(99, 14);
        chart->LSize = 1.25;
        chart->AutoDataYMax = false;
        chart->DataYMax = 120.0;
        chart->DataYMin = 80.0;
        chart->MePitch = 5.0;
        chart->DrawG1 = true;
        chart->DrawG2 = true;
        chart->LColorG2 = 9;
        chart->LPitchG2 = 3;
        chart->LStartG2 = 2;
        chart->PBLnDrawFrameRange = true;
        chart->LineKessokuType = 1;
        return chart;
    }
};

// A figure of a type that sheets before "2.00.000" cannot hold.
class RegressionStandIn final : public CFigure {
public:
    // The code is written behind the partner flag, and FileSave decides by it whether the version
    // can hold the partner.
    int16_t FigType() const override { return 22; }
};

// What one format version stores. The flags describe fields that came in one after another, so
// each adds its bytes to the sum: the newest record is 118 + 1000 + 8 + 87 + 8 + 4 + 2 + 2 = 1229
// bytes, the oldest 118 + 30 slots of 8 + 87 = 445. Of the two eights, the first is the mark size
// ahead of the scale block, the second the month lines after it.
struct VersionCase {
    const char* version;
    int size;         // bytes of the default chart's record
    int16_t lastSlot; // the stored last slot index
    bool marks;       // marks, mark size and month lines
    bool monthPitch;
    bool frameRange;
    bool lineRule;
};

// Head (box, sides, partner flag, shared flags, title, fonts, style, L): 118
// bytes; slots 10 bytes each with marks, 8 without; the scale block 87.
const VersionCase Versions[] = {
    {"7.03.000", 118 + 1000 + 8 + 87 + 8 + 4 + 2 + 2, 99, true, true, true, true},
    {"7.00.003", 118 + 1000 + 8 + 87 + 8 + 4 + 2 + 2, 99, true, true, true, true},
    {"6.90.002", 118 + 1000 + 8 + 87 + 8 + 4 + 2, 99, true, true, true, false},
    {"6.90.000", 118 + 1000 + 8 + 87 + 8 + 4, 99, true, true, false, false},
    {"2.01.000", 118 + 1000 + 8 + 87 + 8, 99, true, false, false, false},
    {"1.12.000", 118 + 1000 + 8 + 87 + 8, 99, true, false, false, false},
    {"1.10.000", 118 + 240 + 87, 29, false, false, false, false},
};

TEST_F(CFigWaterRecordTest, ANewChartHasItsDefaults)
{
    const CFigWater chart;
    EXPECT_EQ(chart.FigType(), 0);
    EXPECT_EQ(chart.Title, QStringLiteral("孔内水位"));
    EXPECT_EQ(chart.TiFont.Size, 5.0);
    EXPECT_EQ(chart.Height(), 50.0);
    EXPECT_EQ(chart.DataYMax, 50.0);
    EXPECT_EQ(chart.DataYMin, 0.0);
    EXPECT_FALSE(chart.DrawG0);
    EXPECT_FALSE(chart.IsSharedByT);
    EXPECT_EQ(chart.DrawStyle, 0);
    // The row dialogs mark a depth profile's water-level partner through the figure interface.
    CFigWater partner;
    // Called through the base type, so the setter must be virtual or it would not reach the
    // chart's own IsSharedByT.
    static_cast<CFigure&>(partner).SetIsSharedByT(true);
    EXPECT_TRUE(partner.IsSharedByT);
    for (int16_t i = 0; i < CFigWater::SlotCount; ++i) {
        EXPECT_TRUE(chart.Data(i).isEmpty());
        // Styles repeat after 5 slots and colours after 15: slot 17 starts with style 2 and colour
        // 2.
        EXPECT_EQ(chart.LStyle(i), i % 5);
        EXPECT_EQ(chart.lColor(i), i % 15);
    }
    // Slots run from 0 to 99, so 100 is the first index out of range.
    EXPECT_THROW(chart.Data(100), std::out_of_range);
}

TEST_F(CFigWaterRecordTest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    // Set before any chart is made or loaded: a record without a line rule takes this value, and
    // the last check of the loop expects it for every version.
    ProgramSettings.DefaultLineKessokuType = 1;
    const CFigWater plain;
    const auto filled = Filled();
    for (const VersionCase& c : Versions) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        const QByteArray bytes = Saved(plain, version);
        // The size is checked on the chart without names, since each name lengthens its slot. The
        // offsets below rest on this layout, so a wrong size ends the test here.
        ASSERT_EQ(bytes.size(), c.size);
        // Seven 16-bit fields, with true stored as FF FF and false as 00 00.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(40, 14)),
                  QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00 00 00"))
            << "four sides drawn, no partner, not shared, no depth figure";
        // Title "孔内水位": its character count, then the code-page bytes.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(54, 10)), QStringLiteral("04 00 8D 45 93 E0 90 85 88 CA"));
        // The field holds the last index and not the count, low byte first: 63 is 99 and 1D is 29.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(116, 2)), c.lastSlot == 99 ? QStringLiteral("63 00") : QStringLiteral("1D 00"));

        const QByteArray full = Saved(*filled, version);
        if (c.lineRule) {
            EXPECT_EQ(TestBytes::ToHex(full.right(8)), QStringLiteral("03 00 02 00 FF FF 01 00"))
                << "month pitch and start, frame range, line rule";
        }
        CFigWater read;
        BinaryReader reader(full);
        read.FileLoad(reader, 0, 2, version);
        // Every byte must be consumed, as whatever follows the record in a sheet is read from this
        // position.
        EXPECT_TRUE(reader.AtEnd());
        // Comparing bytes also works for old versions: what the format cannot hold is missing from
        // both records, although the two charts differ.
        EXPECT_EQ(Saved(read, version), full) << "read back and written again, the same bytes";

        EXPECT_EQ(read.Title, filled->Title);
        EXPECT_EQ(read.Height(), 80.0);
        EXPECT_FALSE(read.WriteWaku(2));
        EXPECT_TRUE(read.IsSharedByT);
        EXPECT_EQ(read.DrawStyle, 1);
        EXPECT_EQ(read.Data(0), QStringLiteral("W-1"));
        EXPECT_EQ(read.Data(29), QStringLiteral("W-30"));
        EXPECT_EQ(read.Data(99), c.lastSlot == 99 ? QStringLiteral("W-100") : QString());
        // Where slot 99 is not stored, the chart keeps its own default colour, 99 % 15 = 9.
        EXPECT_EQ(read.lColor(99), c.lastSlot == 99 ? 14 : 99 % 15);
        EXPECT_EQ(read.LMark(0), c.marks ? 6 : 0);
        EXPECT_EQ(read.LSize, c.marks ? 1.25 : 0.5);
        EXPECT_EQ(read.DrawG2, c.marks);
        EXPECT_EQ(read.LColorG2, c.marks ? 9 : 0);
        EXPECT_FALSE(read.AutoDataYMax);
        EXPECT_EQ(read.DataYMax, 120.0);
        EXPECT_EQ(read.DataYMin, 80.0);
        EXPECT_TRUE(read.DrawG1);
        EXPECT_EQ(read.LPitchG2, c.monthPitch ? 3 : 1);
        EXPECT_EQ(read.LStartG2, c.monthPitch ? 2 : 1);
        EXPECT_EQ(read.PBLnDrawFrameRange, c.frameRange);
        // Older records take the program's line rule, here "break".
        EXPECT_EQ(read.LineKessokuType, 1);
    }
}

TEST_F(CFigWaterRecordTest, TemplatesLeaveTheNamesOutAndKeepTheLooks)
{
    const auto filled = Filled();
    CFigWater read;
    // The same mode goes to the save and the load, so the test covers the pair and not which of
    // the two drops the names.
    BinaryReader reader(Saved(*filled, QStringLiteral("7.03.000"), 1));
    read.FileLoad(reader, 1, 2, QStringLiteral("7.03.000"));
    EXPECT_TRUE(read.Data(0).isEmpty());
    EXPECT_TRUE(read.Data(99).isEmpty());
    EXPECT_EQ(read.LMark(0), 6);
    EXPECT_EQ(read.lColor(99), 14);
}

TEST_F(CFigWaterRecordTest, APartnerIsWrittenWithItsRecordOrLeftOutWhereTheFormatLacksIt)
{
    CFigWater host;
    auto partner = std::make_unique<CFigWater>();
    partner->SetData(0, QStringLiteral("W-2"));
    host.SetFigShare(std::move(partner));
    // Set after the partner is in place, to show that later changes of the host's box reach it
    // too.
    host.SetHeight(70.0);
    EXPECT_EQ(host.FigShare()->Height(), 70.0) << "the partner takes the box";
    EXPECT_TRUE(host.FigShare()->IsShared());
    EXPECT_FALSE(host.FigShare()->WriteWaku(0));

    const QByteArray bytes = Saved(host, QStringLiteral("7.03.000"));
    // With a partner, its type code follows the flag directly and the remaining fields move back,
    // so the later fixed offsets no longer apply.
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(48, 4)), QStringLiteral("FF FF 00 00")) << "flag, then type 0";
    CFigWater read;
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_NE(read.FigShare(), nullptr);
    EXPECT_EQ(static_cast<CFigWater*>(read.FigShare())->Data(0), QStringLiteral("W-2"));

    CFigWater old;
    old.SetFigShare(std::make_unique<RegressionStandIn>());
    for (const char* version : {"1.10.000", "2.00.000"}) {
        const QByteArray written = Saved(old, QString::fromLatin1(version));
        // Comparing versions as text gives the right order because each part has the same number
        // of digits.
        const bool held = QLatin1String(version) >= QLatin1String("2.00.000");
        EXPECT_EQ(TestBytes::ToHex(written.mid(48, 2)), held ? QStringLiteral("FF FF") : QStringLiteral("00 00"))
            << version;
    }
}

TEST_F(CFigWaterRecordTest, ADamagedRecordIsRefusedAndTheChartKeptAsItWas)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray good = Saved(*Filled(), version);
    // Loads bytes that must be refused into a chart with a name in slot 0. A load that assigned
    // members while reading would already have replaced that name when it failed at a later byte,
    // so values may reach the chart only after the whole record has passed.
    const auto check = [&](const QByteArray& bytes, const char* what) {
        CFigWater chart;
        chart.SetData(0, QStringLiteral("kept"));
        BinaryReader reader(bytes);
        EXPECT_THROW(chart.FileLoad(reader, 0, 2, version), DataFileError) << what;
        EXPECT_EQ(chart.Data(0), QStringLiteral("kept")) << what;
        EXPECT_EQ(chart.Title, QStringLiteral("孔内水位")) << what;
    };
    // The cuts fall before the first byte, inside the box, after the flags, in the middle of the
    // last slot index at 116, among the slots and one byte before the end.
    for (int length : {0, 30, 52, 117, 500, int(good.size()) - 1})
        check(good.left(length), "truncated");

    QByteArray unknown = Saved(CFigWater(), version);
    // Turns "no partner" into a partner of type 7, for which no figure can be made.
    unknown.replace(48, 4, TestBytes::FromHex("FF FF 07 00"));
    CFigWater chart;
    BinaryReader reader(unknown);
    // Caught by hand instead of with EXPECT_THROW because the message must name the type found.
    try {
        chart.FileLoad(reader, 0, 2, version);
        ADD_FAILURE() << "an unknown partner type was read on";
    } catch (const DataFileError& error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("図形の種類 7"))) << error.Message().toStdString();
    }

    QByteArray tooMany = Saved(CFigWater(), version);
    tooMany.replace(116, 2, TestBytes::FromHex("C7 00")); // 199: more slots than any writer kept
    check(tooMany, "slot count");
    check(TestBytes::FromHex("00 11 22 33 44 55 66 77"), "garbage");
}

TEST_F(CFigWaterRecordTest, SlotsBeyondTheDrawnHundredAreReadPast)
{
    QByteArray bytes = Saved(*Filled(), QStringLiteral("7.03.000"));
    // After slot 99: mark size 8, scale block 87, month lines 8 + 4, frame range and line rule 2 + 2.
    bytes.insert(bytes.size() - 111, QByteArray(50 * 10, '\0'));
    // 95 hex is 149, that is 150 slots: the 100 written plus the 50 empty ones of ten zero bytes
    // just inserted.
    bytes.replace(116, 2, TestBytes::FromHex("95 00")); // last index 149
    CFigWater read;
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(read.Data(99), QStringLiteral("W-100"));
    // The mark size is the first field after the slots, so its value shows that the reader skipped
    // exactly the extra 50.
    EXPECT_EQ(read.LSize, 1.25);
    EXPECT_EQ(read.LineKessokuType, 1);
}

TEST_F(CFigWaterRecordTest, ACopyIsIndependentAndAMoveTakesThePartnerAlong)
{
    auto chart = Filled();
    chart->SiHeight = 10.0;
    chart->SetFigShare(std::make_unique<CFigWater>());
    const auto copy = chart->Copy();
    const auto& water = static_cast<const CFigWater&>(*copy);
    // Equal bytes cover all stored fields and the partner at once. SiHeight is not among them: it
    // is 10 in the original and 0 in the copy.
    EXPECT_EQ(Saved(water, QStringLiteral("7.03.000")), Saved(*chart, QStringLiteral("7.03.000")));
    EXPECT_TRUE(water.IsSharedByT);
    EXPECT_EQ(water.SiHeight, 0.0) << "set by the host before each draw";
    ASSERT_NE(water.FigShare(), nullptr);
    EXPECT_NE(water.FigShare(), chart->FigShare());
    // Changed after copying, so a font shared between the two would show up in the copy.
    chart->TiFont.Size = 9.0;
    EXPECT_EQ(water.TiFont.Size, 5.0);

    // The bottom goes from 12.5 to 9.5. The partner must be shifted once with its host, not left
    // behind or moved twice.
    chart->Move(5.0, -3.0);
    EXPECT_EQ(chart->Left(), 5.0);
    EXPECT_EQ(chart->Bottom(), 9.5);
    EXPECT_EQ(chart->FigShare()->Left(), 5.0) << "the partner stays in its host's frame";
    EXPECT_EQ(chart->FigShare()->Bottom(), 9.5);
}

TEST_F(CFigWaterRecordTest, ABoxNoDialogGivesIsRefusedAndTheChartKeptAsItWas)
{
    struct Case {
        const char* what;
        double height;
        double width;
        bool refused;
    };
    // The refused sizes are far outside any sheet, while the last case must still load, so a limit
    // set too tight fails as well. NaN needs its own case: comparisons such as less or greater are
    // false for it, so a check that merely looks for values outside a range lets it through.
    const Case cases[] = {
        {"ten kilometres tall", 1e7, 400.0, true},
        {"height of no number", std::nan(""), 400.0, true},
        {"no height", 0.0, 400.0, true},
        {"wider than any graph", 80.0, 5e228, true},
        {"tallest row", 999.9, 3000.0, false},
    };
    for (const Case& c : cases) {
        CFigWater hostile;
        hostile.SetHeight(c.height);
        hostile.SetWidth(c.width);
        // Setters and FileSave take the bad box as it is; the refusal belongs to FileLoad.
        BinaryReader reader(Saved(hostile, QStringLiteral("7.03.000")));
        CFigWater read;
        read.Title = QStringLiteral("kept");
        if (c.refused) {
            EXPECT_THROW(read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << c.what;
            EXPECT_EQ(read.Title, QStringLiteral("kept")) << c.what;
            EXPECT_EQ(read.Height(), CFigWater().Height()) << c.what;
        } else {
            EXPECT_NO_THROW(read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"))) << c.what;
            EXPECT_EQ(read.Height(), c.height) << c.what;
        }
    }
}

TEST_F(CFigWaterRecordTest, TheDataPeriodSpansTheFoundInstruments)
{
    CFigWater chart;
    double start = 0.0;
    double end = 0.0;
    // A name that matches no instrument adds nothing, and with no other slot filled both ends stay
    // NoDate.
    chart.SetData(0, QStringLiteral("none"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);

    AddWater(QStringLiteral("W-1"), {{5.0, 2.0}}, 1);
    chart.SetData(1, QStringLiteral("W-1"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 5.0);
    // 1/24 has no exact binary value, hence the tolerance.
    EXPECT_NEAR(end, Day0 + 5.0 + 1.0 / 24.0, 1e-9) << "one reading spans one hour";

    AddWater(QStringLiteral("W-2"), {{2.0, 2.0}, {40.0, 3.0}});
    // Slot 0 still names nothing and slots 2 to 6 are empty, so the search must go on past both.
    // The earliest start, day 2, and the latest end, day 40, now both come from this instrument.
    chart.SetData(7, QStringLiteral("W-2"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 2.0);
    EXPECT_EQ(end, Day0 + 40.0);
}

} // namespace
