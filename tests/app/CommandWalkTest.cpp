// Every command a user can click in the main window and in a sheet window,
// walked through the program's composition over a site that holds an item of
// every kind: each enabled command opens a window, changes something or says
// something. A command whose window is not part of the program yet must be
// disabled or say so; it must never do nothing.

#include "GridTyping.h"
#include "SaveFrameFixture.h"
#include "SiteTreeRows.h"
#include "WindowDriving.h"

#include "app/mainframe/GenbaTreeKey.h"
#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "common/ViewSettings.h"
#include "exchange/planview/OutsideProgramBridge.h"
#include "exchange/planview/PlaneMarkSetting.h"
#include "exchange/planview/SelectJpCoordForm.h"
#include "document/CDrawInfo.h"
#include "document/ColDrawInfo.h"
#include "document/ProgramSheets.h"
#include "document/sheetwindow/PaperForm.h"
#include "files/KindRegistry.h"
#include "platform/grid/SpreadGrid.h"
#include "site/SiteFormHooks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <set>

namespace {

// What one command did.
struct Effects {
    QStringList boxes;
    QStringList modals;
    QStringList windows;
    QStringList handedOut;
    bool changed = false;

    bool Any() const
    {
        return changed || !boxes.isEmpty() || !modals.isEmpty() || !windows.isEmpty() || !handedOut.isEmpty();
    }
};

// Closes every modal window as soon as it is up, noting what it was; a window
// whose own cancel keeps it open is ended by the dialog's base step.
class ModalCloser : public QObject {
public:
    explicit ModalCloser(QStringList& seen) : seen_(seen)
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { CloseModal(); });
        timer_.start();
    }

private:
    void CloseModal()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal != last_) {
            last_ = modal;
            attempts_ = 0;
            seen_ << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') + modal->windowTitle();
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        switch (attempts_++) {
        case 0:
            if (dialog)
                dialog->reject();
            else
                modal->close();
            break;
        case 1:
            if (dialog)
                dialog->QDialog::done(QDialog::Rejected);
            else
                modal->hide();
            break;
        default: modal->hide(); break;
        }
    }

    QStringList& seen_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int attempts_ = 0;
};

// The button that leaves things as they are: Cancel, else No, else the only one.
QMessageBox::StandardButton Declining(const MessageBoxes::Box& box)
{
    if (box.buttons & QMessageBox::Cancel)
        return QMessageBox::Cancel;
    if (box.buttons & QMessageBox::No)
        return QMessageBox::No;
    return QMessageBox::Ok;
}

QList<QWidget*> ShownTopLevels()
{
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() != Qt::ToolTip)
            shown << widget;
    }
    return shown;
}

// Every action of a menu and of its shown submenus, top to bottom: no user
// reaches an item inside a hidden submenu.
void CollectActions(const QMenu& menu, QList<QAction*>& into)
{
    for (QAction* action : menu.actions()) {
        if (action->menu()) {
            if (action->isVisible())
                CollectActions(*action->menu(), into);
        }
        else if (!action->isSeparator())
            into << action;
    }
}

// The name a report gives an action: its form name or its tool tip.
QString NameOf(const QAction* action)
{
    return action->objectName().isEmpty() ? action->toolTip() : action->objectName();
}

// Commands the walk leaves out on purpose, each with its reason.
const std::map<QString, const char*>& DeliberateSkips()
{
    static const std::map<QString, const char*> skips = {
        {QStringLiteral("mnuGenbaBack"), "closes the site window the walk runs in (MainFrameTest covers it)"},
        {QStringLiteral("mnuGenbaEnd"), "ends the program (MainFrameTest covers it)"},
        {QStringLiteral("Toolbar1_1"), "runs mnuGenbaBack"},
    };
    return skips;
}

