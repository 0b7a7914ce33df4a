// What the user does with the site tree: clicks, double-clicks, keys and the
// right button, opening items, moving them within their kind, folding, and
// sizing the pane with its splitter.

#include "EmptySiteTest.h"
#include "FakeSheetWindow.h"
#include "TempSite.h"

#include "app/mainframe/MainImage.h"
#include "app/mainframe/PicExplorer.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"
#include "document/ISheetWindow.h"
#include "document/ProgramSheets.h"
#include "files/GenbaRecord.h"
#include "files/KindRegistry.h"
#include "instruments/inclinometer/store/InclinoKinds.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/timeseries/GaugeSeriesHooks.h"
#include "instruments/timeseries/TiltExpandGpsOtherKinds.h"
#include "instruments/timeseries/TiltModule.h"
#include "instruments/water/WaterKinds.h"
#include "instruments/water/WaterModule.h"
#include "instruments/weather/WeatherKinds.h"
#include "instruments/weather/WeatherModule.h"
#include "site/ItemViewerHooks.h"
#include "site/OpenSite.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A sheet window that records how the sheet asks to be shown.
class RecordingSheetWindow : public FakeSheetWindow {
public:
    // The log belongs to the fixture and is only borrowed here, so it has to outlive each window
    // made with it.
    explicit RecordingSheetWindow(QStringList* log) : log_(log) {}
    // Both flags are written as digits: a call with isShow and winMax true logs "show 1 1".
    void ShowWindow(bool isShow, bool winMax) override { *log_ << QStringLiteral("show %1 %2").arg(isShow).arg(winMax); }

private:
    QStringList* log_;
};

// Runs a real pane over a small site, with the pane's callbacks and the window factories replaced
// by recorders. A test drives the tree through mouse and key events or direct calls, then compares
// the logs, the tree, the module tables and OpenGenba.
class PicExplorerInputTest : public TempSiteTest<EmptySiteTest> {
protected:
    // The order matters: the registry is emptied before the kinds are registered, and the tables
    // are cleared after that because ClearTables reaches them through the registry. The window
    // hooks are static and capture this fixture, so TearDown has to take them away again.
    void SetUp() override
    {
        TempSiteTest::SetUp();
        KindRegistry::Reset();
        WaterModule::RegisterWaterKinds();
        InclinoModule::RegisterInclinometerKinds();
        RegisterTiltExpandGpsOtherKinds();
        RegisterWeatherKinds();
        ClearTables();
        GenbaModule::InitEditFormSlots();
        OpenGenba.Name = siteName;

        // Stands in for the entry windows of the different kinds. The title "kind name" identifies
        // a window later, and an entry in opened means a new window was made, so bringing an
        // existing one forward adds nothing there.
        const auto window = [this](const QString& kind, const QString& name) {
            auto* w = new QWidget;
            w->setWindowTitle(kind + u' ' + name);
            windows.push_back(w);
            opened << w->windowTitle();
            return w;
        };
        WaterModule::CreateWaterWindowHook = [window](const QString& name, int32_t) { return window("水位", name); };
        InclinoModule::CreateInclinoWindowHook = [window](const QString& name) { return window("傾斜計", name); };
        GaugeSeriesHooks::CreateEntryWindow = [window](int16_t kind, const QString& name, int32_t) {
            return window(QString::number(kind), name);
        };
        // The sheet's caption is logged when its window is made; what the sheet then asks of that
        // window follows in the same log.
        CDrawInfo::WindowFactory = [this](CDrawInfo& sheet) {
            sheetLog << QStringLiteral("window ") + sheet.Caption;
            return std::make_shared<RecordingSheetWindow>(&sheetLog);
        };

        // Reads the current item at the moment of the call, so the log also shows whether the
        // selection was already in place when the menus were refreshed. With nothing selected an
        // empty string is logged.
        pane.ChangeMainMenu = [this] {
            const QTreeWidgetItem* node = pane.GenbaTreeView->currentItem();
            menuRefreshes << (node ? node->text(0) : QString());
        };
        pane.SetDataWorkMenu = [this](const QString& text) { dataWork << text; };
        // The menu rules as far as moving goes: not up from the first place, not down from the last.
        pane.IsMenuOn = [this](const QString& item) {
            // The root has no parent and a filled folder has children, so both answer false for
            // every menu item.
            QTreeWidgetItem* node = pane.GenbaTreeView->currentItem();
            if (!node || !node->parent() || node->childCount() > 0)
                return false;
            // Places count from 0. Among three siblings, up is off at place 0 and down is off at
            // place 2, since 2 < 2 fails.
            const int place = node->parent()->indexOfChild(node);
            if (item == QLatin1String("mnuPopupTreeUp"))
                return place > 0;
            if (item == QLatin1String("mnuPopupTreeDown"))
                return place < node->parent()->childCount() - 1;
            return true;
        };
        // Each request is logged, but just the two move items have an effect, passed on to
        // MoveSelectedItem with true for up. The rest of the menu is seen in the log alone.
        pane.RunMenu = [this](const QString& item) {
            ran << item;
            if (item == QLatin1String("mnuPopupTreeUp") || item == QLatin1String("mnuPopupTreeDown"))
                pane.MoveSelectedItem(item == QLatin1String("mnuPopupTreeUp"));
            return true;
        };
        pane.ShowTreePopup = [this](const QPoint& at) { popups.push_back(at); };
        pane.UnloadChildren = [this] { ++unloads; };
    }

