// The pipe strain gauge figure: its record at each version gate, field by
// field, copies with the embedded water-level figure and the data term.

#include "DepthProfileRecordWriter.h"
#include "EmptySiteTest.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "common/Values.h"
#include "document/FigureFactory.h"
#include "instruments/pipestrain/DistModule.h"
#include "instruments/pipestrain/figure/CFigDist.h"
#include "instruments/water/charts/CFigWater.h"

namespace {

// Gauges, the figure factory and the drawing signature are global, so the fixture sets them before
// a test and puts them back after it. Tests build a figure with Filled(), write it with Save() or
// Record(), and read it with Load(). CFigWater has to be registered beforehand, because a record
// with an embedded water figure can only be read while the factory knows that type code.
class CFigDistTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        DistModule::DistGauges.clear();
        FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
        // The version gates also look at this signature: a 1.10.000 record holds the marks under
        // DrawQZ and lacks them under Draw. A test that switches it must switch back before it
        // goes on with normal records.
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
    }
    void TearDown() override
    {
        FigureFactory::Unregister(CFigWater::TypeCode);
        FileModule::ResetDrawSignature();
        DistModule::DistGauges.clear();
        EmptySiteTest::TearDown();
    }
};

// Mode 0 is a sheet save and mode 1 a template save. FileSave is const, yet in mode 0 it refreshes
// OLD_DateStd from the base dates, so a save can change what a later look at that member shows.
QByteArray Save(const CFigDist& figure, const QString& version, int16_t mode = 0)
{
    BinaryWriter out;
    figure.FileSave(out, mode, version);
    return out.TakeData();
}

// The AtEnd check catches a gate that skips a field the record does hold, since bytes would then
// be left over. `fversion` is the format number of the sheet body and is separate from the version
// text; the gates use both.
std::unique_ptr<CFigDist> Load(const QByteArray& bytes, const QString& version, int16_t fversion = 2,
                               int16_t mode = 0)
{
    auto figure = std::make_unique<CFigDist>();
    BinaryReader in(bytes);
    figure->FileLoad(in, mode, fversion, version);
    EXPECT_TRUE(in.AtEnd()) << version.toStdString();
    return figure;
}

// Copy() hands back an owner of the base type. Releasing it and wrapping the pointer again keeps a
// single owner, and the static cast holds because the copied object is a CFigDist.
std::unique_ptr<CFigDist> CopyOf(const CFigDist& figure)
{
    return std::unique_ptr<CFigDist>(static_cast<CFigDist*>(figure.Copy().release()));
}

// A figure with every member away from its default.
std::unique_ptr<CFigDist> Filled()
{
    auto f = std::make_unique<CFigDist>();
    f->fileName = QStringLiteral("P1");
    f->KoName = QStringLiteral("孔1");
    f->Title = QStringLiteral("歪");
    f->LstDateUndraw.Add(44000);
    f->LStyleX = 2;
    f->LMarkX = 5, f->LMarkY = 6, f->LMarkXY = 7;
    f->LSize = 1.5;
    f->SiHeight = 25;
    f->DrawDepth = 35;
    f->DrawStyle = 2;
    f->Extend = 0;
    f->MoveRate = 0.02;
    f->isLDrawSightDayLine = -1, f->iLColorSightDayLine = 3;
    f->isL5mLine = -1, f->iLColor5mLine = 4;
    f->AccumFromBottom = 0;
    f->MePitch = 5;
    f->AutoMePitch = 0;
    f->MeSubPitch = 1;
    f->AutoMeSubPitch = -1;
    f->BaseMoveRate = 30;
    f->DrawPattern = 1;
    f->DrawFigFromDateStd = 3;
    // The order of the two dates matters: a sheet save takes the first one, 43900, as the old base
    // date.
    f->ListDateStandard.Add(43900);
    f->ListDateStandard.Add(43950);
    f->LColorGeneral = 3;
    f->bChangedGeneral = 0;
    // The list entry is found by its date key and also carries the date itself, so both are given
    // the same day. The returned member refers to the entry in the list, which is why the settings
    // below reach the figure.
    classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(43950));
    style->PDAtDate = 43950;
    style->PINtLineColor = 6;
    style->PINtMarkStyle = 2;
    f->XYDrawType = 1;
    f->SetWriteWaku(2, false);
    f->HistogramData.SetUpperDepth(0, 0);
    f->HistogramData.SetLowerDepth(0, 12);
    f->HistogramData.SetSoilName(0, QStringLiteral("砂"));
    // Equal to the first entry of ListDateStandard, the value a sheet save works out for itself.
    // With another value here, the saved bytes would no longer match the expected records built
    // from this member.
    f->OLD_DateStd = 43900;
    return f;
}

