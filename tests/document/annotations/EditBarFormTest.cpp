/*
 * Drives the list editor for a sheet's bars through its grid and buttons and checks what reaches
 * the sheet. Edits go straight into the sheet's own bars while the current row's bar wears a
 * highlight, so the tests compare both the bars' looks and their saved records. OK and the close
 * box keep the edits and mark sheet and site as changed; Cancel replaces the bars with copies
 * taken before. Run opens the form, performs the given steps in it and returns its answer. Steps
 * for a nested dialog have to be queued before the click that opens it.
 */
#include "AnnotationTestSupport.h"
#include "FigureListFormFixture.h"

#include "document/annotations/CFigBar.h"
#include "document/annotations/EditBarForm.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/FigureListCells.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

constexpr int16_t Highlight = HighlightColour;

// What a highlight changes of a bar: line colour, text colour, centre line.
struct BarLook {
    int16_t line;
    int16_t text;
    bool centreLine;
    // Lets whole lists of looks be compared at once, so a highlight left on a second bar fails the
    // test too.
    bool operator==(const BarLook&) const = default;
};

class EditBarFormTest : public FigureListFormFixture<EditBarForm> {
protected:
    // The three bars cover the three ways a row can read: plain paper coordinates, a negative x
    // with a negative height, and a bar given by dates whose x are missing and whose height of
    // 1500 exceeds what the cell can show.
    void SetUp() override
    {
        FigureListFormFixture::SetUp();
        CFigBar* works = AddBar(QStringLiteral("工事期間"), 30, 80, 40, 10, 2, 3);
        works->str2 = QStringLiteral("A工区");
        works->hatch = 1;
        AddBar(QStringLiteral("排水"), -12.5, 120, 20, -8, 4, 5);
        CFigBar* dated = AddBar(QStringLiteral("観測"), MissingValue, MissingValue, 60, 1500, 6, 7);
        dated->specifyDate = true;
        dated->mDateStart = *OleDate::FromParts(2024, 4, 3, 8, 0);
        dated->mDateEnd = *OleDate::FromParts(2024, 4, 7, 17, 30);
    }
    void TearDown() override
    {
        // The hook is static, and one test sets it to a lambda that refers to a local vector. It
        // must be gone before another test can call it.
        EditTextForm::CheckEntryDate = nullptr;
        FigureListFormFixture::TearDown();
    }
    ColFigure& List() const override { return sheet->lstbar; }

    // The list owns the bar. The returned pointer serves for setting up; deleting the row or
    // cancelling the editor makes it stale.
    CFigBar* AddBar(const QString& str, double startX, double endX, double centerY, double height, int16_t colour,
                    int16_t textColour)
    {
        auto bar = std::make_unique<CFigBar>();
        bar->SetStr(str);
        bar->StartX = startX;
        bar->EndX = endX;
        bar->centerY = centerY;
        bar->barheight = height;
        bar->SetColor(colour);
        bar->Font().Color = textColour;
        return static_cast<CFigBar*>(sheet->lstbar.Add(std::move(bar)));
    }
    // Looks the bar up anew on each call, with an index from 1, so tests still reach the right
    // object after Cancel has replaced the bars.
    CFigBar* Bar(int32_t i) const { return dynamic_cast<CFigBar*>(sheet->lstbar.Item(i)); }
    std::vector<BarLook> Looks() const
    {
        std::vector<BarLook> looks;
        for (int32_t i = 1; i <= sheet->lstbar.count(); ++i)
            looks.push_back({Bar(i)->Color(), Bar(i)->Font().Color, Bar(i)->DisplayCenterY});
        return looks;
    }
    // Every bar as its record: all the editor may change but the centre line.
    std::vector<QByteArray> Records() const
    {
        std::vector<QByteArray> records;
        for (int32_t i = 1; i <= sheet->lstbar.count(); ++i)
            records.push_back(ElementRecords::Saved(*Bar(i)));
        return records;
    }

