#pragma once

// Set-up shared by the time-series tests: empty tables of the four kinds,
// registered; loading on demand off; message boxes recorded instead of shown;
// and, for the whole-site tests, a temporary site-list folder.

#include "TestBytes.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/GenbaRecord.h"
#include "files/InstHeader.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SystemModule.h"
#include "document/ProgramSheets.h"
#include "instruments/timeseries/ExpandModule.h"
#include "instruments/timeseries/GpsModule.h"
#include "instruments/timeseries/OtherModule.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/MessageBoxes.h"
#include "site/OpenSite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SeriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KindRegistry::Reset();
        RegisterTiltExpandGpsOtherKinds();
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        GpsGauges.clear();
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        GenbaModule::InitEditFormSlots();
        MessageBoxes::SetHandler([this](QWidget*, const QString& text, MessageBoxes::Icon, QMessageBox::StandardButtons) {
            messages.append(text);
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        KindRegistry::Reset();
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        GpsGauges.clear();
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
    }

    static QByteArray HeaderBytes(const InstHeader& header, const QString& version)
    {
        BinaryWriter writer;
        InstModule::WriteInstHeader(writer, header, version);
        return writer.TakeData();
    }

    static QByteArray FileBytes(int kind, const QString& version, const QByteArray& body)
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

    QStringList messages;
};

// A temporary site-list folder and data folder with an empty open site.
class SeriesSiteTest : public SeriesTest {
protected:
    void SetUp() override
    {
        SeriesTest::SetUp();
        ASSERT_TRUE(temp.isValid());
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        ASSERT_TRUE(SystemModule::CreateProgramFolders());
        FileModule::GenbaListFolder = temp.filePath(QStringLiteral("sites"));
        FileModule::SaveFormatCode = 0;
        FileModule::OpenedFromWorkFolder = false;
        FileModule::AutoSaving = false;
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
        SeriesTest::TearDown();
    }

    QString SiteFolder() const { return FileModule::GenbaListFolder + QLatin1Char('/') + siteName; }

    QTemporaryDir temp;
    QString siteName = QStringLiteral("西斜面");
};
