// The inclinometer figure: its record at each version gate, copies and the
// embedded water-level figure, and what it draws on a recording screen view.

#include "ChartRecordingView.h"
#include "DepthProfileRecordWriter.h"
#include "EmptySiteTest.h"
#include "FigureBoxCases.h"
#include "WindowDriving.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"
#include "document/FigureFactory.h"
#include "instruments/inclinometer/calc/detail/DepthCalcWork.h"
#include "instruments/inclinometer/figure/CFigInclino.h"
#include "instruments/inclinometer/figure/InclinoCtlForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/charts/CFigWater.h"

#include "platform/PainterSurface.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <functional>

namespace {

class CFigInclinoTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        InclinoModule::InclinoRecords.clear();
        FigureFactory::Register(CFigWater::TypeCode, [] { return std::make_unique<CFigWater>(); });
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        ProgramSettings.InclinoDrawBelowDeepest = 0;
        FigureFactory::Unregister(CFigWater::TypeCode);
        FileModule::ResetDrawSignature();
        InclinoModule::InclinoRecords.clear();
        EmptySiteTest::TearDown();
    }

    static QByteArray Save(const CFigInclino& figure, const QString& version, int16_t mode = 0)
    {
        BinaryWriter out;
        figure.FileSave(out, mode, version);
        return out.TakeData();
    }
    static std::unique_ptr<CFigInclino> Load(const QByteArray& bytes, const QString& version, int16_t fversion = 2)
    {
        auto figure = std::make_unique<CFigInclino>();
        BinaryReader in(bytes);
        figure->FileLoad(in, 0, fversion, version);
        EXPECT_TRUE(in.AtEnd()) << version.toStdString();
        return figure;
    }

    // A figure with every member away from its default.
    static std::unique_ptr<CFigInclino> Filled()
    {
        auto f = std::make_unique<CFigInclino>();
        f->fileName = QStringLiteral("B-1");
        f->KoName = QStringLiteral("孔1");
        f->Title = QStringLiteral("変位");
        f->LstDateUndraw.Add(44000);
        f->LMarkX = 5;
        f->LSize = 1.5;
        f->DrawDepth = 35;
        f->DrawStyle = 2;
        f->isL5mLine = -1;
        f->iLColor5mLine = 4;
        f->AccumFromBottom = 0;
        f->MePitch = 5;
        f->AutoMePitch = 0;
        f->MeSubPitch = 1;
        f->bDeltaLastSurvey = -1;
        f->BaseMoveRate = 30;
        f->DrawPattern = 1;
        f->ListDateStandard.Add(43900);
        f->ListDateStandard.Add(43950);
        f->LColorGeneral = 3;
        f->bChangedGeneral = 0;
        f->BlnIsOldStyleLegend = -1;
        classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(43950));
        style->PDAtDate = 43950;
        style->PINtLineColor = 6;
        f->XYDrawType = 1;
        f->SetWriteWaku(2, false);
        f->HistogramData.SetUpperDepth(0, 0);
        f->HistogramData.SetLowerDepth(0, 12);
        f->HistogramData.SetSoilName(0, QStringLiteral("砂"));
        return f;
    }

    // An inclinometer B-1 with surveys on the days, rows at 1 to `rows` m,
    // X0 = day × depth, X180 = 0, Y0 = 1, Y180 = 0.
    static int32_t AddGauge(const std::vector<double>& days, int32_t rows = 5)
    {
        const int32_t g = InclinoModule::NewInclinoGauge(QStringLiteral("B-1"));
        InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
        for (double day : days) {
            InclinoSurvey s;
            s.SurveyDate = Day0 + day;
            InclinoModule::ResizeSurveyRows(s, rows);
            for (int32_t r = 0; r < rows; ++r) {
                s.Depth[size_t(r)] = r + 1;
                s.X0[size_t(r)] = day * (r + 1);
                s.X180[size_t(r)] = 0;
                s.Y0[size_t(r)] = 1;
                s.Y180[size_t(r)] = 0;
            }
            record.Surveys.push_back(s);
        }
        record.SurveyCount = int32_t(record.Surveys.size());
        return g;
    }
    // A figure over the whole view: plot x 20..80 mm, depth 0 at -20 mm, 10 m at -100 mm (k = 8).
    std::unique_ptr<CFigInclino> Placed()
    {
        auto f = std::make_unique<CFigInclino>();
        PlaceInView(*f);
        f->fileName = QStringLiteral("B-1");
        f->DrawDepth = 10;
        f->ListDateStandard.Add(Day0 + 1);
        return f;
    }
    void DrawFigure(CFigure& f)
    {
        surface.Clear();
        f.Draw(view, graph, 1.0);
    }
    bool Drew(const QString& stroke) const { return Strokes().contains(stroke); }
    // Every call of the last drawing.
    QStringList Calls() const
    {
        QStringList calls;
        for (const SurfaceCall& call : surface.Calls())
            calls << call.Describe();
        return calls;
    }
    // The strokes longer than a dot: a replay draws the dotted lead-ins in its own phase.
    QStringList LongStrokes() const
    {
        QStringList longer;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(u' ');
            if (p.size() == 4 && std::abs(p[0].toInt() - p[2].toInt()) + std::abs(p[1].toInt() - p[3].toInt()) > 2)
                longer << stroke;
        }
        return longer;
    }
    // The highest pixel row reached by the strokes that run down column x (from its bottom edge).
    int ReachAt(int x) const
    {
        int top = 100000;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(u' ');
            if (p.size() == 4 && p[0].toInt() == x && p[2].toInt() == x)
                top = std::min({top, p[1].toInt(), p[3].toInt()});
        }
        return top;
    }
};

