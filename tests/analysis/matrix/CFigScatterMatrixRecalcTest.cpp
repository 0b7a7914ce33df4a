// The scatter matrix's recalculation: which cells it samples, the fitted
// formulas per period, year and month, the shared automatic scales, and a
// failing run that neither keeps the hourglass nor runs again at every paint.
#include "../correlation/SamplingSite.h"
#include "../scatter/ScatterSpanPeriods.h"
#include "ScatterMatrixTestAccess.h"

#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"
#include "analysis/matrix/CFigScatterMatrix.h"
#include "common/DataFileError.h"

#include <QCursor>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace ScatterMatrixRecalcTests {

using namespace SamplingSite;

// Takes one level only; the titles of the years or months need a second call with a formula's own
// ColRegFormula.
QStringList Titles(const ColRegFormula& formulas)
{
    QStringList titles;
    for (const CRegFormula& f : formulas)
        titles.append(f.Title);
    return titles;
}

// Daily rain gauge R and daily water gauge W from `first` for `days` days:
// rain d mod 7 + d / 100, level 2 x + 1 plus a wobble, so that every range
// fits a line of its own.
class CFigScatterMatrixRecalc : public Fixture {
protected:
    // Rain is read at midnight and the level at noon, so the two meet only when joined by day. For
    // d = 10 the rain is 3.1 and the level 2 * 3.1 + 1 + 0.1 = 7.3. Every cell is given the same
    // two gauges, and a test then changes or narrows what it needs.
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
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) { NameCell(col, row); });
    }

    void NameCell(int16_t col, int16_t row)
    {
        figure.ScatMatrix(0, col, row) = Series(KindRain, QStringLiteral("R"), 0);
        figure.ScatMatrix(1, col, row) = Series(KindWater, QStringLiteral("W"), 1);
    }

    // The line fitted through the cell's series sampled afresh from start to end.
    CRegFormula FitOver(int16_t col, int16_t row, double start, double end) const
    {
        // The expected line comes from the same sampling, pairing and fitting functions that the
        // tests include from the correlation modules. It therefore checks the range and series a
        // formula was made from, not the arithmetic of the fit.
        ColElementScatter x;
        ColElementScatter y;
        ColElementScatter pairs;
        SoukanAllModule3rd::SampleSeriesByKind(0, 2, figure.ScatMatrix(0, col, row), start, end, x);
        SoukanAllModule3rd::SampleSeriesByKind(0, 2, figure.ScatMatrix(1, col, row), start, end, y);
        SoukanAllModule2nd::PairSeriesByDate(pairs, x, y);
        SoukanAllModule2nd::LinearFitResult fit;
        SoukanAllModule2nd::FitLinearRegression(pairs, fit);
        CRegFormula formula;
        formula.analyzeA = fit.Slope;
        formula.analyzeB = fit.Intercept;
        formula.analyzeR = fit.R;
        // A line passes through any two points, so a comparison on so few would prove little.
        // EXPECT is needed here, since gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_GT(pairs.size(), 2u);
        return formula;
    }

    // The comparison is exact on purpose. A range cut out of a longer sampling must give the very
    // same numbers as one sampled afresh, and a tolerance could hide a day too many or too few.
    static void ExpectSameFit(const CRegFormula& actual, const CRegFormula& expected, const QString& what)
    {
        EXPECT_EQ(actual.analyzeA, expected.analyzeA) << what.toStdString();
        EXPECT_EQ(actual.analyzeB, expected.analyzeB) << what.toStdString();
        EXPECT_EQ(actual.analyzeR, expected.analyzeR) << what.toStdString();
    }

    // Stale lists and formulas in every cell, as a loaded figure holds them.
    void FillEveryCell()
    {
        // The date of 2001 is earlier than any reading in these tests, so a leftover point cannot
        // pass for a new one.
        CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
            figure.CollectionSpanData(col, row) = {ColElementScatter{{At(2001, 1, 1), 1, 1}}};
            figure.CollectionRegFormula(col, row) = {CRegFormula{}};
        });
    }

    CFigScatterMatrix figure;
};