    // Undoes SetUp: windows first, then the static hooks that still point into this fixture, then
    // the tables. KindRegistry::Reset has to come after ClearTables, which finds the tables
    // through the registered kinds.
    void TearDown() override
    {
        // A window the pane has already destroyed leaves a null QPointer, and deleting null does
        // nothing, so there is no double delete.
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
        WaterModule::CreateWaterWindowHook = {};
        InclinoModule::CreateInclinoWindowHook = {};
        GaugeSeriesHooks::CreateEntryWindow = {};
        WeatherModule::CreateWeatherWindowHook = {};
        CDrawInfo::WindowFactory = {};
        ItemViewerHooks::ShowPlaneView = {};
        ClearTables();
        GenbaModule::InitEditFormSlots();
        KindRegistry::Reset();
        TempSiteTest::TearDown();
    }

    // Walks all kind numbers and skips those without a descriptor, so it does not depend on which
    // modules a test has registered.
    static void ClearTables()
    {
        for (int kind = 0; kind < InstrumentKindCount; ++kind)
            if (const KindDescriptor* d = KindRegistry::Find(kind))
                d->Clear();
    }

    // The kind must be registered, as the descriptor is used without a check. The result is the
    // index of the new record in its module's table, which FillSite uses to fill in further
    // fields.
    static int32_t Add(int kind, const QString& name) { return KindRegistry::Find(kind)->New(name); }

    // Given the path of a file that does not exist, the sheet still has its caption for the lists,
    // but its body cannot be loaded.
    static void AddSheet(const QString& caption, const QString& unreadablePath = {})
    {
        auto sheet = std::make_shared<CDrawInfo>();
        sheet->Caption = caption;
        sheet->sPath = unreadablePath;
        ProgramSheets::Current().Add(sheet);
    }

    // A borehole inclinometer with its water level, a stand-alone water level,
    // three tiltmeters, rain and snow gauges, three sheets and a plan view.
    void FillSite()
    {
        // W-1 gets neither the WaterObserve mark nor an owner kind, which is what makes it the
        // stand-alone one beside B-1.
        Add(KindWater, QStringLiteral("W-1"));
        const int32_t paired = Add(KindWater, QStringLiteral("B-1"));
        // The pair is tied from both sides: the water record is marked and names the inclinometer
        // as its owner kind, and the borehole record below carries the same mark under the same
        // name, B-1.
        WaterModule::WaterRecords[size_t(paired)].Header.WaterObserve = -1;
        WaterModule::WaterRecords[size_t(paired)].OwnerKind = KindInclino;
        const int32_t borehole = Add(KindInclino, QStringLiteral("B-1"));
        InclinoModule::InclinoRecords[size_t(borehole)].Header.WaterObserve = -1;
        // Each memo carries its gauge's name, so a test can tell whether the whole record moved or
        // just its name.
        for (const QString& name : {QStringLiteral("傾斜計1"), QStringLiteral("傾斜計2"), QStringLiteral("傾斜計3")})
            TiltGauges[size_t(Add(KindTilt, name))].Memo = name + QStringLiteral("の記録");
        Add(KindRain, QStringLiteral("雨量1"));
        Add(KindRain, QStringLiteral("雨量2"));
        Add(KindSnow, QStringLiteral("積雪1"));
        Add(KindSnow, QStringLiteral("積雪2"));
        AddSheet(QStringLiteral("経時変化図"));
        AddSheet(QStringLiteral("変位図"));
        AddSheet(QStringLiteral("累積図"));
        // The name lists have to be complete before SetGenbaTree builds the leaves. Sheet names
        // are gathered from the sheets just added, while the plan view exists here as a name only.
        GenbaModule::SetGraphNameList();
        OpenGenba.NameList[KindPlane] = {QStringLiteral("平面図1")};
        pane.resize(300, 600);
        // The pane must be visible, as the tests click at row positions and look at the keyboard
        // focus.
        pane.show();
        pane.SetGenbaTree();
        pane.GenbaTreeView->setFocus();
        // Building the tree may refresh the menus too; from here on the log holds just what the
        // test itself causes.
        menuRefreshes.clear();
    }