TEST_F(CFigInclinoTest, TheRecordReadsBackAtEveryVersionGate)
{
    const auto source = Filled();
    for (const char* version : {"1.10.000", "1.12.000", "2.30.001", "3.01.000", "4.00.002", "4.00.003", "6.90.007",
                                "7.00.002", "7.03.000"}) {
        const QString v = QString::fromLatin1(version);
        const QByteArray bytes = Save(*source, v);
        const auto read = Load(bytes, v);
        EXPECT_EQ(Save(*read, v), bytes) << version << ": what is read writes the same bytes";
        EXPECT_EQ(read->fileName, QStringLiteral("B-1"));
        EXPECT_EQ(read->DrawDepth, 35);
        EXPECT_FALSE(read->WriteWaku(2));
    }
    // Version 1.10.000 holds neither marks and lines nor the later blocks.
    const auto old = Load(Save(*source, QStringLiteral("1.10.000")), QStringLiteral("1.10.000"));
    EXPECT_EQ(old->LMarkX, 0);
    EXPECT_EQ(old->LSize, 0.5);
    EXPECT_EQ(old->isL5mLine, 0);
    EXPECT_EQ(old->ListDateStandard.count(), 1);
    EXPECT_EQ(old->ListDateStandard.Item(1), 43900);
    EXPECT_EQ(old->bChangedGeneral, 0);
    EXPECT_EQ(old->XYDrawType, 1);
    EXPECT_EQ(old->BlnIsOldStyleLegend, -1);
    EXPECT_EQ(old->PCLsIndivStyleList.PINtCount(), 0);
    EXPECT_EQ(old->MePitch, 5) << "1.10.000 holds the pitch";
    EXPECT_EQ(old->bDeltaLastSurvey, 0);
    // The current version keeps everything.
    const auto now = Load(Save(*source, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"));
    EXPECT_EQ(now->LMarkX, 5);
    EXPECT_EQ(now->ListDateStandard.count(), 2);
    EXPECT_EQ(now->OLD_DateStd, 43900) << "the first reference date";
    EXPECT_EQ(now->PCLsIndivStyleList.PINtCount(), 1);
    EXPECT_EQ(now->HistogramData.SoilName(0), QStringLiteral("砂"));
    EXPECT_EQ(now->DrawPattern, 1);
    // A record of the QZ drawing signature holds the marks whatever its version.
    const QByteArray withMarks = Save(*source, QStringLiteral("1.12.000"));
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::DrawQZ));
    EXPECT_EQ(Load(withMarks, QStringLiteral("1.10.000"))->LMarkX, 5);
    FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
}

// Which of the fields with odd gates a record holds; the fields that came
// from a version on follow from the version itself.
struct OldLayout {
    const char* version;
    int16_t recordVersion;
    bool qz;       // read under the QZ drawing signature
    bool marks;    // marks, mark size, survey-day and scale lines
    bool accum;    // accumulated from the bottom
    bool pitch;    // depth-scale pitch
    bool subPitch; // sub-pitch and both automatic flags
};

