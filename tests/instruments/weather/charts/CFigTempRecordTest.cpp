// The temperature chart's figure record at every version gate and in template
// mode, its partner, copy and data period, and the refusal of a damaged record.
#include "WeatherChartTestSupport.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/ProgramSettings.h"

namespace {

// Gives the bare record, with no file header in front. Version comes before mode here, the reverse
// of FileSave, so that mode can default to 0; 1 is template mode.
QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
{
    BinaryWriter writer;
    chart.FileSave(writer, mode, version);
    return writer.TakeData();
}

// A chart with every recorded member away from its default.
std::unique_ptr<CFigTemp> Filled()
{
    // ExpectedRecord() repeats these values as literals, so a value changed here must change there
    // too. Neighbouring values differ, such as LStyle 2, LThick 3, lColor 4 and HStyle 5, so that
    // two fields swapped in the file show up in the bytes.
    auto chart = std::make_unique<CFigTemp>();
    chart->SetBottom(12.5);
    chart->SetLeft(3.0);
    chart->SetHeight(40.0);
    chart->SetColor(3);
    chart->SetThick(5);
    chart->SetStyle(2);
    chart->SetWriteWaku(1, false);
    chart->SetIsShared(true);
    chart->SetfileName(QStringLiteral("気温-1"));
    chart->Title = QStringLiteral("日平均気温");
    chart->TiFont.Direction = 0;
    chart->DrawStyle = 1;
    chart->LStyle = 2;
    chart->LThick = 3;
    chart->lColor = 4;
    chart->HStyle = 5;
    chart->AutoDataYMin = false;
    chart->AutoMeSubPitch = false;
    chart->DataYMax = 40.0;
    chart->DataYMin = -20.0;
    chart->MeStyle = 3;
    chart->MePitch = 10.0;
    chart->MeSubStyle = 1;
    chart->MeSubPitch = 2.5;
    chart->MeFontPos = 2;
    chart->MeFont.Size = 2.5;
    chart->DrawG0 = true;
    chart->LStyleG0 = 1;
    chart->LThickG0 = 3;
    chart->LColorG0 = 6;
    chart->DrawG1 = true;
    chart->LStyleG1 = 2;
    chart->LThickG1 = 5;
    chart->LColorG1 = 7;
    chart->DrawMonthLine = true;
    chart->LStyleMonthLine = 3;
    chart->LThickMonthLine = 3;
    chart->LColorMonthLine = 8;
    // A new chart has 1 here, so 0 tells a value read from the record apart from one never
    // touched.
    chart->DrawFigFromDateStd = 0;
    ColDate undrawn;
    undrawn.Add(45400.5);
    undrawn.Add(45410.0);
    chart->SetLstDateUndraw(std::move(undrawn));
    chart->LPitchG2 = 3;
    chart->LStartG2 = 2;
    chart->LineKessokuType = 1;
    return chart;
}

// The record of Filled() as the field table lays it out, written here field
// by field with the file primitives.
QByteArray ExpectedRecord(const CFigTemp& c, const QString& version, int16_t mode)
{
    // Bottom, left, width and height. Filled() does not set the width, so it stands at the new
    // chart's 100.
    BinaryWriter w;
    for (double v : {12.5, 3.0, 100.0, 40.0})
        w.WriteDouble(v);
    w.WriteInt16(3);
    w.WriteInt16(5);
    w.WriteInt32(2);
    // True is stored as -1 and false as 0. The zero is side 1, which Filled() turns off. These
    // eight bytes end at offset 48, after 32 bytes of doubles, 4 of 16-bit values and 4 for the
    // 32-bit style, and the partner flag follows there.
    for (int16_t v : {-1, 0, -1, -1})
        w.WriteInt16(v);
    w.WriteInt16(0);  // no partner
    w.WriteInt16(-1); // shared
    // Template mode empties the name but still writes the field, so the order of what follows does
    // not change.
    w.WriteLengthString(mode == 1 ? QString() : QStringLiteral("気温-1"));
    w.WriteLengthString(QStringLiteral("日平均気温"));
    // The font writes its own block, so the comparison covers where the block stands, not the
    // bytes inside it.
    c.TiFont.FileSave(w, mode);
    for (int16_t v : {1, 2, 3, 4, 5})
        w.WriteInt16(v);
    // The zeros are AutoDataYMin and AutoMeSubPitch, cleared in Filled(); the other two automatic
    // flags keep their default of true.
    for (int16_t v : {-1, 0, -1, 0})
        w.WriteInt16(v);
    w.WriteDouble(40.0);
    w.WriteDouble(-20.0);
    w.WriteInt16(3);
    w.WriteDouble(10.0);
    w.WriteInt16(1);
    w.WriteDouble(2.5);
    w.WriteInt16(2);
    c.MeFont.FileSave(w, mode);
    // Two runs of four, for G0 and then G1: drawn, style, thickness, colour.
    for (int16_t v : {-1, 1, 3, 6, -1, 2, 5, 7})
        w.WriteInt16(v);
    // Comparing versions as strings orders them correctly because each part has a fixed width.
    // "1.12.000" needs its own test, as it sorts below "2.00.000" and yet holds the month lines.
    if (version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000")) {
        for (int16_t v : {-1, 3, 3, 8})
            w.WriteInt16(v);
    }
    if (version >= QLatin1String("4.00.005")) {
        // DrawFigFromDateStd comes first, then the count of undrawn dates. Template mode writes a
        // count of 0 and no dates, since the dates belong to one site's data like the file name.
        w.WriteInt32(0);
        w.WriteInt32(mode == 1 ? 0 : 2);
        if (mode != 1) {
            w.WriteDouble(45400.5);
            w.WriteDouble(45410.0);
        }
    }
    if (version >= QLatin1String("6.90.000")) {
        w.WriteInt16(3);
        w.WriteInt16(2);
    }
    // The damaged-record test finds the date count by stepping back from the end of the record, so
    // a field added behind this one shifts its offset too.
    if (version >= QLatin1String("7.00.003"))
        w.WriteInt16(1);
    return w.TakeData();
}

// A figure of a type that sheets before "2.00.000" cannot hold.
class TempRegressionStandIn final : public CFigure {
public:
    int16_t FigType() const override { return 22; }
};

// Versions on both sides of each gate: 7.00.003 and 7.00.002 for the line rule, 6.90.000 and
// 6.00.000 for the G2 pitch, 4.00.005 and 4.00.004 for the dates, and 1.12.000 and 1.11.000 for
// the month lines. A new gate needs such a pair here.
const char* const TempVersions[] = {"7.03.000", "7.00.003", "7.00.002", "6.90.000", "6.00.000", "4.00.005",
                                "4.00.004", "2.00.000", "1.12.000", "1.11.000", "1.10.000"};

using CFigTempRecordTest = WeatherChartSiteTest;

TEST_F(CFigTempRecordTest, ANewChartHasItsDefaults)
{
    const CFigTemp chart;
    EXPECT_EQ(chart.FigType(), 14);
    EXPECT_EQ(chart.Height(), 50.0);
    EXPECT_EQ(chart.Width(), 100.0);
    for (int16_t side = 0; side < 4; ++side)
        EXPECT_TRUE(chart.WriteWaku(side));
    EXPECT_EQ(chart.FigShare(), nullptr);
    EXPECT_FALSE(chart.IsShared());
    EXPECT_EQ(chart.DataYMax, 0.0);
    EXPECT_EQ(chart.DataYMin, 0.0);
    EXPECT_TRUE(chart.AutoDataYMax && chart.AutoDataYMin && chart.AutoMePitch && chart.AutoMeSubPitch);
    EXPECT_EQ(chart.MeStyle, 2);
    EXPECT_EQ(chart.MeFontPos, 1);
    EXPECT_EQ(chart.MeFont.Size, 3.0);
    EXPECT_EQ(chart.LPitchG2, 1);
    EXPECT_EQ(chart.LStartG2, 1);
    EXPECT_FALSE(chart.DrawMonthLine);
    EXPECT_EQ(chart.LstDateUndraw().count(), 0);
    EXPECT_EQ(chart.LineKessokuType, 0);
}

TEST_F(CFigTempRecordTest, EveryVersionGateWritesTheFieldTableAndReadsItBack)
{
    // Older records take the program's line rule, here "break"; the chart read into says "join".
    ProgramSettings.DefaultLineKessokuType = 1;
    const auto filled = Filled();
    for (const char* text : TempVersions) {
        for (const int16_t mode : {0, 1}) {
            SCOPED_TRACE(std::string(text) + (mode == 1 ? " template" : ""));
            const QString version = QString::fromLatin1(text);
            const QByteArray bytes = Saved(*filled, version, mode);
            EXPECT_EQ(TestBytes::ToHex(bytes), TestBytes::ToHex(ExpectedRecord(*filled, version, mode)));

            CFigTemp read;
            BinaryReader reader(bytes);
            read.FileLoad(reader, mode, 2, version);
            // Reaching the end exactly shows that the loader applied the same gates as the writer;
            // one field too few would leave bytes over.
            EXPECT_TRUE(reader.AtEnd());
            EXPECT_EQ(Saved(read, version, mode), bytes) << "read back and written again, the same bytes";

            const bool gateA = version == QLatin1String("1.12.000") || version >= QLatin1String("2.00.000");
            const bool dates = version >= QLatin1String("4.00.005");
            const bool pitch = version >= QLatin1String("6.90.000");
            EXPECT_EQ(read.fileName(), mode == 1 ? QString() : QStringLiteral("気温-1"));
            EXPECT_EQ(read.Title, QStringLiteral("日平均気温"));
            EXPECT_EQ(read.Bottom(), 12.5);
            EXPECT_FALSE(read.WriteWaku(1));
            EXPECT_TRUE(read.IsShared());
            EXPECT_EQ(read.TiFont.Direction, 0);
            EXPECT_EQ(read.HStyle, 5);
            EXPECT_FALSE(read.AutoDataYMin);
            EXPECT_EQ(read.DataYMin, -20.0);
            EXPECT_EQ(read.MeSubPitch, 2.5);
            EXPECT_EQ(read.MeFont.Size, 2.5);
            EXPECT_EQ(read.LColorG0, 6);
            EXPECT_EQ(read.LColorG1, 7);
            // Fields the version lacks must come back with a new chart's values, not those of
            // Filled(). At "1.11.000" the month lines are off with colour 0, while at "1.12.000"
            // they are on with colour 8.
            EXPECT_EQ(read.DrawMonthLine, gateA);
            EXPECT_EQ(read.LColorMonthLine, gateA ? 8 : 0);
            EXPECT_EQ(read.DrawFigFromDateStd, dates ? 0 : 1);
            EXPECT_EQ(read.LstDateUndraw().count(), dates && mode == 0 ? 2 : 0);
            EXPECT_EQ(read.LPitchG2, pitch ? 3 : 1);
            EXPECT_EQ(read.LStartG2, pitch ? 2 : 1);
            // A new chart has 0, so the 1 comes from the record from "7.00.003" on and from
            // ProgramSettings before that.
            EXPECT_EQ(read.LineKessokuType, 1);
        }
    }
}

TEST_F(CFigTempRecordTest, UnderTheVariantDrawSignatureAnOldRecordHoldsTheMonthLines)
{
    const auto filled = Filled();
    // For this chart a "2.00.000" record differs from a "1.10.000" one only by the four month-line
    // fields. Read below as "1.10.000", it comes out even only if the signature makes the loader
    // take those fields.
    const QByteArray bytes = Saved(*filled, QStringLiteral("2.00.000"));
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    CFigTemp read;
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 2, QStringLiteral("1.10.000"));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(read.DrawMonthLine);
    EXPECT_EQ(read.LColorMonthLine, 8);
}

