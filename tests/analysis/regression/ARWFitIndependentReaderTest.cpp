#include "IndependentReaders.h"
#include "RegressionSite.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

// numpy fits the pairs a run took on random daily series, and the run's
// rounded coefficients agree with it to 7 (coefficients) and 6 (correlation)
// significant digits.
namespace ARWFitReaderTests {

using namespace RegressionSite;

QString Digits(double v)
{
    return QString::number(v, 'g', 17);
}

// One unit of the given significant digit of `scale`.
double Unit(double scale, int digits)
{
    return std::pow(10.0, std::floor(std::log10(std::fabs(scale))) - (digits - 1));
}

// numpy's least squares of x and y, and the formula's coefficients from the
// moments rounded to 7 significant digits as the results are defined:
// prints slope, intercept, r, polyfit's slope and intercept, corrcoef's r.
const QString FitScript = QStringLiteral(R"(
def r(v, digits):
    return float('%.*e' % (digits - 1, v))
mx, my = r(np.mean(x), 7), r(np.mean(y), 7)
vx = r(np.mean(x * x) - np.mean(x) ** 2, 7)
vy = r(np.mean(y * y) - np.mean(y) ** 2, 7)
vxy = r(np.mean(x * y) - np.mean(x) * np.mean(y), 7)
b = r(vxy / vx, 7)
a = r(my - b * mx, 7)
rr = r(abs(vxy / (np.sqrt(vx) * np.sqrt(vy))), 6)
lb, la = np.polyfit(x, y, 1)
lr = abs(np.corrcoef(x, y)[0, 1])
print(len(x), *[repr(float(v)) for v in (b, a, rr, lb, la, lr)])
)");

class ARWFitIndependentReaderTest : public RegressionFixture {};

TEST_F(ARWFitIndependentReaderTest, NumpyAgreesWithTheFitOfTheSampledPairs)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 random(20261221);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Reading> base, target;
    for (int day = 0; day < 400; ++day) {
        const double x = 10 + 40 * unit(random);
        if (unit(random) < 0.7)
            base.push_back({Day(day), x});
        // Readings on some days only, following the base with noise; the fit
        // takes the interpolated base on the days it was not read.
        if (unit(random) < 0.5)
            target.push_back({Day(day), 3.0 + 0.05 * x + unit(random)});
    }
    AddWater(QStringLiteral("W1"), base);
    AddAnchor(QStringLiteral("A1"), target);

    for (int16_t formula : {0, 1}) {
        CDataARW data = Regression(WaterLevelKind, QStringLiteral("W1"), AnchorLoadKind, QStringLiteral("A1"), 399);
        data.FormulaChoice = formula;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::SetBaseTarget(data, run)) << data.CorrelationErrorText().toStdString();
        QString lines;
        int pairs = 0;
        for (size_t i = 0; i < run.ARWSampledX.size(); ++i)
            if (run.ARWSampledX[i] != MissingValue) {
                lines += Digits(run.ARWSampledX[i]) + u' ' + Digits(run.ARWSampledY[i]) + u'\n';
                ++pairs;
            }
        ASSERT_EQ(pairs, data.numbersampling);
        ASSERT_GT(pairs, 100);
        const QString path = dir.filePath(QStringLiteral("pairs%1.txt").arg(formula));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(lines.toUtf8()), lines.toUtf8().size());
        }
        // numpy's least squares, and the formula's coefficients from the
        // moments rounded to 7 significant digits as the results are defined.
        const auto fit = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, numpy as np
x, y = np.loadtxt(sys.argv[1], unpack=True)
if sys.argv[2] == '1':
    y = np.log(np.abs(y))
)") + FitScript,
                                                       {path, QString::number(formula)});
        ASSERT_TRUE(fit.ok) << fit.failure.toStdString();
        const QStringList values = QString::fromUtf8(fit.output).split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(values.size(), 7);
        double numpy[6];
        for (int i = 0; i < 6; ++i)
            numpy[i] = values[i + 1].toDouble();
        const double slope = formula == 0 ? data.CorB : data.corExpB;
        const double intercept = formula == 0 ? data.CorA : data.corExpA;
        const double coefficient = formula == 0 ? data.corr : data.corExpR;
        EXPECT_NEAR(slope, numpy[0], Unit(numpy[0], 7)) << formula;
        EXPECT_NEAR(intercept, numpy[1], Unit(numpy[1], 7)) << formula;
        EXPECT_NEAR(coefficient, numpy[2], Unit(numpy[2], 6)) << formula;
        // The moments give the least-squares line itself, to their rounding.
        EXPECT_NEAR(slope, numpy[3], std::fabs(numpy[3]) * 2e-6) << formula;
        EXPECT_NEAR(coefficient, numpy[5], std::fabs(numpy[5]) * 2e-6) << formula;
    }
}

