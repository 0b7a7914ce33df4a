/*
 * Drives a modal dialog for one dated entry (date, time, category, text) with simulated keys and
 * clicks, and checks what it shows and hands back. The caller's values go in through the form's op
 * fields, ExecWith opens the dialog and runs the lambda on it, and after it closes the tests read
 * ret and the op fields. Message boxes go to a recorder and the calendar is replaced through a
 * SiteFormHooks function, so neither waits for a person. The date format and that hook are global
 * state, which the fixture resets after a test.
 */
#include "site/RirekiItemForm.h"

#include "WindowDriving.h"

#include "common/OleDate.h"
#include "common/TypeModule.h"
#include "site/SiteFormHooks.h"
#include "RecordedMessageBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

} // namespace

// gtest builds a new fixture object per TEST_F, so op values and recorded boxes do not carry over
// from one test to the next.
class RirekiItemFormTest : public ::testing::Test {
protected:
    // Format 2 is the 年月日 form. It differs from the yyyy/mm/dd text shown on opening, so a check
    // can tell a date reformatted on leaving the box from an untouched one.
    void SetUp() override { CurrentDateFormat = 2; }
    void TearDown() override
    {
        CurrentDateFormat = 1;
        // The calendar test installs a lambda that captures its locals by reference; left in
        // place, a later call would use variables that no longer exist.
        SiteFormHooks::ShowDateForm = nullptr;
    }

    QLineEdit* Box(const char* name) { return Child<QLineEdit>(form, QString::fromLatin1(name)); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(form, QString::fromLatin1(name)); }

    RirekiItemForm form;
    RecordedMessageBoxes boxes;
};

TEST_F(RirekiItemFormTest, OpensOnTheCallersValuesAndOkHandsBackWhatWasTyped)
{
    form.opText1 = Day(2024, 4, 1);
    // Times are fractions of a day, so 0.5 is 12:00:00.
    form.opText2 = 0.5;
    form.opCombo1 = QStringLiteral("観測");
    form.opText3 = QStringLiteral("地表面に亀裂");
    ExecWith(form, [this] {
        // The date shows "yyyy/mm/dd" on opening whatever the site's format.
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("2024/04/01"));
        EXPECT_EQ(Box("Text2")->text(), QStringLiteral("12:00:00"));
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("Combo1"))->currentText(), QStringLiteral("観測"));
        EXPECT_EQ(Box("Text3")->text(), QStringLiteral("地表面に亀裂"));
        EXPECT_EQ(QApplication::focusWidget(), Box("Text1"));

        TypeInto(Box("Text1"), QStringLiteral("2024.5.6"));
        QTest::keyClick(Box("Text1"), Qt::Key_Return);
        // Enter moved on in tab order, to the calendar button, and the date took the site's format.
        EXPECT_EQ(QApplication::focusWidget(), Button("Command1"));
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("2024年05月06日"));
        // Digits without a colon are read as hours and minutes: 0930 becomes 09:30:00.
        TypeInto(Box("Text2"), QStringLiteral("0930"));
        // Down leaves this line edit for the next control. In the combo below it changes the
        // selection instead, and Enter is what moves on.
        QTest::keyClick(Box("Text2"), Qt::Key_Down);
        EXPECT_EQ(Box("Text2")->text(), QStringLiteral("09:30:00"));
        auto* combo = Child<QComboBox>(form, QStringLiteral("Combo1"));
        EXPECT_EQ(QApplication::focusWidget(), combo);
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Box("Text3"));
        TypeInto(Box("Text3"), QStringLiteral("排水ボーリング完了"));
        QTest::keyClick(Box("Text3"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), Button("Command2"));
        SaveShot(form, QStringLiteral("RirekiItemForm"));
        QTest::keyClick(Button("Command2"), Qt::Key_Space);
    });
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.Texts().join(u'|').toStdString();
    EXPECT_TRUE(form.ret);
    EXPECT_EQ(form.opText1, Day(2024, 5, 6));
    // Compared as text, because 09:30 is 9.5/24 of a day, about 0.3958, which a double cannot hold
    // exactly.
    EXPECT_EQ(TypeModule::FormatDateOrBlank(form.opText2, NoDate, 60), QStringLiteral("09:30:00"));
    EXPECT_EQ(form.opCombo1, QStringLiteral("一般"));
    EXPECT_EQ(form.opText3, QStringLiteral("排水ボーリング完了"));
}

