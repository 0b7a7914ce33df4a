#include "analysis/collapse/CCollapseEstimateCalculator.h"

#include "analysis/collapse/CollapseFault.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/OtherModule.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace {

template <class List>
bool InRange(const List& list, int32_t index)
{
    return index >= 0 && size_t(index) < size_t(list.size());
}

// The readings a record really holds: its count, never more than its points.
template <class Record>
int32_t HeldReadings(const Record& record)
{
    return std::clamp(record.PointCount, 0, int32_t(record.Points.size()));
}

// A variance term n·Σd² − (Σd)² of the values v = v0 + d counts as zero within
// rounding: that of the sums it was made from, and that the values themselves
// carry, a few units in their last place. Values that differ only in their last
// digits would otherwise give a correlation of pure noise.
bool IsRoundingZero(double term, int32_t n, double v0, double sd, double sdd)
{
    const double count = double(n);
    const double ofSums = 8.0 * count * DBL_EPSILON * count * sdd;
    const double squares = count * v0 * v0 + 2.0 * v0 * sd + sdd; // Σv²
    constexpr double ofValue = 4.0 * DBL_EPSILON;
    return std::fabs(term) <= ofSums + ofValue * ofValue * count * std::fabs(squares);
}

} // namespace

double CCollapseEstimateCalculator::Tr(int32_t index) const
{
    if (!InRange(corrs_, index))
        return NoDate;
    // A trial a fault left undone keeps the time of a fresh entry.
    return IsTrialDone(index) ? TrialTime(index) : 0.0;
}

double CCollapseEstimateCalculator::corr(int32_t index) const
{
    return InRange(corrs_, index) ? corrs_[size_t(index)] : MissingValue;
}

CollapseTrialResult CCollapseEstimateCalculator::TrialResult(int32_t index) const
{
    CollapseTrialResult trial;
    if (!InRange(corrs_, index))
        return trial;
    trial.Corr = corrs_[size_t(index)];
    if (!IsTrialDone(index))
        return trial;
    trial.Done = 1;
    trial.Tr = TrialTime(index);
    try {
        FitLogTimeLine(TrialSums(ValueSums(), trial.Tr), trial.LineA, trial.LineB);
    } catch (const CollapseFault&) {
        // Readings changed since the scan through the setters: no line.
        trial.LineA = trial.LineB = 0;
    }
    return trial;
}

std::vector<double> CCollapseEstimateCalculator::Ln(int32_t index) const
{
    std::vector<double> logs;
    if (!InRange(corrs_, index) || !IsTrialDone(index))
        return logs;
    const double tr = TrialTime(index);
    logs.reserve(size_t(calcReadings_.size()));
    for (const CollapsePickedReading& p : std::as_const(calcReadings_))
        logs.push_back(std::log(tr - p.date));
    return logs;
}

double CCollapseEstimateCalculator::SurveyValue(int32_t index) const
{
    return InRange(picked_, index) ? picked_.at(index).value : MissingValue;
}

double CCollapseEstimateCalculator::SurveyData(int32_t index) const
{
    return InRange(picked_, index) ? picked_.at(index).date : NoDate;
}

void CCollapseEstimateCalculator::SetSurveyData(int32_t index, double date)
{
    if (InRange(picked_, index))
        picked_[index].date = date;
}

double CCollapseEstimateCalculator::SurveyDate2(int32_t index) const
{
    return InRange(calcReadings_, index) ? calcReadings_.at(index).date : NoDate;
}

void CCollapseEstimateCalculator::SetSurveyDate2(int32_t index, double date)
{
    if (InRange(calcReadings_, index))
        calcReadings_[index].date = date;
}

double CCollapseEstimateCalculator::SurveyValue2(int32_t index) const
{
    return InRange(calcReadings_, index) ? calcReadings_.at(index).value : MissingValue;
}

void CCollapseEstimateCalculator::SetSurveyValue2(int32_t index, double value)
{
    if (InRange(calcReadings_, index))
        calcReadings_[index].value = value;
}

CCollapseEstimateCalculator& CCollapseEstimateCalculator::CopyTo(CCollapseEstimateCalculator& target) const
{
    target.dataType_ = dataType_;
    target.dataName_ = dataName_;
    target.beginCreep_ = beginCreep_;
    target.interval_ = interval_;
    target.intervalType_ = intervalType_;
    target.maxCalcCount_ = maxCalcCount_;
    target.estimate_ = estimate_;
    target.coefficient_ = coefficient_;
    return target;
}

CCollapseEstimateCalculator CCollapseEstimateCalculator::GetClone() const
{
    CCollapseEstimateCalculator clone;
    CopyTo(clone);
    return clone;
}

