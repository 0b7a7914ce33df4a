/*
 * Drives the calendar dialog with simulated clicks and keys and checks the month grid, the lists,
 * the limits and the date handed back. The date travels through the global DateDialogValue: it
 * holds the start date before the dialog opens and the result after it closes, or NoDate when
 * nothing was accepted. Run wraps that exchange for most tests, while the last one goes through
 * DateForm::Pick, which takes and returns the date directly. The mode decides how much of the time
 * of day the result keeps.
 */
#include "document/dates/DateForm.h"

#include "RecordedMessageBoxes.h"
#include "DatesTestSupport.h"
#include "WindowDriving.h"

#include "common/TypeModule.h"
#include "platform/grid/SpreadGrid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

// Gives each test the same global state and hides how the grid is reached. Its helpers take row
// and column counted from 1, with row 0 as the weekday header for Cell only.
class DateFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With format 1 the label shows dates as 2024/09/15, the form that nearly all expectations
        // are written in.
        CurrentDateFormat = 1;
        DateDialogValue = NoDate;
    }
    void TearDown() override
    {
        // The last test switches to format 2, and a failed one may leave a date behind; both are
        // process-wide and would reach later tests.
        CurrentDateFormat = 1;
        DateDialogValue = NoDate;
    }

    // Runs the calendar as a caller does: the start date, then the form, then the mode.
    void Run(double start, int16_t inpMode, std::function<void(DateForm&)> user)
    {
        DateDialogValue = start;
        DateForm form;
        form.InpMode = inpMode;
        ExecWith(form, [&] { user(form); });
        // The form ends with this function, so its flag is copied for the test to read. The date
        // needs no copy, since it stays in the global.
        dialogOK = form.DialogOK;
    }

    static SpreadGrid* Grid(DateForm& form) { return Child<SpreadGrid>(form, QStringLiteral("DateSpread")); }
    // The table view inside the grid control is what receives mouse and key events.
    static QTableView* View(DateForm& form) { return Grid(form)->findChild<QTableView*>(); }
    static QString Cell(DateForm& form, int row, int col)
    {
        QString text;
        // GetText takes the column first, the reverse of this helper's own order.
        Grid(form)->GetText(col, row, text);
        return text;
    }
    static QVariant CellData(DateForm& form, int row, int col, int role)
    {
        // Reads the model directly, whose indexes start at 0; row 0 would give an invalid index,
        // so header cells cannot be asked for here.
        return View(form)->model()->index(row - 1, col - 1).data(role);
    }
    static QColor Back(DateForm& form, int row, int col)
    {
        return CellData(form, row, col, Qt::BackgroundRole).value<QColor>();
    }
    static QPoint CellPoint(DateForm& form, int row, int col)
    {
        // visualRect gives viewport coordinates, so a click at this point has to be sent to the
        // viewport and not to the view.
        return View(form)->visualRect(View(form)->model()->index(row - 1, col - 1)).center();
    }
    static void ClickCell(DateForm& form, int row, int col)
    {
        QTest::mouseClick(View(form)->viewport(), Qt::LeftButton, {}, CellPoint(form, row, col));
    }
    static void ClickHeader(DateForm& form, int col)
    {
        QHeaderView* header = View(form)->horizontalHeader();
        // Five pixels inside the section's left edge keeps the click within the wanted column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(col - 1) + 5, header->height() / 2));
    }
    static void Key(DateForm& form, Qt::Key key) { QTest::keyClick(View(form), key); }
    static QString Shown(DateForm& form) { return Child<QLabel>(form, QStringLiteral("Label2"))->text(); }
    static QString List(DateForm& form, const char* name)
    {
        return Child<QComboBox>(form, QString::fromLatin1(name))->currentText();
    }
    static void Press(DateForm& form, const char* name)
    {
        QTest::mouseClick(Child<QPushButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
    }

    bool dialogOK = false;
    // Boxes add up over all runs within one test, so a second run's expected count includes those
    // of the first.
    RecordedMessageBoxes boxes;
};

