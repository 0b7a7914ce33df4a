// Deleting an instrument from an open site in the main window: the tree's
// leaves and folder captions follow, and a borehole's water level goes along.

#include "RecordedMessageBoxes.h"
#include "SiteTreeRows.h"

#include "app/mainframe/MainFrame.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/ProgramComposition.h"
#include "common/ProgramSettings.h"
#include "common/ResourceFolder.h"
#include "files/CGenbaItem.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/WaterModule.h"
#include "site/GenbaList.h"
#include "site/OpenSite.h"
#include "site/InstModuleDelete.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString TreeSite = QStringLiteral("東斜面");

class InstDeleteTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        OpenGenba = GenbaRecord{};
        FileModule::LoadDynaActive = false;
        ProgramSettings = ProgramSettingsRecord{};
        SystemModule::SetDataRoot(temp.filePath(QStringLiteral("data")));
        ResourceFolder::SetPath(temp.filePath(QStringLiteral("resources")));
        ProgramComposition::Compose();
        ASSERT_TRUE(SystemModule::CreateProgramFolders());
        GenbaModule::InitEditFormSlots();
        OpenSiteWithBorehole();
    }

    void TearDown() override
    {
        messages.answer = QMessageBox::No;
        if (MainFrame* frame = MainFrame::Current()) {
            frame->close();
            delete frame;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GenbaModule::InitGenba();
        SystemModule::SetDataRoot({});
        ResourceFolder::SetPath({});
        FileModule::GenbaListFolder.clear();
        FileModule::WorkFolderPath.clear();
        ProgramSettings = ProgramSettingsRecord{};
        OpenGenba = GenbaRecord{};
    }

    // The site on disk, then open in the main window: water levels W-1 and the
    // borehole B-1's, inclinometers B-1 (keeping its water level) and B-2, a
    // tiltmeter T-1.
    void OpenSiteWithBorehole()
    {
        const QString siteList = SystemModule::DefaultSiteListFolder();
        FileModule::GenbaListFolder = siteList;
        ASSERT_TRUE(QDir().mkpath(siteList + QLatin1Char('/') + TreeSite));
        GenbaModule::InitGenba();
        OpenGenba.Name = TreeSite;
        FileModule::OpenedFromWorkFolder = false;
        ASSERT_TRUE(FileModule::LoadGenbaData(TreeSite));
        const auto add = [](int kind, const QString& name) {
            const KindDescriptor* d = KindRegistry::Find(kind);
            const int32_t slot = d->New(name);
            d->SetUnsaved(slot, true);
            return slot;
        };
        add(KindWater, QStringLiteral("W-1"));
        WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(add(KindWater, QStringLiteral("B-1")))];
        water.Header.WaterObserve = 1;
        water.OwnerKind = KindInclino;
        InclinoModule::InclinoRecords[size_t(add(KindInclino, QStringLiteral("B-1")))].Header.WaterObserve = 1;
        add(KindInclino, QStringLiteral("B-2"));
        add(KindTilt, QStringLiteral("T-1"));
        FileModule::MarkAllChanged();
        OpenGenba.Changed = true;
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        FileModule::RemoveWorkFolder();
        GenbaModule::InitGenba();
        FileModule::WorkFolderPath.clear();

        // Opened as the site selection window opens it: from its listed record.
        std::vector<GenbaModule::ListedGenba> sites;
        ASSERT_TRUE(GenbaModule::GetGenbaList(siteList, sites));
        OpenGenba = sites.at(0);
        ASSERT_TRUE(MainFrame::ShowMainFrame());
        ASSERT_NE(MainFrame::Current(), nullptr);
        messages.boxes.clear();
    }

    static PicExplorer& Tree() { return MainFrame::Current()->Tree(); }

    static QStringList Shown() { return SiteTreeRows(Tree()); }

    QTemporaryDir temp;
    RecordedMessageBoxes messages;
};

TEST_F(InstDeleteTreeTest, TheLeafGoesTheCaptionsFollowAndTheBoreholesWaterLevelGoesAlong)
{
    ASSERT_EQ(Shown(), QStringList({"孔内水位     (2孔):W-1,B-1", "孔内傾斜計   (2孔):B-1,B-2",
                                    "地盤傾斜計   (1基):T-1"}));

    // From the leaf the user selected, as the menu command calls it.
    Tree().GenbaTreeView->setCurrentItem(Tree().Node(Tree().SearthTreeNodes(KindInclino, QStringLiteral("B-1"))));
    EXPECT_TRUE(InstModule::DeleteInst(KindInclino, QStringLiteral("B-1"), 0));
    EXPECT_EQ(Shown(), QStringList({"孔内水位     (1孔):W-1", "孔内傾斜計   (1孔):B-2", "地盤傾斜計   (1基):T-1"}));
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList({"W-1"}));
    EXPECT_EQ(OpenGenba.NameList[KindInclino], QStringList({"B-2"}));
    EXPECT_EQ(PendingDeletions::Current().Items(), QStringList({"B-1.wat", "B-1.icl"}));

    // With another leaf selected and the item's node given, only the item's leaf
    // goes; the last of a kind takes its folder along.
    Tree().GenbaTreeView->setCurrentItem(Tree().Node(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"))));
    EXPECT_TRUE(InstModule::DeleteInst(KindTilt, QStringLiteral("T-1"), Tree().SearthTreeNodes(KindTilt, "T-1")));
    EXPECT_EQ(Shown(), QStringList({"孔内水位     (1孔):W-1", "孔内傾斜計   (1孔):B-2"}));

    // Node 0 with a leaf of another item selected: still only the item's own leaf.
    Tree().GenbaTreeView->setCurrentItem(Tree().Node(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"))));
    EXPECT_TRUE(InstModule::DeleteInst(KindInclino, QStringLiteral("B-2"), 0));
    EXPECT_EQ(Shown(), QStringList({"孔内水位     (1孔):W-1"}));
    EXPECT_EQ(messages.boxes.size(), 3u) << "one question each";

    // The tree's node numbering stays usable for what comes next.
    const int32_t w1 = Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1"));
    ASSERT_GT(w1, 0);
    EXPECT_EQ(Tree().Node(w1)->text(0), QStringLiteral("W-1"));
}

// Cancel, or an item that cannot be deleted, leaves the tree as it was.
TEST_F(InstDeleteTreeTest, ACancelOrAFailureLeavesTheTreeAlone)
{
    const QStringList before = Shown();
    messages.answer = QMessageBox::Cancel;
    EXPECT_FALSE(InstModule::DeleteInst(KindInclino, QStringLiteral("B-1"), 0));
    messages.answer = QMessageBox::Ok;
    EXPECT_FALSE(InstModule::DeleteInst(KindTilt, QStringLiteral("T-9"), 0));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("「T-9」を削除できませんでした。\r\n現場にありません。"));
    EXPECT_TRUE(PendingDeletions::Current().Items().isEmpty());
}

} // namespace
