/*
 * Runs the whole program inside a test process and checks the main window from opening a site to
 * closing it. A fixture points the program at a temporary data folder, writes sites there through
 * the program's own save, starts it with MainModule::Main and clicks through the selection window.
 * The tests then drive menus, tree and child windows and compare the widgets with process-wide
 * state such as OpenGenba and ProgramSettings. Because that state outlives a test, SetUp and
 * TearDown reset it. Windows are deleted by deferred events, so a test flushes those after a
 * closing command and before it looks at the result.
 */
#include "app/mainframe/MainFrame.h"

#include "app/dialogs/frmAbout.h"
#include "MenuStates.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "app/mainframe/MainMenus.h"
#include "app/mainframe/PicExplorer.h"
#include "app/startup/MainModule.h"
#include "app/startup/ProgramComposition.h"
#include "common/ProgramSettings.h"
#include "common/ResourceFolder.h"
#include "common/forms/DocumentHost.h"
#include "document/CDrawInfo.h"
#include "document/CFigure.h"
#include "document/ColDrawInfo.h"
#include "document/ISheetWindow.h"
#include "document/ProgramSheets.h"
#include "drawing/StyleImageLists.h"
#include "files/CPlaneMarkCol.h"
#include "files/FileModule.h"
#include "files/GenbaModule.h"
#include "files/KindRegistry.h"
#include "files/LoadOnDemand.h"
#include "files/SiteFileState.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/SystemModule.h"
#include "files/WorkFolder.h"
#include "instruments/weather/WetModule.h"
#include "platform/Cp932.h"
#include "site/EditFormSlots.h"
#include "site/GenbaList.h"
#include "site/GenbaSelectForm.h"
#include "site/MainFrameHooks.h"
#include "site/OpenSite.h"
#include "site/ProgramRunState.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <map>

#include <gtest/gtest.h>

namespace {

// Default name for the folder helpers and MakeSite. It is also the base name of the site file, so
// the tests find that file as <name>/<name>.gen.
const QString FrameSite = QStringLiteral("北斜面");
const QString FrameTitle = QStringLiteral("Tervix Version7");

// A twip is 1/1440 inch, so the pixel count depends on the screen's dpi. At 96 dpi one pixel is 15
// twips: 1500 twips give 100 pixels and 7500 give 500.
int TwipsInPixels(int32_t twips, double dpi)
{
    return qRound(twips * dpi / 1440.0);
}


} // namespace

// The program started through MainModule::Main on a temporary data folder,
// with a site written by the program's own save in its site-list folder and
// message boxes recorded and answered in turn.
class MainFrameTest : public ::testing::Test {
protected:
    // The globals are reset and both folders set before Compose and CreateProgramFolders run, so
    // the folders are made under the temporary path. A failed ASSERT here makes GoogleTest skip
    // the test body, but TearDown still runs.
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
    }

    // Ends whatever the test left running, then puts the globals back. The order matters: windows
    // go first, while the site and the folders they refer to are still set.
    void TearDown() override
    {
        // A site left changed may raise the save question on the way out. Replies left over from
        // the test are dropped and the answer is No, so nothing is saved during clean-up.
        messages.answers.clear();
        messages.answer = QMessageBox::No;
        MainModule::EndProgram();
        // A frame still there after EndProgram is deleted directly, even if it refuses to close.
        // Deleting a QObject also discards events posted to it, so the flush below cannot delete
        // it twice.
        if (MainFrame* frame = MainFrame::Current()) {
            frame->close();
            delete frame;
        }
        // Qt carries out deleteLater when control returns to an event loop, and a test body has
        // none of its own. Sending the DeferredDelete events by hand makes the deletions happen
        // here, before the state below is cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        GenbaModule::InitGenba();
        SystemModule::SetDataRoot({});
        ResourceFolder::SetPath({});
        FileModule::GenbaListFolder.clear();
        FileModule::WorkFolderPath.clear();
        MainModule::AutoSaveOpenFlg = false;
        MainModule::NewGenbaFlg = false;
        ProgramSettings = ProgramSettingsRecord{};
        OpenGenba = GenbaRecord{};
    }

    QString Data(const QString& relative) const { return temp.filePath(QStringLiteral("data/") + relative); }
    QString SiteList() const { return SystemModule::DefaultSiteListFolder(); }
    QString SiteFolder(const QString& name = FrameSite) const { return SiteList() + QLatin1Char('/') + name; }
    // The auto-save folder has one subfolder per site name. Whether it exists, or still holds the
    // .gen file, is how the tests tell if auto-saved data was kept or dropped.
    QString WorkFolder(const QString& name = FrameSite) const
    {
        return SystemModule::AutoSaveFolder() + QLatin1Char('/') + name;
    }

    // Writes a site with items of several kinds through the program's own save.
    void MakeSite(const std::map<int, QStringList>& items, const QStringList& sheets = {}, int16_t treeWidth = 0,
                  const QString& name = FrameSite)
    {
        // The steps follow the life of a real site: an empty folder, a load that finds no data in
        // it, new items, then a save. An ASSERT that fails in this helper leaves only the helper;
        // the calling test carries on.
        FileModule::GenbaListFolder = SiteList();
        ASSERT_TRUE(QDir().mkpath(SiteFolder(name)));
        GenbaModule::InitGenba();
        OpenGenba.Name = name;
        OpenGenba.TreeWidth = treeWidth;
        FileModule::OpenedFromWorkFolder = false;
        ASSERT_TRUE(FileModule::LoadGenbaData(name));
        for (const auto& [kind, names] : items) {
            // The registry supplies the creating and marking functions for a kind number, so a
            // test can ask for a kind without code of its own here. An unknown number stops the
            // helper with that number in the message.
            const KindDescriptor* descriptor = KindRegistry::Find(kind);
            ASSERT_NE(descriptor, nullptr) << kind;
            for (const QString& name : names)
                descriptor->SetUnsaved(descriptor->New(name), true);
        }
        for (const QString& caption : sheets) {
            CDrawInfo* sheet = ProgramSheets::Current().Add(std::make_shared<CDrawInfo>());
            sheet->Caption = caption;
        }
        // Takes the graph names from the sheets, so it has to follow the loop that adds them and
        // come before the save.
        GenbaModule::SetGraphNameList();
        // Both the parts and the site itself are marked changed, so that the save has everything
        // to write.
        FileModule::MarkAllChanged();
        OpenGenba.Changed = true;
        ASSERT_TRUE(FileModule::SaveGenbaData().ok);
        // Removes the work folder of this preparation while the site is still open. If it stayed,
        // the next start would take it for the remains of a run that did not end normally and ask
        // about it.
        FileModule::RemoveWorkFolder();
        GenbaModule::InitGenba();
        FileModule::WorkFolderPath.clear();
        // Boxes shown during preparation are forgotten, so a test's count starts with the
        // program's start.
        messages.boxes.clear();
    }

    // Eight items in five kinds and one graph sheet. In the tree that makes 1 root, 6 folders and
    // 9 leaves, the 16 nodes several tests expect. Three water levels give a first leaf that can
    // move down but not up.
    void MakeSmallSite()
    {
        MakeSite({{KindWater, {QStringLiteral("W-1"), QStringLiteral("W-2"), QStringLiteral("W-3")}},
                  {KindInclino, {QStringLiteral("B-1"), QStringLiteral("B-2")}},
                  {KindTilt, {QStringLiteral("T-1")}},
                  {KindRain, {QStringLiteral("雨量計")}},
                  {KindFlowMeter, {QStringLiteral("F-1")}}},
                 {QStringLiteral("経時変化図")});
    }

    // The work folder a run that did not end normally left: a copy of the site.
    void LeaveWorkFolderBehind()
    {
        // Needs a site already written by MakeSite, whose files it copies. Called before Main it
        // makes the start ask about recovery; called from BeforeOpen it is noticed when the site
        // opens.
        ASSERT_TRUE(QDir().mkpath(WorkFolder()));
        ASSERT_TRUE(FileModule::CopyFolderFiles(SiteFolder(), WorkFolder()));
    }

    // Starts the program, wraps its end in a counter and opens the site from
    // the site selection window as the user does.
    MainFrame* StartAndOpen()
    {
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a pointer. Callers therefore check the result for null themselves.
        EXPECT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
        CountEnds();
        BeforeOpen();
        GenbaSelectForm& select = MainModule::SelectForm();
        EXPECT_TRUE(select.isVisible());
        auto* open = select.findChild<QAbstractButton*>(QStringLiteral("ComOpen"));
        // A click on a disabled button does nothing. Failing here names the cause, instead of
        // leaving the caller with an unexplained null frame.
        if (!open || !open->isEnabled()) {
            ADD_FAILURE() << "no site to open";
            return nullptr;
        }
        // The click is handled before mouseClick returns, so the opening has finished or been
        // refused by the next line. Current() is null after a refusal.
        QTest::mouseClick(open, Qt::LeftButton);
        return MainFrame::Current();
    }

    // Puts a counter around the end hook and still calls the hook it found. It must run after
    // Main, and once per start: a second call in the same run would wrap the first wrapper and
    // count each end twice.
    void CountEnds()
    {
        const auto end = MainFrameHooks::EndProgram;
        MainFrameHooks::EndProgram = [this, end] {
            ++ended;
            end();
        };
    }

    // Runs after the start has read the settings, before the site opens.
    std::function<void()> BeforeOpen = [] {};

    // Searches the application's top-level widgets instead of asking SelectForm(), so a hidden
    // form and a deleted one both give false.
    static bool SelectionShown()
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<GenbaSelectForm*>(window) && window->isVisible())
                return true;
        return false;
    }

    // The folder is removed when the fixture object is destroyed, which GoogleTest does after
    // TearDown. Each test gets a new fixture and so an empty data folder.
    QTemporaryDir temp;
    // Tests put the replies to particular boxes, in order, into answers and the reply for the
    // remaining ones into answer. The boxes shown are collected in boxes, oldest first.
    RecordedMessageBoxes messages;
    // Counts runs of the end hook since the fixture was made or the test last set it to 0. Going
    // back to the selection window must leave it unchanged.
    int ended = 0;
};