TEST_F(CFigTempRecordTest, APartnerIsWrittenWithItsRecordOrLeftOutWhereTheFormatLacksIt)
{
    CFigTemp owner;
    auto partner = std::make_unique<CFigTemp>();
    partner->SetfileName(QStringLiteral("T-2"));
    // The owner takes over the partner. The height is set afterwards, to show that a later change
    // of the box still reaches the partner.
    owner.SetFigShare(std::move(partner));
    owner.SetHeight(70.0);
    EXPECT_EQ(owner.FigShare()->Height(), 70.0) << "the partner takes the box";
    EXPECT_TRUE(owner.FigShare()->IsShared());
    EXPECT_FALSE(owner.FigShare()->WriteWaku(3));

    const QByteArray bytes = Saved(owner, QStringLiteral("7.03.000"));
    // Offset 48 is the partner flag: 32 bytes of box, 4 for colour and thickness, 4 for the style
    // and 8 for the four sides. The numbers are little-endian, so -1 reads FF FF and 14 reads 0E
    // 00.
    EXPECT_EQ(TestBytes::ToHex(bytes.mid(48, 4)), QStringLiteral("FF FF 0E 00")) << "flag, then type 14";
    CFigTemp read;
    BinaryReader reader(bytes);
    read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000"));
    EXPECT_TRUE(reader.AtEnd());
    ASSERT_NE(read.FigShare(), nullptr);
    ASSERT_EQ(read.FigShare()->FigType(), 14);
    // The cast relies on the type check just above, which ends the test for any other figure.
    EXPECT_EQ(static_cast<CFigTemp*>(read.FigShare())->fileName(), QStringLiteral("T-2"));
    EXPECT_EQ(read.FigShare()->Height(), 70.0);

    CFigTemp old;
    old.SetFigShare(std::make_unique<TempRegressionStandIn>());
    // "1.12.000" cannot hold type 22, so the flag says there is no partner and the chart itself is
    // still saved. From "2.00.000" the flag is set and 22 follows as 16 00.
    EXPECT_EQ(TestBytes::ToHex(Saved(old, QStringLiteral("1.12.000")).mid(48, 2)), QStringLiteral("00 00"));
    EXPECT_EQ(TestBytes::ToHex(Saved(old, QStringLiteral("2.00.000")).mid(48, 4)), QStringLiteral("FF FF 16 00"));
}