const OldLayout OldLayouts[] = {
    {"1.00.000", 1, false, false, false, false, false}, {"1.07.000", 1, false, false, false, false, false},
    {"1.07.000", 2, false, false, true, false, false},  {"01.04.27", 1, false, false, false, true, false},
    {"01.04.27", 2, false, false, true, true, false},   {"1.07.000", 1, true, true, false, false, false},
    {"1.10.000", 2, false, false, true, true, true},    {"1.12.000", 2, false, true, true, true, true},
    {"2.00.000", 2, false, true, true, true, true},     {"2.30.000", 2, false, true, true, true, true},
    {"2.30.001", 2, false, true, true, true, true},     {"3.01.000", 2, false, true, true, true, true},
    {"4.00.002", 2, false, true, true, true, true},     {"4.00.003", 2, false, true, true, true, true},
    {"6.90.006", 2, false, true, true, true, true},     {"6.90.007", 2, false, true, true, true, true},
    {"7.00.002", 2, false, true, true, true, true},     {"3.01.000", 1, false, true, false, true, true},
};

bool Since(const OldLayout& layout, const char* gate)
{
    return RecordVersionSince(layout.version, gate);
}

// The record as the version wrote it, with no water figure.
QByteArray OldRecord(const CFigInclino& s, const OldLayout& layout)
{
    // The inclinometer's grid lines came with the marks; its own flag follows the soil column.
    return DepthProfileRecord(s, layout.version, {layout.marks, layout.marks, layout.accum, layout.pitch,
                                                  layout.subPitch, s.bDeltaLastSurvey});
}

// What reading that record must give: the fields it holds from `s`, the others
// as a new figure has them, save the values that stand in for missing ones.
std::unique_ptr<CFigInclino> ReadAs(const CFigInclino& s, const OldLayout& layout)
{
    std::unique_ptr<CFigInclino> e(static_cast<CFigInclino*>(s.Copy().release()));
    const CFigInclino fresh;
    if (!layout.marks) {
        e->LMarkX = fresh.LMarkX, e->LMarkY = fresh.LMarkY, e->LMarkXY = fresh.LMarkXY, e->LSize = fresh.LSize;
        e->isLDrawSightDayLine = e->iLStyleSightDayLine = e->iLThickSightDayLine = e->iLColorSightDayLine = 0;
        e->isL5mLine = e->iLStyle5mLine = e->iLThick5mLine = e->iLColor5mLine = 0;
    }
    if (!layout.accum)
        e->AccumFromBottom = fresh.AccumFromBottom;
    if (!layout.pitch)
        e->MePitch = fresh.MePitch;
    if (!layout.subPitch) {
        e->MeSubPitch = fresh.MeSubPitch;
        e->AutoMePitch = fresh.AutoMePitch;
        e->AutoMeSubPitch = fresh.AutoMeSubPitch;
    }
    if (!Since(layout, "2.30.001"))
        e->HistogramData.CopyData(fresh.HistogramData);
    if (!Since(layout, "3.01.000"))
        e->bDeltaLastSurvey = fresh.bDeltaLastSurvey;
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

TEST_F(CFigInclinoTest, OldRecordsReadFieldByFieldAndDrawAsTheirSettingsSay)
{
    AddGauge({1, 2});
    // Every member away from its default and from what stands in for it when missing.
    auto s = Placed();
    s->OLD_DateStd = Day0 + 1;
    s->KoName = QStringLiteral("孔1");
    s->Title = QStringLiteral("変位");
    s->LstDateUndraw.Add(Day0 + 3);
    s->LStyleX = 1, s->LColorY = 4, s->LThickXY = 1;
    s->LMarkX = 5, s->LMarkY = 6, s->LSize = 1.5;
    s->SiHeight = 15;
    s->DrawStyle = 2;
    s->MoveRate = 2;
    s->LStyleNoInput = 3;
    s->isLDrawSightDayLine = -1, s->iLColorSightDayLine = 5, s->isL5mLine = -1, s->iLStyle5mLine = 1;
    s->AccumFromBottom = 0;
    s->MePitch = 2, s->MeSubPitch = 0.5, s->AutoMePitch = 0, s->AutoMeSubPitch = -1;
    s->HistogramData.SetUpperDepth(0, 0);
    s->HistogramData.SetLowerDepth(0, 4);
    s->HistogramData.SetSoilName(0, QStringLiteral("砂"));
    s->bDeltaLastSurvey = -1;
    s->BaseMoveRate = 30, s->DrawPattern = 1, s->DrawFigFromDateStd = 2;
    s->ListDateStandard.Add(Day0 + 2);
    s->LColorGeneral = 3, s->bChangedGeneral = -1;
    s->BlnIsOldStyleLegend = 0;
    classlIndivStyle::Member style = s->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(Day0 + 2));
    style->PDAtDate = Day0 + 2;
    style->PINtLineColor = 6;
    s->XYDrawType = 0;
    s->SetWriteWaku(2, false);

    const QString current = QStringLiteral("7.03.000");
    for (const OldLayout& layout : OldLayouts) {
        const QString version = QString::fromLatin1(layout.version);
        SCOPED_TRACE(version.toStdString() + " record version " + std::to_string(layout.recordVersion) +
                     (layout.qz ? " QZ" : ""));
        FileModule::SetDrawSignature(QString::fromLatin1(layout.qz ? DataFileSignature::DrawQZ : DataFileSignature::Draw));
        const QByteArray bytes = OldRecord(*s, layout);
        std::unique_ptr<CFigInclino> read;
        try {
            read = Load(bytes, version, layout.recordVersion);
        } catch (const DataFileError& error) {
            ADD_FAILURE() << error.Message().toStdString();
            continue;
        }
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
        const auto expected = ReadAs(*s, layout);
        EXPECT_EQ(read->OLD_DateStd, Day0 + 1);
        EXPECT_EQ(read->LMarkX, expected->LMarkX);
        EXPECT_EQ(read->isL5mLine, expected->isL5mLine);
        EXPECT_EQ(read->AccumFromBottom, expected->AccumFromBottom);
        EXPECT_EQ(read->MePitch, expected->MePitch);
        EXPECT_EQ(read->MeSubPitch, expected->MeSubPitch);
        EXPECT_EQ(read->AutoMeSubPitch, expected->AutoMeSubPitch);
        EXPECT_EQ(read->HistogramData.SoilName(0), expected->HistogramData.SoilName(0));
        EXPECT_EQ(read->bDeltaLastSurvey, expected->bDeltaLastSurvey);
        EXPECT_EQ(read->DrawPattern, expected->DrawPattern);
        EXPECT_EQ(read->ListDateStandard.count(), expected->ListDateStandard.count());
        EXPECT_EQ(read->bChangedGeneral, expected->bChangedGeneral);
        EXPECT_EQ(read->BlnIsOldStyleLegend, expected->BlnIsOldStyleLegend);
        EXPECT_EQ(read->PCLsIndivStyleList.PINtCount(), expected->PCLsIndivStyleList.PINtCount());
        EXPECT_EQ(read->XYDrawType, expected->XYDrawType);
        // The current record holds every field: the same bytes, the same figure.
        EXPECT_EQ(Save(*read, current), Save(*expected, current)) << "every field";

        // Each drawn after the other, so that both begin from the same drawing state.
        DrawFigure(*expected);
        SetUpView();
        DrawFigure(*read);
        const QStringList drawn = Calls();
        EXPECT_TRUE(Texts().contains(QStringLiteral("変位")));
        EXPECT_FALSE(Strokes().isEmpty());
        SetUpView();
        DrawFigure(*expected);
        const QStringList again = Calls();
        const auto differ = std::mismatch(drawn.begin(), drawn.end(), again.begin(), again.end());
        EXPECT_TRUE(differ.first == drawn.end() && differ.second == again.end())
            << "drawn as the figure its fields make, not "
            << (differ.first == drawn.end() ? std::string("fewer calls") : differ.first->toStdString()) << " at "
            << differ.first - drawn.begin() << " but "
            << (differ.second == again.end() ? std::string("nothing") : differ.second->toStdString());
    }
}