    // Cells as they read, without the padding of the number columns.
    QString Cell(int32_t col, int32_t row) const { return FigureListFormFixture::Cell(col, row).trimmed(); }
    QStringList Cells(int32_t firstCol, int32_t lastCol, int32_t row) const
    {
        QStringList cells;
        for (int32_t col = firstCol; col <= lastCol; ++col)
            cells << Cell(col, row);
        return cells;
    }
};

TEST_F(EditBarFormTest, ShowsOneRowPerBarWithTheFirstHighlightedAndOkKeepsTheEdits)
{
    const int16_t result = Run([this] {
        ExpectGridOf(QStringLiteral("グラフ内バー一覧"), 3, 16);
        SpreadGrid* grid = Grid();
        EXPECT_EQ(grid->ColHeaderRows(), 2);
        // Each end takes six columns: x, then year, month, day, hour and minute. Start is 1 to 6
        // and end 7 to 12; centre y, height and the two texts follow in 13 to 16.
        EXPECT_EQ(grid->ColHeaderSpan(1, 0), 6);
        EXPECT_EQ(grid->ColHeaderSpan(7, 0), 6);
        EXPECT_EQ(grid->ColHeaderText(8, 1), QStringLiteral("年"));

        // A bar on paper: its x, blank locked date cells.
        EXPECT_EQ(Cells(1, 1, 1) + Cells(7, 7, 1) + Cells(13, 16, 1),
                  (QStringList{"30.00", "80.00", "40.00", "10.00", "工事期間", "A工区"}));
        // Five blanks, not zeros: a bar on paper has no date to show.
        EXPECT_EQ(Cells(2, 6, 1), QStringList(5, QString()));
        EXPECT_TRUE(Locked(2, 1) && Locked(12, 1));
        EXPECT_FALSE(Locked(1, 1) || Locked(7, 1));
        // A negative height shows its size.
        EXPECT_EQ(Cell(1, 2).remove(QLatin1Char(' ')), QStringLiteral("-12.50"));
        EXPECT_EQ(Cell(14, 2), QStringLiteral("8.00"));
        // A bar given by dates: blank locked x, its dates; a height past the
        // layout's limit reads as the limit.
        EXPECT_EQ(Cell(1, 3), QString());
        EXPECT_TRUE(Locked(1, 3) && Locked(7, 3));
        EXPECT_FALSE(Locked(2, 3) || Locked(12, 3));
        EXPECT_EQ(Cells(2, 12, 3),
                  (QStringList{"2024", "04", "03", "08", "00", "", "2024", "04", "07", "17", "30"}));
        // The stored height of 1500 is cut to the largest value the cell can show.
        EXPECT_EQ(Cell(14, 3), QStringLiteral("999.99"));

        EXPECT_EQ(Looks(), (std::vector<BarLook>{{Highlight, Highlight, true}, {4, 5, false}, {6, 7, false}}));
        EXPECT_FALSE(Child<QCheckBox>(*form, QStringLiteral("FixedScreenCheckbox"))->isChecked());
        SaveShot(*form, QStringLiteral("EditBarForm"));

        TypeCell(15, 2, QStringLiteral("集水井"));
        // The edited row is highlighted in its place; the first has its look back.
        EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, 3, false}, {Highlight, Highlight, true}, {6, 7, false}}));
        EXPECT_EQ(Bar(2)->str(), QStringLiteral("集水井")) << "the sheet's own bar changes at once";
        // An edit reads the whole row back, not just the typed cell. Bar 2 therefore loses the
        // sign of its -8 height although its text alone was typed.
        EXPECT_EQ(Bar(2)->barheight, 8.0) << "written back as its size";
        EXPECT_EQ(Bar(2)->StartX, -12.5);
        // Typing in row 1 moves the highlight back there, so OK has to restore a bar that was
        // highlighted twice.
        TypeCell(13, 1, QStringLiteral("55.5"));
        TypeCell(16, 1, QStringLiteral("B工区"));
        // The edits already stand in the bars, but the site hears of them once, when the form
        // closes.
        EXPECT_EQ(siteChanged, 0);
        Click("OkButton");
    });
    EXPECT_EQ(result, EditBarForm::Ok);
    // Neither highlight colour nor centre line may stay behind, or the sheet would be saved with
    // them.
    EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, 3, false}, {4, 5, false}, {6, 7, false}}));
    EXPECT_EQ(Bar(1)->centerY, 55.5);
    EXPECT_EQ(Bar(1)->str2, QStringLiteral("B工区"));
    EXPECT_EQ(Bar(1)->hatch, 1);
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
    EXPECT_TRUE(window->calls.contains(QStringLiteral("Refresh")));
    EXPECT_TRUE(messages.boxes.empty());
}

