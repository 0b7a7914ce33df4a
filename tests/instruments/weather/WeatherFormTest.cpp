/*
 * Drives the weather gauge window with key presses, mouse clicks and clipboard text, and checks
 * both what the grid shows and what reaches WeatherRecords. A test adds a gauge, opens the window
 * on it by kind and name, acts on the grid and then reads the record. Columns 1 to 5 hold year,
 * month, day, hour and minute, column 6 the value and column 7 the remark, and grid row r stands
 * for Points[r - 1]. Some tests also save the site, empty the memory and load again, so that their
 * last checks rest on the saved files.
 */
#include "GridTyping.h"
#include "WeatherSiteFixture.h"
#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/ProgramSettings.h"
#include "document/dates/DateRangeForm.h"
#include "files/GenbaModule.h"
#include "files/InstrumentKind.h"
#include "files/SiteLoad.h"
#include "files/SiteSave.h"
#include "files/WorkFolder.h"
#include "instruments/weather/WeatherForm.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"
#include "site/entry/EntryFormHooks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

#include <memory>

namespace {

using WeatherModule::WeatherRecords;

// The result of FromParts is dereferenced without a check, so the parts have to make a real
// calendar date.
double D(int year, int month, int day, int hour = 0, int minute = 0)
{
    return *OleDate::FromParts(year, month, day, hour, minute, 0);
}

// The paste test expects this as the only message although one pasted value is out of range, so a
// bad value in a paste gets no box of its own.
const QString NoticeOfPaste = QStringLiteral("貼り付け値が無効な場合は前の入力値に自動的に戻ります");

class WeatherFormTest : public WeatherSiteFixture {
protected:
    void SetUp() override
    {
        // The base class replaces OpenGenba with an empty record, so a date format and start date
        // set before this call would be lost.
        WeatherSiteFixture::SetUp();
        OpenGenba.DateFormat = 1;
        OpenGenba.StartDate = D(2020, 1, 1);
        // The setting is shared by the whole program and the base fixture does not reset it, so
        // TearDown puts the saved value back for the tests that follow.
        savedDirection = ProgramSettings.EnterDirection[7];
        ProgramSettings.EnterDirection[7] = 0;
        // The hook holds a pointer to this fixture object, so TearDown has to clear it before the
        // object goes.
        EntryFormHooks::RedrawSheets = [this] { ++redraws; };
        // Window numbers count from 1 and slots from 0, so this single slot belongs to the window
        // number 1 that Open passes.
        EditFormSlots::Table(EditFormKind::Weather).assign(1, EditFormSlot{nullptr, false});
    }

    void TearDown() override
    {
        // The window goes first, while the hook, the slot and the gauge it was opened on still
        // exist.
        form.reset();
        EntryFormHooks::RedrawSheets = nullptr;
        EditFormSlots::Table(EditFormKind::Weather).clear();
        ProgramSettings.EnterDirection[7] = savedDirection;
        QGuiApplication::clipboard()->clear();
        WeatherSiteFixture::TearDown();
    }

    // A new gauge of the kind with readings a day apart from `first`: values i + 1, remarks "r<i>".
    WeatherGaugeRecord& AddGauge(int kind, const QString& name, int32_t count, double first = D(2024, 6, 1))
    {
        // The kind has to be one of the weather kinds, since NewGaugeOfKind gives -1 for others.
        // The reference returned below lasts only until WeatherRecords is cleared or replaced.
        const int32_t index = WeatherModule::NewGaugeOfKind(kind, name);
        WeatherGaugeRecord& record = WeatherRecords[size_t(index)];
        // The readings must exist before the loop assigns them by index. A count of 0 leaves an
        // empty gauge for tests that type their own readings.
        WeatherModule::ResizeWeatherPoints(record, count);
        for (int32_t i = 0; i < count; ++i)
            record.Points[size_t(i)] = {first + i, i + 1.0, QStringLiteral("r%1").arg(i)};
        return record;
    }

