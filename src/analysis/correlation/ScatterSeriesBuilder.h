#pragma once

#include "analysis/correlation/CElementScatter.h"

#include <map>

// Collects sampled points keyed by their date while readings arrive in any
// order, and hands them over as an ascending series. Readings in date order
// cost a constant each (the next date goes straight to the end); a reading
// out of order costs a logarithmic search and no shifting of the points after
// it, so a shuffled store samples as fast as a sorted one.
class ScatterSeriesBuilder {
public:
    // The point of `plotDate`, made with that date, missing values and SumCount 1
    // when the series has none yet (`isNew` then true) so that the caller sets its
    // first reading; otherwise the point already there, to merge the reading into.
    CElementScatter& PointAt(double plotDate, bool& isNew);
    // The point of that date, or nullptr.
    CElementScatter* Find(double plotDate);

    size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    // Iteration in ascending date order, over (date, point) pairs.
    auto begin() { return points_.begin(); }
    auto end() { return points_.end(); }

    // The points in ascending date order; the builder is empty afterwards.
    ColElementScatter Take();

private:
    std::map<double, CElementScatter> points_;
};
