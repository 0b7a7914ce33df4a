// numpy recomputes a marked scatter figure's pairs and automatic scales from
// the raw readings of its two gauges, with the rules of the tick interval and
// of the snapping of the scale ends written again in Python.
#include "../correlation/SamplingSite.h"
#include "IndependentReaders.h"

#include "analysis/scatter/CFigScatter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace SamplingSite;

// Seventeen significant digits bring a double back unchanged, so the script works on the same
// numbers as the figure and the dates can be compared exactly.
QString Digits(double v)
{
    return QString::number(v, 'g', 17);
}

class CFigScatterIndependentReaderTest : public Fixture {};

// Each round feeds the same readings to the figure and, through a text file, to the script. The
// pairs are compared first, then the five scale values of each axis.
TEST_F(CFigScatterIndependentReaderTest, NumpyAgreesOnThePairsAndTheAutomaticScales)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A fixed seed lets a failing round be run again with the same sequence of random numbers.
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> day(0, 149);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double first = At(2023, 4, 1);

    // Several rounds of other readings and heights, so that the scales fall
    // on either side of zero and on every kind of interval.
    for (int round = 0; round < 6; ++round) {
        // Gauges of the previous round have the same names and must be gone before new ones are
        // added.
        ClearTables();
        QString lines;
        // With the spread below, the levels run over -40 to -37, 0 to 30, 250 to 550, -40 to 2960,
        // 0 to 3 and 250 to 280. That covers scales below zero, across it and above it.
        const double offset = round % 3 == 0 ? -40.0 : round % 3 == 1 ? 0.0 : 250.0;
        const double spread = std::pow(10.0, round % 4 - 1);
        std::vector<Reading> levels;
        for (int i = 0; i < 900; ++i) {
            // About six readings fall on a day, at whole seconds and in no order, so the daily
            // grouping cannot lean on sorted input.
            const double date = first + day(random) + std::floor(unit(random) * 86400.0) / 86400.0;
            // About one reading in fifty is missing. It must be left out of the daily mean and not
            // counted as a value.
            const double value = unit(random) < 0.02 ? MissingValue : offset + unit(random) * 30.0 * spread;
            levels.push_back({date, value});
        }
        std::vector<Reading> rain;
        for (int d = 0; d < 150; ++d)
            if (unit(random) < 0.8)
                rain.push_back({first + d, std::floor(unit(random) * 1200.0) / 10.0});
        // A missing value is written as "m", which the script skips, so the number that stands for
        // it never enters the calculation there.
        for (const Reading& r : levels)
            lines += QStringLiteral("w %1 %2\n").arg(Digits(r.date), r.value == MissingValue ? QStringLiteral("m")
                                                                                              : Digits(r.value));
        for (const Reading& r : rain)
            lines += QStringLiteral("r %1 %2\n").arg(Digits(r.date), Digits(r.value));
        AddWater(QStringLiteral("W"), levels).InputInterval = 1;
        AddWeather(KindRain, QStringLiteral("R"), 0, rain);

        CFigScatter figure;
        // Heights from 60 to 260 mm vary the pitch for similar ranges. In the script a range of 30
        // over 60 mm gives t = 100000 and first a pitch of 20; 30 / 20 is below 2, so the smaller
        // 10 is taken.
        figure.SetHeight(60.0 + 40.0 * round);
        figure.ScatAxis(0) = Series(KindWater, QStringLiteral("W"), 1);
        figure.ScatAxis(1) = Series(KindRain, QStringLiteral("R"), 0);
        figure.isDateNoLimit = FileTrue;
        figure.bRecalcNeed = FileTrue;
        figure.Recalculate();
        ASSERT_EQ(figure.bRecalcNeed, FileFalse);

        const QString path = dir.filePath(QStringLiteral("readings%1.txt").arg(round));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(lines.toUtf8()), lines.toUtf8().size());
        // Closing writes out what is still buffered, which must happen before the script opens the
        // file.
        file.close();

        // The pairs, one line each, then per axis: pitch, sub-pitch, min, max, middle.
        const auto run = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, math, numpy as np
height = float(sys.argv[2])
rows = [line.split() for line in open(sys.argv[1]) if line.strip()]
def daily(tag):
    picked = [(float(d), float(v)) for t, d, v in rows if t == tag and v != 'm']
    days, which = np.unique(np.floor([d for d, _ in picked]), return_inverse=True)
    values = np.array([v for _, v in picked])
    return days, np.bincount(which, weights=values) / np.bincount(which)
