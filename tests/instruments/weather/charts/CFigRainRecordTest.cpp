// The rain chart's figure record at every version gate, the QZ signature,
// templates, partners, copies, and the refusal of a damaged record.
#include "WeatherChartTestSupport.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"

namespace {

// Saves rain charts to bytes and loads them back, comparing record sizes, raw bytes at fixed
// offsets and members, so that the layout is checked apart from the round trip. Saved and Load
// wrap FileSave and FileLoad, and Filled supplies a chart whose values make a lost field visible.
// The Gates table takes the main test through the format versions, and the later tests build on
// offsets from the same layout. Load bytes with the version they were saved with: together with
// the draw signature it decides which optional fields are read.
class CFigRainRecordTest : public WeatherChartTest {
protected:
    // Mode 0 writes the whole record; mode 1, used by the template test, writes the gauge name and
    // the undrawn dates as empty.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }
    static void Load(CFigRain& chart, const QByteArray& bytes, const QString& version, int16_t mode = 0)
    {
        BinaryReader reader(bytes);
        chart.FileLoad(reader, mode, 2, version);
        EXPECT_TRUE(reader.AtEnd()) << version.toStdString();
    }

    // A chart with every member away from its default.
    static std::unique_ptr<CFigRain> Filled()
    {
        // A member added to the record needs a value here that differs from its default. Otherwise
        // a field that is never written still compares equal, because the loaded chart starts from
        // the same default.
        auto chart = std::make_unique<CFigRain>();
        chart->SetBottom(-40.0);
        chart->SetHeight(35.0);
        chart->SetColor(3);
        chart->SetWriteWaku(1, false);
        chart->SetfileName(QStringLiteral("R-1"));
        chart->Title = QStringLiteral("日雨量");
        chart->TiFont.Direction = 0;
        chart->DrawStyle = 2;
        chart->LStyle = 1;
        chart->LThick = 3;
        chart->lColor = 4;
        chart->HStyle = 5;
        chart->AutoDataYMax = false;
        chart->AutoMePitch = false;
        chart->DataYMax = 200.0;
        chart->MePitch = 40.0;
        chart->MeFont.Size = 2.5;
        chart->DrawJKRain = true;
        chart->Alpha = 0.8;
        chart->RDays = 14.0;
        chart->LStyleJK = 2;
        chart->LThickJK = 5;
        chart->LColorJK = 12;
        chart->DrawG1 = true;
        chart->LColorG1 = 7;
        chart->DrawMonthLine = true;
        chart->LStyleMonthLine = 3;
        chart->LThickMonthLine = 3;
        chart->LColorMonthLine = 6;
        chart->PracticalFormulaType = 1;
        chart->BarWidthUserCheck = true;
        chart->BarWidthUser = 0.5;
        chart->DrawFigFromDateStd = 0;
        ColDate undrawn;
        undrawn.Add(ChartRecordingView::Day0 + 3.0);
        chart->SetLstDateUndraw(std::move(undrawn));
        chart->CanDrawRainfallNumber = false;
        chart->HighBorderRainfall = 50.0;
        chart->RainfallFont.Size = 2.0;
        chart->LPitchG2 = 3;
        chart->LStartG2 = 4;
        chart->PBLnDrawFrameRange = true;
        return chart;
    }
};

// One row per version, with the optional blocks it opens. For a new chart these add 10 bytes for
// month lines and formula type, 10 for the bar width, 8 for the plot dates with an empty list, 35
// for the labels, 4 for the month pitch and 2 for the frame range: 200 + 10 + 10 + 8 + 35 + 4 + 2
// = 269.
struct Gate {
    const char* version;
    int size;         // bytes of a new chart's record
    bool monthLines;  // with the formula type
    bool barWidth;
    bool plotDates;
    bool labels;
    bool monthPitch;
    bool frameRange;
};

// Up to the line groups 200 bytes: box 40, sides 8, partner flag 2, shared 2,
// name 2, title 8, title font 25, styles and flags 18, scale 16 + 22 + 25,
// effective rain 18, line groups 14.
const Gate Gates[] = {
    {"1.10.000", 200, false, false, false, false, false, false},
    {"1.12.000", 210, true, false, false, false, false, false},
    {"1.50.000", 200, false, false, false, false, false, false},
    {"2.00.000", 210, true, false, false, false, false, false},
    {"2.30.001", 210, true, false, false, false, false, false},
    {"2.30.002", 220, true, true, false, false, false, false},
    {"4.00.005", 228, true, true, true, false, false, false},
    {"4.90.000", 263, true, true, true, true, false, false},
    {"6.90.000", 267, true, true, true, true, true, false},
    {"6.90.002", 269, true, true, true, true, true, true},
    {"7.03.000", 269, true, true, true, true, true, true},
};

// Reading back alone would miss a field that writer and reader misplace in the same way, so fixed
// bytes are compared as well.
TEST_F(CFigRainRecordTest, EveryVersionGateWritesItsFieldsAndReadsThemBack)
{
    const CFigRain plain;
    const auto filled = Filled();
    for (const Gate& g : Gates) {
        SCOPED_TRACE(g.version);
        const QString version = QString::fromLatin1(g.version);
        const QByteArray bytes = Saved(plain, version);
        ASSERT_EQ(bytes.size(), g.size);
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(40, 22)),
                  QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00 00 00 03 00 8D 7E 90 85 97 CA"))
            << "four sides, no partner, not shared, no name, the title 降水量";
        // 40 + 8 + 2 + 2 + 2 + 8 + 25 = 87 is the first byte after the title font, and 87 + 18 +
        // 16 + 22 + 25 = 168 is where the effective rain starts.
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(87, 18)),
                  QStringLiteral("00 00 00 00 00 00 09 00 04 00 FF FF FF FF FF FF FF FF"))
            << "draw style, pattern, thickness, colour 9, hatch 4, four automatic flags";
        EXPECT_EQ(TestBytes::ToHex(bytes.mid(168, 2)), QStringLiteral("00 00")) << "no effective-rainfall line";

        const QByteArray full = Saved(*filled, version);
        if (g.frameRange) {
            EXPECT_EQ(TestBytes::ToHex(full.right(6)), QStringLiteral("03 00 04 00 FF FF"));
        }
        // The month-line gate does not simply open at one version: 1.12.000 has the block,
        // 1.50.000 lacks it and 2.00.000 has it again. The name R-1 moves the block from offset
        // 200 to 203.
        if (g.monthLines) {
            EXPECT_EQ(TestBytes::ToHex(full.mid(203, 10)), QStringLiteral("FF FF 03 00 03 00 06 00 01 00"))
                << "after the 3-character name: month lines, then the formula type";
        }
        CFigRain read;
        Load(read, full, version);
        EXPECT_EQ(Saved(read, version), full) << "read back and written again, the same bytes";

        EXPECT_EQ(read.fileName(), QStringLiteral("R-1"));
        EXPECT_EQ(read.Title, QStringLiteral("日雨量"));
        EXPECT_EQ(read.Height(), 35.0);
        EXPECT_FALSE(read.WriteWaku(1));
        EXPECT_EQ(read.HStyle, 5);
        EXPECT_EQ(read.DataYMax, 200.0);
        EXPECT_EQ(read.MeFont.Size, 2.5);
        EXPECT_EQ(read.Alpha, 0.8);
        EXPECT_EQ(read.RDays, 14.0);
        EXPECT_EQ(read.LColorJK, 12);
        EXPECT_EQ(read.LColorG1, 7);
        // Where a gate is closed the filled value was not written, so the member must hold a new
        // chart's default, such as bar width 1.0 in place of 0.5.
        EXPECT_EQ(read.DrawMonthLine, g.monthLines);
        EXPECT_EQ(read.LColorMonthLine, g.monthLines ? 6 : 0);
        EXPECT_EQ(read.PracticalFormulaType, g.monthLines ? 1 : 0);
        EXPECT_EQ(read.BarWidthUserCheck, g.barWidth);
        EXPECT_EQ(read.BarWidthUser, g.barWidth ? 0.5 : 1.0);
        EXPECT_EQ(read.DrawFigFromDateStd, g.plotDates ? 0 : 1);
        EXPECT_EQ(read.LstDateUndraw().count(), g.plotDates ? 1 : 0);
        // Sheets from before the value labels keep showing none.
        EXPECT_FALSE(read.CanDrawRainfallNumber);
        EXPECT_EQ(read.HighBorderRainfall, g.labels ? 50.0 : 80.0);
        EXPECT_EQ(read.RainfallFont.Size, g.labels ? 2.0 : 3.0);
        EXPECT_EQ(read.LPitchG2, g.monthPitch ? 3 : 1);
        EXPECT_EQ(read.LStartG2, g.monthPitch ? 4 : 1);
        EXPECT_EQ(read.PBLnDrawFrameRange, g.frameRange);
    }

    // The filled chart has its labels off, so the loop cannot tell a stored off from one set on
    // loading. A new chart, with labels on, separates the two.
    CFigRain labelled;
    Load(labelled, Saved(plain, QStringLiteral("4.90.000")), QStringLiteral("4.90.000"));
    EXPECT_TRUE(labelled.CanDrawRainfallNumber);
    CFigRain older;
    Load(older, Saved(plain, QStringLiteral("4.00.005")), QStringLiteral("4.00.005"));
    EXPECT_FALSE(older.CanDrawRainfallNumber) << "labels off for an older sheet, on for a new chart";
}