TEST_F(CFigInclinoTest, ATemplateKeepsNoGaugeDatesOrLists)
{
    const auto source = Filled();
    const auto read = [&] {
        auto f = std::make_unique<CFigInclino>();
        BinaryReader in(Save(*source, QStringLiteral("7.03.000"), 1));
        f->FileLoad(in, 1, 2, QStringLiteral("7.03.000"));
        return f;
    }();
    EXPECT_TRUE(read->fileName.isEmpty());
    EXPECT_EQ(read->OLD_DateStd, 0);
    EXPECT_EQ(read->ListDateStandard.count(), 0);
    EXPECT_EQ(read->LstDateUndraw.count(), 0);
    EXPECT_EQ(read->KoName, QStringLiteral("孔1"));
}

TEST_F(CFigInclinoTest, ADamagedRecordIsRefusedAndLeavesTheFigureAsItWas)
{
    const QByteArray bytes = Save(*Filled(), QStringLiteral("7.03.000"));
    for (qsizetype cut : {qsizetype(10), qsizetype(60), bytes.size() / 2, bytes.size() - 1}) {
        auto figure = std::make_unique<CFigInclino>();
        BinaryReader in(bytes.left(cut));
        EXPECT_THROW(figure->FileLoad(in, 0, 2, QStringLiteral("7.03.000")), DataFileError) << cut;
        EXPECT_TRUE(figure->fileName.isEmpty());
        EXPECT_EQ(figure->DrawDepth, 50);
        EXPECT_EQ(figure->Height(), 150);
    }
    // A water flag with no class for the water figure cannot be read past.
    auto withWater = Filled();
    withWater->SetFigShare(std::make_unique<CFigWater>());
    const QByteArray watered = Save(*withWater, QStringLiteral("7.03.000"));
    FigureFactory::Unregister(CFigWater::TypeCode);
    auto figure = std::make_unique<CFigInclino>();
    BinaryReader in(watered);
    EXPECT_THROW(figure->FileLoad(in, 0, 2, QStringLiteral("7.03.000")), DataFileError);
    EXPECT_EQ(figure->WaterFigure(), nullptr);
}

