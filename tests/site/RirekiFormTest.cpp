/*
 * Drives the window that lists the notes of a site, along with its entry and filter dialogs. The
 * window copies RecInfoModule::RirekiItems into a grid, edits work on the grid, and the notes are
 * rebuilt from it before a print and when the window closes. The tests therefore read cells while
 * it is open and the notes once it has closed. Grid rows and columns count from 1, notes from 0,
 * so note 13 is row 14. A modal dialog blocks the click that opens it, so its steps are registered
 * before that click.
 */
#include "site/RirekiForm.h"

#include "WindowDriving.h"

#include "EmptySiteTest.h"
#include "TempSite.h"

#include "common/OleDate.h"
#include "files/RecInfoModule.h"
#include "files/SiteSave.h"
#include "platform/grid/SpreadGrid.h"
#include "site/RirekiItemForm.h"
#include "site/RirekiPicForm.h"
#include "site/SiteFormHooks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace {

// The date is dereferenced unchecked, so callers must pass a real one. Only whole hours can be
// given.
RirekiItem Note(int y, int m, int d, int h, const char* category, const char* article)
{
    return {*OleDate::FromParts(y, m, d, h), QString::fromUtf8(category), QString::fromUtf8(article)};
}

QStringList Articles(const std::vector<RirekiItem>& notes)
{
    QStringList articles;
    for (const RirekiItem& note : notes)
        articles << note.Article;
    return articles;
}

// Fills the entry dialog as a user does and confirms it.
void EnterNote(RirekiItemForm& entry, const QString& date, const QString& time, const QString& category,
               const QString& article)
{
    auto* dateBox = Child<QLineEdit>(entry, QStringLiteral("Text1"));
    auto* timeBox = Child<QLineEdit>(entry, QStringLiteral("Text2"));
    auto* articleBox = Child<QLineEdit>(entry, QStringLiteral("Text3"));
    TypeInto(dateBox, date);
    QTest::keyClick(dateBox, Qt::Key_Return);
    TypeInto(timeBox, time);
    QTest::keyClick(timeBox, Qt::Key_Return);
    auto* combo = Child<QComboBox>(entry, QStringLiteral("Combo1"));
    // findText gives -1 for a text that is not listed, which would leave no category chosen, so
    // callers must use one the dialog offers.
    combo->setCurrentIndex(combo->findText(category));
    TypeInto(articleBox, article);
    QTest::keyClick(articleBox, Qt::Key_Return);
    QTest::keyClick(Child<QPushButton>(entry, QStringLiteral("Command2")), Qt::Key_Space);
}

} // namespace

// Adds access to the grid and buttons of the window to a fixture with an empty site and a
// temporary folder. The base TearDown comes last, after the print hook and the date format are put
// back.
class RirekiFormTest : public TempSiteTest<EmptySiteTest> {
protected:
    void TearDown() override
    {
        SiteFormHooks::PrintRirekiList = nullptr;
        CurrentDateFormat = 1;
        TempSiteTest<EmptySiteTest>::TearDown();
    }

    SpreadGrid* Grid() { return Child<SpreadGrid>(form, QStringLiteral("RirekiSpread")); }
    // The table view inside the grid receives the simulated keys and clicks.
    QTableView* View() { return Grid()->findChild<QTableView*>(); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(form, QString::fromLatin1(name)); }

