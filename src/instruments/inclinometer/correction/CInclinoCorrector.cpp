#include "instruments/inclinometer/correction/CInclinoCorrector.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"
#include "instruments/inclinometer/correction/detail/CorrectionRowMatch.h"
#include "instruments/inclinometer/correction/detail/CorrectionTwist.h"

#include <cmath>

namespace {

constexpr double LayerDepthTolerance = 0.0001;
constexpr double NoBoundary = -9999;

inline bool CorrectorPresent(double v)
{
    return v != MissingValue;
}

// The readings of one axis of a row.
struct CorrectorAxis {
    double CInclinoCorrectionRow::*working0;
    double CInclinoCorrectionRow::*working180;
};

// Axis 0 is X, any other Y.
inline CorrectorAxis AxisOf(int32_t axis)
{
    using R = CInclinoCorrectionRow;
    if (axis == 0)
        return {&R::X0, &R::X180};
    return {&R::y0, &R::Y180};
}

// Whether both zero-point corrected readings of the axis are present at the
// 0-based row. A pair is corrected only when both its readings are present,
// and then a corrected reading that is missing falls back on the reading: a
// zero-point corrected reading is present exactly where the reading is.
inline bool CompletePair(const CInclinoCorrectionTable& table, size_t row, int32_t axis)
{
    return table.PairPresent(row, axis);
}

// Whether the base's row and the target's row of the same depth are a
// candidate of the axis: both with complete zero-point corrected readings.
inline bool IsCandidate(const CInclinoCorrectionTable& base, size_t b, const CInclinoCorrectionTable& target,
                        size_t g, int32_t axis)
{
    return CompletePair(base, b, axis) && CompletePair(target, g, axis);
}

// The target's 0-based row of the depth of the base's row `i`; -1 when the
// base's row has no depth or the target no row of it.
inline int PairedRow(const CInclinoCorrectionTable& base, size_t i, const CorrectionRowMatch& match)
{
    if (!CorrectorPresent(base.DepthAt(i)))
        return -1;
    const int at = match.Find(int(i) + 1);
    return at < 0 ? -1 : at - 1;
}

} // namespace

// The candidates of one axis as one pass over the base's rows meets them,
// numbered from 1: how many, and the last ones above the lower and the upper
// layer limits (with the one above the upper limit before that, for when the
// last candidate of all is the last above it).
struct CInclinoCorrector::ShiftScan {
    struct Hit {
        int index = 0;
        size_t row = 0;
        double depth = 0.0;
    };

    void Take(double depth, size_t row, double lowerLimit, double upperLimit)
    {
        ++count;
        if (depth < lowerLimit)
            lower = {count, row, depth};
        if (depth < upperLimit) {
            upperBefore = upper;
            upper = {count, row, depth};
        }
    }

    int count = 0;
    Hit lower, upper, upperBefore;
};

namespace {

void ClearAllCorrections(CHoseiInfoRow& survey)
{
    survey.Info.ClearDrift(0);
    survey.Info.ClearDrift(1);
    survey.Info.ClearNejire();
    survey.Info.ClearHeni();
}

} // namespace

void CInclinoCorrector::ReCalc(CTaoreNejireHoseiInfo& settings)
{
    CHoseiInfoTable& table = settings.HoseiInfoTable;
    const int n = table.count();
    table.ClearDriftedMarks();
    std::vector<char> reached(size_t(n) + 1, 0);
    CorrectionTwist::RowTurns turns(settings.NejireHoseiCalcValues);
    int order = 1;
    // Each survey is worked out to its displacements while its rows are at
    // hand. A survey's steps read no other survey than its base, and its base
    // comes first in this order with its zero point and twist done, so a
    // survey whose base lies later in the table also uses the base's twist.
    for (const InclinoCorrection::BaseFirstVisit& v : InclinoCorrection::BaseFirstOrder(table)) {
        CHoseiInfoRow& survey = table.Items(v.row);
        const CHoseiInfoRow& base = table.Items(v.base);
        DriftOnDay(survey, base, settings);
        survey.Info.DriftedMark = true;
        survey.DriftLoopOrder = v.pass;
        survey.DriftOrder = order++;
        TwistStep(survey, settings, &turns);
        HeniStep(survey, &base);
        reached[size_t(v.row)] = 1;
    }
    for (int i = 1; i <= n; ++i) {
        if (reached[size_t(i)])
            continue;
        // Not reached from a self-based survey: nothing of an earlier run stays.
        CHoseiInfoRow& survey = table.Items(i);
        ClearAllCorrections(survey);
        survey.DriftOrder = 0;
        survey.DriftLoopOrder = 0;
    }
}

