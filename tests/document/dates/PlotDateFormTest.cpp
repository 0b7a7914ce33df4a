/*
 * Drives the dialog that chooses which survey dates are plotted, through its grid, its
 * quick-selection buttons and the dialogs it opens, and checks the lists it hands back. A test
 * fills the form through its setters, lets ExecWith show it modally while a callback acts inside,
 * and reads the lists after it has closed. The grid ticks the dates to be plotted, whereas the
 * lists going in and out hold the unticked ones, so expected ticks and expected lists complement
 * each other. In reference-date mode a further column marks the dates that the every n-th
 * selection counts from.
 */
#include "document/dates/PlotDateForm.h"

#include "PlotDateTestSupport.h"
#include "RecordedMessageBoxes.h"

#include "common/HelpTopics.h"
#include "document/dates/CopyUndrawListForm.h"
#include "document/dates/TermRangeForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// In this grid column 1 holds the tick, column 2 the date and column 3 the reference mark. Rows
// and columns are counted from 1.
const QString PlotGrid = QStringLiteral("vaSpread1");
const QString Ticked = QStringLiteral("1");
// Shown for a whole number outside 1 to 999. Text, fractions and an empty box have messages of
// their own.
const QString RangeRefusal = QStringLiteral("値が有効範囲にありません。\r入力範囲(1～999)");

// With the dates from Fill the day is also the grid row: September(5) stands in row 5.
double September(int day)
{
    return Day(2024, 9, day);
}

} // namespace

class PlotDateFormTest : public ::testing::Test {
protected:
    // Runs before each test, so the expected date texts do not depend on a format an earlier test
    // left behind.
    void SetUp() override { CurrentDateFormat = 1; }

    // What a caller does before showing the dialog: ten survey dates, 1 to 10 September.
    static void Fill(PlotDateForm& form, const ColDate& undrawn, int16_t n = 3, bool refMode = false,
                     const ColDate& refs = {})
    {
        form.SetPBLnRefDateMode(refMode);
        form.SetName(QStringLiteral("BV-1"));
        form.SetKind(1);
        // An empty heading makes the label read 基準日; a test further down sets its own heading and
        // sees that instead.
        form.SetMidasi(QString());
        form.SetInpType(0);
        form.SetDrawFigFromDateStd(n);
        form.Hosoku = QStringLiteral("欠測日は作図されません。");
        form.SetStandardDate(September(1));
        for (int day = 1; day <= 10; ++day)
            form.AddDate(September(day));
        // Given after the dates it is matched against. A date that is not among the ten has no row
        // to untick.
        form.SetUndrawList(undrawn);
        if (refMode) {
            form.FSUBSetRefDateList(refs);
            form.FSubChangeLayoutMode(true);
        }
    }

    static std::vector<int32_t> TickedRows(PlotDateForm& form) { return RowsReading(form, PlotGrid, 1, Ticked); }
    static std::vector<int32_t> MarkedRows(PlotDateForm& form)
    {
        return RowsReading(form, PlotGrid, 3, QStringLiteral("○"));
    }
    static QLineEdit* EveryNthBox(PlotDateForm& form) { return Child<QLineEdit>(form, QStringLiteral("TextMakeFig")); }
    static std::vector<int32_t> AllRows() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}; }
};

