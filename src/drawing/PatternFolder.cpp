#include "drawing/PatternFolder.h"

#include "common/ResourceFolder.h"
#include "platform/DrawingPasses.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace PatternFolder {

namespace {

QString& PatternFolderSetting()
{
    static QString folder;
    return folder;
}

// Every picture of the catalogue fits; a folder of many more only reads some again.
constexpr qsizetype MostKeptPictures = 512;

// When the file was last written, to the nanosecond, and its size.
struct FileStamp {
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    int64_t size = -1;
    bool operator==(const FileStamp&) const = default;
};

struct KeptPicture {
    FileStamp stamp;
    QImage image;            // null for a missing or unreadable file
    uint64_t checkedInPass;  // the drawing pass that last looked at the file
    bool blackAndWhite;      // every pixel pure black or pure white
};

// Whether every pixel of an opaque picture is pure black or pure white.
bool OnlyBlackAndWhite(const QImage& image)
{
    if (image.isNull() || image.format() != QImage::Format_RGB32)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = row[x] & 0xFFFFFF;
            if (colour != 0 && colour != 0xFFFFFF)
                return false;
        }
    }
    return true;
}

QHash<QString, KeptPicture>& KeptPictures()
{
    static QHash<QString, KeptPicture> pictures;
    return pictures;
}

// The pictures already handed out in a drawing pass, by pattern name: the
// hundreds of boxes of a column reach their picture without making its path.
struct PassHit {
    uint64_t pass = 0;
    PassPicture picture;
};

QHash<QString, PassHit>& PassHits()
{
    static QHash<QString, PassHit> hits;
    return hits;
}

// The name as a path below the folder: "\" separates its parts.
QString RelativePath(const QString& name)
{
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

} // namespace

QString Path()
{
    const QString& folder = PatternFolderSetting();
    if (!folder.isEmpty())
        return folder;
    return ResourceFolder::Path() + QStringLiteral("/柱状図");
}

void SetPath(const QString& folder)
{
    PatternFolderSetting() = folder;
    PassHits().clear();
}

bool IsSafePatternName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    if (name.startsWith(QLatin1Char('\\')) || name.endsWith(QLatin1Char('\\')) || name.contains(QLatin1String("\\\\")))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char(':') || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString PictureFile(const QString& name)
{
    if (!IsSafePatternName(name))
        return {};
    return Path() + QLatin1Char('/') + RelativePath(name) + QStringLiteral(".bmp");
}

QString CadHatchFile(const QString& name)
{
    if (!IsSafePatternName(name))
        return {};
    return Path() + QStringLiteral("/TOLVA5/") + RelativePath(name) + QStringLiteral(".hat");
}

namespace {

// The kept picture of a pattern, read again when its file has changed; with
// `oncePerPass` the file is looked at only at its first use in a drawing pass
// (a column fills hundreds of boxes in one pass, and a file system look costs
// more than the fill).
PassPicture KeptPictureOf(const QString& name, bool oncePerPass)
{
    const QString file = PictureFile(name);
    if (file.isEmpty())
        return {};
    QHash<QString, KeptPicture>& kept = KeptPictures();
    const uint64_t pass = DrawingPasses::Current();
    const auto found = kept.find(file);
    if (oncePerPass && found != kept.end() && found->checkedInPass == pass)
        return {found->image, found->blackAndWhite};
    struct stat status {};
    if (::stat(QFile::encodeName(file).constData(), &status) != 0 || !S_ISREG(status.st_mode)) {
        // Missing in this pass too: a null picture, looked for again in the next.
        if (found != kept.end())
            *found = KeptPicture{FileStamp{}, QImage(), pass, false};
        else if (kept.size() < MostKeptPictures)
            kept.insert(file, KeptPicture{FileStamp{}, QImage(), pass, false});
        return {};
    }
    const FileStamp stamp{int64_t(status.st_mtim.tv_sec), int64_t(status.st_mtim.tv_nsec), int64_t(status.st_size)};
    if (found != kept.end() && found->stamp == stamp) {
        found->checkedInPass = pass;
        return {found->image, found->blackAndWhite};
    }
    // Opaque, so that it tiles the same whatever form the bitmap has; an
    // unreadable file is kept as a null picture until it changes.
    // Whether it is black and white is seen once here, not at every fill.
    QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    const bool blackAndWhite = OnlyBlackAndWhite(image);
    if (found != kept.end()) {
        *found = KeptPicture{stamp, image, pass, blackAndWhite};
        return {image, blackAndWhite};
    }
    if (kept.size() >= MostKeptPictures)
        kept.clear();
    kept.insert(file, KeptPicture{stamp, image, pass, blackAndWhite});
    return {image, blackAndWhite};
}

} // namespace

QImage Picture(const QString& name)
{
    return KeptPictureOf(name, false).image;
}

PassPicture PictureInPass(const QString& name)
{
    const uint64_t pass = DrawingPasses::Current();
    QHash<QString, PassHit>& hits = PassHits();
    if (const auto hit = hits.constFind(name); hit != hits.cend() && hit->pass == pass)
        return hit->picture;
    PassPicture picture = KeptPictureOf(name, true);
    if (hits.size() >= MostKeptPictures)
        hits.clear();
    hits.insert(name, PassHit{pass, picture});
    return picture;
}

} // namespace PatternFolder
