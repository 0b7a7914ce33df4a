/*
 * Splits and joins path texts by their last "/" and last dot, and finds the first matching
 * directory entry. The path methods work on the text alone without touching the disk; only DirEx
 * reads it. GetDir builds on GetFileName and ExtractExt on GetFileExt, so a change to either inner
 * rule changes both results.
 */
#include "common/QvFileUtil.h"

#include <QDir>

namespace {

constexpr QChar PathSeparator = QLatin1Char('/');

} // namespace

QvFileUtil& QvFileUtil::Instance()
{
    static QvFileUtil instance;
    return instance;
}

QString QvFileUtil::DirEx(const QString& pattern, int16_t attributes) const
{
    if (pattern.trimmed().isEmpty())
        return {};
    try {
        const qsizetype cut = pattern.lastIndexOf(PathSeparator);
        const QString folder = cut >= 0 ? pattern.left(cut + 1) : QStringLiteral(".");
        QString nameFilter = cut >= 0 ? pattern.mid(cut + 1) : pattern;
        if (nameFilter.isEmpty())
            nameFilter = QStringLiteral("*");

        QDir::Filters filters = QDir::Files;
        if (attributes & AttrDirectory)
            filters |= QDir::Dirs;
        if (attributes & AttrHidden)
            filters |= QDir::Hidden;
        const QDir dir(folder);
        if (!dir.exists())
            return {};
        const QStringList names = dir.entryList({nameFilter}, filters, QDir::Name);
        return names.isEmpty() ? QString() : names.first();
    } catch (...) {
        // The search is a question; a failure of any kind answers "nothing found".
        return {};
    }
}

QString QvFileUtil::AddLastEnMark(const QString& path) const
{
    return path.endsWith(PathSeparator) ? path : path + PathSeparator;
}

QString QvFileUtil::ExtractLastEnMark(const QString& path) const
{
    return path.endsWith(PathSeparator) ? path.chopped(1) : path;
}

QString QvFileUtil::GetDir(const QString& path) const
{
    const QString name = GetFileName(path);
    if (name.size() >= path.size())
        return path;
    // For "a/b.txt" the name is "b.txt", so 5 characters are cut and "a/" remains.
    return path.chopped(name.size());
}

QString QvFileUtil::GetFileName(const QString& path) const
{
    // A dot anywhere in the path counts, also in a folder name: "a.b/c" gives "c", but "ab/c"
    // gives an empty text.
    if (!path.contains(QLatin1Char('.')))
        return {};
    const qsizetype cut = path.lastIndexOf(PathSeparator);
    return cut >= 0 ? path.mid(cut + 1) : path;
}

QString QvFileUtil::ExtractExt(const QString& path) const
{
    const QString ext = GetFileExt(path);
    // The extra 1 removes the dot. "a/b." has an empty extension and keeps its dot.
    return ext.isEmpty() ? path : path.chopped(ext.size() + 1);
}

QString QvFileUtil::GetFileExt(const QString& path) const
{
    // Only the last path element can hold the extension.
    const QString name = path.mid(path.lastIndexOf(PathSeparator) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.mid(dot + 1) : QString();
}
