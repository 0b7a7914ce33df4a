#include "files/CGenbaFolderList.h"

#include "files/SafeFile.h"
#include "files/SystemModule.h"
#include "platform/Cp932.h"

#include <QFile>
#include <QFileInfo>

CGenbaFolderList::CGenbaFolderList()
    : path_(SystemModule::DataRoot() + QStringLiteral("/GenbaFolderList.ini"))
{
}

CGenbaFolderList& CGenbaFolderList::Instance()
{
    static CGenbaFolderList list;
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

    // A line ends at CR LF, or at a lone CR or LF; the end of the file ends
    // the last line without adding an empty one.
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        entries_.append(Cp932::Decode(QByteArrayView(bytes).sliced(start, end - start)));
        if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return true;
}

bool CGenbaFolderList::Save() const
{
    QByteArray bytes;
    for (const QString& folder : entries_)
        bytes += Cp932::Encode(folder) + "\r\n";
    return SafeFile::WriteFileWhole(path_, bytes);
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

void CGenbaFolderList::RemoveFolder(const QString& folder)
{
    const qsizetype at = entries_.indexOf(folder);
    if (at >= 0)
        entries_.removeAt(at);
}
