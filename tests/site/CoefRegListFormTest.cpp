/*
 * Drives CoefRegListForm and its entry dialog CoefRegAddForm over the four global lists of
 * CoefRegModule. With flgNum at 0 the list form opens for registration, where entries are added,
 * changed, moved and deleted; with a list number it opens for reference and hands the chosen entry
 * back in SelectedCoef. Tests fill a list, open a window with ExecWith, act through clicks and
 * keys, and check the grid, the buttons and the list itself. Nested dialogs are answered by a
 * lambda queued with OnNextModal before the click that opens them. List numbers run from 1, tab
 * indexes from 0.
 */
#include "site/CoefRegListForm.h"

#include "WindowDriving.h"

#include "files/CoefRegModule.h"
#include "platform/grid/SpreadGrid.h"
#include "site/CoefRegAddForm.h"
#include "RecordedMessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

using CoefRegModule::CoefRegEntry;
using CoefRegModule::CoefRegList;

namespace {

// The refusal shared by the coefficient and text boxes; %1 takes the permitted range.
const QString RangeMessage = QStringLiteral("値が有効範囲にありません。\r入力範囲(%1)");

// Builds entries whose coefficients count up from `first` and whose names count from 1: Entries(3)
// gives 1.0/M1/T1, 2.0/M2/T2 and 3.0/M3/T3. The names start out equal to the grid rows, so after a
// move they tell where an entry came from.
CoefRegList Entries(int count, double first = 1.0)
{
    CoefRegList list;
    for (int i = 0; i < count; ++i)
        list.Entries.push_back({first + i, QStringLiteral("M%1").arg(i + 1), QStringLiteral("T%1").arg(i + 1)});
    return list;
}

// Types into each box of the entry dialog that has a text given, leaving it
// with Enter, then confirms with OK.
void EnterCoef(CoefRegAddForm& entry, const QString& coef, const QString& maker, const QString& type)
{
    // A null text leaves its box as it is, while an empty but non-null one would be typed and
    // clear it; that is why the loop asks isNull and not isEmpty.
    const std::pair<const char*, const QString*> boxes[] = {{"Text1", &coef}, {"Text2", &maker}, {"Text3", &type}};
    for (const auto& [name, text] : boxes) {
        auto* box = Child<QLineEdit>(entry, QString::fromLatin1(name));
        if (!text->isNull())
            TypeInto(box, *text);
        else
            box->setFocus();
        // Sent to untouched boxes too, so the focus passes through all three in the order a user
        // would take.
        QTest::keyClick(box, Qt::Key_Return);
    }
    QTest::keyClick(Child<QPushButton>(entry, QStringLiteral("ComOK")), Qt::Key_Space);
}

} // namespace

// Holds one registration window and the recorder of message boxes, and turns one-based grid rows
// into clicks on the table inside the grid. The helpers look their widgets up by name at each
// call, so a test can use them inside the ExecWith lambda without keeping pointers.
class CoefRegListFormTest : public ::testing::Test {
protected:
    // The lists are global, so entries left by one test would otherwise show up in the next.
    void SetUp() override { CoefRegModule::ClearCoefLists(); }
    void TearDown() override { CoefRegModule::ClearCoefLists(); }

