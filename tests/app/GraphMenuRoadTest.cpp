// The graph menu and both toolbars of the main window as the user reaches them
// in the composed program: a right click in a sheet window pops up the graph
// menu, each of its items is clicked in the menu, each toolbar button is
// clicked, and what each one does is the command of its row. Items whose
// windows are not part of the program yet stay disabled. The settings menu's
// two drawing switches, the help menu's web pages and the tree buttons are
// taken the same way.

#include "GraphMenuDriving.h"
#include "SheetSiteFixture.h"

#include "common/ProgramSettings.h"
#include "document/CacheModule.h"
#include "files/RecInfoModule.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>

#include <map>
#include <optional>
#include <set>

namespace {

// What one click did: the modal windows that came up (class names, closed
// at once) and the messages told.
struct Outcome {
    QStringList modals;
    QStringList messages;
};

// Closes each modal window as soon as it is up, noting its class.
class ModalRecorder : public QObject {
public:
    explicit ModalRecorder(QStringList& seen) : seen_(seen)
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (modal != last_) {
                last_ = modal;
                seen_ << QString::fromLatin1(modal->metaObject()->className());
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->QDialog::done(QDialog::Rejected);
            else
                modal->close();
        });
        timer_.start();
    }

private:
    QStringList& seen_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

class GraphMenuRoadTest : public SheetSiteFixture {
protected:
    void SetUp() override
    {
        SheetSiteFixture::SetUp();
        if (HasFatalFailure())
            return;
        HtmlHelpModule::OpenUrl = [this](const QUrl& url) { links << url.toString(); };
        MakeSiteWithSheets({QStringLiteral("経時変化図"), QStringLiteral("分布図")});
        if (HasFatalFailure())
            return;
        ASSERT_NE(Open(), nullptr);
        // A site note, for the add mode of texts from the notes.
        RecInfoModule::RirekiItems = {{45000.0, QStringLiteral("一般"), QStringLiteral("亀裂発見")}};
        Frame().showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    void TearDown() override
    {
        if (MainFrame* frame = MainFrame::Current())
            frame->MdiArea().closeAllSubWindows();
        OpenGenba.Changed = false;
        RecInfoModule::ClearRireki();
        SheetSiteFixture::TearDown();
    }

    static MainMenus& Menus() { return Frame().Menus(); }

    Outcome Run(const std::function<void()>& click)
    {
        Outcome outcome;
        const qsizetype told = messages.size();
        {
            ModalRecorder recorder(outcome.modals);
            click();
            QApplication::processEvents();
        }
        outcome.messages = messages.mid(told);
        return outcome;
    }

    PaperForm* OpenSheet()
    {
        CDrawInfo* sheet = ProgramSheets::Current().Item(1);
        EXPECT_TRUE(sheet && sheet->ShowView(true, true));
        auto* form = sheet ? dynamic_cast<PaperForm*>(sheet->PaperView()) : nullptr;
        EXPECT_NE(form, nullptr);
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        Settle();
        return form;
    }

    // Selects the node as a click on it does.
    static void Select(QTreeWidgetItem* node)
    {
        ASSERT_NE(node, nullptr);
        QTreeWidget* view = Tree().GenbaTreeView;
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            up->setExpanded(true);
        view->scrollToItem(node);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(node).center());
        ASSERT_EQ(view->currentItem(), node);
    }

    QStringList links;
};

// The rows of the graph menu: what the item starts on the active sheet.
struct GraphRow {
    const char* item;
    // The modal window it opens, or the add mode it starts, or the zoom it
    // multiplies by (0 for none); the whole view puts back the first zoom.
    const char* modal;
    int16_t command;
    double zoom;
};

constexpr double Whole = -1.0;

