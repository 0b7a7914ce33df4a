#pragma once

#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"

#include <cstdint>
#include <utility>
#include <vector>

// The rows of a correction table by depth, as the table's own depth look-up
// answers it (the first row within 0.00001 m), found by bisection so that
// matching every row of one survey against another grows as n log n. The
// table must stay unchanged while the index is used.
class CorrectionDepthIndex {
public:
    explicit CorrectionDepthIndex(const CInclinoCorrectionTable& table);

    // 1-based row index, or -1.
    int Find(double depth) const;
    const CInclinoCorrectionRow* RowAt(double depth) const;
    // Whether any row of `other` has a depth that this table holds.
    bool SharesDepthWith(const CInclinoCorrectionTable& other) const;

private:
    const CInclinoCorrectionTable& table_;
    std::vector<std::pair<double, int>> sorted_;
};