void CInclinoCorrector::DriftOnDay(CHoseiInfoRow& survey, const CHoseiInfoRow& base,
                                   const CTaoreNejireHoseiInfo& settings)
{
    CInclinoCorrectionTable& target = survey.Info;
    if (survey.DriftDataStatus != InclinoDataStatus::Available) {
        target.ClearDrift(0);
        target.ClearDrift(1);
        return;
    }
    SetLayer(settings.UpperImmovableLayer, settings.LowerImmovableLayer, settings.SurveyPitch, target.CoefReg);
    // Each axis reads and writes only its own readings, so one pass finds
    // the candidates of both.
    const bool requested[2] = {target.RequestDrift(0), target.RequestDrift(1)};
    for (int32_t axis : {0, 1}) {
        // A survey that is its own base is measured against its raw
        // readings, never against a correction from an earlier base.
        if (!requested[axis] || &base == &survey)
            target.ClearDrift(axis);
    }
    const CorrectionRowMatch targetRows(target, base.Info);
    ShiftScan scans[2];
    ScanCandidates(base.Info, target, targetRows, requested, scans);
    for (int32_t axis : {0, 1}) {
        if (requested[axis]) {
            CalcLayerShiftAmount(axis, scans[axis], base.Info, target, targetRows);
            DriftRow(target, axis);
        }
    }
}

void CInclinoCorrector::TwistStep(CHoseiInfoRow& survey, const CTaoreNejireHoseiInfo& settings,
                                  CorrectionTwist::RowTurns* turns) const
{
    // With no twist angles there is no twist correction: nothing of an
    // earlier table may stay.
    if (survey.NejireDataStatus != InclinoDataStatus::Available || settings.CanNejireHosei == 0
        || settings.NejireHoseiCalcValues.count() == 0)
        survey.Info.ClearNejire();
    else if (turns)
        turns->TurnRows(survey.Info);
    else
        Nejire(survey.Info, settings.NejireHoseiCalcValues);
}

void CInclinoCorrector::HeniStep(CHoseiInfoRow& survey, const CHoseiInfoRow* base)
{
    if (base && survey.AnalisisDataStatus == InclinoDataStatus::Available && survey.Info.count() > 0)
        survey.Info.CalcHeni(base->Info);
    else
        survey.Info.ClearHeni();
}

void CInclinoCorrector::NejireAndCalcHeniOnDay(CHoseiInfoRow& survey, const CHoseiInfoRow& base,
                                               const CTaoreNejireHoseiInfo& settings)
{
    TwistStep(survey, settings);
    HeniStep(survey, &base);
}

void CInclinoCorrector::ReCalc2(CHoseiInfoRow& survey, CTaoreNejireHoseiInfo& settings)
{
    const CHoseiInfoRow* base = nullptr;
    if (survey.DriftDataStatus == InclinoDataStatus::Available)
        base = settings.HoseiInfoTable.GetItemFromDate(survey.Info.BaseSurveyDate);
    if (base) {
        DriftOnDay(survey, *base, settings);
    } else {
        survey.Info.ClearDrift(0);
        survey.Info.ClearDrift(1);
    }
    TwistStep(survey, settings);
    HeniStep(survey, base);
}

void CInclinoCorrector::Nejire(CInclinoCorrectionTable& table, const CNejireHoseiTable& twist)
{
    CorrectionTwist::RowTurns(twist).TurnRows(table);
}

void CInclinoCorrector::CalcShiftAmount(int32_t axis, const CInclinoCorrectionTable& base,
                                        const CInclinoCorrectionTable& target, double upperLayer,
                                        double lowerLayer, double surveyPitch, double coefficient)
{
    SetLayer(upperLayer, lowerLayer, surveyPitch, coefficient);
    const CorrectionRowMatch targetRows(target, base);
    const bool requested[2] = {axis == 0, axis != 0};
    ShiftScan scans[2];
    ScanCandidates(base, target, targetRows, requested, scans);
    CalcLayerShiftAmount(axis, scans[axis == 0 ? 0 : 1], base, target, targetRows);
}

