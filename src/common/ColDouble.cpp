/*
 * Copies the list entry by entry through Add, searches it linearly and reads positions through
 * ItemOr.
 */
#include "common/ColDouble.h"

#include "common/Values.h"

#include <algorithm>

ColDouble ColDouble::Copy() const
{
    ColDouble copy;
    for (double v : values_)
        copy.Add(v);
    return copy;
}

int16_t ColDouble::SearchDepth(double SearchedDepth) const
{
    // No tolerance: 0.1 + 0.2 does not find a stored 0.3.
    return std::find(values_.begin(), values_.end(), SearchedDepth) != values_.end() ? 1 : 0;
}

double ColDouble::Item(int32_t idx) const
{
    return ItemOr(idx, MissingValue);
}
