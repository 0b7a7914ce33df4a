// The period-split scatter figure's recalculation: which ranges it samples
// (each once), the fitted formulas per period, year and month, the automatic
// scales of both axes, and the formula list as a CSV file.
#include "../correlation/SamplingSite.h"
#include "IndependentReaders.h"
#include "ScatterSpanPeriods.h"

#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/scatter/CFigScatterSpan.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ScatterSpanRecalcTests {

using namespace SamplingSite;

// The order of the list is kept, so comparing two results compares the horizontal values pair by
// pair.
std::vector<double> Xs(const ColElementScatter& points)
{
    std::vector<double> xs;
    for (const CElementScatter& p : points)
        xs.push_back(p.DataX);
    return xs;
}

QStringList Titles(const std::vector<CRegFormula>& formulas)
{
    QStringList titles;
    for (const CRegFormula& f : formulas)
        titles.append(f.Title);
    return titles;
}

// The daily water gauge W (Y) against the daily rain gauge R (X) from `first`
// for `days` days: rain d mod 7 + d / 100, level 2 x + 1 plus a wobble, so
// that every range fits a line of its own.
class CFigScatterSpanRecalc : public Fixture {
protected:
    // Rain is read at midnight and the level at noon, so the two pair by day and not by equal
    // time. On day 10 the rain is 3 + 0.1 = 3.1 and the level 6.2 + 1 + 0.1 = 7.3. The call also
    // sets both axes, so a test that wants another axis changes it afterwards.
    void Readings(double first, int days)
    {
        std::vector<Reading> rain;
        std::vector<Reading> level;
        for (int d = 0; d < days; ++d) {
            const double x = d % 7 + d / 100.0;
            rain.push_back({first + d, x});
            level.push_back({first + d + 0.5, 2.0 * x + 1.0 + (d % 3) * 0.1});
        }
        AddWeather(KindRain, QStringLiteral("R"), 0, rain);
        AddWater(QStringLiteral("W"), level);
        figure.ScatAxis(0) = Series(KindRain, QStringLiteral("R"), 0);
        figure.ScatAxis(1) = Series(KindWater, QStringLiteral("W"), 1);
    }

    // The samplings a recalculation made: two series per range.
    int64_t RangesSampled(const std::function<void()>& run) const
    {
        // The counter runs on through the whole program, so only its growth during the run counts.
        const int64_t before = SoukanAllModule3rd::SampleCount();
        run();
        return (SoukanAllModule3rd::SampleCount() - before) / 2;
    }

    // The line fitted through both series sampled afresh from start to end.
    static CRegFormula FitOver(const CFigScatterSpan& figure, double start, double end)
    {
        ColElementScatter x;
        ColElementScatter y;
        ColElementScatter pairs;
        // Both axes are sampled over the same range and only then joined by date, so a day that
        // one of them lacks gives no pair.
        SoukanAllModule3rd::SampleSeriesByKind(0, 2, figure.ScatAxis(0), start, end, x);
        SoukanAllModule3rd::SampleSeriesByKind(0, 2, figure.ScatAxis(1), start, end, y);
        SoukanAllModule2nd::PairSeriesByDate(pairs, x, y);
        SoukanAllModule2nd::LinearFitResult fit;
        SoukanAllModule2nd::FitLinearRegression(pairs, fit);
        CRegFormula formula;
        formula.analyzeA = fit.Slope;
        formula.analyzeB = fit.Intercept;
        formula.analyzeR = fit.R;
        // A line passes exactly through any two points with different X, so a fit over two pairs
        // would prove little. EXPECT is used since ASSERT cannot stand in a function that returns
        // a value.
        EXPECT_GT(pairs.size(), 2u);
        return formula;
    }

    // The comparison is exact and not within a tolerance: the same sampling and fitting over the
    // same range must give the same bits, while a range off by a day gives another line.
    static void ExpectSameFit(const CRegFormula& actual, const CRegFormula& expected, const QString& what)
    {
        EXPECT_EQ(actual.analyzeA, expected.analyzeA) << what.toStdString();
        EXPECT_EQ(actual.analyzeB, expected.analyzeB) << what.toStdString();
        EXPECT_EQ(actual.analyzeR, expected.analyzeR) << what.toStdString();
    }

