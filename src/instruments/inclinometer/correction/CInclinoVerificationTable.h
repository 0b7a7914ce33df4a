#pragma once

#include "common/Values.h"
#include "instruments/inclinometer/correction/OneBasedList.h"

#include <cstdint>
#include <memory>

class CDeviationStdSetting;
class CDeviationStdTable;
class CInclinoErrorVerifier;

// The judgement of a probe error: 0 not judged, 1 within the allowance, 2 over it.
namespace VerifyResult {
inline constexpr int32_t NotJudged = 0;
inline constexpr int32_t Within = 1;
inline constexpr int32_t Over = 2;
} // namespace VerifyResult

// One depth of a verified survey: the readings used, the individual errors and
// deviations of both axes (mm; MissingValue where there is none) and the
// judgement of each deviation.
class CInclinoVerificationRow {
public:
    bool Equal(const CInclinoVerificationRow& other) const;
    void CopyFrom(const CInclinoVerificationRow& source);
    std::unique_ptr<CInclinoVerificationRow> Clone() const;

    double Depth = 0.0;
    double X0 = 0.0, X180 = 0.0, y0 = 0.0, Y180 = 0.0;
    double XIndividualError = 0.0, YIndividualError = 0.0;
    double XIndividualDeviation = 0.0, YIndividualDeviation = 0.0;
    int32_t XVerifyResult = VerifyResult::NotJudged;
    int32_t YVerifyResult = VerifyResult::NotJudged;
};

// The probe verification of one survey: a row per depth and the judgement of
// both axes against a deviation standard. Never saved.
class CInclinoVerificationTable : public OneBasedList<std::unique_ptr<CInclinoVerificationRow>> {
public:
    // Compares the rows only, not the summary fields.
    bool Equal(const CInclinoVerificationTable& other) const;

    // Judges the deviations (ErrorVerifyType 0, against the first row's
    // allowance) or the standard deviations (any other type, against the
    // allowance of the depth range the survey reaches). A standard without
    // rows judges nothing: the results stay 0 and AllowanceValue missing.
    void Verify(const CDeviationStdSetting& standard);
    void VerifyOfIndividualDeviation(double allowableError);
    void VerifyOfIndividualErrorSD(const CDeviationStdTable& standard);

    // Copies one axis (0 X, any other value Y) of a computed verifier into the
    // rows, row by row; the verifier's standard deviation becomes the axis's.
    void SetDataRows(const CInclinoErrorVerifier& verifier, int32_t axis);
    // Appends one row per verifier row with its depth.
    void MakeDataTable(const CInclinoErrorVerifier& verifier);

    // Clones the rows; the summary fields are not copied.
    void CopyFrom(const CInclinoVerificationTable& source);
    std::unique_ptr<CInclinoVerificationTable> Clone() const;

    double IndividualErrorSdX = MissingValue;
    double IndividualErrorSdY = MissingValue;
    int32_t VerifyResultX = VerifyResult::NotJudged;
    int32_t VerifyResultY = VerifyResult::NotJudged;
    bool HasOverAllowance = false;
    double AllowanceValue = 0.0;
    double VerifiedDepthBegin = 0.0;
};
