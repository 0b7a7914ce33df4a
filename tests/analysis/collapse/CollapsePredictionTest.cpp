/*
 * Runs the prediction on a few readings whose results can be worked out by hand, for method 0
 * (tertiary creep), 1 (secondary creep) and 2 (inverse velocity). A test adds gauges to the site,
 * builds inputs and reads the outcome: Series 0 holds the trials, 1 the answer of each window, 2
 * the picked readings, 3 the predicted curve and 4 all readings. Having no answer is still Ok,
 * with AnswerTime at NoDate; only a fault clears Ok. The last test follows the same outcome into
 * the figure.
 */
#include "CollapseSite.h"

#include "analysis/collapse/CFigCollapse.h"
#include "analysis/collapse/CollapsePrediction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The predicted curve stops one second before the failure, because the logarithm in the creep
// formulas has no value at the failure itself.
constexpr double OneSecondDay = 1.0 / 86400.0;

class PredictionTest : public CollapseSiteTest {
protected:
    // Defaults shared by the tests: steps of 10 minutes (step type 2), 250 trials and a pile span
    // of 10. Kind 5 reads an extensometer, kind 6 another series.
    static CollapseInputs Inputs(int32_t method, int16_t kind, const QString& name, double creepStart)
    {
        CollapseInputs in;
        in.CalcType = method;
        in.DataType = kind;
        in.fileName = name;
        in.CalcStartTime = creepStart;
        in.CalcStep = 10;
        in.CalcStepType = 2;
        in.CalcCount = 250;
        in.KuiSpan = 10;
        return in;
    }

    // Nothing an outcome holds may be an infinity or NaN.
    static void ExpectAllFinite(const CollapseOutcome& out)
    {
        // MissingValue and NoDate are finite numbers, so outcomes that were reset or never filled
        // pass as well.
        for (const ColElementScatter& list : out.Series)
            for (const CElementScatter& p : list) {
                EXPECT_TRUE(std::isfinite(p.PlotDate));
                EXPECT_TRUE(std::isfinite(p.DataX));
                EXPECT_TRUE(std::isfinite(p.DataY));
            }
        for (double v : {out.AnswerTime, out.AnswerKaiki, out.AnswerCollapse})
            EXPECT_TRUE(std::isfinite(v));
    }
};

TEST_F(PredictionTest, SecondaryCreepFromTwoReadings)
{
    // The creep start reading's 100 is the reference value taken off and put back.
    AddExpand("E1", {{Base - 1, 50.0}, {Base, 100.0}, {Base + 10 * Minute, 101.0}});
    const CollapseOutcome out = CollapsePrediction::Run(Inputs(1, 5, "E1", Base));
    ASSERT_TRUE(out.Ok);
    ASSERT_TRUE(out.StandardValue);
    EXPECT_EQ(*out.StandardValue, 100.0);
    // Series 4 keeps the reading before the creep start, while the pick in Series 2 begins at the
    // creep start and so has two.
    EXPECT_EQ(out.Series[4].size(), 3u);

    const ColElementScatter& picked = out.Series[2];
    ASSERT_EQ(picked.size(), 2u);
    // The value grows by 1 in 10 minutes, 0.1 a minute. The velocity is stored with the earlier
    // reading of the pair, so the last picked reading has none.
    EXPECT_NEAR(picked[0].DataY, 0.1, 1E-9);
    EXPECT_EQ(picked[1].DataY, MissingValue);

    EXPECT_NEAR((out.AnswerTime - Base) * 1440, 452.898, 5E-4);
    EXPECT_EQ(out.AnswerTimeIndex, 1);
    ASSERT_EQ(out.Series[1].size(), 1u);
    EXPECT_EQ(out.Series[1][0].PlotDate, Base);
    EXPECT_EQ(out.Series[1][0].DataX, out.AnswerTime);
    EXPECT_NEAR(out.Series[1][0].DataY, 100 + 765.739, 5E-4);

    const ColElementScatter& curve = out.Series[3];
    // The curve starts one step after the second reading: 44 points from 20 to 450 minutes. The
    // next, at 460, would pass the failure at 452.898, so the last point is put one second before
    // it.
    ASSERT_EQ(curve.size(), 45u);
    for (size_t i = 0; i < 44; ++i)
        EXPECT_NEAR((curve[i].PlotDate - Base) * 1440, 20.0 + 10.0 * double(i), 1E-6) << i;
    EXPECT_DOUBLE_EQ(curve.back().PlotDate, out.AnswerTime - OneSecondDay);
    EXPECT_NEAR(out.AnswerCollapse, 100 + 765.739, 5E-4);
    EXPECT_EQ(curve.back().DataX, out.AnswerCollapse);
    EXPECT_EQ(curve.back().DataY, MissingValue);
    // Only the tertiary method fits trials, so there is no correlation to report here.
    EXPECT_EQ(out.AnswerKaiki, MissingValue);
}

