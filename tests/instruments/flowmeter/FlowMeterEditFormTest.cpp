/*
 * These tests act on the flow meter entry window by keys, clicks and clipboard, and compare what
 * the grid shows with what the gauge record holds. A test usually builds a gauge with Add, opens
 * its window with Open, which also sets the grid pointer used by the cell helpers, and then reads
 * the record back through Rec. Message boxes do not block: their texts collect in messages and
 * they return answer, which a test sets beforehand. Grid rows count from 1 and readings from 0, so
 * row n shows Points[n - 1]. Where saving matters, SaveAndReopen sends the readings through the
 * site's files.
 */
#include "FlowMeterFixture.h"
#include "GridTyping.h"
#include "TempSite.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "document/dates/DateRangeForm.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "instruments/flowmeter/FlowMeterEditForm.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryWindowKind.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Dates are day counts, so adding 1 moves a day and 1.0 / 24 an hour. The result is dereferenced
// without a check, so the parts must form a real date.
double D(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, second);
}

// Second line of the value messages; the tests put the reason and a carriage return before it.
const QString ValueRange = QStringLiteral("入力範囲(-99999.999～99999.999)");

// The entry window of flow meters on a temporary site, opened through the
// flow meters' window pool and driven by keys and clicks.
class FlowMeterEditFormTest : public TempSiteTest<FlowMeterFixture> {
protected:
    void SetUp() override
    {
        TempSiteTest<FlowMeterFixture>::SetUp();
        // A fatal failure in the base SetUp leaves just that function, so it has to be asked for
        // here before going on without a site.
        if (HasFatalFailure())
            return;
        // Opened from its folder, so that a save writes there.
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        OpenGenba.DateFormat = 1;
        OpenGenba.StartDate = D(2024, 1, 1);
        // The setting is global to the program, so the earlier value is kept for TearDown to put
        // back.
        savedDirection = ProgramSettings.EnterDirection[EntryWindowFlowMeter];
        // 1 sends Enter along the row and 0 down the column; the tests rely on starting with 1.
        ProgramSettings.EnterDirection[EntryWindowFlowMeter] = 1;
        FlowMeterModule::WindowHooks.Create = [](const QString& name, int32_t slot) -> QWidget* {
            return new FlowMeterEditForm(name, slot);
        };
        FlowMeterModule::WindowHooks.InfoName = [](const QWidget& window) {
            const auto* form = qobject_cast<const EntryForm*>(&window);
            return form ? form->InfoName() : QString();
        };
        // Replaces the base fixture's handler, which answers OK each time, so that a test can
        // choose the button. It captures this, and the base TearDown removes it.
        MessageBoxes::SetHandler([this](QWidget*, const MessageBoxes::Box& box) {
            messages.append(box.text);
            return answer;
        });
    }

    void TearDown() override
    {
        // The windows go first, while the gauge table, the hooks and the message handler they were
        // opened with are still in place.
        CloseAll();
        ProgramSettings.EnterDirection[EntryWindowFlowMeter] = savedDirection;
        QGuiApplication::clipboard()->clear();
        TempSiteTest<FlowMeterFixture>::TearDown();
    }

    static void CloseAll()
    {
        // Slots without a window hold null, on which delete does nothing. The table then returns
        // to the single blank slot the fixture starts with.
        for (EditFormSlot& slot : EditFormSlots::Table(EditFormKind::FlowMeter))
            delete slot.Window.data();
        EditFormSlots::Table(EditFormKind::FlowMeter).assign(1, EditFormSlot{});
    }

    // A flow meter of `count` readings a step apart from `first`, values i + 1, remarks "r<i>".
    static int32_t Add(const QString& name, int32_t count, int32_t interval = 0, double first = D(2024, 3, 1),
                       double step = 1)
    {
        const int32_t index = FlowMeterModule::NewFlowMeterGauge(name);
        FlowMeterGaugeRecord& record = Entry(index);
        record.InputInterval = interval;
        record.Loaded = true;
        FlowMeterModule::ResizeFlowMeterPoints(record, count);
        for (int32_t i = 0; i < count; ++i)
            record.Points[size_t(i)] = ObservationPoint{first + i * step, i + 1.0, QStringLiteral("r%1").arg(i)};
        // Cleared last, so that a Modified found true later stems from the window and not from
        // this set-up.
        record.Modified = false;
        return index;
    }

