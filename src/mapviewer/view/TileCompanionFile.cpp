/*
 * Stores a decoded picture as a fixed header followed by raw pixel rows, and maps such a file back
 * as a QImage. Write puts the stamp of the source tile file into the header, and Map hands out
 * pixels only when the caller's stamp equals it, so replacing a tile disowns its old pixels
 * without deleting them. Nothing is remembered between calls; a mapping belongs to the image built
 * on it.
 */
#include "mapviewer/view/TileCompanionFile.h"

#include "files/SafeFile.h"

#include <QFile>
#include <QIODevice>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {

// "TvxPixel" then the version: another layout is another signature.
constexpr char CompanionSignature[8] = {'T', 'v', 'x', 'P', 'i', 'x', 'e', '1'};
// Written as this machine orders its bytes; a file from a machine of the
// other order does not match.
constexpr quint32 CompanionByteOrder = 0x01020304;
// No tile is larger (see DecodeTileImage).
constexpr quint32 CompanionMaxSide = 2048;

// These values go to the disk, so renumbering them would misread existing files. 0 stays free as
// CompanionFormatOf's answer for a format that cannot be kept.
enum CompanionFormat : quint32 { OpaqueRgb32 = 1, PremultipliedArgb32 = 2 };

// Copied to and from the file as raw bytes, so field order and sizes are the file layout: 8 + 6 *
// 4 + 3 * 8 + 8 = 64, with no gaps between the fields.
struct CompanionHeader {
    char signature[8];
    quint32 byteOrder;
    quint32 width;
    quint32 height;
    quint32 format;
    quint32 bytesPerLine;
    quint32 reserved;
    qint64 tileSize;
    qint64 tileModifiedNs;
    quint64 tileInode;
    char padding[8];
};
static_assert(sizeof(CompanionHeader) == TileCompanionFile::HeaderBytes);

quint32 CompanionFormatOf(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
        return OpaqueRgb32;
    case QImage::Format_ARGB32_Premultiplied:
        return PremultipliedArgb32;
    default:
        return 0;
    }
}

// munmap needs the start and length of the whole mapping, while the image only knows its pixels,
// which begin HeaderBytes further on.
struct CompanionMapping {
    void* address;
    size_t length;
};

void UnmapCompanion(void* info)
{
    auto* mapping = static_cast<CompanionMapping*>(info);
    ::munmap(mapping->address, mapping->length);
    delete mapping;
}