TEST_F(PlotDateFormTest, TheGridShowsTheCallersDatesAndOKHandsBackTheUntickedOnes)
{
    PlotDateForm form;
    // A date the instrument no longer has is dropped.
    Fill(form, DateList({September(2), September(5), Day(2024, 10, 1)}));
    // 2 and 5 September come in as undrawn, so the other eight rows start ticked.
    ExecWith(form, [&form] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("作図日設定"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelDataName"))->text(), QStringLiteral("作図データ - BV-1"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelStdDate"))->text(), QStringLiteral("基準日 - 2024/09/01"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelMakeFig1"))->text(), QStringLiteral("基準日から"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelHosoku"))->text(), QStringLiteral("欠測日は作図されません。"));
        // The number is padded to three characters, which is why the expected texts for this box
        // begin with blanks.
        EXPECT_EQ(EveryNthBox(form)->text(), QStringLiteral("  3"));
        auto* grid = Child<SpreadGrid>(form, PlotGrid);
        EXPECT_EQ(grid->MaxRows(), 10);
        // The mark column is hidden outside reference-date mode.
        EXPECT_TRUE(grid->ColHidden(3));
        EXPECT_EQ(grid->ShadowColor(), QColor(200, 255, 160));
        QTableView* view = GridView(form, PlotGrid);
        EXPECT_EQ(view->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(225, 255, 255));
        EXPECT_EQ(CellText(form, PlotGrid, 1, 2), QStringLiteral("2024/09/01"));
        EXPECT_EQ(TickedRows(form), (std::vector<int32_t>{1, 3, 4, 6, 7, 8, 9, 10}));
        SaveShot(form, QStringLiteral("PlotDateForm"));
        // Row 3 by the mouse, row 5 by the keyboard.
        ClickCell(view, 3, 1);
        // A click on the date column moves the current cell without changing the tick. Down and
        // Left then lead from row 4, column 2 to row 5, column 1, where Space ticks the row again.
        ClickCell(view, 4, 2);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Left);
        QTest::keyClick(view, Qt::Key_Space);
        EXPECT_EQ(TickedRows(form), (std::vector<int32_t>{1, 4, 5, 6, 7, 8, 9, 10}));
        Press(form, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(form.IsDialogOK);
    ColDate undrawn;
    form.GetUndrawList(undrawn);
    // Row 3 was unticked and row 5 ticked again, so {2, 5} has become {2, 3}. The October date
    // does not come back.
    EXPECT_EQ(DatesOf(undrawn), (std::vector<double>{September(2), September(3)}));
    EXPECT_EQ(form.DrawFigFromDateStd(), 3);
}

