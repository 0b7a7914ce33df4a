/*
 * Drives the entry windows of the other-series, anchor-load and clinopole instruments the way a
 * user does, by typing, pasting and clicking. A test makes a gauge in its module's table, opens
 * the window through Show, enters values and checks both the cells and the record behind them.
 * Most then close the window, save the site and load it again, so the final checks see what the
 * files hold. Grid rows and columns count from 1 and record points from 0, so row 2 is Points[1].
 * One test calls the function that turns pasted text into a reading directly, without a window.
 */
#include "EntryWindowTestSupport.h"

#include "instruments/timeseries/AnchorLdmClinoPoleKinds.h"
#include "instruments/timeseries/AnchorLdmModule.h"
#include "instruments/timeseries/ClinoPoleModule.h"
#include "instruments/timeseries/entry/AnchorLdmEditForm.h"
#include "instruments/timeseries/entry/ClinoPoleEditForm.h"
#include "instruments/timeseries/entry/OtherForm.h"
#include "site/entry/EntryPointText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

// The other-series, anchor-load and clinopole windows as the site tree opens them.
class SeriesEntryFormsTest : public EntryWindowTest {
protected:
    void SetUp() override
    {
        EntryWindowTest::SetUp();
        // A fatal failure in the base SetUp ends that function but not this one, so it has to be
        // asked for before going on.
        if (HasFatalFailure())
            return;
        RegisterAnchorLdmClinoPoleKinds();
        // The gauge tables outlive a test, and the tests rely on their first gauge having index 0.
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
    }

    void TearDown() override
    {
        for (EditFormKind kind : {EditFormKind::Other, EditFormKind::AnchorLdm, EditFormKind::ClinoPole}) {
            // The windows are deleted before the gauge tables are emptied, since they show and
            // edit those records. A window that is already gone leaves a null pointer, which
            // delete accepts.
            for (EditFormSlot& slot : EditFormSlots::Table(kind))
                delete slot.Window.data();
            EditFormSlots::Table(kind).clear();
        }
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
        EntryWindowTest::TearDown();
    }

    template <class Form>
    Form& Show(EditFormKind pool, int16_t kind, const QString& name)
    {
        // The cast gives null when the pool opens a window of another class, so asking for the
        // form type also checks which class was opened.
        auto* form = qobject_cast<Form*>(OpenWindow(pool, kind, name));
        EXPECT_NE(form, nullptr);
        return *form;
    }

    static void TypeAt(EntryForm& form, int32_t row, int32_t col, const QString& text)
    {
        // Enter is pressed after the text, so the active cell has moved on afterwards. That is why
        // the tests can continue with a plain TypeEnter in the next cell of the row.
        Activate(form, row, col);
        TypeEnter(text);
    }

    // Puts `text` on the clipboard and pastes it at the cell with Ctrl+V.
    static void PasteAt(EntryForm& form, int32_t row, int32_t col, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        Activate(form, row, col);
        // SetSelection takes the column before the row, the reverse of Activate and Cell.
        form.Grid().SetSelection(col, row, col, row);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
    }

    // Saves the site, empties every table and opens the site again from its files.
    void SaveAndReopenAll()
    {
        // The tables are emptied between saving and loading, so a value found afterwards can have
        // come only from the files. References to records taken before this call are no longer
        // valid; fetch them again. A failed ASSERT leaves this helper but not the test that called
        // it.
        const auto result = FileModule::SaveGenbaData();
        ASSERT_TRUE(result.ok) << result.failures.join(',').toStdString();
        OtherGauges.clear();
        AnchorLdmModule::Gauges().clear();
        ClinoPoleModule::Gauges().clear();
        ASSERT_TRUE(FileModule::LoadGenbaData(siteName));
    }
};

