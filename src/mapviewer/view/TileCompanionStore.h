#pragma once

#include "mapviewer/view/TileCompanionFile.h"

#include <QImage>
#include <QString>

#include <map>
#include <mutex>
#include <set>
#include <utility>

// The companions of the tiles below one cache folder (TileCompanionFile), in
// a room of their own: past its limit the companions used longest ago are
// deleted, never a tile. The order of use comes from the companions'
// modification times on the disk, renewed when a companion is used, and within
// a run from the order of the uses themselves. Safe to use from many threads.
class TileCompanionStore {
public:
    // About 2,000 tiles of 256 x 256 pixels.
    static constexpr qint64 DefaultLimitBytes = qint64(512) << 20;

    TileCompanionStore(QString root, qint64 limitBytes);

    void SetLimit(qint64 bytes);
    qint64 Limit() const;

    // The decoded pixels kept for the tile file at `tilePath` as `stamp`
    // describes it now; an empty image when there are none that match.
    QImage Load(const QString& tilePath, const TileFileStamp& stamp);
    // Keeps the pixels decoded from that tile file beside it; false when they
    // could not be written (the tile is then decoded again next time).
    bool Save(const QString& tilePath, const TileFileStamp& stamp, const QImage& image);
    // Everything below the root was deleted (the cache was cleared).
    void Forget();
    // The companions' bytes on the disk as the store counts them.
    qint64 BytesOnDisk();

private:
    struct Entry {
        qint64 bytes = 0;
        qint64 used = 0;
    };

    void Record(const QString& path, qint64 bytes, qint64 used);
    // Counts the companions an earlier run left, once, before anything is deleted.
    void ScanOnce();
    void Evict();
    qint64 NextUse(qint64 atLeast);

    mutable std::mutex mutex_;
    const QString root_;
    qint64 limit_;
    bool scanned_ = false;
    qint64 total_ = 0;
    qint64 clock_ = 0;
    // Companion path to its size and last use; the set orders them by use.
    std::map<QString, Entry> entries_;
    std::set<std::pair<qint64, QString>> byUse_;
};
