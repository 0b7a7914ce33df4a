#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <map>

// The decoded tiles of the run by table key, bounded: past its capacity the
// tile used longest ago goes. An entry may hold no picture (a tile that could
// not be fetched or decoded), so that it is not asked for again until the
// table is cleared.
class TileTable {
public:
    // More than one paint's largest grid (24 x 24 tiles), so a paint never
    // drops a tile it has just drawn; about 160 MiB of 256 x 256 tiles at most.
    static constexpr int DefaultCapacity = 640;

    explicit TileTable(int capacity = DefaultCapacity);

    // The entry under the key, marked as used now; null when there is none.
    const QImage* Find(const QString& key);
    bool Contains(const QString& key) const { return entries_.count(key) != 0; }
    // Enters or replaces the entry; the least recently used one goes when the
    // table is full.
    void Insert(const QString& key, QImage image);
    void Clear();
    int Size() const { return int(entries_.size()); }
    int Capacity() const { return capacity_; }

private:
    struct Entry {
        QImage image;
        uint64_t used = 0;
    };

    int capacity_;
    uint64_t clock_ = 0;
    std::map<QString, Entry> entries_;
    // Last use to key: the first is the one to drop.
    std::map<uint64_t, QString> byUse_;
};
