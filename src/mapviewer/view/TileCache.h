#pragma once

#include "mapviewer/view/TileCompanionStore.h"
#include "mapviewer/view/TilePaths.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>

// The tiles downloaded so far, one file each below the folder "_cache" of the
// per-user cache folder. A file is only ever a whole tile that decoded, so a
// cached file is used in place of a download. Cached files never expire.
// Beside a tile's file its decoded pixels are kept (TileCompanionFile), so a
// tile already on the disk is mapped instead of decoded; those companions
// have a bounded room of their own.
class TileCache {
public:
    // The largest tile file read or stored; real tiles are far smaller.
    static constexpr qint64 MaxTileBytes = 8 * 1024 * 1024;

    // `folder` holds "_cache"; tests give a temporary folder.
    explicit TileCache(QString folder, qint64 companionLimitBytes = TileCompanionStore::DefaultLimitBytes);
    ~TileCache();
    // The per-user cache folder.
    static QString DefaultFolder();

    const QString& Folder() const { return folder_; }
    QString CacheRoot() const;
    QString FilePath(const TileAddress& tile) const;
    bool Has(const TileAddress& tile) const;
    // The file's bytes; nothing when it is missing, unreadable or too large.
    std::optional<QByteArray> Read(const TileAddress& tile) const;
    // Makes the tile's folders and writes the file whole.
    bool Store(const TileAddress& tile, const QByteArray& bytes, QString* errorText = nullptr) const;
    // The cached tile's picture: its kept pixels when they were decoded from
    // the file as it is now, else the file decoded, whose pixels are then
    // kept beside it. Empty when the file is missing, unreadable or no picture.
    QImage LoadPicture(const TileAddress& tile) const;
    // The stamp of the tile's file as Store has just written it. Only the one
    // thread that stores tiles may take it, so that it names the file the
    // bytes went to.
    TileFileStamp StoredStamp(const TileAddress& tile) const;
    // Keeps beside the tile's file the pixels decoded from the bytes of the
    // file that had `stamp`; should the file be replaced before they are
    // written (a reload), the new file does not take them.
    void KeepPicture(const TileAddress& tile, const TileFileStamp& stamp, const QImage& image) const;
    // The room for the kept pixels (0 keeps none); past it those used longest
    // ago are deleted, never a tile.
    TileCompanionStore& Companions() const { return *companions_; }
    // "キャッシュをクリア": deletes everything below "_cache", the kept pixels
    // with the tiles. A link is removed as a link; nothing it points at is
    // touched. False when something stayed.
    bool Clear() const;

private:
    QString folder_;
    std::unique_ptr<TileCompanionStore> companions_;
};

// A tile picture from its file's bytes, refused (a null image) when it is not a
// picture or claims a size no tile has, before anything is allocated for it.
// An opaque picture comes opaque (drawn by copying), one with transparency
// premultiplied (drawn by blending).
QImage DecodeTileImage(const QByteArray& bytes);
