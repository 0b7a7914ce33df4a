#include "document/templates/GraphTemplateFiles.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileError.h"
#include "common/DataFileHeader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>

namespace GraphTemplateFiles {

namespace {

const QString Extension = QStringLiteral(".tpl");

// The most a description can take: header, record version and a counted
// string of 32767 double-byte characters.
constexpr qsizetype DescriptionBytes = FileModule::HeaderLength + 2 + 2 + 2 * 32767;

enum class ReadState { Read, Missing, TooLarge };

// At most `limit` bytes of an ordinary file; a FIFO or device never blocks or
// floods the reader, and a file larger than `limit` is refused unless `cut`.
ReadState ReadHead(const QString& path, qsizetype limit, bool cut, QByteArray& bytes)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return ReadState::Missing;
    if (!cut && info.size() > limit)
        return ReadState::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadState::Missing;
    // No more than the file holds: a read asks for its whole length at once.
    bytes = file.read(std::min<qint64>(limit, file.size()));
    if (file.error() != QFileDevice::NoError)
        return ReadState::Missing;
    // Grown since it was measured.
    if (!cut && !file.atEnd())
        return ReadState::TooLarge;
    return ReadState::Read;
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

// The sheet record's version, which leads the record; none when the file ends first.
std::optional<int16_t> PeekRecordVersion(const BinaryReader& reader)
{
    BinaryReader peek = reader;
    try {
        return peek.ReadInt16();
    } catch (const DataFileError&) {
        return std::nullopt;
    }
}

// The version of the sheet record that this build writes and reads.
constexpr int16_t KnownRecordVersion = 2;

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
    // Name order: the order the user knows from the folder itself. Ordinary
    // files only: a FIFO or device named like a template would block its reader.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + Extension}, QDir::Files | QDir::Hidden, QDir::Name);
    QStringList names;
    for (const QFileInfo& file : files)
        if (file.isFile() && file.fileName().endsWith(Extension, Qt::CaseInsensitive))
            names << file.fileName();
    return names;
}

QString DisplayName(const QString& fileName)
{
    return fileName.left(std::max<qsizetype>(0, fileName.size() - 4));
}

DescriptionResult ReadDescription(const QString& path, QString& description, Foreign foreign)
{
    QByteArray bytes;
    if (ReadHead(path, DescriptionBytes, true, bytes) != ReadState::Read)
        return DescriptionResult::Missing;
    BinaryReader reader(bytes);
    QString version;
    if (FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Template), version) ==
        FileModule::HeaderCheckResult::OtherKind) {
        if (foreign == Foreign::Refuse)
            return DescriptionResult::OtherKind;
        reader.Seek(0);
        version.clear();
    }
    try {
        const std::unique_ptr<CDrawInfo> scratch = SheetWithoutWindow();
        scratch->FileLoad(reader, 1, version, QString());
        description = scratch->Remark;
        return DescriptionResult::Read;
    } catch (const DataFileError&) {
        return DescriptionResult::Damaged;
    }
}

LoadResult LoadSheet(const QString& path, CDrawInfo& sheet, VersionRule versions)
{
    if (!QFileInfo(path).isFile())
        return LoadResult::Missing;
    QByteArray bytes;
    switch (ReadHead(path, LargestTemplateBytes, false, bytes)) {
    case ReadState::Read:
        break;
    case ReadState::Missing:
    case ReadState::TooLarge:
        return LoadResult::Unreadable;
    }
    BinaryReader reader(bytes);
    QString version;
    const FileModule::HeaderCheckResult check =
        FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Template), version);
    if (check == FileModule::HeaderCheckResult::OtherKind)
        return LoadResult::OtherKind;
    if (versions == VersionRule::OldestReadable && version < QLatin1String(OldestReadableVersion))
        return LoadResult::OlderVersion;
    if (versions == VersionRule::Known && check == FileModule::HeaderCheckResult::UnknownVersion)
        return LoadResult::NewerVersion;
    // A newer program's record is refused before the sheet reader would put
    // default settings in its place.
    const std::optional<int16_t> recordVersion = PeekRecordVersion(reader);
    if (!recordVersion)
        return LoadResult::Unreadable;
    if (*recordVersion > KnownRecordVersion)
        return LoadResult::NewerVersion;
    try {
        const std::unique_ptr<CDrawInfo> read = SheetWithoutWindow();
        DrawFamilyScope family;
        read->FileLoad(reader, 0, version, QString());
        if (read->BodyUnreadable())
            return LoadResult::Unreadable;
        sheet.DataCopy(*read, false, false);
    } catch (const DataFileError&) {
        return LoadResult::Unreadable;
    } catch (const std::bad_alloc&) {
        return LoadResult::Unreadable;
    }
    return LoadResult::Loaded;
}

QByteArray TemplateBytes(const CDrawInfo::RecordParts& parts)
{
    BinaryWriter out;
    const QString version = QString::fromLatin1(WrittenVersion);
    FileModule::WriteFileHeader(out, version, QString::fromLatin1(DataFileSignature::Template));
    CDrawInfo::WriteRecord(out, 1, version, parts);
    return out.TakeData();
}

bool Write(const QString& path, const CDrawInfo::RecordParts& parts, QString* errorText)
{
    const auto fail = [errorText](const QString& reason) {
        if (errorText)
            *errorText = reason;
        return false;
    };
    const QString folder = Folder();
    if (folder.isEmpty() || !WriteFileWhole)
        return fail(QStringLiteral("テンプレートの保存先がありません。"));
    const QFileInfo target(path);
    // The name was checked by the register dialog; the path must still lie in the folder.
    if (target.absolutePath() != QFileInfo(folder).absoluteFilePath() ||
        !target.fileName().endsWith(Extension, Qt::CaseInsensitive) || target.fileName().size() <= Extension.size())
        return fail(QStringLiteral("テンプレートの保存先が正しくありません。"));
    QByteArray bytes;
    try {
        bytes = TemplateBytes(parts);
    } catch (const DataFileError& error) {
        return fail(error.Message());
    }
    QString reason;
    if (!WriteFileWhole(path, bytes, &reason))
        return fail(reason);
    return true;
}

} // namespace GraphTemplateFiles
