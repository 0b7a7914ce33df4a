/*
 * Drives the dialog that adds a bar as a user would and checks what it hands back. The fixture's
 * Run registers a callback for the next AddBarForm to open, then calls ShowInDirect. The callback
 * acts inside the open dialog and closes it with OK, Cancel or Escape. After that the tests read
 * the result from the form, mainly from rFigBar. Message boxes are recorded in a list, so a test
 * can tell how often the dialog complained and with what text.
 */
#include "ElementFonts.h"
#include "RecordedMessageBoxes.h"
#include "AnnotationDialogDriving.h"

#include "common/forms/DoubleInput.h"
#include "document/annotations/AddBarForm.h"
#include "document/annotations/CFigBar.h"
#include "document/dates/DateForm.h"
#include "document/elements/CFigText2.h"

#include <QCheckBox>

using namespace AnnotationDialog;

// GoogleTest builds a new fixture for each test, so a test may change clickEnd without touching
// the others. Within one test the members persist from one Run to the next.
class AddBarFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseElementFonts();
        text.Font().Size = 5.0;
    }

    // The callback has to be registered first, because ShowInDirect does not return until the
    // dialog has closed, and the callback is what closes it. The answer is true after OK and false
    // after Cancel or Escape. Each call replaces form, so results of an earlier run must be read
    // before the next one.
    bool Run(const std::function<void(AddBarForm&)>& user)
    {
        form = std::make_unique<AddBarForm>();
        OnNextModal<AddBarForm>(user);
        return form->ShowInDirect(text, clickStart, clickEnd, height);
    }

    CFigText2 text;
    // The two clicks differ in day, hour and minute, so an answer taken from the wrong row shows
    // up as a wrong value.
    double clickStart = *OleDate::FromParts(2024, 3, 5, 9, 10);
    double clickEnd = *OleDate::FromParts(2024, 6, 30, 18, 0);
    double height = 12.5;
    std::unique_ptr<AddBarForm> form;
    RecordedMessageBoxes messages;
};