    QTreeWidget* Tree() const { return pane.GenbaTreeView; }
    QTreeWidgetItem* Selected() const { return Tree()->currentItem(); }
    // Goes by way of the node number: SearthTreeNodes gives the number for a kind and name, and
    // Node turns it into the tree item.
    QTreeWidgetItem* Leaf(int kind, const QString& name) const { return pane.Node(pane.SearthTreeNodes(kind, name)); }

    QPoint RowPoint(QTreeWidgetItem* node) const
    {
        // The rectangle is in viewport coordinates and changes with the scroll position, so
        // scrolling has to come first.
        Tree()->scrollToItem(node);
        return Tree()->visualItemRect(node).center();
    }
    void Click(QTreeWidgetItem* node, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(Tree()->viewport(), button, {}, RowPoint(node));
    }
    // The single click makes the row the pressed one. Qt's item views take a double click on a row
    // other than the last pressed as a mere press, so without it nothing would open.
    void DoubleClick(QTreeWidgetItem* node)
    {
        const QPoint at = RowPoint(node);
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, {}, at);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // The event goes straight to the tree, whether or not it has the focus at that moment.
        QTest::keyClick(Tree(), Qt::Key(key), modifiers);
    }

    // Gives the leaves from top to bottom as the user sees them; a kind without a folder gives an
    // empty list.
    QStringList LeafTexts(int kind) const
    {
        QStringList texts;
        const QTreeWidgetItem* folder = pane.FolderNode(int16_t(kind));
        for (int i = 0; folder && i < folder->childCount(); ++i)
            texts << folder->child(i)->text(0);
        return texts;
    }

    // A closed window may be hidden or already destroyed. Both count as not open, the second
    // through the null QPointer.
    static bool IsOpen(const QPointer<QWidget>& w) { return w && w->isVisible(); }
    // Searches in order of creation and skips destroyed windows, so of two living windows with the
    // same title the older one is returned.
    QWidget* WindowTitled(const QString& title) const
    {
        for (const QPointer<QWidget>& w : windows)
            if (w && w->windowTitle() == title)
                return w;
        return nullptr;
    }

    PicExplorer pane;
    std::vector<QPointer<QWidget>> windows;
    QStringList opened;
    QStringList sheetLog;
    QStringList menuRefreshes;
    QStringList dataWork;
    QStringList ran;
    std::vector<QPoint> popups;
    int unloads = 0;
};

// Separates a user's click, which remembers the node and sets both menus, from a selection made in
// code, which moves the highlight without calling either callback.
TEST_F(PicExplorerInputTest, ClickingANodeRemembersItAndSetsTheMenusForIt)
{
    FillSite();
    QTreeWidgetItem* leaf = Leaf(KindTilt, QStringLiteral("傾斜計2"));
    Click(leaf);
    EXPECT_EQ(Selected(), leaf);
    EXPECT_EQ(pane.SelectedNodeIndex, pane.NodeIndex(leaf));
    EXPECT_EQ(menuRefreshes, QStringList({"傾斜計2"}));
    EXPECT_EQ(dataWork, QStringList({"傾斜計2"}));

    // A keyboard move is a click on the node it reaches.
    Key(Qt::Key_Down);
    EXPECT_EQ(Selected()->text(0), QStringLiteral("傾斜計3"));
    EXPECT_EQ(pane.SelectedNodeIndex, pane.NodeIndex(Selected()));
    EXPECT_EQ(dataWork.last(), QStringLiteral("傾斜計3"));

    // A selection made in code is no click.
    dataWork.clear();
    pane.FSubSelectTreeItem(QStringLiteral("雨量1"));
    EXPECT_EQ(Selected()->text(0), QStringLiteral("雨量1"));
    // A blank name and an unknown one both leave the selection alone, whereas the site's own name
    // selects the root, node 1.
    pane.FSubSelectTreeItem(QStringLiteral("   "));
    pane.FSubSelectTreeItem(QStringLiteral("無い名前"));
    EXPECT_EQ(Selected()->text(0), QStringLiteral("雨量1"));
    pane.FSubSelectTreeItem(OpenGenba.Name);
    EXPECT_EQ(Selected(), pane.Node(1));
    EXPECT_TRUE(dataWork.isEmpty());
    // One refresh came from the click and one from the Down key; the selections made in code added
    // none.
    EXPECT_EQ(menuRefreshes.size(), 2);
}

