/*
 * Drives the DateCtlForm dialog as a user would and checks what it shows and what it leaves in its
 * public fields. Run sets the form and interval, opens the dialog and plays a function of clicks
 * and keys inside it; the tests then read ret, rDateStyle, rMePitch and the fonts after it has
 * closed. Command7 is OK and Command6 is Cancel. Help calls and message boxes are recorded in the
 * fixture, so the tests can check them as well.
 */
#include "document/dateaxis/DateCtlForm.h"

#include "DateAxisTestSupport.h"

#include "common/HelpTopics.h"
#include "drawing/FontsModule.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace {

class DateCtlFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FontsModule::CloseStrokeFont();
        FontsModule::BuildFontList();
        // The hook is global and captures this fixture, so TearDown has to clear it before the
        // fixture is gone.
        HelpTopics::ShowTopic = [this](int32_t topic) { helpTopics.push_back(topic); };
    }
    void TearDown() override { HelpTopics::ShowTopic = nullptr; }

    // Opens the dialog on a form and an interval and plays the user's actions in it.
    int Run(DateCtlForm& form, int16_t style, double pitch, const std::function<void(DateCtlForm&)>& user)
    {
        // Set before the dialog opens, because it builds its first display from these fields.
        // Other fields, such as the era flag or a font colour, must likewise be set before Run is
        // called.
        form.rDateStyle = style;
        form.rMePitch = pitch;
        return ExecWith(form, [&form, user] { user(form); });
    }

    // Looks the child up as QAbstractButton, so the one helper serves push buttons, radio buttons
    // and check boxes.
    static void Click(QWidget& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QString Shown(QWidget& form, const char* name)
    {
        return Child<QLineEdit>(form, QString::fromLatin1(name))->text();
    }

    std::vector<int32_t> helpTopics;
    RecordedMessageBoxes boxes;
};

} // namespace

TEST_F(DateCtlFormTest, OpensOnTheFormAndIntervalItIsGiven)
{
    DateCtlForm form;
    form.rIsDispalyJpnYear = true;
    Run(form, 4, 6, [](DateCtlForm& f) {
        EXPECT_TRUE(Child<QRadioButton>(f, QStringLiteral("Option1_4"))->isChecked());
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label1"))->text(), QStringLiteral("｢時｣の目盛間隔"));
        EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label2"))->text(), QStringLiteral("時間"));
        // The box pads the number on the left to four characters; the blanks go when it gets the
        // focus.
        EXPECT_EQ(Shown(f, "Text1"), QStringLiteral("   6"));
        EXPECT_TRUE(Child<QCheckBox>(f, QStringLiteral("IsDisplayJpnYearCheckbox"))->isChecked());
        EXPECT_EQ(f.rMePitch, 6.0);
        SaveShot(f, QStringLiteral("DateCtlForm"));
        Click(f, "Command5");
        Click(f, "Command7");
    });
    EXPECT_TRUE(form.ret);
    EXPECT_EQ(form.rDateStyle, 4);
    EXPECT_EQ(form.rMePitch, 6.0);
    EXPECT_TRUE(form.rIsDispalyJpnYear);
    EXPECT_EQ(helpTopics, std::vector<int32_t>({40220}));
}

// The interval is kept between the two day-tick forms and set to the new form's
// default otherwise; the option already chosen changes nothing.
TEST_F(DateCtlFormTest, ChoosingAFormSetsItsDefaultInterval)
{
    struct Case {
        int16_t from;
        double pitch;
        const char* option;
        int16_t to;
        double expected;
        const char* caption;
    };
    // Forms 2 and 3 both tick days, so 7 and 25 survive a change between them. From form 0 the 7
    // is replaced by 10, as form 0 has no day ticks. Form 1 has no interval: its box is hidden and
    // the old 7 stays in the field untouched.
    const Case cases[] = {
        {2, 7, "Option1_3", 3, 7, "｢日｣の目盛間隔"},
        {3, 25, "Option1_2", 2, 25, "｢日｣の目盛間隔"},
        {4, 6, "Option1_2", 2, 10, "｢日｣の目盛間隔"},
        {2, 7, "Option1_4", 4, 12, "｢時｣の目盛間隔"},
        {2, 7, "Option1_5", 5, 30, "｢分｣の目盛間隔"},
        {4, 6, "Option1_6", 6, 30, "｢秒｣の目盛間隔"},
        {4, 6, "Option1_4", 4, 6, "｢時｣の目盛間隔"},
        {0, 7, "Option1_3", 3, 10, "｢日｣の目盛間隔"},
        {5, 7, "Option1_1", 1, 7, ""},
    };
    for (const Case& c : cases) {
        DateCtlForm form;
        Run(form, c.from, c.pitch, [&c](DateCtlForm& f) {
            Click(f, c.option);
            const bool interval = c.to >= 2;
            EXPECT_EQ(Child<QLineEdit>(f, QStringLiteral("Text1"))->isVisible(), interval) << c.option;
            EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label2"))->isVisible(), interval) << c.option;
            // The label is compared only where an interval is shown, so the caption in the last
            // row is not used.
            if (interval) {
                EXPECT_EQ(Child<QLabel>(f, QStringLiteral("Label1"))->text(), QString::fromUtf8(c.caption));
            }
            Click(f, "Command7");
        });
        EXPECT_EQ(form.rDateStyle, c.to) << c.from << " " << c.option;
        EXPECT_EQ(form.rMePitch, c.expected) << c.from << " " << c.option;
    }
}