TEST_F(AddBarFormTest, OpensOnTheModelTextAndTheClicksAndCancelLeavesTheBarUnfilled)
{
    // CommandCancel is the name of a button, while Escape is only a marker that the callback turns
    // into a key press on the dialog itself.
    const auto closers = {"CommandCancel", "Escape"};
    for (const char* closer : closers) {
        SCOPED_TRACE(closer);
        EXPECT_FALSE(Run([closer](AddBarForm& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("バーの追加"));
            EXPECT_EQ(Box(dialog, "Text0")->text(), QStringLiteral("新しい文字列"));
            EXPECT_TRUE(Box(dialog, "Text1")->text().isEmpty());
            EXPECT_TRUE(Box(dialog, "Text0")->hasFocus());
            EXPECT_EQ(Combo(dialog, "ComboFont")->currentText(), QStringLiteral("ＭＳ Ｐ明朝"));
            EXPECT_EQ(Combo(dialog, "ComboFontColor")->count(), 16);
            EXPECT_DOUBLE_EQ(Child<DoubleInput>(dialog, QStringLiteral("SizeInput"))->getValue(), 5.0);
            EXPECT_DOUBLE_EQ(Child<DoubleInput>(dialog, QStringLiteral("HeightInput"))->getValue(), 12.5);
            EXPECT_EQ(Combo(dialog, "ComboBarLine")->count(), 15);
            EXPECT_EQ(Combo(dialog, "ComboBarLine")->currentText(), QStringLiteral("実線(細)"));
            EXPECT_EQ(Combo(dialog, "ComboBarColor")->currentIndex(), 0);
            EXPECT_EQ(Combo(dialog, "ComboBarHatch")->count(), 7);
            EXPECT_EQ(Combo(dialog, "ComboBarHatch")->currentText(), QStringLiteral("なし"));
            auto* check = Child<QCheckBox>(dialog, QStringLiteral("SpecifyDateCheck"));
            EXPECT_EQ(check->text(), QStringLiteral("始点・終点位置を日時で指定"));
            EXPECT_FALSE(check->isChecked());
            EXPECT_EQ(Box(dialog, "DateText0")->text(), QStringLiteral("2024/03/05"));
            EXPECT_EQ(Box(dialog, "DateText1")->text(), QStringLiteral("2024/06/30"));
            EXPECT_EQ(Combo(dialog, "CmbHStart1")->currentText(), QStringLiteral("18"));
            // The date rows are already filled from the clicks but stay disabled until the box is
            // ticked. The names sample both rows as well as their frames, lists, button and label.
            for (const char* name : {"FrameStart", "FrameEnd", "DateText0", "DateText1", "CmbHStart1", "CmbMStart0",
                                     "CmdCalendarStart1", "LabelPoint0"})
                EXPECT_FALSE(Child<QWidget>(dialog, QString::fromLatin1(name))->isEnabled()) << name;
            SaveShot(dialog, QStringLiteral("AddBarForm"));
            Click(dialog, "SpecifyDateCheck");
            for (const char* name : {"FrameStart", "FrameEnd", "DateText0", "DateText1", "CmbHStart1", "CmbMStart0",
                                     "CmdCalendarStart1", "LabelPoint0"})
                EXPECT_TRUE(Child<QWidget>(dialog, QString::fromLatin1(name))->isEnabled()) << name;
            SaveShot(dialog, QStringLiteral("AddBarForm_Dates"));
            // These edits are thrown away. They are made just before closing so that a dialog
            // writing straight into the bar or the model text would fail the checks after Run.
            TypeInto(Box(dialog, "Text0"), QStringLiteral("捨てる"));
            Combo(dialog, "ComboBarHatch")->setCurrentIndex(3);
            TypeNumber(dialog, "HeightInput", QStringLiteral("40"));
            if (QString::fromLatin1(closer) == QStringLiteral("Escape"))
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                Click(dialog, closer);
        }));
        // The new bar is there, as created.
        ASSERT_NE(form->rFigBar, nullptr);
        EXPECT_EQ(form->rFigBar->str(), QStringLiteral("新しい文字列"));
        EXPECT_EQ(form->rFigBar->hatch, 0);
        // The dialog showed 12.5 and then 40, yet the bar still has 0.0: the height reaches it
        // only through OK.
        EXPECT_EQ(form->rFigBar->barheight, 0.0);
        EXPECT_FALSE(form->rFigBar->specifyDate);
        EXPECT_EQ(text.str(), QStringLiteral("新しい文字列"));
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AddBarFormTest, OKFillsTheBar)
{
    // lineStyle is the index picked in ComboBarLine; thick and pattern are what the bar must then
    // hold. The rows fit three entries per pattern: index / 3 gives patterns 0, 1 and 4 for 0, 4
    // and 14, and the remainders 0, 1 and 2 go with thicknesses 0, 3 and 5.
    struct Case {
        const char* name;
        int lineStyle;
        int16_t thick;
        int32_t pattern;
        bool tick;
    };
    const Case cases[] = {
        {"solid thin, free", 0, 0, 0, false},
        {"dash medium, dates", 4, 3, 1, true},
        {"two-dot chain thick, dates", 14, 5, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Run([&c](AddBarForm& dialog) {
            TypeInto(Box(dialog, "Text0"), QStringLiteral("工事期間"));
            TypeInto(Box(dialog, "Text1"), QStringLiteral("第1期"));
            Combo(dialog, "ComboFont")->setCurrentIndex(1);
            Combo(dialog, "ComboFontColor")->setCurrentIndex(2);
            TypeNumber(dialog, "SizeInput", QStringLiteral("3.5"));
            Combo(dialog, "ComboBarLine")->setCurrentIndex(c.lineStyle);
            Combo(dialog, "ComboBarColor")->setCurrentIndex(7);
            Combo(dialog, "ComboBarHatch")->setCurrentIndex(6);
            TypeNumber(dialog, "HeightInput", QStringLiteral("8.25"));
            if (c.tick)
                Click(dialog, "SpecifyDateCheck");
            Click(dialog, "CommandOk");
        }));
        // This reference reaches into the current form, so it is good only until the next pass of
        // the loop calls Run.
        const CFigBar& bar = *form->rFigBar;
        EXPECT_EQ(bar.str(), QStringLiteral("工事期間"));
        EXPECT_EQ(bar.str2, QStringLiteral("第1期"));
        EXPECT_EQ(bar.Font().name, QStringLiteral("IPAGothic"));
        EXPECT_EQ(bar.Font().Color, 2);
        EXPECT_DOUBLE_EQ(bar.Font().Size, 3.5);
        EXPECT_DOUBLE_EQ(bar.barheight, 8.25);
        EXPECT_EQ(bar.Color(), 7);
        EXPECT_EQ(bar.Thick(), c.thick);
        EXPECT_EQ(bar.Style(), c.pattern);
        EXPECT_EQ(bar.hatch, 6);
        EXPECT_EQ(form->rSpecifyDate, c.tick);
        EXPECT_EQ(bar.specifyDate, c.tick);
        // Not tied, the ends carry no date whatever the rows showed.
        EXPECT_EQ(bar.mDateStart, c.tick ? clickStart : NoDate);
        EXPECT_EQ(bar.mDateEnd, c.tick ? clickEnd : NoDate);
        // The form's own dates must equal the bar's in both cases, so without the tick they are
        // NoDate too.
        EXPECT_EQ(form->rDateStart, bar.mDateStart);
        EXPECT_EQ(form->rDateEnd, bar.mDateEnd);
        // The dialog does not place the bar.
        EXPECT_EQ(bar.StartX, CFigBar().StartX);
        EXPECT_EQ(bar.centerY, CFigBar().centerY);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AddBarFormTest, TiedToAClickOutsideTheAxisOKIsRefused)
{
    // NoDate stands for a click off the time axis. The row still has to show something, which is
    // 0100/01/01 at 00:00, and that text must not pass as a real date.
    clickEnd = NoDate;
    EXPECT_FALSE(Run([this](AddBarForm& dialog) {
        EXPECT_EQ(Box(dialog, "DateText1")->text(), QStringLiteral("0100/01/01"));
        EXPECT_EQ(Combo(dialog, "CmbMStart1")->currentText(), QStringLiteral("00"));
        Click(dialog, "SpecifyDateCheck");
        Click(dialog, "CommandOk");
        // Pending events run before the checks, so that a focus change the dialog has posted takes
        // effect first.
        QApplication::processEvents();
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(messages.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
        EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_TRUE(Box(dialog, "DateText1")->hasFocus());
        // A refused OK leaves both dates as they were passed in.
        EXPECT_EQ(dialog.rDateStart, clickStart);
        EXPECT_EQ(dialog.rDateEnd, NoDate);
        // Cancel from the bad box asks nothing.
        Click(dialog, "CommandCancel");
    }));
    // The single box is the one from OK, so Cancel added none even though the focus was in the bad
    // date box.
    EXPECT_EQ(messages.boxes.size(), 1u);
    EXPECT_FALSE(form->rFigBar->specifyDate);
}

TEST_F(AddBarFormTest, DatesAreTypedAndPickedPerRow)
{
    EXPECT_TRUE(Run([this](AddBarForm& dialog) {
        Click(dialog, "SpecifyDateCheck");
        // Leaving a box with a bad text says so and comes back.
        TypeInto(Box(dialog, "DateText0"), QStringLiteral("2024/02/30"));
        // Moving the focus away is what triggers the check of the typed text. 2024/02/30 has the
        // right shape but is no calendar day.
        ClickInto(Box(dialog, "Text0"));
        QApplication::processEvents();
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
        EXPECT_TRUE(Box(dialog, "DateText0")->hasFocus());
        EXPECT_EQ(Box(dialog, "DateText0")->text(), QStringLiteral("2024/02/30"));

        // Emptied so that the last check of the test counts only boxes raised from here on.
        messages.boxes.clear();
        TypeInto(Box(dialog, "DateText0"), QStringLiteral("2023/5/7 12:30"));
        ClickInto(Box(dialog, "Text0"));
        // Leaving the box rewrites a good text with padded month and day and drops the typed
        // 12:30. The date in rDateStart does not follow until OK.
        EXPECT_EQ(Box(dialog, "DateText0")->text(), QStringLiteral("2023/05/07"));
        EXPECT_EQ(dialog.rDateStart, clickStart);

        // The end row's calendar opens on its own date and answers into that row only.
        OnNextModal<DateForm>([this](DateForm& calendar) {
            // DateDialogValue carries the date into the calendar. Here it is the end click,
            // 2024/06/30 18:00, and index 8 in Combo4 then changes only the hour, to 08:00.
            EXPECT_EQ(DateDialogValue, clickEnd);
            Child<QComboBox>(calendar, QStringLiteral("Combo4"))->setCurrentIndex(8);
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        Click(dialog, "CmdCalendarStart1");
        // A widget has the focus in Qt only while its window is active, so the dialog is made
        // active again after the calendar closes. Without this the hasFocus check below could
        // fail.
        QApplication::setActiveWindow(&dialog);
        QApplication::processEvents();
        // Unlike typing, a calendar answer is stored in the row's date at once, before OK.
        EXPECT_EQ(dialog.rDateEnd, *OleDate::FromParts(2024, 6, 30, 8, 0));
        EXPECT_EQ(Box(dialog, "DateText1")->text(), QStringLiteral("2024/06/30"));
        EXPECT_EQ(Combo(dialog, "CmbHStart1")->currentText(), QStringLiteral("08"));
        EXPECT_TRUE(Box(dialog, "DateText1")->hasFocus());
        EXPECT_EQ(Box(dialog, "DateText0")->text(), QStringLiteral("2023/05/07"));
        EXPECT_EQ(dialog.rDateStart, clickStart);
        Click(dialog, "CommandOk");
    }));
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(form->rFigBar->specifyDate);
    // The typed day at the start row's own hour and minute.
    EXPECT_EQ(form->rFigBar->mDateStart, *OleDate::FromParts(2023, 5, 7, 9, 10));
    EXPECT_EQ(form->rFigBar->mDateEnd, *OleDate::FromParts(2024, 6, 30, 8, 0));
}

TEST_F(AddBarFormTest, UpDownAndEnterMoveTheFocus)
{
    EXPECT_FALSE(Run([](AddBarForm& dialog) {
        QLineEdit* first = Box(dialog, "Text0");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Down);
        EXPECT_TRUE(Box(dialog, "Text1")->hasFocus());
        // Return in a text box moves on to the next control and does not press OK; the dialog is
        // still open for the steps that follow.
        QTest::keyClick(Box(dialog, "Text1"), Qt::Key_Return);
        EXPECT_TRUE(Combo(dialog, "ComboFont")->hasFocus());
        Box(dialog, "Text1")->setFocus();
        QTest::keyClick(Box(dialog, "Text1"), Qt::Key_Up);
        EXPECT_TRUE(first->hasFocus());
        Click(dialog, "CommandCancel");
    }));
}
