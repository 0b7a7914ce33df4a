// What the direction diagrams draw on a recording screen view: the polar
// frame with its rings, values, unit and label; the track of the variation
// vectors with undrawn and incomplete surveys; the arrow and its head; the
// frame alone for a box too small for its fonts; and what the screen
// recording and the kept arrow are dropped for.
#include "ChartRecordingView.h"
#include "DirectionDiagramTestSupport.h"

#include "drawing/FullWidthForm.h"
#include "instruments/depthcharts/DirectionDiagramGauge.h"
#include "instruments/inclinometer/calc/CalcDataLibrary.h"

#include <cmath>
#include <functional>
#include <random>

using namespace DepthCalcFixtures;

namespace {

constexpr double Start = 45000.0;

class DirectionDiagramDrawTest : public DirectionDiagramTest, protected ChartRecordingView {
protected:
    // A diagram 170 mm wide and 200 mm high with fonts of 5 mm: R = 60 mm
    // around (85, -102.5); with DataMax 50 a unit is 1.2 mm.
    static constexpr double Cx = 85.0;
    static constexpr double Cy = -200.0 + (200.0 - 5.0) / 2.0;
    static constexpr double K = 1.2;

    void SetUp() override
    {
        DirectionDiagramTest::SetUp();
        SetUpView();
        view.Width = 200;
        view.Height = 220;
        graph.SetWidthTotal(170.0);
        UseDrawingCache = true;
    }
    void TearDown() override
    {
        TearDownView();
        DirectionDiagramTest::TearDown();
    }

    template <class Diagram>
    static std::unique_ptr<Diagram> Placed(const QString& gauge = {})
    {
        auto f = std::make_unique<Diagram>();
        f->SetLeft(0.0);
        f->SetBottom(-200.0);
        f->SetHeight(200.0);
        f->fileName = gauge;
        f->DrawDepth = 1.0;
        f->DataMax = 50.0;
        f->MePitch = 10.0;
        f->MeFont.Size = 2.5;
        f->LMark = 1;
        f->DateStart = Start;
        return f;
    }
    // An inclinometer of one row at 1 m whose survey i has the X and Y tilts
    // tilts[i] (readings 2t and 0, coefficient 1); a missing tilt leaves
    // that reading out.
    static QString Inclinometer(const std::vector<std::pair<double, double>>& tilts)
    {
        std::vector<InclinoSurvey> surveys;
        for (const auto& [x, y] : tilts)
            surveys.push_back(Inclino({{1.0, x == M ? M : 2 * x, 0.0, y == M ? M : 2 * y, 0.0}}));
        return InclinoModule::InclinoRecords[size_t(AddInclinoGauge(surveys))].Header.Name;
    }
    void DrawFigure(CFigure& figure, double rate = 1.0)
    {
        surface.Clear();
        figure.Draw(view, graph, rate);
    }
    bool DrewNear(double x1, double y1, double x2, double y2, double tolerance = 1.0) const
    {
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(QLatin1Char(' '));
            if (std::abs(p[0].toInt() - 10.0 * x1) <= tolerance && std::abs(p[1].toInt() + 10.0 * y1) <= tolerance
                && std::abs(p[2].toInt() - 10.0 * x2) <= tolerance && std::abs(p[3].toInt() + 10.0 * y2) <= tolerance)
                return true;
        }
        return false;
    }
    struct Circle {
        double x, y, r; // paper mm
    };
    std::vector<Circle> Circles() const
    {
        std::vector<Circle> circles;
        for (const SurfaceCall& c : surface.Calls()) {
            if (c.name == QLatin1String("Ellipse"))
                circles.push_back({(c.args[0] + c.args[2]) / 20.0, -(c.args[1] + c.args[3]) / 20.0,
                                   std::abs(c.args[2] - c.args[0]) / 20.0});
        }
        return circles;
    }
    // The marks drawn: circles smaller than a millimetre.
    std::vector<Circle> Marks() const
    {
        std::vector<Circle> marks;
        for (const Circle& c : Circles())
            if (c.r < 1.0)
                marks.push_back(c);
        return marks;
    }
};

