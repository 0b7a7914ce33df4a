// The multi-layer figure's draw pass on a recording screen view and on the
// CAD target: where each survey's profile stands and what it plots in each
// pattern, the depth scale, the title's scale arrow, what a lost gauge or
// hostile stored values draw, and when a recording is replayed.

#include "../../../drawing/RecordingCadControl.h"
#include "../MultiLayerFixture.h"
#include "ChartRecordingView.h"

#include "common/Values.h"
#include "document/CacheModule.h"
#include "drawing/CadWriteSession.h"
#include "drawing/SaveDXFModule.h"
#include "drawing/TolvaOCXModule.h"
#include "instruments/inclinometer/calc/detail/DepthCalcWork.h"
#include "instruments/inclinometer/store/InclinoGaugeRecord.h"
#include "instruments/multilayer/figure/CFigStratum.h"
#include "platform/PainterSurface.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <limits>

namespace {

class CFigStratumDrawTest : public MultiLayerFixture, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        MultiLayerFixture::SetUp();
        SetUpView();
    }
    void TearDown() override
    {
        TearDownView();
        MultiLayerFixture::TearDown();
    }

    // A gauge of anchors at 1 to 5 m; each survey lists its day and its
    // readings from 1 m down (MissingValue: no reading).
    static int32_t AddGauge(const std::vector<std::pair<double, std::vector<double>>>& surveys, int16_t valueMode = 1)
    {
        const int32_t g = StratumModule::NewStratumGauge(QStringLiteral("S1"));
        StratumGaugeRecord& record = Entry(g);
        record.Header.ValueMode = valueMode;
        for (const auto& [day, values] : surveys) {
            std::vector<std::pair<double, double>> rows;
            for (size_t i = 0; i < values.size(); ++i)
                rows.emplace_back(double(i + 1), values[i]);
            record.Surveys.push_back(MakeSurvey(Day0 + day, rows));
        }
        record.SurveyCount = int32_t(record.Surveys.size());
        record.Surveys.emplace_back();
        return g;
    }
    // Plot 20..80 mm; depth 0 at -20 mm, k = 4: depth d at pixel row 200 + 40 d; the middle at 500.
    static std::unique_ptr<CFigStratum> Placed(int32_t pattern = 1, double base = 1)
    {
        auto f = std::make_unique<CFigStratum>();
        PlaceInView(*f);
        f->fileName = QStringLiteral("S1");
        f->DrawDepth = 20;
        f->DrawPattern = pattern;
        f->ShowDate = 0;
        f->MoveRate = 1;
        f->Title.clear();
        f->ListDateStandard.Add(Day0 + base);
        return f;
    }
    void DrawPass(CFigStratum& f)
    {
        surface.Clear();
        f.Draw(view, graph, 1.0);
    }
    // The profile points joined inside the data area, as "x y" in pixels, in drawing order.
    QStringList Points() const
    {
        QStringList points;
        for (const SurfaceCall& call : surface.Calls())
            if ((call.name == QLatin1String("MoveTo") || call.name == QLatin1String("LineTo")) && call.args.size() == 2
                && call.args[0] > 200 && call.args[0] < 800 && call.args[1] > 200)
                points << QStringLiteral("%1 %2").arg(call.args[0]).arg(call.args[1]);
        return points;
    }
    int MinorTicks() const { return int(Strokes().filter(QRegularExpression(QStringLiteral("^67 (\\d+) 77 \\1$"))).size()); }
    std::shared_ptr<QStringList> CadLog(CFigStratum& f)
    {
        f.KoName.clear();
        f.TiFont.name = QStringLiteral("なし");
        TolvaOCXModule::ResetCadPen();
        auto log = std::make_shared<QStringList>();
        const auto recording = [log](const QString&) {
            return std::unique_ptr<Brindle::_DBrindle2>(std::make_unique<RecordingCadControl>(log));
        };
        const auto draw = [&](CViewInfo& cadView) { f.Draw(cadView, graph, 1.0); };
        QTemporaryDir dir;
        EXPECT_EQ(CadWriteSession::Write(dir.filePath(QStringLiteral("s.dxf")), CadPaper{}, 0.0, 200.0, draw, recording),
                  CadWriteResult::Saved);
        CadControl = nullptr;
        SaveDXFModule::SetCadOrigin(0.0, 0.0);
        return log;
    }
};