// A site with an item of every kind (plan views and cross sections are added
// to the open site: they have no files of their own here), open in the main
// window; message boxes are answered with their declining button and
// addresses are recorded, not opened.
class CommandWalkTest : public SaveFrameFixture {
protected:
    void SetUp() override
    {
        SaveFrameFixture::SetUp();
        if (HasFatalFailure())
            return;
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return Declining(box);
        });
        // No outside program is installed: opening a plan view or a cross section says so.
        OutsideProgramBridge::SetInstallFolder(temp.filePath(QStringLiteral("no-programs")));
        WriteSite(AddItemOfEveryKind);
        ASSERT_NE(Open(), nullptr);
        Frame().showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    void TearDown() override
    {
        // The walk leaves the site marked unsaved, and the declining answer
        // would keep the window open: nothing is kept, and no window stays.
        if (MainFrame* frame = MainFrame::Current())
            frame->MdiArea().closeAllSubWindows();
        OpenGenba.Changed = false;
        // The switches the walk flipped.
        XmlCautionCheck = xmlCautionCheck_;
        ViewSettings.IconCheck = iconCheck_;
        OutsideProgramBridge::SetInstallFolder({});
        SaveFrameFixture::TearDown();
    }

    // Two water levels, one item of every other kind and two graph sheets.
    static void AddItemOfEveryKind()
    {
        const std::pair<int, const char*> items[] = {
            {KindWater, "W-1"},   {KindWater, "W-2"},       {KindInclino, "B-1"},     {KindDist, "D-1"},
            {KindStratum, "M-1"}, {KindTilt, "T-1"},        {KindExpand, "E-1"},      {KindOther, "O-1"},
            {KindGps, "G-1"},     {KindClinoPole, "C-1"},   {KindAnchorLdm, "A-1"},   {KindFlowMeter, "F-1"},
            {KindRain, "雨量計"}, {KindSnow, "積雪計"},     {KindMeltSnow, "融雪計"}, {KindTemperat, "温度計"},
            {KindPlane, "平面図1"}, {KindCross, "A-A'断面"},
        };
        for (const auto& [kind, name] : items)
            ASSERT_GE(KindRegistry::Find(kind)->New(QString::fromUtf8(name)), 0) << name;
        for (const QString& caption : {QStringLiteral("経時変化図"), QStringLiteral("分布図")})
            ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = caption;
        GenbaModule::SetGraphNameList();
    }

    static MainFrame& Frame() { return *MainFrame::Current(); }
    static PicExplorer& Tree() { return Frame().Tree(); }
    static MainMenus& Menus() { return Frame().Menus(); }

    // A node of the tree by what it stands for, found again after each command.
    struct NodeId {
        int kind = -1; // -1 the root
        QString name;  // empty for a folder
        QString Describe() const
        {
            return kind < 0 ? QStringLiteral("root") : QStringLiteral("kind %1 %2").arg(kind).arg(name);
        }
    };

    static std::vector<NodeId> EveryNode()
    {
        std::vector<NodeId> nodes{{}};
        for (int kind = 0; kind < InstrumentKindCount; ++kind) {
            if (!Tree().FolderNode(int16_t(kind)))
                continue;
            nodes.push_back({kind, {}});
            for (const QString& name : OpenGenba.NameList[size_t(kind)])
                nodes.push_back({kind, name});
        }
        return nodes;
    }

    static QTreeWidgetItem* Find(const NodeId& id)
    {
        if (id.kind < 0)
            return Tree().Node(1);
        if (id.name.isEmpty())
            return Tree().FolderNode(int16_t(id.kind));
        return Tree().Node(Tree().SearthTreeNodes(int16_t(id.kind), id.name));
    }

    // Clicks the node as the user selects it; false when it is gone.
    static bool Select(const NodeId& id)
    {
        QTreeWidgetItem* node = Find(id);
        if (!node)
            return false;
        QTreeWidget* view = Tree().GenbaTreeView;
        for (QTreeWidgetItem* up = node->parent(); up; up = up->parent())
            up->setExpanded(true);
        view->scrollToItem(node);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(node).center());
        return view->currentItem() == node;
    }

    // What the main window shows and keeps, to tell a change.
    static QStringList MainState()
    {
        QStringList state = SiteTreeRows(Tree());
        state << QStringLiteral("changed %1").arg(OpenGenba.Changed);
        state << QStringLiteral("tree shown %1").arg(Tree().isVisible());
        const QTreeWidgetItem* current = Tree().GenbaTreeView->currentItem();
        state << QStringLiteral("current ") + (current ? current->text(0) : QString());
        for (int i = 1; i <= Tree().NodeCount(); ++i)
            state << QStringLiteral("expanded %1").arg(Tree().Node(i)->isExpanded());
        for (QAction* action : Frame().findChildren<QAction*>())
            if (action->isCheckable())
                state << NameOf(action) + QStringLiteral(" checked %1").arg(action->isChecked());
        for (QMdiSubWindow* child : Frame().MdiArea().subWindowList()) {
            const QRect g = child->geometry();
            state << QStringLiteral("child %1 %2,%3 %4x%5")
                         .arg(child->windowTitle())
                         .arg(g.x())
                         .arg(g.y())
                         .arg(g.width())
                         .arg(g.height());
        }
        return state;
    }

    // Runs the command with modal windows closed as they come, and tells what
    // it did; the windows it opened are closed again.
    Effects Observe(const std::function<void()>& command, const std::function<QStringList()>& state)
    {
        // An unsaved mark lets a save show itself by clearing it.
        OpenGenba.Changed = true;
        QApplication::processEvents();
        const QStringList before = state();
        const QList<QWidget*> topLevels = ShownTopLevels();
        const QList<QMdiSubWindow*> children = Frame().MdiArea().subWindowList();
        const qsizetype boxesBefore = messages.size();
        const qsizetype openedBefore = opened.size();
        Effects effects;
        {
            ModalCloser closer(effects.modals);
            command();
            QApplication::processEvents();
        }
        effects.boxes = messages.mid(boxesBefore);
        effects.handedOut = opened.mid(openedBefore);
        if (MainFrame::Current()) {
            for (QMdiSubWindow* child : Frame().MdiArea().subWindowList()) {
                if (!children.contains(child)) {
                    effects.windows << child->windowTitle();
                    child->close();
                }
            }
        }
        for (QWidget* window : ShownTopLevels()) {
            if (!topLevels.contains(window)) {
                effects.windows << window->windowTitle();
                window->close();
            }
        }
        effects.changed = MainFrame::Current() && state() != before;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        return effects;
    }

    // Puts back what a command changed that the walk relies on.
    void Restore()
    {
        ASSERT_NE(MainFrame::Current(), nullptr) << "a command closed the site window";
        if (!Tree().isVisible())
            Frame().mnuGenbaExplorer_Click();
        Tree().ExpandAllNodes(true);
        Frame().MdiArea().closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Walk(const QString& what, QAction* action, const std::function<void()>& before = {})
    {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            return;
        const QString name = NameOf(action);
        if (DeliberateSkips().contains(name)) {
            skipped.insert(name);
            return;
        }
        if (before)
            before();
        const Effects effects = Observe([action] { action->trigger(); }, [] { return MainState(); });
        ++walked;
        EXPECT_TRUE(effects.Any()) << what.toStdString() << ": " << name.toStdString()
                                   << " is enabled and does nothing";
        Restore();
    }

    int walked = 0;
    std::set<QString> skipped;

private:
    const int16_t xmlCautionCheck_ = XmlCautionCheck;
    const int16_t iconCheck_ = ViewSettings.IconCheck;
};