TEST_F(CFigInclinoTest, ABoxNoDialogGivesIsRefusedAndTheFigureAndTheSheetKeptAsTheyWere)
{
    ExpectBoxesCheckedOnReading<CFigInclino>(
        [] { return Filled(); }, [](const CFigInclino& f) { return Save(f, QStringLiteral("7.03.000")); },
        [](const CFigInclino& f) { return f.fileName.isEmpty() && f.Height() == 150 && f.Width() == 100; });

    // A sheet holding such a figure is not read and stays as it was.
    FigureFactory::Register(CFigInclino::TypeCode, [] { return std::make_unique<CFigInclino>(); });
    const auto sheetBytes = [](CDrawInfo& sheet) {
        BinaryWriter out;
        sheet.FileSave(out, 0, QStringLiteral("7.03.000"));
        return out.TakeData();
    };
    CDrawInfo hostile;
    hostile.Caption = QStringLiteral("G2");
    auto tall = Filled();
    tall->SetHeight(1e12);
    hostile.LstFigure.Add(std::move(tall));
    CDrawInfo sheet;
    sheet.Caption = QStringLiteral("G1");
    sheet.LstFigure.Add(Filled());
    const QByteArray before = sheetBytes(sheet);
    BinaryReader in(sheetBytes(hostile));
    EXPECT_THROW(sheet.FileLoad(in, 0, QStringLiteral("7.03.000"), QString()), DataFileError);
    EXPECT_EQ(sheetBytes(sheet), before);
    FigureFactory::Unregister(CFigInclino::TypeCode);
}

TEST_F(CFigInclinoTest, CopiesAreIndependentAndTheWaterFigureFollowsTheBox)
{
    auto source = Filled();
    auto copy = std::unique_ptr<CFigInclino>(static_cast<CFigInclino*>(source->Copy().release()));
    EXPECT_EQ(copy->WaterFigure(), nullptr);
    copy->ListDateStandard.Add(44100);
    EXPECT_EQ(source->ListDateStandard.count(), 2);
    EXPECT_EQ(Save(*Filled(), QStringLiteral("7.03.000")), Save(*source, QStringLiteral("7.03.000")));

    // Another kind of partner changes nothing; a water figure takes the box.
    source->SetFigShare(std::make_unique<CFigInclino>());
    EXPECT_EQ(source->FigShare(), nullptr);
    source->SetFigShare(std::make_unique<CFigWater>());
    ASSERT_NE(source->WaterFigure(), nullptr);
    EXPECT_TRUE(source->WaterFigure()->IsSharedByT);
    EXPECT_EQ(source->WaterFigure()->Height(), 150);
    source->Move(5, 7);
    EXPECT_EQ(source->WaterFigure()->Left(), 0) << "a move leaves the water figure";
    source->SetLeft(source->Left());
    EXPECT_EQ(source->WaterFigure()->Left(), 5);
    const auto watered = Load(Save(*source, QStringLiteral("7.03.000")), QStringLiteral("7.03.000"));
    ASSERT_NE(watered->WaterFigure(), nullptr);
    // The water flag follows the base record and the four frame flags.
    EXPECT_EQ(Save(*watered, QStringLiteral("7.03.000")).mid(48, 2), QByteArray("\xFF\xFF", 2));
    source->SetFigShare(nullptr);
    EXPECT_EQ(Save(*source, QStringLiteral("7.03.000")).mid(48, 2), QByteArray(2, '\0'));
}