// No placement is set beforehand, so this covers the first opening: a centred window whose
// position is written to the settings straight away, not just at closing.
TEST_F(MainFrameTest, OpeningASiteShowsItsTreeAndTheFirstOpeningCentresAndStoresThePlacement)
{
    MakeSmallSite();
    // A QPointer becomes null when its object is deleted. That lets the end of the test check the
    // deletion, where a plain pointer would dangle.
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->flgLoad);
    EXPECT_FALSE(SelectionShown());
    EXPECT_TRUE(messages.boxes.empty()) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(frame->windowTitle(), FrameTitle + QStringLiteral(" - ") + FrameSite);
    EXPECT_EQ(frame->objectName(), QStringLiteral("MainFrame"));
    EXPECT_EQ(frame->NewItemKind, -1);
    EXPECT_EQ(frame->MinuteCount, 0);
    EXPECT_EQ(frame->DrawCol, &ProgramSheets::Current());
    EXPECT_EQ(frame->DrawCol->count(), 1);
    EXPECT_TRUE(frame->Timer1().isActive());
    // QTimer counts milliseconds, so this is one tick a minute, which fits a MinuteCount that
    // starts at 0.
    EXPECT_EQ(frame->Timer1().interval(), 60000);
    EXPECT_FALSE(OpenGenba.Changed);

    // The tree: the root, five kind folders with their leaves and the sheet's.
    PicExplorer& tree = frame->Tree();
    EXPECT_TRUE(tree.isVisible());
    // One root, six folders and nine leaves, 16 in all. The sixth folder is the one for the graph
    // sheet.
    EXPECT_EQ(tree.NodeCount(), 1 + 6 + 9);
    EXPECT_EQ(tree.Node(1)->text(0), FrameSite);
    EXPECT_EQ(tree.GenbaTreeView->currentItem(), tree.Node(1));
    EXPECT_EQ(tree.width(), TwipsInPixels(MainFrame::DefaultTreeWidthTwips, frame->logicalDpiX()));

    // The strip right of Toolbar1: the auto-save label, no test controls without "Debug".
    auto* strip = frame->findChild<QWidget*>(QStringLiteral("PictureInfoBox"));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"))->text(), QStringLiteral("自動保存設定 10分"));
    EXPECT_TRUE(frame->findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"))->isVisible());
    EXPECT_FALSE(frame->findChild<QLabel*>(QStringLiteral("lblDrawCash"))->isVisible());
    EXPECT_FALSE(frame->findChild<QCheckBox*>(QStringLiteral("chkUseCache"))->isVisible());
    EXPECT_FALSE(frame->findChild<QPushButton*>(QStringLiteral("ComAutoSave"))->isVisible());

    // Centred on the screen, normal, and stored at once.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The outer frame with its title bar is what is centred. QRect::center() works in whole pixels
    // and rounds for even sizes, hence the tolerance of one pixel.
    EXPECT_LE(std::abs(frame->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame->frameGeometry().center().y() - screen.center().y()), 1);
    EXPECT_EQ(ProgramSettings.MainWindowState, 0);
    // The stored values are twips of the inner geometry, not of the outer frame used for centring.
    // At 96 dpi an x of 100 pixels is stored as 100 * 1440 / 96 = 1500.
    EXPECT_EQ(ProgramSettings.MainLeft, qRound(frame->geometry().x() * 1440.0 / frame->logicalDpiX()));
    EXPECT_EQ(ProgramSettings.MainWidth, qRound(frame->geometry().width() * 1440.0 / frame->logicalDpiX()));

    // Node numbers start at 1. Leaves have no children and pass by the first half of the
    // condition; every folder has to be expanded.
    for (int i = 1; i <= tree.NodeCount(); ++i)
        EXPECT_TRUE(tree.Node(i)->childCount() == 0 || tree.Node(i)->isExpanded()) << i;
    // Runs the event loop briefly so that pending layout and painting are done before the picture
    // is taken. The picture is for looking at; the test does not check that it was written.
    QTest::qWait(20);
    frame->grab().save(QDir::currentPath() + QStringLiteral("/MainFrame.png"));

    // The end command ends the program once, with the settings written back.
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaEnd")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(MainFrame::Current(), nullptr);
    // Exactly one: the command and the closing of the window it causes must not both end the
    // program.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ProgramSettings.EndState, EndStateNormal.toString());
    EXPECT_FALSE(SelectionShown());
    EXPECT_FALSE(QFileInfo::exists(WorkFolder()));
    EXPECT_TRUE(OpenGenba.Name.isEmpty());
}

