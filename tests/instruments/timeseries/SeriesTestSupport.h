/*
 * Brings the global gauge tables and the kind registry to a known state around each test, so that
 * nothing one test stores is seen by the next. Set-up runs the base class first and then the
 * series layer, and tear-down goes the other way. The byte helpers build headers and files in
 * memory, and the file helpers move such bytes to and from disk. SeriesSiteTest puts the
 * temporary-site layer on top of this fixture.
 */
#pragma once

// Set-up shared by the time-series tests: empty tables of the four kinds,
// registered; loading on demand off; message boxes recorded instead of shown;
// and, for the whole-site tests, a temporary site-list folder.

#include "EmptySiteTest.h"
#include "TempSite.h"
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

class SeriesTest : public EmptySiteTest {
protected:
    void SetUp() override
    {
        EmptySiteTest::SetUp();
        // Reset precedes the registration, so kinds left by an earlier test in the same process
        // are gone first.
        KindRegistry::Reset();
        RegisterTiltExpandGpsOtherKinds();
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        GpsGauges.clear();
        GenbaModule::InitEditFormSlots();
    }

    void TearDown() override
    {
        KindRegistry::Reset();
        TiltGauges.clear();
        ExpandGauges.clear();
        OtherGauges.clear();
        GpsGauges.clear();
        EmptySiteTest::TearDown();
    }

    // The bytes of an instrument header alone, with no file header in front of them.
    static QByteArray HeaderBytes(const InstHeader& header, const QString& version)
    {
        BinaryWriter writer;
        InstModule::WriteInstHeader(writer, header, version);
        return writer.TakeData();
    }

    // Puts the file header with the kind's signature before the body; the body goes in as given,
    // so it must already suit the version.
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
        // A failed ASSERT leaves this helper, not the calling test, which runs on without the
        // file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    // A file that can't be opened gives an empty array, just as an empty file does.
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// A temporary site-list folder and data folder with an empty open site.
class SeriesSiteTest : public TempSiteTest<SeriesTest> {
protected:
    // Set in the constructor, since googletest runs SetUp after it.
    SeriesSiteTest() { siteName = QStringLiteral("西斜面"); }
};