// A number read from an emptied cell is no zero: the bar keeps its value and
// the cell shows it again.
TEST_F(EditBarFormTest, AnEmptiedCellKeepsTheBarsValue)
{
    // Kept as numbers before the form opens, so the later comparison does not depend on the bar
    // being edited.
    const double start = Bar(3)->mDateStart;
    const double end = Bar(3)->mDateEnd;
    struct Case {
        int32_t col, row;
        QString shown;
    };
    // Bars 1 and 2 lose paper values, bar 3 loses parts of its dates. Row 2 shows 8.00 for a
    // height of -8, and that size is what the bar holds afterwards.
    const Case cases[] = {{1, 1, "30.00"}, {7, 1, "80.00"}, {13, 2, "20.00"}, {14, 2, "8.00"},
                          {2, 3, "2024"},  {5, 3, "08"},    {12, 3, "30"}};
    Run([&] {
        for (const Case& c : cases) {
            EmptyCell(c.col, c.row);
            EXPECT_EQ(Cell(c.col, c.row), c.shown) << c.col << "," << c.row;
        }
        Click("OkButton");
    });
    EXPECT_EQ(Bar(1)->StartX, 30.0);
    EXPECT_EQ(Bar(1)->EndX, 80.0);
    EXPECT_EQ(Bar(2)->centerY, 20.0);
    EXPECT_EQ(Bar(2)->barheight, 8.0);
    EXPECT_EQ(Bar(3)->mDateStart, start);
    EXPECT_EQ(Bar(3)->mDateEnd, end);
    // The blank x cells are read together with the row; taking them as 0 would give the bar a
    // place on paper beside its dates.
    EXPECT_EQ(Bar(3)->StartX, MissingValue) << "the blank x of a bar given by dates stays missing";
}

