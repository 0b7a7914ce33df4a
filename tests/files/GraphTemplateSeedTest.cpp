// The start of the program seeds the user's template folder with the templates
// that ship with it: only those the folder lacks, each copied whole, and never
// over a file of the user's.

#include "common/ResourceFolder.h"
#include "files/ProgramSettingsFile.h"
#include "files/SystemModule.h"

#include "RecordedMessageBoxes.h"
#include "TempSite.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class GraphTemplateSeedTest : public TempSiteTest<> {
protected:
    void SetUp() override
    {
        TempSiteTest::SetUp();
        if (HasFatalFailure())
            return;
        ResourceFolder::SetPath(temp.filePath(QStringLiteral("share")));
        ASSERT_TRUE(QDir().mkpath(Shipped()));
        SystemModule::LoadDepthCommentsHook = [] {};
    }

    void TearDown() override
    {
        SystemModule::LoadDepthCommentsHook = {};
        SystemModule::ForgetProgramSettingsFileState();
        ResourceFolder::SetPath({});
        ProgramSettings = ProgramSettingsRecord{};
        TempSiteTest::TearDown();
    }

    QString Shipped() const { return temp.filePath(QStringLiteral("share/テンプレート一覧")); }
    static QString User(const QString& name) { return SystemModule::GraphTemplateFolder() + '/' + name; }

    static QStringList UserFiles()
    {
        return QDir(SystemModule::GraphTemplateFolder())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    RecordedMessageBoxes boxes;
};

TEST_F(GraphTemplateSeedTest, TheFirstStartCopiesEveryShippedTemplateWhole)
{
    const QByteArray scatter = QByteArray("Korva") + QByteArray(5000, '\x01');
    WriteFile(Shipped() + QStringLiteral("/A3-散布図(排水ボーリング機能低下).tpl"), scatter);
    WriteFile(Shipped() + QStringLiteral("/A3-崩壊予測.tpl"), "prediction");
    WriteFile(Shipped() + QStringLiteral("/説明.txt"), "not a template");

    SystemModule::LoadProgramSettings();
    EXPECT_EQ(UserFiles(), QStringList({"A3-崩壊予測.tpl", "A3-散布図(排水ボーリング機能低下).tpl"}))
        << "only templates, and no temporary left behind";
    EXPECT_EQ(ReadFile(User(QStringLiteral("A3-散布図(排水ボーリング機能低下).tpl"))), scatter);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(GraphTemplateSeedTest, AFileOfTheUsersIsNeverReplaced)
{
    WriteFile(Shipped() + QStringLiteral("/A3-崩壊予測.tpl"), "shipped");
    WriteFile(Shipped() + QStringLiteral("/A3-散布図(排水ボーリング機能低下).tpl"), "shipped");
    ASSERT_TRUE(SystemModule::CreateProgramFolders());
    WriteFile(User(QStringLiteral("A3-崩壊予測.tpl")), "the user's own");
    // A link of the user's that leads nowhere is the user's too.
    ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("gone.tpl")),
                            User(QStringLiteral("A3-散布図(排水ボーリング機能低下).tpl"))));

    EXPECT_TRUE(SystemModule::SeedGraphTemplates());
    EXPECT_EQ(ReadFile(User(QStringLiteral("A3-崩壊予測.tpl"))), "the user's own");
    EXPECT_EQ(QFileInfo(User(QStringLiteral("A3-散布図(排水ボーリング機能低下).tpl"))).symLinkTarget(),
              temp.filePath(QStringLiteral("gone.tpl")));
    EXPECT_FALSE(QFileInfo::exists(temp.filePath(QStringLiteral("gone.tpl"))));

    // A template the user removed is brought back at the next start, and only it.
    ASSERT_TRUE(QFile::remove(User(QStringLiteral("A3-崩壊予測.tpl"))));
    EXPECT_TRUE(SystemModule::SeedGraphTemplates());
    EXPECT_EQ(ReadFile(User(QStringLiteral("A3-崩壊予測.tpl"))), "shipped");
    EXPECT_EQ(UserFiles().size(), 2);
}

} // namespace