    // Looks the gauge up anew on each call; a reference kept over SaveAndReopen would point into a
    // table that has been cleared and loaded again.
    static FlowMeterGaugeRecord& Rec(const QString& name = QStringLiteral("F1"))
    {
        return Entry(FlowMeterModule::FindFlowMeterGauge(name, true));
    }

    // The window the pool opens for the flow meter, active with the focus in its grid.
    FlowMeterEditForm& Open(const QString& name = QStringLiteral("F1"))
    {
        FlowMeterModule::OpenFlowMeterWindow(FlowMeterModule::FindFlowMeterGauge(name, true));
        const int32_t slot = FlowMeterModule::FindFlowMeterWindow(name);
        EXPECT_GE(slot, 1);
        // Slots count from 1 and the table from 0. A failed EXPECT_GE does not stop the test, so
        // std::max keeps the index from going below 0.
        auto* form = qobject_cast<FlowMeterEditForm*>(
            EditFormSlots::Table(EditFormKind::FlowMeter)[size_t(std::max(slot, 1)) - 1].Window.data());
        EXPECT_NE(form, nullptr);
        // Key sends to the application's focus widget, which exists only while a window is active,
        // so activation is awaited before the grid takes the focus.
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        grid = &form->Grid();
        grid->setFocus();
        return *form;
    }

