/*
 * Drives the small dialogs as a user would, finding their controls by object name and sending keys
 * and clicks. The input dialog is run modally, and its answer is read afterwards from ReturnDialog
 * and ReturnText. The progress form gets its time from the test, so elapsed times are exact. The
 * wait window is tested inside a busy loop, where cancelling is only a request that the caller has
 * to poll and act on.
 */
#include "common/WaitWindowModule.h"
#include "common/forms/InputDialogForm.h"
#include "common/forms/NowProgressForm.h"
#include "WindowDriving.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(InputDialogFormTest, OkReturnsTrimmedTextAndALaterCancelKeepsIt)
{
    InputDialogForm form;
    // Spaces around each text are trimmed before it reaches the title or a label.
    form.DialogTitleSetting(QStringLiteral("  補正深度の一括設定 "), QStringLiteral(" 設定したい深度を入力してください"),
                            QString(), QStringLiteral("( 単位 m ) "));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("補正深度の一括設定"));
    EXPECT_EQ(Child<QLabel>(form, "LabelInforName")->text(), QStringLiteral("設定したい深度を入力してください"));
    EXPECT_EQ(Child<QLabel>(form, "LabelUnitName")->text(), QStringLiteral("( 単位 m )"));

    // The lambda works on the dialog while it is open, and ExecWith hands back the dialog's result
    // code once a button has closed it.
    const int first = ExecWith(form, [&form] {
        auto* box = Child<QLineEdit>(form, "TextInputBox");
        QTest::keyClicks(box, QStringLiteral("  12.5  "));
        SaveShot(form, QStringLiteral("InputDialogForm"));
        QTest::mouseClick(Child<QPushButton>(form, "CommandOK"), Qt::LeftButton);
    });
    EXPECT_EQ(first, QDialog::Accepted);
    EXPECT_TRUE(form.ReturnDialog());
    EXPECT_EQ(form.ReturnText(), QStringLiteral("12.5"));

    // The next use starts empty; cancelling keeps the earlier answer readable.
    ExecWith(form, [&form] {
        auto* box = Child<QLineEdit>(form, "TextInputBox");
        EXPECT_TRUE(box->text().isEmpty());
        QTest::keyClicks(box, QStringLiteral("7"));
        QTest::mouseClick(Child<QPushButton>(form, "CommandCancel"), Qt::LeftButton);
    });
    // ReturnText still holds 12.5, not the 7 just typed, so a caller must look at ReturnDialog
    // before using the text.
    EXPECT_FALSE(form.ReturnDialog());
    EXPECT_EQ(form.ReturnText(), QStringLiteral("12.5"));
}

TEST(InputDialogFormTest, EscapeAfterAnEarlierOkIsACancel)
{
    InputDialogForm form;
    ExecWith(form, [&form] {
        QTest::keyClicks(Child<QLineEdit>(form, "TextInputBox"), QStringLiteral("3"));
        QTest::mouseClick(Child<QPushButton>(form, "CommandOK"), Qt::LeftButton);
    });
    ASSERT_TRUE(form.ReturnDialog());
    // Escape closes the dialog without the Cancel button. The true left by the first run must
    // still be cleared, or the old 3 would pass for a new answer.
    ExecWith(form, [&form] { QTest::keyClick(Child<QLineEdit>(form, "TextInputBox"), Qt::Key_Escape); });
    EXPECT_FALSE(form.ReturnDialog());
    EXPECT_EQ(form.ReturnText(), QStringLiteral("3"));
}

TEST(InputDialogFormTest, EnterMovesToOkAndASecondEnterConfirms)
{
    InputDialogForm form;
    ExecWith(form, [&form] {
        auto* box = Child<QLineEdit>(form, "TextInputBox");
        auto* ok = Child<QPushButton>(form, "CommandOK");
        // focusWidget() reports a widget only in the active window, so the form is activated
        // before the focus is checked.
        QApplication::setActiveWindow(&form);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("4.25"));
        QTest::keyClick(box, Qt::Key_Return);
        // The first Enter may only move the focus; the dialog has to stay open until Enter reaches
        // the OK button.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Return);
    });
    EXPECT_TRUE(form.ReturnDialog());
    EXPECT_EQ(form.ReturnText(), QStringLiteral("4.25"));
}

