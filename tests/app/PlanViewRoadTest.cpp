// Plan views and cross sections through the composed program: made with the
// real property dialogs from the main menu, kept by the site's save and
// reopened, opened from the tree in a stand-in for the outside programs built
// beside the tests, and deleted. The stand-in records where it ran and what it
// was asked, changes the document it was handed and leaves "Save.txt". A
// sheet made or opened after the wait is named and placed as one before it.

#include "SheetSiteFixture.h"
#include "SiteTreeRows.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/CExeStart.h"
#include "common/forms/DocumentHost.h"
#include "exchange/planview/CrossPropertyForm.h"
#include "exchange/planview/OutsideProgramBridge.h"
#include "exchange/planview/PlanItemRecords.h"
#include "exchange/planview/PlanePropertyForm.h"
#include "platform/Cp932.h"

#include <QAction>
#include <QLineEdit>
#include <QMap>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <vector>

namespace {

class PlanViewRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        CExeStart::PollMilliseconds = 10;
        const QString install = temp.filePath(QStringLiteral("install"));
        ASSERT_TRUE(QDir().mkpath(install + QStringLiteral("/Crossvane")));
        // Installed under the names the program runs.
        ASSERT_TRUE(QFile::link(QStringLiteral(EXCHANGE_STANDIN), install + QStringLiteral("/TervMapViewer")));
        ASSERT_TRUE(QFile::link(QStringLiteral(EXCHANGE_STANDIN), install + QStringLiteral("/Crossvane/Crossvane")));
        OutsideProgramBridge::SetInstallFolder(install);
        MakeSite();
        if (HasFatalFailure())
            return;
        ASSERT_NE(OpenShown(), nullptr);
    }

    void TearDown() override
    {
        CExeStart::PollMilliseconds = 300;
        OutsideProgramBridge::SetInstallFolder({});
        SheetSiteFixture::TearDown();
    }

    MainFrame* OpenShown()
    {
        MainFrame* frame = Open();
        if (frame) {
            frame->showMaximized();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
        }
        return frame;
    }

    static bool MenuChain(QMenu* menu, const QAction* item, std::vector<QMenu*>& chain)
    {
        chain.push_back(menu);
        for (QAction* action : menu->actions())
            if (action == item || (action->menu() && MenuChain(action->menu(), item, chain)))
                return true;
        chain.pop_back();
        return false;
    }

    // Opens the menus from the bar down to the item and clicks it with the mouse.
    static void ClickMenuItem(const char* name)
    {
        QAction* item = Frame().Menus().Item(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(item->isEnabled()) << name;
        std::vector<QMenu*> chain;
        for (QAction* top : Frame().menuBar()->actions())
            if (top->menu() && MenuChain(top->menu(), item, chain))
                break;
        ASSERT_FALSE(chain.empty()) << name;
        Frame().menuBar()->setActiveAction(chain.front()->menuAction());
        for (size_t i = 1; i < chain.size(); ++i) {
            ASSERT_TRUE(chain[i - 1]->isVisible()) << name;
            QTest::mouseClick(chain[i - 1], Qt::LeftButton, {},
                              chain[i - 1]->actionGeometry(chain[i]->menuAction()).center());
            QTRY_VERIFY(chain[i]->isVisible());
        }
        ASSERT_TRUE(chain.back()->isVisible()) << name;
        QTest::mouseClick(chain.back(), Qt::LeftButton, {}, chain.back()->actionGeometry(item).center());
        QApplication::processEvents();
    }

    static QTreeWidgetItem* Leaf(int16_t kind, const QString& name)
    {
        const int32_t index = Tree().SearthTreeNodes(kind, name);
        return index > 0 ? Tree().Node(index) : nullptr;
    }

    static void SelectLeaf(QTreeWidgetItem* leaf)
    {
        for (QTreeWidgetItem* up = leaf->parent(); up; up = up->parent())
            up->setExpanded(true);
        QTreeWidget* view = Tree().GenbaTreeView;
        view->scrollToItem(leaf);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
        ASSERT_EQ(view->currentItem(), leaf);
    }

    static void DoubleClickLeaf(int16_t kind, const QString& name)
    {
        QTreeWidgetItem* leaf = Leaf(kind, name);
        ASSERT_NE(leaf, nullptr) << name.toStdString();
        SelectLeaf(leaf);
        QTreeWidget* view = Tree().GenbaTreeView;
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(leaf).center());
        QApplication::processEvents();
    }

    static QStringList Rows(QWidget& dialog, const char* list)
    {
        QStringList rows;
        auto* view = Child<QTreeWidget>(dialog, QString::fromLatin1(list));
        for (int row = 0; row < view->topLevelItemCount(); ++row)
            rows << view->topLevelItem(row)->text(0) + QLatin1Char('/') + view->topLevelItem(row)->text(1);
        return rows;
    }

    // Types the name, leaves the box, takes every candidate and presses OK.
    static void FillAndAccept(QWidget& dialog, const QString& name, const QString& shot)
    {
        TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtName")), name);
        auto* source = Child<QTreeWidget>(dialog, QStringLiteral("lvwSrc"));
        ClickInto(source);
        Press(dialog, QStringLiteral("cmdAddSel"));
        Press(dialog, QStringLiteral("cmdAdd"));
        SaveShot(dialog, shot);
        Press(dialog, QStringLiteral("ComOK"));
    }

    QString Exchange(const char* program) const
    {
        return SystemModule::DataRoot() + QLatin1Char('/') + QString::fromLatin1(program) + QLatin1Char('/');
    }

    // The Request.txt lines the stand-in was given, once it is seen to have
    // run in the program's exchange folder.
    QStringList RequestSeen(const char* program) const
    {
        const QString exchange = Exchange(program);
        EXPECT_EQ(QDir(QString::fromLocal8Bit(ReadFile(exchange + QStringLiteral("ran.txt")))).canonicalPath(),
                  QDir(exchange).canonicalPath())
            << program;
        return Cp932::DecodeLines(ReadFile(exchange + QStringLiteral("Request.txt.seen")));
    }

    // The names of the kind's section in the saved site file.
    QStringList SavedSection(const char* header) const
    {
        const QStringList lines =
            Cp932::DecodeLines(ReadFile(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen")));
        const qsizetype at = lines.indexOf(QString::fromUtf8(header));
        if (at < 0 || at + 1 >= lines.size())
            return {QStringLiteral("<no section>")};
        const int count = lines.at(at + 1).trimmed().toInt();
        return lines.mid(at + 2, count);
    }

    // Plans A and B made with the real dialog and saved. A's map document is
    // in the site folder; B's was opened in the viewer since, so its newer
    // copy waits in the work folder.
    void MakePlansAAndB()
    {
        for (const QString name : {QStringLiteral("A"), QStringLiteral("B")}) {
            OnModalOnceShown<PlanePropertyForm>([name](PlanePropertyForm& dialog) {
                QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optCoordType0")), Qt::LeftButton);
                FillAndAccept(dialog, name, QStringLiteral("PlanViewRoadPlane") + name);
            });
            ClickMenuItem("mnuDataNewPlane");
        }
        ClickMenuItem("mnuGenbaSave");
        WriteFile(SiteFolder() + QStringLiteral("/A.hei"), "A-map");
        WriteFile(SiteFolder() + QStringLiteral("/B.hei"), "B-map");
        DoubleClickLeaf(KindPlane, QStringLiteral("B"));
        ASSERT_EQ(ReadFile(Work() + QStringLiteral("/B.hei")), "B-map+changed");
        ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    }

    void DeletePlan(const QString& name)
    {
        SelectLeaf(Leaf(KindPlane, name));
        answer = QMessageBox::Ok;
        ClickMenuItem("mnuDataDelete");
        answer = QMessageBox::No;
        ASSERT_EQ(Leaf(KindPlane, name), nullptr);
        messages.clear();
    }

    // Renames the plan through its settings dialog; whether the dialog closed on OK
    // (when it stays open it is cancelled).
    bool RenamePlan(const QString& from, const QString& to)
    {
        SelectLeaf(Leaf(KindPlane, from));
        bool closed = false;
        OnModalOnceShown<PlanePropertyForm>([&](PlanePropertyForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("平面図の設定"));
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtName")), to);
            Press(dialog, QStringLiteral("ComOK"));
            closed = !dialog.isVisible();
            if (!closed)
                Press(dialog, QStringLiteral("ComCancel"));
        });
        ClickMenuItem("mnuDataSet");
        return closed;
    }

    // Saves, opens the site again and opens plan `name` in the viewer: what the
    // viewer was handed comes back changed.
    void SaveReopenAndView(const QString& name)
    {
        ClickMenuItem("mnuGenbaSave");
        ASSERT_NE(OpenShown(), nullptr);
        DoubleClickLeaf(KindPlane, name);
    }

    QMap<QString, QByteArray> MapDocuments() const
    {
        QMap<QString, QByteArray> documents;
        const auto files = FilesOf(SiteFolder());
        for (auto file = files.begin(); file != files.end(); ++file)
            if (file.key().endsWith(QStringLiteral(".hei")) || file.key().endsWith(QStringLiteral(".pln")))
                documents.insert(file.key(), file.key().endsWith(QStringLiteral(".hei")) ? file.value() : "");
        return documents;
    }

    // A new sheet of that name through the data menu, without a template.
    static void NewSheet(const QString& name)
    {
        NewGraph([name](TempWizardForm& settings) {
            TypeInto(Child<QLineEdit>(settings, QStringLiteral("Text15")), name);
            Press(settings, QStringLiteral("Command3"));
        });
    }

    static PaperForm* SheetWindow(const QString& caption)
    {
        CDrawInfo* sheet = Sheet(caption);
        return sheet ? dynamic_cast<PaperForm*>(sheet->PaperView()) : nullptr;
    }

    // The title of the sheet's frame in the document area.
    static std::string FrameTitle(const QString& caption)
    {
        PaperForm* form = SheetWindow(caption);
        QMdiSubWindow* frame = form ? DocumentHost::FrameOf(*form) : nullptr;
        return frame ? frame->windowTitle().toStdString() : "<no frame>";
    }

    // Where the sheet's paper stands in its window: the zoom, the view's top
    // left on the paper and the size of the picture, in millimetres.
    static std::string Placement(const QString& caption)
    {
        PaperForm* form = SheetWindow(caption);
        if (!form || !form->isVisible())
            return "<not shown>";
        return QStringLiteral("zoom %1 top %2 left %3 picture %4 x %5")
            .arg(form->Zoom())
            .arg(form->PosTop())
            .arg(form->PosLeft())
            .arg(form->ViewInfo.Width)
            .arg(form->ViewInfo.Height)
            .toStdString();
    }
};