TEST_F(DateCtlFormTest, TheIntervalIsCheckedAgainstTheFormsRangeWhenLeft)
{
    struct Case {
        const char* typed;
        const char* message; // empty: accepted
        double pitch;
        const char* shown; // a refused text gives the focus back, which trims the blanks
    };
    // Form 4 accepts whole hours from 1 to 23. The refused texts go back to the 6 the dialog was
    // opened with; "12.0" passes because its value is whole, and is shown again as 12.
    const Case cases[] = {
        {"24", "値が有効範囲にありません。\r入力範囲(1～23)", 6, "6"},
        {"0", "値が有効範囲にありません。\r入力範囲(1～23)", 6, "6"},
        {"1.5", "値の精度が有効ではありません。\r入力範囲(1～23)", 6, "6"},
        {"", "\r入力範囲(1～23)", 6, "6"},
        {"abc", "値が有効ではありません。\r入力範囲(1～23)", 6, "6"},
        {"12.0", "", 12, "  12"},
        {"23", "", 23, "  23"},
    };
    for (const Case& c : cases) {
        // The recorder belongs to the fixture and is shared by the cases in the loop, so it is
        // emptied before each one.
        boxes.boxes.clear();
        DateCtlForm form;
        Run(form, 4, 6, [&c, this](DateCtlForm& f) {
            auto* box = Child<QLineEdit>(f, QStringLiteral("Text1"));
            TypeInto(box, QString::fromUtf8(c.typed));
            // Form 4 is already chosen, so this click only takes the focus out of the box, which
            // starts the check. Another option would also replace the interval and spoil the
            // result.
            ClickInto(Child<QRadioButton>(f, QStringLiteral("Option1_4")));
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.typed;
            const bool refused = *c.message != '\0';
            ASSERT_EQ(boxes.boxes.size(), refused ? 1u : 0u) << c.typed;
            if (refused) {
                EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.message));
                EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
                EXPECT_TRUE(box->hasFocus()) << c.typed;
            }
            // After a refusal the box holds the valid 6 again, so OK goes through and ret is true
            // in the refused cases too.
            Click(f, "Command7");
        });
        EXPECT_TRUE(form.ret);
        EXPECT_EQ(form.rMePitch, c.pitch) << c.typed;
    }
}

TEST_F(DateCtlFormTest, TheDayAndMinuteFormsCheckAgainstTheirOwnMaximum)
{
    // Each typed value is one above its limit: 31 against 30 days, 60 against 59 minutes.
    for (const auto& [style, typed, maximum] : {std::tuple{2, "31", 30}, std::tuple{5, "60", 59}}) {
        boxes.boxes.clear();
        DateCtlForm form;
        Run(form, int16_t(style), 10, [typed](DateCtlForm& f) {
            TypeInto(Child<QLineEdit>(f, QStringLiteral("Text1")), QString::fromLatin1(typed));
            // Enter moves on to the next control, which runs the check.
            QTest::keyClick(Child<QLineEdit>(f, QStringLiteral("Text1")), Qt::Key_Return);
            QApplication::processEvents();
            Click(f, "Command6");
        });
        // Exactly one message: cancelling afterwards must not check the interval a second time.
        // The ASSERT also protects the access to the first box below.
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_TRUE(boxes.boxes[0].text.endsWith(QStringLiteral("入力範囲(1～%1)").arg(maximum)));
        EXPECT_FALSE(form.ret);
    }
}