// Which fields a record of a version holds, as read with the gates.
struct Layout {
    const char* version;
    int16_t recordVersion; // the sheet body's format number
    // Tells rows of one version apart: 1.10.000 appears both with and without it and holds
    // different fields.
    bool qz;               // read under the QZ drawing signature
    bool marks;            // fields 13 and 21: marks, mark size, survey-date lines
    bool grid;             // field 22: depth grid lines
    bool accum;            // field 23
    bool pitch;            // field 24
    bool subPitch;         // field 25
    bool sameAsSave;       // a save for the version writes exactly these bytes
};

// Neighbouring rows stand on either side of a gate, such as 6.90.006 and 6.90.007, so a gate moved
// by one step shows up. Other tests pick rows 1, 2 and 3 by index, so a new row must not be put in
// front of those.
const Layout Layouts[] = {
    {"1.07.000", 1, false, false, false, false, false, false, false},
    {"01.04.27", 2, false, false, false, true, true, false, false},
    {"1.10.000", 2, false, false, false, true, true, true, true},
    {"1.10.000", 2, true, true, false, true, true, true, false},
    {"1.10.000", 1, false, false, false, false, true, true, false},
    {"1.12.000", 2, false, true, true, true, true, true, true},
    {"2.00.000", 2, false, true, true, true, true, true, true},
    {"2.30.001", 2, false, true, true, true, true, true, true},
    {"3.01.000", 2, false, true, true, true, true, true, true},
    {"4.00.002", 2, false, true, true, true, true, true, true},
    {"4.00.003", 2, false, true, true, true, true, true, true},
    {"6.90.006", 2, false, true, true, true, true, true, true},
    {"6.90.007", 2, false, true, true, true, true, true, true},
    {"7.00.001", 2, false, true, true, true, true, true, true},
    {"7.00.002", 2, false, true, true, true, true, true, true},
    {"7.03.000", 2, true, true, true, true, true, true, true},
};

// For gates that depend on the version text alone. They need no column in Layout, unlike the
// fields that also depend on the signature or the body format.
bool Since(const Layout& layout, const char* gate)
{
    return RecordVersionSince(layout.version, gate);
}

// The record as the version wrote it, without a water figure.
QByteArray Record(const CFigDist& s, const Layout& layout)
{
    // The bytes are put together by DepthProfileRecord from the flags of the row and not through
    // Save(), which gives the gate test two results to compare.
    return DepthProfileRecord(s, layout.version,
                              {layout.marks, layout.grid, layout.accum, layout.pitch, layout.subPitch, std::nullopt});
}

// What reading that record must give: the fields it holds from `s`, the
// others as a new figure has them, save what stands in for missing ones.
std::unique_ptr<CFigDist> ReadAs(const CFigDist& s, const Layout& layout)
{
    // Starting from a full copy means that a member not reset below is expected to come through
    // the record. A new gated field therefore needs its own branch here.
    std::unique_ptr<CFigDist> e = CopyOf(s);
    const CFigDist fresh;
    // The marks fall back to the values of a new figure, but the survey-date line settings become
    // 0. The depth grid lines below are treated like the latter.
    if (!layout.marks) {
        e->LMarkX = fresh.LMarkX, e->LMarkY = fresh.LMarkY, e->LMarkXY = fresh.LMarkXY, e->LSize = fresh.LSize;
        e->isLDrawSightDayLine = e->iLStyleSightDayLine = e->iLThickSightDayLine = e->iLColorSightDayLine = 0;
    }
    if (!layout.grid)
        e->isL5mLine = e->iLStyle5mLine = e->iLThick5mLine = e->iLColor5mLine = 0;
    if (!layout.accum)
        e->AccumFromBottom = fresh.AccumFromBottom;
    if (!layout.pitch)
        e->MePitch = fresh.MePitch;
    // Field 25 carries the sub-pitch together with both automatic flags. A record with field 24
    // alone thus gives the stored pitch, 5, but the automatic flag of a new figure.
    if (!layout.subPitch) {
        e->MeSubPitch = fresh.MeSubPitch;
        e->AutoMePitch = fresh.AutoMePitch;
        e->AutoMeSubPitch = fresh.AutoMeSubPitch;
    }
    if (!Since(layout, "2.30.001"))
        e->HistogramData.CopyData(fresh.HistogramData);
    // Before this gate the record knows one base date only. The source's 43900 and 43950 are
    // therefore expected back as 43900 alone, taken from OLD_DateStd.
    if (!Since(layout, "4.00.002")) {
        e->BaseMoveRate = fresh.BaseMoveRate;
        e->DrawPattern = fresh.DrawPattern;
        e->DrawFigFromDateStd = fresh.DrawFigFromDateStd;
        e->ListDateStandard.Reset();
        e->ListDateStandard.Add(s.OLD_DateStd);
    }
    if (!Since(layout, "4.00.003")) {
        e->LColorGeneral = fresh.LColorGeneral;
        e->bChangedGeneral = 0;
    }
    if (!Since(layout, "6.90.007")) {
        e->BlnIsOldStyleLegend = -1;
        e->PCLsIndivStyleList = classlIndivStyle();
    }
    if (!Since(layout, "7.00.002"))
        e->XYDrawType = 1;
    return e;
}

