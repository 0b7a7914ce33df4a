/*
 * Keeps downloaded tiles as files below a cache folder and turns them into pictures. Beside the
 * encoded bytes, a companion store keeps decoded pixels under the tile file's stamp, so a later
 * load can skip the decoding while the stamp still matches. LoadPicture asks that store first,
 * falls back to decoding the file and then saves the result for next time. Byte and pixel limits
 * are checked before decoding, so an oversized file yields no picture.
 */
#include "mapviewer/view/TileCache.h"

#include "files/SafeFile.h"
#include "mapviewer/controls/KitUtilities.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>

namespace {

// Tiles are 256 pixels square (512 on high-density services); anything far
// larger is not a tile.
constexpr int TileMaxSide = 2048;

} // namespace

// CacheRoot reads folder_, so folder_ has to be initialised before companions_; members are
// initialised in the order of their declaration in the class.
TileCache::TileCache(QString folder, qint64 companionLimitBytes)
    : folder_(std::move(folder)),
      companions_(std::make_unique<TileCompanionStore>(CacheRoot(), companionLimitBytes))
{
}

TileCache::~TileCache() = default;

QString TileCache::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString TileCache::CacheRoot() const
{
    return QDir(folder_).filePath(QStringLiteral("_cache"));
}

QString TileCache::FilePath(const TileAddress& tile) const
{
    return QDir(folder_).filePath(TilePaths::CachePath(tile));
}

bool TileCache::Has(const TileAddress& tile) const
{
    return QFileInfo(FilePath(tile)).isFile();
}

std::optional<QByteArray> TileCache::Read(const TileAddress& tile) const
{
    QFile file(FilePath(tile));
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxTileBytes)
        return std::nullopt;
    // One byte more than the limit is asked for, so a file that grew after the size check is
    // noticed and refused instead of being cut short.
    QByteArray bytes = file.read(MaxTileBytes + 1);
    if (bytes.size() > MaxTileBytes)
        return std::nullopt;
    return bytes;
}

bool TileCache::Store(const TileAddress& tile, const QByteArray& bytes, QString* errorText) const
{
    const QString path = FilePath(tile);
    if (bytes.size() > MaxTileBytes || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (errorText)
            *errorText = QStringLiteral("キャッシュのフォルダを作成できませんでした: ") + QDir::toNativeSeparators(path);
        return false;
    }
    return SafeFile::WriteFileWhole(path, bytes, errorText);
}

QImage TileCache::LoadPicture(const TileAddress& tile) const
{
    const QString path = FilePath(tile);
    if (QImage kept = companions_->Load(path, TileCompanionFile::StampOf(path)); !kept.isNull())
        return kept;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The stamp and the bytes come from the one open file, so the pixels kept
    // for that stamp are the pixels of those bytes even if the file is
    // replaced meanwhile.
    const TileFileStamp stamp = TileCompanionFile::StampOf(file.handle());
    if (!stamp.Valid() || stamp.size > MaxTileBytes)
        return {};
    const QByteArray bytes = file.read(MaxTileBytes + 1);
    QImage image = DecodeTileImage(bytes);
    // Pixels are kept only if the byte count equals the stamped size; a short read or a file that
    // changed length would otherwise leave wrong pixels under that stamp.
    if (!image.isNull() && bytes.size() == stamp.size)
        companions_->Save(path, stamp, image);
    return image;
}

TileFileStamp TileCache::StoredStamp(const TileAddress& tile) const
{
    return TileCompanionFile::StampOf(FilePath(tile));
}

void TileCache::KeepPicture(const TileAddress& tile, const TileFileStamp& stamp, const QImage& image) const
{
    // The stamp must belong to the file the image was decoded from, as later loads trust it to
    // match the pixels.
    if (stamp.Valid())
        companions_->Save(FilePath(tile), stamp, image);
}

bool TileCache::Clear() const
{
    const QString root = CacheRoot();
    const QFileInfo info(root);
    bool cleared = false;
    // A symbolic link is removed itself, leaving the folder it points to untouched.
    if (info.isSymLink()) {
        cleared = QFile::remove(root);
    } else if (!info.isDir()) {
        // A root that does not exist counts as cleared, but a plain file in its place does not.
        cleared = !info.exists();
    } else {
        DeleteFolderContents(root);
        // Success is judged by looking at the folder again, hidden and system entries included.
        cleared = QDir(root).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    companions_->Forget();
    return cleared;
}

QImage DecodeTileImage(const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > TileCache::MaxTileBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The format is recognised from the bytes, whatever extension the tile's path has.
    reader.setDecideFormatFromContent(true);
    // The size is read before the pixels, so an image with a side above 2048 is refused without
    // decoding it in full.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > TileMaxSide || size.height() > TileMaxSide)
        return {};
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    // An opaque tile stays opaque, so that every paint copies its pixels
    // instead of blending them; only a tile with transparency is blended.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}