bool CCollapseEstimateCalculator::CalcCollapseTime()
{
    return dataType_ == ExpandKind ? CalcForExpand(false) : CalcForOther(false);
}

bool CCollapseEstimateCalculator::GetPickData()
{
    return dataType_ == ExpandKind ? CalcForExpand(true) : CalcForOther(true);
}

bool CCollapseEstimateCalculator::GetPickDataFull()
{
    picked_.clear();
    const std::vector<ObservationPoint>* points = nullptr;
    int32_t count = 0;
    double coef = 1.0;
    bool scaled = false;
    if (dataType_ == ExpandKind) {
        const int32_t index = ExpandModule::FindExpandGauge(dataName_, true);
        if (index < 0)
            return false;
        points = &ExpandGauges[size_t(index)].Points;
        count = HeldReadings(ExpandGauges[size_t(index)]);
    } else {
        const int32_t index = OtherModule::FindOtherGauge(dataName_, true);
        if (index < 0)
            return false;
        points = &OtherGauges[size_t(index)].Points;
        count = HeldReadings(OtherGauges[size_t(index)]);
        coef = OtherGauges[size_t(index)].Coef;
        scaled = true;
    }
    if (count == 0)
        return false;
    picked_.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        const ObservationPoint& p = (*points)[size_t(i)];
        const double value = scaled && p.value != MissingValue ? p.value * coef : p.value;
        picked_.push_back({p.date, value});
    }
    return true;
}

bool CCollapseEstimateCalculator::CalcForExpand(bool pickOnly)
{
    const int32_t index = ExpandModule::FindExpandGauge(dataName_, true);
    if (index < 0)
        return false;
    const ExpandGaugeRecord& gauge = ExpandGauges[size_t(index)];
    const int32_t count = HeldReadings(gauge);
    if (count == 0)
        return false;
    const int32_t k = ExpandModule::FindExpandPointAtDate(beginCreep_, index);
    standardValue_ = 0;
    if (k >= 0 && k < count && gauge.Points[size_t(k)].value != MissingValue)
        standardValue_ = gauge.Points[size_t(k)].value;
    return PickFrom(gauge.Points, count, standardValue_, 1.0, pickOnly);
}

bool CCollapseEstimateCalculator::CalcForOther(bool pickOnly)
{
    const int32_t index = OtherModule::FindOtherGauge(dataName_, true);
    if (index < 0)
        return false;
    const OtherGaugeRecord& gauge = OtherGauges[size_t(index)];
    const int32_t count = HeldReadings(gauge);
    if (count == 0)
        return false;
    standardValue_ = 0;
    return PickFrom(gauge.Points, count, 0.0, gauge.Coef, pickOnly);
}

bool CCollapseEstimateCalculator::PickFrom(const std::vector<ObservationPoint>& points, int32_t count,
                                           double standard, double coef, bool pickOnly)
{
    const auto picks = [&](const ObservationPoint& p) {
        return p.date != NoDate && !(p.date < beginCreep_) && (pickOnly || p.value != MissingValue);
    };
    // Counted first, so that the list holds no spare room through the scan.
    qsizetype wanted = 0;
    for (int32_t i = 0; i < count; ++i)
        wanted += picks(points[size_t(i)]) ? 1 : 0;
    QList<CollapsePickedReading> picked;
    picked.reserve(wanted);
    for (int32_t i = 0; i < count; ++i) {
        const ObservationPoint& p = points[size_t(i)];
        if (!picks(p))
            continue;
        const double value = p.value == MissingValue ? MissingValue : (p.value - standard) * coef;
        picked.push_back({p.date, value});
    }
    if (picked.empty())
        return false;
    picked_ = std::move(picked);
    return pickOnly ? true : Calc();
}

CCollapseEstimateCalculator::LineSums CCollapseEstimateCalculator::ValueSums() const
{
    LineSums sums;
    sums.n = int32_t(calcReadings_.size());
    if (calcReadings_.empty())
        return sums;
    sums.x0 = calcReadings_.constFirst().value;
    // The first reading adds nothing to sums taken from itself.
    for (qsizetype j = 1; j < calcReadings_.size(); ++j)
        sums.AddX(calcReadings_.at(j).value);
    return sums;
}

CCollapseEstimateCalculator::LineSums CCollapseEstimateCalculator::TrialSums(const LineSums& values, double tr) const
{
    // The logarithms are summed as they are made and then forgotten.
    LineSums sums = values;
    const qsizetype count = calcReadings_.size();
    if (count == 0)
        return sums;
    const CollapsePickedReading* readings = calcReadings_.constData();
    sums.y0 = CollapseChecked::Log(tr - readings[0].date);
    // Two readings a step, summed in order: each call of the logarithm puts the
    // running sums away to memory, and the pair fetches them once.
    qsizetype j = 1;
    for (; j + 1 < count; j += 2) {
        const double y1 = CollapseChecked::Log(tr - readings[j].date);
        const double y2 = CollapseChecked::Log(tr - readings[j + 1].date);
        sums.AddY(readings[j].value, y1);
        sums.AddY(readings[j + 1].value, y2);
    }
    if (j < count)
        sums.AddY(readings[j].value, CollapseChecked::Log(tr - readings[j].date));
    return sums;
}

