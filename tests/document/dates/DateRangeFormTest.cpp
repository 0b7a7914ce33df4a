/*
 * Drives the date range dialog the way a user does and checks what it refuses, what it returns and
 * which date values it hands back. Run queues a callback and then opens the dialog modally, so the
 * callback works inside the open dialog and has to end with a press that closes it, or ShowForm
 * does not return. The output dates, the operation and the recorded message boxes belong to the
 * fixture, so they can be read after the dialog has gone and they carry over when a test runs it
 * twice. The last test needs no window and calls the range check directly.
 */
#include "document/dates/DateRangeForm.h"

#include "RecordedMessageBoxes.h"
#include "DatesTestSupport.h"
#include "WindowDriving.h"

#include "document/dates/DateForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// A range that leaves the data period or has no start gets Outside; one whose end is missing or
// lies before its start gets Reversed.
const QString Outside = QStringLiteral("指定した日付が正しくありません。\r\n設定を見直してください。");
const QString Reversed = QStringLiteral("開始日付と終了日付が逆転しています。\r\n設定を見直してください。");

} // namespace

class DateRangeFormTest : public ::testing::Test {
protected:
    // Opens the dialog as an entry window does, the user acting inside it.
    bool Run(int16_t mode, double dataStart, double dataEnd, std::function<void(DateRangeForm&)> user)
    {
        // Has to be queued before ShowForm, which blocks until the dialog is closed.
        OnNextModal<DateRangeForm>([user](DateRangeForm& form) { user(form); });
        // optype goes both ways: a test may set it first to open the dialog for a deletion, and a
        // choice made in the dialog comes back in it.
        return DateRangeForm::ShowForm(nullptr, mode, dataStart, dataEnd, outStart, outEnd, optype);
    }

    static QLineEdit* Box(DateRangeForm& form, const char* name)
    {
        return Child<QLineEdit>(form, QString::fromLatin1(name));
    }
    static QComboBox* List(DateRangeForm& form, const char* name)
    {
        return Child<QComboBox>(form, QString::fromLatin1(name));
    }
    // Types into the box and leaves it for the other date box.
    static void Type(DateRangeForm& form, const char* name, const QString& text)
    {
        TypeInto(Box(form, name), text);
        // A typed date is checked when the focus leaves its box, so the click must land in the
        // other one: after "txtDateStart" it goes to "txtDateEnd", after any other name to
        // "txtDateStart".
        const bool start = QString::fromLatin1(name) == u"txtDateStart";
        ClickInto(Box(form, start ? "txtDateEnd" : "txtDateStart"));
    }
    // The calendar button of `name` answered by `user` on the calendar.
    static void Calendar(DateRangeForm& form, const char* name, std::function<void(DateForm&)> user)
    {
        // Queued first because the press opens the calendar modally and comes back only when
        // `user` has closed it.
        OnNextModal<DateForm>(user);
        Press(form, name);
        // The window system gives the activation back once the calendar has gone.
        QApplication::setActiveWindow(&form);
        // Lets the activation take effect before the next step types or clicks in the form.
        QApplication::processEvents();
    }

    // NoDate is also what a cancelled dialog must leave here.
    double outStart = NoDate;
    double outEnd = NoDate;
    int16_t optype = DateRangeForm::OperationCopy;
    // Lives as long as the test. Answers for questions have to be set before Run, since the boxes
    // come up while it blocks.
    RecordedMessageBoxes boxes;
};