TEST_F(CFigDistTest, EachVersionGateReadsTheFieldsItsRecordHoldsAndASaveWritesThemByteForByte)
{
    const auto source = Filled();
    const QString now = QStringLiteral("7.03.000");
    for (const Layout& layout : Layouts) {
        const QString version = QString::fromLatin1(layout.version);
        // The version alone does not name a row, as 1.10.000 occurs three times, so the signature
        // and the body number are added to the failure text.
        SCOPED_TRACE(std::string(layout.version) + (layout.qz ? " QZ" : "") + " body "
                     + std::to_string(layout.recordVersion));
        // In force while the record is built and read, then set back before the saves, so that
        // both sides of the comparison are written under the same signature.
        FileModule::SetDrawSignature(
            QString::fromLatin1(layout.qz ? DataFileSignature::DrawQZ : DataFileSignature::Draw));
        const QByteArray bytes = Record(*source, layout);
        const auto read = Load(bytes, version, layout.recordVersion);
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        // Both written whole, so that every member is compared.
        EXPECT_EQ(Save(*read, now), Save(*ReadAs(*source, layout), now));
        // Rows without this flag describe records that can be read but that a save under the
        // normal signature does not produce, such as those with body format 1.
        if (layout.sameAsSave) {
            EXPECT_EQ(Save(*source, version), bytes);
        }
    }
}

TEST_F(CFigDistTest, OldRecordsTakeTheStandInsOfTheFieldsTheyLack)
{
    const auto source = Filled();
    // 1.10.000 under the normal signature: no marks or lines, yet the flag and the pitches.
    const auto v110 = Load(Record(*source, Layouts[2]), QStringLiteral("1.10.000"));
    EXPECT_EQ(v110->LMarkX, 0);
    EXPECT_EQ(v110->LSize, 0.5);
    EXPECT_EQ(v110->isLDrawSightDayLine, 0);
    EXPECT_EQ(v110->isL5mLine, 0);
    EXPECT_EQ(v110->AccumFromBottom, 0);
    EXPECT_EQ(v110->MePitch, 5);
    EXPECT_EQ(v110->MeSubPitch, 1);
    EXPECT_EQ(v110->AutoMePitch, 0);
    EXPECT_EQ(v110->AutoMeSubPitch, -1);
    EXPECT_EQ(v110->ListDateStandard.count(), 1) << "below 4.00.002 the old base date alone";
    // Item() counts from 1.
    EXPECT_EQ(v110->ListDateStandard.Item(1), 43900);
    EXPECT_EQ(v110->BlnIsOldStyleLegend, -1);
    EXPECT_EQ(v110->PCLsIndivStyleList.PINtCount(), 0);
    EXPECT_EQ(v110->XYDrawType, 1);
    // Under QZ the marks and the survey-date lines, never the grid lines.
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    const auto qz = Load(Record(*source, Layouts[3]), QStringLiteral("1.10.000"));
    EXPECT_EQ(qz->LMarkXY, 7);
    EXPECT_EQ(qz->iLColorSightDayLine, 3);
    EXPECT_EQ(qz->isL5mLine, 0);
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
    // 01.04.27 holds the pitch alone.
    const auto v010427 = Load(Record(*source, Layouts[1]), QStringLiteral("01.04.27"));
    EXPECT_EQ(v010427->MePitch, 5);
    EXPECT_EQ(v010427->MeSubPitch, 0);
    EXPECT_EQ(v010427->AutoMePitch, -1);
    EXPECT_EQ(v010427->AutoMeSubPitch, 0);
}

