// The window menu's arrangements over every kind of document window, through
// the real main window: tiled side by side and one above the other, and
// cascaded, in the client areas of the main window as it opens and of a
// 1366x768 screen maximised. No window may draw a control over another,
// squeeze one below its size or cut one off with nothing to scroll it into view;
// no tile nor cascaded window may cover a minimised window's bar, nor a
// cascaded window a title bar.
// Every window opens inside an area lower than its opening size. An open
// window asked for again from the site tree comes back normal, and a window
// opened from the tree takes the keys.

#include "WindowArrangeRoadFixture.h"

#include "common/forms/DocumentHost.h"
#include "document/sheetwindow/PaperForm.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

// How a window was left before the user asks for it again.
struct WayBack {
    const char* what;
    std::function<void()> before;
};

} // namespace

class WindowArrangeRoadTest : public WindowArrangeRoadFixture {};

// Each kind alone, then two, three and four windows at once, tiled each way
// and cascaded in both client areas: every window keeps its layout, each at
// its opening size as well.
TEST_F(WindowArrangeRoadTest, TiledAndCascadedWindowsOfEveryKindKeepTheirLayout)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<WindowKind>& kinds = EveryKind();
    QStringList faults;
    int arranged = 0;
    for (size_t count = 1; count <= 4; ++count) {
        for (size_t start = 0; start < kinds.size(); start += count) {
            SetClientArea(ClientAreas[0]);
            QStringList names;
            QList<QMdiSubWindow*> frames;
            for (size_t i = 0; i < count; ++i) {
                const WindowKind& k = kinds[(start + i) % kinds.size()];
                QMdiSubWindow* frame = OpenFromTree(k);
                ASSERT_NE(frame, nullptr);
                frames << frame;
                names << QString::fromUtf8(k.name);
                faults << FaultsOf({frame}, QString::fromUtf8(k.name) + QStringLiteral(" as it opens"));
            }
            const QString group = names.join(u'+');
            for (const QSize area : ClientAreas) {
                SetClientArea(area);
                const QString where = QStringLiteral(" in %1x%2").arg(area.width()).arg(area.height());
                for (const char* command : {"mnuTileLr", "mnuTileUd"}) {
                    ClickSubmenuItem(QStringLiteral("mnuWindow"), QString::fromLatin1(command));
                    const QString done = group + QLatin1Char(' ') + QString::fromLatin1(command) + where;
                    faults << FaultsOf(frames, done) << TileFaults(frames, done);
                    ++arranged;
                }
                ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuCascade"));
                const QString done = group + QStringLiteral(" mnuCascade") + where;
                faults << FaultsOf(frames, done) << CascadeFaults(frames, done);
                ++arranged;
            }
            Frame().MdiArea().closeAllSubWindows();
            Settle();
            ASSERT_TRUE(Documents().isEmpty()) << group.toStdString();
        }
    }
    EXPECT_EQ(arranged, 3 * 2 * (16 + 8 + 6 + 4));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, the first:\n"
                                  << faults.mid(0, 30).join(u'\n').toStdString();
}

// A window made smaller by a restore from maximised or by the main window
// shrinking keeps its layout and scrolls; grown again, it shows the form whole.
TEST_F(WindowArrangeRoadTest, AWindowSmallerThanItsFormScrollsItAndGrownShowsItWhole)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    SetClientArea(ClientAreas[0]);
    QMdiSubWindow* frame = OpenFromTree({KindInclino, "I-1"});
    ASSERT_NE(frame, nullptr);
    auto* host = qobject_cast<DocumentHost*>(frame->widget());
    ASSERT_NE(host, nullptr);
    const QRect opened = frame->geometry();
    EXPECT_FALSE(host->horizontalScrollBar()->isVisible() || host->verticalScrollBar()->isVisible())
        << "at its opening size the form shows whole";

    frame->showMaximized();
    SetClientArea({420, 260});
    Settle();
    EXPECT_TRUE(host->horizontalScrollBar()->isVisible() && host->verticalScrollBar()->isVisible());
    EXPECT_TRUE(LayoutFaults(*frame).isEmpty()) << LayoutFaults(*frame).join(u'\n').toStdString();

    frame->setGeometry(0, 0, 300, 200);
    Settle();
    EXPECT_TRUE(LayoutFaults(*frame).isEmpty()) << LayoutFaults(*frame).join(u'\n').toStdString();

    SetClientArea(ClientAreas[0]);
    frame->showNormal();
    frame->setGeometry(opened);
    Settle();
    EXPECT_EQ(frame->geometry(), opened);
    EXPECT_FALSE(host->horizontalScrollBar()->isVisible() || host->verticalScrollBar()->isVisible());
    EXPECT_TRUE(LayoutFaults(*frame).isEmpty()) << LayoutFaults(*frame).join(u'\n').toStdString();
}

