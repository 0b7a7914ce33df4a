/*
 * Builds small synthetic surveys in memory and runs the inclinometer correction on them, comparing
 * shift amounts, rotated readings, base order and displacements with values worked out by hand.
 * Some tests call single steps of CInclinoCorrector directly. Others fill a settings object and
 * run the availability check followed by the recalculation, in that order. Surveys refer to their
 * base by date, so the date pairs given to the survey builder decide which survey is corrected
 * against which. MissingValue marks a result that was not produced and is compared exactly.
 */
#include "common/Values.h"
#include "instruments/inclinometer/correction/CInclinoCorrector.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct EngineReading {
    double x0, x180, y0, y180;
};

// A survey on the depths 0.5, 1.0 ... `deepest`, each row's readings from `reading`.
std::unique_ptr<CHoseiInfoRow> EngineSurvey(double date, double baseDate, double deepest,
                                            const std::function<EngineReading(double)>& reading,
                                            double coefficient = 1.0)
{
    // The date doubles as the survey's identity: a survey whose baseDate equals its own date is
    // its own base. Both axes are requested for drift correction, so a test that wants only one
    // must switch the other off afterwards.
    auto row = std::make_unique<CHoseiInfoRow>();
    row->Info.SurveyDate = date;
    row->Info.BaseSurveyDate = baseDate;
    row->Info.CoefReg = coefficient;
    row->Info.RequestDriftX = row->Info.RequestDriftY = true;
    // The small margin lets the strict comparison include the deepest row: for 6.0, k = 12 gives
    // 6.0 < 6.0001, so there are 12 rows. Depth is computed from k rather than summed, so no
    // rounding error builds up, and row k lies at k * 0.5.
    for (int k = 1; k * 0.5 < deepest + 0.0001; ++k) {
        const double depth = k * 0.5;
        const EngineReading r = reading(depth);
        auto cr = std::make_unique<CInclinoCorrectionRow>();
        cr->Depth = depth;
        cr->X0 = r.x0;
        cr->X180 = r.x180;
        cr->y0 = r.y0;
        cr->Y180 = r.y180;
        row->Info.Add(std::move(cr));
    }
    // Set by hand to the full row count, so a test that blanks a reading later leaves this number
    // as it was.
    row->Info.ValidValueRows = row->Info.count();
    return row;
}

EngineReading FlatReading(double)
{
    // The same at every depth: the X pair differs by 2.0 and the Y pair by 4.0. Expected shifts
    // and displacements in the tests follow from these two differences.
    return {1.0, -1.0, 2.0, -2.0};
}

std::unique_ptr<CTaoreNejireHoseiInfo> EngineSettings(double upper = 3.0, double lower = 5.0)
{
    // The default layer from 3.0 to 5.0 lies inside the 6.0 deep surveys used with these settings,
    // and the pitch matches the 0.5 spacing of the survey builder.
    auto s = std::make_unique<CTaoreNejireHoseiInfo>();
    s->UpperImmovableLayer = upper;
    s->LowerImmovableLayer = lower;
    s->SurveyPitch = 0.5;
    return s;
}

void CheckAndRecalc(CTaoreNejireHoseiInfo& s)
{
    // The check has to come first, and again after any change of a base date or reading, because
    // it settles which surveys the recalculation may handle.
    InclinoCorrection::CheckAllAvailability(s.HoseiInfoTable, s.SurveyPitch);
    CInclinoCorrector().ReCalc(s);
}

} // namespace