    // A miss is reported as a failure and answered with an empty stand-by record, because the
    // ASSERT macros cannot be used in a function that returns a value and a negative index must
    // not reach the table.
    WeatherGaugeRecord& Rec(int kind, const QString& name)
    {
        const int32_t index = WeatherModule::FindWeatherGauge(kind, name, true);
        if (index < 0) {
            ADD_FAILURE() << "no gauge " << name.toStdString();
            static WeatherGaugeRecord none;
            return none;
        }
        return WeatherRecords[size_t(index)];
    }

    void Open(int kind, const QString& name)
    {
        form = std::make_unique<WeatherForm>(kind, name, 1);
        form->show();
        form->activateWindow();
        // Keyboard focus exists only in an active window. Without this wait, focusWidget() in
        // GridKey could be null or belong elsewhere.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->Grid().setFocus();
    }

    SpreadGrid& Grid() const { return form->Grid(); }

    // The helpers here take the row first, as the tests read, while GetText and SetSelection of
    // the grid take the column first.
    QString Cell(int32_t row, int32_t col) const
    {
        QString text;
        Grid().GetText(col, row, text);
        return text;
    }

    // Lock() answers for the cell named by the grid's current Col and Row, so both are set first;
    // the call therefore changes the grid's state even though the helper is const.
    bool Locked(int32_t row, int32_t col) const
    {
        Grid().SetCol(col);
        Grid().SetRow(row);
        return Grid().Lock();
    }

    void Activate(int32_t row, int32_t col) { GridTyping::Activate(Grid(), row, col); }
    // Types into the cell as the user does and ends with Enter.
    void TypeEnter(int32_t row, int32_t col, const QString& text) { GridTyping::TypeEnter(Grid(), row, col, text); }

    // A column of -1 at both ends selects whole rows: rows 1 to 2 with -1 copy all seven columns
    // in the paste test.
    void Select(int32_t row, int32_t col, int32_t row2, int32_t col2) { Grid().SetSelection(col, row, col2, row2); }

    // A key pressed while the grid has the focus, no cell being edited.
    void GridKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Grid().setFocus();
        // The key goes to the widget that really holds the focus after setFocus(), which may be a
        // child of the grid and not the grid itself.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    void CtrlKey(Qt::Key key) { GridKey(key, Qt::ControlModifier); }

    // Saves the site, closes the window and opens the site again from disk.
    void SaveAndReopen()
    {
        // The window is destroyed before the records it shows are cleared. Pointers and references
        // to records die here too, so callers fetch the gauge again with Rec.
        form.reset();
        ASSERT_TRUE(FileModule::PrepareWorkFolder(siteName));
        const FileModule::SaveResult saved = FileModule::SaveGenbaData();
        ASSERT_TRUE(saved.ok) << saved.failures.join(QLatin1Char('|')).toStdString() << messages.join('|').toStdString();
        // Site and gauges are emptied in memory, so whatever the tests find afterwards has come
        // from disk.
        OpenGenba = GenbaRecord{};
        WeatherRecords.clear();
        ASSERT_TRUE(GenbaModule::ReadGenbaFile(SiteFolder() + QLatin1Char('/') + siteName + QStringLiteral(".gen"),
                                               OpenGenba));
        // The fresh record above no longer carries the site's name, so it is put back before the
        // gauges are loaded.
        OpenGenba.Name = siteName;
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    }