TEST_F(CFigTempRecordTest, ADamagedRecordIsRefusedWithAMessageAndTheChartKeptAsItWas)
{
    const QString version = QStringLiteral("7.03.000");
    const QByteArray good = Saved(*Filled(), version);
    // Returns the message of the refusal, or an empty string if the record loads. The name and
    // title checks also hold FileLoad to changing nothing in the chart until the whole record has
    // been read, however late the damage lies.
    const auto refused = [&](const QByteArray& bytes) -> QString {
        CFigTemp chart;
        chart.SetfileName(QStringLiteral("kept"));
        BinaryReader reader(bytes);
        try {
            chart.FileLoad(reader, 0, 2, version);
        } catch (const DataFileError& error) {
            EXPECT_EQ(chart.fileName(), QStringLiteral("kept"));
            EXPECT_EQ(chart.Title, QStringLiteral("気温"));
            return error.Message();
        }
        return {};
    };
    // Each shorter length is tried, from nothing up to one byte short, so the cut falls within
    // every field in turn, the last one included.
    for (int length = 0; length < good.size(); ++length)
        EXPECT_FALSE(refused(good.left(length)).isEmpty()) << "truncated at " << length;

    // A partner type no figure exists for: what follows could not be found.
    QByteArray unknown = Saved(CFigTemp(), version);
    // This chart has no partner, so offset 48 holds its zero flag and offset 50 its shared flag.
    // The four bytes overwrite both and the record keeps its length.
    unknown.replace(48, 4, TestBytes::FromHex("FF FF 07 00"));
    EXPECT_TRUE(refused(unknown).contains(QStringLiteral("図形の種類 7"))) << refused(unknown).toStdString();

    // Undrawn-date counts beyond what the file holds, up to the largest Long.
    const qsizetype countAt = good.size() - 2 - 4 - 2 * 8 - 4;
    ASSERT_EQ(TestBytes::ToHex(good.mid(countAt, 4)), QStringLiteral("02 00 00 00"));
    // A count of 3 needs 24 bytes where only 22 follow, the two dates and the 6 bytes behind them.
    // The next is 2147483647 and the last is -1 as a signed number, so a negative count must be
    // refused as well.
    for (const char* count : {"03 00 00 00", "FF FF FF 7F", "FF FF FF FF"}) {
        QByteArray tooMany = good;
        tooMany.replace(countAt, 4, TestBytes::FromHex(count));
        EXPECT_FALSE(refused(tooMany).isEmpty()) << count;
    }
    // Eight bytes fill one double and leave nothing for the rest of the box.
    EXPECT_FALSE(refused(TestBytes::FromHex("00 11 22 33 44 55 66 77")).isEmpty());

    // Random damage ends in a record read or a clear refusal, never a crash.
    TestBytes::ForEachDamagedCopy(good, 300, [&](const QByteArray& bytes) {
        CFigTemp chart;
        BinaryReader reader(bytes);
        try {
            // Only DataFileError is accepted; any other exception leaves the callback and fails
            // the test.
            chart.FileLoad(reader, 0, 2, version);
        } catch (const DataFileError&) {
        }
    });
}

