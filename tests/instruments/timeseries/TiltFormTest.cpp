/*
 * Drives the tiltmeter entry window as a user does, by keys, clicks, clipboard and dialogs, and
 * checks what reaches the grid and the TiltGauges records. A test adds a gauge to the table, opens
 * its window, edits through the widgets and then reads the record back, in several cases after a
 * save and reopen. Grid rows and columns count from 1 while TiltGauges and Points count from 0, so
 * row 2 is Points[1]. The columns are year, month, day, hour, minute, N-S, E-W and comment.
 */
#include "EntryWindowTestSupport.h"

#include "document/dates/DateRangeForm.h"
#include "instruments/timeseries/entry/TiltForm.h"
#include "site/CoefRegForm.h"
#include "site/GridEditMenu.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TiltFormTest : public EntryWindowTest {
protected:
    // Adds a gauge and returns its index in TiltGauges. The interval decides which time columns
    // can be typed in: with 0 Return skips hour and minute, with 1 the hour is open and the minute
    // locked, and with 2 the minute takes input as well. The elevation, coefficient and value mode
    // are fixed, so tests can compare the header boxes with known text.
    int32_t AddTilt(const QString& name, int16_t interval = 0)
    {
        const int32_t index = TiltModule::NewTiltGauge(name);
        TiltGaugeRecord& record = TiltGauges[size_t(index)];
        record.InpType = interval;
        record.Coef = 1.2345;
        record.Header.Position.Elevation = 123.4;
        record.Header.ValueMode = 1;
        return index;
    }

    TiltForm* Open(const QString& name)
    {
        // The cast gives null if the window is of another class, so each test asserts the pointer
        // before using it.
        return qobject_cast<TiltForm*>(OpenWindow(EditFormKind::Tilt, KindTilt, name));
    }
};

TEST_F(TiltFormTest, OpensOncePerInstrumentWithItsHeaderAndLocksByInterval)
{
    AddTilt(QStringLiteral("T-1"), 1);
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("地盤傾斜計 - T-1"));
    // The same record values come back formatted: the elevation 123.4 with three decimals, the
    // coefficient with four.
    EXPECT_EQ(Child<QLineEdit>(*form, "Text1")->text(), "123.400");
    EXPECT_EQ(Child<QLineEdit>(*form, "Text3")->text(), "1.2345");
    EXPECT_EQ(Child<QLabel>(*form, "Label3")->text(), QStringLiteral("累積"));
    EXPECT_EQ(Child<QLabel>(*form, "Label2")->text(), QStringLiteral("年月日時"));
    EXPECT_EQ(Child<QLabel>(*form, "Label4Unit")->text(), QStringLiteral("時ごと"));
    EXPECT_EQ(Child<QLineEdit>(*form, "Text2")->text(), "1");
    EXPECT_EQ(form->Grid().MaxRows(), 1000);
    SpreadGrid& grid = form->Grid();
    // The lock is asked for the current cell, so row and column are set first. At interval 1 the
    // hour in column 4 is open and the minute in column 5 is locked.
    grid.SetRow(1);
    grid.SetCol(4);
    EXPECT_FALSE(grid.Lock());
    grid.SetCol(5);
    EXPECT_TRUE(grid.Lock());
    SaveShot(*form, QStringLiteral("TiltForm"));

    // Opening it again brings the same window forward.
    form->showMinimized();
    GaugeSeriesWindows::Open(EditFormKind::Tilt, KindTilt, QStringLiteral("T-1"));
    // One entry in the slot table shows that the second call made no new window; the minimized
    // state before it makes the bringing forward visible.
    EXPECT_EQ(EditFormSlots::Table(EditFormKind::Tilt).size(), 1u);
    EXPECT_FALSE(form->isMinimized());
}

