#include "CollapseSite.h"

#include "IndependentReaders.h"

#include "analysis/collapse/CCollapseEstimateCalculator.h"
#include "analysis/collapse/CollapsePrediction.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// numpy repeats the pick, the tertiary trials and the inverse-velocity lines
// of random accelerating extensometers from their raw readings.
namespace {

QString FullDigits(double v)
{
    return QString::number(v, 'g', 17);
}

::testing::AssertionResult CloseToNumpy(double ours, double theirs, double relative, double absolute = 0)
{
    if (std::fabs(ours - theirs) <= std::max(relative * std::fabs(theirs), absolute))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FullDigits(ours).toStdString() << " vs numpy "
                                         << FullDigits(theirs).toStdString();
}

struct RandomGauge {
    std::vector<CollapseReading> readings;
    double creepStart = 0;
    double interval = 0;
};

// Readings about ten minutes apart that accelerate towards a failure a few
// steps after the last, with noise, a few missing values and a creep start
// somewhere in the first half.
RandomGauge MakeGauge(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int n = std::uniform_int_distribution<int>(6, 120)(random);
    const double step = 10.0 / 1440.0;
    const double scale = 0.5 + 5 * unit(random);
    RandomGauge gauge;
    double t = 45000.0 + unit(random);
    for (int j = 0; j < n; ++j) {
        t += step * (0.5 + unit(random));
        gauge.readings.push_back({t, 0.0});
    }
    const double failure = t + step * (1 + 3 * unit(random));
    for (CollapseReading& r : gauge.readings)
        r.value = unit(random) < 0.05 ? MissingValue : 50.0 - scale * std::log(failure - r.date) + 0.02 * unit(random);
    const size_t start = size_t(std::uniform_int_distribution<int>(0, n / 2)(random));
    gauge.readings[start].value = 50.0 - scale * std::log(failure - gauge.readings[start].date);
    gauge.creepStart = gauge.readings[start].date;
    gauge.interval = step * (0.2 + unit(random));
    return gauge;
}

constexpr int NumpyTrials = 40;

const char* const NumpyScript = R"(
import sys, numpy as np
M = -1e308
trials = int(sys.argv[2])
for line in open(sys.argv[1]).read().split('\n'):
    if not line:
        continue
    cells = line.split()
    start, delta = float(cells[0]), float(cells[1])
    raw = [(float(d), float(v)) for d, v in (c.split(':') for c in cells[2:])]
    sv = next((v for d, v in raw if d == start and v != M), 0.0)
    picked = [(d, M if v == M else v - sv) for d, v in raw if d >= start]
    valued = [(d, u) for d, u in picked if u != M]
    t = np.array([d for d, u in valued]); u = np.array([u for d, u in valued])
    out = []
    best, best_k = None, 0
    for k in range(trials):
        tr = t[-1] + float(k + 1) * delta
        y = np.log(tr - t)
        r = abs(np.corrcoef(u, y)[0, 1]); b, a = np.polyfit(u, y, 1)
        out.append('%r %r %r' % (float(r), float(a), float(b)))
        if best is None or r > best:
            best, best_k = r, k
    print('tertiary', best_k, ' '.join(out))
    triples, adopted = [], -1
    for i in range(2, len(picked)):
        (t1, u1), (t2, u2), (t3, u3) = picked[i - 2], picked[i - 1], picked[i]
        def inverse(span, a, b):
            return None if a == M or b == M or not abs(b - a) > 1e-8 else span / (b - a) * 1440
        w1, w2 = inverse(t2 - t1, u1, u2), inverse(t3 - t2, u2, u3)
        if w1 is None or w2 is None or not abs(w1 - w2) > 1e-8 * 1440:
            triples.append('none')
            continue
        m = np.array([(t2 - t1) / 2 * 1440, ((t2 - t1) + (t3 - t1)) / 2 * 1440])
        b, a = np.polyfit(m, np.array([w1, w2]), 1)
        x0 = -a / b
        if t1 + x0 / 1440 > t3 + 1e-8 and x0 / 1440 > 1e-8:
            adopted = i - 1
        triples.append(repr(float(x0)))
    print('inverse', adopted, ' '.join(triples))
)";