    QString Cell(int32_t row, int32_t col) const { return GridTyping::CellText(*grid, row, col); }
    // Columns 1 to 6 hold year, month, day, hour, minute and second; 7 is the flow value and 8 the
    // remark.
    QStringList DateCells(int32_t row) const
    {
        QStringList cells;
        for (int32_t col = 1; col <= 6; ++col)
            cells << Cell(row, col);
        return cells;
    }
    void TypeEnter(int32_t row, int32_t col, const QString& text) { GridTyping::TypeEnter(*grid, row, col, text); }
    // Takes row before column, whereas SetSelection wants column before row. Passing -1 for both
    // columns selects whole rows.
    void Select(int32_t row, int32_t col, int32_t row2, int32_t col2)
    {
        grid->SetSelection(col, row, col2, row2);
        grid->setFocus();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The target is whatever has the focus, so while a cell is being edited the key reaches
        // its editor.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    void PasteAt(int32_t row, int32_t col, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        GridTyping::Activate(*grid, row, col);
        Select(row, col, row, col);
        Key(Qt::Key_V, Qt::ControlModifier);
    }
    static void Click(QWidget& form, const char* button)
    {
        QTest::mouseClick(Child<QPushButton>(form, QString::fromLatin1(button)), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Saves the site, forgets its flow meters and opens the site again from its files.
    void SaveAndReopen()
    {
        // Windows are closed before the table is emptied, so none stays open on a gauge that has
        // gone. The clearing in turn ensures that the values seen afterwards were read from the
        // files.
        CloseAll();
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        FlowMeterModule::ClearFlowMeterTable();
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    }

    // Set by Open to the grid of the window opened last, and dangling after CloseAll until the
    // next Open.
    SpreadGrid* grid = nullptr;
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    int16_t savedDirection = 1;
};

TEST_F(FlowMeterEditFormTest, TheIntervalLocksTheFinerDateColumnsAndNamesItsUnits)
{
    struct Case {
        int32_t interval;
        std::vector<bool> locked; // hour, minute, second
        QString parts;
        QString unit;
    };
    // Each step of the interval frees one more column from the left: interval 1 unlocks the hour
    // in column 4 and leaves 5 and 6 locked.
    const Case cases[] = {
        {0, {true, true, true}, QStringLiteral("年月日"), QStringLiteral("日ごと")},
        {1, {false, true, true}, QStringLiteral("年月日時"), QStringLiteral("時ごと")},
        {2, {false, false, true}, QStringLiteral("年月日時分"), QStringLiteral("分ごと")},
        {3, {false, false, false}, QStringLiteral("年月日時分秒"), QStringLiteral("秒ごと")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        const QString name = QStringLiteral("F%1").arg(c.interval);
        Add(name, 2, c.interval);
        FlowMeterEditForm& form = Open(name);
        EXPECT_EQ(form.windowTitle(), name + QStringLiteral(" - 流量計"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblSurveyInterval"))->text(), c.parts);
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label4Unit"))->text(), c.unit);
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblInstUnit"))->text(), QStringLiteral("(単位 L/min)"));
        for (int32_t col = 4; col <= 6; ++col) {
            // Lock() answers for the cell chosen by SetCol and SetRow, so both come before it.
            grid->SetCol(col);
            grid->SetRow(1);
            EXPECT_EQ(grid->Lock(), c.locked[size_t(col - 4)]) << "column " << col;
        }
        for (const char* absent : {"ComCoef", "ComXML", "ComHelp"})
            EXPECT_FALSE(Child<QPushButton>(form, QString::fromLatin1(absent))->isVisibleTo(&form)) << absent;
        if (c.interval == 3)
            SaveShot(form, QStringLiteral("FlowMeterEditForm"));
    }
}

TEST_F(FlowMeterEditFormTest, TheGridKeepsRoomBelowTheLastReadingWhichOpensActive)
{
    // More than 500 rows stay free in each case: 1000, 501 and 1500. With 2500 readings, 3000 rows
    // would leave exactly 500, and the grid goes to 4000.
    for (const auto& [count, rows] : std::vector<std::pair<int32_t, int32_t>>{{0, 1000}, {1499, 2000}, {2500, 4000}}) {
        SCOPED_TRACE(count);
        const QString name = QStringLiteral("N%1").arg(count);
        Add(name, count);
        Open(name);
        EXPECT_EQ(grid->MaxRows(), rows);
        if (count > 0) {
            EXPECT_EQ(grid->ActiveRow(), count);
            EXPECT_EQ(Cell(count, 7), QStringLiteral("%1.000").arg(count));
        }
        CloseAll();
    }
}

TEST_F(FlowMeterEditFormTest, TypedCellsAreCheckedCompletedAndStored)
{
    Add(QStringLiteral("F1"), 20); // 2024-03-01 to 2024-03-20
    FlowMeterEditForm& form = Open();

    // The day alone, after the last reading: the month moves on so that the date is later.
    TypeEnter(21, 3, QStringLiteral("15"));
    ASSERT_EQ(Rec().PointCount, 21);
    EXPECT_EQ(Rec().Points[20].date, D(2024, 4, 15));
    EXPECT_EQ(DateCells(21), QStringList({"2024", "04", "15", "", "", ""}));
    // Hour, minute and second are locked at interval 0, so Enter skips from column 3 to 7.
    EXPECT_EQ(grid->ActiveCol(), 7) << "along the row the day leads to the flow";

    struct ValueCase {
        QString typed;
        QString message; // empty: taken
        QString shown;
    };
    // The order matters: the first entry is accepted, and the three refused ones after it must
    // bring 12345.500 back into the cell.
    const ValueCase values[] = {
        {QStringLiteral("12345.5"), {}, QStringLiteral("12345.500")}, // five integer digits, as the range has
        {QStringLiteral("abc"), QStringLiteral("値が有効ではありません。\r") + ValueRange, QStringLiteral("12345.500")},
        {QStringLiteral("100000"), QStringLiteral("値が有効範囲にありません。\r") + ValueRange, QStringLiteral("12345.500")},
        {QStringLiteral("1.2345"), QStringLiteral("値の精度が有効ではありません。\r") + ValueRange,
         QStringLiteral("12345.500")},
        {QStringLiteral("-99999.999"), {}, QStringLiteral("-99999.999")},
    };
    for (const ValueCase& c : values) {
        SCOPED_TRACE(c.typed.toStdString());
        messages.clear();
        TypeEnter(21, 7, c.typed);
        EXPECT_EQ(messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(Cell(21, 7), c.shown);
    }
    EXPECT_EQ(Rec().Points[20].value, -99999.999);

    // Thirty bytes of remark are taken, thirty-two refused.
    messages.clear();
    // Each of these characters takes two bytes, so 16 make 32 and are refused, while 15 make
    // exactly 30.
    TypeEnter(21, 8, QString(16, QChar(u'流')));
    EXPECT_EQ(messages, QStringList{QStringLiteral("値が有効範囲にありません。\r入力範囲(半角30文字)")});
    EXPECT_EQ(Cell(21, 8), QString());
    TypeEnter(21, 8, QString(15, QChar(u'流')));
    EXPECT_EQ(Rec().Points[20].remark, QString(15, QChar(u'流')));

    // A value typed two rows below the last reading is not kept, so the cell does not show it.
    messages.clear();
    // Row 22 is still empty, so a reading in row 23 would leave a gap; the count stays 21 and one
    // message appears.
    TypeEnter(23, 7, QStringLiteral("5"));
    EXPECT_EQ(Rec().PointCount, 21);
    EXPECT_EQ(Cell(23, 7), QString());
    EXPECT_EQ(messages.size(), 1);

    // Emptying the day of the last reading takes its date; its value keeps it counted.
    GridTyping::Activate(*grid, 21, 3);
    // F2 opens the cell's editor, the next two keys empty it, and Return commits the empty text.
    Key(Qt::Key_F2);
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    EXPECT_EQ(Rec().Points[20].date, NoDate);
    EXPECT_EQ(Rec().PointCount, 21);
    EXPECT_TRUE(Rec().Modified);
    EXPECT_TRUE(Rec().ChangedInWindow);
    form.close();
}

TEST_F(FlowMeterEditFormTest, EnterFollowsTheDirectionThroughAnHourlyRow)
{
    Add(QStringLiteral("F1"), 2, 1, D(2024, 3, 1, 10), 1.0 / 24);
    Open();
    // The hour alone is enough: the rows above hold 10:00 and 11:00 on 1 March, so 12 becomes
    // 12:00 of that day.
    TypeEnter(3, 4, QStringLiteral("12"));
    EXPECT_EQ(Rec().Points[2].date, D(2024, 3, 1, 12));
    EXPECT_EQ(std::pair(grid->ActiveRow(), grid->ActiveCol()), std::pair(3, 7));
    TypeEnter(3, 7, QStringLiteral("4.5"));
    // From the value, Enter goes on to the next row's hour, the one date part an hourly row
    // usually needs typed.
    EXPECT_EQ(std::pair(grid->ActiveRow(), grid->ActiveCol()), std::pair(4, 4));

    // Changed while the window is open and obeyed at the next Enter: from row 2 the cursor now
    // drops to row 3 in the same column.
    ProgramSettings.EnterDirection[EntryWindowFlowMeter] = 0;
    TypeEnter(2, 4, QStringLiteral("11"));
    EXPECT_EQ(std::pair(grid->ActiveRow(), grid->ActiveCol()), std::pair(3, 4));
    TypeEnter(2, 7, QStringLiteral("4"));
    EXPECT_EQ(std::pair(grid->ActiveRow(), grid->ActiveCol()), std::pair(3, 7));
}

TEST_F(FlowMeterEditFormTest, TheDateFillWritesDatesAtThePitchOverTheSelectedRows)
{
    Add(QStringLiteral("F1"), 8, 0, D(2023, 12, 28)); // row 5 is 2024-01-01
    FlowMeterEditForm& form = Open();
    auto* pitch = Child<QLineEdit>(form, QStringLiteral("txtPitch"));
    TypeInto(pitch, QStringLiteral("61"));
    // Activating a grid cell takes the focus from the pitch box, which sets off its check; 61
    // exceeds 60, so the box falls back to 1.
    GridTyping::Activate(*grid, 5, 1);
    EXPECT_EQ(messages, QStringList{QStringLiteral("値が有効範囲にありません。\r入力範囲(1～60)")});
    EXPECT_EQ(pitch->text(), QStringLiteral("1"));
    TypeInto(pitch, QStringLiteral("7"));
    GridTyping::Activate(*grid, 5, 1);
    EXPECT_EQ(form.IntervalStep(), 7);

    GridTyping::Activate(*grid, 5, 1);
    Select(5, 1, 8, 1);
    Click(form, "cmdAdd");
    for (int32_t row = 5; row <= 8; ++row) {
        // Row 5 keeps 1 January and the pitch of 7 gives 8, 15 and 22 January for rows 6 to 8.
        EXPECT_EQ(Rec().Points[size_t(row - 1)].date, D(2024, 1, 1) + 7 * (row - 5)) << row;
        EXPECT_EQ(Rec().Points[size_t(row - 1)].value, row) << "values stay";
    }
    EXPECT_EQ(DateCells(8), QStringList({"2024", "01", "22", "", "", ""}));
    EXPECT_TRUE(Rec().Modified);
}

TEST_F(FlowMeterEditFormTest, AnotherSitesFlowMeterIsForCopyingOnly)
{
    // The prefix in the name is what marks the gauge as belonging to another site.
    const QString name = QStringLiteral("<他現場>F1");
    Add(name, 3);
    FlowMeterEditForm& form = Open(name);
    for (const char* button : {"cmdAdd", "cmdInputMethod", "cmdSelectDay", "cmdInsertCell", "cmdDeleteCell",
                               "cmdDeleteRange"})
        EXPECT_FALSE(Child<QPushButton>(form, QString::fromLatin1(button))->isEnabled()) << button;
    EXPECT_FALSE(Child<QLineEdit>(form, QStringLiteral("txtPitch"))->isEnabled());
    for (const char* button : {"cmdTextLoad", "cmdPrint", "cmdFormClose"})
        EXPECT_TRUE(Child<QPushButton>(form, QString::fromLatin1(button))->isEnabled()) << button;

    GridTyping::Activate(*grid, 2, 7);
    Select(2, 7, 3, 7);
    Key(Qt::Key_Delete);
    Key(Qt::Key_X, Qt::ControlModifier);
    // The clipboard gets a 9 of its own, so a paste that went through would show in row 2 instead
    // of its 2.
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Rec(name).Points[1].value, 2.0);
    EXPECT_EQ(Cell(2, 7), QStringLiteral("2.000"));
    EXPECT_FALSE(Rec(name).Modified);
    // The selection still covers rows 2 and 3, so copying yields both values. Trimming both sides
    // leaves a closing line break out of the comparison.
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("2.000\r\n3.000").trimmed());
}

TEST_F(FlowMeterEditFormTest, ClearingInsertingAndDeletingKeepTheGridAndTheReadingsTogether)
{
    Add(QStringLiteral("F1"), 10);
    FlowMeterEditForm& form = Open();

    // Two cells ask first; Cancel keeps them.
    answer = QMessageBox::Cancel;
    GridTyping::Activate(*grid, 3, 7);
    Select(3, 7, 4, 7);
    Key(Qt::Key_Delete);
    EXPECT_EQ(messages, QStringList{QStringLiteral("選択範囲内の値をクリアします。")});
    EXPECT_EQ(Rec().Points[2].value, 3.0);
    answer = QMessageBox::Ok;
    // The selection survived the cancelled question, so the same key asks again and now clears
    // both cells. Only column 7 was selected, so the dates stay.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Rec().Points[2].value, MissingValue);
    EXPECT_EQ(Rec().Points[3].value, MissingValue);
    EXPECT_EQ(Rec().Points[3].date, D(2024, 3, 4));
    EXPECT_EQ(Cell(4, 7), QString());

    // One month cell is cleared without a question and takes the whole date.
    messages.clear();
    GridTyping::Activate(*grid, 2, 2);
    Select(2, 2, 2, 2);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Rec().Points[1].date, NoDate);
    EXPECT_EQ(Rec().Points[1].value, 2.0);
    EXPECT_EQ(DateCells(2), QStringList(6, QString()));

    // Two value cells inserted at row 5: the values below move down against their dates.
    GridTyping::Activate(*grid, 5, 7);
    Select(5, 7, 6, 7);
    Click(form, "cmdInsertCell");
    // Ten readings and two inserted cells make 12. Old value 5 lands in row 7 and 10 in row 12,
    // while rows 11 and 12 have no date because just the value column moved.
    ASSERT_EQ(Rec().PointCount, 12);
    for (int32_t row = 7; row <= 12; ++row)
        EXPECT_EQ(Rec().Points[size_t(row - 1)].value, row - 2.0) << row;
    EXPECT_EQ(Rec().Points[4].value, MissingValue);
    EXPECT_EQ(Rec().Points[5].value, MissingValue);
    EXPECT_EQ(Rec().Points[11].date, NoDate);
    EXPECT_EQ(Cell(12, 7), QStringLiteral("10.000"));
    EXPECT_EQ(Cell(5, 7), QString());

    // Whole rows 6 and 7 deleted: the rows below move up.
    Select(6, -1, 7, -1);
    Click(form, "cmdDeleteCell");
    ASSERT_EQ(Rec().PointCount, 10);
    // Row 8 held 8 March with value 6 after the insertion; with rows 6 and 7 gone it becomes row
    // 6, date and value together.
    EXPECT_EQ(Rec().Points[5].value, 6.0);
    EXPECT_EQ(Rec().Points[5].date, D(2024, 3, 8));
    EXPECT_EQ(Cell(6, 7), QStringLiteral("6.000"));
    EXPECT_EQ(Cell(6, 3), QStringLiteral("08"));

    // A copy, since SaveAndReopen discards the record. It includes cleared dates and values, so
    // the files must carry those gaps as well.
    const std::vector<ObservationPoint> before(Rec().Points.begin(), Rec().Points.begin() + Rec().PointCount);
    SaveAndReopen();
    ASSERT_EQ(Rec().PointCount, 10);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Rec().Points[i].date, before[i].date) << i;
        EXPECT_EQ(Rec().Points[i].value, before[i].value) << i;
        EXPECT_EQ(Rec().Points[i].remark, before[i].remark) << i;
    }
}

TEST_F(FlowMeterEditFormTest, DeletingWholeRowsOfTenLeavesEight)
{
    Add(QStringLiteral("F1"), 10);
    FlowMeterEditForm& form = Open();
    GridTyping::Activate(*grid, 2, 1);
    Select(2, -1, 3, -1);
    Click(form, "cmdDeleteCell");
    EXPECT_EQ(messages, QStringList{QStringLiteral("選択範囲内の値を削除し、上にシフトします。")});
    ASSERT_EQ(Rec().PointCount, 8);
    // Rows 2 and 3 are gone, so the former row 4, 4 March with value 4, is now row 2, and row 9 is
    // blank.
    EXPECT_EQ(Rec().Points[1].date, D(2024, 3, 4));
    EXPECT_EQ(Rec().Points[1].value, 4.0);
    EXPECT_EQ(Cell(2, 7), QStringLiteral("4.000"));
    EXPECT_EQ(Cell(9, 7), QString());
}

TEST_F(FlowMeterEditFormTest, PastedRowsBecomeReadingsWithinTheirLimits)
{
    Add(QStringLiteral("F1"), 3);
    Open();

    // An empty clipboard takes nothing away.
    QGuiApplication::clipboard()->clear();
    GridTyping::Activate(*grid, 1, 1);
    Select(1, -1, 3, -1);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Rec().PointCount, 3);
    EXPECT_EQ(Cell(1, 7), QStringLiteral("1.000"));
    EXPECT_FALSE(Rec().Modified);

