// A sheet whose body is read on demand and turns out damaged, opened from the
// site tree by a double-click and by Enter, or its settings asked for there:
// the user is told which file could not be read and why, no window or dialog
// opens, and the site stays as it was, the damaged file untouched by the next
// save.

#include "SheetSiteFixture.h"

#include <QFile>
#include <QTimer>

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

TEST_F(DamagedSheetTreeTest, TheSettingsOfADamagedSheetTellTheFileAndOpenNothing)
{
    QTreeWidgetItem* leaf = SheetLeaf(QStringLiteral("変位図"));
    ASSERT_NE(leaf, nullptr);
    const QString told =
        QStringLiteral("ファイル %1 を読み込めません。\r\nファイルが途中で終わっています。").arg(damagedPath);
    const auto popUp = [leaf] {
        QMenu& popup = PopUpOn(leaf);
        QAction* set = nullptr;
        for (QAction* action : popup.actions())
            if (action->objectName() == QLatin1String("mnuPopupTreeSet"))
                set = action;
        ASSERT_NE(set, nullptr);
        ASSERT_TRUE(set->isVisible() && set->isEnabled());
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(set).center());
    };
    const auto button = [leaf] {
        QTest::mouseClick(Tree().GenbaTreeView->viewport(), Qt::LeftButton, {},
                          Tree().GenbaTreeView->visualItemRect(leaf).center());
        QToolBar& toolbar = *Frame().Menus().Toolbar1();
        QAction* set = nullptr;
        for (QAction* action : toolbar.actions())
            if (action->text() == QStringLiteral("設定"))
                set = action;
        ASSERT_NE(set, nullptr);
        ASSERT_TRUE(set->isEnabled());
        ClickButton(toolbar, set);
    };
    const struct {
        const char* way;
        std::function<void()> click;
    } ways[] = {{"the tree's pop-up", popUp}, {"the toolbar's button", button}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        boxes.clear();
        // A settings dialog that opened all the same is recorded and closed.
        bool dialogOpened = false;
        QTimer::singleShot(0, [&dialogOpened] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialogOpened = true;
                dialog->reject();
            }
        });
        way.click();
        Settle();
        EXPECT_FALSE(dialogOpened);
        ASSERT_EQ(boxes.size(), 1u) << "the click is answered";
        EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(boxes[0].text, told);
    }
    EXPECT_TRUE(Documents().isEmpty());
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({"変位図", "水位図"}));
    EXPECT_EQ(SheetLeaf(QStringLiteral("変位図")), leaf);
    EXPECT_EQ(ReadFile(damagedPath), damaged);
}

} // namespace