wd, wm = daily('w')
rd, rm = daily('r')
days, wi, ri = np.intersect1d(wd, rd, return_indices=True)
for d, x, y in zip(days, wm[wi], rm[ri]):
    print(repr(float(d)), repr(float(x)), repr(float(y)))
def nice(rng, length, minimum):
    t = rng * 10000 / (length / 20)
    text = repr(float(t))
    k = (text.index('.') if '.' in text else len(text)) - 1
    p = 10.0 ** k
    h = t / p
    if h <= 3: c, smaller = 2 * p, p
    elif h <= 7: c, smaller = 5 * p, 2 * p
    else: c, smaller = 10 * p, 5 * p
    if rng / (c / 10000) < 2: c = smaller
    return max(c / 10000, minimum)
def snap(value, up, interval):
    if interval <= 0: return value
    v, i = value * 10000, interval * 10000
    q = v / i
    if up: n = math.trunc(q) + (1 if value >= 0 else 0)
    else: n = math.floor(q) - (1 if value >= 0 else 0)
    return i * n / 10000
def multiple(value, step):
    q = abs(value) / step
    f = q - math.floor(q)
    return f > 1 - 0.00001 or f < 0.00001
for values in (wm[wi], rm[ri]):
    lo, hi = float(np.min(values)), float(np.max(values))
    pitch = nice(hi - lo, height, 0.01)
    sub = pitch / 5 if pitch >= 0.05 else 0
    top = min(snap(hi, True, pitch), 99999.99)
    bottom = max(snap(lo, False, pitch), -99999.99)
    if bottom > 0 or top < 0:
        c = (top + bottom) / 2
        middle = c if multiple(c, pitch) else snap(c, True, pitch)
    else:
        middle = 0
    print('scale', repr(pitch), repr(sub), repr(bottom), repr(top), repr(middle))
)"),
                                                       {path, Digits(figure.Height())});
        ASSERT_TRUE(run.ok) << run.failure.toStdString();
        QStringList out = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
        // One line for each pair and one scale line for each axis; a pair too many or too few on
        // either side stops here, before the lines are indexed.
        ASSERT_EQ(out.size(), qsizetype(figure.samplingArray.size()) + 2) << round;
        // Keeps the comparison from passing on a handful of pairs: about 120 of the 150 days
        // should have both gauges.
        ASSERT_GT(figure.samplingArray.size(), 80u);
        for (size_t i = 0; i < figure.samplingArray.size(); ++i) {
            const QStringList cells = out[qsizetype(i)].split(u' ');
            const CElementScatter& p = figure.samplingArray[i];
            EXPECT_EQ(p.PlotDate, cells[0].toDouble()) << round << " " << i;
            // The two means may be summed differently, so the last digits can differ. The fixed
            // part of the tolerance serves values at or near zero.
            EXPECT_NEAR(p.DataX, cells[1].toDouble(), 1E-12 * std::fabs(cells[1].toDouble()) + 1E-12) << i;
            EXPECT_NEAR(p.DataY, cells[2].toDouble(), 1E-12 * std::fabs(cells[2].toDouble()) + 1E-12) << i;
        }
        for (int16_t axis = 0; axis < 2; ++axis) {
            // The X scale is on the last line but one, the Y scale on the last. The word "scale"
            // comes first, hence six cells and the offset of 1 below.
            const QStringList cells = out[out.size() - 2 + axis].split(u' ');
            ASSERT_EQ(cells.size(), 6);
            const CDataScatter& s = figure.ScatAxis(axis);
            // The order must match the script's print. Its ends lie beyond the data: with a pitch
            // of 10 a lowest mean of 12 snaps to 0 and a highest of 12 to 20.
            const double expected[] = {s.DataPitch, s.DataSubPitch, s.DataMin, s.DataMax, s.DataMiddle};
            for (int v = 0; v < 5; ++v) {
                const double numpy = cells[v + 1].toDouble();
                EXPECT_NEAR(expected[v], numpy, 1E-9 * (std::fabs(numpy) + 1)) << "round " << round << " axis "
                                                                                  << axis << " value " << v;
            }
        }
    }
}

} // namespace