TEST_F(CFigScatterMatrixRecalc, WithoutPeriodsEveryCellIsEmptiedAndTheScalesStay)
{
    Readings(At(2004, 3, 10), 60);
    FillEveryCell();
    // Two arbitrary limits in different cells and on different axes. With no points there is
    // nothing to scale, and both must come through the run unchanged.
    figure.ScatMatrix(0, 0, 0).DataMax = 123.0;
    figure.ScatMatrix(1, 2, 1).DataMin = -7.0;
    figure.MustCalcCollelation();
    EXPECT_EQ(figure.bRecalcNeed, FileFalse);
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        EXPECT_TRUE(figure.CollectionSpanData(col, row).empty()) << col << ',' << row;
        EXPECT_TRUE(figure.CollectionRegFormula(col, row).empty()) << col << ',' << row;
    });
    EXPECT_EQ(figure.ScatMatrix(0, 0, 0).DataMax, 123.0);
    EXPECT_EQ(figure.ScatMatrix(1, 2, 1).DataMin, -7.0);
    // Having no periods is an ordinary result, not a failure to report.
    EXPECT_TRUE(figure.TakeRecalcFailure().isEmpty());
}

TEST_F(CFigScatterMatrixRecalc, OnlyTheNamedCellsInUseAreSampledAndTheOthersEmptied)
{
    Readings(At(2004, 3, 10), 60);
    FillEveryCell();
    figure.UseDataCols = 3;
    figure.UseDataRows = 2;
    // One nameless series is enough to leave out the whole cell, although its other series still
    // has a gauge. Of the 3 * 2 cells in use, five remain.
    figure.ScatMatrix(1, 1, 1).fileName.clear();
    figure.mColSpan = {FittedSpan(QStringLiteral("not fitted"), At(2004, 3, 10), At(2004, 4, 1), 0, false),
                       FittedSpan(QStringLiteral("P"), At(2004, 3, 20), At(2004, 4, 20), 0)};
    // The counter is shared by the program and runs on from test to test, so only its difference
    // over one run means anything.
    const int64_t before = SoukanAllModule3rd::SampleCount();
    figure.MustCalcCollelation();
    // 2 * 2 * 5 = 20. All cells read the same two gauges, so the count includes requests for a
    // sampling already asked for by another cell.
    EXPECT_EQ(SoukanAllModule3rd::SampleCount() - before, 2 * 2 * 5) << "two periods, two series, five cells";
    int sampled = 0;
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        const auto& lists = figure.CollectionSpanData(col, row);
        const auto& formulas = figure.CollectionRegFormula(col, row);
        // Cells left out must also lose the stale entries of FillEveryCell, or old points would
        // still be there to draw.
        if (!figure.IsCellInUse(col, row) || (col == 1 && row == 1)) {
            EXPECT_TRUE(lists.empty()) << col << ',' << row;
            EXPECT_TRUE(formulas.empty()) << col << ',' << row;
            return;
        }
        ++sampled;
        ASSERT_EQ(lists.size(), 2u) << "a list for every period, fitted or not";
        // Both end days belong to the period. The pairs carry the whole day as their date, though
        // the level was read at noon.
        EXPECT_EQ(lists[1].front().PlotDate, At(2004, 3, 20));
        EXPECT_EQ(lists[1].back().PlotDate, At(2004, 4, 20));
        ASSERT_EQ(formulas.size(), 1u);
        EXPECT_EQ(formulas[0].Title, QStringLiteral("P"));
        // spanIndex counts from 1 over all periods, including those without a formula. It is
        // therefore not the formula's place in its own list, which is 0 here.
        EXPECT_EQ(formulas[0].spanIndex, 2) << "the period's place, the one before it not fitted";
        ExpectSameFit(formulas[0], FitOver(col, row, At(2004, 3, 20), At(2004, 4, 20)), QStringLiteral("P"));
    });
    EXPECT_EQ(sampled, 5);
    EXPECT_EQ(figure.CalcStep, 0);
}