TEST_F(TiltFormTest, ReadingsTypedAlongTheRowAreStoredAndSurviveSaveAndReopen)
{
    AddTilt(QStringLiteral("T-1"));
    // Entry 4 of this setting steers Return in this window: 1 moves along the row, 0 down the
    // column. It is set before the window opens.
    ProgramSettings.EnterDirection[4] = 1; // along the row
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    Activate(*form, 1, 1);
    TypeEnter(QStringLiteral("2024"));
    TypeEnter(QStringLiteral("3"));
    TypeEnter(QStringLiteral("10"));
    // Return after the day jumps to N-S, then E-W, then back to the next row's day.
    EXPECT_EQ(form->Grid().ActiveCol(), 6);
    TypeEnter(QStringLiteral("12.3"));
    TypeEnter(QStringLiteral("-4.5"));
    EXPECT_EQ(form->Grid().ActiveRow(), 2);
    EXPECT_EQ(form->Grid().ActiveCol(), 3);
    // Only the day is typed in row 2. Its year and month are taken over from row 1, which is why
    // the cells checked below read 2024 and 03.
    TypeEnter(QStringLiteral("12"));
    TypeEnter(QStringLiteral("1"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    Activate(*form, 2, 8);
    TypeEnter(QStringLiteral("点検"));
    EXPECT_EQ(Cell(*form, 2, 1), "2024");
    EXPECT_EQ(Cell(*form, 2, 2), "03");
    EXPECT_EQ(Cell(*form, 1, 7), "-4.5");
    EXPECT_TRUE(TiltGauges[0].UnsavedFlg);

    SaveAndReopen();
    // The reopened table is searched by name before the record is read; index 0 is the place of
    // the one gauge saved.
    ASSERT_EQ(TiltModule::FindTiltGauge(QStringLiteral("T-1"), true), 0);
    const TiltGaugeRecord& record = TiltGauges[0];
    // This has to stop the test on a mismatch, as the lines below index Points up to 1.
    ASSERT_EQ(record.PointCount, 2);
    EXPECT_EQ(record.Points[0].Date, D(2024, 3, 10));
    // EXPECT_EQ compares doubles exactly, so 12.3 must come through the save and reopen as the
    // very same value.
    EXPECT_EQ(record.Points[0].TiltNS, 12.3);
    EXPECT_EQ(record.Points[0].TiltEW, -4.5);
    EXPECT_EQ(record.Points[1].Date, D(2024, 3, 12));
    EXPECT_EQ(record.Points[1].TiltNS, 1.0);
    EXPECT_EQ(record.Points[1].Comment, QStringLiteral("点検"));
}

TEST_F(TiltFormTest, DownTheColumnTheMinuteGoesOnAtTheNextRowsHour)
{
    AddTilt(QStringLiteral("T-1"), 2);
    ProgramSettings.EnterDirection[4] = 0;
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    Activate(*form, 1, 1);
    TypeEnter(QStringLiteral("2024"));
    // Return moved down after the year, so the test goes back to row 1 for the minute.
    Activate(*form, 1, 5);
    TypeEnter(QStringLiteral("30"));
    EXPECT_EQ(form->Grid().ActiveRow(), 2);
    EXPECT_EQ(form->Grid().ActiveCol(), 4);
    // Just the year and the minute were typed. The missing month and day count as 1 and the
    // missing hour as 0, which gives 2024-01-01 00:30.
    EXPECT_EQ(TiltGauges[0].Points[0].Date, D(2024, 1, 1, 0, 30));
}

TEST_F(TiltFormTest, PasteByCtrlVAndTheEditMenuReachTheReadings)
{
    AddTilt(QStringLiteral("T-1"));
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    // Each line carries the eight columns, with hour and minute left empty because the gauge has
    // interval 0. The values have more decimals than the grid keeps: 1.25 is cut to 1.2 and 4.99
    // to 4.9, where rounding would have made it 5.0.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("2024\t04\t01\t\t\t1.25\t2\t一\r\n2024\t04\t02\t\t\t3\t4.99\t二\r\n"));
    Activate(*form, 1, 1);
    // The key goes to the widget that has the focus, which Activate has put in the grid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(TiltGauges[0].PointCount, 2);
    EXPECT_EQ(TiltGauges[0].Points[0].TiltNS, 1.2);
    EXPECT_EQ(Cell(*form, 2, 7), "4.9");

    // The right button names the window to the edit pop-up, whose clear then reaches it.
    QWidget* viewport = form->Grid().findChild<QAbstractScrollArea*>()->viewport();
    // A scroll area gets its mouse events through its viewport, so the click is sent there and not
    // to the grid itself.
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(5, 5));
    GridEditMenu::Menu().hide();
    EXPECT_EQ(GridEditMenu::formkind, KindTilt);
    EXPECT_EQ(GridEditMenu::FormIndex, form->Slot());
    // Just the clear command is supplied. The operations are held per window kind outside this
    // test, so they are set back to empty after the run; otherwise they would stay for later
    // tests.
    GridEditOps ops;
    ops.Clear = [](QWidget& window) { qobject_cast<EntryForm*>(&window)->ClearSpread(); };
    GridEditMenu::SetOps(EditFormKind::Tilt, ops);
    // Column comes before row here: column 8 of row 2, the comment of the second reading. The
    // first reading's comment must survive, as the check after reopening shows.
    form->Grid().SetSelection(8, 2, 8, 2);
    GridEditMenu::Run(GridEditMenu::Command::Clear);
    GridEditMenu::SetOps(EditFormKind::Tilt, {});
    EXPECT_EQ(TiltGauges[0].Points[1].Comment, QString());

    SaveAndReopen();
    ASSERT_EQ(TiltModule::FindTiltGauge(QStringLiteral("T-1"), true), 0);
    EXPECT_EQ(TiltGauges[0].Points[1].TiltEW, 4.9);
    EXPECT_EQ(TiltGauges[0].Points[0].Comment, QStringLiteral("一"));
}

TEST_F(TiltFormTest, ClosingAfterAChangeRaisesTheRevisionWhicheverWayItCloses)
{
    AddTilt(QStringLiteral("T-1"));
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        TiltForm* form = Open(QStringLiteral("T-1"));
        ASSERT_NE(form, nullptr);
        // Both counts are taken after opening and before the edit, so the differences below belong
        // to this pass alone.
        const int32_t revision = TiltGauges[0].Revision;
        const int before = redraws;
        Activate(*form, 1, 6);
        // The gauge is the same in both passes, so the second types another value; the same one
        // again would not be a change.
        TypeEnter(byButton ? QStringLiteral("1") : QStringLiteral("2"));
        if (byButton)
            QTest::mouseClick(Child<QPushButton>(*form, "ComClose"), Qt::LeftButton);
        else
            form->close(); // the close box
        // Lets the events posted by the close run before the results are read.
        QApplication::processEvents();
        EXPECT_EQ(TiltGauges[0].Revision, revision + 1);
        EXPECT_EQ(redraws, before + 1);
        // -1 means that no window is listed for the gauge, so the next pass opens a new one.
        EXPECT_EQ(GaugeSeriesWindows::Find(EditFormKind::Tilt, QStringLiteral("T-1")), -1);
    }
    // Without a change nothing is redrawn.
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    const int before = redraws;
    form->close();
    QApplication::processEvents();
    EXPECT_EQ(redraws, before);
}