TEST_F(CollapseSiteTest, NumpyAgreesOnTheTrialsAndTheInverseVelocityLines)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    std::mt19937 random(20261221);
    std::vector<RandomGauge> gauges;
    QString text;
    for (int s = 0; s < 40; ++s) {
        gauges.push_back(MakeGauge(random));
        const RandomGauge& g = gauges.back();
        text += FullDigits(g.creepStart) + u' ' + FullDigits(g.interval);
        for (const CollapseReading& r : g.readings)
            text += u' ' + FullDigits(r.date) + u':' + FullDigits(r.value);
        text += u'\n';
        AddExpand(QStringLiteral("E%1").arg(s), g.readings);
    }
    const QString path = dir.filePath(QStringLiteral("gauges.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    const auto run =
        IndependentReaders::RunPython(QString::fromUtf8(NumpyScript), {path, QString::number(NumpyTrials)});
    ASSERT_TRUE(run.ok) << run.failure.toStdString();
    const QStringList lines = QString::fromUtf8(run.output).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), qsizetype(2 * gauges.size()));

    int adoptions = 0;
    for (size_t s = 0; s < gauges.size(); ++s) {
        const QString name = QStringLiteral("E%1").arg(s);
        const QStringList tertiary = lines[qsizetype(2 * s)].split(u' ');
        CCollapseEstimateCalculator calc;
        calc.SetDataType(5);
        calc.SetDataName(name);
        calc.SetBeginCreepDataTime(gauges[s].creepStart);
        calc.SetCalcIntervalDateTime(gauges[s].interval);
        calc.SetMaxCalcCount(NumpyTrials);
        ASSERT_TRUE(calc.CalcCollapseTime()) << name.toStdString();
        ASSERT_EQ(tertiary.size(), 2 + 3 * NumpyTrials);
        EXPECT_EQ(calc.IndexAtMaxR(), tertiary[1].toInt()) << name.toStdString();
        ASSERT_EQ(calc.ResultCount(), NumpyTrials);
        for (int k = 0; k < NumpyTrials; ++k) {
            const CollapseTrialResult trial = calc.TrialResult(k);
            EXPECT_TRUE(CloseToNumpy(trial.Corr, tertiary[2 + 3 * k].toDouble(), 1E-9))
                << name.toStdString() << ' ' << k;
            EXPECT_TRUE(CloseToNumpy(trial.LineA, tertiary[3 + 3 * k].toDouble(), 1E-9))
                << name.toStdString() << ' ' << k;
            EXPECT_TRUE(CloseToNumpy(trial.LineB, tertiary[4 + 3 * k].toDouble(), 1E-9))
                << name.toStdString() << ' ' << k;
        }
        const int best = calc.IndexAtMaxR();
        EXPECT_EQ(calc.CoefLineA(), calc.TrialResult(best).LineA);
        EXPECT_EQ(calc.CoefLineB(), calc.TrialResult(best).LineB);
        EXPECT_EQ(calc.Coefficient(), calc.corr(best));

        CollapseInputs in;
        in.CalcType = 2;
        in.DataType = 5;
        in.fileName = name;
        in.CalcStartTime = gauges[s].creepStart;
        const CollapseOutcome out = CollapsePrediction::Run(in);
        ASSERT_TRUE(out.Ok) << name.toStdString();
        const QStringList inverse = lines[qsizetype(2 * s + 1)].split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(out.Series[1].size() + 2, size_t(inverse.size())) << name.toStdString();
        EXPECT_EQ(out.AnswerTimeIndex, inverse[1].toInt()) << name.toStdString();
        adoptions += out.AnswerTimeIndex > 0;
        for (size_t i = 0; i < out.Series[1].size(); ++i) {
            const CElementScatter& p = out.Series[1][i];
            if (inverse[qsizetype(i + 2)] == u"none") {
                EXPECT_EQ(p.DataX, NoDate) << name.toStdString() << " triple " << i;
                continue;
            }
            // Our x0 is read back from a day number, good to about 1E-8 minute.
            const double x0 = (p.DataX - p.PlotDate) * 1440;
            EXPECT_TRUE(CloseToNumpy(x0, inverse[qsizetype(i + 2)].toDouble(), 1E-9, 1E-6))
                << name.toStdString() << " triple " << i;
        }
    }
    // The random series must exercise the adoption, not only the refusals.
    EXPECT_GT(adoptions, 10);
}

} // namespace
