#include "drawing/PatternFolder.h"

#include "common/ResourceFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace PatternFolder {

namespace {

QString& PatternFolderSetting()
{
    static QString folder;
    return folder;
}

// Every picture of the catalogue fits; a folder of many more only reads some again.
constexpr qsizetype MostKeptPictures = 512;

struct KeptPicture {
    QDateTime modified;
    qint64 size = -1;
    QImage image;
};

QHash<QString, KeptPicture>& KeptPictures()
{
    static QHash<QString, KeptPicture> pictures;
    return pictures;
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

QImage Picture(const QString& name)
{
    const QString file = PictureFile(name);
    if (file.isEmpty())
        return {};
    QHash<QString, KeptPicture>& kept = KeptPictures();
    const QFileInfo info(file);
    if (!info.isFile()) {
        kept.remove(file);
        return {};
    }
    const QDateTime modified = info.lastModified();
    const auto found = kept.constFind(file);
    if (found != kept.cend() && found->modified == modified && found->size == info.size())
        return found->image;
    QImage image(file);
    if (image.isNull()) {
        kept.remove(file);
        return {};
    }
    if (kept.size() >= MostKeptPictures)
        kept.clear();
    kept.insert(file, KeptPicture{modified, info.size(), image});
    return image;
}

} // namespace PatternFolder
