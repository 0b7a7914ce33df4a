/*
 * Opens the text dialog on a CFigText through AddTextForm::ShowInDirect, plays a user's clicks and
 * keys in it, and checks both what the dialog shows and what it leaves in the text. The fixture
 * prepares a text with a known font and date, and Run hands a script to the next modal dialog
 * before opening it. The script has to close the dialog itself, since ShowInDirect returns only
 * then, with true for OK and false for cancel. Checks inside a script look at the live form, and
 * checks after Run look at the text. Message boxes are recorded along the way so that refusals can
 * be counted.
 */
#include "ElementFonts.h"
#include "RecordedMessageBoxes.h"
#include "WindowDriving.h"

#include "common/TypeModule.h"
#include "common/forms/DoubleInput.h"
#include "document/dates/DateForm.h"
#include "document/elements/AddTextForm.h"
#include "document/elements/CFigText.h"
#include "drawing/FontsModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

class AddTextFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseElementFonts();
        text.SetStr(QStringLiteral("新しい文字列"));
        text.Font().name = QStringLiteral("IPAGothic");
        text.Font().Size = 3.5;
        text.Font().Color = 4;
        text.Font().Direction = 1;
        // The hour and minute matter as much as the day: 9 and 10 must show up as "09" and "10" in
        // the two time lists, and the tests that type only a date rely on the 9 staying in place.
        text.Setmdate(*OleDate::FromParts(2024, 3, 5, 9, 10));
    }

    bool Run(const std::function<void(QDialog&)>& user)
    {
        // The script has to be in place first, because the next call blocks until the dialog is
        // closed.
        OnNextModal<QDialog>(user);
        return AddTextForm::ShowInDirect(text);
    }

    // Looks the control up as QAbstractButton, so one helper serves push buttons, radio buttons
    // and check boxes. On a check box it toggles, so the caller must know the state before the
    // click.
    static void Click(QDialog& form, const char* name)
    {
        QTest::mouseClick(Child<QAbstractButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }
    static QLineEdit* Box(QDialog& form, const char* name) { return Child<QLineEdit>(form, QString::fromLatin1(name)); }
    static QComboBox* Combo(QDialog& form, const char* name)
    {
        return Child<QComboBox>(form, QString::fromLatin1(name));
    }
    // Ticks the anchor box and types into the date box.
    static void TypeDate(QDialog& form, const QString& typed)
    {
        Click(form, "SpecifyDateCheck");
        TypeInto(Box(form, "DateText"), typed);
    }

    // Outlives a single Run, so a second Run in the same test opens on whatever the first one left
    // here.
    CFigText text;
    // Entries pile up for the length of a test. A script that counts the messages of one step
    // clears the list just before it.
    RecordedMessageBoxes messages;
};

