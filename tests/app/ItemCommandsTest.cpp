// The main window's commands on the selected tree item and its site commands,
// driven through the menus on a site written by the program's own save.

#include "PreviewPrintJobs.h"
#include "SaveFrameFixture.h"
#include "SiteTreeRows.h"
#include "WindowDriving.h"

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "files/RecInfoModule.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/weather/WeatherModule.h"
#include "reports/KansokuPrForm.h"
#include "site/EditFormSlots.h"
#include "site/GenbaOtherForm.h"
#include "site/GenbaPropertyForm.h"
#include "site/InstPropertyForm.h"
#include "site/ItemViewerHooks.h"
#include "site/RirekiForm.h"
#include "site/SiteDialogs.h"
#include "files/CTimeLine.h"
#include "site/TimeLineForm.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <map>

namespace {

// Each test builds a site, picks a node by mouse click, runs a command by its menu name, and
// compares the outcome in several places: the tree rows from Shown(), OpenGenba.NameList, the
// files in the site folder and the message boxes recorded by the base fixture. The reply a box
// gets is whatever the test last put in answer.
class ItemCommandsTest : public SaveFrameFixture {
protected:
    // These hooks are static and outlive a test, while the lambdas put in them often capture the
    // test's locals by reference. Emptying them here keeps a later test from calling into a dead
    // stack frame. Hooks that are not in this list have to be put back by the test that sets them.
    void TearDown() override
    {
        SiteDialogs::ShowWaterLPrForm = {};
        SiteDialogs::ShowWetPropertyForm = {};
        SiteDialogs::DeletePlane = {};
        CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, {});
        ItemViewerHooks::ShowPlaneView = {};
        SaveFrameFixture::TearDown();
    }

    // Water levels W-1 and the boreholes' B-1 and B-3, inclinometers B-1 and
    // B-3 (each keeping its water level) and B-2, a tiltmeter, a rain gauge
    // and two graph sheets; then the site open in the main window.
    void MakeAndOpen()
    {
        WriteSite(AddItems);
        ASSERT_NE(Open(), nullptr);
        // The counter goes on after opening, so the refreshes caused by loading the site do not
        // count.
        CountMenuRefreshes();
    }

    static void AddItems()
    {
        // Returns the new record's index, which callers use straight away to reach the record. The
        // kind must be registered, because the descriptor is dereferenced without a check.
        const auto add = [](int kind, const QString& name) {
            const KindDescriptor* d = KindRegistry::Find(kind);
            return d->New(name);
        };
        add(KindWater, QStringLiteral("W-1"));
        for (const QString& name : {QStringLiteral("B-1"), QStringLiteral("B-3")}) {
            WaterGaugeRecord& water = WaterModule::WaterRecords[size_t(add(KindWater, name))];
            // A pair is made of three things: the water level and the inclinometer share a name,
            // both have WaterObserve at -1, and the water level names KindInclino as its owner.
            // W-1 gets none of this and stays a stand-alone water level.
            water.Header.WaterObserve = -1;
            water.OwnerKind = KindInclino;
        }
        for (const QString& name : {QStringLiteral("B-1"), QStringLiteral("B-2"), QStringLiteral("B-3")}) {
            InstHeader& header = InclinoModule::InclinoRecords[size_t(add(KindInclino, name))].Header;
            // B-1 and B-3 get -1 and so match the water levels of the same name made above. B-2
            // gets 0 and has no water level, which gives the tests an inclinometer outside any
            // pair.
            header.WaterObserve = name == QLatin1String("B-2") ? 0 : -1;
            header.DrillDepth = 20;
        }
        add(KindTilt, QStringLiteral("T-1"));
        add(KindRain, QStringLiteral("雨量計"));
        for (const QString& caption : {QStringLiteral("経時変化図"), QStringLiteral("分布図")})
            ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = caption;
        // The sheets go directly into ProgramSheets and not through a KindDescriptor, so the graph
        // names are listed in a step of their own, once both captions are set.
        GenbaModule::SetGraphNameList();
    }

    void CountMenuRefreshes()
    {
        refreshes = 0;
        // The callback in place is copied into the new one and still called, so counting does not
        // take away the real menu update. Calling this twice would stack two counters and count
        // each refresh double.
        const auto change = Tree().ChangeMainMenu;
        Tree().ChangeMainMenu = [this, change] {
            ++refreshes;
            change();
        };
    }