TEST_F(SeriesEntryFormsTest, OtherSeriesWindowTakesTypedAndPastedReadingsThatSurviveSaveAndReopen)
{
    const int32_t o = OtherModule::NewOtherGauge(QStringLiteral("他-1"));
    OtherGaugeRecord& made = OtherGauges[size_t(o)];
    made.ValueName = QStringLiteral("間隙水圧");
    made.ValueUnit = QStringLiteral("kPa");
    made.Coef = 1.25;
    // A whole date is set through column 1, while the window shows it spread over the date
    // columns. Column 7 is the value and 8 the remark.
    OtherModule::SetOtherCell(made, 1, 1, D(2024, 3, 10));
    OtherModule::SetOtherCell(made, 1, 7, 1.5);
    // With 1, Enter moves along the row in this window. The setting has one element per kind of
    // window: 6 here, 10 for the anchor load and 9 for the clinopole.
    ProgramSettings.EnterDirection[6] = 1;
    OtherForm& form = Show<OtherForm>(EditFormKind::Other, KindOther, QStringLiteral("他-1"));
    SpreadGrid& grid = form.Grid();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("他-1 - その他時系列"));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label2"))->text(), QStringLiteral("間隙水圧"));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label5"))->text(), QStringLiteral("(単位 kPa)"));
    EXPECT_EQ(Child<QLineEdit>(form, QStringLiteral("Text3"))->text(), QStringLiteral("1.2500"));
    EXPECT_EQ(grid.MaxRows(), 1000);

    // The day alone completes the date from the reading above; along the row Enter goes to the value.
    TypeAt(form, 2, 3, QStringLiteral("5"));
    EXPECT_EQ(QStringList({Cell(form, 2, 1), Cell(form, 2, 2), Cell(form, 2, 3)}),
              QStringList({"2024", "04", "05"}));
    // The time columns 4 to 6 are skipped for this series, and after the value Enter goes to the
    // day of the next row, past the remark.
    EXPECT_EQ(grid.ActiveCol(), 7);
    TypeEnter(QStringLiteral("12.345"));
    EXPECT_EQ(grid.ActiveRow(), 3);
    EXPECT_EQ(grid.ActiveCol(), 3);
    // Too many decimals for three.
    TypeAt(form, 2, 7, QStringLiteral("1.2345"));
    // last() on an empty list is not allowed, so the test stops here if no message came.
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last(), QStringLiteral("値の精度が有効ではありません。\r入力範囲(-99999.999～99999.999)"));
    EXPECT_EQ(Cell(form, 2, 7), QStringLiteral("12.345"));
    // A remark of 16 double-byte characters is refused, one of 15 taken.
    TypeAt(form, 2, 8, QString(16, QChar(u'観')));
    EXPECT_EQ(messages.last(), QStringLiteral("値が有効範囲にありません。\r入力範囲(半角30文字)"));
    TypeAt(form, 2, 8, QString(15, QChar(u'観')));

    // A pasted row: its value out of range is left missing, the rest taken.
    PasteAt(form, 3, 1, QStringLiteral("2024\t04\t07\t\t\t\t100000\t点検\r\n"));
    const OtherGaugeRecord& record = OtherGauges[0];
    ASSERT_EQ(record.PointCount, 3);
    EXPECT_EQ(record.Points[2].date, D(2024, 4, 7));
    EXPECT_EQ(record.Points[2].value, MissingValue);
    EXPECT_EQ(Cell(form, 3, 8), QStringLiteral("点検"));
    SaveShot(form, QStringLiteral("OtherForm"));

    // The close box raises the revision as 閉じる does.
    const int32_t revision = record.Revision;
    form.close();
    QApplication::processEvents();
    EXPECT_EQ(OtherGauges[0].Revision, revision + 1);
    EXPECT_EQ(redraws, 1);

    SaveAndReopenAll();
    ASSERT_EQ(OtherModule::FindOtherGauge(QStringLiteral("他-1"), true), 0);
    const OtherGaugeRecord& back = OtherGauges[0];
    ASSERT_EQ(back.PointCount, 3);
    EXPECT_EQ(back.Points[1].date, D(2024, 4, 5));
    EXPECT_EQ(back.Points[1].value, 12.345);
    EXPECT_EQ(back.Points[1].remark, QString(15, QChar(u'観')));
    EXPECT_EQ(back.Points[2].remark, QStringLiteral("点検"));
}

