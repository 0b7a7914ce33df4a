#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class ColDrawInfo;

// What the older formats cannot hold, found in the open site: the interval
// composite displacement figure (format 1), 32,000 readings or more (formats
// 1 and 2) and data names longer than 16 bytes (every format).
namespace OldFormatChecks {

inline constexpr int16_t IntervalCompositeFigType = 21;
inline constexpr int32_t MaxReadings = 31999;
inline constexpr int32_t MaxDataNameBytes = 16;

struct CountedItem {
    QString name;
    int32_t count = 0;
};

// True when a sheet's figure list holds the interval composite displacement
// figure, itself or as a figure's shared partner.
bool HasIntervalCompositeGraph(const ColDrawInfo& sheets);

// "対象計器一覧 ： " and the names of the items over the limit, ", " between
// them, cut to 100 characters and "..."; empty when no item is over it.
QString OverReadingLimitList(const std::vector<CountedItem>& items);
// The first three long names, each followed by a line feed, and "等・・・"
// when there are more; empty when no name is longer than 16 bytes.
QString LongDataNameList(const QStringList& names);

// The open site's instruments and weather items that the reading limit
// applies to, with their reading (or survey) counts, in the walk's order.
std::vector<CountedItem> CountedItems();
// The open site's data names (instruments, weather items, plan views and
// cross sections; no sheets), in the walk's order.
QStringList DataNames();

} // namespace OldFormatChecks