TEST_F(DirectionDiagramDrawTest, RingsValuesUnitAxisTextsAndTheDepthLabel)
{
    auto f = Placed<CFigCircleA>();
    f->KoName = QStringLiteral("B-1");
    f->DrawDepth = 10.5;
    f->SetWidth(20.0);
    DrawFigure(*f);
    EXPECT_DOUBLE_EQ(f->Width(), 170.0) << "the diagram spans the graph's width";
    // The axes reach R = 60 mm each way: no room for a north mark.
    EXPECT_TRUE(DrewNear(Cx, Cy + 60.0, Cx, Cy - 60.0));
    EXPECT_TRUE(DrewNear(Cx + 60.0, Cy, Cx - 60.0, Cy));
    // limit 50 - 1.5 x 2.5 / 1.2: rings at 10 to 40, none at 50.
    const std::vector<Circle> rings = Circles();
    ASSERT_EQ(rings.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(rings[i].r, 12.0 * double(i + 1), 0.1);
        EXPECT_NEAR(rings[i].x, Cx, 0.1);
        EXPECT_NEAR(rings[i].y, Cy, 0.1);
    }
    const TextBox forty = TextAt(QStringLiteral("40"));
    ASSERT_TRUE(forty.found);
    EXPECT_NEAR(forty.x, Cx - 2.5 * 2 / 4.0 - 1.0, 0.15);
    EXPECT_NEAR(forty.y, Cy + 48.0 + 1.5, 0.15);
    const TextBox unit = TextAt(QStringLiteral("（ｍｍ）"));
    ASSERT_TRUE(unit.found);
    EXPECT_NEAR(unit.y, forty.y, 0.15) << "the unit stands level with the last value";
    EXPECT_NEAR(unit.x, Cx + 0.6 * 2.5 * 4, 0.15);

    // Main texts in cells of K = 5 at the ends, subscripts at half size after them.
    const TextBox top = TextAt(QStringLiteral("Ｘ"));
    ASSERT_TRUE(top.found);
    EXPECT_NEAR(top.x, Cx, 0.15);
    EXPECT_NEAR(top.y, Cy + 60.0 + 5.0, 0.15);
    const TextBox sub = TextAt(QStringLiteral("１８０"));
    ASSERT_TRUE(sub.found);
    EXPECT_NEAR(sub.height, 2.5, 0.15);
    EXPECT_NEAR(sub.x, Cx + 5.0 * (0.5 + 0.75), 0.15) << "the bottom end's subscript";
    EXPECT_NEAR(sub.y, Cy - 60.0 - 6.25, 0.15);

    // "B-1（10.5ｍ）": 10 characters right of the underlined title.
    const QString label = FullWidthForm(QStringLiteral("B-1（10.5ｍ）"));
    const TextBox name = TextAt(label);
    ASSERT_TRUE(name.found) << Texts().toStdString();
    const double underlineEnd = 5.0 + 13 * 6.0;
    EXPECT_NEAR(name.x, underlineEnd + 3.0 + (10 + 1) * 5.0 / 2.0, 0.15);

    f->DrawDepth = 12.0;
    f->MePitch = 2.5;
    DrawFigure(*f);
    EXPECT_TRUE(TextAt(FullWidthForm(QStringLiteral("B-1（12ｍ）"))).found);
    for (const char* v : {"2.5", "5.0", "7.5", "45.0"})
        EXPECT_TRUE(TextAt(QString::fromLatin1(v)).found) << v;
}

// A damaged diagram's ring values of size -5.5e303 once moved the rings' limit
// past the maximum: a thousand rings, most far outside the box; a negative
// name or title size stretched every ring past the box.
TEST_F(DirectionDiagramDrawTest, ARecordWhoseTextsHaveNoPositiveSizeIsRefused)
{
    PolarFigureRecords::ExpectUnusableTextSizesRefused(*this, *Placed<CFigCircleA>(), 60.0);
    PolarFigureRecords::ExpectUnusableTextSizesRefused(*this, *Placed<CFigCircleB>(), 60.0);
}

TEST_F(DirectionDiagramDrawTest, ThePipeStrainUnitCarriesTheWordStrainInItsBlanks)
{
    auto f = Placed<CFigCircleB>();
    DrawFigure(*f);
    const TextBox mu = TextAt(QStringLiteral("（μ"));
    ASSERT_TRUE(mu.found) << Texts().toStdString();
    const TextBox strain = TextAt(QStringLiteral("strain"));
    ASSERT_TRUE(strain.found);
    const double unitX = Cx + 0.6 * 2.5 * 6;
    // Within the rounding of its twelve half-width cells to whole pixels.
    EXPECT_NEAR(strain.x, unitX + 2.5 / 2.0, 0.5) << "over the three blanks after μ";
    EXPECT_NEAR(strain.y, mu.y, 0.15);
    EXPECT_TRUE(TextAt(QStringLiteral("Ｎ")).found);
    EXPECT_TRUE(TextAt(QStringLiteral("Ｒ")).found);
}