// Gives each test a fresh form with a title and a clock that stands still until the test changes
// now.
class NowProgressFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the form is shown, because the label is expected to carry the title right
        // after show().
        form.mTitle = QStringLiteral("データを集計しています");
        // The form reads now through this pointer at every tick request, so changing the member is
        // enough to move time on.
        form.SetTickSource([this] { return now; });
    }

    QString Text(const char* name) { return Child<QLabel>(form, name)->text(); }

    // Declared before form, so it is built first and destroyed last and the tick source never
    // reads a dead member. The start value is not zero, which shows that elapsed time is a
    // difference and not the raw tick.
    int64_t now = 5000000;
    NowProgressForm form;
};

TEST_F(NowProgressFormTest, LoadShowsTheTitleAndAFreshStart)
{
    form.show();
    EXPECT_EQ(Text("LabelMessage"), QStringLiteral("データを集計しています"));
    EXPECT_EQ(Text("LabelPassingRate"), QStringLiteral("0 % 完了"));
    EXPECT_EQ(Text("LabelPassingTime"), QStringLiteral("Time : 0' 00''"));
    form.SetPassingRate(40);
    SaveShot(form, QStringLiteral("NowProgressForm"));
}

TEST_F(NowProgressFormTest, ElapsedTimeText)
{
    // Part seconds are dropped, not rounded: 75999 ms is 75 whole seconds, shown as 1' 15''.
    // Minutes run on past 59, so 3600000 ms reads 60' 00'' and not one hour.
    const struct {
        int64_t elapsedMs;
        const char16_t* text;
    } cases[] = {
        {999, u"Time : 0' 00''"},
        {75000, u"Time : 1' 15''"},
        {75999, u"Time : 1' 15''"},
        {3600000, u"Time : 60' 00''"},
    };
    form.SetStartTime();
    const int64_t start = now;
    for (const auto& c : cases) {
        // Counted from the fixed start, so the rows do not add up and their order does not matter.
        now = start + c.elapsedMs;
        form.SetPassingTimeText();
        EXPECT_EQ(Text("LabelPassingTime"), QString::fromUtf16(c.text)) << c.elapsedMs;
    }
    // A new start counts from zero again.
    form.SetStartTime();
    // The clock still stands an hour after the first start. SetStartTime alone must refresh the
    // label, as SetPassingTimeText is not called here.
    EXPECT_EQ(Text("LabelPassingTime"), QStringLiteral("Time : 0' 00''"));
}

TEST_F(NowProgressFormTest, RatesOutsideZeroToHundredChangeNothing)
{
    // A value other than 0 or 100 comes first, so that clamping 101 or -1 to a limit would show up
    // as a change.
    form.SetPassingRate(30);
    for (int32_t rate : {101, -1}) {
        form.SetPassingRate(rate);
        EXPECT_EQ(Text("LabelPassingRate"), QStringLiteral("30 % 完了")) << rate;
        EXPECT_EQ(Child<QProgressBar>(form, "ProgressBar1")->value(), 30) << rate;
    }
    form.SetPassingRate(100);
    EXPECT_EQ(Text("LabelPassingRate"), QStringLiteral("100 % 完了"));
    EXPECT_EQ(Child<QProgressBar>(form, "ProgressBar1")->value(), 100);
}

