/*
 * Drives the water-level entry window with real key presses, clicks and pastes, and checks both
 * the grid's text and the record behind it. The fixture writes a site file, loads it and gives the
 * instrument fixed settings; Fill then replaces the readings and Open shows the window over them.
 * Grid rows count from 1 and Points from 0, so row 3 shows Points[2]. Columns 1 to 5 hold the date
 * and time, 6 the typed value, 7 the level, 8 the water-surface elevation and 9 the remark.
 */
#include "GridTyping.h"
#include "WaterSiteSupport.h"

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "instruments/water/WaterForm.h"
#include "platform/grid/SpreadGrid.h"
#include "site/entry/EntryFormHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Arguments must form a real date, since the result is dereferenced at once. One day is 1.0, which
// lets Fill and the date test step by adding whole numbers.
double D(int year, int month, int day, int hour = 0, int minute = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, 0);
}

const QString Range = QStringLiteral("入力範囲(-99.999～999.999)");

} // namespace

// The water-level window over a site whose instrument "W1" (kept with a pipe
// strain gauge) has pipe height 0.50 and ground elevation 100.000, driven by
// keys and clicks.
class WaterFormTest : public WaterSiteTest {
protected:
    void SetUp() override
    {
        WaterSiteTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so this one has to stop by
        // itself.
        if (HasFatalFailure())
            return;
        OpenGenba.DateFormat = 1;
        OpenGenba.StartDate = D(2020, 1, 1);
        // The setting is global to the program, so it is kept here and put back in TearDown for
        // the tests that follow.
        savedDirection = ProgramSettings.EnterDirection[0];
        ProgramSettings.EnterDirection[0] = 1;
        // Read from its file, so that the site saves where it was opened from.
        PutWaterFile(QStringLiteral("W1"), QStringLiteral("7.03.000"), WaterBytes::Body(QStringLiteral("7.03.000")));
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        // Passing true loads the readings now, before the settings below are made, so that no
        // later load replaces them.
        ASSERT_EQ(WaterModule::FindWaterGauge(QStringLiteral("W1"), true), 0);
        WaterGaugeRecord& record = WaterModule::WaterRecords[0];
        // With this option the typed value includes the pipe height: the stored value is the typed
        // one less 0.5, and the elevation shown is 100 less the stored value. Typing 3.2 stores
        // 2.7 and shows 97.300.
        record.PipeType = 0;
        record.Header.PipeHeight = 0.5;
        record.Header.Position.Elevation = 100.0;
        record.Header.DecimalDigits = 3;
    }

    void TearDown() override
    {
        // The window goes first, while the data it shows still exists. If it has already deleted
        // itself the pointer is null, and deleting null does nothing.
        delete form.data();
        ProgramSettings.EnterDirection[0] = savedDirection;
        QGuiApplication::clipboard()->clear();
        WaterSiteTest::TearDown();
    }

    // Looked up anew on each call, because SaveAndReopen clears and refills the list; a reference
    // kept across that would dangle.
    WaterGaugeRecord& Rec() { return WaterModule::WaterRecords[0]; }

    // Daily readings from 2024-03-01, stored values i + 1 (entered i + 1.5), remarks "r<i>".
    void Fill(int32_t count, int16_t interval = 0)
    {
        // Writes straight into the record, so a window that is already open shows the new readings
        // only after SetSpread. PointCount has to be set along with Points, and Unsaved is cleared
        // so that a test can see an edit set it.
        Rec().InputInterval = interval;
        Rec().Points.clear();
        for (int32_t i = 0; i < count; ++i)
            Rec().Points.push_back(ObservationPoint{D(2024, 3, 1) + i, i + 1.0, QStringLiteral("r%1").arg(i)});
        Rec().PointCount = count;
        Rec().Unsaved = false;
    }

    void Open(const QString& name = QStringLiteral("W1"))
    {
        form = new WaterForm(name, 1);
        // Enters the window in slot 0 as in use; closing the window has to mark the slot free
        // again.
        EditFormSlots::Table(EditFormKind::Water)[0] = EditFormSlot{form.data(), false};
        form->show();
        form->activateWindow();
        // Typing goes to the widget with the focus, so the window has to be active before the
        // first key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
        grid = &form->Grid();
        grid->setFocus();
    }

