// The variation-by-depth charts' settings, their figure record at every
// version gate, template saving, the refusal of a damaged record, copy with
// partner and the data period.
#include "DepthChartTestSupport.h"
#include "ChartRecordingView.h"
#include "TestBytes.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "document/IDepthChartFigure.h"
#include "document/ISingleInstrumentFigure.h"

#include <QtEndian>

namespace {

using DepthCalcFixtures::M;

// The tests compare versions as text. That gives the right order because the parts are padded with
// zeros to a fixed width.
constexpr const char* Current = "7.03.000";

// Most tests here go round the same loop: build a chart with NewChart or Filled, turn it into
// bytes with Saved, perhaps alter the bytes, read them with Load into a new chart, and compare the
// settings or the bytes saved again.
class DepthChartRecordTest : public DepthChartTest {
protected:
    // Mode 0 writes the full record and mode 1 a template, which leaves out the gauge, its date
    // and the depths.
    static QByteArray Saved(const CFigure& chart, const QString& version, int16_t mode = 0)
    {
        BinaryWriter writer;
        chart.FileSave(writer, mode, version);
        return writer.TakeData();
    }

    // Besides loading, it checks that the reader has used up the record exactly, so a group read
    // at the wrong version shows up even if the settings look right. An fversion of 1 stands for
    // the first sheet format, which lacks the bottom-up flag.
    static void Load(CFigure& chart, const QByteArray& bytes, const QString& version, int16_t fversion = 2,
                     int16_t mode = 0)
    {
        BinaryReader reader(bytes);
        chart.FileLoad(reader, mode, fversion, version);
        EXPECT_TRUE(reader.AtEnd()) << version.toStdString() << " left " << reader.Remaining();
    }

    // A chart with every stored member away from its default.
    static std::unique_ptr<CDepthChartFigure> Filled(int16_t type)
    {
        auto chart = NewChart(type);
        chart->SetBottom(12.5);
        chart->SetLeft(3.0);
        chart->SetHeight(80.0);
        chart->SetColor(3);
        // Turns off one side of the four, so that a mix-up of the sides would show.
        chart->SetWriteWaku(2, false);
        chart->fileName = QStringLiteral("B-1");
        chart->DateStd = 45000.0;
        chart->Title = QStringLiteral("深度別");
        chart->TiFont.Size = 4.0;
        chart->DrawStyle = 2;
        chart->DeFont.Size = 2.5;
        // Indexes 0, 9 and 99 are the edges that matter: the first line, the last one the oldest
        // records hold, and the last one the current record holds.
        chart->SetDepth(0, 1.5);
        chart->SetDepth(99, 30.0);
        chart->SetLStyle(0, 4);
        chart->SetLThick(9, 5);
        chart->SetlColor(99, 7);
        chart->SetLMark(0, 6);
        chart->SetLMark(99, 3);
        chart->LSize = 1.25;
        chart->AutoDataYMax = false;
        chart->AutoMePitch = false;
        chart->DataYMax = 120.0;
        chart->DataYMin = -80.0;
        chart->MeStyle = 3;
        chart->MePitch = 20.0;
        chart->MeSubPitch = 4.0;
        chart->MeFontPos = 2;
        chart->DrawG0 = true;
        chart->LColorG0 = 4;
        chart->DrawG1 = true;
        chart->LStyleG1 = 2;
        chart->DrawG2 = true;
        chart->LColorG2 = 9;
        chart->DrawHistGram = 1;
        chart->DrawDepthText = false;
        chart->HistStyle = 1;
        chart->HistThick = 3;
        chart->HistColor = 5;
        chart->HistMark = 2;
        chart->DrawFigFromDateStd = 7;
        chart->LstDateUndraw.Add(45010.0);
        // Set only where the chart type has the setting. It is therefore false for the multi-layer
        // chart, whose record has no field for it.
        chart->AccumFromBottom = chart->Traits().HasAccumFromBottom;
        chart->LPitchG2 = 3;
        chart->LStartG2 = 4;
        // A new chart starts with today as a reference date; the empty list removes it, so that
        // exactly the two dates below are stored.
        chart->CLSRefDateList = ColDate();
        chart->CLSRefDateList.Add(45000.0);
        chart->CLSRefDateList.Add(45020.5);
        chart->LineKessokuType = 1;
        return chart;
    }