    CFigScatterSpan figure;
};

TEST_F(CFigScatterSpanRecalc, AMonthlyPeriodIsFittedWholeAndPerCalendarMonthEachRangeSampledOnce)
{
    // The readings run to 29 March 2005, so the period lies wholly inside them and both of its
    // ends are cut by its own dates.
    Readings(At(2004, 10, 1), 180);
    figure.mColSpan = {FittedSpan(QStringLiteral("P1"), At(2004, 11, 15), At(2005, 2, 10), 2)};
    EXPECT_EQ(RangesSampled([&] { figure.MustCalcCollelation(); }), 1 + 4) << "the period, then each month once";
    EXPECT_EQ(figure.bRecalcNeed, FileFalse);
    ASSERT_EQ(figure.mColSpanData.size(), 1u);
    // The pairs carry the day itself, although the levels were read at noon.
    EXPECT_EQ(figure.mColSpanData[0].front().PlotDate, At(2004, 11, 15));
    // The last day belongs to the period as a whole: its level is read at noon, after the end
    // date's midnight, and still gives a pair.
    EXPECT_EQ(figure.mColSpanData[0].back().PlotDate, At(2005, 2, 10));
    ASSERT_EQ(figure.mColRegFormula.size(), 1u);
    const CRegFormula& period = figure.mColRegFormula[0];
    EXPECT_EQ(period.Title, QStringLiteral("P1"));
    EXPECT_EQ(period.spanIndex, 1);
    ExpectSameFit(period, FitOver(figure, At(2004, 11, 15), At(2005, 2, 10)), QStringLiteral("P1"));
    ASSERT_EQ(Titles(period.ColRegFormula),
              (QStringList{QStringLiteral("2004年11月"), QStringLiteral("2004年12月"), QStringLiteral("2005年1月"),
                           QStringLiteral("2005年2月")}));
    // The first and last months are cut to the period, here to 16 and 10 days, while December and
    // January are whole.
    const std::pair<double, double> ranges[] = {{At(2004, 11, 15), At(2004, 11, 30)},
                                                {At(2004, 12, 1), At(2004, 12, 31)},
                                                {At(2005, 1, 1), At(2005, 1, 31)},
                                                {At(2005, 2, 1), At(2005, 2, 10)}};
    for (size_t m = 0; m < 4; ++m) {
        ExpectSameFit(period.ColRegFormula[m], FitOver(figure, ranges[m].first, ranges[m].second),
                      period.ColRegFormula[m].Title);
        // A child belongs to its parent formula and names no period itself, so its position is 0
        // and must not be used to look one up.
        EXPECT_EQ(period.ColRegFormula[m].spanIndex, 0);
    }
}

TEST_F(CFigScatterSpanRecalc, YearsFlagsAndOpenEndsDecideWhatIsFitted)
{
    Readings(At(2003, 6, 1), 400); // to 2004-07-04
    figure.mColSpan = {FittedSpan(QStringLiteral("inside one year"), At(2003, 7, 1), At(2003, 9, 30), 1),
                       FittedSpan(QStringLiteral("not fitted"), At(2003, 7, 1), At(2004, 3, 1), 1, false)};
    // Both periods are sampled for their points, but only the fitted one is divided, which adds
    // the year 2003.
    EXPECT_EQ(RangesSampled([&] { figure.MustCalcCollelation(); }), 2 + 1);
    ASSERT_EQ(figure.mColSpanData.size(), 2u) << "a list for every period, fitted or not";
    EXPECT_FALSE(figure.mColSpanData[1].empty());
    ASSERT_EQ(Titles(figure.mColRegFormula), QStringList{QStringLiteral("inside one year")})
        << "a period that is not fitted has no formula, whatever its division";
    const CRegFormula& inside = figure.mColRegFormula[0];
    ASSERT_EQ(Titles(inside.ColRegFormula), QStringList{QStringLiteral("2003年")});
    ExpectSameFit(inside.ColRegFormula[0], inside, QStringLiteral("the one child equals its period"));

    figure.mColSpan = {FittedSpan(QStringLiteral("not fitted"), At(2003, 7, 1), At(2004, 3, 1), 0, false),
                       FittedSpan(QStringLiteral("to 2003"), At(2003, 6, 10), At(2003, 12, 31), 1)};
    // With this flag the last period in the list ignores its stored end date.
    figure.isDateNoLimit = FileTrue;
    EXPECT_EQ(RangesSampled([&] { figure.MustCalcCollelation(); }), 2 + 1);
    // The stored end is 31 December 2003, but the last pair lies on 4 July 2004, the last day with
    // readings.
    EXPECT_EQ(figure.mColSpanData[1].back().PlotDate, At(2003, 6, 1) + 399)
        << "the open end takes every pair up to the latest reading";
    ASSERT_EQ(figure.mColRegFormula.size(), 1u);
    // The position counts the periods, not the formulas: the first period is not fitted and leaves
    // no entry, so the first formula belongs to period 2.
    EXPECT_EQ(figure.mColRegFormula[0].spanIndex, 2);
    const CRegFormula& to2003 = figure.mColRegFormula[0];
    ASSERT_EQ(Titles(to2003.ColRegFormula), QStringList{QStringLiteral("2003年")})
        << "the yearly division stops at the period's own end";
    // The period's own line now runs on into 2004, so its child for 2003 is checked against a fit
    // that ends with the year.
    ExpectSameFit(to2003.ColRegFormula[0], FitOver(figure, At(2003, 6, 10), At(2003, 12, 31)), QStringLiteral("2003"));
}