    QString Cell(int32_t row, int32_t col) const { return GridTyping::CellText(*grid, row, col); }
    void Activate(int32_t row, int32_t col) { GridTyping::Activate(*grid, row, col); }
    // Types into the cell as the user does, then Enter.
    void TypeEnter(int32_t row, int32_t col, const QString& text) { GridTyping::TypeEnter(*grid, row, col, text); }

    // Takes row before column like the other helpers here, while SetSelection takes column before
    // row; hence the swapped arguments.
    void PasteAt(int32_t row, int32_t col, int32_t row2, int32_t col2, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        grid->SetSelection(col, row, col2, row2);
        grid->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }

    void Click(const char* button)
    {
        auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void Save(const QString& png) { form->grab().save(QDir::currentPath() + QLatin1Char('/') + png); }

    // Saves the site, forgets the readings and opens the site again.
    void SaveAndReopen()
    {
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        // Emptied so that the readings checked afterwards can only come from the saved file.
        WaterModule::WaterRecords.clear();
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
        ASSERT_EQ(WaterModule::FindWaterGauge(QStringLiteral("W1"), true), 0);
    }

    // Becomes null by itself when the window is deleted, which the closing test relies on.
    QPointer<WaterForm> form;
    // Belongs to the window, so it is valid only as long as that window; Open sets it again for
    // each new one.
    SpreadGrid* grid = nullptr;
    // TearDown also runs when SetUp stops early, and then writes back this initial value.
    int16_t savedDirection = 1;
};

TEST_F(WaterFormTest, ATypedValueIsStoredLessThePipeHeightWithLevelAndElevationBeside)
{
    Fill(1);
    Rec().Points[0].value = MissingValue;
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("孔内水位 - W1"));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("100.000"));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("PipeHeightEdit"))->text(), QStringLiteral("0.500"));
    EXPECT_EQ(grid->MaxRows(), 1000);

    TypeEnter(1, 6, QStringLiteral("3.2"));
    EXPECT_NEAR(Rec().Points[0].value, 2.7, 1e-12);
    EXPECT_EQ(Cell(1, 6), QStringLiteral("3.200"));
    EXPECT_EQ(Cell(1, 7), QStringLiteral("2.700"));
    EXPECT_EQ(Cell(1, 8), QStringLiteral("97.300"));
    EXPECT_FALSE(grid->ColHidden(7));
    EXPECT_EQ(grid->ColHeaderText(6, 0), QStringLiteral("入力値"));
    Save(QStringLiteral("WaterForm.png"));

    // The other level option: the typed value is the level itself.
    Rec().Unsaved = false;
    // Switching the option changes the meaning, not the stored number. The cell keeps 3.200, but
    // that is now the level itself, so the elevation becomes 100 - 3.2 = 96.800 while 2.7 stays in
    // the record.
    QTest::mouseClick(form->OptPipetype[1], Qt::LeftButton);
    EXPECT_EQ(Rec().PipeType, 1);
    EXPECT_TRUE(Rec().Unsaved);
    EXPECT_TRUE(grid->ColHidden(7));
    EXPECT_EQ(grid->ColHeaderText(6, 0), QStringLiteral("地下水位GL-"));
    EXPECT_EQ(Cell(1, 6), QStringLiteral("3.200"));
    EXPECT_EQ(Cell(1, 8), QStringLiteral("96.800"));
    EXPECT_NEAR(Rec().Points[0].value, 2.7, 1e-12);
    Save(QStringLiteral("WaterForm-GL.png"));

    // Without a ground elevation there is no water-surface elevation.
    Rec().Header.Position.Elevation = MissingValue;
    form->SetSpread();
    EXPECT_EQ(Cell(1, 8), QString());
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QString());
}

