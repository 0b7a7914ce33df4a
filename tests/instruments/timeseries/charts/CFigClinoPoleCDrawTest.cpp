// What the angular-velocity bar figure puts on a recording screen view: bars
// by input interval, the zero line, threshold lines on the scale with their
// labels or legend rows, bars cut at the frame, month lines, the recording
// replayed until the clinopole changes, and a frame alone where nothing can
// be placed.
#include "ChartTestSupport.h"

#include "instruments/timeseries/charts/CFigClinoPoleC.h"

#include <cmath>

namespace {

// Drives a figure's Draw against a recording surface and compares the strokes and texts it leaves,
// given as pixel coordinates, with positions worked out by hand. Each drawing test adds readings
// to the clinopole store, sets the graph's period and widths, takes a figure with a fixed scale
// and draws it through DrawFigure. The figure finds its readings by name, so fileName must match
// the stored clinopole for more than a frame to appear. The millimetre figures in the tests turn
// into pixels at ten to the millimetre.
class CFigClinoPoleCDrawTest : public ChartTest {
protected:
    // Scale -50 to 50 over the view: value v at pixel 500 - 10 v; the plot
    // from pixel 200 to 800 over the sheet's period.
    std::unique_ptr<CFigClinoPoleC> FixedFigure(const QString& name = QStringLiteral("CP-1"))
    {
        auto f = std::make_unique<CFigClinoPoleC>();
        PlaceInView(*f);
        f->fileName = name;
        // The scale must not follow the readings, or the fixed limits below and all pixel
        // positions derived from them would shift.
        f->AutoDataYMax = f->AutoDataYMin = f->AutoMePitch = f->AutoMeSubPitch = false;
        f->DataYMax = 50.0;
        f->DataYMin = -50.0;
        f->MePitch = 10.0;
        f->MeSubPitch = 5.0;
        f->HStyle = 0;
        return f;
    }
    void DrawFigure(CFigure& f)
    {
        // Tests draw the same figure several times and then check that a stroke is absent, so
        // strokes of an earlier pass must not remain.
        surface.Clear();
        f.Draw(view, graph, 1.0);
    }
    QString AllStrokes() const { return Strokes().join(QLatin1Char('|')); }
    // Hourly readings whose composite tilts make the given velocities, one an hour from hour 1.
    static ClinoPoleGaugeRecord& Hourly(const QString& name, std::initializer_list<double> velocities,
                                        int32_t interval = 1)
    {
        // Tilts are running sums, so each difference over one hour gives back the velocity. {10,
        // 30} becomes tilts 0, 10, 40 at hours 1, 2, 3, and the bars belong to hours 2 and 3. The
        // interval is only passed on; the readings stay an hour apart whatever it says.
        std::vector<std::tuple<double, double, double, double>> readings;
        double tilt = 0.0;
        int hour = 1;
        readings.emplace_back(hour++ / 24.0, tilt, 0.0, 0.0);
        for (const double v : velocities) {
            tilt += v;
            readings.emplace_back(hour++ / 24.0, tilt, 0.0, 0.0);
        }
        return AddClino(name, readings, interval);
    }
};

TEST_F(CFigClinoPoleCDrawTest, TheBarOfAReadingByItsInputInterval)
{
    // At 10 mm a day a tenth of a day is 1 mm. An hour counts as 0.0416 day, not 1/24, so a tenth
    // of it is 10 * 0.0416 / 10 = 0.0416 mm, and a minute's bar is a sixtieth of that. Daily bars
    // start at x, the finer ones end there.
    const struct {
        int32_t interval;
        double x;
        double left;
        double right;
    } cases[] = {{0, 30.0, 30.0, 31.0}, {1, 30.0, 30.0 - 0.0416, 30.0}, {2, 30.0, 30.0 - 0.0416 / 60.0, 30.0}};
    for (const auto& c : cases) {
        double left = 0.0;
        double right = 0.0;
        ASSERT_TRUE(CFigClinoPoleC::BarSpan(c.interval, c.x, 10.0, left, right)) << c.interval;
        EXPECT_DOUBLE_EQ(left, c.left) << c.interval;
        EXPECT_DOUBLE_EQ(right, c.right) << c.interval;
    }
    double left = 0.0;
    double right = 0.0;
    EXPECT_FALSE(CFigClinoPoleC::BarSpan(3, 30.0, 10.0, left, right)) << "seconds have no bar width";
}

TEST_F(CFigClinoPoleCDrawTest, DailyBarsAreATenthOfADayWideFromTheirDay)
{
    // Ten days over a plot of 100 mm: 10 mm a day, each bar 1 mm wide.
    graph.SetWidthTitle(0.0);
    // With neither title nor legend column the plot fills the whole width, so day n lies at pixel
    // 100 * n.
    graph.SetWidthLegend(0.0);
    graph.DateEnd = Day0 + 10.0;
    // Composites 0, 480, 240 a day apart: 20 and -10 degrees an hour.
    AddClino(QStringLiteral("CP-1"), {{2, 0.0, 0.0, 0.0}, {3, 480.0, 0.0, 0.0}, {4, 240.0, 0.0, 0.0}});
    auto f = FixedFigure();
    DrawFigure(*f);
    const QStringList strokes = Strokes();
    EXPECT_TRUE(strokes.contains(QStringLiteral("0 500 1000 500"))) << "the zero line " << AllStrokes().toStdString();
    // Day 3 starts at pixel 300 and the bar is 10 pixels wide; 480 / 24 = 20 puts its end at 500 -
    // 10 * 20 = 300.
    EXPECT_TRUE(strokes.contains(QStringLiteral("300 300 310 300"))) << AllStrokes().toStdString();
    EXPECT_TRUE(strokes.contains(QStringLiteral("400 600 410 600"))) << "a falling tilt hangs from 0";
}

TEST_F(CFigClinoPoleCDrawTest, HourlyBarsEndAtTheirReading)
{
    // A quarter of a day over 60 mm: 240 mm a day, an hour's bar 0.9984 mm wide.
    graph.DateEnd = Day0 + 0.25;
    // The six hours of the period share 60 mm, so an hour takes 100 pixels and hour 2 lies at 200
    // + 200 = 400. The left edge, 400 - 9.984, rounds to 390.
    Hourly(QStringLiteral("CP-1"), {10.0, 30.0});
    auto f = FixedFigure();
    DrawFigure(*f);
    const QString strokes = AllStrokes();
    // Hour 2 at x = 20 + 20 mm, hour 3 at 20 + 30 mm.
    EXPECT_TRUE(Strokes().contains(QStringLiteral("390 400 400 400"))) << strokes.toStdString();
    EXPECT_TRUE(Strokes().contains(QStringLiteral("490 200 500 200"))) << strokes.toStdString();
}

TEST_F(CFigClinoPoleCDrawTest, ReadingsInSecondsDrawTheThresholdsAndTheLegendButNoBars)
{
    graph.DateEnd = Day0 + 0.25;
    // These are the readings of the hourly test with only the interval changed, so the missing
    // bars come from BarSpan refusing interval 3.
    ClinoPoleGaugeRecord& gauge = Hourly(QStringLiteral("CP-1"), {10.0, 30.0}, 3);
    gauge.Header.ClinoPoleTh1 = 20.0;
    auto f = FixedFigure();
    DrawFigure(*f);
    const QStringList strokes = Strokes();
    // One threshold value gives two lines, at plus and minus 20, which are pixels 300 and 700.
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 300 800 300"))) << "+20";
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 700 800 700"))) << "-20";
    EXPECT_FALSE(strokes.contains(QStringLiteral("200 500 800 500"))) << "no zero line";
    EXPECT_FALSE(strokes.contains(QStringLiteral("490 200 500 200"))) << "no bar";
    EXPECT_TRUE(Texts().contains(QStringLiteral("ＣＰ－１"))) << Texts().toStdString();
    EXPECT_TRUE(Texts().contains(QStringLiteral("閾値１"))) << "the legend row";
}

TEST_F(CFigClinoPoleCDrawTest, ThresholdLinesOnTheScaleWithLabelsOnlyWithoutALegendColumn)
{
    graph.DateEnd = Day0 + 0.25;
    ClinoPoleGaugeRecord& gauge = Hourly(QStringLiteral("CP-1"), {10.0});
    // This threshold equals the top of the scale, which checks that the upper limit itself still
    // counts as on the scale.
    gauge.Header.ClinoPoleTh1 = 50.0;
    gauge.Header.ClinoPoleTh2 = 30.0;
    auto f = FixedFigure();
    f->DataYMin = -10.0; // -50 and -30 lie below the scale
    f->INtCpFaLColorTh2 = 3;
    graph.SetWidthLegend(0.0);
    DrawFigure(*f);
    QStringList strokes = Strokes();
    // Scale -10..50 over 100 mm: v at pixel 1000 * (50 - v) / 60.
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 0 1000 0"))) << "a threshold at the top is drawn " << AllStrokes().toStdString();
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 333 1000 333"))) << AllStrokes().toStdString();
    // The line for -30 would fall at 1000 * (50 + 30) / 60 = 1333 if it were not left out.
    for (const QString& s : strokes)
        EXPECT_FALSE(s.endsWith(QStringLiteral(" 1333"))) << "nothing below the scale";
    QString texts = Texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("閾値１"))) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("閾値２"))) << texts.toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("ＣＰ－１"))) << "no legend";

    // With a legend column the lines carry no label, the legend lists them.
    graph.SetWidthLegend(20.0);
    // Hiding the first threshold has to take away both its line and its legend row, while the
    // second keeps both.
    f->BLnCpFaDrawTh1 = false;
    DrawFigure(*f);
    strokes = Strokes();
    EXPECT_FALSE(strokes.contains(QStringLiteral("200 0 800 0")));
    EXPECT_TRUE(strokes.contains(QStringLiteral("200 333 800 333")));
    texts = Texts();
    // Exactly one occurrence proves that the name stands in the legend alone; a label left on the
    // line would make it two.
    EXPECT_EQ(texts.count(QStringLiteral("閾値２")), 1) << texts.toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("閾値１")));
    EXPECT_TRUE(texts.contains(QStringLiteral("ＣＰ－１")));
    // The unit may be drawn in full-width or half-width characters, and either form passes.
    EXPECT_TRUE(texts.contains(QStringLiteral("（°／ｈ）")) || texts.contains(QStringLiteral("(°/h)"))) << texts.toStdString();
}

