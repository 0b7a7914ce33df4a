/*
 * Turns the paired 0° and 180° readings of one survey axis into error statistics. Init selects the
 * survey and the coefficient, SetValues loads the depths and readings of an axis, and CalcErrors
 * derives the errors, their mean, the deviations and the standard deviation from what was loaded.
 * The calls must come in that order, and SetValues and CalcErrors are repeated for the other axis,
 * because one object holds one axis at a time.
 */
#include "instruments/inclinometer/correction/CInclinoErrorVerifier.h"

#include "instruments/inclinometer/correction/detail/CorrectionSurveyRows.h"

#include <cmath>

namespace {

// A row this little above the verified depth still counts.
constexpr double VerifiedDepthSlack = 0.0001;
// A variance of 1E-8 corresponds to a standard deviation of 0.0001; anything smaller is reported
// as 0.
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
        // With a begin depth of 1.0 a row at 0.9998 is skipped, while one at 0.99995 counts.
        if (depth_[k] <= VerifiedDepthBegin - VerifiedDepthSlack)
            continue; // within the extra pipe length
        if (z0_[k] == MissingValue || z180_[k] == MissingValue || coefficient_ == MissingValue)
            continue;
        // Readings of 10 and -8 with a coefficient of 0.5 give (10 - 8) * 0.5 * 0.5 = 0.5.
        const double error = (z0_[k] + z180_[k]) * coefficient_ * 0.5;
        if (!std::isfinite(error))
            continue;
        individualError_[k] = error;
        sum += error;
        ++counted;
    }
    mean_ = counted > 0 && std::isfinite(sum / counted) ? sum / counted : MissingValue;
    // A second pass is needed because the mean is known only after every row has been summed.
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
    // For 1, 2 and 3: n = 3, s = 6, q = 14, so the variance is (14 - 3 * 2 * 2) / 2 = 1.
    double variance = (q - n * (s / n) * (s / n)) / (n - 1);
    if (!std::isfinite(variance))
        return MissingValue;
    if (variance < VerifierVarianceFloor)
        variance = 0;
    return std::sqrt(variance);
}

bool CInclinoErrorVerifier::SetValues(int32_t axisType, bool canHoseiNullValue)
{
    const InclinoSurvey* survey = CorrectionSurveyRows::FindSurvey(fileIndex_, targetDateIndex_);
    if (!survey)
        return false;
    const std::vector<double>& at0 = axisType == 0 ? survey->X0 : survey->Y0;
    const std::vector<double>& at180 = axisType == 0 ? survey->X180 : survey->Y180;
    const int32_t rows = CorrectionSurveyRows::RowsHeld(*survey);

    // The readings of every survey row, a missing one taken from the row above when asked.
    std::vector<double> reading0(static_cast<size_t>(rows)), reading180(static_cast<size_t>(rows));
    std::vector<double> depths;
    for (int32_t i = 0; i < rows; ++i) {
        const auto r = static_cast<size_t>(i);
        // The first row has no row above and refers to itself, so its missing reading stays
        // missing. Substitutes come from the survey's own values, not from filled ones, so the
        // second of two consecutive gaps stays missing too.
        const size_t previous = i > 0 ? r - 1 : r;
        reading0[r] = at0[r];
        reading180[r] = at180[r];
        if (canHoseiNullValue) {
            if (reading0[r] == MissingValue)
                reading0[r] = at0[previous];
            if (reading180[r] == MissingValue)
                reading180[r] = at180[previous];
        }
        if (survey->Depth[r] != MissingValue)
            depths.push_back(survey->Depth[r]);
    }

    depth_ = std::move(depths);
    z0_.assign(depth_.size(), MissingValue);
    z180_.assign(depth_.size(), MissingValue);
    for (size_t k = 0; k < depth_.size(); ++k) {
        // Rows without a depth were dropped, so k may differ from the survey row number and the
        // row is looked up by depth.
        const int32_t r = CorrectionSurveyRows::FindDepthRow(*survey, depth_[k]);
        if (r < 0)
            continue;
        z0_[k] = reading0[static_cast<size_t>(r)];
        z180_[k] = reading180[static_cast<size_t>(r)];
    }
    // Results of an earlier axis must not outlive its readings. Until CalcErrors runs, the per-row
    // error getters throw, as their vectors are empty.
    individualError_.clear();
    individualDeviation_.clear();
    mean_ = MissingValue;
    individualErrorSd_ = MissingValue;
    return true;
}