TEST_F(DirectionDiagramDrawTest, EachSurveyIsAPointOfItsVectorJoinedFromTheCentre)
{
    // X up, Y to the right, against the first survey.
    const QString gauge = Inclinometer({{1.0, 1.0}, {3.0, 6.0}, {M, 2.0}, {5.0, -4.0}, {-9.0, 11.0}, {6.0, 1.0}});
    auto f = Placed<CFigCircleA>(gauge);
    f->DateEnd = Start + 5.0;
    f->LstDateUndraw.Add(Start + 4.0);
    DrawFigure(*f);
    // Survey 2 lacks its X reading and survey 4 is undrawn: neither has a
    // mark, and the track runs on from the last point drawn.
    const std::vector<std::pair<double, double>> points{{Cx + K * 5.0, Cy + K * 2.0}, {Cx - K * 5.0, Cy + K * 4.0},
                                                        {Cx, Cy + K * 5.0}};
    EXPECT_TRUE(DrewNear(Cx, Cy, points[0].first, points[0].second));
    EXPECT_TRUE(DrewNear(points[0].first, points[0].second, points[1].first, points[1].second));
    EXPECT_TRUE(DrewNear(points[1].first, points[1].second, points[2].first, points[2].second));
    const std::vector<Circle> marks = Marks();
    ASSERT_EQ(marks.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(marks[i].x, points[i].first, 0.1);
        EXPECT_NEAR(marks[i].y, points[i].second, 0.1);
    }

    // End equal to the start: nothing; an end with no survey: nothing.
    for (const double end : {Start, Start + 0.5}) {
        f->DateEnd = end;
        DrawFigure(*f);
        EXPECT_TRUE(Marks().empty()) << end;
        EXPECT_FALSE(DrewNear(Cx, Cy, points[0].first, points[0].second)) << end;
    }
    // The latest survey ends the period, whatever DateEnd holds.
    f->IsFigureDateLatest = true;
    DrawFigure(*f);
    EXPECT_EQ(Marks().size(), 3u);
    EXPECT_DOUBLE_EQ(f->DrawEndDate(), Start + 5.0);
}

TEST_F(DirectionDiagramDrawTest, TheVectorIsTheGaugesVariationAtTheDepth)
{
    // Random surveys with rows left out, depths off by 3 mm and readings
    // missing, with and without the casing-tilt correction and the previous
    // reading: the pass answers what the at-depth calculations answer.
    std::mt19937 random(7);
    for (const int16_t option : {0, 1, 2}) {
        std::vector<InclinoSurvey> inclino;
        std::vector<DistSurvey> dist;
        for (int32_t s = 0; s < 8; ++s) {
            const auto rows = RandomReadingRows(random, s);
            inclino.push_back(Inclino(rows, 1.0, option == 1 ? 20.0 : M));
            dist.push_back(Dist(rows));
        }
        const int32_t ig = AddInclinoGauge(inclino, option == 1 ? -1 : 0, option == 2 ? -1 : 0);
        const int32_t dg = AddDistGauge(dist);
        DistModule::DistGauges[size_t(dg)].UseFollow = option == 2;
        for (const double depth : {1.0, 5.0, 12.0, 30.0}) {
            for (const bool interval : {true, false}) {
                const auto ip = OpenDirectionDiagramGauge<InclinoChartKind>(ig, depth, interval);
                const auto dp = OpenDirectionDiagramGauge<DistChartKind>(dg, depth, interval);
                const int16_t previous = option == 2 ? -1 : 0;
                for (int32_t s = 1; s < 8; ++s) {
                    double x = 0, y = 0;
                    if (interval)
                        CalcDataLibrary::CalcInclinoIntervalAtDepth(ig, s, 0, depth, x, y, -1, previous);
                    else
                        CalcDataLibrary::CalcInclinoCumulativeAtDepth(ig, s, 0, depth, x, y, -1, previous);
                    const auto [px, py] = ip->Variation(s, 0);
                    EXPECT_NEAR(px, x, 1e-9) << option << " " << depth << " " << interval << " " << s;
                    EXPECT_NEAR(py, y, 1e-9) << option << " " << depth << " " << interval << " " << s;
                    if (interval)
                        CalcDataLibrary::CalcDistIntervalAtDepth(dg, s, 0, depth, x, y, -1, previous);
                    else
                        CalcDataLibrary::CalcDistCumulativeAtDepth(dg, s, 0, depth, x, y, -1, previous);
                    const auto [qx, qy] = dp->Variation(s, 0);
                    EXPECT_NEAR(qx, x, 1e-9) << "dist " << option << " " << depth << " " << s;
                    EXPECT_NEAR(qy, y, 1e-9) << "dist " << option << " " << depth << " " << s;

                    double r0 = 0, r180 = 0;
                    const bool held = CalcDataLibrary::CalcInclinoTilt(ig, s, depth, 0, r0, r180) != M
                                      && CalcDataLibrary::CalcInclinoTilt(ig, s, depth, 1, r0, r180) != M;
                    EXPECT_EQ(ip->Holds(s), held) << depth << " " << s;
                    const bool strainHeld = CalcDataLibrary::CalcDistStrain(dg, s, depth, 0, r0, r180, 0) != M
                                            && CalcDataLibrary::CalcDistStrain(dg, s, depth, 1, r0, r180, 0) != M;
                    EXPECT_EQ(dp->Holds(s), strainHeld) << depth << " " << s;
                }
            }
        }
    }
}