TEST_F(WaterFormTest, ValuesOutsideTheRangeOrTooPreciseAreRefusedAndTheOldTextComesBack)
{
    struct Case {
        QString typed;
        QString message;
    };
    // 1000 and -100 lie just outside the two ends of the range. 1.23456 lies inside it but has
    // more than the three decimals the instrument keeps.
    const Case cases[] = {
        {"1000", QStringLiteral("値が有効範囲にありません。\r") + Range},
        {"-100", QStringLiteral("値が有効範囲にありません。\r") + Range},
        {"abc", QStringLiteral("値が有効ではありません。\r") + Range},
        {"1.23456", QStringLiteral("値の精度が有効ではありません。\r") + Range},
    };
    Fill(2);
    Open();
    for (const Case& c : cases) {
        messages.clear();
        TypeEnter(1, 6, c.typed);
        ASSERT_EQ(messages.size(), 1) << c.typed.toStdString();
        EXPECT_EQ(messages[0], c.message);
        // The stored 1.0 plus the pipe height of 0.5 gives the text that must come back.
        EXPECT_EQ(Cell(1, 6), QStringLiteral("1.500"));
        EXPECT_EQ(Rec().Points[0].value, 1.0);
    }
    // Four decimals when the instrument keeps four.
    Rec().Header.DecimalDigits = 4;
    form->SetSpread();
    EXPECT_EQ(Cell(1, 6), QStringLiteral("1.5000"));
    messages.clear();
    TypeEnter(1, 6, QStringLiteral("1.2345"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_NEAR(Rec().Points[0].value, 0.7345, 1e-12);
    EXPECT_EQ(Cell(1, 7), QStringLiteral("0.7345"));
}

TEST_F(WaterFormTest, RemarksTakeThirtyBytesAndTypingFarBelowTheReadingsIsRefused)
{
    Fill(2);
    Open();
    // This character counts as two bytes, so 15 of them exactly fill the limit of 30 and the 16
    // typed below make 32.
    TypeEnter(1, 9, QString(15, QChar(0x6C34))); // 水
    EXPECT_EQ(Rec().Points[0].remark, QString(15, QChar(0x6C34)));
    messages.clear();
    TypeEnter(2, 9, QString(16, QChar(0x6C34)));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("半角30文字")));
    EXPECT_EQ(Rec().Points[1].remark, QStringLiteral("r1"));

    // The first empty row appends; two rows further down nothing is stored.
    TypeEnter(3, 6, QStringLiteral("5"));
    ASSERT_EQ(Rec().PointCount, 3);
    EXPECT_NEAR(Rec().Points[2].value, 4.5, 1e-12);
    messages.clear();
    // Row 4 is now the first empty row, so a reading in row 5 would leave a gap in Points, which
    // has none between its entries.
    TypeEnter(5, 6, QStringLiteral("5"));
    EXPECT_EQ(Rec().PointCount, 3);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Cell(5, 6), QString());

    // Emptying the value of a reading with nothing else removes it.
    Rec().Points[2].remark.clear();
    Activate(3, 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Rec().PointCount, 2);
}

TEST_F(WaterFormTest, EnterMovesAlongTheRowOrDownTheColumnAsTheInputMethodSays)
{
    struct Case {
        int16_t direction;
        int16_t interval;
        int32_t col;
        QString typed;
        int32_t row;
        int32_t activeCol;
    };
    const Case cases[] = {
        {1, 0, 6, "3.2", 6, 3}, // 各行単位: from the value to the next row's day
        {1, 0, 9, "x", 6, 3},   // and from the remark
        {0, 2, 5, "30", 6, 4},  // 各列単位: after the minute, the next row's hour
        {0, 0, 6, "3.2", 6, 6}, // values go down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        // Each case gets a new window, so that direction and interval are already set when it is
        // built.
        delete form.data();
        ProgramSettings.EnterDirection[0] = c.direction;
        Fill(8, c.interval);
        Open();
        TypeEnter(5, c.col, c.typed);
        EXPECT_EQ(grid->ActiveRow(), c.row);
        EXPECT_EQ(grid->ActiveCol(), c.activeCol);
    }
}