TEST_F(PlotDateFormTest, QuickSelectionsTickTheirRows)
{
    struct Case {
        const char* what;
        bool refMode;
        std::function<void(PlotDateForm&)> act;
        std::vector<int32_t> ticked;
    };
    OpenWizard wizard(10, 1);
    TestInstrumentFigure* target = wizard.Add(2, QStringLiteral("BV-1"));
    // The source for the copy case: a figure whose undrawn dates are the first and the last of the
    // ten.
    wizard.Add(1, QStringLiteral("BV-1"), DateList({September(1), September(10)}));

    const Case cases[] = {
        {"all", false, [](PlotDateForm& f) { Press(f, QStringLiteral("CommandMakeFig1")); }, AllRows()},
        {"none", false, [](PlotDateForm& f) { Press(f, QStringLiteral("CommandMakeFig2")); }, {}},
        {"every 3rd from the reference dates", true,
         [](PlotDateForm& f) {
             // Marks rows 4 and 9 as reference dates. Steps of 3 run both ways from row 4 and give
             // 1, 4 and 7. Row 10 would be next, but the count starts afresh at the mark in row 9,
             // so 9 is ticked and 10 is not.
             ClickCell(GridView(f, PlotGrid), 4, 3);
             ClickCell(GridView(f, PlotGrid), 9, 3);
             TypeInto(EveryNthBox(f), QStringLiteral("3"));
             Press(f, QStringLiteral("CommandMakeFig3"));
         },
         {1, 4, 7, 9}},
        {"every 4th from row 1 outside reference-date mode", false,
         [](PlotDateForm& f) {
             // Without reference marks the count starts at row 1: 1, 5, 9, and 13 is past the end.
             TypeInto(EveryNthBox(f), QStringLiteral("4"));
             Press(f, QStringLiteral("CommandMakeFig3"));
         },
         {1, 5, 9}},
        {"every n-th beyond the dates: the anchor only", false,
         [](PlotDateForm& f) {
             // The largest value the box accepts. The next row would be 1000, so only row 1 is
             // ticked.
             TypeInto(EveryNthBox(f), QStringLiteral("999"));
             Press(f, QStringLiteral("CommandMakeFig3"));
         },
         {1}},
        {"period", false,
         [](PlotDateForm& f) {
             // Queued before the press that opens the period dialog. It is offered the first and
             // last survey dates as its limits.
             OnNextModal<TermRangeForm>([](TermRangeForm& term) {
                 EXPECT_EQ(term.windowTitle(), QStringLiteral("作図期間指定"));
                 EXPECT_EQ(term.StartDateString, QStringLiteral("2024/09/01"));
                 EXPECT_EQ(term.FinishDateString, QStringLiteral("2024/09/10"));
                 // The period is taken from the label texts, so setting them stands for choosing
                 // dates. Both ends count, and the period replaces the earlier ticks: row 5 was
                 // undrawn and is ticked now, row 1 loses its tick.
                 Child<QLabel>(term, QStringLiteral("LabelDate_0"))->setText(QStringLiteral("2024/09/03"));
                 Child<QLabel>(term, QStringLiteral("LabelDate_1"))->setText(QStringLiteral("2024/09/06"));
                 Press(term, QStringLiteral("CommandOK"));
             });
             Press(f, QStringLiteral("CommandTermDate"));
         },
         {3, 4, 5, 6}},
        {"copy", false,
         [](PlotDateForm& f) {
             // The double click both picks the figure and closes the list. Its undrawn dates, 1
             // and 10, replace 2 and 5 instead of being added to them.
             OnNextModal<CopyUndrawListForm>(
                 [](CopyUndrawListForm& copy) { DoubleClickCell(GridView(copy, QStringLiteral("FigSpread")), 9, 1); });
             Press(f, QStringLiteral("CommandOtherGraph"));
         },
         {2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        // A new form for each case, so that each starts with rows 2 and 5 unticked whatever the
        // case before it did.
        PlotDateForm form;
        Fill(form, DateList({September(2), September(5)}), 3, c.refMode);
        form.SetTargetFigure(target);
        ExecWith(form, [&form, &c] {
            c.act(form);
            EXPECT_EQ(TickedRows(form), c.ticked) << c.what;
            if (c.refMode)
                SaveShot(form, QStringLiteral("PlotDateFormRefDate"));
            Press(form, QStringLiteral("CancelButton"));
        });
        // Changed ticks do not count as a confirmation; after CancelButton the flag stays false.
        EXPECT_FALSE(form.IsDialogOK) << c.what;
    }
}

TEST_F(PlotDateFormTest, TheEveryNthBoxTakesOneTo999Only)
{
    struct Case {
        const char* typed;
        QString message; // empty: accepted
        QString shown;
    };
    // The accepted 12 has to come last. A refused entry puts the last accepted number back, so any
    // refusal after it would show " 12" and not "  3".
    const Case cases[] = {
        {"0", RangeRefusal, QStringLiteral("  3")},
        {"1000", RangeRefusal, QStringLiteral("  3")},
        {"abc", QStringLiteral("値が有効ではありません。\r入力範囲(1～999)"), QStringLiteral("  3")},
        {"1.5", QStringLiteral("値の精度が有効ではありません。\r入力範囲(1～999)"), QStringLiteral("  3")},
        {"", QStringLiteral("\r入力範囲(1～999)"), QStringLiteral("  3")},
        {"12", QString(), QStringLiteral(" 12")},
    };
    PlotDateForm form;
    Fill(form, {});
    RecordedMessageBoxes boxes;
    ExecWith(form, [&] {
        for (const Case& c : cases) {
            // Emptied for each case so that the count below is that case's own.
            boxes.boxes.clear();
            TypeInto(EveryNthBox(form), QString::fromUtf8(c.typed));
            // The entry is checked when the box loses the focus. The button also unticks all rows,
            // which does not matter here.
            ClickInto(Child<QPushButton>(form, QStringLiteral("CommandMakeFig2")));
            EXPECT_EQ(EveryNthBox(form)->text(), c.shown) << c.typed;
            if (c.message.isEmpty()) {
                EXPECT_TRUE(boxes.boxes.empty()) << c.typed;
                continue;
            }
            ASSERT_EQ(boxes.boxes.size(), 1u) << c.typed;
            EXPECT_EQ(boxes.boxes[0].text, c.message);
            EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
            // Lets the focus return to the refused box before it is checked.
            QApplication::processEvents();
            EXPECT_TRUE(EveryNthBox(form)->hasFocus()) << c.typed;
        }
        Press(form, QStringLiteral("OKButton"));
    });
    EXPECT_EQ(form.DrawFigFromDateStd(), 12);
}

TEST_F(PlotDateFormTest, AnEveryNthBelowOneFromTheCallerSelectsNothing)
{
    // Values the box itself would refuse. The setter takes them without a message, and the check
    // comes only when the every n-th button is pressed.
    for (int16_t n : {int16_t(0), int16_t(-1), int16_t(1000)}) {
        PlotDateForm form;
        Fill(form, DateList({September(2)}), n);
        RecordedMessageBoxes boxes;
        ExecWith(form, [&form, &boxes] {
            Press(form, QStringLiteral("CommandMakeFig3"));
            EXPECT_EQ(boxes.Texts(), QStringList{RangeRefusal});
            // The refused selection leaves the ticks as Fill set them, with only row 2 unticked.
            EXPECT_EQ(TickedRows(form), (std::vector<int32_t>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
            // The value does not block OK either.
            Press(form, QStringLiteral("OKButton"));
        });
        EXPECT_EQ(form.DrawFigFromDateStd(), n) << "the caller's value is not replaced unasked";
    }
}

TEST_F(PlotDateFormTest, ReferenceDatesAreMarkedByClickOrSpaceAndOneIsRequired)
{
    PlotDateForm form;
    // 3 September marks row 3. The October date has no row and is dropped, as it is from an
    // undrawn list.
    Fill(form, {}, 3, true, DateList({September(3), Day(2024, 10, 1)}));
    RecordedMessageBoxes boxes;
    ExecWith(form, [&form, &boxes] {
        EXPECT_FALSE(Child<SpreadGrid>(form, PlotGrid)->ColHidden(3));
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{3}));
        QTableView* view = GridView(form, PlotGrid);
        // A click on the mark column toggles it, so this removes the only mark.
        ClickCell(view, 3, 3);
        EXPECT_TRUE(MarkedRows(form).empty());
        // Without a reference date every n-th does nothing and OK is refused.
        Press(form, QStringLiteral("CommandMakeFig2"));
        // The rows were unticked just before, so a single tick set here would show.
        Press(form, QStringLiteral("CommandMakeFig3"));
        EXPECT_TRUE(TickedRows(form).empty());
        Press(form, QStringLiteral("OKButton"));
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("基準日を設定してください。")});
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Information);
        EXPECT_TRUE(form.isVisible());
        ClickCell(view, 5, 3);
        // Starts on the date column of row 2, where a click marks nothing. Up and Right lead to
        // row 1, column 3, and Space sets the mark there beside the one in row 5.
        ClickCell(view, 2, 2);
        QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Right);
        QTest::keyClick(view, Qt::Key_Space);
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{1, 5}));
        Press(form, QStringLiteral("CommandMakeFig1"));
        Press(form, QStringLiteral("OKButton"));
    });
    EXPECT_TRUE(form.IsDialogOK);
    ColDate refs;
    form.FSUBGetRefDateList(refs);
    EXPECT_EQ(DatesOf(refs), (std::vector<double>{September(1), September(5)}));

    // An instrument without survey dates can never be confirmed in this mode.
    PlotDateForm empty;
    empty.SetPBLnRefDateMode(true);
    empty.FSubChangeLayoutMode(true);
    // The recorder still holds the refusal from the first form, which the exact comparison below
    // would count.
    boxes.boxes.clear();
    ExecWith(empty, [&empty, &boxes] {
        // No rows means nothing to mark, so OK is refused and only CancelButton leaves the dialog.
        EXPECT_EQ(Child<SpreadGrid>(empty, PlotGrid)->MaxRows(), 0);
        Press(empty, QStringLiteral("OKButton"));
        EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("基準日を設定してください。")});
        Press(empty, QStringLiteral("CancelButton"));
    });
    EXPECT_FALSE(empty.IsDialogOK);
}