TEST_F(CFigTempRecordTest, ACopyIsIndependentAndAMoveLeavesThePartnerInTheBox)
{
    auto chart = Filled();
    chart->SetFigShare(std::make_unique<CFigTemp>());
    const auto copy = chart->Copy();
    // Equal bytes cover the partner too, as its record is written within its owner's.
    EXPECT_EQ(Saved(*copy, QStringLiteral("7.03.000")), Saved(*chart, QStringLiteral("7.03.000")));
    ASSERT_NE(copy->FigShare(), nullptr);
    EXPECT_NE(copy->FigShare(), chart->FigShare());
    // The source is changed after copying, so a font or date list shared between the two would
    // show in the copy. The copy must keep size 5.0 and two dates while the source has 9.0 and
    // one.
    chart->TiFont.Size = 9.0;
    ColDate other;
    other.Add(1.0);
    chart->SetLstDateUndraw(std::move(other));
    const auto& temp = static_cast<const CFigTemp&>(*copy);
    EXPECT_EQ(temp.TiFont.Size, 5.0);
    EXPECT_EQ(temp.LstDateUndraw().count(), 2);
    EXPECT_FALSE(temp.Cache().IsCache());

    // Move adds its arguments to the position: 3.0 + 5.0 gives 8.0 and 12.5 - 3.0 gives 9.5.
    chart->Move(5.0, -3.0);
    EXPECT_EQ(chart->Left(), 8.0);
    EXPECT_EQ(chart->Bottom(), 9.5);
}