TEST_F(AddTextFormTest, OpensOnTheTextWithTheDateControlsLockedAndCancelWritesNothing)
{
    text.SetStr2(QStringLiteral("二行目"));
    // Copied by value, because Font() gives access to the live font that SetUp writes through. A
    // reference would end up comparing the font with itself.
    const CFontParam font = text.Font();
    const double date = text.mdate();
    EXPECT_FALSE(Run([](QDialog& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("文字列の追加"));
        EXPECT_EQ(Box(form, "Text_0")->text(), QStringLiteral("新しい文字列"));
        EXPECT_EQ(Box(form, "Text_1")->text(), QStringLiteral("二行目"));
        EXPECT_TRUE(Box(form, "Text_0")->hasFocus());
        EXPECT_EQ(Combo(form, "Combo1")->currentText(), QStringLiteral("IPAGothic"));
        // The list has one entry more than FontCount() returns, so its highest index equals
        // FontCount(). Index 0 stands for FontFace(0), as the OK test shows.
        EXPECT_EQ(Combo(form, "Combo1")->count(), FontsModule::FontCount() + 1);
        EXPECT_EQ(Combo(form, "Combo1")->maxVisibleItems(), 20);
        EXPECT_EQ(Combo(form, "ExCombo1")->count(), 16);
        // The list index is the colour number itself: colour 4 selects entry 4 here, and choosing
        // entry 9 in the OK test stores colour 9.
        EXPECT_EQ(Combo(form, "ExCombo1")->currentIndex(), 4);
        EXPECT_DOUBLE_EQ(Child<DoubleInput>(form, "sizeInput")->getValue(), 3.5);
        // The digit at the end of the radio button's name is the Direction value, so Direction 1
        // checks Option1_1 and Option1_0 stores 0.
        EXPECT_TRUE(Child<QRadioButton>(form, "Option1_1")->isChecked());
        EXPECT_TRUE(Child<QRadioButton>(form, "Option1_0")->isEnabled());
        EXPECT_EQ(Child<QCheckBox>(form, "SpecifyDateCheck")->text(), QStringLiteral("始点位置を日時で指定"));
        EXPECT_FALSE(Child<QCheckBox>(form, "SpecifyDateCheck")->isChecked());
        EXPECT_EQ(Box(form, "DateText")->text(), QStringLiteral("2024/03/05"));
        EXPECT_EQ(Combo(form, "CmbHStart")->currentText(), QStringLiteral("09"));
        EXPECT_EQ(Combo(form, "CmbMStart")->currentText(), QStringLiteral("10"));
        EXPECT_EQ(Combo(form, "CmbHStart")->count(), 24);
        EXPECT_EQ(Combo(form, "CmbMStart")->count(), 60);
        for (const char* name : {"DateText", "CmbHStart", "LblHstart", "CmbMStart", "LblMstart", "CmdCalendarStart"})
            EXPECT_FALSE(Child<QWidget>(form, QString::fromLatin1(name))->isEnabled()) << name;
        Click(form, "SpecifyDateCheck");
        for (const char* name : {"DateText", "CmbHStart", "LblHstart", "CmbMStart", "LblMstart", "CmdCalendarStart"})
            EXPECT_TRUE(Child<QWidget>(form, QString::fromLatin1(name))->isEnabled()) << name;
        SaveShot(form, QStringLiteral("AddTextForm"));
        // These edits, and the tick above, are there to be thrown away: a dialog that wrote to the
        // text while the user was still editing would fail the checks after Run.
        TypeInto(Box(form, "Text_0"), QStringLiteral("捨てる"));
        Click(form, "Option1_0");
        Click(form, "Command3");
    }));
    EXPECT_EQ(text.str(), QStringLiteral("新しい文字列"));
    EXPECT_EQ(text.Font(), font);
    EXPECT_FALSE(text.SpecifyDate());
    EXPECT_EQ(text.mdate(), date);

    // Escape, as the close box, changes nothing either.
    EXPECT_FALSE(Run([](QDialog& form) {
        TypeInto(Box(form, "Text_0"), QStringLiteral("捨てる"));
        QTest::keyClick(&form, Qt::Key_Escape);
    }));
    EXPECT_EQ(text.str(), QStringLiteral("新しい文字列"));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AddTextFormTest, OKWritesTheTextAndWithoutTheAnchorAlwaysNoDate)
{
    EXPECT_TRUE(Run([](QDialog& form) {
        TypeInto(Box(form, "Text_0"), QStringLiteral("A-1"));
        TypeInto(Box(form, "Text_1"), QStringLiteral("孔口"));
        Combo(form, "Combo1")->setCurrentIndex(0);
        Combo(form, "ExCombo1")->setCurrentIndex(9);
        // DoubleInput is a composite control, so the keys must go to the line edit inside it.
        TypeInto(Child<DoubleInput>(form, "sizeInput")->findChild<QLineEdit*>(), QStringLiteral("12.5"));
        Click(form, "Option1_0");
        Click(form, "Command2");
    }));
    EXPECT_EQ(text.str(), QStringLiteral("A-1"));
    EXPECT_EQ(text.str2(), QStringLiteral("孔口"));
    EXPECT_EQ(text.Font().name, FontsModule::FontFace(0));
    EXPECT_EQ(text.Font().Color, 9);
    EXPECT_DOUBLE_EQ(text.Font().Size, 12.5);
    EXPECT_EQ(text.Font().Direction, 0);
    EXPECT_FALSE(text.SpecifyDate());
    // SetUp gave the text a date, so this shows that OK without the anchor clears an existing date
    // instead of keeping it.
    EXPECT_EQ(text.mdate(), NoDate);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AddTextFormTest, UpDownAndEnterMoveAlongTheTabOrder)
{
    EXPECT_FALSE(Run([](QDialog& form) {
        QLineEdit* first = Box(form, "Text_0");
        QLineEdit* second = Box(form, "Text_1");
        first->setFocus();
        // Return must act as a move to the next field. If it pressed a default button, the dialog
        // would close here and the rest of the script would have nothing to work on.
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_TRUE(second->hasFocus());
        QTest::keyClick(second, Qt::Key_Up);
        EXPECT_TRUE(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Down);
        QTest::keyClick(second, Qt::Key_Down);
        EXPECT_TRUE(Combo(form, "Combo1")->hasFocus());
        // Tab walks the rest of the order.
        QStringList order;
        for (int i = 0; i < 4; ++i) {
            // Each Tab goes to the widget that has the focus at that moment, so every press
            // continues from where the last one landed, starting at Combo1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(order.first(), QStringLiteral("Option1_0"));
        EXPECT_EQ(order[1], QStringLiteral("ExCombo1"));
        Click(form, "Command3");
    }));
}

TEST_F(AddTextFormTest, TheDateBoxTakesADateAndDropsATypedTime)
{
    struct Case {
        const char* typed;
        const char* shown;
    };
    // Dots, slashes and hyphens are all accepted, and short parts are padded to two digits. In the
    // second case the typed 13:40 vanishes: the saved hour is still 9, from the hour list, and the
    // minute is the 45 picked below.
    const Case cases[] = {{"2024.3.5", "2024/03/05"}, {"2024/03/05 13:40", "2024/03/05"}, {"2023-12-31", "2023/12/31"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_TRUE(Run([&c](QDialog& form) {
            // After the first case the text is already anchored, yet this click must tick the box
            // again. The expectations therefore hold only if the dialog opens with the box clear,
            // whatever SpecifyDate() says.
            TypeDate(form, QString::fromUtf8(c.typed));
            // The box is compared only after it has lost the focus, which is when the typed date
            // is expected in its padded form.
            ClickInto(Box(form, "Text_0"));
            EXPECT_EQ(Box(form, "DateText")->text(), QString::fromUtf8(c.shown));
            Combo(form, "CmbMStart")->setCurrentIndex(45);
            Click(form, "Command2");
        }));
        EXPECT_TRUE(text.SpecifyDate());
        const auto parts = OleDate::ToParts(text.mdate());
        // Stops the test when the date can't be split, since the hour and minute below are read
        // through parts.
        ASSERT_TRUE(parts);
        EXPECT_EQ(TypeModule::FormatDateOrBlank(text.mdate(), NoDate, 1), QString::fromUtf8(c.shown));
        EXPECT_EQ(parts->hour, 9);
        EXPECT_EQ(parts->minute, 45);
    }
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(AddTextFormTest, ABadOrMissingDateIsRefusedAndKeepsTheDialogOpen)
{
    // A text placed outside the time axis comes without a date.
    text.Setmdate(NoDate);
    EXPECT_TRUE(Run([this](QDialog& form) {
        // A text with NoDate is shown as this date at 00:00. The same string is in the refused
        // list below, so the dialog doesn't accept its own starting value as a date.
        EXPECT_EQ(Box(form, "DateText")->text(), QStringLiteral("0100/01/01"));
        EXPECT_EQ(Combo(form, "CmbHStart")->currentText(), QStringLiteral("00"));
        EXPECT_EQ(Combo(form, "CmbMStart")->currentText(), QStringLiteral("00"));
        // The refused values are an empty box, the NoDate display, a real day in a year that is
        // too late, month 13, and text without digits.
        for (const char* typed : {"", "0100/01/01", "2101/01/01", "2024/13/01", "あいう"}) {
            SCOPED_TRACE(typed);
            messages.boxes.clear();
            // The dialog stays open for the whole list, so the box is ticked only on the first
            // pass. A second click would untick it and lock the date box.
            if (!Child<QCheckBox>(form, "SpecifyDateCheck")->isChecked())
                Click(form, "SpecifyDateCheck");
            TypeInto(Box(form, "DateText"), QString::fromUtf8(typed));
            ClickInto(Box(form, "Text_1"));
            // Lets anything still queued by the change of focus run before the messages and the
            // focus are read.
            QApplication::processEvents();
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes[0].text, QStringLiteral("日時の指定方法が違います。"));
            EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
            EXPECT_TRUE(Box(form, "DateText")->hasFocus());
            // A refused entry stays as typed, neither reformatted nor emptied, so the user can
            // correct it.
            EXPECT_EQ(Box(form, "DateText")->text(), QString::fromUtf8(typed));
        }
        // OK from the date box says it once and stays open.
        messages.boxes.clear();
        // This click both takes the focus from the date box and presses OK, two occasions to check
        // the date, yet only one message may appear.
        Click(form, "Command2");
        QApplication::processEvents();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
        // Leaving the box for the anchor's check box checks it once more; without
        // the anchor the date is not asked for.
        messages.boxes.clear();
        Click(form, "SpecifyDateCheck");
        EXPECT_EQ(messages.boxes.size(), 1u);
        EXPECT_FALSE(Box(form, "DateText")->isEnabled());
        messages.boxes.clear();
        Click(form, "Command2");
        EXPECT_TRUE(messages.boxes.empty());
    }));
    EXPECT_FALSE(text.SpecifyDate());
    // OK went through with an unreadable string still in the locked box, and nothing of it reaches
    // the text.
    EXPECT_EQ(text.mdate(), NoDate);

    // Ticked, never entered, the unreadable date still stops OK.
    EXPECT_TRUE(Run([this](QDialog& form) {
        Click(form, "SpecifyDateCheck");
        // The focus never was in the date box, so no leaving of it can trigger the check. The
        // message has to come from OK itself.
        Click(form, "Command2");
        QApplication::processEvents();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
        EXPECT_TRUE(Box(form, "DateText")->hasFocus());
        TypeInto(Box(form, "DateText"), QStringLiteral("2024/03/05"));
        Click(form, "Command2");
    }));
    EXPECT_TRUE(text.SpecifyDate());
    // Both time lists still stand at 00, so the saved value is the bare day at midnight.
    EXPECT_EQ(text.mdate(), *OleDate::FromParts(2024, 3, 5));
}

TEST_F(AddTextFormTest, TheCalendarSetsDateHourAndMinuteAndACancelChangesNothing)
{
    EXPECT_TRUE(Run([](QDialog& form) {
        Click(form, "SpecifyDateCheck");
        Combo(form, "CmbHStart")->setCurrentIndex(11);
        // A cancelled calendar leaves everything.
        OnNextModal<DateForm>([](DateForm& calendar) {
            EXPECT_EQ(calendar.InpMode, 2);
            // The calendar starts from what the form shows now, not from the stored text: the hour
            // is the 11 just chosen, not the original 9, while the minute is still 10.
            EXPECT_EQ(DateDialogValue, *OleDate::FromParts(2024, 3, 5, 11, 10));
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComCancel")), Qt::LeftButton);
        });
        Click(form, "CmdCalendarStart");
        // Makes the form the active window again after the nested dialog, as focus checks and
        // further clicks depend on it.
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(Box(form, "DateText")->text(), QStringLiteral("2024/03/05"));
        EXPECT_EQ(Combo(form, "CmbHStart")->currentText(), QStringLiteral("11"));

        OnNextModal<DateForm>([](DateForm& calendar) {
            // In the calendar, Combo4 carries the hour and Combo3 the minute. The day is left
            // alone, so only 14 and 25 may differ in the form afterwards.
            Child<QComboBox>(calendar, QStringLiteral("Combo4"))->setCurrentIndex(14);
            Child<QComboBox>(calendar, QStringLiteral("Combo3"))->setCurrentIndex(25);
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        Click(form, "CmdCalendarStart");
        QApplication::setActiveWindow(&form);
        QApplication::processEvents();
        EXPECT_EQ(Box(form, "DateText")->text(), QStringLiteral("2024/03/05"));
        EXPECT_EQ(Combo(form, "CmbHStart")->currentText(), QStringLiteral("14"));
        EXPECT_EQ(Combo(form, "CmbMStart")->currentText(), QStringLiteral("25"));
        EXPECT_TRUE(Box(form, "DateText")->hasFocus());
        Click(form, "Command2");
    }));
    EXPECT_TRUE(text.SpecifyDate());
    EXPECT_EQ(text.mdate(), *OleDate::FromParts(2024, 3, 5, 14, 25));
    EXPECT_TRUE(messages.boxes.empty());
}