    // Compares the lines up to LineCount only, since those past it are neither stored nor copied.
    // Of the undrawn dates it compares the count and the first date, which covers the single date
    // that Filled adds.
    static void ExpectSameSettings(const CDepthChartFigure& a, const CDepthChartFigure& b)
    {
        EXPECT_EQ(a.Bottom(), b.Bottom());
        EXPECT_EQ(a.Left(), b.Left());
        EXPECT_EQ(a.Height(), b.Height());
        EXPECT_EQ(a.Color(), b.Color());
        for (int16_t side = 0; side < 4; ++side)
            EXPECT_EQ(a.WriteWaku(side), b.WriteWaku(side));
        EXPECT_EQ(a.fileName, b.fileName);
        EXPECT_EQ(a.DateStd, b.DateStd);
        EXPECT_EQ(a.Title, b.Title);
        EXPECT_EQ(a.TiFont.Size, b.TiFont.Size);
        EXPECT_EQ(a.DrawStyle, b.DrawStyle);
        EXPECT_EQ(a.DeFont.Size, b.DeFont.Size);
        for (int16_t i = 0; i < CDepthChartFigure::LineCount; ++i) {
            EXPECT_EQ(a.Depth(i), b.Depth(i)) << i;
            EXPECT_EQ(a.LStyle(i), b.LStyle(i)) << i;
            EXPECT_EQ(a.LThick(i), b.LThick(i)) << i;
            EXPECT_EQ(a.lColor(i), b.lColor(i)) << i;
            EXPECT_EQ(a.LMark(i), b.LMark(i)) << i;
        }
        EXPECT_EQ(a.LSize, b.LSize);
        EXPECT_EQ(a.AutoDataYMax, b.AutoDataYMax);
        EXPECT_EQ(a.AutoMePitch, b.AutoMePitch);
        EXPECT_EQ(a.DataYMax, b.DataYMax);
        EXPECT_EQ(a.DataYMin, b.DataYMin);
        EXPECT_EQ(a.MeStyle, b.MeStyle);
        EXPECT_EQ(a.MePitch, b.MePitch);
        EXPECT_EQ(a.MeSubPitch, b.MeSubPitch);
        EXPECT_EQ(a.MeFontPos, b.MeFontPos);
        EXPECT_EQ(a.DrawG0, b.DrawG0);
        EXPECT_EQ(a.LColorG0, b.LColorG0);
        EXPECT_EQ(a.DrawG1, b.DrawG1);
        EXPECT_EQ(a.LStyleG1, b.LStyleG1);
        EXPECT_EQ(a.DrawG2, b.DrawG2);
        EXPECT_EQ(a.LColorG2, b.LColorG2);
        EXPECT_EQ(a.DrawHistGram, b.DrawHistGram);
        EXPECT_EQ(a.DrawDepthText, b.DrawDepthText);
        EXPECT_EQ(a.HistStyle, b.HistStyle);
        EXPECT_EQ(a.HistThick, b.HistThick);
        EXPECT_EQ(a.HistColor, b.HistColor);
        EXPECT_EQ(a.HistMark, b.HistMark);
        EXPECT_EQ(a.DrawFigFromDateStd, b.DrawFigFromDateStd);
        EXPECT_EQ(a.LstDateUndraw.count(), b.LstDateUndraw.count());
        EXPECT_EQ(a.LstDateUndraw.Get1stDate(), b.LstDateUndraw.Get1stDate());
        EXPECT_EQ(a.AccumFromBottom, b.AccumFromBottom);
        EXPECT_EQ(a.LPitchG2, b.LPitchG2);
        EXPECT_EQ(a.LStartG2, b.LStartG2);
        // A different count ends this helper here, before the loop could ask for a date that b
        // lacks. The items count from 1.
        ASSERT_EQ(a.CLSRefDateList.count(), b.CLSRefDateList.count());
        for (int32_t i = 1; i <= a.CLSRefDateList.count(); ++i)
            EXPECT_EQ(a.CLSRefDateList.Item(i), b.CLSRefDateList.Item(i));
        EXPECT_EQ(a.LineKessokuType, b.LineKessokuType);
    }

