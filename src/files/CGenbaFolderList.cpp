#include "files/CGenbaFolderList.h"

#include "files/SafeFile.h"
#include "files/SystemModule.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString ListFilePath()
{
    return SystemModule::DataRoot() + QStringLiteral("/GenbaFolderList.ini");
}

} // namespace

CGenbaFolderList::CGenbaFolderList()
    : path_(ListFilePath())
{
}

CGenbaFolderList& CGenbaFolderList::Instance()
{
    static CGenbaFolderList list;
    // Another data folder has a list of its own.
    if (list.path_ != ListFilePath())
        list = CGenbaFolderList();
    return list;
}

QString CGenbaFolderList::Folder(int32_t index) const
{
    if (index < 1 || index > count())
        return {};
    return entries_[index - 1];
}

bool CGenbaFolderList::Load()
{
    RemoveAll();
    if (!QFileInfo::exists(path_))
        return true;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    entries_ = Cp932::DecodeLines(bytes);
    return true;
}

bool CGenbaFolderList::Save() const
{
    return SafeFile::WriteFileWhole(path_, Cp932::EncodeLines(entries_));
}

bool CGenbaFolderList::Add(const QString& folder)
{
    RemoveFolder(folder);
    QStringList list{folder};
    for (const QString& entry : entries_) {
        if (list.size() >= MaxEntries)
            break;
        list.append(entry);
    }
    entries_ = list;
    return Save();
}

void CGenbaFolderList::RemoveAll()
{
    entries_.clear();
}

void CGenbaFolderList::RemoveAt(int32_t index)
{
    if (index >= 1 && index <= count())
        entries_.removeAt(index - 1);
}

void CGenbaFolderList::ReplaceAt(int32_t index, const QString& folder)
{
    if (index < 1 || index > count())
        return;
    QStringList entries;
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        if (i == index - 1)
            entries.append(folder);
        else if (entries_[i] != folder)
            entries.append(entries_[i]);
    }
    entries_ = entries;
}

void CGenbaFolderList::RemoveFolder(const QString& folder)
{
    const qsizetype at = entries_.indexOf(folder);
    if (at >= 0)
        entries_.removeAt(at);
}
