#pragma once

#include "instruments/inclinometer/correction/detail/CorrectionDepthIndex.h"

#include <optional>

class CInclinoCorrectionTable;

// The rows of one correction table found for the rows of another by depth,
// as CorrectionDepthIndex answers. Surveys mostly hold the same depths row
// for row: where both tables hold the same finite depths in the same order,
// each deeper than the one before by at least the tolerance, every row finds
// the row at its own place and no index is built.
// Both tables must outlive the match and keep their depths while it is used.
class CorrectionRowMatch {
public:
    CorrectionRowMatch(const CInclinoCorrectionTable& indexed, const CInclinoCorrectionTable& walked);

    // 1-based row of the indexed table for the 1-based row of the walked one; -1 when none.
    int Find(int walkedRow) const { return inStep_ ? walkedRow : FindByIndex(walkedRow); }
    // Whether any row of the walked table finds a row.
    bool Any() const;

private:
    int FindByIndex(int walkedRow) const;

    const CInclinoCorrectionTable& walked_;
    bool inStep_ = false;
    std::optional<CorrectionDepthIndex> index_;
};