// With isJiScatterSpanDiv each period samples the effective rainfall with its
// own parameters, on copies of the axes.
TEST_F(CFigScatterSpanRecalc, EachPeriodMaySampleWithItsOwnEffectiveRainParameters)
{
    Readings(At(2004, 1, 1), 200);
    figure.ScatAxis(0).DataKind = 1; // 実効雨量
    // Both periods cover the same dates and differ only in the days of rain they remember. They
    // start two months after the first reading, so even 30 days back there is rain to count.
    CScatterSpan shortMemory = FittedSpan(QStringLiteral("3 days"), At(2004, 3, 1), At(2004, 6, 1), 0);
    shortMemory.JiRDays = 3;
    figure.mColSpan = {shortMemory, FittedSpan(QStringLiteral("30 days"), At(2004, 3, 1), At(2004, 6, 1), 0)};
    figure.MustCalcCollelation();
    ASSERT_FALSE(figure.mColSpanData[0].empty());
    EXPECT_EQ(Xs(figure.mColSpanData[0]), Xs(figure.mColSpanData[1])) << "the axis's parameters for both";
    figure.isJiScatterSpanDiv = FileTrue;
    figure.MustCalcCollelation();
    // Only the switch has changed since the lists came out equal, so the difference comes from the
    // periods' own parameters.
    EXPECT_NE(Xs(figure.mColSpanData[0]), Xs(figure.mColSpanData[1]));
    // A recalculation that wrote a period's parameters into the figure's axis would leave 3 here
    // and change later samplings.
    EXPECT_EQ(figure.ScatAxis(0).DataJiRDays, 30) << "the axis keeps its own";
}

// A minute gauge has no effective rainfall: this figure plots its rainfall as
// read in its place (the scatter matrix plots nothing).
TEST_F(CFigScatterSpanRecalc, TheEffectiveRainOfATenMinuteGaugePlotsItsRainfallAsRead)
{
    Readings(At(2004, 1, 1), 60);
    std::vector<Reading> rain;
    // These values lack the d / 100 that Readings adds, so points taken from the daily gauge would
    // show: day 10 has 3 here and 3.1 there.
    for (int d = 0; d < 60; ++d)
        rain.push_back({At(2004, 1, 1) + d, double(d % 7)});
    AddWeather(KindRain, QStringLiteral("R10"), IntervalMinute, rain);
    figure.ScatAxis(0) = Series(KindRain, QStringLiteral("R10"), 1);
    figure.mColSpan = {FittedSpan(QStringLiteral("P"), At(2004, 1, 1), At(2004, 2, 29), 0)};
    figure.MustCalcCollelation();
    ASSERT_EQ(figure.mColSpanData.size(), 1u);
    // The 60 days end on 29 February 2004, the last day of the period, so each reading must give
    // one pair.
    ASSERT_EQ(figure.mColSpanData[0].size(), 60u);
    for (size_t d = 0; d < 60; ++d)
        EXPECT_EQ(figure.mColSpanData[0][d].DataX, double(d % 7)) << d;
    EXPECT_EQ(figure.CalcStep, IntervalDay) << "the coarser of a day and ten minutes";
}

