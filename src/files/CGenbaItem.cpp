#include "files/CGenbaItem.h"

#include "files/FileModule.h"
#include "files/GenbaRecord.h"
#include "files/InstrumentKind.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

QString PendingKindExtension(int kind)
{
    return IsValidKind(kind) ? QString::fromLatin1(InstrumentKinds[size_t(kind)].extension) : QString();
}

int PendingKindFromExtension(const QString& extension)
{
    for (int kind = 0; kind < InstrumentKindCount; ++kind)
        if (extension == QLatin1String(InstrumentKinds[size_t(kind)].extension))
            return kind;
    return -1;
}

// Letter case aside: the site folder may lie on a file system that ignores
// it, and a file that an item still owns must never go.
bool OpenSiteListsItem(int kind, const QString& name)
{
    return IsValidKind(kind) && OpenGenba.NameList[size_t(kind)].contains(name, Qt::CaseInsensitive);
}

// The document a plan view or cross section keeps beside its data file.
QString CompanionExtension(int kind)
{
    if (kind == KindPlane)
        return QStringLiteral(".hei");
    if (kind == KindCross)
        return QStringLiteral(".dan");
    return {};
}

bool UsablePendingName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('<')) && FileModule::IsValidFileName(name);
}

// The file of `fileName` in `folder`, only when it stays inside that folder.
QString PendingFileIn(const QString& folder, const QString& fileName)
{
    const QString path = FileModule::AddTrailingBackslash(folder) + fileName;
    return FileModule::IsInsideFolder(path, folder) ? path : QString();
}

std::unique_ptr<CGenbaItem>& PendingInstance()
{
    static std::unique_ptr<CGenbaItem> instance = std::make_unique<CGenbaItem>();
    return instance;
}

} // namespace

void CGenbaItem::Init()
{
    items_.clear();
    setAside_.clear();
}

void CGenbaItem::AddEntry(int kind, const QString& name)
{
    if (!UsablePendingName(name) || !IsValidKind(kind))
        return;
    items_.append(name + PendingKindExtension(kind));
}

void CGenbaItem::RemoveEntry(int kind, const QString& name)
{
    if (name.isEmpty())
        return;
    const QString entry = name + PendingKindExtension(kind);
    for (qsizetype i = items_.size() - 1; i >= 0; --i)
        if (items_[i] == entry)
            items_.removeAt(i);
}

void CGenbaItem::EnterDeleteItem(int kind, const QString& name)
{
    AddEntry(kind, name);
    const QString companion = CompanionExtension(kind);
    if (companion.isEmpty() || !UsablePendingName(name))
        return;
    const QString document = name + companion;
    // Where the work folder's copy cannot be moved, the name stays taken as before.
    if (FileModule::SetAsideWorkFile(document) && !setAside_.contains(document))
        setAside_.append(document);
}

void CGenbaItem::EnterRenameItem(int kind, const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return;
    AddEntry(kind, oldName);
    RemoveEntry(kind, newName);
}

void CGenbaItem::DeleteGenbaItem(const QString& genbaFolder)
{
    // Split at the last dot, so a name holding dots keeps them.
    struct Pending {
        QString name;
        int kind;
    };
    std::vector<Pending> pending;
    for (const QString& entry : items_) {
        const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
        if (dot <= 0)
            continue;
        const Pending p{entry.left(dot), PendingKindFromExtension(entry.mid(dot))};
        if (p.kind < 0 || !UsablePendingName(p.name) || OpenSiteListsItem(p.kind, p.name))
            continue;
        pending.push_back(p);
    }

    const bool workFolderUsable = FileModule::IsInsideFolder(FileModule::WorkFolderPath, SystemModule::AutoSaveFolder());
    for (const Pending& p : pending) {
        QStringList files{p.name + PendingKindExtension(p.kind)};
        if (const QString companion = CompanionExtension(p.kind); !companion.isEmpty())
            files.append(p.name + companion);
        for (const QString& file : files) {
            const QString inSite = genbaFolder.isEmpty() ? QString() : PendingFileIn(genbaFolder, file);
            if (!inSite.isEmpty() && QFileInfo::exists(inSite))
                FileModule::DeleteGenbaFolder(nullptr, inSite, false);
            // The work folder is a private copy: its stale file simply goes.
            const QString inWork = workFolderUsable ? PendingFileIn(FileModule::WorkFolderPath, file) : QString();
            if (!inWork.isEmpty() && QFileInfo(inWork).isFile())
                QFile::remove(inWork);
        }
    }
    for (const QString& document : setAside_) {
        FileModule::RemoveSetAsideWorkFile(document);
        // A document in the work folder is the new item's, committed just now.
        const QString inWork = workFolderUsable ? PendingFileIn(FileModule::WorkFolderPath, document) : QString();
        if (!inWork.isEmpty() && QFileInfo::exists(inWork))
            continue;
        const QString inSite = genbaFolder.isEmpty() ? QString() : PendingFileIn(genbaFolder, document);
        if (!inSite.isEmpty() && QFileInfo(inSite).isFile())
            FileModule::DeleteGenbaFolder(nullptr, inSite, false);
    }
    Init();
}

namespace PendingDeletions {

CGenbaItem& Current()
{
    return *PendingInstance();
}

void Replace()
{
    PendingInstance() = std::make_unique<CGenbaItem>();
}

} // namespace PendingDeletions