TEST_F(PredictionTest, SecondaryCreepWithEqualValuesHasNoAnswer)
{
    AddOther("O1", 1.0, {{Base, 2.0}, {Base + Minute, 2.0}});
    const CollapseOutcome out = CollapsePrediction::Run(Inputs(1, 6, "O1", Base));
    ASSERT_TRUE(out.Ok);
    // No movement means velocity zero and no failure time. The window is still listed, with NoDate
    // as its answer, and the run counts as Ok rather than as a fault.
    EXPECT_EQ(out.Series[2][0].DataY, 0.0);
    ASSERT_EQ(out.Series[1].size(), 1u);
    EXPECT_EQ(out.Series[1][0].DataX, NoDate);
    EXPECT_EQ(out.AnswerTime, NoDate);
    EXPECT_TRUE(out.Series[3].empty());
}

TEST_F(PredictionTest, InverseVelocityFromThreeReadings)
{
    AddOther("O1", 1.0, {{Base, 0.0}, {Base + 10 * Minute, 2.0}, {Base + 20 * Minute, 5.0}});
    const CollapseOutcome out = CollapsePrediction::Run(Inputs(2, 6, "O1", Base));
    ASSERT_TRUE(out.Ok);
    // The inverse velocities are 10 / 2 = 5 at the midpoint 5 minutes and 10 / 3 at 15 minutes.
    // The line falls by 1/6 a minute and reaches zero at 5 + 30 = 35 minutes.
    EXPECT_NEAR((out.AnswerTime - Base) * 1440, 35.0, 1E-6);
    EXPECT_EQ(out.AnswerTimeIndex, 1);
    // The line means a velocity of 6 / (35 - t). Counted from the third reading, 5 at 20 minutes,
    // to one second before failure, that is 5 + 6 ln(15 * 60) = 45.8144.
    EXPECT_NEAR(out.AnswerCollapse, 45.8144, 5E-5);
    const ColElementScatter& picked = out.Series[2];
    EXPECT_NEAR(picked[0].DataY, 5.0, 1E-9);
    EXPECT_NEAR(picked[1].DataY, 10.0 / 3.0, 1E-9);
    EXPECT_EQ(picked[2].DataY, MissingValue);
    ASSERT_EQ(out.Series[1].size(), 1u);
    EXPECT_NEAR(out.Series[1][0].DataY, 45.8144, 5E-5);
    // From the third reading at 20 minutes in 10-minute steps: 30 minutes, then a second before 35.
    ASSERT_EQ(out.Series[3].size(), 2u);
    EXPECT_NEAR((out.Series[3][0].PlotDate - Base) * 1440, 30.0, 1E-6);
    EXPECT_DOUBLE_EQ(out.Series[3][1].PlotDate, out.AnswerTime - OneSecondDay);
}

TEST_F(PredictionTest, AGrowingInverseVelocityFailsTheAdoptionTest)
{
    AddOther("O1", 1.0, {{Base, 0.0}, {Base + 10 * Minute, 5.0}, {Base + 20 * Minute, 7.0}});
    const CollapseOutcome out = CollapsePrediction::Run(Inputs(2, 6, "O1", Base));
    ASSERT_TRUE(out.Ok);
    ASSERT_EQ(out.Series[1].size(), 1u);
    // The inverse velocity rises from 2 at 5 minutes to 5 at 15 minutes, so its line crosses zero
    // about 1.7 minutes before the creep start. The window keeps that time but gets no
    // displacement and is not adopted.
    EXPECT_LT(out.Series[1][0].DataX, Base);
    EXPECT_EQ(out.Series[1][0].DataY, MissingValue);
    EXPECT_EQ(out.AnswerTime, NoDate);
    EXPECT_EQ(out.AnswerTimeIndex, -1);
    EXPECT_TRUE(out.Series[3].empty());
}

