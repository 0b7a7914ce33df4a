/*
 * Copies, renames and deletes site folders, where a site is a folder holding a .gen file whose
 * fourth line repeats the site name. CopySiteFolder and RenameSite both take the renamed file
 * content from WithSiteName and write it before a folder rename makes the new name appear. The
 * functions share no state and report only through their return values. A move is put together by
 * the caller, who runs CopySiteFolder and, once that has answered true, RemoveSiteFolder.
 */
#include "site/GenbaFolderOps.h"

#include "files/FileModule.h"
#include "files/SafeFile.h"
#include "files/WorkFolder.h"
#include "platform/Cp932.h"
#include "site/GenbaList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

constexpr int SiteNameLine = 3; // after the signature, the version and "[現場情報]"

QString SiteFolderPath(const QString& folder, const QString& name)
{
    return FileModule::AddTrailingBackslash(folder) + name;
}

// A name that may become one element of a path inside the folder.
bool IsUsableName(const QString& name)
{
    return !name.isEmpty() && FileModule::IsValidFileName(name);
}

// The lines of `bytes` as bytes, split as Cp932::DecodeLines splits them.
std::vector<QByteArray> ByteLines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // CR LF, a lone CR and a lone LF each end one line, so "a\r\nb\rc" gives "a", "b" and "c".
        // Looking at single bytes is enough: the second byte of a two-byte CP932 character is 0x40
        // or above, so neither value occurs inside a character.
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.push_back(bytes.mid(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end counts as a line, but a file that ends with a line end gets no
    // extra empty one.
    if (start < bytes.size())
        lines.push_back(bytes.mid(start));
    return lines;
}

// A new, empty hidden folder in `folder` to gather a copy in; the empty text
// when none can be made.
QString MakeStagingFolder(const QString& folder, const QString& forName)
{
    const QDir dir(folder);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral(".%1.tvxcopy%2").arg(forName).arg(attempt);
        if (QFileInfo::exists(dir.filePath(name)))
            continue;
        // Only a taken name leads to the next number; a failed mkdir ends the search at once.
        return dir.mkdir(name) ? dir.filePath(name) : QString();
    }
    return {};
}

} // namespace

namespace GenbaFolderOps {

bool HoldsName(const QString& folder, const QString& name)
{
    if (folder.isEmpty() || name.isEmpty())
        return false;
    // The names are listed and compared because an existence test on a file system that ignores
    // letter case would also answer yes for "ABC" when only "abc" is there.
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .contains(name, Qt::CaseSensitive);
}

bool IsWithinSite(const QString& folder, const QString& siteFolder)
{
    // canonicalFilePath gives the empty text for a path that does not exist, so a missing folder
    // counts as not inside.
    const QString resolvedFolder = QFileInfo(folder).canonicalFilePath();
    const QString resolvedSite = QFileInfo(siteFolder).canonicalFilePath();
    if (resolvedFolder.isEmpty() || resolvedSite.isEmpty())
        return false;
    return resolvedFolder == resolvedSite || FileModule::IsInsideFolder(resolvedFolder, resolvedSite);
}

std::optional<QByteArray> WithSiteName(const QByteArray& bytes, const QString& name)
{
    std::vector<QByteArray> lines = ByteLines(bytes);
    if (lines.size() <= size_t(SiteNameLine))
        return std::nullopt;
    lines[SiteNameLine] = Cp932::Encode(name);
    QByteArray out;
    // Leaves room for a CR LF on each line and 128 bytes for a longer name; a name beyond that
    // only costs a reallocation.
    out.reserve(bytes.size() + 2 * qsizetype(lines.size()) + 128);
    for (const QByteArray& line : lines)
        out += line + "\r\n";
    return out;
}

bool CopyGenbaFile(const QString& source, const QString& target, const QString& name)
{
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(source);
    if (!bytes)
        return false;
    // The new content is complete before the target is written, so a source with fewer than four
    // lines leaves an existing target as it was.
    const std::optional<QByteArray> renamed = WithSiteName(*bytes, name);
    return renamed && SafeFile::WriteFileWhole(target, *renamed);
}

bool CopySiteFolder(const QString& sourceFolder, const QString& name, const QString& targetFolder,
                    const QString& newName, bool rewriteSiteFile)
{
    if (!IsUsableName(name) || !IsUsableName(newName))
        return false;
    const QString source = SiteFolderPath(sourceFolder, name);
    // These tests come before anything is created, so a refusal here has nothing to clean up.
    if (!QFileInfo(source).isDir() || !QFileInfo(targetFolder).isDir() ||
        QFileInfo::exists(SiteFolderPath(targetFolder, newName)) ||
        IsWithinSite(targetFolder, source))
        return false;

    // Gathering inside the target folder keeps the final rename within one directory, so no file
    // has to cross to another volume at that point.
    const QString staging = MakeStagingFolder(targetFolder, newName);
    if (staging.isEmpty())
        return false;
    bool copied = FileModule::CopyFolderFiles(source, staging);
    if (copied && rewriteSiteFile) {
        const QString siteFile = GenbaModule::FindGenbaFile(source, name);
        copied = !siteFile.isEmpty() &&
                 CopyGenbaFile(siteFile, SiteFolderPath(staging, newName + QStringLiteral(".gen")), newName);
    }
    // The rename refuses a name taken meanwhile rather than merge into it.
    if (copied && QDir(targetFolder).rename(QFileInfo(staging).fileName(), newName))
        return true;
    QDir(staging).removeRecursively();
    return false;
}

bool RemoveSiteFolder(const QString& folder, const QString& name)
{
    if (!IsUsableName(name))
        return false;
    const QString path = SiteFolderPath(folder, name);
    const QFileInfo site(path);
    if (!site.isDir() || site.isSymLink())
        return false;
    // The whole folder is looked through before the first deletion. Hidden entries are listed too,
    // because one left unnoticed would make the closing rmdir fail after the other files had gone.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (!entry.isFile() || entry.isSymLink() || entry.isHidden() || !(entry.permissions() & QFile::WriteOwner))
            return false;
    }
    bool removed = true;
    for (const QFileInfo& entry : entries)
        removed = QFile::remove(entry.filePath()) && removed;
    return removed && QDir(folder).rmdir(name);
}

