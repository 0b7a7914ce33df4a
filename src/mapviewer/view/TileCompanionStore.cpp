/*
 * Keeps the companions' total size within a limit by deleting the least recently used. entries_,
 * byUse_ and total_ describe the same set of files and change together under mutex_; the private
 * methods expect it to be held. Load only records a use, while Save also counts what is on the
 * disk and then evicts. Mapping and writing happen outside the lock, so threads do not wait for
 * each other's file work.
 */
#include "mapviewer/view/TileCompanionStore.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>

namespace {

// A companion's time on the disk is renewed at most this often: within a run
// the store orders the uses itself, and across runs an hour is fine enough.
constexpr qint64 CompanionTouchAfterNs = qint64(3600) * 1000000000;

// Wall-clock time, because it is compared with file modification times, which also count from the
// epoch.
qint64 CompanionNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Cleaned like the paths in Load and Save, so that a scanned file and a used one share one key.
TileCompanionStore::TileCompanionStore(QString root, qint64 limitBytes)
    : root_(QDir::cleanPath(root)), limit_(std::max<qint64>(0, limitBytes))
{
}

void TileCompanionStore::SetLimit(qint64 bytes)
{
    const std::lock_guard lock(mutex_);
    limit_ = std::max<qint64>(0, bytes);
    // Before the scan the total is incomplete; the next save scans and then applies the new limit.
    if (scanned_)
        Evict();
}

qint64 TileCompanionStore::Limit() const
{
    const std::lock_guard lock(mutex_);
    return limit_;
}

QImage TileCompanionStore::Load(const QString& tilePath, const TileFileStamp& stamp)
{
    const QString path = QDir::cleanPath(TileCompanionFile::PathOf(tilePath));
    TileCompanionFile::Mapped mapped = TileCompanionFile::Map(path, stamp);
    if (mapped.image.isNull())
        return {};
    const qint64 now = CompanionNowNs();
    if (now - mapped.modifiedNs > CompanionTouchAfterNs)
        TileCompanionFile::Touch(path);
    const std::lock_guard lock(mutex_);
    Record(path, mapped.bytes, NextUse(now));
    return std::move(mapped.image);
}

bool TileCompanionStore::Save(const QString& tilePath, const TileFileStamp& stamp, const QImage& image)
{
    const qint64 bytes = TileCompanionFile::BytesFor(image);
    // A picture larger than the whole room would push out everything, itself included.
    if (bytes == 0 || bytes > Limit())
        return false;
    const QString path = QDir::cleanPath(TileCompanionFile::PathOf(tilePath));
    if (!TileCompanionFile::Write(path, stamp, image))
        return false;
    const std::lock_guard lock(mutex_);
    // The scan may already find the file just written; Record then replaces that entry, so it is
    // counted once.
    ScanOnce();
    Record(path, bytes, NextUse(CompanionNowNs()));
    Evict();
    return true;
}

void TileCompanionStore::Forget()
{
    const std::lock_guard lock(mutex_);
    // clock_ is kept, so later uses still rise.
    entries_.clear();
    byUse_.clear();
    total_ = 0;
    // Whatever could not be deleted is counted again before the next save.
    scanned_ = false;
}

qint64 TileCompanionStore::BytesOnDisk()
{
    const std::lock_guard lock(mutex_);
    ScanOnce();
    return total_;
}

void TileCompanionStore::Record(const QString& path, qint64 bytes, qint64 used)
{
    const auto it = entries_.find(path);
    if (it != entries_.end()) {
        total_ -= it->second.bytes;
        // The set is keyed by the old use time, so this pair must go before the entry is
        // overwritten.
        byUse_.erase({it->second.used, path});
        it->second = Entry{bytes, used};
    } else {
        entries_.emplace(path, Entry{bytes, used});
    }
    total_ += bytes;
    byUse_.emplace(used, path);
}

void TileCompanionStore::ScanOnce()
{
    if (scanned_)
        return;
    scanned_ = true;
    // Links are neither followed nor counted: only the companions themselves.
    QDirIterator files(root_, {QStringLiteral("*") + QLatin1String(TileCompanionFile::Suffix)},
                       QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (entries_.count(path))
            continue;  // used in this run already, which is later than its time on the disk
        const QFileInfo info = files.fileInfo();
        // Milliseconds become nanoseconds, the unit of NextUse.
        Record(path, info.size(), info.lastModified().toMSecsSinceEpoch() * 1000000);
    }
}

void TileCompanionStore::Evict()
{
    // With a limit of 100 and three files of 40, one deletion brings 120 to 80 and the loop ends.
    while (total_ > limit_ && !byUse_.empty()) {
        const auto oldest = byUse_.begin();
        const QString path = oldest->second;
        byUse_.erase(oldest);
        // Found without a check, since Record gives each entry exactly one pair in byUse_.
        const auto it = entries_.find(path);
        total_ -= it->second.bytes;
        entries_.erase(it);
        QFile::remove(path);
    }
}

qint64 TileCompanionStore::NextUse(qint64 atLeast)
{
    // Strictly rising even if the system clock steps back: after 1000, a time of 990 gives 1001
    // and 2000 gives 2000.
    clock_ = std::max(clock_ + 1, atLeast);
    return clock_;
}
