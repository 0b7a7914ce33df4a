#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The site-list folders used most recently, newest first, kept in
// "GenbaFolderList.ini" in the data folder: one folder a line, CP932, CR LF,
// nothing else. Lines are taken as they are; an empty line is an entry.
class CGenbaFolderList {
public:
    static constexpr int32_t MaxEntries = 10;

    // The list file is fixed here, in the data folder as it is now.
    CGenbaFolderList();

    // The program's one list, made on first use and made anew when the data
    // folder has changed since.
    static CGenbaFolderList& Instance();

    int32_t count() const { return int32_t(entries_.size()); }
    // The entry at a position from 1; empty outside 1 to count.
    QString Folder(int32_t index) const;

    // Replaces the entries with the lines of the file; a missing file leaves
    // the list empty. False when an existing file cannot be read.
    bool Load();
    // Writes the entries, the newest first, as the whole file. False when the
    // file cannot be written (the old file then stays as it was).
    bool Save() const;
    // Puts the folder first (taking out an equal entry, compared exactly),
    // keeps the first ten and writes the file; the answer is Save's.
    bool Add(const QString& folder);
    // Change memory only; the caller saves.
    void RemoveAll();
    void RemoveAt(int32_t index);
    // The entry at a position from 1 becomes `folder`, and an equal entry
    // elsewhere goes, so that a folder stays listed once. Nothing outside 1 to
    // count.
    void ReplaceAt(int32_t index, const QString& folder);

    const QString& FilePath() const { return path_; }

private:
    void RemoveFolder(const QString& folder);

    QString path_;
    QStringList entries_;
};
