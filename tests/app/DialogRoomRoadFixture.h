#pragma once

// The composed program on a site of every instrument kind, its main window
// shown on the one screen of a child run of this test program (ChildScreen),
// and the user's ways into the dialogs whose fit to that screen's room the
// cases look at: 計器の新規登録 from the site tree's pop-up on a kind's folder,
// the controls reached and clicked where the screen shows them, and each
// dialog's geometry and widgets as its window is about to be shown.

#include "ChildScreen.h"
#include "PendingEntryRoadFixture.h"

#include "common/forms/DialogRoom.h"
#include "site/InstPropertyForm.h"

#include <QLayout>
#include <QMap>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>

#include <functional>

// The kinds in the order of 計器の新規登録's kind buttons, with the name of
// the item of each on the site.
struct KindPage {
    int16_t kind;
    const char* item;
};
inline const KindPage KindPages[] = {
    {KindWater, "W-1"},     {KindInclino, "I-1"},   {KindDist, "D-1"},  {KindStratum, "M-1"},
    {KindTilt, "T-1"},      {KindExpand, "E-1"},    {KindGps, "G-1"},   {KindClinoPole, "C-1"},
    {KindAnchorLdm, "A-1"}, {KindFlowMeter, "F-1"}, {KindOther, "O-1"},
};

// The geometry of each dialog and the parent of each of its widgets as its
// window is about to be shown, before the program's watch sees it: installed
// after the watch, this filter runs first.
class OpeningRecorder final : public QObject {
public:
    struct Opening {
        QRect geometry;
        QMap<QWidget*, QWidget*> parents;
    };

    OpeningRecorder() { qApp->installEventFilter(this); }
    ~OpeningRecorder() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWindowType())
            return false;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->windowHandle() == watched)
                openings[dialog] = {dialog->geometry(), ParentsOf(*dialog)};
        return false;
    }

    static QMap<QWidget*, QWidget*> ParentsOf(QDialog& dialog)
    {
        QMap<QWidget*, QWidget*> parents;
        for (QWidget* w : dialog.findChildren<QWidget*>())
            parents[w] = w->parentWidget();
        return parents;
    }

    QMap<QDialog*, Opening> openings;
};

class DialogRoomRoadFixture : public PendingEntryRoadFixture {
protected:
    void SetUp() override
    {
        const QSize screen = ChildScreen::Size();
        if (screen.isEmpty())
            GTEST_SKIP() << "runs only as the child of a case below, on the screen it gives";
        ASSERT_TRUE(ChildScreen::WindowManagerReady()) << "the window manager never framed a window";
        PendingEntryRoadFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        room = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(room.size(), screen);
        MakeEveryFamily([] {
            for (const KindPage& page : KindPages)
                if (KindRegistry::Find(page.kind)->Find(QString::fromUtf8(page.item), false) < 0) {
                    ASSERT_GE(KindRegistry::Find(page.kind)->New(QString::fromUtf8(page.item)), 0) << page.item;
                }
        });
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Open(), nullptr);
        Frame().show();
        ASSERT_TRUE(ChildScreen::Framed(Frame()));
    }

    // 計器の新規登録 from the pop-up on the kind's folder, `user` acting on it.
    static void NewInstrumentFrom(int16_t kind, std::function<void(InstPropertyForm&)> user)
    {
        bool shown = false;
        OnModalOnceShown<InstPropertyForm>([&](InstPropertyForm& form) {
            shown = true;
            user(form);
        });
        QMenu& popup = PopUpOn(Tree().FolderNode(kind));
        Click(popup, ItemOf(popup, QStringLiteral("mnuPopupTreeNewInst")));
        Settle();
        EXPECT_TRUE(shown) << "kind " << kind;
    }

    // Scrolls the control into the shown part of its dialog, where the
    // dialog scrolls, and answers where the mouse finds it in the dialog's
    // window: at its middle, or on the circle of an option button, whose
    // middle a short caption leaves empty. A failure where the mouse cannot
    // reach it on the screen.
    QPoint Reach(QDialog& dialog, QWidget& control) const
    {
        if (QScrollArea* area = DialogRoom::AreaOf(dialog))
            area->ensureWidgetVisible(&control, 0, 0);
        const QRect onScreen(control.mapToGlobal(QPoint(0, 0)), control.size());
        EXPECT_TRUE(room.contains(onScreen)) << control.objectName().toStdString();
        const int middle = control.height() / 2;
        const QPoint on = qobject_cast<QRadioButton*>(&control) ? QPoint(middle, middle) : control.rect().center();
        const QPoint at = dialog.mapFromGlobal(control.mapToGlobal(on));
        EXPECT_EQ(dialog.childAt(at), &control) << control.objectName().toStdString();
        return at;
    }

    // Clicks the control as the window system delivers a click.
    void ClickThroughWindow(QDialog& dialog, QWidget& control) const
    {
        QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, Reach(dialog, control));
    }

    QRect room;
};