TEST_F(EditBarFormTest, ARefusedDatePartGivesTheMessageAndTheEndKeepsItsDate)
{
    // What the editor hands to the check: the date before the edit, the number of the edited part
    // (1 year to 5 minute) and the texts of the cells.
    struct Asked {
        double previous;
        int16_t part;
        QStringList cells;
    };
    std::vector<Asked> asked;
    // Stands in for the site's check: the five cells as typed make a date.
    EditTextForm::CheckEntryDate = [&asked](double previous, int16_t part, const QString& y, const QString& m,
                                            const QString& d, const QString& h, const QString& n, const QString& s) {
        // The call is recorded before it is answered, so refused entries are counted as well.
        asked.push_back({previous, part, {y, m, d, h, n, s}});
        return OleDate::FromParts(y.toInt(), m.toInt(), d.toInt(), h.toInt(), n.toInt()).has_value();
    };
    const double start = Bar(3)->mDateStart;
    const double end = Bar(3)->mDateEnd;
    struct Case {
        int32_t col;
        const char* typed;
    };
    // Month 13, day 31 of April, hour 24, minute 60.
    const Case refused[] = {{3, "13"}, {4, "31"}, {5, "24"}, {6, "60"}};
    Run([&] {
        for (const Case& c : refused) {
            TypeCell(c.col, 3, QString::fromLatin1(c.typed));
            // All five cells are compared, because a refusal must put back the typed part and
            // leave its neighbours alone.
            EXPECT_EQ(Cells(2, 6, 3), (QStringList{"2024", "04", "03", "08", "00"})) << c.typed;
        }
        // Two valid entries in the end's hour and minute, to show that the start's refusals do not
        // block the other date.
        TypeCell(11, 3, QStringLiteral("9"));
        TypeCell(12, 3, QStringLiteral("5"));
        Click("OkButton");
    });
    // Four refused entries and two accepted ones, one call each.
    ASSERT_EQ(asked.size(), 6u);
    EXPECT_EQ(asked[0].previous, start);
    EXPECT_EQ(asked[0].part, 2);
    // The typed 13 arrives together with the unchanged parts. The grid has no column for seconds,
    // so the last text is a plain 0.
    EXPECT_EQ(asked[0].cells, (QStringList{"2024", "13", "03", "08", "00", "0"}));
    EXPECT_EQ(asked[4].previous, end);
    // Column 11 is the fifth of the end's six columns. With x not counted among the date parts,
    // that makes it part 4.
    EXPECT_EQ(asked[4].part, 4) << "the end's hour";
    EXPECT_EQ(asked[5].part, 5);
    EXPECT_EQ(messages.Texts(), QStringList(4, QStringLiteral("その値では日時が正しく認識できません。")));
    EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
    EXPECT_EQ(Bar(3)->mDateStart, start);
    // Hour 17 became 9 and minute 30 became 5; the day was not touched.
    EXPECT_EQ(Bar(3)->mDateEnd, *OleDate::FromParts(2024, 4, 7, 9, 5));
}

TEST_F(EditBarFormTest, CancelPutsBackEveryBarAfterEditsDeletionsFormatsAndADateSwitch)
{
    const std::vector<QByteArray> before = Records();
    // Used for comparing addresses only. After Cancel the bar it pointed to is no longer in the
    // list.
    const CFigure* firstBefore = sheet->lstbar.Item(1);
    const int16_t result = Run([this] {
        TypeCell(15, 1, QStringLiteral("変更"));
        // The dialog is modal and the click below does not return until it closes, so its steps
        // must be queued first and must end with a button that closes it.
        OnNextModal<QDialog>([](QDialog& style) {
            Child<QComboBox>(style, QStringLiteral("ComboBarColor"))->setCurrentIndex(11);
            Child<QComboBox>(style, QStringLiteral("ComboBarHatch"))->setCurrentIndex(5);
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        Click("FormatSettingButton");
        EXPECT_TRUE(Bar(1)->specifyDate);
        // Deletes another bar than the edited one, so Cancel has to bring back a missing row as
        // well as changed values.
        ClickCell(15, 2);
        Click("DeleteRowButton");
        EXPECT_EQ(sheet->lstbar.count(), 2);
        Click("CancelButton");
    });
    EXPECT_EQ(result, EditBarForm::Cancelled);
    // The records do not cover the centre line, hence the separate look at the highlight below.
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, 3, false}, {4, 5, false}, {6, 7, false}}));
    EXPECT_NE(sheet->lstbar.Item(1), firstBefore) << "new copies of the bars";
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 0);
}

TEST_F(EditBarFormTest, TheCloseBoxAfterEditsAnswersZeroKeepsThemAndMarksSheetAndSite)
{
    const int16_t result = Run([this] {
        TypeCell(15, 1, QStringLiteral("残す"));
        // Closing by the window takes neither button's path, yet the highlight must still be
        // removed and the edits reported.
        form->close();
    });
    EXPECT_EQ(result, EditBarForm::Closed);
    EXPECT_EQ(Bar(1)->str(), QStringLiteral("残す"));
    EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, 3, false}, {4, 5, false}, {6, 7, false}}));
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
}

