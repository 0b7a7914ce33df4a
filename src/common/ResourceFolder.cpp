/*
 * Gives the resource folder: the one set by the caller if it is not empty, otherwise one worked
 * out from the executable's place on every call.
 */
#include "common/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ResourceFolder {

namespace {

QString& Override()
{
    static QString folder;
    return folder;
}

} // namespace

QString Path()
{
    if (!Override().isEmpty())
        return Override();
    // Cleaning resolves the "..", so a program in /opt/app/bin gets /opt/app/share/tervix.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tervix"));
}

void SetPath(const QString& folder)
{
    Override() = folder;
}

} // namespace ResourceFolder