TEST_F(PredictionTest, TooFewReadingsOrNoCreepStartGiveNoAnswer)
{
    AddOther("O1", 1.0, {{Base, 0.0}, {Base + Minute, 1.0}});
    struct Case {
        int32_t method;
        double start;
        size_t picked;
    };
    // Inverse velocity needs three readings and gets two; secondary creep needs two and gets one.
    // Without a creep start nothing is picked, whatever the method.
    for (const Case& c : {Case{2, Base, 2}, Case{1, Base + Minute, 1}, Case{0, NoDate, 0}, Case{1, NoDate, 0}}) {
        const CollapseOutcome out = CollapsePrediction::Run(Inputs(c.method, 6, "O1", c.start));
        EXPECT_TRUE(out.Ok);
        EXPECT_EQ(out.Series[4].size(), 2u);
        EXPECT_EQ(out.Series[2].size(), c.picked);
        EXPECT_TRUE(out.Series[1].empty());
        EXPECT_TRUE(out.Series[3].empty());
        EXPECT_EQ(out.AnswerTime, NoDate);
        // The reference value comes from the pick, so it exists as soon as one reading is picked,
        // even when that is too few for an answer.
        EXPECT_EQ(out.StandardValue.has_value(), c.picked > 0) << c.method;
    }
    // An unknown instrument counts as one without readings, not as a fault.
    const CollapseOutcome none = CollapsePrediction::Run(Inputs(0, 6, "absent", Base));
    EXPECT_TRUE(none.Ok);
    EXPECT_TRUE(none.Series[4].empty());
}

TEST_F(PredictionTest, TertiaryCreepFillsTheTrialsAndTheCurve)
{
    // The undated last entry has no value and must not serve as the anchor from which the trial
    // times are counted.
    AddExpand("E1", {{Base, 10.0}, {Base + 1, 11.0}, {Base + 2, 13.0}, {NoDate, MissingValue}});
    CollapseInputs in = Inputs(0, 5, "E1", Base);
    in.CalcStep = 1;
    in.CalcStepType = 0;
    in.CalcCount = 3;
    const CollapseOutcome out = CollapsePrediction::Run(in);
    ASSERT_TRUE(out.Ok);
    ASSERT_EQ(out.Series[0].size(), 3u);
    EXPECT_NEAR(out.Series[0][1].DataX, 0.99574, 5E-6);
    // The trials lie at days 3, 4 and 5. Day 3 correlates best, 0.99920 against 0.99574 for day 4,
    // and the answer index counts it as 1, not 0.
    EXPECT_DOUBLE_EQ(out.AnswerTime, Base + 3);
    EXPECT_NEAR(out.AnswerKaiki, 0.99920, 5E-6);
    EXPECT_EQ(out.AnswerTimeIndex, 1);
    // The anchor is the last reading with a value, day 2: the curve needs one point more, a second before day 3.
    ASSERT_EQ(out.Series[3].size(), 1u);
    // Fit of ln(3 - t) = a + b * u through u = 0, 1, 3 at days 0, 1, 2, where u is the value less
    // the reference 10. Solved for u at one second before day 3 and with the 10 put back, it gives
    // about 44.26.
    const double a = 1.0817863, b = -0.3633973;
    EXPECT_NEAR(out.AnswerCollapse, (std::log(OneSecondDay) - a) / b + 10.0, 1E-3);
}