// The window menu arranges and closes the open windows: two are opened first.
void OpenTwoSheets()
{
    ProgramSheets::Current().Item(1)->ShowView(true, false);
    ProgramSheets::Current().Item(2)->ShowView(true, false);
    QApplication::processEvents();
}

TEST_F(CommandWalkTest, EveryEnabledCommandOfTheMainWindowOpensChangesOrTells)
{
    const std::map<QString, std::function<void()>> preparations = {
        {QStringLiteral("mnuCascade"), OpenTwoSheets},
        {QStringLiteral("mnuTileUd"), OpenTwoSheets},
        {QStringLiteral("mnuTileLr"), OpenTwoSheets},
        {QStringLiteral("mnuCloseAll"), OpenTwoSheets},
        // Unfolding needs a folded tree.
        {QStringLiteral("Toolbar2_10"), [] { Tree().ExpandAllNodes(false); }},
    };
    const auto walk = [&](const QString& where, QAction* action) {
        const auto preparation = preparations.find(NameOf(action));
        Walk(where, action, preparation == preparations.end() ? std::function<void()>() : preparation->second);
    };

    // The whole menu bar and both toolbars once, with the root selected.
    ASSERT_TRUE(Select({}));
    QList<QAction*> menuBar;
    for (const char* top : {"mnuGenba", "mnuData", "mnuSetting", "mnuWindow", "mnuHelp"})
        CollectActions(*Menus().Item(QString::fromLatin1(top))->menu(), menuBar);
    for (QAction* action : menuBar) {
        ASSERT_TRUE(Select({}));
        walk(QStringLiteral("menu bar"), action);
    }
    for (QToolBar* bar : {Menus().Toolbar1(), Menus().Toolbar2()}) {
        for (QAction* action : bar->actions()) {
            ASSERT_TRUE(Select({}));
            if (action->objectName().startsWith(QLatin1String("Toolbar")))
                walk(bar->objectName(), action);
        }
    }

    // At every node: the tree pop-up, the item commands and buttons that follow
    // the selection, and a double-click on a leaf.
    const QStringList itemCommands = {QStringLiteral("mnuDataSet"), QStringLiteral("mnuDataDelete"),
                                      QStringLiteral("mnuDataEdit"), QStringLiteral("mnuDataView"),
                                      QStringLiteral("mnuDataPrintWaterList")};
    for (const NodeId& node : EveryNode()) {
        const QString where = node.Describe();
        SCOPED_TRACE(where.toStdString());
        const auto select = [&] { ASSERT_TRUE(Select(node)); };
        select();
        if (HasFatalFailure())
            return;
        QList<QAction*> actions;
        CollectActions(*Menus().PopupTree(), actions);
        for (const QString& item : itemCommands)
            actions << Menus().Item(item);
        for (int button : {21, 22, 26})
            actions << Menus().Toolbar1Button(button);
        for (QAction* action : Menus().Toolbar2()->actions())
            if (action->objectName().startsWith(QLatin1String("Toolbar")))
                actions << action;
        for (QAction* action : actions) {
            select();
            walk(where, action);
        }
        if (node.kind >= 0 && !node.name.isEmpty()) {
            select();
            const Effects effects = Observe(
                [&] {
                    QTreeWidget* view = Tree().GenbaTreeView;
                    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                                       view->visualItemRect(view->currentItem()).center());
                },
                [] { return MainState(); });
            ++walked;
            EXPECT_TRUE(effects.Any()) << where.toStdString() << ": a double-click does nothing";
            Restore();
        }
    }
    EXPECT_GT(walked, 100);
    std::set<QString> expectedSkips;
    for (const auto& [name, reason] : DeliberateSkips())
        expectedSkips.insert(name);
    EXPECT_EQ(skipped, expectedSkips) << "a deliberate skip that is never met has no reason to stay";
}

