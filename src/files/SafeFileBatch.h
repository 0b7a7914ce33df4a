#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QTemporaryFile;

// Whole-or-nothing writes of several files that share their wait for the
// disk. Each file goes to a hidden temporary beside its target; Commit then
// flushes all the temporaries to the disk, renames each over its target and
// flushes the folders, so that the renames survive a power cut too. A disk
// commits the flushes of many files at once, where one file after another
// would wait for it each time. A target is either its old or its new self at
// every moment; a target whose temporary fails is left as it was.
class SafeFileBatch {
public:
    // Marks the temporaries, so a listing of a site never takes one that an
    // interrupted write left behind for a data file.
    static constexpr char TemporarySuffix[] = ".tvxtmp";

    SafeFileBatch();
    ~SafeFileBatch(); // temporaries never committed are removed
    SafeFileBatch(const SafeFileBatch&) = delete;
    SafeFileBatch& operator=(const SafeFileBatch&) = delete;

    // Writes `bytes` to the temporary of `path`. False (with the reason in
    // `errorText` when given) when the temporary could not be written; the
    // target is then not in the batch.
    bool Write(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);
    // The same with the contents written by `writeContents` straight into the
    // temporary, as they are made; false from it (a body that could not be
    // written whole) leaves the target out of the batch as a failed write does.
    bool Write(const QString& path, const std::function<bool(QIODevice&)>& writeContents,
               QString* errorText = nullptr);
    // Copies the ordinary file `source` to the temporary of `target` the same way.
    bool Copy(const QString& source, const QString& target, QString* errorText = nullptr);
    // Puts the file `source` in place of `target` as well, under a second
    // name of the same file: nothing is copied, and only the source is
    // flushed, at once. For a folder of files that are replaced whole and
    // never written in place. Copies where the two cannot share the file (on
    // two file systems, or where the target has other permissions).
    bool Link(const QString& source, const QString& target, QString* errorText = nullptr);

    // Replaces the targets written since the last commit; returns those that
    // could not be replaced, or whose replacement could not be flushed to the
    // disk (the last reason in `errorText` when given). A target counts as
    // saved only once Commit has returned without it.
    QStringList Commit(QString* errorText = nullptr);

private:
    struct Pending {
        std::unique_ptr<QTemporaryFile> temporary; // written, flushed at the commit
        QString linked;                            // or a second name of a file already on the disk
        QString target;
    };
    // The batch holds one open file per pending temporary: past this many it
    // commits what it holds before it takes more.
    static constexpr size_t MaxPending = 128;

    std::unique_ptr<QTemporaryFile> OpenTemporaryBeside(const QString& target, QString* errorText);
    void Add(std::unique_ptr<QTemporaryFile> temporary, const QString& target);
    // A second name for `source` beside `target`; empty where none can be made.
    QString LinkBeside(const QByteArray& source, const QString& target);
    // Flushes, renames and flushes the folders of what is pending; failures
    // are kept for Commit to return.
    void CommitPending();
    void Failed(const QString& target, const QString& reason);

    std::vector<Pending> pending_;
    QStringList failed_;
    QString lastError_;
};
