// The inclinometer entry window driven by keys and clicks over an instrument
// "B1" (drilled 50 m) in memory.

#include "DepthFormFixture.h"
#include "GridTyping.h"
#include "WindowDriving.h"

#include "common/ProgramSettings.h"
#include "document/dates/DateForm.h"
#include "document/dates/DateRangeForm.h"
#include "files/InstrumentKind.h"
#include "instruments/inclinometer/entry/InclinoForm.h"
#include "instruments/inclinometer/store/InclinoModule.h"
#include "instruments/water/WaterModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/EditFormSlots.h"
#include "site/entry/EntryFormHooks.h"

#include "../../../support/EmptySiteTest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

using GridTyping::CellText;

// Precision is the message for too many decimals, OutOfRange for a value outside the limits. The
// tests append the permitted range after a carriage return.
const QString Precision = QStringLiteral("値の精度が有効ではありません。");
const QString OutOfRange = QStringLiteral("値が有効範囲にありません。");

// Opens the form over the record at index 0 and lets the tests work both ends: they type, click
// and paste in the window, then read the stored record, or change the record and read the window.
// The fixture's `messages` list collects the message texts and `answer` sets the reply to a
// question.
class InclinoFormTest : public DepthFormFixture<InclinoForm, EmptySiteTest, 1> {
protected:
    void SetUp() override
    {
        DepthFormFixture::SetUp();
        InclinoModule::InclinoRecords.clear();
        // One slot is enough, since each test opens a single form, which Open() tags with 1.
        EditFormSlots::Table(EditFormKind::Inclino).assign(1, EditFormSlot{});
        const int32_t index = InclinoModule::NewInclinoGauge(QStringLiteral("B1"));
        // The drilled depth is the upper limit for typed depths, and the digits set how many
        // decimals a reading may have and is shown with. Tests below depend on 50 and 4.
        Rec(index).Header.DrillDepth = 50;
        Rec(index).Header.DecimalDigits = 4;
        Rec(index).Loaded = true;
    }

    void ClearKind() override
    {
        InclinoModule::InclinoRecords.clear();
        EditFormSlots::Table(EditFormKind::Inclino).clear();
    }

    // The reference points into the global vector and is only good until that vector grows or is
    // cleared, so the tests call this again instead of keeping it.
    static InclinoGaugeRecord& Rec(int32_t index = 0) { return InclinoModule::InclinoRecords[size_t(index)]; }

    // A survey at the date with `rows` rows: depth 0.5 (r + 1), X0 r + 1, X180 -(r + 1), Y0 10 r, Y180 missing.
    void AddSurvey(double date, int32_t rows)
    {
        InclinoSurvey survey;
        survey.SurveyDate = date;
        survey.Coefficient = 1.25;
        survey.Remark1 = QStringLiteral("社");
        // New rows come out of the resize with missing values. Y180 relies on that, as the loop
        // does not write it.
        InclinoModule::ResizeSurveyRows(survey, rows);
        for (int32_t r = 0; r < rows; ++r) {
            survey.Depth[size_t(r)] = 0.5 * (r + 1);
            survey.X0[size_t(r)] = r + 1;
            survey.X180[size_t(r)] = -(r + 1);
            survey.Y0[size_t(r)] = 10 * r;
        }
        // Surveys are appended without sorting, so callers add them in ascending date order. The
        // separate count is updated to match the vector.
        Rec().Surveys.push_back(survey);
        Rec().SurveyCount = int32_t(Rec().Surveys.size());
    }

    void Open(const QString& name = QStringLiteral("B1"))
    {
        auto* made = new InclinoForm(name);
        made->setProperty("Tag", QStringLiteral("1"));
        Show(made);
    }

    // The search result is used as an index unchecked, so a survey must exist at the current date.
    InclinoSurvey& Shown() { return Rec().Surveys[size_t(InclinoModule::FindSurveyAtDate(Rec().CurrentDate, 0))]; }
    // The survey's column c (1 depth ... 5 Y180) as far as its rows go.
    std::vector<double> Column(int32_t c)
    {
        const InclinoSurvey& s = Shown();
        const std::vector<double>* cols[] = {&s.Depth, &s.X0, &s.X180, &s.Y0, &s.Y180};
        // The columns are cut at RowCount because the vectors may be longer than the rows in use.
        // The column number must be 1 to 5.
        return std::vector<double>(cols[c - 1]->begin(), cols[c - 1]->begin() + s.RowCount);
    }
};