    // One row after the last: one more reading, its value cut to three decimals and
    // its remark to thirty bytes.
    PasteAt(4, 1, QStringLiteral("2024\t03\t10\t\t\t\t1.23456\t") + QString(16, QChar(u'流')) + QStringLiteral("\r\n"));
    ASSERT_EQ(Rec().PointCount, 4);
    EXPECT_EQ(Rec().Points[3].date, D(2024, 3, 10));
    // Cut and not rounded, which would give 1.235. Pasting shortens the remark to 15 characters,
    // where typing the same 16 is refused.
    EXPECT_EQ(Rec().Points[3].value, 1.234);
    EXPECT_EQ(Rec().Points[3].remark, QString(15, QChar(u'流')));
    EXPECT_EQ(Cell(4, 7), QStringLiteral("1.234"));
    EXPECT_EQ(Cell(4, 8), QString(15, QChar(u'流')));

    // A word pasted as a value keeps the stored one and shows it again.
    PasteAt(2, 7, QStringLiteral("abc"));
    EXPECT_EQ(Rec().Points[1].value, 2.0);
    EXPECT_EQ(Cell(2, 7), QStringLiteral("2.000"));
    EXPECT_TRUE(Rec().Modified);
}

TEST_F(FlowMeterEditFormTest, APeriodDeletionMarksTheFlowMeterForTheNextSave)
{
    Add(QStringLiteral("F1"), 10);
    FlowMeterEditForm& form = Open();
    answer = QMessageBox::Yes;
    auto deletePeriod = [&](const QString& from, const QString& to) {
        // The handler is set up before the click, because the click opens the dialog modally and
        // returns after it has closed.
        OnNextModal<DateRangeForm>([&](DateRangeForm& dialog) {
            QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("OptType_1")), Qt::LeftButton);
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")), from);
            // Clicking into the other box moves the focus away from the one just typed in, so each
            // date is taken over before the deletion is pressed.
            ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")));
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")), to);
            ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")));
            Press(dialog, QStringLiteral("CmdDelete"));
        });
        Click(form, "cmdDeleteRange");
    };
    deletePeriod(QStringLiteral("2024/03/03"), QStringLiteral("2024/03/05"));
    // Both ends count: 3, 4 and 5 March go, 7 of 10 remain, and the third reading is 6 March with
    // value 6.
    ASSERT_EQ(Rec().PointCount, 7);
    EXPECT_EQ(Rec().Points[2].date, D(2024, 3, 6));
    EXPECT_EQ(Cell(3, 7), QStringLiteral("6.000"));
    EXPECT_TRUE(Rec().Modified);

    SaveAndReopen();
    EXPECT_EQ(Rec().PointCount, 7);
    EXPECT_EQ(Rec().Points[2].value, 6.0);
}

} // namespace
