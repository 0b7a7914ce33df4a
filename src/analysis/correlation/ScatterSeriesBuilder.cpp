/*
 * Keeps sampled points in a map ordered by date, so that PointAt can make or return the point of a
 * date and Take can copy them out in order and empty the map.
 */
#include "analysis/correlation/ScatterSeriesBuilder.h"

CElementScatter& ScatterSeriesBuilder::PointAt(double plotDate, bool& isNew)
{
    // A later date than every point so far is the common case of a sorted store.
    auto hint = points_.end();
    // A date equal to the last one fails this test too, so lower_bound finds the existing point
    // and no second one is made.
    if (!points_.empty() && !(std::prev(hint)->first < plotDate))
        hint = points_.lower_bound(plotDate);
    if (hint != points_.end() && hint->first == plotDate) {
        isNew = false;
        return hint->second;
    }
    isNew = true;
    auto made = points_.emplace_hint(hint, plotDate, CElementScatter(plotDate, MissingValue, MissingValue));
    return made->second;
}

CElementScatter* ScatterSeriesBuilder::Find(double plotDate)
{
    const auto found = points_.find(plotDate);
    return found == points_.end() ? nullptr : &found->second;
}

ColElementScatter ScatterSeriesBuilder::Take()
{
    ColElementScatter series;
    series.reserve(points_.size());
    for (auto& [date, point] : points_)
        series.push_back(point);
    points_.clear();
    return series;
}
