#include "analysis/correlation/SoukanAllModule2ndPairing.h"

#include "IndependentReaders.h"

#include "common/MathModule.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// numpy recomputes the join and the fit of random series; the fit's digits
// must be numpy's rounded, or one unit off where numpy's value sits on a half.
namespace {

QString Number(double v)
{
    return QString::number(v, 'g', 17);
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// Whether `ours` is `exact` rounded to `digits` significant digits, or one unit
// of the last digit away when `exact` lies within rounding of a half.
::testing::AssertionResult IsRoundedFrom(double ours, double exact, int digits)
{
    const double expected = MathModule::RoundToSignificant(exact, digits, MissingValue);
    if (ours == expected)
        return ::testing::AssertionSuccess();
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(exact))) - digits + 1);
    const double scaled = std::fabs(exact) / unit;
    const bool onHalf = std::fabs(scaled - std::floor(scaled) - 0.5) < 1E-4;
    if (onHalf && std::fabs(ours - expected) <= unit * 1.000001)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Number(ours).toStdString() << " is not " << Number(exact).toStdString()
                                         << " to " << digits << " digits";
}

struct RandomSet {
    ColElementScatter x;
    ColElementScatter y;
};

// Two daily series over the same stretch, each with its own gaps and missing
// values, values around an offset so that the means are far from zero.
RandomSet MakeSet(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(3, 400);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double offset = std::pow(10.0, std::uniform_int_distribution<int>(-2, 5)(random));
    const double slope = (unit(random) - 0.5) * 20.0;
    const double noise = unit(random) * 5.0;
    RandomSet set;
    const int days = length(random);
    for (int d = 0; d < days; ++d) {
        const double date = 45000.0 + d;
        const double x = offset + unit(random) * 100.0;
        if (unit(random) < 0.8)
            set.x.emplace_back(date, unit(random) < 0.05 ? MissingValue : x, MissingValue);
        if (unit(random) < 0.8)
            set.y.emplace_back(date, unit(random) < 0.05 ? MissingValue : slope * x + noise * (unit(random) - 0.5),
                               MissingValue);
    }
    return set;
}

QString SeriesLine(const ColElementScatter& series)
{
    QStringList cells;
    for (const CElementScatter& p : series)
        cells << Number(p.PlotDate) + u':' + (p.DataX == MissingValue ? QStringLiteral("m") : Number(p.DataX));
    return cells.join(u' ');
}

TEST(PairingFitIndependentReaderTest, NumpyAgreesOnJoinAndFit)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    std::mt19937 random(20240611);
    std::vector<RandomSet> sets;
    QString text;
    for (int i = 0; i < 60; ++i) {
        sets.push_back(MakeSet(random));
        text += SeriesLine(sets.back().x) + u'\n' + SeriesLine(sets.back().y) + u'\n';
    }
    const QString path = dir.filePath(QStringLiteral("series.txt"));
    ASSERT_TRUE(WriteText(path, text));

    // Per set: the joined dates, then the slope, mean x and mean y unrounded,
    // and r; "none" when there is no spread.
    const auto run = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, numpy as np
lines = open(sys.argv[1]).read().split('\n')
def series(line):
    out = {}
    for cell in line.split():
        d, v = cell.split(':')
        out[float(d)] = None if v == 'm' else float(v)
    return out
for i in range(0, len(lines) - 1, 2):
    xs, ys = series(lines[i]), series(lines[i + 1])
    dates = sorted(d for d in xs if d in ys and xs[d] is not None and ys[d] is not None)
    print(' '.join(repr(d) for d in dates))
    x = np.array([xs[d] for d in dates]); y = np.array([ys[d] for d in dates])
    if len(dates) < 2 or np.ptp(x) == 0 or np.ptp(y) == 0:
        print('none')
        continue
    slope = np.polyfit(x, y, 1)[0]
    print(repr(float(slope)), repr(float(x.mean())), repr(float(y.mean())), repr(float(abs(np.corrcoef(x, y)[0, 1]))))
)"),
                                                   {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n');
    ASSERT_GE(lines.size(), qsizetype(2 * sets.size()));

    int fitted = 0;
    for (size_t i = 0; i < sets.size(); ++i) {
        ColElementScatter paired;
        SoukanAllModule2nd::PairSeriesByDate(paired, sets[i].x, sets[i].y);
        QStringList dates;
        for (const CElementScatter& p : paired)
            dates << Number(p.PlotDate);
        const QStringList numpyDates = lines[qsizetype(2 * i)].split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(dates.size(), numpyDates.size()) << "set " << i;
        for (qsizetype k = 0; k < dates.size(); ++k)
            ASSERT_EQ(dates[k].toDouble(), numpyDates[k].toDouble()) << "set " << i;

        SoukanAllModule2nd::LinearFitResult fit;
        SoukanAllModule2nd::FitLinearRegression(paired, fit);
        const QStringList numbers = lines[qsizetype(2 * i + 1)].split(u' ');
        if (numbers.first() == QStringLiteral("none")) {
            EXPECT_EQ(fit.Slope, MissingValue) << "set " << i;
            continue;
        }
        ASSERT_EQ(numbers.size(), 4);
        const double slope = numbers[0].toDouble();
        const double meanX = numbers[1].toDouble();
        const double meanY = numbers[2].toDouble();
        EXPECT_TRUE(IsRoundedFrom(fit.Slope, slope, 8)) << "set " << i;
        // The intercept is taken from the rounded slope.
        EXPECT_TRUE(IsRoundedFrom(fit.Intercept, meanY - meanX * fit.Slope, 8)) << "set " << i;
        EXPECT_TRUE(IsRoundedFrom(fit.R, numbers[3].toDouble(), 6)) << "set " << i;
        ++fitted;
    }
    EXPECT_GT(fitted, 50);
}

} // namespace