TEST_F(RirekiItemFormTest, EachBoxRefusesWhatItCannotTakeAndBringsBackItsLastValue)
{
    // The limit counts half-width units, a full-width character as two: 20 of 崩 make 40 and pass,
    // 21 make 42 and are refused, as are 41 letters.
    const QString range40 = QStringLiteral("値が有効範囲にありません。\r入力範囲(半角40文字)");
    struct Case {
        const char* box;
        QString typed;
        QString shown;   // the box afterwards
        QString message; // empty: accepted
    };
    // The upper date limit is tried from both sides: 2100/12/31 is taken, 2101/1/1 is not. An
    // empty box depends on the field: an empty date is refused, an empty time becomes 00:00:00.
    const Case cases[] = {
        {"Text1", QString(), QStringLiteral("2024年04月01日"), QStringLiteral("日付の指定方法が違います。")},
        {"Text1", QStringLiteral("1899/12/31"), QStringLiteral("2024年04月01日"), QStringLiteral("日付の指定方法が違います。")},
        {"Text1", QStringLiteral("2101/1/1"), QStringLiteral("2024年04月01日"), QStringLiteral("日付の指定方法が違います。")},
        {"Text1", QStringLiteral("2100/12/31"), QStringLiteral("2100年12月31日"), QString()},
        {"Text2", QString(), QStringLiteral("00:00:00"), QString()},
        {"Text2", QStringLiteral("25:10"), QStringLiteral("06:00:00"), QStringLiteral("時間の指定方法が違います。")},
        {"Text2", QStringLiteral("7:5"), QStringLiteral("07:05:00"), QString()},
        {"Text3", QString(20, QChar(u'崩')), QString(20, QChar(u'崩')), QString()},
        {"Text3", QString(21, QChar(u'崩')), QStringLiteral("前の記事"), range40},
        {"Text3", QString(41, QLatin1Char('a')), QStringLiteral("前の記事"), range40},
        {"Text3", QString(40, QLatin1Char('a')), QString(40, QLatin1Char('a')), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " <" + c.typed.toStdString() + ">");
        // The recorder outlives a loop pass, so it is emptied for the exact count of one below.
        boxes.boxes.clear();
        // A new dialog per case gives a refused box a known value to fall back to: 2024/04/01,
        // 0.25 of a day (06:00:00) or 前の記事.
        RirekiItemForm dialog;
        dialog.opText1 = Day(2024, 4, 1);
        dialog.opText2 = 0.25;
        dialog.opCombo1 = QStringLiteral("気象");
        dialog.opText3 = QStringLiteral("前の記事");
        ExecWith(dialog, [&] {
            auto* box = Child<QLineEdit>(dialog, QString::fromLatin1(c.box));
            TypeInto(box, c.typed);
            // The box is checked when the focus leaves it, so another control is clicked to set
            // that off.
            ClickInto(Child<QPushButton>(dialog, QStringLiteral("Command4")));
            EXPECT_EQ(box->text(), c.shown);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(boxes.boxes.empty());
            } else {
                // Guards the index below. ASSERT returns from the lambda only, so a failure here
                // also skips the closing click on Command2.
                ASSERT_EQ(boxes.boxes.size(), 1u);
                EXPECT_EQ(boxes.boxes[0].text, c.message);
                EXPECT_EQ(boxes.boxes[0].icon, MessageBoxes::Icon::Warning);
                // The focus is back in the refused box.
                EXPECT_EQ(QApplication::focusWidget(), box);
            }
            // OK goes through even after a refusal, since the box again holds its last accepted
            // value.
            QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("Command2")), Qt::LeftButton);
        });
        EXPECT_TRUE(dialog.ret);
        // Made a std::string so that the characters are compared, not two pointers.
        if (c.box == std::string("Text3")) {
            EXPECT_EQ(dialog.opText3, c.shown);
        }
    }
}

TEST_F(RirekiItemFormTest, ACategoryOutsideTheListOpensUnselectedAndComesBackEmpty)
{
    form.opText1 = Day(2023, 1, 2);
    form.opCombo1 = QStringLiteral("その他");
    ExecWith(form, [this] {
        EXPECT_EQ(Child<QComboBox>(form, QStringLiteral("Combo1"))->currentIndex(), -1);
        QTest::mouseClick(Button("Command2"), Qt::LeftButton);
    });
    EXPECT_TRUE(form.ret);
    // OK replaces the caller's その他 with an empty string; a category the list does not know does
    // not survive the dialog.
    EXPECT_EQ(form.opCombo1, QString());
}

TEST_F(RirekiItemFormTest, TheCalendarSetsTheDateAndItsCancelLeavesItAlone)
{
    std::vector<double> starts;
    // NoDate is the hook's reply for a cancel. The lambda reads this variable by reference, so
    // changing it between clicks changes the next reply.
    double answer = NoDate;
    SiteFormHooks::ShowDateForm = [&](QWidget*, double start, int16_t inpMode) {
        EXPECT_EQ(inpMode, 0);
        starts.push_back(start);
        return answer;
    };
    form.opText1 = Day(2022, 7, 7);
    ExecWith(form, [&] {
        // Cancelled: the date stays, shown in the site's format since the box was left.
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("2022年07月07日"));
        answer = Day(2022, 8, 15);
        QTest::mouseClick(Button("Command1"), Qt::LeftButton);
        EXPECT_EQ(Box("Text1")->text(), QStringLiteral("2022年08月15日"));
        QTest::mouseClick(Button("Command2"), Qt::LeftButton);
    });
    // The second call also starts on July 7, which shows that the cancelled first call left the
    // date itself alone and not just its text.
    EXPECT_EQ(starts, (std::vector<double>{Day(2022, 7, 7), Day(2022, 7, 7)}));
    EXPECT_EQ(form.opText1, Day(2022, 8, 15));
}

TEST_F(RirekiItemFormTest, EscapeAndTheCloseBoxCancelEvenAfterAnEarlierOk)
{
    form.opText1 = Day(2023, 1, 2);
    // Leaves ret true, so the next run shows that cancelling sets it back to false.
    ExecWith(form, [this] { QTest::mouseClick(Button("Command2"), Qt::LeftButton); });
    ASSERT_TRUE(form.ret);
    ExecWith(form, [this] {
        TypeInto(Box("Text3"), QStringLiteral("捨てる"));
        QTest::keyClick(Box("Text3"), Qt::Key_Escape);
    });
    EXPECT_FALSE(form.ret);
    ExecWith(form, [this] {
        // A refused date is not checked when the dialog is cancelled.
        TypeInto(Box("Text1"), QStringLiteral("x"));
        QTest::mouseClick(Button("Command3"), Qt::LeftButton);
    });
    EXPECT_FALSE(form.ret);
    EXPECT_TRUE(boxes.boxes.empty());
    ExecWith(form, [this] { form.close(); });
    EXPECT_FALSE(form.ret);
}