TEST_F(CFigClinoPoleCDrawTest, TheFrameRangeOptionCutsABarAtTheTop)
{
    graph.DateEnd = Day0 + 0.25;
    Hourly(QStringLiteral("CP-1"), {80.0});
    // The figure's top edge, value 50, now lies at pixel 500, so a value v lies at 1000 - 10 * v.
    // The bar of 80 ends at 200 when uncut and at 500 when held to the frame.
    view.Top = 50.0; // the view shows 50 mm above the figure
    auto f = FixedFigure();
    DrawFigure(*f);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("390 200 400 200"))) << AllStrokes().toStdString();
    f->SetPBLnDrawFrameRange(true);
    DrawFigure(*f);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("390 500 400 500"))) << AllStrokes().toStdString();
    EXPECT_FALSE(Strokes().contains(QStringLiteral("390 200 400 200")));
}

TEST_F(CFigClinoPoleCDrawTest, MonthLinesEveryThreeMonthsFromFebruary)
{
    const double start = double(OleDate::DayNumber(2024, 1, 1));
    const double end = double(OleDate::DayNumber(2025, 1, 1));
    graph.DateStart = start;
    graph.DateEnd = end;
    // The clinopole has to exist, or the figure would draw its frame alone; its readings do not
    // matter here.
    AddClino(QStringLiteral("CP-1"), {{0, 0.0, 0.0, 0.0}});
    auto f = FixedFigure();
    f->DrawG2 = true;
    f->LPitchG2 = 3;
    f->LStartG2 = 2;
    DrawFigure(*f);
    std::vector<int> xs;
    for (const QString& s : Strokes()) {
        const QStringList p = s.split(QLatin1Char(' '));
        // Only vertical strokes over the full height can be month lines. The figure's edges at 0
        // and 1000 and the plot's borders at 200 and 800 have the same shape and are dropped.
        if (p[0] == p[2] && p[1] == QLatin1String("0") && p[3] == QLatin1String("1000") && p[0] != QLatin1String("0")
            && p[0] != QLatin1String("200") && p[0] != QLatin1String("800") && p[0] != QLatin1String("1000"))
            xs.push_back(p[0].toInt());
    }
    // 2024 has 366 days. The first of February is 31 days in, so its line is expected at 200 + 31
    // * 600 / 366, about pixel 251.
    std::vector<int> expected;
    for (const int month : {2, 5, 8, 11})
        expected.push_back(int(std::lround(200.0 + (double(OleDate::DayNumber(2024, month, 1)) - start) * 600.0 / 366.0)));
    // The counts must agree before the loop indexes both lists, and this also catches a surplus
    // line.
    ASSERT_EQ(xs.size(), expected.size()) << AllStrokes().toStdString();
    for (size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], expected[i], 1) << i;
}

