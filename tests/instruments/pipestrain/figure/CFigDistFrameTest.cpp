// The frame of the pipe strain gauge figure: its depth scale, soil column and
// grid lines as drawn on a recording screen view, and the stored values that
// must draw nothing rather than divide by zero or walk without end.

#include "ChartRecordingView.h"
#include "EmptySiteTest.h"

#include "common/Values.h"
#include "instruments/pipestrain/figure/CFigDist.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <limits>

namespace {

// Plot from 20 mm; depth 0 at -20 mm and 20 m at the Bottom -100 mm: k = 4 mm per metre.
// In pixels the depth ticks run from x 57 to 77, the depth column's right edge.
constexpr double Start = 20;
constexpr double K = 4;

class CFigDistFrameTest : public EmptySiteTest, protected ChartRecordingView {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        SetUpView();
        view.Height = 130;
    }
    void TearDown() override
    {
        TearDownView();
        EmptySiteTest::TearDown();
    }

    std::unique_ptr<CFigDist> Placed()
    {
        auto f = std::make_unique<CFigDist>();
        PlaceInView(*f);
        f->DrawDepth = 20;
        f->AutoMePitch = 0;
        f->MePitch = 5;
        return f;
    }
    void Frame(CFigDist& f, double deepest, double k = K)
    {
        surface.Clear();
        f.DrawFrame(view, graph, 1.0, Start, k, deepest);
    }
    // The depth labels, shallowest first: their characters, cell by cell, joined by row.
    QStringList Labels() const
    {
        std::map<int64_t, QString> rows;
        static const QRegularExpression digit(QStringLiteral("^[0-9.]$"));
        for (const SurfaceCall& call : surface.Calls()) {
            const QString text = QString(call.text).remove(QLatin1Char('"'));
            if (call.name == QLatin1String("DrawTextInCell") && call.args.size() == 4 && digit.match(text).hasMatch())
                rows[call.args[1]] += text;
        }
        QStringList labels;
        for (const auto& [y, text] : rows)
            labels << text;
        return labels;
    }
    // The pixel rows of the strokes between x0 and x1 (the ticks of the depth column).
    std::vector<int> TickRows(int x0, int x1) const
    {
        std::vector<int> rows;
        for (const QString& stroke : Strokes()) {
            const QStringList p = stroke.split(u' ');
            if (p.size() == 4 && p[0].toInt() == x0 && p[2].toInt() == x1 && p[1] == p[3])
                rows.push_back(p[1].toInt());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

TEST_F(CFigDistFrameTest, TheLabelsTakeTheBottomDepthsDecimalsAndItStandsInForATickItFallsOn)
{
    auto f = Placed();
    f->DrawDepth = 25; // k 4 over 25 m: the figure is 100 mm deep below its band
    f->SetBottom(-120);
    f->SetHeight(120);
    Frame(*f, 12.25);
    EXPECT_EQ(Labels(), QStringList({"5.00", "10.00", "12.25", "15.00", "20.00"}));
    EXPECT_EQ(TickRows(57, 77), std::vector<int>({400, 600, 690, 800, 1000})) << "no tick at depth 0";

    // A bottom depth on a tick depth takes its place.
    Frame(*f, 10);
    EXPECT_EQ(Labels(), QStringList({"5", "10", "15", "20"}));
    EXPECT_EQ(TickRows(57, 77), std::vector<int>({400, 600, 800, 1000}));
}

TEST_F(CFigDistFrameTest, ScaleCases)
{
    struct Case {
        const char* what;
        double mePitch, meSubPitch;
        int16_t autoSub;
        double deepest;
        QStringList labels;
        std::vector<int> ticks;    // main ticks, x 57 to 77
        std::vector<int> subTicks; // x 67 to 77
        double subPitchAfter;
    } cases[] = {
        {"no base survey", 5, 0, 0, -100, {"5", "10", "15"}, {400, 600, 800}, {}, 0},
        {"sub ticks without main ticks", 0, 0.5, 0, -100, {}, {}, {}, 0.5},
        {"sub ticks follow the pitch", 5, 0, -1, -100, {"5", "10", "15"}, {400, 600, 800},
         {240, 280, 320, 360, 400, 440, 480, 520, 560, 600, 640, 680, 720, 760, 800, 840, 880, 920, 960}, 1},
        {"a sub pitch too fine is dropped", 5, 0.05, 0, -100, {"5", "10", "15"}, {400, 600, 800}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Placed();
        f->MePitch = c.mePitch;
        f->MeSubPitch = c.meSubPitch;
        f->AutoMeSubPitch = c.autoSub;
        Frame(*f, c.deepest);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(TickRows(57, 77), c.ticks);
        if (c.what == std::string("sub ticks without main ticks")) {
            std::vector<int> every;
            for (int y = 220; y < 985; y += 20)
                every.push_back(y);
            EXPECT_EQ(TickRows(67, 77), every) << "every 0.5 m, down to half a label above the bottom";
        } else {
            EXPECT_EQ(TickRows(67, 77), c.subTicks);
        }
        EXPECT_EQ(f->MeSubPitch, c.subPitchAfter) << "kept as drawn";
    }
}

TEST_F(CFigDistFrameTest, TheAutomaticSubPitchFollowsTheStoredPitchWhileTheTicksFollowTheScale)
{
    auto f = Placed();
    f->AutoMePitch = -1;
    f->MePitch = 2.5;
    f->AutoMeSubPitch = -1;
    Frame(*f, -100);
    EXPECT_EQ(f->MeSubPitch, 0.5);
    EXPECT_FALSE(TickRows(57, 77).empty());
}

TEST_F(CFigDistFrameTest, GridLinesRunToTheLegendOrWithoutOneToTheRightEdge)
{
    auto f = Placed();
    f->isL5mLine = -1;
    Frame(*f, -100);
    // Depth 0 and every pitch above the Bottom, from the plot edge to the legend.
    EXPECT_EQ(TickRows(200, 800), std::vector<int>({200, 400, 600, 800}));
    EXPECT_TRUE(Strokes().contains(QStringLiteral("800 0 800 1000"))) << "the legend separator";
    graph.SetWidthLegend(0);
    Frame(*f, -100);
    EXPECT_EQ(TickRows(200, 1000), std::vector<int>({200, 400, 600, 800}));
    EXPECT_FALSE(Strokes().contains(QStringLiteral("800 0 800 1000")));
}

TEST_F(CFigDistFrameTest, ASoilNameOfOneCharacterStandsInTheMiddleOfItsLayer)
{
    auto f = Placed();
    f->HistogramData.SetUpperDepth(0, 0);
    f->HistogramData.SetLowerDepth(0, 10);
    f->HistogramData.SetSoilName(0, QStringLiteral("砂"));
    Frame(*f, -100);
    EXPECT_TRUE(Texts().contains(QStringLiteral("砂")));
    EXPECT_TRUE(Strokes().contains(QStringLiteral("77 600 138 600"))) << "the layer's lower boundary at 10 m";
    // Without a gauge (k 0) the frame, the band and its headings stand alone.
    Frame(*f, -100, 0);
    EXPECT_FALSE(Texts().contains(QStringLiteral("砂")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("柱状図")));
    EXPECT_TRUE(Labels().isEmpty());
}

// Stored values that would divide by zero or never end a walk: each draws the
// frame and its band, no scale, and few calls.
TEST_F(CFigDistFrameTest, BadStoredScalesDrawNoScaleAndEndSoon)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double drawDepth, mePitch, meSubPitch, k;
    } cases[] = {
        {"depth 0", 0, 5, 1, K},
        {"depth missing", MissingValue, 5, 1, K},
        {"depth not a number", nan, 5, 1, K},
        {"a scale of zero", 20, 5, 1, 0},
        {"a negative scale", 20, 5, 1, -4},
        {"a scale not a number", 20, 5, 1, nan},
        {"a tiny pitch", 20, 1e-300, 0, K},
        {"a tiny sub pitch", 20, 5, 1e-300, K},
        {"a negative pitch", 20, -5, -1, K},
        {"pitches not numbers", 20, nan, nan, K},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Placed();
        f->DrawDepth = c.drawDepth;
        f->MePitch = c.mePitch;
        f->MeSubPitch = c.meSubPitch;
        Frame(*f, -100, c.k);
        EXPECT_LT(surface.Calls().size(), 400u);
        EXPECT_TRUE(Texts().contains(QStringLiteral("柱状図")));
        const int main = int(TickRows(57, 77).size());
        EXPECT_LE(main, 3) << "at most the ticks a sound part of the scale gives";
    }
}

} // namespace