const QStringList WaterRows = {QStringLiteral("W-1/孔内水位"), QStringLiteral("W-2/孔内水位")};

TEST_F(PlanViewRoadTest, APlanViewIsMadeKeptOpenedInTheViewerAndDeleted)
{
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuDataNewPlane"))->isEnabled());
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuPopupTreeNewPlane"))->isEnabled());

    bool shown = false;
    OnModalOnceShown<PlanePropertyForm>([&](PlanePropertyForm& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("平面図の新規登録"));
        // The water levels are placed in drawing coordinates.
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optCoordType0")), Qt::LeftButton);
        EXPECT_EQ(Rows(dialog, "lvwSrc"), WaterRows);
        FillAndAccept(dialog, QStringLiteral("P1"), QStringLiteral("PlanViewRoadPlanePropertyForm"));
    });
    ClickMenuItem("mnuDataNewPlane");
    ASSERT_TRUE(shown);
    ASSERT_NE(Leaf(KindPlane, QStringLiteral("P1")), nullptr);
    EXPECT_TRUE(OpenGenba.Changed);

    ClickMenuItem("mnuGenbaSave");
    EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QStringLiteral("/P1.pln")));
    EXPECT_EQ(SavedSection("[平面図]"), QStringList{QStringLiteral("P1")});
    ASSERT_NE(OpenShown(), nullptr);
    ASSERT_NE(Leaf(KindPlane, QStringLiteral("P1")), nullptr) << SiteTreeRows(Tree()).join(u'|').toStdString();
    ASSERT_EQ(PlaneItems.size(), 1u);
    EXPECT_EQ(PlaneItems[0].CoordType, 0);
    EXPECT_EQ(PlaneItems[0].Items,
              (std::vector<ItemRef>{{KindWater, QStringLiteral("W-1")}, {KindWater, QStringLiteral("W-2")}}));

    // A map document the viewer saved at an earlier opening.
    WriteFile(SiteFolder() + QStringLiteral("/P1.hei"), "map");
    OpenGenba.Changed = false;
    DoubleClickLeaf(KindPlane, QStringLiteral("P1"));
    EXPECT_EQ(RequestSeen("TervMapViewer").mid(0, 2), (QStringList{QStringLiteral("P1"), siteName}));
    EXPECT_TRUE(ReadFile(Exchange("TervMapViewer") + QStringLiteral("Request.xml.seen")).contains("W-1"));
    EXPECT_TRUE(OpenGenba.Changed) << "the viewer saved its work";
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/P1.hei")), "map") << "the site folder waits for the save";
    ClickMenuItem("mnuGenbaSave");
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/P1.hei")), "map+changed");
    EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QStringLiteral("/P1.pln")));

    // Deleting the last plan view takes its folder from the tree and its
    // names from the site file.
    SelectLeaf(Leaf(KindPlane, QStringLiteral("P1")));
    answer = QMessageBox::Ok;
    ClickMenuItem("mnuDataDelete");
    EXPECT_EQ(Leaf(KindPlane, QStringLiteral("P1")), nullptr);
    EXPECT_EQ(Tree().FolderNode(KindPlane), nullptr);
    ClickMenuItem("mnuGenbaSave");
    EXPECT_TRUE(SavedSection("[平面図]").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(SiteFolder() + QStringLiteral("/P1.pln")));
    EXPECT_FALSE(QFileInfo::exists(SiteFolder() + QStringLiteral("/P1.hei")));
    ASSERT_NE(OpenShown(), nullptr);
    EXPECT_TRUE(OpenGenba.NameList[KindPlane].isEmpty());
    EXPECT_TRUE(PlaneItems.empty());
}

