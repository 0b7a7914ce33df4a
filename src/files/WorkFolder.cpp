#include "files/WorkFolder.h"

#include "files/CGenbaItem.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/SafeFile.h"
#include "files/SafeFileBatch.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A name that may become one element of a path.
bool IsUsableFolderName(const QString& name)
{
    return !name.isEmpty() && FileModule::IsValidFileName(name);
}

// The ordinary files of a folder: no sub-folders, hidden files or links.
QFileInfoList OrdinaryFiles(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name);
}

// The path with links resolved; for a path that does not exist, its existing
// folder resolved and the last element added.
QString ResolvedPath(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return folder + QLatin1Char('/') + info.fileName();
}

// Whether the user's trash is there or can be made. Where Qt can make no
// trash folder it moves the item into the current directory instead, so the
// trash is asked for only once this holds.
bool UserTrashAvailable()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir::isAbsolutePath(data))
        return false;
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString& folder : {data + QStringLiteral("/Trash"), data + QStringLiteral("/Trash/files"),
                                  data + QStringLiteral("/Trash/info")}) {
        if (!QFileInfo(folder).isDir() && !(QDir().mkpath(QFileInfo(folder).path()) && QDir().mkdir(folder, ownerOnly)))
            return false;
    }
    return true;
}

// Where SetAsideWorkFile keeps a file: hidden, so that no listing of the
// folder's ordinary files (commit, copy, recovery) ever takes it.
QString SetAsidePath(const QString& fileName)
{
    return FileModule::AddTrailingBackslash(FileModule::WorkFolderPath) + QLatin1Char('.') + fileName +
           QStringLiteral(".deleted");
}

