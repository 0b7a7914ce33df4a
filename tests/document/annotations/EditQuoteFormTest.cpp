/*
 * Drives EditQuoteForm through its grid, its buttons and its format dialog, and checks what each
 * action does to the leaders on a sheet. Every test starts from the three leaders that SetUp adds,
 * which rows 1 to 3 of the grid show in list order. Steps that need the open form go in the
 * callback given to Run, and Run returns the form's result code, so checks placed after it see
 * what remains once the form has closed. The form edits the sheet's own leaders and paints the
 * current one in HighlightColour, so colours read inside the callback differ from those read
 * afterwards. Tests that compare whole leaders take their QuoteState snapshots before Run.
 */
#include "FigureListFormFixture.h"

#include "common/OleDate.h"
#include "document/annotations/CFigQuote.h"
#include "document/annotations/EditQuoteForm.h"
#include "document/elements/EditTextForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <cmath>

namespace {

// Grid columns, counted from 1 in display order. P1X to P1Y are 1 to 7, with the date parts
// between the two coordinates, P2X and P2Y are 8 and 9, and the texts are 10 and 11. The header
// checks rely on this order.
enum Column : int32_t { P1X = 1, Year, Month, Day_, Hour, Minute, P1Y, P2X, P2Y, Str, Str2 };

// What a test compares of a leader: everything the editor may change.
struct QuoteState {
    QString str, str2;
    CFontParam font;
    int16_t color, lineThick;
    double p1x, p1y, p2x, p2y, date;
    bool bound;
    // Compares the doubles exactly, so a leader counts as restored only if its coordinates and
    // date come back without any rounding.
    bool operator==(const QuoteState&) const = default;
};

// Copies the values out, so a snapshot outlives the leader it came from. The braces fill
// QuoteState by position: a field moved there must move here too, since swapped doubles would
// still compile.
QuoteState StateOf(const CFigure* figure)
{
    const auto* q = dynamic_cast<const CFigQuote*>(figure);
    EXPECT_NE(q, nullptr);
    return {q->str(), q->str2,  q->Font(), q->Color(), q->LineThick, q->mP1X,
            q->mP1Y,  q->mP2X, q->mP2Y,   q->mdate,   q->specifyDate};
}

// 2024-01-05 09:30, the date of leader 3. Its cells therefore read 2024, 01, 05, 09 and 30.
const double RainDate = *OleDate::FromParts(2024, 1, 5, 9, 30);

class EditQuoteFormTest : public FigureListFormFixture<EditQuoteForm> {
protected:
    void SetUp() override
    {
        // Must come first, because AddLeader works on the inherited sheet.
        FigureListFormFixture::SetUp();
        // The colours 2, 4 and 5 differ from one another, so a list of colours shows which leader
        // is highlighted and whether each got its own colour back. Leaders 1 and 2 are free,
        // leader 3 is bound to a date.
        AddLeader(QStringLiteral("豪雨"), {40, 30}, {60, 50}, 2)->str2 = QStringLiteral("7月8日");
        AddLeader(QStringLiteral("崩落"), {-12.5, 10}, {-30, 25.25}, 4);
        AddLeader(QStringLiteral("地すべり"), {0, 70}, {150, 90}, 5, RainDate);
    }
    void TearDown() override
    {
        // The hook is static and outlives a test. One test installs a lambda that refers to a
        // local vector, so leaving it set would let a later test call into a dead variable.
        EditTextForm::CheckEntryDate = nullptr;
        FigureListFormFixture::TearDown();
    }
    ColFigure& List() const override { return sheet->LstQuote; }