TEST_F(CFigInclinoTest, SeriesFollowThePatternTheKindAndTheAxes)
{
    CFigInclino f;
    struct Case {
        int32_t pattern;
        int16_t delta, accum, style, order;
        std::vector<int16_t> modes;
    } cases[] = {
        {0, 0, -1, 0, 0, {3}},     {0, 0, 0, 1, 0, {1}},     {0, -1, -1, 2, 0, {7, 6}}, {0, -1, -1, 2, 1, {6, 7}},
        {2, -1, -1, 0, 0, {9}},    {2, 0, 0, 3, 0, {}},      {1, 0, -1, 3, 0, {5}},     {0, 0, 0, 7, 0, {}},
    };
    for (const Case& c : cases) {
        f.DrawPattern = c.pattern;
        f.bDeltaLastSurvey = c.delta;
        f.AccumFromBottom = c.accum;
        f.DrawStyle = c.style;
        f.XYDrawType = c.order;
        EXPECT_EQ(f.SeriesModes(), c.modes) << c.pattern << " " << c.style;
    }
    f.MoveRate = 3;
    EXPECT_EQ(f.ScaleBarText(), QStringLiteral("6.7ｍｍ"));
    f.MoveRate = 1;
    EXPECT_EQ(f.ScaleBarText(), QStringLiteral("20ｍｍ"));
    f.MoveRate = 0;
    EXPECT_TRUE(f.ScaleBarText().isEmpty());
    EXPECT_EQ(CFigInclino::FormatSurveyDate(*OleDate::FromParts(2021, 3, 5, 14, 30, 0), QStringLiteral("yy/MM/dd hh:mm")),
              QStringLiteral("21/03/05 14:30"));
}

