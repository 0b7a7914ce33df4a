#pragma once

// A temporary site-list folder and data folder, the real weather kinds
// registered over an empty open site, and message boxes that record their
// texts and forms and answer as the test says.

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
#include "TempSite.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <vector>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class WeatherSiteFixture : public TempSiteTest<> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        if (HasFatalFailure())
            return;
        FileModule::LoadDynaActive = false;
        KindRegistry::Reset();
        RegisterWeatherKinds();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        WeatherModule::WeatherRecords.clear();
        WeatherModule::WeatherHooks = {};
        PendingDeletions::Replace();
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            boxes.push_back(box);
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
        FileModule::LoadDynaActive = false;
        TempSiteTest::TearDown();
    }

    static QString Ext(int kind) { return QString::fromLatin1(InstrumentKinds[size_t(kind)].extension); }

    // A data file: the header of the kind, then `body`.
    static QByteArray DataFile(int kind, const QByteArray& body, const QString& version = QStringLiteral("7.03.000"))
    {
        BinaryWriter writer;
        FileModule::WriteFileHeader(writer, version, KindDataSignature(kind));
        writer.WriteBytes(body);
        return writer.TakeData();
    }

    // Lists the gauge in OpenGenba and puts its data file into the site folder.
    void AddGaugeOnDisk(int kind, const QString& name, const QByteArray& body,
                        const QString& version = QStringLiteral("7.03.000"))
    {
        OpenGenba.NameList[kind].append(name);
        WriteFile(SiteFolder() + QLatin1Char('/') + name + Ext(kind), DataFile(kind, body, version));
    }

    QStringList messages;
    std::vector<MessageBoxes::Box> boxes;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};