    QString Cell(int32_t col, int32_t row)
    {
        QString text;
        Grid()->GetText(col, row, text);
        return text;
    }
    QStringList ArticleColumn()
    {
        QStringList column;
        // Goes through every row, hidden and blank ones too, so callers cut the list to the rows
        // they care about. Column 4 holds the article.
        for (int32_t r = 1; r <= Grid()->MaxRows(); ++r)
            column << Cell(4, r);
        return column;
    }
    QPoint RowPoint(int32_t row, int32_t col = 1)
    {
        // Grid numbers start at 1 and model indexes at 0: row 3, column 1 is index (2, 0). The
        // point is in viewport coordinates, which is why the clicks go to the viewport.
        return View()->visualRect(View()->model()->index(row - 1, col - 1)).center();
    }
    void ClickRow(int32_t row, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, modifiers, RowPoint(row));
    }
    // A press and a release, then the double click, as the system delivers them.
    void DoubleClickRow(int32_t row)
    {
        ClickRow(row);
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, RowPoint(row));
        QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, RowPoint(row));
    }
    // 抽出, 変更, 削除, 全表示, 印刷.
    std::vector<bool> ButtonStates()
    {
        return {Button("Command1")->isEnabled(), Button("Command3")->isEnabled(), Button("Command4")->isEnabled(),
                Button("Command5")->isEnabled(), Button("ComPrn")->isEnabled()};
    }
    void Filter(const char* year, const char* month, const char* category)
    {
        // Runs once the click below has opened the dialog. It sets all three boxes, so a caller
        // passes すべて for a field that should not restrict anything.
        OnNextModal<RirekiPicForm>([=](RirekiPicForm& filter) {
            for (auto [name, text] : {std::pair{"Combo1", year}, {"Combo2", month}, {"Combo3", category}}) {
                auto* combo = Child<QComboBox>(filter, QString::fromLatin1(name));
                combo->setCurrentIndex(combo->findText(QString::fromUtf8(text)));
            }
            SaveShot(filter, QStringLiteral("RirekiPicForm"));
            QTest::mouseClick(Child<QPushButton>(filter, QStringLiteral("Command1")), Qt::LeftButton);
        });
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
    }
    int32_t VisibleNoteRows(int32_t count)
    {
        // The count has to be the number of notes, or the blank rows that fill up the grid would
        // be counted as visible.
        int32_t visible = 0;
        for (int32_t r = 1; r <= count; ++r)
            visible += Grid()->RowHidden(r) ? 0 : 1;
        return visible;
    }

    RirekiForm form;
};

TEST_F(RirekiFormTest, AnEmptySiteGetsItsFirstNoteByDoubleClickAndTheFileHoldsItAfterTheCloseBox)
{
    ExecWith(form, [this] {
        // The grid keeps at least ten rows in view, so an empty site shows ten blank ones. Without
        // a note only adding, Command2, is possible.
        EXPECT_EQ(Grid()->MaxRows(), 10);
        EXPECT_EQ(ButtonStates(), std::vector<bool>(5, false));
        EXPECT_TRUE(Button("Command2")->isEnabled());
        OnNextModal<RirekiItemForm>([](RirekiItemForm& entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("現場記事の追加"));
            EXPECT_EQ(Child<QLineEdit>(entry, QStringLiteral("Text1"))->text(),
                      TypeModule::FormatDateOrBlank(OleDate::Today(), NoDate, 1));
            EXPECT_EQ(Child<QComboBox>(entry, QStringLiteral("Combo1"))->currentText(), QStringLiteral("一般"));
            EnterNote(entry, QStringLiteral("2024/6/1"), QStringLiteral("8:15"), QStringLiteral("気象"),
                      QStringLiteral("大雨　累計200mm"));
        });
        // Row 3 is blank, so the double click adds a note instead of changing one, and the note
        // lands in row 1, not where the click was.
        DoubleClickRow(3);
        EXPECT_EQ(Cell(1, 1), QStringLiteral("2024/06/01"));
        // The grid shows times with two-digit hours and with seconds, whatever form was typed.
        EXPECT_EQ(Cell(2, 1), QStringLiteral("08:15:00"));
        EXPECT_EQ(Cell(3, 1), QStringLiteral("気象"));
        EXPECT_EQ(Cell(4, 1), QStringLiteral("大雨　累計200mm"));
        EXPECT_TRUE(OpenGenba.Changed);
        // Closing by the close box has to bring the note back from the grid just as ComClose does.
        form.close();
    });
    ASSERT_EQ(RecInfoModule::RirekiItems.size(), 1u);
    // Serves for the two texts only. Its hour is 0, because Note takes no minutes; the time of
    // 8:15 is checked on its own below.
    const RirekiItem expected = Note(2024, 6, 1, 0, "気象", "大雨　累計200mm");
    EXPECT_EQ(RecInfoModule::RirekiItems[0].Category, expected.Category);
    EXPECT_EQ(RecInfoModule::RirekiItems[0].Article, expected.Article);
    EXPECT_EQ(RecInfoModule::RirekiItems[0].DateTime, *OleDate::FromParts(2024, 6, 1, 8, 15));

    // The save writes into the work folder; here the site folder stands in for it.
    FileModule::WorkFolderPath = SiteFolder();
    ASSERT_TRUE(FileModule::WriteRirekiFile());
    const std::vector<RirekiItem> written = RecInfoModule::RirekiItems;
    // Emptied first, so that the comparison can only succeed with what the file held.
    RecInfoModule::ClearRireki();
    RecInfoModule::ReadRirekiFile(ReadFile(SiteFolder() + QStringLiteral("/Rireki.rec")));
    EXPECT_EQ(RecInfoModule::RirekiItems, written);
}