TEST_F(CFigClinoPoleCDrawTest, TheRecordingIsReplayedUntilTheClinopoleOrItsThresholdsChange)
{
    UseDrawingCache = true;
    graph.DateEnd = Day0 + 0.25;
    ClinoPoleGaugeRecord& gauge = Hourly(QStringLiteral("CP-1"), {10.0});
    gauge.Header.ClinoPoleTh2 = 20.0;
    auto f = FixedFigure();
    DrawFigure(*f);
    ASSERT_TRUE(f->Cache().IsCache());
    // A redraw would put the bar at 500 - 300 = 200. Finding it still at 400 shows that a changed
    // reading is not noticed until ChangeCount moves.
    gauge.Points[1].X = 30.0; // not yet told: the recording stands
    DrawFigure(*f);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("390 400 400 400"))) << "replayed " << AllStrokes().toStdString();
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 300 800 300")));

    // A threshold is noticed without touching ChangeCount: its line moves from pixel 300 to 200 on
    // the next draw.
    gauge.Header.ClinoPoleTh2 = 30.0;
    DrawFigure(*f);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("200 200 800 200"))) << AllStrokes().toStdString();

    gauge.Points[1].X = 40.0;
    // Raising the count is what makes the new tilt visible; 40 over one hour puts the bar at 500 -
    // 400 = 100.
    ++gauge.ChangeCount;
    DrawFigure(*f);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("390 100 400 100"))) << AllStrokes().toStdString();
    f->FSUbCacheClear();
    EXPECT_FALSE(f->Cache().IsCache());
}