TEST_F(SeriesEntryFormsTest, OtherSeriesValueShowsFourDecimalsUnlessTheInstrumentKeepsThree)
{
    const int32_t o = OtherModule::NewOtherGauge(QStringLiteral("他-2"));
    // With four digits set in the header, the text 1.2345 is accepted; the previous test sees the
    // same text refused for a gauge left at its default.
    OtherGauges[size_t(o)].Header.DecimalDigits = 4;
    OtherModule::SetOtherCell(OtherGauges[size_t(o)], 1, 1, D(2024, 3, 10));
    OtherForm& form = Show<OtherForm>(EditFormKind::Other, KindOther, QStringLiteral("他-2"));
    TypeAt(form, 1, 7, QStringLiteral("1.2345"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(Cell(form, 1, 7), QStringLiteral("1.2345"));
    EXPECT_EQ(OtherGauges[0].Points[0].value, 1.2345);
}

TEST_F(SeriesEntryFormsTest, AnEntryThatChangesTheStoredReadingIsSavedThoughTheEditedCellReadsAsBefore)
{
    // 他-1 takes a date that moves its reading; 他-2 a value kept with more decimals than shown.
    for (const QString& name : {QStringLiteral("他-1"), QStringLiteral("他-2")}) {
        OtherGaugeRecord& made = OtherGauges[size_t(OtherModule::NewOtherGauge(name))];
        OtherModule::SetOtherCell(made, 1, 1, D(2024, 3, 1));
        OtherModule::SetOtherCell(made, 2, 1, D(2024, 3, 2));
        OtherModule::SetOtherCell(made, 2, 7, 1.23456);
        OtherModule::MarkOtherModified(made);
    }
    // Reopening gives both records the state of their files, so the save at the end depends on the
    // edits below being noticed, and not on changes left from setting up.
    SaveAndReopenAll(); // both as their files hold them, nothing to save
    ProgramSettings.EnterDirection[6] = 0;

    OtherForm& dated = Show<OtherForm>(EditFormKind::Other, KindOther, QStringLiteral("他-1"));
    // Changes the month of 2 March to February. The reading moves from row 2 to row 1, so a
    // comparison of the edited cell before and after would see "03" both times and miss the
    // change.
    TypeAt(dated, 2, 2, QStringLiteral("2"));
    // 2024-02-02 moves up into date order, and row 2 now shows 2024-03-01: its month reads "03" as before.
    EXPECT_EQ(QStringList({Cell(dated, 1, 2), Cell(dated, 1, 3), Cell(dated, 2, 2), Cell(dated, 2, 3)}),
              QStringList({"02", "02", "03", "01"}));
    dated.close();
    QApplication::processEvents();

    OtherForm& valued = Show<OtherForm>(EditFormKind::Other, KindOther, QStringLiteral("他-2"));
    ASSERT_EQ(Cell(valued, 2, 7), QStringLiteral("1.235"));
    // The record holds 1.23456 and the cell shows 1.235. Typing the shown text again makes the
    // stored value 1.235, a change the cell cannot show, so the record itself has to be compared.
    TypeAt(valued, 2, 7, QStringLiteral("1.235"));
    valued.close();
    QApplication::processEvents();

    SaveAndReopenAll();
    // Looked up by name, as nothing here fixes the order in which the two gauges are loaded.
    const int32_t d = OtherModule::FindOtherGauge(QStringLiteral("他-1"), true);
    ASSERT_GE(d, 0);
    ASSERT_EQ(OtherGauges[size_t(d)].PointCount, 2);
    EXPECT_EQ(OtherGauges[size_t(d)].Points[0].date, D(2024, 2, 2));
    EXPECT_EQ(OtherGauges[size_t(d)].Points[1].date, D(2024, 3, 1));
    const int32_t v = OtherModule::FindOtherGauge(QStringLiteral("他-2"), true);
    ASSERT_GE(v, 0);
    EXPECT_EQ(OtherGauges[size_t(v)].Points[1].value, 1.235);
}

TEST_F(SeriesEntryFormsTest, AnchorLoadWindowChecksTypedLoadsAndTakesPastedOnesInTheWiderRange)
{
    const int32_t a = AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("AL-1"));
    // Interval 3 makes the window ask for dates down to the second, which the label checked below
    // confirms.
    AnchorLdmModule::Gauges()[size_t(a)].InpType = 3;
    ProgramSettings.EnterDirection[10] = 1;
    AnchorLdmEditForm& form = Show<AnchorLdmEditForm>(EditFormKind::AnchorLdm, KindAnchorLdm, QStringLiteral("AL-1"));
    SpreadGrid& grid = form.Grid();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("AL-1 - アンカー荷重計"));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblInstUnit"))->text(), QStringLiteral("(単位 kN)"));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblSurveyInterval"))->text(), QStringLiteral("年月日時分秒"));
    EXPECT_FALSE(form.findChild<QPushButton*>(QStringLiteral("ComHelp"))->isVisibleTo(&form));

    // Each part of the date is typed in its own cell. Enter after the second moves to column 7,
    // where the load is then typed without activating the cell.
    for (const auto& [col, text] : std::vector<std::pair<int, QString>>{
             {1, "2024"}, {2, "5"}, {3, "1"}, {4, "10"}, {5, "20"}, {6, "30"}})
        TypeAt(form, 1, col, text);
    EXPECT_EQ(grid.ActiveCol(), 7); // along the row, from the second to the load
    TypeEnter(QStringLiteral("123.5"));
    EXPECT_EQ(Cell(form, 1, 7), QStringLiteral("123.500"));
    // Typing allows up to 9999.999, so 10000 is refused with a message and the cell keeps the
    // earlier load.
    TypeAt(form, 1, 7, QStringLiteral("10000"));
    EXPECT_EQ(messages.last(), QStringLiteral("値が有効範囲にありません。\r入力範囲(-9999.999～9999.999)"));
    EXPECT_EQ(Cell(form, 1, 7), QStringLiteral("123.500"));

    // A pasted load may lie within ±99999.999 and keeps three decimals; a long comment is cut at 30 bytes.
    PasteAt(form, 2, 1,
                  QStringLiteral("2024\t05\t02\t07\t\t\t1.23456\t") + QString(16, QChar(u'荷')) +
                      QStringLiteral("\r\n2024\t05\t03\t\t\t\t12345.678\t\r\n"
                                     "2024\t05\t04\t\t\t\t-100000\t\r\n"));
    const AnchorLdmGaugeRecord& record = AnchorLdmModule::Gauges()[0];
    ASSERT_EQ(record.Count, 4);
    EXPECT_EQ(record.Points[1].date, D(2024, 5, 2, 7));
    EXPECT_EQ(record.Points[1].value, 1.234);
    EXPECT_EQ(record.Points[1].remark, QString(15, QChar(u'荷')));
    EXPECT_EQ(record.Points[2].value, 12345.678);
    EXPECT_EQ(Cell(form, 3, 7), QStringLiteral("12345.678"));
    EXPECT_EQ(record.Points[3].value, MissingValue);
    SaveShot(form, QStringLiteral("AnchorLdmEditForm"));
    form.close();
    QApplication::processEvents();

    SaveAndReopenAll();
    ASSERT_EQ(AnchorLdmModule::FindAnchorLdmGauge(QStringLiteral("AL-1"), true), 0);
    const AnchorLdmGaugeRecord& back = AnchorLdmModule::Gauges()[0];
    ASSERT_EQ(back.Count, 4);
    EXPECT_EQ(back.Points[0].date, D(2024, 5, 1, 10, 20, 30));
    EXPECT_EQ(back.Points[0].value, 123.5);
    EXPECT_EQ(back.Points[1].value, 1.234);
    EXPECT_EQ(back.Points[2].date, D(2024, 5, 3));
    EXPECT_EQ(back.Points[2].value, 12345.678);
}

