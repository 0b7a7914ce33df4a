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
GenbaRecord BlankListedRecord()
{
    GenbaRecord record;
    record.DateFormat = 0;
    record.StartDate = 0;
    record.JpCoordNo = 0;
    record.NodeExpanded.fill(false);
    record.TreeWidth = 0;
    return record;
}

} // namespace

namespace GenbaModule {

QString FindGenbaFile(const QString& siteFolder, const QString& folderName)
{
    const QString wanted = folderName + QStringLiteral(".gen");
    const QStringList files = QDir(siteFolder).entryList(QDir::Files, QDir::Name);
    if (files.contains(wanted))
        return siteFolder + QLatin1Char('/') + wanted;
    for (const QString& file : files) {
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return siteFolder + QLatin1Char('/') + file;
    }
    return {};
}

bool GetGenbaList(const QString& folder, std::vector<GenbaRecord>& list)
{
    const QDir dir(folder);
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ClearGenbaList(list);

    std::vector<GenbaHeaderEntry> headers;
    bool accepted = false;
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

        accepted = true;
        GenbaRecord record = BlankListedRecord();
        if (!ReadGenbaRecord(*file, record, version, siteName, false))
            continue;
        list.push_back(std::move(record));
        headers.push_back({siteName, signature, version});
    }

    std::stable_sort(list.begin(), list.end(), [](const GenbaRecord& a, const GenbaRecord& b) {
        if (a.StartDate != b.StartDate)
            return a.StartDate > b.StartDate;
        return a.Name < b.Name;
    });
    if (accepted)
        GenbaHeaderList = std::move(headers);
    return !list.empty();
}

void ClearGenbaList(std::vector<GenbaRecord>& list)
{
    for (GenbaRecord& record : list)
        ClearGenbaRecord(record);
    list.clear();
}

bool IsNewGenbaName(const QString& name)
{
    return std::none_of(GenbaList.begin(), GenbaList.end(),
                        [&name](const GenbaRecord& record) { return record.Name == name; });
}

void SelectGenbaHeader(const QString& folderName)
{
    for (const GenbaHeaderEntry& entry : GenbaHeaderList) {
        if (entry.FolderName == folderName) {
            SetGenbaSignature(entry.Signature);
            SetGenbaVersion(entry.Version);
            return;
        }
    }
}

} // namespace GenbaModule
