/*
 * Drives the text list editor on a sheet that SetUp fills with three texts. Run opens the dialog
 * and calls the test's lambda inside it, so checks in the lambda see the sheet in mid-edit, with
 * the selected text in the highlight colour, and checks after Run see what the dialog left behind.
 * Edits reach the sheet's own list at once; OK and the close box keep them, while Cancel and
 * Escape put back the list as it was on opening. Dialogs opened from the editor need their handler
 * set with OnNextModal before the click that opens them.
 */
#include "FigureListFormFixture.h"

#include "document/elements/CFigText.h"
#include "document/elements/EditTextForm.h"
#include "document/elements/ObjectStyleForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

constexpr int16_t Highlight = HighlightColour;

// What a test compares of a text: everything the editor may change.
struct TextState {
    QString str, str2;
    // The font carries the shown colour, so a highlight left on a text makes two states differ.
    CFontParam font;
    int16_t color;
    double x, y, date;
    bool anchored;
    bool operator==(const TextState&) const = default;
};

TextState StateOf(const CFigure* figure)
{
    const auto* t = dynamic_cast<const CFigText*>(figure);
    EXPECT_NE(t, nullptr);
    return {t->str(), t->str2(), t->Font(), t->Color(), t->OrgX(), t->OrgY(), t->mdate(), t->SpecifyDate()};
}


// Row 1 is a free text in colour 2, row 2 a free text with a second string in colour 4, row 3 a
// text anchored at 2024-01-05 09:30 in colour 5. The three colours differ, so Colours() tells
// which text is highlighted and whether the others have their own colour back.
class EditTextFormTest : public FigureListFormFixture<EditTextForm> {
protected:
    void SetUp() override
    {
        // The base creates the sheet that AddText fills, so it has to run first.
        FigureListFormFixture::SetUp();
        AddText(QStringLiteral("A-1"), 12.5, 40.25, 2);
        AddText(QStringLiteral("孔口"), -3, 10, 4)->SetStr2(QStringLiteral("右"));
        CFigText* anchored = AddText(QStringLiteral("豪雨"), 0, 60, 5);
        anchored->SetSpecifyDate(true);
        anchored->Setmdate(*OleDate::FromParts(2024, 1, 5, 9, 30));
    }
    void TearDown() override
    {
        // The hook is static and may hold a lambda that refers to a test's local variables; left
        // set, it would outlive them and reach the next test.
        EditTextForm::CheckEntryDate = nullptr;
        FigureListFormFixture::TearDown();
    }
    ColFigure& List() const override { return sheet->LstText; }

    CFigText* AddText(const QString& str, double x, double y, int16_t colour)
    {
        auto text = std::make_unique<CFigText>();
        text->SetStr(str);
        text->SetOrgX(x);
        text->SetOrgY(y);
        text->SetColor(colour);
        // The list takes ownership; the returned pointer lets the caller go on setting up the text
        // in place.
        return static_cast<CFigText*>(sheet->LstText.Add(std::move(text)));
    }
    // Copies the values rather than pointers, so a snapshot stays usable after Cancel has replaced
    // the texts. The list counts from 1.
    std::vector<TextState> States() const
    {
        std::vector<TextState> states;
        for (int32_t i = 1; i <= sheet->LstText.count(); ++i)
            states.push_back(StateOf(sheet->LstText.Item(i)));
        return states;
    }
    // Look the text up again after a deletion or Cancel: the same index may then name another
    // object.
    CFigText* Text(int32_t i) const { return dynamic_cast<CFigText*>(sheet->LstText.Item(i)); }
    // A text shows the colour of its font.
    std::vector<int16_t> Colours() const
    {
        // Hides the fixture's Colours(), which reads the figure's Color() instead of that of the
        // font.
        std::vector<int16_t> colours;
        for (int32_t i = 1; i <= sheet->LstText.count(); ++i)
            colours.push_back(Text(i)->Font().Color);
        return colours;
    }
};

