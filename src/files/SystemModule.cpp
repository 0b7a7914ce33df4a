/*
 * Derives the program's data folders from one root, creates them, fills the template folder and
 * maps save format codes to version texts. The paths are computed anew at each call, so a root set
 * with SetDataRoot has to be in place before CreateProgramFolders. A later change moves no folder
 * and leaves the paths already stored in ProgramSettings as they were.
 */
#include "files/SystemModule.h"

#include "common/ProgramSettings.h"
#include "common/ResourceFolder.h"
#include "common/Values.h"
#include "files/LoadOnDemand.h"
#include "files/ProgramSettingsFile.h"
#include "files/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Empty means no override. The function-local static is built on first use, so the order in which
// source files are initialised doesn't matter.
QString& DataRootOverride()
{
    static QString folder;
    return folder;
}
} // namespace

namespace SystemModule {

QString DataRoot()
{
    if (!DataRootOverride().isEmpty())
        return DataRootOverride();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void SetDataRoot(const QString& folder)
{
    QString cleaned = folder;
    // Callers append "/...", so trailing slashes go: "/data//" becomes "/data". The size test
    // keeps a lone "/" from becoming empty, which would mean no override.
    while (cleaned.size() > 1 && cleaned.endsWith('/'))
        cleaned.chop(1);
    DataRootOverride() = cleaned;
}

QString AutoSaveFolder()
{
    return DataRoot() + QStringLiteral("/自動保存用フォルダ");
}

QString GraphTemplateFolder()
{
    return DataRoot() + QStringLiteral("/テンプレート一覧");
}

QString DefaultSiteListFolder()
{
    return DataRoot() + QStringLiteral("/現場一覧");
}

bool IsOldFormatCode(int32_t formatCode)
{
    return formatCode >= 1 && formatCode <= 6;
}

QString OldVersionFolder(int32_t formatCode)
{
    const QString parent = DataRoot() + QStringLiteral("/旧バージョン互換用フォルダ");
    // Code 3 gives the subfolder "Ver3"; 0 or any other code outside 1 to 6 gives the parent
    // itself.
    if (!IsOldFormatCode(formatCode))
        return parent;
    return parent + QStringLiteral("/Ver") + QString::number(formatCode);
}

QString ExcelFilesPath()
{
    // Ends in a slash, unlike the folders above, so a file name can be appended directly.
    return ResourceFolder::Path() + QStringLiteral("/ExcelFiles/");
}

bool CreateProgramFolders()
{
    // Replaces whatever settings are in memory, so stored settings have to be read after this
    // call.
    ProgramSettings = ProgramSettingsRecord{};
    ProgramSettings.SiteListFolder = DefaultSiteListFolder();
    ProgramSettings.TextFileFolder = ProgramSettings.SiteListFolder;
    ProgramSettings.ConversionFolder = ProgramSettings.SiteListFolder;
    XmlCautionCheck = 1;
    FileModule::LoadDynaActive = false;
    ForgetProgramSettingsFileState();

    QStringList folders = {OldVersionFolder(0)};
    for (int32_t code = 1; code <= 6; ++code)
        folders << OldVersionFolder(code);
    folders << AutoSaveFolder() << GraphTemplateFolder() << DefaultSiteListFolder();
    bool made = true;
    // mkpath stands before `made` so that one failure doesn't stop the remaining folders from
    // being created. A folder that already exists counts as success.
    for (const QString& folder : folders)
        made = QDir().mkpath(folder) && made;
    return made;
}

bool SeedGraphTemplates()
{
    const QDir shipped(ResourceFolder::Path() + QStringLiteral("/テンプレート一覧"));
    const QDir user(GraphTemplateFolder());
    bool copied = true;
    // A missing shipped folder lists no entries, and the result is then true.
    for (const QFileInfo& file : shipped.entryInfoList({QStringLiteral("*.tpl")}, QDir::Files, QDir::Name)) {
        const QFileInfo target(user.filePath(file.fileName()));
        // A link of the user's counts as the user's file, even when it leads nowhere.
        if (target.exists() || target.isSymLink())
            continue;
        copied = SafeFile::CopyFileWhole(file.filePath(), target.filePath()) && copied;
    }
    return copied;
}

QString SaveFormatVersionText(int32_t formatCode)
{
    // These texts are compared as strings when a save picks its kinds, so keep the zero-padded
    // form: "5.02.000" sorts below "6.00.001".
    switch (formatCode) {
    case 1: return QStringLiteral("1.10.000");
    case 2: return QStringLiteral("2.01.000");
    case 3: return QStringLiteral("3.01.000");
    case 4: return QStringLiteral("4.00.007");
    case 5: return QStringLiteral("5.02.000");
    case 6: return QStringLiteral("6.00.001");
    default: return QString::fromLatin1(CurrentFormatVersion);
    }
}

} // namespace SystemModule