TEST_F(InclinoFormTest, OpeningShowsTheLatestSurveyWithItsDatesListedAndTheDepthsLocked)
{
    AddSurvey(Day(2020, 5, 12), 3);
    AddSurvey(Day(2021, 3, 5), 3);
    AddSurvey(Day(2021, 4, 1), 3);
    // The oldest date is set on purpose: opening has to replace it with the latest one.
    Rec().CurrentDate = Day(2020, 5, 12);
    Open();
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 4, 1));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("孔内傾斜計 - B1  (2020/05/12～2021/04/01)"));
    EXPECT_EQ(form->Combo1->count(), 2);
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("2021"));
    // The second list holds only the dates of the chosen year, here 5 March and 1 April 2021.
    EXPECT_EQ(form->Combo2->count(), 2);
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("04/01"));
    EXPECT_FALSE(form->Combo3->isEnabled()) << "daily readings have no time";
    EXPECT_EQ(form->Combo3->currentText(), QStringLiteral("00:00"));
    // Command2 steps to the earlier survey and Command1 to the later one, so at the latest date
    // only Command2 is available.
    EXPECT_TRUE(form->Command2->isEnabled());
    EXPECT_FALSE(form->Command1->isEnabled());
    EXPECT_TRUE(form->Check1->isChecked());
    EXPECT_FALSE(form->ComDepth->isEnabled());
    // Depths show two decimals, readings the four from the header. The missing Y180 is an empty
    // cell, not a zero.
    EXPECT_EQ(CellText(Grid(), 2, 1), QStringLiteral("1.00"));
    EXPECT_EQ(CellText(Grid(), 2, 2), QStringLiteral("2.0000"));
    EXPECT_EQ(CellText(Grid(), 2, 5), QString());
    EXPECT_EQ(form->Text3->text(), QStringLiteral("1.2500"));
    EXPECT_FALSE(Rec().Changed);
    SaveShot(*form, QStringLiteral("InclinoForm"));

    // The year list walks to the first month-day of the year, "<" and ">" step.
    ChooseEntry(form->Combo1, 0);
    // 12 May 2020 is both the first date of its year and the first of all, which disables
    // Command2.
    EXPECT_EQ(Rec().CurrentDate, Day(2020, 5, 12));
    EXPECT_FALSE(form->Command2->isEnabled());
    Press(*form, QStringLiteral("Command1"));
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 3, 5));
    EXPECT_EQ(form->Combo2->currentText(), QStringLiteral("03/05"));
    EXPECT_FALSE(Rec().Unsaved) << "browsing changes nothing";

    // Depths are locked; another site's instrument is read-only throughout.
    GridTyping::TypeEnter(Grid(), 1, 1, QStringLiteral("9"));
    EXPECT_EQ(Shown().Depth[0], 0.5);
}

