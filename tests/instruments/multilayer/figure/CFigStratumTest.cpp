// The multi-layer figure: its record at each version gate, field by field,
// templates, damaged records, copies with the embedded water-level figure and
// the data term.

#include "../MultiLayerFixture.h"
#include "DepthProfileRecordWriter.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/FigureFactory.h"
#include "files/FileModule.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "instruments/water/charts/CFigWater.h"

#include <QLatin1String>

namespace {

// Runs the multi-layer figure's save, load, copy and data-term code on a figure filled with
// distinct values. Most tests write a figure to bytes with Save, read it back with Load and
// compare either single members or the bytes of a second save, so a member that is lost on the way
// shows up as a difference. Record builds the expected bytes of a version on its own path, and
// ReadAs the figure that reading them should give.
class CFigStratumTest : public MultiLayerFixture {
protected:
    void SetUp() override
    {
        MultiLayerFixture::SetUp();
        // The copy test reloads a record that holds a water figure, and loading makes that figure
        // through the factory by its type code. TearDown takes the registration back so it does
        // not outlive the test.
        FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigWater::TypeCode);
        FileModule::ResetDrawSignature();
        MultiLayerFixture::TearDown();
    }
};

// The newest version used here. It is at or past every gate tested below, so a save under it
// writes every field that Record and ReadAs treat as optional.
const QString Now = QStringLiteral("7.03.000");

// Mode 0 writes an ordinary record; the template test passes 1 to both Save and Load.
QByteArray Save(const CFigStratum& figure, const QString& version, int16_t mode = 0)
{
    BinaryWriter out;
    figure.FileSave(out, mode, version);
    return out.TakeData();
}

std::unique_ptr<CFigStratum> Load(const QByteArray& bytes, const QString& version, int16_t mode = 0)
{
    auto figure = std::make_unique<CFigStratum>();
    BinaryReader in(bytes);
    figure->FileLoad(in, mode, 2, version);
    // A loader that skips a field at the end of the record throws nothing, so the leftover bytes
    // are what gives it away. The version in the message tells which gate is wrong.
    EXPECT_TRUE(in.AtEnd()) << version.toStdString();
    return figure;
}

std::unique_ptr<CFigStratum> CopyOf(const CFigStratum& figure)
{
    // Copy hands over ownership through a base pointer. The release and the new unique_ptr keep a
    // single owner, and the static cast holds because a CFigStratum is what was copied.
    return std::unique_ptr<CFigStratum>(static_cast<CFigStratum*>(figure.Copy().release()));
}

// A version equal to the gate already counts as past it: a 1.10.000 record holds the scale
// intervals introduced at 1.10.000.
bool Since(const char* version, const char* gate)
{
    return RecordVersionSince(version, gate);
}

// The record as a version wrote it, field after field, without a water figure:
// one style set, the scale intervals from 1.10.000, marks and lines from 1.12.000.
QByteArray Record(const CFigStratum& s, const char* version)
{
    const auto since = [version](const char* gate) { return Since(version, gate); };
    DepthProfileRecordParts parts;
    parts.styles = [&](BinaryWriter& w) {
        // The int16_t loop variable fixes the width of each value, and the order in the braces is
        // the order in the record. Changing either breaks the byte comparison with FileSave.
        for (int16_t v : {s.LStyleX, s.LThickX, s.LColorX})
            w.WriteInt16(v);
        if (since("1.12.000")) {
            w.WriteInt16(s.LMarkX);
            w.WriteDouble(s.LSize);
        }
    };
    parts.scales = [&](BinaryWriter& w) {
        if (since("1.10.000")) {
            w.WriteDouble(s.MePitch);
            w.WriteDouble(s.MeSubPitch);
            w.WriteInt16(s.AutoMePitch);
            w.WriteInt16(s.AutoMeSubPitch);
        }
        if (since("1.12.000"))
            for (int16_t v : {s.isLDrawSightDayLine, s.iLStyleSightDayLine, s.iLThickSightDayLine,
                              s.iLColorSightDayLine, s.isL5mLine, s.iLStyle5mLine, s.iLThick5mLine, s.iLColor5mLine})
                w.WriteInt16(v);
    };
    parts.directionOrder = false;
    return DepthProfileRecordOfParts(s, version, parts);
}

