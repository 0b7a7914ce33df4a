/*
 * Lists the sites of a folder by opening the .gen file of each sub-folder and reading signature,
 * version and body in that order from one reader. A sub-folder that fails a step is passed over
 * silently, so one bad site does not stop the listing. The finished list is sorted and goes to the
 * caller's vector, which may be the shared GenbaList that IsNewGenbaName searches.
 */
#include "site/GenbaList.h"

#include "common/DataFileHeader.h"
#include "files/GenbaModule.h"
#include "files/TextLineReader.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

bool IsListedVersion(const QString& version)
{
    const FileModule::HeaderCheckResult index = FileModule::VersionIndex(version);
    return index == FileModule::HeaderCheckResult::CurrentVersion ||
           index == FileModule::HeaderCheckResult::OlderVersion;
}

// The record a listed site starts from before its body is read: nothing set.
GenbaModule::ListedGenba BlankListedRecord()
{
    GenbaModule::ListedGenba record;
    record.DateFormat = 0;
    record.StartDate = 0;
    record.JpCoordNo = 0;
    record.NodeExpanded.fill(false);
    record.TreeWidth = 0;
    return record;
}

// Newest start date first, sites without a date last, equal dates by name
// (code unit by code unit, letter case counting). Names are folder names of
// one folder, so no two sites tie.
bool ListedBefore(const GenbaRecord& a, const GenbaRecord& b)
{
    // Whether a date is set is decided first, so the value of NoDate is never ranked against a
    // real date. Of two undated sites "B" and "A" and a dated "C", the order is "C", "A", "B".
    const bool aDated = a.StartDate != NoDate;
    const bool bDated = b.StartDate != NoDate;
    if (aDated != bDated)
        return aDated;
    if (a.StartDate != b.StartDate)
        return a.StartDate > b.StartDate;
    return a.Name < b.Name;
}

} // namespace

namespace GenbaModule {

QString FindGenbaFile(const QString& siteFolder, const QString& folderName)
{
    const QString wanted = folderName + QStringLiteral(".gen");
    const QStringList files = QDir(siteFolder).entryList(QDir::Files, QDir::Name);
    if (files.contains(wanted))
        return siteFolder + QLatin1Char('/') + wanted;
    // The names are sorted, so among several spellings that differ from the folder's only in
    // letter case, the same one is found each time.
    for (const QString& file : files) {
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return siteFolder + QLatin1Char('/') + file;
    }
    return {};
}

bool GetGenbaList(const QString& folder, std::vector<ListedGenba>& list)
{
    const QDir dir(folder);
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Cleared before any site is read, so a folder without sites leaves an empty list and not the
    // previous one.
    ClearGenbaList(list);

    for (const QString& siteName : folders) {
        const QString path = FindGenbaFile(dir.filePath(siteName), siteName);
        if (path.isEmpty())
            continue;
        std::optional<TextLineReader> file = TextLineReader::FromFile(path);
        if (!file)
            continue;
        QString signature;
        file->ReadItem(signature);
        if (signature != QLatin1String(DataFileSignature::Genba) &&
            signature != QLatin1String(DataFileSignature::GenbaQZ))
            continue;
        QString version;
        file->ReadItem(version);
        if (!IsListedVersion(version))
            continue;

        // Each site starts from a fresh record, and a body that cannot be read drops it, so no
        // half-filled record or value of the site before reaches the list.
        ListedGenba record = BlankListedRecord();
        if (!ReadGenbaRecord(*file, record, version, siteName, false))
            continue;
        record.Signature = signature;
        record.Version = version;
        list.push_back(std::move(record));
    }

    std::sort(list.begin(), list.end(), ListedBefore);
    return !list.empty();
}

bool FolderSearchFails(const QString& folder)
{
    // "file/" names the file, not something missing.
    QString path = folder;
    // The length test keeps the root folder "/" from being cut down to the empty text.
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    // A folder needs the execute permission as well, as that is what allows entering it.
    return !info.isDir() || !info.isReadable() || !info.isExecutable();
}

void ClearGenbaList(std::vector<ListedGenba>& list)
{
    for (ListedGenba& record : list)
        ClearGenbaRecord(record);
    list.clear();
}

bool IsNewGenbaName(const QString& name)
{
    // Asks the list as last read, not the disk; with an empty list, any name is new.
    return std::none_of(GenbaList.begin(), GenbaList.end(),
                        [&name](const ListedGenba& record) { return record.Name == name; });
}

void SelectGenbaHeader(const ListedGenba& site)
{
    SetGenbaSignature(site.Signature);
    SetGenbaVersion(site.Version);
}

} // namespace GenbaModule