const GraphRow GraphRows[] = {
    {"mnuGraphSet", "TempWizardForm", -1, 0},
    {"mnuGraphScaleUp", "", -1, 1.5},
    {"mnuGraphScaleDown", "", -1, 1 / 1.5},
    {"mnuGraphAllView", "", -1, Whole},
    {"mnuGraphTextAdd", "", 10, 0},
    {"mnuGraphTextArticleAdd", "", 12, 0},
    {"mnuGraphTextList", "EditTextForm", -1, 0},
    {"mnuGraphQuote(0)", "", 15, 0},
    {"mnuGraphQuote(1)", "EditQuoteForm", -1, 0},
    {"mnuGraphDimensions(0)", "", 21, 0},
    {"mnuGraphDimensions(1)", "", 22, 0},
    {"mnuGraphDimensions(2)", "", 20, 0},
    {"mnuGraphDimensions(3)", "EditDimensionForm", -1, 0},
    {"mnuGraphBarAdd", "", 24, 0},
    {"mnuGraphBarList", "EditBarForm", -1, 0},
    {"mnuGraphClipboard", "CopyClipBoadForm", -1, 0},
    // The sheet's CAD file dialog, once the command is there.
    {"mnuGraphDXF", "QFileDialog", -1, 0},
    {"mnuGraphPrint", "PrintViewForm", -1, 0},
    {"mnu3DCadDXFExptClinoPole", "frmDxfExport", -1, 0},
    {"mnu3DCadDXFExptOther", "frmDxfExport", -1, 0},
};

TEST_F(GraphMenuRoadTest, EveryGraphMenuItemClickedInThePoppedUpMenuRunsItsRow)
{
    PaperForm* form = OpenSheet();
    ASSERT_NE(form, nullptr);
    QMenu& menu = *Menus().GraphMenu();
    const auto popUp = [&] {
        QTest::mouseClick(&form->Picture(), Qt::RightButton, {}, form->Picture().rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000)) << "no graph menu on a right click";
    };
    popUp();
    SaveShot(menu, QStringLiteral("GraphMenu"));
    menu.close();
    const double firstZoom = form->Zoom();

    std::set<QString> inTable;
    for (const GraphRow& row : GraphRows) {
        const QString name = QString::fromLatin1(row.item);
        SCOPED_TRACE(row.item);
        inTable.insert(name);
        QAction* item = Menus().Item(name);
        ASSERT_NE(item, nullptr);
        // The CAD save comes with the sheet's CAD export; until then it is off.
        if (name == QLatin1String("mnuGraphDXF") && !item->isEnabled())
            continue;
        ASSERT_TRUE(item->isEnabled());
        form->ResetCommand();
        const double before = form->Zoom();
        const Outcome outcome = Run([&] {
            popUp();
            ClickInMenu(menu, item);
        });
        if (*row.modal) {
            ASSERT_FALSE(outcome.modals.isEmpty());
            EXPECT_EQ(outcome.modals.front(), QString::fromLatin1(row.modal));
        } else {
            EXPECT_TRUE(outcome.modals.isEmpty()) << outcome.modals.join(' ').toStdString();
        }
        EXPECT_EQ(form->CommandID(), row.command);
        if (row.zoom == Whole)
            EXPECT_DOUBLE_EQ(form->Zoom(), firstZoom);
        else if (row.zoom > 0)
            EXPECT_NEAR(form->Zoom(), before * row.zoom, 1e-9);
        else
            EXPECT_DOUBLE_EQ(form->Zoom(), before);
        EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join(' ').toStdString();
        Settle();
    }
    form->ResetCommand();

    QList<QAction*> all;
    std::function<void(QMenu&)> collect = [&](QMenu& from) {
        for (QAction* action : from.actions()) {
            if (action->menu())
                collect(*action->menu());
            else if (!action->isSeparator())
                all << action;
        }
    };
    collect(menu);
    EXPECT_TRUE(Menus().Item(QStringLiteral("mnu3DCadDXF"))->isEnabled());
    for (QAction* action : all)
        EXPECT_TRUE(inTable.contains(action->objectName())) << action->objectName().toStdString() << " has no row";
}

