#pragma once

#include "common/Values.h"

#include <cstdint>
#include <vector>

// Computes the probe errors of one axis of one survey: per depth row the
// individual error (half the sum of the 0° and 180° readings times the
// coefficient, mm), its deviation from the mean, and the standard deviation
// of the individual errors. Rows shallower than VerifiedDepthBegin are left out.
class CInclinoErrorVerifier {
public:
    // Which survey to read (`baseDateIndex` is not used), its coefficient, and
    // the extra pipe length, which becomes VerifiedDepthBegin.
    void Init(int32_t fileIndex, int32_t baseDateIndex, int32_t targetDateIndex, double keikiKeisu,
              double extraPipeLength);

    // Loads the depths and the two readings of the axis (0 X, any other value Y) from the
    // survey; with `canHoseiNullValue` a missing reading takes the previous
    // row's. False, with nothing loaded, when the survey is not in the store.
    bool SetValues(int32_t axisType, bool canHoseiNullValue);

    // Individual errors, mean, deviations and standard deviation. A row
    // missing a reading has no individual error and no deviation; with no
    // counted row there is no mean, with fewer than two no standard deviation.
    void CalcErrors();

    // The standard deviation (n − 1) of the values that are not missing;
    // MissingValue for fewer than two. A variance that rounding made tiny or
    // negative counts as 0.
    static double CalcSTDEV(const std::vector<double>& values);

    int32_t count() const { return static_cast<int32_t>(depth_.size()); }
    // Per row, 0-based; an index outside 0..count()-1 is an error of the caller.
    double Depth(int32_t k) const { return depth_.at(static_cast<size_t>(k)); }
    double Z0(int32_t k) const { return z0_.at(static_cast<size_t>(k)); }
    double Z180(int32_t k) const { return z180_.at(static_cast<size_t>(k)); }
    double IndividualError(int32_t k) const { return individualError_.at(static_cast<size_t>(k)); }
    double IndividualDeviation(int32_t k) const { return individualDeviation_.at(static_cast<size_t>(k)); }
    double IndividualErrorSD() const { return individualErrorSd_; }
    double MeanIndividualError() const { return mean_; }

    double VerifiedDepthBegin = 0.0;

private:
    int32_t fileIndex_ = -1;
    int32_t targetDateIndex_ = -1;
    double coefficient_ = 1.0;
    double extraPipeLength_ = MissingValue;
    std::vector<double> depth_, z0_, z180_, individualError_, individualDeviation_;
    double mean_ = MissingValue;
    double individualErrorSd_ = MissingValue;
};
