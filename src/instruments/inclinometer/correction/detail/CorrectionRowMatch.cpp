#include "instruments/inclinometer/correction/detail/CorrectionRowMatch.h"

#include "instruments/inclinometer/correction/CInclinoCorrectionTable.h"

#include <cmath>

namespace {

// Where this holds, the index would answer every row of `walked` with the row
// at the same place: that row is within the tolerance (it is the same depth),
// the one above it is not and lies below it in depth order, and so does every
// row further up.
bool RowsInStep(const CInclinoCorrectionTable& indexed, const CInclinoCorrectionTable& walked)
{
    const auto a = indexed.Rows();
    const auto b = walked.Rows();
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!std::isfinite(a[i].Depth) || b[i].Depth != a[i].Depth)
            return false;
        if (i > 0 && !(a[i].Depth - a[i - 1].Depth >= CorrectionDepthIndex::Tolerance))
            return false;
    }
    return true;
}

} // namespace

CorrectionRowMatch::CorrectionRowMatch(const CInclinoCorrectionTable& indexed, const CInclinoCorrectionTable& walked)
    : walked_(walked), inStep_(RowsInStep(indexed, walked))
{
    if (!inStep_)
        index_.emplace(indexed);
}

int CorrectionRowMatch::FindByIndex(int walkedRow) const
{
    return index_->Find(walked_.Items(walkedRow).Depth);
}

bool CorrectionRowMatch::Any() const
{
    if (inStep_)
        return walked_.count() > 0;
    for (int i = 1; i <= walked_.count(); ++i) {
        if (Find(i) >= 0)
            return true;
    }
    return false;
}