TEST_F(CFigScatterMatrixRecalc, EffectiveRainIsSampledFromAnHourlyGaugeOnlyNotFromATenMinuteOne)
{
    // Both rain gauges hold the same readings and differ only in name and in the interval argument
    // of AddWeather, so a different outcome can come only from that interval.
    std::vector<Reading> rain;
    std::vector<Reading> level;
    for (int h = 0; h < 24 * 60; ++h) {
        rain.push_back({At(2005, 6, 1) + h / 24.0, double(h % 5)});
        // The level is read once a day at 06:00, 60 readings in all, against 24 rain readings a
        // day.
        if (h % 24 == 0)
            level.push_back({At(2005, 6, 1) + h / 24.0 + 0.25, double(h % 13)});
    }
    AddWeather(KindRain, QStringLiteral("hourly"), 1, rain);
    AddWeather(KindRain, QStringLiteral("ten minutes"), 2, rain);
    AddWater(QStringLiteral("W"), level);
    figure.UseDataCols = 1;
    figure.UseDataRows = 2;
    // The rain is the y series in the upper cell and the x series in the lower one, so both places
    // of a cell are passed through the sampling of effective rain.
    figure.ScatMatrix(0, 0, 0) = Series(KindWater, QStringLiteral("W"), 1);
    figure.ScatMatrix(1, 0, 0) = Series(KindRain, QStringLiteral("hourly"), 1);
    figure.ScatMatrix(0, 0, 1) = Series(KindRain, QStringLiteral("ten minutes"), 1);
    figure.ScatMatrix(1, 0, 1) = Series(KindWater, QStringLiteral("W"), 1);
    figure.mColSpan = {FittedSpan(QStringLiteral("P"), At(2005, 6, 1), At(2005, 7, 15), 0)};
    figure.MustCalcCollelation();
    ASSERT_EQ(figure.CollectionSpanData(0, 0).size(), 1u);
    // The period has 45 days with one level each, so more than 30 pairs means that most days found
    // their rain.
    EXPECT_GT(figure.CollectionSpanData(0, 0)[0].size(), 30u) << "a daily level against hourly effective rain";
    EXPECT_TRUE(figure.CollectionRegFormula(0, 0)[0].IsValid());
    ASSERT_EQ(figure.CollectionSpanData(0, 1).size(), 1u);
    // The period keeps its place with an empty list, and its formula is there but not valid. Code
    // that reads a formula has to ask IsValid first, because the presence of an entry does not
    // mean that a line was fitted.
    EXPECT_TRUE(figure.CollectionSpanData(0, 1)[0].empty());
    ASSERT_EQ(figure.CollectionRegFormula(0, 1).size(), 1u);
    EXPECT_FALSE(figure.CollectionRegFormula(0, 1)[0].IsValid()) << "a, b and r missing";
    EXPECT_EQ(figure.CalcStep, 0) << "the coarser of a day and an hour";
}