    std::unique_ptr<WeatherForm> form;
    int16_t savedDirection = 1;
    int redraws = 0;
};

TEST_F(WeatherFormTest, TheWindowShowsTheGaugesKindIntervalUnitAndReadings)
{
    struct Case {
        int kind;
        int16_t interval;
        QString kindText, intervalText, unitText;
        bool hourLocked, minuteLocked;
        QString shot;
    };
    const Case cases[] = {
        {KindRain, 0, "降水量", "年月日", "(単位 mm)", true, true, "WeatherForm"},
        {KindTemperat, 2, "気温", "年月日時分", "(単位 ℃)", false, false, "WeatherFormTemperature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        WeatherGaugeRecord& record = AddGauge(c.kind, QStringLiteral("観測所"), 3);
        record.InputInterval = c.interval;
        // The middle reading keeps its date and remark but has no value, which must show as an
        // empty cell and not as a number.
        record.Points[1].value = MissingValue;
        Open(c.kind, QStringLiteral("観測所"));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("気象観測 - 観測所"));
        EXPECT_EQ(form->property("Kind").toInt(), c.kind);
        EXPECT_EQ(Child<QLabel>(*form, "Label2")->text(), c.kindText);
        EXPECT_EQ(Child<QLabel>(*form, "Label3")->text(), c.intervalText);
        EXPECT_EQ(Child<QLabel>(*form, "Label5")->text(), c.unitText);
        EXPECT_FALSE(Child<QPushButton>(*form, "ComCoef")->isVisible());
        EXPECT_FALSE(Child<QPushButton>(*form, "ComXML")->isVisible());
        EXPECT_TRUE(Child<QPushButton>(*form, "ComPrn")->isVisible());
        EXPECT_EQ(Grid().MaxCols(), 7);
        EXPECT_EQ(Grid().MaxRows(), 1000);
        EXPECT_EQ(Cell(1, 1), "2024");
        EXPECT_EQ(Cell(3, 3), "03");
        // The readings lie at midnight, so an interval with hours shows "00", while a daily gauge
        // leaves the hour cell empty and locked.
        EXPECT_EQ(Cell(3, 4), c.interval >= 1 ? "00" : "");
        EXPECT_EQ(Cell(1, 6), "1.0");
        EXPECT_EQ(Cell(2, 6), QString());
        EXPECT_EQ(Cell(3, 7), "r2");
        EXPECT_EQ(Locked(1, 4), c.hourLocked);
        EXPECT_EQ(Locked(1, 5), c.minuteLocked);
        EXPECT_FALSE(Locked(1, 6));
        // The last reading ends active, the rows above it in view from the first.
        EXPECT_EQ(Grid().ActiveRow(), 3);
        auto* view = Grid().findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->rowAt(0), 0);
        // The step line reads in the ordinary text colour inside its coloured frame.
        EXPECT_EQ(Child<QLabel>(*form, "Label4Phrase")->palette().color(QPalette::WindowText),
                  QApplication::palette().color(QPalette::WindowText));
        SaveShot(*form, c.shot);
        form.reset();
    }
}

