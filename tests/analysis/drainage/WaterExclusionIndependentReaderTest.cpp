/*
 * Checks the drainage judgement against a second implementation written in Python. The test builds
 * a random site, hands it to CWaterExclusionCalc through the fixture and to the script through a
 * text file, and then compares the script's output line by line with the tallies of the
 * calculation. Both sides must be given the same trial values and periods, which are repeated by
 * hand in the file's first line. The test is skipped where scipy is not installed.
 */
#include "DrainageSite.h"

#include "IndependentReaders.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// On random rain, water levels and periods, a Python reader computes the
// effective rainfall of every trial, the daily levels, the displacement days,
// the tallies, both cumulative frequencies and the thresholds on its own; they
// agree with the judgement, and scipy's two-sample Kolmogorov–Smirnov
// statistic of the class lists is the largest difference wherever that lies
// above class 0.
namespace {

using namespace DrainageSite;

// Input is three lines: eleven numbers, then the rain and the water level as day,value pairs.
// Effective rainfall rolls forward by dropping the oldest day, multiplying by α and adding today:
// with α 0.5, n 1 and rain 10, 20, 30, day two is 25 and day three (25 - 5) * 0.5 + 30 = 40. A
// displacement day is a fall of at least t since the day before, never a period's first day. More
// than ten days at class 300 or above in one tally raise the top class to 400 for every trial.
// Among equal largest differences the highest class wins.
const char* const ReaderScript = R"(
import sys
import numpy as np
from scipy.stats import ks_2samp
lines = open(sys.argv[1]).read().split('\n')
a0, da, na, n0, dn, nn, t, b0, b1, c0, c1 = [float(v) for v in lines[0].split()]
rain = {}
for v in lines[1].split(';'):
    if v:
        d, r = v.split(',')
        rain[float(d)] = float(r)
water = [tuple(float(x) for x in v.split(',')) for v in lines[2].split(';') if v]
start, end = min(rain), max(rain)

def effective(alpha, n):
    count = int(end - start) + n + 1
    dates = [start - n + k for k in range(count)]
    rains = [rain.get(d) for d in dates]
    eff = [0.0] * count
    s = 0.0
    for j in range(n + 1):
        if rains[n - j] is not None:
            s += alpha ** j * rains[n - j]
    eff[n] = s
    for k in range(n + 1, count):
        e = eff[k - 1]
        if rains[k - n - 1] is not None:
            e = e - alpha ** n * rains[k - n - 1]
        e = e * alpha
        if rains[k] is not None:
            e = e + rains[k]
        eff[k] = e
    return dict(zip(dates, eff))

# Daily levels from the start of the before period, interpolated between readings.
series = []
day = b0
for k, (d, v) in enumerate(water):
    if d < day:
        continue
    if d == day:
        series.append((day, v)); day += 1
        continue
    pd, pv = water[k - 1]
    while day < d:
        series.append((day, pv + (v - pv) * (day - pd) / (d - pd))); day += 1
    series.append((day, v)); day += 1
periods = []
for lo, hi in ((b0, b1), (c0, c1)):
    days = [(d, v) for d, v in series if lo <= d <= hi]
    hit = [k > 0 and days[k - 1][1] - days[k][1] >= t for k in range(len(days))]
    periods.append((days, hit))

tallies = {}
wide = False
for i in range(int(nn)):
    for j in range(int(na)):
        alpha = min(a0 + da * j, a0 + da * (na - 1))
        eff = effective(alpha, int(n0 + dn * i))
        for p, (days, hit) in enumerate(periods):
            classes = [int(max(eff.get(d, 0.0), 0.0)) for d, _ in days]
            tallies[(i, j, p)] = (classes, hit)
            if sum(1 for c in classes if c >= 300) > 10:
                wide = True
top = 400 if wide else 300
for (i, j, p), (classes, hit) in sorted(tallies.items()):
    classes = np.minimum(np.array(classes, dtype=int), top)
    hit = np.array(hit, dtype=bool)
    days = np.bincount(classes, minlength=top + 1)
    hits = np.bincount(classes[hit], minlength=top + 1)
    ca = np.cumsum(days / days.sum()) if days.sum() else np.zeros(top + 1)
    cb = np.cumsum(hits / hits.sum()) if hits.sum() else np.zeros(top + 1)
    diff = np.abs(ca - cb)
    k = 0
    for c in range(1, top + 1):
        if diff[c] > 0 and diff[c] >= diff[k if k else 0] and (k == 0 or diff[c] >= diff[k]):
            k = c
    if k and diff[k] == 0:
        k = 0
    if not hits.sum():
        k = 0
    ks = ks_2samp(classes, classes[hit]).statistic if hit.any() else -1
    above = bool(hit.any()) and diff[1:].max() >= diff[0]
    print(i, j, p, top, int(days.sum()), int(hits.sum()), k, repr(float(ks)), int(above),
          ','.join(repr(float(x)) for x in ca), ','.join(repr(float(x)) for x in cb))
)";

class WaterExclusionIndependentReaderTest : public DrainageFixture {};

