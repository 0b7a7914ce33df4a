#pragma once

// A site-list folder and a per-user data folder in a temporary folder, with an
// open site named `siteName` whose folder exists, for tests that save and open
// whole sites. Wraps any fixture: `class X : public TempSiteTest<StoreFixture>`.
// The wrapped fixture is set up first and torn down last.

#include "document/ProgramSheets.h"
#include "files/GenbaRecord.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

template <class Base = ::testing::Test>
class TempSiteTest : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(temp.isValid());
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        ASSERT_TRUE(SystemModule::CreateProgramFolders());
        FileModule::GenbaListFolder = temp.filePath(QStringLiteral("sites"));
        FileModule::SaveFormatCode = 0;
        FileModule::OpenedFromWorkFolder = false;
        FileModule::AutoSaving = false;
        FileModule::SaveAsNewName.clear();
        FileModule::SaveAsOldName.clear();
        FileModule::WorkFolderPath.clear();
        ASSERT_TRUE(QDir().mkpath(SiteFolder()));
        OpenGenba.Name = siteName;
        ProgramSheets::Replace();
        RecInfoModule::ClearRireki();
    }

    void TearDown() override
    {
        ProgramSheets::Replace();
        SystemModule::SetDataRoot({});
        FileModule::GenbaListFolder.clear();
        FileModule::WorkFolderPath.clear();
        FileModule::SaveFormatCode = 0;
        FileModule::OpenedFromWorkFolder = false;
        FileModule::AutoSaving = false;
        Base::TearDown();
    }

    // The folder of the site `name` in the site list, the open site's by default.
    QString SiteFolder(const QString& name = {}) const
    {
        return FileModule::GenbaListFolder + QLatin1Char('/') + (name.isEmpty() ? siteName : name);
    }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    // The whole file, or nothing when it cannot be read.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir temp;
    QString siteName = QStringLiteral("北斜面");
};