TEST_F(CFigScatterMatrixRecalc, PeriodsAreDividedPerCalendarYearOrMonthOfTheirOwnSampling)
{
    Readings(At(2004, 10, 1), 520); // to 2006-03-03
    figure.UseDataCols = 2;
    figure.UseDataRows = 1;
    // Here 1 divides a period by calendar year and 2 by month. The third period repeats the second
    // without a fit, so it must add points but neither a formula nor months.
    figure.mColSpan = {FittedSpan(QStringLiteral("years"), At(2004, 11, 15), At(2006, 2, 10), 1),
                       FittedSpan(QStringLiteral("months"), At(2005, 1, 20), At(2005, 3, 5), 2),
                       FittedSpan(QStringLiteral("months, not fitted"), At(2005, 1, 20), At(2005, 3, 5), 2, false)};
    EXPECT_TRUE(figure.IsCorrelationDivTerm());
    figure.MustCalcCollelation();
    // Both dates are whole days and the end day is included.
    struct Child {
        QString title;
        double start, end;
    };
    // The first and last child are cut to the period: 2004 starts on 15 November and 2006 stops on
    // 10 February, while 2005 is whole. The months below are cut the same way.
    const std::vector<Child> years = {{QStringLiteral("2004年"), At(2004, 11, 15), At(2004, 12, 31)},
                                      {QStringLiteral("2005年"), At(2005, 1, 1), At(2005, 12, 31)},
                                      {QStringLiteral("2006年"), At(2006, 1, 1), At(2006, 2, 10)}};
    const std::vector<Child> months = {{QStringLiteral("2005年1月"), At(2005, 1, 20), At(2005, 1, 31)},
                                       {QStringLiteral("2005年2月"), At(2005, 2, 1), At(2005, 2, 28)},
                                       {QStringLiteral("2005年3月"), At(2005, 3, 1), At(2005, 3, 5)}};
    for (int16_t col = 0; col < 2; ++col) {
        const ColRegFormula& formulas = figure.CollectionRegFormula(col, 0);
        ASSERT_EQ(Titles(formulas), (QStringList{QStringLiteral("years"), QStringLiteral("months")}));
        for (size_t p = 0; p < 2; ++p) {
            const std::vector<Child>& expected = p == 0 ? years : months;
            const ColRegFormula& children = formulas[p].ColRegFormula;
            ASSERT_EQ(children.size(), expected.size());
            for (size_t c = 0; c < expected.size(); ++c) {
                EXPECT_EQ(children[c].Title, expected[c].title);
                // A child does not refer to a period by index; its period is the one of the
                // formula that holds it.
                EXPECT_EQ(children[c].spanIndex, 0);
                // The expected fit samples only the child's own days, so a child fitted over the
                // whole period, or over an uncut year, would differ.
                ExpectSameFit(children[c], FitOver(col, 0, expected[c].start, expected[c].end), expected[c].title);
            }
        }
    }
    EXPECT_EQ(figure.CollectionSpanData(0, 0)[0].front().PlotDate, At(2004, 11, 15))
        << "the points show the whole period";
    EXPECT_EQ(figure.CollectionSpanData(0, 0)[0].back().PlotDate, At(2006, 2, 10));

    // The open end samples on, while the children still stop at the period's end.
    figure.isDateNoLimit = FileTrue;
    // Assigning a new list drops the three periods above, and the next run replaces their points
    // and formulas in each cell.
    figure.mColSpan = {FittedSpan(QStringLiteral("open"), At(2005, 4, 1), At(2005, 9, 30), 2)};
    figure.MustCalcCollelation();
    // Day 519 counted from the first is the last of the 520 readings, well after the period's end
    // of 2005-09-30. The points go on to it, but the last month fitted is still September.
    EXPECT_EQ(figure.CollectionSpanData(1, 0)[0].back().PlotDate, At(2004, 10, 1) + 519);
    EXPECT_EQ(Titles(figure.CollectionRegFormula(1, 0)[0].ColRegFormula).last(), QStringLiteral("2005年9月"));
}

