#include "CollapseSite.h"
#include "ExactSum.h"

#include "analysis/collapse/CCollapseEstimateCalculator.h"
#include "analysis/collapse/CollapseFault.h"
#include "analysis/collapse/CollapseEstimateModule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CalculatorTest : public CollapseSiteTest {
protected:
    static CCollapseEstimateCalculator Calculator(int16_t kind, const QString& name, double creepStart, double interval,
                                                  int16_t trials)
    {
        CCollapseEstimateCalculator calc;
        calc.SetDataType(kind);
        calc.SetDataName(name);
        calc.SetBeginCreepDataTime(creepStart);
        calc.SetCalcIntervalDateTime(interval);
        calc.SetMaxCalcCount(trials);
        return calc;
    }

    // Readings every minute for an hour on a creep that fails `lead` days after
    // the last one.
    static std::vector<CollapseReading> MinuteReadings(double lead)
    {
        std::vector<CollapseReading> readings;
        const double failure = Base + 60 * Minute + lead;
        for (int i = 0; i <= 60; ++i) {
            const double t = Base + i * Minute;
            readings.push_back({t, 5.0 * (std::log(failure - Base) - std::log(failure - t))});
        }
        return readings;
    }
};

TEST_F(CalculatorTest, ScansTheCandidatesAndAdoptsTheLargestCorrelation)
{
    AddExpand("E1", {{Base, 0.0}, {Base + 1, 1.0}, {Base + 2, 3.0}});
    CCollapseEstimateCalculator calc = Calculator(5, "E1", Base, 1.0, 3);
    ASSERT_TRUE(calc.CalcCollapseTime());

    ASSERT_EQ(calc.ResultCount(), 3);
    const double expected[] = {0.99920, 0.99574, 0.99313};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(calc.Tr(k), Base + 3 + k);
        EXPECT_NEAR(calc.corr(k), expected[k], 5E-6) << k;
        const std::vector<double> logs = calc.Ln(k);
        ASSERT_EQ(logs.size(), 3u);
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(logs[size_t(j)], std::log(3.0 + k - j), 1E-9) << k << ' ' << j;
    }
    EXPECT_DOUBLE_EQ(calc.EstimateDateTime(), Base + 3);
    EXPECT_NEAR(calc.Coefficient(), 0.99920, 5E-6);
    EXPECT_NEAR(calc.CoefLineA(), 1.08179, 5E-6);
    EXPECT_NEAR(calc.CoefLineB(), -0.36340, 5E-6);
    EXPECT_EQ(calc.IndexAtMaxR(), 0);
    EXPECT_EQ(calc.AnswerIndex(), 0.0);
    EXPECT_EQ(calc.SurveyDataCount2(), 3);
    EXPECT_EQ(calc.SurveyValue2(2), 3.0);
    // Outside the lists the getters answer the markers.
    EXPECT_EQ(calc.Tr(3), NoDate);
    EXPECT_EQ(calc.corr(-1), MissingValue);
    EXPECT_TRUE(calc.Ln(3).empty());
    EXPECT_EQ(calc.SurveyValue(7), MissingValue);
}

TEST_F(CalculatorTest, OneOrTwoReadingsGiveTheFirstCandidateWithoutALine)
{
    for (int count : {1, 2}) {
        ClearInstrumentTables();
        OpenGenba = GenbaRecord{};
        std::vector<CollapseReading> readings;
        for (int i = 0; i < count; ++i)
            readings.push_back({Base + i, double(i)});
        AddExpand("E1", readings);
        CCollapseEstimateCalculator calc = Calculator(5, "E1", NoDate, 0.5, 4);
        ASSERT_TRUE(calc.CalcCollapseTime()) << count;
        EXPECT_EQ(calc.ResultCount(), 4);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(calc.corr(k), MissingValue);
        EXPECT_DOUBLE_EQ(calc.EstimateDateTime(), Base + count - 1 + 0.5);
        EXPECT_EQ(calc.Coefficient(), MissingValue);
        EXPECT_EQ(calc.CoefLineA(), 0.0);
        EXPECT_EQ(calc.CoefLineB(), 0.0);
        EXPECT_EQ(calc.IndexAtMaxR(), 0);
    }
}

