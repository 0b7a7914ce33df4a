#pragma once

// Random accelerating extensometers and the numpy script that repeats, from
// their raw readings, the pick, the tertiary trials and the inverse-velocity
// lines of the prediction.

#include "CollapseSite.h"
#include "IndependentReaders.h"

#include "common/Values.h"

#include <QFile>
#include <QString>

#include <cmath>
#include <random>
#include <vector>

namespace CollapseNumpy {

inline QString FullDigits(double v)
{
    return QString::number(v, 'g', 17);
}

struct RandomGauge {
    std::vector<CollapseReading> readings;
    double creepStart = 0;
    double interval = 0;
};

// Readings about ten minutes apart that accelerate towards a failure a few
// steps after the last, with noise, a few missing values and a creep start
// somewhere in the first half.
inline RandomGauge MakeGauge(std::mt19937& random)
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

inline constexpr int NumpyTrials = 40;

inline const char* const NumpyScript = R"(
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

struct NumpyGauges {
    std::vector<RandomGauge> gauges;
    IndependentReaders::PythonRun run;
    // Two a gauge: "tertiary", the best trial and each trial's correlation and
    // line; "inverse", the adopted window and each window's x0 in minutes from
    // its first reading, or "none".
    QStringList lines;
};

// `count` random gauges of the tests' one seed, each handed to `add` with its
// name "E<s>" so that the site holds it, and the script run on their creep
// starts, intervals and readings, written to `path` one line a gauge; not ok
// unless it printed two lines a gauge.
template <class Add>
NumpyGauges RunNumpyOnRandomGauges(int count, const QString& path, Add add)
{
    NumpyGauges numpy;
    std::mt19937 random(20261221);
    QString text;
    for (int s = 0; s < count; ++s) {
        const RandomGauge& g = numpy.gauges.emplace_back(MakeGauge(random));
        add(QStringLiteral("E%1").arg(s), g.readings);
        text += FullDigits(g.creepStart) + u' ' + FullDigits(g.interval);
        for (const CollapseReading& r : g.readings)
            text += u' ' + FullDigits(r.date) + u':' + FullDigits(r.value);
        text += u'\n';
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        numpy.run.failure = QStringLiteral("cannot write ") + path;
        return numpy;
    }
    file.close();
    numpy.run = IndependentReaders::RunPython(QString::fromUtf8(NumpyScript), {path, QString::number(NumpyTrials)});
    numpy.lines = QString::fromUtf8(numpy.run.output).split(u'\n', Qt::SkipEmptyParts);
    if (numpy.run.ok && numpy.lines.size() != 2 * count) {
        numpy.run.ok = false;
        numpy.run.failure = QStringLiteral("numpy printed %1 lines for %2 gauges").arg(numpy.lines.size()).arg(count);
    }
    return numpy;
}

// numpy's failure times of gauge `s` by the inverse velocity: each window's
// first picked reading plus its x0 minutes, in window order.
inline std::vector<double> InverseVelocityTimes(const NumpyGauges& numpy, size_t s)
{
    std::vector<double> picked;
    for (const CollapseReading& r : numpy.gauges[s].readings)
        if (r.date >= numpy.gauges[s].creepStart)
            picked.push_back(r.date);
    const QStringList inverse = numpy.lines[qsizetype(2 * s + 1)].split(u' ', Qt::SkipEmptyParts);
    std::vector<double> times;
    for (qsizetype i = 2; i < inverse.size(); ++i)
        if (inverse[i] != u"none")
            times.push_back(picked[size_t(i - 2)] + inverse[i].toDouble() / 1440);
    return times;
}

} // namespace CollapseNumpy