// A figure with every stored member away from its default.
std::unique_ptr<CFigStratum> Filled()
{
    auto f = std::make_unique<CFigStratum>();
    f->fileName = QStringLiteral("S1");
    f->KoName = QStringLiteral("孔1");
    f->Title = QStringLiteral("多層");
    f->LstDateUndraw.Add(44000);
    f->LStyleX = 2, f->LThickX = 1, f->LColorX = 5;
    f->LMarkX = 6;
    f->LSize = 1.5;
    f->SiHeight = 25;
    f->DrawDepth = 35;
    f->DrawStyle = 1;
    f->Extend = 0;
    f->ShowDate = 0;
    f->MoveRate = 2;
    f->LStyleNoInput = 1;
    f->isLDrawSightDayLine = -1, f->iLStyleSightDayLine = 1, f->iLThickSightDayLine = 2, f->iLColorSightDayLine = 3;
    f->isL5mLine = -1, f->iLStyle5mLine = 2, f->iLThick5mLine = 1, f->iLColor5mLine = 4;
    f->MePitch = 5;
    f->AutoMePitch = 0;
    f->MeSubPitch = 1;
    f->AutoMeSubPitch = -1;
    f->BaseMoveRate = 30;
    f->DrawPattern = 1;
    f->DrawFigFromDateStd = 3;
    // Two base dates, because records before 4.00.002 hold only one. Reading such a record must
    // give 43900 alone, which a list of one date could not tell from a full read.
    f->ListDateStandard.Add(43900);
    f->ListDateStandard.Add(43950);
    f->LColorGeneral = 3;
    f->bChangedGeneral = 0;
    classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(43950));
    style->PDAtDate = 43950;
    style->PINtLineColor = 6;
    style->PINtMarkStyle = 2;
    f->SetWriteWaku(2, false);
    f->HistogramData.SetUpperDepth(0, 0);
    f->HistogramData.SetLowerDepth(0, 12);
    f->HistogramData.SetSoilName(0, QStringLiteral("砂"));
    f->OLD_DateStd = 43900; // as a save leaves it
    return f;
}

// What reading a record of the version gives: the fields it holds from `s`,
// the others as a new figure has them, save the stand-ins of missing ones.
std::unique_ptr<CFigStratum> ReadAs(const CFigStratum& s, const char* version)
{
    // Starts from all the source's values and then replaces those the version does not hold, so a
    // new stored field needs a branch here only if it has a gate of its own.
    std::unique_ptr<CFigStratum> e = CopyOf(s);
    const CFigStratum fresh;
    e->OLD_DateStd = s.ListDateStandard.Get1stDate();
    if (!Since(version, "1.12.000")) {
        e->LMarkX = fresh.LMarkX, e->LSize = fresh.LSize;
        // These line settings are set to plain 0 and not taken from a new figure, unlike the mark
        // and its size just above.
        e->isLDrawSightDayLine = e->iLStyleSightDayLine = e->iLThickSightDayLine = e->iLColorSightDayLine = 0;
        e->isL5mLine = e->iLStyle5mLine = e->iLThick5mLine = e->iLColor5mLine = 0;
    }
    if (!Since(version, "1.10.000")) {
        e->MePitch = fresh.MePitch;
        e->MeSubPitch = fresh.MeSubPitch;
        e->AutoMePitch = fresh.AutoMePitch;
        e->AutoMeSubPitch = fresh.AutoMeSubPitch;
    }
    if (!Since(version, "2.30.001"))
        e->HistogramData.CopyData(fresh.HistogramData);
    if (!Since(version, "4.00.002")) {
        e->BaseMoveRate = fresh.BaseMoveRate;
        e->DrawPattern = fresh.DrawPattern;
        e->DrawFigFromDateStd = fresh.DrawFigFromDateStd;
        // Reset comes first because the copy already holds both of the source's dates; adding
        // alone would leave more than the one date an old record carries.
        e->ListDateStandard.Reset();
        e->ListDateStandard.Add(s.ListDateStandard.Get1stDate());
    }
    if (!Since(version, "4.00.003")) {
        e->LColorGeneral = fresh.LColorGeneral;
        // Not the value of a new figure, which starts at -1: a record without the general colour
        // reads as 0.
        e->bChangedGeneral = 0;
    }
    if (!Since(version, "6.90.007")) {
        e->BlnIsOldStyleLegend = -1;
        e->PCLsIndivStyleList = classlIndivStyle();
    }
    return e;
}

TEST_F(CFigStratumTest, EachVersionGateReadsTheFieldsItsRecordHoldsAndASaveWritesThemByteForByte)
{
    const auto source = Filled();
    // The list has the gates themselves and, for some, the version just before, such as 6.90.006
    // and 6.90.007, so a gate moved by one step fails on one side.
    for (const char* version : {"1.07.000", "1.10.000", "1.12.000", "2.30.001", "4.00.001", "4.00.002", "4.00.003",
                                "6.90.006", "6.90.007", "7.00.002", "7.03.000"}) {
        SCOPED_TRACE(version);
        const QByteArray bytes = Record(*source, version);
        const auto read = Load(bytes, QString::fromLatin1(version));
        // Both written whole, so that every member is compared.
        EXPECT_EQ(Save(*read, Now), Save(*ReadAs(*source, version), Now));
        EXPECT_EQ(Save(*source, QString::fromLatin1(version)), bytes);
    }
}

