// The direction diagrams' record: its size at each version gate, what old
// records leave at the creation defaults, the QZ variant, templates, damaged
// records, copies and the data period.
#include "DirectionDiagramTestSupport.h"

#include "common/DataFileError.h"
#include "document/ColFigure.h"
#include "document/FigureFormats.h"
#include "document/elements/CFigBlank.h"

using namespace DepthCalcFixtures;

namespace {

// The first survey the fixtures add carries this date too: the data period test at the end expects
// a gauge's period to start here.
constexpr double Day0 = 45000.0;

// These tests mostly compare diagrams by saving them again: equal bytes mean equal settings, as
// far as the version written holds them.
class DirectionDiagramRecordTest : public DirectionDiagramTest {
protected:
    // Every setting away from its default.
    static void Fill(CDirectionDiagram& f)
    {
        // The values expected further down, such as the name 孔1, the mark size 1.5 and the single
        // undrawn date, are set by this helper; a change to it has to be followed there.
        PolarFigureRecords::Fill(f, Day0);
        f.DrawStyle = 1;
        f.DrawDepth = 10.5;
    }
};

TEST_F(DirectionDiagramRecordTest, TheRecordSizeFollowsTheVersionGatesOfEachKind)
{
    struct SizeCase {
        int16_t type;
        const char* version;
        qsizetype size;
    };
    // The sizes hold for a diagram at its defaults, since texts count by length. CFigCircleB is 4
    // bytes shorter at 7.03.000 because its small texts N, R, N, R have 4 characters where 0, 180,
    // 0, 180 have 8. A new default text therefore moves these numbers as much as a new field does.
    const SizeCase cases[] = {
        {CFigCircleA::TypeCode, "7.03.000", 259}, {CFigCircleB::TypeCode, "7.03.000", 255},
        {CFigCircleA::TypeCode, "4.00.005", 259}, {CFigCircleA::TypeCode, "4.00.000", 251},
        // The inclinometer's axis texts came with "2.02.901", the pipe strain gauge's with "2.30.000".
        {CFigCircleA::TypeCode, "2.02.902", 251}, {CFigCircleB::TypeCode, "2.02.902", 223},
        {CFigCircleA::TypeCode, "2.02.900", 223}, {CFigCircleB::TypeCode, "2.30.000", 247},
        {CFigCircleA::TypeCode, "2.01.000", 223}, {CFigCircleA::TypeCode, "2.00.000", 221},
        {CFigCircleA::TypeCode, "1.12.000", 221}, {CFigCircleA::TypeCode, "1.10.000", 213},
        {CFigCircleB::TypeCode, "1.10.000", 213},
    };
    for (const SizeCase& c : cases) {
        const auto figure = NewDiagram(c.type);
        ASSERT_TRUE(figure) << c.type;
        const QString version = QString::fromLatin1(c.version);
        const QByteArray bytes = Saved(*figure, version);
        EXPECT_EQ(bytes.size(), c.size) << c.type << " at " << c.version;
        // The bytes go into a fresh diagram, so whatever the version leaves out is at its default
        // on both sides and the second save can match exactly.
        const auto read = NewDiagram(c.type);
        Load(*read, bytes, version);
        EXPECT_EQ(Saved(*read, version), bytes) << c.type << " at " << c.version;
        EXPECT_FALSE(FigureFormats::FormatLacksFigure(c.type, version));
    }
}

TEST_F(DirectionDiagramRecordTest, EverySettingComesBackAndOldRecordsKeepTheDefaults)
{
    for (const int16_t type : DiagramTypes) {
        const auto figure = NewDiagram(type);
        Fill(*figure);
        const QByteArray bytes = Saved(*figure, QStringLiteral("7.03.000"));
        const auto read = NewDiagram(type);
        Load(*read, bytes, QStringLiteral("7.03.000"));
        // Equal bytes alone would not reveal a setting that saving and loading both pass over, so
        // single members are checked against their filled values as well.
        EXPECT_EQ(Saved(*read, QStringLiteral("7.03.000")), bytes) << type;
        EXPECT_EQ(read->DrawStyle, 1);
        EXPECT_EQ(read->DrawDepth, 10.5);
        EXPECT_EQ(read->KoName, QStringLiteral("孔1"));
        EXPECT_FALSE(read->WriteWaku(2));
        EXPECT_EQ(read->LstDateUndraw.count(), 1);
        EXPECT_EQ(read->DrawFigFromDateStd, 5);
        EXPECT_TRUE(read->IsFigureDateLatest);
        EXPECT_EQ(read->AxisSmallText(3), QStringLiteral("1"));

        const auto old = NewDiagram(type);
        // The source is the filled diagram, not a default one. A setting that 1.10.000 does not
        // hold must come back as the new diagram's default: mark size 0.5 and not 1.5, first axis
        // text X and not 北.
        Load(*old, Saved(*figure, QStringLiteral("1.10.000")), QStringLiteral("1.10.000"));
        EXPECT_EQ(old->DrawDepth, 10.5) << "fields of every version are read";
        EXPECT_EQ(old->LColorW, 7);
        EXPECT_EQ(old->LSize, 0.5);
        EXPECT_FALSE(old->IsFigureDateLatest);
        EXPECT_EQ(old->AxisLargeText(0), QStringLiteral("X"));
        EXPECT_EQ(old->AxisSmallText(3), type == CFigCircleA::TypeCode ? QStringLiteral("180") : QStringLiteral("R"));
        EXPECT_EQ(old->DrawFigFromDateStd, 1);
        EXPECT_EQ(old->LstDateUndraw.count(), 0);

        // The QZ variant of the sheet signature held the mark size in every version.
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
        const auto qz = NewDiagram(type);
        // A 1.12.000 record is 8 bytes longer than a 1.10.000 one. Reading it as 1.10.000 gives
        // the filled mark size 1.5 only if the signature, and not the version, makes the reader
        // take that field.
        Load(*qz, Saved(*figure, QStringLiteral("1.12.000")), QStringLiteral("1.10.000"));
        EXPECT_EQ(qz->LSize, 1.5);
        EXPECT_EQ(qz->LColorW, 7);
        // The signature outlasts this pass of the loop, and the next type's 1.10.000 record is
        // expected to come without a mark size, so the ordinary signature has to be back before
        // then.
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
    }
}

TEST_F(DirectionDiagramRecordTest, TemplatesLeaveOutTheGaugeItsDatesAndTheUndrawnList)
{
    for (const int16_t type : DiagramTypes) {
        const auto figure = NewDiagram(type);
        Fill(*figure);
        const QByteArray bytes = Saved(*figure, QStringLiteral("7.03.000"), 1);
        // The two names lose 3 bytes each and the list its one date of 8. The name lengths, the
        // list count and the start and end dates keep their place in the record, though the dates
        // read back as NoDate.
        EXPECT_EQ(bytes.size(), Saved(*figure, QStringLiteral("7.03.000")).size() - 3 - 3 - 8) << "names and list";
        const auto read = NewDiagram(type);
        Load(*read, bytes, QStringLiteral("7.03.000"), 1);
        EXPECT_TRUE(read->fileName.isEmpty());
        EXPECT_TRUE(read->KoName.isEmpty());
        EXPECT_EQ(read->DateStart, NoDate);
        EXPECT_EQ(read->DateEnd, NoDate);
        EXPECT_EQ(read->LstDateUndraw.count(), 0);
        EXPECT_EQ(read->DrawDepth, 10.5) << "the looks stay";
        EXPECT_EQ(read->DataMax, 12.0);
        EXPECT_EQ(read->AxisLargeText(0), QStringLiteral("北"));
    }
}

TEST_F(DirectionDiagramRecordTest, ADamagedRecordThrowsAndLeavesTheFigureAsItWas)
{
    CFigCircleA diagram;
    Fill(diagram);
    const QByteArray bytes = Saved(diagram, QStringLiteral("7.03.000"));
    // The cuts are an empty record, two breaks inside it and one that lacks just the last byte, so
    // the load fails both early and after nearly everything has been read.
    for (const qsizetype cut : {qsizetype(0), qsizetype(39), qsizetype(120), bytes.size() - 1}) {
        CFigCircleA read;
        read.KoName = QStringLiteral("元");
        BinaryReader reader(bytes.left(cut));
        EXPECT_THROW(read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError) << cut;
        // The name set before the load serves as a marker. A load that assigned each member as it
        // read it would have replaced the name by the time the last cut throws, so nothing may
        // reach the figure until the whole record has been read.
        EXPECT_EQ(read.KoName, QStringLiteral("元")) << cut;
        EXPECT_EQ(read.DrawDepth, 0.0) << cut;
    }
    // An undrawn-date list (the last row: count 1 and its date) whose count runs past the end.
    QByteArray garbage = bytes;
    // The 12 bytes are the 4-byte count and one 8-byte date. The count put in their place is
    // 2147483647 in little-endian order, with no date after it. The load must answer with
    // DataFileError; any other exception, such as a failed allocation, fails the test.
    garbage.chop(12);
    garbage.append(QByteArray::fromHex("ffffff7f"));
    CFigCircleA read;
    BinaryReader reader(garbage);
    EXPECT_THROW(read.FileLoad(reader, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_TRUE(read.fileName.isEmpty());
}

TEST_F(DirectionDiagramRecordTest, ASheetOfBothDiagramsReadsBackInStep)
{
    ColFigure figures;
    for (const int16_t type : DiagramTypes) {
        auto figure = NewDiagram(type);
        Fill(*figure);
        figure->KoName = QString::number(type);
        figures.Add(std::move(figure));
    }
    // At 2.02.902 the first diagram's record has axis texts and the second's has none, so the
    // gates must be judged by kind. One byte too many or too few read for the first would shift
    // the second.
    for (const char* v : {"7.03.000", "2.02.902", "1.10.000"}) {
        const QString version = QString::fromLatin1(v);
        BinaryWriter writer;
        figures.FileSave(writer, 0, version);
        ColFigure opened;
        BinaryReader reader(writer.Data());
        opened.FileLoad(reader, 0, 2, version);
        EXPECT_TRUE(reader.AtEnd()) << v;
        ASSERT_EQ(opened.count(), 2) << v;
        EXPECT_EQ(opened.Item(1)->FigType(), CFigCircleA::TypeCode);
        // This check has to stop the test, because the cast below relies on the type. Items count
        // from 1.
        ASSERT_EQ(opened.Item(2)->FigType(), CFigCircleB::TypeCode);
        EXPECT_EQ(static_cast<CFigCircleB*>(opened.Item(2))->KoName, QStringLiteral("6")) << v;
    }
}

TEST_F(DirectionDiagramRecordTest, ANewDiagramAndItsCopy)
{
    const CFigCircleA a;
    EXPECT_EQ(a.Title, QStringLiteral("孔内傾斜計深度別変動方向図"));
    EXPECT_EQ(CFigCircleB().Title, QStringLiteral("パイプ式歪計深度別歪方向図"));
    EXPECT_EQ(a.Top(), 200.0);
    EXPECT_EQ(a.Right(), 100.0);
    EXPECT_EQ(a.KoFont.Size, 5.0);
    EXPECT_EQ(a.TiFont.Size, 5.0);
    EXPECT_EQ(a.MeFont.Size, 3.0);
    EXPECT_EQ(a.LSize, 0.5);
    EXPECT_EQ(a.DrawFigFromDateStd, 1);
    EXPECT_EQ(a.DateStart, NoDate);
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_TRUE(a.WriteWaku(i));
    const QStringList large{QStringLiteral("X"), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Y")};
    const QStringList smallA{QStringLiteral("0"), QStringLiteral("180"), QStringLiteral("0"), QStringLiteral("180")};
    const QStringList smallB{QStringLiteral("N"), QStringLiteral("R"), QStringLiteral("N"), QStringLiteral("R")};
    const CFigCircleB b;
    for (int16_t i = 0; i < 4; ++i) {
        EXPECT_EQ(a.AxisLargeText(i), large[i]);
        EXPECT_EQ(b.AxisLargeText(i), large[i]);
        EXPECT_EQ(a.AxisSmallText(i), smallA[i]);
        EXPECT_EQ(b.AxisSmallText(i), smallB[i]);
    }
    // The valid indexes are 0 to 3; the first one past them must throw.
    EXPECT_THROW(a.AxisLargeText(4), std::out_of_range);

    CFigCircleB shared;
    // These diagrams take no shared figure: both setters may be called, but the getters go on
    // answering null and false.
    shared.SetFigShare(std::make_unique<CFigCircleA>());
    EXPECT_EQ(shared.FigShare(), nullptr);
    shared.SetIsShared(true);
    EXPECT_FALSE(shared.IsShared());

    CFigCircleB original;
    // Filled settings make a member that Copy forgets show up as differing bytes; at the defaults
    // it would go unnoticed.
    Fill(original);
    const auto copy = original.Copy();
    ASSERT_EQ(copy->FigType(), CFigCircleB::TypeCode);
    auto& c = static_cast<CFigCircleB&>(*copy);
    EXPECT_EQ(Saved(c, QStringLiteral("7.03.000")), Saved(original, QStringLiteral("7.03.000")));
    // The font and the list are changed in the copy to show that it holds its own. The original
    // keeps the font size 4 and the one date that Fill gave it.
    c.KoFont.Size = 9.0;
    c.LstDateUndraw.Add(Day0 + 5.0);
    EXPECT_EQ(original.KoFont.Size, 4.0);
    EXPECT_EQ(original.LstDateUndraw.count(), 1);
}

TEST_F(DirectionDiagramRecordTest, TheDataTermIsThatOfTheGaugesSurveys)
{
    CFigCircleA inclino;
    // No gauge has this name. That is no error: both ends come back as NoDate.
    inclino.fileName = QStringLiteral("なし");
    double s = 0, e = 0;
    inclino.GetDataTerm(s, e);
    EXPECT_EQ(s, NoDate) << "no gauge";
    EXPECT_EQ(e, NoDate);
    const int32_t daily = AddInclinoGauge({InclinoTilts({1.0})});
    // The diagram finds its gauge by name, so the index returned by the helper serves only to look
    // the name up.
    inclino.fileName = InclinoModule::InclinoRecords[size_t(daily)].Header.Name;
    inclino.DateStart = Day0 + 30.0; // the drawing period does not enter
    inclino.GetDataTerm(s, e);
    EXPECT_EQ(s, Day0);
    EXPECT_EQ(e, Day0 + 1.0) << "one survey: one day";

    const int32_t hourly = AddDistGauge({Dist({{1.0, 2.0, 0.0, 2.0, 0.0}}), Dist({{1.0, 4.0, 0.0, 4.0, 0.0}})});
    DistModule::DistGauges[size_t(hourly)].InputInterval = 1;
    // Both surveys now fall on the same moment, which leaves a period of no length. With this
    // gauge's interval setting it is widened by an hour, from 45000 to about 45000.0417, where the
    // gauge above got a whole day.
    DistModule::DistGauges[size_t(hourly)].Surveys[1].SurveyDate = Day0;
    CFigCircleB dist;
    dist.fileName = DistModule::DistGauges[size_t(hourly)].Header.Name;
    dist.GetDataTerm(s, e);
    EXPECT_EQ(s, Day0);
    EXPECT_NEAR(e, Day0 + 1.0 / 24.0, 1e-9) << "two surveys at one time: one hour";
}

} // namespace