    SpreadGrid* Grid() { return Child<SpreadGrid>(form, QStringLiteral("CoefRegSpread")); }
    QTableView* View() { return Grid()->findChild<QTableView*>(); }
    QTabBar* Tabs() { return Child<QTabBar>(form, QStringLiteral("TabStrip1")); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(form, QString::fromLatin1(name)); }
    // Row 0 is the header line, so Cell(1, 0) reads the title of the first column.
    QString Cell(int32_t col, int32_t row)
    {
        QString text;
        Grid()->GetText(col, row, text);
        return text;
    }
    QStringList Row(int32_t row) { return {Cell(1, row), Cell(2, row), Cell(3, row)}; }
    // Row 3 of the grid is index 2 of the model. The point is in viewport coordinates and is only
    // of use while the row is scrolled into view.
    QPoint RowPoint(int32_t row) { return View()->visualRect(View()->model()->index(row - 1, 0)).center(); }
    void ClickRow(int32_t row)
    {
        // A row further down, such as row 11, may lie below the visible part, so it is scrolled in
        // before its point is worked out.
        Grid()->ShowCell(1, row, -1);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, RowPoint(row));
    }
    // Any entry dialog opened by the double-click has closed again when this returns. A caller
    // therefore queues its OnNextModal first and can check the rows straight after.
    void DoubleClickRow(int32_t row)
    {
        ClickRow(row);
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, {}, RowPoint(row));
        QTest::mouseRelease(View()->viewport(), Qt::LeftButton, {}, RowPoint(row));
    }
    // 追加, 変更, 削除, ↑上へ, ↓下へ, 閉じる.
    std::vector<bool> RegistrationButtons()
    {
        // The order is that of the names above and not of the numbers: up is Command5, down is
        // Command6, and close, Command4, comes last.
        return {Button("Command1")->isEnabled(), Button("Command2")->isEnabled(), Button("Command3")->isEnabled(),
                Button("Command5")->isEnabled(), Button("Command6")->isEnabled(), Button("Command4")->isEnabled()};
    }
    // Visibility, not enabling: the first six belong to registration and the last two to
    // reference. It tells something only while the form is open, since children of a hidden window
    // are not visible.
    std::vector<bool> Shown()
    {
        std::vector<bool> shown;
        for (const char* name : {"Command1", "Command2", "Command3", "Command5", "Command6", "Command4", "ComOK", "ComCancel"})
            shown.push_back(Button(name)->isVisible());
        return shown;
    }

    CoefRegListForm form;
    RecordedMessageBoxes boxes;
};

TEST_F(CoefRegListFormTest, AnEmptyListGetsItsFirstEntryThroughTheEntryDialog)
{
    ExecWith(form, [this] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("補正係数の一覧"));
        EXPECT_EQ(Child<QLabel>(form, QStringLiteral("Label1"))->text(),
                  QStringLiteral("※変更内容は､各計器に設定済みである補正係数に対して影響をおよぼしません｡"));
        ASSERT_EQ(Tabs()->count(), 4);
        EXPECT_EQ(QStringList({Tabs()->tabText(0), Tabs()->tabText(1), Tabs()->tabText(2), Tabs()->tabText(3)}),
                  (QStringList{"孔内傾斜計", "パイプ式歪計", "地盤傾斜計", "その他時系列"}));
        // Registration shows its six buttons and hides OK and Cancel.
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, true, true, false, false}));
        // The grid keeps at least ten rows, even for an empty list; it grows beyond that with the
        // entries, to 11 or 12 in the tests below.
        EXPECT_EQ(Grid()->MaxRows(), 10);
        EXPECT_EQ(QStringList({Cell(1, 0), Cell(2, 0), Cell(3, 0)}), (QStringList{"補正係数", "メーカー名", "計器タイプ"}));
        EXPECT_EQ(Grid()->ShadowColor(), QColor(200, 255, 160));
        // Without an entry there is nothing to change, delete or move, so only add and close can
        // be pressed.
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, false, false, false, false, true}));
        SaveShot(form, QStringLiteral("CoefRegListForm"));

        OnNextModal<CoefRegAddForm>([](CoefRegAddForm& entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("補正係数の追加"));
            EXPECT_EQ(Child<QLabel>(entry, QStringLiteral("Label2"))->text(), QStringLiteral("孔内傾斜計"));
            auto* coef = Child<QLineEdit>(entry, QStringLiteral("Text1"));
            EXPECT_EQ(QApplication::focusWidget(), coef);
            TypeInto(coef, QStringLiteral("1"));
            QTest::keyClick(coef, Qt::Key_Return);
            // Leaving the box rewrites the typed "1" with four decimals, padded to eleven
            // characters.
            EXPECT_EQ(coef->text(), QStringLiteral("     1.0000"));
            EXPECT_EQ(QApplication::focusWidget(), Child<QLineEdit>(entry, QStringLiteral("Text2")));
            // Up goes back, Down on again.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            EXPECT_EQ(QApplication::focusWidget(), coef);
            QTest::keyClick(coef, Qt::Key_Down);
            TypeInto(Child<QLineEdit>(entry, QStringLiteral("Text2")), QStringLiteral("Ａ測器"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            TypeInto(Child<QLineEdit>(entry, QStringLiteral("Text3")), QStringLiteral("IC-20"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Enter in the last box moves on to OK, so the Space sent to the focus widget below
            // presses it.
            EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(entry, QStringLiteral("ComOK")));
            SaveShot(entry, QStringLiteral("CoefRegAddForm"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        });
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        // The grid pads this list's coefficient to eight characters, the width of its largest
        // value, 999.9999.
        EXPECT_EQ(Row(1), (QStringList{"  1.0000", "Ａ測器", "IC-20"}));
        EXPECT_EQ(Grid()->ActiveRow(), 1);
        // A single entry is both first and last, so it can be changed and deleted but moved
        // neither up nor down.
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, true, true, false, false, true}));
        QTest::mouseClick(Button("Command4"), Qt::LeftButton);
    });
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(u'|').toStdString();
    // The first tab stands for the inclinometer list, so that is where the entry must have gone.
    ASSERT_EQ(CoefRegModule::InclinoCoefList.Count(), 1);
    EXPECT_EQ(CoefRegModule::InclinoCoefList.Entries[0], (CoefRegEntry{1.0, QStringLiteral("Ａ測器"), QStringLiteral("IC-20")}));
}

