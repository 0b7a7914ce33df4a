#include "instruments/inclinometer/correction/CInclinoErrorVerifier.h"

#include <cmath>

namespace {

// A row this little above the verified depth still counts.
constexpr double VerifiedDepthSlack = 0.0001;
constexpr double VerifierVarianceFloor = 1E-8;

} // namespace

void CInclinoErrorVerifier::Init(int32_t fileIndex, int32_t, int32_t targetDateIndex, double keikiKeisu,
                                 double extraPipeLength)
{
    fileIndex_ = fileIndex;
    targetDateIndex_ = targetDateIndex;
    coefficient_ = keikiKeisu;
    extraPipeLength_ = extraPipeLength;
    VerifiedDepthBegin = extraPipeLength;
}

void CInclinoErrorVerifier::CalcErrors()
{
    const size_t n = depth_.size();
    individualError_.assign(n, MissingValue);
    individualDeviation_.assign(n, MissingValue);
    double sum = 0.0;
    int32_t counted = 0;
    for (size_t k = 0; k < n; ++k) {
        if (depth_[k] <= VerifiedDepthBegin - VerifiedDepthSlack)
            continue; // within the extra pipe length
        if (z0_[k] == MissingValue || z180_[k] == MissingValue || coefficient_ == MissingValue)
            continue;
        const double error = (z0_[k] + z180_[k]) * coefficient_ * 0.5;
        if (!std::isfinite(error))
            continue;
        individualError_[k] = error;
        sum += error;
        ++counted;
    }
    mean_ = counted > 0 && std::isfinite(sum / counted) ? sum / counted : MissingValue;
    for (size_t k = 0; k < n; ++k) {
        if (individualError_[k] != MissingValue && mean_ != MissingValue)
            individualDeviation_[k] = individualError_[k] - mean_;
    }
    individualErrorSd_ = CalcSTDEV(individualError_);
}

double CInclinoErrorVerifier::CalcSTDEV(const std::vector<double>& values)
{
    double n = 0, s = 0, q = 0;
    for (double v : values) {
        if (v == MissingValue)
            continue;
        n += 1;
        s += v;
        q += v * v;
    }
    if (n < 2)
        return MissingValue;
    double variance = (q - n * (s / n) * (s / n)) / (n - 1);
    if (!std::isfinite(variance))
        return MissingValue;
    if (variance < VerifierVarianceFloor)
        variance = 0;
    return std::sqrt(variance);
}