// Asked before an ordinary open empties a work folder left with files.
bool ConfirmDiscardAutoSaved(const QString& genbaName)
{
    const QString text = QStringLiteral("現場 「") + genbaName +
                         QStringLiteral("」 の自動保存データが、自動保存用フォルダ内に残っています。\r\n\r\n"
                                        "このまま現場を開くと、自動保存データは削除されます。\r\n"
                                        "よろしいですか？");
    return MessageBoxes::Show(nullptr, text, MessageBoxes::Icon::Warning, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

// Puts every ordinary file of the work folder in place in the site folder as
// CopyFolderFiles does, but as a second name of the same file where it can:
// the files of both folders are only ever replaced whole, never written in
// place, and are already on the disk. All are put in place together, then
// the folder is flushed to the disk once.
bool LinkFolderFiles(const QString& source, const QString& target)
{
    SafeFileBatch batch;
    bool allPlaced = true;
    for (const QFileInfo& file : OrdinaryFiles(source))
        if (!batch.Link(file.filePath(), FileModule::AddTrailingBackslash(target) + file.fileName()))
            allPlaced = false;
    return batch.Commit().isEmpty() && allPlaced;
}

} // namespace

namespace FileModule {

bool IsInsideFolder(const QString& path, const QString& root)
{
    if (path.trimmed().isEmpty() || root.trimmed().isEmpty())
        return false;
    if (!QDir::isAbsolutePath(path) || !QDir::isAbsolutePath(root))
        return false;
    QString resolvedRoot = QFileInfo(root).canonicalFilePath();
    if (resolvedRoot.isEmpty() || !QFileInfo(resolvedRoot).isDir())
        return false;
    if (!resolvedRoot.endsWith(QLatin1Char('/')))
        resolvedRoot += QLatin1Char('/');
    const QString resolved = ResolvedPath(path);
    return resolved.size() > resolvedRoot.size() && resolved.startsWith(resolvedRoot);
}

bool PrepareWorkFolder(const QString& genbaName)
{
    // An empty name would make the auto-save folder itself the work folder.
    if (!IsUsableFolderName(genbaName))
        return false;
    const QString path = AddTrailingBackslash(SystemModule::AutoSaveFolder()) + genbaName;
    if (QFileInfo(path).isDir()) {
        // Taken over after an abnormal end: its files are that run's data. An
        // ordinary open empties the folder, and with it data auto-saved by a
        // run that did not end normally: only when the user agrees, here or by
        // declining to take the data over at the start. The files
        // of this run's own work folder are its saves, already in the site.
        if (!OpenedFromWorkFolder) {
            const bool leftByAnotherRun = WorkFolderPath != path && !OrdinaryFiles(path).isEmpty();
            const bool alreadyDeclined = RecoveryDeclinedName == genbaName;
            if (alreadyDeclined)
                RecoveryDeclinedName.clear();
            if (leftByAnotherRun && !alreadyDeclined && !ConfirmDiscardAutoSaved(genbaName))
                return false;
            DeleteFolderFiles(path);
        }
    } else {
        QDir().mkpath(path);
    }
    if (!QFileInfo(path).isDir())
        return false;
    WorkFolderPath = path;
    if (OpenedFromWorkFolder)
        GenbaModule::SetGenbaChanged();
    return true;
}

void RemoveWorkFolder()
{
    if (!IsInsideFolder(WorkFolderPath, SystemModule::AutoSaveFolder()) || !QFileInfo(WorkFolderPath).isDir())
        return;
    for (const QFileInfo& file : OrdinaryFiles(WorkFolderPath))
        QFile::remove(file.filePath());
    for (const QString& name :
         QDir(WorkFolderPath).entryList({QStringLiteral(".*.deleted")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        QFile::remove(AddTrailingBackslash(WorkFolderPath) + name);
    // Removes the folder only when nothing is left in it.
    QDir().rmdir(WorkFolderPath);
}

bool CommitWorkFolder()
{
    bool committed = false;
    if (!WorkFolderPath.isEmpty() && QFileInfo(WorkFolderPath).isDir() && !GenbaListFolder.isEmpty() &&
        IsUsableFolderName(OpenGenba.Name)) {
        const QString target = AddTrailingBackslash(GenbaListFolder) + OpenGenba.Name;
        committed = QFileInfo(target).isDir() && LinkFolderFiles(WorkFolderPath, target);
    }
    if (!committed)
        MessageBoxes::Show(nullptr, QStringLiteral("保存に失敗しました。"), MessageBoxes::Icon::None);
    return committed;
}

bool CopyFolderFiles(const QString& source, const QString& target)
{
    if (source.isEmpty() || target.isEmpty() || !QFileInfo(source).isDir() || !QFileInfo(target).isDir())
        return false;
    // All copied first, then flushed to the disk together and put in place.
    SafeFileBatch batch;
    bool allCopied = true;
    for (const QFileInfo& file : OrdinaryFiles(source))
        if (!batch.Copy(file.filePath(), AddTrailingBackslash(target) + file.fileName()))
            allCopied = false;
    return batch.Commit().isEmpty() && allCopied;
}

bool DeleteFolderFiles(const QString& folder)
{
    if (!QFileInfo(folder).isDir() ||
        !(IsInsideFolder(folder, SystemModule::DataRoot()) || IsInsideFolder(folder, GenbaListFolder)))
        return false;
    bool allDeleted = true;
    for (const QFileInfo& file : OrdinaryFiles(folder)) {
        if (!(file.permissions() & QFileDevice::WriteOwner)) {
            allDeleted = false;
            continue;
        }
        QFile::remove(file.filePath());
    }
    return allDeleted;
}

bool PrepareOldFormatFolder(const QString& genbaName)
{
    if (!SystemModule::IsOldFormatCode(SaveFormatCode) || !IsUsableFolderName(genbaName))
        return false;
    const QString formatFolder = SystemModule::OldVersionFolder(SaveFormatCode);
    const QString path = AddTrailingBackslash(formatFolder) + genbaName;
    // Read-only files stay; the save then fails on them and says so.
    if (QFileInfo(path).isDir())
        DeleteFolderFiles(path);
    else
        QDir().mkpath(path);
    return QFileInfo(path).isDir();
}

QString SaveTargetFolder()
{
    if (SaveFormatCode == 0)
        return WorkFolderPath;
    if (SaveFormatCode == SaveAsFormatCode) {
        if (GenbaListFolder.isEmpty() || !IsUsableFolderName(SaveAsNewName))
            return {};
        return AddTrailingBackslash(GenbaListFolder) + SaveAsNewName;
    }
    if (!SystemModule::IsOldFormatCode(SaveFormatCode) || !IsUsableFolderName(OpenGenba.Name))
        return {};
    return AddTrailingBackslash(SystemModule::OldVersionFolder(SaveFormatCode)) + OpenGenba.Name;
}

QString ResolveDataPath(const QString& path)
{
    if (!OpenedFromWorkFolder || WorkFolderPath.isEmpty())
        return path;
    const QString candidate = AddTrailingBackslash(WorkFolderPath) + FileNamePart(path);
    return QFileInfo(candidate).isFile() ? candidate : path;
}

QString CompanionDocumentPath(const QString& fileName)
{
    if (!IsUsableFolderName(fileName))
        return {};
    if (!WorkFolderPath.isEmpty()) {
        const QString work = AddTrailingBackslash(WorkFolderPath) + fileName;
        if (QFileInfo(work).isFile())
            return work;
    }
    // A deleted item's document waits in the site folder for the save to remove it: no other item takes it over.
    if (GenbaListFolder.isEmpty() || !IsUsableFolderName(OpenGenba.Name) ||
        PendingDeletions::Current().IsSetAside(fileName))
        return {};
    const QString site = AddTrailingBackslash(AddTrailingBackslash(GenbaListFolder) + OpenGenba.Name) + fileName;
    return QFileInfo(site).isFile() ? site : QString();
}

bool SetAsideWorkFile(const QString& fileName)
{
    if (WorkFolderPath.isEmpty() || !IsUsableFolderName(fileName))
        return false;
    const QString path = AddTrailingBackslash(WorkFolderPath) + fileName;
    if (!QFileInfo::exists(path))
        return true;
    const QString aside = SetAsidePath(fileName);
    if (QFileInfo::exists(aside))
        QFile::remove(aside);
    return QFile::rename(path, aside);
}

void RemoveSetAsideWorkFile(const QString& fileName)
{
    if (!WorkFolderPath.isEmpty() && IsUsableFolderName(fileName) && QFileInfo(SetAsidePath(fileName)).isFile())
        QFile::remove(SetAsidePath(fileName));
}

QString RenameItemFile(const QString& oldName, const QString& newName, const QString& extension)
{
    // Without an open site there is no document to rename.
    if (WorkFolderPath.isEmpty())
        return {};
    const QString document = oldName + extension;
    const QString renamed = newName + extension;
    if (!IsUsableFolderName(document) || !IsUsableFolderName(renamed))
        return QStringLiteral("「%1」はファイル名に使えないため、名称を変更できません。").arg(renamed);
    const QString source = CompanionDocumentPath(document);
    if (source.isEmpty())
        return {};
    const bool inWork = source == AddTrailingBackslash(WorkFolderPath) + document;
    const QString target = AddTrailingBackslash(WorkFolderPath) + renamed;
    // Where letter case is ignored, a change of case alone names the same file.
    if (QFileInfo::exists(target) && !(inWork && QFileInfo(target) == QFileInfo(source)))
        return QStringLiteral("作業フォルダに同じ名前のファイルまたはフォルダ「%1」があるため、"
                              "「%2」の名称を変更できません。")
            .arg(renamed, document);
    if (inWork) {
        if (!QFile::rename(source, target))
            return QStringLiteral("ファイル「%1」の名前を「%2」に変更できませんでした。\r\n"
                                  "ファイルが使用中か、作業フォルダに書き込めません。")
                .arg(document, renamed);
        return {};
    }
    // The site folder's file stays; the work folder gets a copy under the new name.
    if (!SafeFile::CopyFileWhole(source, target))
        return QStringLiteral("ファイル「%1」を作業フォルダに「%2」としてコピーできませんでした。\r\n"
                              "ファイルが読めないか、作業フォルダに書き込めません。")
            .arg(document, renamed);
    return {};
}

int32_t DeleteGenbaFolder(QWidget* owner, const QString& path, bool report, const QString& ownedFolder)
{
    int32_t answer = TrashRefused;
    if (IsInsideFolder(path, GenbaListFolder) || IsInsideFolder(path, WorkFolderPath) ||
        IsInsideFolder(path, ownedFolder)) {
        // Never a permanent delete: without a usable trash the item stays.
        answer = QFileInfo::exists(path) && UserTrashAvailable() && QFile::moveToTrash(path) ? TrashDone : TrashFailed;
    }
    if (report)
        ReportGenbaDeletion(owner, answer);
    return answer;
}

void ReportGenbaDeletion(QWidget* owner, int32_t answer)
{
    const QString title = QStringLiteral("現場削除");
    if (answer == TrashDone)
        MessageBoxes::Show(owner, {.text = QStringLiteral("この現場は削除されました。"),
                                   .title = title,
                                   .icon = MessageBoxes::Icon::Information});
    else
        MessageBoxes::Show(owner, {.text = QStringLiteral("現場を削除できませんでした。\r\n"
                                                          "もう一度同じ現場で「削除」ボタンを押してください。"),
                                   .title = title,
                                   .icon = MessageBoxes::Icon::Warning});
}

void SaveAsFolderHook(const QString& oldFolder, const QString& newFolder)
{
    Q_UNUSED(oldFolder);
    Q_UNUSED(newFolder);
}

} // namespace FileModule