// A stored start of NoDate (the year 100) or a far date divides only what the
// instruments observed: not a sampling per month of nineteen centuries.
TEST_F(CFigScatterSpanRecalc, OnlyTheObservedPartOfAPeriodIsDivided)
{
    Readings(At(2004, 3, 10), 60); // to 2004-05-08
    // The three cases are a period with no start, one that reaches far beyond the readings at both
    // ends, and one that lies wholly before them.
    figure.mColSpan = {FittedSpan(QStringLiteral("no start"), NoDate, At(2005, 12, 31), 2),
                       FittedSpan(QStringLiteral("far"), At(1900, 1, 1), At(2099, 12, 31), 1),
                       FittedSpan(QStringLiteral("unobserved"), At(1990, 1, 1), At(1990, 12, 31), 2)};
    // The far and the unobserved period are sampled whole, which makes 2. The period without a
    // start adds March, April and May, and the far one adds 2004.
    EXPECT_EQ(RangesSampled([&] { figure.MustCalcCollelation(); }), 2 + 3 + 1)
        << "no sampling for the period without a start, three months, one year";
    EXPECT_TRUE(figure.mColSpanData[0].empty()) << "a period without a start samples nothing";
    // The period without a start has no points of its own, yet its months are still fitted, from
    // the first day observed.
    EXPECT_EQ(Titles(figure.mColRegFormula[0].ColRegFormula),
              (QStringList{QStringLiteral("2004年3月"), QStringLiteral("2004年4月"), QStringLiteral("2004年5月")}));
    EXPECT_EQ(Titles(figure.mColRegFormula[1].ColRegFormula), QStringList{QStringLiteral("2004年")});
    ExpectSameFit(figure.mColRegFormula[1].ColRegFormula[0], FitOver(figure, At(2004, 1, 1), At(2004, 12, 31)),
                  QStringLiteral("2004"));
    // A period outside the readings is not divided, but its formula stays in the list, so the
    // formulas still line up with the fitted periods.
    EXPECT_TRUE(figure.mColRegFormula[2].ColRegFormula.empty());
    EXPECT_FALSE(figure.mColRegFormula[2].IsValid()) << "no pairs: a, b and r missing";
}

TEST_F(CFigScatterSpanRecalc, WithoutPeriodsOrInstrumentsNothingIsFittedAndTheScalesStay)
{
    Readings(At(2004, 3, 10), 60);
    CDataScatter& x = figure.ScatAxis(0);
    // 123 is a mark that no scale computed from these readings would give, so finding it again
    // shows that the scale was left alone.
    x.DataMax = 123.0;
    figure.MustCalcCollelation();
    EXPECT_TRUE(figure.mColSpanData.empty());
    EXPECT_TRUE(figure.mColRegFormula.empty());
    EXPECT_EQ(figure.ScatAxis(0).DataMax, 123.0);

    figure.mColSpan = {FittedSpan(QStringLiteral("P"), At(2004, 3, 10), At(2004, 5, 1), 1)};
    figure.ScatAxis(1).fileName = QStringLiteral("absent");
    EXPECT_EQ(RangesSampled([&] { figure.MustCalcCollelation(); }), 0) << "an axis instrument missing: nothing sampled";
    EXPECT_LT(figure.CalcStep, 0);
    // The period still gets its list, an empty one, so lists and periods keep matching positions.
    ASSERT_EQ(figure.mColSpanData.size(), 1u);
    EXPECT_TRUE(figure.mColSpanData[0].empty());
    // The formula stays too, and its missing r, a and b are written as empty cells.
    EXPECT_EQ(figure.mColRegFormula[0].CsvString(), QStringLiteral("P,,,"));
    EXPECT_EQ(figure.ScatAxis(0).DataMax, 123.0);
}