    // A free leader, or one bound to `date`.
    CFigQuote* AddLeader(const QString& str, Vector p1, Vector p2, int16_t colour, double date = NoDate)
    {
        CFontParam font;
        font.Color = colour;
        // The date alone decides the binding: NoDate gives a free leader, anything else a bound
        // one.
        auto quote = CFigQuote::CreateBy2Point(font, str, QString(), p1, p2, 1, date != NoDate, date);
        // The list takes over the leader. The returned pointer is only a view of it, good until
        // the leader is removed.
        return static_cast<CFigQuote*>(sheet->LstQuote.Add(std::move(quote)));
    }
    // Counts from 1, like the grid rows, so Quote(i) is the leader shown in row i. After a
    // deletion the same number means a different leader.
    CFigQuote* Quote(int32_t i) const { return dynamic_cast<CFigQuote*>(sheet->LstQuote.Item(i)); }
    // Keeps the list order, so comparing two results checks the sequence and the number of leaders
    // as well as their contents.
    std::vector<QuoteState> States() const
    {
        std::vector<QuoteState> states;
        for (int32_t i = 1; i <= sheet->LstQuote.count(); ++i)
            states.push_back(StateOf(sheet->LstQuote.Item(i)));
        return states;
    }
    QStringList DateCells(int32_t row) const
    {
        return {Cell(Year, row), Cell(Month, row), Cell(Day_, row), Cell(Hour, row), Cell(Minute, row)};
    }
    // Answers the format dialog: the date box clicked when `toggleDate`, the
    // colour and thickness entries chosen when not -1, then OK.
    static void AnswerFormat(bool toggleDate, int colour = -1, int thick = -1)
    {
        // Call this before the click that opens the dialog, since it only registers the answer.
        // The arguments are captured by value because the handler runs after this function has
        // returned.
        OnNextModal<QDialog>([=](QDialog& style) {
            EXPECT_EQ(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck"))->text(),
                      QStringLiteral("指点位置を日時で指定"));
            // A click flips the box, so the same call binds a free leader and frees a bound one.
            if (toggleDate)
                QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            if (colour >= 0)
                Child<QComboBox>(style, QStringLiteral("ComboColor"))->setCurrentIndex(colour);
            if (thick >= 0)
                Child<QComboBox>(style, QStringLiteral("ThickCombo"))->setCurrentIndex(thick);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
    }
};

TEST_F(EditQuoteFormTest, ShowsOneRowPerLeaderUnderTwoHeaderRowsAndOkKeepsTheEdits)
{
    const int16_t result = Run([this] {
        ExpectGridOf(QStringLiteral("グラフ内引出線一覧"), 3, 11);
        SpreadGrid* grid = Grid();
        ASSERT_EQ(grid->MaxRows(), 3);
        // Header row 1: the pointed point over seven columns, the text point
        // over two, each text over both rows; row 2 names the single columns.
        EXPECT_EQ(grid->ColHeaderRows(), 2);
        int32_t first = 0;
        // Any column inside a span may be asked about: Minute is column 6, yet the answer is a
        // span of 7 starting at column 1, returned through first.
        EXPECT_EQ(grid->ColHeaderSpan(Minute, 0, &first), 7);
        EXPECT_EQ(first, P1X);
        EXPECT_EQ(grid->ColHeaderText(P1X, 0), QStringLiteral("指点"));
        EXPECT_EQ(grid->ColHeaderSpan(P2Y, 0, &first), 2);
        EXPECT_EQ(grid->ColHeaderText(first, 0), QStringLiteral("見出し点"));
        EXPECT_EQ(grid->ColHeaderText(Str, 0), QStringLiteral("文字列1"));
        EXPECT_EQ(grid->ColHeaderSpan(Str2, 1, &first), 1);
        EXPECT_EQ(first, Str2) << "the second text's heading covers both rows";
        QStringList second;
        for (int32_t col = P1X; col <= P2Y; ++col)
            second << grid->ColHeaderText(col, 1);
        EXPECT_EQ(second, (QStringList{"X", "年", "月", "日", "時", "分", "Y", "X", "Y"}));

        // A free leader: its x and blank locked date cells; a date-bound one the reverse.
        EXPECT_EQ(Cell(P1X, 1).trimmed(), QStringLiteral("40.00"));
        // Drops every space, not just the outer ones, so padding between the sign and the digits
        // would not matter.
        EXPECT_EQ(Cell(P1X, 2).remove(QLatin1Char(' ')), QStringLiteral("-12.50"));
        EXPECT_EQ(Cell(P2Y, 2).trimmed(), QStringLiteral("25.25"));
        EXPECT_EQ(Cell(Str, 1), QStringLiteral("豪雨"));
        EXPECT_EQ(Cell(Str2, 1), QStringLiteral("7月8日"));
        EXPECT_EQ(DateCells(1), (QStringList{"", "", "", "", ""}));
        EXPECT_FALSE(Locked(P1X, 1));
        EXPECT_TRUE(Locked(Year, 1));
        EXPECT_TRUE(Locked(Minute, 1));
        // For a bound leader the date decides x, so the x cell is blank and locked while the date
        // cells are open.
        EXPECT_EQ(Cell(P1X, 3), QString());
        EXPECT_TRUE(Locked(P1X, 3));
        EXPECT_FALSE(Locked(Year, 3));
        EXPECT_FALSE(Locked(Minute, 3));
        EXPECT_EQ(DateCells(3), (QStringList{"2024", "01", "05", "09", "30"}));
        EXPECT_FALSE(Locked(P2X, 3));

        // The first row is highlighted on opening, which hides colour 2 of leader 1 for now.
        EXPECT_EQ(Colours(), (std::vector<int16_t>{HighlightColour, 4, 5}));
        EXPECT_EQ(Quote(1)->Font().Color, HighlightColour) << "text and lines show the highlight";
        EXPECT_FALSE(Child<QCheckBox>(*form, QStringLiteral("FixedScreenCheckbox"))->isChecked());
        SaveShot(*form, QStringLiteral("EditQuoteForm"));

        TypeCell(Str, 2, QStringLiteral("集水井"));
        // Typing in row 2 moves the highlight there, and leader 1 gets its colour 2 back.
        EXPECT_EQ(Colours(), (std::vector<int16_t>{2, HighlightColour, 5}));
        EXPECT_EQ(Quote(2)->str(), QStringLiteral("集水井")) << "the sheet's own leader changes at once";
        EXPECT_EQ(Quote(2)->mP1X, -12.5) << "the row is read back as it is shown";
        TypeCell(P2X, 1, QStringLiteral("75.5"));
        TypeCell(Str2, 3, QStringLiteral("9時"));
        TypeCell(Day_, 3, QStringLiteral("7"));
        EXPECT_EQ(Quote(1)->mP2X, 75.5);
        EXPECT_EQ(Quote(3)->str2, QStringLiteral("9時"));
        // Only the day was typed. The other parts come from the row's cells, so the 5th becomes
        // the 7th and 9:30 stays.
        EXPECT_EQ(Quote(3)->mdate, *OleDate::FromParts(2024, 1, 7, 9, 30));
        // The leaders have already changed, but the site hears of it only on closing, and then
        // once for all four edits.
        EXPECT_EQ(siteChanged, 0);
        Click("OkButton");
    });
    EXPECT_EQ(result, EditQuoteForm::Ok);
    EXPECT_EQ(Colours(), (std::vector<int16_t>{2, 4, 5}));
    EXPECT_EQ(Quote(3)->Font().Color, 5);
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
    EXPECT_TRUE(window->calls.contains(QStringLiteral("Refresh")));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditQuoteFormTest, CancelPutsBackEveryLeaderInItsOrderAfterEditsDeletionsAndFormats)
{
    // Taken before the form opens, because the highlight replaces a leader's colour from then on.
    const std::vector<QuoteState> before = States();
    const int16_t result = Run([this] {
        TypeCell(Str, 1, QStringLiteral("変更"));
        TypeCell(P1Y, 3, QStringLiteral("12"));
        // Deletes the middle leader, so putting it back at the end of the list would fail the
        // comparison.
        ClickCell(Str, 2);
        Click("DeleteRowButton");
        ASSERT_EQ(sheet->LstQuote.count(), 2);
        ClickCell(Str, 1);
        AnswerFormat(true, 11, 2);
        Click("FormatSettingButton");
        // Shows that the format really took effect, so that Cancel has something to undo.
        EXPECT_TRUE(Quote(1)->specifyDate);
        Click("CancelButton");
    });
    EXPECT_EQ(result, EditQuoteForm::Cancelled);
    EXPECT_EQ(States(), before);
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 0);
}

TEST_F(EditQuoteFormTest, TheCloseBoxAfterEditsAnswersZeroAndKeepsThem)
{
    const int16_t result = Run([this] {
        TypeCell(Str, 1, QStringLiteral("残す"));
        TypeCell(P2Y, 2, QStringLiteral("-5"));
        form->close();
    });
    EXPECT_EQ(result, EditQuoteForm::Closed);
    EXPECT_EQ(Quote(1)->str(), QStringLiteral("残す"));
    EXPECT_EQ(Quote(2)->mP2Y, -5);
    // Closing this way also takes the highlight off, just as OK does.
    EXPECT_EQ(Colours(), (std::vector<int16_t>{2, 4, 5}));
    // What the user kept by the close box is saved with the sheet.
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
}

TEST_F(EditQuoteFormTest, ARefusedDateIsAnnouncedAndTheLeaderKeepsItsDate)
{
    std::vector<int16_t> parts;
    // Stands in for the date check: it records which part was judged and refuses months above 12.
    EditTextForm::CheckEntryDate = [&parts](double previous, int16_t part, const QString&, const QString& month,
                                            const QString&, const QString&, const QString&, const QString&) {
        EXPECT_EQ(previous, RainDate);
        parts.push_back(part);
        return month.trimmed().toInt() <= 12;
    };
    Run([this] {
        TypeCell(Month, 3, QStringLiteral("13"));
        EXPECT_EQ(DateCells(3), (QStringList{"2024", "01", "05", "09", "30"})) << "the date shows again";
        // A change beside the date has the five cells judged as a whole.
        TypeCell(Str, 3, QStringLiteral("豪雨"));
        Click("OkButton");
    });
    // 2 is passed for the typed month and 0 when the whole date is judged. Month 13 is refused.
    // The later text edit sends the restored month 01, which passes, so only one message appears.
    EXPECT_EQ(parts, (std::vector<int16_t>{2, 0}));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("その値では日時が正しく認識できません。"));
    EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(Quote(3)->mdate, RainDate);
    EXPECT_EQ(Quote(3)->str(), QStringLiteral("豪雨"));
}

// Leader 1 points from (40, 30) to its text at (60, 50).
TEST_F(EditQuoteFormTest, APointedPointTypedOntoTheTextPointIsRefusedAndTheCellRestored)
{
    struct Case {
        int32_t col;
        const char* typed;
        int32_t setCol; // a cell set beforehand without notice, so that the typed one closes the gap
        const char* setText;
        const char* shownAfter;
    };
    // In the first case P1Y is set to 50 silently, then typing 60 into P1X would put the pointed
    // point at (60, 50), right on the text point. The edit is refused and P1X shows 40.00 again.
    const Case cases[] = {
        {P1X, "60", P1Y, "50", "40.00"},
        {P1Y, "50", P1X, "60", "30.00"},
        {P2X, "40", P2Y, "30", "60.00"},
        {P2Y, "30.00", P2X, "40", "50.00"},
    };
    const QuoteState before = StateOf(Quote(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        // All four cases share one fixture, so earlier messages must go before exactly one is
        // expected.
        messages.boxes.clear();
        Run([&] {
            Grid()->SetText(c.setCol, 1, QString::fromLatin1(c.setText));
            TypeCell(c.col, 1, QString::fromLatin1(c.typed));
            EXPECT_EQ(Cell(c.col, 1).trimmed(), QString::fromLatin1(c.shownAfter));
            Click("OkButton");
        });
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].text, QStringLiteral("始点と終点が同じ位置になる入力はできません。"));
        EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::None);
        // The silently set coordinate must not reach the leader either, which also leaves the next
        // case the same starting point.
        EXPECT_EQ(StateOf(Quote(1)), before);
    }
}