TEST_F(CalculatorTest, ExtensometerReadingsAreTakenFromTheReadingAtTheCreepStart)
{
    AddExpand("E1", {{Base, 3.0}, {Base + 1, 12.5}, {Base + 2, 14.0}, {Base + 3, MissingValue}});
    AddExpand("E2", {{Base, 3.0}, {Base + 1, MissingValue}, {Base + 2, 14.0}});

    CCollapseEstimateCalculator calc = Calculator(5, "E1", Base + 1, 1.0, 3);
    ASSERT_TRUE(calc.GetPickData());
    EXPECT_EQ(calc.StandardValue(), 12.5);
    ASSERT_EQ(calc.datacount(), 3);
    EXPECT_EQ(calc.SurveyData(0), Base + 1);
    EXPECT_EQ(calc.SurveyValue(0), 0.0);
    EXPECT_EQ(calc.SurveyValue(1), 1.5);
    EXPECT_EQ(calc.SurveyValue(2), MissingValue);

    CCollapseEstimateCalculator raw = Calculator(5, "E2", Base + 1, 1.0, 3);
    ASSERT_TRUE(raw.GetPickData());
    EXPECT_EQ(raw.StandardValue(), 0.0);
    ASSERT_EQ(raw.datacount(), 2);
    EXPECT_EQ(raw.SurveyValue(0), MissingValue);
    EXPECT_EQ(raw.SurveyValue(1), 14.0);

    // No reading carries the undated creep start, so nothing is subtracted.
    CCollapseEstimateCalculator all = Calculator(5, "E1", NoDate, 1.0, 3);
    ASSERT_TRUE(all.GetPickData());
    EXPECT_EQ(all.StandardValue(), 0.0);
    EXPECT_EQ(all.datacount(), 4);
}

TEST_F(CalculatorTest, OtherSeriesValuesAreScaledByTheCoefficient)
{
    AddOther("O1", 2.0, {{Base, 1.5}, {Base + 1, MissingValue}});
    CCollapseEstimateCalculator calc = Calculator(6, "O1", Base, 1.0, 3);
    ASSERT_TRUE(calc.GetPickData());
    ASSERT_EQ(calc.datacount(), 2);
    EXPECT_EQ(calc.SurveyValue(0), 3.0);
    EXPECT_EQ(calc.SurveyValue(1), MissingValue);
    EXPECT_EQ(calc.StandardValue(), 0.0);

    ASSERT_TRUE(calc.CalcCollapseTime());
    ASSERT_EQ(calc.SurveyDataCount2(), 1);
    EXPECT_EQ(calc.SurveyValue2(0), 3.0);
}

TEST_F(CalculatorTest, PicksThatFindNothingRunNoScan)
{
    AddExpand("E1", {{Base, 0.0}, {Base + 1, 1.0}, {Base + 2, 3.0}});
    ExpandGaugeRecord& empty = AddExpand("E0", {});
    empty.PointCount = 5; // a count the points do not hold is not trusted

    CCollapseEstimateCalculator calc = Calculator(5, "E1", Base, 1.0, 3);
    ASSERT_TRUE(calc.CalcCollapseTime());
    calc.SetBeginCreepDataTime(Base + 10);
    EXPECT_FALSE(calc.CalcCollapseTime());
    EXPECT_FALSE(calc.GetPickData());
    // The earlier results stay.
    EXPECT_EQ(calc.datacount(), 3);
    EXPECT_DOUBLE_EQ(calc.EstimateDateTime(), Base + 3);

    for (const char* name : {"E0", "missing"}) {
        CCollapseEstimateCalculator none = Calculator(5, name, NoDate, 1.0, 3);
        EXPECT_FALSE(none.CalcCollapseTime()) << name;
        EXPECT_FALSE(none.GetPickDataFull()) << name;
        EXPECT_EQ(none.datacount(), 0) << name;
    }
}

TEST_F(CalculatorTest, TheFullPickCopiesBlankRowsAndRawValues)
{
    AddExpand("E1", {{Base, 4.0}, {NoDate, MissingValue}, {Base + 1, 5.0}});
    AddOther("O1", 10.0, {{NoDate, MissingValue}, {Base, 0.25}});

    CCollapseEstimateCalculator calc = Calculator(5, "E1", Base, 1.0, 3);
    ASSERT_TRUE(calc.GetPickDataFull());
    ASSERT_EQ(calc.datacount(), 3);
    EXPECT_EQ(calc.SurveyData(1), NoDate);
    EXPECT_EQ(calc.SurveyValue(1), MissingValue);
    EXPECT_EQ(calc.SurveyValue(2), 5.0);

    CCollapseEstimateCalculator other = Calculator(6, "O1", Base, 1.0, 3);
    ASSERT_TRUE(other.GetPickDataFull());
    ASSERT_EQ(other.datacount(), 2);
    EXPECT_EQ(other.SurveyValue(0), MissingValue);
    EXPECT_EQ(other.SurveyValue(1), 2.5);
}