TEST_F(WeatherFormTest, ReadingsTypedAsAUserAreCheckedAndSurviveSaveAndReopen)
{
    AddGauge(KindRain, QStringLiteral("雨量計"), 0);
    Open(KindRain, QStringLiteral("雨量計"));
    // Direction 0 of a daily gauge: along the date, then down the day column.
    TypeEnter(1, 1, QStringLiteral("2024"));
    EXPECT_EQ(Grid().ActiveCol(), 2);
    TypeEnter(1, 2, QStringLiteral("5"));
    TypeEnter(1, 3, QStringLiteral("31"));
    // Day is the last date column of a daily gauge, so Enter goes down and stays in column 3,
    // ready for the next day.
    EXPECT_EQ(Grid().ActiveRow(), 2);
    EXPECT_EQ(Grid().ActiveCol(), 3);
    TypeEnter(2, 3, QStringLiteral("1")); // completed from the reading above, after it
    WeatherGaugeRecord* record = &Rec(KindRain, QStringLiteral("雨量計"));
    ASSERT_EQ(record->PointCount, 2);
    EXPECT_EQ(record->Points[0].date, D(2024, 5, 31));
    // Day 1 in the month of the reading above would be 1 May, which lies before 31 May, so the
    // month moves on to June.
    EXPECT_EQ(record->Points[1].date, D(2024, 6, 1));
    EXPECT_EQ(Cell(2, 2), "06");

    TypeEnter(1, 6, QStringLiteral("12.5"));
    EXPECT_EQ(Grid().ActiveRow(), 2);
    messages.clear();
    // The upper limit is 9999.9, so 10000 is refused with one message, and the cell falls back to
    // its earlier state, which was empty.
    TypeEnter(2, 6, QStringLiteral("10000"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(0.0～9999.9)"));
    EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::None);
    EXPECT_EQ(Cell(2, 6), QString());
    EXPECT_EQ(record->Points[1].value, MissingValue);
    TypeEnter(2, 6, QStringLiteral("3"));
    EXPECT_EQ(Cell(2, 6), "3.0");

    // Fifteen double-byte characters fill the limit of 30 half-width characters exactly; the
    // sixteenth, added below, makes 32 and the whole remark is refused rather than cut.
    const QString fifteen(15, QChar(u'雨'));
    TypeEnter(1, 7, fifteen);
    messages.clear();
    TypeEnter(2, 7, fifteen + QChar(u'雪'));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(半角30文字)"));
    EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(record->Points[1].remark, QString());
    EXPECT_TRUE(record->Unsaved);

    SaveAndReopen();
    record = &Rec(KindRain, QStringLiteral("雨量計"));
    ASSERT_EQ(record->PointCount, 2);
    EXPECT_EQ(record->Points[0].date, D(2024, 5, 31));
    EXPECT_EQ(record->Points[0].value, 12.5);
    EXPECT_EQ(record->Points[0].remark, fifteen);
    EXPECT_EQ(record->Points[1].date, D(2024, 6, 1));
    EXPECT_EQ(record->Points[1].value, 3.0);
    EXPECT_EQ(record->Points[1].remark, QString());
}

TEST_F(WeatherFormTest, EnterMovesByTheWeatherTableOfDirectionAndInterval)
{
    struct Case {
        int16_t direction, interval;
        int32_t col;
        int32_t toCol, rowsDown;
    };
    // The last date column in use is 3 + interval. Direction 0 runs along the date up to that
    // column and then goes down in the same column, as the value and remark columns do. Direction
    // 1 goes from the last date column to the value in column 6, and from 6 or 7 to the last date
    // column of the next row: with interval 1, column 3 leads to 4, 4 to 6, and 6 to column 4 one
    // row down.
    const Case cases[] = {
        {0, 0, 1, 2, 0}, {0, 0, 3, 3, 1}, {0, 1, 3, 4, 0}, {0, 1, 4, 4, 1}, {0, 2, 4, 5, 0},
        {0, 2, 5, 5, 1}, {0, 0, 6, 6, 1}, {0, 2, 7, 7, 1}, {1, 0, 2, 3, 0}, {1, 0, 3, 6, 0},
        {1, 1, 3, 4, 0}, {1, 1, 4, 6, 0}, {1, 2, 4, 5, 0}, {1, 2, 5, 6, 0}, {1, 0, 6, 3, 1},
        {1, 1, 6, 4, 1}, {1, 2, 6, 5, 1}, {1, 0, 7, 3, 1}, {1, 1, 7, 4, 1}, {1, 2, 7, 5, 1},
    };
    WeatherGaugeRecord& record = AddGauge(KindSnow, QStringLiteral("積雪計"), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " " << c.interval << " " << c.col);
        // The window is opened once and the interval changes underneath it, so the move has to go
        // by the gauge's present interval and not by one kept from opening.
        record.InputInterval = c.interval;
        if (!form)
            Open(KindSnow, QStringLiteral("積雪計"));
        Activate(5, c.col);
        // The direction is handed over directly, so the value SetUp put into ProgramSettings plays
        // no part here.
        form->Sheet().MoveAfterEnter(c.direction);
        EXPECT_EQ(Grid().ActiveCol(), c.toCol);
        EXPECT_EQ(Grid().ActiveRow(), 5 + c.rowsDown);
    }
}

