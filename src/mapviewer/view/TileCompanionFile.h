#pragma once

#include <QImage>
#include <QString>

#include <cstdint>

// A cached tile file as the file system describes it. A file replaced by a new
// download differs in at least one of them (a rename gives a new file).
struct TileFileStamp {
    qint64 size = -1;
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    bool Valid() const { return size >= 0; }
    bool operator==(const TileFileStamp&) const = default;
};

// The decoded pixels of one cached tile, kept in a file of their own beside
// the tile's file, so that a tile already on the disk is mapped into memory
// instead of decoded again. The file: a 64-byte header (signature, byte-order
// mark, width, height, pixel format, bytes per row, and the size, modification
// time and file number of the tile file the pixels were decoded from), then
// the rows of 32-bit pixels as a QImage holds them. Nothing in it is trusted:
// a file that is not exactly what its header describes, or that was made from
// another state of the tile's file, is no companion.
namespace TileCompanionFile {

inline constexpr int HeaderBytes = 64;
// Added to the tile file's name: "_cache/Std/15/28817/12802.png.pixels".
inline constexpr char Suffix[] = ".pixels";

QString PathOf(const QString& tilePath);
// The stamp of an open file; not valid when the file cannot be described or
// is no ordinary file.
TileFileStamp StampOf(int fd);
TileFileStamp StampOf(const QString& path);

// The bytes a companion of the picture takes; 0 for a picture it cannot keep
// (only opaque RGB32 and premultiplied ARGB32 tiles are kept).
qint64 BytesFor(const QImage& image);

// Writes the companion whole or not at all (a temporary renamed over it).
bool Write(const QString& companionPath, const TileFileStamp& tile, const QImage& image,
           QString* errorText = nullptr);

struct Mapped {
    // The pixels, read-only, straight from the mapped file: no copy is made,
    // and the mapping goes when the last copy of the image does.
    QImage image;
    qint64 bytes = 0;
    qint64 modifiedNs = 0;
};
// The companion mapped when it is whole, sound and made from the tile file
// with this stamp; an empty image otherwise.
Mapped Map(const QString& companionPath, const TileFileStamp& tile);

// Marks the companion as used now, for the bound on the companions' room.
void Touch(const QString& companionPath);

} // namespace TileCompanionFile