TEST_F(RirekiFormTest, NotesKeepTheirFileOrder)
{
    // C is later than A but stands first, so a sort on opening or on closing would be noticed.
    RecInfoModule::RirekiItems = {Note(2024, 4, 3, 9, "観測", "C"), Note(2024, 4, 1, 10, "一般", "A")};
    ExecWith(form, [this] {
        EXPECT_EQ(ArticleColumn().mid(0, 3), (QStringList{"C", "A", ""}));
        QTest::keyClick(View(), Qt::Key_Escape);
    });
    EXPECT_EQ(Articles(RecInfoModule::RirekiItems), (QStringList{"C", "A"}));
}

TEST_F(RirekiFormTest, AnAddedOrChangedNoteLandsAfterEveryNoteOfTheSameDateAndTime)
{
    RecInfoModule::RirekiItems = {Note(2024, 4, 1, 10, "一般", "A"), Note(2024, 4, 1, 10, "一般", "B"),
                                  Note(2024, 4, 3, 9, "観測", "C")};
    ExecWith(form, [this] {
        // Same date and time as A and B: after both, and before C, which is later.
        OnNextModal<RirekiItemForm>([](RirekiItemForm& entry) {
            EnterNote(entry, QStringLiteral("2024/4/1"), QStringLiteral("10:00"), QStringLiteral("観測"),
                      QStringLiteral("D"));
        });
        QTest::mouseClick(Button("Command2"), Qt::LeftButton);
        EXPECT_EQ(ArticleColumn().mid(0, 4), (QStringList{"A", "B", "D", "C"}));
        // The active row follows the added note to its place, here the third.
        EXPECT_EQ(Grid()->ActiveRow(), 3);

        // C moves to the top once dated before the others, and becomes the active row.
        OnNextModal<RirekiItemForm>([](RirekiItemForm& entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("現場記事の変更"));
            EXPECT_EQ(Child<QLineEdit>(entry, QStringLiteral("Text1"))->text(), QStringLiteral("2024/04/03"));
            // The entry dialog shows the hour without a leading zero, unlike the grid, where 8:15
            // reads 08:15:00.
            EXPECT_EQ(Child<QLineEdit>(entry, QStringLiteral("Text2"))->text(), QStringLiteral("9:00:00"));
            EnterNote(entry, QStringLiteral("2024/3/31"), QStringLiteral("9:00"), QStringLiteral("観測"),
                      QStringLiteral("C2"));
        });
        // C was note 3 but is in row 4 now that D stands before it. A double click on a filled row
        // changes that note.
        DoubleClickRow(4);
        // The changed note leaves its old place before it is put back by its date: 2024/3/31 is
        // before 2024/4/1, so it goes to row 1.
        EXPECT_EQ(ArticleColumn().mid(0, 4), (QStringList{"C2", "A", "B", "D"}));
        EXPECT_EQ(Grid()->ActiveRow(), 1);
        SaveShot(form, QStringLiteral("RirekiForm"));
        QTest::mouseClick(Button("ComClose"), Qt::LeftButton);
    });
    EXPECT_EQ(Articles(RecInfoModule::RirekiItems), (QStringList{"C2", "A", "B", "D"}));
    EXPECT_EQ(RecInfoModule::RirekiItems[0].DateTime, *OleDate::FromParts(2024, 3, 31, 9));
}

