#pragma once

// A site-list folder and a per-user data folder in a temporary folder, the
// stand-in item kinds registered, an empty open site and message boxes that
// record their texts instead of blocking.

#include "FakeKinds.h"
#include "TempSite.h"

#include "common/BinaryWriter.h"
#include "common/DataFileHeader.h"
#include "files/GenbaRecord.h"
#include "platform/MessageBoxes.h"

#include <QStringList>

#include <gtest/gtest.h>

class SiteFixture : public TempSiteTest<> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        if (HasFatalFailure())
            return;
        FakeKinds::Install();
        OpenGenba = GenbaRecord{};
        OpenGenba.Name = siteName;
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return QMessageBox::Ok;
        });
    }

    void TearDown() override
    {
        MessageBoxes::SetHandler({});
        FakeKinds::Uninstall();
        OpenGenba = GenbaRecord{};
        TempSiteTest::TearDown();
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

    // Lists the item in OpenGenba and puts its file into the site folder.
    void AddItemOnDisk(int kind, const QString& name, const QByteArray& payload, int16_t waterObserve = 0)
    {
        OpenGenba.NameList[kind].append(name);
        WriteFile(SiteFolder() + QLatin1Char('/') + name + QString::fromLatin1(InstrumentKinds[kind].extension),
                  ItemFile(kind, name, payload, waterObserve));
    }

    QStringList messages;
};
