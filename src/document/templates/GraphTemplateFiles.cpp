#include "document/templates/GraphTemplateFiles.h"

#include "common/BinaryReader.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"
#include "document/CDrawInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace GraphTemplateFiles {

namespace {

const QString Extension = QStringLiteral(".tpl");

std::optional<QByteArray> ReadWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Templates are written by this program, so their figures are read as the
// ordinary graph-sheet family; the family of the last sheet read comes back after.
class DrawFamilyScope {
public:
    DrawFamilyScope() : saved_(FileModule::GetDrawSignature())
    {
        FileModule::SetDrawSignature(QString::fromLatin1(DataFileSignature::Draw));
    }
    ~DrawFamilyScope() { FileModule::SetDrawSignature(saved_); }
    DrawFamilyScope(const DrawFamilyScope&) = delete;
    DrawFamilyScope& operator=(const DrawFamilyScope&) = delete;

private:
    QString saved_;
};

class NoSheetWindowScope {
public:
    NoSheetWindowScope() : saved_(std::move(CDrawInfo::WindowFactory)) { CDrawInfo::WindowFactory = nullptr; }
    ~NoSheetWindowScope() { CDrawInfo::WindowFactory = std::move(saved_); }
    NoSheetWindowScope(const NoSheetWindowScope&) = delete;
    NoSheetWindowScope& operator=(const NoSheetWindowScope&) = delete;

private:
    decltype(CDrawInfo::WindowFactory) saved_;
};

// A sheet that is only read into and then dropped is never shown, so it gets no window.
std::unique_ptr<CDrawInfo> SheetWithoutWindow()
{
    NoSheetWindowScope noWindow;
    return std::make_unique<CDrawInfo>();
}

} // namespace

QString Folder()
{
    if (!FolderPath)
        return {};
    const QString folder = FolderPath();
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    return folder;
}

QStringList List()
{
    const QString folder = Folder();
    if (folder.isEmpty())
        return {};
    // Name order: the order the user knows from the folder itself.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + Extension}, QDir::Files | QDir::Hidden, QDir::Name);
    QStringList names;
    for (const QFileInfo& file : files)
        if (file.fileName().endsWith(Extension, Qt::CaseInsensitive))
            names << file.fileName();
    return names;
}

QString DisplayName(const QString& fileName)
{
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

std::optional<QString> ReadDescription(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadWhole(path);
    if (!bytes)
        return std::nullopt;
    BinaryReader reader(*bytes);
    QString version;
    if (FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Template), version) ==
        FileModule::HeaderCheckResult::OtherKind)
        return std::nullopt;
    try {
        const std::unique_ptr<CDrawInfo> scratch = SheetWithoutWindow();
        scratch->FileLoad(reader, 1, version, QString());
        return scratch->Remark;
    } catch (const DataFileError&) {
        return std::nullopt;
    }
}

LoadResult LoadSheet(const QString& path, CDrawInfo& sheet)
{
    if (!QFileInfo(path).isFile())
        return LoadResult::Missing;
    const std::optional<QByteArray> bytes = ReadWhole(path);
    if (!bytes)
        return LoadResult::Unreadable;
    BinaryReader reader(*bytes);
    QString version;
    const FileModule::HeaderCheckResult check =
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Template), version);
    if (check == FileModule::HeaderCheckResult::OtherKind)
        return LoadResult::OtherKind;
    if (version < QLatin1String(OldestReadableVersion))
        return LoadResult::OlderVersion;
    try {
        const std::unique_ptr<CDrawInfo> read = SheetWithoutWindow();
        DrawFamilyScope family;
        read->FileLoad(reader, 0, version, QString());
        // A newer program's record leaves defaults in its place; those are the
        // new sheet's own, and a sheet marked unreadable could never be saved.
        if (!read->BodyUnreadable())
            sheet.DataCopy(*read, false, false);
    } catch (const DataFileError&) {
        return LoadResult::Unreadable;
    }
    return LoadResult::Loaded;
}

} // namespace GraphTemplateFiles
