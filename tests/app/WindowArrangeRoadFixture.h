#pragma once

// The composed program on a site of one window of every kind the main
// window's area holds, opened in the shown main window; the sizes of its
// client area, the windows opened from the site tree, and what a user sees
// wrong in their layout, over the minimised windows' bars and under the
// title bars of the windows stacked above.

#include "LayoutFaults.h"
#include "PendingEntryRoadFixture.h"
#include "RectText.h"

#include "common/forms/DocumentHost.h"
#include "document/sheetwindow/PaperForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTreeWidget>

#include <optional>

struct WindowKind {
    int16_t kind;
    const char* name;
};

class WindowArrangeRoadFixture : public PendingEntryRoadFixture {
protected:
    // One window of every kind the main window's area holds.
    static const std::vector<WindowKind>& EveryKind()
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
    static constexpr QSize ClientAreas[] = {{877, 692}, {1143, 700}};
    // The 1024x600 screen's area with the main window maximised.
    static constexpr QSize SmallArea{801, 513};

    static QString FrameText(const QRect& at) { return RectText(at); }

    // The site of every family with one item of each remaining kind and a sheet,
    // opened in the shown main window; `more` adds to it.
    void OpenSiteOfEveryKind(const std::function<void()>& more = {})
    {
        MakeEveryFamily([&more] {
            for (const WindowKind& k : EveryKind()) {
                if (k.kind != KindGraph && KindRegistry::Find(k.kind)->Find(QString::fromUtf8(k.name), false) < 0) {
                    ASSERT_GE(KindRegistry::Find(k.kind)->New(QString::fromUtf8(k.name)), 0) << k.name;
                }
            }
            PairLevels();
            ProgramSheets::Current().Add(std::make_shared<CDrawInfo>())->Caption = QStringLiteral("経時変化図");
            GenbaModule::SetGraphNameList();
            if (more)
                more();
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Open(), nullptr);
        Frame().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    // The same in the main window as it opens, the active window of the desktop.
    void OpenActiveSiteOfEveryKind()
    {
        OpenSiteOfEveryKind();
        ASSERT_FALSE(HasFatalFailure());
        SetClientArea(ClientAreas[0]);
        QApplication::setActiveWindow(&Frame());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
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

    // The rows of a document window's title bar that must show for the user to
    // read its caption and take hold of it: a line of the title's font, within
    // the bar above the form.
    static int TitleBarHeight(const QMdiSubWindow& frame)
    {
        const int line = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height();
        return std::min(line, frame.contentsMargins().top());
    }

    // Double-clicks the kind's leaf as a mouse does, through the window
    // system: the press gives the tree the focus first.
    static void DoubleClickThroughWindow(const WindowKind& k)
    {
        QTreeWidget& view = *Tree().GenbaTreeView;
        QTreeWidgetItem* leaf = Tree().Node(Tree().SearthTreeNodes(k.kind, QString::fromUtf8(k.name)));
        ASSERT_NE(leaf, nullptr) << k.name;
        view.scrollToItem(leaf);
        const QPoint at = view.viewport()->mapTo(&Frame(), view.visualItemRect(leaf).center());
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(Frame().windowHandle(), Qt::LeftButton, {}, at);
        Settle();
    }

    // Double-clicks the kind's leaf again, as the user does to come back to an
    // open window.
    static void OpenAgainFromTree(const WindowKind& k)
    {
        DoubleClick(Tree().Node(Tree().SearthTreeNodes(k.kind, QString::fromUtf8(k.name))));
        Settle();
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

    // The minimised windows' bars, which the area lines up along its bottom.
    static QList<QRect> MinimisedBars()
    {
        QList<QRect> bars;
        for (const QMdiSubWindow* frame : Documents())
            if (frame->isVisible() && frame->isMinimized())
                bars << frame->geometry();
        return bars;
    }

    // The area above the bars' rows.
    static QRect Room()
    {
        QRect room = Area().rect();
        for (const QRect& bar : MinimisedBars())
            room.setBottom(std::min(room.bottom(), bar.top() - 1));
        return room;
    }

    // A point of the window's caption, on its title bar or its bar, in the
    // main window, where no window above covers it, as near its middle as can
    // be and off the window menu's icon, under which the style's caption may
    // reach; a failure where none shows.
    static QPoint OnCaption(QMdiSubWindow& frame)
    {
        if (const std::optional<QPoint> at = CaptionShown(frame))
            return *at;
        ADD_FAILURE() << frame.windowTitle().toStdString() << ": its caption is covered";
        return {};
    }

    // The same, none where windows above cover the whole caption.
    static std::optional<QPoint> CaptionShown(QMdiSubWindow& frame)
    {
        QStyleOptionTitleBar options;
        options.initFrom(&frame);
        options.titleBarFlags = frame.windowFlags();
        options.titleBarState = int(frame.windowState());
        options.rect = QRect(0, 0, frame.width(), frame.isMinimized() ? frame.height() : frame.contentsMargins().top());
        const QRect caption =
            frame.style()->subControlRect(QStyle::CC_TitleBar, &options, QStyle::SC_TitleBarLabel, &frame);
        // A click on the window menu's icon opens the menu.
        const QRect icon =
            frame.style()->subControlRect(QStyle::CC_TitleBar, &options, QStyle::SC_TitleBarSysMenu, &frame);
        for (int off = 0; off <= caption.width() / 2; off += 4)
            for (const int x : {caption.center().x() - off, caption.center().x() + off}) {
                const QPoint local(x, caption.center().y());
                const QPoint at = frame.mapTo(&Area(), local);
                if (!icon.contains(local) && Area().childAt(at) == &frame)
                    return Area().mapTo(&Frame(), at);
            }
        return std::nullopt;
    }

    // The windows that lie over a minimised window's bar.
    static QStringList BarFaults(const QList<QMdiSubWindow*>& frames, const QString& done)
    {
        QStringList faults;
        const QList<QRect> bars = MinimisedBars();
        for (const QMdiSubWindow* frame : frames)
            for (const QRect& bar : bars)
                if (frame->geometry().intersects(bar))
                    faults << done + QStringLiteral(" | ") + frame->windowTitle() +
                                  QStringLiteral(" over a minimised window's bar");
        return faults;
    }

    // The windows whose title bar does not show under the windows stacked above.
    static QStringList TitleBarFaults(const QList<QMdiSubWindow*>& frames, const QString& done)
    {
        QStringList faults;
        std::vector<QRect> stacked;
        QList<QMdiSubWindow*> bottomUp;
        for (QMdiSubWindow* frame : Frame().MdiArea().subWindowList(QMdiArea::StackingOrder))
            if (frames.contains(frame)) {
                stacked.push_back(frame->geometry());
                bottomUp << frame;
            }
        for (const size_t hidden : HiddenTitleBars(stacked, TitleBarHeight(*bottomUp.front()), Area().rect()))
            faults << done + QStringLiteral(" | ") + bottomUp[qsizetype(hidden)]->windowTitle() +
                          QStringLiteral(" its title bar hidden");
        return faults;
    }

    // What the tiles owe beyond a clean layout: none over another or over a
    // minimised window's bar, and together all of the area above those bars,
    // short of the pixels that a share of the area leaves over.
    static QStringList TileFaults(const QList<QMdiSubWindow*>& tiles, const QString& done)
    {
        QStringList faults = BarFaults(tiles, done);
        QRect room = Area().rect();
        for (const QRect& bar : MinimisedBars())
            room.setBottom(std::min(room.bottom(), bar.top() - 1));
        int covered = 0;
        for (qsizetype i = 0; i < tiles.size(); ++i) {
            const QRect at = tiles[i]->geometry();
            const QString lead = done + QStringLiteral(" | ") + tiles[i]->windowTitle();
            covered += at.intersected(room).width() * at.intersected(room).height();
            for (qsizetype j = i + 1; j < tiles.size(); ++j)
                if (at.intersects(tiles[j]->geometry()))
                    faults << lead + QStringLiteral(" over ") + tiles[j]->windowTitle();
        }
        const int leftOver = int(tiles.size()) * std::max(room.width(), room.height());
        if (covered < room.width() * room.height() - leftOver)
            faults << done + QStringLiteral(" | the tiles leave the area's room unused");
        return faults;
    }

    // What the cascade owes each window beyond a clean layout: the whole window
    // inside the area, no smaller than its content needs where the area has
    // room, a sheet at least half the area each way, and every title bar in
    // view under the windows stacked above it.
    static QStringList CascadeFaults(const QList<QMdiSubWindow*>& frames, const QString& done)
    {
        QStringList faults = TitleBarFaults(frames, done);
        const QRect area = Area().rect();
        for (const QMdiSubWindow* frame : frames) {
            const QRect at = frame->geometry();
            const QString lead = done + QStringLiteral(" | ") + frame->windowTitle();
            if (!area.contains(at))
                faults << lead + QStringLiteral(" out of the area");
            const QSize needs = DocumentHost::NeededFrame(*frame).boundedTo(area.size());
            if (at.width() < needs.width() || at.height() < needs.height())
                faults << lead + QStringLiteral(" smaller than its content needs");
            if (IsSheet(*frame) && (at.width() < area.width() / 2 || at.height() < area.height() / 2))
                faults << lead + QStringLiteral(" a sheet smaller than half the area");
        }
        return faults;
    }
};