TEST_F(PredictionTest, TertiaryCreepWithTwoReadingsHasATimeButNoCurve)
{
    AddOther("O1", 1.0, {{Base, 0.0}, {Base + 1, 1.0}});
    CollapseInputs in = Inputs(0, 6, "O1", Base);
    in.CalcCount = 5;
    const CollapseOutcome out = CollapsePrediction::Run(in);
    ASSERT_TRUE(out.Ok);
    // Two points fit every trial's line perfectly, so correlation cannot rank the trials. The
    // first one stands, one 10-minute step after the last reading, and each correlation is
    // reported as missing.
    EXPECT_DOUBLE_EQ(out.AnswerTime, Base + 1 + 10 * Minute);
    EXPECT_EQ(out.AnswerKaiki, MissingValue);
    EXPECT_EQ(out.AnswerCollapse, MissingValue);
    EXPECT_EQ(out.AnswerTimeIndex, 1);
    ASSERT_EQ(out.Series[0].size(), 5u);
    for (const CElementScatter& p : out.Series[0])
        EXPECT_EQ(p.DataX, MissingValue);
    EXPECT_TRUE(out.Series[3].empty());
}

TEST(CollapseCurveStep, WidensToWholeMinutesHoursOrDays)
{
    struct Case {
        double span, interval, step;
    };
    // 30 days in 10-minute steps would be 4320 points, so the step widens to 44 minutes, about 982
    // points. 2000 days go from 1 day to 3, although 2 would give exactly 1000. Short and negative
    // spans keep the interval.
    for (const Case& c : {Case{30, 10.0 / 1440, 44.0 / 1440}, Case{100, 1.0 / 24, 3.0 / 24}, Case{2000, 1, 3},
                          Case{1, 10.0 / 1440, 10.0 / 1440}, Case{-5, 1, 1}})
        EXPECT_DOUBLE_EQ(CollapsePrediction::CurveStep(c.span, c.interval), c.step) << c.span;
    // CurveStep itself throws; Run catches such a fault and reports it in the outcome, as the
    // fault cases below show.
    EXPECT_THROW(CollapsePrediction::CurveStep(10, 0), CollapseFault);
    EXPECT_THROW(CollapsePrediction::CurveStep(10, -1), CollapseFault);
    EXPECT_DOUBLE_EQ(CollapsePrediction::IntervalDays(6, 1), 0.25);
    // A unit outside days, hours and minutes yields an interval of 0.
    EXPECT_EQ(CollapsePrediction::IntervalDays(6, 3), 0.0);
}

// Each fault ends the run as failed with the answers reset and nothing infinite kept.
TEST_F(PredictionTest, FaultsFailTheRunAndResetTheAnswers)
{
    // Equal displacements leave the tertiary fit without a slope, while secondary creep treats the
    // same kind of data as merely having no answer.
    AddOther("flat", 1.0, {{Base, 2.0}, {Base + Minute, 2.0}, {Base + 2 * Minute, 2.0}});
    AddOther("rising", 1.0, {{Base, 0.0}, {Base + 10 * Minute, 2.0}, {Base + 20 * Minute, 5.0}});
    AddOther("sametime", 1.0, {{Base, 0.0}, {Base, 2.0}});
    AddOther("pair", 1.0, {{Base, 0.0}, {Base + 1, 1.0}});
    // Out of order: the third reading shares the first one's time, so both midpoints fall together.
    AddOther("midpoints", 1.0, {{Base, 0.0}, {Base + 10 * Minute, 2.0}, {Base, 5.0}});
    struct Case {
        const char* name;
        int32_t method;
        const char* instrument;
        double step;
        int16_t stepType;
        int16_t count;
        double kuiSpan;
        CollapseFaultKind kind;
    };
    // An interval of 0, given or from an unknown unit, puts the candidate on the last reading,
    // where the logarithm is of 0. In the "pair" case, 250 trials of 30000 days reach 7.5 million
    // days, far beyond the last OLE date in year 9999, day 2958465. The other two methods use the
    // step only for the curve, so there a bad one shows up as BadStep.
    const Case cases[] = {
        {"equal displacements", 0, "flat", 10, 2, 250, 10, CollapseFaultKind::ZeroDenominator},
        {"interval 0", 0, "rising", 0, 2, 250, 10, CollapseFaultKind::LogOfNonPositive},
        {"unknown unit", 0, "rising", 10, 7, 250, 10, CollapseFaultKind::LogOfNonPositive},
        {"no trials", 0, "rising", 10, 2, 0, 10, CollapseFaultKind::NoTrials},
        {"candidate past 9999", 0, "pair", 30000, 0, 250, 10, CollapseFaultKind::DateOutOfRange},
        {"secondary, negative step", 1, "rising", -10, 2, 250, 10, CollapseFaultKind::BadStep},
        {"secondary, step 0", 1, "rising", 0, 2, 250, 10, CollapseFaultKind::BadStep},
        {"secondary, pile span 0", 1, "rising", 10, 2, 250, 0, CollapseFaultKind::ZeroDenominator},
        {"secondary, same time", 1, "sametime", 10, 2, 250, 10, CollapseFaultKind::ZeroDenominator},
        {"inverse velocity, negative step", 2, "rising", -10, 2, 250, 10, CollapseFaultKind::BadStep},
        {"inverse velocity, same midpoints", 2, "midpoints", 10, 2, 250, 10, CollapseFaultKind::ZeroDenominator},
    };
    for (const Case& c : cases) {
        CollapseInputs in = Inputs(c.method, 6, c.instrument, Base);
        in.CalcStep = c.step;
        in.CalcStepType = c.stepType;
        in.CalcCount = c.count;
        in.KuiSpan = c.kuiSpan;
        const CollapseOutcome out = CollapsePrediction::Run(in);
        EXPECT_FALSE(out.Ok) << c.name;
        // Asserted, not just expected, because the next line dereferences the fault.
        ASSERT_TRUE(out.Fault) << c.name;
        EXPECT_EQ(*out.Fault, c.kind) << c.name;
        EXPECT_EQ(out.AnswerTime, NoDate) << c.name;
        EXPECT_EQ(out.AnswerKaiki, MissingValue) << c.name;
        EXPECT_EQ(out.AnswerCollapse, MissingValue) << c.name;
        EXPECT_EQ(out.AnswerTimeIndex, -1) << c.name;
        // The readings are collected before the calculation, so they remain available after a
        // fault.
        EXPECT_FALSE(out.Series[4].empty()) << c.name;
        ExpectAllFinite(out);
    }
}

} // namespace