    static MainFrame& Frame() { return *MainFrame::Current(); }
    static PicExplorer& Tree() { return Frame().Tree(); }
    static MainMenus& Menus() { return Frame().Menus(); }

    // Clicks the node, as the user selects it.
    static void Click(QTreeWidgetItem* node)
    {
        QTreeWidget* view = Tree().GenbaTreeView;
        // visualItemRect gives viewport coordinates, so a node scrolled out of view would have its
        // centre outside the visible area and the click would miss. Scrolling comes first for that
        // reason, and the check on currentItem catches a click that landed elsewhere.
        view->scrollToItem(node);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(node).center());
        EXPECT_EQ(view->currentItem(), node);
    }

    static void Select(int16_t kind, const QString& name)
    {
        // A result of 0 or less means there is no such leaf, and the assertion stops before Node()
        // is asked for it. Index 1 is the root, as SelectRoot() uses it.
        const int32_t leaf = Tree().SearthTreeNodes(kind, name);
        ASSERT_GT(leaf, 0) << name.toStdString();
        Click(Tree().Node(leaf));
    }

    static void SelectRoot() { Click(Tree().Node(1)); }

    static QStringList Shown() { return SiteTreeRows(Tree()); }

    // The start of one row of Shown(). The leaf names follow, joined by commas, so two water
    // levels read Folder(KindWater, 2) + "W-1,B-3". Since the count is passed to the caption,
    // comparing a row also checks that the folder was recounted.
    static QString Folder(int kind, int count) { return GenbaTreeKey::FolderCaption(kind, count) + QLatin1Char(':'); }

    // Saves through the menu, then opens the site again from its folder.
    void SaveAndReopen()
    {
        // Reading the site back from disk makes the checks that follow about what was saved, not
        // about what was still in memory. The cleared Changed flag shows that the save counted as
        // complete.
        ASSERT_TRUE(Menus().Run(QStringLiteral("mnuGenbaSave")));
        EXPECT_FALSE(OpenGenba.Changed);
        ASSERT_NE(Open(), nullptr);
    }

    bool OnDisk(const QString& file) const { return QFileInfo::exists(SiteFolder() + QLatin1Char('/') + file); }

    // Raised by the callback from CountMenuRefreshes(). Selecting a node can refresh the menus
    // too, so tests set it to 0 after the selection and just before the command they measure.
    int refreshes = 0;
};

