/*
 * Cuts, checks and joins paths and item names as text; only FolderExists asks the file system.
 * RefItemDataPath brings the parts together: it takes a listed reference apart with RefItemName
 * and RefItemFolder, puts the name through IsValidFileName, and joins folder, name and the kind's
 * extension. Failures come back as an empty text or false, so callers test the result.
 */
#include "files/FileModule.h"

#include "common/ErrorMessages.h"

#include <QFileInfo>

#include <array>

namespace {

const QChar PathSeparator = QLatin1Char('/');


// Control characters are refused whatever `refused` lists.
bool HoldsAnyOf(const QString& text, QLatin1String refused)
{
    for (QChar c : text)
        if (refused.contains(c) || c.category() == QChar::Other_Control)
            return true;
    return false;
}

// Indexed by the kind code.
constexpr std::array<const char*, 18> KindExtensions = {
    ".wat", ".icl", ".dst", ".sta", ".tlt", ".exp", ".oth", ".rin", ".snw",
    ".mts", ".tpr", ".grf", ".gps", ".pln", ".crs", ".cln", ".anw", ".flw"};

} // namespace

namespace FileModule {

QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

void SplitFolderAndFile(const QString& path, QString& folder, QString& fileName)
{
    // Cleared before `path` is read, so `path` must not be the same object as either output.
    folder.clear();
    fileName.clear();
    const QString trimmed = TrimBlanks(path);
    const qsizetype last = trimmed.lastIndexOf(PathSeparator);
    if (last < 0)
        return;
    folder = trimmed.left(last);
    fileName = trimmed.mid(last + 1);
}

QString RemoveCrLf(QString& text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

bool IsUsableItemName(const QString& name)
{
    // trimmed() also strips tabs and full-width blanks, which TrimBlanks keeps, so a name made
    // only of those counts as blank.
    return !name.trimmed().isEmpty() && IsValidFileName(name);
}

bool IsValidFileName(const QString& name)
{
    // "." and ".." name folders, and a leading dot hides the file from listings.
    if (name.startsWith(QLatin1Char('.')))
        return false;
    return !HoldsAnyOf(name, QLatin1String("\\/:,;*?<>\"|"));
}

QString InvalidNameMessage()
{
    return ErrorMessages::InvalidFileNameText();
}

bool IsValidFilePattern(const QString& pattern)
{
    for (QChar c : pattern)
        if (QLatin1String("\\/:,;<>\"|").contains(c))
            return false;
    return true;
}

QString FileNamePart(const QString& path)
{
    // Without a "/" lastIndexOf gives -1, so the cut starts at 0 and keeps the whole text.
    return path.mid(path.lastIndexOf(PathSeparator) + 1);
}

QString AddTrailingBackslash(const QString& folder)
{
    // An empty folder becomes "/", the root, so callers rule it out first.
    return folder.endsWith(PathSeparator) ? folder : folder + PathSeparator;
}

bool FolderExists(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfo info(folder);
    // For a folder the execute permission is the right to enter it.
    return info.isDir() && info.isExecutable();
}

QString KindExtension(const QString& kindCode)
{
    // Compared as text: "7" gives ".rin", while "07" matches nothing.
    for (size_t code = 0; code < KindExtensions.size(); ++code)
        if (kindCode == QString::number(code))
            return QLatin1String(KindExtensions[code]);
    return {};
}

QString RefItemName(const QString& name)
{
    if (!name.startsWith(QLatin1Char('<')))
        return name;
    const qsizetype close = name.indexOf(QLatin1Char('>'));
    // "<W1> /site/b" has ">" at 3, so two characters from 1 give "W1".
    return close < 0 ? name.mid(1) : name.mid(1, close - 1);
}

QString RefItemFolder(const QString& name)
{
    const qsizetype close = name.indexOf(QLatin1Char('>'));
    if (close < 0)
        return {};
    // Skips ">" and the blank after it.
    return name.mid(close + 2);
}

QString RefItemDataPath(const QString& name, const QString& kindCode)
{
    // The name comes from a site file: it becomes part of a path only when it
    // would pass as a typed name.
    const QString item = RefItemName(name);
    const QString folder = RefItemFolder(name);
    const QString extension = KindExtension(kindCode);
    // IsValidFileName accepts the empty name, hence the separate test.
    if (item.isEmpty() || !IsValidFileName(item) || folder.isEmpty() || extension.isEmpty())
        return {};
    return AddTrailingBackslash(folder) + item + extension;
}

} // namespace FileModule