// What a double click does depends on the node: the root runs the site information menu, a folder
// folds or unfolds, and a leaf opens its item. Enter is tried on leaves and on the root.
TEST_F(PicExplorerInputTest, DoubleClickAndEnterOpenTheSiteInformationOrTheItemButNotAFolder)
{
    FillSite();
    DoubleClick(pane.Node(1));
    EXPECT_EQ(ran, QStringList({"mnuGenbaInfo"}));
    EXPECT_TRUE(pane.Node(1)->isExpanded()) << "the root cannot be folded";

    QTreeWidgetItem* folder = pane.FolderNode(KindTilt);
    DoubleClick(folder);
    EXPECT_FALSE(folder->isExpanded()) << "the tree's own fold";
    // The fold state is kept in OpenGenba as well as in the tree, and the two have to agree after
    // each fold.
    EXPECT_FALSE(OpenGenba.NodeExpanded[KindTilt]);
    DoubleClick(folder);
    EXPECT_TRUE(folder->isExpanded());
    EXPECT_EQ(ran.size(), 1);
    EXPECT_TRUE(opened.isEmpty());

    DoubleClick(Leaf(KindTilt, QStringLiteral("傾斜計2")));
    // The 4 is the kind number that the entry window hook received for a tiltmeter.
    EXPECT_EQ(opened, QStringList({"4 傾斜計2"}));
    QWidget* window = WindowTitled(QStringLiteral("4 傾斜計2"));
    ASSERT_NE(window, nullptr);
    // Minimized so that bringing it back can be told apart from doing nothing.
    window->showMinimized();
    // Enter on the open item brings its window back rather than opening another.
    Tree()->activateWindow();
    Tree()->setFocus();
    Key(Qt::Key_Return);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_FALSE(window->isMinimized());

    Key(Qt::Key_Down);
    // Key_Enter with the keypad modifier is the Enter of the number pad, a different key code from
    // Return, and it has to open the item as well.
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, QStringList({"4 傾斜計2", "4 傾斜計3"}));
    Tree()->setCurrentItem(pane.Node(1));
    Key(Qt::Key_Return);
    EXPECT_EQ(ran, QStringList({"mnuGenbaInfo", "mnuGenbaInfo"}));
}

// The pair shares the name B-1, and opening either window has to close the other. Both directions
// are tried, since each kind opens through its own module.
TEST_F(PicExplorerInputTest, AWaterLevelAndItsBoreholeInstrumentAreNeverOpenTogether)
{
    FillSite();
    DoubleClick(Leaf(KindWater, QStringLiteral("B-1")));
    // Held as a QPointer because opening the other half of the pair may destroy this window, and a
    // plain pointer would then dangle.
    QPointer<QWidget> water = WindowTitled(QStringLiteral("水位 B-1"));
    ASSERT_TRUE(IsOpen(water));

    DoubleClick(Leaf(KindInclino, QStringLiteral("B-1")));
    QPointer<QWidget> borehole = WindowTitled(QStringLiteral("傾斜計 B-1"));
    ASSERT_TRUE(IsOpen(borehole));
    EXPECT_FALSE(IsOpen(water));
    // The module's own lookup must forget the window too: -1 means none is found, while an open
    // window gives a number above 0.
    EXPECT_EQ(WaterModule::FindWaterWindow(QStringLiteral("B-1")), -1);

    DoubleClick(Leaf(KindWater, QStringLiteral("B-1")));
    EXPECT_FALSE(IsOpen(borehole));
    EXPECT_EQ(InclinoModule::FindInclinoWindow(QStringLiteral("B-1")), -1);
    EXPECT_GT(WaterModule::FindWaterWindow(QStringLiteral("B-1")), 0);

    // A stand-alone water level leaves the inclinometer's window alone.
    DoubleClick(Leaf(KindInclino, QStringLiteral("B-1")));
    DoubleClick(Leaf(KindWater, QStringLiteral("W-1")));
    EXPECT_GT(InclinoModule::FindInclinoWindow(QStringLiteral("B-1")), 0);
}