TEST(EntryPointText, PastedRowTextsBecomeAReadingOrKeepWhatItHad)
{
    struct Case {
        QString date;
        QString value;
        double dateBefore;
        double valueBefore;
        double dateAfter;
        double valueAfter;
    };
    // FromParts gives an optional; these dates exist, so it is read without a check.
    const double d = *OleDate::FromParts(2024, 1, 2);
    const double era = *OleDate::FromParts(2019, 5, 1, 10);
    // Empty or blank text keeps what the reading had, and so does text that is no number or date
    // or is out of range: 100000 leaves 7.0 and the year 2101 leaves the old date. Spaces around a
    // number and after its sign are accepted, and both limits of ±99999.999 belong to the range.
    // R1/5/1 is a date in the Japanese era, with Reiwa 1 being 2019.
    const Case cases[] = {
        {"", "", d, 7.0, d, 7.0},
        {"", "  ", d, 7.0, d, 7.0},
        {"", " 12.500 ", d, 7.0, d, 12.5},
        {"", "- 3.25", d, 7.0, d, -3.25},
        {"", "1.23456", d, 7.0, d, 1.234},
        {"", "99999.999", d, 7.0, d, 99999.999},
        {"", "-99999.999", d, 7.0, d, -99999.999},
        {"", "100000", d, 7.0, d, 7.0},
        {"", "abc", d, MissingValue, d, MissingValue},
        {"R1/5/1 10:00", "", NoDate, 7.0, era, 7.0},
        {"2101/1/1", "", d, 7.0, d, 7.0},
        {"no date", "", d, 7.0, d, 7.0},
    };
    for (const Case& c : cases) {
        ObservationPoint point{c.dateBefore, c.valueBefore, QStringLiteral("old")};
        QString value = c.value;
        EntryPointText::FSUbSetPointFromText(c.date, value, QStringLiteral("新"), point);
        EXPECT_EQ(point.date, c.dateAfter) << c.date.toStdString();
        EXPECT_EQ(point.value, c.valueAfter) << c.value.toStdString();
        // The remark is replaced in every case, even where the date or the value was refused.
        EXPECT_EQ(point.remark, QStringLiteral("新"));
    }
    QString value;
    ObservationPoint point;
    // One ASCII letter and 15 double-byte characters make 31 bytes. Cutting at 30 would split the
    // last character, so it is dropped whole.
    EntryPointText::FSUbSetPointFromText({}, value, QStringLiteral("a") + QString(15, QChar(u'荷')), point);
    EXPECT_EQ(point.remark, QStringLiteral("a") + QString(14, QChar(u'荷'))); // 29 bytes: no half character
}