TEST_F(TiltFormTest, TheStepBoxTakesOneToSixty)
{
    AddTilt(QStringLiteral("T-1"));
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    QLineEdit* step = Child<QLineEdit>(*form, "Text2");
    // 0 and 61 lie just outside the range and 1.5 is not a whole number. Each is refused when the
    // focus leaves the box, with a single message, and the box goes back to 1.
    for (const char* typed : {"0", "61", "1.5"}) {
        messages.clear();
        step->setFocus();
        step->selectAll();
        QTest::keyClicks(step, QString::fromLatin1(typed));
        form->Grid().setFocus();
        ASSERT_EQ(messages.size(), 1) << typed;
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("入力範囲(1～60)"))) << typed;
        EXPECT_EQ(step->text(), "1");
    }
    step->setFocus();
    step->selectAll();
    QTest::keyClicks(step, QStringLiteral("7"));
    form->Grid().setFocus();
    EXPECT_EQ(form->IntervalStep(), 7);
    step->setFocus();
    // The step was 7 before, so getting 1 shows that an emptied box means 1 and does not keep the
    // last value.
    step->clear();
    form->Grid().setFocus();
    EXPECT_EQ(form->IntervalStep(), 1);
}

TEST_F(TiltFormTest, AnInstrumentOfAnotherSiteIsReadOnly)
{
    // The prefix in the name is what marks the gauge as another site's. Its reading is stored
    // directly in the record, since the window would not accept it.
    AddTilt(QStringLiteral("<他現場>T-1"));
    TiltModule::SetTiltCell(TiltGauges[0], 1, 6, 5.0);
    TiltForm* form = Open(QStringLiteral("<他現場>T-1"));
    ASSERT_NE(form, nullptr);
    // Commands that would change readings are off, while loading, printing, the coefficient and
    // closing stay on.
    for (const char* name : {"ComAdd", "ComInput", "CmdSelectDay", "ComInsertCell", "ComDeleteCell", "ComDeleteRange"})
        EXPECT_FALSE(Child<QPushButton>(*form, name)->isEnabled()) << name;
    for (const char* name : {"ComLoad", "ComPrn", "ComCoef", "ComClose"})
        EXPECT_TRUE(Child<QPushButton>(*form, name)->isEnabled()) << name;
    EXPECT_FALSE(Child<QLineEdit>(*form, "Text2")->isEnabled());
    form->Grid().SetRow(1);
    form->Grid().SetCol(6);
    EXPECT_TRUE(form->Grid().Lock());
    Activate(*form, 1, 6);
    // Neither Delete nor a paste may get past the lock, so the reading must still be 5.0 after
    // both.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(QStringLiteral("9"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TiltGauges[0].Points[0].TiltNS, 5.0);
    // Copying is still allowed. The clipboard held 9 until now, so the text below can come only
    // from this copy: one decimal, and a line end even for a single cell.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("5.0\r\n"));
}