TEST_F(DateFormTest, SeptemberTwentyTwentyFourIsLaidOutFromTheTwentyFifthOfAugust)
{
    Run(Day(2024, 9, 15), 0, [this](DateForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("観測日の設定"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label1"))->text(), QStringLiteral("観測年月日："));
        EXPECT_EQ(Shown(form), QStringLiteral("2024/09/15"));
        EXPECT_EQ(List(form, "Combo1"), QStringLiteral("2024年"));
        EXPECT_EQ(List(form, "Combo2"), QStringLiteral("9月"));
        // 1900 to 2100 with both ends included: 2100 - 1900 + 1 = 201.
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("Combo1"))->count(), 201);
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("Combo1"))->itemText(0), QStringLiteral("1900年"));
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("Combo1"))->itemText(200), QStringLiteral("2100年"));
        EXPECT_EQ(Grid(form)->ShadowColor(), QColor(200, 255, 160));

        const QStringList header{"日", "月", "火", "水", "木", "金", "土"};
        const QStringList firstRow{"25", "26", "27", "28", "29", "30", "31"};
        // One-digit days are padded with a space to two characters.
        const QStringList secondRow{" 1", " 2", " 3", " 4", " 5", " 6", " 7"};
        for (int col = 1; col <= 7; ++col) {
            EXPECT_EQ(Cell(form, 0, col), header[col - 1]);
            EXPECT_EQ(Cell(form, 1, col), firstRow[col - 1]);
            EXPECT_EQ(Back(form, 1, col), QColor(210, 210, 210)) << col;
            EXPECT_EQ(Cell(form, 2, col), secondRow[col - 1]);
        }
        EXPECT_EQ(Cell(form, 6, 1), QStringLiteral("29"));
        // Row 6 starts on Sunday the 29th, so the 30th is in column 2 and 1 October in column 3,
        // grey like the days of August.
        EXPECT_EQ(Cell(form, 6, 3), QStringLiteral(" 1"));
        EXPECT_EQ(Back(form, 6, 3), QColor(210, 210, 210));
        EXPECT_EQ(Back(form, 2, 2), QColor(255, 255, 255));
        // Sundays red, Saturdays blue, in every month shown.
        EXPECT_EQ(CellData(form, 2, 1, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        // 31 August: a day outside the month gets the grey background but keeps its weekday's text
        // colour.
        EXPECT_EQ(CellData(form, 1, 7, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
        EXPECT_EQ(CellData(form, 2, 4, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
        // The 15th, a Sunday, chosen and active.
        EXPECT_EQ(Back(form, 4, 1), QColor(255, 255, 128));
        EXPECT_TRUE(CellData(form, 4, 1, Qt::FontRole).value<QFont>().bold());
        // Being chosen changes the background and the weight only; the Sunday stays red.
        EXPECT_EQ(CellData(form, 4, 1, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
        EXPECT_EQ(Grid(form)->ActiveRow(), 4);
        EXPECT_EQ(Grid(form)->ActiveCol(), 1);
        SaveShot(form, QStringLiteral("DateForm"));

        // Row 3 runs from the 8th to the 14th, so column 3 is Tuesday the 10th.
        ClickCell(form, 3, 3);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/09/10"));
        EXPECT_EQ(Back(form, 4, 1), QColor(255, 255, 255));
        EXPECT_FALSE(CellData(form, 4, 1, Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(Back(form, 3, 3), QColor(255, 255, 128));
        Press(form, "ComOK");
    });
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(DateDialogValue, Day(2024, 9, 10));
}

TEST_F(DateFormTest, TheResultCarriesTheTimeThatTheModeAsksFor)
{
    // Untouched in mode 0: the date handed in, its time included.
    const double withTime = At(2020, 5, 10, 15, 45, 12);
    Run(withTime, 0, [](DateForm& form) {
        EXPECT_FALSE(Child<QComboBox>(form, QStringLiteral("Combo4"))->isEnabled());
        EXPECT_FALSE(Child<QComboBox>(form, QStringLiteral("Combo3"))->isEnabled());
        EXPECT_FALSE(Child<QLabel>(form, QStringLiteral("Label4"))->isEnabled());
        // Index -1 means that the disabled list shows no entry, although the date handed in has an
        // hour.
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("Combo4"))->currentIndex(), -1);
        Press(form, "ComOK");
    });
    EXPECT_EQ(DateDialogValue, withTime);

    // A day picked in mode 0 is at midnight.
    Run(withTime, 0, [](DateForm& form) {
        // May 2020 begins on a Friday, so row 3 opens with the 10th, the day already chosen.
        // Clicking it again is still a pick and drops the 15:45:12.
        ClickCell(form, 3, 1);
        Press(form, "ComOK");
    });
    EXPECT_EQ(DateDialogValue, Day(2020, 5, 10));

    Run(withTime, 1, [](DateForm& form) {
        EXPECT_EQ(List(form, "Combo4"), QStringLiteral("15"));
        EXPECT_TRUE(Child<QComboBox>(form, QStringLiteral("Combo4"))->isEnabled());
        EXPECT_FALSE(Child<QComboBox>(form, QStringLiteral("Combo3"))->isEnabled());
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("Combo3"))->currentIndex(), -1);
        Press(form, "ComOK");
    });
    // Mode 1 keeps the hour alone: 15:45:12 becomes 15:00.
    EXPECT_EQ(DateDialogValue, At(2020, 5, 10, 15, 0));

    Run(Day(2020, 5, 10), 2, [](DateForm& form) {
        // Both lists start at 0, so the index is the value itself: 7 for the hour here and 30 for
        // the minute below.
        Child<QComboBox>(form, QStringLiteral("Combo4"))->setCurrentIndex(7);
        Child<QComboBox>(form, QStringLiteral("Combo3"))->setCurrentIndex(30);
        EXPECT_TRUE(Child<QLabel>(form, QStringLiteral("Label5"))->isEnabled());
        Press(form, "ComOK");
    });
    EXPECT_EQ(DateDialogValue, At(2020, 5, 10, 7, 30));

    // Above 2 the time lists are as for 2, and so is the time they give.
    Run(At(2020, 5, 10, 9, 5, 40), 3, [](DateForm& form) {
        EXPECT_EQ(List(form, "Combo4"), QStringLiteral("09"));
        EXPECT_EQ(List(form, "Combo3"), QStringLiteral("05"));
        Press(form, "ComOK");
    });
    // The 40 seconds are lost even though the time was not touched.
    EXPECT_EQ(DateDialogValue, At(2020, 5, 10, 9, 5));
}

TEST_F(DateFormTest, ListsAndButtonsChangeTheMonthWithinTheirLimits)
{
    Run(Day(2024, 1, 31), 0, [](DateForm& form) {
        // The index is the month less one. February has no 31st, so the day falls back to the
        // 29th, the last of a leap year.
        Child<QComboBox>(form, QStringLiteral("Combo2"))->setCurrentIndex(1);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/02/29"));
        EXPECT_EQ(Cell(form, 5, 5), QStringLiteral("29"));
        EXPECT_EQ(Back(form, 5, 5), QColor(255, 255, 128));
        EXPECT_EQ(Back(form, 5, 6), QColor(210, 210, 210));
        Press(form, "Command1");
        EXPECT_EQ(List(form, "Combo1"), QStringLiteral("2023年"));
        EXPECT_EQ(Shown(form), QStringLiteral("2023/02/28"));
        Press(form, "Command2");
        Press(form, "Command3");
        // The day stays at 28: once shortened to fit February 2023, it is not restored to 29 or 31
        // in longer months.
        EXPECT_EQ(Shown(form), QStringLiteral("2024/01/28"));
        // The month buttons never leave the year.
        Press(form, "Command3");
        EXPECT_EQ(List(form, "Combo2"), QStringLiteral("1月"));
        EXPECT_EQ(List(form, "Combo1"), QStringLiteral("2024年"));
        Press(form, "ComCancel");
    });
    Run(Day(1900, 12, 5), 0, [](DateForm& form) {
        Press(form, "Command1");
        EXPECT_EQ(List(form, "Combo1"), QStringLiteral("1900年"));
        // Command4 steps a month forward; in December it does nothing, just as Command1 does
        // nothing in the first year of the list.
        Press(form, "Command4");
        EXPECT_EQ(List(form, "Combo2"), QStringLiteral("12月"));
        EXPECT_EQ(Shown(form), QStringLiteral("1900/12/05"));
        Press(form, "ComCancel");
    });
    Run(Day(2100, 1, 5), 0, [](DateForm& form) {
        Press(form, "Command2");
        EXPECT_EQ(List(form, "Combo1"), QStringLiteral("2100年"));
        // The year limit does not block the month button: January moves on to February 2100.
        Press(form, "Command4");
        EXPECT_EQ(Shown(form), QStringLiteral("2100/02/05"));
        Press(form, "ComCancel");
    });
}

TEST_F(DateFormTest, DaysOfTheMonthsAroundAndTheArrowKeysMoveTheCalendar)
{
    Run(Day(2024, 9, 15), 0, [](DateForm& form) {
        // A grey day of August shows August with that day chosen.
        ClickCell(form, 1, 3);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/08/27"));
        EXPECT_EQ(List(form, "Combo2"), QStringLiteral("8月"));
        EXPECT_EQ(Back(form, 5, 3), QColor(255, 255, 128));
        // The header "日" stands for the Sunday a week before the first row's.
        ClickHeader(form, 1);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/07/21"));
        EXPECT_EQ(List(form, "Combo2"), QStringLiteral("7月"));
        // Up from the first week: seven days earlier, in the month before.
        Child<QComboBox>(form, QStringLiteral("Combo2"))->setCurrentIndex(8);
        // A change by the list keeps the day number, here the 21st, when the new month has it.
        EXPECT_EQ(Shown(form), QStringLiteral("2024/09/21"));
        ClickCell(form, 2, 3);
        Key(form, Qt::Key_Up);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/08/27"));
        // Right on the last day: the 1st of the next month.
        ClickCell(form, 5, 7);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/08/31"));
        Key(form, Qt::Key_Right);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/09/01"));
        // September has replaced August, so the 1st is found at the start of row 2, below a whole
        // row of August days.
        EXPECT_EQ(Grid(form)->ActiveRow(), 2);
        EXPECT_EQ(Grid(form)->ActiveCol(), 1);
        // Left from a Sunday: the Saturday of the row above; Down a week later.
        Key(form, Qt::Key_Left);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/08/31"));
        Key(form, Qt::Key_Down);
        // From 31 August the two steps give 7 and then 14 September, crossing into the new month
        // on the first.
        Key(form, Qt::Key_Down);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/09/14"));
        // Any other key keeps the day.
        Key(form, Qt::Key_A);
        EXPECT_EQ(Shown(form), QStringLiteral("2024/09/14"));
        // Enter is OK.
        Key(form, Qt::Key_Return);
    });
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(DateDialogValue, Day(2024, 9, 14));
}

TEST_F(DateFormTest, DecemberEighteenNinetyNineIsNotShownAndOkRefusesIt)
{
    Run(Day(1900, 1, 10), 0, [this](DateForm& form) {
        // January 1900 begins on a Monday, so the first cell is 31 December 1899. The click leaves
        // the label and lists as they were, but OK then refuses instead of taking the 10th still
        // shown.
        ClickCell(form, 1, 1);
        EXPECT_EQ(Shown(form), QStringLiteral("1900/01/10"));
        EXPECT_EQ(List(form, "Combo1"), QStringLiteral("1900年"));
        EXPECT_EQ(List(form, "Combo2"), QStringLiteral("1月"));
        Press(form, "ComOK");
        ASSERT_EQ(boxes.Texts(), QStringList{QStringLiteral("日付の指定方法が違います。")});
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        // A refusal keeps the dialog open, and picking a valid day is enough to make OK work
        // again.
        EXPECT_TRUE(form.isVisible());
        ClickCell(form, 1, 2);
        Press(form, "ComOK");
    });
    EXPECT_TRUE(dialogOK);
    EXPECT_EQ(DateDialogValue, Day(1900, 1, 1));
    EXPECT_EQ(boxes.boxes.size(), 1u);

    // The same past the last day of 2100, by the keys.
    Run(Day(2100, 12, 31), 0, [this](DateForm& form) {
        Key(form, Qt::Key_Right);
        EXPECT_EQ(Shown(form), QStringLiteral("2100/12/31"));
        Press(form, "ComOK");
        // One box from the first run and one from this.
        EXPECT_EQ(boxes.boxes.size(), 2u);
        Press(form, "ComCancel");
    });
    EXPECT_FALSE(dialogOK);
    // Cancelling after a refusal replaces the start date as well, so a caller sees NoDate and not
    // 31 December 2100.
    EXPECT_EQ(DateDialogValue, NoDate);
}

TEST_F(DateFormTest, EveryCloseButAnAcceptedOkLeavesNoDate)
{
    const std::vector<std::function<void(DateForm&)>> closes{
        [](DateForm& form) { Press(form, "ComCancel"); },
        [](DateForm& form) { QTest::keyClick(View(form), Qt::Key_Escape); },
        [](DateForm& form) { form.close(); },
    };
    for (const auto& close : closes) {
        Run(Day(2024, 9, 15), 0, [&close](DateForm& form) {
            // A day is picked before each close, to show that neither the pick nor the start date
            // survives it.
            ClickCell(form, 3, 3);
            close(form);
        });
        EXPECT_FALSE(dialogOK);
        EXPECT_EQ(DateDialogValue, NoDate);
    }
}

TEST_F(DateFormTest, PickStartsOnTodayWithoutADateAndADoubleClickIsOk)
{
    OnNextModal<DateForm>([](DateForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("期間設定"));
        // The expected text comes from today's date through the same formatter, so the test does
        // not depend on the day it runs.
        EXPECT_EQ(Shown(form), TypeModule::FormatDateOrBlank(OleDate::Today(), NoDate, 1));
        Press(form, "ComCancel");
    });
    EXPECT_EQ(DateForm::Pick(nullptr, NoDate, 0, QStringLiteral("期間設定")), NoDate);

    CurrentDateFormat = 2;
    OnNextModal<DateForm>([](DateForm& form) {
        EXPECT_EQ(Shown(form), QStringLiteral("2024年09月15日"));
        // Row 6, column 2 is Monday the 30th. The click chooses it, and the double-click then
        // closes the dialog as OK does.
        ClickCell(form, 6, 2);
        QTest::mouseDClick(View(form)->viewport(), Qt::LeftButton, {}, CellPoint(form, 6, 2));
    });
    EXPECT_EQ(DateForm::Pick(nullptr, Day(2024, 9, 15), 0), Day(2024, 9, 30));
}