TEST_F(SeriesEntryFormsTest, ClinoPoleWindowWalksItsRowsAndShiftsOnlyTheChosenColumn)
{
    const int32_t c = ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("CP-1"));
    ClinoPoleGaugeRecord& made = ClinoPoleModule::Gauges()[size_t(c)];
    ClinoPoleModule::ResizeClinoPolePoints(made, 5);
    // Five daily readings from 1 to 5 June with Y from 0.5 to 4.5. Each remark carries the index
    // of its reading, so the test can tell whether a remark moved.
    for (int32_t i = 0; i < 5; ++i) {
        made.Points[size_t(i)].date = D(2024, 6, 1) + i;
        made.Points[size_t(i)].Y = i + 0.5;
        made.Points[size_t(i)].remark = QStringLiteral("r%1").arg(i);
    }
    ProgramSettings.EnterDirection[9] = 1;
    ClinoPoleEditForm& form = Show<ClinoPoleEditForm>(EditFormKind::ClinoPole, KindClinoPole, QStringLiteral("CP-1"));
    SpreadGrid& grid = form.Grid();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("CP-1 - クリノポール"));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblSensorName"))->text(), QStringLiteral("CP-1"));

    // A daily series along the row: day, X, Y, temperature, then the next row's day.
    TypeAt(form, 6, 3, QStringLiteral("8"));
    EXPECT_EQ(grid.ActiveCol(), 6);
    TypeEnter(QStringLiteral("-999.999"));
    EXPECT_EQ(Cell(form, 6, 6), QStringLiteral("-999.999"));
    TypeEnter(QStringLiteral("1.5"));
    // The temperature takes one decimal, so 12.34 is refused and has to be typed again below.
    TypeEnter(QStringLiteral("12.34"));
    EXPECT_EQ(messages.last(), QStringLiteral("値の精度が有効ではありません。\r入力範囲(-999.9～999.9)"));
    TypeAt(form, 6, 8, QStringLiteral("12.3"));
    EXPECT_EQ(grid.ActiveRow(), 7);
    EXPECT_EQ(grid.ActiveCol(), 3);
    const ClinoPoleGaugeRecord& record = ClinoPoleModule::Gauges()[0];
    ASSERT_EQ(record.Count, 6);
    EXPECT_EQ(record.Points[5].date, D(2024, 6, 8));
    EXPECT_EQ(record.Points[5].Temperature, 12.3);

    // 削除 on the Y cells of rows 3 and 4 moves the later Y values up by two.
    messages.clear();
    // The Y values are 0.5, 1.5, 2.5, 3.5, 4.5, 1.5. Taking out the third and fourth moves 4.5 and
    // 1.5 up into rows 3 and 4 and leaves rows 5 and 6 missing. Dates and remarks stay in their
    // rows.
    grid.SetSelection(7, 3, 7, 4);
    QTest::mouseClick(Child<QPushButton>(form, QStringLiteral("cmdDeleteCell")), Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("選択範囲内の値を削除し、上にシフトします。"));
    EXPECT_EQ(record.Points[2].Y, 4.5);
    EXPECT_EQ(record.Points[3].Y, 1.5);
    EXPECT_EQ(record.Points[4].Y, MissingValue);
    EXPECT_EQ(record.Points[2].date, D(2024, 6, 3));
    EXPECT_EQ(record.Points[2].remark, QStringLiteral("r2"));
    EXPECT_EQ(Cell(form, 3, 7), QStringLiteral("4.500"));

    // A pasted X keeps the three decimals typing allows.
    PasteAt(form, 1, 6, QStringLiteral("1.23456\r\n"));
    EXPECT_EQ(record.Points[0].X, 1.234);
    SaveShot(form, QStringLiteral("ClinoPoleEditForm"));

    // Renamed while open: the caption and the name label follow, and entries still land.
    ClinoPoleModule::Gauges()[0].Header.Name = QStringLiteral("CP-2");
    OpenGenba.NameList[KindClinoPole] = {QStringLiteral("CP-2")};
    form.setProperty("StrInfoName", QStringLiteral("CP-2"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("CP-2 - クリノポール"));
    EXPECT_EQ(Child<QLabel>(form, QStringLiteral("lblSensorName"))->text(), QStringLiteral("CP-2"));
    TypeAt(form, 2, 6, QStringLiteral("2.5"));
    EXPECT_EQ(record.Points[1].X, 2.5);
    form.close();
    QApplication::processEvents();

    SaveAndReopenAll();
    ASSERT_EQ(ClinoPoleModule::FindClinoPoleGauge(QStringLiteral("CP-2"), true), 0);
    const ClinoPoleGaugeRecord& back = ClinoPoleModule::Gauges()[0];
    ASSERT_EQ(back.Count, 6);
    EXPECT_EQ(back.Points[0].X, 1.234);
    EXPECT_EQ(back.Points[1].X, 2.5);
    EXPECT_EQ(back.Points[2].Y, 4.5);
    // X of the typed row is unchanged by the deletion, which shifted Y alone.
    EXPECT_EQ(back.Points[5].X, -999.999);
    EXPECT_EQ(back.Points[5].Temperature, 12.3);
}

