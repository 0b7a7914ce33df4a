// The window menu's arrangements over every kind of document window, through
// the real main window: tiled side by side and one above the other, and
// cascaded, in the client areas of the main window as it opens and of a
// 1366x768 screen maximised. No window may draw a control over another,
// squeeze one below its size or cut one off with nothing to scroll it into view.

#include "LayoutFaults.h"
#include "PendingEntryRoadFixture.h"

#include "common/forms/DocumentHost.h"
#include "document/sheetwindow/PaperForm.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

struct WindowKind {
    int16_t kind;
    const char* name;
};

// One window of every kind the main window's area holds.
const std::vector<WindowKind>& EveryKind()
{
    static const std::vector<WindowKind> kinds = {
        {KindInclino, "I-1"}, {KindStratum, "M-1"},     {KindTilt, "T-1"},       {KindWater, "W-1"},
        {KindRain, "R-1"},    {KindDist, "D-1"},        {KindExpand, "E-1"},     {KindOther, "O-1"},
        {KindGps, "G-1"},     {KindClinoPole, "C-1"},   {KindAnchorLdm, "A-1"},  {KindFlowMeter, "F-1"},
        {KindSnow, "積雪計"}, {KindMeltSnow, "融雪計"}, {KindTemperat, "温度計"}, {KindGraph, "経時変化図"},
    };
    return kinds;
}

// The main window as it opens, and a 1366x768 screen maximised.
const QSize ClientAreas[] = {{877, 692}, {1143, 700}};

} // namespace

class WindowArrangeRoadTest : public PendingEntryRoadFixture {
protected:
    // The site of every family with one item of each remaining kind and a sheet,
    // opened in the shown main window.
    void OpenSiteOfEveryKind()
    {
        MakeEveryFamily([] {
            for (const WindowKind& k : EveryKind()) {
                if (k.kind != KindGraph && KindRegistry::Find(k.kind)->Find(QString::fromUtf8(k.name), false) < 0) {
                    ASSERT_GE(KindRegistry::Find(k.kind)->New(QString::fromUtf8(k.name)), 0) << k.name;
                }
            }
            PairLevels();
            ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = QStringLiteral("経時変化図");
            GenbaModule::SetGraphNameList();
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Open(), nullptr);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    static QWidget& Area() { return *Frame().MdiArea().viewport(); }

    // Sizes the main window so that its client area is `size`.
    static void SetClientArea(QSize size)
    {
        Frame().resize(Frame().size() + size - Area().size());
        Settle();
        ASSERT_EQ(Area().size(), size);
    }

    // Opens the kind's window from its leaf in the site tree.
    static QMdiSubWindow* OpenFromTree(const WindowKind& k)
    {
        const QList<QMdiSubWindow*> before = Documents();
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(k.kind, QString::fromUtf8(k.name))));
        Settle();
        for (QMdiSubWindow* frame : Documents())
            if (!before.contains(frame))
                return frame;
        ADD_FAILURE() << "no window for " << k.name;
        return nullptr;
    }

    static bool IsSheet(const QMdiSubWindow& frame)
    {
        return qobject_cast<PaperForm*>(DocumentHost::FormOf(&frame)) != nullptr;
    }

    // The faults of each window, each line led by what was done.
    static QStringList FaultsOf(const QList<QMdiSubWindow*>& frames, const QString& done)
    {
        QStringList faults;
        for (const QMdiSubWindow* frame : frames)
            for (const QString& fault : LayoutFaults(*frame))
                faults << done + QStringLiteral(" | ") + fault;
        return faults;
    }

    // What the cascade owes each window beyond a clean layout: the whole window
    // inside the area, no smaller than its content needs where the area has
    // room, a sheet at least half the area each way.
    static QStringList CascadeFaults(const QList<QMdiSubWindow*>& frames, const QString& done)
    {
        QStringList faults;
        const QRect area = Area().rect();
        for (const QMdiSubWindow* frame : frames) {
            const QRect at = frame->geometry();
            const QString lead = done + QStringLiteral(" | ") + frame->windowTitle();
            if (!area.contains(at))
                faults << lead + QStringLiteral(" out of the area");
            const QSize needs = frame->minimumSizeHint().boundedTo(area.size());
            if (at.width() < needs.width() || at.height() < needs.height())
                faults << lead + QStringLiteral(" smaller than its content needs");
            if (IsSheet(*frame) && (at.width() < area.width() / 2 || at.height() < area.height() / 2))
                faults << lead + QStringLiteral(" a sheet smaller than half the area");
        }
        return faults;
    }
};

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
                    faults << FaultsOf(frames, done);
                    // The tiles share the area, each as high or as wide as it.
                    for (const QMdiSubWindow* frame : frames) {
                        const bool sideBySide = QLatin1String(command) == QLatin1String("mnuTileLr");
                        const QSize tile = sideBySide ? QSize(area.width() / int(count), area.height())
                                                      : QSize(area.width(), area.height() / int(count));
                        EXPECT_EQ(frame->size(), tile) << done.toStdString();
                    }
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