TEST_F(GraphMenuRoadTest, TheGraphMenusCommandsDoNothingWithoutAnActiveSheet)
{
    for (const GraphRow& row : GraphRows) {
        if (!Menus().Item(QString::fromLatin1(row.item))->isEnabled())
            continue;
        const Outcome outcome = Run([&] { Menus().Item(QString::fromLatin1(row.item))->trigger(); });
        EXPECT_TRUE(outcome.modals.isEmpty()) << row.item << ": " << outcome.modals.join(' ').toStdString();
        EXPECT_TRUE(outcome.messages.isEmpty()) << row.item;
    }
    EXPECT_TRUE(Documents().isEmpty());
}

// Where a toolbar row is clicked: the site root, a folder or a leaf.
struct Place {
    int16_t kind = -1; // -1 the root
    const char* leaf = "";
};

QTreeWidgetItem* NodeAt(PicExplorer& tree, const Place& place)
{
    if (place.kind < 0)
        return tree.Node(1);
    if (!*place.leaf)
        return tree.FolderNode(place.kind);
    return tree.Node(tree.SearthTreeNodes(place.kind, QString::fromUtf8(place.leaf)));
}

// A button's row: where it is clicked and the modal window its command opens,
// or, without one, what else must hold afterwards.
struct ButtonRow {
    int bar; // 1 or 2
    int index;
    Place place;
    const char* modal;
    const char* check = "";
};

const ButtonRow ButtonRows[] = {
    {1, 2, {}, "", "saved"},
    {1, 3, {}, "GenbaPropertyForm"},
    {1, 6, {}, "", "tree pane switched"},
    {1, 9, {}, "InstPropertyForm"},
    {1, 10, {}, "WetPropertyForm"},
    {1, 11, {}, "SelectTempForm"},
    {1, 12, {}, "PlanePropertyForm"},
    {1, 13, {}, "CrossPropertyForm"},
    {1, 15, {}, "SelectCorrelationForm"},
    {1, 17, {}, "SelectWaterExclusionClass"},
    // This site's template folder holds none of the analysis templates.
    {1, 16, {}, "", "refused without its template"},
    {1, 18, {}, "", "refused without its template"},
    {1, 21, {KindWater, "W-1"}, "InstPropertyForm"},
    {1, 22, {KindGraph, "経時変化図"}, "", "sheet window opened"},
    {1, 25, {}, "TimeLineForm"},
    {1, 26, {KindWater, "W-1"}, "WaterLPrForm"},
    {1, 27, {}, "CoefRegListForm"},
    {1, 30, {}, "", "help shown"},
    {2, 1, {KindGraph, ""}, "SelectTempForm"},
    {2, 1, {KindWater, ""}, "InstPropertyForm"},
    {2, 2, {KindWater, "W-1"}, "", "asked to delete"},
    {2, 4, {KindWater, "W-1"}, "InstPropertyForm"},
    {2, 5, {KindGraph, "分布図"}, "", "sheet window opened"},
    {2, 7, {KindGraph, "分布図"}, "", "moved up"},
    {2, 8, {KindGraph, "分布図"}, "", "moved down"},
    {2, 10, {}, "", "all expanded"},
    {2, 11, {KindGraph, "分布図"}, "", "collapsed to the folder"},
};

