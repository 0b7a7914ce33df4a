#pragma once

#include <QString>

#include <cstdint>

class CHoseiInfoRow;
class CInclinoCorrectionTable;
class CNejireHoseiTable;
class CTaoreNejireHoseiInfo;
class CorrectionRowMatch;

namespace CorrectionTwist {
class RowTurns;
}

// The zero-point, twist and displacement computation of one inclinometer's
// surveys. A corrector keeps nothing between calls that matters to the
// result, only what its last shift computation found.
class CInclinoCorrector {
public:
    // Every survey in base-first order: its zero point, its twist and its
    // displacement profile, each base done before the surveys on it. A survey
    // that cannot be reached from a self-based survey, or whose analysis is
    // not available, is left with no corrected values and no displacements.
    void ReCalc(CTaoreNejireHoseiInfo& settings);
    // The zero-point step of one survey against its base.
    void DriftOnDay(CHoseiInfoRow& survey, const CHoseiInfoRow& base, const CTaoreNejireHoseiInfo& settings);
    // The twist step of one survey and its displacements against its base.
    void NejireAndCalcHeniOnDay(CHoseiInfoRow& survey, const CHoseiInfoRow& base,
                                const CTaoreNejireHoseiInfo& settings);
    // All steps of one survey on its own, the orders and marks left alone.
    void ReCalc2(CHoseiInfoRow& survey, CTaoreNejireHoseiInfo& settings);
    // Rotates the zero-point corrected readings of every row by the twist of
    // its depth. A row whose depth has no twist angle, or whose pair of
    // readings is incomplete, gets no twist-corrected readings for that pair.
    static void Nejire(CInclinoCorrectionTable& table, const CNejireHoseiTable& twist);

    // Collects the candidate rows of the axis (0 X, any other Y) that both
    // tables hold with complete readings and finds ShiftAmount.
    void CalcShiftAmount(int32_t axis, const CInclinoCorrectionTable& base, const CInclinoCorrectionTable& target,
                         double upperLayer, double lowerLayer, double surveyPitch, double coefficient);
    // Applies ShiftAmount to the axis of the table.
    void DriftRow(CInclinoCorrectionTable& target, int32_t axis) const;

    QString ShiftAmountFormatText() const { return QStringLiteral("0.000"); }
    // The candidates of the last shift computation.
    int count() const { return candidates_; }
    int UsedImmovableLayerUpperIndex() const { return upperIndex_; }
    int UsedImmovableLayerLowerIndex() const { return lowerIndex_; }

    double UsedImmovableLayerUpper = 0.0;
    double UsedImmovableLayerLower = 0.0;
    double ShiftAmount = 0.0;

private:
    struct ShiftScan;

    void SetLayer(double upperLayer, double lowerLayer, double surveyPitch, double coefficient);
    // One pass over the base's rows for the candidates of the axes asked for
    // (X, Y); `targetRows` finds the target's rows for the base's.
    void ScanCandidates(const CInclinoCorrectionTable& base, const CInclinoCorrectionTable& target,
                        const CorrectionRowMatch& targetRows, const bool (&axes)[2], ShiftScan (&scans)[2]) const;
    // ShiftAmount of the axis from its candidates.
    void CalcLayerShiftAmount(int32_t axis, const ShiftScan& scan, const CInclinoCorrectionTable& base,
                              const CInclinoCorrectionTable& target, const CorrectionRowMatch& targetRows);
    // `turns`, when given, are those of the settings' interpolated twist table.
    void TwistStep(CHoseiInfoRow& survey, const CTaoreNejireHoseiInfo& settings,
                   CorrectionTwist::RowTurns* turns = nullptr) const;
    static void HeniStep(CHoseiInfoRow& survey, const CHoseiInfoRow* base);

    double upper_ = 0.0, lower_ = 0.0, pitch_ = 0.0, coefficient_ = 0.0;
    int upperIndex_ = 0, lowerIndex_ = 0;
    int candidates_ = 0;
};