// The grid takes nothing outside a column's range; a text is cut at 60 characters.
TEST_F(EditQuoteFormTest, TheCellsTakeOnlyValuesInTheirRanges)
{
    struct Case {
        int32_t col, row;
        QString typed, shown;
    };
    // Numbers out of range leave the old value in the cell: hour 24 still shows 09. An overlong
    // text is shortened instead, from 61 characters to 60.
    const Case cases[] = {{Hour, 3, "24", "09"},       {Minute, 3, "60", "30"},       {Day_, 3, "0", "05"},
                          {P1X, 1, "10000", "40.00"}, {P2Y, 2, "-10000", "25.25"}, {Str, 1, QString(61, u'雨'), QString(60, u'雨')}};
    Run([&] {
        for (const Case& c : cases) {
            TypeCell(c.col, c.row, c.typed);
            EXPECT_EQ(Cell(c.col, c.row).trimmed(), c.shown) << c.col;
        }
        Click("OkButton");
    });
    EXPECT_EQ(Quote(3)->mdate, RainDate);
    EXPECT_EQ(Quote(1)->str(), QString(60, u'雨'));
}

// An emptied number cell is no number: the leader keeps its value and the cell shows it.
TEST_F(EditQuoteFormTest, AnEmptiedNumberCellKeepsTheLeadersValue)
{
    // Accepts every date, so a value that survives was not saved by a refusal from this hook.
    EditTextForm::CheckEntryDate = [](double, int16_t, const QString&, const QString&, const QString&,
                                      const QString&, const QString&, const QString&) { return true; };
    struct Case {
        int32_t col, row;
        const char* shown;
    };
    const Case cases[] = {{P1X, 1, "40.00"}, {P1Y, 1, "30.00"}, {P2X, 2, "-30.00"}, {P2Y, 2, "25.25"},
                          {Year, 3, "2024"}, {Month, 3, "01"},  {Day_, 3, "05"},    {Hour, 3, "09"},
                          {Minute, 3, "30"}};
    const std::vector<QuoteState> before = States();
    Run([&] {
        for (const Case& c : cases) {
            EmptyCell(c.col, c.row);
            EXPECT_EQ(Cell(c.col, c.row).remove(QLatin1Char(' ')), QString::fromLatin1(c.shown)) << c.col;
        }
        Click("OkButton");
    });
    EXPECT_EQ(States(), before);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditQuoteFormTest, TheFormatDialogBindsALeaderToTheDateUnderItAndFreesItWhereItsDateWas)
{
    const double under = sheet->calcDate(40.0);
    // The date is converted back to an x here, so the test need not assume that the round trip
    // gives exactly 40.
    const double boundX = sheet->GraphInfo().calcSpecifyX(under);
    Run([&] {
        OnNextModal<QDialog>([](QDialog& style) {
            EXPECT_EQ(Child<QComboBox>(style, QStringLiteral("ComboColor"))->currentIndex(), 2)
                << "the leader's own colour, not the highlight";
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            Child<QComboBox>(style, QStringLiteral("ComboColor"))->setCurrentIndex(7);
            Child<QComboBox>(style, QStringLiteral("ThickCombo"))->setCurrentIndex(2);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        Click("FormatSettingButton");
        CFigQuote& q = *Quote(1);
        EXPECT_TRUE(q.specifyDate);
        EXPECT_EQ(q.mdate, under);
        EXPECT_EQ(q.mP1X, boundX);
        // Entry 2 of the thickness list gives a thickness of 5, and entry 1 gives 3, as the test
        // without a time axis shows.
        EXPECT_EQ(q.LineThick, 5);
        EXPECT_EQ(q.Line1().Thick(), 5);
        EXPECT_EQ(q.Color(), HighlightColour) << "the leader stays highlighted";
        EXPECT_EQ(Cell(P1X, 1), QString());
        EXPECT_TRUE(Locked(P1X, 1));
        const DateTimeParts parts = *OleDate::ToParts(under);
        EXPECT_EQ(Cell(Year, 1), QString::number(parts.year));
        EXPECT_EQ(Cell(Day_, 1).toInt(), parts.day);
        EXPECT_FALSE(Locked(Year, 1));

        // The box is now ticked, so the same click frees the leader.
        AnswerFormat(true);
        Click("FormatSettingButton");
        EXPECT_FALSE(q.specifyDate);
        EXPECT_EQ(q.mdate, NoDate);
        EXPECT_EQ(q.mP1X, boundX) << "it stays where its date put it";
        EXPECT_EQ(DateCells(1), (QStringList{"", "", "", "", ""}));
        EXPECT_FALSE(Cell(P1X, 1).isEmpty());
        // The new colour shows once the highlight moves on.
        ClickCell(Str, 2);
        EXPECT_EQ(Colours(), (std::vector<int16_t>{7, HighlightColour, 5}));
        Click("OkButton");
    });
    EXPECT_EQ(Quote(1)->Font().Color, 7);
}

// A sheet without a time axis has no date under any x: a leader switched to
// date binding there stays free at its x and never holds the no-date marker.
TEST_F(EditQuoteFormTest, WithNoDateUnderItsXALeaderStaysFreeWhereItIs)
{
    sheet->GraphInfo().DateStart = NoDate;
    sheet->GraphInfo().DateEnd = NoDate;
    // Confirms the setup: without this the test would exercise an ordinary binding.
    ASSERT_EQ(sheet->calcDate(40.0), NoDate);
    Run([this] {
        AnswerFormat(true, -1, 1);
        Click("FormatSettingButton");
        Click("OkButton");
    });
    const CFigQuote& q = *Quote(1);
    EXPECT_FALSE(q.specifyDate);
    EXPECT_EQ(q.mP1X, 40.0);
    EXPECT_EQ(q.mdate, NoDate);
    EXPECT_EQ(q.LineThick, 3) << "the rest of the format is taken";
    EXPECT_TRUE(std::isfinite(q.mP1X));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("日時の指定方法が違います。"));
}

TEST_F(EditQuoteFormTest, DeletingHighlightsTheLeaderThatTakesTheRowOrTheNewLast)
{
    Run([this] {
        // Deleting the last of three rows leaves no row 3, so the highlight falls back to row 2.
        ClickCell(Str, 3);
        Click("DeleteRowButton");
        ASSERT_EQ(sheet->LstQuote.count(), 2);
        EXPECT_EQ(Colours(), (std::vector<int16_t>{2, HighlightColour})) << "the new last";
        ClickCell(Str, 1);
        Click("DeleteRowButton");
        EXPECT_EQ(Quote(1)->str(), QStringLiteral("崩落"));
        EXPECT_EQ(Colours(), (std::vector<int16_t>{HighlightColour}));
        // No cell is clicked first, so this relies on the previous deletion having left a current
        // row.
        Click("DeleteRowButton");
        EXPECT_EQ(sheet->LstQuote.count(), 0);
        EXPECT_EQ(Grid()->MaxRows(), 0);
        // With no leaders left, both buttons must do nothing. No dialog answer is registered, so
        // the format dialog must not open.
        Click("DeleteRowButton");
        Click("FormatSettingButton");
        Click("OkButton");
    });
    EXPECT_EQ(sheet->LstQuote.count(), 0);
}

TEST_F(EditQuoteFormTest, AnEmptyListOpensEmptyAndTheSketchButtonShowsTheLeaderSketch)
{
    // Removes the first leader each time, since the rest move down to fill position 1.
    while (sheet->LstQuote.count() > 0)
        sheet->LstQuote.Remove(1);
    EXPECT_EQ(Run([this] {
                  EXPECT_EQ(Grid()->MaxRows(), 0);
                  Click("DeleteRowButton");
                  Click("FormatSettingButton");
                  auto* sketch = Child<QPushButton>(*form, QStringLiteral("Command1"));
                  EXPECT_EQ(sketch->text(), QStringLiteral("簡略図を表示"));
                  QString shown;
                  // Registered before the click. Capturing shown by reference works because the
                  // sketch is modal, so the click returns only after the handler has closed it.
                  OnNextModal<QDialog>([&shown](QDialog& picture) {
                      shown = picture.windowTitle();
                      picture.close();
                  });
                  QTest::mouseClick(sketch, Qt::LeftButton);
                  EXPECT_EQ(shown, QStringLiteral("引出線の簡略図"));
                  Click("OkButton");
              }),
              EditQuoteForm::Ok);
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
