#pragma once

// A temporary site-list folder and data folder, the real weather kinds
// registered over an empty open site, and message boxes that record their
// texts and answer as the test says.

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "document/ProgramSheets.h"
#include "files/CGenbaItem.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class WeatherSiteFixture : public ::testing::Test {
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
        FileModule::WorkFolderPath.clear();
        FileModule::LoadDynaActive = false;
        ASSERT_TRUE(QDir().mkpath(SiteFolder()));
        KindRegistry::Reset();
        RegisterWeatherKinds();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
        PendingDeletions::Replace();
        ProgramSheets::Replace();
        RecInfoModule::ClearRireki();
        MessageBoxes::SetHandler([this](QWidget*, const QString& text, MessageBoxes::Icon, QMessageBox::StandardButtons) {
            messages.append(text);
            return answer;
        });
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        KindRegistry::Reset();
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
        OpenGenba = GenbaRecord{};
        ProgramSheets::Replace();
        SystemModule::SetDataRoot({});
        FileModule::GenbaListFolder.clear();
        FileModule::WorkFolderPath.clear();
        FileModule::SaveFormatCode = 0;
        FileModule::LoadDynaActive = false;
    }

    QString SiteFolder() const { return FileModule::GenbaListFolder + QLatin1Char('/') + siteName; }

    static QString Ext(int kind) { return QString::fromLatin1(InstrumentKinds[size_t(kind)].extension); }

    // A data file: the header of the kind, then `body`.
    static QByteArray DataFile(int kind, const QByteArray& body, const QString& version = QStringLiteral("7.03.000"))
    {
        BinaryWriter writer;
        FileModule::WriteFileHeader(writer, version, KindDataSignature(kind));
        writer.WriteBytes(body);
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

    // Lists the gauge in OpenGenba and puts its data file into the site folder.
    void AddGaugeOnDisk(int kind, const QString& name, const QByteArray& body,
                        const QString& version = QStringLiteral("7.03.000"))
    {
        OpenGenba.NameList[kind].append(name);
        WriteFile(SiteFolder() + QLatin1Char('/') + name + Ext(kind), DataFile(kind, body, version));
    }

    QTemporaryDir temp;
    QString siteName = QStringLiteral("北斜面");
    QStringList messages;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};