TEST_F(WaterExclusionIndependentReaderTest, PythonAndScipyAgreeWithTheJudgement)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("scipy")))
        GTEST_SKIP() << "python3-scipy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fixed seed gives the same site on each run with a given standard library, so a failure
    // can be repeated.
    std::mt19937 random(20101221);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    QString rainText, waterText;
    std::vector<Reading> rain, water;
    for (int d = 0; d < 400; ++d) {
        // About one day in ten gets no reading at all, which is different from a reading of 0 and
        // takes the script's missing-value branches.
        if (unit(random) < 0.9) {
            // Some 60 % of the readings are dry. The rest lie below 120 mm in steps of 0.1, and
            // the product of two draws favours small values: 0.5 and 0.5 give 300 / 10 = 30 mm.
            const double r = unit(random) < 0.6 ? 0.0 : std::floor(unit(random) * unit(random) * 1200) / 10;
            rain.push_back({Day(d), r});
            // Seventeen significant digits bring a double back unchanged, so Python starts from
            // the same numbers.
            rainText += QStringLiteral("%1,%2;").arg(Day(d), 0, 'g', 17).arg(r, 0, 'g', 17);
        }
    }
    double level = 8.0;
    // Readings are one to three days apart, so daily levels have to be interpolated across the
    // gaps.
    for (int d = 0; d < 400; d += 1 + int(unit(random) * 3)) {
        // The level changes by -0.88 to +0.72 per reading, drifting slightly downwards, and is
        // held at 0.5 or above.
        level = std::max(0.5, level + (unit(random) - 0.55) * 1.6);
        water.push_back({Day(d), level});
        waterText += QStringLiteral("%1,%2;").arg(Day(d), 0, 'g', 17).arg(level, 0, 'g', 17);
    }
    AddWeather(KindRain, QStringLiteral("R"), IntervalDay, rain);
    AddWater(QStringLiteral("W"), water);

    const WaterExclusionSettings settings = RandomWaterTrials(QStringLiteral("R"), QStringLiteral("W"), 0.3, water);
    CWaterExclusionCalc calc;
    ASSERT_TRUE(RunWater(calc, settings, true));

    const QString path = dir.filePath(QStringLiteral("site.txt"));
    {
        // The inner block closes the file, so its content is written out before Python opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QStringList head;
        // In order: first α, its step and count, first n, its step and count, the displacement
        // limit, and the two periods. They have to match what RandomWaterTrials puts into the
        // settings.
        for (double v : {0.5, 0.2, 3.0, 1.0, 6.0, 4.0, 0.3, settings.BeginDateInBeforeExec, settings.EndDateInBeforeExec,
                         settings.BeginDateInAfterExec, settings.EndDateInAfterExec})
            head << QString::number(v, 'g', 17);
        file.write((head.join(u' ') + u'\n' + rainText + u'\n' + waterText + u'\n').toUtf8());
    }
    const auto run = IndependentReaders::RunPython(QString::fromUtf8(ReaderScript), {path});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    // Four values of n, three of α and two periods give 24 lines.
    ASSERT_EQ(lines.size(), 4 * 3 * 2);
    int thresholds = 0, ksCompared = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ');
        ASSERT_EQ(f.size(), 11);
        // Field 0 is the n index, field 1 the α index, and field 2 is 0 for the period before the
        // works.
        const TrialTally tally = Result(calc, f[2] == u'0', f[0].toInt(), f[1].toInt());
        const QString where = QStringLiteral("trial %1 %2 period %3").arg(f[0], f[1], f[2]);
        EXPECT_EQ(tally.TopClass, f[3].toInt()) << where.toStdString();
        EXPECT_EQ(tally.DayCount, f[4].toInt()) << where.toStdString();
        EXPECT_EQ(tally.DisplacementDayCount, f[5].toInt()) << where.toStdString();
        EXPECT_EQ(tally.LargestDifferenceClass, f[6].toInt()) << where.toStdString();
        const QStringList all = f[9].split(u','), hits = f[10].split(u',');
        ASSERT_EQ(all.size(), qsizetype(tally.Rows.size()));
        for (size_t c = 0; c < tally.Rows.size(); ++c) {
            // The tolerance leaves room for rounding from a different order of additions.
            ASSERT_NEAR(tally.Rows[c].CumulativeAll, all[qsizetype(c)].toDouble(), 1e-12) << where.toStdString() << c;
            ASSERT_NEAR(tally.Rows[c].CumulativeDisplacement, hits[qsizetype(c)].toDouble(), 1e-12)
                << where.toStdString() << c;
        }
        // Class 0 means that no threshold was found, so there is no difference to compare.
        if (tally.LargestDifferenceClass > 0) {
            ++thresholds;
            // Field 8 is 1 only if the largest difference above class 0 reaches that of class 0;
            // otherwise scipy's statistic would describe class 0 instead.
            if (f[8] == u'1') {
                ++ksCompared;
                EXPECT_NEAR(tally.Rows[size_t(tally.LargestDifferenceClass)].Difference, f[7].toDouble(), 1e-12)
                    << where.toStdString();
            }
        }
    }
    // These minimums keep the test from passing on a site where hardly a trial yields a threshold.
    EXPECT_GT(thresholds, 12);
    EXPECT_GT(ksCompared, 6);
}

} // namespace