// A stored figure may hold more point lists than periods (or a period list
// may be shortened under them): the lists without a period are not fitted.
TEST_F(CFigScatterSpanRecalc, PointListsBeyondThePeriodsAreNeverFitted)
{
    figure.mColSpan = {FittedSpan(QStringLiteral("only"), At(2004, 1, 1), At(2004, 2, 1), 0)};
    // The lists are set by hand and no gauge exists, so the fit can use only these points. The
    // line through (1, 1) and (2, 3) has slope 2 and intercept -1; the three lists left over have
    // no period.
    figure.mColSpanData.assign(4, ColElementScatter{{At(2004, 1, 1), 1, 1}, {At(2004, 1, 2), 2, 3}});
    figure.CalcCorrelation();
    ASSERT_EQ(figure.mColRegFormula.size(), 1u);
    EXPECT_EQ(figure.mColRegFormula[0].analyzeA, 2.0);
    EXPECT_EQ(figure.mColRegFormula[0].analyzeB, -1.0);
}

// The first line gives the range of values on both axes; the rest is what the horizontal axis must
// come to.
struct ScaleCase {
    double xLow, xHigh, yLow, yHigh;
    double pitch, sub, max, min, middle; // of the horizontal axis
};

TEST_F(CFigScatterSpanRecalc, AutomaticScalesCoverEveryListOfBothAxes)
{
    // In the second row the highest value, 40, lies on a multiple of the pitch and gets a further
    // step, to 45, while the lowest, -5, is itself the end. Where the scale crosses zero the
    // middle is 0. In the last row the ends stop at 99999.99 either way, although the values reach
    // 123456.
    const ScaleCase cases[] = {
        {12.3, 47.9, -5, 40, 5, 1, 50, 5, 30},
        {-5, 40, -5, 40, 5, 1, 45, -5, 0},
        {0.125, 0.375, 0, 1, 0.02, 0, 0.38, 0.1, 0.24},
        {-123456, 123456, 0, 1, 20000, 4000, 99999.99, -99999.99, 0},
    };
    for (const ScaleCase& c : cases) {
        CFigScatterSpan f;
        f.SetHeight(200);
        // The low ends in the first list, the high ends in the last, missing values between.
        f.mColSpanData = {{{1, c.xLow, c.yHigh}}, {{2, MissingValue, MissingValue}}, {}, {{3, c.xHigh, c.yLow}}};
        // The scales come from the point lists alone; the figure here has neither gauges nor
        // periods.
        f.CalcMemori();
        const CDataScatter& x = f.ScatAxis(0);
        const std::string what = std::to_string(c.xLow) + ".." + std::to_string(c.xHigh);
        EXPECT_NEAR(x.DataPitch, c.pitch, 1E-12) << what;
        EXPECT_NEAR(x.DataSubPitch, c.sub, 1E-12) << what;
        EXPECT_NEAR(x.DataMax, c.max, 1E-12) << what;
        EXPECT_NEAR(x.DataMin, c.min, 1E-12) << what;
        EXPECT_NEAR(x.DataMiddle, c.middle, 1E-12) << what;
    }
    CFigScatterSpan f;
    f.SetHeight(200);
    f.mColSpanData = {{{1, 12.3, 0}}, {{2, 47.9, 0}}};
    // The vertical values are swapped against the horizontal ones: the lowest is in the last list
    // and the highest in the first. The range of -5 to 40 must give the same scale as in the
    // second case above.
    f.mColSpanData[1][0].DataY = -5;
    f.mColSpanData[0][0].DataY = 40;
    f.CalcMemori();
    // This refers to the figure's own axis, so the last check below reads the value as it stands
    // after the later calls.
    const CDataScatter& y = f.ScatAxis(1);
    EXPECT_EQ((std::array{y.DataPitch, y.DataMax, y.DataMin, y.DataMiddle}), (std::array{5.0, 45.0, -5.0, 0.0}));

    // A fixed value stands and the steps after it use it.
    f.ScatAxis(0).AutoDataPitch = FileFalse;
    // With the pitch held at 10, the range 12.3 to 47.9 gets steps of 2 and ends at 0 and 50,
    // where the automatic pitch of 5 gave a lower end of 5.
    f.ScatAxis(0).DataPitch = 10;
    f.CalcMemori();
    EXPECT_EQ((std::array{f.ScatAxis(0).DataSubPitch, f.ScatAxis(0).DataMax, f.ScatAxis(0).DataMin}),
              (std::array{2.0, 50.0, 0.0}));

    // An axis without a value changes neither axis.
    f.ScatAxis(0).DataMax = 7;
    // The horizontal values stay, so the horizontal axis alone could still be scaled; its mark of
    // 7 shows that it is not.
    for (ColElementScatter& list : f.mColSpanData)
        for (CElementScatter& p : list)
            p.DataY = MissingValue;
    f.CalcMemori();
    EXPECT_EQ(f.ScatAxis(0).DataMax, 7);
    EXPECT_EQ(y.DataMax, 45);
}