TEST_F(RirekiFormTest, FiltersStartFromAllNotesAndPrintOnlyWhatTheyLeave)
{
    // Note i: 2023 for i < 12, else 2024; month i % 12 + 1; 気象 for i = 1, 5, 13.
    for (int i = 0; i < 20; ++i)
        RecInfoModule::RirekiItems.push_back(Note(2023 + i / 12, i % 12 + 1, 10, 0,
                                                  i == 1 || i == 5 || i == 13 ? "気象" : "一般",
                                                  QByteArray::number(i).constData()));
    // Receives one list of note indexes, counted from 0, for each print.
    std::vector<std::vector<int32_t>> printed;
    SiteFormHooks::PrintRirekiList = [&](QWidget*, const std::vector<int32_t>& shown) {
        // The notes were rebuilt from the grid before the print.
        EXPECT_EQ(RecInfoModule::RirekiItems.size(), 20u);
        printed.push_back(shown);
    };
    ExecWith(form, [&] {
        Filter("すべて", "すべて", "気象");
        EXPECT_EQ(VisibleNoteRows(20), 3);
        // Blank rows are added until ten rows are in view: 3 notes and 7 blank ones, with the 17
        // hidden rows on top.
        EXPECT_EQ(Grid()->MaxRows(), 27); // 3 shown, 17 hidden, 7 blank
        QTest::mouseClick(Button("ComPrn"), Qt::LeftButton);

        Filter("すべて", "2月", "気象");
        // Notes 1 and 13 remain, in rows 2 and 14. Note 5 is 気象 too but falls in June.
        EXPECT_EQ(VisibleNoteRows(20), 2);
        EXPECT_FALSE(Grid()->RowHidden(2));
        EXPECT_FALSE(Grid()->RowHidden(14));
        // The active row is a note the user can see.
        EXPECT_EQ(Grid()->ActiveRow(), 2);

        // A second filter starts again from all notes.
        Filter("2023年", "すべて", "すべて");
        EXPECT_EQ(VisibleNoteRows(20), 12);
        // Twelve notes are already more than ten, so there are no blank rows: 12 shown and 8
        // hidden.
        EXPECT_EQ(Grid()->MaxRows(), 20);
        QTest::mouseClick(Button("ComPrn"), Qt::LeftButton);

        Filter("すべて", "すべて", "すべて");
        EXPECT_EQ(VisibleNoteRows(20), 20);

        Filter("2100年", "すべて", "すべて");
        EXPECT_EQ(VisibleNoteRows(20), 0);
        // With no note in view there is nothing to change, so the button is off until Command5
        // shows all rows again.
        EXPECT_FALSE(Button("Command3")->isEnabled());
        QTest::mouseClick(Button("Command5"), Qt::LeftButton);
        EXPECT_EQ(VisibleNoteRows(20), 20);
        QTest::mouseClick(Button("ComClose"), Qt::LeftButton);
    });
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], (std::vector<int32_t>{1, 5, 13}));
    // The second print has all twelve notes of 2023, so nothing of the earlier 気象 filter is left
    // in it.
    EXPECT_EQ(printed[1], (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    // Filtering marks nothing changed.
    EXPECT_FALSE(OpenGenba.Changed);
}

TEST_F(RirekiFormTest, DeleteTakesTheActiveRowAndTheBlockBelowItButNoNoteAboveOrPastTheLast)
{
    for (int i = 1; i <= 6; ++i)
        RecInfoModule::RirekiItems.push_back(Note(2024, 1, i, 0, "一般", QByteArray::number(i).constData()));
    ExecWith(form, [this] {
        // Rows 4 then 2 with Shift: the block 2 to 4 with its active row at the top.
        ClickRow(4);
        ClickRow(2, Qt::ShiftModifier);
        // Deleting runs down from the active row, so the Shift click upwards has to make row 2
        // active for the whole block to go.
        ASSERT_EQ(Grid()->ActiveRow(), 2);
        // Cancel in the question must leave both the rows and the Changed flag as they were.
        answer = QMessageBox::Cancel;
        QTest::mouseClick(Button("Command4"), Qt::LeftButton);
        EXPECT_EQ(ArticleColumn().mid(0, 6), (QStringList{"1", "2", "3", "4", "5", "6"}));
        EXPECT_FALSE(OpenGenba.Changed);

        answer = QMessageBox::Ok;
        QTest::mouseClick(Button("Command4"), Qt::LeftButton);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.back(), QStringLiteral("削除してよろしいですか？"));
        EXPECT_EQ(boxes.back().buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // Rows 2 to 4 are gone, the notes below have moved up, and a blank row follows them.
        EXPECT_EQ(ArticleColumn().mid(0, 4), (QStringList{"1", "5", "6", ""}));
        EXPECT_TRUE(OpenGenba.Changed);

        // A block running past the last note takes only the notes it covers.
        ClickRow(8);
        ClickRow(3, Qt::ShiftModifier);
        QTest::mouseClick(Button("Command4"), Qt::LeftButton);
        EXPECT_EQ(ArticleColumn().mid(0, 3), (QStringList{"1", "5", ""}));
        // Two notes and eight blank rows: deleting must not shrink the grid below ten.
        EXPECT_EQ(Grid()->MaxRows(), 10);
        // Leaving by reject still hands the rows back to the notes, so it does not undo the
        // deletion.
        form.reject();
    });
    EXPECT_EQ(Articles(RecInfoModule::RirekiItems), (QStringList{"1", "5"}));
}

TEST_F(RirekiFormTest, EditsWhileFilteredShowAllRowsFirst)
{
    // Only note 2 is 観測, so the filter leaves a single row in view and makes it the active one.
    for (int i = 1; i <= 4; ++i)
        RecInfoModule::RirekiItems.push_back(Note(2024, i, 1, 0, i == 2 ? "観測" : "一般", QByteArray::number(i).constData()));
    ExecWith(form, [this] {
        Filter("すべて", "すべて", "観測");
        ASSERT_EQ(VisibleNoteRows(4), 1);
        OnNextModal<RirekiItemForm>([](RirekiItemForm& entry) {
            // Escape gives up the change, but the filter has been lifted by then and stays lifted.
            QTest::keyClick(Child<QLineEdit>(entry, QStringLiteral("Text1")), Qt::Key_Escape);
        });
        QTest::mouseClick(Button("Command3"), Qt::LeftButton);
        EXPECT_EQ(VisibleNoteRows(4), 4);
        EXPECT_FALSE(OpenGenba.Changed); // cancelled

        Filter("すべて", "すべて", "観測");
        answer = QMessageBox::Ok;
        // All rows are shown before the deletion, yet it must still hit note 2, the one the filter
        // had left, and no other.
        QTest::mouseClick(Button("Command4"), Qt::LeftButton);
        EXPECT_EQ(VisibleNoteRows(3), 3);
        EXPECT_EQ(ArticleColumn().mid(0, 3), (QStringList{"1", "3", "4"}));
        QTest::mouseClick(Button("ComClose"), Qt::LeftButton);
    });
}

TEST_F(RirekiFormTest, AThousandNotesRefuseAnother)
{
    // 1000 is the limit: the list can hold this many notes, but not one more.
    RecInfoModule::RirekiItems.assign(1000, Note(2024, 1, 1, 0, "一般", "x"));
    ExecWith(form, [this] {
        // Were an entry dialog to open, it is closed and the test fails.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (auto* entry = qobject_cast<RirekiItemForm*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the entry dialog opened";
                entry->reject();
            }
        });
        guard.start(0);
        QTest::mouseClick(Button("Command2"), Qt::LeftButton);
        // Gives the timer a turn even when no dialog has run an event loop of its own.
        QApplication::processEvents();
        EXPECT_EQ(messages, QStringList{QStringLiteral("追加できません")});
        EXPECT_EQ(boxes.back().icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(Grid()->MaxRows(), 1000);
        form.reject();
    });
    EXPECT_EQ(RecInfoModule::RirekiItems.size(), 1000u);
    EXPECT_FALSE(OpenGenba.Changed);
}