TEST_F(CFigStratumTest, OldRecordsTakeTheStandInsOfTheFieldsTheyLack)
{
    const auto source = Filled();
    const auto v400 = Load(Record(*source, "4.00.001"), QStringLiteral("4.00.001"));
    ASSERT_EQ(v400->ListDateStandard.count(), 1) << "the old base date alone";
    EXPECT_EQ(v400->ListDateStandard.Item(1), 43900);
    EXPECT_EQ(v400->bChangedGeneral, 0);
    EXPECT_EQ(v400->BlnIsOldStyleLegend, -1);
    EXPECT_EQ(v400->PCLsIndivStyleList.PINtCount(), 0);
    EXPECT_EQ(v400->MePitch, 5);
    EXPECT_EQ(v400->LMarkX, 6);

    const auto v107 = Load(Record(*source, "1.07.000"), QStringLiteral("1.07.000"));
    EXPECT_EQ(v107->LMarkX, 0);
    EXPECT_EQ(v107->LSize, 0.5);
    EXPECT_EQ(v107->MePitch, 2);
    EXPECT_EQ(v107->AutoMePitch, -1);
    EXPECT_EQ(v107->AutoMeSubPitch, 0);
    EXPECT_EQ(v107->isLDrawSightDayLine, 0);
    EXPECT_EQ(v107->iLColor5mLine, 0);
    EXPECT_EQ(v107->LColorX, 5);

    const auto v110 = Load(Record(*source, "1.10.000"), QStringLiteral("1.10.000"));
    EXPECT_EQ(v110->MePitch, 5) << "the scale intervals only";
    EXPECT_EQ(v110->MeSubPitch, 1);
    EXPECT_EQ(v110->AutoMeSubPitch, -1);
    EXPECT_EQ(v110->LMarkX, 0);
    EXPECT_EQ(v110->isL5mLine, 0);
}

TEST_F(CFigStratumTest, ANewFigureHasItsOwnDefaults)
{
    const CFigStratum f;
    EXPECT_EQ(f.FigType(), 19);
    EXPECT_EQ(f.Title, QStringLiteral("多層移動量計変動図"));
    EXPECT_EQ(f.MoveRate, 0.1);
    EXPECT_EQ(f.MePitch, 2);
    EXPECT_EQ(f.BaseMoveRate, 20);
    EXPECT_EQ(f.DrawDepth, 50);
    EXPECT_EQ(f.SiHeight, 20);
    EXPECT_EQ(f.Height(), 150);
    EXPECT_EQ(f.TiFont.Size, 5);
    EXPECT_EQ(f.LColorGeneral, 9);
    EXPECT_EQ(f.bChangedGeneral, -1);
    EXPECT_EQ(f.LStyleNoInput, 2);
    EXPECT_TRUE(f.WriteWaku(0) && f.WriteWaku(3));
}

TEST_F(CFigStratumTest, ATemplateKeepsNoGaugeOrDatesAndAnEmptyBaseListWritesNoDate)
{
    const auto source = Filled();
    const QByteArray bytes = Save(*source, Now, 1);
    const auto read = Load(bytes, Now, 1);
    EXPECT_TRUE(read->fileName.isEmpty());
    EXPECT_EQ(read->OLD_DateStd, 0);
    EXPECT_EQ(read->LstDateUndraw.count(), 0);
    EXPECT_EQ(read->ListDateStandard.count(), 0);
    EXPECT_EQ(read->KoName, QStringLiteral("孔1"));

    auto noBase = Filled();
    noBase->ListDateStandard.Reset();
    const auto back = Load(Save(*noBase, Now), Now);
    // The save itself changes this member, although it takes the figure as const: Filled set it to
    // 43900, and with an empty base list it becomes NoDate.
    EXPECT_EQ(noBase->OLD_DateStd, NoDate);
    EXPECT_EQ(back->OLD_DateStd, NoDate);
}