// On a 1024x600 screen whose main window is maximised the area is lower than
// some windows' opening size: every kind opens inside it, where it opens in a
// roomy area and at that size where it fits, cut to the area where not; a
// window cut scrolls its form down to its lowest control as the caret goes there.
TEST_F(WindowArrangeRoadTest, EveryWindowOpensInsideASmallArea)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const QSize small(801, 513);
    QStringList faults;
    int cut = 0;
    for (const WindowKind& k : EveryKind()) {
        const std::string name = k.name;
        SetClientArea(ClientAreas[1]);
        QMdiSubWindow* frame = OpenFromTree(k);
        ASSERT_NE(frame, nullptr) << name;
        const QRect roomy = frame->geometry();
        Frame().MdiArea().closeAllSubWindows();
        Settle();

        SetClientArea(small);
        frame = OpenFromTree(k);
        ASSERT_NE(frame, nullptr) << name;
        EXPECT_EQ(frame->geometry(), QRect(roomy.topLeft(), roomy.size().boundedTo(small))) << name;
        EXPECT_TRUE(Area().rect().contains(frame->geometry())) << name;
        faults << FaultsOf({frame}, QString::fromUtf8(k.name) + QStringLiteral(" in 801x513"));
        auto* host = qobject_cast<DocumentHost*>(frame->widget());
        if (roomy.height() > small.height() && host && !IsSheet(*frame)) {
            ++cut;
            ASSERT_TRUE(host->verticalScrollBar()->isVisible()) << name;
            QWidget* lowest = nullptr;
            for (QWidget* control : host->Form()->findChildren<QWidget*>())
                if (control->isVisibleTo(host->Form()) && (control->focusPolicy() & Qt::TabFocus) &&
                    (!lowest || control->mapTo(host->Form(), control->rect().bottomLeft()).y() >
                                    lowest->mapTo(host->Form(), lowest->rect().bottomLeft()).y()))
                    lowest = control;
            ASSERT_NE(lowest, nullptr) << name;
            Frame().MdiArea().setActiveSubWindow(frame);
            lowest->setFocus(Qt::TabFocusReason);
            Settle();
            EXPECT_TRUE(host->viewport()->rect().contains(
                QRect(lowest->mapTo(host->viewport(), QPoint(0, 0)), lowest->size())))
                << name << ": " << lowest->objectName().toStdString() << " shows whole";
        }
        Frame().MdiArea().closeAllSubWindows();
        Settle();
    }
    EXPECT_GE(cut, 1) << "a window too tall for the area";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A box of a tiled window that the keys reach is scrolled into view, and what