// Each list's range, digits and formats, as typed into the change dialog of
// an entry of 2.0 and left for the maker box.
TEST_F(CoefRegListFormTest, TheCoefficientBoxChecksEachListsRange)
{
    struct Case {
        int list;
        QString typed;
        QString shown;   // the box afterwards
        QString message; // empty: accepted
    };
    const QString precision = QStringLiteral("値の精度が有効ではありません。\r入力範囲(0.0001～999.9999)");
    // The cases sit at the edges of each range. A fifth decimal is refused in 1.00001 but not in
    // 1.50000, so it is the value that counts and not the digits typed. List 3 stops at 9.9999,
    // list 4 takes negatives, and an empty box may be left without a message. A refused text gives
    // way to the old 2.0.
    const Case cases[] = {
        {1, QStringLiteral("999.9999"), QStringLiteral("   999.9999"), {}},
        {1, QStringLiteral("1000"), QStringLiteral("     2.0000"), RangeMessage.arg(QStringLiteral("0.0001～999.9999"))},
        {1, QStringLiteral("0"), QStringLiteral("     2.0000"), RangeMessage.arg(QStringLiteral("0.0001～999.9999"))},
        {1, QStringLiteral("-1"), QStringLiteral("     2.0000"), RangeMessage.arg(QStringLiteral("0.0001～999.9999"))},
        {1, QStringLiteral("1.00001"), QStringLiteral("     2.0000"), precision},
        {1, QStringLiteral("1.50000"), QStringLiteral("     1.5000"), {}},
        {1, QStringLiteral("abc"), QStringLiteral("     2.0000"),
         QStringLiteral("値が有効ではありません。\r入力範囲(0.0001～999.9999)")},
        {2, QStringLiteral("0.0001"), QStringLiteral("     0.0001"), {}},
        {3, QStringLiteral("10.5"), QStringLiteral("     2.0000"), RangeMessage.arg(QStringLiteral("0.0001～9.9999"))},
        {3, QStringLiteral("9.9999"), QStringLiteral("     9.9999"), {}},
        {4, QStringLiteral("-1.5"), QStringLiteral("  -  1.5000"), {}},
        {4, QStringLiteral("-1000"), QStringLiteral("     2.0000"), RangeMessage.arg(QStringLiteral("-999.9999～999.9999"))},
        {4, QString(), QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.list << " <" << c.typed.toStdString() << ">");
        *CoefRegModule::CoefList(c.list) = Entries(1, 2.0);
        // The recorder gathers boxes over the whole test, so it is emptied to make the count of
        // one below belong to this case.
        boxes.boxes.clear();
        CoefRegAddForm entry;
        // flg set to true opens the dialog for a change, of the entry that TabNum and the
        // zero-based EntryIndex point to.
        entry.flg = true;
        entry.TabNum = int16_t(c.list);
        entry.EntryIndex = 0;
        ExecWith(entry, [&] {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("補正係数の変更"));
            auto* box = Child<QLineEdit>(entry, QStringLiteral("Text1"));
            TypeInto(box, c.typed);
            // Leaves the box with the mouse, where other tests use Enter; the check runs on
            // leaving either way.
            ClickInto(Child<QLineEdit>(entry, QStringLiteral("Text2")));
            EXPECT_EQ(box->text(), c.shown);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(boxes.boxes.empty());
            } else {
                ASSERT_EQ(boxes.boxes.size(), 1u);
                EXPECT_EQ(boxes.boxes[0].text, c.message);
                EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
                // After a refusal the focus is back in the coefficient box, although the click
                // went to the maker box.
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            QTest::mouseClick(Child<QPushButton>(entry, QStringLiteral("ComCancel")), Qt::LeftButton);
        });
        EXPECT_FALSE(entry.ret);
        // An accepted text must not reach the list either, because the dialog ends with Cancel.
        EXPECT_EQ(*CoefRegModule::CoefList(c.list), Entries(1, 2.0)) << "Cancel stores nothing";
    }
}