TEST_F(TiltFormTest, CommandsWithoutTheirDialogsSaySoAndGoToDateMovesToTheReading)
{
    const int32_t index = AddTilt(QStringLiteral("T-1"));
    // Gives readings on May 1, 3, 5, 7 and 9, so that May 4 falls in a gap and May 9 is the last
    // date.
    for (int i = 0; i < 5; ++i)
        TiltModule::SetTiltCell(TiltGauges[size_t(index)], i + 1, 1, D(2024, 5, 1 + 2 * i));
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    QTest::mouseClick(Child<QPushButton>(*form, "ComLoad"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(*form, "ComPrn"), Qt::LeftButton);
    // Comparing the whole list checks the order of the two messages and that nothing else was
    // shown.
    EXPECT_EQ(messages, (QStringList{QStringLiteral("テキスト操作はまだ利用できません。"),
                                     QStringLiteral("印刷はまだ利用できません。")}));

    form->Sheet().GoToDate(D(2024, 5, 4));
    EXPECT_EQ(form->Grid().ActiveRow(), 3); // 05-05, the first reading after
    EXPECT_EQ(form->Sheet().LastDate(), D(2024, 5, 9));
}

TEST_F(TiltFormTest, TheRangeCommandCopiesOrDeletesTheReadingsOfADateRange)
{
    const int32_t index = AddTilt(QStringLiteral("T-1"));
    // Readings on May 1 to 5 with comments c0 to c4, so a row can be recognised by its comment
    // after a deletion.
    for (int i = 0; i < 5; ++i) {
        TiltModule::SetTiltCell(TiltGauges[size_t(index)], i + 1, 1, D(2024, 5, 1 + i));
        TiltModule::SetTiltCell(TiltGauges[size_t(index)], i + 1, 8, QStringLiteral("c%1").arg(i));
    }
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    // Arms the answers for the next range dialog, so it has to be called before the click that
    // opens the dialog. The inner function runs after this one has returned and therefore holds
    // its own copy of the flag.
    auto chooseRange = [](bool deletion) {
        OnNextModal<DateRangeForm>([deletion](DateRangeForm& dialog) {
            if (deletion)
                QTest::mouseClick(Child<QRadioButton>(dialog, QStringLiteral("OptType_1")), Qt::LeftButton);
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")), QStringLiteral("2024/05/02"));
            // Clicking into the other box takes the focus off the one just typed in; the same is
            // done after the end date, before the button is pressed.
            ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")));
            TypeInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateEnd")), QStringLiteral("2024/05/03"));
            ClickInto(Child<QLineEdit>(dialog, QStringLiteral("txtDateStart")));
            Press(dialog, QStringLiteral("CmdDelete"));
        });
    };
    chooseRange(false);
    QTest::mouseClick(Child<QPushButton>(*form, "ComDeleteRange"), Qt::LeftButton);
    // The range includes both end days, so May 2 and 3 give c1 and c2. The four empty fields are
    // hour, minute and the two tilts.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("2024\t05\t02\t\t\t\t\tc1\r\n2024\t05\t03\t\t\t\t\tc2\r\n"));
    EXPECT_EQ(messages.value(0),
              QStringLiteral("選択範囲 (観測日：2024/05/02 ～ 2024/05/03) を、クリップボードにコピーしました。"));
    EXPECT_EQ(TiltGauges[0].PointCount, 5);

    // The reply for the message box that deleting brings up.
    answer = QMessageBox::Yes;
    chooseRange(true);
    QTest::mouseClick(Child<QPushButton>(*form, "ComDeleteRange"), Qt::LeftButton);
    // Five readings less the two in the range leave three, and c3 of May 4 moves up to row 2.
    ASSERT_EQ(TiltGauges[0].PointCount, 3);
    EXPECT_EQ(Cell(*form, 2, 8), "c3");
    SaveAndReopen();
    ASSERT_EQ(TiltModule::FindTiltGauge(QStringLiteral("T-1"), true), 0);
    EXPECT_EQ(TiltGauges[0].PointCount, 3);
    EXPECT_EQ(TiltGauges[0].Points[1].Date, D(2024, 5, 4));
}

TEST_F(TiltFormTest, TheCoefficientDialogOpensOnTheInstrumentAndTheBoxFollowsIt)
{
    AddTilt(QStringLiteral("T-1"));
    TiltForm* form = Open(QStringLiteral("T-1"));
    ASSERT_NE(form, nullptr);
    // The handler is set before the click, because the click does not return until the dialog has
    // closed.
    OnNextModal<CoefRegForm>([](CoefRegForm& dialog) {
        EXPECT_EQ(dialog.InfoName, QStringLiteral("T-1"));
        EXPECT_EQ(dialog.Kind, KindTilt);
        TiltGauges[0].Coef = 2.5; // as its OK stores a chosen coefficient
        dialog.reject();
    });
    QTest::mouseClick(Child<QPushButton>(*form, "ComCoef"), Qt::LeftButton);
    // The dialog was rejected, yet the box shows the new value: the window reads the coefficient
    // from the record again after the dialog, whatever its result.
    EXPECT_EQ(Child<QLineEdit>(*form, "Text3")->text(), "2.5000");
}

} // namespace