TEST_F(WaterFormTest, PastedValuesLoseThePipeHeightAndAppendRowsBelowTheReadings)
{
    Fill(6);
    Open();
    // A single pasted value fills the whole selection: rows 3 to 5 are Points[2] to Points[4],
    // each 12.5 - 0.5 = 12. The checks on Points[1] and Points[5] show that the rows next to the
    // selection stay as they were.
    PasteAt(3, 6, 5, 6, QStringLiteral("12.5"));
    for (int i = 2; i <= 4; ++i)
        EXPECT_NEAR(Rec().Points[size_t(i)].value, 12.0, 1e-12) << i;
    EXPECT_EQ(Rec().Points[1].value, 2.0);
    EXPECT_EQ(Rec().Points[5].value, 6.0);
    EXPECT_EQ(Cell(3, 7), QStringLiteral("12.000"));
    EXPECT_EQ(Cell(3, 8), QStringLiteral("88.000"));

    // Text that is not a number leaves the old values in place.
    PasteAt(3, 6, 5, 6, QStringLiteral("abc"));
    EXPECT_NEAR(Rec().Points[2].value, 12.0, 1e-12);

    // A block of two rows from the first empty row: two more readings, the
    // derived cells of the text never read, the remark cut to 30 bytes.
    const QString longRemark = QString(16, QChar(0x6C34));
    // The selection is one cell, but the text spreads from it over nine columns and two rows. The
    // two 9s fall on the level and elevation columns, which are worked out from the value: 3.25
    // gives the level 2.750 whatever the text says there.
    PasteAt(7, 1, 7, 1,
            QStringLiteral("2024\t03\t20\t\t\t3.25\t9\t9\tA\r\n2024\t03\t21\t\t\t1.23456\t\t\t") + longRemark
                + QStringLiteral("\r\n"));
    ASSERT_EQ(Rec().PointCount, 8);
    EXPECT_EQ(Rec().Points[6].date, D(2024, 3, 20));
    EXPECT_NEAR(Rec().Points[6].value, 2.75, 1e-12);
    EXPECT_EQ(Rec().Points[6].remark, QStringLiteral("A"));
    // Pasting cuts to three decimals where typing refuses the value: 1.23456 becomes 1.234, less
    // 0.5 gives 0.734. Rounding would have given 0.735.
    EXPECT_NEAR(Rec().Points[7].value, 0.734, 1e-12);
    EXPECT_EQ(Rec().Points[7].remark, QString(15, QChar(0x6C34)));
    EXPECT_EQ(Cell(7, 7), QStringLiteral("2.750"));
    EXPECT_EQ(grid->MaxRows(), 1000);
}

TEST_F(WaterFormTest, InsertAndDeleteButtonsShiftTheSelectedFields)
{
    Fill(6);
    Open();
    // Column 6 in rows 3 and 4: only the values move down by two, so the remarks stay where they
    // were. The value 3.0 goes from Points[2] to Points[4], and the last one, 6.0, needs two new
    // readings at the end.
    grid->SetSelection(6, 3, 6, 4);
    Click("ComInsertCell");
    ASSERT_EQ(Rec().PointCount, 8);
    EXPECT_EQ(Rec().Points[2].value, MissingValue);
    EXPECT_EQ(Rec().Points[3].value, MissingValue);
    EXPECT_EQ(Rec().Points[4].value, 3.0);
    EXPECT_EQ(Rec().Points[2].remark, QStringLiteral("r2"));
    EXPECT_EQ(Rec().Points[7].value, 6.0);
    EXPECT_EQ(Cell(5, 6), QStringLiteral("3.500"));
    EXPECT_EQ(Cell(3, 7), QString());

    Fill(6);
    form->SetSpread();
    // Column -1 selects whole rows, so here complete readings go: r2 and r3 are removed and r4
    // moves up to row 3.
    grid->SetSelection(-1, 3, -1, 4);
    Click("ComDeleteCell");
    ASSERT_EQ(Rec().PointCount, 4);
    EXPECT_EQ(Rec().Points[2].remark, QStringLiteral("r4"));
    EXPECT_EQ(Cell(3, 9), QStringLiteral("r4"));
    EXPECT_EQ(Cell(5, 9), QString());
    EXPECT_TRUE(messages.contains(QStringLiteral("選択範囲内の値を削除し、上にシフトします。")));
}