// With an interval of a day, candidates some thousand days out leave logarithms
// that lie close together far from 0: their spread is in the last digits of the
// logarithms themselves, and summed raw it would be left to rounding. Every trial
// keeps its line, the correlations fall smoothly from trial 0, and however many
// trials run, trial 0 is adopted with the same line. On a failure one day after
// the last reading trial 0 is the creep's own line; three minutes after it, the
// nearest candidate.
TEST_F(CalculatorTest, FarCandidatesKeepTheirLinesAndTheFirstIsAdoptedForAnyCount)
{
    struct Creep {
        double lead;
        double coefficient;
    };
    for (const Creep creep : {Creep{1.0, 1.0}, Creep{3 * Minute, 0.940141}}) {
        SCOPED_TRACE(creep.lead);
        ClearInstrumentTables();
        OpenGenba = GenbaRecord{};
        AddExpand("E1", MinuteReadings(creep.lead));
        const double last = Base + 60 * Minute;
        double lineA = 0;
        double lineB = 0;
        for (const int16_t trials : {int16_t(2000), int16_t(5000), int16_t(9999)}) {
            SCOPED_TRACE(trials);
            CCollapseEstimateCalculator calc = Calculator(5, "E1", Base, 1.0, trials);
            ASSERT_NO_THROW(ASSERT_TRUE(calc.CalcCollapseTime()));
            ASSERT_EQ(calc.ResultCount(), trials);
            EXPECT_EQ(calc.IndexAtMaxR(), 0);
            EXPECT_DOUBLE_EQ(calc.EstimateDateTime(), last + 1.0);
            EXPECT_NEAR(calc.Coefficient(), creep.coefficient, 5E-7);
            if (trials == 2000) {
                lineA = calc.CoefLineA();
                lineB = calc.CoefLineB();
            }
            EXPECT_EQ(calc.CoefLineA(), lineA);
            EXPECT_EQ(calc.CoefLineB(), lineB);
            const double first = calc.corr(0);
            const double farthest = calc.corr(trials - 1);
            // The first trial that leaves the fall, beyond the rounding of the
            // logarithms themselves; -1 for none.
            int32_t wandering = -1;
            for (int32_t k = 1; k < trials && wandering < 0; ++k)
                if (!(calc.corr(k) < first && calc.corr(k) >= farthest - 1E-9))
                    wandering = k;
            EXPECT_EQ(wandering, -1) << calc.corr(wandering) << " from " << first << " to " << farthest;
            // The last trial: its line, fitted again as the scan fitted it.
            const CollapseTrialResult lastTrial = calc.TrialResult(trials - 1);
            EXPECT_EQ(lastTrial.Done, 1);
            EXPECT_EQ(lastTrial.Corr, farthest);
            EXPECT_NE(lastTrial.LineB, 0.0);
            EXPECT_DOUBLE_EQ(calc.Tr(trials - 1), last + trials);
        }
    }

    // Readings whose times lie within rounding of each other, seen from the
    // candidates, leave logarithms a unit of their last place apart: no line
    // for any trial, and the scan still ends with trial 0.
    ClearInstrumentTables();
    OpenGenba = GenbaRecord{};
    std::vector<CollapseReading> close;
    double t = Base;
    for (const double u : {0.0, 1.0, 3.0}) {
        close.push_back({t, u});
        for (int step = 0; step < 8; ++step)
            t = std::nextafter(t, 2 * Base);
    }
    AddExpand("E2", close);
    CCollapseEstimateCalculator calc = Calculator(5, "E2", Base, 30000.0, 3);
    ASSERT_NO_THROW(ASSERT_TRUE(calc.CalcCollapseTime()));
    for (int32_t k = 0; k < 3; ++k)
        EXPECT_EQ(calc.corr(k), MissingValue) << k;
    EXPECT_EQ(calc.IndexAtMaxR(), 0);
    EXPECT_EQ(calc.Coefficient(), MissingValue);
    EXPECT_EQ(calc.CoefLineB(), 0.0);
}