TEST_F(CFigDistTest, ASaveForAnOlderVersionLeavesOutWhatItCannotHoldAndReadsBack)
{
    const auto source = Filled();
    const QString v = QStringLiteral("1.10.000");
    const QByteArray old = Save(*source, v);
    // Between these two versions the layouts differ only in the marks and the grid lines, so the
    // difference in size comes from those fields alone.
    const QByteArray now = Save(*source, QStringLiteral("1.12.000"));
    // Fields 13, 21 and 22: 3 x 2 + 8 + 4 x 2 + 4 x 2 bytes.
    EXPECT_EQ(now.size() - old.size(), 30);
    const auto read = Load(old, v);
    // What the old version cannot hold is lost once; saving the result again for that version
    // loses nothing more.
    EXPECT_EQ(Save(*read, v), old);
    EXPECT_EQ(read->MePitch, 5);
    EXPECT_EQ(read->AutoMeSubPitch, -1);
    EXPECT_EQ(read->LMarkX, 0);
}

TEST_F(CFigDistTest, ATemplateKeepsNoGaugeOrDatesButKeepsTheStyles)
{
    const auto source = Filled();
    const QString v = QStringLiteral("7.03.000");
    // The mode is not taken from the bytes, so the read below has to be given the same 1 as the
    // save.
    const QByteArray bytes = Save(*source, v, 1);
    EXPECT_EQ(source->OLD_DateStd, 43900) << "a template save leaves the base date as it was";
    const auto read = Load(bytes, v, 2, 1);
    EXPECT_TRUE(read->fileName.isEmpty());
    EXPECT_EQ(read->OLD_DateStd, 0);
    EXPECT_EQ(read->LstDateUndraw.count(), 0);
    EXPECT_EQ(read->ListDateStandard.count(), 0);
    ASSERT_EQ(read->PCLsIndivStyleList.PINtCount(), 1);
    EXPECT_EQ(read->KoName, QStringLiteral("孔1"));

    // A sheet save takes the first base date, or the no-date value without one.
    auto noBase = Filled();
    noBase->ListDateStandard.Reset();
    // The bytes are not needed; the save is made for its effect on OLD_DateStd.
    Save(*noBase, v);
    EXPECT_EQ(noBase->OLD_DateStd, NoDate);
}

