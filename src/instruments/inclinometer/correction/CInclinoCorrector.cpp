#include "instruments/inclinometer/correction/CInclinoCorrector.h"

#include "common/TypeModule.h"
#include "common/Values.h"
#include "instruments/inclinometer/correction/CHoseiInfoTable.h"
#include "instruments/inclinometer/correction/CTaoreNejireHoseiInfo.h"
#include "instruments/inclinometer/correction/InclinoCorrection.h"
#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"

#include <cmath>

namespace {

// The π of the twist rotation; its results are rounded down to 0.01, so the
// last digits of π decide some of them.
constexpr double TwistPi = 3.141592654;
constexpr double TwistAngleTolerance = 0.00001;
constexpr double LayerDepthTolerance = 0.0001;
constexpr double NoBoundary = -9999;

bool CorrectorPresent(double v)
{
    return v != MissingValue;
}

struct TwistPair {
    double x, y;
};

// The pair rotated by the angle (degrees), each result rounded down to 0.01.
TwistPair RotateTwistPair(double x, double y, double angle)
{
    if (!CorrectorPresent(x) || !CorrectorPresent(y))
        return {MissingValue, MissingValue};
    if (x == 0 && y == 0)
        return {0.0, 0.0};
    double theta;
    if (x == 0)
        theta = y > 0 ? 0 : TwistPi;
    else if (y == 0)
        theta = x > 0 ? TwistPi / 2 : -TwistPi / 2;
    else
        theta = std::atan(x / y) + (y < 0 ? TwistPi : 0);
    const double r = std::sqrt(x * x + y * y);
    const double phi = theta - angle * TwistPi / 180;
    const double rx = std::floor(r * std::sin(phi) * 100) / 100;
    const double ry = std::floor(r * std::cos(phi) * 100) / 100;
    if (!std::isfinite(rx) || !std::isfinite(ry))
        return {MissingValue, MissingValue};
    return {rx, ry};
}

bool NearAngle(double a, double b)
{
    return std::abs(a - b) < TwistAngleTolerance;
}

void TwistRow(CInclinoCorrectionRow& row, double a)
{
    const double x0 = row.GetX0(HoseiLevel::ZeroPointCorrected);
    const double x180 = row.GetX180(HoseiLevel::ZeroPointCorrected);
    const double y0 = row.GetY0(HoseiLevel::ZeroPointCorrected);
    const double y180 = row.GetY180(HoseiLevel::ZeroPointCorrected);
    auto set = [&row](double nx0, double nx180, double ny0, double ny180) {
        row.NejireX0 = nx0;
        row.NejireX180 = nx180;
        row.NejireY0 = ny0;
        row.NejireY180 = ny180;
    };
    if (!CorrectorPresent(a) || !std::isfinite(a)) {
        set(MissingValue, MissingValue, MissingValue, MissingValue);
    } else if (NearAngle(a, 0)) {
        set(x0, x180, y0, y180);
    } else if (NearAngle(a, 180) || NearAngle(a, -180)) {
        set(x180, x0, y180, y0);
    } else if (NearAngle(a, 90)) {
        set(y180, y0, x0, x180);
    } else if (NearAngle(a, -90)) {
        set(y0, y180, x180, x0);
    } else {
        const TwistPair p0 = RotateTwistPair(x0, y0, a);
        const TwistPair p180 = RotateTwistPair(x180, y180, a);
        set(p0.x, p180.x, p0.y, p180.y);
    }
}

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
    std::vector<int> baseOf(size_t(n) + 1, 0);
    int order = 1;
    for (const InclinoCorrection::BaseFirstVisit& v : InclinoCorrection::BaseFirstOrder(table)) {
        CHoseiInfoRow& survey = table.Items(v.row);
        DriftOnDay(survey, table.Items(v.base), settings);
        survey.Info.DriftedMark = true;
        survey.DriftLoopOrder = v.pass;
        survey.DriftOrder = order++;
        baseOf[size_t(v.row)] = v.base;
    }
    // Every survey is twisted before any displacement is computed, so that a
    // survey whose base lies later in the table uses the base's new twist.
    const CorrectionDepthIndex angles(settings.NejireHoseiCalcValues);
    for (int i = 1; i <= n; ++i) {
        CHoseiInfoRow& survey = table.Items(i);
        if (baseOf[size_t(i)] == 0) {
            // Not reached from a self-based survey: nothing of an earlier run stays.
            ClearAllCorrections(survey);
            survey.DriftOrder = 0;
            survey.DriftLoopOrder = 0;
            continue;
        }
        TwistStep(survey, settings, &angles);
    }
    for (int i = 1; i <= n; ++i) {
        if (baseOf[size_t(i)] != 0)
            HeniStep(table.Items(i), &table.Items(baseOf[size_t(i)]));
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
    for (int32_t axis : {0, 1}) {
        if (target.RequestDrift(axis)) {
            // A survey that is its own base is measured against its raw
            // readings, never against a correction from an earlier base.
            if (&base == &survey)
                target.ClearDrift(axis);
            CalcShiftAmount(axis, base.Info, target, settings.UpperImmovableLayer, settings.LowerImmovableLayer,
                            settings.SurveyPitch, target.CoefReg);
            DriftRow(target, axis);
        } else {
            target.ClearDrift(axis);
        }
    }
}

void CInclinoCorrector::TwistStep(CHoseiInfoRow& survey, const CTaoreNejireHoseiInfo& settings,
                                  const CorrectionDepthIndex* angles) const
{
    // With no twist angles there is no twist correction: nothing of an
    // earlier table may stay.
    if (survey.NejireDataStatus != InclinoDataStatus::Available || settings.CanNejireHosei == 0
        || settings.NejireHoseiCalcValues.count() == 0)
        survey.Info.ClearNejire();
    else if (angles)
        NejireByIndex(survey.Info, settings.NejireHoseiCalcValues, *angles);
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
    NejireByIndex(table, twist, CorrectionDepthIndex(twist));
}

void CInclinoCorrector::NejireByIndex(CInclinoCorrectionTable& table, const CNejireHoseiTable& twist,
                                      const CorrectionDepthIndex& angles)
{
    for (int i = 1; i <= table.count(); ++i) {
        CInclinoCorrectionRow& row = table.Items(i);
        const int at = angles.Find(row.Depth);
        TwistRow(row, at < 0 ? MissingValue : twist.Items(at).NejireAngle);
    }
}

void CInclinoCorrector::CalcShiftAmount(int32_t axis, const CInclinoCorrectionTable& base,
                                        const CInclinoCorrectionTable& target, double upperLayer,
                                        double lowerLayer, double surveyPitch, double coefficient)
{
    upper_ = upperLayer;
    lower_ = lowerLayer;
    pitch_ = surveyPitch;
    coefficient_ = coefficient;
    depth_.clear();
    base0_.clear();
    base180_.clear();
    target0_.clear();
    target180_.clear();
    const bool x = axis == 0;
    const CorrectionDepthIndex targetRows(target);
    for (int i = 1; i <= base.count(); ++i) {
        const CInclinoCorrectionRow& b = base.Items(i);
        if (!CorrectorPresent(b.Depth))
            continue;
        const int at = targetRows.Find(b.Depth);
        if (at < 0)
            continue;
        const CInclinoCorrectionRow& g = target.Items(at);
        const double b0 = x ? b.GetX0(HoseiLevel::ZeroPointCorrected) : b.GetY0(HoseiLevel::ZeroPointCorrected);
        const double b180 = x ? b.GetX180(HoseiLevel::ZeroPointCorrected) : b.GetY180(HoseiLevel::ZeroPointCorrected);
        const double g0 = x ? g.GetX0(HoseiLevel::ZeroPointCorrected) : g.GetY0(HoseiLevel::ZeroPointCorrected);
        const double g180 = x ? g.GetX180(HoseiLevel::ZeroPointCorrected) : g.GetY180(HoseiLevel::ZeroPointCorrected);
        if (!CorrectorPresent(b0) || !CorrectorPresent(b180) || !CorrectorPresent(g0) || !CorrectorPresent(g180))
            continue;
        depth_.push_back(b.Depth);
        base0_.push_back(b0 * base.CoefReg);
        base180_.push_back(b180 * base.CoefReg);
        // The target's own raw readings, never an earlier correction of them.
        target0_.push_back((x ? g.inX0 : g.inY0) * target.CoefReg);
        target180_.push_back((x ? g.InX180 : g.InY180) * target.CoefReg);
    }
    CalcLayerShiftAmount(target.CoefReg);
}

void CInclinoCorrector::CalcLayerShiftAmount(double coefficient)
{
    ShiftAmount = 0;
    UsedImmovableLayerLower = UsedImmovableLayerUpper = NoBoundary;
    lowerIndex_ = upperIndex_ = 0;
    for (int k = count(); k >= 1; --k) {
        if (depth_[size_t(k - 1)] < lower_ + LayerDepthTolerance) {
            lowerIndex_ = k;
            UsedImmovableLayerLower = depth_[size_t(k - 1)];
            break;
        }
    }
    if (lowerIndex_ == 0)
        return;
    for (int k = count() - 1; k >= 1; --k) {
        if (depth_[size_t(k - 1)] < upper_ + LayerDepthTolerance) {
            upperIndex_ = k;
            UsedImmovableLayerUpper = depth_[size_t(k - 1)];
            break;
        }
    }
    if (upperIndex_ == 0)
        return;
    // A missing pitch, a layer of no thickness or a coefficient that cannot
    // be divided out leave the shift at 0.
    if (!(pitch_ > 0) || pitch_ == MissingValue || !(UsedImmovableLayerLower - UsedImmovableLayerUpper > 0)
        || coefficient == 0 || !CorrectorPresent(coefficient))
        return;
    double sum = 0;
    for (int k = upperIndex_; k <= lowerIndex_; ++k) {
        const size_t at = size_t(k - 1);
        sum += (target0_[at] - target180_[at]) * 0.5 - (base0_[at] - base180_[at]) * 0.5;
    }
    const double shift = (-sum / 0.5) / (lowerIndex_ - upperIndex_ + 1) / coefficient;
    ShiftAmount = std::isfinite(shift) ? TypeModule::RoundHalfUp(shift, 3) : 0.0;
}

void CInclinoCorrector::DriftRow(CInclinoCorrectionTable& target, int32_t axis) const
{
    const bool x = axis == 0;
    (x ? target.ShiftAmountX : target.ShiftAmountY) = ShiftAmount;
    const bool requested = target.RequestDrift(axis);
    for (int i = 1; i <= target.count(); ++i) {
        CInclinoCorrectionRow& row = target.Items(i);
        double& working0 = x ? row.X0 : row.y0;
        double& working180 = x ? row.X180 : row.Y180;
        double& drifted0 = x ? row.DriftedX0 : row.DriftedY0;
        double& drifted180 = x ? row.DriftedX180 : row.DriftedY180;
        const double raw0 = x ? row.inX0 : row.inY0;
        const double raw180 = x ? row.InX180 : row.InY180;
        if (requested && CorrectorPresent(working0) && CorrectorPresent(working180)) {
            drifted0 = raw0 + ShiftAmount / 2;
            drifted180 = raw180 - ShiftAmount / 2;
        } else {
            drifted0 = MissingValue;
            drifted180 = MissingValue;
            working0 = raw0;
            working180 = raw180;
        }
    }
}