TEST_F(EditBarFormTest, DeletingMovesTheHighlightAndAnEmptyListLeavesTheButtonsIdle)
{
    Run([this] {
        ClickCell(15, 3);
        Click("DeleteRowButton");
        ASSERT_EQ(sheet->lstbar.count(), 2);
        // Row 3 is gone, so the highlight goes to row 2, and bar 1 must not be touched on the way.
        EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, 3, false}, {Highlight, Highlight, true}}))
            << "the new last row";
        Click("DeleteRowButton");
        Click("DeleteRowButton");
        EXPECT_EQ(sheet->lstbar.count(), 0);
        EXPECT_EQ(Grid()->MaxRows(), 0);
        // With no current row, neither button may act or open a dialog. No dialog steps are queued
        // here, so one that opened would stay.
        Click("DeleteRowButton");
        Click("FormatSettingButton");
        Click("OkButton");
    });
    EXPECT_TRUE(sheet->IsChanged);

    const auto buttons = {std::pair{"OkButton", EditBarForm::Ok}, {"CancelButton", EditBarForm::Cancelled}};
    // Opens the editor twice on a list that is already empty; both answers must work without a row
    // to take a highlight from.
    for (const auto& [button, answer] : buttons)
        EXPECT_EQ(Run([this, button] {
                      EXPECT_EQ(Grid()->MaxRows(), 0);
                      Click(button);
                  }),
                  answer);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditBarFormTest, TheFormatDialogTurnsTheEndsToTheDatesUnderThemAndBack)
{
    // Taken from the sheet's axis before the switch, as the dates the bar is expected to get.
    const double start = sheet->calcDate(30);
    const double end = sheet->calcDate(80);
    Run([&] {
        OnNextModal<QDialog>([](QDialog& style) {
            EXPECT_EQ(style.windowTitle(), QStringLiteral("バーの書式"));
            EXPECT_EQ(Child<QComboBox>(style, QStringLiteral("ComboBarColor"))->currentIndex(), 2)
                << "the bar's own colours, not the highlight";
            EXPECT_EQ(Child<QComboBox>(style, QStringLiteral("ComboFontColor"))->currentIndex(), 3);
            Child<QComboBox>(style, QStringLiteral("ComboBarColor"))->setCurrentIndex(9);
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        Click("FormatSettingButton");
        EXPECT_TRUE(Bar(1)->specifyDate);
        EXPECT_EQ(Bar(1)->mDateStart, start);
        EXPECT_EQ(Bar(1)->mDateEnd, end);
        // A bound bar drops its x, so there is one source for its position and no old value to
        // contradict the dates.
        EXPECT_EQ(Bar(1)->StartX, MissingValue);
        EXPECT_EQ(Bar(1)->EndX, MissingValue);
        // The new colour 9 is not visible yet: it goes to the look kept for later, which the
        // second dialog shows and OK puts on the bar.
        EXPECT_EQ(Looks()[0], (BarLook{Highlight, Highlight, true})) << "the bar stays highlighted";
        EXPECT_EQ(Cell(1, 1), QString());
        EXPECT_TRUE(Locked(1, 1));
        EXPECT_EQ(Cells(8, 10, 1), (QStringList{"2024", "01", FigureListCells::Digits(OleDate::ToParts(end)->day, 2)}));

        OnNextModal<QDialog>([](QDialog& style) {
            EXPECT_EQ(Child<QComboBox>(style, QStringLiteral("ComboBarColor"))->currentIndex(), 9);
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        Click("FormatSettingButton");
        EXPECT_FALSE(Bar(1)->specifyDate);
        // Compared with the axis and not with 30, since going through a date and back may not
        // return the exact number.
        EXPECT_EQ(Bar(1)->StartX, sheet->GraphInfo().calcSpecifyX(start)) << "it stays where its dates put it";
        EXPECT_EQ(Bar(1)->EndX, sheet->GraphInfo().calcSpecifyX(end));
        EXPECT_EQ(Bar(1)->mDateStart, NoDate);
        EXPECT_EQ(Cells(2, 6, 1), QStringList(5, QString()));
        Click("OkButton");
    });
    EXPECT_EQ(Looks()[0], (BarLook{9, 3, false}));
    EXPECT_TRUE(messages.boxes.empty());
}

// On a sheet with no time axis there is no date under a bar: it stays on paper.
TEST_F(EditBarFormTest, ABarWithNoDateUnderItKeepsItsX)
{
    sheet->GraphInfo().DateStart = NoDate;
    sheet->GraphInfo().DateEnd = NoDate;
    // Makes sure the sheet really has no date to offer, as the rest of the test rests on that.
    ASSERT_EQ(sheet->calcDate(30), NoDate);
    Run([this] {
        OnNextModal<QDialog>([](QDialog& style) {
            Child<QComboBox>(style, QStringLiteral("ComboBarHatch"))->setCurrentIndex(4);
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        Click("FormatSettingButton");
        EXPECT_EQ(Cell(1, 1), QStringLiteral("30.00"));
        Click("OkButton");
    });
    EXPECT_FALSE(Bar(1)->specifyDate);
    EXPECT_EQ(Bar(1)->StartX, 30.0);
    EXPECT_EQ(Bar(1)->EndX, 80.0);
    // The refused switch must not discard the other choices made in the same dialog.
    EXPECT_EQ(Bar(1)->hatch, 4) << "the rest of the format is taken";
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("日時の指定方法が違います。"));
}

TEST_F(EditBarFormTest, TheFreezeBoxHoldsAPictureWithTheBarsOwnOutlineButItsTextsAndCentreLineMarked)
{
    ProgramSettings.SheetScreenFixed = -1;
    Run([this] {
        auto* freeze = Child<QCheckBox>(*form, QStringLiteral("FixedScreenCheckbox"));
        EXPECT_TRUE(freeze->isChecked()) << "set from the program setting";
        // Ticking the box while the form loads must not count as a click by the user.
        EXPECT_FALSE(window->calls.contains(QStringLiteral("FixedScreen"))) << "without acting on it";
        // The box starts ticked, so the first click releases the picture and the second holds it
        // again.
        QTest::mouseClick(freeze, Qt::LeftButton);
        EXPECT_EQ(window->calls.last(), QStringLiteral("ReleaseFixedScreen"));
        QTest::mouseClick(freeze, Qt::LeftButton);
        EXPECT_EQ(window->calls.last(), QStringLiteral("FixedScreen"));
        // Nothing changes the bars after the picture is held.
        EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, Highlight, true}, {4, 5, false}, {6, 7, false}}));
        // Moving to another row ends the special look: bar 1 gets its own colours back and bar 2
        // the full highlight, line colour included.
        ClickCell(15, 2);
        EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, 3, false}, {Highlight, Highlight, true}, {6, 7, false}}));
        Click("OkButton");
    });
    EXPECT_EQ(Looks(), (std::vector<BarLook>{{2, 3, false}, {4, 5, false}, {6, 7, false}}));
    EXPECT_NE(ProgramSettings.SheetScreenFixed, 0) << "the box stays the standing choice";
}

TEST_F(EditBarFormTest, TheSketchButtonShowsTheBarSketch)
{
    Run([this] {
        QString caption;
        // Reads the caption and closes the sketch from inside, as the click on Command1 waits for
        // it. The caption is checked after that.
        OnNextModal<QDialog>([&caption](QDialog& sketch) {
            caption = sketch.windowTitle();
            sketch.close();
        });
        Click("Command1");
        EXPECT_EQ(caption, QStringLiteral("バーの簡略図"));
        Click("OkButton");
    });
}

} // namespace
