// The snow depth and snow melt charts' figure records at every version gate
// and in template mode, copy and partner, the data period, and the refusal of
// a damaged record.
#include "WeatherChartTestSupport.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/ProgramSettings.h"

namespace {

// Checks the binary records of the snow depth and snow melt charts by writing a chart, reading the
// bytes into a fresh one and comparing the two. Filled builds the chart, Saved turns it into bytes
// for one file version and mode, and Read loads them and requires that they are used up to the
// last byte. A table of versions tells which optional blocks a record holds and so how long it is.
// Several tests look at fixed byte offsets and therefore depend on the order in which the fields
// are written.
class CFigSnowRecordTest : public WeatherChartSiteTest {
protected:
    // Writes the bare record without a file header, so offsets in the tests count from the chart's
    // first byte. Mode 0 is an ordinary save, mode 1 a template.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // Every field away from its default.
    template <class Chart>
    static std::unique_ptr<Chart> Filled()
    {
        auto chart = std::make_unique<Chart>();
        chart->SetBottom(12.5);
        chart->SetHeight(80.0);
        chart->SetColor(3);
        chart->SetWriteWaku(2, false);
        chart->SetfileName(QStringLiteral("S-1"));
        // Three characters, like the default title, so the filled record grows only by the gauge
        // name's 3 bytes and 8 for each date: 198 + 3 + 16 = 217 for snow depth at 7.03.000.
        chart->Title = QStringLiteral("積雪深");
        chart->TiFont.Direction = 0;
        chart->DrawStyle = 1;
        chart->LStyle = 2;
        chart->LThick = 3;
        chart->lColor = 12;
        chart->HStyle = 5;
        chart->AutoDataYMax = false;
        chart->DataYMax = 150.0;
        chart->MePitch = 25.0;
        chart->MeFont.Size = 2.5;
        chart->DrawG1 = true;
        chart->LColorG1 = 7;
        chart->DrawMonthLine = true;
        chart->LStyleMonthLine = 1;
        chart->LThickMonthLine = 5;
        chart->LColorMonthLine = 4;
        chart->DrawFigFromDateStd = 0;
        ColDate undrawn;
        undrawn.Add(ChartRecordingView::Day0 + 3.0);
        undrawn.Add(ChartRecordingView::Day0 + 9.0);
        chart->SetLstDateUndraw(std::move(undrawn));
        chart->LPitchG2 = 3;
        chart->LStartG2 = 2;
        chart->LineKessokuType = 1;
        return chart;
    }

