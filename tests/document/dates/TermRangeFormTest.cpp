/*
 * Drives the period dialog and the calendar it opens, from the dates set by the caller to the
 * dates and texts read after closing. ExecWith runs the user's steps while the period dialog is
 * open, and within them PickOnCalendar handles the nested calendar. The input type set on the form
 * decides which mode the calendar is opened in: type 0 gives mode 0, type 1 mode 1 and type 3 mode
 * 2. The label texts follow the global CurrentDateFormat.
 */
#include "document/dates/TermRangeForm.h"

#include "WindowDriving.h"

#include "common/TypeModule.h"
#include "document/dates/DateForm.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

// CurrentDateFormat is shared by the whole test program, so it is put back to 1 on both sides of
// each test; the test that sets it to 2 would otherwise change the texts expected by the others.
class TermRangeFormTest : public ::testing::Test {
protected:
    void SetUp() override { CurrentDateFormat = 1; }
    void TearDown() override { CurrentDateFormat = 1; }

    static QLabel* DateLabel(TermRangeForm& form, int i)
    {
        return Child<QLabel>(form, QStringLiteral("LabelDate_%1").arg(i));
    }
    static QLabel* Error(TermRangeForm& form) { return Child<QLabel>(form, QStringLiteral("LabelErrorMes")); }
    // The calendar of date button `i` answers by picking the cell, or cancels when `row` is 0.
    static void PickOnCalendar(TermRangeForm& form, int i, int row, int col, int16_t expectedMode,
                               std::function<void(DateForm&)> extra = {})
    {
        // The answer is queued before the button is pressed at the end, since that press opens the
        // calendar and comes back after it has closed.
        OnNextModal<DateForm>([=](DateForm& calendar) {
            EXPECT_EQ(calendar.windowTitle(), QStringLiteral("期間設定"));
            EXPECT_EQ(calendar.InpMode, expectedMode);
            // Runs on the open calendar before the cell is clicked, so a time set here has to
            // survive the pick of the day.
            if (extra)
                extra(calendar);
            if (row == 0) {
                Press(calendar, QStringLiteral("ComCancel"));
                return;
            }
            auto* view = Child<QWidget>(calendar, QStringLiteral("DateSpread"))->findChild<QTableView*>();
            // Rows and columns are given 1-based and the model index is 0-based. Row 1 lies above
            // the first week: in September 2024, which starts on a Sunday, row 2 column 1 is the
            // 1st and row 4 column 1 the 15th.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              view->visualRect(view->model()->index(row - 1, col - 1)).center());
            Press(calendar, QStringLiteral("ComOK"));
        });
        Press(form, QStringLiteral("CommandDate_%1").arg(i));
    }
};

TEST_F(TermRangeFormTest, APeriodPickedOnTheCalendarIsCheckedAndReturned)
{
    TermRangeForm form;
    form.SetDate(Day(2024, 9, 2), Day(2024, 9, 20));
    form.SetFormPos(2000, 1500);
    form.SetInputType(0);
    form.setWindowTitle(QStringLiteral("作図期間指定"));
    ExecWith(form, [&form] {
        // The position is set in units of 15 to the pixel: 2000 / 15 gives 133 and 1500 / 15 gives
        // 100.
        EXPECT_EQ(form.pos(), QPoint(133, 100));
        EXPECT_EQ(DateLabel(form, 0)->text(), QStringLiteral("2024/09/02"));
        EXPECT_EQ(DateLabel(form, 1)->text(), QStringLiteral("2024/09/20"));
        EXPECT_EQ(DateLabel(form, 0)->palette().color(QPalette::Window), QColor(225, 255, 255));
        EXPECT_FALSE(Error(form)->isVisible());
        // An end before the start is answered inside the dialog.
        PickOnCalendar(form, 1, 2, 1, 0);
        EXPECT_EQ(DateLabel(form, 1)->text(), QStringLiteral("2024/09/01"));
        Press(form, QStringLiteral("CommandOK"));
        // A refused OK leaves the dialog open so that the dates can be corrected.
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(Error(form)->isVisible());
        EXPECT_EQ(Error(form)->text(), QStringLiteral("開始日が終了日の後になっています。"));
        SaveShot(form, QStringLiteral("TermRangeForm"));
        // A calendar button hides the message; a cancelled calendar changes nothing.
        PickOnCalendar(form, 0, 0, 0, 0);
        EXPECT_FALSE(Error(form)->isVisible());
        EXPECT_EQ(DateLabel(form, 0)->text(), QStringLiteral("2024/09/02"));
        // Moves the start from 2 to 1 September, the day already picked as the end.
        PickOnCalendar(form, 0, 2, 1, 0);
        // Equal dates are a period.
        Press(form, QStringLiteral("CommandOK"));
    });
    EXPECT_TRUE(form.DialogOK);
    // The date members and their texts are both filled, and the texts have the same form as the
    // labels.
    EXPECT_EQ(form.StartDate, Day(2024, 9, 1));
    EXPECT_EQ(form.FinishDate, Day(2024, 9, 1));
    EXPECT_EQ(form.StartDateString, QStringLiteral("2024/09/01"));
    EXPECT_EQ(form.FinishDateString, QStringLiteral("2024/09/01"));
}