    // Fields at a byte offset of a record.
    static int16_t Int16At(const QByteArray& bytes, qsizetype at)
    {
        // The record is little-endian whatever the machine. The offset is not checked, so the
        // caller must leave two bytes from there, or four and eight in the two readers below.
        return qFromLittleEndian<int16_t>(bytes.constData() + at);
    }
    static int32_t Int32At(const QByteArray& bytes, qsizetype at)
    {
        return qFromLittleEndian<int32_t>(bytes.constData() + at);
    }
    static double DoubleAt(const QByteArray& bytes, qsizetype at)
    {
        // Swaps the bytes as an integer first and only then takes the bits as a double.
        return std::bit_cast<double>(qFromLittleEndian<uint64_t>(bytes.constData() + at));
    }
};

// Box 40, sides 8, partner flag 2, shared 2, empty name 2, reference date 8:
// the title follows at 62.
constexpr qsizetype TitleAt = 62;
// Default font records ("ＭＳ Ｐ明朝", 11 bytes) are 25 bytes each.
constexpr qsizetype FontBytes = 25;

// A figure of the type the first save versions have no record for.
class TypeTwentyTwo final : public CFigure {
public:
    // Only the type number matters: it lets the tests give a chart a partner that is none of the
    // three depth charts.
    int16_t FigType() const override { return 22; }
};

TEST_F(DepthChartRecordTest, ANewChartHasItsDefaults)
{
    // Both the date of the chart and its one reference date start as the day of creation.
    const double today = OleDate::Today();
    for (const int16_t type : ChartTypes) {
        SCOPED_TRACE(type);
        const auto chart = NewChart(type);
        ASSERT_TRUE(chart);
        EXPECT_EQ(chart->FigType(), type);
        EXPECT_EQ(chart->Title, type == CFigDstAcc::TypeCode ? QStringLiteral("深度別歪量") : QStringLiteral("深度別変動量"));
        EXPECT_EQ(chart->TiFont.Size, 5.0);
        EXPECT_EQ(chart->DateStd, today);
        ASSERT_EQ(chart->CLSRefDateList.count(), 1);
        EXPECT_EQ(chart->CLSRefDateList.Item(1), today);
        for (int16_t i = 0; i < CDepthChartFigure::LineRoom; ++i) {
            EXPECT_EQ(chart->Depth(i), M) << i;
            EXPECT_EQ(chart->LStyle(i), i % 5) << i;
            EXPECT_EQ(chart->lColor(i), i % 15) << i;
            EXPECT_EQ(chart->LThick(i), 0) << i;
            EXPECT_EQ(chart->LMark(i), 0) << i;
        }
        // Both reading and setting refuse an index outside the room, one past the end as well as a
        // negative one.
        EXPECT_THROW(chart->Depth(CDepthChartFigure::LineRoom), std::out_of_range);
        EXPECT_THROW(chart->SetLMark(-1, 0), std::out_of_range);
        EXPECT_EQ(chart->LSize, 0.5);
        EXPECT_EQ(chart->MePitch, 50.0);
        EXPECT_EQ(chart->MeSubPitch, 10.0);
        EXPECT_EQ(chart->MeStyle, 2);
        EXPECT_EQ(chart->MeFontPos, 1);
        EXPECT_TRUE(chart->AutoDataYMax && chart->AutoDataYMin && chart->AutoMePitch && chart->AutoMeSubPitch);
        EXPECT_EQ(chart->DataYMax, 0.0);
        EXPECT_FALSE(chart->DrawG0 || chart->DrawG1 || chart->DrawG2);
        EXPECT_EQ(chart->LPitchG2, 1);
        EXPECT_EQ(chart->LStartG2, 1);
        EXPECT_EQ(chart->DrawHistGram, 0);
        EXPECT_TRUE(chart->DrawDepthText);
        EXPECT_EQ(chart->DrawFigFromDateStd, 1);
        EXPECT_FALSE(chart->AccumFromBottom);
        EXPECT_EQ(chart->LineKessokuType, 0);
        EXPECT_EQ(chart->LstDateUndraw.count(), 0);
        EXPECT_EQ(chart->Height(), 50.0);
        EXPECT_EQ(chart->Width(), 100.0);
        for (int16_t side = 0; side < 4; ++side)
            EXPECT_TRUE(chart->WriteWaku(side));
        EXPECT_EQ(chart->FigShare(), nullptr);
        EXPECT_FALSE(chart->IsShared());
        EXPECT_EQ(chart->DepthAxisMax, M);
        // The sheet reaches the depths and the gauge name through these.
        EXPECT_NE(dynamic_cast<const IDepthChartFigure*>(chart.get()), nullptr);
        EXPECT_NE(dynamic_cast<const ISingleInstrumentFigure*>(chart.get()), nullptr);
    }
}

// The record sizes and where each gated group stands, class by class and version by version.
TEST_F(DepthChartRecordTest, TheRecordHoldsTheGroupsOfItsVersion)
{
    // lastLine is the number the record stores, the index of the last line and not the count: 99
    // stands for 100 lines.
    struct Case {
        int16_t type;
        const char* version;
        qsizetype bytes;
        int16_t lastLine;
    };
    // The strain chart is 2 bytes shorter because its title has one character less, the
    // multi-layer chart because it has no bottom-up flag. The 1514 bytes that version 1.10.000
    // lacks are 90 lines of 16 bytes (1440), the marks of the ten other lines (20), mark size and
    // month lines (16) and the later groups (12 + 8 + 4 + 12 + 2 = 38).
    const Case cases[] = {
        {CFigIncacc::TypeCode, Current, 1873, 99},
        {CFigDstAcc::TypeCode, Current, 1871, 99},
        {CFigStraAcc::TypeCode, Current, 1871, 99},
        // Ten lines without marks, no mark size, no month lines, none of the
        // later groups; the bottom-up flag is written all the same.
        {CFigIncacc::TypeCode, "1.10.000", 1873 - 1514, 9},
        {CFigStraAcc::TypeCode, "1.10.000", 1871 - 1514, 9},
        {CFigIncacc::TypeCode, "1.12.000", 1873 - 12 - 8 - 4 - 12 - 2, 99},
        // Every-depth group, then the undrawn dates.
        {CFigIncacc::TypeCode, "2.01.000", 1873 - 8 - 4 - 12 - 2, 99},
        {CFigIncacc::TypeCode, "4.00.005", 1873 - 4 - 12 - 2, 99},
        {CFigIncacc::TypeCode, "6.90.000", 1873 - 12 - 2, 99},
        {CFigIncacc::TypeCode, "6.90.005", 1873 - 2, 99},
        {CFigIncacc::TypeCode, "7.00.003", 1873, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.version);
        const auto chart = NewChart(c.type);
        chart->DateStd = 45000.0;
        // One fixed reference date in place of today's keeps the size and the bytes independent of
        // the day of the run.
        chart->CLSRefDateList = ColDate();
        chart->CLSRefDateList.Add(45000.0);
        const QByteArray bytes = Saved(*chart, QString::fromLatin1(c.version));
        EXPECT_EQ(bytes.size(), c.bytes);
        // A title takes 2 bytes of length and 2 for each of its characters: five characters make
        // 12, six make 14.
        const qsizetype titleBytes = c.type == CFigDstAcc::TypeCode ? 12 : 14;
        // For the inclinometer chart this is 62 + 14 + 25 + 2 + 25 = 128; the 2 is the field
        // between the two fonts.
        const qsizetype lineCountAt = TitleAt + titleBytes + FontBytes + 2 + FontBytes;
        EXPECT_EQ(DoubleAt(bytes, TitleAt - 8), 45000.0);
        EXPECT_EQ(Int16At(bytes, lineCountAt), c.lastLine);
        // A line is a depth of 8 bytes followed by 2 bytes each for style, thickness, colour and,
        // from the later versions on, the mark.
        const qsizetype lineBytes = c.lastLine == 99 ? 16 : 14;
        EXPECT_EQ(DoubleAt(bytes, lineCountAt + 2), M);
        EXPECT_EQ(Int16At(bytes, lineCountAt + 2 + lineBytes + 8), 1); // line 1's style
        // Counted from the end, the tail is 2 bytes of pitch, 2 of start, 4 of date count, 8 for
        // the one date and 2 for the join rule, 18 in all.
        if (QLatin1String(c.version) >= QLatin1String("7.00.003")) {
            // ... the month-line pitch and start, one reference date, the join rule.
            EXPECT_EQ(Int16At(bytes, bytes.size() - 18), 1);
            EXPECT_EQ(Int32At(bytes, bytes.size() - 14), 1);
            EXPECT_EQ(DoubleAt(bytes, bytes.size() - 10), 45000.0);
            EXPECT_EQ(Int16At(bytes, bytes.size() - 2), 0);
        }

        auto read = NewChart(c.type);
        Load(*read, bytes, QString::fromLatin1(c.version));
        // Saving what was read must give the same bytes, which also covers the fields not looked
        // at above.
        EXPECT_EQ(Saved(*read, QString::fromLatin1(c.version)), bytes);
    }
}

TEST_F(DepthChartRecordTest, EverySettingComesBackFromTheCurrentRecord)
{
    for (const int16_t type : ChartTypes) {
        SCOPED_TRACE(type);
        const auto chart = Filled(type);
        const QByteArray bytes = Saved(*chart, QString::fromLatin1(Current));
        auto read = NewChart(type);
        Load(*read, bytes, QString::fromLatin1(Current));
        // The chart read starts from the defaults and Filled moves the settings away from them, so
        // a field that is not read shows up here.
        ExpectSameSettings(*read, *chart);
        // The multi-layer chart comes back without the setting, as Filled could not turn it on
        // there.
        EXPECT_EQ(read->AccumFromBottom, type != CFigStraAcc::TypeCode);
        EXPECT_EQ(Saved(*read, QString::fromLatin1(Current)), bytes);
    }
}

TEST_F(DepthChartRecordTest, OlderRecordsTakeTheDefaultsOfWhatTheyLack)
{
    // The oldest record holds no join rule, so the chart read must take it from this program
    // setting. It differs from the usual 0 only while the record is read and goes back before the
    // checks, so that no later test sees it.
    ProgramSettings.DefaultLineKessokuType = 1;
    const auto filled = Filled(CFigIncacc::TypeCode);
    auto read = NewChart(CFigIncacc::TypeCode);
    Load(*read, Saved(*filled, QStringLiteral("1.10.000")), QStringLiteral("1.10.000"));
    ProgramSettings.DefaultLineKessokuType = 0;

    EXPECT_EQ(read->Depth(0), 1.5);
    // Index 9 is the last of the ten lines this version stores.
    EXPECT_EQ(read->LThick(9), 5);
    // Lines past the tenth, marks and mark size keep their defaults.
    EXPECT_EQ(read->Depth(99), M);
    EXPECT_EQ(read->lColor(99), 99 % 15);
    EXPECT_EQ(read->LMark(0), 0);
    EXPECT_EQ(read->LSize, 0.5);
    // The filled chart draws its month lines, but this version has no field for them, so the new
    // chart's own settings stay. The lines of G0 are stored even here.
    EXPECT_FALSE(read->DrawG2);
    EXPECT_EQ(read->LColorG2, 0);
    EXPECT_TRUE(read->DrawG0);
    EXPECT_EQ(read->DrawHistGram, 0);
    EXPECT_TRUE(read->DrawDepthText);
    EXPECT_EQ(read->HistColor, 0);
    EXPECT_EQ(read->DrawFigFromDateStd, 1);
    EXPECT_EQ(read->LstDateUndraw.count(), 0);
    EXPECT_TRUE(read->AccumFromBottom);
    EXPECT_EQ(read->LPitchG2, 1);
    EXPECT_EQ(read->LStartG2, 1);
    // The one reference date is the record's own, not the day of creation.
    ASSERT_EQ(read->CLSRefDateList.count(), 1);
    EXPECT_EQ(read->CLSRefDateList.Item(1), 45000.0);
    // The program's join rule at the time of reading.
    EXPECT_EQ(read->LineKessokuType, 1);

    // From 1.12.000 on all 100 lines, the marks, the mark size and the month lines are stored,
    // while the group starting with DrawHistGram is still missing.
    auto newer = NewChart(CFigIncacc::TypeCode);
    Load(*newer, Saved(*filled, QStringLiteral("1.12.000")), QStringLiteral("1.12.000"));
    EXPECT_EQ(newer->LMark(99), 3);
    EXPECT_EQ(newer->LSize, 1.25);
    EXPECT_TRUE(newer->DrawG2);
    EXPECT_EQ(newer->DrawHistGram, 0);
}

TEST_F(DepthChartRecordTest, ASheetBodyOfTheFirstFormatHoldsNoBottomUpFlag)
{
    for (const int16_t type : {CFigIncacc::TypeCode, CFigDstAcc::TypeCode}) {
        const auto filled = Filled(type);
        QByteArray bytes = Saved(*filled, QStringLiteral("6.00.000"));
        // The flag is the record's last field at this version.
        ASSERT_EQ(Int16At(bytes, bytes.size() - 2), -1);
        bytes.chop(2);
        auto read = NewChart(type);
        // With fversion 1 the reader must not look for the flag. If it did, it would run past the
        // shortened record. The field checked below still comes from the record.
        Load(*read, bytes, QStringLiteral("6.00.000"), 1);
        EXPECT_FALSE(read->AccumFromBottom);
        EXPECT_EQ(read->DrawFigFromDateStd, 7);
    }
}

TEST_F(DepthChartRecordTest, ReferenceDatesAreReadSortedAndOnce)
{
    const auto filled = Filled(CFigIncacc::TypeCode);
    QByteArray bytes = Saved(*filled, QString::fromLatin1(Current));
    // Count 2 with dates 45000 and 45020.5 stand before the join rule; write
    // four dates out of order with a repeat instead.
    const qsizetype at = bytes.size() - 2 - 4 - 16;
    ASSERT_EQ(Int32At(bytes, at), 2);
    BinaryWriter dates;
    dates.WriteInt32(4);
    for (const double d : {45030.0, 45000.0, 45030.0, 44990.0})
        dates.WriteDate(d);
    // Swaps 20 bytes for 36, a count and four dates, and so lengthens the record by 16.
    bytes.replace(at, 4 + 16, dates.TakeData());

    auto read = NewChart(CFigIncacc::TypeCode);
    Load(*read, bytes, QString::fromLatin1(Current));
    // Four dates go in and three come out, as 45030 appears twice.
    ASSERT_EQ(read->CLSRefDateList.count(), 3);
    EXPECT_EQ(read->CLSRefDateList.Item(1), 44990.0);
    EXPECT_EQ(read->CLSRefDateList.Item(2), 45000.0);
    EXPECT_EQ(read->CLSRefDateList.Item(3), 45030.0);
    // The join rule follows the dates, so its value shows that all four stored dates were
    // consumed, the repeated one too.
    EXPECT_EQ(read->LineKessokuType, 1);
}

TEST_F(DepthChartRecordTest, TemplatesLeaveTheGaugeOutAndKeepTheLooks)
{
    // One version from each side of 6.90.005, where the list of reference dates enters the record.
    for (const char* version : {Current, "6.00.000"}) {
        SCOPED_TRACE(version);
        const auto filled = Filled(CFigIncacc::TypeCode);
        const QByteArray bytes = Saved(*filled, QString::fromLatin1(version), 1);
        auto read = NewChart(CFigIncacc::TypeCode);
        Load(*read, bytes, QString::fromLatin1(version), 2, 1);
        EXPECT_EQ(read->fileName, QString());
        EXPECT_EQ(read->DateStd, 0.0);
        // Filled sets depths 0 and 99; neither may reach the template, although the looks of those
        // same lines do.
        for (int16_t i = 0; i < CDepthChartFigure::LineCount; ++i)
            EXPECT_EQ(read->Depth(i), M) << i;
        EXPECT_EQ(read->LStyle(0), 4);
        EXPECT_EQ(read->lColor(99), 7);
        EXPECT_EQ(read->LMark(99), 3);
        EXPECT_EQ(read->LstDateUndraw.count(), 0);
        EXPECT_EQ(read->Title, filled->Title);
        if (QLatin1String(version) >= QLatin1String("6.90.005")) {
            // The newer template keeps its reference dates, even though the date of the chart
            // itself is left out.
            ASSERT_EQ(read->CLSRefDateList.count(), 2);
            EXPECT_EQ(read->CLSRefDateList.Item(2), 45020.5);
        } else {
            // The older record has no list, so the one reference date is made from the record's
            // own date, which a template stores as 0.
            ASSERT_EQ(read->CLSRefDateList.count(), 1);
            EXPECT_EQ(read->CLSRefDateList.Item(1), 0.0);
        }
    }
}

TEST_F(DepthChartRecordTest, OnlyTheVersionGivesTheMultiLayerChartItsMarks)
{
    // The signature is held by the module and not passed to the load, so it has to be set before
    // any record is read.
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    for (const int16_t type : ChartTypes) {
        SCOPED_TRACE(type);
        // Under the QZ signature an old version's record holds the marks for
        // the two other charts, as a "2.00.000" record does.
        const auto filled = Filled(type);
        const bool qzMarks = type != CFigStraAcc::TypeCode;
        // For the inclinometer and strain charts the bytes are written as 2.00.000 but read as
        // 1.10.000, so only the signature can tell the reader about the extra groups. The
        // multi-layer chart gets a plain 1.10.000 record, because there the version alone decides.
        const QByteArray bytes = Saved(*filled, QString::fromLatin1(qzMarks ? "2.00.000" : "1.10.000"));
        auto read = NewChart(type);
        // Load also checks that no bytes are left, so taking the shorter layout for a record with
        // marks would fail here before the settings are compared.
        Load(*read, bytes, QStringLiteral("1.10.000"));
        EXPECT_EQ(read->LMark(0), qzMarks ? 6 : 0);
        EXPECT_EQ(read->LSize, qzMarks ? 1.25 : 0.5);
        EXPECT_EQ(read->DrawG2, qzMarks);
        EXPECT_EQ(read->Depth(9), filled->Depth(9));
    }
}

TEST_F(DepthChartRecordTest, TheFirstVersionsDropAPartnerTheyHaveNoRecordFor)
{
    auto chart = NewChart(CFigIncacc::TypeCode);
    chart->SetFigShare(std::make_unique<TypeTwentyTwo>());
    const QByteArray old = Saved(*chart, QStringLiteral("1.10.000"));
    // Offset 48 is the partner flag, after 40 bytes of box and 8 of sides. With the flag at 0 no
    // partner type or record follows, so the size is that of a chart without one.
    EXPECT_EQ(Int16At(old, 48), 0);
    EXPECT_EQ(old.size(), 1873 - 1514);

    auto read = NewChart(CFigIncacc::TypeCode);
    Load(*read, old, QStringLiteral("1.10.000"));
    EXPECT_EQ(read->FigShare(), nullptr);
}

TEST_F(DepthChartRecordTest, APartnerComesBackFromTheRecordAsItWasStored)
{
    auto chart = Filled(CFigIncacc::TypeCode);
    auto partner = Filled(CFigDstAcc::TypeCode);
    // The name has as many characters as "B-1", so it does not change the size of the record
    // checked below.
    partner->fileName = QStringLiteral("P-1");
    chart->SetFigShare(std::move(partner));
    const QByteArray bytes = Saved(*chart, QString::fromLatin1(Current));
    // The partner's type and record follow its flag.
    EXPECT_EQ(bytes.size(), 2 * Saved(*Filled(CFigIncacc::TypeCode), QString::fromLatin1(Current)).size() + 2);

    auto read = NewChart(CFigIncacc::TypeCode);
    Load(*read, bytes, QString::fromLatin1(Current));
    const auto* readPartner = dynamic_cast<const CFigDstAcc*>(read->FigShare());
    ASSERT_NE(readPartner, nullptr);
    EXPECT_EQ(readPartner->fileName, QStringLiteral("P-1"));
    // A chart read back is wired up as SetFigShare would do it: the partner is marked as shared
    // and draws no sides of its own.
    EXPECT_TRUE(readPartner->IsShared());
    EXPECT_FALSE(readPartner->WriteWaku(0));
    EXPECT_EQ(readPartner->Height(), 80.0);
    EXPECT_EQ(Saved(*read, QString::fromLatin1(Current)), bytes);
}

// Each damage: what it is, the record, the version it is read at.
TEST_F(DepthChartRecordTest, ADamagedRecordIsRefusedAndTheChartKeptAsItWas)
{
    const auto filled = Filled(CFigIncacc::TypeCode);
    const QByteArray valid = Saved(*filled, QString::fromLatin1(Current));
    // The filled chart's name "B-1" takes 3 bytes more, its title "深度別" 8 bytes.
    const qsizetype lineCountAt = TitleAt + 3 + 8 + FontBytes + 2 + FontBytes;
    // Confirms that the computed offset 62 + 3 + 8 + 25 + 2 + 25 = 125 is the line count, since
    // the damages below write there blindly.
    ASSERT_EQ(Int16At(valid, lineCountAt), 99);
    const qsizetype refCountAt = valid.size() - 2 - 4 - 16;
    ASSERT_EQ(Int32At(valid, refCountAt), 2);

    // Changes a copy, so that each damage starts from the valid record and stands alone.
    const auto withInt16 = [&](qsizetype at, int16_t value) {
        QByteArray bytes = valid;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    const auto withInt32 = [&](qsizetype at, int32_t value) {
        QByteArray bytes = valid;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    struct Damage {
        const char* what;
        QByteArray bytes;
    };
    // Each count is tried just past its limit and far from it. With 3 reference dates the record
    // claims 24 bytes where only 18 are left; 30000 is within the limit of 32767 and fails for the
    // missing bytes alone.
    const Damage damages[] = {
        {"line count below 0", withInt16(lineCountAt, -1)},
        {"line count above 198", withInt16(lineCountAt, 199)},
        {"line count far beyond", withInt16(lineCountAt, 32000)},
        {"reference dates above 32767", withInt32(refCountAt, 40000)},
        {"reference dates beyond the bytes left", withInt32(refCountAt, 3)},
        {"reference dates far beyond", withInt32(refCountAt, 30000)},
        // Flag -1 then a type that makes no figure.
        {"partner of type 7", withInt32(48, int32_t(0x0007FFFF))},
        {"partner of an unknown type", withInt32(48, int32_t(0x00C8FFFF))},
        {"truncated", valid.left(valid.size() - 1)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        auto chart = NewChart(CFigIncacc::TypeCode);
        // These values and the partner are what must still be there after the refusal. A load that
        // changed the chart while reading would lose them in the cases that fail late.
        chart->fileName = QStringLiteral("kept");
        chart->SetDepth(0, 2.0);
        auto partner = NewChart(CFigIncacc::TypeCode);
        chart->SetFigShare(std::move(partner));
        BinaryReader reader(damage.bytes);
        EXPECT_THROW(chart->FileLoad(reader, 0, 2, QString::fromLatin1(Current)), DataFileError);
        EXPECT_EQ(chart->fileName, QStringLiteral("kept"));
        EXPECT_EQ(chart->Depth(0), 2.0);
        EXPECT_NE(chart->FigShare(), nullptr);
    }

    // The messages name the chart and what is wrong.
    const auto message = [](const QByteArray& bytes) {
        BinaryReader reader(bytes);
        try {
            NewChart(CFigIncacc::TypeCode)->FileLoad(reader, 0, 2, QString::fromLatin1(Current));
        } catch (const DataFileError& error) {
            return error.Message();
        }
        // An empty text means the record was accepted, which the comparisons below then report as
        // a failure.
        return QString();
    };
    // The message gives the number of lines, one more than the stored last index: 199 becomes 200.
    EXPECT_EQ(message(withInt16(lineCountAt, 199)), QStringLiteral("孔内傾斜計(深度別変動図)の線の数が正しくありません。(200)"));
    EXPECT_EQ(message(withInt32(refCountAt, 40000)),
              QStringLiteral("孔内傾斜計(深度別変動図)の基準日の数が正しくありません。(40000)"));
}

TEST_F(DepthChartRecordTest, AnyDamagedCopyEndsInSuccessOrAClearError)
{
    auto chart = Filled(CFigDstAcc::TypeCode);
    // With a partner inside, the damage also reaches the nested record and the type number before
    // it.
    chart->SetFigShare(Filled(CFigIncacc::TypeCode));
    const QByteArray valid = Saved(*chart, QString::fromLatin1(Current));
    TestBytes::ForEachDamagedCopy(valid, 300, [](const QByteArray& bytes) {
        auto read = std::make_unique<CFigDstAcc>();
        BinaryReader reader(bytes);
        // Only DataFileError is an accepted refusal; any other exception leaves the callback and
        // fails the test. Whether the load succeeds is not checked, as some changed bytes still
        // make a valid record.
        try {
            read->FileLoad(reader, 0, 2, QString::fromLatin1(Current));
        } catch (const DataFileError&) {
        }
        // Never more than the file holds.
        EXPECT_LE(reader.Position(), bytes.size());
    });
}

TEST_F(DepthChartRecordTest, RecordsWithoutLinesPastTheTenthKeepTheirDefaults)
{
    // A current record cut back to lines 0 to 9.
    const auto filled = Filled(CFigIncacc::TypeCode);
    QByteArray bytes = Saved(*filled, QString::fromLatin1(Current));
    const qsizetype lineCountAt = TitleAt + 3 + 8 + FontBytes + 2 + FontBytes;
    qToLittleEndian(int16_t(9), bytes.data() + lineCountAt);
    // Skips the 2 bytes of the count and ten lines of 16 bytes, then removes the other 90, 1440
    // bytes. Unlike a 1.10.000 record, the lines that remain keep their marks and all later groups
    // follow.
    bytes.remove(lineCountAt + 2 + 10 * 16, 90 * 16);
    auto read = NewChart(CFigIncacc::TypeCode);
    Load(*read, bytes, QString::fromLatin1(Current));
    EXPECT_EQ(read->Depth(0), 1.5);
    for (int16_t i = 10; i < CDepthChartFigure::LineCount; ++i) {
        EXPECT_EQ(read->Depth(i), M);
        EXPECT_EQ(read->LStyle(i), i % 5);
        EXPECT_EQ(read->lColor(i), i % 15);
    }
}

TEST_F(DepthChartRecordTest, AMonthPitchOfNoMonthsTakesTheDefault)
{
    const auto filled = Filled(CFigIncacc::TypeCode);
    // A pitch of 0 is written as it is; the replacement by 1 happens on reading. The start of 4
    // beside it is kept, so only the bad value is changed.
    filled->LPitchG2 = 0;
    auto read = NewChart(CFigIncacc::TypeCode);
    Load(*read, Saved(*filled, QString::fromLatin1(Current)), QString::fromLatin1(Current));
    EXPECT_EQ(read->LPitchG2, 1);
    EXPECT_EQ(read->LStartG2, 4);
}

TEST_F(DepthChartRecordTest, ACopyOwnsItsPartnerAndTheBoxSettersReachIt)
{
    for (const int16_t type : ChartTypes) {
        SCOPED_TRACE(type);
        auto chart = Filled(type);
        chart->SetFigShare(Filled(CFigIncacc::TypeCode));
        // The setter accepts index 150, as there is room for more lines than a chart uses. The
        // copy takes only the lines in use, so this depth is empty there.
        chart->SetDepth(150, 9.0); // past the lines a chart uses
        const std::unique_ptr<CFigure> copied = chart->Copy();
        auto* copy = dynamic_cast<CDepthChartFigure*>(copied.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->FigType(), type);
        ExpectSameSettings(*copy, *chart);
        EXPECT_EQ(copy->Depth(150), M);
        EXPECT_EQ(copy->AccumFromBottom, type != CFigStraAcc::TypeCode);

        CFigure* partner = copy->FigShare();
        ASSERT_NE(partner, nullptr);
        // The partner is copied along with the chart. Sharing one partner would let a change to
        // the copy reach the first chart and leave two owners for one object.
        EXPECT_NE(partner, chart->FigShare());
        EXPECT_TRUE(partner->IsShared());
        for (int16_t side = 0; side < 4; ++side)
            EXPECT_FALSE(partner->WriteWaku(side));
        EXPECT_EQ(partner->Bottom(), 12.5);
        EXPECT_EQ(partner->Height(), 80.0);
        EXPECT_EQ(partner->Color(), 3);

        copy->SetHeight(60.0);
        // SetHeight passes the value on to the partner of the copy, while the partner of the chart
        // copied from stays at 80.
        EXPECT_EQ(partner->Height(), 60.0);
        EXPECT_EQ(chart->FigShare()->Height(), 80.0);
        // Move shifts the chart's box alone.
        copy->Move(2.0, -1.5);
        // Left goes from 3 to 3 + 2 = 5 and bottom from 12.5 to 12.5 - 1.5 = 11, while the partner
        // keeps 3 and 12.5. Move therefore takes another way than the setters, which do reach the
        // partner.
        EXPECT_EQ(copy->Left(), 5.0);
        EXPECT_EQ(copy->Bottom(), 11.0);
        EXPECT_EQ(partner->Left(), 3.0);
        EXPECT_EQ(partner->Bottom(), 12.5);

        // Dates lists are the copy's own.
        copy->CLSRefDateList.Add(46000.0);
        EXPECT_EQ(chart->CLSRefDateList.count(), 2);
    }
}

TEST_F(DepthChartRecordTest, ClearingThePartnerLeavesTheFormerPartnerAsItWas)
{
    auto chart = NewChart(CFigIncacc::TypeCode);
    chart->SetFigShare(NewChart(CFigDstAcc::TypeCode));
    EXPECT_NE(chart->FigShare(), nullptr);
    chart->SetFigShare(nullptr);
    EXPECT_EQ(chart->FigShare(), nullptr);
    // The setter also passes its value to a partner, so it has to cope with there being none after
    // the clearing.
    chart->SetHeight(70.0);
    EXPECT_EQ(chart->Height(), 70.0);
}

TEST_F(DepthChartRecordTest, TheDataPeriodSpansTheGaugeAndOneSurveyOneInterval)
{
    using namespace DepthCalcFixtures;
    const int32_t two = AddInclinoGauge({InclinoTilts({1.0}), InclinoTilts({2.0})});
    const int32_t one = AddInclinoGauge({InclinoTilts({1.0})});
    const int32_t hourly = AddInclinoGauge({InclinoTilts({1.0})});
    // An interval of 1 means hourly and, on the strain gauge below, 2 means by the minute. Gauges
    // left as they were added count as daily.
    InclinoModule::InclinoRecords[size_t(hourly)].InputInterval = 1;
    const int32_t strain = AddDistGauge({Dist({{1.0, 1.0, 0.0}})});
    DistModule::DistGauges[size_t(strain)].InputInterval = 2;
    const int32_t layers = AddStratumGauge({Stratum({{1.0, 2.0}})}, Cumulative);
    ASSERT_GE(layers, 0);

    struct Case {
        int16_t type;
        QString name;
        double start;
        double end;
    };
    // With two surveys the period runs from the first to the last. With one, the end is the start
    // plus one input interval: a day, 1/24 of a day or 1/1440 of a day. A name that is unknown or
    // empty gives no date at both ends.
    const Case cases[] = {
        {CFigIncacc::TypeCode, InclinoModule::InclinoRecords[size_t(two)].Header.Name, 45000, 45001},
        {CFigIncacc::TypeCode, InclinoModule::InclinoRecords[size_t(one)].Header.Name, 45000, 45001},
        {CFigIncacc::TypeCode, InclinoModule::InclinoRecords[size_t(hourly)].Header.Name, 45000, 45000 + 1.0 / 24},
        {CFigDstAcc::TypeCode, DistModule::DistGauges[size_t(strain)].Header.Name, 45000, 45000 + 1.0 / 1440},
        {CFigStraAcc::TypeCode, StratumModule::StratumRecords[size_t(layers)].Header.Name, 45000, 45001},
        {CFigIncacc::TypeCode, QStringLiteral("none"), NoDate, NoDate},
        {CFigStraAcc::TypeCode, QString(), NoDate, NoDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.name.toStdString());
        auto chart = NewChart(c.type);
        chart->fileName = c.name;
        // Starting from 1 shows that the call writes both values, also when there is no gauge.
        double start = 1.0;
        double end = 1.0;
        chart->GetDataTerm(start, end);
        EXPECT_EQ(start, c.start);
        // The tolerance takes up the rounding of fractions such as 1/24 and is still far below one
        // minute, about 0.0007 of a day.
        EXPECT_NEAR(end, c.end, 1e-9);
    }
}

TEST_F(DepthChartRecordTest, TheCacheNumberIsTheGaugesEditCounter)
{
    using namespace DepthCalcFixtures;
    const int32_t gauge = AddInclinoGauge({InclinoTilts({1.0})});
    InclinoModule::InclinoRecords[size_t(gauge)].Revision = 17;
    const int32_t strain = AddDistGauge({Dist({{1.0, 1.0, 0.0}})});
    DistModule::DistGauges[size_t(strain)].ChangeCount = 5;
    const int32_t layers = AddStratumGauge({Stratum({{1.0, 2.0}})}, Cumulative);
    StratumModule::StratumRecords[size_t(layers)].Revision = 9;

    auto chart = std::make_unique<CFigIncacc>();
    // Without a gauge name there is nothing to count, and the number is 0.
    EXPECT_EQ(chart->GetCacheNo(), 0);
    chart->fileName = InclinoModule::InclinoRecords[size_t(gauge)].Header.Name;
    EXPECT_EQ(chart->GetCacheNo(), 17);
    auto dist = std::make_unique<CFigDstAcc>();
    dist->fileName = DistModule::DistGauges[size_t(strain)].Header.Name;
    // The strain gauge keeps its counter in ChangeCount, the other two in Revision; each chart
    // type must read the one of its own records.
    EXPECT_EQ(dist->GetCacheNo(), 5);
    auto stra = std::make_unique<CFigStraAcc>();
    stra->fileName = StratumModule::StratumRecords[size_t(layers)].Header.Name;
    EXPECT_EQ(stra->GetCacheNo(), 9);
}

// A pass over a gauge the site no longer holds works with a range of 0 to 0,
// yet the scale set by hand is what the sheet keeps.
class DepthChartMissingGaugeTest : public DepthChartRecordTest, protected ChartRecordingView {
protected:
    // The gauge data comes first and the view second, and TearDown goes the other way round.
    void SetUp() override
    {
        DepthChartRecordTest::SetUp();
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        DepthChartRecordTest::TearDown();
    }
};

TEST_F(DepthChartMissingGaugeTest, AMissingGaugeLeavesTheScaleSetByHand)
{
    // Drawing with and without the cache takes different ways through the scale, so both are
    // tried, each with DrawHistGram 0 and 1.
    for (const bool cached : {false, true}) {
        UseDrawingCache = cached;
        for (const int16_t type : ChartTypes) {
            SCOPED_TRACE(testing::Message() << type << " cached " << cached);
            auto chart = Filled(type);
            PlaceInView(*chart);
            chart->fileName = QStringLiteral("gone");
            // Filled turns off only two of the four; all must be off for the whole scale to count
            // as set by hand.
            chart->AutoDataYMax = chart->AutoDataYMin = chart->AutoMePitch = chart->AutoMeSubPitch = false;
            for (const int16_t mode : {int16_t(0), int16_t(1)}) {
                chart->DrawHistGram = mode;
                chart->Draw(view, graph, 1.0);
                // The second pass starts from whatever the first left behind in the chart or its
                // cache, so a scale overwritten by the first would show by now.
                chart->Draw(view, graph, 1.0);
                auto read = NewChart(type);
                // Checks the values by way of a saved record, because that is what the sheet would
                // keep after drawing.
                Load(*read, Saved(*chart, QString::fromLatin1(Current)), QString::fromLatin1(Current));
                EXPECT_EQ(read->DataYMax, 120.0);
                EXPECT_EQ(read->DataYMin, -80.0);
                EXPECT_EQ(read->MePitch, 20.0);
                EXPECT_EQ(read->MeSubPitch, 4.0);
            }
        }
    }
}

TEST_F(DepthChartRecordTest, ReferenceSurveysAreKeyedByDayOrByMinute)
{
    using namespace DepthCalcFixtures;
    const int32_t daily = AddInclinoGauge({InclinoTilts({1.0})});
    const int32_t hourly = AddInclinoGauge({InclinoTilts({1.0})});
    InclinoModule::InclinoRecords[size_t(hourly)].InputInterval = 1;
    const int32_t strain = AddDistGauge({Dist({{1.0, 1.0, 0.0}})});
    DistModule::DistGauges[size_t(strain)].InputInterval = 2;
    const int32_t layers = AddStratumGauge({Stratum({{1.0, 2.0}})}, Cumulative);
    // Half past twelve on 1 April 2024: the day number plus 12.5 of 24 hours.
    const double at = double(OleDate::DayNumber(2024, 4, 1)) + 12.5 / 24.0;

    // A daily gauge gives a key of eight digits, so all surveys of one day share it. Hourly gauges
    // and those by the minute add hour and minute, here 1230. The index passed refers to the gauge
    // table of the chart's own kind.
    EXPECT_EQ(CFigIncacc().ReferenceKey(at, daily), QStringLiteral("20240401"));
    EXPECT_EQ(CFigIncacc().ReferenceKey(at, hourly), QStringLiteral("202404011230"));
    EXPECT_EQ(CFigDstAcc().ReferenceKey(at, strain), QStringLiteral("202404011230"));
    EXPECT_EQ(CFigStraAcc().ReferenceKey(at, layers), QStringLiteral("20240401"));
}

TEST_F(DepthChartRecordTest, ClearingTheCacheReachesThePartnerThroughTheCacheManager)
{
    int cleared = 0;
    // The handler stands in for a figure type with a cache of its own and counts how often it is
    // reached. If type 22 cannot be registered, the test stops here, since the count would mean
    // nothing.
    ASSERT_TRUE(CacheModule::RegisterCacheClear(22, [&cleared](CFigure&) { ++cleared; }));
    for (const int16_t type : ChartTypes) {
        auto chart = NewChart(type);
        // Without a partner the call must get by and leaves the count as it is. Only the second
        // call, with the partner set, adds one.
        CacheModule::ClearFigureCache(chart.get());
        chart->SetFigShare(std::make_unique<TypeTwentyTwo>());
        CacheModule::ClearFigureCache(chart.get());
    }
    // The handler refers to the local counter, so it must be gone before this function returns.
    CacheModule::UnregisterCacheClear(22);
    // One clearing for each of the three chart types.
    EXPECT_EQ(cleared, 3);
}

} // namespace
