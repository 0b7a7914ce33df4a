/*
 * Keeps two maps in step, entries by key and keys by last use, where a rising clock gives each use
 * its own number and so makes the smallest one the oldest.
 */
#include "mapviewer/view/TileTable.h"

#include <algorithm>

TileTable::TileTable(int capacity) : capacity_(std::max(1, capacity)) {}

const QImage* TileTable::Find(const QString& key)
{
    const auto it = entries_.find(key);
    if (it == entries_.end())
        return nullptr;
    byUse_.erase(it->second.used);
    it->second.used = ++clock_;
    byUse_.emplace(it->second.used, key);
    return &it->second.image;
}

void TileTable::Insert(const QString& key, QImage image)
{
    const auto it = entries_.find(key);
    if (it != entries_.end()) {
        byUse_.erase(it->second.used);
        it->second.image = std::move(image);
        it->second.used = ++clock_;
        byUse_.emplace(it->second.used, key);
        return;
    }
    // Makes room before adding: with capacity 2, inserting A and B, finding A, then inserting C
    // drops B.
    while (int(entries_.size()) >= capacity_ && !byUse_.empty()) {
        entries_.erase(byUse_.begin()->second);
        byUse_.erase(byUse_.begin());
    }
    const uint64_t used = ++clock_;
    entries_.emplace(key, Entry{std::move(image), used});
    byUse_.emplace(used, key);
}

void TileTable::Clear()
{
    entries_.clear();
    byUse_.clear();
}