bool RenameSite(const QString& folder, const QString& oldName, const QString& newName)
{
    if (!IsUsableName(oldName) || !IsUsableName(newName) || oldName == newName)
        return false;
    const QString oldFolder = SiteFolderPath(folder, oldName);
    if (!QFileInfo(oldFolder).isDir() || QFileInfo::exists(SiteFolderPath(folder, newName)))
        return false;
    const QString siteFile = GenbaModule::FindGenbaFile(oldFolder, oldName);
    if (siteFile.isEmpty())
        return false;
    // The new content is prepared in memory, so an unreadable or too short site file ends the
    // rename before the disk is changed.
    const std::optional<QByteArray> bytes = SafeFile::ReadFileWhole(siteFile);
    const std::optional<QByteArray> renamed = bytes ? WithSiteName(*bytes, newName) : std::nullopt;
    if (!renamed)
        return false;

    // A file of the new name already in the folder is put back on failure.
    const QString newFile = SiteFolderPath(oldFolder, newName + QStringLiteral(".gen"));
    std::optional<QByteArray> replaced;
    if (QFileInfo::exists(newFile)) {
        replaced = SafeFile::ReadFileWhole(newFile);
        if (!replaced)
            return false;
    }
    // The new site file is written while the folder still has its old name; until the rename
    // below, the old site file stays beside it and the site can be found as before.
    if (!SafeFile::WriteFileWhole(newFile, *renamed))
        return false;
    if (!QDir(folder).rename(oldName, newName)) {
        if (replaced)
            SafeFile::WriteFileWhole(newFile, *replaced);
        else
            QFile::remove(newFile);
        return false;
    }
    const QString oldFileName = QFileInfo(siteFile).fileName();
    // The two names can be equal: folder "abc" with the file "ABC.gen", renamed to "ABC", has just
    // had that very file rewritten, and removing it would lose the site file.
    if (oldFileName != newName + QStringLiteral(".gen")) {
        // Left behind, it would only lie unused beside the site file.
        QFile::remove(SiteFolderPath(SiteFolderPath(folder, newName), oldFileName));
    }
    return true;
}

bool DeleteSiteForGood(const QString& folder, const QString& name)
{
    if (!IsUsableName(name))
        return false;
    const QString path = SiteFolderPath(folder, name);
    const QFileInfo site(path);
    // A link is refused because the recursive delete would go through it to the contents of
    // another folder.
    if (!site.isDir() || site.isSymLink() || !FileModule::IsInsideFolder(path, folder))
        return false;
    return QDir(path).removeRecursively();
}

} // namespace GenbaFolderOps