// Typed in the box and confirmed by a click on OK that leaves the focus there.
TEST_F(DateCtlFormTest, OkChecksTheIntervalStillBeingTyped)
{
    DateCtlForm form;
    Run(form, 6, 30, [](DateCtlForm& f) {
        auto* box = Child<QLineEdit>(f, QStringLiteral("Text1"));
        TypeInto(box, QStringLiteral("45"));
        ASSERT_TRUE(box->hasFocus());
        // click() triggers the button without moving the focus, unlike a simulated mouse click.
        // The box is therefore not left first, and OK itself has to take over the 45.
        Child<QPushButton>(f, QStringLiteral("Command7"))->click();
    });
    EXPECT_TRUE(form.ret);
    EXPECT_EQ(form.rMePitch, 45.0);
}

TEST_F(DateCtlFormTest, CancelEscapeAndTheCloseBoxEndWithoutOk)
{
    // A separate dialog for each way of closing, so that no result can be left over from the one
    // before.
    DateCtlForm cancelled;
    Run(cancelled, 2, 10, [](DateCtlForm& f) { Click(f, "Command6"); });
    EXPECT_FALSE(cancelled.ret);
    DateCtlForm escaped;
    Run(escaped, 2, 10, [](DateCtlForm& f) { QTest::keyClick(&f, Qt::Key_Escape); });
    EXPECT_FALSE(escaped.ret);
    DateCtlForm closed;
    Run(closed, 2, 10, [](DateCtlForm& f) { f.close(); });
    EXPECT_FALSE(closed.ret);
}

// A form this program does not know selects no option and is kept.
TEST_F(DateCtlFormTest, AnUnknownFormIsKept)
{
    DateCtlForm form;
    Run(form, 9, 10, [](DateCtlForm& f) {
        // The options are numbered 0 to 6. With form 9 none may be checked, as OK would otherwise
        // have a choice to store in place of the 9.
        for (int i = 0; i < 7; ++i)
            EXPECT_FALSE(Child<QRadioButton>(f, QStringLiteral("Option1_%1").arg(i))->isChecked());
        EXPECT_FALSE(Child<QLineEdit>(f, QStringLiteral("Text1"))->isVisible());
        Click(f, "Command7");
    });
    EXPECT_EQ(form.rDateStyle, 9);
}

TEST_F(DateCtlFormTest, TheFontButtonsEditTheFontsInPlace)
{
    // Command4 opens the title font and Command8 the number font. The first is confirmed with
    // colour 3; the second is cancelled, so its 7 is dropped and the 1 stays.
    DateCtlForm form;
    form.rMeFont.Color = 1;
    Run(form, 2, 10, [](DateCtlForm& f) {
        OnNextModal<QDialog>([](QDialog& font) {
            EXPECT_FALSE(Child<QRadioButton>(font, QStringLiteral("Option1_0"))->isEnabled());
            Child<QComboBox>(font, QStringLiteral("ExCombo1"))->setCurrentIndex(3);
            Click(font, "CommandOK");
        });
        Click(f, "Command4");
        OnNextModal<QDialog>([](QDialog& font) {
            Child<QComboBox>(font, QStringLiteral("ExCombo1"))->setCurrentIndex(7);
            Click(font, "CommandCancel");
        });
        Click(f, "Command8");
        Click(f, "Command6");
    });
    // The 3 remains even though the outer dialog was cancelled: these are the dialog's own fonts,
    // and it is up to the caller to take them only when ret is true.
    EXPECT_EQ(form.rFont.Color, 3);
    EXPECT_EQ(form.rMeFont.Color, 1);
}

TEST(DateCtlFormCaptionTest, TheEraCheckBoxShowsTodaysYearWithItsEraYear)
{
    EXPECT_EQ(DateCtlForm::EraCheckCaption(At(2024, 6, 1)),
              QStringLiteral("年表示に和暦を追加する。  　『表示例： 2024(R06)』"));
    // The era changes between 30 April and 1 May 2019, so the same calendar year gives two
    // captions: 2019 - 1988 = 31 for H and 2019 - 2018 = 1 for R. The era year is padded to two
    // digits.
    EXPECT_TRUE(DateCtlForm::EraCheckCaption(At(2019, 5, 1)).endsWith(QStringLiteral("2019(R01)』")));
    EXPECT_TRUE(DateCtlForm::EraCheckCaption(At(2019, 4, 30)).endsWith(QStringLiteral("2019(H31)』")));
    EXPECT_TRUE(DateCtlForm::EraCheckCaption(At(2010, 6, 1)).endsWith(QStringLiteral("2010(H22)』")));
}