// The counterpart of ending the program: the frame goes and the site is released, but the run
// continues and the selection window returns.
TEST_F(MainFrameTest, BackReturnsToTheSelectionWindowAndReleasesTheSite)
{
    MakeSmallSite();
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    // Makes sure the work folder exists while the site is open. Without this the later check that
    // it is gone could pass without anything having been removed.
    ASSERT_TRUE(QFileInfo(WorkFolder()).isDir());
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaBack")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    EXPECT_TRUE(SelectionShown());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(QFileInfo::exists(WorkFolder()));
    EXPECT_TRUE(OpenGenba.Name.isEmpty());
    EXPECT_EQ(ProgramSheets::Current().count(), 0);

    // The site opens again from there.
    auto* open = MainModule::SelectForm().findChild<QAbstractButton*>(QStringLiteral("ComOpen"));
    // The program is not started again here. The second opening uses the same run and the same
    // selection form.
    QTest::mouseClick(open, Qt::LeftButton);
    ASSERT_NE(MainFrame::Current(), nullptr);
    EXPECT_EQ(MainFrame::Current()->windowTitle(), FrameTitle + QStringLiteral(" - ") + FrameSite);
}

// The menus and toolbars are the run's: a site opened after another finds
// every item, button and check mark as the first open of that site had them,
// whatever the window before did to them, the states of its own site, and
// commands that reach its own window.
TEST_F(MainFrameTest, ASiteOpenedAfterAnotherHasItsOwnMenuStatesAndCommands)
{
    const QString otherSite = QStringLiteral("南斜面");
    // The other site has a single inclinometer and no water levels or sheets, so its menu states
    // have to differ from those of the small site.
    MakeSite({{KindInclino, {QStringLiteral("B-9")}}}, {}, 0, otherSite);
    MakeSmallSite();
    // Two sites are listed now. The last opened name decides which one ComOpen opens, so it is set
    // before the selection window is used.
    BeforeOpen = [] { MainModule::LastGenbaName = FrameSite; };
    QPointer<MainFrame> first = StartAndOpen();
    ASSERT_TRUE(first);
    MainMenus& menus = first->Menus();
    // A snapshot of the menu states as a list of strings, compared entry by entry at the end of
    // the test.
    const QStringList opened = MenuStates(menus);
    EXPECT_TRUE(menus.IsOn(QStringLiteral("mnuDataPrintWaterList")));

    // The first window hides its tree, selects a sheet and a water level, and
    // has a graph sheet active.
    ASSERT_TRUE(menus.Run(QStringLiteral("mnuGenbaExplorer")));
    EXPECT_FALSE(menus.Item(QStringLiteral("mnuGenbaExplorer"))->isChecked());
    first->Tree().SetTreeActiveNodes(KindGraph, QStringLiteral("経時変化図"));
    first->Tree().SetTreeActiveNodes(KindWater, QStringLiteral("W-2"));
    menus.EnableGraphMenu(true);
    // Proves that the steps above really disturbed the menus. If they had not, the comparison
    // after reopening would prove nothing.
    ASSERT_NE(MenuStates(menus), opened);
    ASSERT_TRUE(menus.Run(QStringLiteral("mnuGenbaBack")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());

    // The other site, without water levels.
    const auto openListed = [this](const QString& name) {
        // The name has to be set before Update(), which refreshes the selection window from it;
        // the click then opens that site. Main is not called again, so the menus of the first
        // opening stay in use.
        MainModule::LastGenbaName = name;
        MainModule::SelectForm().Update();
        QTest::mouseClick(MainModule::SelectForm().findChild<QAbstractButton*>(QStringLiteral("ComOpen")),
                          Qt::LeftButton);
        return QPointer<MainFrame>(MainFrame::Current());
    };
    QPointer<MainFrame> second = openListed(otherSite);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->windowTitle(), FrameTitle + QStringLiteral(" - ") + otherSite);
    // The same menu object serves both windows. The toolbar must therefore have moved into the
    // second window, which the next check confirms.
    EXPECT_EQ(&second->Menus(), &menus);
    EXPECT_TRUE(second->isAncestorOf(menus.Toolbar1()));
    EXPECT_TRUE(menus.Toolbar1()->isVisible());
    EXPECT_TRUE(second->menuBar()->isVisible());
    // This command was on for the first site. It is off here because this site has no water levels
    // to print.
    EXPECT_FALSE(menus.IsOn(QStringLiteral("mnuDataPrintWaterList")));
    EXPECT_FALSE(menus.GraphMenu()->isEnabled());
    EXPECT_TRUE(menus.Item(QStringLiteral("mnuGenbaExplorer"))->isChecked());

    // A click on the item and on its button reaches this window's tree pane.
    EXPECT_TRUE(second->Tree().isVisible());
    // The menu item hides the pane, then the toolbar button for the same command shows it again.
    // Had either still been tied to the deleted first window, this pane would not change.
    menus.Item(QStringLiteral("mnuGenbaExplorer"))->trigger();
    EXPECT_FALSE(second->Tree().isVisible());
    EXPECT_FALSE(menus.Item(QStringLiteral("mnuGenbaExplorer"))->isChecked());
    menus.Toolbar1Button(6)->trigger();
    EXPECT_TRUE(second->Tree().isVisible());
    ASSERT_TRUE(menus.Run(QStringLiteral("mnuGenbaBack")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(second.isNull());

    // The first site again: every state as at its first open.
    QPointer<MainFrame> again = openListed(FrameSite);
    ASSERT_TRUE(again);
    const QStringList reopened = MenuStates(again->Menus());
    // Equal lengths are required before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(reopened.size(), opened.size());
    for (qsizetype i = 0; i < opened.size(); ++i)
        EXPECT_EQ(reopened[i].toStdString(), opened[i].toStdString());
}

// A plan-view mark line that cannot be read costs only that mark: the site is
// listed and opens, and the user is told which site and which line.
TEST_F(MainFrameTest, ABadPlaneMarkLineIsPassedOverWithAMessageAndTheSiteOpens)
{
    MakeSmallSite();
    // The damage is done in the saved file itself. The text is decoded from and encoded back to
    // code page 932, so the lines that are not touched keep their content.
    QFile site(SiteFolder() + QLatin1Char('/') + FrameSite + QStringLiteral(".gen"));
    ASSERT_TRUE(site.open(QIODevice::ReadWrite));
    QStringList lines = Cp932::DecodeLines(site.readAll());
    const qsizetype block = lines.indexOf(QStringLiteral("[平面図マーク]"));
    // indexOf gives -1 when the heading is absent. The test stops here then, before it changes
    // lines that belong to something else.
    ASSERT_GE(block, 0);
    // Mark n stands on line block + 1 + n. This line, block + 3, is Item(2) below, and the next
    // one, block + 6, is Item(5).
    lines[block + 2 + 1] = QStringLiteral("XYZ,4");        // the inclinometer mark: no colour
    lines[block + 2 + 4] = QStringLiteral("32BE32,99999"); // the tiltmeter mark: a shape beyond 16 bits
    // The old content is cut off before writing. Otherwise a new text shorter than the old one
    // would leave the old tail at the end of the file.
    ASSERT_TRUE(site.resize(0));
    ASSERT_TRUE(site.seek(0));
    site.write(Cp932::EncodeLines(lines));
    site.close();

    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->flgLoad);
    EXPECT_EQ(OpenGenba.Name, FrameSite);
    // Two bad lines make one box. Both lines and the site name are looked for in that single text.
    ASSERT_EQ(messages.boxes.size(), 1u) << messages.Texts().join('|').toStdString();
    const QString text = messages.boxes[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("「") + FrameSite + QStringLiteral("」"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("XYZ,4"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("32BE32,99999"))) << text.toStdString();
    EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
    // Those two marks keep their defaults; the others are read.
    const CPlaneMarkCol& marks = ProgramPlaneMarks::Current();
    EXPECT_EQ(marks.Item(2)->SaveStr(), QStringLiteral("32BE32,4"));
    EXPECT_EQ(marks.Item(5)->SaveStr(), QStringLiteral("32BE32,1"));
    EXPECT_EQ(marks.SkippedLines().size(), 2u);
}

// For each way the window can stand at closing, the state is stored next to the normal placement.
// A maximised window must not leave its full-screen size in the settings.
TEST_F(MainFrameTest, ClosingStoresTheStateAndTheNormalPlacement)
{
    struct Case {
        const char* label;
        Qt::WindowState state;
        // The expected MainWindowState: 0 for normal and 2 for maximised. A minimised window is
        // stored as 0, so the next opening does not start minimised.
        int16_t stored;
    };
    const Case cases[] = {
        {"normal", Qt::WindowNoState, 0},
        {"maximised", Qt::WindowMaximized, 2},
        {"minimised", Qt::WindowMinimized, 0},
    };
    MakeSmallSite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BeforeOpen = [] {
            ProgramSettings.MainWindowState = 0;
            ProgramSettings.MainLeft = 1500;
            ProgramSettings.MainTop = 1200;
            ProgramSettings.MainWidth = 7500;
            ProgramSettings.MainHeight = 6000;
        };
        QPointer<MainFrame> frame = StartAndOpen();
        ASSERT_TRUE(frame);
        const double dpi = frame->logicalDpiX();
        // At 96 dpi this is a rectangle at 100, 80 with a size of 500 by 400 pixels.
        EXPECT_EQ(frame->geometry(), QRect(TwipsInPixels(1500, dpi), TwipsInPixels(1200, dpi), TwipsInPixels(7500, dpi), TwipsInPixels(6000, dpi)));
        frame->setWindowState(c.state);
        QTest::qWait(20);
        ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaBack")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ProgramSettings.MainWindowState, c.stored);
        // The values come back exactly because each is a whole number of pixels at 96 dpi: 15
        // twips a pixel divide 1500, 1200, 7500 and 6000 without remainder. Other numbers could
        // come back slightly rounded.
        EXPECT_EQ(ProgramSettings.MainLeft, 1500);
        EXPECT_EQ(ProgramSettings.MainTop, 1200);
        EXPECT_EQ(ProgramSettings.MainWidth, 7500);
        EXPECT_EQ(ProgramSettings.MainHeight, 6000);
        // Ends this run, since the next case calls Main again through StartAndOpen.
        MainModule::EndProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The next opening restores the normal placement first, then maximises.
    BeforeOpen = [] {
        ProgramSettings.MainWindowState = 2;
        ProgramSettings.MainLeft = 1500;
        ProgramSettings.MainTop = 1200;
        ProgramSettings.MainWidth = 7500;
        ProgramSettings.MainHeight = 6000;
    };
    MainFrame* frame = StartAndOpen();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    const double dpi = frame->logicalDpiX();
    EXPECT_EQ(frame->normalGeometry(),
              QRect(TwipsInPixels(1500, dpi), TwipsInPixels(1200, dpi), TwipsInPixels(7500, dpi), TwipsInPixels(6000, dpi)));
}

// At 96 dpi the stored corner lies at x = 40000 and y = -6000 pixels, outside any ordinary screen.
// The window has to be moved but keep its width.
TEST_F(MainFrameTest, AStoredPlacementOffEveryScreenIsBroughtOntoOne)
{
    MakeSmallSite();
    BeforeOpen = [] {
        ProgramSettings.MainWindowState = 0;
        ProgramSettings.MainLeft = 600000;
        ProgramSettings.MainTop = -90000;
        ProgramSettings.MainWidth = 7500;
        ProgramSettings.MainHeight = 6000;
    };
    MainFrame* frame = StartAndOpen();
    ASSERT_NE(frame, nullptr);
    // The available geometry leaves out task bars and docks, so this asks for more than lying on
    // the screen somewhere.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame->geometry())) << frame->geometry().x() << "," << frame->geometry().y();
    EXPECT_EQ(frame->width(), TwipsInPixels(7500, frame->logicalDpiX()));
}

TEST_F(MainFrameTest, TheTreePaneTakesTheSitesWidthOrItsDefault)
{
    MakeSmallSite();
    // Started once for all widths. The loop opens and closes the frame through the hooks, without
    // the selection window.
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    for (int16_t stored : {int16_t(0), int16_t(-32768), int16_t(-5), int16_t(4500)}) {
        SCOPED_TRACE(stored);
        // The list is read afresh in every round, and its one entry becomes the open site. The
        // width is overwritten after the copy, as the copy would replace it.
        GenbaModule::GetGenbaList(FileModule::AddTrailingBackslash(FileModule::GenbaListFolder), GenbaModule::GenbaList);
        ASSERT_EQ(GenbaModule::GenbaList.size(), 1u);
        GenbaModule::CopyGenbaRecord(OpenGenba, GenbaModule::GenbaList[0]);
        OpenGenba.TreeWidth = stored;
        ASSERT_TRUE(MainFrameHooks::ShowMainFrame());
        MainFrame* frame = MainFrame::Current();
        // Zero and both negative values mean that no width is stored and give the default. 4500 is
        // used as it is, 300 pixels at 96 dpi.
        const int32_t expected = stored > 0 ? stored : MainFrame::DefaultTreeWidthTwips;
        EXPECT_EQ(frame->Tree().width(), TwipsInPixels(expected, frame->logicalDpiX()));
        // The site file keeps the pane's width.
        EXPECT_NEAR(GenbaModule::CurrentTreePaneWidth(), expected, 15);
        MainFrameHooks::CloseMainFrameBack();
        // The closed frame has to be gone before the next round, so that Current() then gives the
        // new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainFrameTest, RecoveryOpensTheWorkFolderAsAChangedSiteAndClosingWithoutSavingDeletesIt)
{
    MakeSmallSite();
    LeaveWorkFolderBehind();
    // Yes accepts the recovery offered at the start; Ok dismisses the notice that the data was
    // read from the auto-save folder.
    messages.answers = {QMessageBox::Yes, QMessageBox::Ok};
    QPointer<MainFrame> frame;
    {
        // With a recovery accepted, Main opens the main window itself. The selection window is not
        // used, so the frame is fetched directly afterwards.
        ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
        frame = MainFrame::Current();
    }
    ASSERT_TRUE(frame);
    // StartAndOpen, which would do this, is not used in this test.
    CountEnds();
    ASSERT_EQ(messages.boxes.size(), 2u) << messages.Texts().join('|').toStdString();
    EXPECT_EQ(messages.boxes[1].text, QStringLiteral("現場 「北斜面」 を自動保存用フォルダから読み込みました。\r\n\r\n"
                                                     "この内容でよければ 「現場の上書き保存」 でデータを保存してください。\r\n"
                                                     "保存しなかった場合は、自動保存データは削除されます。\r\n"));
    EXPECT_EQ(messages.boxes[1].icon, MessageBoxes::Icon::Information);
    EXPECT_EQ(messages.boxes[1].title, FrameTitle);
    EXPECT_TRUE(MainModule::AutoSaveOpenFlg);
    // Nothing has been edited, yet the site counts as changed, because its content has not been
    // saved to the site folder. This is what raises the save question below.
    EXPECT_TRUE(OpenGenba.Changed);
    EXPECT_EQ(frame->Tree().NodeCount(), 16);

    // Closing asks to save; No drops the auto-saved data as the message said.
    messages.answers = {QMessageBox::No};
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaBack")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
    // The boxes were not cleared in between: two came from the start and the third is the save
    // question.
    ASSERT_EQ(messages.boxes.size(), 3u);
    EXPECT_EQ(messages.boxes[2].text, QStringLiteral("北斜面は変更されています。保存しますか？"));
    EXPECT_FALSE(QFileInfo::exists(WorkFolder()));
    EXPECT_TRUE(SelectionShown());
    EXPECT_EQ(ended, 0);
}

TEST_F(MainFrameTest, AFailedRecoveryKeepsTheWorkFolderAndReturnsToTheSelection)
{
    MakeSmallSite();
    LeaveWorkFolderBehind();
    {
        // The inner block closes the file, and so writes it out, before the program starts and
        // reads it. WriteOnly empties the copied file first, so the damaged text is all it holds.
        QFile notes(WorkFolder() + QStringLiteral("/Rireki.rec"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("damaged notes");
    }
    // Yes goes to the recovery question. Whatever the failure then reports is dismissed with Ok.
    messages.answers = {QMessageBox::Yes};
    messages.answer = QMessageBox::Ok;
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(MainFrame::Current(), nullptr);
    EXPECT_TRUE(SelectionShown());
    // No save question for a site that was never read whole.
    for (const QString& text : messages.Texts())
        EXPECT_FALSE(text.contains(QStringLiteral("保存しますか"))) << text.toStdString();
    // The work folder may be the sole copy of unsaved work, so a failed recovery must leave it as
    // it was. The damaged file is compared byte for byte, and the site file must still be there.
    QFile kept(WorkFolder() + QStringLiteral("/Rireki.rec"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "damaged notes");
    EXPECT_TRUE(QFileInfo::exists(WorkFolder() + QLatin1Char('/') + FrameSite + QStringLiteral(".gen")));
}

TEST_F(MainFrameTest, ARecoveredNameThatIsNoListedSiteIsToldAndTheSelectionShows)
{
    MakeSmallSite();
    ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
    const QString stray = QStringLiteral("旧現場");
    // This name gets a folder in the site list but no .gen file, so it does not count as a listed
    // site. Its work folder does hold data.
    ASSERT_TRUE(QDir().mkpath(SiteFolder(stray)));
    ASSERT_TRUE(QDir().mkpath(WorkFolder(stray)));
    {
        QFile file(WorkFolder(stray) + QStringLiteral("/W-1.wat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("auto-saved");
    }
    messages.boxes.clear();
    // Calls the hook directly with the name, as the start would after an accepted recovery. The
    // program is already running with its selection window shown.
    MainFrameHooks::DataReadingReady(stray);
    EXPECT_EQ(MainFrame::Current(), nullptr);
    EXPECT_TRUE(SelectionShown());
    EXPECT_FALSE(MainModule::AutoSaveOpenFlg);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("現場 「旧現場」 が現場一覧のフォルダに見つかりません。\r\n\r\n"
                                                     "自動保存データは自動保存用フォルダに残してあります。\r\n"
                                                     "「現場の選択」画面を表示します。"));
    // The box says that the auto-saved data stays, and this checks that it does.
    EXPECT_TRUE(QFileInfo::exists(WorkFolder(stray) + QStringLiteral("/W-1.wat")));
}

// The user answers once for a site's auto-saved data: after No at the start,
// opening that site from the list asks nothing more and drops the data.
TEST_F(MainFrameTest, TheStartsQuestionAboutAutoSavedDataIsNotAskedAgainWhenTheSiteOpens)
{
    MakeSmallSite();
    LeaveWorkFolderBehind();
    // No declines the recovery at the start. A second question would show up as a second box in
    // the count below.
    messages.answers = {QMessageBox::No};
    messages.answer = QMessageBox::Ok;
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    ASSERT_EQ(messages.boxes.size(), 1u) << messages.Texts().join('|').toStdString();
    EXPECT_TRUE(messages.boxes[0].text.startsWith(QStringLiteral("前回 Tervix が正常終了しませんでした。")));
    EXPECT_TRUE(frame->flgLoad);
    EXPECT_FALSE(MainModule::AutoSaveOpenFlg);
    // The check is on the .gen file, not the folder, because the open site has a work folder of
    // its own again.
    EXPECT_FALSE(QFileInfo::exists(WorkFolder() + QLatin1Char('/') + FrameSite + QStringLiteral(".gen")));
}

// Data auto-saved for a site the start did not ask about is dropped only when
// the user agrees.
TEST_F(MainFrameTest, AnOrdinaryOpenKeepsAutoSavedDataUnlessTheUserAgrees)
{
    MakeSmallSite();
    // The work folder appears after Main has looked for leftovers, so the start asks nothing and
    // the question falls to the opening of the site.
    BeforeOpen = [this] { LeaveWorkFolderBehind(); };
    messages.answers = {QMessageBox::No};
    messages.answer = QMessageBox::Ok;
    // The result is not used: No refuses the opening, so null is the expected outcome, checked
    // below through Current().
    StartAndOpen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(messages.boxes.size(), 1u) << messages.Texts().join('|').toStdString();
    EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("このまま現場を開くと、自動保存データは削除されます。")));
    EXPECT_EQ(MainFrame::Current(), nullptr);
    EXPECT_TRUE(SelectionShown());
    EXPECT_TRUE(QFileInfo::exists(WorkFolder() + QLatin1Char('/') + FrameSite + QStringLiteral(".gen")));
}

TEST_F(MainFrameTest, TheUnsavedChangesQuestionDecidesWhetherTheSiteCloses)
{
    struct Case {
        const char* label;
        QMessageBox::StandardButton answer;
        // Renames the site folder for this case, so that answering Yes leads to a save with
        // nowhere to write.
        bool siteFolderGone; // the save then fails
        // Whether the window goes. Cancel and a failed save both keep it open; No and a successful
        // save let it close.
        bool closes;
    };
    const Case cases[] = {
        {"cancel", QMessageBox::Cancel, false, false},
        {"failed save", QMessageBox::Yes, true, false},
        {"no", QMessageBox::No, false, true},
        {"saved", QMessageBox::Yes, false, true},
    };
    MakeSmallSite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the hook, so each case opens with the settings the start has read.
        BeforeOpen = [] {};
        QPointer<MainFrame> frame = StartAndOpen();
        ASSERT_TRUE(frame);
        GenbaModule::SetGenbaChanged();
        // The state and position are noted before the move below. If a refused close stored the
        // placement anyway, 30 pixels, or 450 twips at 96 dpi, would show up in MainLeft.
        const int16_t state = ProgramSettings.MainWindowState;
        const int32_t left = ProgramSettings.MainLeft;
        frame->move(frame->x() + 30, frame->y());
        const QString moved = SiteFolder() + QStringLiteral("-moved");
        if (c.siteFolderGone) {
            ASSERT_TRUE(QDir().rename(SiteFolder(), moved));
        }
        // The opening's boxes are dropped, so box 0 is the save question. The one listed reply is
        // for it; Ok is for a report that the save failed.
        messages.boxes.clear();
        messages.answers = {c.answer};
        messages.answer = QMessageBox::Ok;

        // The return value is ignored because the cases differ in whether the command succeeds.
        // The checks look at the window and the folders instead.
        frame->Menus().Run(QStringLiteral("mnuGenbaEnd"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(messages.boxes.empty());
        EXPECT_EQ(messages.boxes[0].text, FrameSite + QStringLiteral("は変更されています。保存しますか？"));
        EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(messages.boxes[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(frame.isNull(), c.closes);
        // The work folder follows the window: it stays with a site that stays open and goes with
        // one that closes.
        EXPECT_EQ(QFileInfo::exists(WorkFolder()), !c.closes);
        EXPECT_EQ(ended, c.closes ? 1 : 0);
        if (!c.closes) {
            EXPECT_TRUE(frame->isVisible());
            EXPECT_EQ(OpenGenba.Name, FrameSite);
            EXPECT_TRUE(OpenGenba.Changed);
            EXPECT_FALSE(frame->BackFlg);
            EXPECT_EQ(ProgramSettings.MainWindowState, state);
            EXPECT_EQ(ProgramSettings.MainLeft, left) << "a refused close stores no placement";
        }
        if (c.siteFolderGone) {
            EXPECT_TRUE(messages.Texts().contains(QStringLiteral("保存に失敗しました。")));
            // Puts the folder back under its name, as the following cases open the same site
            // again.
            ASSERT_TRUE(QDir().rename(moved, SiteFolder()));
        }
        // Leave the program for the next case.
        messages.answers.clear();
        // Two cases leave a changed site open. With No as the answer it closes without a save, so
        // the next case starts from the same site file.
        messages.answer = QMessageBox::No;
        MainModule::EndProgram();
        if (frame)
            frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Ending the run above may have counted as well, so the counter starts at 0 for the next
        // case.
        ended = 0;
    }
}

TEST_F(MainFrameTest, CaptionLabelsCheckMarksAndTestControlsFollowTheSettings)
{
    MakeSmallSite();
    {
        // An empty file of this name in the data folder switches the test controls on. Its
        // presence is enough, and it has to exist before the program starts.
        QFile debug(Data(QStringLiteral("Debug")));
        ASSERT_TRUE(debug.open(QIODevice::WriteOnly));
    }
    BeforeOpen = [] {
        ProgramSettings.DrawingCache = -1;
        // Auto-save is off, which hides its label. The label's text still follows the interval, as
        // the check for 25 minutes shows.
        ProgramSettings.AutoSaveOn = 0;
        ProgramSettings.AutoSaveInterval = 25;
        ProgramSettings.InclinoDrawBelowDeepest = 1;
        ProgramSettings.LoadOnDemand = false;
        XmlCautionCheck = 0;
    };
    MainFrame* frame = StartAndOpen();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(FileModule::LoadDynaActive);
    EXPECT_TRUE(frame->findChild<QCheckBox*>(QStringLiteral("chkUseCache"))->isVisible());
    EXPECT_TRUE(frame->findChild<QCheckBox*>(QStringLiteral("chkUseCache"))->isChecked());
    EXPECT_TRUE(frame->findChild<QPushButton*>(QStringLiteral("ComAutoSave"))->isVisible());
    EXPECT_TRUE(frame->findChild<QLabel*>(QStringLiteral("lblDrawCash"))->isVisible());
    EXPECT_FALSE(frame->findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"))->isVisible());
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"))->text(), QStringLiteral("自動保存設定 25分"));
    // The first three check marks follow values set in BeforeOpen. mnuConnectLine is not set there
    // and is expected to be checked without it.
    const std::map<QString, bool> checks = {{QStringLiteral("mnuInclinoBottom"), true},
                                            {QStringLiteral("mnuXMLmoji"), false},
                                            {QStringLiteral("mnuLoadDyna"), false},
                                            {QStringLiteral("mnuConnectLine"), true}};
    for (const auto& [item, checked] : checks)
        EXPECT_EQ(frame->Menus().Item(item)->isChecked(), checked) << item.toStdString();
    frame->findChild<QWidget*>(QStringLiteral("PictureInfoBox"))
        ->grab()
        .save(QDir::currentPath() + QStringLiteral("/MainFrame_PictureInfoBox.png"));
    // This global is not among those TearDown resets, so it is put back here for the tests that
    // follow.
    XmlCautionCheck = 1;

    // With no site name the caption shows the text for no site in its place. The name is restored
    // afterwards, so clean-up again finds a named site.
    OpenGenba.Name.clear();
    frame->SetFrameCaption();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Tervix Version7 - 現場なし"));
    OpenGenba.Name = FrameSite;
}

TEST_F(MainFrameTest, ChildWindowsCloseAndTheSwatchesFollowThePalette)
{
    MakeSmallSite();
    MainFrame* frame = StartAndOpen();
    ASSERT_NE(frame, nullptr);

    // One entry window in a pool before the sheets and one after them, and a
    // window of the program outside the pools.
    QPointer<QWidget> water = new QWidget;
    QPointer<QWidget> flow = new QWidget;
    QPointer<QWidget> other = new QWidget;
    for (QWidget* w : {water.data(), flow.data(), other.data()}) {
        // With this attribute a closed window is also deleted, so the QPointers show which windows
        // were closed.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    }
    // Plain widgets stand in the slots, as closing needs nothing more of them. The flow meter
    // table also has a slot without a window, which UnloadChildren has to cope with.
    EditFormSlots::Table(EditFormKind::Water) = {EditFormSlot{water, false}};
    EditFormSlots::Table(EditFormKind::FlowMeter) = {EditFormSlot{flow, false}, EditFormSlot{}};
    // Closes the windows held in the slot tables and leaves the third one alone. The close-all
    // command after it reaches that one too, but not the frame.
    frame->UnloadChildren();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(water.isNull());
    EXPECT_TRUE(flow.isNull());
    EXPECT_FALSE(other.isNull());
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuCloseAll")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(other.isNull());
    EXPECT_TRUE(frame->isVisible());

    OpenGenba.ColorRGB[3] = WinRgb(10, 200, 30);
    frame->RefreshColorList();
    // The image index matches the colour index, 3 in both. The pixel is taken from the middle,
    // away from any border drawn round the swatch.
    const QImage& swatch = StyleImageLists::ColorList().Images[3];
    EXPECT_EQ(swatch.pixelColor(swatch.width() / 2, swatch.height() / 2), QColor(10, 200, 30));

    // A weather gauge deleted elsewhere leaves the tree with its folder.
    messages.answer = QMessageBox::Ok;
    ASSERT_TRUE(WetModule::DeleteWeatherGauge(KindRain, QStringLiteral("雨量計")));
    // The gauge was the last of its kind, so its folder goes as well: the folder lookup gives null
    // and the leaf lookup -1.
    EXPECT_EQ(frame->Tree().FolderNode(KindRain), nullptr);
    EXPECT_EQ(frame->Tree().SearthTreeNodes(KindRain, QStringLiteral("雨量計")), -1);
}

TEST_F(MainFrameTest, ANewSiteIsDescribedWithTheAutoSaveClockStoppedAndCancelGoesBack)
{
    struct Case {
        const char* label;
        bool confirm;
    };
    for (const Case& c : {Case{"cancel", false}, Case{"ok", true}}) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(MainModule::Main(), MainModule::StartOutcome::Running);
        ended = 0;
        CountEnds();
        bool dialogShown = false;
        // Starts as true, so the check below fails if the timer function never gets as far as
        // looking at the clock.
        bool clockRanDuringDialog = true;
        // Queued before the click, because the click does not return until the modal dialog
        // closes. The dialog's own event loop runs this function.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no modal dialog";
                return;
            }
            dialogShown = true;
            QApplication::setActiveWindow(dialog);
            // A missing frame counts as a stopped clock here; what matters is that no auto-save
            // can fall due while the dialog is open.
            clockRanDuringDialog = MainFrame::Current() && MainFrame::Current()->Timer1().isActive();
            if (!c.confirm) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ComCancel")), Qt::LeftButton);
                return;
            }
            for (const auto& [box, text] : {std::pair("Text1", "新現場"), std::pair("Text5", "2024/4/1")}) {
                auto* edit = dialog->findChild<QLineEdit*>(QString::fromLatin1(box));
                ASSERT_NE(edit, nullptr) << box;
                edit->setFocus();
                // Typed text that no key of an ASCII keyboard gives arrives as input.
                edit->insert(QString::fromUtf8(text));
                // Return ends the entry in the box as a user would, before the focus moves on.
                QTest::keyClick(edit, Qt::Key_Return);
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("ComOK")), Qt::LeftButton);
            // If OK was refused, the dialog is rejected by hand. Otherwise its event loop would go
            // on and the click on ComNew would never return.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open: " << messages.Texts().join('|').toStdString();
                dialog->reject();
            }
        });
        auto* create = MainModule::SelectForm().findChild<QAbstractButton*>(QStringLiteral("ComNew"));
        ASSERT_NE(create, nullptr);
        QTest::mouseClick(create, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialogShown);
        EXPECT_FALSE(clockRanDuringDialog);
        MainFrame* frame = MainFrame::Current();
        // Cancel leaves no frame and shows the selection window again; OK leaves the frame and
        // hides the selection. Neither ends the program.
        EXPECT_EQ(frame != nullptr, c.confirm);
        EXPECT_EQ(SelectionShown(), !c.confirm);
        EXPECT_EQ(ended, 0);
        if (c.confirm) {
            EXPECT_EQ(frame->windowTitle(), QStringLiteral("Tervix Version7 - 新現場"));
            EXPECT_EQ(frame->Tree().Node(1)->text(0), QStringLiteral("新現場"));
            EXPECT_TRUE(frame->Timer1().isActive());
            EXPECT_TRUE(QFileInfo(WorkFolder(QStringLiteral("新現場"))).isDir());
            EXPECT_EQ(MainModule::LastGenbaName, QStringLiteral("新現場"));
        }
        // The new site may have unsaved content. No lets the run end without a save, so the next
        // round can start.
        messages.answer = QMessageBox::No;
        MainModule::EndProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(MainFrame::Current(), nullptr);
    }
}

// The menus and both toolbars follow the tree's selection in the real window,
// and Ctrl+Down moves a leaf within its kind and marks the site changed.
TEST_F(MainFrameTest, TheMenusFollowTheTreeAsTheUserMovesThroughIt)
{
    MakeSmallSite();
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    PicExplorer& tree = frame->Tree();
    MainMenus& menus = frame->Menus();
    QTreeWidget* view = tree.GenbaTreeView;

    const auto click = [&](QTreeWidgetItem* node) {
        // visualItemRect gives viewport coordinates. The item is scrolled into view first, since a
        // click outside the visible area would miss it.
        view->scrollToItem(node);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(node).center());
    };
    const auto leaf = [&](const QString& name) {
        // Searches all levels for the exact text and takes the first match, or null if there is
        // none, which the callers check.
        const auto found = view->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    };

    // The root: site information and the new-item entries, no item commands.
    click(tree.Node(1));
    EXPECT_TRUE(menus.Item(QStringLiteral("mnuPopupTreeGenbaInfo"))->isVisible());
    EXPECT_FALSE(menus.IsOn(QStringLiteral("mnuDataSet")));
    EXPECT_FALSE(menus.IsOn(QStringLiteral("mnuDataDelete")));
    EXPECT_FALSE(menus.Toolbar2Button(1)->isEnabled());

    // The first of three water levels: it can go down but not up.
    QTreeWidgetItem* first = leaf(QStringLiteral("W-1"));
    ASSERT_NE(first, nullptr);
    click(first);
    EXPECT_EQ(view->currentItem(), first);
    EXPECT_TRUE(menus.IsOn(QStringLiteral("mnuDataSet")));
    EXPECT_TRUE(menus.IsOn(QStringLiteral("mnuDataEdit")));
    EXPECT_FALSE(menus.IsOn(QStringLiteral("mnuDataView")));
    EXPECT_FALSE(menus.IsOn(QStringLiteral("mnuPopupTreeUp")));
    EXPECT_TRUE(menus.IsOn(QStringLiteral("mnuPopupTreeDown")));
    // Buttons 7 and 8 of the second toolbar go with the up and down entries and have to agree with
    // them.
    EXPECT_FALSE(menus.Toolbar2Button(7)->isEnabled());
    EXPECT_TRUE(menus.Toolbar2Button(8)->isEnabled());

    // Ctrl+Down: the leaves keep their places, the names follow the new order.
    EXPECT_FALSE(OpenGenba.Changed);
    // The order W-1, W-2, W-3 becomes W-2, W-1, W-3. The selection follows W-1 to the second
    // place.
    QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(OpenGenba.NameList[KindWater], (QStringList{QStringLiteral("W-2"), QStringLiteral("W-1"),
                                                          QStringLiteral("W-3")}));
    ASSERT_NE(view->currentItem(), nullptr);
    EXPECT_EQ(view->currentItem()->text(0), QStringLiteral("W-1"));
    // The node objects are not moved, their texts are swapped. The pointer taken earlier therefore
    // still means the first place, which now reads W-2.
    EXPECT_EQ(first->text(0), QStringLiteral("W-2"));
    // W-1 is second now, so it can go up again.
    EXPECT_TRUE(menus.IsOn(QStringLiteral("mnuPopupTreeUp")));
    EXPECT_TRUE(OpenGenba.Changed);

    // A graph sheet: shown rather than typed into.
    QTreeWidgetItem* sheet = leaf(QStringLiteral("経時変化図"));
    ASSERT_NE(sheet, nullptr);
    click(sheet);
    EXPECT_FALSE(menus.IsOn(QStringLiteral("mnuDataEdit")));
    EXPECT_TRUE(menus.IsOn(QStringLiteral("mnuDataView")));
    EXPECT_EQ(menus.Item(QStringLiteral("mnuDataView"))->text(), QStringLiteral("グラフを表示(&V)"));

    // The close asks about the moved order; No leaves the site file as it was.
    messages.answer = QMessageBox::No;
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes.back().text, FrameSite + QStringLiteral("は変更されています。保存しますか？"));
}

TEST_F(MainFrameTest, TheHelpMenuShowsTheVersionBoxModally)
{
    MakeSmallSite();
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    QAction* version = frame->Menus().Item(QStringLiteral("mnuHelpVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_TRUE(version->isEnabled());
    bool shown = false;
    // Has to be set up before the trigger, which returns only when the box is closed. The click on
    // cmdOK inside closes it.
    OnNextModal<frmAbout>([&shown, &frame](frmAbout& about) {
        shown = true;
        EXPECT_EQ(about.parentWidget(), frame.data());
        EXPECT_EQ(Child<QLabel>(about, QStringLiteral("lblVersion"))->text(), QStringLiteral("Version 7.03"));
        QTest::mouseClick(Child<QPushButton>(about, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    version->trigger();
    // False if no version box appeared, in which case the checks inside the function did not run
    // either.
    EXPECT_TRUE(shown);
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(MainFrameTest, OpeningAGraphLeafShowsTheSheetInItsOwnDocumentWindow)
{
    MakeSmallSite();
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    PicExplorer& tree = frame->Tree();
    QTreeWidgetItem* leaf = nullptr;
    for (int i = 1; i <= tree.NodeCount(); ++i)
        if (tree.Node(i)->text(0) == QStringLiteral("経時変化図"))
            leaf = tree.Node(i);
    ASSERT_NE(leaf, nullptr);
    tree.OpenTreeItem(leaf);

    CDrawInfo* sheet = ProgramSheets::Current().Item(1);
    ASSERT_NE(sheet, nullptr);
    const QList<QMdiSubWindow*> children = frame->MdiArea().subWindowList();
    ASSERT_EQ(children.size(), 1);
    // The form inside the child window has to be the sheet's own view. The cast turns the view
    // that PaperView() returns into the widget it also is, so the two pointers can be compared.
    EXPECT_EQ(DocumentHost::FormOf(children[0]), dynamic_cast<QWidget*>(sheet->PaperView()));
    EXPECT_TRUE(children[0]->isMaximized());
    EXPECT_EQ(children[0]->windowTitle(), QStringLiteral("経時変化図"));
    EXPECT_TRUE(sheet->IsShown);
    QTest::qWait(20);
    frame->grab().save(QDir::currentPath() + QStringLiteral("/MainFrame-sheet.png"));

    // Closing the document window unloads the window; the sheet keeps it for the next showing.
    children[0]->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame->MdiArea().subWindowList().isEmpty());
    EXPECT_FALSE(sheet->IsShown);
    // The view outlives the child window that showed it. Opening the leaf again puts a sheet
    // window back in the empty area.
    ASSERT_NE(sheet->PaperView(), nullptr);
    tree.OpenTreeItem(leaf);
    EXPECT_EQ(frame->MdiArea().subWindowList().size(), 1);
    EXPECT_TRUE(sheet->IsShown);
}

// Ctrl+F4 closes the active entry or sheet window, as Ctrl+W does, also where
// the platform's close keys are Ctrl+W alone (X11 and the Linux desktops; here
// each window's close command is given those keys as such a platform does).
TEST_F(MainFrameTest, CtrlF4AndCtrlWCloseTheActiveEntryOrSheetWindow)
{
    MakeSmallSite();
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    PicExplorer& tree = frame->Tree();
    QMdiArea& area = frame->MdiArea();
    const auto open = [&tree](const QString& text) {
        for (int i = 1; i <= tree.NodeCount(); ++i)
            if (tree.Node(i)->text(0) == text)
                tree.OpenTreeItem(tree.Node(i));
    };
    // Cuts the shortcuts of a close command that has Ctrl+W down to Ctrl+W alone. Ctrl+F4 then has
    // to work without help from the child window's own menu.
    const auto closeKeysOfX11 = [](QMdiSubWindow& child) {
        for (QAction* command : child.systemMenu()->actions())
            if (command->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
                command->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W)});
    };
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(key.toString().toStdString());
        // Both windows are opened anew for each key, as the round before has closed them.
        open(QStringLiteral("W-1"));
        open(QStringLiteral("経時変化図"));
        ASSERT_EQ(area.subWindowList().size(), 2);
        for (QMdiSubWindow* child : area.subWindowList())
            closeKeysOfX11(*child);
        QApplication::setActiveWindow(frame);
        for (int left = 2; left > 0; --left) {
            // The window activated last is the one that goes, then the other.
            area.activatePreviousSubWindow();
            QPointer<QMdiSubWindow> active = area.activeSubWindow();
            ASSERT_TRUE(active);
            QWidget* focus = QApplication::focusWidget();
            // The key goes where a user's would: to the focused widget if it lies in the active
            // window, otherwise to the form in that window.
            QTest::keySequence(focus && active->isAncestorOf(focus) ? focus : DocumentHost::FormOf(active), key);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Closing may delete the child window or merely hide it, and either is accepted. The
            // list must be one shorter in both cases: 2 becomes 1, then 0.
            EXPECT_TRUE(!active || !active->isVisible());
            EXPECT_EQ(area.subWindowList().size(), left - 1);
        }
    }
    EXPECT_TRUE(messages.boxes.empty()) << messages.Texts().join('|').toStdString();
}

// At the default width the auto-save label stands in the toolbar's visible
// part, and stays there after a save has shown and hidden its progress.
TEST_F(MainFrameTest, TheAutoSaveLabelStaysInTheToolbarAfterTheFirstSave)
{
    MakeSmallSite();
    BeforeOpen = [] {
        ProgramSettings.AutoSaveOn = 1;
        ProgramSettings.AutoSaveInterval = 10;
    };
    QPointer<MainFrame> frame = StartAndOpen();
    ASSERT_TRUE(frame);
    // The first opening's width on a screen of 1280 pixels.
    frame->resize(1100, frame->height());
    QToolBar* bar = frame->Menus().Toolbar1();
    auto* label = frame->findChild<QLabel*>(QStringLiteral("lblAutoSaveInfo"));
    ASSERT_NE(label, nullptr);
    // Tells whether the whole label lies in the part of the toolbar that can be seen. Events are
    // processed first, so that a layout change still pending is counted.
    const auto inView = [bar, label] {
        QApplication::processEvents();
        QRect shown = bar->contentsRect();
        // Qt shows this button at the right end when the toolbar has more than fits. The visible
        // part then ends one pixel before it: a button starting at 1080 makes 1079 the last usable
        // column.
        for (QWidget* button : bar->findChildren<QWidget*>(QStringLiteral("qt_toolbar_ext_button")))
            if (button->isVisible())
                shown.setRight(std::min(shown.right(), button->geometry().left() - 1));
        // The label may sit inside a container, so its corner is converted to toolbar coordinates
        // before the comparison.
        return label->isVisible() && shown.contains(QRect(label->mapTo(bar, QPoint(0, 0)), label->size()));
    };
    EXPECT_EQ(label->text(), QStringLiteral("自動保存設定 10分"));
    EXPECT_TRUE(inView()) << "before a save";
    SaveShot(*bar, QStringLiteral("MainToolbar-beforeSave"));

    // The site and its parts are marked changed, so that the command has something to save and its
    // progress display comes into play.
    OpenGenba.Changed = true;
    FileModule::MarkAllChanged();
    ASSERT_TRUE(frame->Menus().Run(QStringLiteral("mnuGenbaSave")));
    EXPECT_FALSE(OpenGenba.Changed);
    EXPECT_TRUE(inView()) << "after the first save";
    SaveShot(*bar, QStringLiteral("MainToolbar-afterSave"));
    SaveShot(*frame, QStringLiteral("MainFrame-afterSave"));
}