TEST(CorrectionEngine, BasesAreCorrectedBeforeTheSurveysOnThem)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> dateAndBase;
        std::vector<std::pair<int, int>> orderAndPass;
    } cases[] = {
        {"C on B, B on A, A its own", {{3, 2}, {2, 1}, {1, 1}}, {{3, 3}, {2, 2}, {1, 1}}},
        {"A, B, C", {{1, 1}, {2, 1}, {3, 2}}, {{1, 1}, {2, 1}, {3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = EngineSettings();
        for (auto [date, base] : c.dateAndBase)
            s->HoseiInfoTable.Add(EngineSurvey(date, base, 6.0, FlatReading));
        CheckAndRecalc(*s);
        for (int i = 1; i <= 3; ++i) {
            // Table items count from 1, the expected array from 0.
            EXPECT_EQ(s->HoseiInfoTable.Items(i).DriftOrder, c.orderAndPass[size_t(i - 1)].first);
            EXPECT_EQ(s->HoseiInfoTable.Items(i).DriftLoopOrder, c.orderAndPass[size_t(i - 1)].second);
            EXPECT_TRUE(s->HoseiInfoTable.Items(i).Info.DriftedMark);
        }
    }
}

TEST(CorrectionEngine, ImmovableLayerBoundaries)
{
    struct Case {
        double upper, lower, pitch;
        int upperIndex, lowerIndex;
        double usedUpper, usedLower;
    } cases[] = {
        {15.0, 18.0, 0.5, 30, 36, 15.0, 18.0}, // seven rows
        {15.0, 18.2, 0.5, 30, 36, 15.0, 18.0},
        {15.2, 18.0, 0.5, 30, 36, 15.0, 18.0},
        {16.0, 16.0, 0.5, 32, 32, 16.0, 16.0}, // no thickness
        {18.0, 15.0, 0.5, 36, 30, 18.0, 15.0}, // upside down
        {15.0, 18.0, 0.0, 30, 36, 15.0, 18.0}, // no pitch
    };
    auto base = EngineSurvey(1, 1, 20.0, FlatReading);
    auto target = EngineSurvey(2, 1, 20.0, [](double) { return EngineReading{1.2, -1.0, 2.0, -2.0}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upper << " " << c.lower << " " << c.pitch);
        CInclinoCorrector corrector;
        corrector.CalcShiftAmount(0, base->Info, target->Info, c.upper, c.lower, c.pitch, 1.0);
        EXPECT_EQ(corrector.count(), 40);
        EXPECT_EQ(corrector.UsedImmovableLayerUpperIndex(), c.upperIndex);
        EXPECT_EQ(corrector.UsedImmovableLayerLowerIndex(), c.lowerIndex);
        EXPECT_DOUBLE_EQ(corrector.UsedImmovableLayerUpper, c.usedUpper);
        EXPECT_DOUBLE_EQ(corrector.UsedImmovableLayerLower, c.usedLower);
        // A layer of zero thickness, an inverted one or a zero pitch still reports its row indices
        // but yields no shift.
        const bool thick = c.lowerIndex > c.upperIndex && c.pitch > 0;
        // Each row is 0.1 off its base: the shift takes 0.2 out.
        EXPECT_DOUBLE_EQ(corrector.ShiftAmount, thick ? -0.2 : 0.0);
    }
}

TEST(CorrectionEngine, ShiftAmountOfTheLayerAndItsEdges)
{
    auto base = EngineSurvey(1, 1, 20.0, [](double) { return EngineReading{0, 0, 0, 0}; });
    auto target = EngineSurvey(2, 1, 20.0, [](double) { return EngineReading{0.0492, 0, 0, 0}; }, 0.5);
    CInclinoCorrector corrector;
    // The leading 0 selects the X axis. The coefficient 0.5 is passed here as well as being stored
    // in the target. The base pair differs by 0 and the target pair by 0.0492, which gives a shift
    // kept to three decimals, -0.049.
    corrector.CalcShiftAmount(0, base->Info, target->Info, 15.0, 18.0, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(corrector.ShiftAmount, -0.049);
    EXPECT_EQ(corrector.ShiftAmountFormatText(), "0.000");
    corrector.DriftRow(target->Info, 0);
    EXPECT_DOUBLE_EQ(target->Info.ShiftAmountX, -0.049);
    // The shift is split evenly over the pair with opposite signs: -0.0245 is added to X0 and
    // taken away from X180, so their difference changes by the whole -0.049.
    EXPECT_DOUBLE_EQ(target->Info.Corrected(1).DriftedX0, 0.0492 - 0.0245);
    EXPECT_DOUBLE_EQ(target->Info.Corrected(1).DriftedX180, 0.0245);

    // Tables that share no depth give no shift and no fault.
    auto deep = EngineSurvey(3, 3, 20.0, FlatReading);
    // Depths now run from 100.5 to 120.0 while the base ends at 20.0. The corrector is reused on
    // purpose: its 40 candidates from the previous call must be gone.
    for (int i = 1; i <= deep->Info.count(); ++i)
        deep->Info.Items(i).Depth += 100;
    corrector.CalcShiftAmount(1, base->Info, deep->Info, 15.0, 18.0, 0.5, 1.0);
    EXPECT_EQ(corrector.count(), 0);
    EXPECT_DOUBLE_EQ(corrector.ShiftAmount, 0.0);

    // No fixed capacity: every shared row of a long survey is a candidate.
    auto longBase = EngineSurvey(1, 1, 750.0, FlatReading);
    auto longTarget = EngineSurvey(2, 1, 750.0, FlatReading);
    corrector.CalcShiftAmount(0, longBase->Info, longTarget->Info, 600.0, 700.0, 0.5, 1.0);
    EXPECT_EQ(corrector.count(), 1500);
    // 700.0 / 0.5 = 1400, an index well inside the 1500 candidates.
    EXPECT_EQ(corrector.UsedImmovableLayerLowerIndex(), 1400);
}

TEST(CorrectionEngine, ZeroCoefficientTargetKeepsItsRawReadings)
{
    auto base = EngineSurvey(1, 1, 20.0, FlatReading);
    auto target = EngineSurvey(2, 1, 20.0, FlatReading, 0.0);
    CInclinoCorrector corrector;
    corrector.CalcShiftAmount(0, base->Info, target->Info, 15.0, 18.0, 0.5, 0.0);
    EXPECT_DOUBLE_EQ(corrector.ShiftAmount, 0.0);
}

TEST(CorrectionEngine, TwistAngles)
{
    struct Case {
        double angle;
        EngineReading in, want;
    } cases[] = {
        {30.0, {1.0, 1.0, 0.0, 0.0}, {0.86, 0.86, 0.49, 0.49}},
        {10.0, {3.0, 3.0, 4.0, 4.0}, {2.25, 2.25, 4.46, 4.46}},
        {0.5, {-1.0, -1.0, 0.0, 0.0}, {-1.0, -1.0, -0.01, -0.01}},
        {0.000005, {1.234, -1.111, 2.345, -2.222}, {1.234, -1.111, 2.345, -2.222}},
        {180.000005, {1.234, -1.111, 2.345, -2.222}, {-1.111, 1.234, -2.222, 2.345}},
        {-180.0, {1.234, -1.111, 2.345, -2.222}, {-1.111, 1.234, -2.222, 2.345}},
        {90.000005, {1.234, -1.111, 2.345, -2.222}, {-2.222, 2.345, 1.234, -1.111}},
        {-90.0, {1.234, -1.111, 2.345, -2.222}, {2.345, -2.222, -1.111, 1.234}},
        {90.00002, {1.234, -1.111, 2.345, -2.222}, {-2.35, 2.22, 1.23, -1.12}}, // each pair turned, rounded down
        {45.0, {0.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        auto survey = EngineSurvey(1, 1, 0.5, [&c](double) { return c.in; });
        CNejireHoseiTable twist;
        twist.Add(CNejireHoseiRow(0.5, c.angle, c.angle));
        CInclinoCorrector::Nejire(survey->Info, twist);
        const CInclinoCorrectedReadings r = survey->Info.Corrected(1);
        EXPECT_NEAR(r.NejireX0, c.want.x0, 1e-12);
        EXPECT_NEAR(r.NejireX180, c.want.x180, 1e-12);
        EXPECT_NEAR(r.NejireY0, c.want.y0, 1e-12);
        EXPECT_NEAR(r.NejireY180, c.want.y180, 1e-12);
    }
    // A depth without an angle gets no twist-corrected readings.
    auto survey = EngineSurvey(1, 1, 1.0, FlatReading);
    CNejireHoseiTable twist;
    twist.Add(CNejireHoseiRow(0.5, 0.0, 0.0));
    CInclinoCorrector::Nejire(survey->Info, twist);
    EXPECT_DOUBLE_EQ(survey->Info.Corrected(1).NejireX0, 1.0);
    EXPECT_EQ(survey->Info.Corrected(2).NejireX0, MissingValue);
    // The current reading falls back to the raw one where no twisted value exists.
    EXPECT_DOUBLE_EQ(survey->Info.Corrected(2).GetCurrentX0(), 1.0);
}

TEST(CorrectionEngine, TwistIsAppliedOnlyWhenOnAndAvailable)
{
    for (int16_t on : {0, 1}) {
        SCOPED_TRACE(on);
        auto s = EngineSettings();
        s->CanNejireHosei = on;
        s->HoseiInfoTable.Add(EngineSurvey(1, 1, 6.0, FlatReading));
        s->HoseiInfoTable.Add(EngineSurvey(2, 1, 6.0, FlatReading));
        s->HoseiInfoTable.Items(2).Info.Items(3).X180 = MissingValue; // cannot be verified
        // One angle for each of the 12 depths. A turn of 90 degrees puts Y180 into X0, hence the
        // -2.0 expected below.
        for (int k = 1; k <= 12; ++k)
            s->NejireHoseiCalcValues.Add(CNejireHoseiRow(k * 0.5, 90.0, 90.0));
        CheckAndRecalc(*s);
        const CInclinoCorrectedReadings verified = s->HoseiInfoTable.Items(1).Info.Corrected(1);
        EXPECT_EQ(verified.NejireX0, on ? -2.0 : MissingValue);
        EXPECT_DOUBLE_EQ(verified.GetCurrentX0(), on ? -2.0 : 1.0);
        const CInclinoCorrectionTable& unverified = s->HoseiInfoTable.Items(2).Info;
        EXPECT_EQ(unverified.Corrected(1).NejireX0, MissingValue);
        EXPECT_EQ(unverified.ShiftAmountX, MissingValue);
        EXPECT_EQ(unverified.Corrected(1).DriftedX0, MissingValue);
        EXPECT_EQ(unverified.Displacements(s->HoseiInfoTable.BaseTableOf(unverified))[0].KukanHeniX, MissingValue);
    }
}

TEST(CorrectionEngine, EverySurveyIsTwistedBeforeAnyDisplacement)
{
    // The first survey's base comes later in the table; its displacement is
    // taken against the base's twisted readings.
    auto s = EngineSettings();
    s->CanNejireHosei = 1;
    s->HoseiInfoTable.Add(EngineSurvey(2, 1, 6.0, FlatReading));
    s->HoseiInfoTable.Add(EngineSurvey(1, 1, 6.0, FlatReading));
    for (int k = 1; k <= 12; ++k)
        s->NejireHoseiCalcValues.Add(CNejireHoseiRow(k * 0.5, 90.0, 90.0));
    CheckAndRecalc(*s);
    // Corrected counts rows from 1 while BaseReadings and Displacements are indexed from 0, so 4
    // here and 3 below are the same row at depth 2.0.
    const CInclinoCorrectedReadings base = s->HoseiInfoTable.Items(2).Info.Corrected(4);
    EXPECT_DOUBLE_EQ(base.GetCurrentX0(), -2.0);
    EXPECT_DOUBLE_EQ(s->HoseiInfoTable.Items(1).Info.BaseReadings(s->HoseiInfoTable.Items(2).Info)[3].X0, -2.0);
    // Both surveys turn by the same angle, so their X pairs both differ by -4.0 and cancel.
    // Against an untwisted base, whose pair differs by 2.0, the displacement would not be zero.
    EXPECT_DOUBLE_EQ(s->HoseiInfoTable.Items(1).Info.Displacements(s->HoseiInfoTable.Items(2).Info)[3].KukanHeniX, 0.0);
}

TEST(CorrectionEngine, ASurveyNotHandledKeepsNothingOfAnEarlierRun)
{
    auto s = EngineSettings();
    s->HoseiInfoTable.Add(EngineSurvey(1, 1, 6.0, FlatReading));
    s->HoseiInfoTable.Add(EngineSurvey(2, 1, 6.0, [](double) { return EngineReading{1.5, -1.0, 2.0, -2.0}; }));
    CheckAndRecalc(*s);
    CInclinoCorrectionTable& second = s->HoseiInfoTable.Items(2).Info;
    // Asserts rather than expectations: the checks after later runs mean something only if this
    // run really left values behind.
    ASSERT_NE(second.ShiftAmountX, MissingValue);
    ASSERT_NE(second.Displacements(s->HoseiInfoTable.BaseTableOf(second))[0].KukanHeniX, MissingValue);
    // Own base with nothing to correct against: no shift, raw readings.
    EXPECT_DOUBLE_EQ(s->HoseiInfoTable.Items(1).Info.ShiftAmountX, 0.0);
    EXPECT_DOUBLE_EQ(s->HoseiInfoTable.Items(1).Info.Corrected(2).DriftedX0, 1.0);

    // Its own base again after another base: no shift is kept from the other.
    s->HoseiInfoTable.Items(2).Info.BaseSurveyDate = 2;
    CheckAndRecalc(*s);
    EXPECT_DOUBLE_EQ(second.ShiftAmountX, 0.0);
    // With the shift of -0.5 from the other base gone, the drifted reading equals the raw 1.5.
    EXPECT_DOUBLE_EQ(second.Corrected(1).DriftedX0, 1.5);
    CheckAndRecalc(*s);
    EXPECT_DOUBLE_EQ(second.ShiftAmountX, 0.0);

    // The first survey now names the second as base and the second the first: a loop of two.
    s->HoseiInfoTable.Items(2).Info.BaseSurveyDate = 1;
    // This run on a valid base fills in results again, so that the loop set up next has something
    // to clear.
    CheckAndRecalc(*s);
    s->HoseiInfoTable.Items(1).Info.BaseSurveyDate = 2;
    CheckAndRecalc(*s);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const CHoseiInfoRow& row = s->HoseiInfoTable.Items(i);
        EXPECT_EQ(row.DriftDataStatus, InclinoDataStatus::BaseLoop);
        EXPECT_FALSE(row.Info.DriftedMark);
        EXPECT_EQ(row.DriftOrder, 0);
        EXPECT_EQ(row.Info.ShiftAmountX, MissingValue);
        EXPECT_EQ(row.Info.Corrected(1).DriftedX0, MissingValue);
        EXPECT_EQ(row.Info.Corrected(1).NejireX0, MissingValue);
        EXPECT_EQ(row.Info.Displacements(row.Info)[0].KukanHeniX, MissingValue);
        EXPECT_EQ(row.Info.GraphValues(row.Info)[0].X0, MissingValue);
    }
}

TEST(CorrectionEngine, OneSurveyOnItsOwn)
{
    auto s = EngineSettings();
    s->HoseiInfoTable.Add(EngineSurvey(1, 1, 6.0, FlatReading));
    s->HoseiInfoTable.Add(EngineSurvey(2, 1, 6.0, [](double) { return EngineReading{1.5, -1.0, 2.0, -2.0}; }));
    s->HoseiInfoTable.Items(2).Info.RequestDriftY = false;
    InclinoCorrection::CheckAllAvailability(s->HoseiInfoTable, 0.5);
    CInclinoCorrector corrector;
    CHoseiInfoRow& second = s->HoseiInfoTable.Items(2);
    corrector.ReCalc2(second, *s);
    // The base pair differs by 2.0 and this one by 2.5, so the shift is -0.5.
    EXPECT_DOUBLE_EQ(second.Info.ShiftAmountX, -0.5);
    EXPECT_EQ(second.Info.ShiftAmountY, MissingValue);
    // The order number comes from the run over the whole table; correcting a single survey leaves
    // it at 0.
    EXPECT_EQ(second.DriftOrder, 0);
    // Index 11 is the deepest row, 6.0. The shift turns 1.5 and -1.0 into 1.25 and -0.75, whose
    // difference of 2.0 matches the base.
    EXPECT_DOUBLE_EQ(second.Info.Displacements(s->HoseiInfoTable.BaseTableOf(second.Info))[11].KukanHeniX, 0.0);
    // A base date that names no survey clears the survey and raises nothing.
    second.Info.BaseSurveyDate = 99;
    corrector.ReCalc2(second, *s);
    EXPECT_EQ(second.Info.ShiftAmountX, MissingValue);
}
