#include "CollapseNumpyGauges.h"

#include "IndependentReaders.h"

#include "analysis/collapse/CCollapseEstimateCalculator.h"
#include "analysis/collapse/CollapsePrediction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

// numpy repeats the pick, the tertiary trials and the inverse-velocity lines
// of random accelerating extensometers from their raw readings.
namespace {

using namespace CollapseNumpy;

::testing::AssertionResult CloseToNumpy(double ours, double theirs, double relative, double absolute = 0)
{
    // The wider of the two tolerances counts. With 1E-9 relative and 1E-6 absolute, the absolute
    // one governs below 1000. A NaN fails the comparison and so is reported.
    if (std::fabs(ours - theirs) <= std::max(relative * std::fabs(theirs), absolute))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << FullDigits(ours).toStdString() << " vs numpy "
                                         << FullDigits(theirs).toStdString();
}

TEST_F(CollapseSiteTest, NumpyAgreesOnTheTrialsAndTheInverseVelocityLines)
{
    if (!IndependentReaders::HasPythonModule(QStringLiteral("numpy")))
        GTEST_SKIP() << "python3-numpy is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // AddExpand is passed in so that the site holds exactly the readings the script gets, written
    // with 17 digits so that each double survives the text.
    const NumpyGauges numpy = RunNumpyOnRandomGauges(40, dir.filePath(QStringLiteral("gauges.txt")), AddExpand);
    ASSERT_TRUE(numpy.run.ok) << numpy.run.failure.toStdString();
    const std::vector<RandomGauge>& gauges = numpy.gauges;
    const QStringList& lines = numpy.lines;

    int adoptions = 0;
    for (size_t s = 0; s < gauges.size(); ++s) {
        const QString name = QStringLiteral("E%1").arg(s);
        // The words are "tertiary", the best trial, then correlation, a and b for each trial:
        // trial 2 stands at words 8, 9 and 10, and 40 trials make 122 words.
        const QStringList tertiary = lines[qsizetype(2 * s)].split(u' ');
        CCollapseEstimateCalculator calc;
        calc.SetDataType(5);
        calc.SetDataName(name);
        calc.SetBeginCreepDataTime(gauges[s].creepStart);
        calc.SetCalcIntervalDateTime(gauges[s].interval);
        calc.SetMaxCalcCount(NumpyTrials);
        ASSERT_TRUE(calc.CalcCollapseTime()) << name.toStdString();
        ASSERT_EQ(tertiary.size(), 2 + 3 * NumpyTrials);
        // Both sides count trials from 0. The script replaces its best only on a greater
        // correlation, so the earliest of equals wins.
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
        // These are compared exactly, because the calculator must report the best trial's own
        // numbers, not a second fit.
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
        // Two words precede the windows: "inverse" and the adopted index. There is one window for
        // each three successive picked readings.
        ASSERT_EQ(out.Series[1].size() + 2, size_t(inverse.size())) << name.toStdString();
        EXPECT_EQ(out.AnswerTimeIndex, inverse[1].toInt()) << name.toStdString();
        // An adopted index is at least 1 and a refusal is -1, so this counts the gauges with an
        // answer.
        adoptions += out.AnswerTimeIndex > 0;
        for (size_t i = 0; i < out.Series[1].size(); ++i) {
            const CElementScatter& p = out.Series[1][i];
            if (inverse[qsizetype(i + 2)] == u"none") {
                EXPECT_EQ(p.DataX, NoDate) << name.toStdString() << " triple " << i;
                continue;
            }
            // Our x0 is read back from a day number, good to about 1E-8 minute.
            const double x0 = (p.DataX - p.PlotDate) * 1440;
            // Doubles near day 45000 are about 7E-12 day apart, which is 1E-8 minute. For an x0 of
            // 5 minutes the relative limit would be 5E-9, finer than that, hence the absolute
            // allowance.
            EXPECT_TRUE(CloseToNumpy(x0, inverse[qsizetype(i + 2)].toDouble(), 1E-9, 1E-6))
                << name.toStdString() << " triple " << i;
        }
    }
    // The random series must exercise the adoption, not only the refusals.
    EXPECT_GT(adoptions, 10);
}

} // namespace