TEST_F(DirectionDiagramDrawTest, TheArrowHeadRunsBackFromItsTipAt15Degrees)
{
    EXPECT_EQ(DirectionDiagramArrow::HeadOf(0.0, -3.0).sigma, -1.0);
    EXPECT_EQ(DirectionDiagramArrow::HeadOf(2.0, 0.0).theta, M_PI / 2.0);
    EXPECT_EQ(DirectionDiagramArrow::HeadOf(-2.0, 0.0).theta, -M_PI / 2.0);
    EXPECT_NEAR(DirectionDiagramArrow::HeadOf(1.0, 1.0).theta, M_PI / 4.0, 1e-12);

    // Straight to the left (X 0, Y -10): the strokes end at tip + (2.898, ±0.776).
    const QString gauge = Inclinometer({{0.0, 0.0}, {3.0, 4.0}, {0.0, -10.0}});
    auto f = Placed<CFigCircleA>(gauge);
    f->DrawArrow = true;
    f->DateEnd = Start + 2.0;
    DrawFigure(*f);
    const double tipX = Cx - 12.0;
    EXPECT_TRUE(DrewNear(Cx, Cy, tipX, Cy));
    EXPECT_TRUE(DrewNear(tipX + 2.898, Cy + 0.776, tipX, Cy));
    EXPECT_TRUE(DrewNear(tipX + 2.898, Cy - 0.776, tipX, Cy));
    EXPECT_TRUE(Marks().empty()) << "the arrow has no marks";
    EXPECT_FALSE(DrewNear(Cx, Cy, Cx + K * 4.0, Cy + K * 3.0)) << "nor the track";

    // The arrow ignores the undrawn dates, and an end before the start
    // points to the earlier survey's variation against the later one.
    f->LstDateUndraw.Add(Start + 2.0);
    DrawFigure(*f);
    EXPECT_TRUE(DrewNear(Cx, Cy, tipX, Cy));
    f->DateStart = Start + 2.0;
    f->DateEnd = Start + 1.0;
    DrawFigure(*f);
    EXPECT_TRUE(DrewNear(Cx, Cy, Cx + K * 14.0, Cy + K * 3.0)) << "(3, 4) against (0, -10)";
    f->DrawArrow = false;
    DrawFigure(*f);
    EXPECT_EQ(f->DrawCache().Capacity(), 10) << "the track draws nothing and reserves 10";
    EXPECT_TRUE(Marks().empty());
    f->DrawArrow = true;
    f->DateStart = Start;
    f->LstDateUndraw = ColDate();

    // End equal to the start: a shaft of no length, the strokes running left from the centre.
    f->DateEnd = Start;
    DrawFigure(*f);
    EXPECT_TRUE(DrewNear(Cx - 2.898, Cy + 0.776, Cx, Cy));
    EXPECT_TRUE(DrewNear(Cx - 2.898, Cy - 0.776, Cx, Cy));
}