TEST_F(CFigStratumDrawTest, TheBaseSurveyIsAVerticalLineWithADottedFootAndGivesTheEndDepth)
{
    AddGauge({{1, {4, 3, 2, 1, 0}}});
    auto f = Placed();
    DrawPass(*f);
    EXPECT_EQ(f->LastDeepest(), 5);
    // Dotted from the Bottom to 5 m, then straight up to 1 m.
    const QStringList points = Points();
    ASSERT_FALSE(points.isEmpty());
    EXPECT_EQ(points.first(), QStringLiteral("500 1000"));
    EXPECT_EQ(points.last(), QStringLiteral("500 240"));
    for (const char* p : {"500 400", "500 360", "500 320", "500 280"})
        EXPECT_TRUE(points.contains(QString::fromLatin1(p))) << p;
    for (const QString& p : points)
        EXPECT_TRUE(p.startsWith(QStringLiteral("500 "))) << p.toStdString();
}

// What each pattern and value mode plots at 1 m and 2 m for the survey drawn
// last: movement since the base relative to the deepest anchor, or (pattern
// C) relative to the next deeper anchor.
TEST_F(CFigStratumDrawTest, EachPatternPlotsTheMovementOfItsBase)
{
    struct Case {
        const char* what;
        int32_t pattern;
        int16_t valueMode;
        std::vector<std::pair<double, std::vector<double>>> surveys;
        std::vector<double> bases;
        std::vector<double> undrawn;
        double moveRate;
        std::vector<const char*> expected; // points that must be drawn
        std::vector<const char*> absent;   // and points that must not
    };
    const std::vector<double> still{0, 0, 0, 0, 0};
    const Case cases[] = {
        {"MoveRate 2 and 5 mm lie 10 mm right", 1, 1, {{1, still}, {2, {-5, 0, 0, 0, 0}}}, {1}, {1}, 2,
         {"600 240", "500 280"}, {}},
        {"an undrawn survey's changes count for an increment gauge", 1, 0,
         {{1, still}, {2, {-2, 0, 0, 0, 0}}, {3, {-1, 0, 0, 0, 0}}}, {1}, {1, 2}, 1, {"530 240"}, {"510 240"}},
        {"pattern C puts the deepest anchor at 0", 2, 1, {{1, still}, {2, {-3, -1, 0, 0, 0}}}, {1}, {1}, 1,
         {"520 240", "510 280", "500 400"}, {"530 240"}},
        {"pattern A: after the second base date from it", 0, 1,
         {{1, still}, {2, {-1, 0, 0, 0, 0}}, {3, {-3, 0, 0, 0, 0}}, {4, {-4, 0, 0, 0, 0}}}, {1, 3}, {1, 2, 3}, 1,
         {"255 240"}, {"285 240"}},
        {"pattern A: before the first base date against it", 0, 1,
         {{1, {-2, 0, 0, 0, 0}}, {3, still}}, {3}, {3}, 1, {"235 240"}, {"215 240"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StratumModule::ClearStratumTable();
        AddGauge(c.surveys, c.valueMode);
        auto f = Placed(c.pattern, c.bases.front());
        for (size_t i = 1; i < c.bases.size(); ++i)
            f->ListDateStandard.Add(Day0 + c.bases[i]);
        for (double day : c.undrawn)
            f->LstDateUndraw.Add(Day0 + day);
        f->MoveRate = c.moveRate;
        DrawPass(*f);
        const QStringList points = Points();
        for (const char* p : c.expected)
            EXPECT_TRUE(points.contains(QString::fromLatin1(p))) << p << " in " << points.join(u',').toStdString();
        for (const char* p : c.absent)
            EXPECT_FALSE(points.contains(QString::fromLatin1(p))) << p;
    }
}

TEST_F(CFigStratumDrawTest, PatternALeavesOutSurveysOnThePeriodsEndsAndPlacesTheOthersHalfADayOn)
{
    // 1 mm a day from 20 mm: day 10 at 30.5 mm.
    AddGauge({{0, {0, 0, 0, 0, 0}}, {10, {0, 0, 0, 0, 0}}, {60, {0, 0, 0, 0, 0}}});
    auto f = Placed(0, 0);
    f->ShowDate = -1;
    DrawPass(*f);
    const QStringList points = Points();
    ASSERT_FALSE(points.isEmpty());
    for (const QString& p : points)
        EXPECT_TRUE(p.startsWith(QStringLiteral("305 "))) << p.toStdString();
    EXPECT_EQ(graph.LstInpDate.count(), 1) << "the sheet's date row gets the drawn date alone";
}

TEST_F(CFigStratumDrawTest, TheScaleArrowStandsForBaseMoveRateOverMoveRate)
{
    AddGauge({{1, {0, 0, 0, 0, 0}}});
    auto f = Placed();
    f->MoveRate = 2;
    DrawPass(*f);
    EXPECT_TRUE(Texts().contains(QStringLiteral("１０ｍｍ"))) << Texts().toStdString();
    // Without a title, from the multiple of 5 mm nearest 55 mm, 20 mm long, 10 mm below the top.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("550 100 750 100"))) << Strokes().join(u',').toStdString();
}

TEST_F(CFigStratumDrawTest, MinorTicksFollowThePitchOrATypedIntervalOfAtLeastATenth)
{
    struct Case {
        int16_t autoSub;
        double pitch, sub, drawDepth;
        double storedSub;
        bool ticks;
    };
    const Case cases[] = {
        {-1, 0.25, 0, 20, 0.05, true},  // a fifth of the pitch, below the typed floor
        {0, 2, 0.05, 20, 0, false},     // a typed 0.05 becomes 0
        {0, 2, 0.5, 20, 0.5, true},
        {0, 0, 0.5, 20, 0.5, true},     // without a main scale, a typed one still
        {-1, 0, 0, 20, 0, false},
        {0, 2, 0.5, 0.1, 0.5, false},   // ticks need more than 0.1 m
    };
    AddGauge({{1, {0, 0, 0, 0, 0}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.autoSub << " " << c.pitch << " " << c.sub << " " << c.drawDepth);
        auto f = Placed();
        f->AutoMePitch = 0;
        f->AutoMeSubPitch = c.autoSub;
        f->MePitch = c.pitch;
        f->MeSubPitch = c.sub;
        f->DrawDepth = c.drawDepth;
        DrawPass(*f);
        EXPECT_DOUBLE_EQ(f->MeSubPitch, c.storedSub);
        EXPECT_EQ(MinorTicks() > 0, c.ticks) << MinorTicks();
    }
}

// The legend lists the hole name and each individual style not left undrawn;
// a style's time row follows the site's first inclinometer, always to the hour.
TEST_F(CFigStratumDrawTest, TheLegendListsTheDrawnStylesWithATimeRowAfterTheFirstInclinometer)
{
    AddGauge({{1, {0, 0, 0, 0, 0}}});
    auto f = Placed();
    f->KoName = QStringLiteral("B-1");
    for (double day : {2.4375, 3.0}) {
        classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(Day0 + day));
        style->PDAtDate = Day0 + day;
        style->PINtLineColor = 4;
    }
    f->LstDateUndraw.Add(Day0 + 3);
    struct Case {
        bool inclinometer;
        int16_t interval;
        bool timeRow;
    };
    for (const Case& c : {Case{false, 0, false}, Case{true, 0, false}, Case{true, 2, true}, Case{true, 3, true}}) {
        SCOPED_TRACE(testing::Message() << c.inclinometer << " " << c.interval);
        InclinoModule::InclinoRecords.clear();
        if (c.inclinometer)
            InclinoModule::InclinoRecords.emplace_back().InputInterval = c.interval;
        DrawPass(*f);
        const QString texts = Texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("Ｂ－１"))) << texts.toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("２４／０４／０３"))) << texts.toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("２４／０４／０４"))) << "an undrawn date has no row";
        EXPECT_EQ(texts.contains(QStringLiteral("１０：００")), c.timeRow) << texts.toStdString();
    }
    InclinoModule::InclinoRecords.clear();
}

