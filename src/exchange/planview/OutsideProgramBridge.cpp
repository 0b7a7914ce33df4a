#include "exchange/planview/OutsideProgramBridge.h"

#include "common/CExeStart.h"
#include "exchange/planview/RequestNameIndex.h"
#include "files/CItemCol.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/SafeFile.h"
#include "files/SavedDataPath.h"
#include "files/SiteSave.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "platform/Cp932.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString& InstallFolderOverride()
{
    static QString folder;
    return folder;
}

void Warn(const QString& text)
{
    MessageBoxes::Show(CExeStart::MainWindow ? CExeStart::MainWindow() : nullptr, text, MessageBoxes::Icon::Warning);
}

QString WithReason(QString text, const QString& reason)
{
    if (!reason.isEmpty())
        text += QStringLiteral("\r\n") + reason;
    return text;
}

QString CopyFailureText(const QString& programName, const QString& from, const QString& to, const QString& reason)
{
    return WithReason(QStringLiteral("%1: ファイルをコピーできませんでした。\r\n%2\r\n→ %3")
                          .arg(programName, QDir::toNativeSeparators(from), QDir::toNativeSeparators(to)),
                      reason);
}

QString DeleteFailureText(const QString& programName, const QString& path)
{
    return QStringLiteral("%1: ファイルを削除できませんでした。\r\n%2").arg(programName, QDir::toNativeSeparators(path));
}

// The data-file paths of one request's items, each found by name through one
// index per kind instead of the kind's search of its table per item. Each
// path is the one FileModule2nd::GetSavedDataPath gives, the item's data file
// written first when it has unsaved changes.
class RequestDataPaths {
public:
    QString Of(int16_t kind, const QString& name)
    {
        // Only the kinds whose data files the outside programs read have a path.
        const bool served = (kind >= KindWater && kind <= KindOther) || kind == KindGps;
        const KindDescriptor* ops = served ? KindRegistry::Find(kind) : nullptr;
        if (!ops || !ops->IsUnsaved || !ops->DataPath || !ops->RecordName)
            return FileModule2nd::GetSavedDataPath(name, kind);
        const int32_t slot = slots_.Find(kind, name);
        // A name the list lacks, or a list out of step with the table, is left to the kind's search.
        if (slot < 0 || ops->RecordName(slot) != name)
            return FileModule2nd::GetSavedDataPath(name, kind);
        if (ops->IsUnsaved(slot))
            FileModule::SaveItemFile(kind, slot); // a reference is never written; its path stays
        return ops->DataPath(slot);
    }

private:
    RequestNameIndex slots_;
};

} // namespace

namespace OutsideProgramBridge {

QString InstallFolder()
{
    const QString& folder = InstallFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetInstallFolder(const QString& folder)
{
    InstallFolderOverride() = folder;
}

QString ExchangeFolder(const QString& programName, QString* errorText)
{
    const QString folder = SystemModule::DataRoot() + QLatin1Char('/') + programName;
    // The requests name the site's data files: no other user may read or plant them.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        if (errorText)
            *errorText = QStringLiteral("フォルダを作成できませんでした。\r\n%1").arg(QDir::toNativeSeparators(folder));
        return {};
    }
    return folder + QLatin1Char('/');
}

bool WriteRequestText(const QString& path, const QString& itemName, std::initializer_list<RequestSection> sections,
                      const CItemCol& items, QString* errorText)
{
    QStringList lines{itemName, OpenGenba.Name};
    RequestDataPaths paths;
    for (const RequestSection& section : sections) {
        lines.append(QString::fromLatin1(section.header));
        for (int32_t i = 1; i <= items.count(); ++i) {
            const std::shared_ptr<CItem> item = items.Item(i);
            // Writes the item's data file first when it has unsaved changes.
            if (item && item->Kind == section.kind)
                lines.append(paths.Of(section.kind, item->name));
        }
    }
    return SafeFile::WriteFileWhole(path, Cp932::EncodeLines(lines), errorText);
}

bool Run(const Exchange& exchange)
{
    // The wait lets the window's timers run; a second exchange must not start then.
    if (CExeStart::IsBusy())
        return false;
    CExeStart::BusyScope busy;

    if (!FileModule::IsUsableItemName(exchange.itemName)) {
        Warn(QStringLiteral("%1: 名称「%2」はファイル名に使えないため開けません。")
                 .arg(exchange.programName, exchange.itemName));
        return false;
    }
    const QString folder = ExchangeFolder(exchange.programName);
    if (folder.isEmpty() || !exchange.writeRequests || !exchange.writeRequests(folder))
        return false;

    const QString document = exchange.itemName + exchange.companionExt;
    const QString exchangeCopy = folder + document;
    const QString workCopy = FileModule::WorkFolderPath + QLatin1Char('/') + document;

    // A deleted item's document, waiting for the save to remove it, is not this item's.
    const QString source = FileModule::CompanionDocumentPath(document);
    if (!source.isEmpty()) {
        QString reason;
        if (!SafeFile::CopyFileWhole(source, exchangeCopy, &reason)) {
            Warn(CopyFailureText(exchange.programName, source, exchangeCopy, reason));
            return false;
        }
    }

    QString startFailure;
    if (!CExeStart().ExeStartIn(exchange.programPath, folder, &startFailure))
        Warn(WithReason(QStringLiteral("%1 を起動できませんでした。\r\n%2\r\n作業フォルダ: %3")
                            .arg(exchange.programName, QDir::toNativeSeparators(exchange.programPath),
                                 QDir::toNativeSeparators(folder)),
                        startFailure));

    if (QFileInfo::exists(exchangeCopy)) {
        QString reason;
        // The copy in the exchange folder is the only one of the program's work
        // until the work folder holds it whole.
        if (!SafeFile::CopyFileWhole(exchangeCopy, workCopy, &reason))
            Warn(CopyFailureText(exchange.programName, exchangeCopy, workCopy, reason));
        else if (!QFile::remove(exchangeCopy))
            Warn(DeleteFailureText(exchange.programName, exchangeCopy));
    }

    const QString saveMark = folder + QStringLiteral("Save.txt");
    if (QFileInfo::exists(saveMark)) {
        GenbaModule::SetGenbaChanged();
        if (!QFile::remove(saveMark))
            Warn(DeleteFailureText(exchange.programName, saveMark));
    }
    return true;
}

} // namespace OutsideProgramBridge
