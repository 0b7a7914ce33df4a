#include "drawing/PatternFolder.h"

#include "common/ResourceFolder.h"

namespace PatternFolder {

namespace {

QString& PatternFolderSetting()
{
    static QString folder;
    return folder;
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
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

QString CadHatchFile(const QString& name)
{
    if (!IsSafePatternName(name))
        return {};
    return Path() + QStringLiteral("/TOLVA5/") + name + QStringLiteral(".hat");
}

} // namespace PatternFolder