// A gauge the site has lost draws the frame and title on no depth scale; the
// stored drawing depth stays for when it comes back and is saved as it was.
TEST_F(CFigStratumDrawTest, AMissingGaugeDrawsTheFrameOnlyAndKeepsItsDrawingDepth)
{
    auto f = Placed();
    f->fileName = QStringLiteral("none");
    DrawPass(*f);
    EXPECT_EQ(f->DrawDepth, 20);
    EXPECT_EQ(f->LastDeepest(), -100);
    EXPECT_TRUE(Points().isEmpty());
    EXPECT_FALSE(CadJoinSegments);
}

// Stored values that would divide by zero or walk without end draw no more
// than a sound figure: no profile, or no depth scale, or no arrow.
TEST_F(CFigStratumDrawTest, HostileStoredValuesDrawNoMoreThanASoundFigure)
{
    AddGauge({{1, {0, 0, 0, 0, 0}}, {2, {-1, 0, 0, 0, 0}}});
    auto sound = Placed();
    sound->AutoMePitch = 0;
    sound->MeSubPitch = 0.1;
    DrawPass(*sound);
    const size_t soundCalls = surface.Calls().size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(CFigStratum&)> make;
    };
    const Case cases[] = {
        {"MoveRate 0", [](CFigStratum& f) { f.MoveRate = 0; }},
        {"MoveRate not a number", [nan](CFigStratum& f) { f.MoveRate = nan; }},
        {"MePitch tiny", [](CFigStratum& f) { f.MePitch = 1E-300; }},
        {"MePitch endless", [inf](CFigStratum& f) { f.MePitch = inf; }},
        {"MeSubPitch tiny", [](CFigStratum& f) { f.MeSubPitch = 1E-300; }},
        {"Height at the band", [](CFigStratum& f) { f.SetHeight(f.SiHeight); }},
        {"Height below the band", [](CFigStratum& f) { f.SiHeight = 200; }},
        {"DrawDepth tiny", [](CFigStratum& f) { f.DrawDepth = 1E-300; }},
        {"empty period", [this](CFigStratum&) { graph.DateEnd = graph.DateStart; }},
        {"reversed period", [this](CFigStratum&) { graph.DateEnd = graph.DateStart - 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        graph.DateEnd = Day0 + 60;
        auto f = Placed();
        f->AutoMePitch = 0;
        f->MeSubPitch = 0.1;
        c.make(*f);
        DrawPass(*f);
        EXPECT_LE(surface.Calls().size(), soundCalls);
    }
}

TEST_F(CFigStratumDrawTest, AScreenRecordingIsReplayedOnlyWhileNothingItWasDrawnFromChanged)
{
    AddGauge({{1, {0, 0, 0, 0, 0}}, {2, {-2, -1, 0, 0, 0}}, {3, {-4, -2, 0, 0, 0}}});
    UseDrawingCache = true;
    auto f = Placed(0);
    f->ShowDate = -1;
    f->LMarkX = 5;
    classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(Day0 + 2));
    style->PDAtDate = Day0 + 2;
    style->PINtLineColor = 4;
    style->PINtLineStyle = 1;
    style->PINtMarkStyle = 2;
    DrawPass(*f);
    ASSERT_TRUE(f->DrawCache().IsCache());
    // Every drawing call with the pen and brush it was drawn with.
    const auto described = [this] {
        QStringList calls;
        QString pen, brush;
        for (const SurfaceCall& call : surface.Calls()) {
            if (call.name == QLatin1String("SelectPen"))
                pen = call.Describe();
            else if (call.name == QLatin1String("SelectBrush"))
                brush = call.Describe();
            else if (!call.name.startsWith(QLatin1String("Create")) && !call.name.startsWith(QLatin1String("Delete")))
                calls << pen + u'|' + brush + u'|' + call.Describe();
        }
        return calls;
    };
    const QStringList first = described();
    const QStringList firstStrokes = Strokes();
    const int32_t dates = graph.LstInpDate.count();
    DrawPass(*f);
    const QStringList again = described();
    for (qsizetype i = 0; i < std::min(again.size(), first.size()); ++i)
        if (again[i] != first[i]) {
            ADD_FAILURE() << i << " " << first[i].toStdString() << " / " << again[i].toStdString();
            break;
        }
    EXPECT_EQ(again.size(), first.size()) << "the replay draws what the pass drew, styles and colours included";
    EXPECT_EQ(graph.LstInpDate.count(), dates);
    StratumGaugeRecord& record = Entry(0);
    struct Change {
        const char* what;
        std::function<void()> make, undo;
    };
    const Change changes[] = {
        {"revision", [&] { record.Surveys[2].Value[0] = -8; ++record.Revision; },
         [&] { record.Surveys[2].Value[0] = -4; ++record.Revision; }},
        {"period", [&] { graph.DateEnd = Day0 + 30; }, [&] { graph.DateEnd = Day0 + 60; }},
        {"position", [&] { f->SetLeft(10); }, [&] { f->SetLeft(0); }},
        {"settings", [&] { f->MoveRate = 2; }, [&] { f->MoveRate = 1; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.make();
        DrawPass(*f);
        EXPECT_NE(Strokes(), firstStrokes);
        c.undo();
        DrawPass(*f);
        EXPECT_EQ(Strokes(), firstStrokes);
    }
    EXPECT_EQ(f->DrawCache().CacheNo(), record.Revision);
}

// On the CAD target each profile is a dotted foot line, one polyline, then its marks.
TEST_F(CFigStratumDrawTest, OnTheCadTargetEachProfileIsADottedLineAPolylineThenItsMarks)
{
    AddGauge({{1, {0, 0, 0, 0, 0}}, {2, {-2, -1, 0, 0, 0}}});
    auto f = Placed();
    f->LstDateUndraw.Add(Day0 + 1);
    f->LMarkX = 5;
    const std::shared_ptr<QStringList> log = CadLog(*f);
    EXPECT_FALSE(CadJoinSegments);
    // Each shape as its kind, line type and point count, in order.
    QStringList shapes;
    QString lineType;
    int points = 0;
    for (const QString& line : *log) {
        if (line.startsWith(QStringLiteral("SetPropLineType ")))
            lineType = line.mid(16);
        else if (line.startsWith(QStringLiteral("AddPoint")))
            ++points;
        else if (line.startsWith(QStringLiteral("Create"))) {
            shapes << line.section(u' ', 0, 0) + u' ' + lineType;
            points = 0;
        } else if (line == QLatin1String("EntryShape") && !shapes.isEmpty())
            shapes.last() += QStringLiteral(" %1").arg(points);
    }
    // The profile: 5 m to 1 m after its foot from the Bottom, then its five marks.
    const qsizetype polyline = shapes.indexOf(QStringLiteral("CreateLine 0 5"));
    ASSERT_GT(polyline, 0) << shapes.join(u'|').toStdString();
    EXPECT_EQ(shapes[polyline - 1], QStringLiteral("CreateLine 96 2")) << "dotted";
    for (qsizetype m = 1; m <= 5; ++m)
        EXPECT_TRUE(shapes.value(polyline + 2 * m - 1).startsWith(QStringLiteral("CreateCircle")))
            << shapes.mid(polyline, 12).join(u'|').toStdString();
}

// A pass over many surveys keeps every survey's depth index: its work grows
// with surveys times rows.
TEST_F(CFigStratumDrawTest, APassOverManySurveysGrowsWithSurveysTimesRows)
{
    constexpr int32_t surveys = 300;
    constexpr int32_t rows = 40;
    const int32_t g = StratumModule::NewStratumGauge(QStringLiteral("S1"));
    StratumGaugeRecord& record = Entry(g);
    for (int32_t s = 0; s < surveys; ++s) {
        std::vector<std::pair<double, double>> cells;
        for (int32_t r = 0; r < rows; ++r)
            cells.emplace_back(0.5 * (r + 1), r == 7 ? MissingValue : -0.01 * s * r);
        record.Surveys.push_back(MakeSurvey(Day0 + 1 + s, cells));
    }
    record.SurveyCount = surveys;
    graph.DateEnd = Day0 + surveys + 2;
    for (int16_t valueMode : {0, 1}) {
        for (bool follow : {false, true}) {
            for (int32_t pattern : {0, 2}) {
                SCOPED_TRACE(testing::Message() << valueMode << follow << pattern);
                record.Header.ValueMode = valueMode;
                record.UseFollow = follow;
                auto f = Placed(pattern);
                const DepthCalc::Work before = DepthCalc::WorkDone;
                DrawPass(*f);
                EXPECT_EQ(f->LastDeepest(), 20);
                const DepthCalc::Work& after = DepthCalc::WorkDone;
                EXPECT_LE(after.IndexBuilds - before.IndexBuilds, surveys + 1);
                EXPECT_LE(after.StoreScans - before.StoreScans, 2 * surveys);
                EXPECT_LE(after.CarrySteps - before.CarrySteps, 2 * surveys * rows);
            }
        }
    }
}

// Pictures of the three patterns on a screen image, for looking at.
TEST_F(CFigStratumDrawTest, PicturesOfPatternsABAndC)
{
    AddGauge({{1, {0, 0, 0, 0, 0}}, {10, {-3, -2, -1, -0.5, 0}}, {20, {-6, -4, -2, -1, 0}}, {30, {-9, -5, -3, -1, 0}}});
    // A legend column wide enough for the dates of the individual styles.
    view.Width = 140;
    graph.SetWidthTotal(140.0);
    graph.SetWidthLegend(40.0);
    for (int32_t pattern = 0; pattern < 3; ++pattern) {
        SCOPED_TRACE(pattern);
        auto f = Placed(pattern);
        f->Title = QStringLiteral("変動図");
        f->KoName = QStringLiteral("B-1");
        f->ShowDate = -1;
        f->LMarkX = 5;
        f->MoveRate = pattern == 0 ? 0.5 : 4;
        f->KoFont.Size = 2;
        f->MeFont.Size = 2;
        f->HistogramData.SetUpperDepth(0, 0);
        f->HistogramData.SetLowerDepth(0, 8);
        f->HistogramData.SetSoilName(0, QStringLiteral("砂"));
        classlIndivStyle::Member style = f->PCLsIndivStyleList.FCLsAdd(classlIndivStyle::KeyOfDate(Day0 + 20));
        style->PDAtDate = Day0 + 20;
        style->PINtLineColor = 4;
        style->PINtMarkStyle = 6;
        QImage image(1400, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            PainterSurface painter(image);
            view.SetHdc(&painter);
            f->Draw(view, graph, 1.0);
        }
        view.SetHdc(&surface);
        int dark = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                dark += qGray(image.pixel(x, y)) < 128;
        EXPECT_GT(dark, 200);
        const QString file = QStringLiteral("/CFigStratumPattern%1.png").arg(QChar(u'A' + pattern));
        EXPECT_TRUE(image.save(QDir::currentPath() + file));
    }
}

} // namespace