TEST_F(DateRangeFormTest, EmptyOrReversedRangesAreRefusedWithTheirMessages)
{
    const bool ok = Run(0, Day(2020, 1, 1), Day(2020, 12, 31), [this](DateRangeForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("範囲指定"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LblTitle"))->text(),
                  QStringLiteral("観測データ範囲 ( 2020/01/01 ～ 2020/12/31 )"));
        EXPECT_TRUE(Child<QGroupBox>(form, QStringLiteral("FrameType"))->isVisible());
        EXPECT_EQ(Child<QPushButton>(form, QStringLiteral("CmdDelete"))->text(), QStringLiteral("コピー"));
        // Mode 0 works with whole days, so the hour and minute lists are disabled.
        EXPECT_FALSE(List(form, "CmbHstart")->isEnabled());
        EXPECT_FALSE(List(form, "CmbMEnd")->isEnabled());
        EXPECT_EQ(List(form, "CmbHEnd")->currentText(), QStringLiteral("00"));
        SaveShot(form, QStringLiteral("DateRangeForm"));
        // With both boxes empty the missing start decides, and the message is Outside.
        Press(form, "CmdDelete");
        // Only the start is filled now. The empty end counts as lying before it, so the second
        // message is Reversed.
        Type(form, "txtDateStart", QStringLiteral("2020/05/10"));
        Press(form, "CmdDelete");
        // One day before the start, 2020/05/10, so the third message is Reversed again.
        Type(form, "txtDateEnd", QStringLiteral("2020/05/09"));
        Press(form, "CmdDelete");
        EXPECT_EQ(boxes.Texts(), (QStringList{Outside, Reversed, Reversed}));
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_TRUE(form.isVisible());
        // A refusal keeps the dialog open, so the callback has to close it itself.
        Press(form, "CmdCancel");
    });
    EXPECT_FALSE(ok);
}

