#pragma once

// The site of every family opened in the shown main window, on the screen that
// a case of ChildScreen::Run gives, its message boxes real ones answered as
// the user answers them; the activation the window system gives back waited
// for as the user waits for it.

#include "ChildScreen.h"
#include "RealMessageBoxes.h"
#include "WindowArrangeRoadFixture.h"

class OnScreenSiteFixture : public WindowArrangeRoadFixture {
protected:
    // How long the window system may take to give the activation back.
    static constexpr int ActivationMs = 10 * 1000;

    void SetUp() override
    {
        if (ChildScreen::Size().isEmpty())
            GTEST_SKIP() << "runs only as the child of a case below, on the screen it gives";
        ASSERT_TRUE(ChildScreen::WindowManagerReady()) << "the window manager never framed a window";
        PendingEntryRoadFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        RealMessageBoxes::Show(messages, answer);
        MakeEveryFamily(PairLevels);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Open(), nullptr);
        Frame().show();
        ASSERT_TRUE(ChildScreen::Framed(Frame()));
        ASSERT_TRUE(BackIn(Frame()));
    }

    // The window active again: the window manager gives it the activation
    // back as the warning closes; without one the user clicks it, which the
    // window's own request stands for.
    static bool BackIn(QWidget& window)
    {
        if (ChildScreen::DeskOf() != ChildScreen::Desk::Openbox)
            window.activateWindow();
        const bool active = QTest::qWaitFor([&window] { return window.isActiveWindow(); }, ActivationMs);
        Settle();
        return active;
    }
};