TEST_F(CoefRegListFormTest, MakerAndTypeTakeThirtyBytesAndOkNeedsACoefficient)
{
    CoefRegModule::DistCoefList = Entries(1, 2.0);
    CoefRegAddForm entry;
    entry.flg = true;
    entry.TabNum = CoefRegModule::CoefListDist;
    entry.EntryIndex = 0;
    ExecWith(entry, [&] {
        auto* maker = Child<QLineEdit>(entry, QStringLiteral("Text2"));
        auto* type = Child<QLineEdit>(entry, QStringLiteral("Text3"));
        // The limit counts a full-width character as two: 16 of them make 32 and are refused, 15
        // make exactly 30 and pass.
        TypeInto(maker, QString(16, QChar(u'測')));
        QTest::keyClick(maker, Qt::Key_Return);
        // Lets pending events run, so that the restored text and the returned focus are settled
        // before they are checked.
        QApplication::processEvents();
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, RangeMessage.arg(QStringLiteral("半角30文字")));
        EXPECT_EQ(maker->text(), QStringLiteral("M1"));
        EXPECT_EQ(QApplication::focusWidget(), maker);
        TypeInto(maker, QString(15, QChar(u'測')));
        QTest::keyClick(maker, Qt::Key_Return);
        // One half-width letter over the limit; the box falls back to "T1" and the 30 letters
        // typed next are taken.
        TypeInto(type, QString(31, QLatin1Char('t')));
        QTest::keyClick(type, Qt::Key_Return);
        ASSERT_EQ(boxes.boxes.size(), 2u);
        EXPECT_EQ(type->text(), QStringLiteral("T1"));
        TypeInto(type, QString(30, QLatin1Char('t')));
        QTest::keyClick(type, Qt::Key_Return);

        auto* coef = Child<QLineEdit>(entry, QStringLiteral("Text1"));
        TypeInto(coef, {});
        QTest::keyClick(coef, Qt::Key_Return);
        // The empty coefficient could be left with Enter, so it is OK that has to catch it: the
        // third message appears, the dialog stays open and the focus goes back to the box.
        QTest::keyClick(Child<QPushButton>(entry, QStringLiteral("ComOK")), Qt::Key_Space);
        ASSERT_EQ(boxes.boxes.size(), 3u);
        EXPECT_EQ(boxes.boxes[2].text, QStringLiteral("補正係数が入力されていません。"));
        EXPECT_TRUE(entry.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), coef);
        TypeInto(coef, QStringLiteral("3"));
        QTest::keyClick(coef, Qt::Key_Return);
        QTest::keyClick(Child<QPushButton>(entry, QStringLiteral("ComOK")), Qt::Key_Space);
    });
    // The first OK was refused and the second accepted, so ret reports a stored entry and not
    // merely a press of OK.
    EXPECT_TRUE(entry.ret);
    EXPECT_EQ(CoefRegModule::DistCoefList.Entries,
              (std::vector<CoefRegEntry>{{3.0, QString(15, QChar(u'測')), QString(30, QLatin1Char('t'))}}));
}