TEST_F(CFigDistTest, ADamagedRecordIsRefusedAndLeavesTheFigureAsItWas)
{
    const QByteArray bytes = Save(*Filled(), QStringLiteral("7.03.000"));
    // The cuts run from an empty record to one that lacks its last byte. The checks look for the
    // defaults of a new figure, such as depth 50 where the record says 35, so a value assigned
    // before the failure would show.
    for (qsizetype cut : {qsizetype(0), qsizetype(10), qsizetype(60), bytes.size() / 2, bytes.size() - 1}) {
        auto figure = std::make_unique<CFigDist>();
        BinaryReader in(bytes.left(cut));
        EXPECT_THROW(figure->FileLoad(in, 0, 2, QStringLiteral("7.03.000")), DataFileError) << cut;
        EXPECT_TRUE(figure->fileName.isEmpty());
        EXPECT_EQ(figure->DrawDepth, 50);
        EXPECT_EQ(figure->Height(), 150);
        EXPECT_EQ(figure->Title, QStringLiteral("パイプ式歪計変動図"));
    }
    // Garbage counts: a name longer than the record.
    QByteArray garbage = bytes;
    // These offsets fit the record exactly as Filled() builds it. If a field or text ahead of the
    // count changes length, the count moves and both indexes have to follow.
    garbage[50] = '\xFF';
    garbage[51] = '\x7F';
    auto figure = std::make_unique<CFigDist>();
    BinaryReader in(garbage);
    EXPECT_THROW(figure->FileLoad(in, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_TRUE(figure->fileName.isEmpty());

    // A water flag with no class for the water figure cannot be read past.
    auto withWater = Filled();
    withWater->SetFigShare(std::make_unique<CFigWater>());
    const QByteArray watered = Save(*withWater, QStringLiteral("7.03.000"));
    // Done after the save, so the record does contain a water figure and only the reading lacks
    // its class.
    FigureFactory::Unregister(CFigWater::TypeCode);
    auto lone = std::make_unique<CFigDist>();
    BinaryReader again(watered);
    EXPECT_THROW(lone->FileLoad(again, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(lone->WaterFigure(), nullptr);
}

TEST_F(CFigDistTest, ACopyOwnsItsWaterFigureWhichFollowsTheBox)
{
    const CFigDist fresh;
    EXPECT_EQ(fresh.FigType(), 4);
    EXPECT_EQ(fresh.MoveRate, 0.01);
    EXPECT_EQ(fresh.Height(), 150);
    EXPECT_EQ(fresh.TiFont.Size, 5);
    EXPECT_TRUE(fresh.WriteWaku(0) && fresh.WriteWaku(3));
    EXPECT_FALSE(fresh.IsShared());

    auto source = Filled();
    // Tried once without a water figure and once with one, because a partner of the wrong type
    // must neither be taken in nor push out the one already there.
    source->SetFigShare(std::make_unique<CFigDist>());
    EXPECT_EQ(source->FigShare(), nullptr) << "another kind of partner changes nothing";
    source->SetFigShare(std::make_unique<CFigWater>());
    ASSERT_NE(source->WaterFigure(), nullptr);
    source->SetFigShare(std::make_unique<CFigDist>());
    ASSERT_NE(source->WaterFigure(), nullptr) << "nor does it drop the water figure";
    // The request is ignored: this figure is the host, and only the embedded water figure carries
    // the shared flag.
    source->SetIsShared(true);
    EXPECT_FALSE(source->IsShared());

    source->SetHeight(120);
    EXPECT_EQ(source->WaterFigure()->Height(), 120);
    source->Move(5, 7);
    EXPECT_EQ(source->WaterFigure()->Left(), 0) << "a move leaves the water figure";
    // Setting the edges to their own values changes nothing in this figure but passes its box on.
    // Without these two lines the water figure would stay at 0 after the move by 5.
    source->SetLeft(source->Left());
    source->SetBottom(source->Bottom());
    EXPECT_EQ(source->WaterFigure()->Left(), 5) << "the next change of the box brings it along";

    const auto copy = CopyOf(*source);
    ASSERT_NE(copy->WaterFigure(), nullptr);
    EXPECT_NE(copy->WaterFigure(), source->WaterFigure());
    EXPECT_EQ(copy->WaterFigure()->Left(), 5) << "the copy's water figure takes the copy's box";
    EXPECT_EQ(copy->WaterFigure()->Height(), 120);
    EXPECT_TRUE(copy->WaterFigure()->IsShared());
    EXPECT_TRUE(copy->WaterFigure()->IsSharedByT);
    EXPECT_FALSE(copy->WaterFigure()->WriteWaku(0));
    EXPECT_EQ(Save(*copy, QStringLiteral("7.03.000")), Save(*source, QStringLiteral("7.03.000")));
    // Changing the copy and then looking at the source shows that the date list and the histogram
    // are not shared between them.
    copy->ListDateStandard.Add(44100);
    copy->HistogramData.SetSoilName(0, QStringLiteral("礫"));
    EXPECT_EQ(source->ListDateStandard.count(), 2);
    EXPECT_EQ(source->HistogramData.SoilName(0), QStringLiteral("砂"));
    // From here on the copy must live on its own; a water figure still owned by the source would
    // be gone.
    source.reset();
    EXPECT_EQ(copy->WaterFigure()->Height(), 120) << "the copy's water figure outlives the source";

    const auto watered = Load(Save(*copy, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"));
    ASSERT_NE(watered->WaterFigure(), nullptr);
    // A null partner does remove the water figure, unlike a partner of another type.
    watered->SetFigShare(nullptr);
    EXPECT_EQ(watered->FigShare(), nullptr);
}

TEST_F(CFigDistTest, TheDataTermWidensTheSurveyDatesByOneInputUnit)
{
    // Starting from 1 shows that GetDataTerm writes both results even when it finds no gauge or no
    // date.
    double start = 1, end = 1;
    CFigDist f;
    f.fileName = QStringLiteral("P1");
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate) << "no such gauge";
    EXPECT_EQ(end, NoDate);

    const int32_t g = DistModule::NewDistGauge(QStringLiteral("P1"));
    // No gauge is added while this reference is in use. SurveyCount is kept apart from the Surveys
    // list and has to be raised by hand with each new survey.
    DistGaugeRecord& record = DistModule::DistGauges[size_t(g)];
    record.Surveys.emplace_back();
    record.SurveyCount = 1;
    start = end = 1;
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, NoDate) << "no dated survey";
    EXPECT_EQ(end, NoDate);

    record.Surveys[0].SurveyDate = 45000;
    record.Surveys.emplace_back().SurveyDate = 45010;
    record.SurveyCount = 2;
    // Dates count in days and the default input unit is one day, so 45000 to 45010 becomes 44999
    // to 45011. With InputInterval 1 the unit is an hour, hence the 1/24 below.
    f.GetDataTerm(start, end);
    EXPECT_EQ(start, 44999);
    EXPECT_EQ(end, 45011);
    record.InputInterval = 1;
    f.GetDataTerm(start, end);
    EXPECT_DOUBLE_EQ(start, 45000 - 1.0 / 24);
    EXPECT_DOUBLE_EQ(end, 45010 + 1.0 / 24);
}

} // namespace