// numpy pairs each day's stored level with the effective rainfall of the day
// d days before it, from the table computed directly over the gauge's whole
// record, applies the rule and the logarithm itself, and fits: the
// correlation of the recession scan agrees on the count and to 7 and 6
// significant digits.
TEST_F(ARWFitIndependentReaderTest, NumpyAgreesWithTheEffectiveRainCorrelationOfTheWaterLevel)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 random(20261222);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int days = 1096;
    std::vector<Reading> rain, levels;
    double yesterday = 0;
    for (int day = 0; day < days; ++day) {
        const double amount = day == 0 || unit(random) < 0.4 ? std::round(unit(random) * 80) / 2 : 0.0;
        rain.push_back({Day(day), amount});
        // Levels on most days, some of them 0 or below for the rules.
        if (unit(random) < 0.7)
            levels.push_back({Day(day), std::round((-0.5 + 0.02 * (amount + yesterday) + 2 * unit(random)) * 10) / 10});
        yesterday = amount;
    }
    AddWeather(KindRain, QStringLiteral("R1"), 0, rain);
    AddWater(QStringLiteral("W1"), levels);
    QString levelLines;
    for (const Reading& r : levels)
        levelLines += QString::number(int(std::lround(r.date - Day(0)))) + u' ' + Digits(r.value) + u'\n';
    const QString levelPath = dir.filePath(QStringLiteral("levels.txt"));
    {
        QFile file(levelPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(levelLines.toUtf8()), levelLines.toUtf8().size());
    }

    struct Case {
        int16_t rule, formula, type;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 0, 1}, Case{2, 1, 0}}) {
        CDataARW data;
        data.InitData();
        data.AnalyzeSetting = QStringLiteral("R1");
        data.AnalyzeSampling = QStringLiteral("W1");
        data.MaxIndexCheck = WaterLevelKind;
        data.DateSamplingStart = data.DateAnaStart = data.DateAnaEnd = Day(30);
        data.DateSamplingEnd = Day(1000);
        data.JiAlpha = 0.8;
        data.JiDays = 10;
        data.JiDelayDays = 2;
        data.JiPracticalFormulaType = c.type;
        data.WaterSampling = c.rule;
        data.FormulaChoice = c.formula;
        ARWRunContext run;
        ASSERT_TRUE(ARWcalcModule::CalcCorrelationRainToWater(data, run)) << data.CorrelationErrorText().toStdString();

        QString rowLines;
        for (double row : EffectiveRainRows(QStringLiteral("R1"), 0.8, 10, c.type, Day(0), Day(days - 1)))
            rowLines += Digits(row) + u'\n';
        const QString rowPath = dir.filePath(QStringLiteral("rows%1.txt").arg(c.type));
        {
            QFile file(rowPath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(rowLines.toUtf8()), rowLines.toUtf8().size());
        }
        const auto fit = IndependentReaders::RunPython(QStringLiteral(R"(
import sys, numpy as np
rows = np.loadtxt(sys.argv[1])
days, levels = np.loadtxt(sys.argv[2], unpack=True)
n, d, s0, s1, rule, formula = map(int, sys.argv[3:9])
xs, ys = [], []
for day, level in zip(days.astype(int), levels):
    q = day + n - d  # the rain is first read on day 0
    if day < s0 or day > s1 or q < 0 or q >= len(rows):
        continue
    if level <= 0:
        if rule == 0 or (rule == 2 and formula == 1):
            continue
        if rule == 1:
            level = abs(level)
    if formula == 1:
        if level == 0:
            continue
        level = np.log(level)
    xs.append(rows[q])
    ys.append(level)
x, y = np.array(xs), np.array(ys)
)") + FitScript,
                                                       {rowPath, levelPath, QStringLiteral("10"), QStringLiteral("2"),
                                                        QStringLiteral("30"), QStringLiteral("1000"),
                                                        QString::number(c.rule), QString::number(c.formula)});
        ASSERT_TRUE(fit.ok) << fit.failure.toStdString();
        const QStringList values = QString::fromUtf8(fit.output).split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(values.size(), 7);
        EXPECT_EQ(data.numbersampling, values[0].toInt()) << c.rule << ' ' << c.formula;
        ASSERT_GT(data.numbersampling, 400);
        const double slope = c.formula == 0 ? data.CorB : data.corExpB;
        const double intercept = c.formula == 0 ? data.CorA : data.corExpA;
        const double coefficient = c.formula == 0 ? data.corr : data.corExpR;
        const double numpySlope = values[1].toDouble(), numpyIntercept = values[2].toDouble();
        const double numpyR = values[3].toDouble();
        EXPECT_NEAR(slope, numpySlope, Unit(numpySlope, 7)) << c.rule << ' ' << c.formula;
        EXPECT_NEAR(intercept, numpyIntercept, Unit(numpyIntercept, 7)) << c.rule << ' ' << c.formula;
        EXPECT_NEAR(coefficient, numpyR, Unit(numpyR, 6)) << c.rule << ' ' << c.formula;
        EXPECT_NEAR(slope, values[4].toDouble(), std::fabs(values[4].toDouble()) * 2e-6);
    }
}

} // namespace ARWFitReaderTests