TEST_F(InclinoFormTest, WithoutSurveysOnlyAddingAndTheCommandsOutsideASurveyAreOffered)
{
    Open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("孔内傾斜計 - B1"));
    // These controls need a survey to act on, so they are off. Adding a survey and the option for
    // carried readings belong to the gauge and stay available.
    for (QWidget* w : std::initializer_list<QWidget*>{form->Combo1, form->Combo2, form->Combo3, form->InclinoSpread,
                                                      form->ComTaoreNejireHosei, form->ComDel, form->ComDate,
                                                      form->Check1, form->ComInsertCell})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form->ComAdd->isEnabled());
    EXPECT_TRUE(form->CheckUseFollow->isEnabled());
    Press(*form, QStringLiteral("Command3"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("観測日のデータがありません。")});
    SaveShot(*form, QStringLiteral("InclinoFormEmpty"));

    // The first survey added copies nothing; the next copies from the one before it.
    DateDialogValue = NoDate;
    // The handler is registered before the button is pressed, because the press does not return
    // until the modal calendar has closed.
    OnNextModal<DateForm>([](DateForm& calendar) {
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("孔内傾斜計の観測日追加"));
        calendar.SysDate = Day(2021, 3, 5);
        Press(calendar, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComAdd"));
    ASSERT_EQ(Rec().SurveyCount, 1);
    // With no neighbour to copy depths from, the first survey starts with no rows, yet the grid is
    // enabled for typing.
    EXPECT_EQ(Rec().Surveys[0].RowCount, 0);
    EXPECT_TRUE(Rec().Unsaved);
    EXPECT_TRUE(form->InclinoSpread->isEnabled());
}

TEST_F(InclinoFormTest, AddingCopiesTheNeighbourAndADateInUseIsRefused)
{
    AddSurvey(Day(2021, 3, 5), 3);
    Rec().Surveys[0].Note = QStringLiteral("note");
    Open();
    auto add = [this](double date) { PickDate("ComAdd", date); };
    add(Day(2021, 1, 1)); // before all others: from the survey that is now second
    ASSERT_EQ(Rec().SurveyCount, 2);
    // Coefficient, remark and depths are taken over, while readings and the note start empty. The
    // reference names slot 0, not this survey: after the date change below, slot 0 holds the
    // survey of 5 March.
    const InclinoSurvey& added = Rec().Surveys[0];
    EXPECT_EQ(added.Coefficient, 1.25);
    EXPECT_EQ(added.Remark1, QStringLiteral("社"));
    EXPECT_EQ(added.Depth, Rec().Surveys[1].Depth);
    EXPECT_EQ(added.X0[0], MissingValue);
    EXPECT_TRUE(added.Note.isEmpty());
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 1, 1));
    EXPECT_EQ(CellText(Grid(), 3, 1), QStringLiteral("1.50"));

    messages.clear();
    add(Day(2021, 3, 5));
    EXPECT_EQ(messages, QStringList{QStringLiteral("その観測日はすでに登録されています。")});
    EXPECT_EQ(Rec().SurveyCount, 2);

    // Changing to the survey's own date is refused as well; to a free one it moves.
    messages.clear();
    // The current survey of 1 January moves to 1 May. The list is kept in date order, so it passes
    // the one of 5 March and goes from slot 0 to slot 1, and the current date follows it.
    OnNextModal<DateForm>([](DateForm& calendar) {
        EXPECT_EQ(calendar.windowTitle(), QStringLiteral("孔内傾斜計の観測日変更"));
        calendar.SysDate = Day(2021, 5, 1);
        Press(calendar, QStringLiteral("ComOK"));
    });
    Press(*form, QStringLiteral("ComDate"));
    EXPECT_EQ(Rec().Surveys[1].SurveyDate, Day(2021, 5, 1));
    EXPECT_EQ(Rec().Surveys[0].SurveyDate, Day(2021, 3, 5));
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 5, 1));
}

