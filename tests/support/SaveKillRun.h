#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>

#include <random>

// The kill tests of the site save: a child copy of the test program saves
// over and over, printing "saving <microseconds>" before each save, and is
// killed at a random moment; the site folder must then hold every file whole,
// each either the older or the newer generation.
namespace SaveKillRun {

// Every file directly in the folder with its bytes.
QMap<QString, QByteArray> FilesOf(const QString& folder);

// Starts this test program with `childFilter` as its gtest filter, waits for
// its "saving" line and kills it within twice the time it said a save takes.
// Fails the test (fatally) when the child never starts saving.
void KillWhileSaving(const QProcessEnvironment& environment, const QString& childFilter, std::mt19937& random);

// Checks that the folder holds the files of `first`, each equal to its `first`
// or `second` generation (a fatal failure otherwise); `midCommit` tells whether
// both generations are present, i.e. the kill landed inside a commit.
void CheckOldOrNew(const QString& folder, const QMap<QString, QByteArray>& first,
                   const QMap<QString, QByteArray>& second, bool& midCommit);

} // namespace SaveKillRun