TEST_F(CFigStratumTest, ADamagedRecordIsRefusedAndLeavesTheFigureAsItWas)
{
    const QByteArray bytes = Save(*Filled(), Now);
    // The cuts run from an empty record to one that lacks only its last byte. Since the members
    // must keep their defaults even then, a load may not leave values in the figure before the
    // whole record has been read.
    for (qsizetype cut : {qsizetype(0), qsizetype(10), qsizetype(60), bytes.size() / 2, bytes.size() - 1}) {
        auto figure = std::make_unique<CFigStratum>();
        BinaryReader in(bytes.left(cut));
        EXPECT_THROW(figure->FileLoad(in, 0, 2, Now), DataFileError) << cut;
        EXPECT_TRUE(figure->fileName.isEmpty());
        EXPECT_EQ(figure->DrawDepth, 50);
        EXPECT_EQ(figure->Title, QStringLiteral("多層移動量計変動図"));
    }
    // Garbage: a name longer than the record.
    QByteArray garbage = bytes;
    // The offsets are fixed, so a change to the size of the fields written before them makes this
    // overwrite other bytes.
    garbage[50] = '\xFF';
    garbage[51] = '\x7F';
    auto figure = std::make_unique<CFigStratum>();
    BinaryReader in(garbage);
    EXPECT_THROW(figure->FileLoad(in, 0, 2, Now), DataFileError);
    EXPECT_TRUE(figure->fileName.isEmpty());
}

TEST_F(CFigStratumTest, ACopyOwnsItsWaterFigureWhichFollowsTheBox)
{
    auto source = Filled();
    source->SetFigShare(std::make_unique<CFigStratum>());
    EXPECT_EQ(source->FigShare(), nullptr) << "another kind of partner changes nothing";
    source->SetFigShare(std::make_unique<CFigWater>());
    ASSERT_NE(source->WaterFigure(), nullptr);
    EXPECT_TRUE(source->WaterFigure()->IsSharedByT);
    EXPECT_FALSE(source->WaterFigure()->WriteWaku(0));
    source->SetIsShared(true);
    EXPECT_FALSE(source->IsShared());
    source->SetLeft(12);
    EXPECT_EQ(source->WaterFigure()->Left(), 12) << "a box change reaches the water figure";
    // 12 + 5 puts the figure at 17 while its water figure stays at 12, which sets up the check
    // that a copy brings the two together again.
    source->Move(5, 7);
    EXPECT_EQ(source->Left(), 17);
    EXPECT_EQ(source->WaterFigure()->Left(), 12) << "a move reaches the base alone";

    const auto copy = CopyOf(*source);
    ASSERT_NE(copy->WaterFigure(), nullptr);
    EXPECT_NE(copy->WaterFigure(), source->WaterFigure());
    EXPECT_EQ(copy->WaterFigure()->Left(), 17) << "the copy's water figure takes the copy's box";
    // Setting an edge to its own value looks idle, but it passes the box on to the water figure,
    // which the move had left behind. Without it the source's water figure would still stand at 12
    // against the copy's 17 when the two saves are compared.
    source->SetLeft(source->Left());
    source->SetBottom(source->Bottom());
    EXPECT_EQ(Save(*copy, Now), Save(*source, Now));
    // Changes the copy after the comparison to show that its date list and soil names are not
    // shared with the source.
    copy->ListDateStandard.Add(44100);
    copy->HistogramData.SetSoilName(0, QStringLiteral("礫"));
    EXPECT_EQ(source->ListDateStandard.count(), 2);
    EXPECT_EQ(source->HistogramData.SoilName(0), QStringLiteral("砂"));

    const auto watered = Load(Save(*copy, Now), Now);
    ASSERT_NE(watered->WaterFigure(), nullptr);
    watered->SetFigShare(nullptr);
    EXPECT_EQ(watered->FigShare(), nullptr);
    const auto dry = Load(Save(*watered, Now), Now);
    EXPECT_EQ(dry->FigShare(), nullptr) << "the next save writes the flag 0";
}

TEST_F(CFigStratumTest, TheDataTermWidensTheSurveyDatesByADay)
{
    // Starts from 1 so that NoDate can only come from the call.
    double start = 1, end = 1;
    CFigStratum f;
    f.fileName = QStringLiteral("S1");
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate) << "no such gauge";
    EXPECT_EQ(end, NoDate);

    const int32_t g = StratumModule::NewStratumGauge(QStringLiteral("S1"));
    start = end = 1;
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate) << "no survey";
    StratumGaugeRecord& record = Entry(g);
    // The list ends in an empty survey beyond SurveyCount, which must not count towards the term.
    // The first and last real surveys, 43922 and 44012, give 43921 and 44013.
    record.Surveys = {MakeSurvey(43922, {{1, 0}}), MakeSurvey(43950, {{1, 0}}), MakeSurvey(44012, {{1, 0}}), {}};
    record.SurveyCount = 3;
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, 43921);
    EXPECT_EQ(end, 44013);
}

} // namespace