// A full matrix holds more period samplings than a run keeps: each cell's
// years are fitted right after its own periods, cut out of their samplings,
// and equal fits sampled afresh.
TEST_F(CFigScatterMatrixRecalc, EachCellsYearsAreCutOutOfItsOwnPeriodsSamplings)
{
    // 800 days from 2004-01-01 reach to 2006-03-10, past the end of P2, so no range is cut short
    // for want of readings.
    std::vector<Reading> rain;
    std::vector<Reading> level;
    for (int d = 0; d < 800; ++d) {
        const double x = d % 7 + d / 100.0;
        rain.push_back({At(2004, 1, 1) + d, x});
        level.push_back({At(2004, 1, 1) + d + 0.5, 2.0 * x + 1.0 + (d % 3) * 0.1});
    }
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        // Gauges of its own: no cell's sampling serves another's.
        const QString cell = QStringLiteral("%1-%2").arg(col).arg(row);
        AddWeather(KindRain, QStringLiteral("R") + cell, 0, rain);
        AddWater(QStringLiteral("W") + cell, level);
        figure.ScatMatrix(0, col, row) = Series(KindRain, QStringLiteral("R") + cell, 0);
        figure.ScatMatrix(1, col, row) = Series(KindWater, QStringLiteral("W") + cell, 1);
    });
    figure.mColSpan = {FittedSpan(QStringLiteral("P1"), At(2004, 1, 1), At(2004, 12, 31), 1),
                       FittedSpan(QStringLiteral("P2"), At(2005, 1, 1), At(2006, 2, 28), 1)};
    // This counter is read instead of SampleCount because it leaves out requests answered from a
    // sampling that was kept.
    const int64_t before = SoukanAllModule3rd::FreshSampleCount();
    figure.MustCalcCollelation();
    // 16 cells, two periods and two series make 64. Sampling the years afresh would add three
    // years of two series in each cell, 96 more. The columns and rows in use are left as the
    // constructor set them, and the 16 expects the full four by four.
    EXPECT_EQ(SoukanAllModule3rd::FreshSampleCount() - before, 16 * 2 * 2) << "the periods' samplings only";
    // The first and the last cell stand for the run. They are compared only after the count was
    // taken, since FitOver samples too and would add to it.
    for (const auto& [col, row] : {std::pair<int16_t, int16_t>{0, 0}, {3, 3}}) {
        const ColRegFormula& formulas = figure.CollectionRegFormula(col, row);
        ASSERT_EQ(formulas.size(), 2u);
        ASSERT_EQ(Titles(formulas[1].ColRegFormula), (QStringList{QStringLiteral("2005年"), QStringLiteral("2006年")}));
        ExpectSameFit(formulas[1].ColRegFormula[0], FitOver(col, row, At(2005, 1, 1), At(2005, 12, 31)), "2005");
        ExpectSameFit(formulas[1].ColRegFormula[1], FitOver(col, row, At(2006, 1, 1), At(2006, 2, 28)), "2006");
    }
}

// A stored start of NoDate (the year 100) divides only what the instruments observed.
TEST_F(CFigScatterMatrixRecalc, OnlyTheObservedPartOfAPeriodIsDivided)
{
    Readings(At(2004, 3, 10), 60); // to 2004-05-08
    figure.UseDataCols = 1;
    figure.UseDataRows = 1;
    // Divided from the year 100, the first period would have more than twenty thousand months, and
    // the second would have 200 years. The readings from 2004-03-10 to 2004-05-08 leave three
    // months and one year.
    figure.mColSpan = {FittedSpan(QStringLiteral("no start"), NoDate, At(2005, 12, 31), 2),
                       FittedSpan(QStringLiteral("far"), At(1900, 1, 1), At(2099, 12, 31), 1)};
    const int64_t before = SoukanAllModule3rd::SampleCount();
    figure.MustCalcCollelation();
    // Each range asks for two series, so the difference is halved: 2 + 3 + 1 = 6 ranges. Requests
    // for the months and the year are counted here, whether or not they are cut out of a period's
    // sampling.
    EXPECT_EQ((SoukanAllModule3rd::SampleCount() - before) / 2, 2 + 3 + 1) << "two periods, three months, one year";
    const ColRegFormula& formulas = figure.CollectionRegFormula(0, 0);
    EXPECT_EQ(Titles(formulas[0].ColRegFormula),
              (QStringList{QStringLiteral("2004年3月"), QStringLiteral("2004年4月"), QStringLiteral("2004年5月")}));
    // One year is left of the two hundred, with the title of the year that has readings.
    EXPECT_EQ(Titles(formulas[1].ColRegFormula), QStringList{QStringLiteral("2004年")});
}

// No recalculation is run: the answer depends on the periods alone. The first period is never
// divided, so a method that looked only at the first would fail.
TEST_F(CFigScatterMatrixRecalc, IsCorrelationDivTermWantsAFittedDividedPeriod)
{
    struct Case {
        int32_t divType;
        bool fitted;
        bool expected;
    };
    // Type 3 is neither year nor month and counts as undivided, and a division of a period that is
    // not fitted does not count either.
    for (const Case c : {Case{0, true, false}, Case{1, true, true}, Case{2, true, true}, Case{2, false, false},
                         Case{3, true, false}}) {
        figure.mColSpan = {FittedSpan(QStringLiteral("a"), At(2005, 1, 1), At(2005, 2, 1), 0),
                           FittedSpan(QStringLiteral("b"), At(2005, 1, 1), At(2005, 2, 1), c.divType, c.fitted)};
        EXPECT_EQ(figure.IsCorrelationDivTerm(), c.expected) << c.divType << ' ' << c.fitted;
    }
}

