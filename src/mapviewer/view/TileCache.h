#pragma once

#include "mapviewer/view/TilePaths.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// The tiles downloaded so far, one file each below the folder "_cache" of the
// per-user cache folder. A file is only ever a whole tile that decoded, so a
// cached file is used in place of a download. Cached files never expire.
class TileCache {
public:
    // The largest tile file read or stored; real tiles are far smaller.
    static constexpr qint64 MaxTileBytes = 8 * 1024 * 1024;

    // `folder` holds "_cache"; tests give a temporary folder.
    explicit TileCache(QString folder);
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
    // "キャッシュをクリア": deletes everything below "_cache". A link is removed
    // as a link; nothing it points at is touched. False when something stayed.
    bool Clear() const;

private:
    QString folder_;
};

// A tile picture from its file's bytes, refused (a null image) when it is not a
// picture or claims a size no tile has, before anything is allocated for it.
// An opaque picture comes opaque (drawn by copying), one with transparency
// premultiplied (drawn by blending).
QImage DecodeTileImage(const QByteArray& bytes);