// Two sheets are deleted one after the other. The first deletion leaves a folder with one leaf,
// the second leaves none and the folder node goes as well. Deleting works on memory only, so the
// .grf files are checked both before and after the save.
TEST_F(ItemCommandsTest, DeletingSheetsRefreshesTheCaptionThenTakesTheFolderAndTheFilesGoAtTheSave)
{
    MakeAndOpen();
    ASSERT_TRUE(OnDisk(QStringLiteral("分布図.grf")));
    // Cleared so that the later check proves the deletion itself set the flag.
    OpenGenba.Changed = false;

    Select(KindGraph, QStringLiteral("分布図"));
    // This reply also serves the second deletion below, which sets none of its own.
    answer = QMessageBox::Ok;
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataDelete")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("グラフ「分布図」を削除します。よろしいですか？"));
    EXPECT_EQ(boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(boxes[0].defaultButton, QMessageBox::Ok);
    EXPECT_TRUE(Shown().contains(Folder(KindGraph, 1) + QStringLiteral("経時変化図")));
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({QStringLiteral("経時変化図")}));
    EXPECT_TRUE(OpenGenba.Changed);

    Select(KindGraph, QStringLiteral("経時変化図"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataDelete")));
    EXPECT_EQ(Tree().FolderNode(KindGraph), nullptr);
    // The sheet objects must be gone too, not just their leaves: a sheet left in the collection
    // would be there for the next save to write out again.
    EXPECT_EQ(ProgramSheets::Current().count(), 0);
    // Until the save, the files stay.
    EXPECT_TRUE(OnDisk(QStringLiteral("分布図.grf")));

    SaveAndReopen();
    EXPECT_FALSE(OnDisk(QStringLiteral("分布図.grf")));
    EXPECT_FALSE(OnDisk(QStringLiteral("経時変化図.grf")));
    EXPECT_EQ(Tree().FolderNode(KindGraph), nullptr);
    EXPECT_TRUE(OpenGenba.NameList[KindGraph].isEmpty());
}

// Each of the two folders starts with three items and must drop to two from a single command on
// the water level side. The message list is compared whole, so a second question for the
// inclinometer would fail the test.
TEST_F(ItemCommandsTest, DeletingAPairedWaterLevelTakesItsBoreholeInstrumentWithOneQuestion)
{
    MakeAndOpen();
    Select(KindWater, QStringLiteral("B-1"));
    answer = QMessageBox::Ok;
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataDelete")));
    EXPECT_EQ(messages, QStringList({QStringLiteral("「B-1」を現場から削除します。よろしいですか？")}));
    EXPECT_EQ(Shown().mid(0, 2), QStringList({Folder(KindWater, 2) + QStringLiteral("W-1,B-3"),
                                              Folder(KindInclino, 2) + QStringLiteral("B-2,B-3")}));
    EXPECT_TRUE(OpenGenba.Changed);

    SaveAndReopen();
    EXPECT_FALSE(OnDisk(QStringLiteral("B-1.wat")));
    EXPECT_FALSE(OnDisk(QStringLiteral("B-1.icl")));
    // The other pair is the control: B-3 keeps its file and its place in both lists, so the
    // deletion went by name and did not take every paired item.
    EXPECT_TRUE(OnDisk(QStringLiteral("B-3.wat")));
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList({QStringLiteral("W-1"), QStringLiteral("B-3")}));
    EXPECT_EQ(OpenGenba.NameList[KindInclino], QStringList({QStringLiteral("B-2"), QStringLiteral("B-3")}));
}

TEST_F(ItemCommandsTest, APairedWaterLevelWhoseInstrumentLeafIsMissingGoesAlone)
{
    MakeAndOpen();
    // Only the tree node is taken out. The inclinometer's record and its entry in NameList remain,
    // which is how the test can tell that the deletion finds the partner through its leaf: with no
    // leaf to find, B-3 stays in the inclinometer list.
    Tree().RemoveNode(Tree().SearthTreeNodes(KindInclino, QStringLiteral("B-3")));
    Select(KindWater, QStringLiteral("B-3"));
    answer = QMessageBox::Ok;
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataDelete")));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(OpenGenba.NameList[KindWater], QStringList({QStringLiteral("W-1"), QStringLiteral("B-1")}));
    EXPECT_TRUE(OpenGenba.NameList[KindInclino].contains(QStringLiteral("B-3")));
    EXPECT_EQ(Shown().at(0), Folder(KindWater, 2) + QStringLiteral("W-1,B-1"));
}

// A cancelled question still refreshes the menus; the root or a folder is
// no item to delete and leaves even the menus alone.
TEST_F(ItemCommandsTest, CancelRefreshesTheMenusAndTheRootOrAFolderDoNothing)
{
    MakeAndOpen();
    const QStringList before = Shown();
    OpenGenba.Changed = false;
    answer = QMessageBox::Cancel;
    for (const auto& [kind, name] : std::vector<std::pair<int16_t, QString>>{
             {KindWater, QStringLiteral("B-1")}, {KindTilt, QStringLiteral("T-1")},
             {KindRain, QStringLiteral("雨量計")}, {KindGraph, QStringLiteral("分布図")}}) {
        Select(kind, name);
        // Reset after Select(), so the single refresh expected below belongs to the cancelled
        // command and not to the click on the leaf.
        refreshes = 0;
        ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataDelete")));
        EXPECT_EQ(refreshes, 1) << name.toStdString();
    }
    // One question for each of the four kinds, so every round really reached its box and was
    // turned down there.
    EXPECT_EQ(boxes.size(), 4u);
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(OpenGenba.Changed);

    boxes.clear();
    SelectRoot();
    refreshes = 0;
    // The handlers are called directly because Run() returns false for a command that is switched
    // off. This way the handler's own check of the selection is what gets tested.
    Frame().mnuDataDelete_Click();
    Frame().mnuDataSet_Click();
    Click(Tree().FolderNode(KindTilt));
    refreshes = 0;
    Frame().mnuDataDelete_Click();
    Frame().mnuDataSet_Click();
    EXPECT_EQ(refreshes, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Shown(), before);
}

// A water level whose data file cannot be read is told, and its leaf stays
// with the item that is still in the site.
TEST_F(ItemCommandsTest, AWaterLevelWhoseFileCannotBeReadIsToldAndKept)
{
    // Has to be set before the site is opened. Loading on demand leaves the item's data unread at
    // that point, so the file spoiled below is first met when the deletion needs it. The assertion
    // on LoadDynaActive confirms that the mode took effect.
    ProgramSettings.LoadOnDemand = true;
    MakeAndOpen();
    ASSERT_TRUE(FileModule::LoadDynaActive);
    WriteFile(SiteFolder() + QStringLiteral("/W-1.wat"), QByteArray("not a data file"));
    const QStringList before = Shown();
    OpenGenba.Changed = false;

    Select(KindWater, QStringLiteral("W-1"));
    refreshes = 0;
    answer = QMessageBox::Ok;
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataDelete")));
    // This is the only message, so the confirming question was never asked: the file is tried
    // first, and a failed read ends the command. The prepared OK reply goes unused.
    EXPECT_EQ(messages, QStringList({QStringLiteral("「W-1」を削除できませんでした。\r\nデータファイルを読み込めません。")}));
    EXPECT_EQ(Shown(), before);
    EXPECT_TRUE(OpenGenba.NameList[KindWater].contains(QStringLiteral("W-1")));
    EXPECT_FALSE(OpenGenba.Changed);
    // Unlike a cancelled question, which refreshes the menus once, this way out leaves them alone.
    EXPECT_EQ(refreshes, 0);
}

// One pair is renamed from the inclinometer side and the other from the water level side, and both
// folders are compared each time. The counts stay at three because a rename neither adds nor
// removes a leaf.
TEST_F(ItemCommandsTest, RenamingEitherSideOfAPairRenamesBothLeaves)
{
    MakeAndOpen();
    const auto rename = [](const QString& to) {
        // The handler is queued before the command runs, because Run() does not return until the
        // modal form has closed. The new name is captured by value, so the handler holds its own
        // copy.
        OnNextModal<InstPropertyForm>([to](InstPropertyForm& form) {
            TypeInto(Child<QLineEdit>(form, QStringLiteral("Text1")), to);
            QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataSet")));
    };

    Select(KindInclino, QStringLiteral("B-1"));
    rename(QStringLiteral("B-1a"));
    EXPECT_EQ(Shown().mid(0, 2), QStringList({Folder(KindWater, 3) + QStringLiteral("W-1,B-1a,B-3"),
                                              Folder(KindInclino, 3) + QStringLiteral("B-1a,B-2,B-3")}));

    Select(KindWater, QStringLiteral("B-3"));
    rename(QStringLiteral("B-3b"));
    EXPECT_EQ(Shown().mid(0, 2), QStringList({Folder(KindWater, 3) + QStringLiteral("W-1,B-1a,B-3b"),
                                              Folder(KindInclino, 3) + QStringLiteral("B-1a,B-2,B-3b")}));
    EXPECT_EQ(OpenGenba.NameList[KindInclino],
              QStringList({QStringLiteral("B-1a"), QStringLiteral("B-2"), QStringLiteral("B-3b")}));
    // No box appeared in either rename, so taking the partner along happens without a question or
    // a warning.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    // A stand-alone item renames its own leaf only; a cancel renames nothing.
    Select(KindTilt, QStringLiteral("T-1"));
    rename(QStringLiteral("T-9"));
    // Queued before the selection and used by the next mnuDataSet. Escape closes the form with
    // nothing typed, and W-1 must keep its name.
    OnNextModal<InstPropertyForm>([](InstPropertyForm& form) { QTest::keyClick(&form, Qt::Key_Escape); });
    Select(KindWater, QStringLiteral("W-1"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataSet")));
    EXPECT_EQ(Shown().at(0), Folder(KindWater, 3) + QStringLiteral("W-1,B-1a,B-3b"));
    EXPECT_TRUE(Shown().contains(Folder(KindTilt, 1) + QStringLiteral("T-9")));
    SaveShot(Frame(), QStringLiteral("MainFrameItemCommands"));

    // The files follow the names at the save; the pair is a pair after reopening.
    SaveAndReopen();
    for (const char* file : {"B-1a.wat", "B-1a.icl", "B-3b.wat", "B-3b.icl", "T-9.tlt"})
        EXPECT_TRUE(OnDisk(QString::fromLatin1(file))) << file;
    for (const char* file : {"B-1.wat", "B-1.icl", "B-3.wat", "B-3.icl", "T-1.tlt"})
        EXPECT_FALSE(OnDisk(QString::fromLatin1(file))) << file;
    EXPECT_EQ(Shown().mid(0, 2), QStringList({Folder(KindWater, 3) + QStringLiteral("W-1,B-1a,B-3b"),
                                              Folder(KindInclino, 3) + QStringLiteral("B-1a,B-2,B-3b")}));
    // The link is looked up again in the reopened records, since matching names alone would not
    // prove it. A nonzero WaterObserve together with KindInclino as owner is the state AddItems()
    // set up for a pair.
    const int32_t water = WaterModule::FindWaterGauge(QStringLiteral("B-3b"), true);
    ASSERT_GE(water, 0);
    EXPECT_NE(WaterModule::WaterRecords[size_t(water)].Header.WaterObserve, 0);
    EXPECT_EQ(WaterModule::WaterRecords[size_t(water)].OwnerKind, KindInclino);
}

// The weather dialog and the sheet wizard are reached through their hooks:
// the leaf takes the name after OK (the wizard renames the leaf itself).
TEST_F(ItemCommandsTest, WeatherAndSheetSettingsGoThroughTheirDialogs)
{
    MakeAndOpen();
    std::vector<SiteDialogs::ItemPropertyCall> calls;
    // The hook below captures this name and ok by reference, so changing them between two runs
    // changes what the same dialog answers.
    QString answerName = QStringLiteral("雨量計2");
    int16_t ok = -1;
    SiteDialogs::ShowWetPropertyForm = [&](QWidget*, SiteDialogs::ItemPropertyCall& call) {
        // The call is copied before its fields are overwritten, so calls holds what the command
        // passed in and not the dialog's reply.
        calls.push_back(call);
        call.InfoName = answerName;
        call.UnloadFlg = ok;
    };
    Select(KindRain, QStringLiteral("雨量計"));
    // An UnloadFlg of 0 means the dialog was cancelled. The hook still hands back the new name,
    // and the leaf has to ignore it. With -1, which stands for OK, the same name is taken.
    ok = 0;
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataSet")));
    EXPECT_TRUE(Shown().contains(Folder(KindRain, 1) + QStringLiteral("雨量計")));
    ok = -1;
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataSet")));
    EXPECT_TRUE(Shown().contains(Folder(KindRain, 1) + QStringLiteral("雨量計2")));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].flg, 0);
    EXPECT_EQ(calls[0].Kind, KindRain);
    EXPECT_EQ(calls[0].InfoName, QStringLiteral("雨量計"));

    std::vector<std::pair<QString, int16_t>> wizard;
    CDrawInfo::RegisterDialog(CDrawInfo::SheetDialog::Property, [&](CDrawInfo& sheet, int16_t mode) {
        wizard.emplace_back(sheet.Caption, mode);
        const int32_t leaf = Tree().SearthTreeNodes(KindGraph, sheet.Caption);
        sheet.Caption = QStringLiteral("変位図");
        Tree().Node(leaf)->setText(0, sheet.Caption);
        return true;
    });
    Select(KindGraph, QStringLiteral("分布図"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataSet")));
    EXPECT_EQ(wizard, (std::vector<std::pair<QString, int16_t>>{{QStringLiteral("分布図"), 1}}));
    // The name list follows the sheet's new caption, in the sheet's old position, although the
    // hook never touches the list.
    EXPECT_EQ(OpenGenba.NameList[KindGraph], QStringList({QStringLiteral("経時変化図"), QStringLiteral("変位図")}));

    // A leaf whose sheet is gone opens no wizard.
    Tree().Node(Tree().SearthTreeNodes(KindGraph, QStringLiteral("経時変化図")))->setText(0, QStringLiteral("無い図"));
    Select(KindGraph, QStringLiteral("無い図"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataSet")));
    // Run() reported success because a sheet leaf is selected, but no sheet has that caption, so
    // the wizard was not called a second time.
    EXPECT_EQ(wizard.size(), 1u);
}

// Plan views go through their own dialog and removal service: without them the
// commands are off, and they come alive with them.
TEST_F(ItemCommandsTest, PlanViewsGoThroughTheirHooksAndStayOffWithoutThem)
{
    MakeAndOpen();
    SiteDialogs::ShowPlanePropertyForm = {};
    SiteDialogs::DeletePlane = {};
    // The plan views exist only as names in the list, which is enough for the tree: SetGenbaTree()
    // builds the folder and its two leaves from them.
    OpenGenba.NameList[KindPlane] << QStringLiteral("平面図1") << QStringLiteral("平面図2");
    Tree().SetGenbaTree();
    const QStringList before = Shown();
    OpenGenba.Changed = false;
    Select(KindPlane, QStringLiteral("平面図1"));
    // Run() returns false for a command that is switched off, and nothing in the tree or the
    // Changed flag may move. The popup menu's item is checked as well, since it has to follow the
    // same rule.
    EXPECT_FALSE(Menus().Run(QStringLiteral("mnuDataSet")));
    EXPECT_FALSE(Menus().Run(QStringLiteral("mnuDataDelete")));
    EXPECT_FALSE(Menus().Item(QStringLiteral("mnuPopupTreeSet"))->isEnabled());
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(OpenGenba.Changed);

    // Appends one character to the name it is given, so 平面図1 becomes 平面図1改, and answers OK with
    // -1. The command then has to carry the new name to the leaf.
    SiteDialogs::ShowPlanePropertyForm = [](QWidget*, SiteDialogs::ItemPropertyCall& call) {
        EXPECT_EQ(call.flg, 0);
        call.InfoName = call.InfoName + QStringLiteral("改");
        call.UnloadFlg = -1;
    };
    Select(KindPlane, QStringLiteral("平面図1"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataSet")));
    EXPECT_TRUE(Shown().contains(Folder(KindPlane, 2) + QStringLiteral("平面図1改,平面図2")));
    // The removal service does the whole job: it takes the name out of the list and the leaf out
    // of the tree, then returns true. The folder goes from two to one, leaving the renamed view.
    SiteDialogs::DeletePlane = [](const QString& name) {
        OpenGenba.NameList[KindPlane].removeAll(name);
        Tree().RemoveItemLeaf(KindPlane, name, 0);
        return true;
    };
    Select(KindPlane, QStringLiteral("平面図2"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataDelete")));
    EXPECT_TRUE(Shown().contains(Folder(KindPlane, 1) + QStringLiteral("平面図1改")));
    EXPECT_TRUE(OpenGenba.Changed);
    // TearDown() does not empty this hook, so the test does it here.
    SiteDialogs::ShowPlanePropertyForm = {};
}

TEST_F(ItemCommandsTest, HidingTheDataListMovesMenuPaneAndButtonTogetherAndShowingRebuildsTheTree)
{
    MakeAndOpen();
    QAction* item = Menus().Item(QStringLiteral("mnuGenbaExplorer"));
    QAction* button = Menus().Toolbar1Button(6);
    // The button is fetched by position, so its text is checked first. If the toolbar were
    // rearranged, the test would stop here and not go on with some other button.
    ASSERT_EQ(button->text(), QStringLiteral("一覧"));
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(Tree().isVisible());

    // The list is hidden through the menu item and shown again through the button, so each of the
    // two is seen to update the other's check mark.
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(Tree().isVisible());

    // A leaf lost meanwhile comes back with the rebuild.
    const QStringList whole = Shown();
    // The leaf is removed while the pane is hidden, after its rows were noted. Just making the
    // pane visible would leave T-1 missing, so equal rows at the end prove that the tree was built
    // anew from the site.
    Tree().RemoveNode(Tree().SearthTreeNodes(KindTilt, QStringLiteral("T-1")));
    button->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(button->isChecked());
    EXPECT_TRUE(Tree().isVisible());
    EXPECT_EQ(Shown(), whole);
}

TEST_F(ItemCommandsTest, TheWaterLevelListRunsWithTheAutoSaveClockStopped)
{
    MakeAndOpen();
    // Without the dialog the command changes nothing.
    SiteDialogs::ShowWaterLPrForm = {};
    ASSERT_TRUE(Frame().Timer1().isActive());
    // Called directly with the hook empty. The clock must still run afterwards, so the command may
    // not stop it and then leave early for want of a dialog.
    Frame().mnuDataPrintWaterList_Click();
    EXPECT_TRUE(Frame().Timer1().isActive());

    std::vector<bool> clockWhileOpen;
    SiteDialogs::ShowWaterLPrForm = [&](QWidget* owner) {
        EXPECT_EQ(owner, &Frame());
        // Records the clock's state at the moment the dialog is open. The comparison below expects
        // exactly one entry of false, so it also proves that the dialog was shown once.
        clockWhileOpen.push_back(Frame().Timer1().isActive());
    };
    SelectRoot();
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataPrintWaterList")));
    EXPECT_EQ(clockWhileOpen, std::vector<bool>({false}));
    EXPECT_TRUE(Frame().Timer1().isActive());
}

// The menu item and the toolbar button show the site's time line; what the
// window kept reaches the site file at the next save.
TEST_F(ItemCommandsTest, TheTimeLineOpensFromItsMenuAndButtonAndItsChoicesAreSaved)
{
    MakeAndOpen();
    OpenGenba.Changed = false;
    OnNextModal<TimeLineForm>([](TimeLineForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("タイムライン"));
        EXPECT_FALSE(Frame().Timer1().isActive());
        // The number at the end of each button's name is the value stored: optLineType_1 gives
        // LineType 1 and optWidthType_2 gives WidthType 2, as checked after reopening. Closing the
        // window keeps both choices and marks the site as changed.
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optLineType_1")), Qt::LeftButton);
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("optWidthType_2")), Qt::LeftButton);
        form.close();
    });
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuTimeLine")));
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_TRUE(Frame().Timer1().isActive());

    QAction* button = nullptr;
    // The button is searched by its text over all toolbars, so the test does not depend on which
    // bar holds it or where.
    for (QToolBar* bar : Frame().findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (action->text() == QStringLiteral("タイム"))
                button = action;
    ASSERT_NE(button, nullptr);
    bool opened = false;
    // The second visit is left with Escape and no choice made, so the values found after the save
    // are those from the first visit.
    OnNextModal<TimeLineForm>([&opened](TimeLineForm& form) {
        opened = true;
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    button->trigger();
    EXPECT_TRUE(opened);

    SaveAndReopen();
    EXPECT_EQ(ProgramTimeLine::Current().LineType, 1);
    EXPECT_EQ(ProgramTimeLine::Current().WidthType, 2);
}

// Opening for input or viewing is the tree's double-click: a leaf opens its
// item, the root shows the site information with its name locked.
TEST_F(ItemCommandsTest, EditOpensTheItemAndTheRootShowsTheSiteInformation)
{
    MakeAndOpen();
    std::vector<int32_t> weatherOpened;
    // TearDown() does not restore this hook, so the one in place is kept here and put back as soon
    // as both openings are checked.
    const auto openWeather = WeatherModule::WeatherHooks.OpenWindow;
    WeatherModule::WeatherHooks.OpenWindow = [&](int32_t index) { weatherOpened.push_back(index); };
    QStringList planesShown;
    ItemViewerHooks::ShowPlaneView = [&](const QString& name) { planesShown << name; };
    OpenGenba.NameList[KindPlane] << QStringLiteral("平面図1");
    Tree().SetGenbaTree();

    Select(KindRain, QStringLiteral("雨量計"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataEdit")));
    // The opener gets the record's index, not its name. The rain gauge is the only weather item in
    // the site, so its index is 0.
    EXPECT_EQ(weatherOpened, std::vector<int32_t>({0}));
    Select(KindPlane, QStringLiteral("平面図1"));
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataView")));
    EXPECT_EQ(planesShown, QStringList({QStringLiteral("平面図1")}));
    WeatherModule::WeatherHooks.OpenWindow = openWeather;

    SelectRoot();
    QString caption;
    bool nameLocked = false;
    // The handler is in place before the double-click, which opens the modal form and returns only
    // after Escape has closed it. The caption and the lock are copied out to locals because the
    // form may be gone by the time they are checked.
    OnNextModal<GenbaPropertyForm>([&](GenbaPropertyForm& form) {
        caption = form.windowTitle();
        nameLocked = Child<QLineEdit>(form, QStringLiteral("Text1"))->isReadOnly();
        SaveShot(form, QStringLiteral("GenbaPropertyFormOpenSite"));
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    QTreeWidget* view = Tree().GenbaTreeView;
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(Tree().Node(1)).center());
    EXPECT_EQ(caption, QStringLiteral("現場情報"));
    EXPECT_TRUE(nameLocked);

    bool referenceShown = false;
    // Waits for any QDialog and only then looks at its type. A wrong dialog is thus still rejected
    // and shows up as a failed check, where a handler for GenbaOtherForm alone would leave it
    // open.
    OnNextModal<QDialog>([&](QDialog& form) {
        referenceShown = qobject_cast<GenbaOtherForm*>(&form) != nullptr;
        form.reject();
    });
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuDataReference")));
    EXPECT_TRUE(referenceShown);
}

// The site information's reports each reach the printer as a job named after
// the heading their first page prints: its summary (印刷...), its notes
// (記事..., then 印刷) and the annual observation report (Ctrl+F5, then
// 印刷...), which prints no heading and keeps its name. Of no single item,
// each proposes a PDF file of the job's name alone.
TEST_F(ItemCommandsTest, TheSiteInformationsReportsPrintAsJobsNamedAfterThem)
{
    MakeAndOpen();
    // Gives the notes window an entry to print.
    RecInfoModule::RirekiItems.push_back({Day(2024, 6, 1), QStringLiteral("観測"), QStringLiteral("定期観測")});
    QString suggested;
    // Notes the proposed file name and hands back an empty one, so no PDF path is chosen.
    PreviewDlg::AskPdfFileName = [&suggested](QWidget*, const QString& name) {
        suggested = name;
        return QString();
    };
    // The hook holds a reference to suggested, so it must be emptied however the test ends,
    // including an early return from a failed assertion. Being declared after suggested, this
    // object is destroyed first.
    const struct Unhook {
        ~Unhook() { PreviewDlg::AskPdfFileName = {}; }
    } unhook;
    const struct {
        // The name of a report that prints no heading; null: named after its heading.
        const char16_t* untitled;
        // Runs while the site information is open and leads from there to the preview. Where
        // another window lies between, its handler is queued before the click or key that opens
        // it, because that call returns only when the window has closed.
        std::function<void(GenbaPropertyForm&)> print;
    } roads[] = {
        {nullptr, [](GenbaPropertyForm& form) { Press(form, QStringLiteral("ComPrint")); }},
        {nullptr,
         [](GenbaPropertyForm& form) {
             OnModalOnceShown<RirekiForm>([](RirekiForm& notes) {
                 Press(notes, QStringLiteral("ComPrn"));
                 Press(notes, QStringLiteral("ComClose"));
             });
             Press(form, QStringLiteral("ComInfo"));
         }},
        {u"観測情報年報",
         [](GenbaPropertyForm& form) {
             OnModalOnceShown<KansokuPrForm>([](KansokuPrForm& report) {
                 QTest::mouseClick(report.Command1, Qt::LeftButton);
                 QTest::mouseClick(report.Command2, Qt::LeftButton);
             });
             QTest::keyClick(&form, Qt::Key_F5, Qt::ControlModifier);
         }},
    };
    for (const auto& road : roads) {
        QString job;
        QStringList jobs;
        // Cleared for every report. If a preview never opened, the empty name would fail against
        // ".pdf" below, where a name left from the round before could hide it.
        suggested.clear();
        OnNextModal<GenbaPropertyForm>([&](GenbaPropertyForm& form) {
            // The innermost window's handler is queued first, before print() starts the chain. The
            // windows nest as site information, then the notes or the annual report where there is
            // one, then the preview, and they close in the opposite order.
            OnModalOnceShown<PreviewDlg>([&](PreviewDlg& preview) {
                const QString heading = FirstPageHeading(preview.vsPrint->Document());
                // A heading must be missing exactly when the table gives a name. A report that
                // gained or lost its heading fails here, before its job name is compared.
                EXPECT_EQ(heading.isEmpty(), road.untitled != nullptr) << heading.toStdString();
                job = road.untitled ? QString::fromUtf16(road.untitled) : heading;
                jobs = PrintedJobNames(preview);
                QTest::mouseClick(preview.CommandPdf, Qt::LeftButton);
                preview.reject();
            });
            road.print(form);
            Press(form, QStringLiteral("ComCancel"));
        });
        ASSERT_TRUE(Menus().Run(QStringLiteral("mnuGenbaInfo")));
        EXPECT_EQ(jobs, JobsNamed(job)) << job.toStdString() << " " << messages.join(u'|').toStdString();
        // For the annual report this is 観測情報年報.pdf: the job's name and the extension, with no item
        // name added.
        EXPECT_EQ(suggested, job + QStringLiteral(".pdf"));
    }
}

} // namespace