// Closes the descriptor whatever way the reading ends.
struct CompanionDescriptor {
    int fd;
    ~CompanionDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

namespace TileCompanionFile {

QString PathOf(const QString& tilePath)
{
    return tilePath + QLatin1String(Suffix);
}

TileFileStamp StampOfInfo(const struct stat& info)
{
    // The default stamp has size -1 and so is not Valid(); an empty regular file has size 0 and
    // still is.
    if (!S_ISREG(info.st_mode))
        return {};
    return TileFileStamp{qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                         quint64(info.st_ino)};
}

TileFileStamp StampOf(int fd)
{
    struct stat info {};
    return fd >= 0 && ::fstat(fd, &info) == 0 ? StampOfInfo(info) : TileFileStamp{};
}

TileFileStamp StampOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? StampOfInfo(info) : TileFileStamp{};
}

qint64 BytesFor(const QImage& image)
{
    if (image.isNull() || CompanionFormatOf(image.format()) == 0 || quint32(image.width()) > CompanionMaxSide ||
        quint32(image.height()) > CompanionMaxSide)
        return 0;
    // A 256 x 256 tile takes 64 + 256 * 4 * 256 = 262208 bytes.
    return HeaderBytes + qint64(image.width()) * 4 * image.height();
}

bool Write(const QString& companionPath, const TileFileStamp& tile, const QImage& image, QString* errorText)
{
    if (BytesFor(image) == 0 || !tile.Valid())
        return false;
    // Value-initialised, so reserved and padding reach the disk as zeros.
    CompanionHeader header{};
    std::memcpy(header.signature, CompanionSignature, sizeof header.signature);
    header.byteOrder = CompanionByteOrder;
    header.width = quint32(image.width());
    header.height = quint32(image.height());
    header.format = CompanionFormatOf(image.format());
    // Rows are stored without gaps, whatever stride the image has in memory, which is why they are
    // written one scan line at a time below.
    header.bytesPerLine = header.width * 4;
    header.tileSize = tile.size;
    header.tileModifiedNs = tile.modifiedNs;
    header.tileInode = tile.inode;
    return SafeFile::WriteFileStreamed(
        companionPath,
        [&](QIODevice& out) {
            if (out.write(reinterpret_cast<const char*>(&header), sizeof header) != qint64(sizeof header))
                return false;
            for (int y = 0; y < image.height(); ++y)
                if (out.write(reinterpret_cast<const char*>(image.constScanLine(y)), header.bytesPerLine) !=
                    qint64(header.bytesPerLine))
                    return false;
            return true;
        },
        errorText);
}

Mapped Map(const QString& companionPath, const TileFileStamp& tile)
{
    if (!tile.Valid())
        return {};
    // The descriptor may close on return even after success: a mapping outlives the descriptor it
    // was made from.
    const CompanionDescriptor file{::open(QFile::encodeName(companionPath).constData(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < HeaderBytes)
        return {};
    CompanionHeader header{};
    if (::pread(file.fd, &header, sizeof header, 0) != ssize_t(sizeof header))
        return {};
    // Every count is checked against the file before anything is mapped.
    const bool sound = std::memcmp(header.signature, CompanionSignature, sizeof header.signature) == 0 &&
                       header.byteOrder == CompanionByteOrder && header.width >= 1 &&
                       header.width <= CompanionMaxSide && header.height >= 1 && header.height <= CompanionMaxSide &&
                       (header.format == OpaqueRgb32 || header.format == PremultipliedArgb32) &&
                       header.bytesPerLine == header.width * 4 &&
                       qint64(info.st_size) == HeaderBytes + qint64(header.bytesPerLine) * header.height;
    // All three must agree; a tile replaced by one of equal size still differs in time or inode.
    const bool ofThisTile =
        header.tileSize == tile.size && header.tileModifiedNs == tile.modifiedNs && header.tileInode == tile.inode;
    if (!sound || !ofThisTile)
        return {};
    const size_t length = size_t(info.st_size);
    // The mapping stays on the file opened here, so a companion later renamed over this path does
    // not change pixels already handed out.
    void* address = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, file.fd, 0);
    if (address == MAP_FAILED)
        return {};
    // Every page is touched here, on the thread that loads the tile, so that
    // the paint that draws it never waits for the disk. A fault maps a run of
    // pages at once, which is quicker than having the mapping populated.
    const auto* bytes = static_cast<const volatile char*>(address);
    // One read per page is enough: 262208 bytes in 4096-byte pages take 65 reads. The volatile
    // pointer keeps the compiler from dropping reads whose result is unused.
    const long page = ::sysconf(_SC_PAGESIZE);
    for (size_t offset = 0; offset < length; offset += size_t(page))
        (void)bytes[offset];
    // Owned by the image from here on; UnmapCompanion deletes it together with the mapping.
    auto* mapping = new CompanionMapping{address, length};
    // The const pointer makes QImage treat the pixels as read-only: changing the image copies them
    // first instead of writing to the mapped pages.
    QImage image(static_cast<const uchar*>(address) + HeaderBytes, int(header.width), int(header.height),
                 qsizetype(header.bytesPerLine),
                 header.format == OpaqueRgb32 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied,
                 UnmapCompanion, mapping);
    // The time is the companion's own, not the tile's; the store uses it to decide whether to call
    // Touch.
    return Mapped{std::move(image), qint64(info.st_size),
                  qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// Null times set the file's times to now. The header is untouched, so the companion still matches
// its tile.
void Touch(const QString& companionPath)
{
    ::utimensat(AT_FDCWD, QFile::encodeName(companionPath).constData(), nullptr, 0);
}

} // namespace TileCompanionFile