TEST_F(GraphMenuRoadTest, EveryToolbarButtonClickedRunsItsRow)
{
    std::set<std::pair<int, int>> inTable;
    for (const ButtonRow& row : ButtonRows) {
        SCOPED_TRACE(QStringLiteral("Toolbar%1 button %2 at kind %3 %4")
                         .arg(row.bar)
                         .arg(row.index)
                         .arg(row.place.kind)
                         .arg(QString::fromUtf8(row.place.leaf))
                         .toStdString());
        inTable.insert({row.bar, row.index});
        if (row.index == 10)
            Tree().ExpandAllNodes(false);
        Select(NodeAt(Tree(), row.place));
        if (HasFatalFailure())
            return;
        QToolBar& bar = row.bar == 1 ? *Menus().Toolbar1() : *Menus().Toolbar2();
        QAction* button = row.bar == 1 ? Menus().Toolbar1Button(row.index) : Menus().Toolbar2Button(row.index);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        OpenGenba.Changed = true;
        const QStringList sheetsBefore = GraphLeaves();
        const qsizetype documentsBefore = Documents().size();
        const bool treeShown = Tree().isVisible();
        const Outcome outcome = Run([&] { ClickButton(bar, button); });
        if (*row.modal) {
            ASSERT_FALSE(outcome.modals.isEmpty());
            EXPECT_EQ(outcome.modals.front(), QString::fromLatin1(row.modal));
            continue;
        }
        EXPECT_TRUE(outcome.modals.isEmpty()) << outcome.modals.join(' ').toStdString();
        const QString check = QString::fromLatin1(row.check);
        if (check == QLatin1String("saved")) {
            EXPECT_FALSE(OpenGenba.Changed);
        } else if (check == QLatin1String("tree pane switched")) {
            EXPECT_NE(Tree().isVisible(), treeShown);
            EXPECT_EQ(button->isChecked(), Tree().isVisible());
            ClickButton(bar, button);
            EXPECT_EQ(Tree().isVisible(), treeShown);
            EXPECT_EQ(button->isChecked(), treeShown);
        } else if (check == QLatin1String("sheet window opened")) {
            EXPECT_EQ(Documents().size(), documentsBefore + 1);
            Frame().MdiArea().closeAllSubWindows();
            Settle();
        } else if (check == QLatin1String("refused without its template")) {
            ASSERT_EQ(outcome.messages.size(), 1);
            EXPECT_TRUE(outcome.messages[0].endsWith(QStringLiteral("が生成できません。\r\n"
                                                                    "「グラフの新規登録」コマンドからグラフを作成してください。")));
            EXPECT_EQ(GraphLeaves(), sheetsBefore);
            EXPECT_EQ(Documents().size(), documentsBefore);
        } else if (check == QLatin1String("help shown")) {
            QWidget* help = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window != &Frame() && !window->windowTitle().isEmpty())
                    help = window;
            }
            ASSERT_NE(help, nullptr);
            help->close();
        } else if (check == QLatin1String("asked to delete")) {
            EXPECT_EQ(outcome.messages.size(), 1);
            EXPECT_NE(Tree().SearthTreeNodes(KindWater, QStringLiteral("W-1")), -1) << "answered no";
        } else if (check == QLatin1String("moved up") || check == QLatin1String("moved down")) {
            EXPECT_EQ(GraphLeaves(), (QStringList{sheetsBefore[1], sheetsBefore[0]}));
        } else if (check == QLatin1String("all expanded")) {
            for (int i = 1; i <= Tree().NodeCount(); ++i) {
                if (Tree().Node(i)->childCount() > 0) {
                    EXPECT_TRUE(Tree().Node(i)->isExpanded()) << Tree().Node(i)->text(0).toStdString();
                }
            }
        } else if (check == QLatin1String("collapsed to the folder")) {
            EXPECT_EQ(Tree().GenbaTreeView->currentItem(), Tree().FolderNode(KindGraph));
            // Every folder folded; the root opens again only to bring the
            // selected folder into view.
            for (int i = 2; i <= Tree().NodeCount(); ++i)
                EXPECT_FALSE(Tree().Node(i)->isExpanded()) << Tree().Node(i)->text(0).toStdString();
            Tree().ExpandAllNodes(true);
        } else {
            ADD_FAILURE() << "no check " << row.check;
        }
    }

    // Every other button is a separator or leaves the site (the last row: the
    // site window closes and the selection shows).
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 1000));
    Select(Tree().Node(1));
    for (int bar : {1, 2}) {
        const int count = int((bar == 1 ? Menus().Toolbar1() : Menus().Toolbar2())->actions().size());
        for (int index = 1; index <= 30; ++index) {
            QAction* button = bar == 1 ? Menus().Toolbar1Button(index) : Menus().Toolbar2Button(index);
            if (!button || button->isSeparator() || inTable.contains({bar, index}) || (bar == 1 && index == 1))
                continue;
            ADD_FAILURE() << "Toolbar" << bar << " button " << index << " has no row";
        }
        EXPECT_GT(count, 0);
    }
    OpenGenba.Changed = false;
    ClickButton(*Menus().Toolbar1(), Menus().Toolbar1Button(1));
    Settle();
    EXPECT_EQ(MainFrame::Current() == nullptr || !MainFrame::Current()->isVisible(), true)
        << "\"現場\" leaves the site";
}