// The trials' correlations and lines against the same formulas on the
// calculator's own displacements and logarithms, their sums taken without
// rounding: they agree to the digits a failure time can depend on.
TEST_F(CalculatorTest, TrialsAgreeWithExactSumsOfTheirValues)
{
    AddExpand("E1", MinuteReadings(3 * Minute));
    CCollapseEstimateCalculator calc = Calculator(5, "E1", Base, 1.0, 9999);
    ASSERT_TRUE(calc.CalcCollapseTime());
    const int32_t count = calc.SurveyDataCount2();
    std::vector<double> x;
    for (int32_t j = 0; j < count; ++j)
        x.push_back(calc.SurveyValue2(j));
    // Near and far trials, among them those where raw sums strayed furthest.
    for (const int32_t k : {0, 1, 10, 100, 1000, 1963, 4069, 4500, 6000, 9998}) {
        SCOPED_TRACE(k);
        const std::vector<double> y = calc.Ln(k);
        ASSERT_EQ(int32_t(y.size()), count);
        ExactSum sx, sy, sxx, syy, sxy;
        for (int32_t j = 0; j < count; ++j) {
            sx.Add(x[size_t(j)]);
            sy.Add(y[size_t(j)]);
            sxx.AddProduct(x[size_t(j)], x[size_t(j)]);
            syy.AddProduct(y[size_t(j)], y[size_t(j)]);
            sxy.AddProduct(x[size_t(j)], y[size_t(j)]);
        }
        const ExactSum n(count);
        const double num = (n * sxy - sx * sy).Value();
        const double varX = (n * sxx - sx * sx).Value();
        const double varY = (n * syy - sy * sy).Value();
        const double r = std::fabs(num) / std::sqrt(varX * varY);
        const double b = num / varX;
        const double a = (sy - sx * ExactSum(b)).Value() / count;

        const CollapseTrialResult trial = calc.TrialResult(k);
        EXPECT_NEAR(calc.corr(k), r, 1E-9 * r);
        EXPECT_NEAR(trial.LineB, b, 1E-9 * std::fabs(b));
        EXPECT_NEAR(trial.LineA, a, 1E-9 * std::fabs(a));
        EXPECT_NEAR(CCollapseEstimateCalculator::Correl(x, y, count), r, 1E-9 * r);
    }
    EXPECT_EQ(calc.IndexAtMaxR(), 0);
    EXPECT_EQ(calc.CoefLineA(), calc.TrialResult(0).LineA);
    EXPECT_EQ(calc.CoefLineB(), calc.TrialResult(0).LineB);
}

struct FaultCase {
    const char* name;
    std::vector<CollapseReading> readings;
    double interval;
    int16_t trials;
    CollapseFaultKind kind;
};

// The faults the scan would otherwise turn into an infinity or NaN.
TEST_F(CalculatorTest, NumericFaultsStopTheScan)
{
    const std::vector<CollapseReading> rising = {{Base, 0.0}, {Base + 1, 1.0}, {Base + 2, 3.0}};
    const double up1 = std::nextafter(1E4, 2E4);
    const double up2 = std::nextafter(up1, 2E4);
    const FaultCase cases[] = {
        {"equal displacements", {{Base, 2.0}, {Base + 1, 2.0}, {Base + 2, 2.0}}, 1.0, 3,
         CollapseFaultKind::ZeroDenominator},
        // Values one or two units of the last place apart: the raw variance term
        // comes out as rounding noise, positive in the first case, negative in the second.
        {"variance of rounding noise",
         {{Base, up2}, {Base + 1, 1E4}, {Base + 2, 1E4}, {Base + 3, 1E4}},
         1.0,
         3,
         CollapseFaultKind::ZeroDenominator},
        {"variance rounded negative",
         {{Base, up1}, {Base + 1, up2}, {Base + 2, up1}, {Base + 3, up2}},
         1.0,
         3,
         CollapseFaultKind::ZeroDenominator},
        {"interval 0", rising, 0.0, 3, CollapseFaultKind::LogOfNonPositive},
        {"negative interval", rising, -1.0, 3, CollapseFaultKind::LogOfNonPositive},
        {"no trials", rising, 1.0, 0, CollapseFaultKind::NoTrials},
        {"negative trials", rising, 1.0, -4, CollapseFaultKind::NoTrials},
        {"candidate past 9999", {{Base, 0.0}, {Base + 1, 1.0}}, 30000.0, 250, CollapseFaultKind::DateOutOfRange},
    };
    for (const FaultCase& c : cases) {
        ClearInstrumentTables();
        OpenGenba = GenbaRecord{};
        AddOther("O1", 1.0, c.readings);
        CCollapseEstimateCalculator calc = Calculator(6, "O1", Base, c.interval, c.trials);
        try {
            calc.CalcCollapseTime();
            ADD_FAILURE() << c.name << ": no fault";
        } catch (const CollapseFault& fault) {
            EXPECT_EQ(fault.Kind, c.kind) << c.name;
        }
    }
}