TEST_F(EditTextFormTest, ShowsOneRowPerTextWithTheFirstHighlightedAndOkKeepsTheEdits)
{
    const int16_t result = Run([this] {
        ExpectGridOf(QStringLiteral("グラフ内文字列一覧"), 3, 9);
        SpreadGrid* grid = Grid();
        // A failed ASSERT leaves just this lambda; Run then finds the dialog still open, reports
        // it and closes it.
        ASSERT_EQ(grid->MaxRows(), 3);
        // A text not anchored: its x, locked empty date cells.
        EXPECT_EQ(Cell(1, 1).trimmed(), QStringLiteral("12.50"));
        EXPECT_EQ(Cell(7, 1).trimmed(), QStringLiteral("40.25"));
        EXPECT_EQ(Cell(8, 1), QStringLiteral("A-1"));
        // Removes blanks anywhere in the cell, so padding between the sign and the digits does not
        // matter.
        EXPECT_EQ(Cell(1, 2).remove(QLatin1Char(' ')), QStringLiteral("-3.00"));
        EXPECT_EQ(Cell(9, 2), QStringLiteral("右"));
        for (int32_t col = 2; col <= 6; ++col) {
            EXPECT_EQ(Cell(col, 1), QString());
            // Lock() answers for the cell chosen by SetCol and SetRow, so both are set before
            // asking.
            grid->SetCol(col);
            grid->SetRow(1);
            EXPECT_TRUE(grid->Lock()) << col;
        }
        // The row is still 1 from the loop; below, the column likewise stays 1 while the row moves
        // to 3.
        grid->SetCol(1);
        EXPECT_FALSE(grid->Lock());
        // An anchored text: an empty locked x and its date and time.
        EXPECT_EQ(Cell(1, 3), QString());
        grid->SetRow(3);
        EXPECT_TRUE(grid->Lock());
        const QStringList date = {Cell(2, 3), Cell(3, 3), Cell(4, 3), Cell(5, 3), Cell(6, 3)};
        EXPECT_EQ(date, (QStringList{"2024", "01", "05", "09", "30"}));
        grid->SetCol(2);
        EXPECT_FALSE(grid->Lock());

        EXPECT_EQ(Colours(), (std::vector<int16_t>{Highlight, 4, 5}));
        EXPECT_FALSE(Child<QCheckBox>(*form, QStringLiteral("FixedScreenCheckbox"))->isChecked());
        SaveShot(*form, QStringLiteral("EditTextForm"));

        TypeCell(8, 2, QStringLiteral("集水井"));
        // The edited row is highlighted in its place; the first has its colour back.
        EXPECT_EQ(Colours(), (std::vector<int16_t>{2, Highlight, 5}));
        EXPECT_EQ(Text(2)->str(), QStringLiteral("集水井")) << "the sheet's own text changes at once";
        EXPECT_EQ(Text(2)->OrgX(), -3) << "the row is read back as it is shown";
        TypeCell(7, 1, QStringLiteral("55.5"));
        EXPECT_EQ(Text(1)->OrgY(), 55.5);
        // The sheet has changed by now, but the site is told once, when the dialog closes.
        EXPECT_EQ(siteChanged, 0);
        Click("OkButton");
    });
    EXPECT_EQ(result, EditTextForm::Ok);
    EXPECT_EQ(Colours(), (std::vector<int16_t>{2, 4, 5}));
    EXPECT_EQ(Text(2)->Color(), 4);
    EXPECT_EQ(Text(2)->str(), QStringLiteral("集水井"));
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);
    EXPECT_TRUE(window->calls.contains(QStringLiteral("Refresh")));
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditTextFormTest, CancelPutsBackTheListAsItWasAfterEditsDeletionsAndFormats)
{
    // Taken before the dialog opens, so it holds the texts' own colours and not the highlight.
    const std::vector<TextState> before = States();
    // Serves as an address to compare with; the text behind it may be gone after Cancel, so it is
    // not dereferenced.
    const CFigure* firstBefore = sheet->LstText.Item(1);
    const int16_t result = Run([this] {
        TypeCell(8, 1, QStringLiteral("変更"));
        ClickCell(8, 2);
        Click("DeleteRowButton");
        EXPECT_EQ(sheet->LstText.count(), 2);
        // Set before the click below, because the format dialog is modal and the click does not
        // return until it is closed.
        OnNextModal<QDialog>([](QDialog& style) {
            Child<QComboBox>(style, QStringLiteral("ComboColor"))->setCurrentIndex(11);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        Click("FormatSettingButton");
        Click("CancelButton");
    });
    EXPECT_EQ(result, EditTextForm::Cancelled);
    EXPECT_EQ(States(), before);
    EXPECT_NE(sheet->LstText.Item(1), firstBefore) << "new copies of the texts";
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 0);
}

TEST_F(EditTextFormTest, TheCloseBoxKeepsTheEditsAndMarksTheSheetChangedOnlyAfterAnEdit)
{
    // Opening highlights the first text, which changes its font colour, yet that must not count as
    // an edit.
    EXPECT_EQ(Run([this] { form->close(); }), EditTextForm::Closed);
    EXPECT_FALSE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 0);

    // A new dialog on the same sheet: siteChanged goes on counting from the first run, so 1 below
    // means that just this run reported a change.
    const int16_t result = Run([this] {
        TypeCell(8, 1, QStringLiteral("残す"));
        form->close();
    });
    EXPECT_EQ(result, EditTextForm::Closed);
    EXPECT_EQ(Text(1)->str(), QStringLiteral("残す"));
    EXPECT_EQ(Colours(), (std::vector<int16_t>{2, 4, 5}));
    EXPECT_TRUE(sheet->IsChanged);
    EXPECT_EQ(siteChanged, 1);

    // Escape answers as Cancel.
    EXPECT_EQ(Run([this] {
                  TypeCell(8, 1, QStringLiteral("捨てる"));
                  QTest::keyClick(form, Qt::Key_Escape);
              }),
              EditTextForm::Cancelled);
    // Cancel goes back to the list as this dialog found it, with the text kept by the run before,
    // not to the "A-1" of SetUp.
    EXPECT_EQ(Text(1)->str(), QStringLiteral("残す"));
}