TEST_F(CFigTempRecordTest, TheDataPeriodIsThatOfTheFirstWeatherGaugeOfTheName)
{
    CFigTemp chart;
    double start = 0.0;
    double end = 0.0;
    chart.SetfileName(QStringLiteral("none"));
    // With no gauge of the name, both ends become NoDate instead of keeping the zeros passed in.
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate);
    EXPECT_EQ(end, NoDate);

    AddTemp(QStringLiteral("T-1"), {{5.0, 2.0}, {5.0, 3.0}});
    chart.SetfileName(QStringLiteral("T-1"));
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 5.0);
    EXPECT_EQ(end, Day0 + 6.0) << "one reading date spans one day";

    // Looked up among every kind: a rain gauge of the name stands first.
    const int32_t rain = WeatherModule::NewRainGauge(QStringLiteral("T-1"));
    // PointCount is held apart from Points, so it is set by hand to match the two points added.
    WeatherModule::WeatherRecords[size_t(rain)].Points.push_back({Day0 + 1.0, 0.0, {}});
    WeatherModule::WeatherRecords[size_t(rain)].Points.push_back({Day0 + 2.0, 0.0, {}});
    WeatherModule::WeatherRecords[size_t(rain)].PointCount = 2;
    // The name is unchanged since the last call, so the new result shows that the gauge is looked
    // up on each call. The term is now that of the two rain points, with no day added to the end.
    chart.GetDataTerm(start, end);
    EXPECT_EQ(start, Day0 + 1.0);
    EXPECT_EQ(end, Day0 + 2.0);
}

} // namespace
