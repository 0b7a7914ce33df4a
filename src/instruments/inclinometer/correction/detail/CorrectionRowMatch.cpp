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
    if (indexed.count() != walked.count())
        return false;
    double above = 0.0;
    for (size_t i = 0; i < size_t(indexed.count()); ++i) {
        const double depth = indexed.DepthAt(i);
        if (!std::isfinite(depth) || walked.DepthAt(i) != depth)
            return false;
        if (i > 0 && !(depth - above >= CorrectionDepthIndex::Tolerance))
            return false;
        above = depth;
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
    return index_->Find(walked_.DepthAt(size_t(walkedRow - 1)));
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
