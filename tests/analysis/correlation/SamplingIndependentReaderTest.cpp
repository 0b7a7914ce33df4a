#include "analysis/correlation/SoukanAllModule2ndPairing.h"
#include "analysis/correlation/SoukanAllModule3rd.h"

#include "IndependentReaders.h"
#include "SamplingSite.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

// numpy recomputes the daily means of two randomly read instruments and their
// join on equal days from the raw readings.
namespace SamplingReaderTests {

using namespace SamplingSite;

QString Digits(double v)
{
    return QString::number(v, 'g', 17);
}

// Readings at random times of random days, stored out of date order, a few
// missing; their lines "tag date value" ("m" for missing).
std::vector<Reading> RandomReadings(std::mt19937& random, int count, double offset, QString& lines,
                                    const QString& tag)
{
    std::uniform_int_distribution<int> day(0, 199);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Reading> readings;
    for (int i = 0; i < count; ++i) {
        // Whole seconds, as the entry windows store times.
        const double date = 45000.0 + day(random) + std::floor(unit(random) * 86400.0) / 86400.0;
        const double value = unit(random) < 0.03 ? MissingValue : offset + unit(random) * 50.0;
        readings.push_back({date, value});
        lines += tag + u' ' + Digits(date) + u' ' + (value == MissingValue ? QStringLiteral("m") : Digits(value)) +
                 u'\n';
    }
    return readings;
}

class SamplingIndependentReaderTest : public Fixture {};

TEST_F(SamplingIndependentReaderTest, NumpyAgreesOnDailyMeansAndTheirJoin)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 random(20241220);
    QString lines;
    AddWater(QStringLiteral("W"), RandomReadings(random, 3000, 10.0, lines, QStringLiteral("w")));
    AddOther(QStringLiteral("O"), RandomReadings(random, 1500, 1000.0, lines, QStringLiteral("o")));
    const QString path = dir.filePath(QStringLiteral("readings.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(lines.toUtf8()), lines.toUtf8().size());
    }

    // One line per joined day: the day, the level's mean, the other's mean.
    const auto run = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, numpy as np
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
def daily(tag):
    picked = [(float(d), float(v)) for t, d, v in rows if t == tag and v != 'm']
    dates = np.floor(np.array([d for d, _ in picked]))
    values = np.array([v for _, v in picked])
    days, which = np.unique(dates, return_inverse=True)
    return days, np.bincount(which, weights=values) / np.bincount(which)
wd, wm = daily('w')
od, om = daily('o')
days, wi, oi = np.intersect1d(wd, od, return_indices=True)
for d, x, y in zip(days, wm[wi], om[oi]):
    print(repr(float(d)), repr(float(x)), repr(float(y)))
)"),
                                                   {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QStringList numpyLines = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);

    ColElementScatter level;
    ColElementScatter other;
    SoukanAllModule3rd::SampleSeriesByKind(0, 2, Series(KindWater, QStringLiteral("W"), 1), NoDate, NoDate, level);
    SoukanAllModule3rd::SampleSeriesByKind(0, 2, Series(KindOther, QStringLiteral("O"), 1), NoDate, NoDate, other);
    ColElementScatter paired;
    SoukanAllModule2nd::PairSeriesByDate(paired, level, other);

    ASSERT_GT(paired.size(), 150u);
    ASSERT_EQ(qsizetype(paired.size()), numpyLines.size());
    for (size_t i = 0; i < paired.size(); ++i) {
        const QStringList cells = numpyLines[qsizetype(i)].split(u' ');
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(paired[i].PlotDate, cells[0].toDouble()) << i;
        // The sums are taken in another order: equal to the rounding of the sums.
        EXPECT_NEAR(paired[i].DataX, cells[1].toDouble(), 1E-12 * std::fabs(cells[1].toDouble())) << i;
        EXPECT_NEAR(paired[i].DataY, cells[2].toDouble(), 1E-12 * std::fabs(cells[2].toDouble())) << i;
    }
}

} // namespace SamplingReaderTests
