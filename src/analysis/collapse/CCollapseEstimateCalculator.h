#pragma once

#include "common/ObservationPoint.h"
#include "common/Values.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

// One candidate failure time of the tertiary-creep scan. The scan keeps only
// the correlation of each (a long series times thousands of trials would not
// fit in memory otherwise); the candidate time, the line and the logarithms of
// the time left (CCollapseEstimateCalculator::Ln) are computed again when asked.
struct CollapseTrialResult {
    int16_t Done = 0;
    double Tr = 0;
    double Corr = 0;  // |r|; MissingValue with fewer than three readings
    double LineA = 0; // ln(Tr - t) = LineA + LineB·u
    double LineB = 0;
};

// A picked reading: its date and value (relative to the reference value for an
// extensometer, times the coefficient for an other series).
struct CollapsePickedReading {
    double date = NoDate;
    double value = MissingValue;
};

// Saito's tertiary-creep prediction over the readings of one ground
// extensometer or other time series from the creep start: for each candidate
// failure time after the last reading, the line of ln(time left) on the
// displacement; the candidate with the largest |r| is adopted. It is also the
// reading picker of every prediction method. A calculator serves one
// recalculation; numeric faults of the scan throw CollapseFault.
class CCollapseEstimateCalculator {
public:
    // Instrument kind 5, the ground extensometer; every other kind is read as an other time series.
    static constexpr int16_t ExpandKind = 5;

    int32_t IndexAtMaxR() const { return indexAtMaxR_; }
    // Entry `index` of the trials; NoDate, MissingValue or empty outside them.
    double Tr(int32_t index) const;
    double corr(int32_t index) const;
    std::vector<double> Ln(int32_t index) const;
    int32_t ResultCount() const { return int32_t(corrs_.size()); }
    // Entry `index` of the trials with its line, fitted again as the scan
    // fitted it; a default entry outside them.
    CollapseTrialResult TrialResult(int32_t index) const;

    int16_t DataType() const { return dataType_; }
    void SetDataType(int16_t v) { dataType_ = v; }
    QString DataName() const { return dataName_; }
    void SetDataName(const QString& v) { dataName_ = v; }
    double BeginCreepDataTime() const { return beginCreep_; }
    void SetBeginCreepDataTime(double v) { beginCreep_ = v; }
    // Days between two candidates.
    double CalcIntervalDateTime() const { return interval_; }
    void SetCalcIntervalDateTime(double v) { interval_ = v; }
    // The unit the interval was typed in (0 day, 1 hour, 2 minute); only kept for the sheets.
    int32_t CalcIntervalDateTimeType() const { return intervalType_; }
    void SetCalcIntervalDateTimeType(int32_t v) { intervalType_ = v; }
    int16_t MaxCalcCount() const { return maxCalcCount_; }
    void SetMaxCalcCount(int16_t v) { maxCalcCount_ = v; }

    double EstimateDateTime() const { return estimate_; }
    void SetEstimateDateTime(double v) { estimate_ = v; }
    double Coefficient() const { return coefficient_; }
    void SetCoefficient(double v) { coefficient_ = v; }
    double CoefLineA() const { return lineA_; }
    double CoefLineB() const { return lineB_; }
    double AnswerIndex() const { return double(answerIndex_); }
    double StandardValue() const { return standardValue_; }

    // The picked readings; NoDate or MissingValue outside them.
    double SurveyValue(int32_t index) const;
    double SurveyData(int32_t index) const;
    void SetSurveyData(int32_t index, double date);
    int32_t datacount() const { return int32_t(picked_.size()); }

    // The readings the last scan worked on.
    double SurveyDate2(int32_t index) const;
    void SetSurveyDate2(int32_t index, double date);
    double SurveyValue2(int32_t index) const;
    void SetSurveyValue2(int32_t index, double value);
    int32_t SurveyDataCount2() const { return int32_t(calcReadings_.size()); }

    // The inputs, the estimate and the coefficient; no lists.
    CCollapseEstimateCalculator& CopyTo(CCollapseEstimateCalculator& target) const;
    CCollapseEstimateCalculator GetClone() const;

    // Picks the readings with values from the creep start and scans; false when
    // nothing could be picked (the earlier results stay).
    bool CalcCollapseTime();
    // The readings from the creep start, missing values included, without a scan.
    bool GetPickData();
    // Every reading of the instrument, unfiltered; false and no readings when
    // the instrument is not found or has none.
    bool GetPickDataFull();
    bool CalcForExpand(bool pickOnly);
    bool CalcForOther(bool pickOnly);
    // The scan over the picked readings; false only when there are none.
    bool Calc();

    // r² and |r| of the first n pairs; MissingValue for n up to 2 or for y without a spread
    // beyond rounding.
    static double Rsq(const std::vector<double>& x, const std::vector<double>& y, int32_t n);
    static double Correl(const std::vector<double>& x, const std::vector<double>& y, int32_t n);

private:
    // The sums of n pairs, each value taken less the first of its kind (x0, y0): the
    // spread of values that lie close together far from 0 (the logarithms of far
    // candidates) stays in the digits the sums keep, where the sums of the raw
    // values would leave it to rounding.
    struct LineSums {
        int32_t n = 0;
        double x0 = 0, y0 = 0;
        double sx = 0, sxx = 0, sy = 0, sxy = 0, syy = 0; // of x − x0 and y − y0

        void AddX(double x)
        {
            const double dx = x - x0;
            sx += dx;
            sxx += dx * dx;
        }
        void AddY(double x, double y)
        {
            const double dy = y - y0;
            sy += dy;
            sxy += (x - x0) * dy;
            syy += dy * dy;
        }
    };
    // |r| of the line y = A + B·x, with A and B; MissingValue (A and B untouched) for n up to 2
    // or logarithms without a spread beyond rounding.
    static double FitLogTimeLine(const LineSums& sums, double& a, double& b);
    // r of the sums, within -1 to 1; MissingValue when y's variance is within rounding of
    // zero; throws on a rounding-zero variance of x and on a zero or negative variance of y.
    static double SignedCorrelation(const LineSums& sums);
    // The sums of x of the readings the scan works on.
    LineSums ValueSums() const;
    // The sums of trial `tr` over those readings.
    LineSums TrialSums(const LineSums& values, double tr) const;
    bool IsTrialDone(int32_t index) const { return index >= 0 && index < trialsDone_; }
    double TrialTime(int32_t index) const { return trialLast_ + double(index + 1) * trialInterval_; }
    bool PickFrom(const std::vector<ObservationPoint>& points, int32_t count, double standard, double coef,
                  bool pickOnly);

    int16_t dataType_ = 0;
    QString dataName_;
    double beginCreep_ = 0;
    double interval_ = 0;
    int32_t intervalType_ = 0;
    int16_t maxCalcCount_ = 0;

    double estimate_ = 0;
    double coefficient_ = 0;
    int32_t answerIndex_ = 0;
    int32_t indexAtMaxR_ = 0;
    double lineA_ = 0;
    double lineB_ = 0;
    double standardValue_ = 0;

    // Implicitly shared: the scan's copy costs no memory until one of them is changed.
    QList<CollapsePickedReading> picked_;
    QList<CollapsePickedReading> calcReadings_;
    // The trials: |r| of each, how many were computed, and the last reading
    // and interval their candidate times were counted from.
    std::vector<double> corrs_;
    int32_t trialsDone_ = 0;
    double trialLast_ = 0;
    double trialInterval_ = 0;
};