TEST_F(EditTextFormTest, ARefusedDateGivesTheMessageAndTheTextKeepsItsDate)
{
    struct Asked {
        double previous;
        int16_t part;
        QStringList cells;
    };
    std::vector<Asked> asked;
    // Stands in for the date check: it notes what it was asked, refuses the hour "25" and accepts
    // anything else.
    EditTextForm::CheckEntryDate = [&asked](double previous, int16_t part, const QString& y, const QString& m,
                                            const QString& d, const QString& h, const QString& n, const QString& s) {
        asked.push_back({previous, part, {y, m, d, h, n, s}});
        return h != QStringLiteral("25");
    };
    const double date = Text(3)->mdate();
    Run([this] {
        // Column 5 is the hour and reaches the hook as part 4; the day in column 4 arrives as part
        // 3.
        TypeCell(5, 3, QStringLiteral("25"));
        EXPECT_EQ(Cell(5, 3), QStringLiteral("09")) << "the previous hour comes back";
        TypeCell(4, 3, QStringLiteral("7"));
        Click("OkButton");
    });
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].previous, date);
    EXPECT_EQ(asked[0].part, 4);
    // The grid has no column for seconds, so the hook gets "0" for them.
    EXPECT_EQ(asked[0].cells, (QStringList{"2024", "01", "05", "25", "30", "0"}));
    EXPECT_EQ(asked[1].part, 3);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QStringLiteral("その値では日時が正しく認識できません。"));
    EXPECT_EQ(messages.boxes[0].icon, MessageBoxes::Icon::Warning);
    // The refused hour left no trace: the day typed afterwards turns 5 into 7 and 09:30 stays.
    EXPECT_EQ(Text(3)->mdate(), *OleDate::FromParts(2024, 1, 7, 9, 30));
}