TEST_F(DateRangeFormTest, ACancelledRangeHandsBackNoDates)
{
    const bool ok = Run(0, Day(2020, 1, 1), Day(2020, 12, 31), [](DateRangeForm& form) {
        // Both dates are set before the cancel, the start by the calendar and the end by typing.
        // The NoDate checks below therefore show that a cancel drops chosen dates, not just that
        // none were chosen.
        Calendar(form, "CmdCalendarStart", [](DateForm& calendar) {
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        Type(form, "txtDateEnd", QStringLiteral("2020/03/01"));
        Press(form, "CmdCancel");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(outStart, NoDate);
    EXPECT_EQ(outEnd, NoDate);
}

TEST_F(DateRangeFormTest, ACancelledCalendarStillCountsTheFirstSurveyDate)
{
    const bool ok = Run(0, Day(2020, 1, 1), Day(2020, 12, 31), [this](DateRangeForm& form) {
        Calendar(form, "CmdCalendarStart", [](DateForm& calendar) {
            // With the start box still empty the calendar opens on the first day of the data
            // period.
            EXPECT_EQ(Child<QLabel>(calendar, QStringLiteral("Label2"))->text(), QStringLiteral("2020/01/01"));
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComCancel")), Qt::LeftButton);
        });
        // The box stays empty, yet the copy below succeeds with 2020/01/01 as its start: opening
        // the calendar is enough to set the start date behind the box.
        EXPECT_TRUE(Box(form, "txtDateStart")->text().isEmpty());
        // Type ends with a click into the empty start box, which must not clear that start date.
        Type(form, "txtDateEnd", QStringLiteral("2020/12/31"));
        Press(form, "CmdDelete");
        EXPECT_TRUE(boxes.boxes.empty()) << "a copy asks nothing";
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(outStart, Day(2020, 1, 1));
    EXPECT_EQ(outEnd, Day(2020, 12, 31));
    EXPECT_EQ(optype, DateRangeForm::OperationCopy);
}

TEST_F(DateRangeFormTest, HoursCountAgainstTheDataPeriodAndTheCalendarSetsThem)
{
    // The limits carry a time of day: 09:00 on the first day and 15:00 on the last.
    const double first = At(2020, 1, 1, 9, 0);
    const double last = At(2020, 5, 10, 15, 0);
    Run(1, first, last, [this](DateRangeForm& form) {
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LblTitle"))->text(),
                  QStringLiteral("観測データ範囲 ( 2020/01/01 09:00 ～ 2020/05/10 15:00 )"));
        // Mode 1 enables the hours and leaves the minutes disabled.
        EXPECT_TRUE(List(form, "CmbHstart")->isEnabled());
        EXPECT_FALSE(List(form, "CmbMStart")->isEnabled());
        // The first day typed with the hour at "00" lies before the first reading.
        Type(form, "txtDateStart", QStringLiteral("2020/01/01"));
        Type(form, "txtDateEnd", QStringLiteral("2020/05/10"));
        Press(form, "CmdDelete");
        EXPECT_EQ(boxes.Texts(), QStringList{Outside});
        Press(form, "CmdCancel");
    });
    // A second run on the same fixture. The message from the first run stays recorded, so a count
    // of 1 at the end means that this run raised none.
    const bool ok = Run(1, first, last, [](DateRangeForm& form) {
        Calendar(form, "CmdCalendarStart", [](DateForm& calendar) {
            EXPECT_EQ(calendar.InpMode, 1);
            // The calendar takes over the hour of the first reading. Confirming it gives
            // 2020/01/01 09:00, exactly the lower limit, where the typed day alone meant 00:00 and
            // was refused.
            EXPECT_EQ(Child<QComboBox>(calendar, QStringLiteral("Combo4"))->currentText(), QStringLiteral("09"));
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        EXPECT_EQ(List(form, "CmbHstart")->currentText(), QStringLiteral("09"));
        Type(form, "txtDateEnd", QStringLiteral("2020/05/10"));
        Press(form, "CmdDelete");
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(outStart, first);
    // The end typed without an hour is midnight: the later readings of the day stay out.
    EXPECT_EQ(outEnd, Day(2020, 5, 10));
}

TEST_F(DateRangeFormTest, TypedDatesAreCheckedOnLeavingTheBox)
{
    Run(0, Day(2020, 1, 1), Day(2020, 12, 31), [this](DateRangeForm& form) {
        // A Japanese era date: Reiwa 2 is 2020, and month 5 is padded to 05 when the box rewrites
        // it.
        Type(form, "txtDateStart", QStringLiteral("R2/5/10"));
        EXPECT_EQ(Box(form, "txtDateStart")->text(), QStringLiteral("2020/05/10"));
        EXPECT_TRUE(boxes.boxes.empty());
        // Neither month 13 nor day 40 exists, so the text is refused as soon as the box is left.
        Type(form, "txtDateStart", QStringLiteral("2020/13/40"));
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
        // Type has just clicked into the end box. Pending events are run first so that the focus
        // has gone back to the refused box before it is checked.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Box(form, "txtDateStart"));
        // A real calendar date, but its year is too late to be accepted, so a second message
        // appears.
        Type(form, "txtDateStart", QStringLiteral("2101/01/01"));
        EXPECT_EQ(boxes.boxes.size(), 2u);
        Press(form, "CmdCancel");
    });
}

TEST_F(DateRangeFormTest, ADeletionIsConfirmedWithNoAsTheDefault)
{
    // Set before Run because the dialog takes its layout from it: the operation frame is hidden
    // and the button reads 削除.
    optype = DateRangeForm::OperationDelete;
    // Used up in order, No for the first press and Yes for the second.
    boxes.answers = {QMessageBox::No, QMessageBox::Yes};
    const bool ok = Run(0, Day(2020, 1, 1), Day(2020, 12, 31), [this](DateRangeForm& form) {
        EXPECT_FALSE(Child<QGroupBox>(form, QStringLiteral("FrameType"))->isVisible());
        EXPECT_EQ(Child<QPushButton>(form, QStringLiteral("CmdDelete"))->text(), QStringLiteral("削除"));
        Type(form, "txtDateStart", QStringLiteral("2020/01/01"));
        Type(form, "txtDateEnd", QStringLiteral("2020/12/31"));
        Press(form, "CmdDelete");
        ASSERT_EQ(boxes.boxes.size(), 1u);
        // No returns to the open dialog with both dates kept, so the next press needs no typing.
        EXPECT_TRUE(form.isVisible());
        Press(form, "CmdDelete");
    });
    EXPECT_TRUE(ok);
    // Asserted rather than expected because boxes[0] is read next.
    ASSERT_EQ(boxes.boxes.size(), 2u);
    const MessageBoxes::Box& box = boxes.boxes[0];
    EXPECT_EQ(box.title, QStringLiteral("確認"));
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.defaultButton, QMessageBox::No);
    EXPECT_EQ(box.text, QStringLiteral("指定された観測日を削除してもよろしいですか？\r\n\r\n( 削除範囲 ： 2020/01/01 ～ "
                                       "2020/12/31 )"));
    EXPECT_EQ(optype, DateRangeForm::OperationDelete);
    EXPECT_EQ(outStart, Day(2020, 1, 1));
    EXPECT_EQ(outEnd, Day(2020, 12, 31));
}

TEST_F(DateRangeFormTest, MinutesFromTheCalendarReachTheRangeToTheMinute)
{
    // One standing answer, not a list as in the test above.
    boxes.answer = QMessageBox::Yes;
    const bool ok = Run(2, Day(2020, 5, 1), Day(2020, 5, 31), [this](DateRangeForm& form) {
        // The operation can be switched to delete in the dialog.
        QTest::mouseClick(Child<QRadioButton>(form, QStringLiteral("OptType_1")), Qt::LeftButton);
        EXPECT_EQ(Child<QPushButton>(form, QStringLiteral("CmdDelete"))->text(), QStringLiteral("削除"));
        Calendar(form, "CmdCalendarStart", [](DateForm& calendar) {
            EXPECT_EQ(calendar.InpMode, 2);
            // The table is a child of the DateSpread widget. Clicks go to its viewport because
            // that is where a Qt item view receives the mouse.
            auto* view = Child<QWidget>(calendar, QStringLiteral("DateSpread"))->findChild<QTableView*>();
            // 1 May 2020 is a Friday, so with weeks starting on Sunday row 0 ends on the 2nd, row
            // 1 holds the 3rd to the 9th, and row 2 starts with the 10th.
            const QPoint tenth = view->visualRect(view->model()->index(2, 0)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, tenth);
            // The index equals the value in both lists: 7 selects "07" and, in the minutes, 30
            // selects "30".
            Child<QComboBox>(calendar, QStringLiteral("Combo4"))->setCurrentIndex(7);
            Child<QComboBox>(calendar, QStringLiteral("Combo3"))->setCurrentIndex(30);
            QTest::mouseClick(Child<QPushButton>(calendar, QStringLiteral("ComOK")), Qt::LeftButton);
        });
        EXPECT_EQ(Box(form, "txtDateStart")->text(), QStringLiteral("2020/05/10 7:30:00"));
        EXPECT_EQ(List(form, "CmbHstart")->currentText(), QStringLiteral("07"));
        EXPECT_EQ(List(form, "CmbMStart")->currentText(), QStringLiteral("30"));
        // Leaving the box cuts its text back to the date. The time survives in the two lists,
        // which is why outStart still comes back as 07:30.
        ClickInto(Box(form, "txtDateEnd"));
        EXPECT_EQ(Box(form, "txtDateStart")->text(), QStringLiteral("2020/05/10"));
        TypeInto(Box(form, "txtDateEnd"), QStringLiteral("2020/05/31"));
        Press(form, "CmdDelete");
        EXPECT_EQ(boxes.boxes.size(), 1u);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(optype, DateRangeForm::OperationDelete);
    EXPECT_EQ(outStart, At(2020, 5, 10, 7, 30));
    EXPECT_EQ(outEnd, Day(2020, 5, 31));
}

TEST(DateRangeFormCheckTest, BothLimitsAreInsideAndNoDateIsOutside)
{
    // Dates are day numbers, so first - 1 is 2019/12/31 and last + 1 is 2021/01/01.
    const double first = Day(2020, 1, 1);
    const double last = Day(2020, 12, 31);
    struct Case {
        double start, end;
        int16_t expected;
    };
    // The order of the two dates is judged before the limits: last + 5 to first - 5 breaks both
    // rules and counts as reversed. NoDate sorts before the real dates here, so a missing end is
    // reversed while a missing start is outside.
    const Case cases[] = {
        {first, last, DateRangeForm::RangeValid},
        {last, last, DateRangeForm::RangeValid},
        {first - 1, last, DateRangeForm::RangeOutside},
        {first, last + 1, DateRangeForm::RangeOutside},
        {NoDate, NoDate, DateRangeForm::RangeOutside},
        {NoDate, last, DateRangeForm::RangeOutside},
        {first, NoDate, DateRangeForm::RangeReversed},
        {last, first, DateRangeForm::RangeReversed},
        {last + 5, first - 5, DateRangeForm::RangeReversed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateRangeForm::CheckRange(c.start, c.end, first, last), c.expected) << c.start << " " << c.end;
}
