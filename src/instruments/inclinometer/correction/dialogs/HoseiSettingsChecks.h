#pragma once

#include <QString>

#include <vector>

class CNejireHoseiTable;
class CTaoreNejireHoseiInfo;

// The checks of the correction dialog's conditions before any result is
// worked out, and the twist angles the twist correction takes from the
// measured ones. Nothing here touches a control.
namespace HoseiSettingsChecks {

// The setting a failed check sends the user back to.
enum class HoseiSettingField {
    None,
    ExtraPipeLength,
    UpperImmovableLayer,
    LowerImmovableLayer,
    SurveyPitch,
    TwistDepth,
};

struct HoseiSettingsFailure {
    HoseiSettingField field = HoseiSettingField::None;
    // The message for a box with the warning icon; empty when all passed.
    QString message;
    // For TwistDepth: the measured depth out of range.
    double twistDepth = 0.0;
    bool Passed() const { return field == HoseiSettingField::None; }
};

// name + " が有効範囲にありません。" CR LF "入力範囲(min～max)", both with two decimals.
QString RangeMessage(const QString& name, double minimum, double maximum);

// The first setting that does not fit the inclinometer's depths
// (`sortedDepths` ascending, at least two): the target depth down to the
// second deepest depth, both immovable layers within the depths and the upper
// no deeper than the lower, a survey pitch given, and every measured twist
// depth other than 0 within the depths.
HoseiSettingsFailure ValidateSettings(const CTaoreNejireHoseiInfo& settings, const std::vector<double>& sortedDepths);

// One measured twist row as typed: depth (m) and X0 azimuth (°).
struct TypedTwistRow {
    double depth = 0.0;
    double angle = 0.0;
};

// The measured table from the complete rows as typed, in depth order (rows of
// one depth keep the order they were typed in): the interpolation reads the
// table from the top down.
void TakeTwistRows(CNejireHoseiTable& measured, std::vector<TypedTwistRow> rows);

// The interpolated table, one row per depth of `sortedDepths`: above the
// first measured depth its angle, between two measured depths the straight
// line, below the last its angle; each row's twist relative to the first. An
// empty measured table leaves the interpolated one as it is.
void InterpolateTwistAngles(CTaoreNejireHoseiInfo& settings, const std::vector<double>& sortedDepths);

} // namespace HoseiSettingsChecks