TEST_F(CoefRegListFormTest, EntriesMoveUpAndDownAndAChangeKeepsItsPlace)
{
    CoefRegModule::TiltCoefList = Entries(3);
    ExecWith(form, [this] {
        // Tab index 2 is list number 3, which is the value opTab1 takes.
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(2).center());
        EXPECT_EQ(form.opTab1, 3);
        EXPECT_EQ(Row(1), (QStringList{"1.0000", "M1", "T1"}));
        EXPECT_EQ(Grid()->ActiveRow(), 1);
        // The first of three entries can go down but not up.
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, true, true, false, true, true}));

        // Moves the active entry, M1, one place down. The active row follows it from 1 to 2, so a
        // second press moves the same entry on to row 3.
        QTest::mouseClick(Button("Command6"), Qt::LeftButton);
        EXPECT_EQ(Grid()->ActiveRow(), 2);
        EXPECT_EQ(QStringList({Cell(2, 1), Cell(2, 2), Cell(2, 3)}), (QStringList{"M2", "M1", "M3"}));
        QTest::mouseClick(Button("Command6"), Qt::LeftButton);
        EXPECT_EQ(Grid()->ActiveRow(), 3);
        // M1 is now last, so down is switched off and up is on.
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, true, true, true, false, true}));
        QTest::mouseClick(Button("Command5"), Qt::LeftButton);
        EXPECT_EQ(Grid()->ActiveRow(), 2);
        EXPECT_EQ(QStringList({Cell(2, 1), Cell(2, 2), Cell(2, 3)}), (QStringList{"M2", "M1", "M3"}));

        ClickRow(3);
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, true, true, true, false, true}));
        // Row 5 lies past the three entries, so the buttons fall back to those of an empty list.
        ClickRow(5);
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, false, false, false, false, true}));

        // A double-click on an entry changes that entry, in its place.
        OnNextModal<CoefRegAddForm>([](CoefRegAddForm& entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("補正係数の変更"));
            EXPECT_EQ(Child<QLineEdit>(entry, QStringLiteral("Text1"))->text(), QStringLiteral("1.0000"));
            EXPECT_EQ(Child<QLineEdit>(entry, QStringLiteral("Text2"))->text(), QStringLiteral("M1"));
            EXPECT_EQ(Child<QLabel>(entry, QStringLiteral("Label2"))->text(), QStringLiteral("地盤傾斜計"));
            // The null type leaves its box alone, which is why the row reads "T1" afterwards.
            EnterCoef(entry, QStringLiteral("0.5"), QStringLiteral("新"), QString());
        });
        DoubleClickRow(2);
        EXPECT_EQ(Row(2), (QStringList{"0.5000", "新", "T1"}));
        EXPECT_EQ(Grid()->ActiveRow(), 2);

        // One on an empty row adds at the end and makes the new row active.
        OnNextModal<CoefRegAddForm>([](CoefRegAddForm& entry) {
            EXPECT_EQ(entry.windowTitle(), QStringLiteral("補正係数の追加"));
            EXPECT_EQ(Child<QLineEdit>(entry, QStringLiteral("Text1"))->text(), QString());
            // Only the coefficient is given: maker and type may stay empty.
            EnterCoef(entry, QStringLiteral("9"), QString(), QString());
        });
        // The row clicked does not decide the place: a double-click on row 7 puts the entry in row
        // 4, right after the third.
        DoubleClickRow(7);
        EXPECT_EQ(Row(4), (QStringList{"9.0000", "", ""}));
        EXPECT_EQ(Grid()->ActiveRow(), 4);
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, true, true, true, false, true}));
        form.close();
    });
    // M2 kept its 2.0 in front, M1 was changed from 1.0 to 0.5 in second place, M3 kept 3.0, and
    // the new 9.0 came last.
    const std::vector<double> coefs = {2.0, 0.5, 3.0, 9.0};
    ASSERT_EQ(CoefRegModule::TiltCoefList.Count(), 4);
    for (size_t i = 0; i < coefs.size(); ++i)
        EXPECT_EQ(CoefRegModule::TiltCoefList.Entries[i].Coef, coefs[i]) << i;
    // Edits go to the list of the chosen tab and leave the first tab's list empty.
    EXPECT_EQ(CoefRegModule::InclinoCoefList.Count(), 0);
}