// A plan view or a cross section opened from the tree while its outside
// program is not installed names the program that could not start.
TEST_F(CommandWalkTest, OpeningAPlanViewWithoutItsProgramSaysSo)
{
    const std::pair<NodeId, QString> rows[] = {
        {NodeId{KindPlane, QStringLiteral("平面図1")}, QStringLiteral("TervMapViewer を起動できませんでした。")},
        {NodeId{KindCross, QStringLiteral("A-A'断面")}, QStringLiteral("Crossvane を起動できませんでした。")},
    };
    for (const auto& [node, said] : rows) {
        SCOPED_TRACE(node.Describe().toStdString());
        ASSERT_TRUE(Select(node));
        EXPECT_FALSE(Menus().Item(QStringLiteral("mnuDataEdit"))->isEnabled());
        EXPECT_TRUE(Menus().Item(QStringLiteral("mnuDataView"))->isEnabled());
        messages.clear();
        QTest::keyClick(Tree().GenbaTreeView, Qt::Key_Return);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(said)) << messages[0].toStdString();
        EXPECT_TRUE(Frame().MdiArea().subWindowList().isEmpty());
    }
}

// The site information's "..." opens the zone picker, whose OK hands the
// clicked zone to the dialog; the site menu's zone and mark commands open
// theirs, and their OK sets the site's zone and marks the site changed.
TEST_F(CommandWalkTest, TheSitesZoneAndMarkCommandsOpenTheirDialogs)
{
    ASSERT_TRUE(Select({}));
    bool picked = false;
    OnNextModal<QDialog>([&](QDialog& form) {
        auto* button = Child<QPushButton>(form, QStringLiteral("cmdSelJpCoord"));
        EXPECT_TRUE(button->isEnabled());
        OnNextModal<SelectJpCoordForm>([&](SelectJpCoordForm& picker) {
            picked = true;
            picker.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        SaveShot(form, QStringLiteral("GenbaPropertyFormZoneTable"));
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    ASSERT_TRUE(Menus().Run(QStringLiteral("mnuGenbaInfo")));
    EXPECT_TRUE(picked);

    OpenGenba.Changed = false;
    QAction* zone = Menus().Item(QStringLiteral("mnuSelectJpCoordNo"));
    ASSERT_TRUE(zone->isEnabled());
    OnNextModal<SelectJpCoordForm>([](SelectJpCoordForm& picker) {
        auto* grid = picker.findChild<SpreadGrid*>(QStringLiteral("vaSpread1"));
        ASSERT_NE(grid, nullptr);
        GridTyping::ClickCell(*grid, 9, 1);
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    zone->trigger();
    EXPECT_EQ(OpenGenba.JpCoordNo, 9);
    EXPECT_TRUE(OpenGenba.Changed);

    OpenGenba.Changed = false;
    QAction* marks = Menus().Item(QStringLiteral("mnuEditPlaneMark"));
    ASSERT_TRUE(marks->isEnabled());
    bool shown = false;
    OnNextModal<PlaneMarkSetting>([&](PlaneMarkSetting& dialog) {
        shown = true;
        Press(dialog, QStringLiteral("OKButton"));
    });
    marks->trigger();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(OpenGenba.Changed) << "OK marks the site changed";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

// The sheet window: every enabled toolbar button, key and graph-menu command.
class SheetCommandWalkTest : public CommandWalkTest {
protected:
    void SetUp() override
    {
        CommandWalkTest::SetUp();
        if (HasFatalFailure())
            return;
        sheet = ProgramSheets::Current().Item(1);
        ASSERT_NE(sheet, nullptr);
        ShowSheet();
    }

    void ShowSheet()
    {
        ASSERT_TRUE(sheet->ShowView(true, true));
        form = dynamic_cast<PaperForm*>(sheet->PaperView());
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QApplication::processEvents();
    }

    QStringList SheetState() const
    {
        QStringList state;
        state << QStringLiteral("zoom %1 at %2,%3").arg(form->Zoom()).arg(form->PosLeft()).arg(form->PosTop());
        state << QStringLiteral("lists %1 %2 %3 %4")
                     .arg(sheet->LstText.count())
                     .arg(sheet->LstQuote.count())
                     .arg(sheet->LstDimension.count())
                     .arg(sheet->lstbar.count());
        state << QStringLiteral("changed %1").arg(sheet->IsChanged);
        state << QStringLiteral("captions %1").arg(int(form->Toolbar().toolButtonStyle()));
        if (modeCounts)
            state << QStringLiteral("command %1").arg(form->CommandID());
        if (redrawCounts)
            state << QStringLiteral("drawn %1").arg(form->RedrawCount());
        return state;
    }

    void WalkSheet(const QString& name, const std::function<void()>& command)
    {
        const Effects effects = Observe(command, [this] { return SheetState(); });
        ++walked;
        EXPECT_TRUE(effects.Any()) << name.toStdString() << " is enabled and does nothing";
        if (!sheet->PBLnPaperVisibleState())
            ShowSheet();
        form->ResetCommand();
    }

    QPoint PictureCentre() const { return form->Picture().rect().center(); }

    CDrawInfo* sheet = nullptr;
    PaperForm* form = nullptr;
    // A refresh only draws the sheet again: for it the drawing is the effect.
    bool redrawCounts = false;
    // Escape only ends an add mode. An add mode itself must add something or
    // open its dialog: collecting clicks is no effect.
    bool modeCounts = false;
};

TEST_F(SheetCommandWalkTest, EveryEnabledCommandOfTheSheetWindowOpensChangesOrTells)
{
    // Whole-view commands need a view that is not whole yet.
    const auto zoomIn = [this] { form->ToolbarAction(QStringLiteral("GR_ZOOMIN"))->trigger(); };
    const std::map<QString, std::function<void()>> preparations = {
        {QStringLiteral("GR_ZOOMZEN"), zoomIn},
        {QStringLiteral("Ctrl+A"), zoomIn},
        {QStringLiteral("mnuGraphAllView"), zoomIn},
        // Escape ends an add mode.
        {QStringLiteral("Escape"), [this] { form->ToolbarAction(QStringLiteral("GR_TEXT"))->trigger(); }},
    };
    const auto prepare = [&](const QString& name) {
        if (const auto found = preparations.find(name); found != preparations.end())
            found->second();
        redrawCounts = name == QLatin1String("GR_VIEWUPDATE") || name == QLatin1String("F5");
        modeCounts = name == QLatin1String("Escape");
    };

    // An add mode collects its clicks in the picture (three at most, for a
    // dimension line) and then places what it adds.
    const auto runAndPlace = [this](QAction* action) {
        action->trigger();
        for (int click = 0; click < 3 && form->CommandID() != -1; ++click)
            QTest::mouseClick(&form->Picture(), Qt::LeftButton, {}, PictureCentre() + QPoint(30, 20) * click);
    };
    for (QAction* action : form->Toolbar().actions()) {
        const QString name = action->objectName();
        if (name.isEmpty() || !action->isEnabled())
            continue;
        prepare(name);
        WalkSheet(name, [&] { runAndPlace(action); });
    }
    WalkSheet(QStringLiteral("大きいアイコン"), [this] { QTest::mouseClick(&form->DspTitle(), Qt::LeftButton); });

    const std::pair<const char*, QKeyCombination> keys[] = {
        {"Ctrl+R", Qt::ControlModifier | Qt::Key_R}, {"Ctrl+A", Qt::ControlModifier | Qt::Key_A},
        {"Ctrl+P", Qt::ControlModifier | Qt::Key_P}, {"F5", QKeyCombination(Qt::Key_F5)},
        {"Escape", QKeyCombination(Qt::Key_Escape)},
    };
    for (const auto& [name, key] : keys) {
        prepare(QString::fromLatin1(name));
        WalkSheet(QString::fromLatin1(name), [&] {
            QTest::keyClick(&form->Picture(), key.key(), key.keyboardModifiers());
        });
    }
    redrawCounts = false;
    modeCounts = false;

    // The graph menu pops up over the picture; each of its enabled commands runs.
    WalkSheet(QStringLiteral("right click"), [this] {
        QTest::mouseClick(&form->Picture(), Qt::RightButton, {}, PictureCentre());
        EXPECT_TRUE(Menus().GraphMenu()->isVisible());
    });
    QList<QAction*> graphMenu;
    CollectActions(*Menus().GraphMenu(), graphMenu);
    for (QAction* action : graphMenu) {
        if (!action->isVisible() || !action->isEnabled())
            continue;
        prepare(action->objectName());
        WalkSheet(action->objectName(), [&] { runAndPlace(action); });
    }
    EXPECT_GT(walked, 12);
}

// Every button of the sheet window works.
TEST_F(SheetCommandWalkTest, EveryButtonOfTheSheetWindowIsOn)
{
    for (const char* key : {"GR_PROPERTY", "GR_TEXT", "GR_TEXT3", "GR_SETTEXT", "GR_QUOTE", "GR_SETQUOTE",
                            "GR_DIMENSIONH", "GR_DIMENSIONV", "GR_DIMENSION", "GR_SETDIMENSION", "GR_BAR",
                            "GR_SETBAR", "GR_COPY", "GR_DXFSAVE", "GR_PRINT"})
        EXPECT_TRUE(form->ToolbarAction(QString::fromLatin1(key))->isEnabled()) << key;
    SaveShot(form->Toolbar(), QStringLiteral("SheetToolbarWaitingCommands"));

    // The add modes the graph menu starts collect their clicks.
    sheet->AddQuote();
    EXPECT_EQ(form->CommandID(), 15);
    sheet->AddBar();
    EXPECT_EQ(form->CommandID(), 24);
}

} // namespace