TEST_F(CFigRainRecordTest, TheQzSignatureBringsTheMonthLinesButNotTheFormulaType)
{
    const auto filled = Filled();
    // An old record with the month lines that QZ sheets hold whatever their version.
    QByteArray qz = Saved(*filled, QStringLiteral("1.50.000"));
    ASSERT_EQ(qz.size(), 203);
    // The 8 bytes of month lines without the 2 of the formula type. A reader that expected the
    // type too would run past the end, and one that ignored the signature would leave 8 bytes
    // unread.
    qz.append(TestBytes::FromHex("FF FF 03 00 03 00 06 00"));
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    CFigRain read;
    Load(read, qz, QStringLiteral("1.50.000"));
    EXPECT_TRUE(read.DrawMonthLine);
    EXPECT_EQ(read.LColorMonthLine, 6);
    EXPECT_EQ(read.PracticalFormulaType, 0);

    // The signature is still set here and must not suppress the formula type in a version that
    // stores it.
    CFigRain full;
    Load(full, Saved(*filled, QStringLiteral("1.12.000")), QStringLiteral("1.12.000"));
    EXPECT_EQ(full.PracticalFormulaType, 1);
}

TEST_F(CFigRainRecordTest, TemplatesLeaveOutTheGaugeAndTheUndrawnDates)
{
    const auto filled = Filled();
    const QByteArray bytes = Saved(*filled, QStringLiteral("7.03.000"), 1);
    // The name's length and the date count stay in the record as zeros, so the fields after them
    // are found in the same way in both modes.
    EXPECT_EQ(bytes.size(), Saved(*filled, QStringLiteral("7.03.000")).size() - 3 - 8)
        << "no name (3 characters) and a date count of 0 with no date";
    CFigRain read;
    Load(read, bytes, QStringLiteral("7.03.000"), 1);
    EXPECT_TRUE(read.fileName().isEmpty());
    EXPECT_EQ(read.LstDateUndraw().count(), 0);
    EXPECT_EQ(read.Title, QStringLiteral("日雨量"));
    EXPECT_EQ(read.HighBorderRainfall, 50.0);
    EXPECT_TRUE(read.BarWidthUserCheck);
}

