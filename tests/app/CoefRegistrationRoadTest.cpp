// A correction coefficient registered through the settings menu is offered by
// the coefficient picker of a tiltmeter's entry window, all through the
// program's composition as the user goes.

#include "SaveFrameFixture.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/forms/DocumentHost.h"
#include "files/CoefRegModule.h"
#include "instruments/timeseries/TiltModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegAddForm.h"
#include "site/CoefRegForm.h"
#include "site/CoefRegListForm.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTreeWidget>

namespace {

class CoefRegistrationRoadTest : public SaveFrameFixture {
protected:
    void TearDown() override
    {
        CoefRegModule::TiltCoefList.Entries.clear();
        SaveFrameFixture::TearDown();
    }

    // A site with the tiltmeter T-1, open in the main window.
    void OpenSiteWithTiltmeter()
    {
        WriteSite([] { ASSERT_GE(KindRegistry::Find(KindTilt)->New(QStringLiteral("T-1")), 0); });
        ASSERT_NE(Open(), nullptr);
    }

    static void ClickTab(QTabBar& tabs, int index)
    {
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
    }

    // The coefficient, maker and type of the list's first row, as shown.
    static QStringList FirstRow(CoefRegListForm& list)
    {
        auto* grid = Child<SpreadGrid>(list, QStringLiteral("CoefRegSpread"));
        QStringList row;
        for (int32_t col = 1; grid && col <= 3; ++col) {
            QString text;
            grid->GetText(col, 1, text);
            row << text.trimmed();
        }
        return row;
    }
};

TEST_F(CoefRegistrationRoadTest, ARegisteredCoefficientIsOfferedToATiltmeter)
{
    OpenSiteWithTiltmeter();
    MainFrame& frame = *MainFrame::Current();
    QAction* item = frame.Menus().Item(QStringLiteral("mnuDataCoefReg"));
    ASSERT_TRUE(item->isEnabled());
    EXPECT_TRUE(frame.Menus().Toolbar1Button(27)->isEnabled()) << "the 補正 button runs the same command";

    // Settings → 補正係数の登録: the tiltmeter tab, 追加..., the entry, OK, 閉じる.
    QStringList registered;
    OnNextModal<CoefRegListForm>([&](CoefRegListForm& list) {
        EXPECT_EQ(list.windowTitle(), QStringLiteral("補正係数の一覧"));
        ClickTab(*Child<QTabBar>(list, QStringLiteral("TabStrip1")), CoefRegModule::CoefListTilt - 1);
        OnNextModal<CoefRegAddForm>([](CoefRegAddForm& add) {
            TypeInto(Child<QLineEdit>(add, QStringLiteral("Text1")), QStringLiteral("1.25"));
            TypeInto(Child<QLineEdit>(add, QStringLiteral("Text2")), QStringLiteral("傾斜計社"));
            TypeInto(Child<QLineEdit>(add, QStringLiteral("Text3")), QStringLiteral("KB-1"));
            Press(add, QStringLiteral("ComOK"));
        });
        Press(list, QStringLiteral("Command1"));
        registered = FirstRow(list);
        SaveShot(list, QStringLiteral("CoefRegListFormRegistered"));
        Press(list, QStringLiteral("Command4"));
    });
    item->trigger();
    EXPECT_EQ(registered, (QStringList{QStringLiteral("1.2500"), QStringLiteral("傾斜計社"), QStringLiteral("KB-1")}));
    ASSERT_EQ(CoefRegModule::TiltCoefList.Count(), 1);

    // The tiltmeter's window from the tree, its 補正係数... and 参照...: the
    // picker lists the entry, and OK with it sets the instrument's coefficient.
    PicExplorer& tree = frame.Tree();
    QTreeWidget* view = tree.GenbaTreeView;
    QTreeWidgetItem* leaf = tree.Node(tree.SearthTreeNodes(KindTilt, QStringLiteral("T-1")));
    ASSERT_NE(leaf, nullptr);
    view->scrollToItem(leaf);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
    ASSERT_EQ(frame.MdiArea().subWindowList().size(), 1);
    QWidget* window = DocumentHost::FormOf(frame.MdiArea().subWindowList().first());

    QStringList offered;
    OnNextModal<CoefRegForm>([&](CoefRegForm& coef) {
        OnNextModal<CoefRegListForm>([&](CoefRegListForm& picker) {
            offered = FirstRow(picker);
            Press(picker, QStringLiteral("ComOK"));
        });
        Press(coef, QStringLiteral("Command1"));
        Press(coef, QStringLiteral("ComOK"));
    });
    Press(*window, QStringLiteral("ComCoef"));
    EXPECT_EQ(offered, registered);
    const int32_t slot = TiltModule::FindTiltGauge(QStringLiteral("T-1"), true);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(TiltGauges[size_t(slot)].Coef, 1.25);
    EXPECT_EQ(TiltGauges[size_t(slot)].CoefMaker, QStringLiteral("傾斜計社"));
    EXPECT_EQ(TiltGauges[size_t(slot)].CoefType, QStringLiteral("KB-1"));
}

} // namespace