// First the viewers that exist are reached, then the hooks are emptied and every leaf is opened
// again, to show that a missing viewer, a lost item or a failed window is passed over quietly.
TEST_F(PicExplorerInputTest, ItemsOpenInTheirViewersAndThoseWithoutAWindowOpenNothing)
{
    FillSite();
    QStringList planes;
    // The lambda refers to a local list, so the hook must not be called after this test; it is
    // emptied further down and again in TearDown.
    ItemViewerHooks::ShowPlaneView = [&planes](const QString& name) { planes << name; };
    pane.OpenTreeItem(Leaf(KindGraph, QStringLiteral("変位図")));
    EXPECT_EQ(sheetLog.last(), QStringLiteral("show 1 1")) << "a sheet comes up maximized";
    pane.OpenTreeItem(Leaf(KindPlane, QStringLiteral("平面図1")));
    EXPECT_EQ(planes, QStringList({"平面図1"}));

    // No entry window can be made yet, no cross-section viewer is there, and a
    // leaf whose item has gone: nothing opens and nothing breaks.
    WaterModule::CreateWaterWindowHook = {};
    InclinoModule::CreateInclinoWindowHook = {};
    GaugeSeriesHooks::CreateEntryWindow = {};
    WeatherModule::CreateWeatherWindowHook = {};
    ItemViewerHooks::ShowPlaneView = {};
    // Changing the leaf's text alone leaves the record under its old name, so the lookup by the
    // leaf's name finds no item.
    Leaf(KindRain, QStringLiteral("雨量2"))->setText(0, QStringLiteral("消えた雨量計"));
    Leaf(KindTilt, QStringLiteral("傾斜計1"))->setText(0, QStringLiteral("消えた傾斜計"));
    // Logs the request and then returns no window, which shows how far the pane gets: it asks for
    // 傾斜計2 and 傾斜計3, but not for 傾斜計1, whose leaf no longer matches a record.
    GaugeSeriesHooks::CreateEntryWindow = [this](int16_t, const QString& name, int32_t) {
        opened << name;
        return nullptr;
    };
    // Node numbers run from 1 to NodeCount inclusive. The test for a parent and no children leaves
    // out the root and the filled folders.
    for (int32_t i = 1; i <= pane.NodeCount(); ++i)
        if (pane.Node(i)->childCount() == 0 && pane.Node(i)->parent())
            pane.OpenTreeItem(pane.Node(i));
    pane.OpenTreeItem(nullptr);
    pane.OpenTreeItem(pane.Node(1));
    EXPECT_EQ(opened, QStringList({"傾斜計2", "傾斜計3"})) << "asked for, though no window could be made";
    EXPECT_EQ(planes.size(), 1);
}

// Tries the two ways a tree view normally folds a node, the Left key and a click on the branch
// mark, and expects the root to stay open after both.
TEST_F(PicExplorerInputTest, TheRootCannotBeFolded)
{
    FillSite();
    QTreeWidgetItem* root = pane.Node(1);
    Tree()->setCurrentItem(root);
    Key(Qt::Key_Left);
    EXPECT_TRUE(root->isExpanded());
    const QRect row = Tree()->visualItemRect(root);
    // The branch mark lies left of the row's own rectangle. Half an indentation to the left hits
    // its middle: with an indentation of 20, that is 10 pixels before the row starts.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, QPoint(row.left() - Tree()->indentation() / 2, row.center().y()));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(pane.SelectedNodeIndex, 1);
    EXPECT_FALSE(menuRefreshes.isEmpty()) << "a fold refreshes the menus";
}

// A move swaps contents between two neighbouring places. The test follows it through the tree, the
// name list and the gauge records, which must stay in the same order.
TEST_F(PicExplorerInputTest, CtrlDownMovesTheSecondOfThreeTiltmetersToTheEnd)
{
    FillSite();
    Click(Leaf(KindTilt, QStringLiteral("傾斜計2")));
    QTreeWidgetItem* second = Selected();
    // Taken before the move, because the tree items stay where they are and exchange their texts.
    // Afterwards this same item shows 傾斜計2 and is the selected one.
    QTreeWidgetItem* third = pane.FolderNode(KindTilt)->child(2);
    menuRefreshes.clear();
    Key(Qt::Key_Down, Qt::ControlModifier);

    EXPECT_EQ(ran, QStringList({"mnuPopupTreeDown"}));
    EXPECT_EQ(LeafTexts(KindTilt), QStringList({"傾斜計1", "傾斜計3", "傾斜計2"}));
    EXPECT_EQ(second->text(0), QStringLiteral("傾斜計3"));
    EXPECT_EQ(Selected(), third);
    EXPECT_EQ(pane.SelectedNodeIndex, pane.NodeIndex(third));
    EXPECT_EQ(menuRefreshes, QStringList({"傾斜計2"})) << "the menus follow the moved item to its new place";
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(OpenGenba.NameList[KindTilt], QStringList({"傾斜計1", "傾斜計3", "傾斜計2"}));
    // Index 1 is the second place. The memo found there shows that the whole record changed
    // places, not just the name.
    EXPECT_EQ(TiltGauges[1].Memo, QStringLiteral("傾斜計3の記録"));
    EXPECT_EQ(TiltGauges[2].Memo, QStringLiteral("傾斜計2の記録"));

    // At the last place the item is off: the key goes no further and nothing moves.
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(ran.size(), 1);
    EXPECT_EQ(Selected(), third);
}

// At place 0 the up item is off, so the menu is not run. The key must still be swallowed, or the
// tree's own handling could move the selection to another row.
TEST_F(PicExplorerInputTest, CtrlUpOnTheFirstItemDoesNothingWhileTheItemIsOff)
{
    FillSite();
    Click(Leaf(KindTilt, QStringLiteral("傾斜計1")));
    QTreeWidgetItem* first = Selected();
    // Cleared after filling the site, so that a change seen at the end can come from the key
    // alone.
    OpenGenba.Changed = false;
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_EQ(Selected(), first) << "the key is consumed: the selection stays";
    EXPECT_EQ(LeafTexts(KindTilt), QStringList({"傾斜計1", "傾斜計2", "傾斜計3"}));
    EXPECT_FALSE(OpenGenba.Changed);
}

