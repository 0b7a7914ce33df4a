/*
 * A child process is killed in the middle of its saves, and the folder it leaves is judged by file
 * contents. FilesOf gives a snapshot of a folder by file name. CheckOldOrNew compares a fresh
 * snapshot with two earlier ones, so those have to be taken before KillWhileSaving lets the child
 * loose.
 */
#include "SaveKillRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>

namespace SaveKillRun {

QMap<QString, QByteArray> FilesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        // A file that does not open is left out, so the comparison of names in CheckOldOrNew fails
        // on it.
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.insert(info.fileName(), file.readAll());
    }
    return files;
}

void KillWhileSaving(const QProcessEnvironment& environment, const QString& childFilter, std::mt19937& random)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + childFilter});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray output;
    while (!output.contains("saving ") && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    while (!output.mid(output.indexOf("saving ")).contains('\n') && child.waitForReadyRead(30000))
        output += child.readAllStandardOutput();
    const qsizetype at = output.indexOf("saving ");
    if (at < 0) {
        child.kill();
        child.waitForFinished();
        FAIL() << "the child never started saving";
    }
    // From "saving 4200" the number after 7 characters is 4200, and the kill falls 0 to 8400
    // microseconds later; a figure below 1000 still gives 0 to 2000.
    const auto saveMicroseconds = output.mid(at + 7, output.indexOf('\n', at) - at - 7).toUInt();
    QThread::usleep(std::uniform_int_distribution<unsigned>(0, 2 * std::max(saveMicroseconds, 1000u))(random));
    child.kill();
    child.waitForFinished();
}

void CheckOldOrNew(const QString& folder, const QMap<QString, QByteArray>& first,
                   const QMap<QString, QByteArray>& second, bool& midCommit)
{
    const auto now = FilesOf(folder);
    ASSERT_EQ(now.keys(), first.keys());
    int firstCount = 0;
    int secondCount = 0;
    for (auto file = now.begin(); file != now.end(); ++file) {
        ASSERT_TRUE(file.value() == first[file.key()] || file.value() == second.value(file.key()))
            << file.key().toStdString() << " is torn";
        // A file equal in both generations counts for neither, so unchanged files cannot make a
        // commit look half done.
        firstCount += file.value() == first[file.key()] && file.value() != second.value(file.key());
        secondCount += file.value() == second.value(file.key()) && file.value() != first[file.key()];
    }
    midCommit = firstCount > 0 && secondCount > 0;
}

} // namespace SaveKillRun