TEST_F(DirectionDiagramDrawTest, ABoxTooSmallForItsFontsDrawsItsFrameOnly)
{
    const QString gauge = Inclinometer({{0.0, 0.0}, {3.0, 4.0}});
    for (const double width : {50.0, 40.0, 20.0}) {
        graph.SetWidthTotal(width); // A = w / 2 - 25: 0 or less
        for (const bool arrow : {false, true}) {
            auto f = Placed<CFigCircleA>(gauge);
            f->DateEnd = Start + 1.0;
            f->DrawArrow = arrow;
            DrawFigure(*f);
            EXPECT_TRUE(DrewNear(0.0, 0.0, width, 0.0)) << width << " the frame is drawn";
            EXPECT_TRUE(Circles().empty()) << width;
            EXPECT_FALSE(TextAt(QStringLiteral("Ｘ")).found) << width << " no axis texts";
            const double cx = width / 2.0;
            for (const QString& stroke : Strokes()) {
                const QStringList p = stroke.split(QLatin1Char(' '));
                const bool vertical = p[0] == p[2] && std::abs(p[0].toInt() - 10.0 * cx) <= 1.0;
                EXPECT_FALSE(vertical && cx > 1.0 && cx < width - 1.0) << width << " no axis " << stroke.toStdString();
            }
            EXPECT_FALSE(f->DrawCache().IsCache() || f->DrawCache().IsCachePos()) << width;
        }
    }
}

TEST_F(DirectionDiagramDrawTest, TheRecordingAndTheKeptArrowAreDroppedWithWhatTheyWereDrawnFrom)
{
    const QString gauge = Inclinometer({{0.0, 0.0}, {3.0, 4.0}, {6.0, 8.0}});
    InclinoGaugeRecord& record = InclinoModule::InclinoRecords.back();
    for (const bool arrow : {false, true}) {
        record.UsePreviousReading = 0;
        record.Surveys[2].X0[0] = 12.0; // X 6
        record.Surveys[2].Y0[0] = 16.0; // Y 8
        auto f = Placed<CFigCircleA>(gauge);
        f->DateEnd = Start + 2.0;
        f->DrawArrow = arrow;
        const auto tipNear = [&](double x, double y) {
            return arrow ? DrewNear(Cx, Cy, Cx + K * y, Cy + K * x) : !Marks().empty()
                               && std::abs(Marks().back().x - (Cx + K * y)) < 0.1
                               && std::abs(Marks().back().y - (Cy + K * x)) < 0.1;
        };
        DrawFigure(*f);
        EXPECT_TRUE(tipNear(6.0, 8.0)) << arrow;
        EXPECT_TRUE(arrow ? f->DrawCache().IsCachePos() : f->DrawCache().IsCache());

        // A change that raises no counter is not seen while the drawing is kept.
        record.Surveys[2].X0[0] = 20.0;
        DrawFigure(*f);
        EXPECT_TRUE(tipNear(6.0, 8.0)) << arrow << " kept";

        ++record.Revision;
        DrawFigure(*f);
        EXPECT_TRUE(tipNear(10.0, 8.0)) << arrow << " after the counter moved";

        // The settings and the period drop it too.
        const std::vector<std::function<void()>> changes{
            [&] { f->DrawDepth = 1.001; },
            [&] { f->DrawStyle = 1; },
            [&] { f->DataMax = 40.0; },
            [&] { f->DateStart = Start + 1.0; },
            [&] { record.UsePreviousReading = -1; },
        };
        double x = 10.0;
        for (size_t i = 0; i < changes.size(); ++i) {
            changes[i]();
            x += 1.0;
            record.Surveys[2].X0[0] = 2.0 * x;
            DrawFigure(*f);
            const double k = f->DataMax == 40.0 ? 1.5 : K;
            const double from = f->DateStart == Start ? 0.0 : 3.0;
            const double fromY = f->DateStart == Start ? 0.0 : 4.0;
            const bool moved = arrow ? DrewNear(Cx, Cy, Cx + k * (8.0 - fromY), Cy + k * (x - from))
                                     : !Marks().empty() && std::abs(Marks().back().y - (Cy + k * (x - from))) < 0.1;
            EXPECT_TRUE(moved) << arrow << " change " << i << " drew afresh";
        }

        f->CacheClear();
        EXPECT_FALSE(f->DrawCache().IsCachePos() || f->DrawCache().IsCache());
        const auto copy = f->Copy();
        EXPECT_FALSE(static_cast<CFigCircleA&>(*copy).DrawCache().IsCache());
    }
}

