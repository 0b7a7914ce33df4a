// numpy recomputes the fitted lines of every cell of a scatter matrix, per
// period and per calendar year of a period, from the raw readings of the
// cell's two gauges: the daily means of each, joined on their days, fitted by
// least squares.
#include "../correlation/SamplingSite.h"
#include "../scatter/ScatterSpanPeriods.h"
#include "IndependentReaders.h"

#include "analysis/matrix/CFigScatterMatrix.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace ScatterMatrixReaderTests {

using namespace SamplingSite;

// Seventeen significant digits are enough to bring a double back unchanged from text, so numpy
// starts from the same dates and values as the figure.
QString Digits(double v)
{
    return QString::number(v, 'g', 17);
}

class CFigScatterMatrixIndependentReaderTest : public Fixture {};

TEST_F(CFigScatterMatrixIndependentReaderTest, NumpyFitsTheSameLinesInEveryCell)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fixed seed gives the same readings on every run of a build, so a failing cell can be
    // reproduced.
    std::mt19937 random(20261221);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The 500 days run from 2009-10-01 to 2011-02-12. Periods A and B lie inside them, C reaches
    // past them at both ends.
    const double first = At(2009, 10, 1);
    const int days = 500;

    // Two daily rain gauges on most days, three water gauges with readings at
    // random seconds (a few missing), each leaning on the rain in its own way.
    QString lines;
    const QStringList rainNames{QStringLiteral("R1"), QStringLiteral("R2")};
    const QStringList waterNames{QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")};
    std::vector<std::vector<Reading>> rain(2);
    std::vector<std::vector<Reading>> water(3);
    for (int d = 0; d < days; ++d) {
        std::array<double, 2> x{};
        for (size_t g = 0; g < 2; ++g) {
            // Rain comes in tenths from 0.0 to 79.9. It is drawn even for the 15 % or so of days
            // that get no rain reading: the water still follows it, but such a day has no x and
            // must drop out of the join.
            x[g] = std::floor(unit(random) * 800.0) / 10.0;
            if (unit(random) < 0.85)
                rain[g].push_back({first + d, x[g]});
        }
        for (size_t g = 0; g < 3; ++g)
            for (int k = 0; k < 2; ++k) {
                // The time is a whole second of day d, so the two readings of a day have to be
                // averaged under the same whole day number.
                const double date = first + d + std::floor(unit(random) * 86400.0) / 86400.0;
                // W1 and W3 follow R1 with slopes of about 0.05 and 0.25, W2 follows R2 with 0.15.
                // Cells that pair a water gauge with the other rain gauge therefore have a weak
                // correlation, which the fit must also match.
                const double value = unit(random) < 0.03 ? MissingValue
                                                         : (0.05 + 0.1 * double(g)) * x[g % 2] +
                                                               3.0 * unit(random) - d / (100.0 + double(g));
                water[g].push_back({date, value});
            }
    }
    for (size_t g = 0; g < 3; ++g) {
        // The two times of a day are drawn in any order, so the readings are put in date order
        // before the gauge gets them.
        std::sort(water[g].begin(), water[g].end(), [](const Reading& a, const Reading& b) { return a.date < b.date; });
        // A missing reading goes out as "m", which the script leaves out; written as a number it
        // would enter the daily mean.
        for (const Reading& r : water[g])
            lines += QStringLiteral("%1 %2 %3\n")
                         .arg(waterNames[qsizetype(g)], Digits(r.date),
                              r.value == MissingValue ? QStringLiteral("m") : Digits(r.value));
        AddWater(waterNames[qsizetype(g)], water[g]).InputInterval = 1;
    }
    for (size_t g = 0; g < 2; ++g) {
        for (const Reading& r : rain[g])
            lines += QStringLiteral("%1 %2 %3\n").arg(rainNames[qsizetype(g)], Digits(r.date), Digits(r.value));
        AddWeather(KindRain, rainNames[qsizetype(g)], 0, rain[g]);
    }

    CFigScatterMatrix figure;
    figure.UseDataCols = 3;
    figure.UseDataRows = 2;
    // The column chooses the water gauge and the row the rain gauge. Series 0 of a cell is x and
    // series 1 is y, the order in which the script reads the two names.
    for (int16_t col = 0; col < 3; ++col)
        for (int16_t row = 0; row < 2; ++row) {
            figure.ScatMatrix(0, col, row) = Series(KindRain, rainNames[row], 0);
            figure.ScatMatrix(1, col, row) = Series(KindWater, waterNames[col], 1);
        }
    // Bounds with a time of day, a yearly division, a range beyond the readings.
    figure.mColSpan = {FittedSpan(QStringLiteral("A"), At(2009, 11, 15, 13, 30), At(2010, 9, 2, 6), 1),
                       FittedSpan(QStringLiteral("B"), At(2010, 2, 10), At(2010, 8, 20), 0),
                       FittedSpan(QStringLiteral("C"), At(2009, 1, 1), At(2012, 12, 31), 0)};
    figure.MustCalcCollelation();

    // Each cell's ranges to fit; numpy prints a, b and r of each.
    QStringList ranges;
    // These point into the figure's own formula lists, so the figure must not be recalculated
    // before the last comparison.
    std::vector<const CRegFormula*> formulas;
    // Both lists grow together: line i of the script's output belongs to formulas[i].
    const auto addRange = [&](int16_t col, int16_t row, const CRegFormula& f, double start, double end) {
        ranges.append(rainNames[row] + u' ' + waterNames[col] + u' ' + Digits(start) + u' ' + Digits(end));
        formulas.push_back(&f);
    };
    for (int16_t col = 0; col < 3; ++col)
        for (int16_t row = 0; row < 2; ++row)
            for (const CRegFormula& f : figure.CollectionRegFormula(col, row)) {
                const CScatterSpan& s = *figure.PeriodOf(f.spanIndex);
                addRange(col, row, f, s.StaDate, s.EndDate);
                for (const CRegFormula& child : f.ColRegFormula) {
                    // A child's title begins with its year. Its range is that year cut to the
                    // period: A gives 2009-11-15 13:30 to 2009-12-31 and 2010-01-01 to 2010-09-02
                    // 06:00.
                    const int year = child.Title.left(4).toInt();
                    addRange(col, row, child, std::max(At(year, 1, 1), s.StaDate),
                             std::min(At(year, 12, 31), s.EndDate));
                }
            }
    ASSERT_EQ(formulas.size(), 6u * (3u + 2u)) << "A by 2009 and 2010, B and C whole";
    // The word "ranges" alone on a line parts the readings from the ranges, and the script splits
    // the text there.
    lines += QStringLiteral("ranges\n") + ranges.join(u'\n') + u'\n';
    const QString path = dir.filePath(QStringLiteral("readings.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(lines.toUtf8()), lines.toUtf8().size());
    file.close();

    // The script prints one line for each range, "none" where no line can be fitted, so the count
    // and order stay those of the ranges. The fourth number, the mean of x, serves only the
    // tolerance of b.
    const auto run = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, math, numpy as np
text = open(sys.argv[1]).read().split('ranges\n')
rows = [line.split() for line in text[0].splitlines() if line.strip()]
def daily(tag, start, end):
    # From the start (its time kept) to before the day after the end.
    limit = math.floor(end) + 1
    picked = [(float(d), float(v)) for t, d, v in rows if t == tag and v != 'm' and start <= float(d) < limit]
    if not picked:
        return np.array([]), np.array([])
    days, which = np.unique(np.floor([d for d, _ in picked]), return_inverse=True)
    values = np.array([v for _, v in picked])
    return days, np.bincount(which, weights=values) / np.bincount(which)
for line in text[1].splitlines():
    xname, yname, start, end = line.split()
    start, end = float(start), float(end)
    xd, xm = daily(xname, start, end)
    yd, ym = daily(yname, start, end)
    _, xi, yi = np.intersect1d(xd, yd, return_indices=True)
    x, y = xm[xi], ym[yi]
    if len(x) < 2 or np.ptp(x) == 0 or np.ptp(y) == 0:
        print('none')
        continue
    a, b = np.polyfit(x, y, 1)
    r = abs(np.corrcoef(x, y)[0, 1])
    print(repr(a), repr(b), repr(r), repr(float(np.mean(x))))
)"),
                                                   {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QStringList out = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(out.size(), qsizetype(formulas.size()));
    int fitted = 0;
    for (size_t i = 0; i < formulas.size(); ++i) {
        const CRegFormula& f = *formulas[i];
        const QString what = f.Title + u' ' + ranges[qsizetype(i)];
        ASSERT_NE(out[qsizetype(i)], QStringLiteral("none")) << what.toStdString();
        const QStringList cells = out[qsizetype(i)].split(u' ');
        const double a = cells[0].toDouble();
        const double b = cells[1].toDouble();
        const double r = cells[2].toDouble();
        const double meanX = cells[3].toDouble();
        ASSERT_TRUE(f.IsValid()) << what.toStdString();
        // a to 8 significant digits; b from the rounded a; r to 6.
        EXPECT_NEAR(f.analyzeA, a, 1E-7 * std::fabs(a) + 1E-12) << what.toStdString();
        // The intercept is mean y minus a times mean x, so an error in a is carried into b. With a
        // = 0.05 and a mean x of 40, a relative error of 1E-7 in a moves b by 2E-7, even if b
        // itself is near zero.
        EXPECT_NEAR(f.analyzeB, b, 1E-7 * (std::fabs(b) + std::fabs(a * meanX)) + 1E-12) << what.toStdString();
        // The script prints the absolute value of the correlation, so analyzeR is expected without
        // a sign, also for a falling line.
        EXPECT_NEAR(f.analyzeR, r, 1E-5 * r + 1E-12) << what.toStdString();
        ++fitted;
    }
    EXPECT_EQ(fitted, int(formulas.size()));
}

} // namespace ScatterMatrixReaderTests