// Both axes of every cell take the scale computed on the flags of cell (0, 0)
// from the points of all cells in use.
TEST_F(CFigScatterMatrixRecalc, AllCellsShareOneAutomaticScalePerAxis)
{
    figure.SetHeight(200);
    figure.UseDataCols = 2;
    figure.UseDataRows = 2;
    // Each point is date, x, y. Only (12.3, 7.6) and (47.9, -3.2) may shape the scales: the
    // missing pair and the empty list must be passed over.
    figure.CollectionSpanData(0, 0) = {{{1, 12.3, 7.6}}, {{2, MissingValue, MissingValue}}};
    figure.CollectionSpanData(1, 1) = {{}, {{3, 47.9, -3.2}}};
    // If this cell were counted, the x axis would have to reach 1000 instead of 50, and y would go
    // down to -1000.
    figure.CollectionSpanData(3, 3) = {{{4, 1000.0, -1000.0}}}; // out of use
    // Only the flags of cell (0, 0) decide. The run copies them over this one, which is why
    // AutoDataMax is expected true in every cell below.
    figure.ScatMatrix(0, 2, 3).AutoDataMax = FileFalse;          // overwritten by cell (0, 0)
    figure.CalcMemori();
    struct Expected {
        double pitch, sub, max, min, middle;
    };
    // The scale for x from 12.3 to 47.9 runs from 5 to 50 in steps of 5, and for y from -3.2 to
    // 7.6 from -4 to 8 in steps of 2.
    const Expected x{5, 1, 50, 5, 30};
    const Expected y{2, 0.4, 8, -4, 0};
    // Cells out of use give no points to the scale but still receive it, so they already agree
    // with the rest if they are brought into use.
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (int16_t idx = 0; idx < 2; ++idx) {
            const CDataScatter& s = figure.ScatMatrix(idx, col, row);
            const Expected& e = idx == 0 ? x : y;
            const std::string what = std::to_string(idx) + " " + std::to_string(col) + "," + std::to_string(row);
            EXPECT_NEAR(s.DataPitch, e.pitch, 1E-12) << what;
            EXPECT_NEAR(s.DataSubPitch, e.sub, 1E-12) << what;
            EXPECT_NEAR(s.DataMax, e.max, 1E-12) << what;
            EXPECT_NEAR(s.DataMin, e.min, 1E-12) << what;
            EXPECT_NEAR(s.DataMiddle, e.middle, 1E-12) << what;
            EXPECT_EQ(s.AutoDataMax, FileTrue) << what;
        }
    });

    // A fixed maximum in cell (0, 0) stands in every cell, and the middle uses it.
    figure.ScatMatrix(0, 0, 0).AutoDataMax = FileFalse;
    // Only the maximum is fixed. The minimum and the pitch are still computed from the points and
    // stay at 5, while the middle moves from 30 to 55.
    figure.ScatMatrix(0, 0, 0).DataMax = 100;
    figure.CalcMemori();
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        const CDataScatter& s = figure.ScatMatrix(0, col, row);
        // The limits are whole numbers that a double holds exactly, so the four can be compared at
        // once without a tolerance.
        EXPECT_EQ((std::array{s.DataMax, s.DataPitch, s.DataMin, s.DataMiddle}), (std::array{100.0, 5.0, 5.0, 55.0}));
        EXPECT_EQ(s.AutoDataMax, FileFalse);
        EXPECT_EQ(s.AutoDataMin, FileTrue);
    });

    // No value on one axis, or no list at all: nothing changes.
    CFigScatterMatrix::ForEachCell([&](int16_t col, int16_t row) {
        for (ColElementScatter& list : figure.CollectionSpanData(col, row))
            for (CElementScatter& p : list)
                p.DataY = MissingValue;
    });
    // The 77 tells two outcomes apart. If the y axis were computed again it would be replaced, and
    // if cell (0, 0) were merely copied it would turn up in the other cells. Both checks pass only
    // when the axis is left alone, with 8 still in its neighbour.
    figure.ScatMatrix(1, 0, 0).DataMax = 77;
    figure.CalcMemori();
    EXPECT_EQ(figure.ScatMatrix(1, 0, 0).DataMax, 77);
    EXPECT_EQ(figure.ScatMatrix(1, 1, 0).DataMax, 8);
}