TEST_F(CFigInclinoTest, PatternBHangsTheProfilesFromTheMiddleAndLabelsTheDeepestDepth)
{
    AddGauge({1, 2});
    auto f = Placed();
    f->DrawPattern = 1;
    f->AccumFromBottom = 0;
    f->AutoMePitch = 0;
    f->MePitch = 2.5;
    DrawFigure(*f);
    // Base line at x = 50 mm; the dotted lead-in runs from the bottom up to the deepest point (5 m).
    EXPECT_TRUE(Drew(QStringLiteral("500 1000 500 999"))) << "dots from the bottom edge";
    EXPECT_TRUE(Drew(QStringLiteral("500 600 500 520"))) << "the profile from 5 m up";
    EXPECT_EQ(ReachAt(500), 280) << "up to the shallowest row at 1 m";
    const QString texts = Texts();
    for (const char* label : {"2.5", "7.5", "24/04/02", "24/04/03"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label << " in " << texts.toStdString();
    EXPECT_EQ(f->LastDeepest(), 5);
    EXPECT_TRUE(texts.contains(QStringLiteral("5.0"))) << "the deepest depth with the pitch's decimal";
    // The title and its scale bar.
    EXPECT_TRUE(texts.contains(QStringLiteral("孔内傾斜計変動図")));

    // With the deepest-point option the lead-in stops half a metre below the deepest point.
    ProgramSettings.InclinoDrawBelowDeepest = 1;
    DrawFigure(*f);
    EXPECT_TRUE(f->DrawnBelowDeepest());
    EXPECT_TRUE(Drew(QStringLiteral("500 640 500 600"))) << "the step from the base line to the deepest point";
}

// A reading that is missing at one depth in every survey (a broken sensor)
// is followed back to the base for every survey; with the surveys' depth
// indexes and the followed readings kept over a series, the work of a pass
// grows with surveys times rows, never with the square of the surveys.
TEST_F(CFigInclinoTest, APassOverManySurveysWithFollowedGapsGrowsWithSurveysTimesRows)
{
    constexpr int32_t surveys = 200;
    constexpr int32_t rows = 40;
    std::vector<double> days;
    for (int32_t s = 0; s < surveys; ++s)
        days.push_back(1 + s);
    const int32_t g = AddGauge(days, rows);
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords[size_t(g)];
    record.UsePreviousReading = -1;
    for (int32_t s = 0; s < surveys; ++s) {
        InclinoSurvey& survey = record.Surveys[size_t(s)];
        survey.CorrectionDepth = 30;
        for (int32_t r = 0; r < rows; ++r) {
            if (r == 7 || (s * rows + r) % 20 == 3)
                survey.X0[size_t(r)] = MissingValue;
            if (r == 11)
                survey.Y0[size_t(r)] = MissingValue;
        }
    }
    graph.DateEnd = Day0 + surveys + 2;
    auto f = Placed();
    f->DrawDepth = rows;
    f->ListDateStandard.Add(Day0 + 100);
    // Pattern, cumulative, against the previous survey: every kind of series.
    const int16_t kinds[][3] = {{0, 0, 0}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, {1, -1, 0}, {1, 0, -1}, {2, 0, 0}};
    for (int16_t correction : {0, -1}) {
        record.CasingTiltCorrection = correction;
        for (const auto& kind : kinds) {
            f->DrawPattern = kind[0];
            f->AccumFromBottom = kind[1];
            f->bDeltaLastSurvey = kind[2];
            for (int16_t style : {0, 1, 3}) {
                f->DrawStyle = style;
                if (f->SeriesModes().size() != 1)
                    continue;
                SCOPED_TRACE(testing::Message() << "correction " << correction << " pattern " << kind[0] << " mode "
                                                << f->SeriesModes()[0]);
                const DepthCalc::Work before = DepthCalc::WorkDone;
                DrawFigure(*f);
                const DepthCalc::Work& after = DepthCalc::WorkDone;
                EXPECT_FALSE(LongStrokes().isEmpty());
                EXPECT_LE(after.IndexBuilds - before.IndexBuilds, surveys + 1);
                EXPECT_LE(after.StoreScans - before.StoreScans, 2 * surveys);
                EXPECT_LE(after.CarrySteps - before.CarrySteps, 2 * surveys * rows);
            }
        }
    }
}

TEST_F(CFigInclinoTest, TheDepthScaleLabelsTheDeepestDepthAloneWithItsDecimals)
{
    struct Case {
        double offset; // of every row's depth, whole metres 1 to 30 otherwise
        const char* numbers;
    } cases[] = {
        {0, "2.55.07.510.012.515.017.520.022.525.027.532.535.037.540.042.545.047.530.0"},
        {0.25, "2.505.007.5010.0012.5015.0017.5020.0022.5025.0027.5032.5035.0037.5040.0042.5045.0047.5030.25"},
    };
    for (const Case& c : cases) {
        InclinoModule::InclinoRecords.clear();
        const int32_t g = AddGauge({1}, 30);
        for (double& depth : InclinoModule::InclinoRecords[size_t(g)].Surveys[0].Depth)
            if (depth != MissingValue)
                depth += c.offset;
        auto f = Placed();
        f->SetBottom(-220);
        f->SetHeight(220); // k = 200 mm / 50 m = 4
        f->DrawDepth = 50;
        f->AutoMePitch = 0;
        f->MePitch = 2.5;
        f->DrawPattern = 1;
        f->ShowDate = 0;
        f->Title.clear();
        f->TiFont.name = QStringLiteral("なし");
        view.Height = 230; // the scale draws only what the view shows: all of it here
        DrawFigure(*f);
        EXPECT_EQ(f->LastDeepest(), 30 + c.offset);
        EXPECT_TRUE(Texts().contains(QString::fromLatin1(c.numbers))) << Texts().toStdString();
    }
}

TEST_F(CFigInclinoTest, NoGaugeOrADegenerateFigureDrawsTheFrameOnly)
{
    auto f = Placed();
    DrawFigure(*f);
    EXPECT_EQ(f->DrawDepth, 10) << "the stored range stays";
    EXPECT_EQ(f->LastDeepest(), -100);
    EXPECT_TRUE(Texts().contains(QStringLiteral("柱状図")));
    AddGauge({1, 2});
    // Not taller than the title band, a pitch of 0, a period of no length: no endless walk.
    f->SetHeight(20);
    DrawFigure(*f);
    f->SetHeight(100);
    f->AutoMePitch = 0;
    f->MePitch = 0;
    f->AutoMeSubPitch = 0;
    f->MeSubPitch = 0;
    graph.DateEnd = graph.DateStart;
    DrawFigure(*f);
    EXPECT_EQ(f->LastDeepest(), -100);
}

// A damaged sheet's box or scale: a figure 10^12 mm tall with a dashed frame,
// a depth scale of 100,000 steps packed into the view or running 100 m below
// it. Each draws what the view shows, at the cost of what it shows.
TEST_F(CFigInclinoTest, AHugeBoxOrADenseDepthScaleDrawsOnlyWhatTheViewShows)
{
    AddGauge({1, 2});
    struct Case {
        const char* what;
        std::function<void(CFigInclino&)> set;
        const char* shownNumbers; // depth numbers the view shows in a row, or none
    };
    const auto tall = [](CFigInclino& f) {
        f.SetBottom(-1e12);
        f.SetHeight(1e12);
        f.SetStyle(1);
    };
    const auto scaleLines = [](CFigInclino& f) {
        f.isL5mLine = -1;
        f.iLStyle5mLine = 1;
    };
    const Case cases[] = {
        {"a dashed frame 10^12 mm tall, no gauge",
         [&](CFigInclino& f) {
             tall(f);
             f.fileName = QStringLiteral("none");
         },
         nullptr},
        {"a dashed frame 10^12 mm tall over a gauge",
         [&](CFigInclino& f) {
             tall(f);
             scaleLines(f);
             f.DrawDepth = 50;
             f.AutoMePitch = -1;
             f.AutoMeSubPitch = -1;
         },
         nullptr},
        {"100,000 steps in 80 mm",
         [&](CFigInclino& f) {
             scaleLines(f);
             f.DrawDepth = 1000;
             f.AutoMePitch = 0;
             f.MePitch = 0.01;
             f.AutoMeSubPitch = 0;
             f.MeSubPitch = 0.1;
         },
         nullptr},
        {"100,000 steps of 1 mm down 100 m",
         [&](CFigInclino& f) {
             scaleLines(f);
             f.SetBottom(-100020);
             f.SetHeight(100020);
             f.DrawDepth = 100000;
             f.AutoMePitch = 0;
             f.MePitch = 1;
             f.AutoMeSubPitch = 0;
             f.MeSubPitch = 0.2;
         },
         "77787980"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Placed();
        f->Title.clear();
        c.set(*f);
        DrawFigure(*f);
        EXPECT_LE(surface.Calls().size(), 6000U);
        if (c.shownNumbers) {
            EXPECT_TRUE(Texts().contains(QString::fromLatin1(c.shownNumbers))) << Texts().toStdString();
            EXPECT_FALSE(Texts().contains(QStringLiteral("120121"))) << "below the view";
        }
    }
}

TEST_F(CFigInclinoTest, AScreenRecordingIsReplayedOnlyWhileNothingItWasDrawnFromChanged)
{
    AddGauge({1, 2});
    UseDrawingCache = true;
    auto f = Placed();
    f->DrawPattern = 1;
    DrawFigure(*f);
    ASSERT_TRUE(f->DrawCache().IsCache());
    const QStringList first = LongStrokes();
    DrawFigure(*f);
    EXPECT_TRUE(f->DrawCache().IsCache());
    EXPECT_EQ(LongStrokes(), first) << "the replay draws what the pass drew";
    // A reading change (revision), a setting and the deepest-point option each drop it.
    InclinoModule::InclinoRecords[0].Revision++;
    DrawFigure(*f);
    EXPECT_EQ(f->DrawCache().CacheNo(), InclinoModule::InclinoRecords[0].Revision);
    f->MoveRate = 2;
    DrawFigure(*f);
    EXPECT_NE(LongStrokes(), first);
    f->MoveRate = 1;
    DrawFigure(*f);
    EXPECT_EQ(LongStrokes(), first);
    ProgramSettings.InclinoDrawBelowDeepest = 1;
    DrawFigure(*f);
    EXPECT_NE(LongStrokes(), first);

    // The settings dialog: Cancel keeps the recording, OK drops it.
    ASSERT_TRUE(f->DrawCache().IsCache());
    OnNextModal<InclinoCtlForm>([](InclinoCtlForm& d) { Press(d, QStringLiteral("CANCELButton")); });
    EXPECT_FALSE(f->ShowProperty());
    EXPECT_TRUE(f->DrawCache().IsCache());
    OnNextModal<InclinoCtlForm>([](InclinoCtlForm& d) { Press(d, QStringLiteral("OKButton")); });
    EXPECT_TRUE(f->ShowProperty());
    EXPECT_FALSE(f->DrawCache().IsCache());
}

} // namespace

namespace {

// Pictures of the three patterns, on a screen image, for looking at.
TEST_F(CFigInclinoTest, PicturesOfPatternsABAndC)
{
    AddGauge({1, 10, 20, 30, 40}, 9);
    for (int32_t pattern = 0; pattern < 3; ++pattern) {
        auto f = Placed();
        f->DrawPattern = pattern;
        f->DrawStyle = pattern == 0 ? 0 : 2;
        f->KoName = QStringLiteral("B-1");
        f->MoveRate = pattern == 0 ? 0.05 : 0.2;
        QImage image(1000, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            PainterSurface painter(image);
            view.SetHdc(&painter);
            f->Draw(view, graph, 1.0);
        }
        view.SetHdc(&surface);
        EXPECT_TRUE(image.save(QDir::currentPath() + QStringLiteral("/CFigInclinoPattern%1.png").arg(QChar(u'A' + pattern))));
    }
}

// The legend keeps to its band at the right of the figure, wherever the figure stands.
TEST_F(CFigInclinoTest, TheLegendStaysInItsBandOnAFigureRightOfTheSheetsEdge)
{
    AddGauge({1, 2});
    auto f = Placed();
    f->SetLeft(10);
    f->DrawStyle = 2;
    view.Width = 120;
    DrawFigure(*f);
    // The band starts at Right - WidthLegend = 90 mm; the samples run 5 to 20 mm right of 2 mm before it.
    EXPECT_TRUE(Drew(QStringLiteral("930 75 1080 75")));
}

} // namespace