// The sign is the reverse of the usual one: 1 when the first text is earlier or smaller, -1 when
// it is later or greater, 0 when both are equal.
TEST(RirekiFormCompareCell, ComparesDatesAsDatesAndOtherTextsByCharacter)
{
    struct Case {
        const char* first;
        const char* second;
        // 1 compares the texts as dates, 2 character by character. For times 2 is enough as long
        // as hours have two digits: "10:00:00" is greater than "09:59:59" because '1' follows '0'.
        int kind;
        int expected;
    };
    // As dates, two spellings of one day are equal, and years of different eras can be compared:
    // H31/04/30 is the day before R1/05/01. As characters, case counts: 'a' has a higher code than
    // 'A', which gives -1.
    const Case cases[] = {
        {"2024/04/02", "2024/04/01", 1, -1},
        {"2024/04/01", "2024年04月01日", 1, 0},
        {"", "1900/01/01", 1, 1}, // no date is earlier than every date
        {"H31/04/30", "R1/05/01", 1, 1},
        {"10:00:00", "09:59:59", 2, -1},
        {"abc", "abd", 2, 1},
        {"a", "A", 2, -1},
        {"x", "x", 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RirekiForm::CompareCell(QString::fromUtf8(c.first), QString::fromUtf8(c.second), c.kind), c.expected)
            << c.first << " / " << c.second;
}