// A run that fails part-way keeps what the figure showed, gives the hourglass
// back, clears the mark (or every paint would run it again) and tells its
// reason once; the next mark runs it again.
TEST_F(CFigScatterMatrixRecalc, AFailedRunClearsTheMarkRestoresTheCursorAndTellsOnce)
{
    Readings(At(2004, 3, 10), 60);
    figure.mColSpan = {FittedSpan(QStringLiteral("P"), At(2004, 3, 10), At(2004, 4, 1), 0)};
    figure.MustCalcCollelation();
    // The size is kept from a good run, to show that the failed run below does not touch the
    // points.
    const size_t pointsBefore = figure.CollectionSpanData(0, 0)[0].size();
    // The override cursor belongs to QGuiApplication. Under a plain QCoreApplication the cursor
    // checks are left out and the rest of the test still runs.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;

    // Run is called directly here, not through a paint, so the mark is set by hand for the failing
    // run to clear.
    figure.bRecalcNeed = FileTrue;
    // The lambda stands in for the calculation, so the failure comes at a known point, while the
    // hourglass is up. An ASSERT that fails inside it leaves only the lambda, not the test.
    CFigScatterMatrixTestAccess::Run(figure, [&](CFigScatterMatrix&) {
        if (gui) {
            ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        throw DataFileError(QStringLiteral("データを読めません。"));
    });
    EXPECT_EQ(figure.bRecalcNeed, FileFalse);
    if (gui) {
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // The message names the figure first and gives the reason carried by the exception on the
    // second line. Taking it also empties it, so the next call finds nothing.
    EXPECT_EQ(figure.TakeRecalcFailure(),
              QStringLiteral("散布図(複数データ一括閲覧)を再計算できませんでした。\nデータを読めません。"));
    EXPECT_TRUE(figure.TakeRecalcFailure().isEmpty()) << "told once";
    const int64_t before = SoukanAllModule3rd::SampleCount();
    // With the mark cleared this must return without sampling. If a failed run left the mark set,
    // each paint would fail again in the same way.
    figure.RecalcIfNeeded();
    EXPECT_EQ(SoukanAllModule3rd::SampleCount(), before) << "unmarked: no run at the next paint";
    ASSERT_EQ(figure.CollectionSpanData(0, 0).size(), 1u);
    EXPECT_EQ(figure.CollectionSpanData(0, 0)[0].size(), pointsBefore) << "the points drawn before stay";

    // An exception of the standard library, not only DataFileError, has to be caught and turned
    // into a message. Its wording is left open here.
    CFigScatterMatrixTestAccess::Run(figure, [](CFigScatterMatrix&) { throw std::bad_alloc(); });
    EXPECT_FALSE(figure.TakeRecalcFailure().isEmpty());

    // A direct call runs without a mark being set. The earlier failures must not block it, and a
    // run that succeeds leaves no message behind.
    figure.MustCalcCollelation();
    ASSERT_EQ(figure.CollectionSpanData(0, 0).size(), 1u);
    EXPECT_EQ(figure.CollectionSpanData(0, 0)[0].size(), pointsBefore);
    EXPECT_TRUE(figure.TakeRecalcFailure().isEmpty());
    if (gui) {
        // Checked again after the second failure and the good run: each override needs its own
        // restore, and one left over would keep the hourglass on the whole program.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace ScatterMatrixRecalcTests
