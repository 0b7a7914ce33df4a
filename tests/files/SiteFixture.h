#pragma once

// A site-list folder and a per-user data folder in a temporary folder, the
// stand-in item kinds registered, an empty open site and message boxes that
// record their texts instead of blocking.

#include "FakeKinds.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/ProgramSheets.h"
#include "files/GenbaRecord.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SiteFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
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
        FakeKinds::Install();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        ProgramSheets::Replace();
        RecInfoModule::ClearRireki();
        MessageBoxes::SetHandler([this](QWidget*, const QString& text, MessageBoxes::Icon, QMessageBox::StandardButtons) {
            messages.append(text);
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        FakeKinds::Uninstall();
        OpenGenba = GenbaRecord{};
        ProgramSheets::Replace();
        SystemModule::SetDataRoot({});
        FileModule::GenbaListFolder.clear();
        FileModule::WorkFolderPath.clear();
        FileModule::SaveFormatCode = 0;
        FileModule::OpenedFromWorkFolder = false;
        FileModule::AutoSaving = false;
    }

    QString SiteFolder(const QString& name = {}) const
    {
        return FileModule::GenbaListFolder + QLatin1Char('/') + (name.isEmpty() ? siteName : name);
    }

    static QString Signature(int kind)
    {
        return QStringLiteral("Korva_Development_Corp.__Tervix__") + QString::fromLatin1(InstrumentKinds[kind].fileWord);
    }

    // A data file of the stand-in kinds as a save writes it.
    static QByteArray ItemFile(int kind, const QString& name, const QByteArray& payload, int16_t waterObserve = 0,
                               const QString& version = QStringLiteral("7.03.000"))
    {
        BinaryWriter writer;
        FileModule::WriteFileHeader(writer, version, Signature(kind));
        writer.WriteBytes(FakeKinds::Body(name, payload, waterObserve));
        return writer.TakeData();
    }

    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Lists the item in OpenGenba and puts its file into the site folder.
    void AddItemOnDisk(int kind, const QString& name, const QByteArray& payload, int16_t waterObserve = 0)
    {
        OpenGenba.NameList[kind].append(name);
        WriteFile(SiteFolder() + QLatin1Char('/') + name + QString::fromLatin1(InstrumentKinds[kind].extension),
                  ItemFile(kind, name, payload, waterObserve));
    }

    QTemporaryDir temp;
    QString siteName = QStringLiteral("北斜面");
    QStringList messages;
};