// is typed there is kept though the box is scrolled out of view again before
// the save.
TEST_F(WindowArrangeRoadTest, WhatIsTypedInABoxScrolledOutOfViewIsSaved)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    SetClientArea(ClientAreas[0]);
    QList<QMdiSubWindow*> frames;
    for (const WindowKind& k :
         {WindowKind{KindDist, "D-1"}, WindowKind{KindStratum, "M-1"}, WindowKind{KindInclino, "I-1"}})
        frames << OpenFromTree(k);
    ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuTileUd"));
    QMdiSubWindow* inclino = frames.back();
    ASSERT_NE(inclino, nullptr);
    auto* host = qobject_cast<DocumentHost*>(inclino->widget());
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->verticalScrollBar()->isVisible()) << "a third of the area is less than the form needs";
    Frame().MdiArea().setActiveSubWindow(inclino);
    auto* box = Child<QLineEdit>(*host->Form(), QStringLiteral("Text1"));
    ASSERT_NE(box, nullptr);
    const QString before = Levels("I-1");
    host->verticalScrollBar()->setValue(host->verticalScrollBar()->maximum());
    box->setFocus(Qt::TabFocusReason);
    Settle();
    const QRect shown(QPoint(0, 0), host->viewport()->size());
    EXPECT_TRUE(shown.contains(QRect(box->mapTo(host->viewport(), QPoint(0, 0)), box->size())))
        << "the box the caret went to is scrolled into view";
    TypeInto(box, QStringLiteral("2.5"));
    QScrollBar& down = *host->verticalScrollBar();
    down.setValue(box->y() > host->viewport()->height() / 2 ? 0 : down.maximum());
    host->horizontalScrollBar()->setValue(host->horizontalScrollBar()->maximum());
    Settle();
    ClickButton(*Frame().Menus().Toolbar1(), Frame().Menus().Toolbar1Button(2));
    Settle();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_FALSE(OpenGenba.Changed) << "the save went through";
    answer = QMessageBox::No;
    ASSERT_NE(Open(), nullptr);
    EXPECT_NE(Levels("I-1"), before);
    EXPECT_TRUE(Levels("I-1").split(u' ').contains(QStringLiteral("2.5"))) << Levels("I-1").toStdString();
}

// A window already open comes back from its leaf in the site tree to the front
// in normal state, where it was, from minimised and from maximised, also with
// another window maximised, in every family of entry windows; a form asked for
// its state answers for its window.
TEST_F(WindowArrangeRoadTest, AnOpenWindowOpenedAgainFromTheTreeComesBackNormalAndActive)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    SetClientArea(ClientAreas[0]);
    const WindowKind other{KindDist, "D-1"};
    const WindowKind kinds[] = {
        {KindInclino, "I-1"}, // a depth kind
        {KindTilt, "T-1"},    // a time series
        {KindWater, "W-1"},   {KindRain, "R-1"},
        {KindStratum, "M-1"}, // the kinds whose windows are only taken out of minimised and maximised
        {KindFlowMeter, "F-1"},
    };
    QMdiArea& area = Frame().MdiArea();
    for (const WindowKind& k : kinds) {
        const std::string name = k.name;
        QMdiSubWindow* frame = OpenFromTree(k);
        ASSERT_NE(frame, nullptr) << name;
        const QRect opened = frame->geometry();
        QWidget& form = *DocumentHost::FormOf(frame);
        QMdiSubWindow* otherFrame = OpenFromTree(other);
        ASSERT_NE(otherFrame, nullptr);

        frame->showMinimized();
        Settle();
        ASSERT_TRUE(frame->isMinimized()) << name;
        EXPECT_TRUE(form.isMinimized()) << name << ": the form answers for its window";
        OpenAgainFromTree(k);
        EXPECT_EQ(Documents().size(), 2) << name << ": no second window";
        EXPECT_FALSE(frame->isMinimized() || frame->isMaximized()) << name << " from minimised";
        EXPECT_FALSE(form.isMinimized()) << name;
        EXPECT_EQ(area.activeSubWindow(), frame) << name << " from minimised";
        EXPECT_EQ(frame->geometry(), opened) << name << " from minimised";

        frame->showMaximized();
        Settle();
        ASSERT_TRUE(frame->isMaximized()) << name;
        EXPECT_TRUE(form.isMaximized()) << name;
        OpenAgainFromTree(k);
        EXPECT_FALSE(frame->isMinimized() || frame->isMaximized()) << name << " from maximised";
        EXPECT_EQ(area.activeSubWindow(), frame) << name << " from maximised";
        EXPECT_EQ(frame->geometry(), opened) << name << " from maximised";

        // Beside another window maximised, which the area's activation would
        // pass on to it: the window comes back normal all the same.
        const WayBack besideMaximised[] = {
            {"normal beside a maximised window", [&] { otherFrame->showMaximized(); }},
            {"minimised beside a maximised window",
             [&] {
                 frame->showMinimized();
                 otherFrame->showMaximized();
             }},
            {"after Ctrl+Tab from it maximised",
             [&] {
                 frame->showMaximized();
                 area.setActiveSubWindow(frame);
                 QApplication::setActiveWindow(&Frame());
                 Settle();
                 QWidget* focus = QApplication::focusWidget();
                 ASSERT_TRUE(focus && frame->isAncestorOf(focus)) << name;
                 QTest::keyClick(focus, Qt::Key_Tab, Qt::ControlModifier);
             }},
        };
        for (const WayBack& way : besideMaximised) {
            way.before();
            Settle();
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_TRUE(otherFrame->isMaximized()) << name << " " << way.what;
            ASSERT_EQ(area.activeSubWindow(), otherFrame) << name << " " << way.what;
            OpenAgainFromTree(k);
            EXPECT_FALSE(frame->isMinimized() || frame->isMaximized()) << name << " " << way.what;
            EXPECT_EQ(area.activeSubWindow(), frame) << name << " " << way.what;
            EXPECT_EQ(frame->geometry(), opened) << name << " " << way.what;
            EXPECT_FALSE(Frame().windowTitle().contains(otherFrame->windowTitle()))
                << name << " " << way.what << ": the main window names the window behind, "
                << Frame().windowTitle().toStdString();
            EXPECT_TRUE(frame->isVisible() && LayoutFaults(*frame).isEmpty())
                << name << " " << way.what << ": " << LayoutFaults(*frame).join(u'\n').toStdString();
            otherFrame->showNormal();
            Settle();
        }

        area.closeAllSubWindows();
        Settle();
        ASSERT_TRUE(Documents().isEmpty()) << name;
    }
}