namespace {

// The figure's recalculation takes what the prediction gives, clears its flag
// and runs only while it is marked or forced.
TEST_F(PredictionTest, TheFigureTakesTheRunsOutcome)
{
    // The figure's KuiSpan is not set, so the exact comparisons below also depend on its default
    // giving the same answer as the 10 in Inputs.
    AddExpand("E1", {{Base - 1, 50.0}, {Base, 100.0}, {Base + 10 * Minute, 101.0}});
    CFigCollapse figure;
    figure.CalcType = 1;
    figure.DataType = 5;
    figure.fileName = QStringLiteral("E1");
    figure.CalcStartTime = Base;
    figure.CalcStep = 10;
    figure.CalcStepType = 2;
    figure.bRecalcNeed = true;
    const CollapseOutcome expected = CollapsePrediction::Run(Inputs(1, 5, "E1", Base));

    // True means that a run took place and succeeded. False stands for both a failed run and no
    // run, so the flag and the answers have to be checked as well.
    EXPECT_TRUE(figure.PickData(false));
    EXPECT_FALSE(figure.bRecalcNeed);
    EXPECT_EQ(figure.AnswerTime, expected.AnswerTime);
    EXPECT_EQ(figure.AnswerCollapse, expected.AnswerCollapse);
    EXPECT_EQ(figure.AnswerTimeIndex, expected.AnswerTimeIndex);
    EXPECT_EQ(figure.StandardValue, 100.0);
    for (int16_t s = 0; s < 5; ++s)
        EXPECT_EQ(figure.CollapseDataArray(s).size(), expected.Series[size_t(s)].size()) << s;

    EXPECT_FALSE(figure.PickData(false)) << "not marked: nothing runs";
    // Forcing runs the prediction although the flag is clear. The failed run still replaces the
    // earlier answer with NoDate, so no result of the old settings remains in the figure.
    figure.CalcStep = -10;
    EXPECT_FALSE(figure.PickData(true)) << "a bad step fails the forced run";
    EXPECT_EQ(figure.AnswerTime, NoDate);
    EXPECT_FALSE(figure.bRecalcNeed);
}

} // namespace