TEST_F(WaterFormTest, ClosingAfterAnEditRaisesTheRevisionHoweverTheWindowCloses)
{
    int redraws = 0;
    // The hook refers to a local counter, so it is emptied at the end of the test, before that
    // counter goes out of scope.
    EntryFormHooks::RedrawSheets = [&redraws] { ++redraws; };
    Fill(3);
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        redraws = 0;
        Open();
        EXPECT_FALSE(Rec().WindowEdited);
        const int32_t revision = Rec().Revision;
        // The two passes type different numbers, because the record keeps the first one and the
        // second pass has to be a change as well.
        TypeEnter(1, 6, byButton ? QStringLiteral("7") : QStringLiteral("8"));
        if (byButton)
            Click("ComClose");
        else
            form->close();
        EXPECT_EQ(Rec().Revision, revision + 1);
        EXPECT_EQ(redraws, 1);
        EXPECT_TRUE(EditFormSlots::Table(EditFormKind::Water)[0].Free);
        // The window is deleted through a posted event, and the test does not return to an event
        // loop that would handle it. Sending such events here completes the deletion, so that the
        // pointer can be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
    }
    // Opened and closed without an edit: nothing changes.
    Rec().Unsaved = false;
    Open();
    const int32_t revision = Rec().Revision;
    redraws = 0;
    Click("ComClose");
    EXPECT_EQ(Rec().Revision, revision);
    EXPECT_EQ(redraws, 0);
    EXPECT_FALSE(Rec().Unsaved);
    EntryFormHooks::RedrawSheets = {};
}

TEST_F(WaterFormTest, AnotherSitesInstrumentOpensReadOnly)
{
    Fill(3);
    // A name that begins with "<" marks an instrument of another site. The name list is changed
    // along with the record so that both still agree.
    Rec().Header.Name = QStringLiteral("<W1");
    OpenGenba.NameList[KindWater][0] = QStringLiteral("<W1");
    Open(QStringLiteral("<W1"));
    for (const char* name : {"ComInsertCell", "ComDeleteCell", "ComDeleteRange", "ComAdd", "ComInput"})
        EXPECT_FALSE(form->findChild<QPushButton*>(QString::fromLatin1(name))->isEnabled()) << name;
    // The level option stays available although the editing buttons are off.
    EXPECT_TRUE(form->OptPipetype[1]->isEnabled());
    // The Delete key and a paste do not go through the disabled buttons, so the grid has to refuse
    // them by itself.
    Activate(1, 6);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    PasteAt(1, 6, 1, 6, QStringLiteral("9"));
    EXPECT_EQ(Rec().Points[0].value, 1.0);
    EXPECT_EQ(Cell(1, 6), QStringLiteral("1.500"));
    EXPECT_FALSE(Rec().Unsaved);
}

TEST_F(WaterFormTest, TheWindowFollowsTheInstrumentsRenameAndNewPipeHeight)
{
    Fill(2);
    Open();
    Rec().Header.Name = QStringLiteral("W2");
    OpenGenba.NameList[KindWater][0] = QStringLiteral("W2");
    // A new pipe height does not touch the stored values, only the typed form shown: the stored
    // 1.0 now appears as 1.0 + 1.0 = 2.000, and a typed 4 is stored as 3.0.
    Rec().Header.PipeHeight = 1.0;
    // The window finds its instrument by this property, so it is renamed before SetSpread draws
    // the grid again.
    form->setProperty("InfoName", QStringLiteral("W2"));
    form->SetSpread();
    EXPECT_EQ(form->InfoName(), QStringLiteral("W2"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("孔内水位 - W2"));
    EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("PipeHeightEdit"))->text(), QStringLiteral("1.000"));
    EXPECT_EQ(Cell(1, 6), QStringLiteral("2.000"));
    TypeEnter(2, 6, QStringLiteral("4"));
    EXPECT_NEAR(Rec().Points[1].value, 3.0, 1e-12);
}