TEST_F(EditTextFormTest, DeletingMovesTheHighlightToTheTextThatTakesTheRowOrTheNewLast)
{
    Run([this] {
        ClickCell(8, 2);
        EXPECT_EQ(Colours(), (std::vector<int16_t>{2, Highlight, 5}));
        Click("DeleteRowButton");
        ASSERT_EQ(sheet->LstText.count(), 2);
        // The third text has moved up into row 2 and takes the highlight there.
        EXPECT_EQ(Text(2)->str(), QStringLiteral("豪雨"));
        EXPECT_EQ(Colours(), (std::vector<int16_t>{2, Highlight}));
        EXPECT_EQ(Grid()->MaxRows(), 2);
        // Row 2 is now the last one, so the highlight has to fall back to row 1.
        Click("DeleteRowButton");
        EXPECT_EQ(Colours(), (std::vector<int16_t>{Highlight}));
        Click("DeleteRowButton");
        EXPECT_EQ(sheet->LstText.count(), 0);
        EXPECT_EQ(Grid()->MaxRows(), 0);
        // Nothing left: both buttons do nothing and open nothing.
        Click("DeleteRowButton");
        Click("FormatSettingButton");
        Click("OkButton");
    });
    EXPECT_EQ(sheet->LstText.count(), 0);
    EXPECT_TRUE(sheet->IsChanged);
}

