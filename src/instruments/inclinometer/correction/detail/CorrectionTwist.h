#pragma once

#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"

#include <memory>
#include <vector>

class CInclinoCorrectionTable;
struct CInclinoCorrectedReadings;
class CNejireHoseiTable;

// The twist correction of the rows of a survey: each row's zero-point
// corrected readings turned by the twist angle of its depth.
namespace CorrectionTwist {

// One twist angle as the rotation uses it, worked out once for every survey.
struct Turn {
    enum class Kind { None, Keep, Half, Quarter, BackQuarter, Rotate };
    Kind kind = Kind::None;
    double angle = 0.0;
    // Of the angle in radians, for a rotation.
    double sine = 0.0, cosine = 0.0;
};

// The turn of an angle in degrees: none for a missing or unbounded angle.
Turn TurnOf(double angle);

// The twist-corrected readings of the row from its zero-point corrected
// ones, turned as the turn says; an incomplete pair of readings gets none.
void TurnReadings(CInclinoCorrectedReadings& row, const Turn& turn);

// The turns of a twist table, found for the rows of survey tables by depth.
// Surveys mostly hold the same depths: the turns of the rows of the last
// table asked for are kept and given to the next table of the same depths.
// The twist table must outlive this and stay as it is.
class RowTurns {
public:
    explicit RowTurns(const CNejireHoseiTable& twist);

    // Gives every row of the table the turn of the angle of its depth (none
    // where the twist table has no row of that depth).
    void TurnRows(CInclinoCorrectionTable& table);

private:
    CorrectionDepthIndex index_;
    // One per twist row, then the turn of no angle.
    std::vector<Turn> turns_;
    std::vector<double> depths_;
    std::shared_ptr<const std::vector<Turn>> ofRows_;
};

} // namespace CorrectionTwist