TEST(NowProgressFormCornerTest, OffsetIsAShareOfTheSmallerScreenSide)
{
    // 10 percent of the smaller side, 10800, is 1080, and swapping width and height changes
    // nothing.
    EXPECT_EQ(NowProgressForm::CornerOffsetTwips(10, 19200, 10800), 1080);
    EXPECT_EQ(NowProgressForm::CornerOffsetTwips(10, 10800, 19200), 1080);
    EXPECT_EQ(NowProgressForm::CornerOffsetTwips(0, 19200, 10800), 0);
    // INT32_MAX percent of 10800 is about 2.3E11, too large for int32_t; the result stops at
    // INT32_MAX instead of wrapping.
    EXPECT_EQ(NowProgressForm::CornerOffsetTwips(INT32_MAX, 19200, 10800), INT32_MAX);

    NowProgressForm form;
    form.SetCornerForm(10);
    const QRect screen = form.screen()->geometry();
    const int expected = qRound(0.1 * qMin(screen.width(), screen.height()));
    // The tolerance of one pixel leaves room for rounding between twips and pixels.
    EXPECT_NEAR(form.pos().x() - screen.x(), expected, 1);
    // The same offset is used across and down, even on a screen that is not square.
    EXPECT_EQ(form.pos().x() - screen.x(), form.pos().y() - screen.y());
}

TEST(WaitWindowModuleTest, ProgressMessages)
{
    auto window = WaitWindowModule::NewWaitWindow();
    EXPECT_TRUE(window->Message().isEmpty());
    WaitWindowModule::SetExcelProgress(*window, 3, 12);
    EXPECT_EQ(window->Message(), QStringLiteral("Excel出力中 (3/12)"));
    WaitWindowModule::SetExcelProgressText(*window, QStringLiteral("集計表"));
    EXPECT_EQ(window->Message(), QStringLiteral("Excel出力中 (集計表)"));
}

TEST(WaitWindowModuleTest, CancelButtonWorksWhileTheCallerIsBusy)
{
    QWidget owner;
    owner.resize(600, 400);
    owner.show();
    auto window = WaitWindowModule::NewWaitWindow();
    window->Show(&owner);
    EXPECT_TRUE(window->isVisible());
    // Nothing else of the program takes input while an export runs.
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());

    // The loop below never returns to the event loop and qSleep handles no events, so this click
    // arrives only if the calls on the window let events through. With the window as context, the
    // timer is dropped if the window goes first.
    QTimer::singleShot(30, window.get(), [&window] {
        SaveShot(*window, QStringLiteral("WaitWindow"));
        QTest::mouseClick(Child<QPushButton>(*window, "CommandCancel"), Qt::LeftButton);
    });
    // At 1 ms or more a page, 10000 pages take at least ten seconds, far longer than the 30 ms
    // before the click. The guard ends the loop after ten seconds if the cancel never arrives.
    const int16_t n = 10000;
    int16_t written = 0;
    QElapsedTimer guard;
    guard.start();
    for (int16_t j = 1; j <= n && !window->IsCancelled() && guard.elapsed() < 10000; ++j) {
        WaitWindowModule::SetExcelProgress(*window, j, n);
        QTest::qSleep(1); // writing the page
        written = j;
    }
    EXPECT_LT(written, n);
    EXPECT_TRUE(window->IsCancelled());
    // Cancelling only sets the flag. The window stays up, and keeps blocking input, until the
    // caller leaves its loop and calls Close().
    EXPECT_TRUE(window->isVisible());
    window->Close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(WaitWindowModuleTest, CloseBoxAndEscapeAskToCancelWithoutClosing)
{
    for (bool byEscape : {false, true}) {
        auto window = WaitWindowModule::NewWaitWindow();
        window->Show(nullptr);
        EXPECT_FALSE(window->IsCancelled());
        // close() is the QWidget function and acts like the close box: it sends a close event that
        // the window can refuse. Close() with a capital is the caller's way to really take the
        // window down.
        if (byEscape)
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else
            window->close();
        EXPECT_TRUE(window->IsCancelled()) << byEscape;
        EXPECT_TRUE(window->isVisible()) << byEscape;
        window->Close();
        // A new use starts uncancelled.
        window->Show(nullptr);
        // Show clears the flag, so one window object can serve several exports.
        EXPECT_FALSE(window->IsCancelled()) << byEscape;
        window->Close();
    }
}