TEST_F(CFigClinoPoleCDrawTest, WithoutAClinopoleOrAPeriodOnlyTheFrameIsDrawn)
{
    auto missing = FixedFigure(QStringLiteral("無い"));
    DrawFigure(*missing);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("0 0 1000 0"))) << "the frame";
    EXPECT_FALSE(Strokes().contains(QStringLiteral("200 500 800 500"))) << "no zero line";
    EXPECT_TRUE(Texts().contains(QStringLiteral("角速度")));

    Hourly(QStringLiteral("CP-1"), {10.0});
    auto f = FixedFigure();
    // A period of no length would divide by zero when dates are turned into positions, so the
    // strokes are also searched for nan and inf.
    graph.DateEnd = graph.DateStart;
    DrawFigure(*f);
    EXPECT_TRUE(Strokes().contains(QStringLiteral("0 0 1000 0")));
    EXPECT_FALSE(Strokes().contains(QStringLiteral("200 500 800 500")));
    for (const QString& s : Strokes())
        EXPECT_FALSE(s.contains(QStringLiteral("nan")) || s.contains(QStringLiteral("inf"))) << s.toStdString();

    // An empty scale draws the frame and the axis, no bars and no legend.
    graph.DateEnd = Day0 + 0.25;
    // Equal limits leave no height to scale values by. The clinopole and the period are valid
    // again, so the missing legend is due to the scale alone.
    f->DataYMin = f->DataYMax;
    DrawFigure(*f);
    EXPECT_FALSE(Texts().contains(QStringLiteral("ＣＰ－１")));
}

} // namespace