void CInclinoCorrector::SetLayer(double upperLayer, double lowerLayer, double surveyPitch, double coefficient)
{
    upper_ = upperLayer;
    lower_ = lowerLayer;
    pitch_ = surveyPitch;
    coefficient_ = coefficient;
}

void CInclinoCorrector::ScanCandidates(const CInclinoCorrectionTable& base, const CInclinoCorrectionTable& target,
                                       const CorrectionRowMatch& targetRows, const bool (&axes)[2],
                                       ShiftScan (&scans)[2]) const
{
    const double lowerLimit = lower_ + LayerDepthTolerance;
    const double upperLimit = upper_ + LayerDepthTolerance;
    // Where neither survey misses a reading every paired row is a candidate,
    // and the depths alone tell them.
    const bool everyPair = base.ReadingsComplete() && target.ReadingsComplete();
    for (size_t i = 0; i < size_t(base.count()); ++i) {
        const int g = PairedRow(base, i, targetRows);
        if (g < 0)
            continue;
        for (int axis : {0, 1}) {
            if (axes[axis] && (everyPair || IsCandidate(base, i, target, size_t(g), axis)))
                scans[axis].Take(base.DepthAt(i), i, lowerLimit, upperLimit);
        }
    }
}

void CInclinoCorrector::CalcLayerShiftAmount(int32_t axis, const ShiftScan& scan, const CInclinoCorrectionTable& base,
                                             const CInclinoCorrectionTable& target,
                                             const CorrectionRowMatch& targetRows)
{
    const double coefficient = target.CoefReg;
    candidates_ = scan.count;
    ShiftAmount = 0;
    UsedImmovableLayerLower = UsedImmovableLayerUpper = NoBoundary;
    lowerIndex_ = upperIndex_ = 0;
    if (scan.lower.index == 0)
        return;
    lowerIndex_ = scan.lower.index;
    UsedImmovableLayerLower = scan.lower.depth;
    // The upper boundary is never the last candidate.
    const ShiftScan::Hit& upper = scan.upper.index == scan.count ? scan.upperBefore : scan.upper;
    if (upper.index == 0)
        return;
    upperIndex_ = upper.index;
    UsedImmovableLayerUpper = upper.depth;
    // A missing pitch, a layer of no thickness or a coefficient that cannot
    // be divided out leave the shift at 0.
    if (!(pitch_ > 0) || pitch_ == MissingValue || !(UsedImmovableLayerLower - UsedImmovableLayerUpper > 0)
        || coefficient == 0 || !CorrectorPresent(coefficient))
        return;
    // The candidates from the upper boundary to the lower one, in order, lie
    // on the base's rows between theirs.
    const CorrectorAxis f = AxisOf(axis);
    double sum = 0;
    for (size_t i = upper.row; upperIndex_ <= lowerIndex_ && i <= scan.lower.row; ++i) {
        const int paired = PairedRow(base, i, targetRows);
        if (paired < 0 || !IsCandidate(base, i, target, size_t(paired), axis))
            continue;
        const CInclinoCorrectionRow g = target.Row(size_t(paired));
        const double base0 = base.ZeroPointReading(i, axis, false) * base.CoefReg;
        const double base180 = base.ZeroPointReading(i, axis, true) * base.CoefReg;
        // The target's own readings, never an earlier correction of them.
        const double target0 = g.*f.working0 * target.CoefReg;
        const double target180 = g.*f.working180 * target.CoefReg;
        sum += (target0 - target180) * 0.5 - (base0 - base180) * 0.5;
    }
    const double shift = (-sum / 0.5) / (lowerIndex_ - upperIndex_ + 1) / coefficient;
    ShiftAmount = std::isfinite(shift) ? TypeModule::RoundHalfUp(shift, 3) : 0.0;
}

void CInclinoCorrector::DriftRow(CInclinoCorrectionTable& target, int32_t axis) const
{
    target.ApplyShift(axis, ShiftAmount);
}
