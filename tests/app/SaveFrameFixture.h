#pragma once

// The program composed on a temporary data folder, a site of water levels
// written by the program's own save, and the main window opened on it with
// message boxes recorded. Items carry their generation in their memo, so a
// test can tell which version of each file reached the disk.

#include "EmptySiteTest.h"
#include "TempSite.h"

#include "app/mainframe/MainFrame.h"
#include "app/startup/MainModule.h"
#include "app/startup/ProgramComposition.h"
#include "common/HtmlHelpModule.h"
#include "common/ProgramSettings.h"
#include "document/CDrawInfo.h"
#include "document/CacheModule.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/WorkFolder.h"
#include "instruments/water/WaterModule.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"
#include "site/ProgramRunState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QUrl>

#include <functional>

class SaveFrameFixture : public TempSiteTest<EmptySiteTest> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        if (HasFatalFailure())
            return;
        ProgramSettings.AutoSaveOn = 1;
        ProgramSettings.AutoSaveInterval = 10;
        ProgramComposition::Compose();
        GenbaModule::InitEditFormSlots();
        HtmlHelpModule::OpenUrl = [this](const QUrl& url) { opened << url.toLocalFile(); };
        // Closing the window ends here, without the selection window or the end of the program.
        MainFrameHooks::EndProgram = [] {};
        MainModule::NewGenbaFlg = false;
        MainModule::AutoSaveOpenFlg = false;
        answer = QMessageBox::No;
    }

    void TearDown() override
    {
        CloseFrame();
        GenbaModule::InitGenba();
        HtmlHelpModule::OpenUrl = {};
        MainFrameHooks::EndProgram = {};
        MainModule::NewGenbaFlg = false;
        ProgramSettings = ProgramSettingsRecord{};
        // The main window sets it from the settings; a test may have switched it.
        UseDrawingCache = false;
        TempSiteTest::TearDown();
    }

    void CloseFrame()
    {
        if (MainFrame* frame = MainFrame::Current()) {
            frame->close();
            delete MainFrame::Current();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes the site with its water levels, each memo "v0", and what `fill` adds.
    void MakeSite(const QStringList& names = {QStringLiteral("W-1"), QStringLiteral("W-2")},
                  const std::function<void()>& fill = {})
    {
        WriteSite([&names, &fill] {
            for (const QString& name : names) {
                const int32_t slot = Water().New(name);
                WaterModule::WaterRecords[size_t(slot)].Memo = QStringLiteral("v0");
            }
            if (fill)
                fill();
        });
    }

    // Writes the site with what `fill` puts into the empty site, through the
    // program's own save, and leaves no site open.
    void WriteSite(const std::function<void()>& fill)
    {
        GenbaModule::InitGenba();
        OpenGenba.Name = siteName;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        fill();
        if (::testing::Test::HasFatalFailure())
            return;
        FileModule::MarkAllChanged();
        OpenGenba.Changed = true;
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        FileModule::RemoveWorkFolder();
        GenbaModule::InitGenba();
        FileModule::WorkFolderPath.clear();
    }

    // Opens the site `name` of the site list in the main window.
    MainFrame* Open(const QString& name = {})
    {
        CloseFrame();
        GenbaModule::InitGenba();
        const QString site = name.isEmpty() ? siteName : name;
        OpenGenba.Name = site;
        EXPECT_TRUE(GenbaModule::ReadGenbaFile(SiteFolder(site) + QLatin1Char('/') + site + QStringLiteral(".gen"),
                                               OpenGenba));
        EXPECT_TRUE(MainFrame::ShowMainFrame());
        messages.clear();
        boxes.clear();
        return MainFrame::Current();
    }

    static const KindDescriptor& Water() { return *KindRegistry::Find(KindWater); }

    static QString Memo(const QString& name)
    {
        const int32_t slot = Water().Find(name, true);
        return slot < 0 ? QString() : WaterModule::WaterRecords[size_t(slot)].Memo;
    }

    // A change typed into the item, as its entry window records it.
    static void SetMemo(const QString& name, const QString& memo)
    {
        const int32_t slot = Water().Find(name, true);
        ASSERT_GE(slot, 0) << name.toStdString();
        WaterModule::WaterRecords[size_t(slot)].Memo = memo;
        Water().SetUnsaved(slot, true);
        GenbaModule::SetGenbaChanged();
    }

    static QMap<QString, QByteArray> FilesOf(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
            files.insert(info.fileName(), ReadFile(info.filePath()));
        return files;
    }

    QString Work(const QString& name = {}) const
    {
        return SystemModule::AutoSaveFolder() + QLatin1Char('/') + (name.isEmpty() ? siteName : name);
    }

    QStringList opened;
};