TEST_F(InclinoFormTest, TypedCellsAreCheckedStoredAndShownAsStored)
{
    AddSurvey(Day(2021, 3, 5), 0);
    Open();
    ASSERT_TRUE(form->Check1->isChecked()) << "any survey locks the depths at opening";
    ClickBox(form->Check1);
    ASSERT_FALSE(form->Check1->isChecked());
    ASSERT_TRUE(form->ComDepth->isEnabled());
    struct Case {
        int32_t col;
        QString typed;
        QString message; // empty: accepted
        QString shown;
    } cases[] = {
        {1, QStringLiteral("12.345"), Precision + QStringLiteral("\r入力範囲(-9.99～50.00)"), QString()},
        {1, QStringLiteral("60"), OutOfRange + QStringLiteral("\r入力範囲(-9.99～50.00)"), QString()},
        {1, QStringLiteral("12.3400"), QString(), QStringLiteral("12.34")},
        {2, QStringLiteral("1.5"), QString(), QStringLiteral("1.5000")},
        {3, QStringLiteral("1.23456"), Precision + QStringLiteral("\r入力範囲(-99999.999～99999.999)"), QString()},
    };
    for (const Case& c : cases) {
        messages.clear();
        GridTyping::TypeEnter(Grid(), 5, c.col, c.typed);
        // An accepted entry raises no message, and value(0) of an empty list is an empty string,
        // which matches the empty text in the table.
        EXPECT_EQ(messages.value(0), c.message) << c.typed.toStdString();
        EXPECT_EQ(CellText(Grid(), 5, c.col), c.shown) << c.typed.toStdString();
    }
    // The survey began with no rows. Rows 1 to 4 are created along the way with missing values.
    ASSERT_EQ(Shown().RowCount, 5) << "a value in row 5 grows the survey to 5 rows";
    EXPECT_EQ(Shown().Depth[4], 12.34);
    EXPECT_EQ(Shown().X0[4], 1.5);
    EXPECT_EQ(Shown().Depth[0], MissingValue);
    EXPECT_TRUE(Rec().Unsaved);

    // Emptying the last row's values drops it and the empty rows above it.
    for (int32_t c : {1, 2}) {
        GridTyping::Activate(Grid(), 5, c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    EXPECT_EQ(Shown().RowCount, 0);

    // Without a drilled depth every typed depth is refused.
    Rec().Header.DrillDepth = MissingValue;
    // The lower limit remains in the message while the upper one is blank.
    form->SetInclinoSpread();
    messages.clear();
    GridTyping::TypeEnter(Grid(), 1, 1, QStringLiteral("1"));
    EXPECT_EQ(messages.value(0), OutOfRange + QStringLiteral("\r入力範囲(-9.99～)"));
}

TEST_F(InclinoFormTest, EnterMovesByTheChosenDirection)
{
    AddSurvey(Day(2021, 3, 5), 5);
    // Row 4 is left without a depth so that moving into it can be told apart from moving into a
    // row that has one.
    Rec().Surveys[0].Depth[3] = MissingValue;
    Open();
    // The depths have to be unlocked, because one case types into column 1.
    ClickBox(form->Check1);
    ASSERT_FALSE(form->Check1->isChecked());
    struct Case {
        int16_t direction;
        int32_t row, col;
        int32_t toRow, toCol;
    } cases[] = {
        {0, 3, 2, 4, 2}, {1, 3, 2, 3, 3}, {1, 3, 3, 4, 2}, {1, 3, 1, 4, 1}, {1, 2, 5, 3, 4},
        {2, 2, 3, 2, 4}, {2, 2, 5, 3, 2}, {2, 3, 5, 4, 1},
    };
    // All cases share one survey, and each types a 1 into the cell it leaves. None of them fills
    // the missing depth of row 4 that the last case needs.
    for (const Case& c : cases) {
        ProgramSettings.EnterDirection[1] = c.direction;
        GridTyping::TypeEnter(Grid(), c.row, c.col, QStringLiteral("1"));
        EXPECT_EQ(Grid().ActiveRow(), c.toRow) << c.direction << " " << c.row << "," << c.col;
        EXPECT_EQ(Grid().ActiveCol(), c.toCol) << c.direction << " " << c.row << "," << c.col;
    }
}

TEST_F(InclinoFormTest, InsertingAndDeletingCellsShiftTheChosenColumns)
{
    AddSurvey(Day(2021, 3, 5), 10);
    Open();
    const std::vector<double> depths = Column(1);
    const std::vector<double> y0 = Column(4);
    // Two cells in X0 to X180 at rows 4 and 5: those columns move down two rows.
    Select(4, 2, 5, 3);
    Press(*form, QStringLiteral("ComInsertCell"));
    // X0 and X180 now reach row 12, so the survey grows from 10 to 12 rows although the other
    // columns did not move. The old row 4 value 4 sits at index 5.
    EXPECT_EQ(Shown().RowCount, 12);
    EXPECT_EQ(Shown().X0[3], MissingValue);
    EXPECT_EQ(Shown().X0[4], MissingValue);
    EXPECT_EQ(Shown().X0[5], 4);
    EXPECT_EQ(Shown().X180[11], -10);
    const std::vector<double> y0After = Column(4);
    EXPECT_EQ(std::vector<double>(y0After.begin(), y0After.begin() + 10), y0);
    EXPECT_EQ(CellText(Grid(), 12, 2), QStringLiteral("10.0000"));
    EXPECT_EQ(CellText(Grid(), 4, 2), QString());

    // Deleting them again with the depths locked: only the readings move up.
    messages.clear();
    // A column of -1 selects whole rows.
    Select(4, -1, 5, -1);
    Press(*form, QStringLiteral("ComDeleteCell"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("選択範囲内の値を削除し、上にシフトします。")});
    // The depths compare equal only if the row count is back at 10 too: rows 11 and 12 became
    // empty through the shift and were dropped.
    EXPECT_EQ(Column(1), depths);
    EXPECT_EQ(Shown().X0[3], 4);
    // Y0 had not been shifted by the insertion, so the deletion takes two of its values and 50
    // from row 6 arrives in row 4.
    EXPECT_EQ(Shown().Y0[3], 50);

    // Without the lock, whole rows 4 and 5 go and 8 rows stay.
    ClickBox(form->Check1);
    ASSERT_FALSE(form->Check1->isChecked());
    Select(4, -1, 5, -1);
    Press(*form, QStringLiteral("ComDeleteCell"));
    EXPECT_EQ(Shown().RowCount, 8);
    // The depth of the former row 6, 0.5 * 6 = 3.0, has moved up to row 4.
    EXPECT_EQ(Shown().Depth[3], 3.0);

    // The last row selected: only cleared. Cancel changes nothing.
    Select(8, 2, 8, 2);
    Press(*form, QStringLiteral("ComDeleteCell"));
    EXPECT_EQ(Shown().X0[7], MissingValue);
    // Row 8 still has its depth, so clearing one reading does not shorten the survey.
    EXPECT_EQ(Shown().RowCount, 8);
    answer = QMessageBox::Cancel;
    Select(1, 2, 2, 2);
    Press(*form, QStringLiteral("ComDeleteCell"));
    EXPECT_EQ(Shown().X0[0], 1);

    // An insert that would pass row 1000 does nothing.
    answer = QMessageBox::Ok;
    // 995 new cells would push the eight rows to row 1003.
    Select(1, 2, 995, 2);
    Press(*form, QStringLiteral("ComInsertCell"));
    EXPECT_EQ(Shown().RowCount, 8);
}

TEST_F(InclinoFormTest, PastedValuesAreCheckedAndWhatDoesNotFitIsRefused)
{
    AddSurvey(Day(2021, 3, 5), 3);
    Open();
    ASSERT_TRUE(form->Check1->isChecked());
    // Locked depths keep their stored values; new rows take their pasted depths;
    // letters and a depth of 300 (over 250) keep what was there, surplus decimals go.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("9.99\t7.5\r\n8.88\tabc\n300\t1.23456\t2\r\n4.25\t5\r\n"));
    Select(2, 1, 2, 1);
    Press(*form, QStringLiteral("ComInsertCell")); // nothing: the depth column alone is locked
    EXPECT_EQ(Shown().RowCount, 3);
    GridTyping::Activate(Grid(), 2, 1);
    // The paste starts at row 2, column 1, so its four lines land on rows 2 to 5. The first two
    // meet existing rows with locked depths, the last two make new rows. The line break at the end
    // adds no further row.
    Select(2, 1, 2, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(messages.value(0), QStringLiteral("貼り付け値が無効な場合は前の入力値に自動的に戻ります"));
    // 9.99 and 8.88 are ignored because of the lock. The 300 is refused, which leaves the new row
    // 4 without a depth, and 4.25 is taken into row 5.
    EXPECT_EQ(Column(1), (std::vector<double>{0.5, 1.0, 1.5, MissingValue, 4.25}));
    EXPECT_EQ(Shown().X0[1], 7.5);
    EXPECT_EQ(Shown().X0[2], 3) << "letters keep the value";
    // 1.23456 is cut to four decimals; rounding would give 1.2346.
    EXPECT_EQ(Shown().X0[3], 1.2345);
    EXPECT_EQ(Shown().X180[3], 2);
    EXPECT_EQ(Shown().X0[4], 5);
    EXPECT_EQ(CellText(Grid(), 3, 1), QStringLiteral("1.50"));

    // One value fills the selected block.
    QGuiApplication::clipboard()->setText(QStringLiteral("0.5"));
    Select(1, 4, 2, 5);
    form->SpreadPasteInclino();
    EXPECT_EQ(Shown().Y0[0], 0.5);
    EXPECT_EQ(Shown().Y180[1], 0.5);

    // Rows past row 1000 or columns past Y180 are refused whole, with a message.
    const std::vector<double> before = Column(2);
    for (const QString& text : {QStringLiteral("1\n2\n3"), QStringLiteral("1\t2\t3\t4\t5")}) {
        messages.clear();
        QGuiApplication::clipboard()->setText(text);
        // Three lines from row 999 would need row 1001, and five values from column 2 would need
        // column 6. The first lines and values would fit, but they are not stored either.
        Select(text.contains(u'\n') ? 999 : 1, 2, text.contains(u'\n') ? 999 : 1, 2);
        form->SpreadPasteInclino();
        EXPECT_EQ(messages, QStringList{QStringLiteral("貼り付ける値が入力欄の範囲(1000行、5列)に収まりません。")});
        EXPECT_EQ(Column(2), before);
    }
    EXPECT_EQ(Shown().RowCount, 5);
}

TEST_F(InclinoFormTest, ReferencedDataAreReadOnly)
{
    // The leading "<" in the name marks the instrument as referenced. It is set before the form
    // opens, and the form is opened under the same name.
    InclinoModule::InclinoRecords[0].Header.Name = QStringLiteral("<B1");
    AddSurvey(Day(2021, 3, 5), 3);
    Open(QStringLiteral("<B1"));
    for (QWidget* w : std::initializer_list<QWidget*>{form->ComAdd, form->ComDel, form->ComDate, form->ComDepth,
                                                      form->ComInput, form->ComInsertCell, form->ComDeleteCell,
                                                      form->ComDeleteRange, form->ComTaoreNejireHosei, form->Check1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(form->ComCoef->isEnabled());
    EXPECT_TRUE(form->ComLoad->isEnabled());
    EXPECT_TRUE(form->Text2->isReadOnly());
    // Disabled buttons do not cover the keyboard, so Delete and Ctrl+V are tried in the grid as
    // well.
    GridTyping::Activate(Grid(), 1, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Shown().X0[0], 1);
    EXPECT_FALSE(Rec().Unsaved);
}

TEST_F(InclinoFormTest, NotesAreCountedInBytesOfTheJapaneseCodePage)
{
    AddSurvey(Day(2021, 3, 5), 1);
    Open();
    struct Case {
        QString typed;
        // The limit is 30 bytes: 30 Latin letters, or 15 kana of two bytes each. Sixteen kana make
        // 32 bytes and are refused.
        bool accepted;
    } cases[] = {{QString(30, QLatin1Char('a')), true}, {QString(15, QChar(0x3042)), true},
                 {QString(16, QChar(0x3042)), false}};
    for (const Case& c : cases) {
        messages.clear();
        TypeInto(form->Text2, c.typed);
        // Moving the focus to another field is what checks and stores the note.
        ClickInto(form->Text3);
        // The refused case comes last and expects the 15 kana of the case before it, so the order
        // of the table matters.
        EXPECT_EQ(Shown().Note, c.accepted ? c.typed : QString(15, QChar(0x3042)));
        EXPECT_EQ(messages.value(0), c.accepted ? QString() : OutOfRange + QStringLiteral("\r入力範囲(半角30文字)"));
    }
}

TEST_F(InclinoFormTest, TheWaterLevelIsShownWithItsOffsetAndAddedOnlyWhenTyped)
{
    AddSurvey(Day(2021, 3, 5), 2);
    AddSurvey(Day(2021, 3, 6), 2);
    // The pairing needs this switch and a water gauge of the same name, here B1.
    Rec().Header.WaterObserve = -1;
    const int32_t w = WaterModule::NewWaterGauge(QStringLiteral("B1"));
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(w)];
    gauge.Loaded = true;
    gauge.PipeType = 1;
    gauge.Header.PipeHeight = 0.5;
    gauge.Header.DecimalDigits = 3;
    gauge.Points.push_back(ObservationPoint{Day(2021, 3, 5), 1.25, {}});
    gauge.PointCount = 1;
    Open();
    EXPECT_TRUE(form->Text1->isVisible());
    EXPECT_EQ(form->Text1->text(), QString()) << "no reading on the latest date";
    Press(*form, QStringLiteral("Command2"));
    // The pipe height is added for display: 1.25 + 0.5 = 1.75, with the three decimals of the
    // water gauge. Typing goes the other way, so 3.00 is stored as 2.5.
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1.750"));
    Press(*form, QStringLiteral("Command1"));
    EXPECT_EQ(gauge.PointCount, 1) << "browsing adds no reading";
    EXPECT_FALSE(gauge.Unsaved);

    // Leaving it as shown stores nothing; 3.00 is stored as 2.50 and shown as typed.
    TypeInto(form->Text1, QString());
    ClickInto(form->Text3);
    // Leaving the field empty on a date without a reading must not create one.
    EXPECT_EQ(gauge.PointCount, 1);
    TypeInto(form->Text1, QStringLiteral("3.00"));
    ClickInto(form->Text3);
    ASSERT_EQ(gauge.PointCount, 2);
    EXPECT_EQ(gauge.Points[1].date, Day(2021, 3, 6));
    EXPECT_EQ(gauge.Points[1].value, 2.5);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("3.000"));
    EXPECT_TRUE(gauge.Unsaved);
    messages.clear();
    TypeInto(form->Text1, QStringLiteral("1000"));
    ClickInto(form->Text3);
    EXPECT_EQ(messages.value(0), OutOfRange + QStringLiteral("\r入力範囲(-99.999～999.999)"));
    // The refused 1000 leaves the stored level as it was.
    EXPECT_EQ(gauge.Points[1].value, 2.5);

    // With the paired gauge gone the rows are still shown.
    WaterModule::WaterRecords.clear();
    form->SetDate();
    EXPECT_EQ(CellText(Grid(), 2, 1), QStringLiteral("1.00"));
}

TEST_F(InclinoFormTest, DeletingByRangeAndClosingAfterAChangeRedrawsOnce)
{
    AddSurvey(Day(2021, 3, 5), 2);
    AddSurvey(Day(2021, 3, 6), 2);
    int redraws = 0;
    // The hook is replaced by a counter, so the test can tell how often the form asks for the
    // sheets to be redrawn.
    EntryFormHooks::RedrawSheets = [&redraws] { ++redraws; };
    Open();
    ClickBox(form->CheckUseFollow);
    EXPECT_EQ(Rec().UsePreviousReading, -1);
    EXPECT_TRUE(Rec().Changed);
    messages.clear();
    Press(*form, QStringLiteral("ComDel"));
    EXPECT_EQ(messages.value(0), QStringLiteral("この観測日には、データが存在しています。削除してもよろしいですか？"));
    EXPECT_EQ(Rec().SurveyCount, 1);
    EXPECT_EQ(Rec().CurrentDate, Day(2021, 3, 5));
    // Taken after both changes and before closing, so the check below isolates what closing itself
    // adds.
    const int32_t revision = Rec().Revision;
    // The close box too: a figure drawn before the change must not be replayed.
    form->close();
    QApplication::processEvents();
    // The option and the deletion are two changes, yet closing raises the revision by one and
    // redraws a single time.
    EXPECT_EQ(Rec().Revision, revision + 1);
    EXPECT_EQ(redraws, 1);
}

} // namespace

namespace {

// The surveys of a date range go; the paired water level moves with a changed date.
TEST_F(InclinoFormTest, DeletingARangeOfDatesAndChangingADateKeepTheLevelsInStep)
{
    for (int day = 1; day <= 4; ++day)
        AddSurvey(Day(2024, 5, day), 1);
    Rec().Header.WaterObserve = -1;
    const int32_t w = WaterModule::NewWaterGauge(QStringLiteral("B1"));
    WaterGaugeRecord& gauge = WaterModule::WaterRecords[size_t(w)];
    gauge.Loaded = true;
    // Each level equals its day of the month, so a level can be recognised after it has moved to
    // another date.
    for (int day = 1; day <= 4; ++day)
        gauge.Points.push_back(ObservationPoint{Day(2024, 5, day), double(day), {}});
    gauge.PointCount = 4;
    Open();

    // The latest survey moves to 20 May, its level with it and in date order.
    PickDate("ComDate", Day(2024, 5, 20));
    // The survey keeps slot 3, since 20 May is still later than the others. The level of 4 May
    // must carry its value 4 to the new date.
    EXPECT_EQ(Rec().Surveys[3].SurveyDate, Day(2024, 5, 20));
    EXPECT_EQ(gauge.Points[3].date, Day(2024, 5, 20));
    EXPECT_EQ(gauge.Points[3].value, 4);

    answer = QMessageBox::Yes;
    // Both end dates belong to the range: 2 and 3 May go, 1 and 20 May remain.
    DeleteRange(QStringLiteral("2024/05/02"), QStringLiteral("2024/05/03"));
    ASSERT_EQ(Rec().SurveyCount, 2);
    EXPECT_EQ(Rec().Surveys[0].SurveyDate, Day(2024, 5, 1));
    EXPECT_EQ(Rec().Surveys[1].SurveyDate, Day(2024, 5, 20));
    // The survey on display was outside the range, so it stays current, while the title takes its
    // dates from the surveys that are left.
    EXPECT_EQ(Rec().CurrentDate, Day(2024, 5, 20));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("孔内傾斜計 - B1  (2024/05/01～2024/05/20)"));
}

} // namespace