// A deleted plan's map document no longer stands under its name: the plan
// renamed to that name keeps its own document, and the save removes only the
// deleted plan's.
TEST_F(PlanViewRoadTest, ARenameOntoADeletedPlansNameKeepsTheRenamedPlansMap)
{
    MakePlansAAndB();
    DeletePlan(QStringLiteral("B"));
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/B.hei"))) << "the name is free";
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/B.hei")), "B-map") << "the site folder waits for the save";
    ASSERT_TRUE(RenamePlan(QStringLiteral("A"), QStringLiteral("B")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_NE(Leaf(KindPlane, QStringLiteral("B")), nullptr);

    SaveReopenAndView(QStringLiteral("B"));
    EXPECT_EQ(OpenGenba.NameList[KindPlane], QStringList{QStringLiteral("B")});
    EXPECT_EQ(RequestSeen("TervMapViewer").value(0), QStringLiteral("B"));
    EXPECT_EQ(ReadFile(Work() + QStringLiteral("/B.hei")), "A-map+changed") << "the viewer was handed A's map";
    EXPECT_EQ(MapDocuments(), (QMap<QString, QByteArray>{{QStringLiteral("B.hei"), "A-map"}, {QStringLiteral("B.pln"), ""}}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_TRUE(QDir(Work()).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".deleted")).isEmpty());
}

// A new plan given a deleted plan's name starts without a map document.
TEST_F(PlanViewRoadTest, ANewPlanOfADeletedPlansNameStartsWithoutItsMap)
{
    MakePlansAAndB();
    DeletePlan(QStringLiteral("B"));
    OnModalOnceShown<PlanePropertyForm>([](PlanePropertyForm& dialog) {
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optCoordType0")), Qt::LeftButton);
        FillAndAccept(dialog, QStringLiteral("B"), QStringLiteral("PlanViewRoadPlaneNewB"));
    });
    ClickMenuItem("mnuDataNewPlane");
    ASSERT_NE(Leaf(KindPlane, QStringLiteral("B")), nullptr);
    DoubleClickLeaf(KindPlane, QStringLiteral("B"));
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/B.hei"))) << "the viewer was handed no map";

    SaveReopenAndView(QStringLiteral("B"));
    EXPECT_EQ(OpenGenba.NameList[KindPlane], (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/B.hei")));
    EXPECT_EQ(MapDocuments(), (QMap<QString, QByteArray>{
                                  {QStringLiteral("A.hei"), "A-map"}, {QStringLiteral("A.pln"), ""}, {QStringLiteral("B.pln"), ""}}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// A rename whose document cannot move says why in Japanese, leaves the dialog
// open and the plan under its old name, with its map.
TEST_F(PlanViewRoadTest, ARenameWhoseMapCannotMoveKeepsTheOldName)
{
    MakePlansAAndB();
    // A folder of the new name in the work folder: no document can take it.
    ASSERT_TRUE(QDir().mkpath(Work() + QStringLiteral("/C.hei")));
    EXPECT_FALSE(RenamePlan(QStringLiteral("A"), QStringLiteral("C"))) << "the dialog stays open";
    EXPECT_EQ(messages, QStringList{QStringLiteral("作業フォルダに同じ名前のファイルまたはフォルダ「C.hei」があるため、"
                                                   "「A.hei」の名称を変更できません。")});
    messages.clear();
    ASSERT_NE(Leaf(KindPlane, QStringLiteral("A")), nullptr);
    EXPECT_EQ(Leaf(KindPlane, QStringLiteral("C")), nullptr);
    ASSERT_TRUE(QDir().rmdir(Work() + QStringLiteral("/C.hei")));

    SaveReopenAndView(QStringLiteral("A"));
    EXPECT_EQ(OpenGenba.NameList[KindPlane], (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(ReadFile(Work() + QStringLiteral("/A.hei")), "A-map+changed");
    EXPECT_EQ(MapDocuments(), (QMap<QString, QByteArray>{{QStringLiteral("A.hei"), "A-map"},
                                                         {QStringLiteral("A.pln"), ""},
                                                         {QStringLiteral("B.hei"), "B-map+changed"},
                                                         {QStringLiteral("B.pln"), ""}}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

TEST_F(PlanViewRoadTest, ACrossSectionIsMadeKeptAndOpenedInCrossvane)
{
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuDataNewCross"))->isEnabled());
    EXPECT_TRUE(Frame().Menus().Item(QStringLiteral("mnuPopupTreeNewCross"))->isEnabled());

    bool shown = false;
    OnModalOnceShown<CrossPropertyForm>([&](CrossPropertyForm& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("断面図の新規登録"));
        EXPECT_EQ(Rows(dialog, "lvwSrc"), WaterRows);
        FillAndAccept(dialog, QStringLiteral("A-A断面"), QStringLiteral("PlanViewRoadCrossPropertyForm"));
    });
    ClickMenuItem("mnuDataNewCross");
    ASSERT_TRUE(shown);
    ClickMenuItem("mnuGenbaSave");
    EXPECT_TRUE(QFileInfo::exists(SiteFolder() + QStringLiteral("/A-A断面.crs")));
    ASSERT_NE(OpenShown(), nullptr);
    ASSERT_EQ(CrossItems.size(), 1u);
    EXPECT_EQ(CrossItems[0].Items.size(), 2u);

    WriteFile(SiteFolder() + QStringLiteral("/A-A断面.dan"), "dan");
    OpenGenba.Changed = false;
    DoubleClickLeaf(KindCross, QStringLiteral("A-A断面"));
    const QStringList request = RequestSeen("Crossvane");
    ASSERT_EQ(request.size(), 6) << request.join(u'|').toStdString();
    EXPECT_EQ(request.mid(0, 3), (QStringList{QStringLiteral("A-A断面"), siteName, QStringLiteral("[WATER]")}));
    EXPECT_TRUE(request.at(3).endsWith(QStringLiteral("W-1.wat"))) << request.at(3).toStdString();
    EXPECT_TRUE(OpenGenba.Changed);
    ClickMenuItem("mnuGenbaSave");
    EXPECT_EQ(ReadFile(SiteFolder() + QStringLiteral("/A-A断面.dan")), "dan+changed");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// The main window is minimised, hidden and shown again around the viewer.
// Where no window manager answers, X goes on reporting it minimised while it
// shows; the offscreen platform does not, so that state is set here as X
// leaves it. Neither the title nor the first fit of a sheet's window may
// follow it: a sheet made or first opened afterwards is named and placed as
// the same sheet was before.
TEST_F(PlanViewRoadTest, ASheetMadeOrOpenedAfterTheViewerIsNamedAndPlacedAsBefore)
{
    OnModalOnceShown<PlanePropertyForm>([](PlanePropertyForm& dialog) {
        QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("optCoordType0")), Qt::LeftButton);
        FillAndAccept(dialog, QStringLiteral("P1"), QStringLiteral("PlanViewRoadSheetPlan"));
    });
    ClickMenuItem("mnuDataNewPlane");
    const QString before = QStringLiteral("R-1日雨量前");
    NewSheet(before);
    ASSERT_EQ(FrameTitle(before), before.toStdString());
    const std::string placed = Placement(before);
    ASSERT_NE(placed, "<not shown>");
    // Opened again, the site holds the sheet as one not yet shown.
    ClickMenuItem("mnuGenbaSave");
    ASSERT_NE(OpenShown(), nullptr);

    DoubleClickLeaf(KindPlane, QStringLiteral("P1"));
    EXPECT_EQ(RequestSeen("TervMapViewer").value(0), QStringLiteral("P1"));
    ASSERT_TRUE(Frame().isVisible());
    if (!Frame().isMinimized())
        Frame().setWindowState(Frame().windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(Frame().isVisible());

    const QString after = QStringLiteral("R-1日雨量後");
    NewSheet(after);
    EXPECT_EQ(GraphLeaves(), (QStringList{before, after}));
    EXPECT_EQ(FrameTitle(after), after.toStdString());
    EXPECT_EQ(Placement(after), placed);

    DoubleClickLeaf(KindGraph, before);
    EXPECT_EQ(FrameTitle(before), before.toStdString());
    EXPECT_EQ(Placement(before), placed);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// While an outside program is waited for, the hidden window's clock and
// commands still run: none of them saves, closes or opens a site.
TEST_F(PlanViewRoadTest, DuringTheWaitNoSaveCloseOrOpenStarts)
{
    ProgramSettings.AutoSaveInterval = 1;
    SetMemo(QStringLiteral("W-1"), QStringLiteral("v1"));
    const auto site = FilesOf(SiteFolder());
    MainFrame* frame = &Frame();
    frame->Timer1().setInterval(5);
    frame->Timer1().start();
    {
        CExeStart::BusyScope waiting;
        QTest::qWait(100);
        EXPECT_FALSE(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat"))) << "no auto-save";
        EXPECT_EQ(frame->MinuteCount, 0);
        for (const char* command : {"mnuGenbaSave", "mnuGenbaTX6Save", "mnuGenbaBack", "mnuGenbaEnd"}) {
            EXPECT_TRUE(frame->Menus().Run(QString::fromLatin1(command))) << command;
            QApplication::processEvents();
            ASSERT_EQ(MainFrame::Current(), frame) << command;
            EXPECT_TRUE(frame->isVisible()) << command;
        }
        EXPECT_FALSE(MainFrameHooks::ShowMainFrame());
        EXPECT_EQ(MainFrame::Current(), frame);
        EXPECT_EQ(FilesOf(SiteFolder()), site);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    }
    // After the wait the clock saves again.
    QTRY_VERIFY(QFileInfo::exists(Work() + QStringLiteral("/W-1.wat")));
    frame->Timer1().stop();
}

} // namespace