TEST_F(CFigScatterSpanRecalc, TheFormulaCsvListsPeriodsThenEachPeriodsChildrenInTheJapaneseCodePage)
{
    Readings(At(2004, 6, 1), 400);
    // The three periods cover a title with two children, a title whose comma and line break force
    // quotes, and a period before the first reading, which has no values to write.
    figure.mColSpan = {FittedSpan(QStringLiteral("P1"), At(2004, 6, 1), At(2005, 6, 30), 1),
                       FittedSpan(QStringLiteral("P2, 後期\n"), At(2004, 8, 1), At(2005, 3, 1), 0),
                       FittedSpan(QStringLiteral("空"), At(2001, 1, 1), At(2001, 2, 1), 0)};
    figure.MustCalcCollelation();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("相関.csv"));
    ASSERT_TRUE(figure.ExportCsvFile(path, false));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // This refers into the figure's formula list, so it must not be used after the export further
    // down that fits anew.
    const CRegFormula& p1 = figure.mColRegFormula[0];
    // CsvString gives the title without quotes and the export adds them. Slicing off the 7
    // characters of the second title, its line break included, leaves the three numbers to put
    // behind the quoted form. Each period adds one blank line, and the first period's comes before
    // its two children.
    const QString expected = QStringLiteral("タイトル,相関係数,a,b\r\n") + p1.CsvString() + QStringLiteral("\r\n") +
                             QStringLiteral("\"P2, 後期\n\"") + figure.mColRegFormula[1].CsvString().sliced(7) +
                             QStringLiteral("\r\n空,,,\r\n\r\n") + p1.ColRegFormula[0].CsvString() +
                             QStringLiteral("\r\n") + p1.ColRegFormula[1].CsvString() +
                             QStringLiteral("\r\n\r\n\r\n");
    EXPECT_EQ(Cp932::Decode(bytes), expected);
    EXPECT_TRUE(p1.ColRegFormula[0].CsvString().startsWith(QStringLiteral("2004年,0.")));

    // Python's own codec reads the file, a quoted title whole.
    if (IndependentReaders::HasPythonModule(QStringLiteral("csv"))) {
        // Opening the text with an empty newline leaves the line ends to the csv module, which
        // needs them to keep a break inside quotes. The title is printed with escapes, so its own
        // break does not split the output. The 9 rows are the header, three periods, two children
        // and three blank rows.
        const auto run = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, csv, io
text = open(sys.argv[1], 'rb').read().decode('cp932')
rows = list(csv.reader(io.StringIO(text, newline='')))
print(len(rows)); print(rows[0][1]); print(rows[2][0].encode('unicode_escape').decode()); print(rows[5][0])
)"),
                                                       {path});
        ASSERT_TRUE(run.ok) << run.failure.toStdString();
        EXPECT_EQ(QString::fromUtf8(run.output),
                  QStringLiteral("9\n相関係数\nP2, \\u5f8c\\u671f\\n\n2004年\n"));
    }

    // The fitting can run first; a file that cannot be written is reported.
    figure.mColSpan[0].DivType = 0;
    ASSERT_TRUE(figure.ExportCsvFile(path, true));
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The header, three periods and a blank line for each period make 7. The break inside the
    // quoted title is a bare line feed and is not counted.
    EXPECT_EQ(again.readAll().count("\r\n"), 1 + 3 + 3);
    EXPECT_FALSE(figure.ExportCsvFile(dir.filePath(QStringLiteral("missing/folder.csv")), false));
    EXPECT_FALSE(figure.ExportCsvFile(dir.path(), false)) << "a folder is no file";
}

} // namespace ScatterSpanRecalcTests