// A figure of a type that sheets before "2.00.000" cannot hold.
class RegressionStandIn final : public CFigure {
public:
    int16_t FigType() const override { return 22; }
};

TEST_F(CFigRainRecordTest, APartnerIsWrittenWithItsRecordOrLeftOutWhereTheFormatLacksIt)
{
    CFigRain host;
    auto partner = std::make_unique<CFigRain>();
    partner->SetfileName(QStringLiteral("R-2"));
    host.SetFigShare(std::move(partner));
    const QByteArray bytes = Saved(host, QStringLiteral("7.03.000"));
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(48, 4)), QStringLiteral("FF FF 0B 00")) << "flag, then type 11";
    CFigRain read;
    Load(read, bytes, QStringLiteral("7.03.000"));
    ASSERT_NE(read.FigShare(), nullptr);
    EXPECT_EQ(static_cast<CFigRain*>(read.FigShare())->fileName(), QStringLiteral("R-2"));
    EXPECT_TRUE(read.FigShare()->IsShared());

    CFigRain old;
    old.SetFigShare(std::make_unique<RegressionStandIn>());
    // The partner is dropped without an error, and Load reaching the end shows that no part of it
    // was left in the bytes.
    const QByteArray older = Saved(old, QStringLiteral("1.12.000"));
    EXPECT_EQ(TestBytes::ToHex(older.mid(48, 2)), QStringLiteral("00 00"));
    CFigRain withoutPartner;
    Load(withoutPartner, older, QStringLiteral("1.12.000"));
    EXPECT_EQ(withoutPartner.FigShare(), nullptr);
}