TEST_F(CoefRegListFormTest, DeletingAsksFirstAndTheButtonsFollowTheRowLeft)
{
    // One entry more than the ten rows an empty grid has, so the grid must grow to 11 and shrink
    // again after the deletion.
    CoefRegModule::OtherCoefList = Entries(11);
    CoefRegModule::OtherCoefList.Entries[0].Coef = -1.5;
    ExecWith(form, [this] {
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(3).center());
        EXPECT_EQ(Grid()->MaxRows(), 11);
        // This list can hold negatives, so a place for the sign comes before the eight characters
        // of the number: "-" and "  1.5000", or a blank and " 11.0000".
        EXPECT_EQ(Cell(1, 1), QStringLiteral("-  1.5000"));
        EXPECT_EQ(Cell(1, 11), QStringLiteral("  11.0000"));

        ClickRow(11);
        // The answer is set before the click because the question is put and answered while the
        // click is handled.
        boxes.answer = QMessageBox::Cancel;
        QTest::mouseClick(Button("Command3"), Qt::LeftButton);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("削除してよろしいですか？"));
        EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
        EXPECT_EQ(boxes.boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // Cancel leaves all eleven entries in place.
        EXPECT_EQ(CoefRegModule::OtherCoefList.Count(), 11);

        boxes.answer = QMessageBox::Ok;
        QTest::mouseClick(Button("Command3"), Qt::LeftButton);
        EXPECT_EQ(CoefRegModule::OtherCoefList.Count(), 10);
        EXPECT_EQ(Grid()->MaxRows(), 10);
        // The deleted row was the last, so the active row drops from 11 to 10, the new last entry.
        // Up therefore stays on and down off.
        EXPECT_EQ(Grid()->ActiveRow(), 10);
        EXPECT_EQ(RegistrationButtons(), (std::vector<bool>{true, true, true, true, false, true}));
        form.close();
    });
    EXPECT_EQ(CoefRegModule::OtherCoefList.Entries.back().Maker, QStringLiteral("M10"));
}