bool CCollapseEstimateCalculator::Calc()
{
    if (maxCalcCount_ < 1)
        throw CollapseFault(CollapseFaultKind::NoTrials);
    if (picked_.empty())
        return false;
    calcReadings_ = picked_;
    const LineSums values = ValueSums();
    trialLast_ = calcReadings_.constLast().date;
    trialInterval_ = interval_;
    trialsDone_ = 0;
    corrs_.assign(size_t(maxCalcCount_), 0.0);
    double best = MissingValue;
    int32_t bestIndex = 0;
    double bestA = 0;
    double bestB = 0;
    for (int32_t k = 0; k < maxCalcCount_; ++k) {
        const double tr = CollapseChecked::Date(TrialTime(k));
        trialsDone_ = k + 1;
        double a = 0;
        double b = 0;
        const double corr = FitLogTimeLine(TrialSums(values, tr), a, b);
        corrs_[size_t(k)] = corr;
        // Strictly larger: of equal trials the first is adopted, and one of
        // no line (MissingValue) never is but for trial 0, whose line is 0.
        if (corr > best) {
            best = corr;
            bestIndex = k;
            bestA = a;
            bestB = b;
        }
    }
    estimate_ = TrialTime(bestIndex);
    coefficient_ = corrs_[size_t(bestIndex)];
    lineA_ = bestA;
    lineB_ = bestB;
    indexAtMaxR_ = bestIndex;
    answerIndex_ = bestIndex;
    return true;
}

double CCollapseEstimateCalculator::SignedCorrelation(const LineSums& s)
{
    const double n = double(s.n);
    const double varX = n * s.sxx - s.sx * s.sx;
    const double varY = n * s.syy - s.sy * s.sy;
    // Equal displacements, or ones that differ only in their last digits, are
    // the same for every trial: the scan cannot go on.
    if (IsRoundingZero(varX, s.n, s.x0, s.sx, s.sxx))
        throw CollapseFault(CollapseFaultKind::ZeroDenominator);
    // Readings whose times, seen from the candidate, lie within rounding of
    // each other leave logarithms that differ only in their last digits: that
    // trial has no line, and the scan goes on. A term of exactly 0 or below
    // remains the fault of the denominator or the root.
    if (varY > 0 && IsRoundingZero(varY, s.n, s.y0, s.sy, s.syy))
        return MissingValue;
    if (varY == 0)
        throw CollapseFault(CollapseFaultKind::ZeroDenominator);
    const double num = n * s.sxy - s.sx * s.sy;
    // Points on a line round to a step or two past 1; no correlation lies there,
    // and trials that all round to 1 tie, so the first of them is adopted.
    return std::clamp(CollapseChecked::Divide(num, CollapseChecked::Root(varY * varX)), -1.0, 1.0);
}

double CCollapseEstimateCalculator::FitLogTimeLine(const LineSums& s, double& a, double& b)
{
    if (s.n <= 2)
        return MissingValue;
    const double r = SignedCorrelation(s);
    if (r == MissingValue)
        return MissingValue;
    const double n = double(s.n);
    b = CollapseChecked::Divide(n * s.sxy - s.sx * s.sy, n * s.sxx - s.sx * s.sx);
    // The line passes through the means.
    a = CollapseChecked::Finite(s.y0 + s.sy / n - b * (s.x0 + s.sx / n));
    return std::fabs(r);
}

double CCollapseEstimateCalculator::Correl(const std::vector<double>& x, const std::vector<double>& y, int32_t n)
{
    if (n <= 2)
        return MissingValue;
    LineSums s;
    s.n = std::min({n, int32_t(x.size()), int32_t(y.size())});
    if (s.n <= 2)
        return MissingValue;
    s.x0 = x[0];
    s.y0 = y[0];
    for (int32_t j = 1; j < s.n; ++j) {
        s.AddX(x[size_t(j)]);
        s.AddY(x[size_t(j)], y[size_t(j)]);
    }
    const double r = SignedCorrelation(s);
    return r == MissingValue ? MissingValue : std::fabs(r);
}

double CCollapseEstimateCalculator::Rsq(const std::vector<double>& x, const std::vector<double>& y, int32_t n)
{
    const double r = Correl(x, y, n);
    return r == MissingValue ? MissingValue : r * r;
}
