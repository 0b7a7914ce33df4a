/*
 * Checks message boxes on two paths: through a recorder that keeps the fields of each call and
 * supplies the answer, and through real QMessageBox widgets on the screen. For a real box, a timer
 * started beforehand ticks inside the box's own event loop, finds the widget, inspects it and
 * presses a key or button, which ends the loop and lets the blocked call return. The program title
 * is shared state, so the fixture sets it before each test and restores it afterwards. The
 * captions are compared in Japanese, which needs the translations installed first.
 */
#include "platform/MessageBoxes.h"
#include "platform/QtTranslations.h"
#include "RecordedMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace {

// Shows a real box through `show` and, once it is on the screen, lets `act`
// look at it and answer it; gives the answer that `show` returned.
QMessageBox::StandardButton AnswerShownBox(const std::function<QMessageBox::StandardButton()>& show,
                                           const std::function<void(QMessageBox&)>& act)
{
    // Both locals are captured by reference in the timer callback. That holds because the callback
    // can run only while `poll` exists, and `poll` is destroyed when this function returns.
    bool acted = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                // The timer stops before `act` runs, so a later tick cannot call `act` again while
                // the box is still visible.
                poll.stop();
                acted = true;
                act(*box);
                // Only the first visible box is handled; a second one opened by the same `show`
                // would stay unanswered and block.
                return;
            }
        }
    });
    poll.start();
    // This call blocks until the box closes, so the timer has to be running already. `act` must
    // close the box, or the call does not return.
    const QMessageBox::StandardButton answer = show();
    // Fails when `show` returned without a visible box having been found, in which case the checks
    // inside `act` never ran.
    EXPECT_TRUE(acted);
    return answer;
}

} // namespace

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override { MessageBoxes::SetProgramTitle(QStringLiteral("Tervix7")); }
    void TearDown() override { MessageBoxes::SetProgramTitle(savedTitle); }

    // Initialised while the fixture object is constructed, which gtest does before SetUp, so it
    // holds the title from before the replacement.
    QString savedTitle = MessageBoxes::ProgramTitle();
};

TEST_F(MessageBoxesTest, TheHandlerSeesTheWholeFormWithTheProgramTitleFilledIn)
{
    RecordedMessageBoxes shown;
    shown.answer = QMessageBox::Cancel;
    // This box offers only OK, so a result of Cancel must come from the recorder's answer and not
    // from a button.
    EXPECT_EQ(MessageBoxes::Show(nullptr, QStringLiteral("a"), MessageBoxes::Icon::Warning), QMessageBox::Cancel);
    MessageBoxes::Show(nullptr, QStringLiteral("b"), MessageBoxes::Icon::Question, QMessageBox::Ok | QMessageBox::Cancel,
                       QMessageBox::Cancel);
    MessageBoxes::Show(nullptr, {.text = QStringLiteral("c"), .title = QStringLiteral("読込み")});
    MessageBoxes::Show(nullptr, {.text = QStringLiteral("d")});

    // An ASSERT, because the loop below indexes `boxes` up to the fourth entry.
    ASSERT_EQ(shown.boxes.size(), 4u);
    struct Expected {
        const char* text;
        const char* title;
        MessageBoxes::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    // One row for each call above, in call order. Fields a call left out appear with their
    // defaults: no icon, a single OK button, NoButton as the default and the program title; only
    // "c" brings a title of its own.
    const Expected expected[] = {
        {"a", "Tervix7", MessageBoxes::Icon::Warning, QMessageBox::Ok, QMessageBox::NoButton},
        {"b", "Tervix7", MessageBoxes::Icon::Question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
        {"c", "読込み", MessageBoxes::Icon::None, QMessageBox::Ok, QMessageBox::NoButton},
        {"d", "Tervix7", MessageBoxes::Icon::None, QMessageBox::Ok, QMessageBox::NoButton},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const MessageBoxes::Box& box = shown.boxes[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(box.text, QString::fromUtf8(e.text));
        EXPECT_EQ(box.title, QString::fromUtf8(e.title));
        EXPECT_EQ(box.icon, e.icon);
        EXPECT_EQ(box.buttons, e.buttons);
        EXPECT_EQ(box.defaultButton, e.defaultButton);
    }
}

TEST_F(MessageBoxesTest, ARealBoxShowsItsTitleIconDefaultAndJapaneseCaptions)
{
    // The caption checks below mean nothing without the translations, so the test ends here if
    // they cannot be installed.
    ASSERT_TRUE(QtTranslations::InstallJapanese());
    ASSERT_TRUE(QtTranslations::InstallJapanese()) << "a second call keeps the one installed";

    // Enter takes the default button: Cancel when the box chooses it.
    const auto answer = AnswerShownBox(
        [] {
            return MessageBoxes::Show(nullptr, QStringLiteral("削除してもよろしいですか？"), MessageBoxes::Icon::Warning,
                                      QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        },
        [](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Tervix7"));
            EXPECT_EQ(box.text(), QStringLiteral("削除してもよろしいですか？"));
            EXPECT_EQ(box.icon(), QMessageBox::Warning);
            // defaultButton() gives a QPushButton pointer and button() a QAbstractButton pointer;
            // the cast compares them as one type.
            EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Cancel));
            EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
            EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("キャンセル"));
            QTest::keyClick(&box, Qt::Key_Return);
        });
    EXPECT_EQ(answer, QMessageBox::Cancel);

    // Without a chosen default Qt picks its own: here OK.
    const auto yes = AnswerShownBox(
        [] {
            // No default button is passed here, so the Return key sent below reveals which button
            // Qt activates; the result is expected to be Yes.
            return MessageBoxes::Show(nullptr, QStringLiteral("保存しますか？"), MessageBoxes::Icon::Warning,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        },
        [](QMessageBox& box) {
            // Qt's own captions, with their keyboard mnemonics.
            EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
            EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
            QTest::keyClick(&box, Qt::Key_Return);
        });
    EXPECT_EQ(yes, QMessageBox::Yes);

    const auto ok = AnswerShownBox(
        [] {
            return MessageBoxes::Show(nullptr, {.text = QStringLiteral("新しいバージョンから読込んでください。"),
                                                .title = QStringLiteral("読込み")});
        },
        [](QMessageBox& box) {
            EXPECT_EQ(box.windowTitle(), QStringLiteral("読込み"));
            EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
            // Equality with OK alone shows that a form without a button list gets exactly one
            // button.
            EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
            // Clicks the button itself, so this answer does not depend on which button is the
            // default.
            box.button(QMessageBox::Ok)->click();
        });
    EXPECT_EQ(ok, QMessageBox::Ok);
}