TEST_F(TermRangeFormTest, WithTimeTheTextsCarryTheMinuteAndTheCalendarAsksForIt)
{
    CurrentDateFormat = 2;
    const double start = *OleDate::FromParts(2024, 9, 2, 8, 15);
    TermRangeForm form;
    form.SetDate(start, *OleDate::FromParts(2024, 9, 20, 17, 45));
    form.SetInputType(3);
    ExecWith(form, [&form] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("期間設定"));
        EXPECT_EQ(DateLabel(form, 0)->text(), QStringLiteral("2024年09月02日 08:15"));
        EXPECT_EQ(DateLabel(form, 1)->text(), QStringLiteral("2024年09月20日 17:45"));
        // The seconds interval asks the calendar for the minute, starting from the label's date.
        PickOnCalendar(form, 1, 4, 1, 2, [](DateForm& calendar) {
            // Combo4 holds the hour, 17 from the label's 17:45, and is left alone. Entry 5 of
            // Combo3 is minute 05, so together with the 15th the answer is 17:05.
            EXPECT_EQ(Child<QComboBox>(calendar, QStringLiteral("Combo4"))->currentText(), QStringLiteral("17"));
            Child<QComboBox>(calendar, QStringLiteral("Combo3"))->setCurrentIndex(5);
        });
        EXPECT_EQ(DateLabel(form, 1)->text(), QStringLiteral("2024年09月15日 17:05"));
        Press(form, QStringLiteral("CommandOK"));
    });
    EXPECT_TRUE(form.DialogOK);
    // The start was never opened on the calendar and must come back with its 08:15 unchanged.
    EXPECT_EQ(form.StartDate, start);
    EXPECT_EQ(form.FinishDate, *OleDate::FromParts(2024, 9, 15, 17, 5));
    EXPECT_EQ(form.FinishDateString, QStringLiteral("2024年09月15日 17:05"));

    // Hour intervals ask for the hour.
    TermRangeForm hourly;
    hourly.SetDate(start, start);
    hourly.SetInputType(1);
    ExecWith(hourly, [&hourly] {
        EXPECT_EQ(DateLabel(hourly, 0)->text(), QStringLiteral("2024年09月02日 08:15"));
        // Row 0 cancels the calendar; the point here is the expected mode 1, checked inside the
        // handler.
        PickOnCalendar(hourly, 0, 0, 0, 1);
        Press(hourly, QStringLiteral("CommandCancel"));
    });
    EXPECT_FALSE(hourly.DialogOK);
}

TEST_F(TermRangeFormTest, NoDatesOpenOnTodayAndTheCloseBoxIsACancel)
{
    TermRangeForm form;
    form.SetDate(NoDate, NoDate);
    ExecWith(form, [&form] {
        // Both labels fall back to the current day when no date is given, written in format 1 as
        // left by SetUp.
        const QString today = TypeModule::FormatDateOrBlank(OleDate::Today(), NoDate, 1);
        EXPECT_EQ(DateLabel(form, 0)->text(), today);
        EXPECT_EQ(DateLabel(form, 1)->text(), today);
        // Closing the window without a button has to leave DialogOK false.
        form.close();
    });
    EXPECT_FALSE(form.DialogOK);
}