TEST_F(DirectionDiagramDrawTest, AReplayKeepsATrackBeyondTheScaleInsideTheWholeBoxAsTheFirstPassDid)
{
    // A view reaching 100 mm beyond the box on every side.
    view.Left = -100.0;
    view.Top = 100.0;
    view.Width = 370;
    view.Height = 400;
    // Moves of 90 to 120 units at 1.2 mm per unit leave the box above, below
    // and at both sides, far beyond the maximum of 50.
    const QString inclinometer =
        Inclinometer({{0.0, 0.0}, {100.0, 0.0}, {-90.0, 0.0}, {-90.0, 120.0}, {-90.0, -120.0}});
    const int32_t pipe = AddDistGauge({Dist({{1.0, 0, 0, 0, 0}}), Dist({{1.0, 800, -800, 0, 0}}),
                                       Dist({{1.0, -900, 900, 0, 0}}), Dist({{1.0, -900, 900, 1200, -1200}}),
                                       Dist({{1.0, -900, 900, -1200, 1200}})});
    std::vector<std::unique_ptr<CDirectionDiagram>> diagrams;
    diagrams.push_back(Placed<CFigCircleA>(inclinometer));
    diagrams.push_back(Placed<CFigCircleB>(DistModule::DistGauges[size_t(pipe)].Header.Name));
    for (const auto& f : diagrams) {
        SCOPED_TRACE(f->FigType());
        f->DateEnd = Start + 4.0;
        f->DataMax = f->FigType() == CFigCircleA::TypeCode ? 50.0 : 0.05;
        DrawFigure(*f);
        ASSERT_TRUE(f->DrawCache().IsCache());
        // Every point the track reaches lies outside the box, x 0..170 and y -200..0.
        int outside = 0;
        const auto& e = f->DrawCache().Entries();
        for (size_t i = 0; i + 1 < e.size(); ++i) {
            if (e[i].cmd == 9 && e[i + 1].cmd == 9) {
                const auto& to = e[i + 1];
                outside += to.x < 0.0 || to.x > 170.0 || to.y < -200.0 || to.y > 0.0;
                ++i;
            }
        }
        ASSERT_EQ(outside, 4);
        const std::string live = DrawnShapes().join(u'\n').toStdString();
        for (int pass = 2; pass <= 3; ++pass) {
            DrawFigure(*f);
            EXPECT_EQ(DrawnShapes().join(u'\n').toStdString(), live) << "replay " << pass;
        }
    }
}

// Ten and fifty diagrams with a scale far finer than their boxes: each costs
// what its box can show, where each once wrote a thousand values of up to
// 30 decimals a character at a time.
TEST_F(DirectionDiagramDrawTest, AScaleFinerThanTheBoxDrawsOnlyWhatTheBoxCanShow)
{
    struct Case {
        const char* name;
        double pitch, dataMax;
    };
    const Case cases[] = {
        {"a tiny pitch", 1e-300, 50.0},
        {"a pitch of 10^-7", 1e-7, 50.0},
        {"rings 12 mm apart of 299 decimals", 1e-299, 5e-299},
    };
    for (const Case& c : cases) {
        for (const int16_t type : DiagramTypes) {
            for (const int sheet : {10, 50}) {
                SCOPED_TRACE(testing::Message() << c.name << ", type " << type << ", " << sheet << " diagrams");
                std::vector<std::unique_ptr<CDirectionDiagram>> diagrams;
                for (int i = 0; i < sheet; ++i) {
                    auto f = NewDiagram(type);
                    f->SetLeft(0.0);
                    f->SetBottom(-200.0);
                    f->SetHeight(200.0);
                    f->DataMax = c.dataMax;
                    f->MePitch = c.pitch;
                    diagrams.push_back(std::move(f));
                }
                surface.Clear();
                for (const auto& f : diagrams)
                    f->Draw(view, graph, 1.0);
                EXPECT_LE(TextCalls(), 1000 * sheet);
            }
        }
    }
}

} // namespace
