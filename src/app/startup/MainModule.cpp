#include "app/startup/MainModule.h"
#include "analysis/collapse/CollapseEstimateModule.h"

#include "app/startup/DlgSplash.h"
#include "app/startup/ProgramComposition.h"
#include "common/DataFileHeader.h"
#include "common/ProgramSettings.h"
#include "document/ProgramSheets.h"
#include "drawing/FontsModule.h"
#include "files/CInstReferenceData.h"
#include "files/CoefRegModule.h"
#include "files/FileModule.h"
#include "files/ProgramSettingsFile.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "files/ViewSettingsFile.h"
#include "platform/MessageBoxes.h"
#include "platform/QtTranslations.h"
#include "site/GenbaSelectForm.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace {

// Set by Main once the run may end through EndProgram; EndProgram clears it
// first, so the windows it closes cannot run it again.
bool runInProgress = false;

QPointer<GenbaSelectForm>& SelectFormInstance()
{
    static QPointer<GenbaSelectForm> form;
    return form;
}

// Held for the life of the process: one copy per user data folder.
std::unique_ptr<QLockFile>& InstanceLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

// False when another copy of the program holds the data folder.
bool TakeInstanceLock()
{
    QDir().mkpath(SystemModule::DataRoot());
    const QString path = SystemModule::DataRoot() + QStringLiteral("/Tervix7.lock");
    std::unique_ptr<QLockFile>& lock = InstanceLock();
    if (lock && lock->fileName() == path && lock->isLocked())
        return true;
    lock = std::make_unique<QLockFile>(path);
    // Only a lock whose process is gone is stale, however old it is.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return true;
    const bool heldElsewhere = lock->error() == QLockFile::LockFailedError;
    lock.reset();
    // A folder that cannot hold the lock is told about when the program folders are made.
    return !heldElsewhere;
}

void ShowSelectForm()
{
    MainModule::SelectForm().ShowForm();
}

} // namespace

namespace MainModule {

StartOutcome Main()
{
    ProgramComposition::Compose();
    QtTranslations::InstallJapanese();
    runInProgress = false;

    if (!TakeInstanceLock()) {
        MessageBoxes::Show(nullptr, QStringLiteral("すでに起動しています。"), MessageBoxes::Icon::Warning);
        return StartOutcome::AlreadyRunning;
    }

    auto splash = std::make_unique<DlgSplash>();
    splash->show();
    QApplication::processEvents();

    // The plane-rectangular zone table is a fixed table of CGeoMapConv: nothing to make.
    ProgramSheets::Replace();
    FontsModule::OpenStrokeFont();
    if (SystemModule::LoadProgramSettings() == SystemModule::LoadSettingsResult::FoldersNotMade)
        return StartOutcome::FoldersNotMade;
    CoefRegModule::LoadCoefRegistry();
    InstRefData.FileLoad();
    GenbaModule::InitGenba();
    GenbaModule::InitEditFormSlots();
    FileModule::ResetDrawSignature();
    CollapseEstimateModule::InitDefaultCollapseCalculator();

    AutoSaveOpenFlg = false;
    FileModule::RecoveryDeclinedName.clear();
    // No site is open yet: the work folder named in the settings is the last
    // run's, and a release before the first open must not remove it.
    FileModule::WorkFolderPath.clear();
    const QString name = FindAutoSavedGenba();
    SystemModule::LoadIconCheck();
    SystemModule::Load3DCadPath();
    splash.reset();

    if (name.isEmpty()) {
        runInProgress = true;
        ShowSelectForm();
        return StartOutcome::Running;
    }
    const QMessageBox::StandardButton answer =
        MessageBoxes::Show(nullptr, RecoveryQuestion(name), MessageBoxes::Icon::Information,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return StartOutcome::RecoveryCancelled;
    runInProgress = true;
    // Until the main window can take the site over, the selection window shows
    // and the work folder stays for the next start.
    if (answer == QMessageBox::Yes && MainFrameHooks::DataReadingReady) {
        MainFrameHooks::DataReadingReady(name);
    } else {
        // The user has answered for this site's auto-saved data: opening it is not asked about again.
        if (answer == QMessageBox::No)
            FileModule::RecoveryDeclinedName = name;
        ShowSelectForm();
    }
    return StartOutcome::Running;
}

QString FindAutoSavedGenba()
{
    // Name order, so that which entry counts does not depend on the file
    // system. Hidden entries (a file manager's notes) can never be a site.
    const QStringList entries = QDir(SystemModule::AutoSaveFolder())
                                    .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty())
        return {};
    const QString first = entries.first();
    const QStringList listed =
        QDir(FileModule::GenbaListFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return listed.contains(first) ? first : QString();
}

QString RecoveryQuestion(const QString& genbaName)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("前回 Tervix が正常終了しませんでした。") + crlf + crlf + QStringLiteral("作業中だった現場 「") +
           genbaName + QStringLiteral("」 には、") + crlf +
           QStringLiteral("そのときのデータファイルが、自動保存用フォルダ内に残っています。") + crlf + crlf +
           QStringLiteral("このフォルダ内のデータを読み込んで作業しますか？") + crlf + crlf +
           QStringLiteral("※ 「いいえ」を選択すると、通常のタイトル画面を表示します。") + crlf;
}

void EndProgram()
{
    if (!runInProgress)
        return;
    runInProgress = false;
    FontsModule::CloseStrokeFont();
    CoefRegModule::SaveCoefRegistry();
    InstRefData.FileSave();
    ProgramSettings.EndState = EndStateNormal.toString();
    SystemModule::SaveProgramSettings();
    SystemModule::SaveIconCheck();
    SystemModule::Save3DCadPath();

    // A window may close others as it closes.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows << QPointer<QWidget>(window);
    for (const QPointer<QWidget>& window : windows)
        if (window)
            window->close();
    if (SelectFormInstance())
        SelectFormInstance()->deleteLater();
    // Everything is written back: a new copy may start.
    InstanceLock().reset();
    QCoreApplication::quit();
}

GenbaSelectForm& SelectForm()
{
    QPointer<GenbaSelectForm>& form = SelectFormInstance();
    if (!form)
        form = new GenbaSelectForm();
    return *form;
}

} // namespace MainModule