TEST_F(SeriesEntryFormsTest, ThePoolsOpenOneWindowPerInstrumentAndFreeItsSlotOnClosing)
{
    AnchorLdmModule::NewAnchorLdmGauge(QStringLiteral("AL-1"));
    ClinoPoleModule::NewClinoPoleGauge(QStringLiteral("CP-1"));
    OtherModule::NewOtherGauge(QStringLiteral("他-1"));
    // Runs the same checks on each pool through its module's own open and find functions; type is
    // the class name the pool must create.
    struct Case {
        EditFormKind pool;
        std::function<void()> open;
        std::function<int32_t()> find;
        const char* type;
    };
    const Case cases[] = {
        {EditFormKind::AnchorLdm, [] { AnchorLdmModule::OpenAnchorLdmWindow(0); },
         [] { return AnchorLdmModule::FindAnchorLdmWindow(QStringLiteral("AL-1")); }, "AnchorLdmEditForm"},
        {EditFormKind::ClinoPole, [] { ClinoPoleModule::OpenClinoPoleWindow(0); },
         [] { return ClinoPoleModule::FindClinoPoleWindow(QStringLiteral("CP-1")); }, "ClinoPoleEditForm"},
        {EditFormKind::Other, [] { OtherModule::OpenOtherWindow(0); },
         [] { return OtherModule::FindOtherWindow(QStringLiteral("他-1")); }, "OtherForm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        c.open();
        // The second call must reuse the open window, which the table size of 1 checks.
        c.open();
        auto& table = EditFormSlots::Table(c.pool);
        ASSERT_EQ(table.size(), 1u);
        // The first slot, table[0], is reported as 1, and a gauge without an open window as -1.
        ASSERT_EQ(c.find(), 1);
        // A QPointer becomes null when the window is deleted, so the test holds no dangling
        // pointer after the close.
        QPointer<QWidget> shown = table[0].Window;
        ASSERT_TRUE(shown);
        EXPECT_STREQ(shown->metaObject()->className(), c.type);
        shown->close();
        QApplication::processEvents();
        // The slot stays in the table after closing and is marked free, so element 0 can still be
        // read here.
        EXPECT_TRUE(table[0].Free);
        EXPECT_EQ(c.find(), -1);
    }
}

} // namespace
