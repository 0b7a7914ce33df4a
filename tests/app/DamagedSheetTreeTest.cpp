// A sheet whose body is read on demand and turns out damaged, opened from the
// site tree by a double-click and by Enter: the user is told which file could
// not be read and why, no window opens, and the site stays as it was, the
// damaged file untouched by the next save.

#include "SheetSiteFixture.h"

#include <QFile>

namespace {

class DamagedSheetTreeTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        MakeSiteWithSheets({QStringLiteral("変位図"), QStringLiteral("水位図")});
        // Cut the body of one sheet; its name and remark stay readable.
        damagedPath = SiteFolder() + QStringLiteral("/変位図.grf");
        QByteArray bytes = ReadFile(damagedPath);
        ASSERT_GT(bytes.size(), 200);
        bytes.chop(40);
        WriteFile(damagedPath, bytes);
        damaged = bytes;
        // Sheets read on demand, as the loading-on-demand setting reads them.
        CDrawInfo::UseLazyLoading = true;
        ASSERT_NE(Open(), nullptr);
    }

    void TearDown() override
    {
        CDrawInfo::UseLazyLoading = false;
        SheetSiteFixture::TearDown();
    }

    QString damagedPath;
    QByteArray damaged;
};

TEST_F(DamagedSheetTreeTest, OpeningADamagedSheetTellsTheFileAndLeavesTheSiteAsItWas)
{
    ASSERT_EQ(ProgramSheets::Current().count(), 2);
    QTreeWidgetItem* leaf = SheetLeaf(QStringLiteral("変位図"));
    ASSERT_NE(leaf, nullptr);

    DoubleClick(leaf);
    ASSERT_EQ(boxes.size(), 1u) << "the double-click is answered";
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].text, QStringLiteral("ファイル %1 を読み込めません。\r\nファイルが途中で終わっています。")
                                 .arg(damagedPath));
    QTest::keyClick(Tree().GenbaTreeView, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 2u) << "and so is Enter";
    EXPECT_EQ(boxes[1].text, boxes[0].text);

    EXPECT_TRUE(Documents().isEmpty());
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(ProgramSheets::Current().count(), 2);
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"変位図", "水位図"}));
    EXPECT_EQ(SheetLeaf(QStringLiteral("変位図")), leaf);

    // The sound sheet still opens, and a save after another change keeps the
    // damaged file as it is.
    DoubleClick(SheetLeaf(QStringLiteral("水位図")));
    EXPECT_EQ(boxes.size(), 2u);
    ASSERT_EQ(Documents().size(), 1);
    EXPECT_EQ(Documents()[0]->windowTitle(), QStringLiteral("水位図"));
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    ASSERT_TRUE(Frame().SaveGenba());
    EXPECT_EQ(ReadFile(damagedPath), damaged);
    EXPECT_EQ(ProgramSheets::Current().count(), 2);
}

} // namespace