TEST_F(EditTextFormTest, AnEmptyListOpensWithAnEmptyGrid)
{
    // Removing item 1 moves the rest down, so the loop empties the list without an index.
    while (sheet->LstText.count() > 0)
        sheet->LstText.Remove(1);
    EXPECT_EQ(Run([this] {
                  EXPECT_EQ(Grid()->MaxRows(), 0);
                  Click("DeleteRowButton");
                  Click("FormatSettingButton");
                  Click("OkButton");
              }),
              EditTextForm::Ok);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(EditTextFormTest, TheFormatDialogAnchorsATextAtTheDateUnderItAndFreesItWhereItsDateWas)
{
    const double x = 60.0;
    // The axis runs from x 20 to 220 mm over ten days, 20 mm a day, so x 60 is two days in, near
    // 2024-01-03. The 12.5 from SetUp lies left of the axis.
    Text(1)->SetOrgX(x);
    const double under = sheet->calcDate(x);
    // Where the date under x 60 is drawn. The checks compare with this value, since going from x
    // to date and back need not give exactly 60.
    const double anchoredX = sheet->GraphInfo().calcSpecifyX(under);
    Run([&] {
        OnNextModal<QDialog>([](QDialog& style) {
            EXPECT_EQ(Child<QComboBox>(style, QStringLiteral("ComboColor"))->currentIndex(), 2)
                << "the text's own colour, not the highlight";
            auto* check = Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck"));
            EXPECT_EQ(check->text(), QStringLiteral("中心位置を日時で指定"));
            EXPECT_FALSE(check->isChecked());
            QTest::mouseClick(check, Qt::LeftButton);
            Child<QComboBox>(style, QStringLiteral("ComboColor"))->setCurrentIndex(7);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        ClickCell(8, 1);
        Click("FormatSettingButton");
        EXPECT_TRUE(Text(1)->SpecifyDate());
        EXPECT_EQ(Text(1)->mdate(), under);
        EXPECT_EQ(Text(1)->OrgX(), anchoredX);
        EXPECT_EQ(Text(1)->Font().Color, Highlight) << "the text stays highlighted";
        EXPECT_EQ(Cell(1, 1), QString());
        EXPECT_FALSE(Cell(2, 1).isEmpty());

        OnNextModal<QDialog>([](QDialog& style) {
            // The text is still highlighted, so the dialog has to show the colour chosen before
            // and not the one on screen.
            EXPECT_EQ(Child<QComboBox>(style, QStringLiteral("ComboColor"))->currentIndex(), 7);
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        Click("FormatSettingButton");
        EXPECT_FALSE(Text(1)->SpecifyDate());
        EXPECT_EQ(Text(1)->mdate(), NoDate);
        EXPECT_EQ(Text(1)->OrgX(), anchoredX) << "it stays where its date put it";
        Click("OkButton");
    });
    EXPECT_EQ(Text(1)->Font().Color, 7);
    EXPECT_EQ(Text(1)->Color(), 7);
}

// A sheet without a period has no date under any x: the text stays free where
// it is, told why, and never bound to the no-date value.
TEST_F(EditTextFormTest, WithNoDateUnderItsXATextStaysFreeWhereItIs)
{
    sheet->GraphInfo().DateStart = NoDate;
    sheet->GraphInfo().DateEnd = NoDate;
    // The rest of the test means nothing unless this x really has no date.
    ASSERT_EQ(sheet->calcDate(12.5), NoDate);
    Run([this] {
        OnNextModal<QDialog>([](QDialog& style) {
            QTest::mouseClick(Child<QCheckBox>(style, QStringLiteral("SpecifyDateCheck")), Qt::LeftButton);
            QTest::mouseClick(Child<QPushButton>(style, QStringLiteral("CommandOk")), Qt::LeftButton);
        });
        // No row is clicked first: the dialog opens with row 1 selected.
        Click("FormatSettingButton");
        Click("OkButton");
    });
    EXPECT_FALSE(Text(1)->SpecifyDate());
    EXPECT_EQ(Text(1)->OrgX(), 12.5);
    EXPECT_EQ(Text(1)->mdate(), NoDate);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("日時の指定方法が違います。")});
}

TEST_F(EditTextFormTest, TheFreezeBoxFreezesTheSheetWithEveryTextInItsOwnColour)
{
    // Set before Run, because the dialog reads the setting as it opens; SetUp has left it at 0.
    ProgramSettings.SheetScreenFixed = -1;
    Run([this] {
        auto* freeze = Child<QCheckBox>(*form, QStringLiteral("FixedScreenCheckbox"));
        EXPECT_TRUE(freeze->isChecked()) << "set from the program setting";
        EXPECT_FALSE(window->calls.contains(QStringLiteral("FixedScreen"))) << "without acting on it";
        QTest::mouseClick(freeze, Qt::LeftButton);
        EXPECT_EQ(window->calls.last(), QStringLiteral("ReleaseFixedScreen"));
        QTest::mouseClick(freeze, Qt::LeftButton);
        EXPECT_EQ(window->calls.last(), QStringLiteral("FixedScreen"));
        // Freezing takes the highlight off first, or the frozen picture would keep a text in the
        // wrong colour.
        EXPECT_EQ(Colours(), (std::vector<int16_t>{2, 4, 5}));
        Click("OkButton");
    });
}

// Opened from the main menu nothing outside the dialog ends a freeze: the
// dialog lets the picture go, and the box stays the standing choice.
TEST_F(EditTextFormTest, AFreezeFromTheBoxEndsWithTheDialogAndTheChoiceStays)
{
    Run([this] {
        // Ties the window to the sheet; without it FixedScreen() records the call but leaves the
        // sheet's flag alone.
        window->sheet = sheet.get();
        auto* freeze = Child<QCheckBox>(*form, QStringLiteral("FixedScreenCheckbox"));
        QTest::mouseClick(freeze, Qt::LeftButton);
        EXPECT_TRUE(sheet->FixedScreen);
        Click("OkButton");
    });
    EXPECT_FALSE(sheet->FixedScreen);
    EXPECT_TRUE(window->calls.contains(QStringLiteral("ReleaseFixedScreen")));
    // The window's release sets this setting to 0, so a nonzero value shows that the dialog stored
    // the choice again afterwards.
    EXPECT_NE(ProgramSettings.SheetScreenFixed, 0);
}

} // namespace