    template <class Chart>
    static std::unique_ptr<Chart> Read(const QByteArray& bytes, const QString& version, int16_t mode = 0,
                                       int16_t fversion = 2)
    {
        auto chart = std::make_unique<Chart>();
        BinaryReader reader(bytes);
        chart->FileLoad(reader, mode, fversion, version);
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot
        // stand in a function that returns the chart.
        EXPECT_TRUE(reader.AtEnd()) << "the next record follows at once";
        return chart;
    }
};

struct VersionCase {
    const char* version;
    int snowSize; // bytes of the default chart's record
    int meltSize;
    bool monthLines;
    // Covers the plot-date flag as well as the date list, since both depend on the same version
    // gate.
    bool undrawn;
    bool monthPitch;
    bool lineRule;
};

// Box 40, sides 8, partner flag 2, shared 2, gauge name 2, title 8, title font
// 25, styles 10, scale 71, grid 8; then month lines 8, plot-date flag and
// undrawn dates 4 + 4 + 8 each, month pitch 4 and, for snow depth, the line rule 2.
const VersionCase Versions[] = {
    {"7.03.000", 198, 196, true, true, true, true},
    {"7.00.003", 198, 196, true, true, true, true},
    {"7.00.002", 196, 196, true, true, true, false},
    {"6.90.000", 196, 196, true, true, true, false},
    {"6.00.000", 192, 192, true, true, false, false},
    {"4.00.005", 192, 192, true, true, false, false},
    {"4.00.004", 184, 184, true, false, false, false},
    {"2.00.000", 184, 184, true, false, false, false},
    {"1.12.000", 184, 184, true, false, false, false},
    {"1.11.000", 176, 176, false, false, false, false},
};

// Each version is run with a default chart for the exact length and a filled one for the round
// trip. The pairs 7.00.003 and 7.00.002, and 4.00.005 and 4.00.004, stand directly on either side
// of a gate, so a limit moved by one step shows as a wrong size.
TEST_F(CFigSnowRecordTest, EveryVersionGateWritesItsRowsAndReadsThemBack)
{
    ProgramSettings.DefaultLineKessokuType = 1;
    for (const VersionCase& c : Versions) {
        SCOPED_TRACE(c.version);
        const QString version = QString::fromLatin1(c.version);
        const QByteArray snow = Saved(CFigSnow(), version);
        ASSERT_EQ(snow.size(), c.snowSize);
        ASSERT_EQ(Saved(CFigMeltSnow(), version).size(), c.meltSize);
        // Offset 40 skips the box. The title's length 03 00 counts characters and not bytes, as
        // six bytes of Shift JIS text follow it.
        EXPECT_EQ(TestBytes::ToHex(snow.mid(40, 22)),
                  QStringLiteral("FF FF FF FF FF FF FF FF 00 00 00 00 00 00 03 00 90 CF 90 E1 97 CA"))
            << "four sides, no partner, not shared, no gauge, title 積雪量";

        const auto filled = Filled<CFigSnow>();
        const QByteArray full = Saved(*filled, version);
        const auto read = Read<CFigSnow>(full, version);
        // Equal bytes cannot reveal a field that is never written, so the values are checked one
        // by one as well.
        EXPECT_EQ(Saved(*read, version), full) << "read back and written again, the same bytes";
        EXPECT_EQ(read->fileName(), QStringLiteral("S-1"));
        EXPECT_EQ(read->Title, QStringLiteral("積雪深"));
        EXPECT_EQ(read->Height(), 80.0);
        EXPECT_FALSE(read->WriteWaku(2));
        EXPECT_EQ(read->TiFont.Direction, 0);
        EXPECT_EQ(read->DrawStyle, 1);
        EXPECT_EQ(read->HStyle, 5);
        EXPECT_EQ(read->lColor, 12);
        EXPECT_FALSE(read->AutoDataYMax);
        EXPECT_EQ(read->DataYMax, 150.0);
        EXPECT_EQ(read->MeFont.Size, 2.5);
        EXPECT_EQ(read->LColorG1, 7);
        EXPECT_EQ(read->DrawMonthLine, c.monthLines);
        EXPECT_EQ(read->LThickMonthLine, c.monthLines ? 5 : 0);
        EXPECT_EQ(read->LColorMonthLine, c.monthLines ? 4 : 0);
        EXPECT_EQ(read->DrawFigFromDateStd, c.undrawn ? 0 : 1);
        EXPECT_EQ(read->LstDateUndraw().count(), c.undrawn ? 2 : 0);
        EXPECT_EQ(read->LPitchG2, c.monthPitch ? 3 : 1);
        EXPECT_EQ(read->LStartG2, c.monthPitch ? 2 : 1);
        // Older records take the program's line rule, here "break"; the record's own is 1 too.
        EXPECT_EQ(read->LineKessokuType, 1);

        const auto melt = Filled<CFigMeltSnow>();
        const QByteArray meltBytes = Saved(*melt, version);
        // Both charts carry the same name, title and dates, so the line rule alone makes the
        // difference: 217 against 215 bytes at 7.00.003.
        ASSERT_EQ(meltBytes.size(), full.size() - (c.lineRule ? 2 : 0)) << "the melt record has no line rule";
        const auto meltRead = Read<CFigMeltSnow>(meltBytes, version);
        EXPECT_EQ(Saved(*meltRead, version), meltBytes);
        EXPECT_EQ(meltRead->LstDateUndraw().count(), c.undrawn ? 2 : 0);
    }
}

TEST_F(CFigSnowRecordTest, TheRecordEndsWithThePlotDateRowsMonthPitchAndLineRule)
{
    const auto chart = Filled<CFigSnow>();
    const QByteArray bytes = Saved(*chart, QStringLiteral("7.03.000"));
    // Plot-date flag 0, two undrawn dates, month pitch 3 and start 2, line rule 1.
    BinaryWriter tail;
    // The expected tail is 4 + 4 + 16 + 6 = 30 bytes. Comparing from the end of the record keeps
    // the check independent of the length of the name and title.
    tail.WriteInt32(0);
    tail.WriteInt32(2);
    tail.WriteDouble(ChartRecordingView::Day0 + 3.0);
    tail.WriteDouble(ChartRecordingView::Day0 + 9.0);
    tail.WriteInt16(3);
    tail.WriteInt16(2);
    tail.WriteInt16(1);
    const QByteArray expected = tail.TakeData();
    EXPECT_EQ(TestBytes::ToHex(bytes.right(expected.size())), TestBytes::ToHex(expected));
    // The month lines stand before them: drawn, dot, thick, colour 4.
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(bytes.size() - expected.size() - 8, 8)),
              QStringLiteral("FF FF 01 00 05 00 04 00"));
    const QByteArray melt = Saved(*Filled<CFigMeltSnow>(), QStringLiteral("7.03.000"));
    EXPECT_EQ(TestBytes::ToHex(melt.right(expected.size() - 2)), TestBytes::ToHex(expected.left(expected.size() - 2)));
}