// Rain and snow gauges share one table, so a move among the snow gauges has to swap the right
// records there: 雨量1, 雨量2, 積雪1, 積雪2 becomes 雨量1, 雨量2, 積雪2, 積雪1.
TEST_F(PicExplorerInputTest, TheFirstSnowGaugeMovesWithinTheSnowGaugesOnly)
{
    FillSite();
    Click(Leaf(KindSnow, QStringLiteral("積雪1")));
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(LeafTexts(KindSnow), QStringList({"積雪2", "積雪1"}));
    EXPECT_EQ(LeafTexts(KindRain), QStringList({"雨量1", "雨量2"}));
    EXPECT_EQ(OpenGenba.NameList[KindSnow], QStringList({"積雪2", "積雪1"}));
    EXPECT_EQ(OpenGenba.NameList[KindRain], QStringList({"雨量1", "雨量2"}));
    QStringList table;
    for (const WeatherGaugeRecord& gauge : WeatherModule::WeatherRecords)
        table << gauge.Name;
    EXPECT_EQ(table, QStringList({"雨量1", "雨量2", "積雪2", "積雪1"}));
    EXPECT_EQ(Selected()->text(0), QStringLiteral("積雪1"));

    // Asked from the last place (the rules would not), the gauge stays.
    pane.MoveSelectedItem(false);
    // The direct call goes round IsMenuOn, so MoveSelectedItem has to respect the end of the list
    // by itself.
    EXPECT_EQ(OpenGenba.NameList[KindSnow], QStringList({"積雪2", "積雪1"}));
    EXPECT_EQ(Selected()->text(0), QStringLiteral("積雪1"));
}

// For sheets the order lives in ProgramSheets. The graph name list and the leaves must match it
// after the move, and the selection goes along to the first place.
TEST_F(PicExplorerInputTest, ASheetMovedUpChangesPlacesInTheSheetsAndTheGraphNameList)
{
    FillSite();
    Click(Leaf(KindGraph, QStringLiteral("変位図")));
    Key(Qt::Key_Up, Qt::ControlModifier);
    QStringList captions;
    for (const auto& sheet : ProgramSheets::Current())
        captions << sheet->Caption;
    EXPECT_EQ(captions, QStringList({"変位図", "経時変化図", "累積図"}));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], captions);
    EXPECT_EQ(LeafTexts(KindGraph), captions);
    EXPECT_EQ(Selected()->text(0), QStringLiteral("変位図"));
    EXPECT_EQ(Selected(), pane.FolderNode(KindGraph)->child(0));
    EXPECT_TRUE(OpenGenba.Changed);
}

// A sheet whose body cannot be read has no place to tell the neighbour by:
// nothing moves and the site stays unchanged.
TEST_F(PicExplorerInputTest, ASheetThatCannotBeReadStaysWhereItIs)
{
    // Added before FillSite, so this sheet stands first, ahead of the three usual ones.
    AddSheet(QStringLiteral("概要図"));
    FillSite();
    AddSheet(QStringLiteral("読めない図"), temp.filePath(QStringLiteral("無い.grf")));
    // The extra sheet came after the tree was built, so the names are gathered again first and the
    // tree is rebuilt from them.
    GenbaModule::SetGraphNameList();
    pane.SetGenbaTree();
    OpenGenba.Changed = false;
    pane.FSubSelectTreeItem(QStringLiteral("読めない図"));
    // Up would be possible by place, as the sheet is fifth of five; it is the unreadable body that
    // stops the move.
    pane.MoveSelectedItem(true);
    QStringList captions;
    for (const auto& sheet : ProgramSheets::Current())
        captions << sheet->Caption;
    EXPECT_EQ(captions, QStringList({"概要図", "経時変化図", "変位図", "累積図", "読めない図"}));
    EXPECT_EQ(LeafTexts(KindGraph), captions);
    EXPECT_EQ(Selected()->text(0), QStringLiteral("読めない図"));
    EXPECT_FALSE(OpenGenba.Changed);
}