// The drawing cache and the depth below the deepest point, switched from the
// settings menu: the check marks, the label and the settings follow at once.
TEST_F(GraphMenuRoadTest, TheSettingsMenusDrawingSwitchesFollowTheirSettings)
{
    QAction* cache = Menus().Item(QStringLiteral("mnuConnectLine"));
    QAction* bottom = Menus().Item(QStringLiteral("mnuInclinoBottom"));
    auto* label = Frame().findChild<QLabel*>(QStringLiteral("lblDrawCash"));
    ASSERT_NE(label, nullptr);
    // The window's first size on a small screen: the label must not go behind
    // the toolbar's overflow button.
    Frame().showNormal();
    Frame().resize(1100, 760);
    Settle();
    EXPECT_FALSE(cache->isChecked());
    EXPECT_FALSE(label->isVisible());

    cache->trigger();
    EXPECT_EQ(ProgramSettings.DrawingCache, -1);
    EXPECT_TRUE(cache->isChecked());
    EXPECT_TRUE(UseDrawingCache);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("描画キャッシュ中"));
    Settle();
    EXPECT_TRUE(label->isVisible()) << "behind the overflow button";
    SaveShot(*Menus().Toolbar1(), QStringLiteral("Toolbar1-DrawingCache"));
    cache->trigger();
    EXPECT_EQ(ProgramSettings.DrawingCache, 0);
    EXPECT_FALSE(cache->isChecked());
    EXPECT_FALSE(UseDrawingCache);
    EXPECT_FALSE(label->isVisible()) << "hidden at once";

    const struct {
        int16_t from;
        int16_t to;
        bool checked;
    } switches[] = {{1, 0, false}, {0, 1, true}, {7, 0, false}};
    for (const auto& s : switches) {
        ProgramSettings.InclinoDrawBelowDeepest = s.from;
        bottom->trigger();
        EXPECT_EQ(ProgramSettings.InclinoDrawBelowDeepest, s.to) << s.from;
        EXPECT_EQ(bottom->isChecked(), s.checked) << s.from;
    }
}

// The help menu's web pages open the addresses of the settings, and only web
// pages.
TEST_F(GraphMenuRoadTest, TheSupportAndInformationServicePagesOpenFromTheHelpMenu)
{
    QAction* info = Menus().Item(QStringLiteral("mnuHelpInfoService"));
    EXPECT_EQ(info->text(), QStringLiteral("土木情報サービス「") + ProgramSettings.InfoServiceName + QStringLiteral("」(&I)"));
    ASSERT_TRUE(Menus().Item(QStringLiteral("mnuHelpSuport"))->isEnabled());
    ASSERT_TRUE(info->isEnabled());
    Menus().Item(QStringLiteral("mnuHelpSuport"))->trigger();
    info->trigger();
    EXPECT_EQ(links, (QStringList{ProgramSettings.SupportPageAddress, ProgramSettings.InfoServiceAddress}));

    links.clear();
    ProgramSettings.SupportPageAddress = QStringLiteral("file:///etc/passwd");
    ProgramSettings.InfoServiceAddress = QStringLiteral("/usr/bin/xterm");
    Menus().Item(QStringLiteral("mnuHelpSuport"))->trigger();
    info->trigger();
    EXPECT_TRUE(links.isEmpty());
}

} // namespace