TEST_F(CFigSnowRecordTest, MonthLinesOfAnOldRecordAreReadUnderTheQzSignatureOnly)
{
    const auto chart = Filled<CFigSnow>();
    const QString between = QStringLiteral("1.50.000");
    const QByteArray plain = Saved(*chart, between);
    EXPECT_FALSE(Read<CFigSnow>(plain, between)->DrawMonthLine);

    // The signature is module-wide state and no argument of FileLoad, so the order counts: the
    // plain record has to be written and read before this call.
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    // Version 1.12.000 writes the month lines and 1.50.000 does not. Read as 1.50.000, these bytes
    // come out even only if the reader takes the 8 extra ones.
    const QByteArray withLines = Saved(*chart, QStringLiteral("1.12.000"));
    ASSERT_EQ(withLines.size(), plain.size() + 8);
    const auto read = Read<CFigSnow>(withLines, between);
    EXPECT_TRUE(read->DrawMonthLine);
    EXPECT_EQ(read->LColorMonthLine, 4);
}

TEST_F(CFigSnowRecordTest, AFirstVersionSheetDrawsSnowDepthAsBarsAndKeepsTheMeltStyle)
{
    // The sheet's fversion decides here, not the file version: with 1 a saved style 0 is read as
    // 1, with 2 it stays 0.
    auto snow = Filled<CFigSnow>();
    snow->DrawStyle = 0;
    EXPECT_EQ(Read<CFigSnow>(Saved(*snow, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"), 0, 1)->DrawStyle, 1);
    EXPECT_EQ(Read<CFigSnow>(Saved(*snow, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"), 0, 2)->DrawStyle, 0);
    auto melt = Filled<CFigMeltSnow>();
    melt->DrawStyle = 7;
    EXPECT_EQ(Read<CFigMeltSnow>(Saved(*melt, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"), 0, 1)->DrawStyle,
              7);
}

TEST_F(CFigSnowRecordTest, ATemplateNamesNoGaugeAndNoUndrawnDates)
{
    const auto chart = Filled<CFigSnow>();
    const QByteArray bytes = Saved(*chart, QStringLiteral("7.03.000"), 1);
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(52, 2)), QStringLiteral("00 00"));
    const auto read = Read<CFigSnow>(bytes, QStringLiteral("7.03.000"), 1);
    EXPECT_TRUE(read->fileName().isEmpty());
    EXPECT_EQ(read->LstDateUndraw().count(), 0);
    EXPECT_EQ(read->lColor, 12) << "the looks are kept";
    // The month pitch stands behind the undrawn dates, so a 3 also shows that the reader was at
    // the right byte after them.
    EXPECT_EQ(read->LPitchG2, 3);
}

TEST_F(CFigSnowRecordTest, APartnerIsWrittenInsideItsHostAndReadAsItWas)
{
    auto host = Filled<CFigSnow>();
    auto partner = std::make_unique<CFigMeltSnow>();
    partner->SetfileName(QStringLiteral("M-1"));
    // Ownership passes to the host and partner is null from here on. The host's height is already
    // 80, which the partner then takes over.
    host->SetFigShare(std::move(partner));
    EXPECT_EQ(host->FigShare()->Height(), 80.0) << "the partner takes its host's box";
    EXPECT_TRUE(host->FigShare()->IsShared());
    EXPECT_FALSE(host->FigShare()->WriteWaku(0));

    const QByteArray bytes = Saved(*host, QStringLiteral("7.03.000"));
    // With a partner, its type code follows the flag. In a chart without one, the bytes at offset
    // 50 are the shared flag instead.
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(48, 4)), QStringLiteral("FF FF 0D 00")) << "flag, then type 13";
    const auto read = Read<CFigSnow>(bytes, QStringLiteral("7.03.000"));
    ASSERT_NE(read->FigShare(), nullptr);
    ASSERT_EQ(read->FigShare()->FigType(), CFigMeltSnow::TypeCode);
    EXPECT_EQ(static_cast<CFigMeltSnow*>(read->FigShare())->fileName(), QStringLiteral("M-1"));
    EXPECT_TRUE(read->FigShare()->IsShared());
    EXPECT_EQ(Saved(*read, QStringLiteral("7.03.000")), bytes);
}

TEST_F(CFigSnowRecordTest, ACopyIsDeepAndCarriesThePartner)
{
    auto chart = Filled<CFigSnow>();
    chart->SetFigShare(std::make_unique<CFigMeltSnow>());
    const auto copy = chart->Copy();
    ASSERT_EQ(copy->FigType(), CFigSnow::TypeCode);
    EXPECT_EQ(Saved(*copy, QStringLiteral("7.03.000")), Saved(*chart, QStringLiteral("7.03.000")));
    ASSERT_NE(copy->FigShare(), nullptr);
    EXPECT_NE(copy->FigShare(), chart->FigShare());
    chart->TiFont.Size = 9.0;
    ColDate more = chart->LstDateUndraw().Copy();
    more.Add(ChartRecordingView::Day0 + 20.0);
    chart->SetLstDateUndraw(std::move(more));
    const auto& snow = static_cast<const CFigSnow&>(*copy);
    EXPECT_EQ(snow.TiFont.Size, 5.0);
    EXPECT_EQ(snow.LstDateUndraw().count(), 2);

    // The filled chart is a temporary that is destroyed at the end of this statement, so the copy
    // has to stand on its own.
    const auto melt = Filled<CFigMeltSnow>()->Copy();
    EXPECT_EQ(melt->FigType(), CFigMeltSnow::TypeCode);
    EXPECT_EQ(static_cast<const CFigMeltSnow&>(*melt).DrawStyle, 1) << "kept though it draws nothing";
}

TEST_F(CFigSnowRecordTest, ADamagedRecordIsRefusedAndTheChartKeptAsItWas)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray good = Saved(*Filled<CFigSnow>(), version);
    // Gives the error's message, or an empty string when the record loads, so empty means
    // accepted. The chart's name and title both differ from those in the good record; a loader
    // that assigned fields before reading to the end would leave S-1 or 積雪深 behind.
    const auto refused = [&](const QByteArray& bytes) -> QString {
        CFigSnow chart;
        chart.SetfileName(QStringLiteral("kept"));
        BinaryReader reader(bytes);
        try {
            chart.FileLoad(reader, 0, 2, version);
        } catch (const DataFileError& error) {
            EXPECT_EQ(chart.fileName(), QStringLiteral("kept"));
            EXPECT_EQ(chart.Title, QStringLiteral("積雪量"));
            return error.Message();
        }
        return {};
    };
    // Of the 217 bytes, 39 stops inside the box, 50 just after the partner flag, 61 within the
    // title's text, 180 within the month lines, and the last length cuts the line rule in half.
    for (int length : {0, 39, 50, 61, 100, 180, int(good.size()) - 1})
        EXPECT_FALSE(refused(good.left(length)).isEmpty()) << "truncated at " << length;
    EXPECT_FALSE(refused(TestBytes::FromHex("00 11 22 33 44 55 66 77")).isEmpty());

    QByteArray unknown = good;
    // Turns the absent partner into one of type 7: the flag becomes FF FF, and the two bytes that
    // were the shared flag are now read as the type code.
    unknown.replace(48, 4, TestBytes::FromHex("FF FF 07 00"));
    EXPECT_TRUE(refused(unknown).contains(QStringLiteral("図形の種類 7"))) << "a partner type no figure is made for";

    // The undrawn-date count stands 26 bytes from the end.
    QByteArray huge = good;
    // The count of 2 becomes 2147483647 in little-endian order, which at 8 bytes a date claims
    // about 16 GiB.
    huge.replace(good.size() - 26, 4, TestBytes::FromHex("FF FF FF 7F"));
    EXPECT_FALSE(refused(huge).isEmpty()) << "more dates than the file holds";
    QByteArray negative = good;
    // The same field as -1: the count is a signed 32-bit integer, so a check against an upper
    // limit alone would let it pass.
    negative.replace(good.size() - 26, 4, TestBytes::FromHex("FF FF FF FF"));
    EXPECT_FALSE(refused(negative).isEmpty());

    // Nothing else crashes or allocates without bound.
    TestBytes::ForEachDamagedCopy(good, 300, [&](const QByteArray& bytes) {
        CFigSnow chart;
        BinaryReader reader(bytes);
        try {
            chart.FileLoad(reader, 0, 2, version);
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigSnowRecordTest, TheDataPeriodComesFromTheFirstGaugeOfThatNameOfAnyKind)
{
    CFigMeltSnow chart;
    double start = 0.0;
    double end = 0.0;
    chart.SetfileName(QStringLiteral("none"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);

    // The melt gauge is added first, matches the chart's own kind and would give days 10 to 30.
    // The snow depth gauge still wins, so the order of kinds decides.
    AddGauge(MeltKind, QStringLiteral("A"), {{10.0, 1.0}, {30.0, 2.0}});
    AddGauge(SnowKind, QStringLiteral("A"), {{5.0, 1.0}}, 1);
    chart.SetfileName(QStringLiteral("A"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 5.0) << "the snow depth gauge stands before the snow melt one";
    EXPECT_NEAR(end, Day0 + 5.0 + 1.0 / 24.0, 1e-9) << "a single hourly reading spans an hour";

    CFigSnow snow;
    snow.SetfileName(QStringLiteral("D"));
    AddGauge(SnowKind, QStringLiteral("D"), {{7.0, 1.0}});
    snow.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 7.0);
    EXPECT_EQ(end, Day0 + 8.0) << "a single daily reading spans a day";
}

} // namespace