TEST_F(CoefRegListFormTest, ReferenceModeShowsOneListAndHandsBackTheChosenEntry)
{
    struct Case {
        int16_t list;
        const char* note;
    };
    const Case cases[] = {
        {1, "※補正係数を新規に登録する場合は、[補正係数の登録]コマンドを実行してください。"},
        {2, "※補正係数を追加する場合は、メニューの[補正係数の登録]を実行してください。"},
        {3, "※補正係数を追加する場合は、メニューの[補正係数の登録]を実行してください。"},
        {4, "※補正係数を追加する場合は、メニューの[補正係数の登録]を実行してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CoefRegModule::ClearCoefLists();
        *CoefRegModule::CoefList(c.list) = Entries(12);
        CoefRegListForm reference;
        // A list number in flgNum opens the form for reference, with that list as its only tab.
        reference.flgNum = c.list;
        ExecWith(reference, [&] {
            EXPECT_EQ(reference.windowTitle(), QStringLiteral("補正係数の参照"));
            EXPECT_EQ(Child<QLabel>(reference, QStringLiteral("Label1"))->text(), QString::fromUtf8(c.note));
            auto* tabs = Child<QTabBar>(reference, QStringLiteral("TabStrip1"));
            ASSERT_EQ(tabs->count(), 1);
            EXPECT_EQ(tabs->tabText(0), CoefRegModule::CoefListName(c.list));
            auto* grid = Child<SpreadGrid>(reference, QStringLiteral("CoefRegSpread"));
            EXPECT_EQ(grid->MaxRows(), 12);
            for (const char* name : {"Command1", "Command2", "Command3", "Command5", "Command6", "Command4"})
                EXPECT_FALSE(Child<QPushButton>(reference, QString::fromLatin1(name))->isVisible()) << name;
            auto* ok = Child<QPushButton>(reference, QStringLiteral("ComOK"));
            // Enabled before any row is clicked, because the list has entries to take.
            EXPECT_TRUE(ok->isEnabled());
            if (c.list == 2)
                SaveShot(reference, QStringLiteral("CoefRegListForm_Reference"));
            auto* view = grid->findChild<QTableView*>();
            // Index 2 is the third row, which matches Entries[2] below; the column clicked does
            // not matter to the choice.
            const QPoint at = view->visualRect(view->model()->index(2, 1)).center();
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        // Stops the test here if nothing was handed back, as the next line dereferences the
        // selection.
        ASSERT_TRUE(reference.SelectedCoef);
        EXPECT_EQ(*reference.SelectedCoef, CoefRegModule::CoefList(c.list)->Entries[2]);
    }

    // An empty list offers no OK; Cancel hands nothing back.
    CoefRegModule::ClearCoefLists();
    CoefRegListForm reference;
    // The lists were just emptied, so this opening has ten blank rows and nothing to choose.
    reference.flgNum = CoefRegModule::CoefListTilt;
    ExecWith(reference, [&] {
        EXPECT_EQ(Child<SpreadGrid>(reference, QStringLiteral("CoefRegSpread"))->MaxRows(), 10);
        EXPECT_FALSE(Child<QPushButton>(reference, QStringLiteral("ComOK"))->isEnabled());
        QTest::mouseClick(Child<QPushButton>(reference, QStringLiteral("ComCancel")), Qt::LeftButton);
    });
    EXPECT_FALSE(reference.SelectedCoef);
}

// Each opening rebuilds the tabs: a reference opening leaves the next
// registration opening its four lists.
TEST_F(CoefRegListFormTest, TheSameWindowOpensInEitherModeWithItsOwnTabs)
{
    CoefRegModule::DistCoefList = Entries(2);
    form.flgNum = CoefRegModule::CoefListDist;
    ExecWith(form, [this] {
        EXPECT_EQ(Tabs()->count(), 1);
        // In reference mode a double-click takes the entry and closes the form, where in
        // registration mode it opens the change dialog.
        DoubleClickRow(2);
    });
    ASSERT_TRUE(form.SelectedCoef);
    EXPECT_EQ(form.SelectedCoef->Maker, QStringLiteral("M2"));

    // Back to registration on the same object: flgNum is read again at each opening.
    form.flgNum = 0;
    ExecWith(form, [this] {
        EXPECT_EQ(Tabs()->count(), 4);
        // The first tab is chosen again, not list 2 that the reference opening showed.
        EXPECT_EQ(form.opTab1, 1);
        EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, true, true, false, false}));
        QTest::keyClick(View(), Qt::Key_Escape);
    });
    // The M2 chosen in the first opening must not survive into the second.
    EXPECT_FALSE(form.SelectedCoef);
}