TEST_F(WeatherFormTest, PastedRowsAreCheckedByTheGaugesDigitsAndSurviveSaveAndReopen)
{
    AddGauge(KindRain, QStringLiteral("雨量計"), 3);
    Open(KindRain, QStringLiteral("雨量計"));
    // The length in bytes is 14 * 2 + 2 + 2 = 32, so the last character is the one that passes the
    // limit of 30.
    const QString longRemark = QString(14, QChar(u'雨')) + QStringLiteral("ab") + QChar(u'雪');
    // The first row gives its year in the Japanese era, where R06 is 2024, and the empty fields
    // between the tabs are the hour and minute that a daily gauge does not use.
    QGuiApplication::clipboard()->setText(QStringLiteral("R06\t06\t04\t\t\t12.3456\tメモ\r\n2024\t06\t05\t\t\t10000\t")
                                          + longRemark + QStringLiteral("\r\n"));
    // Row 4 is the first one below the three readings, so the two pasted rows extend the gauge to
    // five.
    Activate(4, 1);
    CtrlKey(Qt::Key_V);
    EXPECT_EQ(messages, QStringList{NoticeOfPaste});
    WeatherGaugeRecord* record = &Rec(KindRain, QStringLiteral("雨量計"));
    ASSERT_EQ(record->PointCount, 5);
    EXPECT_EQ(record->Points[3].date, D(2024, 6, 4));
    // The stored number itself is brought to the gauge's one decimal, not just the text in the
    // cell.
    EXPECT_EQ(record->Points[3].value, 12.3);
    EXPECT_EQ(record->Points[4].value, MissingValue);
    // Cut to 30 bytes without splitting a double-byte character.
    EXPECT_EQ(record->Points[4].remark, QString(14, QChar(u'雨')) + QStringLiteral("ab"));
    EXPECT_EQ(Cell(4, 6), "12.3");
    EXPECT_EQ(Cell(5, 6), QString());

    Select(1, -1, 2, -1);
    CtrlKey(Qt::Key_C);
    // Every copied row ends with a line break, the last one included, and unused hour and minute
    // cells still take their tabs.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("2024\t06\t01\t\t\t1.0\tr0\r\n2024\t06\t02\t\t\t2.0\tr1\r\n"));

    SaveAndReopen();
    record = &Rec(KindRain, QStringLiteral("雨量計"));
    ASSERT_EQ(record->PointCount, 5);
    EXPECT_EQ(record->Points[3].value, 12.3);
    EXPECT_EQ(record->Points[3].remark, QStringLiteral("メモ"));
    EXPECT_EQ(record->Points[4].date, D(2024, 6, 5));
}