TEST_F(WaterFormTest, TypedAndPastedReadingsSurviveASaveAndReopen)
{
    Fill(2);
    Open();
    TypeEnter(3, 1, QStringLiteral("2024"));
    TypeEnter(3, 2, QStringLiteral("3"));
    TypeEnter(3, 3, QStringLiteral("5"));
    TypeEnter(3, 6, QStringLiteral("2.25"));
    TypeEnter(3, 9, QStringLiteral("手入力"));
    // Pasted below the typed row although its date is a day earlier, so that the two have to be
    // put in order. Its value is stored as 0.75 - 0.5 = 0.25.
    PasteAt(4, 1, 4, 1, QStringLiteral("2024\t03\t04\t\t\t0.75\t\t\t貼付\r\n"));
    QTest::mouseClick(form->OptPipetype[1], Qt::LeftButton);
    ASSERT_EQ(Rec().PointCount, 4);
    // Copied before closing and compared index by index after reopening, so the readings must
    // already be in date order here, not only once they have been through the file.
    const std::vector<ObservationPoint> before = Rec().Points;
    Click("ComClose");
    SaveAndReopen();
    ASSERT_EQ(Rec().PointCount, 4);
    EXPECT_EQ(Rec().PipeType, 1);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Rec().Points[i].date, before[i].date) << i;
        EXPECT_DOUBLE_EQ(Rec().Points[i].value, before[i].value) << i;
        EXPECT_EQ(Rec().Points[i].remark, before[i].remark) << i;
    }
    // In date order: the pasted 03-04 before the typed 03-05.
    EXPECT_EQ(Rec().Points[2].date, D(2024, 3, 4));
    EXPECT_EQ(Rec().Points[2].remark, QStringLiteral("貼付"));
    EXPECT_NEAR(Rec().Points[3].value, 1.75, 1e-12);
    EXPECT_EQ(Rec().Points[3].remark, QStringLiteral("手入力"));
}

TEST_F(WaterFormTest, DatesAreFilledAtTheTypedStepAndTheFillIsOffOnlyInTheRemarkColumn)
{
    Fill(8);
    // The first four readings run from 2019-12-29 to 2020-01-01 and the last four have no date, so
    // the fill also has to cross from one year to the next.
    for (int i = 0; i < 8; ++i)
        Rec().Points[size_t(i)].date = i < 4 ? D(2019, 12, 29) + i : NoDate;
    Open();
    auto* step = form->findChild<QLineEdit*>(QStringLiteral("Text2"));
    auto* fill = form->findChild<QPushButton*>(QStringLiteral("ComAdd"));
    step->setFocus();
    // Selects the old number so that the typed 2 replaces it and is not added to it.
    step->selectAll();
    QTest::keyClicks(step, QStringLiteral("2"));
    QTest::keyClick(step, Qt::Key_Return); // on to the next control: the step is taken
    EXPECT_EQ(form->IntervalStep(), 2);

    Activate(5, 9);
    EXPECT_FALSE(fill->isEnabled());
    Activate(5, 8);
    EXPECT_TRUE(fill->isEnabled());
    // Rows 5 to 8 of the first date column. The fill continues from the last date above the
    // selection, 2020-01-01, in steps of two days: the 3rd, 5th, 7th and 9th.
    grid->SetSelection(1, 5, 1, 8);
    Click("ComAdd");
    const double expected[] = {D(2020, 1, 3), D(2020, 1, 5), D(2020, 1, 7), D(2020, 1, 9)};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Rec().Points[size_t(4 + i)].date, expected[i]) << i;
    EXPECT_EQ(Cell(8, 3), QStringLiteral("09"));
    // Filling in dates must leave the values of those rows alone.
    EXPECT_EQ(Rec().Points[4].value, 5.0);
}