// Folding hides a selected leaf, so the selection has to pass to its folder, and the remembered
// node and the menus go with it. Unfolding hides nothing and leaves the selection as it was.
TEST_F(PicExplorerInputTest, FoldingAllSelectsTheFolderOfASelectedLeafAndUnfoldingKeepsTheSelection)
{
    FillSite();
    QTreeWidgetItem* leaf = Leaf(KindRain, QStringLiteral("雨量2"));
    Click(leaf);
    menuRefreshes.clear();
    // Takes the focus away first, so that finding it on the tree afterwards is the work of the
    // folding.
    Tree()->clearFocus();
    Key(Qt::Key_Left, Qt::ControlModifier);
    QTreeWidgetItem* rain = pane.FolderNode(KindRain);
    EXPECT_EQ(Selected(), rain);
    EXPECT_EQ(pane.SelectedNodeIndex, pane.NodeIndex(rain));
    EXPECT_EQ(menuRefreshes.last(), rain->text(0)) << "the menus fit the node left selected";
    EXPECT_EQ(pane.focusWidget(), Tree()) << "the focus goes back to the tree";
    // These are the kinds FillSite puts into the tree. Each folder must be closed both on screen
    // and in the stored state, while the root stays open.
    for (int kind : {KindWater, KindInclino, KindTilt, KindRain, KindSnow, KindGraph, KindPlane}) {
        EXPECT_FALSE(pane.FolderNode(int16_t(kind))->isExpanded()) << kind;
        EXPECT_FALSE(OpenGenba.NodeExpanded[size_t(kind)]) << kind;
    }
    EXPECT_TRUE(pane.Node(1)->isExpanded());

    // A selected folder stays selected when folding again, and unfolding keeps it too.
    Key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Selected(), rain);
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Selected(), rain);
    EXPECT_TRUE(OpenGenba.NodeExpanded[KindTilt]);
    EXPECT_TRUE(leaf->parent()->isExpanded());

    Tree()->setCurrentItem(leaf);
    pane.ExpandAllNodes(true);
    EXPECT_EQ(Selected(), leaf);

    // Ctrl+Home closes the child windows and leaves the selection.
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(Selected(), leaf);
}

// The popup needs the release position in screen coordinates. The click lands on another row than
// the selected one, which shows that neither the highlight nor the remembered node follows the
// right button.
TEST_F(PicExplorerInputTest, TheRightButtonShowsThePopupWhereReleasedAndLeavesTheSelection)
{
    FillSite();
    Click(Leaf(KindTilt, QStringLiteral("傾斜計1")));
    const int16_t remembered = pane.SelectedNodeIndex;
    dataWork.clear();
    QTreeWidgetItem* other = Leaf(KindRain, QStringLiteral("雨量2"));
    const QPoint at = RowPoint(other);
    Click(other, Qt::RightButton);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], Tree()->viewport()->mapToGlobal(at));
    EXPECT_EQ(Selected()->text(0), QStringLiteral("傾斜計1"));
    EXPECT_EQ(pane.SelectedNodeIndex, remembered);
    EXPECT_TRUE(dataWork.isEmpty());
    // The double click ends as the user's does, the button let go: QTest's own
    // double click leaves it held for every later case of the program.
    QTest::mouseDClick(Tree()->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(Tree()->viewport(), Qt::RightButton, {}, at);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(ran.isEmpty());
}

// B-1 stands under two folders, so the folder's number decides which leaf is meant. The name has
// to match in case, and a folder number outside 1..NodeCount gives -1, like a name that is not
// there.
TEST_F(PicExplorerInputTest, LeavesAreFoundUnderTheirFolderOnly)
{
    FillSite();
    const int32_t water = pane.NodeIndex(pane.FolderNode(KindWater));
    const int32_t inclino = pane.NodeIndex(pane.FolderNode(KindInclino));
    EXPECT_EQ(pane.FindLeafNodeIndex(QStringLiteral("B-1"), water), pane.SearthTreeNodes(KindWater, QStringLiteral("B-1")));
    EXPECT_EQ(pane.FindLeafNodeIndex(QStringLiteral("B-1"), inclino), pane.SearthTreeNodes(KindInclino, QStringLiteral("B-1")));
    EXPECT_EQ(pane.FindLeafNodeIndex(QStringLiteral("b-1"), water), -1);
    EXPECT_EQ(pane.FindLeafNodeIndex(QStringLiteral("W-1"), inclino), -1);
    EXPECT_EQ(pane.FindLeafNodeIndex(QStringLiteral("W-1"), 0), -1);
    EXPECT_EQ(pane.FindLeafNodeIndex(QStringLiteral("W-1"), pane.NodeCount() + 1), -1);
}

