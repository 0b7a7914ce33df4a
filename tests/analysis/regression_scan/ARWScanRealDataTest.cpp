// The condition scan over real regressions of an in-memory site: the
// effective-rain tables it shares, and every pattern's r against scipy.

#include "../regression/RegressionSite.h"
#include "RecordingScanView.h"

#include "analysis/correlation/EffectiveRainCache.h"
#include "analysis/regression/ARWcalcModule.h"
#include "analysis/regression/scan/ARWScanEngine.h"
#include "IndependentReaders.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace scan_real_test {

using namespace RegressionSite;

const QString Rain = QStringLiteral("雨量計A");
const QString Water = QStringLiteral("W-1");
constexpr int Days = 240;

class ARWScanRealDataTest : public RegressionFixture {
protected:
    // Daily rain on most days and a water level every second day that
    // follows it loosely, a few levels at or below 0.
    void AddRandomSeries(unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::vector<double> rain(Days), level(Days, MissingValue);
        double wet = 0;
        for (int i = 0; i < Days; ++i) {
            rain[size_t(i)] = uniform(random) < 0.4 ? std::round(uniform(random) * 600) / 10 : 0.0;
            wet = wet * 0.85 + rain[size_t(i)];
            if (i % 2 == 0)
                level[size_t(i)] = std::round((wet * 0.05 - 1.0 + uniform(random) * 4.0) * 1000) / 1000;
        }
        AddWeather(KindRain, Rain, 0, Daily(rain));
        AddWater(Water, Daily(level));
    }

    static ARWScanState ScanOf(ScanRange alpha, ScanRange days, ScanRange delay)
    {
        ARWScanState state;
        CDataARW& d = state.ScanningCorrelation;
        d = Regression(EffectiveRainKind, Rain, WaterLevelKind, Water, Days - 1);
        d.DateSamplingStart = d.DateAnaStart = Day(60);
        d.AnalyzeSamplingTarget = 2;
        d.FormulaChoice = 2;
        d.WaterSampling = 3;
        state.AlphaRange = alpha;
        state.DaysRange = days;
        state.DelayRange = delay;
        state.WaterDelayRange = {0, 0, 1};
        return state;
    }
};

// Each (α, n) is computed once: the other loops and d reuse its table even
// when more tables than the cache's usual few come round again.
TEST_F(ARWScanRealDataTest, PatternsOfOneAlphaAndNShareOneEffectiveRainTable)
{
    AddRandomSeries(7);
    ARWScanState state = ScanOf({0.5, 0.9, 0.1}, {10, 20, 10}, {0, 2, 1});
    ASSERT_EQ(ARWScanEngine::CountScanPatterns(state), 5 * 2 * 3 * 12);
    RecordingScanView view;
    ARWScanEngine engine(state, view);
    const int64_t before = EffectiveRainCache::ComputeCount();
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    EXPECT_EQ(EffectiveRainCache::ComputeCount() - before, 10);
    EXPECT_EQ(view.label, QStringLiteral("全 360 件の走査完了"));
    EXPECT_NE(state.MaxCorrelationData.CorrelationValue(), MissingValue);
}

// scipy's Pearson r of each pattern's sampled pairs (the logarithm of y for
// the exponential formula) is the r the grid shows, and picks the same best.
TEST_F(ARWScanRealDataTest, EveryPatternsRIsScipysPearsonROfItsPairs)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("scipy")))
        GTEST_SKIP() << "python3-scipy is not installed";
    AddRandomSeries(2024);
    ARWScanState state = ScanOf({0.6, 0.9, 0.15}, {5, 25, 10}, {0, 2, 2});
    RecordingScanView view;
    ARWScanEngine engine(state, view);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile pairs(folder.filePath(QStringLiteral("pairs.txt")));
    ASSERT_TRUE(pairs.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream out(&pairs);
    out.setRealNumberPrecision(17);
    engine.SetRegression([&](CDataARW& working, ARWRunContext& run) {
        const bool ok = ARWcalcModule::SetBaseTarget(working, run);
        out << (ok ? working.FormulaChoice : -1);
        for (size_t i = 0; ok && i < run.ARWSampledX.size(); ++i)
            if (run.ARWSampledX[i] != MissingValue && run.ARWSampledY[i] != MissingValue)
                out << ' ' << run.ARWSampledX[i] << ' ' << run.ARWSampledY[i];
        out << '\n';
        return ok;
    });
    ASSERT_EQ(engine.RunScan(), ARWScanEngine::Outcome::Completed);
    out.flush();
    pairs.close();

    const IndependentReaders::PythonRun scipy = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, math
from scipy.stats import pearsonr
best, bestR = -1, None
for n, line in enumerate(open(sys.argv[1])):
    v = line.split()
    if v[0] == '-1':
        print('-'); continue
    xs = [float(a) for a in v[1::2]]
    ys = [float(b) for b in v[2::2]]
    if v[0] == '1':
        ys = [math.log(abs(y)) for y in ys]
    r = float('%.6g' % abs(pearsonr(xs, ys)[0]))
    print('%.6g' % r)
    if bestR is None or r > bestR:
        best, bestR = n, r
print('best', best)
)"),
                                                                                    {pairs.fileName()});
    ASSERT_TRUE(scipy.ok) << scipy.failure.toStdString();
    const QStringList lines = QString::fromUtf8(scipy.output).split(u'\n', Qt::SkipEmptyParts);
    const size_t total = state.ScanningPatternData.size();
    ASSERT_EQ(size_t(lines.size()), total + 1);
    int64_t compared = 0, exactly = 0, best = -1;
    for (size_t p = 0; p < total; ++p) {
        const double r = state.ScanningPatternData[p].CorrelationValue();
        if (lines[qsizetype(p)] == QStringLiteral("-")) {
            EXPECT_EQ(r, MissingValue) << p;
            continue;
        }
        ASSERT_NE(r, MissingValue) << p;
        // The regression keeps its moments to 7 significant digits, so its r
        // may stand one unit off in the sixth.
        const double exact = lines[qsizetype(p)].toDouble();
        const double unit = std::pow(10.0, std::floor(std::log10(exact)) - 5);
        EXPECT_LE(std::fabs(r - exact), unit * 1.0001) << "pattern " << p + 1 << ": " << r << " " << exact;
        exactly += QString::number(r, 'g', 6) == lines[qsizetype(p)] ? 1 : 0;
        ++compared;
        if (state.ScanningPatternData[p] == state.MaxCorrelationData && best < 0)
            best = int64_t(p);
    }
    EXPECT_GT(compared, int64_t(total / 2));
    EXPECT_GE(exactly * 10, compared * 9) << exactly << " of " << compared;
    EXPECT_EQ(QStringLiteral("best %1").arg(best), lines.back());
}

} // namespace scan_real_test