TEST_F(WeatherFormTest, BlockButtonsShiftValuesAndRemarksAndARangeDeletionIsSaved)
{
    AddGauge(KindMeltSnow, QStringLiteral("融雪計"), 6);
    Open(KindMeltSnow, QStringLiteral("融雪計"));
    WeatherGaugeRecord* record = &Rec(KindMeltSnow, QStringLiteral("融雪計"));

    // Values and remarks of rows 2 and 3 go, those below move up; the dates stay.
    Select(2, 6, 3, 7);
    // The question is answered with the fixture's default, Ok.
    Press(*form, "ComDeleteCell");
    EXPECT_EQ(messages.last(), QStringLiteral("選択範囲内の値を削除し、上にシフトします。"));
    ASSERT_EQ(record->PointCount, 6);
    EXPECT_EQ(record->Points[1].date, D(2024, 6, 2));
    EXPECT_EQ(record->Points[1].value, 4.0);
    EXPECT_EQ(record->Points[1].remark, "r3");
    // Values 4 to 6 moved up by two rows, so the last two readings keep only their dates; those
    // dates are why the count is still 6.
    EXPECT_EQ(record->Points[5].value, MissingValue);
    EXPECT_EQ(Cell(2, 6), "4.0");
    EXPECT_EQ(Cell(6, 7), QString());

    // Whole rows inserted: the selected rows are empty, the rest moved down.
    Select(2, -1, 3, -1);
    Press(*form, "ComInsertCell");
    ASSERT_EQ(record->PointCount, 8);
    EXPECT_TRUE(record->Points[1].IsBlank());
    EXPECT_EQ(record->Points[3].date, D(2024, 6, 2));
    EXPECT_EQ(Cell(4, 7), "r3");
    EXPECT_EQ(Cell(2, 1), QString());

    // Delete clears a block after the question; the empty readings at the end go.
    messages.clear();
    // Rows 7 and 8 hold just the dates of 5 and 6 June by now, so clearing them leaves blank
    // readings at the end, and the count falls from 8 to 6.
    Select(7, 1, 8, 7);
    GridKey(Qt::Key_Delete);
    EXPECT_EQ(messages, QStringList{QStringLiteral("選択範囲内の値をクリアします。")});
    EXPECT_EQ(record->PointCount, 6);

    // The flag is lowered so that the check after the deletion proves the deletion raised it, not
    // the edits before.
    record->Unsaved = false;
    messages.clear();
    answer = QMessageBox::Yes;
    // The callback is set up before the button is pressed, because the modal dialog runs inside
    // that press.
    OnNextModal<DateRangeForm>([this](DateRangeForm& dialog) {
        QTest::mouseClick(Child<QRadioButton>(dialog, "OptType_1"), Qt::LeftButton);
        TypeInto(Child<QLineEdit>(dialog, "txtDateStart"), QStringLiteral("2024/06/02"));
        // Clicking into the other field takes the focus from the one just typed into, which ends
        // its editing before the next step.
        ClickInto(Child<QLineEdit>(dialog, "txtDateEnd"));
        TypeInto(Child<QLineEdit>(dialog, "txtDateEnd"), QStringLiteral("2024/06/03"));
        ClickInto(Child<QLineEdit>(dialog, "txtDateStart"));
        Press(dialog, "CmdDelete");
    });
    Press(*form, "ComDeleteRange");
    // 06-01, the two inserted empty readings and 06-04 are left; 06-02 and 06-03 went.
    EXPECT_TRUE(record->Unsaved);
    ASSERT_EQ(record->PointCount, 4);
    EXPECT_EQ(record->Points[3].date, D(2024, 6, 4));
    EXPECT_EQ(Cell(4, 3), "04");

    SaveAndReopen();
    record = &Rec(KindMeltSnow, QStringLiteral("融雪計"));
    // The two blank readings in the middle are saved as well; blank readings are dropped only at
    // the end of the series.
    ASSERT_EQ(record->PointCount, 4);
    EXPECT_EQ(record->Points[0].date, D(2024, 6, 1));
    EXPECT_EQ(record->Points[3].date, D(2024, 6, 4));
}

TEST_F(WeatherFormTest, AnotherSitesGaugeIsReadOnlyButCopies)
{
    // The leading "<" in the name is all that sets this gauge apart from the ones in the other
    // tests, and it is what makes the window read-only.
    AddGauge(KindRain, QStringLiteral("<隣の現場"), 2);
    Open(KindRain, QStringLiteral("<隣の現場"));
    EXPECT_TRUE(form->ReferFlg());
    EXPECT_TRUE(Locked(1, 6));
    EXPECT_TRUE(Locked(5, 1));
    for (const char* name : {"ComAdd", "ComInput", "CmdSelectDay", "ComInsertCell", "ComDeleteCell", "ComDeleteRange"})
        EXPECT_FALSE(Child<QPushButton>(*form, name)->isEnabled()) << name;
    EXPECT_TRUE(Child<QPushButton>(*form, "ComPrn")->isEnabled());
    // The clipboard holds a valid value, so a paste that got through would turn 1.0 into 9.9.
    QGuiApplication::clipboard()->setText(QStringLiteral("9.9"));
    Select(1, 6, 1, 6);
    CtrlKey(Qt::Key_V);
    CtrlKey(Qt::Key_X);
    GridKey(Qt::Key_Delete);
    const WeatherGaugeRecord& record = Rec(KindRain, QStringLiteral("<隣の現場"));
    EXPECT_EQ(record.Points[0].value, 1.0);
    EXPECT_FALSE(record.Unsaved);
    // Paste, cut and delete are passed over silently: no question and no warning appears.
    EXPECT_TRUE(messages.isEmpty());
    CtrlKey(Qt::Key_C);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1.0\r\n"));
}