// The pane's width: one change on release of the splitter, held to 1000..6000
// while the window stands in its normal state.
TEST_F(PicExplorerInputTest, TheSplitterSizesThePaneOnRelease)
{
    QWidget host;
    // Setting a parent hides a widget in Qt, so the pane is shown again below. The host is needed
    // because the width limits depend on the state of the window the pane stands in.
    pane.setParent(&host);
    host.resize(800, 500);
    host.show();
    pane.show();
    pane.SetPaneWidthTwips(3350);
    pane.Label1_MouseDown(25.0);
    EXPECT_EQ(pane.PaneWidthTwips(), 3350) << "nothing moves while dragging";
    // Pressed at 25 and released at 825, the splitter moved 800 twips: 3350 + 800 = 4150.
    pane.Label1_MouseUp(825.0);
    EXPECT_EQ(pane.PaneWidthTwips(), 4150);
    EXPECT_FALSE(pane.SplitterDragging);
    pane.Label1_MouseUp(2000.0);
    EXPECT_EQ(pane.PaneWidthTwips(), 4150) << "a release without a press on the splitter";

    // With the mouse: 60 pixels of 15 twips to the right.
    const double twipsPerPixel = 1440.0 / pane.logicalDpiX();
    QTest::mousePress(pane.Label1, Qt::LeftButton, {}, QPoint(1, 50));
    QTest::mouseRelease(pane.Label1, Qt::LeftButton, {}, QPoint(61, 50));
    EXPECT_EQ(pane.PaneWidthTwips(), 4150 + int(std::nearbyint(60 * twipsPerPixel)));
    EXPECT_EQ(pane.width(), int(std::nearbyint(pane.PaneWidthTwips() / twipsPerPixel)));
    EXPECT_EQ(pane.Label1->cursor().shape(), Qt::SizeHorCursor);

    // With the press at 0, drop is the distance moved. 3350 - 2750 = 600 is raised to 1000 in the
    // normal state but kept when maximized; 3350 + 3000 = 6350 is cut to 6000 or kept likewise.
    // 1000 - 1500 would be negative, and the width stays 1000 even when maximized. Halves round to
    // the even number: 1000.5 gives 1000 and 1001.5 gives 1002.
    const struct {
        Qt::WindowState state;
        int32_t start;
        double drop;
        int32_t width;
    } cases[] = {
        {Qt::WindowNoState, 3350, -2750, 1000}, {Qt::WindowMaximized, 3350, -2750, 600},
        {Qt::WindowNoState, 3350, 3000, 6000},  {Qt::WindowMaximized, 3350, 3000, 6350},
        {Qt::WindowMaximized, 1000, -1500, 1000}, {Qt::WindowNoState, 1000, 0.5, 1000},
        {Qt::WindowNoState, 1000, 1.5, 1002},
    };
    for (const auto& c : cases) {
        host.setWindowState(c.state);
        pane.SetPaneWidthTwips(c.start);
        pane.Label1_MouseDown(0);
        pane.Label1_MouseUp(c.drop);
        EXPECT_EQ(pane.PaneWidthTwips(), c.width) << c.state << " " << c.start << " " << c.drop;
    }
    // Back in the normal state the limits apply again.
    host.setWindowState(Qt::WindowMaximized);
    // The value 600 can be set because the window is maximized; the return to the normal state by
    // itself must then lift it to 1000, without another drag.
    pane.SetPaneWidthTwips(600);
    host.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(pane.PaneWidthTwips(), 1000);
    // The host is a local and would delete its children when it goes. The pane is a member of the
    // fixture, so it has to be detached first.
    pane.setParent(nullptr);
}

// Checks the layout from top to bottom, title, toolbar, tree, with the splitter filling the strip
// to the right of the tree.
TEST_F(PicExplorerInputTest, ThePaneShowsItsTitleToolbarAndTree)
{
    FillSite();
    auto* toolbar = new QToolBar;
    // The tree's pictures stand in for the toolbar's own.
    for (int picture : {2, 3, 4, 16, 36, 35})
        toolbar->addAction(MainImage::Picture(picture), QString());
    // The pane becomes the toolbar's parent, as checked below, and with that its owner, so the
    // test does not delete it.
    pane.SetToolbar(toolbar);
    pane.SetPaneWidthTwips(4000);
    pane.ExpandAllNodes(true);
    // Lets pending layout and resize events run; the geometry read below could otherwise be out of
    // date.
    QCoreApplication::processEvents();

    EXPECT_EQ(pane.Label2->text(), QStringLiteral("データ一覧"));
    EXPECT_TRUE(pane.Label2->font().bold());
    EXPECT_EQ(toolbar->parentWidget(), &pane);
    const QRect title = pane.Label2->geometry();
    EXPECT_GE(title.width(), pane.Label2->sizeHint().width()) << "the title shows whole";
    EXPECT_LE(title.bottom(), toolbar->geometry().top());
    EXPECT_GE(toolbar->height(), toolbar->iconSize().height());
    EXPECT_LE(toolbar->geometry().bottom(), Tree()->geometry().top());
    // QRect's right() is the last pixel inside, so the + 1 means the splitter begins directly
    // after the tree, without gap or overlap. For the same reason the pane's last column is
    // width() - 1.
    EXPECT_EQ(pane.Label1->geometry().left(), Tree()->geometry().right() + 1);
    EXPECT_EQ(pane.Label1->geometry().right(), pane.width() - 1);
    // The picture is written to the current directory, and no expectation depends on it.
    pane.grab().save(QDir::currentPath() + QStringLiteral("/PicExplorerPane.png"));
}

} // namespace