TEST(CollapseCorrelation, CorrelAndRsqOfTheFirstPairs)
{
    const std::vector<double> x = {1, 2, 3, 4, 100};
    const std::vector<double> y = {2, 4, 6, 8, -7};
    EXPECT_NEAR(CCollapseEstimateCalculator::Correl(x, y, 4), 1.0, 1E-12);
    EXPECT_NEAR(CCollapseEstimateCalculator::Rsq(x, {2, 3, 2, 3, 0}, 4), 0.2, 1E-12);
    EXPECT_EQ(CCollapseEstimateCalculator::Correl(x, y, 2), MissingValue);
    EXPECT_EQ(CCollapseEstimateCalculator::Rsq(x, y, 9), CCollapseEstimateCalculator::Rsq(x, y, 5));
    EXPECT_THROW(CCollapseEstimateCalculator::Correl({1, 1, 1}, {1, 2, 3}, 3), CollapseFault);
}

// Points exactly on a line give sums whose rounding puts r a step or more past
// 1 (0.7 + 0.3x at 0, 0.1 and 0.2 gives 1 + 1E-13 unclamped); a correlation
// never exceeds 1 in magnitude, nor does the r² made from it.
TEST(CollapseCorrelation, PointsOnALineGiveACorrelationOfAtMostOne)
{
    struct Line {
        double a, b;
    };
    for (const Line line : {Line{0.7, 0.3}, Line{0.3, 0.2}, Line{1.1, 0.3}, Line{2.5, 1.7}, Line{0.7, -0.3}}) {
        const std::vector<double> x = {0.0, 0.1, 0.2};
        std::vector<double> y;
        for (const double v : x)
            y.push_back(line.a + line.b * v);
        const double r = CCollapseEstimateCalculator::Correl(x, y, 3);
        EXPECT_LE(r, 1.0) << line.a << " + " << line.b << "x";
        EXPECT_NEAR(r, 1.0, 1E-12);
        EXPECT_LE(CCollapseEstimateCalculator::Rsq(x, y, 3), 1.0);
    }
}

TEST_F(CalculatorTest, CopiesCarryTheInputsAndTheEstimateOnly)
{
    AddExpand("E1", {{Base, 0.0}, {Base + 1, 1.0}, {Base + 2, 3.0}});
    CCollapseEstimateCalculator calc = Calculator(5, "E1", Base, 1.0, 3);
    calc.SetCalcIntervalDateTimeType(0);
    ASSERT_TRUE(calc.CalcCollapseTime());

    const CCollapseEstimateCalculator clone = calc.GetClone();
    EXPECT_EQ(clone.DataType(), 5);
    EXPECT_EQ(clone.DataName(), "E1");
    EXPECT_EQ(clone.BeginCreepDataTime(), Base);
    EXPECT_EQ(clone.CalcIntervalDateTime(), 1.0);
    EXPECT_EQ(clone.CalcIntervalDateTimeType(), 0);
    EXPECT_EQ(clone.MaxCalcCount(), 3);
    EXPECT_EQ(clone.EstimateDateTime(), calc.EstimateDateTime());
    EXPECT_EQ(clone.Coefficient(), calc.Coefficient());
    EXPECT_EQ(clone.ResultCount(), 0);
    EXPECT_EQ(clone.datacount(), 0);
    EXPECT_EQ(clone.CoefLineB(), 0.0);
    EXPECT_EQ(clone.StandardValue(), 0.0);
}

TEST(CollapseEstimateModule, TheDefaultCalculatorHasTheStartUpSettings)
{
    CollapseEstimateModule::InitDefaultCollapseCalculator();
    const CCollapseEstimateCalculator* calc = CollapseEstimateModule::DefaultCollapseCalculator();
    ASSERT_NE(calc, nullptr);
    EXPECT_EQ(calc->DataType(), -1);
    EXPECT_TRUE(calc->DataName().isEmpty());
    EXPECT_EQ(calc->CalcIntervalDateTimeType(), 2);
    EXPECT_DOUBLE_EQ(calc->CalcIntervalDateTime(), 10.0 / 1440.0);
    EXPECT_EQ(calc->MaxCalcCount(), 250);
    EXPECT_EQ(calc->BeginCreepDataTime(), NoDate);
    EXPECT_EQ(calc->EstimateDateTime(), NoDate);
}

} // namespace