TEST_F(PlotDateFormTest, CancelLeavesTheCallersListsAndTheFiguresAsTheyWere)
{
    OpenWizard wizard(10, 1);
    TestInstrumentFigure* target = wizard.Add(2, QStringLiteral("BV-1"), DateList({September(2)}));
    TestInstrumentFigure* source = wizard.Add(1, QStringLiteral("BV-1"), DateList({September(1), September(10)}));
    // A separate copy, so that a write to the target's own list would show up in the comparison
    // after the dialog.
    const ColDate callersUndrawn = target->LstDateUndraw().Copy();
    const ColDate callersRefs = DateList({September(4)});

    // The same edits for both passes below, so the only difference between them is how the dialog
    // is closed.
    auto chooseInside = [](PlotDateForm& form) {
        OnNextModal<CopyUndrawListForm>(
            [](CopyUndrawListForm& copy) { DoubleClickCell(GridView(copy, QStringLiteral("FigSpread")), 9, 1); });
        Press(form, QStringLiteral("CommandOtherGraph"));
        // The copy brings the other figure's undrawn dates only: n and the marks stay.
        EXPECT_EQ(TickedRows(form), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(MarkedRows(form), (std::vector<int32_t>{4}));
        EXPECT_EQ(EveryNthBox(form)->text(), QStringLiteral("  5"));
        // Row 6 is ticked after the copy, so the click unticks it. The next click adds a mark in
        // row 8 to the one in row 4.
        ClickCell(GridView(form, PlotGrid), 6, 1);
        ClickCell(GridView(form, PlotGrid), 8, 3);
    };
    // Closing the window has to count as a cancel, just like the button.
    for (bool confirm : {false, true}) {
        PlotDateForm form;
        Fill(form, callersUndrawn, 5, true, callersRefs);
        form.SetTargetFigure(target);
        ExecWith(form, [&] {
            chooseInside(form);
            if (confirm)
                Press(form, QStringLiteral("OKButton"));
            else
                form.close();
        });
        EXPECT_EQ(form.IsDialogOK, confirm);
        // The dialog writes to no figure; only a confirming caller reads its lists.
        EXPECT_EQ(DatesOf(target->LstDateUndraw()), DatesOf(callersUndrawn));
        // The figure copied from keeps its list too.
        EXPECT_EQ(DatesOf(source->LstDateUndraw()), (std::vector<double>{September(1), September(10)}));
        if (confirm) {
            ColDate undrawn;
            ColDate refs;
            form.GetUndrawList(undrawn);
            form.FSUBGetRefDateList(refs);
            // 1 and 10 come from the copied figure and 6 from the click. The target's own undrawn
            // date, 2 September, has been replaced.
            EXPECT_EQ(DatesOf(undrawn), (std::vector<double>{September(1), September(6), September(10)}));
            EXPECT_EQ(DatesOf(refs), (std::vector<double>{September(4), September(8)}));
        }
    }
}

TEST_F(PlotDateFormTest, APeriodWithoutDatesIsRefusedAndACancelledPeriodChangesNothing)
{
    PlotDateForm form;
    Fill(form, DateList({September(2)}));
    RecordedMessageBoxes boxes;
    ExecWith(form, [&form, &boxes] {
        OnNextModal<TermRangeForm>([](TermRangeForm& term) {
            // 11 to 30 September is a well-ordered period, but the last survey date is the 10th,
            // so no row falls into it.
            Child<QLabel>(term, QStringLiteral("LabelDate_0"))->setText(QStringLiteral("2024/09/11"));
            Child<QLabel>(term, QStringLiteral("LabelDate_1"))->setText(QStringLiteral("2024/09/30"));
            Press(term, QStringLiteral("CommandOK"));
        });
        Press(form, QStringLiteral("CommandTermDate"));
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("期間設定が正しくありません。"));
        EXPECT_EQ(boxes.boxes[0].title, QStringLiteral("作図日設定"));
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Information);
        // The start label is changed before the cancel, so ticks that followed it would lose row
        // 1.
        OnNextModal<TermRangeForm>([](TermRangeForm& term) {
            Child<QLabel>(term, QStringLiteral("LabelDate_0"))->setText(QStringLiteral("2024/09/03"));
            Press(term, QStringLiteral("CommandCancel"));
        });
        Press(form, QStringLiteral("CommandTermDate"));
        // Neither the refused period nor the cancelled one has touched the ticks from Fill.
        EXPECT_EQ(TickedRows(form), (std::vector<int32_t>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(boxes.boxes.size(), 1u);
        Press(form, QStringLiteral("CancelButton"));
    });
}

TEST_F(PlotDateFormTest, ANoDateRowIsShownUntickedAgainAfterItWasLeftUndrawn)
{
    // Declared outside the loop because the list handed back by the first opening is the input of
    // the second.
    ColDate undrawn;
    for (int opening = 0; opening < 2; ++opening) {
        PlotDateForm form;
        // With this type the dates are shown with their time, such as 09:30.
        form.SetInpType(1);
        form.SetMidasi(QStringLiteral("観測開始日"));
        form.SetStandardDate(At(2024, 9, 1, 9, 30));
        form.AddDate(At(2024, 9, 1, 9, 30));
        // Added second but shown in row 1: the rows are in date order, and NoDate comes before the
        // real date.
        form.AddDate(NoDate);
        form.SetUndrawList(undrawn);
        ExecWith(form, [&form, opening] {
            EXPECT_EQ(CellText(form, PlotGrid, 1, 2), QStringLiteral("(日付なし)"));
            EXPECT_EQ(CellText(form, PlotGrid, 2, 2), QStringLiteral("2024/09/01 09:30"));
            EXPECT_EQ(Child<QLabel>(form, QStringLiteral("LabelStdDate"))->text(),
                      QStringLiteral("観測開始日 - 2024/09/01 09:30"));
            // Only the first opening unticks the row. The second must arrive with it already
            // unticked, so the check after this block is the same for both.
            if (opening == 0) {
                EXPECT_EQ(TickedRows(form), (std::vector<int32_t>{1, 2}));
                ClickCell(GridView(form, PlotGrid), 1, 1);
            }
            EXPECT_EQ(TickedRows(form), (std::vector<int32_t>{2}));
            Press(form, QStringLiteral("OKButton"));
        });
        form.GetUndrawList(undrawn);
        // NoDate is kept in the undrawn list like any other date, which is how the row is found
        // again.
        EXPECT_EQ(DatesOf(undrawn), std::vector<double>{NoDate});
    }
}

TEST_F(PlotDateFormTest, HelpOpensItsTopic)
{
    std::vector<int32_t> topics;
    // Takes the place of the help display and records the topic number instead.
    HelpTopics::ShowTopic = [&topics](int32_t topic) { topics.push_back(topic); };
    PlotDateForm form;
    ExecWith(form, [&form] {
        Press(form, QStringLiteral("HelpButton"));
        Press(form, QStringLiteral("CancelButton"));
    });
    // The function refers to the local vector, so it must not stay installed once this test has
    // ended.
    HelpTopics::ShowTopic = nullptr;
    EXPECT_EQ(topics, std::vector<int32_t>{PlotDateForm::HelpTopic});
    EXPECT_EQ(PlotDateForm::HelpTopic, 40406);
}