// Tiled with windows minimised, through the window menu, the tiles share the
// area above the minimised windows' bars and leave the bars uncovered.
TEST_F(WindowArrangeRoadTest, TilesLeaveTheBarsOfMinimisedWindowsUncovered)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    QList<QMdiSubWindow*> tiles;
    QList<QMdiSubWindow*> minimised;
    for (const QSize area : ClientAreas) {
        SetClientArea(area);
        tiles.clear();
        minimised.clear();
        for (const WindowKind& k : {WindowKind{KindInclino, "I-1"}, WindowKind{KindTilt, "T-1"},
                                    WindowKind{KindWater, "W-1"}, WindowKind{KindStratum, "M-1"}})
            tiles << OpenFromTree(k);
        ASSERT_FALSE(tiles.contains(nullptr));
        for (int i = 0; i < 2; ++i) {
            minimised << tiles.takeFirst();
            minimised.back()->showMinimized();
            Settle();
        }
        ASSERT_EQ(MinimisedBars().size(), 2);
        QStringList faults;
        for (const char* command : {"mnuTileLr", "mnuTileUd"}) {
            ClickSubmenuItem(QStringLiteral("mnuWindow"), QString::fromLatin1(command));
            const QString done =
                QStringLiteral("%1 in %2x%3").arg(QLatin1String(command)).arg(area.width()).arg(area.height());
            faults << FaultsOf(tiles, done) << TileFaults(tiles, done);
            for (const QMdiSubWindow* frame : minimised)
                EXPECT_TRUE(frame->isMinimized()) << done.toStdString();
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        Frame().MdiArea().closeAllSubWindows();
        Settle();
        ASSERT_TRUE(Documents().isEmpty());
    }
}

