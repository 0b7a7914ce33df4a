/*
 * Gives water-level tests a temporary site in which they can write a hand-made file, load it
 * through the site code and read the saved result back. PutWaterFile lists the name and writes
 * signature, version and body; ReadBack parses a file independently of the loaded store. The kind
 * registry and the on-demand flag are shared state, so the fixture resets the first and ReadBack
 * restores the second.
 */
#pragma once

#include "WaterTestSupport.h"
#include "TempSite.h"

#include "common/BinaryReader.h"
#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/KindRegistry.h"
#include "files/RecInfoModule.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"

#include <QDir>
#include <QFile>

// A temporary site folder and data folder with the water-level kind registered.
class WaterSiteTest : public TempSiteTest<WaterStoreTest> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // tested for here before going on.
        if (HasFatalFailure())
            return;
        KindRegistry::Reset();
        WaterModule::RegisterWaterKinds();
    }

    void TearDown() override
    {
        KindRegistry::Reset();
        TempSiteTest::TearDown();
    }

    void PutWaterFile(const QString& name, const QString& version, const QByteArray& body)
    {
        // The name is appended, so a test that puts the same file again must clear the list first.
        OpenGenba.NameList[KindWater].append(name);
        QFile file(SiteFolder() + QLatin1Char('/') + name + QStringLiteral(".wat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(DataFileSignature::Water) + version.toLatin1() + body);
    }

    // The body of a saved file, read back with its own version.
    static WaterGaugeRecord ReadBack(const QString& path, QString* versionOut = nullptr)
    {
        BinaryReader reader(ReadFile(path));
        QString version;
        EXPECT_NE(FileModule::ReadFileHeader(reader, QString::fromLatin1(DataFileSignature::Water), version),
                  FileModule::HeaderCheckResult::OtherKind);
        WaterGaugeRecord record;
        // With this flag set, a load can leave a record without its readings. It is switched off
        // so that the whole body is read here, then put back for a caller that runs on demand.
        const bool lazy = FileModule::LoadDynaActive;
        FileModule::LoadDynaActive = false;
        EXPECT_TRUE(WaterModule::ReadWaterRecord(reader, record, version, QString())) << path.toStdString();
        FileModule::LoadDynaActive = lazy;
        if (versionOut)
            *versionOut = version;
        return record;
    }
};