TEST_F(WeatherFormTest, ClosingAfterAnEditRaisesTheRevisionWhicheverWayItCloses)
{
    struct Case {
        bool edit;
        bool closeBox;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.edit << c.closeBox);
        // Each round adds a gauge of the same name, so the table and the list of names are both
        // emptied first.
        WeatherRecords.clear();
        OpenGenba.NameList[KindTemperat].clear();
        AddGauge(KindTemperat, QStringLiteral("気温計"), 1);
        redraws = 0;
        // The round before has freed the slot, so it is set back; otherwise the check of Free
        // could pass without the window doing anything.
        EditFormSlots::Table(EditFormKind::Weather).assign(1, EditFormSlot{nullptr, false});
        Open(KindTemperat, QStringLiteral("気温計"));
        if (c.edit)
            TypeEnter(1, 6, QStringLiteral("-12.5"));
        const WeatherGaugeRecord& record = Rec(KindTemperat, QStringLiteral("気温計"));
        EXPECT_EQ(record.Points[0].value, c.edit ? -12.5 : 1.0);
        if (c.closeBox)
            form->close();
        else
            Press(*form, "ComClose");
        QApplication::processEvents();
        EXPECT_EQ(record.Revision, c.edit ? 1 : 0);
        EXPECT_EQ(redraws, c.edit ? 1 : 0);
        EXPECT_TRUE(EditFormSlots::Table(EditFormKind::Weather)[0].Free);
        // Giving up ownership keeps the next Open or TearDown from deleting the window a second
        // time.
        form.release(); // closed windows delete themselves
    }
}

TEST_F(WeatherFormTest, TheDateStepIsCheckedAndFillsHoursFromTheSiteStart)
{
    WeatherGaugeRecord& added = AddGauge(KindRain, QStringLiteral("時間雨量"), 0);
    // The interval is set before the window opens, and the unit beside the step then reads in
    // hours.
    added.InputInterval = 1;
    Open(KindRain, QStringLiteral("時間雨量"));
    auto* step = Child<QLineEdit>(*form, "Text2");
    EXPECT_EQ(Child<QLabel>(*form, "Label4Unit")->text(), QStringLiteral("時ごと"));
    TypeInto(step, QStringLiteral("61"));
    // Activating a grid cell takes the focus from the step field, and that is when the typed step
    // is checked; 61 is refused and the earlier 1 returns.
    Activate(1, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("値が有効範囲にありません。\r入力範囲(1～60)"));
    EXPECT_EQ(step->text(), QStringLiteral("1"));
    TypeInto(step, QStringLiteral("6"));
    Activate(1, 1);
    // Three rows at a step of 6 hours, counted from the site start at 2020-01-01 00:00 because
    // there is no reading yet, give 00:00, 06:00 and 12:00.
    Select(1, 1, 3, 1);
    Press(*form, "ComAdd");
    const WeatherGaugeRecord& record = Rec(KindRain, QStringLiteral("時間雨量"));
    ASSERT_EQ(record.PointCount, 3);
    EXPECT_EQ(record.Points[2].date, D(2020, 1, 1, 12));
    EXPECT_EQ(Cell(3, 4), "12");
    EXPECT_TRUE(record.Unsaved);
}

} // namespace