TEST_F(CFigRainRecordTest, ADamagedRecordIsRefusedAndTheChartKeptAsItWas)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray good = Saved(*Filled(), version);
    // Loads into a chart with a name of its own. The cut copies hold R-1 and 日雨量, so a load that
    // assigned members before it failed would show in the name or the title.
    const auto refused = [&](const QByteArray& bytes, const char* what) {
        CFigRain chart;
        chart.SetfileName(QStringLiteral("kept"));
        BinaryReader reader(bytes);
        try {
            chart.FileLoad(reader, 0, 2, version);
            ADD_FAILURE() << what << ": read on";
        } catch (const DataFileError& error) {
            EXPECT_FALSE(error.Message().isEmpty()) << what;
        }
        EXPECT_EQ(chart.fileName(), QStringLiteral("kept")) << what;
        EXPECT_EQ(chart.Title, QStringLiteral("降水量")) << what;
    };
    // The cuts fall inside the sides (47), the title (60), the line groups (199), the four bytes
    // before the date count (224) and the label font (262), and one byte short of the end; the
    // full record has 280 bytes.
    for (int length : {0, 47, 60, 199, 224, 262, int(good.size()) - 1})
        refused(good.left(length), "truncated");
    refused(TestBytes::FromHex("00 11 22 33 44 55 66 77"), "garbage");

    // A partner type no figure exists for: the record cannot be followed further.
    QByteArray unknownPartner = Saved(CFigRain(), version);
    // A type is stored only behind a set flag, so two bytes become four and the rest of the record
    // moves back by two.
    unknownPartner.replace(48, 2, TestBytes::FromHex("FF FF 07 00")); // flag and type in place of the flag
    refused(unknownPartner, "partner type 7");

    // The undrawn-date count of the filled chart (1) at offset 227 after its
    // 3-character name: a count beyond what the file holds, and huge ones.
    for (const char* count : {"02 00 00 00", "FF FF FF 7F", "FF FF FF FF"}) {
        // 227 is 203 plus 10 for month lines and formula type, 10 for the bar width and 4 for the
        // field ahead of the count. A count of 2 claims 16 bytes of dates where 8 are stored; FF
        // FF FF 7F is 2147483647, and FF FF FF FF is -1 as a signed number.
        QByteArray dates = good;
        ASSERT_EQ(TestBytes::ToHex(dates.mid(227, 4)), QStringLiteral("01 00 00 00"));
        dates.replace(227, 4, TestBytes::FromHex(count));
        refused(dates, count);
    }

    // A damaged copy may still form a valid record, so either outcome passes. An exception of
    // another type is not caught here and fails the test.
    TestBytes::ForEachDamagedCopy(good, 300, [&](const QByteArray& bytes) {
        CFigRain chart;
        BinaryReader reader(bytes);
        try {
            chart.FileLoad(reader, 0, 2, version);
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigRainRecordTest, ACopyHasEveryFieldAndItsOwnFontsDatesAndPartner)
{
    auto chart = Filled();
    chart->SetFigShare(std::make_unique<CFigRain>());
    const auto copy = chart->Copy();
    const auto& rain = static_cast<const CFigRain&>(*copy);
    EXPECT_EQ(Saved(rain, QStringLiteral("7.03.000")), Saved(*chart, QStringLiteral("7.03.000")));
    ASSERT_NE(rain.FigShare(), nullptr);
    EXPECT_NE(rain.FigShare(), chart->FigShare());
    EXPECT_TRUE(rain.FigShare()->IsShared());
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_FALSE(rain.FigShare()->WriteWaku(side));
    EXPECT_EQ(rain.FigShare()->Height(), 35.0);

    // Changes to the original must not reach the copy, which keeps the label size 2.0 and the one
    // date from Filled; 5.0 is the title size that Filled leaves at its default.
    chart->RainfallFont.Size = 9.0;
    chart->TiFont.Size = 9.0;
    ColDate other;
    chart->SetLstDateUndraw(std::move(other));
    EXPECT_EQ(rain.RainfallFont.Size, 2.0);
    EXPECT_EQ(rain.TiFont.Size, 5.0);
    EXPECT_EQ(rain.LstDateUndraw().count(), 1);
}

} // namespace