// Cascaded through the window menu with one window or two minimised, on a
// 1024x600 screen whose main window is maximised, the windows keep off the
// minimised windows' bars as the tiles do: each cut to the room above them,
// never below its title bar, every title bar in view, the bars left minimised.
TEST_F(WindowArrangeRoadTest, CascadeLeavesTheBarsOfMinimisedWindowsUncovered)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    const WindowKind opened[] = {{KindInclino, "I-1"}, {KindDist, "D-1"}, {KindTilt, "T-1"},
                                 {KindWater, "W-1"},   {KindStratum, "M-1"}};
    QStringList faults;
    for (const QSize area : {QSize(801, 513), QSize(801, 532)}) {
        for (const int minimisedCount : {1, 2}) {
            SetClientArea(area);
            QList<QMdiSubWindow*> cascaded;
            for (const WindowKind& k : opened)
                cascaded << OpenFromTree(k);
            ASSERT_FALSE(cascaded.contains(nullptr));
            QList<QMdiSubWindow*> minimised;
            for (int i = 0; i < minimisedCount; ++i) {
                minimised << cascaded.takeFirst();
                minimised.back()->showMinimized();
                Settle();
            }
            ASSERT_EQ(MinimisedBars().size(), minimisedCount);
            ClickSubmenuItem(QStringLiteral("mnuWindow"), QStringLiteral("mnuCascade"));
            const QString done = QStringLiteral("%1 minimised in %2x%3").arg(minimisedCount).arg(area.width()).arg(
                area.height());
            faults << FaultsOf(cascaded, done) << BarFaults(cascaded, done) << TitleBarFaults(cascaded, done);
            for (const QMdiSubWindow* frame : cascaded) {
                if (!Area().rect().contains(frame->geometry()))
                    faults << done + QStringLiteral(" | ") + frame->windowTitle() + QStringLiteral(" out of the area");
                if (frame->height() < frame->contentsMargins().top())
                    faults << done + QStringLiteral(" | ") + frame->windowTitle() +
                                  QStringLiteral(" lower than its title bar");
            }
            for (const QMdiSubWindow* frame : minimised)
                EXPECT_TRUE(frame->isMinimized()) << done.toStdString();
            Frame().MdiArea().closeAllSubWindows();
            Settle();
            ASSERT_TRUE(Documents().isEmpty());
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Every kind of entry window opened from its leaf with a double-click through
// the window system, at its first opening and again once another window was
// brought in front, takes the keys: the caret is in the form of the window
// shown active, so that typing goes there, and Ctrl+Tab switches from it to
// the other window and back, the keys going along. The site tree, given the
// keys again, keeps them across leaving the program and coming back.
TEST_F(WindowArrangeRoadTest, AWindowOpenedFromTheTreeTakesTheKeys)
{
    // Besides one window of every kind, a pipe strain gauge at its only survey
    // and an inclinometer not yet surveyed, whose first controls in the tab
    // order (the steps back and forth, the survey dates) are off.
    OpenSiteOfEveryKind([] {
        const int32_t p = KindRegistry::Find(KindDist)->New(QStringLiteral("P-1"));
        ASSERT_GE(p, 0);
        DistGaugeRecord& dist = DistModule::DistGauges[size_t(p)];
        dist.Header.DrillDepth = 10;
        dist.GaugeLayout = 1;
        DistSurvey survey;
        survey.SurveyDate = D(2021, 3, 5);
        DistModule::ResizeSurveyRows(survey, 3);
        for (int r = 0; r < 3; ++r)
            survey.Depth[size_t(r)] = r + 1;
        dist.Surveys.push_back(survey);
        dist.SurveyCount = 1;
        dist.Loaded = true;
        ASSERT_GE(KindRegistry::Find(KindInclino)->New(QStringLiteral("B-2")), 0);
    });
    ASSERT_FALSE(HasFatalFailure());
    std::vector<WindowKind> kinds = {{KindDist, "P-1"}, {KindInclino, "B-2"}};
    for (const WindowKind& k : EveryKind())
        if (k.kind != KindGraph)
            kinds.push_back(k);
    SetClientArea(ClientAreas[0]);
    QApplication::setActiveWindow(&Frame());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QMdiArea& area = Frame().MdiArea();
    // Where the keys go wrong: the window shown active is not `frame`, or the
    // caret is not in its form.
    auto keysFault = [&area](const QMdiSubWindow* frame, const QString& done) -> QStringList {
        if (area.activeSubWindow() != frame)
            return {done + QStringLiteral(" | ") + frame->windowTitle() + QStringLiteral(" not the active window")};
        const QWidget* focus = QApplication::focusWidget();
        if (focus && DocumentHost::FormOf(frame)->isAncestorOf(focus))
            return {};
        return {done + QStringLiteral(" | the caret in ") +
                (focus ? QString::fromLatin1(focus->metaObject()->className()) + QLatin1Char(' ') + focus->objectName()
                       : QStringLiteral("nothing"))};
    };
    auto ctrlTab = [] {
        QTest::keyClick(Frame().windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        Settle();
    };
    QStringList faults;
    for (const WindowKind& k : kinds) {
        const WindowKind other = k.kind == KindWater ? WindowKind{KindTilt, "T-1"} : WindowKind{KindWater, "W-1"};
        QMdiSubWindow* behind = OpenFromTree(other);
        ASSERT_NE(behind, nullptr) << other.name;
        QMdiSubWindow* frame = nullptr;
        for (const char* when : {"at its first opening", "brought back in front of another"}) {
            const QString done = QString::fromUtf8(k.name) + QLatin1Char(' ') + QString::fromLatin1(when);
            if (frame && area.activeSubWindow() != behind) {
                area.setActiveSubWindow(behind);
                Settle();
            }
            const QList<QMdiSubWindow*> before = Documents();
            DoubleClickThroughWindow(k);
            ASSERT_FALSE(HasFatalFailure());
            if (!frame)
                for (QMdiSubWindow* opened : Documents())
                    if (!before.contains(opened))
                        frame = opened;
            ASSERT_NE(frame, nullptr) << done.toStdString();
            const QStringList opened = keysFault(frame, done);
            faults << opened;
            if (!opened.isEmpty())
                continue;
            ctrlTab();
            faults << keysFault(behind, done + QStringLiteral(", Ctrl+Tab"));
            ctrlTab();
            faults << keysFault(frame, done + QStringLiteral(", Ctrl+Tab twice"));
        }
        area.closeAllSubWindows();
        Settle();
        ASSERT_TRUE(Documents().isEmpty()) << k.name;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    QMdiSubWindow* frame = OpenFromTree(kinds.front());
    ASSERT_NE(frame, nullptr);
    Tree().GenbaTreeView->setFocus();
    QApplication::setActiveWindow(nullptr);
    Settle();
    QApplication::setActiveWindow(&Frame());
    Settle();
    EXPECT_EQ(area.activeSubWindow(), frame);
    EXPECT_EQ(QApplication::focusWidget(), Tree().GenbaTreeView);
}

namespace {

// The controls of a form that a user leaves the keys in: its grid, and a box
// clicked, the last of the form's tab order that a click gives the caret.
std::vector<QWidget*> ControlsToLeave(QWidget& form)
{
    std::vector<QWidget*> controls;
    QWidget* box = nullptr;
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
        if (!form.isAncestorOf(w) || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus))
            continue;
        if (qobject_cast<QAbstractItemView*>(w) && controls.empty())
            controls.push_back(w);
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (edit && !edit->isReadOnly() && !qobject_cast<QComboBox*>(w->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            box = w;
    }
    if (box)
        controls.push_back(box);
    return controls;
}

QString NameOf(const QWidget* control)
{
    if (!control)
        return QStringLiteral("nothing");
    return QString::fromLatin1(control->metaObject()->className()) + QLatin1Char(' ') + control->objectName();
}

} // namespace

// Every kind of entry window, its keys left in its grid or in a box the user
// clicked, minimised or not while another window is opened from the tree,
// then brought back from the tree, from its bar or by Ctrl+Tab, gives the keys
// back to that control: not to the one the window system moved them to as
// the form was hidden, nor to its first.
TEST_F(WindowArrangeRoadTest, AWindowBroughtBackGivesTheKeysBackWhereTheUserLeftThem)
{
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    QMdiArea& area = Frame().MdiArea();
    const char* ways[] = {"from the tree", "from its bar", "by Ctrl+Tab"};
    QStringList faults;
    int tries = 0;
    for (const WindowKind& k : EveryKind()) {
        if (k.kind == KindGraph)
            continue;
        const WindowKind other = k.kind == KindRain ? WindowKind{KindTilt, "T-1"} : WindowKind{KindRain, "R-1"};
        for (const char* way : ways)
            for (const bool minimise : {false, true}) {
                // From its bar is where a minimised window is brought back.
                if (!minimise && QByteArray(way) == "from its bar")
                    continue;
                QMdiSubWindow* frame = OpenFromTree(k);
                ASSERT_NE(frame, nullptr) << k.name;
                auto* host = qobject_cast<DocumentHost*>(frame->widget());
                ASSERT_NE(host, nullptr) << k.name;
                const std::vector<QWidget*> controls = ControlsToLeave(*host->Form());
                if (controls.empty())
                    faults << QString::fromUtf8(k.name) + QStringLiteral(": nothing to leave the keys in");
                for (QWidget* control : controls) {
                    const QString done = QStringLiteral("%1, keys in %2, %3%4")
                                             .arg(QString::fromUtf8(k.name), NameOf(control), QLatin1String(way),
                                                  minimise ? QStringLiteral(" after a minimise") : QString());
                    if (area.activeSubWindow() != frame) {
                        DoubleClickThroughWindow(k);
                        ASSERT_FALSE(HasFatalFailure());
                    }
                    host->ensureWidgetVisible(control);
                    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
                    Settle();
                    if (QApplication::focusWidget() != control) {
                        faults << done + QStringLiteral(": the click left the keys in ") +
                                      NameOf(QApplication::focusWidget());
                        continue;
                    }
                    if (minimise) {
                        frame->showMinimized();
                        Settle();
                    }
                    QMdiSubWindow* behind = OpenFromTree(other);
                    if (!behind)
                        behind = area.activeSubWindow();
                    if (QByteArray(way) == "from the tree") {
                        DoubleClickThroughWindow(k);
                        ASSERT_FALSE(HasFatalFailure());
                    } else if (QByteArray(way) == "from its bar") {
                        frame->showNormal();
                        Settle();
                    } else {
                        QTest::keyClick(Frame().windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
                        Settle();
                        if (frame->isMinimized()) {
                            frame->showNormal();
                            Settle();
                        }
                    }
                    ++tries;
                    if (area.activeSubWindow() != frame)
                        faults << done + QStringLiteral(": not the active window");
                    else if (QApplication::focusWidget() != control)
                        faults << done + QStringLiteral(": the keys in ") + NameOf(QApplication::focusWidget());
                    if (behind && behind != frame) {
                        behind->close();
                        Settle();
                    }
                }
                area.closeAllSubWindows();
                Settle();
                ASSERT_TRUE(Documents().isEmpty()) << k.name;
            }
    }
    EXPECT_GT(tries, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// The main window minimised and restored shows every window again: the keys
// stay where they were, in the site tree or in a window's box.
TEST_F(WindowArrangeRoadTest, TheMainWindowRestoredLeavesTheKeysWhereTheyWere)
{
    OpenActiveSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    QMdiSubWindow* first = OpenFromTree({KindTilt, "T-1"});
    QMdiSubWindow* second = OpenFromTree({KindWater, "W-1"});
    ASSERT_TRUE(first && second);
    auto* host = qobject_cast<DocumentHost*>(first->widget());
    ASSERT_NE(host, nullptr);
    const std::vector<QWidget*> controls = ControlsToLeave(*host->Form());
    ASSERT_FALSE(controls.empty());
    QWidget* box = controls.back();
    for (QWidget* keys : {static_cast<QWidget*>(Tree().GenbaTreeView), box}) {
        if (keys == box) {
            Frame().MdiArea().setActiveSubWindow(first);
            Settle();
            host->ensureWidgetVisible(box);
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        } else {
            keys->setFocus(Qt::MouseFocusReason);
        }
        Settle();
        ASSERT_EQ(QApplication::focusWidget(), keys) << NameOf(QApplication::focusWidget()).toStdString();
        Frame().showMinimized();
        Settle();
        Frame().showNormal();
        Settle();
        QApplication::setActiveWindow(&Frame());
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), keys) << NameOf(QApplication::focusWidget()).toStdString();
    }
}

// On a 1024x600 screen's area, with one window or two minimised along its
// bottom, an inclinometer's window taller than the room is inside it every
// way it appears: opened from the tree, brought back from its bar, from the
// tree and from maximised, its frame above the bars and its form scrolling to
// its last control.
TEST_F(WindowArrangeRoadTest, AWindowBroughtBackLiesInsideTheRoomAboveTheBars)
{
    OpenSiteOfEveryKind();
    ASSERT_FALSE(HasFatalFailure());
    QStringList faults;
    for (const QSize size : {QSize(801, 513), QSize(801, 532)})
        for (const int bars : {1, 2}) {
            SetClientArea(size);
            const WindowKind barKinds[] = {{KindWater, "W-1"}, {KindTilt, "T-1"}};
            for (int i = 0; i < bars; ++i) {
                QMdiSubWindow* bar = OpenFromTree(barKinds[i]);
                ASSERT_NE(bar, nullptr);
                bar->showMinimized();
                Settle();
            }
            const QString with = QStringLiteral(" in %1x%2 with %3 bars").arg(size.width()).arg(size.height()).arg(bars);
            QRect room = Area().rect();
            for (const QRect& bar : MinimisedBars())
                room.setBottom(std::min(room.bottom(), bar.top() - 1));
            QMdiSubWindow* frame = OpenFromTree({KindInclino, "I-1"});
            ASSERT_NE(frame, nullptr);
            auto check = [&](const QString& done) {
                const QString at = done + with;
                if (frame->isMinimized() || !room.contains(frame->geometry()))
                    faults << at + QStringLiteral(": at %1,%2 %3x%4")
                                       .arg(frame->x())
                                       .arg(frame->y())
                                       .arg(frame->width())
                                       .arg(frame->height());
                faults << FaultsOf({frame}, at) << BarFaults({frame}, at);
                auto* host = qobject_cast<DocumentHost*>(frame->widget());
                QWidget* last = nullptr;
                for (QWidget* w : host->Form()->findChildren<QWidget*>())
                    if (w->isVisibleTo(host->Form()) && (w->focusPolicy() & Qt::TabFocus) &&
                        (!last || w->mapTo(host->Form(), QPoint(0, w->height())).y() >
                                      last->mapTo(host->Form(), QPoint(0, last->height())).y()))
                        last = w;
                if (!last)
                    return;
                host->ensureWidgetVisible(last, 0, 0);
                const QRect shown(host->viewport()->mapTo(frame, QPoint(0, 0)), host->viewport()->size());
                if (!shown.contains(QRect(last->mapTo(frame, QPoint(0, 0)), last->size())))
                    faults << at + QStringLiteral(": ") + NameOf(last) + QStringLiteral(" out of reach");
            };
            check(QStringLiteral("opened"));
            frame->showMinimized();
            Settle();
            frame->showNormal();
            Settle();
            check(QStringLiteral("brought back from its bar"));
            frame->showMinimized();
            Settle();
            OpenAgainFromTree({KindInclino, "I-1"});
            check(QStringLiteral("brought back from the tree"));
            frame->showMaximized();
            Settle();
            frame->showNormal();
            Settle();
            check(QStringLiteral("restored from maximised"));
            Frame().MdiArea().closeAllSubWindows();
            Settle();
            ASSERT_TRUE(Documents().isEmpty());
        }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
