// numpy recomputes the fitted lines of a period-split scatter figure, per
// period and per calendar year or month of a period, from the raw readings of
// its two gauges: the daily means of each, joined on their days, fitted by
// least squares.
#include "../correlation/SamplingSite.h"
#include "IndependentReaders.h"
#include "ScatterSpanPeriods.h"

#include "analysis/scatter/CFigScatterSpan.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace ScatterSpanReaderTests {

using namespace SamplingSite;

// Seventeen significant digits bring a double back unchanged when Python parses the text, so both
// sides cut the readings at exactly the same bounds.
QString Digits(double v)
{
    return QString::number(v, 'g', 17);
}

class CFigScatterSpanIndependentReaderTest : public Fixture {};

// The same readings go two ways: into the gauges, from which the figure fits its lines, and into a
// text file, from which the script fits them again. The results meet by position, so the lists of
// ranges, formulas and output lines must keep one order.
TEST_F(CFigScatterSpanIndependentReaderTest, NumpyFitsTheSameLinesPerPeriodYearAndMonth)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 random(20261221);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double first = At(2009, 10, 1);
    const int days = 700;

    // Hourly levels at random seconds (a few missing), daily rain on most days.
    QString lines;
    std::vector<Reading> levels;
    std::vector<Reading> rain;
    for (int d = 0; d < days; ++d) {
        // The rainfall runs from 0.0 to 79.9 in steps of 0.1. It is drawn for each day, even one
        // whose rain reading is then left out, because the day's levels are built on it.
        const double x = std::floor(unit(random) * 800.0) / 10.0;
        // About 15 days in 100 get no rain reading, so their water means have no partner and must
        // drop out of the join.
        if (unit(random) < 0.85)
            rain.push_back({first + d, x});
        for (int k = 0; k < 3; ++k) {
            const double date = first + d + std::floor(unit(random) * 86400.0) / 86400.0;
            // The level rises by 0.05 per unit of rain, with noise up to 3 and a drift that
            // reaches 3.495 on the last day. The drift moves the fitted line from one range to the
            // next, so a wrong range shows in a and b.
            const double value = unit(random) < 0.03 ? MissingValue : 0.05 * x + 3.0 * unit(random) + d / 200.0;
            levels.push_back({date, value});
        }
    }
    // The three seconds of a day are drawn in no order, so the readings have to be sorted by date
    // before they go to the gauge.
    std::sort(levels.begin(), levels.end(), [](const Reading& a, const Reading& b) { return a.date < b.date; });
    // A missing level is written as the letter m, so the script can leave it out without knowing
    // the number that stands for a missing value.
    for (const Reading& r : levels)
        lines += QStringLiteral("w %1 %2\n").arg(Digits(r.date), r.value == MissingValue ? QStringLiteral("m")
                                                                                          : Digits(r.value));
    for (const Reading& r : rain)
        lines += QStringLiteral("r %1 %2\n").arg(Digits(r.date), Digits(r.value));
    AddWater(QStringLiteral("W"), levels).InputInterval = 1;
    AddWeather(KindRain, QStringLiteral("R"), 0, rain);

    CFigScatterSpan figure;
    figure.ScatAxis(0) = Series(KindRain, QStringLiteral("R"), 0);
    figure.ScatAxis(1) = Series(KindWater, QStringLiteral("W"), 1);
    // Bounds with a time of day, bounds on whole days, ranges beyond the readings.
    figure.mColSpan = {FittedSpan(QStringLiteral("A"), At(2009, 11, 15, 13, 30), At(2010, 9, 2, 6), 1),
                       FittedSpan(QStringLiteral("B"), At(2010, 2, 10), At(2010, 8, 20), 2),
                       FittedSpan(QStringLiteral("C"), At(2009, 1, 1), At(2012, 12, 31), 1)};
    figure.MustCalcCollelation();

    // Each range to fit, as its start and end; numpy prints a, b and r of each.
    QStringList ranges;
    // These point into the figure's own formula lists, so the figure must not be recalculated
    // before the last comparison below.
    std::vector<const CRegFormula*> formulas;
    const auto addRange = [&](const CRegFormula& f, double start, double end) {
        ranges.append(Digits(start) + u' ' + Digits(end));
        formulas.push_back(&f);
    };
    for (const CRegFormula& f : figure.mColRegFormula) {
        // A period's formula carries a position counted from 1, so 1 names the first period.
        const CScatterSpan& s = figure.mColSpan[size_t(f.spanIndex - 1)];
        addRange(f, s.StaDate, s.EndDate);
        for (const CRegFormula& child : f.ColRegFormula) {
            const int year = child.Title.left(4).toInt();
            // A title of the form 2010年2月 has its month from the sixth character on: mid(5) gives
            // 2月 and chopped(1) leaves 2. A yearly title such as 2010年 has no month sign and gives
            // 0.
            const int month = child.Title.contains(u'月') ? child.Title.mid(5).chopped(1).toInt() : 0;
            const double from = month == 0 ? At(year, 1, 1) : At(year, month, 1);
            const double to = month == 0 ? At(year, 12, 31) : At(year, month, OleDate::DaysInMonth(year, month));
            // The calendar range is cut to the period. For A, the year 2009 starts on 15 November
            // at 13:30 and the year 2010 ends on 2 September at 6:00.
            addRange(child, std::max(from, s.StaDate), std::min(to, s.EndDate));
        }
    }
    // That makes 15 ranges. C reaches to the end of 2012, but the 700 days of readings stop on 31
    // August 2011, so 2012 gets no formula.
    ASSERT_EQ(formulas.size(), 3u + 2u + 7u + 3u)
        << "A by 2009 and 2010, B by 7 months, C by the observed 2009 to 2011";
    // The word ranges on a line of its own is where the script splits the text into readings and
    // ranges.
    lines += QStringLiteral("ranges\n") + ranges.join(u'\n') + u'\n';
    const QString path = dir.filePath(QStringLiteral("readings.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(lines.toUtf8()), lines.toUtf8().size());
    // Closing writes out what is still buffered; Python would otherwise read a file cut short.
    file.close();

    // The start keeps its time of day while the end takes its whole day: an end at 6:00 still lets
    // in a reading from 20:00. Fewer than two pairs, or an axis on which the values are all alike,
    // give no line and print none. The correlation is printed without its sign, so the figure's r
    // is expected to be positive too.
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
    start, end = map(float, line.split())
    rd, rm = daily('r', start, end)
    wd, wm = daily('w', start, end)
    _, ri, wi = np.intersect1d(rd, wd, return_indices=True)
    x, y = rm[ri], wm[wi]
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
    // Each range prints exactly one line, and the loop reads the lines by the index of the
    // formula.
    ASSERT_EQ(out.size(), qsizetype(formulas.size()));
    int fitted = 0;
    for (size_t i = 0; i < formulas.size(); ++i) {
        const CRegFormula& f = *formulas[i];
        const QString what = f.Title + u' ' + ranges[qsizetype(i)];
        if (out[qsizetype(i)] == QStringLiteral("none")) {
            EXPECT_FALSE(f.IsValid()) << what.toStdString();
            continue;
        }
        const QStringList cells = out[qsizetype(i)].split(u' ');
        const double a = cells[0].toDouble();
        const double b = cells[1].toDouble();
        const double r = cells[2].toDouble();
        const double meanX = cells[3].toDouble();
        ASSERT_TRUE(f.IsValid()) << what.toStdString();
        // a to 8 significant digits; b from the rounded a; r to 6.
        EXPECT_NEAR(f.analyzeA, a, 1E-7 * std::fabs(a) + 1E-12) << what.toStdString();
        // The intercept is the mean of y less a times the mean of x, so an error in a reaches b
        // multiplied by that mean. With a at 0.05 and a mean of 40 the second term adds 2E-7 to
        // the tolerance.
        EXPECT_NEAR(f.analyzeB, b, 1E-7 * (std::fabs(b) + std::fabs(a * meanX)) + 1E-12) << what.toStdString();
        EXPECT_NEAR(f.analyzeR, r, 1E-5 * r + 1E-12) << what.toStdString();
        ++fitted;
    }
    // Without this count the test would also pass if both sides found no line in any range.
    EXPECT_EQ(fitted, int(formulas.size())) << "every range holds pairs";
}

} // namespace ScatterSpanReaderTests
