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
print(*[repr(float(v)) for v in (b, a, rr, lb, la, lr)])
)"),
                                                       {path, QString::number(formula)});
        ASSERT_TRUE(fit.ok) << fit.failure.toStdString();
        const QStringList values = QString::fromUtf8(fit.output).split(u' ', Qt::SkipEmptyParts);
        ASSERT_EQ(values.size(), 6);
        double numpy[6];
        for (int i = 0; i < 6; ++i)
            numpy[i] = values[i].toDouble();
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

} // namespace ARWFitReaderTests
